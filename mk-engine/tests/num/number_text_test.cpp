/*
 * Checks the number-to-text functions against fixed tables and against other routes to the same
 * answer: strtod, printf's %g and float_repr itself. The double formats differ in layout, from
 * Python's repr through plain decimals to a chosen count of significant digits, so many inputs
 * return in several tables with different texts. Big integers are tested around the 4300-digit
 * limit, both where the text is made and where the runtime turns a refusal into an error.
 */
#include "num/number_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

#include "py/text.h"

namespace num {
namespace {

using Lim = std::numeric_limits<double>;

// A double and the text it prints as.
struct Row {
  double x;
  const char* text;
};

TEST(FloatRepr, PythonLayoutOfShortestDigits) {
  // Exponent form starts at 1e16 and below 0.0001, with at least two exponent digits. Whole values
  // keep ".0", and NaN shows no sign.
  const Row rows[] = {
      {1e16, "1e+16"},
      {1e15, "1000000000000000.0"},
      {0.0001, "0.0001"},
      {0.00001, "1e-05"},
      {0.1, "0.1"},
      {100.0, "100.0"},
      {1.5e-7, "1.5e-07"},
      {1e100, "1e+100"},
      {Lim::denorm_min(), "5e-324"},
      {Lim::max(), "1.7976931348623157e+308"},
      {-0.0, "-0.0"},
      {0.0, "0.0"},
      {-std::copysign(Lim::quiet_NaN(), -1.0), "nan"},
      {std::copysign(Lim::quiet_NaN(), -1.0), "nan"},
      {Lim::infinity(), "inf"},
      {-Lim::infinity(), "-inf"},
      {123.456, "123.456"},
      {0.25, "0.25"},
      {-2.5, "-2.5"},
      {0.1 + 0.2, "0.30000000000000004"},
      {9999999999999998.0, "9999999999999998.0"},
      {123456789012345680.0, "1.2345678901234568e+17"},
      {1.0 / 3.0, "0.3333333333333333"},
      {0.00012, "0.00012"},
      {5e-5, "5e-05"},
  };
  for (const auto& r : rows) EXPECT_EQ(float_repr(r.x), r.text) << r.text;
}

// Whole numbers below 2^53 take a shorter road to their digits; they, and the numbers at and
// beyond that road's edges, read as the general rule writes them.
TEST(FloatRepr, WholeNumbersReadTheSameAsTheGeneralRule) {
  // The edge is 2^53 = 9007199254740992, so the rows take it and the number just below it, with
  // both signs. Zero is there for its sign: -0.0 must not lose it on the way through an integer.
  const Row rows[] = {
      {1.0, "1.0"},
      {-1.0, "-1.0"},
      {2.0, "2.0"},
      {42.0, "42.0"},
      {5000.0, "5000.0"},
      {2e11, "200000000000.0"},
      {1e15, "1000000000000000.0"},
      {123456789012345.0, "123456789012345.0"},
      {9007199254740991.0, "9007199254740991.0"},
      {-9007199254740991.0, "-9007199254740991.0"},
      {9007199254740992.0, "9007199254740992.0"},
      {-9007199254740992.0, "-9007199254740992.0"},
      {1e16, "1e+16"},
      {1e17, "1e+17"},
      {0.0, "0.0"},
      {-0.0, "-0.0"},
      {0.5, "0.5"},
      {8e-06, "8e-06"},
  };
  for (const auto& r : rows) EXPECT_EQ(float_repr(r.x), r.text) << r.text;
}

TEST(PlainDecimal, ShortestDigitsWithoutExponent) {
  // Unlike float_repr, whole values get no ".0" and NaN is spelled NaN, while minus zero keeps its
  // sign.
  const std::pair<double, const char*> rows[] = {
      {2.0, "2"},
      {0.5, "0.5"},
      {-0.0, "-0"},
      {1.5e-7, "0.00000015"},
      {11.52, "11.52"},
      {0.1 + 0.2, "0.30000000000000004"},
      {1e20, "100000000000000000000"},
      {-2.5e-3, "-0.0025"},
      {std::numeric_limits<double>::quiet_NaN(), "NaN"},
      {std::numeric_limits<double>::infinity(), "inf"},
      {-std::numeric_limits<double>::infinity(), "-inf"},
  };
  for (const auto& [x, text] : rows) EXPECT_EQ(plain_decimal(x), text) << text;
  // The extremes fit: the largest double's 309 digits, the smallest subnormal's 324 decimals.
  EXPECT_EQ(plain_decimal(std::numeric_limits<double>::max()).size(), 309u);
  // 5e-324 needs 323 zeros after the point before its single digit.
  EXPECT_EQ(plain_decimal(std::numeric_limits<double>::denorm_min()), "0." + std::string(323, '0') + "5");
}

// The digits are float_repr's, only laid out without an exponent.
TEST(PlainDecimal, TheDigitsOfFloatRepr) {
  for (double x : {1e-5, 1.25e16, 6.02214076e23, 123456789.125, 9.999999999999999e22, 5e-324}) {
    std::string digits;
    for (char c : plain_decimal(x))
      if (c != '.') digits += c;
    // For a text without an e, find gives npos and substr keeps all of it.
    std::string repr = float_repr(x).substr(0, float_repr(x).find('e'));
    // The ".0" has to go before the point is erased, or its zero would be taken for a digit of the
    // number.
    if (repr.ends_with(".0")) repr.resize(repr.size() - 2);
    repr.erase(std::remove(repr.begin(), repr.end(), '.'), repr.end());
    // Zeros at both ends just place the decimal point, so they are dropped before comparing:
    // 1.25e16 is 12500000000000000 in one text and 1.25 in the other, and both come down to 125.
    const auto significant = [](std::string s) {
      s.erase(0, s.find_first_not_of('0'));
      s.erase(s.find_last_not_of('0') + 1);
      return s;
    };
    EXPECT_EQ(significant(digits), significant(repr)) << x;
    // Equal digits could still hide a misplaced point; reading the text back to the same double
    // rules that out.
    EXPECT_EQ(std::strtod(plain_decimal(x).c_str(), nullptr), x) << x;
  }
}

TEST(RoundedSignificant, TheNumberFormatSignificantWrites) {
  EXPECT_EQ(rounded_significant(0.1 * 3.0, 12), 0.3);    // 0.30000000000000004 unrounded
  EXPECT_EQ(rounded_significant(4.35 * 100.0, 12), 435.0);  // 434.99999999999994 unrounded
  EXPECT_EQ(rounded_significant(1.0 / 3.0, 12), 0.333333333333);
  EXPECT_EQ(rounded_significant(123456.789, 4), 123500.0);
  // -0.0 == 0.0 holds, so the sign has to be asked for by signbit.
  EXPECT_TRUE(std::signbit(rounded_significant(-0.0, 12)));
  EXPECT_TRUE(std::isinf(rounded_significant(std::numeric_limits<double>::infinity(), 12)));
  EXPECT_TRUE(std::isnan(rounded_significant(std::numeric_limits<double>::quiet_NaN(), 12)));
}

TEST(Float32Text, ShortestSinglePrecisionDigitsWithoutExponent) {
  // The digits are the fewest that name the float, not its widened double: 0.1f widens to about
  // 0.10000000149, yet must print as 0.1.
  const std::pair<float, const char*> rows[] = {
      {0.0f, "0"},
      {-0.0f, "-0"},
      {12.5f, "12.5"},
      {0.1f, "0.1"},
      {11.34f, "11.34"},
      {1e-7f, "0.0000001"},
      {3e10f, "30000000000"},
      {-4.62f, "-4.62"},
      {std::numeric_limits<float>::quiet_NaN(), "NaN"},
      {std::numeric_limits<float>::infinity(), "inf"},
      {-std::numeric_limits<float>::infinity(), "-inf"},
  };
  for (const auto& [x, text] : rows) EXPECT_EQ(float32_text(x), text) << text;
}

TEST(FormatSignificant, GConversionLayout) {
  struct Row {
    double x;
    unsigned n;
    const char* text;
  };
  // The layout follows %g: exponent form when the decimal exponent is below -4 or not less than n,
  // and no trailing zeros. 123456 with n = 4 has exponent 5, hence 1.235e+05, while n = 6 leaves
  // it plain. Exact ties go to the even digit, so 2.5 gives 2 and 3.5 gives 4. Asking for 20
  // digits of 0.1 brings out the stored binary value.
  const Row rows[] = {
      {1234.5678, 6, "1234.57"},
      {123456.0, 4, "1.235e+05"},
      {100.0, 4, "100"},
      {0.0001234, 4, "0.0001234"},
      {0.00001234, 4, "1.234e-05"},
      {2.5, 1, "2"},
      {3.5, 1, "4"},
      {9.99, 2, "10"},
      {-0.0, 6, "-0"},
      {0.0, 12, "0"},
      {1e22, 12, "1e+22"},
      {-1.5, 4, "-1.5"},
      {Lim::quiet_NaN(), 6, "nan"},
      {-Lim::infinity(), 6, "-inf"},
      {0.1, 12, "0.1"},
      {1e-5, 4, "1e-05"},
      {123456.0, 6, "123456"},
      {1234567.0, 6, "1.23457e+06"},
      {0.1, 20, "0.10000000000000000555"},
  };
  for (const auto& r : rows) EXPECT_EQ(format_significant(r.x, r.n), r.text) << r.text;
}

TEST(FormatSignificant, ZeroDigitsCountAsOne) {
  // %g also treats a precision of 0 as 1.
  for (double x : {2.5, 0.000123, 987654.0, -7.25})
    EXPECT_EQ(format_significant(x, 0), format_significant(x, 1));
}

TEST(FormatSignificant, AgreesWithPrintfG) {
  const double xs[] = {1.0 / 7, 6.02214076e23, -1.602176634e-19, 5e-324, 1.7976931348623157e308,
                       0.5, 1e-4, 99999.5, 0.000099999, 123.0};
  for (double x : xs) {
    // The precisions run from a single digit past 17, the count that is enough to tell doubles
    // apart, up to 30, where the digits must come from the exact binary value.
    for (unsigned n : {1u, 3u, 4u, 6u, 12u, 17u, 30u}) {
      char buf[128];
      // The * takes its precision as an int, so the unsigned n is cast.
      std::snprintf(buf, sizeof buf, "%.*g", int(n), x);
      EXPECT_EQ(format_significant(x, n), buf) << x << " " << n;
    }
  }
}

TEST(IntRepr, WholeRange) {
  EXPECT_EQ(int_repr(0), "0");
  EXPECT_EQ(int_repr(7), "7");
  EXPECT_EQ(int_repr(-10), "-10");
  EXPECT_EQ(int_repr(100), "100");
  // The magnitude of the minimum does not fit in int64_t, so simply negating it before writing
  // digits would overflow.
  EXPECT_EQ(int_repr(std::numeric_limits<int64_t>::min()), "-9223372036854775808");
  EXPECT_EQ(int_repr(std::numeric_limits<int64_t>::max()), "9223372036854775807");
}

const char* kLimitMessage =
    "Exceeds the limit (4300 digits) for integer string conversion; use "
    "sys.set_int_max_str_digits() to increase the limit";

TEST(BigIntDecimalText, DigitLimit) {
  mpz_class ten4300;
  mpz_ui_pow_ui(ten4300.get_mpz_t(), 10, 4300);
  mpz_class all_nines = ten4300 - 1;
  // Both numbers have 14285 bits, yet one has 4300 digits and the other 4301. Bit length alone
  // therefore cannot settle the limit here, and the value itself has to decide.
  ASSERT_EQ(mpz_sizeinbase(all_nines.get_mpz_t(), 2), 14285u);
  ASSERT_EQ(mpz_sizeinbase(ten4300.get_mpz_t(), 2), 14285u);

  auto nines = bigint_decimal_text(all_nines);
  ASSERT_TRUE(nines);
  EXPECT_EQ(nines->size(), 4300u);
  EXPECT_EQ(nines->find_first_not_of('9'), std::string::npos);

  auto negative = bigint_decimal_text(-all_nines);
  ASSERT_TRUE(negative);
  // The minus sign does not count toward the 4300 digits.
  EXPECT_EQ(negative->size(), 4301u);
  EXPECT_EQ((*negative)[0], '-');

  // The arithmetic yields GMP expression objects of other types, so each is wrapped in mpz_class
  // to give the list a single element type.
  for (const mpz_class& refused : {ten4300, mpz_class(-ten4300), mpz_class(mpz_class(1) << 14288),
                                   mpz_class(mpz_class(1) << 20000)}) {
    EXPECT_FALSE(bigint_decimal_text(refused));
    // The runtime's text of such an integer is this Value error.
    auto r = py::bigint_text(refused);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error(), py::value_error(kLimitMessage));
  }

  // 2^14284 - 1 is the largest number of 14284 bits and has 4300 digits, so every number of that
  // width or less is within the limit.
  mpz_class widest_sure = (mpz_class(1) << 14284) - 1;
  auto sure = bigint_decimal_text(widest_sure);
  ASSERT_TRUE(sure);
  EXPECT_EQ(sure->size(), 4300u);
  EXPECT_EQ(*bigint_decimal_text(mpz_class(0)), "0");
  EXPECT_EQ(*bigint_decimal_text(mpz_class("-123456789012345678901234567890")),
            "-123456789012345678901234567890");
}

}  // namespace
}  // namespace num
