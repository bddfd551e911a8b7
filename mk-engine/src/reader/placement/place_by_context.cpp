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

#include "words/reader_english.h"
#include "asked/asked_output.h"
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
#include "placement/midspan.h"
#include "placement/positions.h"
#include "placement/run_units.h"
#include "placement/segments.h"
#include "placement/stated_zeros.h"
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

}  // namespace
namespace {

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

// Whether the word names the side of a body that the input's own words name.
bool said_of_own_side(const MeasureWords& m, const WordSet& own, const std::string& word) {
  const int side = m.side_named(word);
  return side != 0 && std::ranges::any_of(own, [&](const std::string& w) { return m.side_named(w) == side; });
}

// A lone number left with a lone required input that no word describes.
bool lone_leftover_fits(const FitState& s, const FreeNumber& f, const std::vector<float>& row, const InputSpec& in) {
  if (!agreement(s, f.token, in).fits || !passes_gate(s, f, in)) return false;
  for (float x : row)
    if (x != 0.0f) return false;
  if (dimension_of(s, in)) return false;
  if (in.type == "integer" && !is_integral(s.subject.tokens[f.token].number)) return false;
  if (!unit_is_plain(f) || !described_by_no_word(in)) return false;
  for (const OutputSpec& o : s.subject.procedure.outputs)
    if (context_score(f.context, word_set(index_words(o.meaning)), s.subject.index.idf) > 0.0f) return false;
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
  const Token& t = s.subject.tokens[f.token];
  if (f.spread) s.placement.spread_totals.insert(in.symbol);  // divided by the span once every value is placed
  if (const QuantityRelation* relation = agreement(s, f.token, in).relation) {
    const bool measured = dimension_of(s, in) != nullptr;
    const std::string unit = f.unit && measured ? f.unit->text : "";
    const ScaledValue v = relation->rule == RelationRule::Complement
                              ? complement_value(s, in, f.token, t.number, f.percent)
                              : scaled_value(s, in, f.token, *relation, t.number, unit);
    return measured ? InputValue::text(v.text) : InputValue::real(v.number);
  }
  if (dimension_of(s, in)) {
    if (!f.unit) return *unitless_zero(s, t, in);
    const double factor = size_factor(s.subject.index.words.measures, f.size, in);
    // "1 m outside diameter" for an inner radius: the wall is taken off once every value is placed
    const bool outer = outer_size_for_inner(s.subject.index.words.measures, f.context, in);
    if (outer) {
      const std::string written = t.text + " " + f.unit->text;
      const std::string taken = (factor == 2.0 ? "2 x " : "") + written + (factor == 0.5 ? " / 2" : "");
      s.placement.from_outer_size.insert_or_assign(in.symbol, std::pair{written, taken});
    }
    const MeasureWords& m = s.subject.index.words.measures;
    if (const int side = side_said(m, f.context); side != 0 && mean_of_a_coil(s, in)) {
      const auto said = std::ranges::find_if(f.context, [&](const ContextWord& w) {
        return side > 0 ? m.outer.contains(w.word) : m.inner.contains(w.word) || m.hollow.contains(w.word);
      });
      s.placement.from_sided_size.insert_or_assign(
          in.symbol,
          Placement::SidedSize{side, said != f.context.end() ? said->word : "", t.text + " " + f.unit->text});
    }
    if (const Dimension* dim = dimension_of(s, in); counts_cycles_of(f.unit->unit.dim, *dim))
      return turns_of_cycles(s, in, t.text + " " + f.unit->text, t.number * f.unit->unit.scale);
    if (factor == 1.0) return InputValue::text(t.text + " " + f.unit->text);
    if (outer) return InputValue::text(num::format_significant(t.number * factor, 12) + " " + f.unit->text);
    // "400 mm across" for an outer radius: half of it, and the reading says so.
    const std::string value = num::format_significant(t.number * factor, 12) + " " + f.unit->text;
    const MeasureWords& measures = s.subject.index.words.measures;
    s.reading.notes.push_back(in.symbol + " = " + value +
                              (factor < 1.0 ? ", half the " + measures.diameter : ", twice the " + measures.radius) + " " +
                              t.text + " " + f.unit->text);
    return InputValue::text(value);
  }
  if (!unit_is_plain(f))
    return InputValue::real(*in_stated_unit(s.placement.stated_units[input_index(s, in)], t.number, *f.unit));
  if (f.percent && text::to_lower(in.meaning).find("percent") == std::string::npos)
    return InputValue::real(t.number / 100.0);
  if (in.type == "integer") return InputValue::integer(num::saturated_int64(t.number));
  return InputValue::real(t.number);
}

bool measures_size(const FitState& s, const std::string& word) {
  const MeasureWords& m = s.subject.index.words.measures;
  return m.nouns.contains(word) || m.nouns_of.contains(word);
}

// Whether a number, by its unit, could be the value of an output at all.
// The words a number's pair with an input is scored with: the input's, and for a size given as the
// other size of a round part (a diameter for a radius) that size's noun too.
WordSet scored_words(const FitState& s, const FreeNumber& f, const InputSpec& in, const WordSet& words) {
  const MeasureWords& measures = s.subject.index.words.measures;
  // "outside diameter 50 mm" of a coil scores for its mean size, the strand being taken off after
  if (side_said(measures, f.context) != 0 && mean_of_a_coil(s, in)) {
    WordSet sided = words;
    for (const ContextWord& w : f.context)
      if (measures.outer.contains(w.word) || measures.inner.contains(w.word) || measures.hollow.contains(w.word))
        sided.insert(w.word);
    return sided;
  }
  // "total height 160 mm" of an overall depth: a size word that stands for one of the input's scores for it
  WordSet scored = words;
  for (const ContextWord& w : f.context)
    if (!words.contains(w.word) && measures_size(s, w.word) && stands_for_input(s, w.word, in, words))
      scored.insert(w.word);
  if (size_factor(measures, f.size, in) != 1.0)
    scored.insert(f.size == SizeName::Diameter ? measures.diameter : measures.radius);
  return scored;
}

bool could_be_output(const FitState& s, const FreeNumber& f, const OutputSpec& out) {
  const Dimension number = f.unit ? f.unit->unit.dim : Dimension{};
  return number == output_dimension(s.subject.model, out);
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

// A number written right after an input's symbol scores this on that input, and nothing on the others.
constexpr float kSymbolBeforeScore = 1.0f;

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
  switch (point_relation(s.subject.index.words.points, *f.point, in)) {
    case PointRelation::Same: base = kSamePointScore; break;
    case PointRelation::Opposite: base = kOppositePointScore; break;
    case PointRelation::Other: break;
  }
  return base + context_score(telling, words, s.subject.index.idf);
}

// "a 2 kN end load", "a 300 mm long cantilever": a value between an article and its noun phrase is
// that noun's, whatever the words before the article say; so is one written after its noun and "of"
// ("an end load of 2 kN"). Whether that noun is a word of the input.
bool article_noun_of(const FitState& s, const FreeNumber& f, const WordSet& input) {
  const std::size_t at = f.token;
  if (at >= 2 && s.subject.tokens[at - 1].lower == "of" && s.subject.tokens[at - 2].kind == TokenKind::Word &&
      input.contains(fold_word(bare_lower(s.subject.tokens[at - 2]))))
    return true;
  if (at == 0 || !in_word_list(s.subject.tokens[at - 1].lower, ARTICLE_WORDS)) return false;
  const std::size_t after = at + unit_or_percent_tokens_after(s.subject.tokens, at) + 1;
  const NounPhrase np = read_noun_phrase(s.subject.tokens, after, s.subject.tokens.size());
  return !np.head.empty() && input.contains(fold_word(np.head.back()));
}

// "end load 1 kN", "free end load = 2 kN": the noun the value stands right after is one of the
// input's words and none of the result's, so the words before it that name a point say where
// that noun's quantity acts, not which result the value is.
bool headed_by_input_noun(const FitState& s, const FreeNumber& f, const WordSet& input, const WordSet& result) {
  std::size_t at = f.token;
  while (at > 0 && (s.subject.tokens[at - 1].text == "=" || s.subject.tokens[at - 1].text == ":")) --at;
  if (at == 0 || s.subject.tokens[at - 1].kind != TokenKind::Word) return false;
  const std::string head = fold_word(bare_lower(s.subject.tokens[at - 1]));
  return input.contains(head) && !result.contains(head);
}

// Whether a value's words name only quantities whose symbol is one of the capability's results.
bool names_a_result(const FitState& s, const ValuePhrase& phrase) {
  return std::all_of(phrase.quantities.begin(), phrase.quantities.end(), [&](std::size_t q) {
    const std::string& symbol = s.subject.index.value_terms.quantities[q].symbol;
    return !symbol.empty() && std::any_of(s.subject.procedure.outputs.begin(), s.subject.procedure.outputs.end(),
                                          [&](const OutputSpec& o) { return o.symbol == symbol; });
  });
}
}  // namespace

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
    // "Sc 90 MPa, Nc 2e6": a number right after an input's symbol is that input's, though another
    // input's meaning names the symbol too ("stress range at Nc cycles")
    if (f.after_symbol) {
      row[c] = inputs[c]->symbol == s.subject.tokens[f.token - 1].text ? kSymbolBeforeScore : 0.0f;
      continue;
    }
    if (f.point) {
      row[c] = position_score(s, f, telling, *inputs[c], *words[c]);
      continue;
    }
    row[c] = context_score(telling, scored_words(s, f, *inputs[c], *words[c]), s.subject.index.idf);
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
      said = said || s.subject.phrases.said.contains(w);
    }
    out[c] = own && !said;
  }
  return out;
}

