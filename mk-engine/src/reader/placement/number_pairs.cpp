// The ways a number left is paired with an input other than by the best fit of its words: by its
// unit alone, as a wall, in the order the inputs are numbered, as the value of each part, and a
// value stated again.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "words/reader_english.h"
#include "asked/wanted_unit.h"
#include "num/constants.h"
#include "num/number_text.h"
#include "num/saturate.h"
#include "phrases/measure_words.h"
#include "placement/context_words.h"
#include "placement/counted_parts.h"
#include "placement/fit_values.h"
#include "placement/free_numbers.h"
#include "placement/load_kinds.h"
#include "placement/member_ends.h"
#include "placement/positions.h"
#include "placement/run_units.h"
#include "placement/segments.h"
#include "placement/tube_wall.h"
#include "placement/value_gate.h"
#include "text/ascii.h"
#include "text/utf8.h"
#include "tokens/text_readers.h"
#include "words/reader_words.h"
#include "words/words.h"

namespace mk::ask {
namespace {

// "L = 2 kN", "L: 2 kN": a number meant for the symbol before it, which its unit does not fit. After
// a colon, only a symbol of the model's is one: "Ball bearing: 6000 h" is a heading.
bool written_against_symbol(const FitState& s, std::size_t r) {
  const auto& t = s.subject.tokens;
  if (r < 2 || t[r - 2].kind != TokenKind::Word) return false;
  if (t[r - 1].text == "=") return true;
  return t[r - 1].text == ":" && s.subject.index.number_symbols.contains(t[r - 2].lower);
}
}  // namespace

bool names_another_measure_than(const FitState& s, const FreeNumber& f, const InputSpec& in);

void pair_by_unit(const FitState& s, const std::vector<FreeNumber>& numbers,
                  const std::vector<const InputSpec*>& inputs, ScoreMatrix& m) {
  for (std::size_t r = 0; r < numbers.size(); ++r) {
    if (unit_is_plain(numbers[r]) || written_against_symbol(s, numbers[r].token)) continue;
    std::size_t fitting = 0, column = 0;
    for (std::size_t c = 0; c < inputs.size(); ++c)
      if (fits(s, numbers[r], *inputs[c])) ++fitting, column = c;
    // "a 5 mm wall" of a tube given by its inside diameter is no outer diameter: the wall lies between
    if (fitting != 1 || (numbers[r].wall && names_another_measure_than(s, numbers[r], *inputs[column]))) continue;
    // a number measured from a point goes only to a position, so it is no rival for any other input
    const bool position = is_position_input(s, *inputs[column]);
    std::size_t rivals = 0;
    for (std::size_t k = 0; k < numbers.size(); ++k)
      if (k != r && !unit_is_plain(numbers[k]) && (position || !numbers[k].point) && fits(s, numbers[k], *inputs[column]))
        ++rivals;
    if (rivals == 0) m[r][column] = std::max(m[r][column], kUnitPairScore);
  }
}

bool of_named_part(const FitState& s, const FreeNumber& f);

// Whether an input of these words is said of the part the number measures: of that part, or of the
// interface the part's size is.
bool of_part(const FitState& s, const FreeNumber& f, const WordSet& input) {
  return input.contains(f.part) || (f.interface && input.contains(s.subject.index.words.fits.interface));
}
namespace {

// "stem 130 mm deep" of a T-section is no overall depth: a measure of a part some input is said of
// goes only to an input of that part.
bool of_its_part(const FitState& s, const FreeNumber& f, const InputSpec& in) {
  return !of_named_part(s, f) || of_part(s, f, input_words(s, in));
}

// Whether the word names a kind of a thing one of the words names ("fan" of "machine").
bool is_kind_of_any(const ModelWords& words, const std::string& word, const WordSet& things) {
  const auto kinds = words.object_kinds.find(word);
  return kinds != words.object_kinds.end() &&
         std::ranges::any_of(kinds->second, [&](const std::string& noun) { return things.contains(noun); });
}
}  // namespace

// Whether the number's words name a measure the input's own words do not, or a thing no input of
// the capability is said of: "wall 5 mm" is no inner diameter, "flange thickness 16 mm" no wall of a
// box, while "shaft radius 40 mm" may be the one radius left.
bool names_another_measure_than(const FitState& s, const FreeNumber& f, const InputSpec& in) {
  const MeasureWords& measures = s.subject.index.words.measures;
  if (!names_a_measure(measures, f.context)) return false;
  WordSet own;
  for (const Token& t : s.subject.texts.of(s.subject.procedure, in).meaning)
    if (t.kind == TokenKind::Word) own.insert(fold_word(bare_lower(t)));
  WordSet capability;
  for (const InputSpec& other : s.subject.procedure.inputs) {
    const WordSet& words = input_words(s, other);
    capability.insert(words.begin(), words.end());
  }
  // a diameter given for a radius is the same size of a round part, taken at half
  const bool other_size = size_factor(measures, f.size, in) != 1.0;
  for (const ContextWord& w : f.context) {
    if (other_size && (w.word == measures.diameter || w.word == measures.radius)) continue;
    if (measures.nouns.contains(w.word) && !own.contains(w.word)) return true;
    if (w.weight >= 1.0f && !measures.nouns.contains(w.word) && !capability.contains(w.word) &&
        !is_kind_of_any(s.subject.index.words, w.word, capability))
      return true;
  }
  return false;
}

// A number left over that fits exactly one required input left over, which no other number left
// over fits, is that input's value when its unit or its words say so: "a 40 mm solid shaft" once
// "a length of 1.5 m" has its own input; "sun gear 30 teeth" once the ring's teeth have theirs.
// A unit alone never places a number whose words name another measure than the input's: "wall 5 mm"
// of a tube given by its outside diameter is no inner diameter.
void pair_last_by_unit(const FitState& s, const std::vector<FreeNumber>& numbers,
                       const std::vector<const InputSpec*>& inputs, const ScoreMatrix& m, PairAssignment& a) {
  std::vector<std::pair<std::size_t, std::size_t>> found;
  for (std::size_t r : a.rows_left) {
    if (written_against_symbol(s, numbers[r].token)) continue;
    std::size_t fitting = 0, column = 0;
    for (std::size_t c : a.columns_left)
      if (inputs[c]->required && fits(s, numbers[r], *inputs[c]) && of_its_part(s, numbers[r], *inputs[c]))
        ++fitting, column = c;
    if (fitting != 1) continue;
    bool rival = false;
    for (std::size_t k : a.rows_left) rival = rival || (k != r && fits(s, numbers[k], *inputs[column]));
    const bool by_unit = !unit_is_plain(numbers[r]) && !names_another_measure_than(s, numbers[r], *inputs[column]);
    if (!rival && (by_unit || m[r][column] > 0.0f)) found.emplace_back(r, column);
  }
  for (const auto& [r, c] : found) {
    a.pairs.emplace_back(r, c);
    std::erase(a.rows_left, r);
    std::erase(a.columns_left, c);
  }
}

// "tube OD 60 mm, wall 4 mm": a thickness left over, when one size of a tube is read, is the wall
// between its two sizes; the other size is derived from the two once the numbers are placed, so it
// is no input left for a number of its own. Gives the wall's row, taken out of the rows left.
std::optional<std::size_t> take_wall(const FitState& s, const std::vector<FreeNumber>& numbers,
                                     const std::vector<const InputSpec*>& inputs, PairAssignment& a) {
  auto names_thickness = [&](std::size_t r) { return numbers[r].wall; };
  if (std::none_of(a.rows_left.begin(), a.rows_left.end(), names_thickness)) return std::nullopt;
  const auto sizes = tube_sizes(s.subject.index.words.measures, s.subject.procedure);
  if (!sizes) return std::nullopt;
  auto column_of = [&](const InputSpec* in) -> std::optional<std::size_t> {
    for (std::size_t c = 0; c < inputs.size(); ++c)
      if (inputs[c] == in) return c;
    return std::nullopt;
  };
  auto read = [&](const InputSpec* in) {
    const auto c = column_of(in);
    if (!c) return s.placement.placed.contains(in->symbol);
    return std::any_of(a.pairs.begin(), a.pairs.end(), [&](const auto& p) { return p.second == *c; });
  };
  const bool outer = read(sizes->outer), inner = read(sizes->inner);
  if (!outer && !inner) return std::nullopt;
  // with both sizes read, the wall only restates their difference, and is checked against it
  std::optional<std::size_t> other;
  if (outer != inner) {
    other = column_of(outer ? sizes->inner : sizes->outer);
    if (!other || std::find(a.columns_left.begin(), a.columns_left.end(), *other) == a.columns_left.end())
      return std::nullopt;
  }
  for (std::size_t r : a.rows_left) {
    if (!names_thickness(r) || !fits(s, numbers[r], *sizes->outer)) continue;
    std::erase(a.rows_left, r);
    if (other) std::erase(a.columns_left, *other);
    return r;
  }
  return std::nullopt;
}
namespace {

// Whether the inputs, in declaration order, are told apart only by a last letter or digit that
// counts up: J1 and J2, sA and sB, ea, eb and ec, sx and sy.
bool numbered_in_order(const std::vector<const InputSpec*>& inputs) {
  static constexpr std::array<std::string_view, 4> kSeries = {"123456789", "abcdefgh", "ABCDEFGH", "xyz"};
  const std::string& first = inputs[0]->symbol;
  if (first.size() < 2) return false;
  const std::string_view stem(first.data(), first.size() - 1);
  for (std::string_view series : kSeries) {
    const std::size_t at = series.find(first.back());
    if (at == std::string_view::npos || at + inputs.size() > series.size()) continue;
    bool counts_up = true;
    for (std::size_t k = 0; k < inputs.size(); ++k) {
      const std::string& symbol = inputs[k]->symbol;
      counts_up = counts_up && symbol.size() == first.size() && symbol.starts_with(stem) && symbol.back() == series[at + k];
    }
    if (counts_up) return true;
  }
  return false;
}

// Whether a number written with its unit may run on to the next: only when that one is of the same
// dimension ("module 3 mm, 20 and 40 teeth" lists two counts after the module, not three values).
bool runs_on_to(const FreeNumber& before, const FreeNumber& next) {
  if (!before.unit && !before.percent) return true;
  if (before.percent || next.percent) return before.percent == next.percent;
  return next.unit && next.unit->unit.dim == before.unit->unit.dim;
}

// The numbers left over written one after another with only "," or "and" between them.
std::vector<std::vector<std::size_t>> listed_runs(const FitState& s, const std::vector<FreeNumber>& numbers,
                                                  std::vector<std::size_t> rows) {
  const std::vector<Token>& t = s.subject.tokens;
  std::sort(rows.begin(), rows.end(), [&](std::size_t x, std::size_t y) { return numbers[x].token < numbers[y].token; });
  std::vector<std::vector<std::size_t>> runs;
  for (std::size_t r : rows) {
    bool joined = false;
    if (!runs.empty()) {
      const FreeNumber& before = numbers[runs.back().back()];
      const std::size_t unit = unit_or_percent_tokens_after(t, before.token);
      std::size_t p = before.token + unit + 1;
      if (p < t.size() && t[p].text == ",") ++p;
      if (p < t.size() && t[p].lower == "and") ++p;
      joined = p == numbers[r].token && p > before.token + unit + 1 && runs_on_to(before, numbers[r]);
    }
    if (joined)
      runs.back().push_back(r);
    else
      runs.push_back({r});
  }
  return runs;
}

bool told_apart_by_order(const std::vector<const InputSpec*>& inputs, const std::vector<std::size_t>& columns,
                         std::size_t count) {
  if (columns.size() != count) return false;
  std::vector<const InputSpec*> listed;
  for (std::size_t c : columns) listed.push_back(inputs[c]);
  return numbered_in_order(listed);
}
}  // namespace

namespace {

// The side of a body the input's meaning says it is on: 1 outer, -1 inner, 0 none or both.
int side_of_input(const MeasureWords& m, const InputSpec& in) {
  int side = 0;
  for (const std::string& w : index_words(meaning_without_remarks(in.meaning)))
    if (const int said = m.side_named(w); said != 0) side = side == 0 || side == said ? said : 2;
  return side == 2 ? 0 : side;
}

bool ends_the_list(const Token& t) {
  return t.kind == TokenKind::Symbol && (t.text == "," || t.text == ";" || t.text == "." || t.text == "?" || t.text == ")");
}

// "A shaft has diameters 60 mm and 40 mm" is no hollow shaft: a capability named for a hollow body
// reads two sizes as its outer and inner only where the question says the body is hollow.
bool said_hollow_where_named_so(const FitState& s) {
  const WordSet& hollow = s.subject.index.words.measures.hollow;
  if (std::ranges::none_of(hollow, [&](const std::string& w) { return s.subject.texts.name_word_set.contains(w); }))
    return true;
  return std::ranges::any_of(s.subject.tokens, [&](const Token& t) {
    return t.kind == TokenKind::Word && hollow.contains(fold_word(bare_lower(t)));
  });
}

// "diameters 60 mm and", "radii of 50 mm and": a size noun, no side's word, right before the value.
bool after_a_size_noun(const FitState& s, std::size_t value) {
  const std::vector<Token>& t = s.subject.tokens;
  std::size_t p = value;
  if (p > 0 && t[p - 1].lower == "of") --p;
  if (p == 0 || t[p - 1].kind != TokenKind::Word) return false;
  const MeasureWords& m = s.subject.index.words.measures;
  const std::string word = fold_word(bare_lower(t[p - 1]));
  return (m.names_diameter(word) || m.names_radius(word)) && m.side_named(word) == 0;
}

// Whether the value's words say one side of a body, and not the other too ("outer and inner radii").
bool says_one_side(const MeasureWords& m, const FreeNumber& f) {
  const auto says = [&](int side) {
    return std::ranges::any_of(f.context, [&](const ContextWord& w) { return m.side_named(w.word) == side; });
  };
  return says(1) != says(-1);
}

}  // namespace

void take_pairs(const std::vector<std::pair<std::size_t, std::size_t>>& pairs, PairAssignment& a) {
  const auto left = [](const std::vector<std::size_t>& v, std::size_t k) { return std::ranges::find(v, k) != v.end(); };
  if (!std::ranges::all_of(pairs, [&](const auto& p) { return left(a.rows_left, p.first) && left(a.columns_left, p.second); }))
    return;
  for (const auto& [r, c] : pairs) {
    a.pairs.emplace_back(r, c);
    std::erase(a.rows_left, r);
    std::erase(a.columns_left, c);
  }
}

void share_the_listed_size(const FitState& s, std::vector<FreeNumber>& numbers) {
  const std::vector<Token>& t = s.subject.tokens;
  std::vector<std::size_t> all(numbers.size());
  for (std::size_t r = 0; r < numbers.size(); ++r) all[r] = r;
  for (const std::vector<std::size_t>& run : listed_runs(s, numbers, all)) {
    if (run.size() < 2 || !after_a_size_noun(s, numbers[run[0]].token)) continue;
    const FreeNumber& first = numbers[run[0]];
    if (first.size == SizeName::None) continue;
    for (std::size_t k = 1; k < run.size(); ++k) {
      FreeNumber& next = numbers[run[k]];
      const std::size_t after = next.token + (next.unit ? next.unit->tokens : 0) + 1;
      const bool last = k + 1 == run.size();
      if (next.size != SizeName::None || (last && after < t.size() && !ends_the_list(t[after]))) continue;
      next.size = first.size;
      next.listed_round_size = true;
    }
  }
}

std::vector<std::pair<std::size_t, std::size_t>> pair_sizes_of_one_body(const FitState& s, std::vector<FreeNumber>& numbers,
                                                                        const std::vector<const InputSpec*>& inputs,
                                                                        ScoreMatrix& m) {
  const MeasureWords& measures = s.subject.index.words.measures;
  std::optional<std::size_t> outer, inner;
  for (std::size_t c = 0; c < inputs.size(); ++c) {
    const Dimension* dim = dimension_of(s, *inputs[c]);
    if (!dim || *dim != kLengthDimension) continue;
    const int side = side_of_input(measures, *inputs[c]);
    // "radii 25 mm and 50 mm" of a shrink fit's interface and hub: another round size the question
    // must give leaves the two sizes' order unsaid
    if (side == 0 && inputs[c]->required && names_a_round_size(s, *inputs[c])) return {};
    if (side == 0) continue;
    std::optional<std::size_t>& slot = side > 0 ? outer : inner;
    if (slot) return {};  // two sizes on one side: the order alone cannot tell them
    slot = c;
  }
  if (!outer || !inner || !said_hollow_where_named_so(s)) return {};
  std::vector<std::size_t> all(numbers.size());
  for (std::size_t r = 0; r < numbers.size(); ++r) all[r] = r;
  for (const std::vector<std::size_t>& run : listed_runs(s, numbers, all)) {
    if (run.size() != 2 || !after_a_size_noun(s, numbers[run[0]].token)) continue;
    FreeNumber& first = numbers[run[0]];
    FreeNumber& second = numbers[run[1]];
    if (says_one_side(measures, first) || says_one_side(measures, second) || !first.unit || !second.unit) continue;
    // "diameter 60 mm and 10 mm wall": a word of the second's own says what it is
    const std::size_t after = second.token + second.unit->tokens + 1;
    if (after < s.subject.tokens.size() && !ends_the_list(s.subject.tokens[after])) continue;
    if (second.size == SizeName::None) second.size = first.size;
    const double a = first.unit->unit.scale * s.subject.tokens[first.token].number;
    const double b = second.unit->unit.scale * s.subject.tokens[second.token].number;
    if (!(a != b)) continue;
    const std::size_t larger = a > b ? run[0] : run[1], smaller = a > b ? run[1] : run[0];
    // "Hollow shaft of diameters 60 mm and 40 mm": the smaller sizes the hollow, whichever the words
    // before the list said
    FreeNumber outer_size = numbers[larger], inner_size = numbers[smaller];
    outer_size.hollow = false;
    inner_size.hollow = true;
    if (!fits(s, outer_size, *inputs[*outer]) || !fits(s, inner_size, *inputs[*inner])) continue;
    numbers[larger] = std::move(outer_size);
    numbers[smaller] = std::move(inner_size);
    std::ranges::fill(m[larger], 0.0f);
    std::ranges::fill(m[smaller], 0.0f);
    return {{larger, *outer}, {smaller, *inner}};
  }
  return {};
}

// "moments of inertia of 2 kg m^2 and 6 kg m^2", "principal stresses of 80 MPa and -150 MPa",
// "reads 400, 300 and -100 microstrain": values listed one after another under words that fit as
// many inputs told apart only by their order are those inputs' values, in that order.
void pair_in_listed_order(const FitState& s, const std::vector<FreeNumber>& numbers,
                          const std::vector<const InputSpec*>& inputs, const std::vector<const WordSet*>& words,
                          PairAssignment& a) {
  std::vector<std::size_t> all(numbers.size());
  for (std::size_t r = 0; r < numbers.size(); ++r) all[r] = r;
  for (const std::vector<std::size_t>& run : listed_runs(s, numbers, all)) {
    // a run is read in order only whole: one of its numbers placed by its own words breaks the order
    const bool whole = std::all_of(run.begin(), run.end(), [&](std::size_t r) {
      return std::find(a.rows_left.begin(), a.rows_left.end(), r) != a.rows_left.end();
    });
    if (run.size() < 2 || !whole) continue;
    std::vector<ContextWord> said = numbers[run.front()].context;
    for (const ContextWord& w : numbers[run.back()].context) said.push_back(w);
    float best = 0.0f;
    // the best fitting inputs; every input the words fit at all; every input the numbers fit
    std::vector<std::size_t> tied, named, fitting;
    for (std::size_t c : a.columns_left) {
      bool all_fit = true;
      for (std::size_t r : run) all_fit = all_fit && fits(s, numbers[r], *inputs[c]);
      const float score = all_fit ? context_score(said, *words[c], s.subject.index.idf) : 0.0f;
      if (score > best) best = score, tied.clear();
      if (score == best && score > 0.0f) tied.push_back(c);
      if (score > 0.0f) named.push_back(c);
      if (all_fit) fitting.push_back(c);
    }
    // "parts 300 and 200 mm long" of L1 (end A to the joint) and L2: when the inputs the words fit
    // are as many as the numbers and numbered in order, a word only one of them has tells nothing;
    // "normal stresses of 80, -40 and 20 MPa" of sx, sy and sz: when the words fit none, the
    // inputs the numbers fit may be as many and numbered in order.
    if (!told_apart_by_order(inputs, tied, run.size())) tied = named.empty() ? fitting : named;
    if (!told_apart_by_order(inputs, tied, run.size())) continue;
    for (std::size_t k = 0; k < run.size(); ++k) {
      a.pairs.emplace_back(run[k], tied[k]);
      std::erase(a.rows_left, run[k]);
      std::erase(a.columns_left, tied[k]);
    }
  }
}

// A number left over whose words fit only one input left over goes to it, unless another number
// left over fits only that input too: "ring 90 teeth" takes the ring's teeth though "sun gear 30
// teeth" fitted both counts, which then leaves the sun's to 30.
void pair_forced(const ScoreMatrix& m, PairAssignment& a) {
  auto only_column = [&](std::size_t r) -> std::optional<std::size_t> {
    std::optional<std::size_t> found;
    for (std::size_t c : a.columns_left) {
      if (!(m[r][c] > 0.0f)) continue;
      if (found) return std::nullopt;
      found = c;
    }
    return found;
  };
  for (bool paired = true; paired;) {
    paired = false;
    for (std::size_t r : a.rows_left) {
      const auto c = only_column(r);
      if (!c) continue;
      bool contested = false;
      for (std::size_t k : a.rows_left) contested = contested || (k != r && only_column(k) == c);
      if (contested) continue;
      a.pairs.emplace_back(r, *c);
      std::erase(a.rows_left, r);
      std::erase(a.columns_left, *c);
      paired = true;
      break;
    }
  }
}

// "web 280 mm deep" of an I-section is no overall depth: a measure of a part some input of the
// capability is said of goes only to an input of that part.
bool of_named_part(const FitState& s, const FreeNumber& f) {
  if (f.part.empty()) return false;
  for (const InputSpec& in : s.subject.procedure.inputs)
    if (is_number_input(in) && input_words(s, in).contains(f.part)) return true;
  return false;
}

// "an angle with legs 80 mm long": one measure given for a part written in the plural is the
// measure of each input of that part ("horizontal leg length", "vertical leg length"), when the
// words tell those inputs apart no further and no other number left could be theirs.
void pair_each_part(FitState& s, const std::vector<FreeNumber>& numbers, const std::vector<const InputSpec*>& inputs,
                    const std::vector<const WordSet*>& words, const ScoreMatrix& m, PairAssignment& a) {
  for (std::size_t r : a.rows_left) {
    const FreeNumber& f = numbers[r];
    if (!f.parts) continue;
    std::vector<std::size_t> each;
    for (std::size_t c : a.columns_left)
      if (m[r][c] > 0.0f && words[c]->contains(f.part)) each.push_back(c);
    if (each.size() < 2) continue;
    bool alike = true, rival = false;
    for (std::size_t c : each) alike = alike && m[r][c] == m[r][each[0]];
    for (std::size_t k : a.rows_left)
      for (std::size_t c : each) rival = rival || (k != r && fits(s, numbers[k], *inputs[c]));
    if (!alike || rival) continue;
    std::string symbols;
    for (std::size_t c : each) {
      a.pairs.emplace_back(r, c);
      std::erase(a.columns_left, c);
      symbols += inputs[c]->symbol + " = ";
    }
    const Token& t = s.subject.tokens[f.token];
    s.reading.notes.push_back(symbols + t.text + (f.unit ? " " + f.unit->text : "") + ": the question gives one value for the " +
                              s.asked.words[f.token - 1].text);
    std::erase(a.rows_left, r);
    return;
  }
}

// "A 100 mm by 200 mm section (b = 100 mm, h = 200 mm)": a number left over that states again the
// value an input of its kind already holds is that value said twice, not a value of its own.
// A number that an input still empty could take stays unread: the question may mean it there.
void drop_restated(const FitState& s, const std::vector<FreeNumber>& numbers,
                   const std::vector<const InputSpec*>& inputs, PairAssignment& a) {
  std::erase_if(a.rows_left, [&](std::size_t r) {
    const FreeNumber& f = numbers[r];
    if (unit_is_plain(f)) return false;
    for (std::size_t c : a.columns_left)
      if (fits(s, f, *inputs[c])) return false;
    const double si = s.subject.tokens[f.token].number * f.unit->unit.scale + f.unit->unit.offset;
    for (const InputSpec& in : s.subject.procedure.inputs) {
      const auto held = s.placement.placed.find(in.symbol);
      if (held == s.placement.placed.end() || !fits(s, f, in)) continue;
      const auto q = written_quantity(held->second);
      if (q && numbers_agree(si, q->si(), 1e-9)) return true;
    }
    return false;
  });
}

}  // namespace mk::ask
