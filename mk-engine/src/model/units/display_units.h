#pragma once
// The unit a plain number is shown in. The model gives some inputs and outputs as plain
// numbers in a fixed display unit, which the number's name ends in ("tip_slope_deg") or its
// meaning states ("slope at the free end in degrees", "hoop stress at the bore, MPa"); the
// figures and the explanations write that unit after the number, both by this one rule.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace mk {

// The display units, each as meanings spell it and as it is shown (one text: the documented
// explanations write "degrees", "hours" and "revolutions"), with the suffix a name ends in for
// it, if any. The pack assembler (desktop/tools/assemble_pack.py) reads this list to check the
// explanation templates: keep it one {"unit", "suffix"} row after another between its braces.
struct DisplayUnit {
  std::string_view unit;
  std::string_view name_suffix;
};

// A word of a meaning read as the unit it names: a display unit, or a unit text with a
// dimension ("mm^4", "rad/s", "N*s/m").
std::optional<std::string> unit_word(std::string_view word);

// Where a meaning states its unit: " in mm^4", ", MPa", ", in m", ", all in mm", " (rpm)".
struct UnitPhrase {
  std::size_t begin, end;
  std::string unit;
};
std::optional<UnitPhrase> unit_phrase(std::string_view meaning);

// Whether an aside's closing parenthesis at `close` ends it: the text ends there or goes on with a
// new word or clause, not with the rest of a formula ("(s1 - s3)/2").
bool closes_aside(std::string_view text, std::size_t close);

// The unit a plain number's name ends in or its meaning states: "tip_deflection_mm" gives
// "mm", "second moment about x in mm^4" gives "mm^4", "tooth bending stress, MPa" gives "MPa",
// "tip_slope_deg" and "slope in degrees" both give "degrees"; empty when neither states one.
std::string stated_unit(std::string_view name, std::string_view meaning);

// The name without the unit it ends in: "tip_deflection_mm" gives "tip_deflection".
std::string name_without_unit(std::string_view name);

}  // namespace mk
