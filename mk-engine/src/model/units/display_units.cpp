/*
 * Finds the unit a plain number is shown in, from the ending of its name or from the text that
 * describes it. The ending after the last underscore is looked up in a table first; the
 * description is scanned from left to right when that gives nothing. A word of the description
 * counts as a unit when the table lists it or when parse_unit reads it with a dimension. The same
 * table lookup decides whether an ending may be cut off a name.
 */
#include "units/display_units.h"

#include <algorithm>

#include "text/ascii.h"
#include "units/unit.h"

namespace mk {
namespace {

constexpr DisplayUnit kDisplayUnits[] = {
    {"kN*m", "kNm"},    {"kN/m", ""},         {"kN", "kN"},       {"N/m", ""},      {"N", ""},
    {"MPa", "MPa"},     {"mm^4", ""},         {"mm^2", "mm2"},    {"mm", "mm"},     {"m", ""},
    {"kg", ""},         {"rad/s", ""},        {"rad", "rad"},     {"Hz", "Hz"},     {"rpm", "rpm"},
    {"kW", "kW"},       {"degrees", "deg"},   {"microstrain", ""}, {"percent", "percent"},
    {"hours", "hours"}, {"revolutions", "rev"},
};

std::string_view unit_of_name_suffix(std::string_view suffix) {
  // A name without an underscore has an empty suffix, which would otherwise match the first row
  // without one and return "kN/m".
  if (suffix.empty()) return {};
  for (const DisplayUnit& d : kDisplayUnits)
    if (d.name_suffix == suffix) return d.unit;
  return {};
}

std::string_view name_suffix(std::string_view name) {
  const std::size_t cut = name.rfind('_');
  return cut == std::string_view::npos ? std::string_view() : name.substr(cut + 1);
}

}  // namespace

// Table words are accepted without parsing. Anything else has to start with an ASCII letter, which
// keeps out texts such as "1/s" that parse_unit can read, and has to carry a dimension.
std::optional<std::string> unit_word(std::string_view word) {
  for (const DisplayUnit& d : kDisplayUnits)
    if (d.unit == word) return std::string(word);
  if (word.empty() || !text::is_ascii_letter(word[0])) return std::nullopt;
  const auto unit = parse_unit(word);
  if (!unit.ok() || is_dimensionless(unit->dim)) return std::nullopt;
  return std::string(word);
}

bool closes_aside(std::string_view text, std::size_t close) {
  return close + 1 == text.size() || text[close + 1] == ' ' || text[close + 1] == ',' || text[close + 1] == ';';
}

// Each position is tried as the start of a phrase, and a candidate that is no unit just sends the
// scan on. In "hoop stress at the bore, MPa" the comma matches, the word runs to the end of the
// text and "MPa" is returned. The range begins at the space or comma before the unit, so a caller
// can cut out the whole phrase.
std::optional<UnitPhrase> unit_phrase(std::string_view meaning) {
  for (std::size_t at = 0; at < meaning.size(); ++at) {
    std::size_t word = 0;
    const std::string_view rest = meaning.substr(at);
    if (rest.starts_with(" (")) {
      const std::size_t close = meaning.find(')', at);
      if (close == std::string_view::npos || !closes_aside(meaning, close)) continue;
      if (auto unit = unit_word(meaning.substr(at + 2, close - at - 2))) return UnitPhrase{at, close + 1, std::move(*unit)};
      continue;
    }
    if (rest.starts_with(" in ")) {
      word = at + 4;
    } else if (rest.starts_with(", ")) {
      word = at + 2;
      // Without skipping these words, the one tested in ", in m" would be "in" and not "m".
      for (std::string_view lead : {"all in ", "in "})
        if (meaning.substr(word).starts_with(lead)) {
          word += lead.size();
          break;
        }
    } else {
      continue;
    }
    // find_first_of gives npos when the unit ends the text, and the minimum turns that into the
    // text's size.
    const std::size_t end = std::min(meaning.find_first_of(" ,)", word), meaning.size());
    if (auto unit = unit_word(meaning.substr(word, end - word))) return UnitPhrase{at, end, std::move(*unit)};
  }
  return std::nullopt;
}

// The name wins when both state a unit: "width_mm" described as "width in m" gives "mm".
std::string stated_unit(std::string_view name, std::string_view meaning) {
  if (const std::string_view unit = unit_of_name_suffix(name_suffix(name)); !unit.empty()) return std::string(unit);
  if (auto phrase = unit_phrase(meaning)) return std::move(phrase->unit);
  return {};
}

std::string name_without_unit(std::string_view name) {
  const std::string_view suffix = name_suffix(name);
  if (unit_of_name_suffix(suffix).empty()) return std::string(name);
  // A suffix the table knows is not empty, so an underscore stands before it and the extra 1
  // removes that too.
  return std::string(name.substr(0, name.size() - suffix.size() - 1));
}

}  // namespace mk
