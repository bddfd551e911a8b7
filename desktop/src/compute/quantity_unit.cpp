/*
 * Drops the first parenthesised unit found in a label.
 */
#include "compute/quantity_unit.h"

#include "units/display_units.h"

std::string without_bracketed_unit(std::string_view words) {
  for (std::size_t open = words.find(" ("); open != std::string_view::npos; open = words.find(" (", open + 1)) {
    const std::size_t close = words.find(')', open);
    if (close == std::string_view::npos) break;
    const std::string_view inside = words.substr(open + 2, close - open - 2);
    // The cut starts at the blank before the parenthesis, so "speed (rpm)" becomes "speed" with no
    // trailing blank.
    if (mk::unit_word(inside)) return std::string(words.substr(0, open)) + std::string(words.substr(close + 1));
  }
  return std::string(words);
}
