// Whether a number left once symbols, lists and thread sizes are read could be an input's value:
// by its unit, its kind, the measure and the part its words name, the end it is said at, and the
// gate its own words pass.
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

bool is_integral(double x) { return x - std::trunc(x) == 0.0; }

// Whether the value's own words name the input's quantity, and only it.
bool named_as_input(const FitState& s, std::size_t value, const InputSpec& in) {
  const std::vector<std::size_t>& named = s.subject.phrases.of(value).quantities;
  if (named.empty()) return false;
  const std::vector<std::size_t> own = input_quantities(s.subject.index.value_terms, in);
  return std::all_of(named.begin(), named.end(),
                     [&](std::size_t q) { return std::find(own.begin(), own.end(), q) != own.end(); });
}

// The number's unit as the question writes it: the unit read, or more when a tail glued to it was
// not read ("W/(m K)").
std::string unit_as_written(const std::vector<Token>& tokens, const FreeNumber& f) {
  const std::size_t span = written_unit_tokens(tokens, f.token, f.unit->tokens);
  if (span == f.unit->tokens) return f.unit->text;
  std::string out;
  for (std::size_t k = f.token + 1; k <= f.token + span; ++k)
    out += (k > f.token + 1 && tokens[k].space_before ? " " : "") + tokens[k].text;
  return out;
}

bool unit_is_plain(const FreeNumber& f) { return !f.unit || is_dimensionless(f.unit->unit.dim); }
namespace {

bool is_hollow_size(const FitState& s, const InputSpec& in) {
  const auto it = s.subject.index.hollow_sizes.find(s.subject.procedure.key);
  return it != s.subject.index.hollow_sizes.end() && it->second.contains(in.symbol);
}
}  // namespace

// "μ 0.1": a letter the model lists as the usual one of a quantity, right before the number, stands
// for that quantity's words.
void add_usual_letter_words(const FitState& s, std::size_t r, std::vector<ContextWord>& context) {
  if (r == 0 || s.subject.tokens[r - 1].kind != TokenKind::Word) return;
  for (const Abbreviation& letter : s.subject.index.words.stated_symbols)
    if (letter.written == s.subject.tokens[r - 1].text)
      for (const std::string& w : letter.words) context.push_back({w, 1.0f});
}

// Whether a unit counts the cycles per time of a quantity the input measures in turns per time: a
// forcing frequency in hertz for an angular frequency, each cycle one turn.
bool counts_cycles_of(const Dimension& unit, const Dimension& input) {
  constexpr std::size_t angle = kBaseDimensions - 1;
  if (!(unit.exp[angle] == Rational{}) || !(input.exp[angle] == Rational{1, 1})) return false;
  Dimension turns = unit;
  turns.exp[angle] = Rational{1, 1};
  return turns == input;
}

// "2e6 cycles": a plain number with a plural noun right after it counts those things.
bool counts_things_named_after(const FitState& s, std::size_t value) {
  return value + 1 < s.subject.tokens.size() && is_plural_noun(s.subject.tokens[value + 1]);
}

// Whether an input of plain numbers states them in a unit of measure ("..., MPa"): a count is
// never in it.
bool states_a_measure(const std::optional<Unit>& stated) { return stated && !is_dimensionless(stated->dim); }

// Whether the number could be the input's value by its unit, its kind and the part it is said of,
// whatever quantity its words name.
bool fits_by_unit(const FitState& s, const FreeNumber& f, const InputSpec& in) {
  if (!f.hollow && is_hollow_size(s, in)) return false;
  if (f.segment != 0) {
    const int own = s.placement.input_segments[input_index(s, in)];
    if (own != 0 && own != f.segment) return false;
  }
  if (const Dimension* dim = dimension_of(s, in)) {
    if (!f.unit && !f.percent) return unitless_zero(s, s.subject.tokens[f.token], in).has_value();
    if (f.spread) return takes_spread_total(s.subject.index.words, in, *dim, f.unit->unit.dim);
    if (!f.unit || !(f.unit->unit.dim == *dim || counts_cycles_of(f.unit->unit.dim, *dim))) return false;
  } else if (!unit_is_plain(f) &&
             !in_stated_unit(s.placement.stated_units[input_index(s, in)], s.subject.tokens[f.token].number, *f.unit)) {
    return false;
  } else if (unit_is_plain(f) && !f.percent && counts_things_named_after(s, f.token) &&
             states_a_measure(s.placement.stated_units[input_index(s, in)])) {
    return false;
  }
  if (in.type == "integer") return is_integral(s.subject.tokens[f.token].number) && !f.percent;
  return true;
}

