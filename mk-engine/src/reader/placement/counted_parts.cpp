#include "placement/counted_parts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "words/reader_english.h"
#include "num/number_text.h"
#include "placement/context_words.h"
#include "placement/fit_values.h"
#include "placement/value_gate.h"
#include "tokens/text_readers.h"
#include "words/reader_words.h"
#include "words/words.h"

namespace mk::ask {
namespace {

constexpr std::size_t kMaxCountDistance = 8;
constexpr double kMaxCount = 1000.0;

bool is_word(const Token& t) { return t.kind == TokenKind::Word; }

// "3 identical bolts": a whole number of at least 2 with no unit, a word after it.
bool is_count_number(const std::vector<Token>& t, std::size_t p) {
  const double x = t[p].number;
  if (!(x >= 2.0 && x <= kMaxCount) || x != std::trunc(x)) return false;
  if (p + 1 >= t.size() || !is_word(t[p + 1]) || read_unit_after(t, p)) return false;
  return true;
}

bool ends_phrase(const Token& t) {
  if (t.kind == TokenKind::Symbol) return t.text != "," && t.text != "-";
  return is_word(t) && in_word_list(t.lower, CLAUSE_WORDS);
}

// "two spans of 4 m and 6 m": a value followed by another of its kind is the first of the parts'
// values, one each, not the value of each part.
bool starts_a_list(const std::vector<Token>& t, std::size_t value, std::size_t span) {
  std::size_t p = value + span + 1;
  if (p < t.size() && t[p].text == ",") ++p;
  if (p < t.size() && t[p].lower == "and") ++p;
  if (p == value + span + 1 || p >= t.size() || t[p].kind != TokenKind::Number) return false;
  const auto own = read_unit_after(t, value), next = read_unit_after(t, p);
  if (!next) return !own;
  return !own || own->unit.dim == next->unit.dim;
}

// The count written before the value ("four springs of 20 kN/m", "two equal spans of 4 m",
// "3 identical springs, each with stiffness 15 kN/m").
std::optional<CountedParts> count_before(const std::vector<Token>& t, std::size_t value, std::size_t span) {
  std::size_t c = value;
  std::size_t count = 0;
  for (std::size_t steps = 0; c > 0 && steps < kMaxCountDistance; ++steps) {
    const Token& b = t[--c];
    if (b.kind == TokenKind::Number || b.kind == TokenKind::List) {
      if (b.kind == TokenKind::Number && is_count_number(t, c)) count = static_cast<std::size_t>(b.number);
      break;
    }
    if (ends_phrase(b)) break;
    if ((count = count_word_value(b.lower)) != 0) break;
  }
  if (count == 0 || starts_a_list(t, value, span)) return std::nullopt;
  // The counted noun: the first plural word after the count, past the words that say they are alike.
  std::size_t noun = c + 1;
  while (noun < value && is_word(t[noun]) && in_word_list(t[noun].lower, ALIKE_WORDS)) ++noun;
  if (noun == value) {
    // "two 5 kN loads", "three identical 10 kN/m springs": the counted noun after the value
    const std::size_t after = value + span + 1;
    if (after >= t.size() || !is_plural_noun(t[after])) return std::nullopt;
    CountedParts parts{count, std::nullopt, fold_word(t[after].lower), "for each of " + t[c].lower + " " + t[after].text};
    if (t[c].kind == TokenKind::Number) parts.count_token = c;
    return parts;
  }
  if (noun > value || !is_plural_noun(t[noun])) return std::nullopt;
  bool alike = value + span + 1 < t.size() && t[value + span + 1].lower == "each";
  for (std::size_t p = c + 1; p < value; ++p) alike = alike || in_word_list(t[p].lower, ALIKE_WORDS);
  // "four springs of 20 kN/m", "two springs of stiffness 10 kN/m": the value is the parts' own.
  const bool of_each = noun + 1 < value && t[noun + 1].lower == "of" && value - (noun + 1) <= 3;
  if (!alike && !of_each) return std::nullopt;
  CountedParts parts{count, std::nullopt, fold_word(t[noun].lower), "for each of " + t[c].lower + " " + t[noun].text};
  if (t[c].kind == TokenKind::Number) parts.count_token = c;
  return parts;
}

// "clamp 3 kN per spring, six springs": a value per one of the parts the question counts elsewhere.
std::optional<CountedParts> per_counted_part(const std::vector<Token>& t, std::size_t per) {
  if (per + 1 >= t.size() || t[per].lower != PER_WORD || !is_word(t[per + 1])) return std::nullopt;
  const std::string noun = fold_word(t[per + 1].lower);
  for (std::size_t c = 0; c + 1 < t.size(); ++c) {
    if (!is_plural_noun(t[c + 1]) || fold_word(t[c + 1].lower) != noun) continue;
    CountedParts parts{count_word_value(t[c].lower), std::nullopt, noun, ""};
    if (t[c].kind == TokenKind::Number && is_count_number(t, c)) {
      parts.count = static_cast<std::size_t>(t[c].number);
      parts.count_token = c;
    }
    if (parts.count < 2) continue;
    parts.written = "for each of " + t[c].lower + " " + t[c + 1].text;
    return parts;
  }
  return std::nullopt;
}

// The parts written after the value ("10 kN/m on both spans", "12 kN/m on every span",
// "5 m each", "3 kN per spring" of six springs).
std::optional<CountedParts> parts_after(const std::vector<Token>& t, std::size_t value, std::size_t span) {
  constexpr std::size_t kValueNounWords = 2;
  std::size_t p = value + span + 1;
  // "12 kN/m UDL on both spans": the value's own noun may stand before the parts it lies on
  const auto lies_on = [&](const Token& w) { return w.lower == "on" || w.lower == "over" || w.lower == "across"; };
  for (std::size_t k = 0; k < kValueNounWords && p + 1 < t.size() && is_word(t[p]) && lies_on(t[p + 1]) &&
                          t[p].lower != "each" && !is_stop_word(t[p].lower);
       ++k)
    ++p;
  if (p >= t.size()) return std::nullopt;
  if (t[p].lower == "each") return CountedParts{0, std::nullopt, "", "each"};
  if (auto per = per_counted_part(t, p)) return per;
  if (!in_word_list(t[p].lower, OVER_WORDS) || p + 2 >= t.size()) return std::nullopt;
  const std::string& which = t[p + 1].lower;
  std::size_t noun = p + 2, count = 0;
  std::optional<std::size_t> count_token;
  if (which == "both") {
    count = 2;
  } else if (which == "all" && (count = count_word_value(t[noun].lower)) != 0) {
    ++noun;
  } else if (which != "each" && which != "every" && which != "all") {
    return std::nullopt;
  } else if (t[noun].lower == "of") {
    // "for each of the two springs"
    ++noun;
    if (noun < t.size() && in_word_list(t[noun].lower, ARTICLE_WORDS)) ++noun;
    if (noun < t.size() && (count = count_word_value(t[noun].lower)) != 0) {
      ++noun;
    } else if (noun < t.size() && t[noun].kind == TokenKind::Number && is_count_number(t, noun)) {
      count_token = noun;
      count = static_cast<std::size_t>(t[noun++].number);
    }
  }
  if (noun >= t.size() || !is_word(t[noun])) return std::nullopt;
  std::string written = t[p].text;
  for (std::size_t k = p + 1; k <= noun; ++k) written += " " + t[k].text;
  return CountedParts{count, count_token, fold_word(t[noun].lower), written};
}

// A list input whose meaning says this takes its numbers in whatever unit they are written in.
constexpr std::string_view ANY_ONE_UNIT = "any one unit";

// "w = 8 kN/m on both spans": the list input the value is written against.
const InputSpec* written_against(const FitState& s, std::size_t r) {
  if (r < 2 || (s.subject.tokens[r - 1].text != "=" && s.subject.tokens[r - 1].text != ":")) return nullptr;
  for (const InputSpec& in : s.subject.procedure.inputs)
    if (in.symbol == s.subject.tokens[r - 2].text) return &in;
  return nullptr;
}

// The length of the lists already placed, when they all have one.
std::size_t placed_list_length(const FitState& s) {
  std::size_t length = 0;
  for (const InputSpec& in : s.subject.procedure.inputs) {
    const auto it = s.placement.placed.find(in.symbol);
    if (it == s.placement.placed.end() || !is_list_input(in)) continue;
    const json::Value* v = it->second.as_json();
    const json::Array* a = v ? v->as_array() : nullptr;
    if (!a) continue;
    if (length != 0 && length != a->size()) return 0;
    length = a->size();
  }
  return length;
}

std::string list_text(const json::Array& a) {
  std::string out = "[";
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (i) out += ", ";
    out += num::format_significant(json::finite_number(a[i]).value_or(0.0), 12);
  }
  return out + "]";
}

bool place_repeated(FitState& s, std::size_t r, const CountedParts& parts) {
  const auto unit = read_unit_after(s.subject.tokens, r);
  const std::vector<const InputSpec*> free = free_list_inputs(s.subject.procedure.inputs, s.placement.placed);
  const InputSpec* target = written_against(s, r);
  std::optional<double> x;
  if (target) {
    if (std::find(free.begin(), free.end(), target) == free.end() || target->type != "vector") return false;
    x = in_list_unit(*target, s.subject.tokens[r].number, unit);
  } else {
    for (const InputSpec* in : free) {
      if (in->type != "vector" || !unit) continue;
      if (auto v = in_list_unit(*in, s.subject.tokens[r].number, unit)) {
        if (target) return false;  // two lists could take it
        target = in, x = v;
      }
    }
  }
  if (!target || !x) return false;
  if (!parts.noun.empty() && !input_words(*target).contains(parts.noun)) return false;
  // "factored UDL 10 kN/m on both spans": a word of the value's own the list input does not take
  if (target != written_against(s, r) && word_not_of_input(s, r, *target, std::nullopt)) return false;
  const std::size_t count = parts.count != 0 ? parts.count : placed_list_length(s);
  if (count < 2) return false;
  // "linearly varying loads of 10 kN/m on both spans" for uniform ones: taken, the input left empty
  if (!refuse_another_load(s, *target, r)) {
    json::Array entries(count, json::Value::real(*x));
    const std::string written = s.subject.tokens[r].text + (unit ? " " + unit->text : "");
    s.reading.notes.push_back(target->symbol + " = " + list_text(entries) + ", " + written + " " + parts.written);
    s.placement.placed.insert_or_assign(target->symbol, InputValue::json(json::Value::array(std::move(entries))));
    s.placement.value_at.insert_or_assign(target->symbol, r);
  }
  s.placement.used[r] = true;
  for (std::size_t k = 1; k <= (unit ? unit->tokens : 0); ++k) s.placement.used[r + k] = true;
  if (r >= 2 && target == written_against(s, r)) s.placement.used[r - 1] = s.placement.used[r - 2] = true;
  return true;
}

std::string as_written(const FitState& s, std::size_t r) {
  const auto unit = read_unit_after(s.subject.tokens, r);
  return s.subject.tokens[r].text + (unit ? " " + unit->text : "");
}

}  // namespace

