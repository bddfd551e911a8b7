#pragma once
// The main answer as a word input grows letter by letter: a curve over one text input's
// prefixes, or a grid over the prefixes of two.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "figures/document.h"
#include "figures/records.h"
#include "figures/solve_budget.h"

namespace mk::figures {

// A text input of 3 to 400 letters and blanks.
struct TextPrefixSource {
  std::string name;
  std::string text;
  std::size_t bytes = 0;
};

std::vector<TextPrefixSource> text_input_prefixes(const FigureContext& context);
// Ascending lengths from 1 to n, at most m of them, spread evenly.
std::vector<std::size_t> prefix_lengths(std::size_t n, std::size_t m);
// For each length, the prefix of that many characters cut from the front to 6 characters.
std::vector<std::string> prefix_row_labels(const std::vector<std::size_t>& lengths, std::string_view text);
std::vector<std::string> prefix_column_labels(const std::vector<std::size_t>& lengths, std::string_view text);

// The curve for one qualifying text input, the grid for two; none for none.
std::optional<FigureDraft> prefix_figure(SolveBudget& budget, const FigureContext& context);

}  // namespace mk::figures
