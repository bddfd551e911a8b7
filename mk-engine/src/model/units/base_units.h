#pragma once
// The fixed table of unit symbols: base units, special symbols and SI prefixes.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "units/unit.h"

namespace mk {

struct BaseUnit {
  std::array<std::int8_t, kBaseDimensions> exps;
  double factor;  // SI value of one unit
  bool prefixable;
};

// Exact, case-sensitive lookup of the 49 base-unit symbols.
std::optional<BaseUnit> base_unit(std::string_view symbol);

// A symbol read by the table, then as a special symbol (°, deg, rev, degC, °C), then as an
// SI prefix before a prefixable base unit; none when it is no unit.
std::optional<Unit> unit_of_symbol(std::string_view symbol);

}  // namespace mk
