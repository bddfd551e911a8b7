// Rendering numbers under a format spec: integers of any size in every radix, doubles in
// fixed, exponent, significant-digit and percent forms, and the thousands grouping.
#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "py/value.h"

namespace pyfmt {

// Precisions beyond these are clamped: no message asks for that many digits.
inline constexpr uint64_t max_fixed_precision = 65535;
inline constexpr uint64_t max_significant_digits = 65536;

// The integer under an integer spec; none when the format specifier is not an integer spec (the
// caller then renders the number as a double). Errors: a precision, ',' with a
// non-decimal type, 'c' outside the Unicode scalar values, the decimal digit limit.
std::optional<py::Result<std::string>> format_int_spec(const mpz_class& n, std::string_view spec);

// A double under any spec: an unusable spec is read leniently, so this never fails.
std::string format_float_spec(double x, std::string_view spec);

// x rounded exactly to `decimals` places (ties to even), "-" kept for negative values
// that round to zero; grouped with ',' when asked. NaN and infinities: "nan", "inf", "-inf".
std::string format_fixed(double x, uint64_t decimals, bool grouping);

// ',' inserted every three digits into the leading digit run (after an optional '-').
std::string group_thousands(std::string_view text);

}  // namespace pyfmt
