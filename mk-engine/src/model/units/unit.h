#pragma once
// Unit texts ("kN*m", "J/(mol*K)", "mm^4", "°C") read into an exact dimension, a scale to SI and
// an offset: SI value = number x scale + offset.
#include <optional>
#include <string>
#include <string_view>

#include "coerce/input_value.h"
#include "units/dimension.h"
#include "util/or_error.h"

namespace mk {

struct Unit {
  Dimension dim;
  double scale = 1.0;
  double offset = 0.0;  // 273.15 for degrees Celsius, else 0
  // How many of the unit make one full turn, where that count is exact (360 for degrees, 1 for
  // revolutions); 0 for any other unit, a radian and a unit made of several included.
  double turn = 0.0;
};

// The longest unit text read; longer ones are refused.
inline constexpr std::size_t kMaxUnitChars = 60;

OrError<Unit> parse_unit(std::string_view text);

// Whether a unit text names no unit: empty, or "1", the unit of a plain number's kind.
constexpr bool is_unitless(std::string_view unit) { return unit.empty() || unit == "1"; }
// " unit" to write after a value, or nothing for a unit text that names no unit.
inline std::string unit_suffix(std::string_view unit) {
  return is_unitless(unit) ? std::string() : " " + std::string(unit);
}

// What a character becomes in a unit text before it is read ("²" is "^2", "·" is "*", ...).
std::string normalize_unit_char(char32_t c);

// A quantity text split into its number and its unit text; a bare number takes the default unit.
struct Quantity {
  double number;
  std::string unit;
};
std::optional<Quantity> split_quantity(const InputValue& input, std::string_view default_unit);

}  // namespace mk
