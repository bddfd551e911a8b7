/*
 * Reads units spelled out in words, such as "newton metres per second squared", into a unit text
 * that parse_unit accepts, here "N*m/s^2". The reader builds a product of factors, then a second
 * one after "per", and reports how many words it used so that the caller can go on behind them.
 * Names are matched in lower case, symbols in the case they were written in. A result needs a
 * spelled-out name or a "per"; a symbol alone gives none. A cheaper test on two words tells
 * whether a full reading is worth trying.
 */
#include "units/unit_names.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "text/ascii.h"
#include "text/pieces.h"
#include "text/utf8.h"
#include "units/unit.h"
#include "util/find.h"

namespace mk {
namespace {

// Units by their names, in both spellings and in the plural.
constexpr Named<std::string_view> UNIT_NAMES[] = {
    {"metre", "m"},          {"metres", "m"},          {"meter", "m"},           {"meters", "m"},
    {"millimetre", "mm"},    {"millimetres", "mm"},    {"millimeter", "mm"},     {"millimeters", "mm"},
    {"centimetre", "cm"},    {"centimetres", "cm"},    {"centimeter", "cm"},     {"centimeters", "cm"},
    {"kilometre", "km"},     {"kilometres", "km"},     {"kilometer", "km"},      {"kilometers", "km"},
    {"micrometre", "um"},    {"micrometres", "um"},    {"micrometer", "um"},     {"micrometers", "um"},
    {"micron", "um"},        {"microns", "um"},        {"foot", "ft"},           {"feet", "ft"},
    {"second", "s"},         {"seconds", "s"},         {"millisecond", "ms"},    {"milliseconds", "ms"},
    {"minute", "min"},       {"minutes", "min"},       {"hour", "h"},            {"hours", "h"},
    {"day", "day"},          {"days", "day"},          {"year", "yr"},           {"years", "yr"},
    {"gram", "g"},           {"grams", "g"},           {"gramme", "g"},          {"grammes", "g"},
    {"kilogram", "kg"},      {"kilograms", "kg"},      {"kilogramme", "kg"},     {"kilogrammes", "kg"},
    {"tonne", "t"},          {"tonnes", "t"},          {"newton", "N"},          {"newtons", "N"},
    {"kilonewton", "kN"},    {"kilonewtons", "kN"},    {"meganewton", "MN"},     {"meganewtons", "MN"},
    {"pascal", "Pa"},        {"pascals", "Pa"},        {"kilopascal", "kPa"},    {"kilopascals", "kPa"},
    {"megapascal", "MPa"},   {"megapascals", "MPa"},   {"gigapascal", "GPa"},    {"gigapascals", "GPa"},
    {"joule", "J"},          {"joules", "J"},          {"kilojoule", "kJ"},      {"kilojoules", "kJ"},
    {"watt", "W"},           {"watts", "W"},           {"kilowatt", "kW"},       {"kilowatts", "kW"},
    {"megawatt", "MW"},      {"megawatts", "MW"},      {"horsepower", "hp"},     {"hertz", "Hz"},
    {"kilohertz", "kHz"},    {"radian", "rad"},        {"radians", "rad"},       {"degree", "deg"},
    {"degrees", "deg"},      {"revolution", "rev"},    {"revolutions", "rev"},   {"kelvin", "K"},
    {"kelvins", "K"},        {"celsius", "degC"},      {"centigrade", "degC"},
};

// The words after "degrees" that make it a temperature.
constexpr std::string_view TEMPERATURE_SCALE_WORDS[] = {"celsius", "centigrade", "c"};

constexpr std::string_view PER = "per";

struct PowerWord {
  std::string_view word;
  int power;
};
constexpr PowerWord POWERS_BEFORE[] = {{"square", 2}, {"cubic", 3}};
constexpr PowerWord POWERS_AFTER[] = {{"squared", 2}, {"cubed", 3}};

// The power 1 stands for "not a power word", and callers test for it.
int power_word(std::span<const PowerWord> powers, std::string_view lower) {
  for (const PowerWord& p : powers)
    if (p.word == lower) return p.power;
  return 1;
}

// parse_unit also reads texts such as "1", "%" and "m/s"; asking for letters alone keeps them from
// passing as a symbol word.
bool is_letter_word(std::string_view w) {
  return !w.empty() && std::all_of(w.begin(), w.end(), [](char c) { return text::is_ascii_letter(c); });
}

// A unit written by its symbol as a word of its own ("kN", "mm", "rpm").
bool is_symbol_word(std::string_view w) { return is_letter_word(w) && parse_unit(w).ok(); }

// A piece of a unit text, the number of words it was read from, and whether a spelled-out name
// took part in it.
struct Factor {
  std::string text;
  std::size_t words = 0;
  bool named = false;
};

// "newton-metres", "kilonewton-metre": names joined by hyphens are one product.
std::optional<Factor> hyphenated_factor(std::string_view word) {
  // The hyphenated word counts as one word however many pieces it has: "newton-metres" gives "N*m"
  // with words = 1.
  Factor f{{}, 1, false};
  for (std::string_view piece : text::cut_at(word, '-')) {
    std::string symbol;
    if (auto named = unit_symbol_named(text::ascii_lower(piece))) {
      symbol = std::string(*named);
      f.named = true;
    } else if (is_symbol_word(piece)) {
      symbol = std::string(piece);
    } else {
      return std::nullopt;
    }
    f.text += (f.text.empty() ? "" : "*") + symbol;
  }
  // Symbols joined by hyphens with no name among them, as in "kN-m", are not taken as a unit.
  if (!f.named) return std::nullopt;
  return f;
}

// Holds the words twice under the same indexes: lower_ for names and power words, words_ for
// symbols, where case matters ("MN" is not "mN"). words_ is only a view, so the caller's words
// must outlive the reader.
class WordsReader {
 public:
  explicit WordsReader(std::span<const std::string_view> words) : words_(words) {
    for (std::string_view w : words) lower_.push_back(text::ascii_lower(w));
  }

