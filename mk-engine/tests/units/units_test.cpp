/*
 * Checks the unit parser and the functions around it, from single characters and exponents to a
 * number with its unit. A unit read from text carries exponents of eight base dimensions, a scale
 * to SI, an offset and a turn, and tables of texts are compared with these or with the exact error
 * message. The helpers ok and error_of both call parse_unit, one for texts that must be read and
 * one for texts that must be refused. Scales are compared for exact equality, so the rows are
 * sensitive to the order of the parser's arithmetic.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "units/base_units.h"
#include "units/unit.h"

namespace mk {
namespace {

// Dimension from integer exponents in the order kg m s A K mol cd rad.
Dimension dim(std::array<int, 8> e) {
  Dimension d;
  // Whole exponents become fractions over 1. Tests of fractional powers set exp themselves, with
  // index 1 for the metre.
  for (int i = 0; i < 8; ++i) d.exp[i] = Rational{e[i], 1};
  return d;
}

// A refused text is recorded as a failure and gives an empty Unit, so the loop goes on to the next
// row without dereferencing an error.
Unit ok(std::string_view text) {
  auto u = parse_unit(text);
  EXPECT_TRUE(u.ok()) << text << ": " << (u.ok() ? "" : u.error());
  return u.ok() ? *u : Unit{};
}

// "(read)" equals no expected message, so a text that is read by mistake shows up as a mismatch.
std::string error_of(std::string_view text) {
  auto u = parse_unit(text);
  return u.ok() ? "(read)" : u.error();
}

// Exponents of a quotient are subtracted: in C^2/(N*m^2), C^2 is A^2 s^2 and N*m^2 is kg m^3 s^-2,
// which leaves kg^-1 m^-3 s^4 A^2. The radian counts as a dimension of its own, so N*m/rad differs
// from N*m by -1 in the last place.
TEST(ParseUnit, KindUnitsReadToTheirDimensionWithScaleOne) {
  struct Case {
    const char* text;
    std::array<int, 8> dim;
  } cases[] = {
      {"m/s^2", {0, 1, -2, 0, 0, 0, 0, 0}},      {"kg*m^2/s", {1, 2, -1, 0, 0, 0, 0, 0}},
      {"J/(mol*K)", {1, 2, -2, 0, -1, -1, 0, 0}}, {"C^2/(N*m^2)", {-1, -3, 4, 2, 0, 0, 0, 0}},
      {"N*m/rad", {1, 2, -2, 0, 0, 0, 0, -1}},    {"1/K", {0, 0, 0, 0, -1, 0, 0, 0}},
      {"1", {0, 0, 0, 0, 0, 0, 0, 0}},            {"ohm*m", {1, 3, -3, -2, 0, 0, 0, 0}},
      {"T*m/A", {1, 1, -2, -2, 0, 0, 0, 0}},      {"N*m^2/kg^2", {-1, 3, -2, 0, 0, 0, 0, 0}},
      {"N*m^2/C^2", {1, 3, -4, -2, 0, 0, 0, 0}},  {"W/m^2", {1, 0, -3, 0, 0, 0, 0, 0}},
      {"J/(kg*K)", {0, 2, -2, 0, -1, 0, 0, 0}},   {"rad/s^2", {0, 0, -2, 0, 0, 0, 0, 1}},
      {"F", {-1, -2, 4, 2, 0, 0, 0, 0}},          {"Wb", {1, 2, -2, -1, 0, 0, 0, 0}},
      {"H", {1, 2, -2, -2, 0, 0, 0, 0}},          {"N*s", {1, 1, -1, 0, 0, 0, 0, 0}},
      {"N/C", {1, 1, -3, -1, 0, 0, 0, 0}},        {"m^3/s", {0, 3, -1, 0, 0, 0, 0, 0}},
      {"J*s", {1, 2, -1, 0, 0, 0, 0, 0}},         {"1/m", {0, -1, 0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    const Unit u = ok(c.text);
    EXPECT_EQ(u.dim, dim(c.dim)) << c.text;
    EXPECT_EQ(u.scale, 1.0) << c.text;
    EXPECT_EQ(u.offset, 0.0) << c.text;
  }
}

// Case matters: "Nm" is a newton metre, "nm" a nanometre. Without parentheses "J/kg*K" has kelvin
// to the power 1, while "J/(kg*K)" in the test above has it to the power -1.
TEST(ParseUnit, ScalesPrefixesAndSpecialSymbols) {
  struct Case {
    const char* text;
    double scale;
    std::array<int, 8> dim;
  } cases[] = {
      {"mm", 0.001, {0, 1, 0, 0, 0, 0, 0, 0}},
      {"kg", 1, {1, 0, 0, 0, 0, 0, 0, 0}},
      {"mg", 1e-6, {1, 0, 0, 0, 0, 0, 0, 0}},
      {"GPa", 1e9, {1, -1, -2, 0, 0, 0, 0, 0}},
      {"kWh", 1e3 * 3600, {1, 2, -2, 0, 0, 0, 0, 0}},
      {"kN*m", 1000, {1, 2, -2, 0, 0, 0, 0, 0}},
      {"Nm", 1, {1, 2, -2, 0, 0, 0, 0, 0}},
      {"nm", 1e-9, {0, 1, 0, 0, 0, 0, 0, 0}},
      {"mm^4", std::pow(0.001, 4.0), {0, 4, 0, 0, 0, 0, 0, 0}},
      {"(m/s)^2", 1, {0, 2, -2, 0, 0, 0, 0, 0}},
      {"1/min", 1.0 / 60, {0, 0, -1, 0, 0, 0, 0, 0}},
      {"rev/min", 6.283185307179586 / 60, {0, 0, -1, 0, 0, 0, 0, 1}},
      {"rpm", 0.10471975511965977, {0, 0, -1, 0, 0, 0, 0, 1}},
      {"\xC2\xB0", 0.017453292519943295, {0, 0, 0, 0, 0, 0, 0, 1}},
      {"deg", 0.017453292519943295, {0, 0, 0, 0, 0, 0, 0, 1}},
      {"%", 0.01, {0, 0, 0, 0, 0, 0, 0, 0}},
      {"\xC2\xB5m", 1e-6, {0, 1, 0, 0, 0, 0, 0, 0}},  // micro sign
      {"\xCE\xBCm", 1e-6, {0, 1, 0, 0, 0, 0, 0, 0}},  // Greek mu
      {"um", 1e-6, {0, 1, 0, 0, 0, 0, 0, 0}},
      {"k\xCE\xA9", 1000, {1, 2, -3, -2, 0, 0, 0, 0}},  // kilo-ohm with the Greek omega
      {"hp", 745.6998715822702, {1, 2, -3, 0, 0, 0, 0, 0}},
      {"mmHg", 133.322387415, {1, -1, -2, 0, 0, 0, 0, 0}},
      {"MPa", 1e6, {1, -1, -2, 0, 0, 0, 0, 0}},
      {"cm^2", 0.01 * 0.01, {0, 2, 0, 0, 0, 0, 0, 0}},
      {"J/kg*K", 1, {0, 2, -2, 0, 1, 0, 0, 0}},  // groups from the left
      {"m\xC2\xB2", 1, {0, 2, 0, 0, 0, 0, 0, 0}},          // superscript two
      {"m**2", 1, {0, 2, 0, 0, 0, 0, 0, 0}},
      {"kg\xC2\xB7m", 1, {1, 1, 0, 0, 0, 0, 0, 0}},        // middle dot
      {"kg\xE2\x8B\x85m", 1, {1, 1, 0, 0, 0, 0, 0, 0}},    // dot operator
      {"s^\xE2\x88\x92" "1", 1, {0, 0, -1, 0, 0, 0, 0, 0}},  // minus sign
      {"m ^2", 1, {0, 2, 0, 0, 0, 0, 0, 0}},
      {"  N / m  ", 1, {1, 0, -2, 0, 0, 0, 0, 0}},
      {"1^2", 1, {0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    const Unit u = ok(c.text);
    // Compared without tolerance, which is why rows spell out products and powers such as 0.01 *
    // 0.01: a decimal written directly could differ in the last bit.
    EXPECT_EQ(u.scale, c.scale) << c.text;
    EXPECT_EQ(u.dim, dim(c.dim)) << c.text;
  }
}

TEST(ParseUnit, FractionalPowers) {
  Dimension half_metre;
  half_metre.exp[1] = Rational{1, 2};
  // Different spellings of one power must compare equal: 2/4 equals 1/2, and (m^2)^(1/4)
  // multiplies 2 by 1/4.
  for (const char* text : {"m^(1/2)", "m^0.5", "m^( 1 / 2 )", "(m^2)^(1/4)", "m^(2/4)"}) {
    EXPECT_EQ(ok(text).dim, half_metre) << text;
  }
  Dimension d = ok("m^( -1 / 2 )").dim;
  EXPECT_EQ(d.exp[1], (Rational{-1, 2}));
  EXPECT_EQ(ok("mm^(3)").scale, std::pow(0.001, 3.0));
  // Adding 1/2 and 1/2 has to give the whole exponent 1.
  EXPECT_EQ(ok("m^(1/2)*m^(1/2)").dim, dim({0, 1, 0, 0, 0, 0, 0, 0}));
}

// A unit whose full turn is an exact count says so; any other unit, or a unit made of several,
// has no turn (a radian's turn, 2 pi, is no double).
TEST(ParseUnit, AnglesWithAnExactTurn) {
  // 0.0 means no turn. Parentheses and the power 1 keep the turn, but "deg*m/m" loses it although
  // its dimension is again that of an angle.
  const std::pair<const char*, double> rows[] = {
      {"deg", 360.0}, {"\xC2\xB0", 360.0}, {"rev", 1.0}, {"(deg)", 360.0}, {"deg^1", 360.0}, {" deg ", 360.0},
      {"rad", 0.0},   {"mrad", 0.0},         {"deg/s", 0.0}, {"deg*m/m", 0.0}, {"deg^2", 0.0},  {"rev/min", 0.0},
      {"m", 0.0},     {"1", 0.0},
  };
  for (const auto& [text, turn] : rows) EXPECT_EQ(ok(text).turn, turn) << text;
}

// The offset is what is added to reach kelvin: 20 degrees are 20 * 1 + 273.15 = 293.15 K. It has
// no meaning inside a product or a power, so those are refused, even "(degC)^1", where "deg^1" is
// accepted.
TEST(ParseUnit, DegreesCelsiusStandAlone) {
  for (const char* text : {"\xC2\xB0" "C", "degC"}) {
    const Unit u = ok(text);
    EXPECT_EQ(u.dim, dim({0, 0, 0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(u.scale, 1.0);
    EXPECT_EQ(u.offset, 273.15);
  }
  EXPECT_EQ(error_of("\xC2\xB0" "C*m"), "an offset unit cannot be combined with another unit");
  EXPECT_EQ(error_of("m/degC"), "an offset unit cannot be combined with another unit");
  EXPECT_EQ(error_of("(degC)/s"), "an offset unit cannot be combined with another unit");
  EXPECT_EQ(error_of("\xC2\xB0" "C^2"), "an offset unit cannot be raised to a power");
  EXPECT_EQ(error_of("(degC)^1"), "an offset unit cannot be raised to a power");
}

// The messages tell a malformed text from a well-formed one with an unknown name, and quote the
// text as it was given: the two superscripts in the last row are quoted as such, not as "^2^3".
// "kNm" is unknown because Nm takes no prefix, while "kN*m" is read. A half power needs
// parentheses as a fraction, since "m^1/2" is refused.
TEST(ParseUnit, Errors) {
  struct Case {
    std::string text;
    std::string error;
  } cases[] = {
      {"", "empty or oversized unit"},
      {"   ", "empty or oversized unit"},
      {"\xE3\x80\x80", "empty or oversized unit"},  // ideographic space
      {"N m", "not a unit: N m"},
      {"kNm", "unknown unit: kNm"},
      {"m^(0.5)", "not a unit: m^(0.5)"},
      {"m^(+1)", "not a unit: m^(+1)"},
      {"m^(1/2", "not a unit: m^(1/2"},
      {"m^+2", "not a unit: m^+2"},
      {"m^1/2", "not a unit: m^1/2"},
      {"m^2^3", "not a unit: m^2^3"},
      {"m^", "not a unit: m^"},
      {"\xC2\xB0 C", "not a unit: \xC2\xB0 C"},
      {"\xC2\xB0" "F", "unknown unit: \xC2\xB0" "F"},
      {"in", "unknown unit: in"},
      {"psi", "unknown unit: psi"},
      {"lb", "unknown unit: lb"},
      {"hPa", "unknown unit: hPa"},
      {"Tm", "unknown unit: Tm"},
      {"kkg", "unknown unit: kkg"},
      {"\xC2\xB5", "unknown unit: \xC2\xB5"},
      {"2 m", "not a unit: 2 m"},
      {"m2", "not a unit: m2"},
      {"10", "not a unit: 10"},
      {"1.5", "not a unit: 1.5"},
      {"1e3", "not a unit: 1e3"},
      {"1_m", "not a unit: 1_m"},
      {"(m", "unbalanced parenthesis"},
      {"(m/s", "unbalanced parenthesis"},
      {"m)", "not a unit: m)"},
      {"m/", "not a unit: m/"},
      {"*m", "not a unit: *m"},
      {"()", "not a unit: ()"},
      {"m//s", "not a unit: m//s"},
      {"k\xE2\x84\xA6", "not a unit: k\xE2\x84\xA6"},  // the ohm sign U+2126
      {"m,s", "not a unit: m,s"},
      {"m\xC2\xB2\xC2\xB3", "not a unit: m\xC2\xB2\xC2\xB3"},
  };
  for (const Case& c : cases) EXPECT_EQ(error_of(c.text), c.error) << c.text;
}

TEST(ParseUnit, SixtyCharactersAtMost) {
  std::string unit = "m";  // "m" and 29 times "*m": 59 characters
  while (unit.size() < 59) unit += "*m";
  EXPECT_TRUE(parse_unit(unit + " ").ok());
  // 59 + 2 = 61 characters, one past the limit.
  EXPECT_EQ(error_of(unit + "*m"), "empty or oversized unit");
  // Counted after normalisation: "\u00b2" counts as the two characters of "^2".
  std::string base = "mm";
  while (base.size() < 58) base += "*m";
  // base is "mm" and 28 times "*m". The square applies to the last metre only, so the exponent is
  // 1 + 27 + 2 = 30.
  EXPECT_EQ(ok(base + "\xC2\xB2").dim, dim({0, 30, 0, 0, 0, 0, 0, 0}));  // 60 characters
  EXPECT_EQ(error_of(base + " \xC2\xB2"), "empty or oversized unit");     // 61 characters
}

TEST(ParseUnit, OutOfRangeExponentsAreRefusedNotOverflowed) {
  // The exponent is the largest 64-bit signed integer, so adding 1 for the second metre cannot be
  // represented.
  EXPECT_EQ(error_of("m^9223372036854775807*m"), "not a unit: m^9223372036854775807*m");
  // Here the product overflows: 2^62 times 4 is 2^64. Both cases are refused as malformed instead
  // of wrapping round to a wrong dimension.
  EXPECT_EQ(error_of("(m^4611686018427387904)^4"), "not a unit: (m^4611686018427387904)^4");
}

// The prefixable flag decides whether a prefix may stand before a symbol; kg already holds one, so
// it is false there and "kkg" is refused. The year is 365.25 days of 86400 s, and Cal is 1000 cal,
// told apart by case alone.
TEST(BaseUnit, TableLookupIsExactAndCaseSensitive) {
  ASSERT_TRUE(base_unit("Pa"));
  EXPECT_TRUE(base_unit("Pa")->prefixable);
  EXPECT_FALSE(base_unit("kg")->prefixable);
  EXPECT_FALSE(base_unit("Nm")->prefixable);
  EXPECT_EQ(base_unit("yr")->factor, 31557600.0);
  EXPECT_EQ(base_unit("Cal")->factor, 4184.0);
  EXPECT_EQ(base_unit("cal")->factor, 4.184);
  EXPECT_TRUE(base_unit("VAr"));
  EXPECT_FALSE(base_unit("pa"));
  EXPECT_FALSE(base_unit("deg"));  // a special symbol, not a table entry
  EXPECT_FALSE(base_unit(""));
  // All 49 symbols are known.
  int known = 0;
  // Each symbol found adds 1, so a missing one lowers the total without being named. The count
  // does not show that the table holds nothing else.
  for (const char* s : {"%", "A", "C", "F", "H", "J", "K", "L", "N", "S", "T", "V", "W", "g", "h", "m", "s",
                        "t", "kg", "cd", "hr", "Pa", "Hz", "\xCE\xA9", "Wb", "eV", "Wh", "Nm", "ft", "mi", "yd",
                        "hp", "yr", "VA", "mol", "rad", "min", "day", "atm", "bar", "ohm", "mph", "cal", "Cal",
                        "rpm", "var", "VAr", "mho", "mmHg"})
    known += base_unit(s).has_value();
  EXPECT_EQ(known, 49);
}

// Results are in lowest terms with the sign on top: " 2 / -4 " gives -1/2, and -1.25 is -125/100,
// so -5/4. A fraction takes whole numbers only, hence no "1.5/2". Nineteen decimals would need the
// denominator 10^19, which is beyond 64 bits, so that text is refused and not rounded. A leading
// plus is accepted here although parse_unit refuses "m^+2".
TEST(ParseExponent, Texts) {
  struct Case {
    const char* text;
    std::optional<Rational> value;
  } cases[] = {
      {"1/2", Rational{1, 2}},   {" 2 / -4 ", Rational{-1, 2}}, {"1/0", std::nullopt},
      {"0.25", Rational{1, 4}},  {"-0.5", Rational{-1, 2}},     {"7", Rational{7, 1}},
      {"x", std::nullopt},       {"", std::nullopt},            {"-1.25", Rational{-5, 4}},
      {"3.", Rational{3, 1}},    {".", std::nullopt},           {"0", Rational{0, 1}},
      {"0/5", Rational{0, 1}},   {"+3", Rational{3, 1}},        {"1.5/2", std::nullopt},
      {"0.1234567890123456789", std::nullopt},                   {"-9223372036854775808", Rational{INT64_MIN, 1}},
  };
  for (const Case& c : cases) EXPECT_EQ(parse_exponent(c.text), c.value) << c.text;
}

// The longest number at the front is taken and the rest, trimmed, is the unit text, which is not
// checked here. In "1e m" no digits follow the e, so the number is 1 and the unit "e m"; a comma
// ends the number too. A number too large for a double becomes infinity and is not refused.
TEST(SplitQuantity, NumberAndUnitText) {
  struct Case {
    const char* text;
    double number;
    const char* unit;
  } cases[] = {
      {"5 kN", 5, "kN"},         {"5kN", 5, "kN"},        {"  2.5e3  ", 2500, "m"},  {".5 m", 0.5, "m"},
      {"1e m", 1, "e m"},        {"1,5 m", 1, ",5 m"},     {"-3.", -3, "m"},         {"+2E-3 mm", 0.002, "mm"},
      {"7 N*m ", 7, "N*m"},      {"1e999 m", HUGE_VAL, "m"}, {"3 \xC2\xB0" "C", 3, "\xC2\xB0" "C"},
  };
  for (const Case& c : cases) {
    // The second argument is the unit for a text that holds a number alone, as "  2.5e3  " does.
    auto q = split_quantity(InputValue::text(c.text), "m");
    ASSERT_TRUE(q) << c.text;
    EXPECT_EQ(q->number, c.number) << c.text;
    EXPECT_EQ(q->unit, c.unit) << c.text;
  }
  // The text must begin with a number in ASCII characters. The minus sign U+2212 is not accepted
  // here, although it is in a unit's exponent.
  for (const char* text : {"kN", "-", "\xE2\x88\x92" "5 kN", "inf", "", "   ", "e5", "."})
    EXPECT_FALSE(split_quantity(InputValue::text(text), "m")) << text;
  auto i = split_quantity(InputValue::integer(5), "N");
  ASSERT_TRUE(i);
  EXPECT_EQ(i->number, 5.0);
  EXPECT_EQ(i->unit, "N");
  EXPECT_EQ(split_quantity(InputValue::real(2.5), "Pa")->number, 2.5);
  // Neither an array nor a boolean counts as a number, so true is not read as 1.
  EXPECT_FALSE(split_quantity(InputValue::json(json::Value::array()), "m"));
  EXPECT_FALSE(split_quantity(InputValue::json(json::Value::boolean(true)), "m"));
}

// One character can become two, as U+00B2 becomes "^2", so the result is text. The Greek omega
// stays itself in UTF-8, which matches the spelling in the symbol table.
TEST(NormalizeUnitChar, Replacements) {
  EXPECT_EQ(normalize_unit_char(0xB2), "^2");
  EXPECT_EQ(normalize_unit_char(0xB3), "^3");
  EXPECT_EQ(normalize_unit_char(0xB7), "*");
  EXPECT_EQ(normalize_unit_char(0x22C5), "*");
  EXPECT_EQ(normalize_unit_char(0x2212), "-");
  EXPECT_EQ(normalize_unit_char(0x3A9), "\xCE\xA9");
  EXPECT_EQ(normalize_unit_char('m'), "m");
}

}  // namespace
}  // namespace mk
