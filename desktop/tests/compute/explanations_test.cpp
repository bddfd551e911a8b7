// Every capability's worked example through the compute bridge, as the window computes it when
// a page opens: the answer is explained from the pack's templates, never with a hole, and every
// value of a quantity with a unit is written with that unit, once.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "compute/compute_bridge.h"
#include "data/model_pack.h"
#include "explain/explain.h"
#include "text/ascii.h"
#include "text/utf8.h"
#include "units/display_units.h"

namespace explanations_test {

// The display units that the symbols' suffixes name; a meaning must name the same one.
const std::map<std::string, std::string> kSuffixUnits = {
    {"_MPa", "MPa"}, {"_mm", "mm"},       {"_mm2", "mm^2"},   {"_kN", "kN"},       {"_kNm", "kN*m"},
    {"_deg", "degrees"}, {"_rpm", "rpm"}, {"_Hz", "Hz"},      {"_kW", "kW"},       {"_rev", "revolutions"},
    {"_hours", "hours"}, {"_percent", "percent"}};

// Units in words, which must not follow the unit itself ("20 rad/s radians per second", "125 mm
// in millimeters").
const std::map<std::string, std::vector<std::string>> kUnitWords = {
    {"m", {"metre", "meter"}},         {"mm", {"millimetre", "millimeter"}}, {"mm^2", {"square millim"}},
    {"s", {"second"}},                 {"rad", {"radian"}},                  {"rad/s", {"radians per second"}},
    {"Hz", {"hertz"}},                 {"rpm", {"revolutions per minute"}},  {"Pa", {"pascal"}},
    {"MPa", {"megapascal"}},           {"N", {"newton"}},                    {"kN", {"kilonewton"}},
    {"kg", {"kilogram"}},              {"kW", {"kilowatt"}},                 {"W", {"watt"}},
    {"degrees", {"degrees"}}};

std::string suffix_unit(const std::string& symbol) {
  for (const auto& [suffix, unit] : kSuffixUnits) {
    if (symbol.size() > suffix.size() && symbol.ends_with(suffix)) return unit;
  }
  return {};
}

// One value the explanation may write: its text and the unit that must follow it ("" for none).
struct Quantity {
  std::string name;
  std::string text;
  std::string unit;
};

std::vector<Quantity> quantities_of(const CapabilityForm& form, const CapData& cap, const ComputeResult& result) {
  std::vector<Quantity> out;
  for (const FormRow& row : form.rows) {
    const std::string_view value = mk::text::trim(row.value);
    if (value.empty()) continue;
    const auto text = mk::explain::explain_value_text(explanation_input_value(value, row.input_type));
    const bool has_kind_unit = !row.unit_hint.empty() && row.unit_hint != "1";
    const bool numbers = row.input_type == "number" || row.input_type == "integer" || row.input_type == "vector";
    std::string unit = has_kind_unit ? std::string(mk::text::trim(row.unit)) : numbers ? mk::stated_unit(row.name, row.label) : "";
    if (text) out.push_back({row.name, *text, unit});
  }
  for (const ValueRow& row : result.rows) {
    std::string unit = row.unit;
    for (const Output& output : cap.outputs) {
      if (output.symbol != row.name || !unit.empty()) continue;
      unit = mk::stated_unit("", output.meaning);  // the meaning alone names the suffix's unit
      EXPECT_EQ(unit, suffix_unit(row.name).empty() ? unit : suffix_unit(row.name)) << form.key << " " << row.name;
    }
    if (!suffix_unit(row.name).empty()) {
      EXPECT_FALSE(unit.empty()) << form.key << " " << row.name;
    }
    out.push_back({row.name, row.text, unit});
  }
  return out;
}

bool digit_at(const std::string& text, std::size_t at) { return at < text.size() && mk::text::is_ascii_digit(text[at]); }

bool word_char(char c) { return mk::text::is_ascii_letter(c) || mk::text::is_ascii_digit(c) || c == '^'; }

// Whether the text from `begin` to `end` is only a piece of a longer number, word or list
// ("4" of "m^4", "150" of "[25, 150]", "66" of "166.667").
bool inside_more(const std::string& text, std::size_t begin, std::size_t end) {
  if (begin > 0) {
    const char before = text[begin - 1];
    if (word_char(before) || before == '.' || before == '-' || before == '+' || before == '[') return true;
    if (begin >= 2 && text[begin - 2] == ',' && before == ' ' && begin >= 3 && digit_at(text, begin - 3)) return true;
  }
  if (end < text.size()) {
    const char after = text[end];
    if (word_char(after) || after == ']') return true;
    if ((after == '.' || after == 'e') && (digit_at(text, end + 1) || (end + 2 < text.size() && text[end + 1] == '-')))
      return true;
    if (after == ',' && end + 1 < text.size() && text[end + 1] == ' ' && digit_at(text, end + 2)) return true;
  }
  return false;
}

// The words that follow position `at` of the text, up to `count` of them within its sentence.
std::string words_after(const std::string& text, std::size_t at, int count) {
  std::size_t end = at;
  for (int i = 0; i < count && end < text.size(); ++i) {
    while (end < text.size() && (text[end] == ' ' || text[end] == ',')) ++end;
    while (end < text.size() && text[end] != ' ' && text[end] != ',' && text[end] != '.' && text[end] != ';')
      ++end;
  }
  return text.substr(at, end - at);
}

// Faults of one explanation: a value of a quantity with a unit written without it, or a unit
// written twice (as itself or in words).
std::vector<std::string> unit_faults(const std::string& text, const std::vector<Quantity>& quantities) {
  std::vector<std::string> faults;
  std::set<std::string> units;
  for (const Quantity& q : quantities)
    if (!q.unit.empty()) units.insert(q.unit);
  for (const Quantity& q : quantities) {
    if (q.unit.empty() || q.text.empty()) continue;
    for (std::size_t at = text.find(q.text); at != std::string::npos; at = text.find(q.text, at + 1)) {
      const std::size_t end = at + q.text.size();
      if (inside_more(text, at, end)) continue;
      // The same text may be another quantity's, with another unit or none.
      bool accepted = false;
      for (const Quantity& other : quantities) {
        if (other.text != q.text) continue;
        if (other.unit.empty()) accepted = true;
        const std::string with = " " + other.unit;
        if (!other.unit.empty() && text.compare(end, with.size(), with) == 0) {
          const std::size_t after = end + with.size();
          const bool whole = after == text.size() || !(mk::text::is_ascii_letter(text[after]) || text[after] == '^' ||
                                                       text[after] == '/' || text[after] == '*');
          if (whole) accepted = true;
          if (whole) {
            const std::string next = words_after(text, after, 4);
            bool twice = false;
            for (const std::string& unit : units) twice = twice || next == " " + unit || next.starts_with(" " + unit + " ");
            if (const auto words = kUnitWords.find(other.unit); words != kUnitWords.end()) {
              for (const std::string& word : words->second)
                twice = twice || mk::text::ascii_lower(next).find(" " + word) != std::string::npos;
            }
            if (twice) faults.push_back("unit twice: " + text.substr(at, after - at) + next);
          }
        }
      }
      if (!accepted) faults.push_back(q.name + " without its unit " + q.unit + ": \"" + text.substr(at, end - at) + words_after(text, end, 2) + "\"");
    }
  }
  return faults;
}

TEST(Explanations, EveryWorkedExampleIsExplainedWithItsUnitsOnce) {
  const ModelPack& pack = *model_pack("mechanical_engineering");
  EXPECT_EQ(pack.caps.size(), BUILTIN_MODELS[0].model().procedures.size());
  std::size_t explained = 0;
  for (const auto& [key, cap] : pack.caps) {
    const std::optional<CapabilityForm> form = build_form(key);
    ASSERT_TRUE(form) << key;
    const ComputeAnswer answer = compute_request(BUILTIN_MODELS[0], *form);
    ASSERT_TRUE(answer.result.solved()) << key << ": " << answer.result.message;
    if (!answer.result.explanation) {
      ADD_FAILURE() << key << " has no explanation";
      continue;
    }
    ++explained;
    const std::string& text = *answer.result.explanation;
    for (const char* hole : {"{in:", "{out:", "{val:", "{unit:"}) EXPECT_EQ(text.find(hole), std::string::npos) << key << ": " << text;
    const std::vector<Quantity> quantities = quantities_of(*form, cap, answer.result);
    for (const std::string& fault : unit_faults(text, quantities)) ADD_FAILURE() << key << ": " << fault << "\n  " << text;
  }
  EXPECT_EQ(explained, pack.caps.size());
}

// The checker itself: it finds a value without its unit and a unit written twice.
TEST(Explanations, TheUnitCheckFindsMissingAndDoubledUnits) {
  const std::vector<Quantity> q = {{"st", "166.667", "MPa"}, {"w", "39.384", "rad/s"}, {"n", "2", ""}, {"p", "100000000", "Pa"}};
  EXPECT_TRUE(unit_faults("The hoop stress is 166.667 MPa at 2 of 39.384 rad/s, and 100000000 Pa.", q).empty());
  EXPECT_EQ(unit_faults("The hoop stress at the bore reaches 166.667.", q).size(), 1u);
  EXPECT_EQ(unit_faults("at 39.384 rad/s rad/s", q).size(), 1u);
  EXPECT_EQ(unit_faults("at 39.384 rad/s radians per second", q).size(), 1u);
  EXPECT_EQ(unit_faults("of 100000000 Pa Pa and 100000000 MPa", q).size(), 2u);
  EXPECT_EQ(unit_faults("of 100000000 Pa, in Pascals, and 39.384 rad/s in radians per second", q).size(), 2u);
  EXPECT_TRUE(unit_faults("of 100000000 Pa in a tube of diameter 2 and 39.384 rad/s, or 2 revolutions", q).empty());
  EXPECT_TRUE(unit_faults("1166.667, 166.6671, [2, 166.667], -166.667, 166.667e-3, 166.667^2 and x166.667", q).empty());
}

// A meaning names its display unit after " in " or ", ", as a whole word, or in parentheses.
TEST(StatedUnit, Meanings) {
  const std::pair<const char*, const char*> cases[] = {
      {"hoop stress at the bore, MPa", "MPa"},
      {"segment lengths in mm, from the fixed end (a list)", "mm"},
      {"segment cross-sectional areas in mm^2 (a list)", "mm^2"},
      {"angle of the major principal axis from x, degrees, in (-90, 90]", "degrees"},
      {"position of the maximum moment from A, in m (the first one if several are equal)", "m"},
      {"static deflection m g/k in mm (g = 9.80665 m/s^2)", "mm"},
      {"bending moment at each support in kN*m, end supports first", "kN*m"},
      {"uniform load on each span in kN/m (a list)", "kN/m"},
      {"strain of gauge a (at 0 degrees), microstrain", "microstrain"},
      {"rating life of the catalogue, revolutions (default 1e6)", "revolutions"},
      {"coefficient of friction", ""},
      {"distinct ranges, largest first (in the history's unit)", ""},
      {"cycles at Sc (default 2e6)", ""},
      {"sum in mmx", ""},
      {"speed (rpm)", "rpm"},
      {"isolation (1 - TR) in percent (0 when TR >= 1)", "percent"},
      {"", ""},
  };
  for (const auto& [meaning, unit] : cases) EXPECT_EQ(mk::stated_unit("", meaning), unit) << meaning;
}

}  // namespace explanations_test