namespace {

// The words of where the result is asked, written right after its noun, up to the first value or
// the words that describe the object ("about the horizontal centroidal axis of a solid rectangle").
std::vector<std::string> words_where_asked(FitState& s) {
  std::vector<std::string> out;
  const std::vector<Token>& clause = asked_clause(s);
  for (auto [k, end] = asked_clause_place(s);
       k < end && clause[k].kind == TokenKind::Word && !in_word_list(bare_lower(clause[k]), PLACE_ENDS); ++k)
    out.push_back(bare_lower(clause[k]));
  return out;
}

}  // namespace

void place_numbers(FitState& s) {
  // "What life in hours can be expected at 95% reliability?": the words that ask for the result
  // stand before the value but do not describe it.
  const NounPhrase& asked_for = asked_clause_phrase(s);
  // "Second moment of area about the horizontal centroidal axis of a rectangle 80 mm wide", "cycles to
  // failure at ...": nor do the words of where it is asked
  const std::vector<std::string> asked_place = words_where_asked(s);
  for (const std::vector<std::string>* part : {&asked_for.head, &asked_for.complement, &asked_place})
    for (const std::string& w : *part) {
      s.asked.noun_words.insert(fold_word(w));
      for (std::string& piece : piece_words(w)) s.asked.noun_words.insert(fold_word(piece));
    }
  const WordSet& asked = s.asked.noun_words;
  std::vector<FreeNumber> numbers = free_numbers(s);
  share_the_listed_size(s, numbers);
  std::vector<const InputSpec*> inputs = free_number_inputs(s.subject.procedure.inputs, s.placement.placed);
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
  const auto body_sizes = pair_sizes_of_one_body(s, numbers, inputs, m);
  PairAssignment a = assign_clear_pairs(m, kNumberPairRatio);
  take_pairs(body_sizes, a);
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
  const WordSet& object = s.subject.texts.name_word_set;
  const WordSet zero_words =
      s.placement.said_zero.empty() ? WordSet{} : stated_zero_words(s.subject.index.words, s.subject.tokens);
  std::vector<std::size_t> describes_a_result;
  const MeasureWords& measures = s.subject.index.words.measures;
  for (const auto& [r, c] : a.pairs) {
    const float own =
        context_score(numbers[r].context, scored_words(s, numbers[r], *inputs[c], *words[c]), s.subject.index.idf);
    if (article_noun_of(s, numbers[r], *words[c])) continue;
    if (named_as_input(s, numbers[r].token, *inputs[c])) continue;  // "the holding force is 100 N": T2
    if (numbers[r].sized_label) continue;  // "a circle with r = 25 mm": its label says what it is
    std::vector<ContextWord> describing = numbers[r].context;
    const std::vector<std::string>& not_named = s.subject.phrases.of(numbers[r].token).not_named;
    const WordSet others = nouns_of_other_values(s.subject.tokens, numbers[r].token);
    std::erase_if(describing, [&](const ContextWord& w) {
      return asked.contains(w.word) || object.contains(w.word) || others.contains(w.word) || zero_words.contains(w.word) ||
             std::ranges::find(not_named, w.word) != not_named.end();
    });
    for (const OutputSpec& o : s.subject.procedure.outputs) {
      if (o.symbol == inputs[c]->symbol || !could_be_output(s, numbers[r], o)) continue;
      const WordSet& result = s.subject.texts.of(s.subject.procedure, o).described;
      std::vector<ContextWord> telling = describing;
      if (headed_by_input_noun(s, numbers[r], *words[c], result))
        std::erase_if(telling,
                      [&](const ContextWord& w) { return names_a_point(s.subject.index.words.points, w.word); });
      // "80 MPa inside" of the internal pressure: the input's own side says where it acts
      const WordSet& input_own = *words[c];
      std::erase_if(telling, [&](const ContextWord& w) { return said_of_own_side(measures, input_own, w.word); });
      if (own < context_score(telling, result, s.subject.index.idf)) {
        add_problem(s, "the words before " + s.subject.tokens[numbers[r].token].text + " describe a result, not " +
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
    return s.subject.tokens[f.token].text + (f.percent ? " %"
                                             : f.unit  ? " " + unit_as_written(s.subject.tokens, f)
                                                       : "");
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
    const ValuePhrase& phrase = s.subject.phrases.of(f.token);
    const std::size_t span = unit_or_percent_tokens_after(s.subject.tokens, f.token);
    if (!phrase.quantities.empty()) {
      u.named = quantities_named(s.subject.index.value_terms, phrase);
      // "shear yield strength 210 MPa": a word the named quantity does not have makes it another
      // quantity, which the reading does not know
      if (const WordPiece* word = word_not_of_quantity(s, f.token)) {
        u.written = word_not_read(s, f.token, span, *word, u.named);
      } else {
        u.quoted = quoted_value(s.subject.tokens, phrase, f.token, span);
        u.written = named_as(u.quoted, u.named);
        if (names_a_result(s, phrase)) ++s.reading.results_given;
        else u.token = f.token, u.quantities = phrase.quantities;
      }
    }
    bool word_quoted = false;
    for (std::size_t c : a.columns_left)
      if (fits_by_unit(s, f, *inputs[c]) && !counts_another_thing(s, f, *inputs[c])) {
        u.could_be.push_back(inputs[c]->symbol);
        if (phrase.quantities.empty())
          if (std::optional<std::string> why = another_load(s, f.token, *inputs[c])) u.written = std::move(*why);
        if (!fits_but_gate(s, f, *inputs[c])) continue;
        // "total height 150 mm" of a flange thickness or an overall depth: a word is said not to be
        // an input's only while no other input the value could be takes every word of it
        if (passes_gate(s, f, *inputs[c])) {
          if (word_quoted) u.written = "'" + quoted_with_own_words(s, f.token, span) + "'";
          word_quoted = false;
          continue;
        }
        if (u.could_be.size() != 1) continue;
        const WordPiece* word = word_not_of_input(s, f.token, *inputs[c]);
        u.written = word_not_read(s, f.token, span, *word, *inputs[c]);
        word_quoted = true;
      }
    s.reading.unplaced.push_back(std::move(u));
  }
}

}  // namespace mk::ask