std::size_t count_word_value(std::string_view w) {
  if (w == "both") return 2;
  for (std::size_t i = 0; i < COUNT_WORDS.size(); ++i)
    if (COUNT_WORDS[i] == w) return i + 2;
  return 0;
}

bool is_plural_noun(const Token& t) {
  const std::string& w = t.lower;
  return is_word(t) && ((w.size() >= 3 && w.back() == 's' && w[w.size() - 2] != 's') || is_irregular_plural(w));
}

std::optional<Unit> list_unit(const InputSpec& in) {
  const std::string& m = in.meaning;
  for (std::size_t at = m.find(" in "); at != std::string::npos; at = m.find(" in ", at + 1)) {
    const std::size_t start = at + 4;
    std::size_t end = start;
    while (end < m.size() && m[end] != ' ' && m[end] != ',' && m[end] != ')' && m[end] != '(') ++end;
    std::string word = m.substr(start, end - start);
    if (word == "degrees") word = "deg";
    if (auto unit = parse_unit(word); unit.ok()) return *unit;
  }
  return std::nullopt;
}

std::optional<Unit> stated_unit(const InputSpec& in) {
  std::optional<Unit> own = list_unit(in);
  // "reference stress range at Nc cycles, MPa": the unit named last, after a comma
  if (const std::size_t comma = in.meaning.rfind(", "); !own && comma != std::string::npos)
    if (auto unit = parse_unit(in.meaning.substr(comma + 2)); unit.ok()) own = *unit;
  if (own && is_dimensionless(own->dim)) return std::nullopt;
  return own;
}

