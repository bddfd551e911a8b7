// Shaft critical speeds. Checks first, then one runtime operation per step in the order
// written, then round_outputs.
#include "procedures/vibrations_shafts.h"

#include <span>
#include <utility>
#include <vector>

#include "procedures/jacobi.h"
#include "procedures/outputs.h"
#include "procedures/steps.h"
#include "procedures/vibrations_common.h"

namespace me {
namespace {

// 0 < x < L, the second comparison only when the first holds.
py::Result<bool> inside_span(const Value& x, const Value& L) {
  return and_then(lt(0, x), [&] { return lt(x, L); });
}

Value list_of(std::vector<Value> items) { return py::new_list(std::move(items)); }

}  // namespace

// ---- One disk --------------------------------------------------------------------------

PyResult shaft_critical_speed_single_disk(Value m, Value E, Value I, Value L, Value a) {
  MK_CHECK(positive("m, E, I and L", {m, E, I, L}));
  // The position a is left out of the positive check above because this test covers its lower
  // bound too. It also keeps a and b = L - a off zero, and both are divisors below.
  MK_TRY(between, inside_span(a, L));
  if (!between) return py::value_error("the disk must sit between the bearings (0 < a < L)");

  MK_TRY(b, Term(L) - a);
  MK_TRY(numerator, ((3 * Term(E)) * I) * L);
  MK_TRY(denominator, ((Term(a) * a) * b) * b);
  // Stiffness felt at the disk, k = 3 E I L / (a^2 b^2). At midspan a = b = L / 2, which reduces
  // it to the familiar 48 E I / L^3.
  MK_TRY(k, Term(numerator) / denominator);
  MK_TRY(omega_cr, sqrt(Term(k) / m));
  MK_TRY(rpm, rpm_per_rad_s());
  MK_TRY(N_cr_rpm, omega_cr * rpm);

  Outputs out;
  MK_CHECK(out.add("k", k));
  MK_CHECK(out.add("omega_cr", omega_cr));
  MK_CHECK(out.add("N_cr_rpm", N_cr_rpm));
  MK_CHECK(out.add("static_deflection_mm", static_deflection_mm(m, k)));
  return std::move(out).rounded();
}

// ---- Disk layouts ----------------------------------------------------------------------

PyResult check_disk_positions(Value masses, Value positions, Value L, Value E, Value I) {
  // L is checked before the positions are compared with it, and both lists are checked for length
  // before their entries are read. The order decides which error a caller sees when several inputs
  // are bad.
  MK_CHECK(positive("L, E and I", {L, E, I}));
  MK_TRY(counts_ok, same_length(masses, positions));
  // The count is taken only when the lengths agree. Two empty lists agree but then fail 1 <= 0, so
  // both faults end in the same message below.
  if (counts_ok) {
    MK_TRY(n_masses, py::builtin_len(masses));
    MK_TRY(in_range, and_then(le(1, n_masses), [&] { return le(n_masses, 10); }));
    counts_ok = in_range;
  }
  if (!counts_ok) return py::value_error("masses and positions must be lists of the same length (1 to 10 entries)");

  MK_TRY(m, py::value_to_vec(masses));
  for (const Value& mass : m) MK_CHECK(positive("every mass", {mass}));

  MK_TRY(x, py::value_to_vec(positions));
  for (const Value& position : x) {
    MK_TRY(between, inside_span(position, L));
    if (!between) return py::value_error("every disk must sit between the bearings (0 < position < L)");
  }
  // Exact equality of the floats, no tolerance.
  for (std::size_t i = 0; i < x.size(); ++i)
    for (std::size_t j = 0; j < i; ++j)
      if (py::value_eq(x[i], x[j])) return py::value_error("two disks at one position: combine them");
  // None means the layout passed. Callers wrap the call in MK_CHECK, and afterwards index masses
  // and positions together without testing the sizes again.
  return Value();
}

PyResult influence_coefficient(Value x, Value a, Value L) {
  MK_TRY(b, Term(L) - a);
  // A station exactly under the load takes this branch. Both formulas give the same deflection
  // there, so the choice of side affects rounding at most.
  MK_TRY(left_of_load, le(x, a));
  if (left_of_load) {
    MK_TRY(bx, Term(b) * x);
    MK_TRY(spread, (Term(L) * L - Term(b) * b) - Term(x) * x);
    MK_TRY(product, bx * spread);
    return (product / (6 * Term(L))).result();
  }
  // Right of the load the beam is seen from the other bearing: a takes the place of b, and L - x
  // the place of x.
  MK_TRY(a_right, Term(a) * (Term(L) - x));
  MK_TRY(spread, (Term(L) * L - Term(a) * a) - pow(Term(L) - x, 2));
  MK_TRY(product, a_right * spread);
  return (product / (6 * Term(L))).result();
}

PyResult influence_matrix(Value positions, Value L, Value EI) {
  MK_TRY(x, py::value_to_vec(positions));
  std::vector<Value> rows;
  for (const Value& station : x) {
    std::vector<Value> row;
    for (const Value& load : x) {
      MK_TRY(delta, influence_coefficient(station, load, L));
      // The coefficient comes back multiplied by E I, so the division here turns it into metres
      // per newton.
      MK_TRY(entry, Term(delta) / EI);
      row.push_back(std::move(entry));
    }
    rows.push_back(list_of(std::move(row)));
  }
  return list_of(std::move(rows));
}

// ---- Several disks ---------------------------------------------------------------------

PyResult dunkerley_critical_speed(Value masses, Value positions, Value L, Value E, Value I) {
  // Must come first: the loop below relies on equal lengths, and positions strictly inside the
  // span keep every flexibility above zero.
  MK_CHECK(check_disk_positions(masses, positions, L, E, I));

  MK_TRY(m, py::value_to_vec(masses));
  MK_TRY(x, py::value_to_vec(positions));
  std::vector<Value> terms;
  for (std::size_t i = 0; i < m.size() && i < x.size(); ++i) {
    MK_TRY(delta, influence_coefficient(x[i], x[i], L));
    // Each term is 1 / omega^2 of one disk alone on the shaft. Two disks that would each whirl at
    // 100 rad/s give S = 2e-4 and a combined speed of about 70.7 rad/s.
    MK_TRY(term, (Term(m[i]) * delta) / (Term(E) * I));
    terms.push_back(std::move(term));
  }
  // The sum of the single-disk flexibilities is 1 / omega^2.
  MK_TRY(S, fsum(std::move(terms)));
  MK_TRY(omega_cr, Term(1) / sqrt(S));
  MK_TRY(rpm, rpm_per_rad_s());

  Outputs out;
  MK_CHECK(out.add("omega_cr", omega_cr));
  MK_CHECK(out.add("N_cr_rpm", omega_cr * rpm));
  return std::move(out).rounded();
}

// Takes the static sag y as the whirling shape and equates the energies: omega^2 = g sum(m y) /
// sum(m y^2). With a single disk this is g / y, which equals k / m, so the estimate is then exact
// apart from rounding.
PyResult rayleigh_critical_speed(Value masses, Value positions, Value L, Value E, Value I) {
  MK_CHECK(check_disk_positions(masses, positions, L, E, I));

  MK_TRY(EI, Term(E) * I);
  MK_TRY(A, influence_matrix(positions, L, EI));
  MK_TRY(m, py::value_to_vec(masses));
  MK_TRY(g, standard_gravity());
  // A reference into A, so A has to stay alive and unchanged while rows is in use.
  const std::vector<Value>& rows = A.list().items;
  // Static deflection at each disk under the weights of all of them.
  std::vector<Value> y;
  for (std::size_t i = 0; i < m.size(); ++i) {
    std::vector<Value> loads;
    for (std::size_t j = 0; j < m.size(); ++j) {
      // Row i is the station and column j the load, so this is the sag at disk i per unit of g
      // caused by disk j. Gravity is multiplied in once, after the sum.
      MK_TRY(load, Term(rows[i].list().items[j]) * m[j]);
      loads.push_back(std::move(load));
    }
    MK_TRY(y_i, g * fsum(std::move(loads)));
    y.push_back(std::move(y_i));
  }
  std::vector<Value> work, energy;
  for (std::size_t i = 0; i < m.size(); ++i) {
    MK_TRY(my, Term(m[i]) * y[i]);
    work.push_back(my);
  }
  for (std::size_t i = 0; i < m.size(); ++i) {
    MK_TRY(myy, (Term(m[i]) * y[i]) * y[i]);
    energy.push_back(std::move(myy));
  }
  MK_TRY(U, g * fsum(std::move(work)));
  MK_TRY(W, fsum(std::move(energy)));
  // The factor 1/2 belongs to both energies and cancels. U carries g and W does not, so the
  // quotient is already in 1/s^2.
  MK_TRY(omega_cr, sqrt(Term(U) / W));
  MK_TRY(rpm, rpm_per_rad_s());
  std::vector<Value> deflections_mm;
  for (const Value& y_i : y) {
    MK_TRY(mm, Term(y_i) * 1000.0);
    deflections_mm.push_back(std::move(mm));
  }

  Outputs out;
  MK_CHECK(out.add("omega_cr", omega_cr));
  MK_CHECK(out.add("N_cr_rpm", omega_cr * rpm));
  MK_CHECK(out.add("deflections_mm", list_of(std::move(deflections_mm))));
  return std::move(out).rounded();
}

PyResult shaft_whirling_speeds(Value masses, Value positions, Value L, Value E, Value I) {
  MK_CHECK(check_disk_positions(masses, positions, L, E, I));

  // The flexural rigidity, and below each disk's own flexibility m a_ii: quantities never
  // zero, whose digits would be lost beyond the doubles.
  MK_TRY(EI, normal_within_doubles(Term(E) * I));
  // Uses the range-checked E I, so that each entry is divided by a value that kept its full
  // precision.
  MK_TRY(A, influence_matrix(positions, L, EI));
  MK_TRY(m, py::value_to_vec(masses));
  std::vector<Value> s;
  for (const Value& mass : m) {
    // The roots are real because the layout check has already required every mass to be positive.
    MK_TRY(root, sqrt(mass));
    s.push_back(std::move(root));
  }
  // D = M^(1/2) A M^(1/2): the eigenvalues of A M, each 1 / omega^2, from a symmetric matrix.
  const std::vector<Value>& rows = A.list().items;
  std::vector<Value> D;
  for (std::size_t i = 0; i < s.size(); ++i) {
    std::vector<Value> row;
    for (std::size_t j = 0; j < s.size(); ++j) {
      // Scaling by the roots on both sides keeps the matrix symmetric, which the Jacobi method
      // needs; A M by itself is not symmetric when the masses differ.
      MK_TRY(d, (Term(s[i]) * rows[i].list().items[j]) * s[j]);
      if (i == j) MK_CHECK(normal_within_doubles(d));
      row.push_back(std::move(d));
    }
    D.push_back(list_of(std::move(row)));
  }
  MK_TRY(eigen, jacobi_eigen(list_of(std::move(D))));
  // Element 0 of the result holds the eigenvalues, and nothing else in it is used here.
  MK_TRY(values, Term(eigen)[0]);

  // A value that rounding left at or below zero gives no speed.
  std::vector<Value> speeds;
  for (const Value& lambda : values.list().items) {
    MK_TRY(positive_value, lt(0, lambda));
    // A skipped value makes the result shorter than the number of disks, so position in the list
    // need not match a mode count.
    if (!positive_value) continue;
    MK_TRY(w, Term(1) / sqrt(lambda));
    speeds.push_back(std::move(w));
  }
  // The largest eigenvalue belongs to the lowest speed. Sorting the speeds puts the first critical
  // speed in front whatever order the eigenvalues arrive in.
  MK_TRY(omega, py::builtin_sorted(list_of(std::move(speeds))));
  MK_TRY(rpm, rpm_per_rad_s());
  std::vector<Value> N_rpm;
  // Built from the sorted list, so entry i of N_rpm is the same speed as entry i of omega.
  for (const Value& w : omega.list().items) {
    MK_TRY(n, Term(w) * rpm);
    N_rpm.push_back(std::move(n));
  }

  Outputs out;
  MK_CHECK(out.add("omega", omega));
  MK_CHECK(out.add("N_rpm", list_of(std::move(N_rpm))));
  return std::move(out).rounded();
}

}  // namespace me
