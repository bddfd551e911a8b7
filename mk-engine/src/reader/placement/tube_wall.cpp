/*
 * Turns a stated wall thickness into the missing size of a hollow body, or checks it against two
 * sizes already given. place_across_wall asks tube_sizes for the one outer and inner pair of a
 * capability without a thickness input, then derives the empty size or passes the number to
 * check_wall_between. take_wall_off_outer_sizes handles inner inputs filled from an outer size, so
 * it has to run once those inputs and the wall are placed. Arithmetic is done on SI values, and
 * outcomes go into the shared FitState as changed placements plus a note or problem.
 */
#include "placement/tube_wall.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tokens/text_readers.h"
#include "util/find.h"
#include "words/reader_words.h"
#include "words/words.h"

namespace mk::ask {
namespace {

// The words of an input's meaning without those that say which side it is on, sorted, so two
// sizes of one body compare equal ("outer diameter" and "inner diameter" are both "diameter";
// "outer radius of the hub" and "bore radius of a hollow shaft" are two bodies).
std::vector<std::string> body_words(const MeasureWords& m, const InputSpec& in) {
  std::vector<std::string> out;
  for (std::string& w : index_words(meaning_without_default(in.meaning)))
    if (!m.outer.contains(w) && !m.inner.contains(w)) out.push_back(std::move(w));
  // Repeated words are kept, so two bodies are equal only when each remaining word occurs equally
  // often in both.
  std::sort(out.begin(), out.end());
  return out;
}

bool says(const InputSpec& in, const WordSet& words) {
  for (const std::string& w : index_words(meaning_without_default(in.meaning)))
    if (words.contains(w)) return true;
  return false;
}

// With a thickness input of its own, the capability takes the wall there, so tube_sizes offers no
// pair to derive from.
bool has_own_thickness(const MeasureWords& m, const Procedure& p) {
  return std::any_of(p.inputs.begin(), p.inputs.end(), [&](const InputSpec& in) { return says(in, m.wall); });
}

std::string walls_text(double walls, const std::string& thickness) {
  return walls == 1.0 ? thickness : "2 x " + thickness;
}

// Sizes as written and a wall agree when they differ by no more than rounding in their last digit.
constexpr double kWallAgreement = 1e-6;

// A wall stated beside both sizes it stands between restates what they give: the reading says so
// when it agrees, and refuses the sizes when it does not. Gives whether the wall was so read.
bool check_wall_between(FitState& s, const TubeSizes& pair, double thickness, const std::string& wall) {
  // Both symbols must already be placed, because the results of find are dereferenced unchecked;
  // place_across_wall tests this before it calls.
  const auto outer = written_quantity(s.placement.placed.find(pair.outer->symbol)->second);
  const auto inner = written_quantity(s.placement.placed.find(pair.inner->symbol)->second);
  if (!outer || !inner || outer->unit_text.empty() || inner->unit_text.empty()) return false;
  // Outer 60 mm and inner 52 mm across a diameter give (0.060 - 0.052) / 2 = 0.004 m. An inner
  // size larger than the outer gives a negative wall, which no positive thickness agrees with.
  const double between = (outer->si() - inner->si()) / pair.walls;
  if (!std::isfinite(between) || !std::isfinite(thickness)) return false;
  const std::string formula = pair.walls == 1.0 ? pair.outer->symbol + " - " + pair.inner->symbol
                                                : "(" + pair.outer->symbol + " - " + pair.inner->symbol + ") / 2";
  const std::string text = formula + " = " + outer->with(between);
  // The tolerance is relative to the larger of the two, so a 4 mm wall may differ by about 4e-9 m.
  if (std::abs(thickness - between) <= kWallAgreement * std::max(std::abs(thickness), std::abs(between))) {
    s.reading.notes.push_back("the wall " + wall + " is " + text);
    return true;
  }
  // A disagreement still counts as the number being read as a wall, hence true; false is kept for
  // sizes that cannot be compared.
  s.reading.problems.push_back("the wall " + wall + " does not agree with " + text);
  return true;
}
}  // namespace


// Tries each outer input against each inner input of the same kind and accepts a pair whose
// remaining words match. The result points into p.inputs, so the procedure must outlive it.
std::optional<TubeSizes> tube_sizes(const MeasureWords& m, const Procedure& p) {
  if (has_own_thickness(m, p)) return std::nullopt;
  std::optional<TubeSizes> found;
  for (const InputSpec& outer : p.inputs) {
    if (!is_number_input(outer) || !says(outer, m.outer)) continue;
    for (const InputSpec& inner : p.inputs) {
      if (&inner == &outer || !is_number_input(inner) || inner.kind != outer.kind || !says(inner, m.inner)) continue;
      const std::vector<std::string> body = body_words(m, outer);
      if (body != body_words(m, inner)) continue;
      const bool diameter = std::find(body.begin(), body.end(), m.diameter) != body.end();
      const bool radius = std::find(body.begin(), body.end(), m.radius) != body.end();
      // The flags are equal when the body names neither a diameter nor a radius, or both; the
      // number of walls between the sizes is then undecided.
      if (diameter == radius) continue;
      // A second matching pair makes the wall ambiguous, so none is given rather than the first.
      if (found) return std::nullopt;
      found = TubeSizes{&outer, &inner, diameter ? 2.0 : 1.0};
    }
  }
  return found;
}

// Each return of false comes before any change to the state, so the caller can still read the
// number another way. True means a note or a problem has been recorded.
bool place_across_wall(FitState& s, std::size_t at) {
  const auto unit = read_unit_after(s.subject.tokens, at);
  if (!unit) return false;
  const auto pair = tube_sizes(s.subject.index.words.measures, s.subject.procedure);
  if (!pair) return false;
  const Dimension* dim = measured_dimension(s.subject.model, pair->outer->kind);
  if (!dim || !(unit->unit.dim == *dim)) return false;
  const bool outer_given = s.placement.placed.contains(pair->outer->symbol);
  const bool inner_given = s.placement.placed.contains(pair->inner->symbol);
  if (outer_given && inner_given) return check_wall_between(s, *pair, s.subject.tokens[at].number * unit->unit.scale,
                                                            s.subject.tokens[at].text + " " + unit->text);
  if (!outer_given && !inner_given) return false;
  const InputSpec& given = outer_given ? *pair->outer : *pair->inner;
  const InputSpec& derived = outer_given ? *pair->inner : *pair->outer;
  // An input refused earlier stays empty; a wall does not fill it again.
  if (s.placement.refused.contains(derived.symbol)) return false;
  const auto size = written_quantity(s.placement.placed.find(given.symbol)->second);
  if (!size || size->unit_text.empty()) return false;

  const double thickness = s.subject.tokens[at].number * unit->unit.scale;
  // Written as a negated comparison so that NaN is turned away along with zero and negative walls.
  if (!(thickness > 0.0)) return false;
  // Outer diameter 60 mm with a 4 mm wall: 0.060 - 2 x 0.004 = 0.052 m. Inner radius 50 mm with a
  // 30 mm wall: 0.050 + 0.030 = 0.080 m.
  const double value = size->si() + (outer_given ? -1.0 : 1.0) * pair->walls * thickness;
  const std::string wall = s.subject.tokens[at].text + " " + unit->text;
  const std::string formula = derived.symbol + " = " + given.symbol + (outer_given ? " - " : " + ") +
                              walls_text(pair->walls, wall);
  // A 35 mm wall in a 60 mm outer diameter would leave -10 mm, so the inner size is refused, yet
  // the number has been used as a wall.
  if (!std::isfinite(value) || !(value > 0.0)) {
    s.reading.problems.push_back(formula + " is not positive: the wall is too thick for " + given.symbol + " = " +
                                 size->with(size->si()));
    s.placement.refused.insert(derived.symbol);
    return true;
  }
  const std::string text = size->with(value);
  s.reading.notes.push_back(formula + " = " + text + ": the question gives the wall thickness, not the " +
                            meaning_without_default(derived.meaning));
  s.placement.placed.insert_or_assign(derived.symbol, InputValue::text(text));
  // The derived size has no number of its own in the question, so it is tied to the wall's token.
  s.placement.value_at.insert_or_assign(derived.symbol, at);
  return true;
}

// One inner or hollow word vetoes the match wherever it stands among the outer words; an empty
// list gives false.
bool outer_size_for_inner(const MeasureWords& m, const std::vector<ContextWord>& words, const InputSpec& in) {
  bool outer = false;
  for (const ContextWord& w : words) {
    if (m.inner.contains(w.word) || m.hollow.contains(w.word)) return false;
    outer = outer || m.outer.contains(w.word);
  }
  return outer && says(in, m.inner) && !says(in, m.outer);
}

void take_wall_off_outer_sizes(FitState& s) {
  const MeasureWords& m = s.subject.index.words.measures;
  for (const auto& [symbol, size_text] : s.placement.from_outer_size) {
    const auto& [written, taken] = size_text;
    const InputSpec* in = find_by(s.subject.procedure.inputs, &InputSpec::symbol, symbol);
    const auto placed = s.placement.placed.find(symbol);
    if (!in || placed == s.placement.placed.end()) continue;
    const auto size = written_quantity(placed->second);
    const InputSpec* wall = nullptr;
    // Only a placed wall of the same kind counts, and the last such input wins.
    for (const InputSpec& other : s.subject.procedure.inputs)
      if (&other != in && other.kind == in->kind && says(other, m.wall) && s.placement.placed.contains(other.symbol))
        wall = &other;
    const auto thickness = wall ? written_quantity(s.placement.placed.find(wall->symbol)->second) : std::nullopt;
    const std::vector<std::string> meaning = index_words(meaning_without_default(in->meaning));
    const bool diameter = std::find(meaning.begin(), meaning.end(), m.diameter) != meaning.end();
    const double walls = diameter ? 2.0 : 1.0;
    // The 0.0 stands for a value that could not be computed and fails the positive test below. A
    // radius placed as 30 mm with a 4 mm wall becomes 26 mm.
    const double value = size && thickness ? size->si() - walls * thickness->si() : 0.0;
    const std::string inner = meaning_without_default(in->meaning);
    if (!size || size->unit_text.empty() || !thickness || !std::isfinite(value) || !(value > 0.0)) {
      s.reading.problems.push_back("the question gives an outer size (" + written + "), and " + symbol + " is the " +
                                   inner + (thickness ? ": the wall is too thick for it" : ", with no wall stated to take off") +
                                   ": " + symbol + " is not read from it");
      s.placement.refuse(symbol);
      continue;
    }
    const std::string text = size->with(value);
    s.reading.notes.push_back(symbol + " = " + taken + " - " + walls_text(walls, wall->symbol) + " = " + text +
                              ": the question gives an outer size, and " + symbol + " is the " + inner);
    placed->second = InputValue::text(text);
  }
}

// Both a strand word and the diameter word are required, so a wire's length does not qualify; the
// first match in input order is returned.
const InputSpec* strand_input(const MeasureWords& m, const Procedure& p) {
  if (m.strand.empty()) return nullptr;
  for (const InputSpec& in : p.inputs) {
    if (!is_number_input(in) || !says(in, m.strand)) continue;
    const std::vector<std::string> meaning = index_words(meaning_without_default(in.meaning));
    if (std::find(meaning.begin(), meaning.end(), m.diameter) != meaning.end()) return &in;
  }
  return nullptr;
}

// The stored strand is an index into this procedure's inputs, so it is valid only for the input
// list it was computed from.
const InputSpec* strand_input(const FitState& s) {
  return s.subject.texts.strand ? &s.subject.procedure.inputs[*s.subject.texts.strand] : nullptr;
}

}  // namespace mk::ask