// Which side of a body a value's words say it sizes: 1 the outer, -1 the inner (a hollow's size,
// a bore), 0 neither. Of words of both, the nearer: "a hollow shaft of 80 mm outside diameter" is
// the shaft's outer size.
int side_said(const MeasureWords& m, const std::vector<ContextWord>& context) {
  float outer = 0.0f, inner = 0.0f;
  for (const ContextWord& w : context) {
    if (m.outer.contains(w.word)) outer = std::max(outer, w.weight);
    if (m.inner.contains(w.word) || m.hollow.contains(w.word)) inner = std::max(inner, w.weight);
  }
  return outer > inner ? 1 : inner > outer ? -1 : 0;
}
namespace {

// Whether the input is the mean of a size ("mean coil diameter").
bool is_mean_size(const FitState& s, const InputSpec& in) {
  const std::optional<std::size_t> mean = s.subject.index.value_terms.extremes.mean;
  return mean && std::ranges::find(quantities_of(s, in), *mean) != quantities_of(s, in).end();
}
}  // namespace

// Whether the input is a coil's mean size whose outer or inner size, less or plus the strand the
// capability also takes, gives it (take_strand_off_sides).
bool mean_of_a_coil(const FitState& s, const InputSpec& in) {
  return is_mean_size(s, in) && strand_input(s);
}
bool names_a_round_size(const FitState& s, const InputSpec& in) {
  const MeasureWords& m = s.subject.index.words.measures;
  return std::ranges::any_of(s.subject.texts.of(s.subject.procedure, in).meaning, [&](const Token& t) {
    if (t.kind != TokenKind::Word) return false;
    const std::string w = fold_word(bare_lower(t));
    return m.names_diameter(w) || m.names_radius(w);
  });
}