  std::optional<UnitInWords> read() {
    std::size_t at = 0;
    auto numerator = product(at);
    if (!numerator) return std::nullopt;
    bool named = numerator->named, per = false;
    std::string text = numerator->text;
    std::size_t end = numerator->words;
    if (end < lower_.size() && lower_[end] == PER) {
      // When no unit follows "per", the word is left uncounted and the numerator stands alone:
      // "metres per" gives "m" from 1 word.
      if (auto denominator = product(end + 1)) {
        // parse_unit groups from the left, so a product below the line needs parentheses: "joules
        // per kilogram kelvin" has to become "J/(kg*K)", as "J/kg*K" would multiply by the kelvin.
        const bool compound = denominator->text.find('*') != std::string::npos;
        text += "/" + (compound ? "(" + denominator->text + ")" : denominator->text);
        end += 1 + denominator->words;
        named = named || denominator->named;
        per = true;
      }
    }
    if (!named && !per) return std::nullopt;
    // Pieces that are valid alone may not combine: "celsius metres" gives "degC*m", which
    // parse_unit refuses because of the offset.
    if (!parse_unit(text).ok()) return std::nullopt;
    return UnitInWords{std::move(text), end};
  }

 private:
  // Factors side by side from `at`; a symbol may stand only first.
  std::optional<Factor> product(std::size_t at) {
    Factor out{{}, 0, false};
    for (std::size_t i = at; i < lower_.size();) {
      // A symbol counts at the first position only, so "kN metres" gives "kN*m" while "metres kN"
      // stops after "metres".
      auto f = factor(i, i == at);
      if (!f) break;
      out.text += (out.text.empty() ? "" : "*") + f->text;
      out.named = out.named || f->named;
      i += f->words;
      // While the loop runs this is the index behind the last factor; the start is subtracted at
      // the end to make it a count.
      out.words = i;
    }
    if (out.text.empty()) return std::nullopt;
    out.words -= at;
    return out;
  }

