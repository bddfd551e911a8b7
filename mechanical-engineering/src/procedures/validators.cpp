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

enum class Verdict { Passes, NotFinite, WrongSide };

// Whether one value passes, and if not, why; an error of the runtime's conversion or
// comparison passes on. A value of another kind is on the wrong side: it is no number here.
py::Result<Verdict> verdict_of(const Value& v, Sign sign) {
  if (!is_checked_number(v)) return Verdict::WrongSide;
  MK_TRY(finite, pymath::math_call("isfinite", v));
  if (!py::value_truth(finite)) return Verdict::NotFinite;
  bool on_its_side = true;
  switch (sign) {
    case Sign::Any: break;
    case Sign::NonNegative: {
      MK_TRY(at_least_zero, py::op_le(Value(int64_t(0)), v));
      on_its_side = at_least_zero;
      break;
    }
    case Sign::Positive: {
      MK_TRY(above_zero, py::op_lt(Value(int64_t(0)), v));
      on_its_side = above_zero;
      break;
    }
  }
  return on_its_side ? Verdict::Passes : Verdict::WrongSide;
}

// The tails of the sentence: one for a value on the wrong side of zero, one for an
// infinity or NaN.
struct Tails {
  std::string_view wrong_side, not_finite;
};

PyResult check_all(const Value& label, const Value& values, Sign sign, Tails tails) {
  MK_TRY(iteration, py::iter_value(values));
  for (const Value& v : iteration) {
    MK_TRY(verdict, verdict_of(v, sign));
    if (verdict == Verdict::Passes) continue;
    MK_TRY(text, pyfmt::format_value(label, ""));
    std::string message(text.str());
    message += verdict == Verdict::NotFinite ? tails.not_finite : tails.wrong_side;
    return py::value_error(std::move(message));
  }
  return Value();
}

}  // namespace

PyResult require_positive(Value label, Value values) {
  return check_all(label, values, Sign::Positive, {" must be a positive number", " must be a positive number"});
}
// An infinity is not below zero: what it lacks is to be finite.
PyResult require_non_negative(Value label, Value values) {
  return check_all(label, values, Sign::NonNegative, {" must be zero or positive", " must be a finite number"});
}
PyResult require_finite(Value label, Value values) {
  return check_all(label, values, Sign::Any, {" must be a finite number", " must be a finite number"});
}

}  // namespace me
