// A maximum and a minimum of one quantity stated together ("the stress varies from 40 MPa to 200
// MPa", "maximum stress 300 MPa, minimum stress -100 MPa") stand for its amplitude, half their
// difference, and its mean, half their sum. They are placed so on an amplitude and a mean input of
// the capability, and the reading says so; neither is read as an input of its own.
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "num/number_text.h"
#include "placement/context_words.h"
#include "placement/fit_values.h"
#include "placement/value_gate.h"
#include "tokens/text_readers.h"
#include "words/reader_words.h"
#include "words/words.h"

namespace mk::ask {
namespace {

// Words that may stand between "to" or "and" and the second of two extremes: "to a maximum of".
constexpr std::size_t kMaxLinkWords = 4;
// Extremes whose mean is below this share of their spread are on either side of zero.
constexpr double kZeroMean = 1e-12;

struct Extreme {
  std::size_t token;
  std::optional<UnitReading> unit;
  double sign = 0.0;  // -1 or +1 when a word gives the value its sign ("150 MPa compression"), else 0
};

struct ExtremePair {
  Extreme high, low;
  std::size_t clause;    // the first token of the clause that states them
  bool spanned = false;  // said as a span a quantity cycles over: "ranges from 100 N to 400 N"
};

// Whether the question's token at `k` names one of the words (names_one_of), by its pieces as read
// once per question.
bool folded_in(const FitState& s, std::size_t k, const std::vector<std::string>& words) {
  if (s.subject.tokens[k].kind != TokenKind::Word) return false;
  if (k < s.subject.phrases.pieces.size()) return names_one_of(s.subject.phrases.pieces[k], words);
  return names_one_of(s.subject.tokens[k], words);
}

bool free_number(const FitState& s, std::size_t p) {
  return p < s.subject.tokens.size() && s.subject.tokens[p].kind == TokenKind::Number && !s.placement.used[p];
}

std::size_t extreme_end(const FitState& s, std::size_t p) {
  const auto unit = read_unit_after(s.subject.tokens, p);
  return p + (unit ? unit->tokens : 0);
}

// The sign a word right after the value gives it: "50 MPa tension", "150 MPa compression".
double sign_after(const FitState& s, std::size_t p) {
  const std::size_t k = extreme_end(s, p) + 1;
  if (k >= s.subject.tokens.size()) return 0.0;
  const ExtremeWords& words = s.subject.index.value_terms.extremes;
  if (folded_in(s, k, words.negative)) return -1.0;
  if (folded_in(s, k, words.positive)) return 1.0;
  return 0.0;
}

Extreme extreme_at(const FitState& s, std::size_t p) {
  return {p, read_unit_after(s.subject.tokens, p), sign_after(s, p)};
}

// The value of an extreme in the unit `unit`, its sign as its words give it.
double signed_value(const FitState& s, const Extreme& e, const UnitReading& unit) {
  const double scale = e.unit ? e.unit->unit.scale : unit.unit.scale;
  const double x = s.subject.tokens[e.token].number * scale / unit.unit.scale;
  return e.sign == 0.0 ? x : e.sign * std::fabs(x);
}

// The first token of the sentence clause that holds `at`: back to a mark that ends it.
std::size_t clause_start(const std::vector<Token>& t, std::size_t at) {
  while (at > 0 && !(t[at - 1].kind == TokenKind::Symbol && in_word_list(t[at - 1].text, VALUE_END_MARKS))) --at;
  return at;
}

bool says_cycling(const FitState& s, std::size_t first, std::size_t last) {
  for (std::size_t p = first; p < last; ++p)
    if (folded_in(s, p, s.subject.index.value_terms.extremes.cycling)) return true;
  return false;
}

// "cycles between 20 MPa and 180 MPa", "goes from 0 to a maximum of 400 MPa": two numbers spanned
// by "between ... and" or "from ... to" in a clause that says the quantity cycles.
// The position of the number after `p` past the words that may name it an extreme ("a maximum of").
std::size_t past_extreme_words(const FitState& s, std::size_t p) {
  const auto& t = s.subject.tokens;
  const ExtremeWords& words = s.subject.index.value_terms.extremes;
  for (std::size_t links = 0; ++p < t.size() && t[p].kind == TokenKind::Word; ++links) {
    const bool link = folded_in(s, p, words.maximum) || folded_in(s, p, words.minimum) || t[p].lower == "a" ||
                      t[p].lower == "of" || t[p].lower == "the";
    if (!link || links == kMaxLinkWords) return t.size();
  }
  return p;
}

std::optional<ExtremePair> spanned_extremes(const FitState& s, std::size_t k) {
  const auto& t = s.subject.tokens;
  const bool between = same_word(t[k].lower, "between");
  if (!between && !same_word(t[k].lower, "from")) return std::nullopt;
  const std::size_t a = past_extreme_words(s, k);
  if (!free_number(s, a)) return std::nullopt;
  const Extreme first = extreme_at(s, a);
  std::size_t to = extreme_end(s, a) + 1 + (first.sign != 0.0 ? 1 : 0);
  if (!between && to < t.size() && folded_in(s, to, s.subject.index.value_terms.extremes.onward)) ++to;  // "up to"
  if (to >= t.size() || t[to].lower != (between ? "and" : "to")) return std::nullopt;
  const std::size_t b = past_extreme_words(s, to);
  if (!free_number(s, b) || !says_cycling(s, clause_start(t, k), k)) return std::nullopt;
  return ExtremePair{extreme_at(s, b), first, clause_start(t, k), true};
}

// "maximum and minimum stresses of 300 and 100 MPa": the two named together, then their values in
// the same order, the unit written once after the second.
std::optional<ExtremePair> paired_names(const FitState& s, std::size_t k) {
  const auto& t = s.subject.tokens;
  const ExtremeWords& words = s.subject.index.value_terms.extremes;
  if (k + 2 >= t.size() || !same_word(t[k + 1].lower, "and")) return std::nullopt;
  const bool high_first = folded_in(s, k, words.maximum) && folded_in(s, k + 2, words.minimum);
  if (!high_first && !(folded_in(s, k, words.minimum) && folded_in(s, k + 2, words.maximum))) return std::nullopt;
  std::size_t a = k + 3;
  while (a < t.size() && t[a].kind == TokenKind::Word) ++a;
  if (!free_number(s, a)) return std::nullopt;
  const std::size_t joint = extreme_end(s, a) + 1;
  if (joint + 1 >= t.size() || t[joint].lower != "and" || !free_number(s, joint + 1)) return std::nullopt;
  const Extreme first = extreme_at(s, a), second = extreme_at(s, joint + 1);
  return high_first ? ExtremePair{first, second, clause_start(t, k)} : ExtremePair{second, first, clause_start(t, k)};
}

// Whether another stated value's words name it the mean: "±120 MPa about a mean of 80 MPa".
bool mean_stated_besides(const FitState& s, std::size_t value) {
  const std::optional<std::size_t> mean = s.subject.index.value_terms.extremes.mean;
  for (std::size_t r = 0; mean && r < s.subject.tokens.size(); ++r) {
    if (r == value || s.subject.tokens[r].kind != TokenKind::Number) continue;
    const std::vector<std::size_t>& named = s.subject.phrases.of(r).quantities;
    if (std::find(named.begin(), named.end(), *mean) != named.end()) return true;
  }
  return false;
}

// "a fully reversed stress of +/-150 MPa", "±400 N": a value written with both signs is reached
// on either side of zero, unless the question gives the mean it swings about: then it is the
// amplitude.
std::optional<ExtremePair> both_signs(const FitState& s, std::size_t p) {
  const auto& t = s.subject.tokens;
  if (!free_number(s, p) || p == 0) return std::nullopt;
  std::size_t mark = p - 1;
  const bool plus_minus = t[mark].text == "\u00b1";
  const bool written_out = p >= 3 && t[p - 3].text == "+" && t[p - 2].text == "/" && t[p - 1].text == "-";
  if (!plus_minus && !written_out) return std::nullopt;
  if (written_out) mark = p - 3;
  if (mark > 0 && t[mark - 1].kind == TokenKind::Number) return std::nullopt;  // "50 ± 0.1 mm": a tolerance
  if (mean_stated_besides(s, p)) return std::nullopt;
  Extreme high = extreme_at(s, p), low = high;
  high.sign = 1.0, low.sign = -1.0;
  return ExtremePair{high, low, clause_start(t, p)};
}

// "maximum stress 300 MPa, minimum stress -100 MPa": one number named a maximum and one named a
// minimum, by the words bound to each from before.
std::optional<ExtremePair> named_extremes(const FitState& s) {
  const ExtremeWords& words = s.subject.index.value_terms.extremes;
  std::vector<std::size_t> highs, lows;
  for (std::size_t r = 0; r < s.subject.tokens.size(); ++r) {
    if (!free_number(s, r)) continue;
    bool high = false, low = false;
    for (std::size_t p = phrase_start(s.subject.tokens, r); p < r; ++p) {
      high = high || folded_in(s, p, words.maximum);
      low = low || folded_in(s, p, words.minimum);
    }
    if (high != low) (high ? highs : lows).push_back(r);
  }
  if (highs.size() != 1 || lows.size() != 1) return std::nullopt;
  const std::size_t first = std::min(highs[0], lows[0]);
  return ExtremePair{extreme_at(s, highs[0]), extreme_at(s, lows[0]),
                     clause_start(s.subject.tokens, phrase_start(s.subject.tokens, first))};
}

std::vector<ExtremePair> extreme_pairs(const FitState& s) {
  std::vector<ExtremePair> out;
  for (std::size_t k = 0; k + 1 < s.subject.tokens.size(); ++k) {
    if (auto pair = spanned_extremes(s, k)) out.push_back(*pair);
    else if (auto named = paired_names(s, k)) out.push_back(*named);
    else if (auto both = both_signs(s, k)) out.push_back(*both);
  }
  if (out.empty())
    if (auto pair = named_extremes(s)) out.push_back(*pair);
  return out;
}

// The amplitude and mean inputs of one quantity: "alternating bending moment" and "mean bending
// moment", not the alternating torque.
struct AmplitudeAndMean {
  const InputSpec* amplitude;
  const InputSpec* mean;
};

bool is_quantity(const FitState& s, const InputSpec& in, std::optional<std::size_t> q) {
  const std::vector<std::size_t>& own = quantities_of(s, in);
  return q && std::find(own.begin(), own.end(), *q) != own.end();
}

std::vector<AmplitudeAndMean> amplitude_and_mean_inputs(const FitState& s, const Dimension& dim) {
  const ExtremeWords& words = s.subject.index.value_terms.extremes;
  std::vector<AmplitudeAndMean> out;
  const std::vector<const InputSpec*> free = free_number_inputs(s.subject.procedure.inputs, s.placement.placed);
  for (const InputSpec* a : free)
    for (const InputSpec* m : free) {
      if (a->kind != m->kind || !is_quantity(s, *a, words.amplitude) || !is_quantity(s, *m, words.mean)) continue;
      const Dimension* own = dimension_of(s, *a);
      if (!own || !(*own == dim) || count_common_words(input_words(*a), input_words(*m)) == 0) continue;
      out.push_back({a, m});
    }
  return out;
}

// The amplitude inputs of the dimension where the capability has no mean of them ("force
// amplitude" of a harmonic force): extremes whose mean is zero are that amplitude alone.
std::vector<const InputSpec*> amplitude_inputs(const FitState& s, const Dimension& dim) {
  const ExtremeWords& words = s.subject.index.value_terms.extremes;
  std::vector<const InputSpec*> out;
  for (const InputSpec& in : s.subject.procedure.inputs) {
    const Dimension* own = dimension_of(s, in);
    if (own && *own == dim && is_quantity(s, in, words.mean)) return {};
  }
  for (const InputSpec* in : free_number_inputs(s.subject.procedure.inputs, s.placement.placed)) {
    const Dimension* own = dimension_of(s, *in);
    if (own && *own == dim && is_quantity(s, *in, words.amplitude)) out.push_back(in);
  }
  return out;
}

// Of several quantities that have an amplitude and a mean, the one the clause's words name.
std::optional<AmplitudeAndMean> named_pair(const FitState& s, const ExtremePair& pair,
                                           const std::vector<AmplitudeAndMean>& candidates) {
  if (candidates.size() == 1) return candidates[0];
  const std::size_t last = std::max(pair.high.token, pair.low.token);
  std::vector<ContextWord> said;
  for (const WordPiece& w : word_pieces(s.subject.tokens, pair.clause, last))
    if (!is_stop_word(w.word)) said.push_back({w.word, 1.0f});
  float best = 0.0f, second = 0.0f;
  std::optional<AmplitudeAndMean> found;
  for (const AmplitudeAndMean& c : candidates) {
    WordSet words = input_words(*c.amplitude);
    words.merge(input_words(*c.mean));
    const float score = context_score(said, words, s.subject.index.idf);
    if (score > best) second = best, best = score, found = c;
    else if (score > second) second = score;
  }
  return best > second ? found : std::nullopt;
}

std::string amount(double x, const std::string& unit) { return num::format_significant(x, 12) + " " + unit; }

// An amount as a term of a sum: a negative one in parentheses, "(-100 MPa)".
std::string term(double x, const std::string& unit) { return x < 0.0 ? "(" + amount(x, unit) + ")" : amount(x, unit); }

void mark_extremes_used(FitState& s, const ExtremePair& pair) {
  for (const Extreme& e : {pair.high, pair.low}) {
    std::size_t last = extreme_end(s, e.token) + (e.sign != 0.0 && pair.high.token != pair.low.token ? 1 : 0);
    for (std::size_t p = e.token; p <= last && p < s.subject.tokens.size(); ++p) s.placement.used[p] = true;
  }
}

// "the load ranges from 100 N to 400 N" of a capability that takes one load: neither extreme is
// the load, and the form is left without it.
void leave_span_unplaced(FitState& s, const ExtremePair& pair) {
  const std::size_t first = std::min(pair.high.token, pair.low.token);
  const std::size_t last = extreme_end(s, std::max(pair.high.token, pair.low.token));
  mark_extremes_used(s, pair);
  s.reading.unread += 2;
  s.reading.unplaced.push_back(
      {"'" + text_of(s.subject.tokens, first, last + 1) + "', a maximum and a minimum, of which no input takes either",
       {}});
}

// "shear stress fluctuates between 20 MPa and 140 MPa" of normal stresses: a word of a kind of
// loading said in the clause that states the values (from `clause` to the later of them) or among
// their own words ("stress range 120 MPa in torsion"), of which neither input is (no word of either
// input's nor one standing for it). The word's token, or none.
std::optional<std::size_t> loading_of_neither(const FitState& s, std::size_t clause, std::size_t first_value,
                                              std::size_t second_value, const AmplitudeAndMean& inputs) {
  const ModelWords& words = s.subject.index.words;
  const auto of_input = [&](const InputSpec& in, const WordSet& kind) {
    const WordSet& own = input_words(s, in);
    return std::ranges::any_of(kind, [&](const std::string& w) { return own.contains(w) || stands_for_input(s, w, in, own); });
  };
  std::vector<WordPiece> said = word_pieces(s.subject.tokens, clause, std::max(first_value, second_value));
  for (std::size_t value : {first_value, second_value})
    said.insert(said.end(), s.subject.phrases.of(value).own.begin(), s.subject.phrases.of(value).own.end());
  for (const WordPiece& piece : said) {
    const WordSet* kind = loading_kind_of(words, piece.word);
    if (kind && !of_input(*inputs.amplitude, *kind) && !of_input(*inputs.mean, *kind)) return piece.token;
  }
  return std::nullopt;
}

void place_extremes(FitState& s, const ExtremePair& pair) {
  const auto& hu = pair.high.unit;
  const auto& lu = pair.low.unit;
  const UnitReading* unit = hu ? &*hu : lu ? &*lu : nullptr;
  if (!unit || (hu && lu && !(hu->unit.dim == lu->unit.dim)) || unit->unit.offset != 0.0) return;
  double high = signed_value(s, pair.high, *unit), low = signed_value(s, pair.low, *unit);
  if (!std::isfinite(high) || !std::isfinite(low)) return;
  if (high < low) std::swap(high, low);
  const std::string& u = unit->text;
  const std::string a = amount((high - low) / 2.0, u), m = amount((high + low) / 2.0, u);
  const std::string h = amount(high, u), l = term(low, u);
  const std::string amplitude_note = " = (" + h + " - " + l + ") / 2 = " + a;
  // "torsional moment varies between ...": only a pair of inputs of the loading the clause says
  std::vector<AmplitudeAndMean> candidates = amplitude_and_mean_inputs(s, unit->unit.dim);
  std::optional<std::size_t> loading;
  std::erase_if(candidates, [&](const AmplitudeAndMean& c) {
    const auto of_neither = loading_of_neither(s, pair.clause, pair.high.token, pair.low.token, c);
    if (of_neither) loading = of_neither;
    return of_neither.has_value();
  });
  if (candidates.empty() && loading) {
    const std::size_t first = std::min(pair.high.token, pair.low.token);
    const std::size_t last = extreme_end(s, std::max(pair.high.token, pair.low.token));
    mark_extremes_used(s, pair);
    s.reading.unread += 2;
    s.reading.unplaced.push_back({"'" + text_of(s.subject.tokens, first, last + 1) + "', a maximum and a minimum said of '" +
                                      s.subject.tokens[*loading].text + "', which no input of this capability is of",
                                  {}});
    return;
  }
  if (const auto inputs = named_pair(s, pair, candidates)) {
    place(s, *inputs->amplitude, InputValue::text(a), pair.high.token);
    place(s, *inputs->mean, InputValue::text(m), pair.low.token);
    s.placement.signed_by_extremes.insert(inputs->amplitude->symbol);
    s.placement.signed_by_extremes.insert(inputs->mean->symbol);
    s.reading.notes.push_back(inputs->amplitude->symbol + amplitude_note + " and " + inputs->mean->symbol + " = (" + h +
                              " + " + l + ") / 2 = " + m + ": the question gives the maximum and the minimum");
    mark_extremes_used(s, pair);
    return;
  }
  // no mean to put it in: only extremes on either side of zero are an amplitude alone
  const std::vector<const InputSpec*> alone = amplitude_inputs(s, unit->unit.dim);
  if (alone.size() != 1 || std::fabs(high + low) > kZeroMean * std::fabs(high - low)) {
    if (pair.spanned) leave_span_unplaced(s, pair);
    return;
  }
  place(s, *alone[0], InputValue::text(a), pair.high.token);
  s.placement.signed_by_extremes.insert(alone[0]->symbol);
  s.reading.notes.push_back(alone[0]->symbol + amplitude_note +
                            ": the question gives the maximum and the minimum, on either side of zero");
  mark_extremes_used(s, pair);
}

// "stress range 250 MPa, minimum stress 20 MPa", "alternating stress 100 MPa, maximum stress 300
// MPa": one extreme with a range, an amplitude or a mean of the same quantity gives the amplitude
// and the mean.
struct OtherMeasure {
  std::size_t token;
  std::size_t quantity;  // range, amplitude or mean
};

// Whether the quantity is a cycle's amplitude, its mean or its range.
bool measures_a_cycle(const ValueTerms& terms, std::size_t q) {
  return q == *terms.extremes.amplitude || q == *terms.extremes.mean ||
         relation_between(terms, q, *terms.extremes.amplitude) != nullptr;
}

std::optional<OtherMeasure> other_measure(const FitState& s, const Dimension& dim, std::size_t extreme) {
  const ValueTerms& terms = s.subject.index.value_terms;
  std::optional<OtherMeasure> found;
  for (std::size_t r = 0; r < s.subject.tokens.size(); ++r) {
    if (r == extreme || !free_number(s, r)) continue;
    const auto unit = read_unit_after(s.subject.tokens, r);
    if (!unit || !(unit->unit.dim == dim)) continue;
    for (std::size_t q : s.subject.phrases.of(r).quantities) {
      if (!measures_a_cycle(terms, q)) continue;
      if (found) return std::nullopt;
      found = OtherMeasure{r, q};
    }
  }
  return found;
}

void place_extreme_with_other(FitState& s) {
  const ValueTerms& terms = s.subject.index.value_terms;
  std::optional<std::size_t> extreme;
  for (std::size_t r = 0; r < s.subject.tokens.size(); ++r) {
    if (!free_number(s, r) || s.subject.phrases.of(r).extreme == 0) continue;
    // "the maximum alternating stress 90 MPa", "peak amplitude": the largest amplitude, no peak of the cycle
    const std::vector<std::size_t>& named = s.subject.phrases.of(r).quantities;
    if (std::ranges::any_of(named, [&](std::size_t q) { return measures_a_cycle(terms, q); })) continue;
    if (extreme) return;
    extreme = r;
  }
  if (!extreme) return;
  const auto unit = read_unit_after(s.subject.tokens, *extreme);
  if (!unit || unit->unit.offset != 0.0) return;
  const auto other = other_measure(s, unit->unit.dim, *extreme);
  if (!other) return;
  const Extreme x = extreme_at(s, *extreme);
  const ExtremePair around{x, x, clause_start(s.subject.tokens, std::min(*extreme, other->token))};
  const auto inputs = named_pair(s, around, amplitude_and_mean_inputs(s, unit->unit.dim));
  // "maximum stress 140 MPa, stress range 120 MPa in torsion": values of a loading the inputs are not of
  if (!inputs || loading_of_neither(s, around.clause, *extreme, other->token, *inputs)) return;
  const double e = signed_value(s, x, *unit);
  const auto other_unit = read_unit_after(s.subject.tokens, other->token);
  const double o = s.subject.tokens[other->token].number * other_unit->unit.scale / unit->unit.scale;
  const bool high = s.subject.phrases.of(*extreme).extreme > 0;
  double amplitude = 0.0, mean = 0.0;
  if (other->quantity == *terms.extremes.mean) {
    mean = o, amplitude = high ? e - o : o - e;
  } else {
    const QuantityRelation* r = relation_between(terms, other->quantity, *terms.extremes.amplitude);
    amplitude = r ? o * r->factor : o;
    mean = high ? e - amplitude : e + amplitude;
  }
  if (!(amplitude >= 0.0) || !std::isfinite(mean)) return;
  const std::string& u = unit->text;
  const std::string a = amount(amplitude, u), m = amount(mean, u);
  place(s, *inputs->amplitude, InputValue::text(a), other->token);
  place(s, *inputs->mean, InputValue::text(m), *extreme);
  s.reading.notes.push_back(
      inputs->amplitude->symbol + " = " + a + " and " + inputs->mean->symbol + " = " + m + ": the question gives the " +
      (high ? "maximum " : "minimum ") + amount(e, u) + " and '" +
      quoted_value(s.subject.tokens, s.subject.phrases.of(other->token), other->token, other_unit->tokens) + "'");
  for (std::size_t p : {*extreme, other->token})
    for (std::size_t k = p; k <= extreme_end(s, p); ++k) s.placement.used[k] = true;
}

}  // namespace

void read_extremes(FitState& s) {
  const ExtremeWords& words = s.subject.index.value_terms.extremes;
  if (!words.amplitude || !words.mean) return;
  for (const ExtremePair& pair : extreme_pairs(s)) place_extremes(s, pair);
  place_extreme_with_other(s);
}

}  // namespace mk::ask