  std::optional<Factor> factor(std::size_t at, bool symbol_allowed) {
    const std::string& first = lower_[at];
    if (first == PER) return std::nullopt;
    // The word goes over in its written case, since its pieces may be symbols. No power word is
    // looked for around it.
    if (first.find('-') != std::string::npos) return hyphenated_factor(words_[at]);
    std::size_t i = at;
    int power = power_word(POWERS_BEFORE, first);
    // Moves on to the word the power applies to; "square" as the last word is no factor.
    if (power != 1 && ++i >= lower_.size()) return std::nullopt;
    Factor f{{}, 0, false};
    if (auto named = unit_symbol_named(lower_[i])) {
      f.text = std::string(*named);
      f.named = true;
      // "degrees" alone is an angle, so the next word decides: "degrees celsius" becomes "degC"
      // and uses two words.
      if (f.text == "deg" && i + 1 < lower_.size() && in_list(lower_[i + 1], TEMPERATURE_SCALE_WORDS)) {
        f.text = "degC";
        ++i;
      }
    } else if (symbol_allowed && power == 1 && is_symbol_word(words_[i])) {
      f.text = std::string(words_[i]);
    } else {
      return std::nullopt;
    }
    ++i;
    // A power word behind the unit is looked for only if none stood before it, so in "square metre
    // squared" the last word is not used. When the lookup finds nothing, power is 1 again and i
    // stays.
    if (power == 1 && i < lower_.size() && (power = power_word(POWERS_AFTER, lower_[i])) != 1) ++i;
    if (power != 1) {
      // Refusing the factor here ends the product before it, so "joules per square celsius" still
      // gives "J". Written out as "J/degC^2", the whole text would fail in parse_unit.
      if (f.text == "degC") return std::nullopt;
      f.text += "^" + std::to_string(power);
    }
    f.words = i - at;
    return f;
  }

  template <std::size_t N>
  static bool in_list(std::string_view w, const std::string_view (&list)[N]) {
    return std::find(std::begin(list), std::end(list), w) != std::end(list);
  }

  std::span<const std::string_view> words_;
  std::vector<std::string> lower_;
};

}  // namespace

// The name must already be in lower case. The symbol returned points into the constant table, so
// it stays valid after the call.
std::optional<std::string_view> unit_symbol_named(std::string_view lower_name) {
  // Asked of nearly every word after a number, so the names are hashed once, not searched row by row.
  static const std::unordered_map<std::string_view, std::string_view> by_name = [] {
    std::unordered_map<std::string_view, std::string_view> names;
    for (const Named<std::string_view>& row : UNIT_NAMES) names.emplace(row.name, row.value);
    return names;
  }();
  const auto it = by_name.find(lower_name);
  if (it == by_name.end()) return std::nullopt;
  return it->second;
}

// Phrases such as "degrees of freedom" have to be ruled out first, because the reader would take
// "degrees" as an angle and stop there.
std::optional<UnitInWords> read_unit_in_words(std::span<const std::string_view> words) {
  if (words.empty() || names_no_unit(words)) return std::nullopt;
  return WordsReader(words).read();
}

// A quick test on two lower-case words, where true means only that a full reading may succeed. The
// second word matters because the first may be a symbol, which is not checked here: "kn" before
// "per" passes through the second.
bool may_begin_unit_in_words(std::string_view first, std::string_view second) {
  if (unit_symbol_named(first) || power_word(POWERS_BEFORE, first) != 1 || first.find('-') != std::string_view::npos)
    return true;
  return second == PER || unit_symbol_named(second) || power_word(POWERS_AFTER, second) != 1;
}

bool unit_symbol_is_also_a_noun(std::string_view symbol) { return symbol == "bar" || symbol == "day"; }

bool unit_name_is_also_a_noun(std::string_view lower_word) { return lower_word == "feet" || lower_word == "foot"; }

// Looks at the start of the phrase only. "second span" names no unit, while "second" alone,
// "second per" and "second squared" remain units; "degrees of" is ruled out only when "freedom"
// follows.
bool names_no_unit(std::span<const std::string_view> words) {
  if (words.size() < 2) return false;
  const std::string first = text::ascii_lower(words[0]), next = text::ascii_lower(words[1]);
  // "two degrees of freedom"
  if ((first == "degree" || first == "degrees") && next == "of")
    return words.size() >= 3 && text::ascii_lower(words[2]) == "freedom";
  // "the second span": the singular "second" before a word of its own is the ordinal ("1 second",
  // "metres per second" and "second squared" are the unit)
  return first == "second" && next != PER && power_word(POWERS_AFTER, next) == 1;
}

}  // namespace mk