std::optional<double> in_stated_unit(const std::optional<Unit>& own, double x, const UnitReading& written) {
  if (!own || !(own->dim == written.unit.dim)) return std::nullopt;
  const double scaled = x * written.unit.scale / own->scale;
  return num::rounded_significant(scaled, 12);
}

std::optional<double> in_list_unit(const InputSpec& in, double x, const std::optional<UnitReading>& written) {
  const std::optional<Unit> own = list_unit(in);
  if (!written) return own ? std::nullopt : std::optional<double>(x);
  // "the load history, point by point (any one unit)": the numbers are taken as written
  if (!own && in.meaning.find(ANY_ONE_UNIT) != std::string::npos) return x;
  if (!own || !(own->dim == written->unit.dim)) return std::nullopt;
  const double scaled = x * written->unit.scale / own->scale;
  return num::rounded_significant(scaled, 12);
}

std::optional<CountedParts> counted_parts(const std::vector<Token>& tokens, std::size_t value, std::size_t span) {
  if (auto before = count_before(tokens, value, span)) return before;
  return parts_after(tokens, value, span);
}

namespace {

bool placed_on_several(const FitState& s, std::size_t value) {
  std::size_t inputs = 0;
  for (const auto& [symbol, at] : s.placement.value_at) inputs += at == value ? 1 : 0;
  return inputs >= 2;
}

}  // namespace