namespace {

// "a solid shaft (radius 30 mm)" is no radial interference: a number whose words name a measure but
// no quantity of the model goes to no input that is such a quantity, unless the input's own words
// name that measure ("mean coil diameter").
bool names_another_measure(const FitState& s, const FreeNumber& f, const InputSpec& in) {
  if (!s.subject.phrases.of(f.token).quantities.empty() || quantities_of(s, in).empty()) return false;
  const MeasureWords& m = s.subject.index.words.measures;
  // a coil's outer or inner size gives its mean one (take_strand_off_sides)
  const bool sided_mean = mean_of_a_coil(s, in);
  std::optional<WordSet> own;
  for (const ContextWord& w : f.context) {
    if (!is_measure_noun(m, w.word)) continue;
    if (sided_mean && (m.outer.contains(w.word) || m.inner.contains(w.word) || m.hollow.contains(w.word))) continue;
    if (!own) {
      own.emplace();
      for (const Token& t : s.subject.texts.of(s.subject.procedure, in).meaning)
        if (t.kind == TokenKind::Word) own->insert(fold_word(bare_lower(t)));
    }
    if (!own->contains(w.word)) return true;
  }
  return false;
}

// "web 300 mm x 10 mm" is no web thickness of 300 mm: a size whose place in a pair says one measure
// goes to no input whose meaning names only another, but the second may be a thickness.
bool pair_size_of_another_measure(const FitState& s, const FreeNumber& f, const InputSpec& in) {
  if (f.pair_measure.empty()) return false;
  const MeasureWords& m = s.subject.index.words.measures;
  bool names_a_measure = false;
  for (const Token& t : s.subject.texts.of(s.subject.procedure, in).meaning) {
    if (t.kind != TokenKind::Word) continue;
    const std::string w = fold_word(bare_lower(t));
    if (w == f.pair_measure) return false;
    // "a 150 mm x 20 mm flange": the second size across a flat part is its thickness
    if (f.size_pair == 2 && m.wall.contains(w)) return false;
    names_a_measure = names_a_measure || m.nouns.contains(w);
  }
  return names_a_measure;
}

// "torque applied 0.5 m from the fixed end" of a hollow shaft: a length measured from a point of the
// member is where something is, never a diameter or a radius.
bool round_size_from_a_point(const FitState& s, const FreeNumber& f, const InputSpec& in) {
  return f.from_a_point && names_a_round_size(s, in);
}

// "diameters 1000 mm and 1020 mm" of a thin cylinder: a value listed after a round size is no
// measure of another kind (a wall's thickness).
bool listed_as_another_measure(const FitState& s, const FreeNumber& f, const InputSpec& in) {
  if (!f.listed_round_size || names_a_round_size(s, in)) return false;
  const MeasureWords& m = s.subject.index.words.measures;
  return std::ranges::any_of(s.subject.texts.of(s.subject.procedure, in).meaning, [&](const Token& t) {
    return t.kind == TokenKind::Word && m.nouns.contains(fold_word(bare_lower(t)));
  });
}

// "coiled to an outside diameter of 54 mm", "45 mm inside coil diameter" are no mean coil diameter:
// a number whose words say it is an outer or an inner size goes to no input that is the mean of a
// size, unless the capability takes the strand between them (take_strand_off_sides).
bool sided_size_of_a_mean(const FitState& s, const FreeNumber& f, const InputSpec& in) {
  if (!is_mean_size(s, in) || mean_of_a_coil(s, in)) return false;
  return side_said(s.subject.index.words.measures, f.context) != 0;
}

// A number whose words name a quantity goes only to an input of that quantity, or of one the model
// relates it to: "modulus of rigidity 77 GPa" is never a Young's modulus, whatever its unit.
// "an 18-tooth pinion", "54 teeth": a count noun written right after the number.
bool count_noun_after(const FitState& s, std::size_t r) {
  const auto& t = s.subject.tokens;
  std::size_t p = r + 1;
  if (p < t.size() && t[p].text == "-" && !t[p].space_before) ++p;
  if (p >= t.size() || t[p].kind != TokenKind::Word) return false;
  return s.subject.index.words.measures.counts.contains(split_pieces(t[p].lower, '-').front());
}
}  // namespace

