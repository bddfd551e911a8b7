#pragma once
// Sweeping one number of the user's inputs: where to sample, in which order to solve, the sweep
// plot itself, and the labels the sweeping kinds share.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "figures/document.h"
#include "figures/records.h"
#include "figures/solve_budget.h"
#include "figures/texts.h"

namespace mk::figures {

std::pair<double, double> sweep_range(const SweepCandidate& c);
std::vector<double> sweep_samples(const SweepCandidate& c, std::size_t count);
// 0 .. n - 1 with both ends first, then the middles of the gaps, breadth first.
std::vector<std::size_t> bisection_order(std::size_t n);

// The swept input's label: its plain words with its unit, shorter forms down to its name.
LabelForms input_axis_label(const SweepCandidate& c);
// The swept input in a title, fullest first: its plain words; for an entry of a list, its
// place in words before the list's first words; its name.
std::vector<std::string> input_title_forms(const SweepCandidate& c);
std::string candidate_name(const SweepCandidate& c);
// An answer in words: its meaning's plain words (no asides, no unit), else its name.
std::string answer_label_text(const std::vector<AnswerValue>& answers, std::string_view name);
std::optional<std::string> answer_short_text(const std::vector<AnswerValue>& answers,
                                             const std::optional<std::string>& name);

// The answers re-solved at values of the candidate and drawn against it.
std::optional<FigureDraft> sweep_plot(SolveBudget& budget, const FigureContext& context,
                                      const SweepCandidate& candidate, std::size_t n);

}  // namespace mk::figures
