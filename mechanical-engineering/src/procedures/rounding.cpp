#include "procedures/rounding.h"

#include <charconv>
#include <cmath>
#include <vector>

#include "procedures/term.h"

namespace me {

namespace {

// The double nearest to x written with 12 significant digits: what formatting with ".12g"
// and reading the text back with float() gives, without building the text as a value.
double nearest_to_12_digits(double x) {
  char text[32];
  auto written = std::to_chars(text, text + sizeof text, x, std::chars_format::scientific, 11);
  double read_back = x;
  std::from_chars(text, written.ptr, read_back);
  return read_back;
}

}  // namespace

PyResult round_significant(Value x) {
  // The common case, a finite non-zero Float, directly; the closing addition of 0.0 is
  // counted as the runtime counts it.
  if (x.is_float() && std::isfinite(x.as_float()) && x.as_float() != 0.0) {
    MK_CHECK(py::work_check());
    return Value(nearest_to_12_digits(x.as_float()) + 0.0);
  }
  switch (x.kind()) {
    case py::Kind::Bool:
    case py::Kind::Int:
    case py::Kind::BigInt:
    case py::Kind::Str: return x;
    case py::Kind::List: {
      MK_TRY(elements, py::value_to_vec(x));
      std::vector<Value> rounded;
      rounded.reserve(elements.size());
      for (Value& e : elements) {
        MK_TRY(r, round_significant(std::move(e)));
        rounded.push_back(std::move(r));
      }
      return py::new_list(std::move(rounded));
    }
    default: break;
  }
  if (py::value_eq(x, Value(int64_t(0)))) return Value(0.0);
  MK_TRY(finite, pymath::math_call("isfinite", x));
  if (!py::value_truth(finite)) return x;
  MK_TRY(text, pyfmt::format_value(x, ".12g"));
  MK_TRY(read_back, py::builtin_float(text));
  return py::op_add(read_back, Value(0.0));
}

PyResult round_outputs(Value outputs) {
  if (outputs.is_dict()) {  // its items, in order, without building the list of pairs
    std::vector<py::DictItem> pairs = py::ReadBorrow(outputs.dict()).items();
    for (py::DictItem& pair : pairs) MK_TRY_SET(pair.second, round_significant(std::move(pair.second)));
    return py::new_dict(std::move(pairs));
  }
  MK_TRY(items, py::call_method(outputs, "items", {}));
  MK_TRY(iteration, py::iter_value(items));
  std::vector<py::DictItem> pairs;
  for (const Value& item : iteration) {
    MK_TRY(pair, py::value_to_vec(item));
    MK_TRY(rounded, round_significant(pair[1]));
    pairs.emplace_back(pair[0], std::move(rounded));
  }
  return py::new_dict(std::move(pairs));
}

PyResult snap_zero(Value x, Value scale) {
  // 1e-12 times an infinite or NaN scale would zero every finite value, infinity included.
  MK_TRY(finite_scale, pymath::math_call("isfinite", scale));
  if (!py::value_truth(finite_scale)) return x;
  MK_TRY(a, abs(Term(x)));
  MK_TRY(s, abs(Term(scale)));
  MK_TRY(threshold, Term(1e-12) * s);
  MK_TRY(negligible, le(a, threshold));
  if (negligible) return Value(0.0);
  return x;
}

PyResult to_radians(Value x) {
  return (Term(x) * kPi / 180.0).result();
}

}  // namespace me
