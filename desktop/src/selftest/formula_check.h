#pragma once
// The self-test's formula check: every formula and condition tree of a pack laid out by
// the window's typesetter without a window.
#include <cstddef>
#include <string>
#include <vector>

#include "data/model_pack.h"

struct FormulaCheck {
  std::size_t formulas = 0;
  std::size_t typeset = 0;
  std::size_t conditions = 0;
  std::size_t conditions_typeset = 0;
  std::vector<std::string> failures;  // "{model}/{key}: {error}", "{model}/{key} (condition): {error}"
};

// Builds the fonts formulas are measured with, once for the process: call it while no
// other thread allocates, so that the room checked for before the build is still there
// during it. Throws std::bad_alloc when there is not room for the build.
void prepare_formula_fonts();

// Adds the pack's formulas and conditions to `check`; capabilities in the pack's order.
void check_pack_formulas(std::string_view model_id, const ModelPack& pack, FormulaCheck& check);
