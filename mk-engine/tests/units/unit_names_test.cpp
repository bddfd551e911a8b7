/*
 * Checks the reading of units written in words. A phrase is split at blanks and given to
 * read_unit_in_words, which returns the symbols of the unit at its front and the number of words
 * used. That text then goes through parse_unit, so both readers must agree on spelling and scale.
 * Single names are looked up with unit_symbol_named and parsed in the same way.
 */
#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <string_view>
#include <vector>

#include "text/pieces.h"
#include "units/unit.h"
#include "units/unit_names.h"

namespace mk {
namespace {

struct WordsCase {
  std::string_view words;
  const char* unit;  // "": none
  // Counts pieces between blanks: "newton metres of torque" takes 2, but "newton-metres" takes 1.
  std::size_t taken;
  double scale;  // of the unit read, in SI
};

TEST(UnitInWords, NamesProductsQuotientsAndPowers) {
  // The words after a name can decide: "degrees from the vertical" gives deg, "degrees of freedom"
  // gives nothing. In "metres per second squared" the square belongs to the second alone, hence
  // m/s^2.
  const WordsCase cases[] = {
      {"kilonewtons", "kN", 1, 1e3},
      {"Metres long", "m", 1, 1},
      {"kilonewton metres", "kN*m", 2, 1e3},
      {"newton metres of torque", "N*m", 2, 1},
      {"newton-metres", "N*m", 1, 1},
      {"kN metres", "kN*m", 2, 1e3},
      {"newtons per millimetre", "N/mm", 3, 1e3},
      {"kilonewtons per metre run", "kN/m", 3, 1e3},
      {"N per mm", "N/mm", 3, 1e3},
      {"revolutions per minute", "rev/min", 3, 2 * std::numbers::pi / 60},
      {"radians per second", "rad/s", 3, 1},
      {"metres per second squared", "m/s^2", 4, 1},
      {"kilograms per cubic metre", "kg/m^3", 4, 1},
      {"square millimetres", "mm^2", 2, 1e-6},
      {"millimetres squared", "mm^2", 2, 1e-6},
      {"kilogram metres squared", "kg*m^2", 3, 1},
      {"newton seconds per metre", "N*s/m", 4, 1},
      {"kilonewton metres per radian", "kN*m/rad", 4, 1e3},
      {"tonnes", "t", 1, 1e3},
      {"degrees Celsius", "degC", 2, 1},
      {"degrees from the vertical", "deg", 1, std::numbers::pi / 180},
      {"hours", "h", 1, 3600},
      {"seconds", "s", 1, 1},
      {"second", "s", 1, 1},
      // not a unit in words: symbols alone, a symbol after a name, words of the question
      {"kN m", "", 0, 0},
      {"kN", "", 0, 0},
      {"metres h", "m", 1, 1},
      {"kN per bolt", "", 0, 0},
      {"per cent", "", 0, 0},
      {"long", "", 0, 0},
      {"square section", "", 0, 0},
      {"degrees of freedom", "", 0, 0},
      {"second moment of area", "", 0, 0},
      {"second span", "", 0, 0},
  };
  for (const WordsCase& c : cases) {
    const std::vector<std::string_view> words = text::split_pieces(c.words, ' ');
    const auto read = read_unit_in_words(words);
    if (*c.unit == '\0') {
      EXPECT_FALSE(read.has_value()) << c.words << " read as " << (read ? read->text : "");
      continue;
    }
    ASSERT_TRUE(read.has_value()) << c.words;
    EXPECT_EQ(read->text, c.unit) << c.words;
    EXPECT_EQ(read->words, c.taken) << c.words;
    const auto unit = parse_unit(read->text);
    ASSERT_TRUE(unit.ok()) << c.words;
    // The tolerance is relative, so the 1e-6 of mm^2 is held to within 1e-18.
    EXPECT_NEAR(unit->scale, c.scale, 1e-12 * c.scale) << c.words;
  }
}

TEST(UnitInWords, NamesHoldNoUnitTheParserRefuses) {
  for (std::string_view name : {"metre", "millimeters", "micron", "feet", "minute", "day", "tonne", "kilonewton",
                                "gigapascals", "joule", "horsepower", "hertz", "radian", "degree", "revolutions",
                                "kelvin", "celsius"}) {
    const auto symbol = unit_symbol_named(name);
    // Ends the test at a name without a symbol, because the next line dereferences the optional.
    ASSERT_TRUE(symbol.has_value()) << name;
    EXPECT_TRUE(parse_unit(*symbol).ok()) << name << " -> " << *symbol;
  }
  EXPECT_FALSE(unit_symbol_named("Metre").has_value());  // the caller lowers the case
  EXPECT_FALSE(unit_symbol_named("inch").has_value());   // no unit of the parser writes it
}

}  // namespace
}  // namespace mk
