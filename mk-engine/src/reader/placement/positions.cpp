#include "placement/positions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "words/reader_english.h"
#include "num/constants.h"
#include "num/number_text.h"
#include "placement/counted_parts.h"
#include "placement/fit_values.h"
#include "tokens/text_readers.h"
#include "units/unit.h"
#include "util/find.h"
#include "util/join.h"
#include "words/reader_words.h"
#include "words/words.h"

namespace mk::ask {
namespace {

constexpr std::size_t kMaxPointWords = 4;

bool is_label(const Token& t) { return t.text.size() == 1 && t.text[0] >= 'A' && t.text[0] <= 'Z'; }

// The words naming a point, folded, articles left out; a capital letter is a label.
std::vector<std::string> point_words(const std::vector<Token>& t, std::size_t from, std::size_t to) {
  std::vector<std::string> out;
  for (std::size_t p = from; p < to; ++p) {
    if (t[p].kind != TokenKind::Word) continue;
    if (is_label(t[p])) {
      out.push_back(t[p].lower);
      continue;
    }
    const std::string word = bare_lower(t[p]);  // the pieces are views into it
    for (std::string_view piece : split_pieces(word, '-')) {
      std::string f = fold_word(piece);
      if (!is_stop_word(f)) out.push_back(std::move(f));
    }
  }
  return out;
}

unsigned sides_of(const PointWords& pw, const std::vector<std::string>& words) {
  unsigned sides = 0;
  for (const std::string& w : words) sides |= pw.side_of(w);
  return sides;
}

bool all_known(const PointWords& pw, const std::vector<std::string>& words) {
  for (const std::string& w : words)
    if (!pw.side_of(w) && !pw.generic.contains(w)) return false;
  return true;
}

bool contains_all(const PointWords& pw, const std::vector<std::string>& outer, const std::vector<std::string>& inner) {
  for (const std::string& w : inner) {
    if (pw.generic.contains(w)) continue;
    if (std::find(outer.begin(), outer.end(), w) == outer.end()) return false;
  }
  return true;
}

// The points an input is measured from or between, as its meaning writes them.
struct InputPoints {
  std::vector<std::vector<std::string>> points;  // one, or two for a distance between two points
  std::string written;
};

bool names_a_point(std::string_view meaning) {
  for (std::string_view w : FROM_WORDS)
    if (meaning.find(std::string(w) + " ") != std::string_view::npos) return true;
  return false;
}

std::optional<InputPoints> input_points(const InputSpec& in) {
  if (!names_a_point(in.meaning)) return std::nullopt;
  const std::vector<Token> t = tokenize(meaning_without_default(in.meaning));
  std::size_t k = 0;
  while (k < t.size() && !(t[k].kind == TokenKind::Word && in_word_list(t[k].lower, FROM_WORDS))) ++k;
  if (k == t.size()) return std::nullopt;
  std::size_t end = k + 1;
  while (end < t.size() && !(t[end].kind == TokenKind::Symbol && (t[end].text == "," || t[end].text == ";" ||
                                                                  t[end].text == "(" || t[end].text == ")")))
    ++end;
  InputPoints out;
  out.written = text_of(t, k + 1, end);
  std::size_t from = k + 1;
  for (std::size_t p = k + 1; p <= end; ++p)
    if (p == end || t[p].lower == "to") {
      std::vector<std::string> words = point_words(t, from, p);
      if (!words.empty()) out.points.push_back(std::move(words));
      from = p + 1;
    }
  if (out.points.empty()) return std::nullopt;
  return out;
}

PointRelation relation_to(const PointWords& pw, const QuestionPoint& q, const std::vector<std::string>& point) {
  if (contains_all(pw, point, q.words)) {
    // Only a point named by generic words ("the support"): the same point only where the input's
    // point is a fixed end with no other support to be confused with.
    bool generic_only = true;
    for (const std::string& w : q.words) generic_only = generic_only && pw.generic.contains(w);
    if (!generic_only) return PointRelation::Same;
    const bool lone_support = pw.lone_support != 0 && sides_of(pw, point) == pw.lone_support &&
                              std::find(q.words.begin(), q.words.end(), pw.support) != q.words.end();
    return lone_support ? PointRelation::Same : PointRelation::Other;
  }
  if (!all_known(pw, q.words)) return PointRelation::Other;
  const unsigned asked = sides_of(pw, q.words), own = sides_of(pw, point);
  if (asked == 0 || own == 0) return PointRelation::Other;
  if ((asked & own) == asked) return PointRelation::Same;
  if ((asked & own) == 0 && (asked & ~pw.opposite_of(own)) == 0) return PointRelation::Opposite;
  return PointRelation::Other;
}

std::string measured_text(const InputSpec& in, const InputPoints& own, const QuestionPoint& q) {
  return "the question measures from " + q.written + ", " + in.symbol + " from " + own.written;
}

// a = L - x: the same position measured from the other end of the span.
bool convert_across_span(FitState& s, const InputSpec& in, const InputPoints& own, const QuestionPoint& q) {
  const InputSpec* span = span_input(s);
  if (!span) {
    s.reading.problems.push_back(in.symbol + " is measured from " + own.written + "; the question gives it from " +
                                 q.written);
    return false;
  }
  const auto span_value = s.placed.find(span->symbol);
  const auto length = span_value == s.placed.end() ? std::nullopt : written_quantity(span_value->second);
  if (!length) {
    s.reading.problems.push_back(in.symbol + " is measured from " + own.written + "; the question gives it from " +
                                 q.written + ", and " + span->symbol + " is needed to convert it");
    return false;
  }
  InputValue& value = s.placed.find(in.symbol)->second;
  if (const json::Value* list = value.as_json(); list && list->as_array()) {
    const auto unit = list_unit(in);
    if (!unit) return false;
    json::Array converted;
    std::vector<std::string> from, to;
    for (const json::Value& e : *list->as_array()) {
      const auto x = finite_number(e);
      if (!x) return false;
      const double y = num::rounded_significant(length->si() / unit->scale - *x, 12);
      if (!std::isfinite(y)) return false;
      converted.push_back(json::Value::real(y));
      from.push_back(num::format_significant(*x, 12));
      to.push_back(num::format_significant(y, 12));
    }
    s.reading.notes.push_back(in.symbol + " = " + span->symbol + " minus each of " + joined(from, ", ") + " = " +
                              joined(to, ", ") + ": " + measured_text(in, own, q));
    value = InputValue::json(json::Value::array(std::move(converted)));
    return true;
  }
  const auto x = written_quantity(value);
  if (!x) return false;
  const std::string converted = x->with(length->si() - x->si());
  s.reading.notes.push_back(in.symbol + " = " + span->symbol + " - " + x->with(x->si()) + " = " + converted + ": " +
                            measured_text(in, own, q));
  value = InputValue::text(converted);
  return true;
}

// 90 deg - x: an angle measured from the other axis.
bool convert_across_axes(FitState& s, const InputSpec& in, const InputPoints& own, const QuestionPoint& q) {
  InputValue& value = s.placed.find(in.symbol)->second;
  const auto x = written_quantity(value);
  if (!x) return false;
  const double quarter = num::kPi / 2.0;
  const std::string converted = x->with(quarter - x->si());
  s.reading.notes.push_back(in.symbol + " = " + x->with(quarter) + " - " + x->with(x->si()) + " = " + converted +
                            ": " + measured_text(in, own, q));
  value = InputValue::text(converted);
  return true;
}

// "2 m to the left of support B", "1 m short of the free end": a distance from the point named
// after "of". Moves `p` onto the "of" and gives the direction word.
bool offset_of_point(const PointWords& pw, const std::vector<Token>& t, std::size_t& p, std::string& direction) {
  std::size_t q = p;
  if (q < t.size() && t[q].lower == "to") ++q;
  if (q < t.size() && t[q].lower == "the") ++q;
  if (q + 1 >= t.size() || t[q + 1].lower != "of") return false;
  if (!pw.beside.contains(t[q].lower)) return false;
  direction = t[q].lower;
  p = q + 1;
  return true;
}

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

}  // namespace

std::string end_label(const PointWords& pw, std::string_view word) {
  const unsigned side = pw.side_of(word);
  for (std::size_t k = 0; k < pw.labels.size() && k < 26; ++k)
    if (side != 0 && side == pw.labels[k]) return std::string(1, static_cast<char>('A' + k));
  return {};
}

const InputSpec* lone_position(const PointWords& pw, const Procedure& procedure) {
  const InputSpec* found = nullptr;
  for (const InputSpec& in : procedure.inputs) {
    if (!is_position_input(in) || !is_number_input(in) || in.kind != pw.span_kind) continue;
    if (found) return nullptr;
    found = &in;
  }
  return found;
}

const InputSpec* span_input(const PointWords& pw, const Procedure& p) {
  const InputSpec* found = nullptr;
  for (const InputSpec& in : p.inputs) {
    if (in.kind != pw.span_kind || !is_number_input(in) || is_position_input(in)) continue;
    bool named = false;
    for (const std::string& w : index_words(meaning_without_default(in.meaning))) named = named || pw.span_nouns.contains(w);
    if (!named) continue;
    if (found) return nullptr;
    found = &in;
  }
  return found;
}

std::optional<QuestionPoint> question_point(const PointWords& pw, const std::vector<Token>& t, std::size_t at,
                                            std::size_t span) {
  std::size_t p = at + span + 1;
  // "30 deg and 45 deg with the vertical": values written together share the point after them.
  for (int hop = 0; hop < 3 && p + 1 < t.size(); ++hop) {
    if (!((t[p].lower == "and" || t[p].text == ",") && t[p + 1].kind == TokenKind::Number)) break;
    p += 2 + unit_tokens_after(t, p + 1);
  }
  // "7 m, both measured from the right support": the values before share the point
  if (p + 1 < t.size() && t[p].text == "," && t[p + 1].kind == TokenKind::Word &&
      (in_word_list(t[p + 1].lower, ALL_OF_WORDS) || in_word_list(t[p + 1].lower, MEASURE_SKIP)))
    ++p;
  if (p < t.size() && t[p].kind == TokenKind::Word && in_word_list(t[p].lower, ALL_OF_WORDS)) ++p;
  for (int skip = 0; skip < 2 && p < t.size() && t[p].kind == TokenKind::Word && in_word_list(t[p].lower, MEASURE_SKIP);
       ++skip)
    ++p;
  if (p >= t.size() || t[p].kind != TokenKind::Word) return std::nullopt;
  std::string direction;
  const bool side_of_point = offset_of_point(pw, t, p, direction);
  const bool axis_only = !side_of_point && in_word_list(t[p].lower, AXIS_WORDS);
  if (!side_of_point && !axis_only && !in_word_list(t[p].lower, FROM_WORDS)) return std::nullopt;
  const std::size_t from = p;
  const std::size_t start = ++p;
  while (p < t.size() && t[p].kind == TokenKind::Word && (t[p].lower == "the" || t[p].lower == "its")) ++p;
  std::size_t end = p;
  while (end < t.size() && end - p < kMaxPointWords && t[end].kind == TokenKind::Word &&
         !in_word_list(t[end].lower, CONNECTOR_WORDS)) {
    const bool head = is_label(t[end]) || pw.heads.contains(fold_word(bare_lower(t[end])));
    ++end;
    if (!head) continue;
    if (end < t.size() && t[end].kind == TokenKind::Word && is_label(t[end])) ++end;  // "end B"
    break;
  }
  if (end == p) return std::nullopt;
  // "6 m from wall to wall" spans two points: it is no position.
  if (end < t.size() && t[end].lower == "to") return std::nullopt;
  QuestionPoint q{point_words(t, p, end), text_of(t, start, end), from, end};
  if (q.words.empty()) return std::nullopt;
  if (axis_only && !(sides_of(pw, q.words) & pw.axes)) return std::nullopt;
  // "to the right of B", "to the left of A": beyond the span's end, where no input measures.
  if (sides_of(pw, q.words) & pw.side_of(direction)) q.words.push_back("beyond");
  return q;
}

bool is_position_input(const InputSpec& input) { return input_points(input).has_value(); }

bool is_position_input(const FitState& s, const InputSpec& input) {
  const std::vector<InputSpec>& inputs = s.procedure.inputs;
  if (&input < inputs.data() || &input >= inputs.data() + inputs.size()) return is_position_input(input);
  return s.texts.of(s.procedure, input).position;
}

const InputSpec* lone_position(const FitState& s) {
  return s.texts.lone_position ? &s.procedure.inputs[*s.texts.lone_position] : nullptr;
}

const InputSpec* span_input(const FitState& s) { return s.texts.span ? &s.procedure.inputs[*s.texts.span] : nullptr; }

PointRelation point_relation(const PointWords& pw, const QuestionPoint& q, const InputSpec& input) {
  const auto own = input_points(input);
  if (!own) return PointRelation::Other;
  PointRelation best = PointRelation::Other;
  for (const std::vector<std::string>& point : own->points) {
    const PointRelation r = relation_to(pw, q, point);
    if (r == PointRelation::Same) return r;
    if (r == PointRelation::Opposite && own->points.size() == 1) best = r;
  }
  return best;
}

void read_positions(FitState& s) {
  const PointWords& pw = s.index.words.points;
  for (const InputSpec& in : s.procedure.inputs) {
    const auto placed = s.placed.find(in.symbol);
    const auto at = s.value_at.find(in.symbol);
    if (placed == s.placed.end() || at == s.value_at.end() || s.from_turning_point.contains(in.symbol)) continue;
    const auto own = input_points(in);
    if (!own) continue;
    const auto q = question_point(pw, s.words, at->second, unit_tokens_after(s.tokens, at->second));
    if (!q) continue;
    const PointRelation r = point_relation(pw, *q, in);
    if (r == PointRelation::Same) continue;
    if (r == PointRelation::Opposite) {
      const bool axes = (sides_of(pw, own->points.front()) & pw.axes) != 0;
      const std::size_t problems = s.reading.problems.size();
      if (axes ? convert_across_axes(s, in, *own, *q) : convert_across_span(s, in, *own, *q)) continue;
      if (s.reading.problems.size() == problems)
        s.reading.problems.push_back(in.symbol + " is measured from " + own->written + "; the question gives it from " +
                                     q->written);
    } else {
      s.reading.problems.push_back(in.symbol + " is measured from " + own->written + ", not from " + q->written);
    }
    s.placed.erase(in.symbol);
    s.refused.insert(in.symbol);
  }
}

std::optional<std::size_t> midspan_at(const PointWords& points, const std::vector<Token>& tokens, std::size_t at) {
  const auto words = midspan_words(points, tokens);
  if (!words) return std::nullopt;
  const bool here = words->first == at || (words->first == at + 1 && word_at(tokens, at) == "the");
  return here ? std::optional<std::size_t>(words->second) : std::nullopt;
}

bool names_a_point(const PointWords& points, std::string_view word) {
  return points.sides.contains(word) || points.generic.contains(word) || points.heads.contains(word) ||
         points.middle.contains(word) || points.centre.contains(word);
}

namespace {

// Whether the word is the noun of one of the capability's results ("deflection", "moment").
bool names_a_result(const FitState& s, std::string_view word) {
  const std::string w = fold_word(word);
  for (const OutputSpec& o : s.procedure.outputs) {
    const std::vector<std::string>& head = s.texts.of(s.procedure, o).head;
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
  const PointWords& pw = s.index.words.points;
  std::size_t p = words.first;
  if (p > 0 && word_at(s.tokens, p - 1) == "the") --p;
  if (p < 2 || !(word_at(s.tokens, p - 1) == "of" || in_word_list(word_at(s.tokens, p - 1), FROM_WORDS))) return {};
  const unsigned sides = pw.side_of(word_at(s.tokens, p - 2));
  if (sides == 0) return {};
  p -= 2;
  if (p > 0 && word_at(s.tokens, p - 1) == "the") --p;
  if (p > 0 && word_at(s.tokens, p - 1) == "to") --p;
  for (std::size_t v = p; v-- > 0;)
    if (s.tokens[v].kind == TokenKind::Number)
      return v + unit_tokens_after(s.tokens, v) + 1 == p ? std::optional<MidspanSide>({v, sides}) : std::nullopt;
  return {};
}

// The words that put the position mid-span. "1 m from midspan" measures a position from the middle,
// which is then no position; "the deflection at midspan" asks a result there, and says nothing of
// where the load is.
std::optional<std::pair<std::size_t, std::size_t>> position_midspan_words(const FitState& s) {
  const PointWords& pw = s.index.words.points;
  for (auto words = midspan_words(pw, s.tokens); words; words = midspan_words(pw, s.tokens, words->second)) {
    std::size_t before = words->first;
    if (before > 0 && word_at(s.tokens, before - 1) == "the") --before;
    if (before > 0 && in_word_list(word_at(s.tokens, before - 1), FROM_WORDS)) return std::nullopt;
    if (side_of_midspan(s, *words)) return std::nullopt;
    if (before > 1 && word_at(s.tokens, before - 1) == "at" && names_a_result(s, word_at(s.tokens, before - 2))) continue;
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
  const auto list = s.placed.find(s.midspan_list);
  if (!span || list == s.placed.end()) return;
  const InputSpec& in = *find_by(s.procedure.inputs, &InputSpec::symbol, s.midspan_list);
  const auto span_value = s.placed.find(span->symbol);
  const auto length = span_value == s.placed.end() ? std::nullopt : written_quantity(span_value->second);
  const std::optional<Unit> unit = list_unit(in);
  const json::Array* written = list->second.as_json() ? list->second.as_json()->as_array() : nullptr;
  if (!length || !unit || !written) {
    s.reading.problems.push_back(in.symbol + " holds a load put mid-span, and the question gives no " + span->symbol);
    s.placed.erase(in.symbol);
    s.refused.insert(in.symbol);
    return;
  }
  const double half = num::rounded_significant(length->si() / 2.0 / unit->scale, 12);
  json::Array entries = *written;
  for (std::size_t k : s.midspan_entries) entries[k] = json::Value::real(half);
  list->second = InputValue::json(json::Value::array(std::move(entries)));
  s.reading.notes.push_back(in.symbol + " of the load mid-span = " + span->symbol + "/2 = " +
                            num::format_significant(half, 12) + ": the question puts it mid-span");
}

}  // namespace

void read_midspan_offset(FitState& s) {
  const PointWords& pw = s.index.words.points;
  const InputSpec* position = lone_position(s);
  const auto own = position ? input_points(*position) : std::nullopt;
  if (!own || !span_input(s) || s.placed.contains(position->symbol)) return;
  // "1.5 m to the right of the centre": on a span, the centre a side is measured from is its middle
  std::vector<std::pair<std::size_t, std::size_t>> middles;
  for (auto words = midspan_words(pw, s.tokens); words; words = midspan_words(pw, s.tokens, words->second))
    middles.push_back(*words);
  for (std::size_t p = 0; p < s.tokens.size(); ++p)
    if (pw.centre.contains(word_at(s.tokens, p))) middles.emplace_back(p, p + 1);
  for (const auto& words : middles) {
    const auto side = side_of_midspan(s, words);
    if (!side || s.used[side->value]) continue;
    const unsigned from = sides_of(pw, own->points.front());
    const int sign = (side->sides & from) ? -1 : (side->sides & pw.opposite_of(from)) ? 1 : 0;
    if (sign == 0) continue;
    s.midspan_offset = FitState::MidspanOffset{side->value, sign, words.second};
    for (std::size_t p = side->value; p <= side->value + unit_tokens_after(s.tokens, side->value); ++p) s.used[p] = true;
    return;
  }
}

// "1 m right of midspan": half the span, and the offset toward or away from the end the position
// is measured from.
void place_midspan_offset(FitState& s, const InputSpec& position, const InputSpec& span) {
  const auto [at, sign, end] = *s.midspan_offset;
  const std::size_t span_tokens = unit_tokens_after(s.tokens, at);
  const std::string written = text_of(s.tokens, at, at + span_tokens + 1);
  const auto offset = written_quantity(InputValue::text(written));
  const auto span_value = s.placed.find(span.symbol);
  const auto length = span_value == s.placed.end() ? std::nullopt : written_quantity(span_value->second);
  if (!offset || !length) {
    s.reading.problems.push_back(position.symbol + " is " + written + " from mid-span, and the question gives no " +
                                 span.symbol);
    s.refused.insert(position.symbol);
    return;
  }
  const std::string value = length->with(length->si() / 2.0 + sign * offset->si());
  s.reading.notes.push_back(position.symbol + " = " + span.symbol + "/2 " + (sign > 0 ? "+ " : "- ") + written +
                            " = " + value + ": the question measures it from mid-span ('" +
                            text_of(s.tokens, at, end) + "')");
  place(s, position, InputValue::text(value), at);
}

void read_midspan(FitState& s) {
  if (s.midspan_offset) {
    const InputSpec* position = lone_position(s);
    const InputSpec* span = span_input(s);
    if (position && span && !s.placed.contains(position->symbol)) place_midspan_offset(s, *position, *span);
    return;
  }
  if (s.midspan_in_pairs) {
    if (!s.midspan_entries.empty()) fill_midspan_entries(s);
    return;
  }
  const InputSpec* position = position_at_midspan(s);
  if (!position || s.placed.contains(position->symbol) || s.refused.contains(position->symbol)) return;
  const InputSpec* span = span_input(s);
  const auto words = position_midspan_words(s);
  const std::string said =
      "the question puts it mid-span ('" + text_of(s.tokens, words->first, words->second) + "')";
  const auto span_value = s.placed.find(span->symbol);
  const auto length = span_value == s.placed.end() ? std::nullopt : written_quantity(span_value->second);
  if (!length) {
    s.reading.notes.push_back(position->symbol + " = " + span->symbol + "/2, and the question does not give " +
                              span->symbol + ": " + said);
    return;
  }
  const std::string half = length->with(length->si() / 2.0);
  s.reading.notes.push_back(position->symbol + " = " + span->symbol + "/2 = " + half + ": " + said);
  s.placed.insert_or_assign(position->symbol, InputValue::text(half));
}

}  // namespace mk::ask
