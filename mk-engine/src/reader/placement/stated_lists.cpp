// Lists: written as lists ("[10, 20, 30] kN"), as runs of numbers ("10, 20, 30 and 40 mm"), or as
// points in pairs ("(0,0), (4,0) and (2,3)"), placed on the list inputs by the words around them.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <vector>

#include "num/number_text.h"
#include "phrases/measure_words.h"
#include "phrases/value_phrases.h"
#include "asked/wanted_unit.h"
#include "placement/context_words.h"
#include "placement/counted_parts.h"
#include "placement/fit_values.h"
#include "placement/positions.h"
#include "placement/value_gate.h"
#include "tokens/text_readers.h"
#include "words/reader_words.h"
#include "words/words.h"

namespace mk::ask {
namespace {

constexpr std::size_t kMaxRunNumbers = 2000;
// A list goes to the input its words fit best when they fit it this many times better than any
// other: a smaller lead than a number's, since lists no clear lead places keep the declared order.
constexpr float kListPairRatio = 1.25f;

bool takes_depth(const InputSpec& in, std::size_t depth) {
  return in.type == "vector" ? depth == 1 : depth == 2;
}

struct ListValue {
  std::size_t token;
  json::Value value;
  std::optional<UnitReading> unit;  // written once after the list ("[10, 20, 30] kN")
  std::size_t last = token;         // the list's last token: the last number of a written run
};

// The list's numbers in the unit of the input's entries: converted for a list of one quantity,
// taken as written for rows whose unit is the input's own; nothing when the units disagree.
std::optional<json::Value> list_in_input_unit(const InputSpec& in, const ListValue& l) {
  if (!l.unit) return l.value;
  const json::Array* entries = l.value.as_array();
  if (!entries) return std::nullopt;
  json::Array out;
  for (const json::Value& e : *entries) {
    const auto x = json::finite_number(e);
    const auto y = x ? in_list_unit(in, *x, l.unit) : std::nullopt;
    if (e.is_array()) {
      if (!in_list_unit(in, 1.0, l.unit).has_value() || *in_list_unit(in, 1.0, l.unit) != 1.0) return std::nullopt;
      out.push_back(e);
    } else if (y) {
      out.push_back(json::Value::real(*y));
    } else {
      return std::nullopt;
    }
  }
  return json::Value::array(std::move(out));
}

// How many numbers each row of a table input holds, as the capability's own documented forms write
// it ("rects = [200 20 0 10; ...]": 4); none when no form writes it.
std::optional<std::size_t> documented_row_width(const Procedure& p, const InputSpec& in) {
  const std::string opening = in.symbol + " = [";
  for (const std::string& form : p.templates) {
    const std::size_t at = form.find(opening);
    if (at == std::string::npos || (at > 0 && form[at - 1] != ' ' && form[at - 1] != ',')) continue;
    const std::size_t start = at + opening.size();
    const std::size_t end = form.find_first_of(";]", start);
    if (end == std::string::npos) continue;
    std::size_t numbers = 0;
    for (std::size_t k = start; k < end; ++k)
      if (form[k] != ' ' && form[k] != ',' && (k == start || form[k - 1] == ' ' || form[k - 1] == ',')) ++numbers;
    if (numbers != 0) return numbers;
  }
  return std::nullopt;
}

// Whether each row of a table holds as many numbers as the input's rows do: a triangle's corners
// in pairs are no rectangles.
bool rows_fit(const Procedure& p, const InputSpec& in, const json::Value& table) {
  const json::Array* rows = table.as_array();
  const std::optional<std::size_t> width = documented_row_width(p, in);
  if (!rows || !width) return true;
  return std::all_of(rows->begin(), rows->end(), [&](const json::Value& row) {
    const json::Array* numbers = row.as_array();
    return numbers && numbers->size() == *width;
  });
}

bool takes_list(const Procedure& p, const InputSpec& in, const ListValue& l) {
  const std::size_t depth = list_depth(l.value);
  return takes_depth(in, depth) && (depth != 2 || rows_fit(p, in, l.value)) && list_in_input_unit(in, l).has_value();
}

// "stress ranges 100, 60 and 40 MPa" for a stress history: a list whose own words name quantities
// none of which the input is is taken, and the input left empty.
bool refuse_another_quantity(FitState& s, const InputSpec& in, const ListValue& l) {
  const ValuePhrase& phrase = s.subject.phrases.of(l.token);
  if (phrase.quantities.empty() || meaning_names_one_of(s.subject.index.value_terms, in, phrase.quantities))
    return false;
  const std::size_t end = l.last + 1 + (l.unit ? l.unit->tokens : 0);
  ++s.reading.unread;
  s.reading.unplaced.push_back(
      {named_as(s.subject.index.value_terms, phrase, text_of(s.subject.tokens, phrase.first, end)), {in.symbol}});
  s.placement.refused.insert(in.symbol);
  return true;
}

// "stress amplitudes = [60, 35] MPa" for ranges, "radii 25 mm and 20 mm" for diameters: a list named
// as a quantity the model converts to the input's (which is not done for a list), or a run of
// numbers with a word of its own that is no word of the input, is taken, and the input left empty.
bool refuse_list_named_otherwise(FitState& s, const InputSpec& in, const ListValue& l) {
  const PhraseAgreement agreed = agreement(s, l.token, in);
  // points written as pairs are named by what they are the corners of, which no input's words say
  const bool points = s.subject.tokens[l.token].text.starts_with("(");
  const WordPiece* word = points ? nullptr : word_not_of_input(s, l.token, in);
  if (agreed.fits && !agreed.relation && !word) return false;
  const std::size_t span = l.last - l.token + (l.unit ? l.unit->tokens : 0);
  ++s.reading.unread;
  s.reading.unplaced.push_back({word ? word_not_read(s, l.token, span, *word, in)
                                     : named_as(s.subject.index.value_terms, s.subject.phrases.of(l.token),
                                                quoted_with_own_words(s, l.token, span)),
                                {in.symbol}});
  s.placement.refused.insert(in.symbol);
  return true;
}

// A list whose words say another kind of load than the input's ("linearly varying loads of 10 and 15
// kN/m" for uniform ones) is taken, and the input left empty.
void place_list(FitState& s, const InputSpec& in, const ListValue& l) {
  if (refuse_another_load(s, in, l.token) || (l.last != l.token && refuse_another_load(s, in, l.last))) return;
  if (refuse_another_quantity(s, in, l)) return;
  if (refuse_list_named_otherwise(s, in, l)) return;
  place(s, in, InputValue::json(*list_in_input_unit(in, l)), l.token);
}


// A written run of numbers ("10, 20, 30 and 40 mm", "4 m and 6 m"): each number with the unit
// written right after it, or none.
struct WrittenRun {
  std::vector<std::size_t> numbers;
  std::vector<std::optional<UnitReading>> units;
};

std::size_t unit_tokens(const std::optional<UnitReading>& unit) { return unit ? unit->tokens : 0; }

// The run that starts at k. Its numbers are joined by "," and "and" (the last after "and"); once a
// number has its own unit, each after it must have one too, and every unit measures the same kind.
WrittenRun number_run(const FitState& s, std::size_t k) {
  const auto& t = s.subject.tokens;
  WrittenRun run{{k}, {read_unit_after(t, k)}};
  for (;;) {
    std::size_t p = run.numbers.back() + 1 + unit_tokens(run.units.back());
    bool stepped = false, last = false;
    if (p < t.size() && t[p].text == ",") ++p, stepped = true;
    if (p < t.size() && t[p].lower == "and") ++p, stepped = true, last = true;
    if (!stepped || p >= t.size() || !is_stated_number(t, p) || s.placement.used[p]) break;
    if (last && p + 1 < t.size() && t[p + 1].text == ",") break;  // "1, 2, and 3, 4": the "and" joins more
    auto unit = read_unit_after(t, p);
    if (run.units.back() && !unit) break;
    if (unit && run.units.back() && !(unit->unit.dim == run.units.back()->unit.dim)) break;
    if (run.numbers.size() == kMaxRunNumbers) break;
    run.numbers.push_back(p);
    run.units.push_back(std::move(unit));
    if (last) break;
  }
  return run;
}

// The run's numbers in the unit written after its last: a number without a unit of its own is
// in the unit of the next number that has one. None when a unit with an offset would need
// converting.
std::optional<json::Array> run_in_last_unit(const FitState& s, const WrittenRun& run) {
  json::Array numbers;
  numbers.reserve(run.numbers.size());
  const std::optional<UnitReading>& last = run.units.back();
  std::optional<UnitReading> next;
  std::vector<double> values(run.numbers.size());
  for (std::size_t i = run.numbers.size(); i-- > 0;) {
    if (run.units[i]) next = run.units[i];
    double x = s.subject.tokens[run.numbers[i]].number;
    if (next && last && next->text != last->text) {
      if (next->unit.offset != 0.0 || last->unit.offset != 0.0) return std::nullopt;
      x = num::rounded_significant(x * next->unit.scale / last->unit.scale, 12);
    }
    values[i] = x;
  }
  for (double x : values) numbers.push_back(std::isfinite(x) ? json::Value::real(x) : json::Value::null());
  return numbers;
}

// "forces at 30 and 120 degrees": the unit is of a kind that a list input of the capability takes
// and no single value does.
bool only_a_list_takes(const FitState& s, const std::vector<const InputSpec*>& lists, const UnitReading& unit) {
  const bool listed = std::any_of(lists.begin(), lists.end(), [&](const InputSpec* in) {
    return in->type == "vector" && in_list_unit(*in, 1.0, unit).has_value();
  });
  if (!listed) return false;
  for (const InputSpec* in : free_number_inputs(s.subject.procedure.inputs, s.placement.placed))
    if (const Dimension* dim = dimension_of(s, *in); dim && *dim == unit.unit.dim)
      return false;
  return true;
}

// "1e5 and 1e6 cycles", "cycles 1e5 and 1e6": two numbers without a unit, after or right before
// the plural noun a list input of pure numbers counts.
bool counts_a_list_takes(const FitState& s, const WrittenRun& run) {
  const auto& t = s.subject.tokens;
  const std::size_t after = run.numbers.back() + 1;
  if (after < t.size() && counted_by_a_list_input(s, t[after])) return true;
  // "masses 1, 2, and 3, 4": a run that more numbers follow is not the whole list
  if (after < t.size() && (t[after].text == "," || t[after].lower == "and")) return false;
  std::size_t before = run.numbers.front();
  if (before > 0 && (t[before - 1].text == "=" || t[before - 1].text == ":")) --before;
  return before > 0 && counted_by_a_list_input(s, t[before - 1]);
}

// "spans of 4 m and 6 m": two numbers make a list only with a unit, and where the words before
// them name a list input of the capability; without one, the parts a list of counts counts.
bool two_make_a_list(const FitState& s, const WrittenRun& run) {
  if (!run.units.back()) return counts_a_list_takes(s, run);
  // "Solid shaft 50 mm, 1 m": two values each in a unit of its own, not the same, are two measures
  if (run.units.front() && run.units.front()->text != run.units.back()->text) return false;
  std::vector<ContextWord> words = context_words(s.subject.tokens, run.numbers.front(), 0);
  add_measure_nouns(s.subject.index.words.measures, words);
  const std::vector<const InputSpec*> lists = free_list_inputs(s.subject.procedure.inputs, s.placement.placed);
  for (const InputSpec* in : lists)
    if (context_score(words, input_words(*in), s.subject.index.idf) > 0.0f) return true;
  return only_a_list_takes(s, lists, *run.units.back());
}

std::size_t paren_lists(const std::vector<Token>& tokens) {
  std::size_t n = 0;
  for (const Token& t : tokens) n += t.kind == TokenKind::List && t.text.starts_with("(") ? 1 : 0;
  return n;
}

// The unit written once after a list, taken with it.
std::optional<UnitReading> take_list_unit(FitState& s, std::size_t last) {
  auto unit = read_unit_after(s.subject.tokens, last);
  if (unit)
    for (std::size_t k = 1; k <= unit->tokens; ++k) s.placement.used[last + k] = true;
  return unit;
}

// A point written as a pair of numbers in parentheses.
std::optional<json::Value> point_pair(const Token& t) {
  if (t.kind != TokenKind::List || !t.text.starts_with("(")) return std::nullopt;
  auto v = read_list_value(t.text);
  if (!v || list_depth(*v) != 1 || v->as_array()->size() != 2) return std::nullopt;
  return v;
}

// "(0,0), (4,0) and (2,3)": points written as pairs one after another are one list of rows. Gives
// the position of the last pair taken, or `k` when fewer than two pairs stand there.
std::size_t read_point_pairs(FitState& s, std::size_t k, std::vector<ListValue>& lists) {
  json::Array rows;
  std::size_t last = k;
  for (std::size_t p = k; p < s.subject.tokens.size() && !s.placement.used[p];) {
    auto pair = point_pair(s.subject.tokens[p]);
    if (!pair) break;
    rows.push_back(std::move(*pair));
    last = p;
    if (p + 2 >= s.subject.tokens.size() ||
        (s.subject.tokens[p + 1].text != "," && s.subject.tokens[p + 1].lower != "and"))
      break;
    p += 2;
    if (s.subject.tokens[p].lower == "and" && s.subject.tokens[p - 1].text == ",") ++p;
  }
  if (rows.size() < 2) return k;
  for (std::size_t p = k; p <= last; ++p) s.placement.used[p] = true;
  lists.push_back({k, json::Value::array(std::move(rows)), take_list_unit(s, last), last});
  return last;
}

// "with vertices (0,0), (100,0), ...": a list written right after the symbol of another capability's
// input, which no word of this capability's inputs names, is that input's value and none of
// these inputs'. The symbol's token, if so.
std::optional<std::size_t> anothers_list_name(const FitState& s, std::size_t k) {
  std::size_t p = k;
  if (p > 0 && (s.subject.tokens[p - 1].text == "=" || s.subject.tokens[p - 1].text == ":")) --p;
  if (p > 0 && s.subject.tokens[p - 1].kind == TokenKind::Word &&
      in_word_list(s.subject.tokens[p - 1].lower, CONNECTOR_WORDS))
    --p;
  if (p == 0 || s.subject.tokens[p - 1].kind != TokenKind::Word || s.placement.used[p - 1]) return std::nullopt;
  const Token& name = s.subject.tokens[p - 1];
  if (!s.subject.index.input_symbols.contains(name.lower) || input_written_as(s, name)) return std::nullopt;
  const std::string word = fold_word(bare_lower(name));
  for (const InputSpec& in : s.subject.procedure.inputs)
    if (input_words(s, in).contains(word)) return std::nullopt;
  return p - 1;
}

// The last of the points written as pairs from `k` on ("(0,0), (4,0) and (2,3)"), or `k`.
std::size_t last_point_pair(const std::vector<Token>& t, std::size_t k) {
  std::size_t last = k;
  for (std::size_t p = k; p < t.size() && point_pair(t[p]);) {
    last = p;
    std::size_t q = p + 1;
    if (q < t.size() && t[q].text == ",") ++q;
    if (q < t.size() && t[q].lower == "and") ++q;
    if (q == p + 1) break;
    p = q;
  }
  return last;
}

// The list from the symbol at `name` to `last` (and its unit) taken as a value this capability cannot place.
void take_anothers_list(FitState& s, std::size_t name, std::size_t last) {
  const auto unit = read_unit_after(s.subject.tokens, last);
  const std::size_t end = last + 1 + (unit ? unit->tokens : 0);
  for (std::size_t p = name; p < end; ++p) s.placement.used[p] = true;
  ++s.reading.unread;
  s.reading.unplaced.push_back({text_of(s.subject.tokens, name, end), {}});
}

std::vector<ListValue> read_lists(FitState& s) {
  std::vector<ListValue> lists;
  bool has_list_input = false;
  for (const InputSpec& in : s.subject.procedure.inputs) has_list_input = has_list_input || is_list_input(in);
  for (std::size_t k = 0; k < s.subject.tokens.size(); ++k) {
    if (s.placement.used[k]) continue;
    const Token& t = s.subject.tokens[k];
    if (t.kind == TokenKind::List) {
      if (unit_in_square_brackets(t)) continue;  // "Max shear stress [MPa]": the unit the result is wanted in
      if (const auto name = anothers_list_name(s, k)) {
        const std::size_t last = last_point_pair(s.subject.tokens, k);
        take_anothers_list(s, *name, last);
        k = last;
        continue;
      }
      if (const std::size_t last = read_point_pairs(s, k, lists); last != k) {
        k = last;
        continue;
      }
      if (t.text.starts_with("(") && paren_lists(s.subject.tokens) >= 2)
        add_problem(s, "points written as pairs are read only by a documented form");
      if (auto v = read_list_value(t.text))
        lists.push_back({k, std::move(*v), take_list_unit(s, k)});
      else
        add_problem(s, "a list that is not a list of numbers");
      s.placement.used[k] = true;
    } else if (is_stated_number(s.subject.tokens, k) && has_list_input) {
      const WrittenRun run = number_run(s, k);
      if (run.numbers.size() < 2 || (run.numbers.size() == 2 && !two_make_a_list(s, run))) continue;
      auto numbers = run_in_last_unit(s, run);
      if (!numbers) continue;
      for (std::size_t i = 0; i < run.numbers.size(); ++i)
        for (std::size_t p = run.numbers[i]; p <= run.numbers[i] + unit_tokens(run.units[i]); ++p)
          s.placement.used[p] = true;
      const std::size_t last = run.numbers.back();
      lists.push_back({k, json::Value::array(std::move(*numbers)), run.units.back(), last});
      k = last + unit_tokens(run.units.back());
    }
  }
  return lists;
}

void place_lists_in_order(FitState& s, std::vector<ListValue>& lists, const std::vector<const InputSpec*>& free) {
  std::size_t c = 0;
  for (ListValue& l : lists) {
    bool placed = false;
    while (c < free.size()) {
      if (takes_list(s.subject.procedure, *free[c], l)) {
        place_list(s, *free[c], l);
        ++c;
        placed = true;
        break;
      }
      if (free[c]->required) break;
      ++c;
    }
    if (placed) continue;
    ++s.reading.unread;
    const std::size_t end = l.last + 1 + (l.unit ? l.unit->tokens : 0);
    s.reading.unplaced.push_back({text_of(s.subject.tokens, l.token, end), {}});
  }
}

// A list measured from a point scores this much on every input of positions it can go to.
constexpr float kPositionListScore = 1.0f;

// The last list left when every other found its input goes to the one input left that takes it.
void pair_last_list(const Procedure& p, const std::vector<ListValue>& lists,
                    const std::vector<const InputSpec*>& free, PairAssignment& a) {
  if (a.rows_left.size() != 1) return;
  const std::size_t r = a.rows_left[0];
  std::vector<std::size_t> taking;
  for (std::size_t c : a.columns_left)
    if (takes_list(p, *free[c], lists[r])) taking.push_back(c);
  if (taking.size() != 1) return;
  a.pairs.emplace_back(r, taking[0]);
  a.rows_left.clear();
  std::erase(a.columns_left, taking[0]);
}

void place_lists(FitState& s, std::vector<ListValue> lists) {
  const std::vector<const InputSpec*> free = free_list_inputs(s.subject.procedure.inputs, s.placement.placed);
  if (lists.size() >= 2 && free.size() >= 2) {
    ScoreMatrix m(lists.size(), std::vector<float>(free.size(), 0.0f));
    bool any = false;
    for (std::size_t r = 0; r < lists.size(); ++r) {
      // the words before the list, and those after it and its unit ("300, 400 and 200 mm long")
      auto words = context_words(s.subject.tokens, lists[r].token, 0);
      for (ContextWord& w : context_words(s.subject.tokens, lists[r].last, lists[r].unit ? lists[r].unit->tokens : 0,
                                          lists[r].last, SIZE_MAX))
        words.push_back(std::move(w));
      add_measure_nouns(s.subject.index.words.measures, words);
      // "[0.3, 0.6] m from the right bearing": positions, which go only to inputs of positions
      const auto unit = read_unit_after(s.subject.tokens, lists[r].token);
      const auto point =
          question_point(s.subject.index.words.points, s.subject.tokens, lists[r].token, unit ? unit->tokens : 0);
      for (std::size_t c = 0; c < free.size(); ++c) {
        if (!takes_list(s.subject.procedure, *free[c], lists[r])) continue;
        if (point && !is_position_input(s, *free[c])) continue;
        m[r][c] = context_score(words, input_words(*free[c]), s.subject.index.idf) +
                  (point ? kPositionListScore : 0.0f) + (lists[r].unit ? kUnitPairScore : 0.0f);
        any = any || m[r][c] > 0.0f;
      }
    }
    PairAssignment a = assign_clear_pairs(m, kListPairRatio);
    pair_last_list(s.subject.procedure, lists, free, a);
    if (a.rows_left.empty()) {
      for (const auto& [r, c] : a.pairs) place_list(s, *free[c], lists[r]);
      return;
    }
    if (any) add_problem(s, "which list is which is not clear from the words before them");
  }
  place_lists_in_order(s, lists, free);
}

}  // namespace

void read_and_place_lists(FitState& s) { place_lists(s, read_lists(s)); }

bool counted_by_a_list_input(const FitState& s, const Token& noun) {
  if (!is_plural_noun(noun)) return false;
  const std::string folded = fold_word(bare_lower(noun));
  for (const InputSpec* in : free_list_inputs(s.subject.procedure.inputs, s.placement.placed))
    if (in->type == "vector" && !dimension_of(s, *in) && input_words(*in).contains(folded))
      return true;
  return false;
}

}  // namespace mk::ask
