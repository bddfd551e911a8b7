/*
 * Checks how numbers and other values are written under a format spec. Most tests go through
 * format_value by way of two helpers, one expecting text and one expecting an error, and the last
 * ones call the spec parser and the padding and grouping functions directly. The parser refuses
 * some specs that format_value still answers with a fallback text, so both levels are tested.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "py/value.h"
#include "pyfmt/format_spec.h"
#include "pyfmt/format_value.h"
#include "pyfmt/number_format.h"

namespace {

using py::Value;

// On failure it records the spec and returns empty text instead of stopping, so the remaining rows
// of a table still run.
std::string fmt(const Value& v, std::string_view spec) {
  py::PyResult r = pyfmt::format_value(v, spec);
  EXPECT_TRUE(r.ok()) << "spec " << spec << ": " << (r.ok() ? "" : r.error().debug_text());
  return r.ok() ? std::string(r.value().str()) : std::string();
}

// The mirror of fmt: an unexpected success is recorded and a default error returned, so callers
// can read kind and message either way.
py::PyError fmt_error(const Value& v, std::string_view spec) {
  py::PyResult r = pyfmt::format_value(v, spec);
  EXPECT_FALSE(r.ok()) << "spec " << spec;
  return r.ok() ? py::PyError{} : r.error();
}

Value fraction(long n, long d) { return py::new_fraction(mpq_class(n, d)); }

// The value converts from a plain literal, and the literal's type picks the kind: 1 and true
// format differently under an empty spec.
struct Case {
  Value value;
  const char* spec;
  const char* text;
};

TEST(FormatValue, Doubles) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Ties round to even: 0.5 gives 0, 1.5 gives 2, and 1234.5 with .3e gives 1.234e+03. Centring
  // puts the odd fill character on the right, as in **1234.50***, and zero padding goes between
  // sign and digits. With no type letter the other fields matter: a bare width pads the repr 1.0,
  // while a bare plus gives +1.
  const Case cases[] = {
      {1234.5, ",.2f", "1,234.50"},
      {1234.5, "10.2f", "   1234.50"},
      {1234.5, "<10.2f", "1234.50   "},
      {1234.5, "^11.2f", "  1234.50  "},
      {1234.5, "*^12.2f", "**1234.50***"},
      {-1.5, "08.2f", "-0001.50"},
      {1.5, " .2f", " 1.50"},
      {1.5, "+.1f", "+1.5"},
      {0.5, ".0f", "0"},
      {1.5, ".0f", "2"},
      {-0.001, ".2f", "-0.00"},
      {1234.5, ".3e", "1.234e+03"},
      {1234.5, "E", "1.234500e+03"},
      {1234.5, ".0e", "1e+03"},
      {1.0, "10", "       1.0"},
      {1.0, "+", "+1"},
      {1.0, "#", "1.0"},
      {1234567.0, "g", "1.23457e+06"},
      {0.0001, ".3", "0.0001"},
      {1234567.0, ",", "1,234,567"},
      {0.5, "%", "50.000000%"},
      {nan, "+f", "+nan"},
      {-std::numeric_limits<double>::infinity(), "e", "-inf"},
      {1.0, "s", "1.0"},
      {2.5, "", "2.5"},
      {1234567.891, ",.3f", "1,234,567.891"},
      {0.1, ".12g", "0.1"},
      {8.333333333333334, ".12g", "8.33333333333"},
  };
  for (const Case& c : cases) EXPECT_EQ(fmt(c.value, c.spec), c.text) << "spec " << c.spec;
}

TEST(FormatValue, Integers) {
  // The width includes the prefix, so #010x on 255 yields 0x and eight digits. Underscores group
  // hex digits in fours but decimal ones in threes. Float types turn the integer into a double
  // first, and so does s, giving 7.0. Under c the result is text and aligns left.
  const Case cases[] = {
      {255, "x", "ff"},
      {255, "X", "FF"},
      {255, "#x", "0xff"},
      {255, "#b", "0b11111111"},
      {255, "08b", "11111111"},
      {255, "#010x", "0x000000ff"},
      {1234567, ",", "1,234,567"},
      {1234567, "_", "1_234_567"},
      {int64_t(1) << 32, "_x", "1_0000_0000"},
      {65, "c", "A"},
      {65, "3c", "A  "},
      {-42, "+d", "-42"},
      {42, " d", " 42"},
      {42, "+", "+42"},
      {7, ".2f", "7.00"},
      {7, "e", "7.000000e+00"},
      {7, "s", "7.0"},
      {true, "d", "1"},
      {true, "", "True"},
      {-5, "=+6", "-    5"},
  };
  for (const Case& c : cases) EXPECT_EQ(fmt(c.value, c.spec), c.text) << "spec " << c.spec;
}

TEST(FormatValue, IntegerSpecErrors) {
  py::PyError e = fmt_error(5, ".2");
  EXPECT_EQ(e.kind, py::ErrorKind::Value);
  EXPECT_EQ(e.message, "Precision not allowed in integer format specifier");
  EXPECT_EQ(fmt_error(5, ",x").message, "Cannot specify ',' with 'x'.");
  EXPECT_EQ(fmt_error(-1, "c").message, "%c arg not in range(0x110000)");
  // A surrogate is not a character that valid UTF-8 can hold, so it gets the same error as a
  // number out of range.
  EXPECT_EQ(fmt_error(0xD800, "c").message, "%c arg not in range(0x110000)");
}

TEST(FormatValue, BigIntegers) {
  mpz_class big;
  mpz_ui_pow_ui(big.get_mpz_t(), 10, 20);
  const Value v = py::bigint_to_value(big);
  EXPECT_EQ(fmt(v, ""), "100000000000000000000");
  EXPECT_EQ(fmt(v, ","), "100,000,000,000,000,000,000");
  EXPECT_EQ(fmt(v, "x"), "56bc75e2d63100000");
  EXPECT_EQ(fmt(v, ".3e"), "1.000e+20");

  mpz_class huge;
  mpz_ui_pow_ui(huge.get_mpz_t(), 10, 4300);  // 4301 digits
  const Value h = py::bigint_to_value(huge);
  EXPECT_EQ(fmt_error(h, "").kind, py::ErrorKind::Value);
  EXPECT_EQ(fmt_error(h, "d").message,
            "Exceeds the limit (4300 digits) for integer string conversion; use "
            "sys.set_int_max_str_digits() to increase the limit");
  // The digit limit concerns decimal text only, so hex still works; comparing lengths with GMP's
  // own output is enough to show nothing was cut.
  EXPECT_EQ(fmt(h, "x").size(), huge.get_str(16).size());
  EXPECT_EQ(fmt_error(h, ".2f").kind, py::ErrorKind::Overflow);  // no double holds it
}

TEST(FormatValue, ComplexAndFractions) {
  EXPECT_EQ(fmt(Value::complex(1, 2), ".2f"), "1.00+2.00j");
  EXPECT_EQ(fmt(Value::complex(1, -2), ".1f"), "1.0-2.0j");
  EXPECT_EQ(fmt(Value::complex(1, 2), ""), "(1+2j)");
  EXPECT_EQ(fmt(fraction(1, 3), ".5f"), "0.33333");
  // Fractions are exact, so 1/8 = 0.125 and 3/8 = 0.375 are true ties and go to the even digit,
  // 0.12 and 0.38. A negative value that rounds to zero keeps its sign.
  EXPECT_EQ(fmt(fraction(1, 8), ".2f"), "0.12");
  EXPECT_EQ(fmt(fraction(3, 8), ".2f"), "0.38");
  EXPECT_EQ(fmt(fraction(-1, 8), ".2f"), "-0.12");
  EXPECT_EQ(fmt(fraction(-1, 1000), ".2f"), "-0.00");
  EXPECT_EQ(fmt(fraction(5, 2), ".0f"), "2");
  EXPECT_EQ(fmt(fraction(7, 2), ".+0f"), "4");
  EXPECT_EQ(fmt(fraction(1, 3), ".3e"), "3.333e-01");
  EXPECT_EQ(fmt(fraction(-3, 4), ""), "-3/4");
  EXPECT_EQ(fmt(fraction(2, 3), ".12f"), "0.666666666667");
}

// An empty spec gives the str form of any kind; for strings and lists a non-empty one is refused
// with the spec quoted in the message.
TEST(FormatValue, TextsAndOtherKindsTakeNoSpec) {
  EXPECT_EQ(fmt(py::new_str("ab"), ""), "ab");
  py::PyError e = fmt_error(py::new_str("ab"), ">5");
  EXPECT_EQ(e.kind, py::ErrorKind::Unsupported);
  EXPECT_EQ(e.message, "format spec >5 for this value");
  EXPECT_EQ(fmt(Value(), ""), "None");
  EXPECT_EQ(fmt(py::new_list({Value(1), Value(2.5)}), ""), "[1, 2.5]");
  EXPECT_EQ(fmt_error(py::new_list({}), "d").message, "format spec d for this value");
}

TEST(FormatSpec, WidthCapAndLenientReading) {
  // 1048576 is the widest field allowed, and one more makes the parser refuse the whole spec.
  std::string at_cap = fmt(1.0, "1048576");
  EXPECT_EQ(at_cap.size(), 1048576u);
  EXPECT_EQ(at_cap.substr(at_cap.size() - 4), " 1.0");
  EXPECT_FALSE(pyfmt::parse_format_spec("1048577"));
  EXPECT_EQ(fmt(1.0, "1048577"), "1");       // invalid: 12 significant digits, no padding
  EXPECT_EQ(fmt(2.5, "10.2ff"), "2.5");      // two type characters give the repr
  EXPECT_EQ(fmt(1234.5, "+,.2f"), "+1,234.50");
  EXPECT_EQ(fmt(1234.5, "xx.2f"), "1234.5"); // a letter first: the whole spec is the type
  EXPECT_EQ(fmt(2.5, "5.f"), "2.500000");    // "." without digits: no precision, type f
}

TEST(FormatSpec, Parse) {
  // The fill is one character and not one byte, so the alignment sign is looked for after the
  // two-byte letter. The 0 before the width sets the zero flag, but the explicit fill and
  // alignment win.
  auto spec = pyfmt::parse_format_spec("é^+#010,.3f");
  ASSERT_TRUE(spec);
  EXPECT_EQ(spec->fill, U'é');
  EXPECT_EQ(spec->align, '^');
  EXPECT_EQ(spec->sign, '+');
  EXPECT_TRUE(spec->alternate);
  EXPECT_TRUE(spec->zero);
  EXPECT_EQ(spec->width, 10u);
  EXPECT_EQ(spec->grouping, ',');
  EXPECT_TRUE(spec->precision_present);
  EXPECT_EQ(spec->precision, 3u);
  EXPECT_EQ(spec->type, "f");

  // With no fill or alignment given, the leading 0 supplies both: fill 0, placed after the sign.
  auto zero = pyfmt::parse_format_spec("08");
  ASSERT_TRUE(zero);
  EXPECT_EQ(zero->fill, U'0');
  EXPECT_EQ(zero->align, '=');

  // Refused are a precision without digits, one too large for 64 bits, and two type letters; a
  // leading z is accepted.
  EXPECT_FALSE(pyfmt::parse_format_spec(".f"));
  EXPECT_FALSE(pyfmt::parse_format_spec(".99999999999999999999f"));
  EXPECT_FALSE(pyfmt::parse_format_spec("ff"));
  EXPECT_TRUE(pyfmt::parse_format_spec("z.2f"));
}

TEST(FormatSpec, PaddingCountsCharacters) {
  auto spec = pyfmt::parse_format_spec("é<4");
  ASSERT_TRUE(spec);
  // One character is already there, so width 4 adds three fills, although each of these letters
  // takes two bytes. The alignment in the spec beats the > passed as the last argument.
  EXPECT_EQ(pyfmt::pad_formatted(*spec, "", "", "ü", '>'), "üééé");
  // Only the digits before the point are grouped; the sign, fraction, exponent and words such as
  // nan pass through.
  EXPECT_EQ(pyfmt::group_thousands("-1234567.891"), "-1,234,567.891");
  EXPECT_EQ(pyfmt::group_thousands("nan"), "nan");
  EXPECT_EQ(pyfmt::group_thousands("1.5e+05"), "1.5e+05");
  EXPECT_EQ(pyfmt::format_fixed(2.5, 0, false), "2");
  EXPECT_EQ(pyfmt::format_fixed(1e21, 0, true), "1,000,000,000,000,000,000,000");
}

}  // namespace
