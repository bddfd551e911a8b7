/*
 * Sorts a JSON value into integer, real or text, and keeps anything else, such as arrays, objects,
 * null and booleans, as JSON.
 */
#include "coerce/input_value.h"

#include <cmath>
#include <limits>

namespace mk {

InputValue input_from_json(const json::Value& v) {
  if (const json::Number* n = v.as_number()) {
    if (auto i = n->as_i64()) return InputValue::integer(*i);
    auto x = n->as_f64();
    // A number without a finite double becomes NaN, which read_number later refuses.
    return InputValue::real(x && std::isfinite(*x) ? *x : std::numeric_limits<double>::quiet_NaN());
  }
  if (const std::string* s = v.as_string()) return InputValue::text(*s);
  return InputValue::json(v);
}

}  // namespace mk
