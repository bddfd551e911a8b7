/*
 * Gives the stress and strain procedures a magnitude to judge round-off against, and helpers that
 * hand the first failure back as their result.
 */
#include "procedures/stress_common.h"

#include <utility>
#include <vector>

#include "procedures/rounding.h"
#include "procedures/validators.h"

namespace me {

PyResult stress_scale(Value components) {
  MK_TRY(iteration, py::iter_value(components));
  std::vector<Value> magnitudes;
  for (const Value& v : iteration) {
    MK_TRY(m, py::builtin_abs(v));
    magnitudes.push_back(std::move(m));
  }
  // The floor keeps the scale above zero when every component is zero, so an unloaded state yields
  // 1e-300.
  MK_TRY(with_floor, py::op_add(py::new_list(std::move(magnitudes)), py::new_list({Value(1e-300)})));
  const Value args[1] = {with_floor};
  return py::builtin_min_max(args, py::Extreme::Max);
}

Value make_to_microstrain(Value strain_scale) {
  return py::new_function([scale = std::move(strain_scale)](std::span<const Value> args) -> PyResult {
    Value x = args.empty() ? Value() : args[0];
    MK_TRY(y, py::op_mul(x, Value(1000000.0)));
    // Snapping follows the conversion because scale is in microstrain too: a strain of 0.001 is
    // compared as 1000.
    return snap_zero(std::move(y), scale);
  });
}

Value tuple_of(std::initializer_list<Value> values) {
  return py::new_tuple(std::vector<Value>(values));
}

namespace {

Term extreme(std::initializer_list<Term> terms, py::Extreme which) {
  std::vector<Value> values;
  for (const Term& t : terms) {
    if (!t.ok()) return t.error();
    values.push_back(t.value());
  }
  // Each value is its own argument; a lone one would be taken as a list to search, so pass at
  // least two.
  return py::builtin_min_max(values, which);
}

}  // namespace

Term largest(std::initializer_list<Term> values) { return extreme(values, py::Extreme::Max); }
Term smallest(std::initializer_list<Term> values) { return extreme(values, py::Extreme::Min); }

}  // namespace me
