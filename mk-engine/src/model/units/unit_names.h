#pragma once
// Units written in words: "kilonewtons", "newton metres", "newtons per millimetre", "metres per
// second squared", "square millimetres", "degrees Celsius", read into the unit text the unit
// parser reads ("kN", "N*m", "N/mm", "m/s^2", "mm^2", "degC").
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace mk {

// The symbol of a unit written by its name ("metres", "kilonewton", "hertz"), or none. The name
// is compared in lower case.
std::optional<std::string_view> unit_symbol_named(std::string_view lower_name);

struct UnitInWords {
  std::string text;   // the unit text, for parse_unit: "kN*m", "N/mm", "kg/m^3"
  std::size_t words;  // how many of the given words it takes
};

// The unit written in words at the start of `words` (each a word as written, a hyphenated word
// whole: "newton-metres"): factors side by side or joined by a hyphen multiply, "per" divides by
// what follows it, "square"/"cubic" before a factor and "squared"/"cubed" after it raise it to a
// power. The unit is read only when one of its words is a unit's name or "per": "kN metres" and
// "N per mm" are read here, "kN m" is left to the symbols. A factor written by its symbol may
// stand only first, or first after "per", so a letter after a name ("metres h = 2") is not
// taken for a factor. Gives the longest such unit, or none.
std::optional<UnitInWords> read_unit_in_words(std::span<const std::string_view> words);

// A quick test before reading: whether two words (in lower case; the second empty when there is
// none) may begin a unit in words at all.
bool may_begin_unit_in_words(std::string_view first, std::string_view second);

// Whether the words, though they start with a unit's name, say no quantity of that unit: "2
// degrees of freedom", "the second span".
bool names_no_unit(std::span<const std::string_view> words);

// Whether a unit's symbol is also an English noun ("bar", "day"): "a four bar linkage" says no
// pressure.
bool unit_symbol_is_also_a_noun(std::string_view symbol);

// Whether a unit's name is also the plural or singular of a thing's part ("feet"): "the four feet
// of the machine" count its feet.
bool unit_name_is_also_a_noun(std::string_view lower_word);

}  // namespace mk
