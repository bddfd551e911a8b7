// Structural-analysis procedures. Each checks its inputs first, then computes with runtime
// values one operation at a time in the order written, and ends with round_outputs.
#include "procedures/structural.h"

#include <string>
#include <utility>
#include <vector>

#include "procedures/linear.h"
#include "procedures/outputs.h"
#include "procedures/rounding.h"
#include "procedures/steps.h"
#include "procedures/stress_common.h"
#include "procedures/term.h"

namespace me {
namespace {

using BinaryOp = PyResult (*)(const Value&, const Value&);

// [0.0] * count as the runtime builds it.
PyResult zeros(const Value& count) { return py::op_mul(py::new_list({Value(0.0)}), count); }

// count rows of zeros(length), each row a list of its own.
PyResult zero_matrix(const Value& count, const Value& length) {
  MK_TRY(rows, py::value_to_i64(count));
  std::vector<Value> matrix;
  for (int64_t r = 0; r < rows; ++r) {
    MK_TRY(row, zeros(length));
    matrix.push_back(std::move(row));
  }
  return py::new_list(std::move(matrix));
}

// matrix[row][col] = op(matrix[row][col], delta), as `+=` or `-=` on a number.
Status update(const Value& matrix, const Value& row, const Value& col, const Value& delta, BinaryOp op) {
  MK_TRY(entries, py::op_getitem(matrix, row));
  MK_TRY(current, py::op_getitem(entries, col));
  MK_TRY(updated, op(current, delta));
  return py::op_setitem(entries, col, std::move(updated));
}

Status set_at(const Value& matrix, const Value& row, const Value& col, Value value) {
  MK_TRY(entries, py::op_getitem(matrix, row));
  return py::op_setitem(entries, col, std::move(value));
}

PyResult largest_of(const Value& items) {
  return py::builtin_min_max(std::span<const Value>(&items, 1), py::Extreme::Max);
}

PyResult snap_each(const Value& items, const Value& scale) {
  MK_TRY(iteration, py::iter_value(items));
  std::vector<Value> out;
  for (const Value& x : iteration) {
    MK_TRY(snapped, snap_zero(x, scale));
    out.push_back(std::move(snapped));
  }
  return py::new_list(std::move(out));
}

}  // namespace

// ---- Continuous beam ---------------------------------------------------------------------

namespace {

// The three-moment equations of the interior supports: row r = j - 1 for support j reads
// M(j-1) L(j) + 2 M(j) (L(j) + L(j+1)) + M(j+1) L(j+1) = -(w(j) L(j)^3 + w(j+1) L(j+1)^3) / 4,
// with the end moments zero and so left out.
Status three_moment_equations(const Value& spans, const Value& w, int64_t n, const Value& A, const Value& b) {
  const Term L(spans), load(w);
  const int64_t k = n - 1;
  for (int64_t j = 1; j < n; ++j) {
    const Value r = int_value(j - 1);
    MK_TRY(diagonal, 2 * (L[j - 1] + L[j]));
    MK_CHECK(set_at(A, r, r, diagonal));
    if (j - 1 > 0) MK_CHECK(set_at(A, r, int_value(j - 2), MK_GET(L[j - 1].result())));
    if (j - 1 < k - 1) MK_CHECK(set_at(A, r, int_value(j), MK_GET(L[j].result())));
    MK_TRY(left, load[j - 1] * pow(L[j - 1], 3));
    MK_TRY(right, load[j] * pow(L[j], 3));
    MK_TRY(rhs, -(Term(left) + right) / 4);
    MK_CHECK(py::op_setitem(b, r, rhs));
  }
  return {};
}

// Each span's end shears carried to the supports under its ends: V = w L / 2 + (M(i) -
// M(i-1)) / L at the left end, w L - V at the right.
PyResult support_reactions(const Value& spans, const Value& w, const Value& moments, int64_t n) {
  const Term L(spans), load(w), M(moments);
  MK_TRY(R, zeros(int_value(n + 1)));
  for (int64_t i = 1; i <= n; ++i) {
    MK_TRY(simple_share, load[i - 1] * L[i - 1] / 2);
    MK_TRY(continuity, (M[i] - M[i - 1]) / L[i - 1]);
    MK_TRY(V, Term(simple_share) + continuity);
    MK_TRY(at_left, Term(R)[i - 1]);
    MK_TRY(left_total, py::op_iadd(at_left, V));
    MK_CHECK(py::op_setitem(R, int_value(i - 1), left_total));
    MK_TRY(right_shear, load[i - 1] * L[i - 1] - V);
    MK_TRY(at_right, Term(R)[i]);
    MK_TRY(right_total, py::op_iadd(at_right, right_shear));
    MK_CHECK(py::op_setitem(R, int_value(i), right_total));
  }
  return R;
}

}  // namespace

PyResult continuous_beam_three_moment(Value spans, Value w) {
  constexpr const char* kCounts = "give 2 to 6 spans and one uniform load per span";
  MK_TRY(n_value, py::builtin_len(spans));
  MK_TRY(load_count, py::builtin_len(w));
  if (!py::value_eq(load_count, n_value)) return py::value_error(kCounts);
  MK_TRY(in_range, and_then(le(2, n_value), [&] { return le(n_value, 6); }));
  if (!in_range) return py::value_error(kCounts);
  const int64_t n = n_value.as_int();

  MK_TRY(span_items, py::iter_value(spans));
  for (const Value& span : span_items) MK_CHECK(positive("every span", {span}));
  MK_TRY(load_items, py::iter_value(w));
  for (const Value& load : load_items) MK_CHECK(non_negative("every load", {load}));
  MK_TRY(loads, py::value_to_vec(w));
  bool loaded = false;
  for (const Value& load : loads) loaded = loaded || py::value_truth(load);
  if (!loaded) return py::value_error("no load");

  MK_TRY(A, zero_matrix(int_value(n - 1), int_value(n - 1)));
  MK_TRY(b, zeros(int_value(n - 1)));
  MK_CHECK(three_moment_equations(spans, w, n, A, b));
  MK_TRY(interior, solve_linear(A, b));
  MK_TRY(moments, Term(py::new_list({Value(0.0)})) + interior + py::new_list({Value(0.0)}));
  MK_TRY(R, support_reactions(spans, w, moments, n));

  // Round-off against the largest load on the longest span: w L^2 for moments, w L for
  // reactions.
  MK_TRY(longest, largest_of(spans));
  MK_TRY(moment_scale, largest_of(w) * pow(longest, 2));
  MK_TRY(reaction_scale, Term(moment_scale) / longest);
  Outputs out;
  MK_CHECK(out.add("support_moments_kNm", snap_each(moments, moment_scale)));
  MK_CHECK(out.add("reactions_kN", snap_each(R, reaction_scale)));
  return std::move(out).rounded();
}

// ---- Truss input reading -----------------------------------------------------------------

namespace {

constexpr const char* kNodeRows = "give 3 to 30 nodes as rows 'x y' (m)";
constexpr const char* kMemberPairs = "members are pairs of node numbers, e.g. 1-2";
constexpr const char* kLoadRows = "each load is a row 'node Fx Fy' (kN)";

// 1 <= k <= n: k numbers one of the n nodes.
py::Result<bool> is_node(const Value& k, const Value& n) {
  return and_then(le(1, k), [&] { return le(k, n); });
}

// The refusal of a node number that names no node: "{who} names node {name}, but the
// nodes are numbered 1 to {n}".
PyError no_such_node(std::string_view who, std::string_view name, const Value& n) {
  return py::value_error(std::string(who) + " names node " + std::string(name) + ", but the nodes are numbered 1 to " +
                         py::value_str(n));
}

// The pin and the roller: each a node (the pin first), and not the same one.
Status check_supports(const Value& pin, const Value& roller, const Value& n) {
  MK_TRY(pin_is_node, is_node(pin, n));
  if (!pin_is_node) return no_such_node("the pin", py::value_str(pin), n);
  MK_TRY(roller_is_node, is_node(roller, n));
  if (!roller_is_node) return no_such_node("the roller", py::value_str(roller), n);
  if (py::value_eq(pin, roller)) return py::value_error("the pin and the roller must be two different nodes");
  return {};
}

// The node rows as coordinate Tuples, checked for two entries each and 3 to 30 rows.
PyResult read_points(const Value& nodes) {
  MK_TRY(rows, py::iter_value(nodes));
  std::vector<Value> points;
  for (const Value& row : rows) {
    MK_TRY(entries, py::value_to_vec(row));
    points.push_back(py::new_tuple(std::move(entries)));
  }
  for (const Value& point : points)
    if (point.payload<py::TupleData>().items.size() != 2) return py::value_error(kNodeRows);
  const Value n = int_value(int64_t(points.size()));
  MK_TRY(count_ok, and_then(le(3, n), [&] { return le(n, 30); }));
  if (!count_ok) return py::value_error(kNodeRows);
  return py::new_list(std::move(points));
}

// int() of a node name; a name that is no whole number is no member.
PyResult node_number(const Value& name) {
  PyResult number = py::builtin_int(name);
  if (!number.ok() && number.error().kind == py::ErrorKind::Value) return py::value_error(kMemberPairs);
  return number;
}

// One member as the 0-based Tuple (a - 1, b - 1), refused when it is not two node numbers,
// does not join two different nodes, or joins two nodes at the same point.
PyResult read_member(const Value& member, const Value& points, const Value& n) {
  MK_TRY(size, py::builtin_len(member));
  if (!py::value_eq(size, int_value(2))) return py::value_error(kMemberPairs);
  MK_TRY(first, py::op_getitem(member, int_value(0)));
  MK_TRY(second, py::op_getitem(member, int_value(1)));
  MK_TRY(a, node_number(first));
  MK_TRY(b, node_number(second));
  // The node names as the member gives them, not the numbers read from them.
  MK_TRY(first_text, pyfmt::format_value(first, ""));
  MK_TRY(second_text, pyfmt::format_value(second, ""));
  const std::string name = "member " + std::string(first_text.str()) + "-" + std::string(second_text.str());
  MK_TRY(a_is_node, is_node(a, n));
  if (!a_is_node) return no_such_node(name, first_text.str(), n);
  MK_TRY(b_is_node, is_node(b, n));
  if (!b_is_node) return no_such_node(name, second_text.str(), n);
  if (py::value_eq(a, b)) return py::value_error(name + " does not join two different nodes");
  MK_TRY(i, Term(a) - 1);
  MK_TRY(j, Term(b) - 1);
  MK_TRY(point_a, py::op_getitem(points, i));
  MK_TRY(point_b, py::op_getitem(points, j));
  if (py::value_eq(point_a, point_b)) return py::value_error("a member has zero length");
  return py::new_tuple({i, j});
}

// Whether two members join the same two nodes, in either order.
py::Result<bool> listed_twice(const Value& pairs) {
  MK_TRY(iteration, py::iter_value(pairs));
  std::vector<Value> sorted_pairs;
  for (const Value& pair : iteration) {
    MK_TRY(sorted, py::builtin_sorted(pair));
    MK_TRY(entries, py::value_to_vec(sorted));
    sorted_pairs.push_back(py::new_tuple(std::move(entries)));
  }
  MK_TRY(distinct, py::builtin_set(py::new_list(std::move(sorted_pairs))));
  MK_TRY(distinct_count, py::builtin_len(distinct));
  MK_TRY(member_count, py::builtin_len(pairs));
  return lt(distinct_count, member_count);
}

// One load row as (node index, Fx, Fy); the node number must be whole and name a node.
PyResult read_load(const Value& row, const Value& n) {
  MK_TRY(size, py::builtin_len(row));
  if (!py::value_eq(size, int_value(3))) return py::value_error(kLoadRows);
  MK_TRY(node, py::op_getitem(row, int_value(0)));
  MK_TRY(whole, py::builtin_int(node));
  if (!py::value_eq(node, whole)) return py::value_error(kLoadRows);
  MK_TRY(number, py::builtin_int(node));
  MK_TRY(names_a_node, is_node(number, n));
  if (!names_a_node) return no_such_node("a load", py::value_str(number), n);
  MK_TRY(index, Term(py::builtin_int(node)) - 1);
  MK_TRY(Fx, py::op_getitem(row, int_value(1)));
  MK_TRY(Fy, py::op_getitem(row, int_value(2)));
  return py::new_tuple({index, Fx, Fy});
}

}  // namespace

PyResult parse_truss(Value nodes, Value members, Value pin, Value roller, Value loads) {
  MK_TRY(points, read_points(nodes));
  const Value n = int_value(int64_t(points.list().items.size()));

  MK_TRY(member_items, py::iter_value(members));
  std::vector<Value> pair_items;
  for (const Value& member : member_items) {
    MK_TRY(pair, read_member(member, points, n));
    pair_items.push_back(std::move(pair));
  }
  const Value pairs = py::new_list(std::move(pair_items));
  MK_TRY(repeated, listed_twice(pairs));
  if (repeated) return py::value_error("a member is listed twice");

  MK_CHECK(check_supports(pin, roller, n));

  // Several rows may load one node; they add up. The rows are as many as the matrix input
  // takes (1000 at most, counted before they were read).
  MK_TRY(rows, py::iter_value(loads));
  std::vector<Value> load_items;
  for (const Value& row : rows) {
    MK_TRY(load, read_load(row, n));
    load_items.push_back(std::move(load));
  }

  MK_TRY(m, py::builtin_len(pairs));
  MK_TRY(unknowns, Term(m) + 3);
  MK_TRY(equations, 2 * Term(n));
  if (!py::value_eq(unknowns, equations))
    return py::value_error("not statically determinate: " + py::value_str(m) +
                           " members + 3 reactions must equal 2 x " + py::value_str(n) + " joint equations");

  MK_TRY(pin_index, Term(pin) - 1);
  MK_TRY(roller_index, Term(roller) - 1);
  return py::new_tuple({points, pairs, pin_index, roller_index, py::new_list(std::move(load_items))});
}

// ---- Truss member forces -----------------------------------------------------------------

namespace {

// Member k's direction cosines in the x and y rows of its two nodes: c and s at the first
// node, -c and -s at the second, so a tensile force pulls each end towards the other.
Status add_member(const Value& A, const Value& points, const Value& pair, const Value& k) {
  const Term P(points);
  MK_TRY(i, Term(pair)[0]);
  MK_TRY(j, Term(pair)[1]);
  MK_TRY(dx, P[j][0] - P[i][0]);
  MK_TRY(dy, P[j][1] - P[i][1]);
  MK_TRY(L, hypot(dx, dy));
  MK_TRY(c, Term(dx) / L);
  MK_TRY(s, Term(dy) / L);
  MK_TRY(xi, 2 * Term(i));
  MK_TRY(yi, 2 * Term(i) + 1);
  MK_TRY(xj, 2 * Term(j));
  MK_TRY(yj, 2 * Term(j) + 1);
  MK_CHECK(update(A, xi, k, c, py::op_iadd));
  MK_CHECK(update(A, yi, k, s, py::op_iadd));
  MK_CHECK(update(A, xj, k, c, py::op_sub));
  MK_CHECK(update(A, yj, k, s, py::op_sub));
  return {};
}

// b[2v] -= Fx and b[2v + 1] -= Fy: the loads moved to the right-hand side.
Status add_load(const Value& b, const Value& load) {
  const Term row(load);
  MK_TRY(v, row[0]);
  MK_TRY(x_row, 2 * Term(v));
  MK_TRY(x_rest, Term(b)[x_row] - row[1]);
  MK_CHECK(py::op_setitem(b, x_row, x_rest));
  MK_TRY(y_row, 2 * Term(v) + 1);
  MK_TRY(y_rest, Term(b)[y_row] - row[2]);
  return py::op_setitem(b, y_row, y_rest);
}

// The largest load component's magnitude, never less than 1e-300: the |Fx| of every load,
// then every |Fy|.
PyResult load_scale(const Value& loads) {
  std::vector<Value> magnitudes;
  for (int64_t component : {1, 2}) {
    MK_TRY(iteration, py::iter_value(loads));
    for (const Value& load : iteration) {
      MK_TRY(magnitude, abs(Term(load)[component]));
      magnitudes.push_back(std::move(magnitude));
    }
  }
  magnitudes.emplace_back(1e-300);
  return largest_of(py::new_list(std::move(magnitudes)));
}

// The forces on one side of zero (tension when above), or [0.0] when there are none.
PyResult forces_beyond_zero(const Value& forces, bool tension) {
  MK_TRY(iteration, py::iter_value(forces));
  std::vector<Value> kept;
  for (const Value& f : iteration) {
    MK_TRY(keep, tension ? lt(0, f) : lt(f, 0));
    if (keep) kept.push_back(f);
  }
  if (kept.empty()) kept.emplace_back(0.0);
  return py::new_list(std::move(kept));
}

}  // namespace

PyResult truss_member_forces(Value nodes, Value members, Value pin, Value roller, Value loads) {
  MK_TRY(truss, parse_truss(py::value_clone(nodes), py::value_clone(members), py::value_clone(pin),
                            py::value_clone(roller), py::value_clone(loads)));
  const Term parts(truss);
  MK_TRY(points, parts[0]);
  MK_TRY(pairs, parts[1]);
  MK_TRY(p, parts[2]);
  MK_TRY(q, parts[3]);
  MK_TRY(joint_loads, parts[4]);
  MK_TRY(n, py::builtin_len(points));
  MK_TRY(m, py::builtin_len(pairs));

  // Rows 2v and 2v + 1: the x and y equilibrium of node v. Columns: the m member forces,
  // then the pin's two reactions and the roller's vertical one.
  MK_TRY(equations, 2 * Term(n));
  MK_TRY(unknowns, Term(m) + 3);
  MK_TRY(A, zero_matrix(equations, unknowns));
  MK_TRY(b, zeros(equations));

  MK_TRY(numbered, py::builtin_enumerate(pairs));
  for (const Value& entry : numbered.list().items) {
    MK_TRY(k, Term(entry)[0]);
    MK_TRY(pair, Term(entry)[1]);
    MK_CHECK(add_member(A, points, pair, k));
  }
  MK_TRY(pin_x, 2 * Term(p));
  MK_CHECK(set_at(A, pin_x, m, Value(1.0)));
  MK_TRY(pin_y, 2 * Term(p) + 1);
  MK_TRY(pin_y_column, Term(m) + 1);
  MK_CHECK(set_at(A, pin_y, pin_y_column, Value(1.0)));
  MK_TRY(roller_y, 2 * Term(q) + 1);
  MK_TRY(roller_column, Term(m) + 2);
  MK_CHECK(set_at(A, roller_y, roller_column, Value(1.0)));
  MK_TRY(load_rows, py::iter_value(joint_loads));
  for (const Value& load : load_rows) MK_CHECK(add_load(b, load));

  MK_TRY(solution, solve_linear(A, b));
  // Zero-force members and vanishing reactions come out of the elimination at round-off size.
  MK_TRY(scale, load_scale(joint_loads));
  MK_TRY(x, snap_each(solution, scale));

  const int64_t member_count = m.as_int();
  MK_TRY(forces, py::get_slice(x, std::nullopt, member_count));
  MK_TRY(tensions, forces_beyond_zero(forces, true));
  MK_TRY(compressions, forces_beyond_zero(forces, false));
  const Term X(x);
  Outputs out;
  MK_CHECK(out.add("forces_kN", forces));
  MK_CHECK(out.add("pin_Rx_kN", X[m]));
  MK_CHECK(out.add("pin_Ry_kN", X[Term(m) + 1]));
  MK_CHECK(out.add("roller_Ry_kN", X[Term(m) + 2]));
  MK_CHECK(out.add("max_tension_kN", largest_of(tensions)));
  MK_CHECK(out.add("max_compression_kN", -Term(py::builtin_min_max(std::span<const Value>(&compressions, 1),
                                                                    py::Extreme::Min))));
  return std::move(out).rounded();
}

}  // namespace me
