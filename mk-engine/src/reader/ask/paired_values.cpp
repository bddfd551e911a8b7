// Values stated in pairs, each with the place or direction it acts at: "15 kN at 3 m and 25 kN at
// 7 m from the left support", "100 N at 0 deg, 150 N at 60 deg and 80 N at 135 deg", "disks of
// 20 kg at 0.3 m and 30 kg at 0.7 m". The first of each pair goes to one list input and the second
// to another, each list in its own input's unit; the point the seconds are measured from is read
// with the other positions once every value is placed.
#include <optional>
#include <vector>

#include "ask/context_words.h"
#include "ask/counted_parts.h"
#include "ask/fit_values.h"
#include "ask/reader_words.h"
#include "ask/text_readers.h"
#include "num/number_text.h"

namespace mk::ask {
namespace {

// Words that may stand in a pair before its "at" ("20 kg disk at 0.3 m") or before the next pair
// ("and a 30 kg disk at ..."): a few words that are no connector.
constexpr std::size_t kMaxPairWords = 2;

struct Stated {
  std::size_t token;
  UnitReading unit;
};

struct ValuePair {
  Stated first, second;
};

std::optional<Stated> stated_at(const FitState& s, std::size_t p) {
  if (p >= s.tokens.size() || s.tokens[p].kind != TokenKind::Number || s.used[p]) return std::nullopt;
  if (p > 0 && s.tokens[p - 1].text == "^") return std::nullopt;
  auto unit = read_unit_after(s.tokens, p);
  if (!unit) return std::nullopt;
  return Stated{p, std::move(*unit)};
}

std::size_t past(const Stated& v) { return v.token + 1 + v.unit.tokens; }

bool is_pair_word(const Token& t) {
  return t.kind == TokenKind::Word && !in_word_list(t.lower, CONNECTOR_WORDS) && t.lower != "and";
}

// "15 kN at 3 m": a value, at most a few words, "at", and the value it acts at.
std::optional<ValuePair> pair_at(const FitState& s, std::size_t p) {
  const auto first = stated_at(s, p);
  if (!first) return std::nullopt;
  std::size_t q = past(*first);
  for (std::size_t k = 0; k < kMaxPairWords && q < s.tokens.size() && is_pair_word(s.tokens[q]); ++k) ++q;
  if (q >= s.tokens.size() || s.tokens[q].lower != "at") return std::nullopt;
  const auto second = stated_at(s, q + 1);
  if (!second) return std::nullopt;
  return ValuePair{*first, *second};
}

// The first token of the next pair after `end`: past "," or "and" and a few words ("and a 30 kg
// disk"); none where the pairs end.
std::optional<std::size_t> next_pair_start(const FitState& s, std::size_t end) {
  const auto& t = s.tokens;
  std::size_t p = end;
  const bool comma = p < t.size() && t[p].text == ",";
  if (comma) ++p;
  const bool conjunction = p < t.size() && t[p].lower == "and";
  if (conjunction) ++p;
  if (!comma && !conjunction) return std::nullopt;
  for (std::size_t k = 0; k < kMaxPairWords && p < t.size() && is_pair_word(t[p]); ++k) ++p;
  return p;
}

std::vector<ValuePair> pair_run(const FitState& s, std::size_t k) {
  std::vector<ValuePair> pairs;
  for (std::optional<std::size_t> p = k; p;) {
    const auto pair = pair_at(s, *p);
    if (!pair) break;
    pairs.push_back(*pair);
    p = next_pair_start(s, past(pair->second));
  }
  return pairs;
}

// The list of the values in the input's unit, or nothing when one of them is not of its kind.
std::optional<json::Array> as_list(const FitState& s, const InputSpec& in, const std::vector<Stated>& values) {
  json::Array out;
  for (const Stated& v : values) {
    const auto x = in_list_unit(in, s.tokens[v.token].number, v.unit);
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
  const std::vector<const InputSpec*> free = free_list_inputs(s.procedure.inputs, s.placed);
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

void place_pairs(FitState& s, const std::vector<ValuePair>& pairs) {
  std::vector<Stated> firsts, seconds;
  for (const ValuePair& p : pairs) firsts.push_back(p.first), seconds.push_back(p.second);
  const auto inputs = list_inputs_for(s, firsts, seconds);
  if (!inputs) return;
  place(s, *inputs->first, InputValue::json(json::Value::array(*as_list(s, *inputs->first, firsts))),
        firsts.front().token);
  // the point the positions are measured from is written after the last of them
  place(s, *inputs->second, InputValue::json(json::Value::array(*as_list(s, *inputs->second, seconds))),
        seconds.back().token);
  for (const ValuePair& p : pairs)
    for (const Stated* v : {&p.first, &p.second})
      for (std::size_t k = v->token; k < past(*v); ++k) s.used[k] = true;
}

}  // namespace

void read_value_pairs(FitState& s) {
  for (std::size_t k = 0; k < s.tokens.size(); ++k) {
    const std::vector<ValuePair> pairs = pair_run(s, k);
    if (pairs.size() < 2) continue;
    place_pairs(s, pairs);
    k = past(pairs.back().second);
  }
}

}  // namespace mk::ask
