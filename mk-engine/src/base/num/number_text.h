// How every number the program shows becomes text. Pure functions; ASCII results.
#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace num {

// Most decimal digits a big integer may print with (the sign not counted).
inline constexpr int kIntMaxStrDigits = 4300;

// Decimal text of a 64-bit integer; the most negative value prints whole.
std::string int_repr(int64_t n);

// Decimal text of an integer of any size; none beyond kIntMaxStrDigits digits.
std::optional<std::string> bigint_decimal_text(const mpz_class& n);

// The shortest text that reads back to the same double, in Python's repr layout:
// exponent form below 1e-4 and from 1e16 up ("1e+16", "1.5e-07"), else fixed ("100.0").
std::string float_repr(double x);

// x rounded to `digits` significant digits (0 counts as 1) in the layout of printf's %g;
// zeros give "0" and "-0". Counts beyond 65536 are taken as 65536.
std::string format_significant(double x, unsigned digits);

// The shortest plain decimal text that reads back to the same double, never in exponent form
// and without a point for a whole number ("96", "0.25", "0.00000015", "1" and twenty zeros for
// 1e20, "-0"); "NaN", "inf" and "-inf" for the special values. Coordinates in drawings,
// residuals in diagnostics and numbers quoted in the model's messages print with it.
std::string plain_decimal(double x);

// x rounded to `digits` significant digits: the number format_significant writes, read back.
// A value converted from written numbers keeps the digits they make ("0.3 m" in mm is 300, not
// 300.00000000000006).
double rounded_significant(double x, unsigned digits);

// The shortest plain decimal text that reads back to the same single-precision value,
// never in exponent form ("0", "-0", "12.5", "0.0001"); "NaN", "inf" and "-inf" for the
// special values. Measures of drawn shapes print with it.
std::string float32_text(float x);

// The sentence for a result of about 10^exponent, below the smallest normal double, which
// keeps too few digits to be shown: "with these inputs, {who} comes out at about 1e{}, smaller
// than the smallest number this program can represent (about 1e-308): it is effectively zero".
std::string below_smallest_number(std::string_view who, double exponent);

}  // namespace num
