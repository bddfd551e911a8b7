// Rolling bearings. Checks first, then one runtime operation per step, left to right as
// written, and round_outputs last.
#include "procedures/bearings.h"

#include <utility>

#include "procedures/outputs.h"
#include "procedures/steps.h"
#include "procedures/term.h"

namespace me {
namespace {

// The catalogue's Weibull parameters, built on this thread's first use and only read.
const Value& weibull_defaults() {
  thread_local const Value table = py::new_dict({
      {py::new_str("x0"), Value(0.02)},
      {py::new_str("theta"), Value(4.459)},
      {py::new_str("b"), Value(1.483)},
  });
  return table;
}

PyResult default_for(const char* key) { return py::op_getitem(weibull_defaults(), py::new_str(key)); }

PyResult check_reliability(const Value& R) {
  MK_TRY(inside, and_then(lt(0, R), [&] { return lt(R, 1); }));
  if (!inside) return py::value_error("the reliability must lie strictly between 0 and 1");
  return Value();
}

// A rating life in revolutions of zero or below would give zero or negative lives, or
// fail deep in the arithmetic, so it is refused with the other inputs.
PyResult check_rating_life(const Value& LR) { return positive("LR", {LR}); }

// The load-life exponent: 3 for ball bearings, 10/3 for roller bearings.
Term load_life_exponent(const Value& kind) {
  if (py::value_eq(kind, py::new_str("ball"))) return 3.0;
  return Term(10) / 3;
}

// The life at reliability R as a multiple of the rating life.
Term life_factor(const Value& x0, const Value& theta, const Value& b, const Value& R) {
  return x0 + (theta - Term(x0)) * pow(math_fn("log", Term(1) / R), Term(1) / b);
}

struct Weibull {
  Value x0, theta, b;
};

py::Result<Weibull> completed(const Value& x0, const Value& theta, const Value& b) {
  MK_TRY(params, weibull_parameters(x0, theta, b));
  const auto& items = params.payload<py::TupleData>().items;
  return Weibull{items[0], items[1], items[2]};
}

}  // namespace

PyResult weibull_parameters(Value x0, Value theta, Value b) {
  if (x0.is_none()) MK_TRY_SET(x0, default_for("x0"));
  if (theta.is_none()) MK_TRY_SET(theta, default_for("theta"));
  if (b.is_none()) MK_TRY_SET(b, default_for("b"));
  MK_TRY(usable, and_then(and_then(le(0, x0), [&] { return lt(x0, theta); }), [&] { return lt(0, b); }));
  if (!usable) return py::value_error("Weibull parameters need 0 <= x0 < theta and b > 0");
  return py::new_tuple({std::move(x0), std::move(theta), std::move(b)});
}

PyResult bearing_life_reliability(Value C, Value F, Value n, Value R, Value kind, Value LR, Value x0,
                                  Value theta, Value b) {
  MK_CHECK(positive("C, F and n", {C, F, n}));
  MK_CHECK(check_reliability(R));
  MK_TRY(w, completed(x0, theta, b));
  MK_CHECK(check_rating_life(LR));

  MK_TRY(a, load_life_exponent(kind));
  MK_TRY(L10, LR * pow(Term(C) / F, a));
  MK_TRY(x, life_factor(w.x0, w.theta, w.b, R));
  // Revolutions in one hour at n rad/s.
  MK_TRY(per_hour, n * Term(3600) / (2 * Term(kPi)));
  MK_TRY(L, L10 * Term(x));

  Outputs out;
  MK_CHECK(out.add("L10_rev", L10));
  MK_CHECK(out.add("L10_hours", L10 / Term(per_hour)));
  MK_CHECK(out.add("life_multiple", x));
  MK_CHECK(out.add("L_rev", L));
  MK_CHECK(out.add("L_hours", L / Term(per_hour)));
  return std::move(out).rounded();
}

PyResult bearing_catalog_rating(Value FD, Value LD, Value n, Value R, Value kind, Value af, Value LR,
                                Value x0, Value theta, Value b) {
  MK_CHECK(positive("FD, LD, n and af", {FD, LD, n, af}));
  MK_CHECK(check_reliability(R));
  MK_TRY(w, completed(x0, theta, b));
  MK_CHECK(check_rating_life(LR));

  MK_TRY(a, load_life_exponent(kind));
  // The design life in revolutions, as a multiple of the catalogue's rating life.
  MK_TRY(xD, LD * Term(n) / (2 * Term(kPi)) / LR);
  MK_TRY(P, af * Term(FD));
  MK_TRY(x, life_factor(w.x0, w.theta, w.b, R));
  MK_TRY(C10, P * pow(xD / Term(x), Term(1) / a));

  Outputs out;
  MK_CHECK(out.add("C10", C10));
  MK_CHECK(out.add("C10_kN", C10 / Term(1000.0)));
  MK_CHECK(out.add("design_life_multiple", xD));
  return std::move(out).rounded();
}

}  // namespace me
