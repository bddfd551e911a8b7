// The numbers left once symbols, lists and thread sizes are read, placed on the numeric inputs
// by the words written around each: its label, its measure words, the part of a member and the
// point it is said of.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "ask/reader_english.h"
#include "asked/wanted_unit.h"
#include "num/constants.h"
#include "num/number_text.h"
#include "num/saturate.h"
#include "phrases/measure_words.h"
#include "placement/choice_words.h"
#include "placement/context_words.h"
#include "placement/counted_parts.h"
#include "placement/fit_values.h"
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

// A number goes to an input by its words only when they fit it half again better than any rival;
// a closer call is left unread (the reading is then incomplete) rather than guessed.
constexpr float kNumberPairRatio = 1.5f;
// A unit written after the last of a run of numbers is read for at most this many of them.
constexpr std::size_t kMaxSharedUnitRun = 2000;

struct FreeNumber {
  std::size_t token = 0;
  bool percent = false;
  std::optional<UnitReading> unit;
  std::vector<ContextWord> context;  // with the nouns its measure words stand for
  SizeName size = SizeName::None;    // whether its words name it a diameter or a radius
  std::optional<QuestionPoint> point;  // the point it is measured from ("0.4 m from the free end")
  bool spread = false;                 // a total force its words spread over a length
  std::string part;                    // the part it measures: "web" of "web 280 mm deep"
  bool parts = false;                  // that part written in the plural: "legs 80 mm long"
  int segment = 0;                     // the part of a member it is said of: "the left part is 0.4 m long"
  bool hollow = false;                 // its words say it sizes a hollow: "ID", "bore", "a 40 mm hole"
  bool wall = false;                   // its words name it a wall's thickness: "wall 8 mm", "8 mm thick"
  int size_pair = 0;                   // 1 or 2: the first or the second size of "50 x 100 mm"
  bool sized_label = false;            // its label is a symbol of a size: "r = 25 mm", "ri 40 mm"
  bool interface = false;              // it sizes the interface of parts fitted together
  bool after_symbol = false;           // written right after an input's symbol: "Ma 150 N m"
};

bool is_integral(double x) { return x - std::trunc(x) == 0.0; }