// A count is its own noun's: "an 18-tooth pinion" is a number of teeth, never a factor whose
// remark says it is found from the tooth count.
bool counts_another_thing(const FitState& s, const FreeNumber& f, const InputSpec& in) {
  if (!count_noun_after(s, f.token)) return false;
  for (const std::string& w : index_words(meaning_without_remarks(in.meaning)))
    if (s.subject.index.words.measures.counts.contains(w)) return false;
  return true;
}
namespace {

// "passes through 650 MPa at 1000 cycles" of a fatigue strength fraction "at 10^3 cycles": a plain
// number with a noun right after it that the input's meaning writes only after a number of its own
// counts the condition the input is given at, not the input.
bool counts_the_inputs_condition(const FitState& s, const FreeNumber& f, const InputSpec& in) {
  const std::vector<Token>& t = s.subject.tokens;
  if (!unit_is_plain(f) || f.percent || f.token + 1 >= t.size() || t[f.token + 1].kind != TokenKind::Word) return false;
  const std::string noun = fold_word(bare_lower(t[f.token + 1]));
  bool after_a_number = false;
  int depth = 0;                      // inside a remark's brackets, which are left out
  const Token* before = nullptr;      // the meaning's token before, remarks aside
  for (const Token& w : s.subject.texts.of(s.subject.procedure, in).written) {
    if (w.text == "(") ++depth;
    if (depth > 0) {
      if (w.text == ")") --depth;
      continue;
    }
    if (w.kind == TokenKind::Word && fold_word(bare_lower(w)) == noun) {
      if (!before || before->kind != TokenKind::Number) return false;  // the noun names the input too
      after_a_number = true;
    }
    before = &w;
  }
  return after_a_number;
}

// "hub bore diameter 50 mm" is no outer radius of the hub: a value whose words say it sizes the
// inside of a body goes to no input whose meaning names only the outside.
bool inner_size_for_outer(const FitState& s, const FreeNumber& f, const InputSpec& in) {
  const MeasureWords& m = s.subject.index.words.measures;
  if (!f.hollow || f.wall) return false;  // a wall lies between the two sizes
  bool outer = false, inner = false;
  for (const Token& t : s.subject.texts.of(s.subject.procedure, in).meaning) {
    if (t.kind != TokenKind::Word) continue;
    const std::string w = fold_word(bare_lower(t));
    outer = outer || m.outer.contains(w);
    inner = inner || m.inner.contains(w) || m.hollow.contains(w);
  }
  return outer && !inner;
}

// The words bound to a value after it, to the next value or clause mark, that a value is said at.
constexpr std::size_t kEndWordsAfterValue = 4;

// "rising to 6 kN/m at the tip" for the intensity at the fixed end: the point the value's words
// after "at" name ("the tip", "the free end") is opposite the one the input's meaning names.
bool at_the_opposite_point(const FitState& s, std::size_t from, const InputSpec& in) {
  const PointWords& points = s.subject.index.words.points;
  unsigned own = 0;
  for (const std::string& w : s.subject.texts.of(s.subject.procedure, in).meaning_words) own |= points.side_of(w);
  if (own == 0) return false;
  const auto& t = s.subject.tokens;
  unsigned said = 0;
  for (std::size_t p = from + 1; p < t.size() && p <= from + kEndWordsAfterValue && t[p].kind == TokenKind::Word; ++p)
    said |= points.side_of(bare_lower(t[p]));
  return said != 0 && (said & own) == 0 && (said & points.opposite_of(own)) == said;
}

}  // namespace

bool said_at_another_end(const FitState& s, std::size_t value, std::size_t unit_tokens, const InputSpec& in) {
  const EndWords& ends = s.subject.index.words.ends;
  const std::size_t from = value + 1 + unit_tokens;
  // a position measured from an end ("0.5 m from the free end") is read with the positions
  if (is_position_input(s, in) || from >= s.subject.tokens.size() || s.subject.tokens[from].lower != "at") return false;
  int own = 0;
  for (const std::string& w : s.subject.texts.of(s.subject.procedure, in).meaning_words)
    if ((own = end_condition(ends, w)) != 0) break;
  if (own == 0) return false;
  const auto& t = s.subject.tokens;
  for (std::size_t p = from + 1; p < t.size() && p <= from + kEndWordsAfterValue; ++p) {
    if (t[p].kind != TokenKind::Word) break;
    const int said = end_condition(ends, t[p].lower);
    if (said == 0) continue;
    if (p + 1 < t.size() && ends.nouns.contains(t[p + 1].lower)) return said != own;
    break;  // "the free tip": the point words say which end
  }
  return at_the_opposite_point(s, from, in);
}

namespace {
bool at_another_end(const FitState& s, const FreeNumber& f, const InputSpec& in) {
  return said_at_another_end(s, f.token, f.unit ? f.unit->tokens : 0, in);
}
}  // namespace

