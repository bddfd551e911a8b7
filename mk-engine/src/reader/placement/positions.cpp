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

bool is_label(const Token& t) { return t.text.size() == 1 && t.text[0] >= 'A' && t.text[0] <= 'Z'; }

namespace {

constexpr std::size_t kMaxPointWords = 4;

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
    for (std::string_view piece : pieces_of(word, '-')) {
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
  const auto span_value = s.placement.placed.find(span->symbol);
  const auto length = span_value == s.placement.placed.end() ? std::nullopt : written_quantity(span_value->second);
  if (!length) {
    s.reading.problems.push_back(in.symbol + " is measured from " + own.written + "; the question gives it from " +
                                 q.written + ", and " + span->symbol + " is needed to convert it");
    return false;
  }
  InputValue& value = s.placement.placed.find(in.symbol)->second;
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
  InputValue& value = s.placement.placed.find(in.symbol)->second;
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
  // "40 kN at 1.5 m and 25 kN at 4 m, both measured from ...": so do the places of loads listed in pairs
  for (int hop = 0; hop < 3 && p + 1 < t.size(); ++hop) {
    if (!((t[p].lower == "and" || t[p].text == ",") && t[p + 1].kind == TokenKind::Number)) break;
    p += 2 + unit_tokens_after(t, p + 1);
    if (p + 1 < t.size() && is_at(t[p]) && t[p + 1].kind == TokenKind::Number) p += 2 + unit_tokens_after(t, p + 1);
  }
  // "7 m, both measured from the right support": the values before share the point
  if (p + 1 < t.size() && t[p].text == "," && t[p + 1].kind == TokenKind::Word &&
      (in_word_list(t[p + 1].lower, ALL_OF_WORDS) || in_word_list(t[p + 1].lower, MEASURE_SKIP)))
    ++p;
  if (p < t.size() && t[p].kind == TokenKind::Word && in_word_list(t[p].lower, ALL_OF_WORDS)) {
    ++p;
    // "both distances measured from": the noun of what all of them are
    const auto measures = [&](std::size_t k) {
      return k < t.size() && (in_word_list(t[k].lower, MEASURE_SKIP) || in_word_list(t[k].lower, FROM_WORDS));
    };
    if (p < t.size() && t[p].kind == TokenKind::Word && !measures(p) && measures(p + 1)) ++p;
  }
  // "20 kN at 2 m (measured from the right support)": a remark in brackets right after the value
  if (p + 1 < t.size() && t[p].text == "(" && t[p + 1].kind == TokenKind::Word) ++p;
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
  // "from the group's edge": the point is the edge; the word before it says whose
  const auto possessive = [](const std::string& w) { return w.ends_with("'s") || w.ends_with("\u2019s"); };
  if (p + 1 < t.size() && t[p].kind == TokenKind::Word && possessive(t[p].lower) && t[p + 1].kind == TokenKind::Word) ++p;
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
  const std::vector<InputSpec>& inputs = s.subject.procedure.inputs;
  if (&input < inputs.data() || &input >= inputs.data() + inputs.size()) return is_position_input(input);
  return s.subject.texts.of(s.subject.procedure, input).position;
}

const InputSpec* lone_position(const FitState& s) {
  return s.subject.texts.lone_position ? &s.subject.procedure.inputs[*s.subject.texts.lone_position] : nullptr;
}

const InputSpec* span_input(const FitState& s) {
  return s.subject.texts.span ? &s.subject.procedure.inputs[*s.subject.texts.span] : nullptr;
}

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

namespace {

// "Deflection at a section 1 m from the wall?": the question of no verb the value stands in, from its
// start to its question mark, when no value comes before it there; else an empty span.
std::pair<std::size_t, std::size_t> question_of_no_verb(const std::vector<Token>& t, std::size_t at) {
  std::size_t start = at;
  while (start > 0 && !is_sentence_end(t[start - 1])) --start;
  for (std::size_t k = start; k < at; ++k)
    if (t[k].kind == TokenKind::Number) return {0, 0};
  std::size_t end = at;
  while (end < t.size() && !is_sentence_end(t[end])) ++end;
  if (end == t.size() || t[end].text != "?") return {0, 0};
  return {start, end};
}

// "What is the bending moment 0.5 m from the wall?": a distance along the span from a point, written
// right after the noun (or its "at") a question verb before it asks for, is where the result is
// asked, not where a load is.
bool places_the_asked_result(const FitState& s, const InputSpec& in, std::size_t at, bool from_a_point) {
  const std::vector<Token>& t = s.subject.tokens;
  if (!from_a_point || in.kind != s.subject.index.words.points.span_kind || at < 2) return false;
  auto [verb, end] = find_question_verb(t);
  if (!question_verb_at(t, verb)) std::tie(verb, end) = question_of_no_verb(t, at);
  if (verb >= at || at >= end) return false;
  for (std::size_t k = verb; k < at; ++k)
    if (is_sentence_end(t[k])) return false;
  // "the moment at 0.5 m from the wall", "deflect at a point 0.8 m from the wall", "at a section 1 m from"
  const ModelWords& words = s.subject.index.words;
  std::size_t before = at - 1;
  while (before > verb && t[before].kind == TokenKind::Word &&
         (words.points.generic.contains(fold_word(t[before].lower)) || words.segments.nouns.contains(t[before].lower) ||
          in_word_list(t[before].lower, ARTICLE_WORDS)))
    --before;
  if (t[before].lower == "at") --before;
  if (t[before].kind != TokenKind::Word) return false;
  const std::string word = fold_word(bare_lower(t[before]));
  return s.asked.noun_words.contains(word) || s.subject.index.words.asked.stand_ins.contains(word);
}

}  // namespace

namespace {

// "20 kN at 2 m, E 200 GPa, I 4e-5 m^4, measured from the right": where a position is measured from,
// said after "measured" apart from every value read with its point; the words as written, or empty.
std::string stray_point_of_measure(const FitState& s, const std::vector<std::size_t>& read_from) {
  const std::vector<Token>& t = s.asked.words;
  for (std::size_t k = 0; k + 2 < t.size(); ++k) {
    if (t[k].kind != TokenKind::Word || !in_word_list(t[k].lower, MEASURE_SKIP) || t[k].lower == "in" ||
        !in_word_list(t[k + 1].lower, FROM_WORDS) || std::ranges::find(read_from, k + 1) != read_from.end())
      continue;
    std::size_t end = k + 2;
    while (end < t.size() && t[end].kind == TokenKind::Word && !in_word_list(t[end].lower, CONNECTOR_WORDS)) ++end;
    if (end > k + 2) return text_of(t, k, end);
  }
  return {};
}

}  // namespace

void read_positions(FitState& s) {
  const PointWords& pw = s.subject.index.words.points;
  std::vector<std::size_t> read_from;  // the "from" of each point read with its value
  std::vector<std::string> taken_as_said;  // positions read as written, measured from no point said
  for (const InputSpec& in : s.subject.procedure.inputs) {
    const auto placed = s.placement.placed_at(in.symbol);
    if (!placed || s.placement.from_turning_point.contains(in.symbol)) continue;
    const auto own = input_points(in);
    if (!own) continue;
    const std::size_t at = placed->token;
    const auto q = question_point(pw, s.asked.words, at, unit_tokens_after(s.subject.tokens, at));
    if (q) read_from.push_back(q->from);
    else taken_as_said.push_back(in.symbol);
    if (places_the_asked_result(s, in, at, q.has_value())) {
      s.reading.problems.push_back("the question asks for the result at '" + value_as_written(s.subject.tokens, at) +
                                   (q ? " from " + q->written : std::string()) + "', where this capability gives none");
      s.placement.placed.erase(in.symbol);
      s.placement.refused.insert(in.symbol);
      continue;
    }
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
    s.placement.placed.erase(in.symbol);
    s.placement.refused.insert(in.symbol);
  }
  if (taken_as_said.empty()) return;
  const std::string stray = stray_point_of_measure(s, read_from);
  if (stray.empty()) return;
  for (const std::string& symbol : taken_as_said) {
    if (!s.placement.placed.contains(symbol)) continue;
    s.reading.problems.push_back("the question says '" + stray + "' of none of its values, so " + symbol +
                                 " is not read as measured from its own point");
    s.placement.placed.erase(symbol);
    s.placement.refused.insert(symbol);
  }
}

std::optional<unsigned> measured_from_sides(const PointWords& points, const InputSpec& input) {
  const auto own = input_points(input);
  if (!own) return std::nullopt;
  return sides_of(points, own->points.front());
}

bool names_a_point(const PointWords& points, std::string_view word) {
  return points.sides.contains(word) || points.generic.contains(word) || points.heads.contains(word) ||
         points.middle.contains(word) || points.centre.contains(word);
}

}  // namespace mk::ask