// Whether the value's own words name the input's quantity, and only it.
bool named_as_input(const FitState& s, std::size_t value, const InputSpec& in) {
  const std::vector<std::size_t>& named = s.phrases.of(value).quantities;
  if (named.empty()) return false;
  const std::vector<std::size_t> own = input_quantities(s.index.value_terms, in);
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

bool is_hollow_size(const FitState& s, const InputSpec& in) {
  const auto it = s.index.hollow_sizes.find(s.procedure.key);
  return it != s.index.hollow_sizes.end() && it->second.contains(in.symbol);
}

// "μ 0.1": a letter the model lists as the usual one of a quantity, right before the number, stands
// for that quantity's words.
void add_usual_letter_words(const FitState& s, std::size_t r, std::vector<ContextWord>& context) {
  if (r == 0 || s.tokens[r - 1].kind != TokenKind::Word) return;
  for (const Abbreviation& letter : s.index.words.stated_symbols)
    if (letter.written == s.tokens[r - 1].text)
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

// Whether the number could be the input's value by its unit, its kind and the part it is said of,
// whatever quantity its words name.
bool fits_by_unit(const FitState& s, const FreeNumber& f, const InputSpec& in) {
  if (!f.hollow && is_hollow_size(s, in)) return false;
  if (f.segment != 0) {
    const int own = s.input_segments[input_index(s, in)];
    if (own != 0 && own != f.segment) return false;
  }
  if (const Dimension* dim = measured_dimension(s.model, in.kind)) {
    if (!f.unit && !f.percent) return unitless_zero(s, s.tokens[f.token], in).has_value();
    if (f.spread) return takes_spread_total(s.index.words, in, *dim, f.unit->unit.dim);
    if (!f.unit || !(f.unit->unit.dim == *dim || counts_cycles_of(f.unit->unit.dim, *dim))) return false;
  } else if (!unit_is_plain(f) && !in_stated_unit(s.stated_units[input_index(s, in)], s.tokens[f.token].number, *f.unit)) {
    return false;
  }
  if (in.type == "integer") return is_integral(s.tokens[f.token].number) && !f.percent;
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

// Whether the input is the mean of a size ("mean coil diameter").
bool is_mean_size(const FitState& s, const InputSpec& in) {
  const std::optional<std::size_t> mean = s.index.value_terms.extremes.mean;
  return mean && std::ranges::find(quantities_of(s, in), *mean) != quantities_of(s, in).end();
}

// Whether the input is a coil's mean size whose outer or inner size, less or plus the strand the
// capability also takes, gives it (take_strand_off_sides).
bool mean_of_a_coil(const FitState& s, const InputSpec& in) {
  return is_mean_size(s, in) && strand_input(s);
}

// "a solid shaft (radius 30 mm)" is no radial interference: a number whose words name a measure but
// no quantity of the model goes to no input that is such a quantity, unless the input's own words
// name that measure ("mean coil diameter").
bool names_another_measure(const FitState& s, const FreeNumber& f, const InputSpec& in) {
  if (!s.phrases.of(f.token).quantities.empty() || quantities_of(s, in).empty()) return false;
  const MeasureWords& m = s.index.words.measures;
  // a coil's outer or inner size gives its mean one (take_strand_off_sides)
  const bool sided_mean = mean_of_a_coil(s, in);
  std::optional<WordSet> own;
  for (const ContextWord& w : f.context) {
    if (!is_measure_noun(m, w.word)) continue;
    if (sided_mean && (m.outer.contains(w.word) || m.inner.contains(w.word) || m.hollow.contains(w.word))) continue;
    if (!own) {
      own.emplace();
      for (const Token& t : s.texts.of(s.procedure, in).meaning)
        if (t.kind == TokenKind::Word) own->insert(fold_word(bare_lower(t)));
    }
    if (!own->contains(w.word)) return true;
  }
  return false;
}

// "coiled to an outside diameter of 54 mm", "45 mm inside coil diameter" are no mean coil diameter:
// a number whose words say it is an outer or an inner size goes to no input that is the mean of a
// size, unless the capability takes the strand between them (take_strand_off_sides).
bool sided_size_of_a_mean(const FitState& s, const FreeNumber& f, const InputSpec& in) {
  if (!is_mean_size(s, in) || mean_of_a_coil(s, in)) return false;
  return side_said(s.index.words.measures, f.context) != 0;
}

// A number whose words name a quantity goes only to an input of that quantity, or of one the model
// relates it to: "modulus of rigidity 77 GPa" is never a Young's modulus, whatever its unit.
// "an 18-tooth pinion", "54 teeth": a count noun written right after the number.
bool count_noun_after(const FitState& s, std::size_t r) {
  const auto& t = s.tokens;
  std::size_t p = r + 1;
  if (p < t.size() && t[p].text == "-" && !t[p].space_before) ++p;
  if (p >= t.size() || t[p].kind != TokenKind::Word) return false;
  return s.index.words.measures.counts.contains(split_pieces(t[p].lower, '-').front());
}

// A count is its own noun's: "an 18-tooth pinion" is a number of teeth, never a factor whose
// remark says it is found from the tooth count.
bool counts_another_thing(const FitState& s, const FreeNumber& f, const InputSpec& in) {
  if (!count_noun_after(s, f.token)) return false;
  for (const std::string& w : index_words(meaning_without_remarks(in.meaning)))
    if (s.index.words.measures.counts.contains(w)) return false;
  return true;
}

// "hub bore diameter 50 mm" is no outer radius of the hub: a value whose words say it sizes the
// inside of a body goes to no input whose meaning names only the outside.
bool inner_size_for_outer(const FitState& s, const FreeNumber& f, const InputSpec& in) {
  const MeasureWords& m = s.index.words.measures;
  if (!f.hollow || f.wall) return false;  // a wall lies between the two sizes
  bool outer = false, inner = false;
  for (const Token& t : s.texts.of(s.procedure, in).meaning) {
    if (t.kind != TokenKind::Word) continue;
    const std::string w = fold_word(bare_lower(t));
    outer = outer || m.outer.contains(w);
    inner = inner || m.inner.contains(w) || m.hollow.contains(w);
  }
  return outer && !inner;
}

// The words bound to a value after it, to the next value or clause mark, that a value is said at.
constexpr std::size_t kEndWordsAfterValue = 4;

// "rising to 6 kN/m at the free end" for the intensity at the fixed end: the value's words after it
// say it is at another end of the member than the input's meaning.
bool at_another_end(const FitState& s, const FreeNumber& f, const InputSpec& in) {
  const EndWords& ends = s.index.words.ends;
  const std::size_t from = f.token + 1 + (f.unit ? f.unit->tokens : 0);
  // a position measured from an end ("0.5 m from the free end") is read with the positions
  if (is_position_input(s, in) || from >= s.tokens.size() || s.tokens[from].lower != "at") return false;
  int own = 0;
  for (const std::string& w : s.texts.of(s.procedure, in).meaning_words)
    if ((own = end_condition(ends, w)) != 0) break;
  if (own == 0) return false;
  const auto& t = s.tokens;
  for (std::size_t p = from + 1; p < t.size() && p <= from + kEndWordsAfterValue; ++p) {
    if (t[p].kind != TokenKind::Word) return false;
    const int said = end_condition(ends, t[p].lower);
    if (said != 0) return said != own && p + 1 < t.size() && ends.nouns.contains(t[p + 1].lower);
  }
  return false;
}

// "6 kN/m at the wall to zero at the tip": a zero said at the other end of the member than a value
// placed on an input said at one end is where that load falls to nothing, the shape the
// capability takes; it is read as such and is no value left over.
void drop_zeros_at_the_other_end(const FitState& s, const std::vector<FreeNumber>& numbers,
                                 const std::vector<const InputSpec*>& inputs, PairAssignment& a) {
  std::erase_if(a.rows_left, [&](std::size_t r) {
    const FreeNumber& f = numbers[r];
    if (s.tokens[f.token].number != 0.0 || f.unit) return false;
    return std::ranges::any_of(a.pairs, [&](const std::pair<std::size_t, std::size_t>& pair) {
      return s.tokens[numbers[pair.first].token].number != 0.0 && at_another_end(s, f, *inputs[pair.second]);
    });
  });
}

// "a ratio of 3", "a factor of 1.5": a plain number named by a head noun of a ratio or a factor
// right before it is no value of an input whose meaning has no such noun (the teeth on a gear).
bool headed_as_another_ratio(const FitState& s, const FreeNumber& f, const InputSpec& in) {
  if (!unit_is_plain(f) || f.percent) return false;
  std::size_t p = f.token;
  while (p > 0 && (s.tokens[p - 1].text == "=" || s.tokens[p - 1].text == ":" || s.tokens[p - 1].lower == "of")) --p;
  if (p == 0 || s.tokens[p - 1].kind != TokenKind::Word) return false;
  const std::string head = fold_word(bare_lower(s.tokens[p - 1]));
  return has_folded(s.index.value_terms.compounds.heads, head) && !input_words(s, in).contains(head);
}

// "supports 6 m apart", "a beam 6 m long": a value its own measure word after it names a span is
// measured between two points, never a position from one, unless the position is that measure too
// ("the left part is 0.4 m long" of the length of part 1).
bool spans_as_no_position(const FitState& s, const FreeNumber& f, const InputSpec& in) {
  if (!is_position_input(s, in)) return false;
  const std::size_t after = f.token + 1 + (f.unit ? f.unit->tokens : 0);
  if (after >= s.tokens.size() || s.tokens[after].kind != TokenKind::Word) return false;
  const MeasureWords& m = s.index.words.measures;
  const auto nouns = m.nouns_of.find(fold_word(bare_lower(s.tokens[after])));
  if (nouns == m.nouns_of.end()) return false;
  const WordSet& own = input_words(s, in);
  const auto spans = [&](const std::string& n) { return s.index.words.points.span_nouns.contains(n); };
  return std::ranges::any_of(nouns->second, spans) &&
         std::ranges::none_of(nouns->second, [&](const std::string& n) { return own.contains(n); });
}

// Whether every word of the number's own phrase is a word of the input: a symbol written right
// before it ("Ma 150 N m", "ri 40 mm") says what it is, whatever its other words.
bool passes_gate(const FitState& s, const FreeNumber& f, const InputSpec& in) {
  return f.after_symbol || f.sized_label || word_not_of_input(s, f.token, in) == nullptr;
}

// Whether the number could be the input's value but for the gate.
bool fits_but_gate(const FitState& s, const FreeNumber& f, const InputSpec& in) {
  return fits_by_unit(s, f, in) && agreement(s, f.token, in).fits && !names_another_measure(s, f, in) &&
         !sided_size_of_a_mean(s, f, in) && !counts_another_thing(s, f, in) && !inner_size_for_outer(s, f, in) &&
         !at_another_end(s, f, in) && !headed_as_another_ratio(s, f, in) && !spans_as_no_position(s, f, in);
}

bool fits(const FitState& s, const FreeNumber& f, const InputSpec& in) {
  return fits_but_gate(s, f, in) && passes_gate(s, f, in);
}

// A whole number glued to one or two letters that are no unit is part of a name ("3D"), not a
// stated value.
bool glued_to_a_name(const std::vector<Token>& t, std::size_t r) {
  if (r + 1 >= t.size() || t[r + 1].kind != TokenKind::Word || t[r + 1].space_before) return false;
  const std::string& w = t[r + 1].text;
  if (w.size() > 2 || !is_integral(t[r].number)) return false;
  return std::all_of(w.begin(), w.end(), text::is_ascii_letter);
}

// Whether the number's own label stands just before it ("OD 60 mm", "length 2 m", "d = 40 mm"):
// a word of an input of the capability, or a measure word, with at most "=" or ":" between.
bool labelled_before(const FitState& s, const WordSet& input_vocabulary, std::size_t r) {
  std::size_t p = r;
  while (p > 0 && (s.words[p - 1].text == "=" || s.words[p - 1].text == ":")) --p;
  if (p == 0 || s.words[p - 1].kind != TokenKind::Word) return false;
  std::vector<ContextWord> label = context_words(s.words, p, 0, p - 1, p);
  if (label.empty()) return false;
  add_measure_nouns(s.index.words.measures, label);
  for (const ContextWord& w : label)
    if (input_vocabulary.contains(w.word)) return true;
  return false;
}

// The bounds of each number's context: a label of one or two words written between two numbers
// with nothing else between them is said of one of the two, of the next when the question writes each label
// before its value ("OD 60 mm ID 50 mm"), else of the previous ("2 m long 40 mm in diameter").
constexpr std::size_t kMaxLabelWords = 2;

struct ContextBounds {
  std::size_t first = 0, last = SIZE_MAX;
};

// The words of the capability's number inputs.
WordSet number_input_vocabulary(const FitState& s) {
  WordSet vocabulary;
  for (const InputSpec& in : s.procedure.inputs)
    if (is_number_input(in)) {
      const WordSet& words = input_words(s, in);
      vocabulary.insert(words.begin(), words.end());
    }
  return vocabulary;
}

std::vector<ContextBounds> context_bounds(const FitState& s, const std::vector<std::size_t>& numbers) {
  std::optional<WordSet> vocabulary;  // read for the first label that needs it
  std::vector<ContextBounds> bounds(numbers.size());
  for (std::size_t k = 0; k + 1 < numbers.size(); ++k) {
    const std::size_t left = numbers[k], right = numbers[k + 1];
    const std::size_t gap = left + unit_or_percent_tokens_after(s.tokens, left) + 1;
    if (gap >= right) continue;
    // "50 mm outside diameter with 5 mm wall": a label and then a clause opener; the label is the
    // first value's, the clause the second's.
    // "crank of 50 mm radius at 45 degrees": "at" right after the first value's label opens the second
    std::size_t opener = right;
    bool labelled = true;  // only words since the first value
    for (std::size_t p = gap; p < right && p <= gap + kMaxLabelWords; ++p) {
      if (opens_next_value(s.words[p]) || (labelled && p > gap && p + 1 == right && s.words[p].lower == "at")) {
        opener = p;
        break;
      }
      labelled = labelled && s.words[p].kind == TokenKind::Word;
    }
    if (opener > gap && opener < right && opener + 1 == right) bounds[k + 1].first = right;
    bool label_only = right - gap <= kMaxLabelWords;
    for (std::size_t p = gap; p < right; ++p)
      label_only = label_only && s.words[p].kind == TokenKind::Word && !ends_value_words(s.words[p]) &&
                   !is_stop_word(fold_word(bare_lower(s.words[p])));
    if (!label_only) continue;
    if (!vocabulary) vocabulary = number_input_vocabulary(s);
    if (labelled_before(s, *vocabulary, left))
      bounds[k].last = gap;
    else
      bounds[k + 1].first = right;
  }
  return bounds;
}

bool is_size_token(const MeasureWords& measures, const Token& t) {
  return t.kind == TokenKind::Word && is_size_word(measures, fold_word(bare_lower(t)));
}

// Whether a value's own words name it a wall's thickness: a wall noun among them ("wall
// thickness 8 mm"), or a measure word standing for one right after it ("8 mm thick"). Before a
// noun such a word only describes the member ("the thick steel cylinder"), and sizes nothing.
bool names_wall(const FitState& s, const std::vector<ContextWord>& written, std::size_t after) {
  const MeasureWords& m = s.index.words.measures;
  if (std::any_of(written.begin(), written.end(), [&](const ContextWord& w) { return m.wall.contains(w.word); }))
    return true;
  if (after >= s.words.size() || s.words[after].kind != TokenKind::Word) return false;
  const auto nouns = m.nouns_of.find(fold_word(bare_lower(s.words[after])));
  return nouns != m.nouns_of.end() &&
         std::any_of(nouns->second.begin(), nouns->second.end(), [&](const std::string& n) { return m.wall.contains(n); });
}

// "web 280 mm deep": the part a measure word after a value says the value measures, folded; empty
// when the value is not written so.
std::string measured_part(const FitState& s, std::size_t r, std::size_t span) {
  const auto& w = s.words;
  if (r == 0 || r + span + 1 >= w.size() || !is_size_token(s.index.words.measures, w[r + span + 1])) return {};
  const Token& part = w[r - 1];
  if (part.kind != TokenKind::Word || is_size_token(s.index.words.measures, part)) return {};
  std::string folded = fold_word(bare_lower(part));
  if (is_stop_word(folded)) return {};
  return folded;
}

// "legs 80 mm long and 6 mm thick", "flange width 120 mm and thickness 10 mm": two measures of one
// subject joined by "and". The words before the first value name the subject of both, so the
// second value, whose own words are only its measure and stop at the "and", takes them too (all but
// the first value's own measure words).
struct SharedSubject {
  std::vector<ContextWord> words;
  std::string part;
};

SharedSubject shared_subject(const FitState& s, const std::vector<std::size_t>& positions,
                             const std::vector<ContextBounds>& bounds, std::size_t k) {
  if (k == 0) return {};
  const auto& w = s.words;
  std::size_t p = positions[k];
  for (std::size_t label = 0; label < kMaxLabelWords && p > 0 && is_size_token(s.index.words.measures, w[p - 1]); ++label) --p;
  if (p == 0 || w[p - 1].lower != "and") return {};
  const std::size_t joint = p - 1;
  const std::size_t q = positions[k - 1];
  const std::size_t span = unit_or_percent_tokens_after(s.tokens, q);
  const std::size_t after = q + span + 1;
  if (joint != after && !(joint == after + 1 && is_size_token(s.index.words.measures, w[after]))) return {};
  SharedSubject subject{{}, measured_part(s, q, span)};
  for (ContextWord& c : context_words(w, q, span, bounds[k - 1].first, q))
    if (!is_size_word(s.index.words.measures, c.word)) subject.words.push_back(std::move(c));
  return subject;
}

// The number after the one at `at` in a written run ("80, -40 and 20", "60 and 40"): the next
// number, joined by "," or "and", that no reader has taken; none where the run ends.
std::optional<std::size_t> next_in_run(const FitState& s, std::size_t at) {
  const auto& t = s.tokens;
  std::size_t p = at + 1;
  const std::size_t joint = p;
  if (p < t.size() && t[p].text == ",") ++p;
  if (p < t.size() && t[p].lower == "and") ++p;
  if (p == joint || p >= t.size() || t[p].kind != TokenKind::Number || s.used[p]) return std::nullopt;
  return p;
}

// "80, -40 and 20 MPa", "diameters of 60 and 40 mm", "moments of inertia of 2 and 6 kg m^2":
// numbers written one after another with the unit only after the last are each in that unit.
// Two numbers are so read only under a plural noun that names them together.
std::optional<UnitReading> unit_written_after_the_next(const FitState& s, std::size_t r) {
  const auto& t = s.tokens;
  std::size_t start = r;  // the run's first number: back over numbers without a unit of their own
  for (std::size_t p = r; p > 0;) {
    std::size_t q = p - 1;
    if (t[q].lower == "and" && q > 0) --q;
    if (t[q].text == "," && q > 0) --q;
    if (q + 1 == p || t[q].kind != TokenKind::Number || s.used[q] || read_unit_after(t, q) ||
        next_in_run(s, q) != p)
      break;
    start = p = q;
  }
  std::size_t count = 1;
  std::optional<UnitReading> unit;
  for (std::size_t p = start; !unit;) {
    const auto next = next_in_run(s, p);
    if (!next || count == kMaxSharedUnitRun) return std::nullopt;
    p = *next;
    ++count;
    unit = read_unit_after(t, p);
  }
  if (count >= 3) return unit;
  // "moments of inertia 3 and 5 kg m^2": the plural noun anywhere in the words bound to the run
  for (std::size_t p = start; p > phrase_start(t, start); --p) {
    if (t[p - 1].kind != TokenKind::Word) continue;
    const std::string noun = bare_lower(t[p - 1]);
    if (fold_word(noun) != noun && noun.ends_with("s")) return unit;
  }
  return std::nullopt;
}

// "a 150 mm stroke": the words of the quantities the model relates the value's quantity to ("crank
// radius"), so the words tell which input it goes to as they would had the question named that one.
void add_related_quantities(const FitState& s, std::size_t value, std::vector<ContextWord>& context) {
  const ValueTerms& terms = s.index.value_terms;
  for (std::size_t q : s.phrases.of(value).quantities)
    for (const QuantityRelation& r : terms.relations)
      if (r.from == q && (r.rule == RelationRule::Scale || r.rule == RelationRule::Complement))
        for (std::string& w : index_words(terms.quantities[r.to].name)) context.push_back({std::move(w), 1.0f});
}

// "The radius of the solid circular section is 25 mm": the size noun of a value's own phrase may
// stand further back than its near words. The nearest one back to the phrase's start says it.
SizeName size_named_in_phrase(const MeasureWords& measures, const std::vector<Token>& t, std::size_t at) {
  for (std::size_t p = at; p > phrase_start(t, at); --p) {
    if (t[p - 1].kind != TokenKind::Word) continue;
    for (const std::string& piece : token_pieces(t[p - 1])) {
      if (measures.names_radius(piece)) return SizeName::Radius;
      if (measures.names_diameter(piece)) return SizeName::Diameter;
    }
  }
  return SizeName::None;
}

// Whether a size noun stands after the words of the quantity the value's phrase names, or heads
// the compound they qualify ("mean coil radius"), before the value.
bool size_after_phrase(const MeasureWords& measures, const std::vector<Token>& t, const ValuePhrase& phrase,
                       std::size_t value) {
  if (phrase.last >= value) return false;
  for (std::size_t p = phrase.compound.empty() ? phrase.last + 1 : phrase.first; p < value; ++p)
    for (const std::string& piece : token_pieces(t[p]))
      if (measures.names_radius(piece) || measures.names_diameter(piece)) return true;
  return false;
}

// "a solid circular section 30 mm in radius": the size noun written right after the value is its
// own, whatever size the words before it name ("second moment of area about a diameter of ...").
SizeName size_noun_after(const MeasureWords& measures, const std::vector<Token>& t, std::size_t after) {
  const std::string noun = word_after_value(t, after);
  if (noun.empty()) return SizeName::None;
  if (noun == measures.radius) return SizeName::Radius;
  if (noun == measures.diameter) return SizeName::Diameter;
  return SizeName::None;
}

// Whether the folded word names a side of a body ("outside", "inner").
bool is_side_word(const MeasureWords& measures, const std::string& word) {
  return std::ranges::any_of(measures.symbol_sides, [&](const std::vector<std::string>& side) {
    return std::ranges::find(side, word) != side.end();
  });
}

// "100 mm outside and 50 mm inside diameter": two values, each with its side word, share the size
// noun written after the second. The size that noun names is the first value's too.
SizeName size_shared_with_next(const MeasureWords& measures, const std::vector<Token>& t, std::size_t after) {
  const auto side_at = [&](std::size_t p) {
    return p < t.size() && t[p].kind == TokenKind::Word && is_side_word(measures, fold_word(bare_lower(t[p])));
  };
  if (!side_at(after) || after + 2 >= t.size() || t[after + 1].lower != "and" || t[after + 2].kind != TokenKind::Number)
    return SizeName::None;
  const auto unit = read_unit_after(t, after + 2);
  const std::size_t side = after + 3 + (unit ? unit->tokens : 0);
  if (!side_at(side)) return SizeName::None;
  return size_noun_after(measures, t, side + 1);
}

// "the gear, with 60 teeth, meshes with a pinion": the noun a clause opened by "with" follows across a
// comma is what the value in that clause is of, whatever noun the words after it name.
std::string noun_set_off_before(const std::vector<Token>& t, std::size_t value) {
  const std::size_t p = phrase_start(t, value);
  if (p < 2 || p >= value || t[p - 1].text != "," || t[p].kind != TokenKind::Word ||
      !in_word_list(t[p].lower, SET_OFF_OPENERS))
    return {};
  const Token& noun = t[p - 2];
  if (noun.kind != TokenKind::Word) return {};
  const std::string folded = fold_word(bare_lower(noun));
  return is_stop_word(folded) ? std::string() : folded;
}

// "50 x 100 mm", "60 by 120 mm", "40 mm x 80 mm": the number at `r`, without a unit or with one of
// length, joined by one of those marks to the next number, written with a unit of length. Both are
// sizes in that unit. The position of the second number, when they are such a pair.
std::optional<std::size_t> size_pair_second(const FitState& s, std::size_t r) {
  const auto& t = s.tokens;
  const MeasureWords& m = s.index.words.measures;
  const auto length_after = [&](std::size_t p) -> std::optional<std::size_t> {
    const auto unit = read_unit_after(t, p);
    if (!unit || unit->unit.dim != kLengthDimension) return std::nullopt;
    return unit->tokens;
  };
  const auto own = read_unit_after(t, r);
  if (own && !length_after(r)) return std::nullopt;
  const std::size_t joint = r + 1 + (own ? own->tokens : 0), second = joint + 1;
  if (m.pair_order.size() != 2 || second >= t.size() || t[second].kind != TokenKind::Number || s.used[second] ||
      !in_word_list(t[joint].lower, SIZE_JOINTS))
    return std::nullopt;
  // "100 x 75 x 10 mm" writes three sizes (an angle's legs and thickness), no pair
  if (r >= 1 && in_word_list(t[r - 1].lower, SIZE_JOINTS)) return std::nullopt;
  const auto tail = length_after(second);
  if (!tail) return std::nullopt;
  const std::size_t next = second + 1 + *tail;
  if (own && next + 1 < t.size() && in_word_list(t[next].lower, SIZE_JOINTS) && t[next + 1].kind == TokenKind::Number)
    return std::nullopt;
  return second;
}

// The first number of the pair whose second is at `r`, if there is one.
std::optional<std::size_t> size_pair_first(const FitState& s, std::size_t r) {
  constexpr std::size_t kLongestPairGap = 8;  // a unit's tokens and the joint
  for (std::size_t q = r; q > 0 && r - q < kLongestPairGap; --q)
    if (s.tokens[q - 1].kind == TokenKind::Number) return size_pair_second(s, q - 1) == r ? std::optional(q - 1) : std::nullopt;
  return std::nullopt;
}

// The measure noun a word is or stands for ("deep": depth), or empty.
std::string measure_noun(const MeasureWords& m, const Token& t) {
  if (t.kind != TokenKind::Word) return {};
  const std::string w = fold_word(bare_lower(t));
  if (m.nouns.contains(w)) return w;
  const auto it = m.nouns_of.find(w);
  return it == m.nouns_of.end() || it->second.empty() ? std::string() : it->second.front();
}

// "(depth x width)" after a pair, "width x depth = ..." before it: two measure nouns joined as the
// sizes are, which say their order; else the order the model writes such a pair in.
std::vector<std::string> size_pair_order(const FitState& s, std::size_t first) {
  const auto& t = s.tokens;
  const MeasureWords& m = s.index.words.measures;
  const auto names_at = [&](std::size_t p) -> std::vector<std::string> {
    if (p + 2 >= t.size() || !in_word_list(t[p + 1].lower, SIZE_JOINTS)) return {};
    std::string a = measure_noun(m, t[p]), b = measure_noun(m, t[p + 2]);
    if (a.empty() || b.empty() || a == b) return {};
    return {a, b};
  };
  const std::size_t second = *size_pair_second(s, first);
  std::size_t after = second + 1 + read_unit_after(t, second)->tokens;
  if (after < t.size() && t[after].text == "(") ++after;
  if (std::vector<std::string> said = names_at(after); !said.empty()) return said;
  std::size_t before = first;
  while (before > 0 && (t[before - 1].text == "=" || t[before - 1].text == ":")) --before;
  if (before >= 3)
    if (std::vector<std::string> said = names_at(before - 3); !said.empty()) return said;
  return m.pair_order;
}

// The first and the second size of such a pair are the measures their order says: its own words
// stand for any other measure its neighbours name.
void read_size_pair(const FitState& s, std::size_t r, FreeNumber& f) {
  const std::optional<std::size_t> first = size_pair_second(s, r) ? std::optional(r) : size_pair_first(s, r);
  if (!first) return;
  f.size_pair = *first == r ? 1 : 2;
  const std::vector<std::string> order = size_pair_order(s, *first);
  std::erase_if(f.context, [&](const ContextWord& w) {
    return is_size_word(s.index.words.measures, w.word) || in_word_list(w.word, SIZE_JOINTS);
  });
  f.context.push_back({order[static_cast<std::size_t>(f.size_pair - 1)], 1.0f});
}

// "Read b = 50 mm and h = 100 mm: '50 x 100 mm' is width by depth": the note for a size pair placed.
void note_size_pair(FitState& s, const std::vector<FreeNumber>& numbers, const PairAssignment& a,
                    const std::vector<const InputSpec*>& inputs) {
  std::vector<std::pair<std::size_t, const InputSpec*>> placed;
  for (const auto& [r, c] : a.pairs)
    if (numbers[r].size_pair != 0) placed.emplace_back(numbers[r].token, inputs[c]);
  if (placed.size() != 2) return;
  std::sort(placed.begin(), placed.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
  const auto& t = s.tokens;
  const std::size_t first = placed[0].first, second = placed[1].first;
  if (size_pair_second(s, first) != second) return;
  const std::string unit = read_unit_after(t, second)->text;
  const auto own = read_unit_after(t, first);
  const std::vector<std::string> order = size_pair_order(s, first);
  s.reading.notes.push_back(placed[0].second->symbol + " = " + t[first].text + " " + (own ? own->text : unit) + " and " +
                            placed[1].second->symbol + " = " + t[second].text + " " + unit + ": '" +
                            text_of(t, first, second + 1 + read_unit_after(t, second)->tokens) + "' is the " +
                            order[0] + " by the " + order[1]);
}

// The weight of the words a symbol written as a value's label stands for, as of a label's own words.
constexpr float kSizedSymbolWeight = 1.5f;

// "ri 40 mm", "Di = 1.2 m": adds the side and size the value's label stands for, when the label is no
// symbol of the capability's own; gives whether it is such a label.
bool add_sized_symbol_words(const FitState& s, std::size_t r, std::vector<ContextWord>& context) {
  std::size_t p = r;
  while (p > 0 && (s.tokens[p - 1].text == "=" || s.tokens[p - 1].text == ":")) --p;
  if (p == 0 || s.tokens[p - 1].kind != TokenKind::Word || input_written_as(s, s.tokens[p - 1])) return false;
  std::vector<std::string> words = sized_symbol_words(s.index.words.measures, s.tokens[p - 1]);
  for (std::string& w : words) context.push_back({std::move(w), kSizedSymbolWeight});
  return !words.empty();
}

// The weight of the interface's noun added to a value that sizes it, as of a label's own words.
constexpr float kInterfaceWeight = 1.5f;

// "a 200 kg fan": the nouns of the thing a kind of it is ("machine"), as words of the value's own.
void add_object_kinds(const ModelWords& words, std::vector<ContextWord>& context) {
  const std::size_t written = context.size();
  for (std::size_t i = 0; i < written; ++i)
    if (const auto kinds = words.object_kinds.find(context[i].word); kinds != words.object_kinds.end())
      for (const std::string& noun : kinds->second) context.push_back({noun, context[i].weight});
}

// "a solid shaft 100 mm in diameter" pressed into a hub, "the hub's bore 50 mm": the outer size of
// the part that fits inside, or the inner size of the part it fits into, sizes the interface. The
// part is the nearest noun the value is said of that names one.
bool sizes_the_interface(const FitState& s, const FreeNumber& f) {
  const FitWords& fits = s.index.words.fits;
  if (fits.interface.empty()) return false;
  std::vector<std::string> nouns = s.phrases.of(f.token).subjects;
  for (const ContextWord& w : f.context) nouns.push_back(w.word);
  for (const std::string& noun : nouns) {
    if (fits.inside.contains(noun)) return !f.hollow;
    if (fits.outside.contains(noun)) return f.hollow;
  }
  return false;
}

std::vector<FreeNumber> free_numbers(const FitState& s) {
  std::vector<std::size_t> positions;
  const auto& t = s.tokens;
  for (std::size_t r = 0; r < t.size(); ++r) {
    if (t[r].kind != TokenKind::Number || s.used[r] || (r > 0 && t[r - 1].text == "^")) continue;
    if (!read_unit_after(t, r) && glued_to_a_name(t, r)) continue;
    if (numbers_a_segment(s.index.words.segments, t, r)) continue;
    positions.push_back(r);
  }
  bool in_segments = false;
  for (int part : s.input_segments) in_segments = in_segments || part != 0;
  const std::vector<int> segments = in_segments ? segment_scopes(s.index.words.segments, t) : std::vector<int>(t.size(), 0);
  const std::vector<ContextBounds> bounds = context_bounds(s, positions);
  bool has_position = false;
  for (const InputSpec& in : s.procedure.inputs) has_position = has_position || is_position_input(s, in);
  std::vector<FreeNumber> out;
  for (std::size_t k = 0; k < positions.size(); ++k) {
    const std::size_t r = positions[k];
    FreeNumber f;
    f.token = r;
    f.percent = r + 1 < t.size() && t[r + 1].text == "%";
    f.unit = read_unit_after(t, r);
    const std::size_t span = f.percent ? 1 : (f.unit ? f.unit->tokens : 0);
    // "Shaft diameter: Ma 150 N m": a number written right after an input's symbol is said of it,
    // whatever a heading before the symbol names
    const bool after_symbol = r > 0 && t[r - 1].kind == TokenKind::Word && text::count_chars(t[r - 1].text) >= 2 &&
                              find_by(s.procedure.inputs, &InputSpec::symbol, t[r - 1].text) != nullptr;
    if (!f.unit && !f.percent) f.unit = unit_written_after_the_next(s, r);
    if (!f.unit && !f.percent) f.unit = unit_for_run(t, r);
    f.after_symbol = after_symbol;
    if (!f.unit && !f.percent && after_symbol) f.unit = unit_after_symbol_chain(s, r);
    if (const auto second = size_pair_second(s, r); !f.unit && !f.percent && second)
      f.unit = read_unit_after(t, *second);
    f.context = context_words(s.words, r, span, after_symbol ? r - 1 : bounds[k].first, bounds[k].last);
    if (std::string noun = noun_set_off_before(t, r); !noun.empty()) f.context.insert(f.context.begin(), {std::move(noun), 1.0f});
    add_usual_letter_words(s, r, f.context);
    f.sized_label = add_sized_symbol_words(s, r, f.context);
    f.part = measured_part(s, r, span);
    f.segment = segments[r];
    f.parts = !f.part.empty() && s.words[r - 1].lower != f.part;
    SharedSubject subject = shared_subject(s, positions, bounds, k);
    for (ContextWord& c : subject.words) f.context.push_back(std::move(c));
    if (f.part.empty() && r + span + 1 < t.size() && is_size_token(s.index.words.measures, s.words[r + span + 1])) f.part = subject.part;
    f.size = size_noun_after(s.index.words.measures, t, r + span + 1);
    if (f.size == SizeName::None) f.size = size_shared_with_next(s.index.words.measures, t, r + span + 1);
    if (f.size == SizeName::None) f.size = size_name(s.index.words.measures, f.context);
    if (f.size == SizeName::None) f.size = size_named_in_phrase(s.index.words.measures, s.tokens, r);
    // "a hub 100 mm in outside diameter with a radial interference of 0.025 mm": a value whose own
    // words name its quantity is that quantity, not the size a neighbour's words name.
    // "mean coil radius 20 mm": a size noun between the quantity's words and the value is its own.
    if (s.phrases.names_quantity(r) && !size_after_phrase(s.index.words.measures, t, s.phrases.of(r), r))
      f.size = SizeName::None;
    if (f.size == SizeName::None && f.unit && f.unit->unit.dim == kLengthDimension &&
        !s.phrases.of(r).part_size.empty()) {
      const ContextWord implied{s.phrases.of(r).part_size, 1.0f};
      f.size = size_name(s.index.words.measures, {implied});
      // A size other than a round one ("a 4 m beam" is how long the beam is) is a word of the value's own.
      if (f.size == SizeName::None) f.context.push_back(implied);
    }
    f.spread = f.unit && f.unit->unit.dim == kForceDimension && says_spread(s.index.words, f.context);
    const bool wall = names_wall(s, f.context, r + span + 1);
    // only a length is a wall's thickness: "a 12 mm wall under 3 MPa" is no wall of 3 MPa
    f.wall = f.unit && f.unit->unit.dim == kLengthDimension && wall;
    add_measure_nouns(s.index.words.measures, f.context);
    read_size_pair(s, r, f);
    // "the thick steel cylinder is 100 mm": the thickness that word stands for is not this value.
    if (!wall)
      std::erase_if(f.context, [&](const ContextWord& w) { return s.index.words.measures.wall.contains(w.word); });
    add_related_quantities(s, f.token, f.context);
    add_object_kinds(s.index.words, f.context);
    f.hollow = names_the_void(s.index.words.measures, f.context) && side_said(s.index.words.measures, f.context) < 0;
    f.interface = f.unit && f.unit->unit.dim == kLengthDimension && f.size != SizeName::None &&
                  sizes_the_interface(s, f);
    if (f.interface) f.context.push_back({s.index.words.fits.interface, kInterfaceWeight});
    if (has_position && f.unit) f.point = question_point(s.index.words.points, s.words, r, span);
    // The words naming the point a number is measured from say where it is measured from, not
    // what it is: "0.4 m from the free end" is no free-end quantity.
    if (f.point) {
      f.context = context_words(s.words, r, span, bounds[k].first, std::min(bounds[k].last, f.point->from));
      add_measure_nouns(s.index.words.measures, f.context);
    }
    out.push_back(std::move(f));
  }
  return out;
}

bool described_by_no_word(const InputSpec& in) {
  for (const std::string& w : index_words(in.meaning))
    if (!is_list_noun(w) && text::count_chars(w) > 1) return false;
  return true;
}

// The words written right after another value and its unit ("bore" of "a 100 mm bore under 100
// MPa"): they are said of that value, not of the one at `value`.
WordSet nouns_of_other_values(const std::vector<Token>& tokens, std::size_t value) {
  WordSet out;
  const std::size_t own = value + unit_tokens_after(tokens, value) + 1;
  for (std::size_t p = 1; p < tokens.size(); ++p)
    if (p != own && tokens[p].kind == TokenKind::Word && ends_a_value(tokens, p - 1))
      out.insert(fold_word(bare_lower(tokens[p])));
  return out;
}

// A lone number left with a lone required input that no word describes.
bool lone_leftover_fits(const FitState& s, const FreeNumber& f, const std::vector<float>& row, const InputSpec& in) {
  if (!agreement(s, f.token, in).fits || !passes_gate(s, f, in)) return false;
  for (float x : row)
    if (x != 0.0f) return false;
  if (measured_dimension(s.model, in.kind)) return false;
  if (in.type == "integer" && !is_integral(s.tokens[f.token].number)) return false;
  if (!unit_is_plain(f) || !described_by_no_word(in)) return false;
  for (const OutputSpec& o : s.procedure.outputs)
    if (context_score(f.context, word_set(index_words(o.meaning)), s.index.idf) > 0.0f) return false;
  return true;
}

// "forcing at 25 Hz" for an angular frequency: 25 cycles a second, each a turn, and the reading says so.
InputValue turns_of_cycles(FitState& s, const InputSpec& in, const std::string& written, double per_second) {
  const std::string turns = num::format_significant(per_second, 12) + " rev/s";
  s.reading.notes.push_back(in.symbol + " = " + turns + " = " + num::format_significant(per_second * 2.0 * num::kPi, 12) +
                            " rad/s: the question gives " + written + ", cycles a second, each one turn");
  return InputValue::text(turns);
}

InputValue number_value(FitState& s, const FreeNumber& f, const InputSpec& in) {
  const Token& t = s.tokens[f.token];
  if (f.spread) s.spread_totals.insert(in.symbol);  // divided by the span once every value is placed
  if (const QuantityRelation* relation = agreement(s, f.token, in).relation) {
    const bool measured = measured_dimension(s.model, in.kind) != nullptr;
    const std::string unit = f.unit && measured ? f.unit->text : "";
    const ScaledValue v = relation->rule == RelationRule::Complement
                              ? complement_value(s, in, f.token, t.number, f.percent)
                              : scaled_value(s, in, f.token, *relation, t.number, unit);
    return measured ? InputValue::text(v.text) : InputValue::real(v.number);
  }
  if (measured_dimension(s.model, in.kind)) {
    if (!f.unit) return *unitless_zero(s, t, in);
    const double factor = size_factor(s.index.words.measures, f.size, in);
    // "1 m outside diameter" for an inner radius: the wall is taken off once every value is placed
    const bool outer = outer_size_for_inner(s.index.words.measures, f.context, in);
    if (outer) {
      const std::string written = t.text + " " + f.unit->text;
      const std::string taken = (factor == 2.0 ? "2 x " : "") + written + (factor == 0.5 ? " / 2" : "");
      s.from_outer_size.insert_or_assign(in.symbol, std::pair{written, taken});
    }
    const MeasureWords& m = s.index.words.measures;
    if (const int side = side_said(m, f.context); side != 0 && mean_of_a_coil(s, in)) {
      const auto said = std::ranges::find_if(f.context, [&](const ContextWord& w) {
        return side > 0 ? m.outer.contains(w.word) : m.inner.contains(w.word) || m.hollow.contains(w.word);
      });
      s.from_sided_size.insert_or_assign(
          in.symbol, FitState::SidedSize{side, said != f.context.end() ? said->word : "", t.text + " " + f.unit->text});
    }
    if (const Dimension* dim = measured_dimension(s.model, in.kind); counts_cycles_of(f.unit->unit.dim, *dim))
      return turns_of_cycles(s, in, t.text + " " + f.unit->text, t.number * f.unit->unit.scale);
    if (factor == 1.0) return InputValue::text(t.text + " " + f.unit->text);
    if (outer) return InputValue::text(num::format_significant(t.number * factor, 12) + " " + f.unit->text);
    // "400 mm across" for an outer radius: half of it, and the reading says so.
    const std::string value = num::format_significant(t.number * factor, 12) + " " + f.unit->text;
    const MeasureWords& measures = s.index.words.measures;
    s.reading.notes.push_back(in.symbol + " = " + value +
                              (factor < 1.0 ? ", half the " + measures.diameter : ", twice the " + measures.radius) + " " +
                              t.text + " " + f.unit->text);
    return InputValue::text(value);
  }
  if (!unit_is_plain(f)) return InputValue::real(*in_stated_unit(s.stated_units[input_index(s, in)], t.number, *f.unit));
  if (f.percent && text::to_lower(in.meaning).find("percent") == std::string::npos)
    return InputValue::real(t.number / 100.0);
  if (in.type == "integer") return InputValue::integer(num::saturated_int64(t.number));
  return InputValue::real(t.number);
}

// Whether a number, by its unit, could be the value of an output at all.
// The words a number's pair with an input is scored with: the input's, and for a size given as the
// other size of a round part (a diameter for a radius) that size's noun too.
WordSet scored_words(const FitState& s, const FreeNumber& f, const InputSpec& in, const WordSet& words) {
  const MeasureWords& measures = s.index.words.measures;
  // "outside diameter 50 mm" of a coil scores for its mean size, the strand being taken off after
  if (side_said(measures, f.context) != 0 && mean_of_a_coil(s, in)) {
    WordSet sided = words;
    for (const ContextWord& w : f.context)
      if (measures.outer.contains(w.word) || measures.inner.contains(w.word) || measures.hollow.contains(w.word))
        sided.insert(w.word);
    return sided;
  }
  if (size_factor(measures, f.size, in) == 1.0) return words;
  WordSet either_size = words;
  either_size.insert(f.size == SizeName::Diameter ? measures.diameter : measures.radius);
  return either_size;
}

bool could_be_output(const FitState& s, const FreeNumber& f, const OutputSpec& out) {
  const Dimension number = f.unit ? f.unit->unit.dim : Dimension{};
  return number == output_dimension(s.model, out);
}

// "L = 2 kN", "L: 2 kN": a number meant for the symbol before it, which its unit does not fit. After
// a colon, only a symbol of the model's is one: "Ball bearing: 6000 h" is a heading.
bool written_against_symbol(const FitState& s, std::size_t r) {
  const auto& t = s.tokens;
  if (r < 2 || t[r - 2].kind != TokenKind::Word) return false;
  if (t[r - 1].text == "=") return true;
  return t[r - 1].text == ":" && s.index.number_symbols.contains(t[r - 2].lower);
}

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

// The words of a number that tell apart the inputs it fits: a word every one of them shares ("teeth"
// of the teeth on the pinion and on the gear) adds the same to each and decides nothing.
std::vector<ContextWord> telling_words(const FitState& s, const FreeNumber& f,
                                       const std::vector<const InputSpec*>& inputs,
                                       const std::vector<const WordSet*>& words) {
  std::vector<std::size_t> fitting;
  for (std::size_t c = 0; c < inputs.size(); ++c)
    if (fits(s, f, *inputs[c])) fitting.push_back(c);
  if (fitting.size() < 2) return f.context;
  std::vector<ContextWord> out;
  for (const ContextWord& w : f.context) {
    bool shared = true;
    for (std::size_t c : fitting) shared = shared && words[c]->contains(w.word);
    if (!shared) out.push_back(w);
  }
  return out;
}

// A position measured from the very point an input is measured from fits it best.
constexpr float kSamePointScore = 1.5f;
// From the opposite point (the other end or support) it still fits, read from the other side.
constexpr float kOppositePointScore = 1.0f;
// From any other point it fits least, though still more than an input of no position.
constexpr float kOtherPointScore = 0.5f;

// A number measured from a point ("2 m from the right support") is a position: it goes only to an
// input measured from a point, the more readily the nearer that point is to the question's.
float position_score(const FitState& s, const FreeNumber& f, const std::vector<ContextWord>& telling,
                     const InputSpec& in, const WordSet& words) {
  if (!is_position_input(s, in)) return 0.0f;
  float base = kOtherPointScore;
  switch (point_relation(s.index.words.points, *f.point, in)) {
    case PointRelation::Same: base = kSamePointScore; break;
    case PointRelation::Opposite: base = kOppositePointScore; break;
    case PointRelation::Other: break;
  }
  return base + context_score(telling, words, s.index.idf);
}

bool of_named_part(const FitState& s, const FreeNumber& f);

// Whether an input of these words is said of the part the number measures: of that part, or of the
// interface the part's size is.
bool of_part(const FitState& s, const FreeNumber& f, const WordSet& input) {
  return input.contains(f.part) || (f.interface && input.contains(s.index.words.fits.interface));
}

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

// Whether the number's words name a measure the input's own words do not, or a thing no input of
// the capability is said of: "wall 5 mm" is no inner diameter, "flange thickness 16 mm" no wall of a
// box, while "shaft radius 40 mm" may be the one radius left.
bool names_another_measure_than(const FitState& s, const FreeNumber& f, const InputSpec& in) {
  const MeasureWords& measures = s.index.words.measures;
  if (!names_a_measure(measures, f.context)) return false;
  WordSet own;
  for (const Token& t : s.texts.of(s.procedure, in).meaning)
    if (t.kind == TokenKind::Word) own.insert(fold_word(bare_lower(t)));
  WordSet capability;
  for (const InputSpec& other : s.procedure.inputs) {
    const WordSet& words = input_words(s, other);
    capability.insert(words.begin(), words.end());
  }
  // a diameter given for a radius is the same size of a round part, taken at half
  const bool other_size = size_factor(measures, f.size, in) != 1.0;
  for (const ContextWord& w : f.context) {
    if (other_size && (w.word == measures.diameter || w.word == measures.radius)) continue;
    if (measures.nouns.contains(w.word) && !own.contains(w.word)) return true;
    if (w.weight >= 1.0f && !measures.nouns.contains(w.word) && !capability.contains(w.word) &&
        !is_kind_of_any(s.index.words, w.word, capability))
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
  const auto sizes = tube_sizes(s.index.words.measures, s.procedure);
  if (!sizes) return std::nullopt;
  auto column_of = [&](const InputSpec* in) -> std::optional<std::size_t> {
    for (std::size_t c = 0; c < inputs.size(); ++c)
      if (inputs[c] == in) return c;
    return std::nullopt;
  };
  auto read = [&](const InputSpec* in) {
    const auto c = column_of(in);
    if (!c) return s.placed.contains(in->symbol);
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

// The numbers left over written one after another with only "," or "and" between them.
std::vector<std::vector<std::size_t>> listed_runs(const FitState& s, const std::vector<FreeNumber>& numbers,
                                                  std::vector<std::size_t> rows) {
  std::sort(rows.begin(), rows.end(), [&](std::size_t x, std::size_t y) { return numbers[x].token < numbers[y].token; });
  std::vector<std::vector<std::size_t>> runs;
  for (std::size_t r : rows) {
    bool joined = false;
    if (!runs.empty()) {
      const FreeNumber& before = numbers[runs.back().back()];
      std::size_t p = before.token + unit_or_percent_tokens_after(s.tokens, before.token) + 1;
      if (p < s.tokens.size() && s.tokens[p].text == ",") ++p;
      if (p < s.tokens.size() && s.tokens[p].lower == "and") ++p;
      joined = p == numbers[r].token && p > before.token + unit_or_percent_tokens_after(s.tokens, before.token) + 1;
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
      const float score = all_fit ? context_score(said, *words[c], s.index.idf) : 0.0f;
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
  for (const InputSpec& in : s.procedure.inputs)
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
    const Token& t = s.tokens[f.token];
    s.reading.notes.push_back(symbols + t.text + (f.unit ? " " + f.unit->text : "") + ": the question gives one value for the " +
                              s.words[f.token - 1].text);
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
    const double si = s.tokens[f.token].number * f.unit->unit.scale + f.unit->unit.offset;
    for (const InputSpec& in : s.procedure.inputs) {
      const auto held = s.placed.find(in.symbol);
      if (held == s.placed.end() || !fits(s, f, in)) continue;
      const auto q = written_quantity(held->second);
      if (q && numbers_agree(si, q->si(), 1e-9)) return true;
    }
    return false;
  });
}

// "a 2 kN end load", "a 300 mm long cantilever": a value between an article and its noun phrase is
// that noun's, whatever the words before the article say; so is one written after its noun and "of"
// ("an end load of 2 kN"). Whether that noun is a word of the input.
bool article_noun_of(const FitState& s, const FreeNumber& f, const WordSet& input) {
  const std::size_t at = f.token;
  if (at >= 2 && s.tokens[at - 1].lower == "of" && s.tokens[at - 2].kind == TokenKind::Word &&
      input.contains(fold_word(bare_lower(s.tokens[at - 2]))))
    return true;
  if (at == 0 || !in_word_list(s.tokens[at - 1].lower, ARTICLE_WORDS)) return false;
  const std::size_t after = at + unit_or_percent_tokens_after(s.tokens, at) + 1;
  const NounPhrase np = read_noun_phrase(s.tokens, after, s.tokens.size());
  return !np.head.empty() && input.contains(fold_word(np.head.back()));
}

// "end load 1 kN", "free end load = 2 kN": the noun the value stands right after is one of the
// input's words and none of the result's, so the words before it that name a point say where
// that noun's quantity acts, not which result the value is.
bool headed_by_input_noun(const FitState& s, const FreeNumber& f, const WordSet& input, const WordSet& result) {
  std::size_t at = f.token;
  while (at > 0 && (s.tokens[at - 1].text == "=" || s.tokens[at - 1].text == ":")) --at;
  if (at == 0 || s.tokens[at - 1].kind != TokenKind::Word) return false;
  const std::string head = fold_word(bare_lower(s.tokens[at - 1]));
  return input.contains(head) && !result.contains(head);
}

// Whether a value's words name only quantities whose symbol is one of the capability's results.
bool names_a_result(const FitState& s, const ValuePhrase& phrase) {
  return std::all_of(phrase.quantities.begin(), phrase.quantities.end(), [&](std::size_t q) {
    const std::string& symbol = s.index.value_terms.quantities[q].symbol;
    return !symbol.empty() && std::any_of(s.procedure.outputs.begin(), s.procedure.outputs.end(),
                                          [&](const OutputSpec& o) { return o.symbol == symbol; });
  });
}

// A token that stands for a value in the question as words.
Token blank_number() { return Token{"", "", std::numeric_limits<double>::quiet_NaN(), true, TokenKind::Number}; }

}  // namespace

void blank_stated_values(FitState& s) {
  const auto& t = s.tokens;
  s.words = t;
  for (std::size_t r = 0; r < t.size(); ++r) {
    if (s.used[r]) s.words[r] = blank_number();
    if (t[r].kind != TokenKind::Number) continue;
    std::size_t span = 0;
    if (r + 1 < t.size() && t[r + 1].text == "%")
      span = 1;
    else if (const auto u = read_unit_after(t, r))
      span = u->tokens;
    for (std::size_t k = r + 1; k <= r + span; ++k) s.words[k] = blank_number();
  }
}

// How well the number's words fit each input; an input left out (`skip`) scores nothing and does
// not share the words that would tell it from the others.
std::vector<float> number_scores(const FitState& s, const FreeNumber& f, const std::vector<const InputSpec*>& inputs,
                                 const std::vector<const WordSet*>& words, const std::vector<bool>& skip) {
  std::vector<const InputSpec*> kept_inputs;
  std::vector<const WordSet*> kept_words;
  for (std::size_t c = 0; c < inputs.size(); ++c)
    if (!skip[c]) kept_inputs.push_back(inputs[c]), kept_words.push_back(words[c]);
  const std::vector<ContextWord> telling = telling_words(s, f, kept_inputs, kept_words);
  const bool part_named = of_named_part(s, f);
  std::vector<float> row(inputs.size(), 0.0f);
  for (std::size_t c = 0; c < inputs.size(); ++c) {
    if (skip[c] || !fits(s, f, *inputs[c])) continue;
    if (part_named && !of_part(s, f, *words[c])) continue;
    if (f.point) {
      row[c] = position_score(s, f, telling, *inputs[c], *words[c]);
      continue;
    }
    row[c] = context_score(telling, scored_words(s, f, *inputs[c], *words[c]), s.index.idf);
  }
  return row;
}

bool clear_best(const std::vector<float>& row) {
  float best = 0.0f, second = 0.0f;
  for (float x : row)
    if (x > best) second = best, best = x;
    else if (x > second) second = x;
  return best > 0.0f && !(second * kNumberPairRatio > best);
}

// The optional inputs the number fits whose own words (those no other input it fits shares) the
// question never says: "friction 0.15" of a power screw whose collar it never names is the
// thread's, not the collar's.
std::vector<bool> unnamed_optional(const FitState& s, const FreeNumber& f, const std::vector<const InputSpec*>& inputs,
                                   const std::vector<const WordSet*>& words) {
  std::vector<bool> out(inputs.size(), false);
  for (std::size_t c = 0; c < inputs.size(); ++c) {
    if (inputs[c]->required || !fits(s, f, *inputs[c])) continue;
    bool own = false, said = false;
    for (const std::string& w : *words[c]) {
      bool shared = false;
      for (std::size_t k = 0; k < inputs.size() && !shared; ++k)
        shared = k != c && fits(s, f, *inputs[k]) && words[k]->contains(w);
      if (shared || is_stop_word(w) || is_list_noun(w)) continue;
      own = true;
      said = said || s.phrases.said.contains(w);
    }
    out[c] = own && !said;
  }
  return out;
}

void place_numbers(FitState& s) {
  // "What life in hours can be expected at 95% reliability?": the words that ask for the result
  // stand before the value but do not describe it.
  const NounPhrase asked_for = asked_phrase(s.index.words, asked_clause(s));
  for (const std::vector<std::string>* part : {&asked_for.head, &asked_for.complement})
    for (const std::string& w : *part) {
      s.asked_words.insert(fold_word(w));
      for (std::string& piece : piece_words(w)) s.asked_words.insert(fold_word(piece));
    }
  const WordSet& asked = s.asked_words;
  const std::vector<FreeNumber> numbers = free_numbers(s);
  std::vector<const InputSpec*> inputs = free_number_inputs(s.procedure.inputs, s.placed);
  std::erase(inputs, position_at_midspan(s));
  std::vector<const WordSet*> words;  // each input's words, as the capability's texts hold them
  words.reserve(inputs.size());
  for (const InputSpec* in : inputs) words.push_back(&input_words(s, *in));
  ScoreMatrix m(numbers.size(), std::vector<float>(inputs.size(), 0.0f));
  const std::vector<bool> none(inputs.size(), false);
  for (std::size_t r = 0; r < numbers.size(); ++r) {
    m[r] = number_scores(s, numbers[r], inputs, words, none);
    if (clear_best(m[r])) continue;
    const std::vector<bool> unnamed = unnamed_optional(s, numbers[r], inputs, words);
    if (std::find(unnamed.begin(), unnamed.end(), true) == unnamed.end()) continue;
    std::vector<float> without = number_scores(s, numbers[r], inputs, words, unnamed);
    if (clear_best(without)) m[r] = std::move(without);
  }
  pair_by_unit(s, numbers, inputs, m);
  PairAssignment a = assign_clear_pairs(m, kNumberPairRatio);
  pair_forced(m, a);
  pair_each_part(s, numbers, inputs, words, m, a);
  pair_in_listed_order(s, numbers, inputs, words, a);
  const std::optional<std::size_t> wall = take_wall(s, numbers, inputs, a);
  pair_last_by_unit(s, numbers, inputs, m, a);
  drop_restated(s, numbers, inputs, a);

  std::vector<std::size_t> required_left;
  for (std::size_t c : a.columns_left)
    if (inputs[c]->required) required_left.push_back(c);
  if (a.rows_left.size() == 1 && required_left.size() == 1) {
    const std::size_t r = a.rows_left[0], c = required_left[0];
    if (lone_leftover_fits(s, numbers[r], m[r], *inputs[c])) {
      a.pairs.emplace_back(r, c);
      a.rows_left.clear();
    }
  }

  // A value whose words fit a result better than the input it went to is that result, not the
  // input: unless the words fit the input as it was placed at least as well ("diameter 500 mm" on
  // the outer radius, halved), name the object ("an M20 bolt is preloaded to 60 kN": a bolt's
  // preload), or a result's remark ("0 for a solid disk"), or the result is the input's own
  // quantity given back (the preload F).
  const WordSet& object = s.texts.name_word_set;
  const WordSet zero_words = s.said_zero.empty() ? WordSet{} : stated_zero_words(s.index.words, s.tokens);
  std::vector<std::size_t> describes_a_result;
  for (const auto& [r, c] : a.pairs) {
    const float own = context_score(numbers[r].context, scored_words(s, numbers[r], *inputs[c], *words[c]), s.index.idf);
    if (article_noun_of(s, numbers[r], *words[c])) continue;
    if (named_as_input(s, numbers[r].token, *inputs[c])) continue;  // "the holding force is 100 N": T2
    if (numbers[r].sized_label) continue;  // "a circle with r = 25 mm": its label says what it is
    std::vector<ContextWord> describing = numbers[r].context;
    const std::vector<std::string>& not_named = s.phrases.of(numbers[r].token).not_named;
    const WordSet others = nouns_of_other_values(s.tokens, numbers[r].token);
    std::erase_if(describing, [&](const ContextWord& w) {
      return asked.contains(w.word) || object.contains(w.word) || others.contains(w.word) || zero_words.contains(w.word) ||
             std::ranges::find(not_named, w.word) != not_named.end();
    });
    for (const OutputSpec& o : s.procedure.outputs) {
      if (o.symbol == inputs[c]->symbol || !could_be_output(s, numbers[r], o)) continue;
      const WordSet& result = s.texts.of(s.procedure, o).described;
      std::vector<ContextWord> telling = describing;
      if (headed_by_input_noun(s, numbers[r], *words[c], result))
        std::erase_if(telling, [&](const ContextWord& w) { return names_a_point(s.index.words.points, w.word); });
      if (own < context_score(telling, result, s.index.idf)) {
        add_problem(s, "the words before " + s.tokens[numbers[r].token].text + " describe a result, not " +
                           inputs[c]->symbol);
        describes_a_result.push_back(r);
        break;
      }
    }
  }
  // a value that describes a result is no input's: the form is left without it
  for (const auto& [r, c] : a.pairs)
    if (std::ranges::find(describes_a_result, r) == describes_a_result.end())
      place(s, *inputs[c], number_value(s, numbers[r], *inputs[c]), numbers[r].token);
  note_size_pair(s, numbers, a, inputs);
  const auto as_written = [&](const FreeNumber& f) {
    return s.tokens[f.token].text + (f.percent ? " %" : f.unit ? " " + unit_as_written(s.tokens, f) : "");
  };
  if (wall && !place_across_wall(s, numbers[*wall].token)) {
    ++s.reading.unread;
    s.reading.unplaced.push_back({as_written(numbers[*wall]), {}});
  }
  drop_zeros_at_the_other_end(s, numbers, inputs, a);
  s.reading.unread += a.rows_left.size();
  for (std::size_t r : a.rows_left) {
    const FreeNumber& f = numbers[r];
    UnplacedValue u{as_written(f), {}};
    const ValuePhrase& phrase = s.phrases.of(f.token);
    const std::size_t span = unit_or_percent_tokens_after(s.tokens, f.token);
    if (!phrase.quantities.empty()) {
      u.named = quantities_named(s.index.value_terms, phrase);
      // "shear yield strength 210 MPa": a word the named quantity does not have makes it another
      // quantity, which the reading does not know
      if (const WordPiece* word = word_not_of_quantity(s, f.token)) {
        u.written = word_not_read(s, f.token, span, *word, u.named);
      } else {
        u.quoted = quoted_value(s.tokens, phrase, f.token, span);
        u.written = named_as(u.quoted, u.named);
        if (names_a_result(s, phrase)) ++s.reading.results_given;
        else u.token = f.token, u.quantities = phrase.quantities;
      }
    }
    for (std::size_t c : a.columns_left)
      if (fits_by_unit(s, f, *inputs[c]) && !counts_another_thing(s, f, *inputs[c])) {
        u.could_be.push_back(inputs[c]->symbol);
        if (phrase.quantities.empty())
          if (std::optional<std::string> why = another_load(s, f.token, *inputs[c])) u.written = std::move(*why);
        if (!fits_but_gate(s, f, *inputs[c]) || passes_gate(s, f, *inputs[c]) || u.could_be.size() != 1) continue;
        const WordPiece* word = word_not_of_input(s, f.token, *inputs[c]);
        u.written = word_not_read(s, f.token, span, *word, *inputs[c]);
      }
    s.reading.unplaced.push_back(std::move(u));
  }
}

}  // namespace mk::ask
