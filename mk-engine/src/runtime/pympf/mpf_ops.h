// Arithmetic with arbitrary-precision floats: decimal reading, the per-thread constants
// table, and the operator step that handles an Mpf operand.
#pragma once

#include <optional>
#include <string_view>

#include "pympf/mpf.h"
#include "py/value.h"

namespace py {

// Precision of every intermediate and result of the operators.
inline constexpr mpfr_prec_t kMpfArithBits = 117;

// The platform's cached constants for this thread, built on first need.
struct MpfConstants {
  MpfConstants();
  ~MpfConstants();
  MpfConstants(const MpfConstants&) = delete;
  MpfConstants& operator=(const MpfConstants&) = delete;
  MpfNum log2;  // also warms the platform's own per-thread caches
};

// Whether this thread has built its table yet (for tests and diagnostics).
bool mpf_constants_built();

// The number nearest to a decimal text at `bits`, ties to even. A text that is not a
// decimal number gives NaN.
MpfNum mpf_from_decimal(std::string_view text, mpfr_prec_t bits);

// The operators' step for an Mpf operand: none (not its case) unless an operand is an
// Mpf and neither is a Complex; otherwise a Float or the error. `op` is "+", "-", "*",
// "/" or "**" (any longer text is a power).
std::optional<PyResult> mpf_binary_op(const Value& left, const Value& right, std::string_view op);

}  // namespace py
