#pragma once
// Reads the values a figure's texts state (its caption, its headline, its marked label) and
// lists those an engineer could not read: a value of a quantity that has a unit written
// without one, and a sweep of an input entered as 0 over a range far narrower than the inputs
// of its kind. What has a unit, and what reads as one, the caller says.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mk::figures::testing {

// One value a text states: the quantity's name (an index "[2]" or "[1,3]" dropped), the
// number as written and the text after it.
struct StatedValue {
  std::string name;
  std::string number;
  std::string after;
};

// The length of the number written at the start of `s` ("-3.5e+04"), 0 when none is.
inline std::size_t number_length(std::string_view s) {
  std::size_t i = 0;
  if (i < s.size() && s[i] == '-') ++i;
  const std::size_t digits_at = i;
  while (i < s.size() && (std::isdigit(static_cast<unsigned char>(s[i])) || s[i] == '.')) ++i;
  if (i == digits_at || !std::isdigit(static_cast<unsigned char>(s[digits_at]))) return 0;
  if (i < s.size() && s[i] == 'e' && i + 2 < s.size() && (s[i + 1] == '+' || s[i + 1] == '-')) {
    std::size_t j = i + 2;
    while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) ++j;
    if (j > i + 2) i = j;
  }
  if (s[i - 1] == '.') --i;  // a sentence's full stop
  return i;
}

