// The numbers left once symbols, lists and thread sizes are read, each with what its words say of
// it: its label and context, its unit, the size, side, part and point it names, and a pair of
// sizes written one by the other ("50 x 100 mm").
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
#include "phrases/value_phrases.h"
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

// A unit written after the last of a run of numbers is read for at most this many of them.
constexpr std::size_t kMaxSharedUnitRun = 2000;

}  // namespace
namespace {

// A whole number glued to one or two letters that are no unit is part of a name ("3D"), not a
// stated value.
bool glued_to_a_name(const std::vector<Token>& t, std::size_t r) {
  if (r + 1 >= t.size() || t[r + 1].kind != TokenKind::Word || t[r + 1].space_before) return false;
  const std::string& w = t[r + 1].text;
  if (w.size() > 2 || !is_integral(t[r].number)) return false;
  return std::all_of(w.begin(), w.end(), text::is_ascii_letter);
}

// Where the words of the number's clause start past a colon before them: after the colon, or 0
// (also where the colon stands right before the number: the words before it are its label).
std::size_t title_end(const std::vector<Token>& t, std::size_t r) {
  for (std::size_t p = r; p > 0; --p) {
    if (t[p - 1].text == ":") return p == r ? 0 : p;
    if (t[p - 1].kind != TokenKind::Word) return 0;
  }
  return 0;
}

// Whether the number's own label stands just before it ("OD 60 mm", "length 2 m", "d = 40 mm"):
// a word of an input of the capability, or a measure word, with at most "=" or ":" between.
bool labelled_before(const FitState& s, const WordSet& input_vocabulary, std::size_t r) {
  std::size_t p = r;
  while (p > 0 && (s.asked.words[p - 1].text == "=" || s.asked.words[p - 1].text == ":")) --p;
  if (p == 0 || s.asked.words[p - 1].kind != TokenKind::Word) return false;
  std::vector<ContextWord> label = context_words(s.asked.words, p, 0, p - 1, p);
  if (label.empty()) return false;
  add_measure_nouns(s.subject.index.words.measures, label);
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
  for (const InputSpec& in : s.subject.procedure.inputs)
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
    const std::size_t gap = left + unit_or_percent_tokens_after(s.subject.tokens, left) + 1;
    if (gap >= right) continue;
    // "50 mm outside diameter with 5 mm wall": a label and then a clause opener; the label is the
    // first value's, the clause the second's.
    // "crank of 50 mm radius at 45 degrees": "at" right after the first value's label opens the second
    std::size_t opener = right;
    bool labelled = true;  // only words since the first value
    for (std::size_t p = gap; p < right && p <= gap + kMaxLabelWords; ++p) {
      if (opens_next_value(s.asked.words[p]) ||
          (labelled && p > gap && p + 1 == right && s.asked.words[p].lower == "at")) {
        opener = p;
        break;
      }
      labelled = labelled && s.asked.words[p].kind == TokenKind::Word;
    }
    if (opener > gap && opener < right && opener + 1 == right) bounds[k + 1].first = right;
    bool label_only = right - gap <= kMaxLabelWords;
    for (std::size_t p = gap; p < right; ++p)
      label_only = label_only && s.asked.words[p].kind == TokenKind::Word && !ends_value_words(s.asked.words[p]) &&
                   !is_stop_word(fold_word(bare_lower(s.asked.words[p])));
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
  const MeasureWords& m = s.subject.index.words.measures;
  if (std::any_of(written.begin(), written.end(), [&](const ContextWord& w) { return m.wall.contains(w.word); }))
    return true;
  if (after >= s.asked.words.size() || s.asked.words[after].kind != TokenKind::Word) return false;
  const auto nouns = m.nouns_of.find(fold_word(bare_lower(s.asked.words[after])));
  return nouns != m.nouns_of.end() &&
         std::any_of(nouns->second.begin(), nouns->second.end(), [&](const std::string& n) { return m.wall.contains(n); });
}

// "web 280 mm deep": the part a measure word after a value says the value measures, folded; empty
// when the value is not written so.
std::string measured_part(const FitState& s, std::size_t r, std::size_t span) {
  const auto& w = s.asked.words;
  if (r == 0 || r + span + 1 >= w.size() || !is_size_token(s.subject.index.words.measures, w[r + span + 1])) return {};
  const Token& part = w[r - 1];
  if (part.kind != TokenKind::Word || is_size_token(s.subject.index.words.measures, part)) return {};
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
  const auto& w = s.asked.words;
  std::size_t p = positions[k];
  for (std::size_t label = 0;
       label < kMaxLabelWords && p > 0 && is_size_token(s.subject.index.words.measures, w[p - 1]); ++label)
    --p;
  if (p == 0 || w[p - 1].lower != "and") return {};
  const std::size_t joint = p - 1;
  const std::size_t q = positions[k - 1];
  const std::size_t span = unit_or_percent_tokens_after(s.subject.tokens, q);
  const std::size_t after = q + span + 1;
  if (joint != after && !(joint == after + 1 && is_size_token(s.subject.index.words.measures, w[after]))) return {};
  SharedSubject subject{{}, measured_part(s, q, span)};
  for (ContextWord& c : context_words(w, q, span, bounds[k - 1].first, q))
    if (!is_size_word(s.subject.index.words.measures, c.word)) subject.words.push_back(std::move(c));
  return subject;
}

// The number after the one at `at` in a written run ("80, -40 and 20", "60 and 40"): the next
// number, joined by "," or "and", that no reader has taken; none where the run ends.
std::optional<std::size_t> next_in_run(const FitState& s, std::size_t at) {
  const auto& t = s.subject.tokens;
  std::size_t p = at + 1;
  const std::size_t joint = p;
  if (p < t.size() && t[p].text == ",") ++p;
  if (p < t.size() && t[p].lower == "and") ++p;
  if (p == joint || p >= t.size() || t[p].kind != TokenKind::Number || s.placement.used[p]) return std::nullopt;
  return p;
}

// "80, -40 and 20 MPa", "diameters of 60 and 40 mm", "moments of inertia of 2 and 6 kg m^2":
// numbers written one after another with the unit only after the last are each in that unit.
// Two numbers are so read only under a plural noun that names them together.
std::optional<UnitReading> unit_written_after_the_next(const FitState& s, std::size_t r) {
  const auto& t = s.subject.tokens;
  std::size_t start = r;  // the run's first number: back over numbers without a unit of their own
  for (std::size_t p = r; p > 0;) {
    std::size_t q = p - 1;
    if (t[q].lower == "and" && q > 0) --q;
    if (t[q].text == "," && q > 0) --q;
    if (q + 1 == p || t[q].kind != TokenKind::Number || s.placement.used[q] || read_unit_after(t, q) ||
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
  for (std::size_t p = start, from = phrase_start(t, start); p > from; --p) {
    if (t[p - 1].kind != TokenKind::Word) continue;
    const std::string noun = bare_lower(t[p - 1]);
    if (fold_word(noun) != noun && noun.ends_with("s")) return unit;
  }
  return std::nullopt;
}

// "a 150 mm stroke": the words of the quantities the model relates the value's quantity to ("crank
// radius"), so the words tell which input it goes to as they would had the question named that one.
void add_related_quantities(const FitState& s, std::size_t value, std::vector<ContextWord>& context) {
  const ValueTerms& terms = s.subject.index.value_terms;
  for (std::size_t q : s.subject.phrases.of(value).quantities)
    for (const QuantityRelation& r : terms.relations)
      if (r.from == q && (r.rule == RelationRule::Scale || r.rule == RelationRule::Complement))
        for (std::string& w : index_words(terms.quantities[r.to].name)) context.push_back({std::move(w), 1.0f});
}

// "The radius of the solid circular section is 25 mm": the size noun of a value's own phrase may
// stand further back than its near words. The nearest one back to the phrase's start says it.
SizeName size_named_in_phrase(const MeasureWords& measures, const std::vector<Token>& t, std::size_t at) {
  for (std::size_t p = at, from = phrase_start(t, at); p > from; --p) {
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

// "outside 100 mm": a diameter said only by a side's word, which stands for the side's diameter.
bool diameter_by_side_only(const MeasureWords& m, const std::vector<ContextWord>& context) {
  return std::ranges::none_of(context, [&](const ContextWord& w) { return m.names_diameter(w.word) && m.side_named(w.word) == 0; });
}

// "80 mm inner": a value said only by a side's word, with no word of a size.
bool side_without_size(const MeasureWords& m, const std::vector<ContextWord>& context) {
  return std::ranges::any_of(context, [&](const ContextWord& w) { return m.side_named(w.word) != 0; }) &&
         std::ranges::none_of(context, [&](const ContextWord& w) { return m.names_diameter(w.word) || m.names_radius(w.word); });
}

// "radius 50 mm inside, 100 mm outside": a radius named earlier in the value's sentence, which the sides
// after it share.
bool radius_said_before(const MeasureWords& m, const std::vector<Token>& t, std::size_t at) {
  for (std::size_t p = at; p > 0 && !is_sentence_end(t[p - 1]); --p)
    if (t[p - 1].kind == TokenKind::Word && m.names_radius(fold_word(bare_lower(t[p - 1])))) return true;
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
  const auto& t = s.subject.tokens;
  const MeasureWords& m = s.subject.index.words.measures;
  const auto length_after = [&](std::size_t p) -> std::optional<std::size_t> {
    const auto unit = read_unit_after(t, p);
    if (!unit || unit->unit.dim != kLengthDimension) return std::nullopt;
    return unit->tokens;
  };
  const auto own = read_unit_after(t, r);
  if (own && !length_after(r)) return std::nullopt;
  const std::size_t joint = r + 1 + (own ? own->tokens : 0), second = joint + 1;
  if (m.pair_order.size() != 2 || second >= t.size() || t[second].kind != TokenKind::Number ||
      s.placement.used[second] || !in_word_list(t[joint].lower, SIZE_JOINTS))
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
    if (s.subject.tokens[q - 1].kind == TokenKind::Number)
      return size_pair_second(s, q - 1) == r ? std::optional(q - 1) : std::nullopt;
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
  const auto& t = s.subject.tokens;
  const MeasureWords& m = s.subject.index.words.measures;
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
    return is_size_word(s.subject.index.words.measures, w.word) || in_word_list(w.word, SIZE_JOINTS);
  });
  f.pair_measure = order[static_cast<std::size_t>(f.size_pair - 1)];
  f.context.push_back({f.pair_measure, 1.0f});
}

// The measure a size of a pair was placed as: the one its place in the pair says, unless the input's
// meaning names another ("150 x 20 mm" of a flange is the width by the thickness).
std::string measure_placed(const FitState& s, const InputSpec& in, const std::string& by_order) {
  const MeasureWords& m = s.subject.index.words.measures;
  std::string named;
  for (const Token& t : s.subject.texts.of(s.subject.procedure, in).meaning) {
    if (t.kind != TokenKind::Word) continue;
    const std::string w = fold_word(bare_lower(t));
    if (w == by_order) return by_order;
    if (named.empty() && m.nouns.contains(w)) named = w;
  }
  return named.empty() ? by_order : named;
}

}  // namespace

// "Read b = 50 mm and h = 100 mm: '50 x 100 mm' is width by depth": the note for a size pair placed.
void note_size_pair(FitState& s, const std::vector<FreeNumber>& numbers, const PairAssignment& a,
                    const std::vector<const InputSpec*>& inputs) {
  std::vector<std::pair<std::size_t, const InputSpec*>> placed;
  for (const auto& [r, c] : a.pairs)
    if (numbers[r].size_pair != 0) placed.emplace_back(numbers[r].token, inputs[c]);
  if (placed.size() != 2) return;
  std::sort(placed.begin(), placed.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
  const auto& t = s.subject.tokens;
  const std::size_t first = placed[0].first, second = placed[1].first;
  if (size_pair_second(s, first) != second) return;
  const std::string unit = read_unit_after(t, second)->text;
  const auto own = read_unit_after(t, first);
  const std::vector<std::string> order = size_pair_order(s, first);
  s.reading.notes.push_back(placed[0].second->symbol + " = " + t[first].text + " " + (own ? own->text : unit) + " and " +
                            placed[1].second->symbol + " = " + t[second].text + " " + unit + ": '" +
                            text_of(t, first, second + 1 + read_unit_after(t, second)->tokens) + "' is the " +
                            measure_placed(s, *placed[0].second, order[0]) + " by the " +
                            measure_placed(s, *placed[1].second, order[1]));
}
namespace {

// The weight of the words a symbol written as a value's label stands for, as of a label's own words.
constexpr float kSizedSymbolWeight = 1.5f;

// "ri 40 mm", "Di = 1.2 m": adds the side and size the value's label stands for, when the label is no
// symbol of the capability's own; gives whether it is such a label.
bool add_sized_symbol_words(const FitState& s, std::size_t r, std::vector<ContextWord>& context) {
  std::size_t p = r;
  while (p > 0 && (s.subject.tokens[p - 1].text == "=" || s.subject.tokens[p - 1].text == ":")) --p;
  if (p == 0 || s.subject.tokens[p - 1].kind != TokenKind::Word || input_written_as(s, s.subject.tokens[p - 1]))
    return false;
  std::vector<std::string> words = sized_symbol_words(s.subject.index.words.measures, s.subject.tokens[p - 1]);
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
  const FitWords& fits = s.subject.index.words.fits;
  if (fits.interface.empty()) return false;
  std::vector<std::string> nouns = s.subject.phrases.of(f.token).subjects;
  for (const ContextWord& w : f.context) nouns.push_back(w.word);
  for (const std::string& noun : nouns) {
    if (fits.inside.contains(noun)) return !f.hollow;
    if (fits.outside.contains(noun)) return f.hollow;
  }
  return false;
}
}  // namespace

std::vector<FreeNumber> free_numbers(const FitState& s) {
  std::vector<std::size_t> positions;
  const auto& t = s.subject.tokens;
  for (std::size_t r = 0; r < t.size(); ++r) {
    if (!is_stated_number(t, r) || s.placement.used[r]) continue;
    if (!read_unit_after(t, r) && glued_to_a_name(t, r)) continue;
    if (numbers_a_segment(s.subject.index.words.segments, t, r)) continue;
    positions.push_back(r);
  }
  bool in_segments = false;
  for (int part : s.placement.input_segments) in_segments = in_segments || part != 0;
  const std::vector<int> no_segments(in_segments ? 0 : t.size(), 0);
  const std::vector<int>& segments = in_segments ? question_segment_scopes(s) : no_segments;
  const std::vector<ContextBounds> bounds = context_bounds(s, positions);
  bool has_position = false;
  for (const InputSpec& in : s.subject.procedure.inputs) has_position = has_position || is_position_input(s, in);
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
                              find_by(s.subject.procedure.inputs, &InputSpec::symbol, t[r - 1].text) != nullptr;
    if (!f.unit && !f.percent) f.unit = unit_written_after_the_next(s, r);
    if (!f.unit && !f.percent) f.unit = unit_for_run(t, r);
    f.after_symbol = after_symbol;
    if (!f.unit && !f.percent && after_symbol) f.unit = unit_after_symbol_chain(s, r);
    if (const auto second = size_pair_second(s, r); !f.unit && !f.percent && second)
      f.unit = read_unit_after(t, *second);
    f.context = context_words(s.asked.words, r, span, after_symbol ? r - 1 : bounds[k].first, bounds[k].last);
    if (std::string noun = noun_set_off_before(t, r); !noun.empty()) f.context.insert(f.context.begin(), {std::move(noun), 1.0f});
    add_usual_letter_words(s, r, f.context);
    f.sized_label = add_sized_symbol_words(s, r, f.context);
    f.part = measured_part(s, r, span);
    f.segment = segments[r];
    f.parts = !f.part.empty() && s.asked.words[r - 1].lower != f.part;
    SharedSubject subject = shared_subject(s, positions, bounds, k);
    for (ContextWord& c : subject.words) f.context.push_back(std::move(c));
    if (f.part.empty() && r + span + 1 < t.size() &&
        is_size_token(s.subject.index.words.measures, s.asked.words[r + span + 1]))
      f.part = subject.part;
    f.size = size_noun_after(s.subject.index.words.measures, t, r + span + 1);
    if (f.size == SizeName::None) f.size = size_shared_with_next(s.subject.index.words.measures, t, r + span + 1);
    if (f.size == SizeName::None) f.size = size_name(s.subject.index.words.measures, f.context);
    // "outer radius 120 mm, inner 80 mm": a side said alone shares the radius named before it too
    if (((f.size == SizeName::Diameter && diameter_by_side_only(s.subject.index.words.measures, f.context)) ||
         (f.size == SizeName::None && side_without_size(s.subject.index.words.measures, f.context))) &&
        radius_said_before(s.subject.index.words.measures, t, r))
      f.size = SizeName::Radius;
    if (f.size == SizeName::None) f.size = size_named_in_phrase(s.subject.index.words.measures, s.subject.tokens, r);
    // "a hub 100 mm in outside diameter with a radial interference of 0.025 mm": a value whose own
    // words name its quantity is that quantity, not the size a neighbour's words name.
    // "mean coil radius 20 mm": a size noun between the quantity's words and the value is its own.
    if (s.subject.phrases.names_quantity(r) &&
        !size_after_phrase(s.subject.index.words.measures, t, s.subject.phrases.of(r), r))
      f.size = SizeName::None;
    if (f.size == SizeName::None && f.unit && f.unit->unit.dim == kLengthDimension &&
        !s.subject.phrases.of(r).part_size.empty()) {
      const ContextWord implied{s.subject.phrases.of(r).part_size, 1.0f};
      f.size = size_name(s.subject.index.words.measures, {implied});
      // A size other than a round one ("a 4 m beam" is how long the beam is) is a word of the value's own.
      if (f.size == SizeName::None) f.context.push_back(implied);
    }
    // "12 kN uniformly spread": a force its own words lay along a length; a title before a colon
    // ("Disc clutch, uniform wear: actuating force 4 kN") says nothing of it
    f.spread = f.unit && f.unit->unit.dim == kForceDimension &&
               says_spread(s.subject.index.words,
                           context_words(s.asked.words, r, span, std::max(bounds[k].first, title_end(t, r)), bounds[k].last));
    const bool wall = names_wall(s, f.context, r + span + 1);
    // only a length is a wall's thickness: "a 12 mm wall under 3 MPa" is no wall of 3 MPa
    f.wall = f.unit && f.unit->unit.dim == kLengthDimension && wall;
    add_measure_nouns(s.subject.index.words.measures, f.context);
    read_size_pair(s, r, f);
    // "the thick steel cylinder is 100 mm": the thickness that word stands for is not this value.
    if (!wall)
      std::erase_if(f.context,
                    [&](const ContextWord& w) { return s.subject.index.words.measures.wall.contains(w.word); });
    add_related_quantities(s, f.token, f.context);
    add_object_kinds(s.subject.index.words, f.context);
    f.hollow = names_the_void(s.subject.index.words.measures, f.context) &&
               side_said(s.subject.index.words.measures, f.context) < 0;
    f.interface = f.unit && f.unit->unit.dim == kLengthDimension && f.size != SizeName::None &&
                  sizes_the_interface(s, f);
    if (f.interface) f.context.push_back({s.subject.index.words.fits.interface, kInterfaceWeight});
    if (has_position && f.unit) f.point = question_point(s.subject.index.words.points, s.asked.words, r, span);
    f.from_a_point = f.point.has_value() || (f.unit && f.unit->unit.dim == kLengthDimension &&
                                             question_point(s.subject.index.words.points, s.asked.words, r, span));
    // The words naming the point a number is measured from say where it is measured from, not
    // what it is: "0.4 m from the free end" is no free-end quantity.
    if (f.point) {
      f.context = context_words(s.asked.words, r, span, bounds[k].first, std::min(bounds[k].last, f.point->from));
      add_measure_nouns(s.subject.index.words.measures, f.context);
    }
    out.push_back(std::move(f));
  }
  return out;
}

}  // namespace mk::ask