void place_counted_lists(FitState& s) {
  bool has_vector = false;
  for (const InputSpec& in : s.subject.procedure.inputs) has_vector = has_vector || in.type == "vector";
  std::vector<std::pair<std::size_t, CountedParts>> found;
  for (std::size_t r = 0; r < s.subject.tokens.size(); ++r) {
    if (s.subject.tokens[r].kind != TokenKind::Number) continue;
    // "4 springs in parallel, each with k = 30 kN/m": the count is no value of its own, whichever
    // reader takes the value it counts
    const bool taken = s.placement.used[r];
    auto parts = counted_parts(s.subject.tokens, r, unit_tokens_after(s.subject.tokens, r));
    if (!parts) continue;
    if (parts->count_token) s.placement.used[*parts->count_token] = true;
    if (!taken) found.emplace_back(r, std::move(*parts));
  }
  if (!has_vector) return;
  // Parts counted in words first: they give the length of the lists "on each span" repeats over.
  for (const bool counted : {true, false})
    for (const auto& [r, parts] : found)
      if ((parts.count != 0) == counted && !s.placement.used[r]) place_repeated(s, r, parts);
}

namespace {

// "40 MPa each cycle", "every cycle": the value is counted over the cycles of a load, not parts.
bool counts_cycles(const FitState& s, std::size_t value, const CountedParts& parts) {
  const std::vector<std::string>& cycling = s.subject.index.value_terms.extremes.cycling;
  if (has_folded(cycling, parts.noun)) return true;
  const auto& t = s.subject.tokens;
  const std::size_t each = value + unit_tokens_after(t, value) + 1;
  return parts.noun.empty() && each + 1 < t.size() && t[each].lower == parts.written &&
         t[each + 1].kind == TokenKind::Word && has_folded(cycling, fold_word(bare_lower(t[each + 1])));
}

// Whether every word of the parts a value is said for is a word of the input's meaning.
bool said_by_the_meaning(const InputSpec& in, const std::string& written) {
  const std::vector<std::string> meaning = index_words(in.meaning);
  bool any = false;
  for (const Token& t : tokenize(written)) {
    if (t.kind != TokenKind::Word || is_stop_word(t.lower)) continue;
    if (!has_folded(meaning, fold_word(bare_lower(t)))) return false;
    any = true;
  }
  return any;
}

}  // namespace

void combine_counted_values(FitState& s) {
  for (const InputSpec& in : s.subject.procedure.inputs) {
    const auto placed = s.placement.placed_at(in.symbol);
    if (!placed || !is_number_input(in)) continue;
    const std::size_t r = placed->token;
    // Parts side by side that add up to the input are added by add_up_parts_side_by_side.
    if (s.subject.tokens[r].kind != TokenKind::Number ||
        has_folded(s.subject.index.value_terms.parallel.kinds, in.kind))
      continue;
    // "E = 200 GPa for both parts": a value placed on the input of each part is each part's own.
    if (placed_on_several(s, r)) continue;
    const auto parts = counted_parts(s.subject.tokens, r, unit_tokens_after(s.subject.tokens, r));
    if (!parts) continue;
    // Asked for each part ("torque for each bolt"), the part's value is the input's.
    if (!parts->noun.empty() && asks_for_each_part(s, parts->noun, r)) continue;
    // "a minimum stress of 40 MPa each cycle": a cycle is no part the value is shared among
    if (counts_cycles(s, r, *parts)) continue;
    // "E = 200 GPa for both parts" of "Young's modulus (both parts)": the input's own words say so
    if (said_by_the_meaning(in, parts->written)) continue;
    // "Four bolts each preloaded to 15 kN ... tightening torque?": the capability is of one such part
    // (a bolt's torque), so the load on the part is the input's, and the answer is each part's.
    if (!parts->noun.empty() && parts->count >= 2 && s.subject.texts.name_word_set.contains(parts->noun) &&
        may_be_a_share(s, in)) {
      s.reading.notes.push_back(in.symbol + " = " + as_written(s, r) + " " + parts->written +
                                ": the answer is for one " + parts->noun);
      continue;
    }
    // The part's value is not the input's: the input stays empty, so a form filled from this
    // reading never shows one part's value as the whole.
    s.reading.problems.push_back("the question gives " + as_written(s, r) + " " + parts->written + ", and " +
                                 in.symbol + " is not read as made up of them");
    s.placement.unplace(in.symbol);
  }
}

}  // namespace mk::ask