inline bool symbol_char(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The symbol ending at `end` (exclusive) with an index after it dropped: "loads[2]" gives
// "loads"; empty when no symbol ends there.
inline std::string symbol_before(std::string_view text, std::size_t end) {
  if (end > 0 && text[end - 1] == ']') {
    const std::size_t open = text.rfind('[', end - 1);
    if (open == std::string_view::npos) return {};
    end = open;
  }
  std::size_t start = end;
  while (start > 0 && symbol_char(text[start - 1])) --start;
  return std::string(text.substr(start, end - start));
}

// Every "name = number" of a text, the name also as "name (its meaning) = number".
inline std::vector<StatedValue> stated_values(std::string_view text) {
  std::vector<StatedValue> out;
  for (std::size_t eq = text.find(" = "); eq != std::string_view::npos; eq = text.find(" = ", eq + 1)) {
    const std::string_view rest = text.substr(eq + 3);
    const std::size_t n = number_length(rest);
    if (n == 0) continue;
    std::size_t end = eq;
    if (end > 0 && text[end - 1] == ')') {  // "I (second moment (of a circle)) = 3"
      int depth = 0;
      for (std::size_t k = end; k-- > 0;) {
        depth += text[k] == ')' ? 1 : text[k] == '(' ? -1 : 0;
        if (depth == 0) {
          end = k > 0 && text[k - 1] == ' ' ? k - 1 : k;
          break;
        }
      }
    }
    const std::string name = symbol_before(text, end);
    if (!name.empty()) out.push_back({name, std::string(rest.substr(0, n)), std::string(rest.substr(n))});
  }
  return out;
}

// The numbers of a list "10 kN, 30 kN" or "a: 1 N; b: 2 N" up to its closing ")" or ".",
// each with the text after it up to the next separator.
inline std::vector<StatedValue> listed_values(std::string_view list, const std::string& name) {
  std::vector<StatedValue> out;
  std::size_t at = 0;
  while (at < list.size()) {
    std::size_t item_end = at;
    while (item_end < list.size() && list[item_end] != ',' && list[item_end] != ';' && list[item_end] != ')' &&
           !(list[item_end] == '.' && (item_end + 1 == list.size() || list[item_end + 1] == ' ')))
      ++item_end;
    std::string_view item = list.substr(at, item_end - at);
    if (const std::size_t colon = item.rfind(": "); colon != std::string_view::npos) item = item.substr(colon + 2);
    while (!item.empty() && item.front() == ' ') item.remove_prefix(1);
    if (item == "...") {
      at = item_end + 1;
      continue;
    }
    const std::size_t n = number_length(item);
    if (n > 0) out.push_back({name, std::string(item.substr(0, n)), std::string(item.substr(n))});
    if (item_end >= list.size() || list[item_end] == ')' || list[item_end] == '.') break;
    at = item_end + 1;
  }
  return out;
}

// The values of the list a caption states after `lead` (up to the list's end), all of `name`.
inline std::vector<StatedValue> values_after(std::string_view text, std::string_view lead, const std::string& name) {
  const std::size_t at = text.find(lead);
  if (at == std::string_view::npos) return {};
  return listed_values(text.substr(at + lead.size()), name);
}

// The unit written right after a number: the word after its blank, "" when none follows.
inline std::string unit_after(std::string_view after) {
  if (after.empty() || after[0] != ' ') return {};
  std::size_t end = 1;
  while (end < after.size() && after[end] != ' ' && after[end] != ',' && after[end] != ';' && after[end] != ')' &&
         after[end] != ':' &&
         !(after[end] == '.' && (end + 1 == after.size() || after[end + 1] == ' ')))
    ++end;
  return std::string(after.substr(1, end - 1));
}

// What the caller knows about one figure's quantities.
struct FigureQuantities {
  // Whether a quantity of this name (input or output) has a unit.
  std::function<bool(const std::string& name)> has_unit;
  // Whether a word reads as a unit ("N", "kN*m", "microstrain").
  std::function<bool(const std::string& word)> is_unit;
  // The output a choice caption's leading words name ("Critical buckling load" gives "Pcr").
  std::function<std::string(std::string_view words)> output_named;
};

// A fault for each value of a quantity with a unit that a text writes without one.
inline std::vector<std::string> unitless_values(std::string_view text, const FigureQuantities& q) {
  std::vector<StatedValue> values = stated_values(text);
  // The swept range "as L runs from 0.5 to 3.5 m": the unit follows its end.
  if (const std::size_t runs = text.find(" runs from "); runs != std::string_view::npos) {
    const std::string name = symbol_before(text, runs);
    const std::string_view range = text.substr(runs + 11);
    const std::size_t to = range.find(" to ");
    if (!name.empty() && to != std::string_view::npos) {
      const std::string_view high = range.substr(to + 4);
      const std::size_t n = number_length(high);
      if (n > 0) values.push_back({name, std::string(high.substr(0, n)), std::string(high.substr(n))});
    }
  }
  // "Every entry of N_kN as computed for your inputs (2 entries: 10 kN, 30 kN)."
  if (const std::size_t every = text.find("Every entry of "); every != std::string_view::npos) {
    const std::string name = [&] {
      std::size_t end = every + 15;
      while (end < text.size() && symbol_char(text[end])) ++end;
      return std::string(text.substr(every + 15, end - every - 15));
    }();
    const std::size_t open = text.find(" entries", every);
    const std::size_t colon = open == std::string_view::npos ? open : text.find(": ", open);
    if (colon != std::string_view::npos) {
      const auto listed = listed_values(text.substr(colon + 2), name);
      values.insert(values.end(), listed.begin(), listed.end());
    }
  }
  // "Critical load for every choice of ends, ... (highlighted: your choice). pinned: 9.87e+05 N; ..."
  if (const std::size_t choice = text.find(" for every choice of "); choice != std::string_view::npos && q.output_named) {
    const auto listed = values_after(text, "(highlighted: your choice). ", q.output_named(text.substr(0, choice)));
    values.insert(values.end(), listed.begin(), listed.end());
  }
  std::vector<std::string> faults;
  for (const StatedValue& v : values)
    if (!v.name.empty() && q.has_unit(v.name) && !q.is_unit(unit_after(v.after)))
      faults.push_back("'" + v.name + "' written as " + v.number + " without its unit in: " + std::string(text));
  return faults;
}

// A swept input entered as 0: its name as the caption writes it, the range swept and the
// largest magnitude among the inputs of its kind, in the input's own unit.
struct ZeroSweep {
  std::string name;
  double low = 0, high = 0, kin = 0;
};

// The range a sweep caption states ("as sy runs from -1 to 1 Pa"), none when it states none.
inline std::optional<std::pair<double, double>> swept_range(std::string_view caption) {
  const std::size_t runs = caption.find(" runs from ");
  if (runs == std::string_view::npos) return std::nullopt;
  const std::string_view range = caption.substr(runs + 11);
  const std::size_t to = range.find(" to ");
  if (to == std::string_view::npos || number_length(range) == 0 || number_length(range.substr(to + 4)) == 0)
    return std::nullopt;
  return std::pair{std::strtod(std::string(range.substr(0, to)).c_str(), nullptr),
                   std::strtod(std::string(range.substr(to + 4)).c_str(), nullptr)};
}

// The name of the swept input as the caption writes it ("sy", "rects[1,3]").
inline std::string swept_name(std::string_view caption) {
  const std::size_t runs = caption.find(" runs from ");
  if (runs == std::string_view::npos) return {};
  std::size_t start = runs;
  while (start > 0 && caption[start - 1] != ' ') --start;
  return std::string(caption.substr(start, runs - start));
}

// A fault when an input entered as 0 is swept over a range a hundred times narrower than the
// inputs of its kind beside it.
inline std::optional<std::string> narrow_zero_sweep(const ZeroSweep& z) {
  const double reach = std::max(std::fabs(z.low), std::fabs(z.high));
  if (z.kin > 0 && reach * 100 <= z.kin)
    return z.name + " entered as 0 is swept over " + std::to_string(z.low) + " to " + std::to_string(z.high) +
           " beside inputs of its kind of " + std::to_string(z.kin);
  return std::nullopt;
}

}  // namespace mk::figures::testing
