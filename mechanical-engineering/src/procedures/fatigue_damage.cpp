// Rainflow counting and Miner damage. Each procedure checks its inputs first, computes with
// runtime values one operation at a time in the order written, and ends with round_outputs.
#include "procedures/fatigue_damage.h"

#include <span>
#include <utility>
#include <vector>

#include "procedures/outputs.h"
#include "procedures/rounding.h"
#include "procedures/steps.h"
#include "procedures/term.h"

namespace me {
namespace {

Value cycle(const Term& range, const Term& mean, double count) {
  return py::new_tuple({range.value(), mean.value(), Value(count)});
}

// True when the step d and the next step d2 go opposite ways. The signs are compared, not
// the product d * d2, which vanishes below the smallest double when both steps are tiny.
py::Result<bool> opposite_ways(const Value& d, const Value& d2) {
  MK_TRY(rising, lt(0, d));
  MK_TRY(falling, lt(d, 0));
  MK_TRY(falls_next, lt(d2, 0));
  return (rising && falls_next) || (falling && !falls_next);
}

// The peaks and valleys: the first and last points always, a run of equal points once.
PyResult reversals(const std::vector<Value>& points) {
  std::vector<Value> out{points[0]};
  Value last = points[1];
  MK_TRY(d, Term(points[1]) - points[0]);
  for (std::size_t i = 2; i < points.size(); ++i) {
    const Value& x = points[i];
    if (py::value_eq(x, last)) continue;
    MK_TRY(d2, Term(x) - last);  // never zero: x differs from last
    MK_TRY(turns, opposite_ways(d, d2));
    if (turns) out.push_back(last);
    last = x;
    d = d2;
  }
  out.push_back(points.back());
  return py::new_list(std::move(out));
}

// The pairs (range, count) of the cycles with a positive range, in order.
py::Result<std::vector<std::pair<Value, Value>>> positive_cycles(const Value& cycles) {
  std::vector<std::pair<Value, Value>> kept;
  for (const Value& c : cycles.list().items) {
    MK_TRY(range, Term(c)[0]);
    MK_TRY(count, Term(c)[2]);
    MK_TRY(counted, lt(0, range));
    if (counted) kept.emplace_back(range, count);
  }
  return kept;
}

// n / N(S) for each block (S, n) of a spectrum, in order; a block whose life N(S) is None
// adds no term.
template <class Life>
py::Result<std::vector<Value>> miner_terms(const Value& ranges, const Value& counts, Life life) {
  std::vector<Value> terms;
  MK_CHECK(for_each_pair(ranges, counts, [&](const Value& S, const Value& n) -> Status {
    MK_TRY(N, life(S));
    if (N.is_none()) return {};
    MK_TRY(term, n / Term(N));
    terms.push_back(std::move(term));
    return {};
  }));
  return terms;
}

// 1 / D with its counterpart key.
Status add_damage(Outputs& out, std::vector<Value> terms) {
  MK_TRY(damage, pymath::math_fsum(py::new_list(std::move(terms))));
  MK_CHECK(out.add("damage", damage));
  MK_CHECK(out.add("repeats_to_failure", Term(1) / damage));
  return {};
}

}  // namespace

// ---- Shared checks and the counting ----------------------------------------------------

PyResult check_history(Value history) {
  MK_TRY(n, py::builtin_len(history));
  MK_TRY(too_short, lt(n, 3));
  if (too_short) return py::value_error("give at least 3 points of the load history");
  MK_CHECK(require_finite(py::new_str("every point"), history));
  const Value points[1] = {history};
  MK_TRY(largest, py::builtin_min_max(points, py::Extreme::Max));
  MK_TRY(smallest, py::builtin_min_max(points, py::Extreme::Min));
  if (py::value_eq(largest, smallest)) return py::value_error("the history is constant: there are no cycles");
  return Value();
}

PyResult rainflow(Value points) {
  MK_TRY(items, py::value_to_vec(points));
  MK_TRY(turning, reversals(items));
  std::vector<Value> cycles;
  std::vector<Value> stack;
  for (const Value& p : turning.list().items) {
    stack.push_back(p);
    while (stack.size() >= 3) {
      const std::size_t top = stack.size() - 1;
      MK_TRY(X, abs(Term(stack[top]) - stack[top - 1]));
      MK_TRY(Y, abs(Term(stack[top - 1]) - stack[top - 2]));
      MK_TRY(smaller, lt(X, Y));
      if (smaller) break;
      if (stack.size() == 3) {
        // The range holds the start of the history: half a cycle.
        cycles.push_back(cycle(Y, (Term(stack[0]) + stack[1]) / 2, 0.5));
        stack.erase(stack.begin());
      } else {
        cycles.push_back(cycle(Y, (Term(stack[top - 2]) + stack[top - 1]) / 2, 1.0));
        Value last = stack.back();
        stack.resize(stack.size() - 3);
        stack.push_back(std::move(last));
      }
    }
  }
  for (std::size_t i = 0; i + 1 < stack.size(); ++i) {
    const Term lower = stack[i], upper = stack[i + 1];
    cycles.push_back(cycle(abs(upper - lower), (lower + upper) / 2, 0.5));
  }
  return py::new_list(std::move(cycles));
}

PyResult check_spectrum(Value ranges, Value counts) {
  MK_CHECK(same_entries("ranges and counts", ranges, counts));
  MK_TRY(range_items, py::value_to_vec(ranges));
  for (const Value& range : range_items) MK_CHECK(positive("every stress range", {range}));
  MK_TRY(count_items, py::value_to_vec(counts));
  for (const Value& count : count_items) MK_CHECK(positive("every cycle count", {count}));
  return Value();
}

// ---- Capabilities ----------------------------------------------------------------------

PyResult rainflow_counting(Value history) {
  MK_CHECK(check_history(history));
  MK_TRY(copy, py::value_to_vec(history));
  MK_TRY(cycles, rainflow(py::new_list(std::move(copy))));
  MK_TRY(kept, positive_cycles(cycles));

  // Ranges equal to 12 significant digits share one entry; their counts add up.
  Value merged = py::new_dict({});
  for (const auto& [range, count] : kept) {
    MK_TRY(key, round_significant(range));
    const Value get_args[2] = {key, Value(0.0)};
    MK_TRY(so_far, py::call_method(merged, "get", get_args));
    MK_TRY(total, Term(so_far) + count);
    MK_CHECK(py::op_setitem(merged, key, total));
  }

  MK_TRY(ranges, py::builtin_sorted(merged, true));
  std::vector<Value> counts;
  for (const Value& range : ranges.list().items) {
    MK_TRY(count, Term(merged)[range]);
    counts.push_back(std::move(count));
  }
  MK_TRY(values, py::call_method(merged, "values", std::span<const Value>()));
  MK_TRY(total_cycles, py::builtin_sum(values));

  Outputs out;
  MK_CHECK(out.add("ranges", ranges));
  MK_CHECK(out.add("counts", py::new_list(std::move(counts))));
  MK_CHECK(out.add("total_cycles", total_cycles));
  MK_CHECK(out.add("max_range", Term(ranges)[0]));
  return std::move(out).rounded();
}

PyResult rainflow_fatigue_damage(Value history, Value Sc, Value m, Value Nc) {
  MK_CHECK(check_history(history));
  MK_CHECK(positive("Sc, m and Nc", {Sc, m, Nc}));
  MK_TRY(copy, py::value_to_vec(history));
  MK_TRY(cycles, rainflow(py::new_list(std::move(copy))));
  MK_TRY(kept, positive_cycles(cycles));

  std::vector<Value> terms;
  std::vector<Value> counts;
  for (const auto& [range, count] : kept) {
    MK_TRY(q, range / Term(Sc));
    MK_TRY(p, pow(q, m));
    MK_TRY(term, count * Term(p) / Nc);
    terms.push_back(std::move(term));
    counts.push_back(count);
  }

  Outputs out;
  MK_CHECK(add_damage(out, std::move(terms)));
  MK_TRY(cycle_count, py::builtin_sum(py::new_list(std::move(counts))));
  MK_CHECK(out.add("cycles", cycle_count));
  return std::move(out).rounded();
}

PyResult miner_damage_sn_curve(Value ranges, Value counts, Value Sc, Value m, Value Nc) {
  MK_CHECK(check_spectrum(ranges, counts));
  MK_CHECK(positive("Sc, m and Nc", {Sc, m, Nc}));
  MK_TRY(terms, miner_terms(ranges, counts, [&](const Value& S) -> PyResult {
    MK_TRY(q, Sc / Term(S));
    MK_TRY(p, pow(q, m));
    return (Nc * Term(p)).result();
  }));

  Outputs out;
  MK_CHECK(add_damage(out, std::move(terms)));
  return std::move(out).rounded();
}

PyResult eurocode_fatigue_damage(Value ranges, Value counts, Value dsc) {
  MK_CHECK(check_spectrum(ranges, counts));
  MK_CHECK(positive("the detail category", {dsc}));
  // The constant-amplitude limit at 5e6 cycles on the slope-3 line through (2e6, dsc), and
  // the cut-off at 1e8 cycles on the slope-5 line below it.
  MK_TRY(sigma_D, dsc * pow(Term(2) / 5, Term(1) / 3));
  MK_TRY(sigma_L, sigma_D * pow(Term(5000000.0) / 100000000.0, Term(1) / 5));

  MK_TRY(terms, miner_terms(ranges, counts, [&](const Value& S) -> PyResult {
    MK_TRY(slope_3, le(sigma_D, S));
    if (slope_3) return (2000000.0 * pow(dsc / Term(S), 3)).result();
    MK_TRY(slope_5, le(sigma_L, S));
    if (slope_5) return (5000000.0 * pow(sigma_D / Term(S), 5)).result();
    return Value();  // below the cut-off: no damage
  }));
  MK_TRY(damage, pymath::math_fsum(py::new_list(std::move(terms))));
  if (py::value_eq(damage, Value(int64_t(0))))
    return py::value_error("every range is below the cut-off limit: no damage");

  Outputs out;
  MK_CHECK(out.add("damage", damage));
  MK_CHECK(out.add("delta_sigma_D", sigma_D));
  MK_CHECK(out.add("delta_sigma_L", sigma_L));
  MK_CHECK(out.add("repeats_to_failure", Term(1) / damage));
  return std::move(out).rounded();
}

}  // namespace me
