/*
 * Scores how far two runtime values lie apart: 0.0 for a match, +inf when they cannot be compared,
 * and otherwise the difference relative to the larger magnitude. Lists are scored pair by pair,
 * with value_residual and list_residual calling each other for nested lists, and the worst pair
 * gives the result. A failed conversion to a number counts as a mismatch, while other errors are
 * passed on to the caller.
 */
#include "procedures/residual.h"

#include <cmath>
#include <limits>
#include <vector>

#include "procedures/steps.h"
#include "procedures/term.h"

namespace me {
namespace {

// These values are compared by equality alone, so they are caught before the numeric conversion,
// which would accept True or the text "1.5" as numbers.
bool is_text_or_truth(const Value& v) { return v.is_bool() || v.is_str(); }

// float(v), or nothing when v cannot be read as a number (the residual is then +inf).
py::Result<std::optional<Value>> as_float(const Value& v) {
  PyResult r = py::builtin_float(v);
  if (r.ok()) return std::optional<Value>(std::move(r).value());
  const PyError& e = r.error();
  // Only errors that mean "not a number" become an empty optional. Some type errors arrive as kind
  // Other and are known only by their message, so that text must keep matching.
  if (e.kind == py::ErrorKind::Value || e.kind == py::ErrorKind::Type ||
      (e.kind == py::ErrorKind::Other && e.message == "TypeError"))
    return std::optional<Value>();
  return std::move(r).error();
}

// Gives the largest residual over the pairs. A list against a non-list, or lists of different
// lengths, score +inf. For [1, 2] against [1, 4] the residuals are 0 and 2/4, so the result is
// 0.5.
PyResult list_residual(const Value& a, const Value& b) {
  if (!a.is_list() || !b.is_list()) return Value(kInf);
  MK_TRY(paired, same_length(a, b));
  if (!paired) return Value(kInf);
  std::vector<Value> residuals;
  // An error from any pair ends the comparison and is returned, so it is not mistaken for an
  // infinite residual.
  MK_CHECK(for_each_pair(a, b, [&](const Value& x, const Value& y) -> Status {
    MK_TRY(r, value_residual(x, y));
    residuals.push_back(std::move(r));
    return {};
  }));
  // The maximum of an empty list is an error, so two empty lists get a single 0.0 and count as a
  // match.
  if (residuals.empty()) residuals.emplace_back(0.0);
  Value all = py::new_list(std::move(residuals));
  // The list is passed as the only argument, so the maximum is taken over its elements; the call
  // in value_residual passes its two numbers as separate arguments.
  return py::builtin_min_max(std::span<const Value>(&all, 1), py::Extreme::Max);
}

}  // namespace

PyResult value_residual(const Value& a, const Value& b) {
  if (is_text_or_truth(a) || is_text_or_truth(b))
    return Value(py::value_eq(a, b) ? 0.0 : kInf);
  // One list is enough to come here, since list_residual itself answers +inf when the other side
  // is not a list.
  if (a.is_list() || b.is_list()) return list_residual(a, b);

  // The first value is settled before the second is converted, so an unreadable first value gives
  // +inf even if converting the second would raise an error.
  MK_TRY(fa, as_float(a));
  if (!fa) return Value(kInf);
  MK_TRY(fb, as_float(b));
  if (!fb) return Value(kInf);

  MK_TRY(diff, abs(Term(*fa) - *fb));
  // Equal numbers leave here, which keeps zero against zero from reaching the division with a
  // scale of 0.
  if (py::value_eq(diff, Value(int64_t(0)))) return Value(0.0);
  MK_TRY(abs_a, abs(Term(*fa)));
  MK_TRY(abs_b, abs(Term(*fb)));
  Value magnitudes[2] = {abs_a, abs_b};
  MK_TRY(scale, py::builtin_min_max(magnitudes, py::Extreme::Max));
  // A NaN scale fails this comparison, so two NaN values end at +inf and do not count as equal.
  MK_TRY(positive, lt(0, scale));
  if (positive) return (Term(diff) / scale).result();
  return Value(kInf);
}

std::string error_debug_fmt(const PyError& e) { return e.debug_text(); }

}  // namespace me
