#pragma once
// Reading decimal number texts: whole numbers within 64 bits, and decimals to the nearest double.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace mk::json {

// An optional "+" or "-" and decimal digits only, within the signed 64-bit range.
std::optional<std::int64_t> parse_i64(std::string_view s);
// An optional "+" and decimal digits only, within the unsigned 64-bit range.
std::optional<std::uint64_t> parse_u64(std::string_view s);

// A decimal in the standard form: an optional sign, digits with at most one point (at least one
// digit), and an optional exponent ("e" or "E", an optional sign, at least one digit). Correctly
// rounded, ties to even; too large reads as an infinity, too small as zero. None when the text is
// not in that form.
std::optional<double> decimal_to_double(std::string_view s);

// The length of the longest decimal in the standard form at the start of s, which
// decimal_to_double reads ("2.5e3 m" gives 5, "-.5" gives 3, "1e m" gives 1); 0 when s does not
// start with one. What follows it, a unit or anything else, is the caller's to read.
std::size_t leading_decimal_length(std::string_view s);

// An optional sign and inf, infinity or nan in any letter case: the infinity of that sign,
// or NaN. None for any other text.
std::optional<double> non_finite_word(std::string_view s);

// Python's float() text rules: blanks around, a sign, inf/infinity/nan, underscores between
// digits, a decimal in the standard form. None when the text is not a number.
std::optional<double> parse_float_text(std::string_view text);

}  // namespace mk::json
