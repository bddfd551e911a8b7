#include "compute/quantity_unit.h"

#include "units/unit.h"

namespace {

// The display units the model's meanings use, a longer one before any it begins with. The pack
// assembler (desktop/tools/assemble_pack.py) reads this list to check the explanation templates:
// keep it one quoted unit after another between its braces.
constexpr std::string_view kDisplayUnits[] = {
    "kN*m", "kN/m", "kN", "N/m", "N", "MPa", "mm^4", "mm^2", "mm", "m", "kg", "rad/s", "Hz", "rpm", "kW",
    "degrees", "microstrain", "percent", "hours", "revolutions"};

// The unit at the start of `rest` when a word boundary follows it ("mm" of "mm (a list)").
std::string_view unit_at(std::string_view rest) {
  for (std::string_view unit : kDisplayUnits) {
    if (rest.substr(0, unit.size()) != unit) continue;
    if (rest.size() == unit.size()) return unit;
    const char next = rest[unit.size()];
    if (next == ' ' || next == ',' || next == ';' || next == ')') return unit;
  }
  return {};
}

}  // namespace

std::string unit_named_in(std::string_view meaning) {
  for (std::size_t at = 0; at < meaning.size(); ++at) {
    const std::string_view rest = meaning.substr(at);
    std::string_view unit;
    if (rest.substr(0, 4) == " in ") unit = unit_at(rest.substr(4));
    if (rest.substr(0, 2) == ", ") unit = unit_at(rest.substr(2));
    if (!unit.empty()) return std::string(unit);
  }
  return {};
}

std::string without_bracketed_unit(std::string_view words) {
  for (std::size_t open = words.find(" ("); open != std::string_view::npos; open = words.find(" (", open + 1)) {
    const std::size_t close = words.find(')', open);
    if (close == std::string_view::npos) break;
    const std::string_view inside = words.substr(open + 2, close - open - 2);
    const auto unit = mk::parse_unit(inside);
    const bool is_unit = unit_at(inside) == inside || (unit.ok() && !mk::is_dimensionless(unit->dim));
    if (is_unit && !inside.empty()) return std::string(words.substr(0, open)) + std::string(words.substr(close + 1));
  }
  return std::string(words);
}
