#pragma once
// What a figure request plots by default and which of the user's numbers it may sweep: the main
// series with its companions, the declared inputs, and the sweep candidates found in the inputs.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "figures/records.h"
#include "pack/model.h"

namespace mk::figures {

// The main answer with up to two companions of its unit and scale; or, when no answer is a single
// number, the first entries of a short list answer.
std::vector<SeriesRef> main_series(const std::vector<AnswerValue>& answers, std::string_view main_output);
inline std::vector<SeriesRef> clone_series_refs(const std::vector<SeriesRef>& refs) { return refs; }

// The capability's declared inputs in their order; a relation's symbols for a relation key.
std::vector<FigureInput> figure_inputs(const Model& model, std::string_view key);

// Whole numeric inputs, then entries of lists and numbers written in texts, at most ten; the
// first entries of a matrix only when there is nothing else.
std::vector<SweepCandidate> sweep_candidates(const RequestInputs& inputs, const std::vector<FigureInput>& declared);

// The names of the nodes of every edge-list input, each once, in order of first appearance.
std::vector<std::string> edge_node_names(const RequestInputs& inputs, const std::vector<FigureInput>& declared);
// False for a number input (or list entry) whose whole value names a node: it counts, not measures.
bool sweepable(const std::vector<std::string>& nodes, const std::vector<FigureInput>& declared,
               const SweepCandidate& candidate);

// The candidates worth sweeping with this many solves left: node numbers dropped, a 0 given the
// reach of the inputs of its kind (or dropped when it has a unit and none), one per ten solves.
std::vector<SweepCandidate> cut_candidates(std::vector<SweepCandidate> candidates, const RequestInputs& inputs,
                                           const std::vector<FigureInput>& declared, std::uint64_t solves_left);

}  // namespace mk::figures