// "6 kN/m at the wall to zero at the tip": a zero said at the other end of the member than a value
// placed on an input said at one end is where that load falls to nothing, the shape the
// capability takes; it is read as such and is no value left over.
void drop_zeros_at_the_other_end(const FitState& s, const std::vector<FreeNumber>& numbers,
                                 const std::vector<const InputSpec*>& inputs, PairAssignment& a) {
  std::erase_if(a.rows_left, [&](std::size_t r) {
    const FreeNumber& f = numbers[r];
    if (s.subject.tokens[f.token].number != 0.0 || f.unit) return false;
    return std::ranges::any_of(a.pairs, [&](const std::pair<std::size_t, std::size_t>& pair) {
      return s.subject.tokens[numbers[pair.first].token].number != 0.0 && at_another_end(s, f, *inputs[pair.second]);
    });
  });
}
namespace {

// The side of a body a word names, by the words of the sides' symbols ("inside", "external"): 1 the
// outer, -1 the inner (as the measure words' outer and inner words tell the groups apart), 0 neither.
int side_of_word(const MeasureWords& m, const std::string& word) {
  for (const std::vector<std::string>& side : m.symbol_sides) {
    if (std::ranges::find(side, word) == side.end()) continue;
    const auto among = [&](const WordSet& words) {
      return std::ranges::any_of(side, [&](const std::string& w) { return words.contains(w); });
    };
    return among(m.outer) ? 1 : among(m.inner) ? -1 : 0;
  }
  return 0;
}

// "a pressure of 4 MPa on its outside" for the internal pressure: the value's words after it say it
// acts on the other side of the body than the input's meaning.
bool on_another_side(const FitState& s, const FreeNumber& f, const InputSpec& in) {
  const MeasureWords& m = s.subject.index.words.measures;
  int own = 0;
  for (const std::string& w : s.subject.texts.of(s.subject.procedure, in).meaning_words)
    if ((own = side_of_word(m, w)) != 0) break;
  if (own == 0) return false;
  // the place said right after the value and its noun: a verb ("acting"), "on" or "at", then the side
  const auto& t = s.subject.tokens;
  const ModelWords& words = s.subject.index.words;
  const auto noun_or_verb = [&](const Token& w) {
    const std::string folded = fold_word(bare_lower(w));
    return w.kind == TokenKind::Word && (words.verbs.contains(folded) || input_words(s, in).contains(folded));
  };
  std::size_t p = f.token + 1 + (f.unit ? f.unit->tokens : 0);
  while (p < t.size() && noun_or_verb(t[p])) ++p;
  if (p >= t.size() || (t[p].lower != "on" && t[p].lower != "at")) return false;
  for (++p; p < t.size() && t[p].kind == TokenKind::Word && is_stop_word(t[p].lower);) ++p;
  if (p >= t.size() || t[p].kind != TokenKind::Word) return false;
  const int said = side_of_word(m, fold_word(bare_lower(t[p])));
  return said != 0 && said != own;
}

// "a 2 m wide strip", "0.4 m wide" of a beam: a length its measure word says is a section's width or
// depth measures the member across, so it is neither its span nor a position along it.
bool measures_across_the_span(const FitState& s, const FreeNumber& f, const InputSpec& in) {
  if (span_input(s) != &in && !is_position_input(s, in)) return false;
  const MeasureWords& m = s.subject.index.words.measures;
  const auto across = [&](const std::string& word) {
    const auto nouns = m.nouns_of.find(word);
    return nouns != m.nouns_of.end() && std::ranges::all_of(nouns->second, [&](const std::string& n) {
             return std::ranges::find(m.pair_order, n) != m.pair_order.end();
           });
  };
  const std::size_t after = f.token + 1 + (f.unit ? f.unit->tokens : 0);
  if (after < s.subject.tokens.size() && s.subject.tokens[after].kind == TokenKind::Word &&
      across(fold_word(bare_lower(s.subject.tokens[after]))))
    return true;
  return std::ranges::any_of(s.subject.phrases.of(f.token).own, [&](const WordPiece& w) { return across(w.word); });
}

// "a mass dropped onto its end from 50 mm": a length right after "from" is where something comes
// from, not a position measured from a point of the member; "from 1 m to 3 m" is a stretch of it.
bool height_it_comes_from(const FitState& s, const FreeNumber& f, const InputSpec& in) {
  const auto& t = s.subject.tokens;
  if (!is_position_input(s, in) || f.token == 0 || t[f.token - 1].lower != "from") return false;
  const std::size_t after = f.token + 1 + (f.unit ? f.unit->tokens : 0);
  return after >= t.size() || (t[after].lower != "to" && t[after].text != "-");
}

// "a ratio of 3", "a factor of 1.5": a plain number named by a head noun of a ratio or a factor
// right before it is no value of an input whose meaning has no such noun (the teeth on a gear), nor
// one the model lists as standing for its words ("torque coefficient" of a nut factor).
bool headed_as_another_ratio(const FitState& s, const FreeNumber& f, const InputSpec& in) {
  if (!unit_is_plain(f) || f.percent) return false;
  std::size_t p = f.token;
  while (p > 0 && (s.subject.tokens[p - 1].text == "=" || s.subject.tokens[p - 1].text == ":" ||
                   s.subject.tokens[p - 1].lower == "of"))
    --p;
  if (p == 0 || s.subject.tokens[p - 1].kind != TokenKind::Word) return false;
  const std::string head = fold_word(bare_lower(s.subject.tokens[p - 1]));
  const WordSet& own = input_words(s, in);
  return has_folded(s.subject.index.value_terms.compounds.heads, head) && !own.contains(head) &&
         !stands_for_input(s, head, in, own);
}

// "supports 6 m apart", "a beam 6 m long": a value its own measure word after it names a span is
// measured between two points, never a position from one, unless the position is that measure too
// ("the left part is 0.4 m long" of the length of part 1).
bool spans_as_no_position(const FitState& s, const FreeNumber& f, const InputSpec& in) {
  if (!is_position_input(s, in)) return false;
  const std::size_t after = f.token + 1 + (f.unit ? f.unit->tokens : 0);
  if (after >= s.subject.tokens.size() || s.subject.tokens[after].kind != TokenKind::Word) return false;
  const MeasureWords& m = s.subject.index.words.measures;
  const auto nouns = m.nouns_of.find(fold_word(bare_lower(s.subject.tokens[after])));
  if (nouns == m.nouns_of.end()) return false;
  const WordSet& own = input_words(s, in);
  const auto spans = [&](const std::string& n) { return s.subject.index.words.points.span_nouns.contains(n); };
  return std::ranges::any_of(nouns->second, spans) &&
         std::ranges::none_of(nouns->second, [&](const std::string& n) { return own.contains(n); });
}
}  // namespace

