#include "placement/midspan.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "num/number_text.h"
#include "placement/counted_parts.h"
#include "placement/fit_values.h"
#include "placement/positions.h"
#include "tokens/text_readers.h"
#include "util/find.h"
#include "words/reader_english.h"
#include "words/reader_words.h"
#include "words/words.h"

namespace mk::ask {
namespace {

std::string word_at(const std::vector<Token>& t, std::size_t p) {
  return p < t.size() && t[p].kind == TokenKind::Word ? bare_lower(t[p]) : std::string();
}

// Where the question places something at the middle of the span: the tokens [from, to) of
// "midspan", "mid-span", "mid span", "the centre of the span", "the middle of the beam" or "at
// the centre" (not "the centre of gravity").
bool middle_in_two_words(const PointWords& pw, const std::string& first, const std::string& second) {
  return std::ranges::any_of(pw.middle_split, [&](const auto& split) { return split.first == first && split.second == second; });
}

std::optional<std::pair<std::size_t, std::size_t>> midspan_words(const PointWords& pw, const std::vector<Token>& t,
                                                                  std::size_t from_token = 0) {
  for (std::size_t p = from_token; p < t.size(); ++p) {
    std::string w = word_at(t, p);
    std::erase(w, '-');
    if (pw.middle.contains(w)) return std::pair{p, p + 1};
    if (middle_in_two_words(pw, w, word_at(t, p + 1))) return std::pair{p, p + 2};
    if (!pw.centre.contains(w)) continue;
    const bool article = p >= 1 && (word_at(t, p - 1) == "the" || word_at(t, p - 1) == "its");
    const std::size_t from = article ? p - 1 : p;
    if (word_at(t, p + 1) == "of") {
      std::size_t q = p + 2;
      if (word_at(t, q) == "the" || word_at(t, q) == "its") ++q;
      if (pw.centre_of.contains(fold_word(word_at(t, q)))) return std::pair{from, q + 1};
      continue;
    }
    if (article && p >= 2 && word_at(t, p - 2) == "at") return std::pair{from, p + 1};
  }
  return std::nullopt;
}

// Every run of the question's words that puts something mid-span, in order: read once per question.
const std::vector<std::pair<std::size_t, std::size_t>>& midspan_runs(const FitState& s) {
  auto& runs = s.subject.phrases.midspan_runs;
  if (runs) return *runs;
  const PointWords& pw = s.subject.index.words.points;
  runs.emplace();
  for (auto words = midspan_words(pw, s.subject.tokens); words; words = midspan_words(pw, s.subject.tokens, words->second))
    runs->push_back(*words);
  return *runs;
}

}  // namespace

std::optional<std::size_t> midspan_at(const PointWords& points, const std::vector<Token>& tokens, std::size_t at) {
  const auto words = midspan_words(points, tokens);
  if (!words) return std::nullopt;
  const bool here = words->first == at || (words->first == at + 1 && word_at(tokens, at) == "the");
  return here ? std::optional<std::size_t>(words->second) : std::nullopt;
}

namespace {

// Whether the word is the noun of one of the capability's results ("deflection", "moment").
bool names_a_result(const FitState& s, std::string_view word) {
  const std::string w = fold_word(word);
  for (const OutputSpec& o : s.subject.procedure.outputs) {
    const std::vector<std::string>& head = s.subject.texts.of(s.subject.procedure, o).head;
    if (!head.empty() && head.back() == w) return true;
  }
  return false;
}

// "1 m right of midspan", "1 m to the left of the centre of the span": the value before a side
// word and "of" or "from" the middle, with the sides that word names.
struct MidspanSide {
  std::size_t value = 0;
  unsigned sides = 0;
};

std::optional<MidspanSide> side_of_midspan(const FitState& s, std::pair<std::size_t, std::size_t> words) {
  const PointWords& pw = s.subject.index.words.points;
  std::size_t p = words.first;
  if (p > 0 && word_at(s.subject.tokens, p - 1) == "the") --p;
  if (p < 2 ||
      !(word_at(s.subject.tokens, p - 1) == "of" || in_word_list(word_at(s.subject.tokens, p - 1), FROM_WORDS)))
    return {};
  const unsigned sides = pw.side_of(word_at(s.subject.tokens, p - 2));
  if (sides == 0) return {};
  p -= 2;
  if (p > 0 && word_at(s.subject.tokens, p - 1) == "the") --p;
  if (p > 0 && word_at(s.subject.tokens, p - 1) == "to") --p;
  for (std::size_t v = p; v-- > 0;)
    if (s.subject.tokens[v].kind == TokenKind::Number)
      return v + unit_tokens_after(s.subject.tokens, v) + 1 == p ? std::optional<MidspanSide>({v, sides})
                                                                 : std::nullopt;
  return {};
}

// The words that put the position mid-span. "1 m from midspan" measures a position from the middle,
// which is then no position; "the deflection at midspan" asks a result there, and says nothing of
// where the load is.
std::optional<std::pair<std::size_t, std::size_t>> position_midspan_words(const FitState& s) {
  for (const std::pair<std::size_t, std::size_t>& words : midspan_runs(s)) {
    std::size_t before = words.first;
    if (before > 0 && word_at(s.subject.tokens, before - 1) == "the") --before;
    if (before > 0 && in_word_list(word_at(s.subject.tokens, before - 1), FROM_WORDS)) return std::nullopt;
    if (side_of_midspan(s, words)) return std::nullopt;
    if (before > 1 && word_at(s.subject.tokens, before - 1) == "at" &&
        names_a_result(s, word_at(s.subject.tokens, before - 2)))
      continue;
    return words;
  }
  return std::nullopt;
}

}  // namespace

const InputSpec* position_at_midspan(const FitState& s) {
  const InputSpec* position = lone_position(s);
  if (!position || !span_input(s) || !position_midspan_words(s)) return nullptr;
  return position;
}

namespace {

// "40 kN at midspan and 20 kN at 2 m": the list entries of loads put mid-span are half the span.
void fill_midspan_entries(FitState& s) {
  const InputSpec* span = span_input(s);
  const auto list = s.placement.placed.find(s.placement.midspan_list);
  if (!span || list == s.placement.placed.end()) return;
  const InputSpec& in = *find_by(s.subject.procedure.inputs, &InputSpec::symbol, s.placement.midspan_list);
  const auto span_value = s.placement.placed.find(span->symbol);
  const auto length = span_value == s.placement.placed.end() ? std::nullopt : written_quantity(span_value->second);
  const std::optional<Unit> unit = list_unit(in);
  const json::Array* written = list->second.as_json() ? list->second.as_json()->as_array() : nullptr;
  if (!length || !unit || !written) {
    s.reading.problems.push_back(in.symbol + " holds a load put mid-span, and the question gives no " + span->symbol);
    s.placement.placed.erase(in.symbol);
    s.placement.refused.insert(in.symbol);
    return;
  }
  const double half = num::rounded_significant(length->si() / 2.0 / unit->scale, 12);
  json::Array entries = *written;
  for (std::size_t k : s.placement.midspan_entries) entries[k] = json::Value::real(half);
  list->second = InputValue::json(json::Value::array(std::move(entries)));
  s.reading.notes.push_back(in.symbol + " of the load mid-span = " + span->symbol + "/2 = " +
                            num::format_significant(half, 12) + ": the question puts it mid-span");
}

}  // namespace

void read_midspan_offset(FitState& s) {
  const PointWords& pw = s.subject.index.words.points;
  const InputSpec* position = lone_position(s);
  const auto from = position ? measured_from_sides(pw, *position) : std::nullopt;
  if (!from || !span_input(s) || s.placement.placed.contains(position->symbol)) return;
  // "1.5 m to the right of the centre": on a span, the centre a side is measured from is its middle
  std::vector<std::pair<std::size_t, std::size_t>> middles = midspan_runs(s);
  for (std::size_t p = 0; p < s.subject.tokens.size(); ++p)
    if (pw.centre.contains(word_at(s.subject.tokens, p))) middles.emplace_back(p, p + 1);
  for (const auto& words : middles) {
    const auto side = side_of_midspan(s, words);
    if (!side || s.placement.used[side->value]) continue;
    const int sign = (side->sides & *from) ? -1 : (side->sides & pw.opposite_of(*from)) ? 1 : 0;
    if (sign == 0) continue;
    s.placement.midspan_offset = Placement::MidspanOffset{side->value, sign, words.second};
    for (std::size_t p = side->value; p <= side->value + unit_tokens_after(s.subject.tokens, side->value); ++p)
      s.placement.used[p] = true;
    return;
  }
}

namespace {

// "1 m right of midspan": half the span, and the offset toward or away from the end the position
// is measured from.
void place_midspan_offset(FitState& s, const InputSpec& position, const InputSpec& span) {
  const auto [at, sign, end] = *s.placement.midspan_offset;
  const std::size_t span_tokens = unit_tokens_after(s.subject.tokens, at);
  const std::string written = text_of(s.subject.tokens, at, at + span_tokens + 1);
  const auto offset = written_quantity(InputValue::text(written));
  const auto span_value = s.placement.placed.find(span.symbol);
  const auto length = span_value == s.placement.placed.end() ? std::nullopt : written_quantity(span_value->second);
  if (!offset || !length) {
    s.reading.problems.push_back(position.symbol + " is " + written + " from mid-span, and the question gives no " +
                                 span.symbol);
    s.placement.refused.insert(position.symbol);
    return;
  }
  const std::string value = length->with(length->si() / 2.0 + sign * offset->si());
  s.reading.notes.push_back(position.symbol + " = " + span.symbol + "/2 " + (sign > 0 ? "+ " : "- ") + written +
                            " = " + value + ": the question measures it from mid-span ('" +
                            text_of(s.subject.tokens, at, end) + "')");
  place(s, position, InputValue::text(value), at);
}

}  // namespace

void read_midspan(FitState& s) {
  if (s.placement.midspan_offset) {
    const InputSpec* position = lone_position(s);
    const InputSpec* span = span_input(s);
    if (position && span && !s.placement.placed.contains(position->symbol)) place_midspan_offset(s, *position, *span);
    return;
  }
  if (s.placement.midspan_in_pairs) {
    if (!s.placement.midspan_entries.empty()) fill_midspan_entries(s);
    return;
  }
  const InputSpec* position = position_at_midspan(s);
  if (!position || s.placement.placed.contains(position->symbol) || s.placement.refused.contains(position->symbol))
    return;
  const InputSpec* span = span_input(s);
  const auto words = position_midspan_words(s);
  const std::string said =
      "the question puts it mid-span ('" + text_of(s.subject.tokens, words->first, words->second) + "')";
  const auto span_value = s.placement.placed.find(span->symbol);
  const auto length = span_value == s.placement.placed.end() ? std::nullopt : written_quantity(span_value->second);
  if (!length) {
    s.reading.notes.push_back(position->symbol + " = " + span->symbol + "/2, and the question does not give " +
                              span->symbol + ": " + said);
    return;
  }
  const std::string half = length->with(length->si() / 2.0);
  s.reading.notes.push_back(position->symbol + " = " + span->symbol + "/2 = " + half + ": " + said);
  s.placement.placed.insert_or_assign(position->symbol, InputValue::text(half));
}

}  // namespace mk::ask
