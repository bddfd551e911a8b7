#include "procedures/validators.h"

#include <string>
#include <string_view>

namespace me {
namespace {

enum class Sign { Any, NonNegative, Positive };

// Only these kinds count as numbers here: a Fraction, a Complex or a text never passes.
bool is_checked_number(const Value& v) {
  switch (v.kind()) {
    case py::Kind::Bool:
    case py::Kind::Int:
    case py::Kind::BigInt:
    case py::Kind::Float: return true;
    default: return false;
  }
}

// Whether one value passes; an error of the runtime's conversion or comparison passes on.
py::Result<bool> passes(const Value& v, Sign sign) {
  if (!is_checked_number(v)) return false;
  MK_TRY(finite, pymath::math_call("isfinite", v));
  if (!py::value_truth(finite)) return false;
  switch (sign) {
    case Sign::Any: return true;
    case Sign::NonNegative: return py::op_le(Value(int64_t(0)), v);
    case Sign::Positive: return py::op_lt(Value(int64_t(0)), v);
  }
  return true;
}

PyResult check_all(const Value& label, const Value& values, Sign sign, std::string_view tail) {
  MK_TRY(iteration, py::iter_value(values));
  for (const Value& v : iteration) {
    MK_TRY(ok, passes(v, sign));
    if (ok) continue;
    MK_TRY(text, pyfmt::format_value(label, ""));
    std::string message(text.str());
    message += tail;
    return py::value_error(std::move(message));
  }
  return Value();
}

}  // namespace

PyResult require_positive(Value label, Value values) {
  return check_all(label, values, Sign::Positive, " must be a positive number");
}
PyResult require_non_negative(Value label, Value values) {
  return check_all(label, values, Sign::NonNegative, " must be zero or positive");
}
PyResult require_finite(Value label, Value values) {
  return check_all(label, values, Sign::Any, " must be a finite number");
}

}  // namespace me