// Whether every word of the number's own phrase is a word of the input: a symbol written right
// before it ("Ma 150 N m", "ri 40 mm") says what it is, whatever its other words, but for a
// qualifier of the value that it does not say ("Se 200 MPa (rotating beam)").
bool passes_gate(const FitState& s, const FreeNumber& f, const InputSpec& in) {
  if (f.after_symbol) return qualifier_not_of_symbol(s, f.token - 1, f.token, in) == nullptr;
  return f.sized_label || word_not_of_input(s, f.token, in) == nullptr;
}

// Whether the number could be the input's value but for the gate.
bool fits_but_gate(const FitState& s, const FreeNumber& f, const InputSpec& in) {
  return fits_by_unit(s, f, in) && agreement(s, f.token, in).fits && !names_another_measure(s, f, in) &&
         !sided_size_of_a_mean(s, f, in) && !counts_another_thing(s, f, in) &&
         !counts_the_inputs_condition(s, f, in) && !inner_size_for_outer(s, f, in) &&
         !at_another_end(s, f, in) && !on_another_side(s, f, in) && !headed_as_another_ratio(s, f, in) &&
         !spans_as_no_position(s, f, in) && !measures_across_the_span(s, f, in) &&
         !pair_size_of_another_measure(s, f, in) && !listed_as_another_measure(s, f, in) &&
         !round_size_from_a_point(s, f, in);
}

bool fits(const FitState& s, const FreeNumber& f, const InputSpec& in) {
  return fits_but_gate(s, f, in) && passes_gate(s, f, in) && !height_it_comes_from(s, f, in);
}

}  // namespace mk::ask
