// Values stated in pairs, each with the place or direction it acts at: "15 kN at 3 m and 25 kN at
// 7 m from the left support", "100 N at 0 deg, 150 N at 60 deg and 80 N at 135 deg", "disks of
// 20 kg at 0.3 m and 30 kg at 0.7 m". The first of each pair goes to one list input and the second
// to another, each list in its own input's unit; the point the seconds are measured from is read
// with the other positions once every value is placed. Pairs a capability cannot take as lists
// are not split up among its single inputs: the reading says it takes one of them.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "num/number_text.h"
#include "phrases/value_phrases.h"
#include "placement/context_words.h"
#include "placement/counted_parts.h"
#include "placement/fit_values.h"
#include "placement/midspan.h"
#include "placement/positions.h"
#include "placement/value_gate.h"
#include "tokens/text_readers.h"
#include "util/join.h"
#include "words/reader_words.h"

namespace mk::ask {
namespace {

// Words that may stand in a pair before its "at" ("20 kg disk at 0.3 m") or before the next pair
// ("and a 30 kg disk at ..."): a few words that are no connector.
constexpr std::size_t kMaxPairWords = 2;

struct Stated {
  std::size_t token;
  UnitReading unit;    // of a count, none: its tokens are the noun counted
  bool count = false;  // "1e5 cycles": a number of the parts a list input counts
};

struct ValuePair {
  Stated first, second;  // a second put mid-span holds the tokens of the words that say so
  bool midspan = false;
  std::optional<QuestionPoint> point;  // the point the second is measured from, written after it
  std::size_t end;                     // the token after the pair and its point
};

std::optional<Stated> stated_at(const FitState& s, std::size_t p) {
  if (p >= s.subject.tokens.size() || !is_stated_number(s.subject.tokens, p) || s.placement.used[p]) return std::nullopt;
  auto unit = read_unit_after(s.subject.tokens, p);
  if (!unit) return std::nullopt;
  return Stated{p, std::move(*unit)};
}

// "1e5 cycles": a number without a unit before the plural noun a list input of pure numbers counts.
std::optional<Stated> count_at(const FitState& s, std::size_t p) {
  if (p + 1 >= s.subject.tokens.size() || s.subject.tokens[p].kind != TokenKind::Number || s.placement.used[p])
    return std::nullopt;
  if (read_unit_after(s.subject.tokens, p) || !counted_by_a_list_input(s, s.subject.tokens[p + 1])) return std::nullopt;
  return Stated{p, UnitReading{"", 1, Unit{}}, true};
}

std::size_t past(const Stated& v) { return v.token + 1 + v.unit.tokens; }

bool is_pair_word(const Token& t) {
  return t.kind == TokenKind::Word && !in_word_list(t.lower, CONNECTOR_WORDS) && t.lower != "and";
}

// Past a name written with "=" before a value ("x = 2 m", "P2 = 40 kN"), or `p` where none is.
std::size_t past_name(const std::vector<Token>& t, std::size_t p) {
  if (p + 1 < t.size() && t[p].kind == TokenKind::Word && (t[p + 1].text == "=" || t[p + 1].text == ":")) return p + 2;
  return p;
}

// The point the pair's second is measured from when written right after it ("at 2 m from the
// right end"), with no other value between them.
std::optional<QuestionPoint> point_after(const FitState& s, const Stated& second) {
  auto point = question_point(s.subject.index.words.points, s.subject.tokens, second.token, second.unit.tokens);
  if (!point) return std::nullopt;
  for (std::size_t k = past(second); k < point->from; ++k)
    if (s.subject.tokens[k].kind == TokenKind::Number) return std::nullopt;
  return point;
}

// "15 kN at 3 m", "P1 = 10 kN at x = 2 m", "15 kN @ 3 m from the right end": a value, at most a
// few words, "at", and the value it acts at, with the point that value is measured from. Without
// "at" the second must name its point: "a 20 kN load acts 2 m from the left end".
// "100 MPa for 1e5 cycles", "1e5 cycles at 100 MPa": a value and the count of the parts it is of.
std::optional<ValuePair> pair_at(const FitState& s, std::size_t p) {
  auto first = stated_at(s, p);
  if (!first) first = count_at(s, p);
  if (!first) return std::nullopt;
  std::size_t q = past(*first);
  const auto before_at = [&](const Token& t) { return is_pair_word(t) && t.lower != "for"; };
  for (std::size_t k = 0; k < kMaxPairWords && q < s.subject.tokens.size() && before_at(s.subject.tokens[q]); ++k) ++q;
  if (q >= s.subject.tokens.size()) return std::nullopt;
  if (s.subject.tokens[q].lower == "for" && !first->count) {
    const auto count = count_at(s, q + 1);
    if (!count) return std::nullopt;
    return ValuePair{*first, *count, false, std::nullopt, past(*count)};
  }
  const bool at = is_at(s.subject.tokens[q]);
  if (first->count && !at) return std::nullopt;
  if (const auto middle = at ? midspan_at(s.subject.index.words.points, s.subject.tokens, q + 1) : std::nullopt) {
    const Stated words{q + 1, UnitReading{"", *middle - q - 2, Unit{}}};
    return ValuePair{*first, words, true, std::nullopt, *middle};
  }
  const auto second = stated_at(s, at ? past_name(s.subject.tokens, q + 1) : q);
  if (!second) return std::nullopt;
  auto point = point_after(s, *second);
  if (!at && !point) return std::nullopt;
  const std::size_t end = point ? point->end : past(*second);
  return ValuePair{*first, *second, false, std::move(point), end};
}

// The first token of the next pair after `end`: past "," or "and" and a few words ("and a 30 kg
// disk"); none where the pairs end.
std::optional<std::size_t> next_pair_start(const FitState& s, std::size_t end) {
  const auto& t = s.subject.tokens;
  std::size_t p = end;
  const bool comma = p < t.size() && t[p].text == ",";
  if (comma) ++p;
  const bool conjunction = p < t.size() && t[p].lower == "and";
  if (conjunction) ++p;
  if (!comma && !conjunction) return std::nullopt;
  for (std::size_t k = 0; k < kMaxPairWords && p < t.size() && is_pair_word(t[p]); ++k) ++p;
  if (p < t.size() && (t[p].text == "=" || t[p].text == ":")) ++p;  // "P2 = 40 kN"
  return p;
}

std::vector<ValuePair> pair_run(const FitState& s, std::size_t k) {
  std::vector<ValuePair> pairs;
  for (std::optional<std::size_t> p = k; p;) {
    const auto pair = pair_at(s, *p);
    if (!pair) break;
    pairs.push_back(*pair);
    p = next_pair_start(s, pair->end);
  }
  return pairs;
}

// The list of the values in the input's unit, or nothing when one of them is not of its kind.
std::optional<json::Array> as_list(const FitState& s, const InputSpec& in, const std::vector<Stated>& values) {
  json::Array out;
  for (const Stated& v : values) {
    const auto x = in_list_unit(in, s.subject.tokens[v.token].number, v.count ? std::nullopt : std::optional(v.unit));
    if (!x) return std::nullopt;
    out.push_back(json::Value::real(*x));
  }
  return out;
}

struct PlacedPair {
  const InputSpec* first;
  const InputSpec* second;
};

// The two free list inputs that take the firsts and the seconds: one way only.
std::optional<PlacedPair> list_inputs_for(const FitState& s, const std::vector<Stated>& firsts,
                                          const std::vector<Stated>& seconds) {
  const std::vector<const InputSpec*> free = free_list_inputs(s.subject.procedure.inputs, s.placement.placed);
  std::optional<PlacedPair> found;
  for (const InputSpec* a : free)
    for (const InputSpec* b : free) {
      if (a == b || a->type != "vector" || b->type != "vector") continue;
      if (!as_list(s, *a, firsts) || !as_list(s, *b, seconds)) continue;
      if (found) return std::nullopt;
      found = PlacedPair{a, b};
    }
  return found;
}

void take_pairs(FitState& s, const std::vector<ValuePair>& pairs) {
  for (const ValuePair& p : pairs)
    for (const Stated* v : {&p.first, &p.second})
      for (std::size_t k = v->token; k < past(*v); ++k) s.placement.used[k] = true;
}

std::string pairs_written(const FitState& s, const std::vector<ValuePair>& pairs) {
  std::vector<std::string> written;
  for (const ValuePair& p : pairs) written.push_back("'" + text_of(s.subject.tokens, p.first.token, p.end) + "'");
  return joined(written, ", ");
}

// The token of the second whose point the seconds share: the last that names one ("at 2 m and 6
// m from the left end"), or the last second when none does. None when two of them name different
// points, or when one after the last named point names none, or one is put mid-span, and that
// point is not the input's own ("at 2 m from the right end and 6 m": the 6 m may be from either).
std::optional<std::size_t> shared_point_at(const FitState& s, const InputSpec& in,
                                           const std::vector<ValuePair>& pairs) {
  const ValuePair* named = nullptr;
  bool unnamed_after = false;
  const ValuePair* last = nullptr;
  bool midspan = false;
  for (const ValuePair& p : pairs) {
    midspan = midspan || p.midspan;
    if (p.midspan) continue;  // no position measured from a point
    last = &p;
    unnamed_after = named && !p.point;
    if (!p.point) continue;
    if (named && named->point->words != p.point->words) return std::nullopt;
    named = &p;
  }
  if (!named) return last->second.token;
  if ((unnamed_after || midspan) &&
      point_relation(s.subject.index.words.points, *named->point, in) != PointRelation::Same)
    return std::nullopt;
  return named->second.token;
}

// The free single inputs that take a value of the stated one's dimension.
std::vector<std::string> inputs_taking(const FitState& s, const Stated& v) {
  std::vector<std::string> symbols;
  for (const InputSpec& in : s.subject.procedure.inputs) {
    const Dimension* dim = is_number_input(in) && !s.placement.placed.contains(in.symbol)
                               ? dimension_of(s, in)
                               : nullptr;
    if (dim && *dim == v.unit.unit.dim) symbols.push_back(in.symbol);
  }
  return symbols;
}

// The first second written as a value (not put mid-span), or none.
const Stated* measured_second(const std::vector<ValuePair>& pairs) {
  for (const ValuePair& p : pairs)
    if (!p.midspan) return &p.second;
  return nullptr;
}

bool same_dimensions(const std::vector<ValuePair>& pairs) {
  const Stated* second = measured_second(pairs);
  return second && std::all_of(pairs.begin(), pairs.end(), [&](const ValuePair& p) {
           return p.first.unit.unit.dim == pairs.front().first.unit.unit.dim &&
                  (p.midspan || p.second.unit.unit.dim == second->unit.unit.dim);
         });
}

// "20 kN at 2 m and 30 kN at 6 m" read by a capability of one load and its position: no one pair
// is its, and no value of one pair goes with the other's, so every pair is taken and none placed.
bool refuse_more_pairs_than_inputs(FitState& s, const std::vector<ValuePair>& pairs) {
  const bool lists = std::any_of(s.subject.procedure.inputs.begin(), s.subject.procedure.inputs.end(), is_list_input);
  if (lists || !same_dimensions(pairs)) return false;
  std::vector<std::string> takers = inputs_taking(s, pairs.front().first);
  const std::vector<std::string> places = inputs_taking(s, *measured_second(pairs));
  if (takers.empty() || takers.size() >= pairs.size() || places.empty()) return false;
  take_pairs(s, pairs);
  s.reading.unread += 2 * pairs.size();
  s.placement.midspan_in_pairs = s.placement.midspan_in_pairs ||
                                 std::any_of(pairs.begin(), pairs.end(), [](const ValuePair& p) { return p.midspan; });
  for (const std::string& symbol : places)
    if (std::find(takers.begin(), takers.end(), symbol) == takers.end()) takers.push_back(symbol);
  for (const ValuePair& p : pairs)
    s.reading.unplaced.push_back({text_of(s.subject.tokens, p.first.token, p.end), takers});
  add_problem(s, "the question gives " + std::to_string(pairs.size()) +
                     " values each at its own place, and this capability takes one");
  return true;
}

// The list of the seconds in the input's unit, a load put mid-span held at 0 until the span is
// read; the places of those in `midspan`.
json::Array seconds_list(const FitState& s, const InputSpec& in, const std::vector<ValuePair>& pairs,
                         std::vector<std::size_t>& midspan) {
  json::Array out;
  for (std::size_t k = 0; k < pairs.size(); ++k) {
    if (pairs[k].midspan) midspan.push_back(k);
    out.push_back(pairs[k].midspan ? json::Value::real(0.0) : (*as_list(s, in, {pairs[k].second}))[0]);
  }
  return out;
}

void place_pairs(FitState& s, const std::vector<ValuePair>& pairs) {
  if (!same_dimensions(pairs)) return;
  if (refuse_more_pairs_than_inputs(s, pairs)) return;
  std::vector<Stated> firsts, seconds;
  for (const ValuePair& p : pairs) {
    firsts.push_back(p.first);
    if (!p.midspan) seconds.push_back(p.second);
  }
  const auto inputs = list_inputs_for(s, firsts, seconds);
  if (!inputs) return;
  // "stress amplitude 60 MPa for 1e5 cycles, ..." of a list of ranges: each first's own words name
  // its input, or the pairs are left to be quoted; "P1 = 10 kN" is named by its symbol
  const auto named_otherwise = [&](const Stated& v) {
    if (v.token > 0 && s.subject.tokens[v.token - 1].text == "=") return false;
    return !agreement(s, v.token, *inputs->first).fits || word_not_of_input(s, v.token, *inputs->first) != nullptr;
  };
  if (std::ranges::any_of(firsts, named_otherwise)) return;
  const std::optional<std::size_t> point_at = shared_point_at(s, *inputs->second, pairs);
  if (!point_at) {
    take_pairs(s, pairs);
    s.reading.unread += 2 * pairs.size();
    add_problem(s, "the question does not measure " + pairs_written(s, pairs) + " from one point");
    return;
  }
  place(s, *inputs->first, InputValue::json(json::Value::array(*as_list(s, *inputs->first, firsts))),
        firsts.front().token);
  // the positions are read as measured from the point their words name
  std::vector<std::size_t> midspan;
  json::Array positions = seconds_list(s, *inputs->second, pairs, midspan);
  place(s, *inputs->second, InputValue::json(json::Value::array(std::move(positions))), *point_at);
  take_pairs(s, pairs);
  if (midspan.empty()) return;
  s.placement.midspan_in_pairs = true;
  s.placement.midspan_entries = std::move(midspan);
  s.placement.midspan_list = inputs->second->symbol;
}

}  // namespace

namespace {

bool written_with_a_name(const FitState& s, const Stated& v) {
  return v.token >= 2 && s.subject.tokens[v.token - 2].kind == TokenKind::Word &&
         past_name(s.subject.tokens, v.token - 2) == v.token;
}

bool written_with_names(const FitState& s, const std::vector<ValuePair>& pairs) {
  return std::any_of(pairs.begin(), pairs.end(), [&](const ValuePair& p) {
    return written_with_a_name(s, p.first) || written_with_a_name(s, p.second);
  });
}

void read_pair_runs(FitState& s, bool named_only) {
  for (std::size_t k = 0; k < s.subject.tokens.size(); ++k) {
    const std::vector<ValuePair> pairs = pair_run(s, k);
    if (pairs.size() < 2) continue;
    if (!named_only || written_with_names(s, pairs)) place_pairs(s, pairs);
    k = pairs.back().end;
  }
}

}  // namespace

void read_value_pairs(FitState& s) { read_pair_runs(s, false); }
void read_named_value_pairs(FitState& s) { read_pair_runs(s, true); }

}  // namespace mk::ask
