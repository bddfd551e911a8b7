// "A hydrostatic test at 1.5 times the design pressure": a multiple of a value the question gives,
// said of the same quantity. Which of the two the capability's input is, the question does not say.
#include <algorithm>
#include <array>
#include <string_view>
#include <optional>

#include "phrases/value_phrases.h"
#include "placement/context_words.h"
#include "placement/fit_values.h"
#include "placement/positions.h"
#include "tokens/text_readers.h"
#include "words/reader_english.h"
#include "words/reader_words.h"
#include "words/words.h"

namespace mk::ask {
namespace {

// "1.5 times", "1.5x", "20 % of", "half its": a number or a multiplying word that multiplies what the
// words after it name, and where those words start; none otherwise.
std::optional<std::size_t> multiplied_from(const std::vector<Token>& t, std::size_t r) {
  if (r + 2 >= t.size()) return std::nullopt;
  if (t[r].kind == TokenKind::Word && (in_word_list(t[r].lower, MULTIPLYING_WORDS) || t[r].lower == "half") &&
      in_word_list(t[r + 1].lower, POSSESSIVE_WORDS) && t[r + 2].kind == TokenKind::Word)
    return r + 2;
  if (t[r].kind != TokenKind::Number) return std::nullopt;
  const bool times = !read_unit_after(t, r) && t[r + 1].kind == TokenKind::Word &&
                     (t[r + 1].lower == "times" || t[r + 1].lower == "x");
  const bool percent_of = t[r + 1].text == "%" && t[r + 2].lower == "of";
  if (!times && !percent_of) return std::nullopt;
  const std::size_t from = r + (percent_of ? 3 : 2);
  if (from >= t.size() || t[from].kind != TokenKind::Word) return std::nullopt;
  return from;
}

// Each input placed from a number the question writes, with that number's token.
template <class Visit>
void each_number_placed(FitState& s, Visit&& visit) {
  const std::vector<Token>& t = s.subject.tokens;
  for (const InputSpec& in : s.subject.procedure.inputs) {
    const auto placed = s.placement.placed_at(in.symbol);
    if (placed && placed->token < t.size() && t[placed->token].kind == TokenKind::Number) visit(in, placed->token);
  }
}

// Words that may lead from a value to the word that changes it: "55 MPa, to be reduced by 25 %".
constexpr std::array<std::string_view, 5> CHANGE_LINKS = {"to", "be", "being", "is", "then"};

// At most this many tokens stand between the word that changes a value and the amount it does.
constexpr std::size_t kChangeAmountTokens = 4;

// "60 MPa, reduced by 20 %", "10 mm (less 1 mm ...)": where a word that changes the value by an
// amount stands right after it and its unit, the end of the words up to that amount; none otherwise.
std::optional<std::size_t> changed_until(const std::vector<Token>& t, std::size_t value) {
  std::size_t k = value + 1 + unit_or_percent_tokens_after(t, value);
  if (k < t.size() && (t[k].text == "," || t[k].text == "(")) ++k;
  for (std::size_t links = 0; links < 2 && k < t.size() && in_word_list(t[k].lower, CHANGE_LINKS); ++links) ++k;
  if (k >= t.size() || t[k].kind != TokenKind::Word || !in_word_list(t[k].lower, CHANGING_WORDS)) return std::nullopt;
  // "by 20 %", "by ka = 0.8": the amount, or a factor's symbol and its value
  for (std::size_t n = k + 1; n < t.size() && n <= k + kChangeAmountTokens; ++n)
    if (t[n].kind == TokenKind::Number) return n + 1 + unit_or_percent_tokens_after(t, n);
  return std::nullopt;
}

// At most this many tokens make a clause set off by commas between a quantity and its value.
constexpr std::size_t kClauseTokens = 10;

// "the design endurance limit, already divided by that factor of 2, is 110 MPa": where a clause
// between commas right before the value (and its "is") holds a word that changes it, the first
// token of that clause's quantity; none otherwise.
std::optional<std::size_t> changed_before(const std::vector<Token>& t, std::size_t value) {
  std::size_t k = value;
  if (k > 0 && (t[k - 1].text == "=" || t[k - 1].text == ":" || in_word_list(t[k - 1].lower, CHANGE_LINKS))) --k;
  if (k < 2 || t[k - 1].text != ",") return std::nullopt;
  bool changes = false;
  for (std::size_t c = k - 1; c-- > 0 && k - 1 - c <= kClauseTokens;) {
    if (t[c].text == ",") return changes && c > 0 ? std::optional(phrase_start(t, c - 1)) : std::nullopt;
    changes = changes || (t[c].kind == TokenKind::Word && in_word_list(t[c].lower, CHANGING_WORDS));
  }
  return std::nullopt;
}

// At most this many words may say what a value is of before the word that dates it: "280 MPa for
// the test specimen before the surface factor".
constexpr std::size_t kWordsBeforeEarlierState = 5;

// "Sut was 440 MPa before cold drawing": where a word that puts the value before a change stands
// right after it and its unit, or after a few words of what it is of, the end of the words that
// name the change (with the value they give); none otherwise.
std::optional<std::size_t> earlier_until(const std::vector<Token>& t, std::size_t value) {
  std::size_t k = value + 1 + unit_or_percent_tokens_after(t, value);
  if (k < t.size() && t[k].text == ",") ++k;
  for (std::size_t words = 0; k < t.size() && t[k].kind == TokenKind::Word && !ends_value_words(t[k]) &&
                              !in_word_list(t[k].lower, EARLIER_STATE_WORDS) && words < kWordsBeforeEarlierState;
       ++words)
    ++k;
  if (k >= t.size() || !in_word_list(t[k].lower, EARLIER_STATE_WORDS)) return std::nullopt;
  std::size_t end = k + 1;
  while (end < t.size() && t[end].kind == TokenKind::Word && !ends_value_words(t[end])) ++end;
  if (end == k + 1) return std::nullopt;
  if (end < t.size() && t[end].kind == TokenKind::Number) end += 1 + unit_or_percent_tokens_after(t, end);
  return end;
}

// The input placed from a value the words after it change, or say is of an earlier state, is taken
// off: the changed value is not read, and the stated one is not the one the question means.
void refuse_changed_values(FitState& s) {
  const std::vector<Token>& t = s.subject.tokens;
  each_number_placed(s, [&](const InputSpec& in, std::size_t value) {
    const std::optional<std::size_t> changed_from = changed_before(t, value);
    const std::optional<std::size_t> changed_end =
        changed_from ? std::optional(value + 1 + unit_or_percent_tokens_after(t, value))
                     : changed_until(t, value);
    // "45 degrees before top dead centre" is a place, read with the turning points and positions
    const bool place = s.placement.from_turning_point.contains(in.symbol) || is_position_input(s, in);
    const std::optional<std::size_t> end =
        changed_end ? changed_end : place ? std::nullopt : earlier_until(t, value);
    if (!end) return;
    std::string changed = text_of(t, changed_from.value_or(value), *end);
    if (changed.find('(') != std::string::npos && changed.find(')') == std::string::npos) changed += ")";
    s.reading.problems.push_back("the question gives '" + changed + "', " +
                                 (changed_end ? "a changed value" : "a value from before a change") + " of the " +
                                 in.symbol + " it states, which this reader does not work out");
    s.placement.refuse(in.symbol);
  });
}

// At most this many tokens back from a value are read for the words that combine what it is of.
constexpr std::size_t kCombinedClauseTokens = 14;

// "the average of the tight and slack side tensions is 600 N": where the value's clause, read back
// across "and", opens with a word that combines the quantities "and" joins, that word's first token.
std::optional<std::size_t> combined_from(const WordSet& combining, const std::vector<Token>& t, std::size_t value) {
  bool joined = false;
  for (std::size_t c = value; c-- > 0 && value - c <= kCombinedClauseTokens;) {
    if (t[c].kind == TokenKind::Number || t[c].kind == TokenKind::List ||
        (t[c].kind == TokenKind::Symbol && in_word_list(t[c].text, VALUE_END_MARKS)))
      return std::nullopt;
    if (t[c].kind != TokenKind::Word) continue;
    joined = joined || t[c].lower == "and";
    if (joined && c + 1 < t.size() && combining.contains(fold_word(t[c].lower)) &&
        (t[c + 1].lower == "of" || t[c + 1].lower == "between"))
      return c > 0 && t[c - 1].lower == "the" ? c - 1 : c;
  }
  return std::nullopt;
}

// The input placed from a value of several quantities combined is taken off: it is none of them.
void refuse_combined_values(FitState& s) {
  const std::vector<Token>& t = s.subject.tokens;
  each_number_placed(s, [&](const InputSpec& in, std::size_t value) {
    const std::optional<std::size_t> from = combined_from(s.subject.index.words.combining_words, t, value);
    if (!from) return;
    const std::size_t end = value + 1 + unit_or_percent_tokens_after(t, value);
    s.reading.problems.push_back("the question gives '" + text_of(t, *from, end) +
                                 "', a value of several quantities combined, not the " + in.symbol +
                                 " alone, which this reader does not work out");
    s.placement.refuse(in.symbol);
  });
}

// Words that link a quantity said at a condition to its value: "... at 1e5 cycles is 300 MPa".
constexpr std::array<std::string_view, 3> CONDITION_LINKS = {"is", "was", "of"};
// At most this many words name what the condition's value counts ("cycles", "degrees C").
constexpr std::size_t kConditionNouns = 2;

// A condition a value is said at: the condition's value and the end of its words.
struct Condition {
  std::size_t value, end;
};

// "the fatigue strength at 10^5 cycles is 300 MPa", "yield strength at 400 C = 180 MPa": the value
// at `value` is said at a condition, another value written after "at" right before it.
std::optional<Condition> condition_before(const std::vector<Token>& t, std::size_t value) {
  std::size_t k = value;
  if (k > 0 && (t[k - 1].text == "=" || t[k - 1].text == ":" || in_word_list(t[k - 1].lower, CONDITION_LINKS))) --k;
  for (std::size_t c = k; c-- > 0 && k - c <= kConditionNouns + 3;) {
    if (t[c].kind != TokenKind::Number) continue;
    if (c == 0 || t[c - 1].lower != "at") return std::nullopt;
    std::size_t p = c + 1 + unit_or_percent_tokens_after(t, c);
    for (std::size_t n = 0; n < kConditionNouns && p < k && t[p].kind == TokenKind::Word && !is_stop_word(t[p].lower);
         ++n)
      ++p;
    // "dynamic stiffness, measured at 30 Hz, is 50 kN/m": the condition set off by commas
    const std::size_t condition_end = p;
    if (p + 1 == k && t[p].text == ",") ++p;
    return p == k ? std::optional(Condition{c, condition_end}) : std::nullopt;
  }
  return std::nullopt;
}

bool bracket_at(const std::vector<Token>& t, std::size_t p) { return p < t.size() && t[p].text == ")"; }

// At most this many words ("measured", "as tested") stand before "at" in a condition said after a value.
constexpr std::size_t kWordsBeforeCondition = 2;

// "Sy = 280 MPa at 20 degC;": a condition written right after the value, ending its clause, at a
// value of no length ("10 kN at 2 m" puts a load at a place).
std::optional<Condition> condition_right_after(const std::vector<Token>& t, std::size_t c) {
  const auto unit = read_unit_after(t, c);
  if (!unit || unit->unit.dim == kLengthDimension) return std::nullopt;
  const std::size_t end = c + 1 + unit->tokens;
  const bool ends = end == t.size() || t[end].text == "," || is_sentence_end(t[end]);
  return ends ? std::optional(Condition{c, end}) : std::nullopt;
}

// "Sy = 250 MPa (measured at 20 °C)", "250 MPa, measured at 20 °C,": the value at `value` is said
// at a condition set off right after it, in brackets or by commas.
std::optional<Condition> condition_after(const std::vector<Token>& t, std::size_t value) {
  std::size_t p = value + 1 + unit_or_percent_tokens_after(t, value);
  if (p + 1 < t.size() && t[p].lower == "at" && t[p + 1].kind == TokenKind::Number) return condition_right_after(t, p + 1);
  if (p >= t.size() || (t[p].text != "(" && t[p].text != ",")) return std::nullopt;
  const bool bracketed = t[p].text == "(";
  ++p;
  for (std::size_t n = 0; n < kWordsBeforeCondition && p < t.size() && t[p].kind == TokenKind::Word && t[p].lower != "at"; ++n)
    ++p;
  if (p + 1 >= t.size() || t[p].lower != "at" || t[p + 1].kind != TokenKind::Number) return std::nullopt;
  const std::size_t c = p + 1;
  std::size_t end = c + 1 + unit_or_percent_tokens_after(t, c);
  for (std::size_t n = 0; n < kConditionNouns && end < t.size() && t[end].kind == TokenKind::Word && !is_stop_word(t[end].lower);
       ++n)
    ++end;
  const bool closed = bracketed ? end < t.size() && t[end].text == ")"
                                : end == t.size() || t[end].text == "," || is_sentence_end(t[end]);
  return closed ? std::optional(Condition{c, end}) : std::nullopt;
}

// "nu = 0.3, currently at 4000 rpm": a value of a quantity an input of the capability takes is that
// input's, not a condition of the value before it.
bool of_an_input_quantity(const FitState& s, std::size_t value) {
  const std::optional<UnitReading> unit = read_unit_after(s.subject.tokens, value);
  return unit && std::ranges::any_of(s.subject.procedure.inputs, [&](const InputSpec& in) {
           const Dimension* dim = dimension_of(s, in);
           return dim && *dim == unit->unit.dim;
         });
}

// The input placed from a value said at a condition no input takes is taken off: the capability
// does not read the condition, and the value at it may not be the one it means.
void refuse_values_at_conditions(FitState& s) {
  const std::vector<Token>& t = s.subject.tokens;
  std::vector<std::size_t> placed_tokens;
  for (const auto& [symbol, token] : s.placement.value_at) placed_tokens.push_back(token);
  each_number_placed(s, [&](const InputSpec& in, std::size_t value) {
    const std::optional<Condition> before = condition_before(t, value);
    const std::optional<Condition> condition = before ? before : condition_after(t, value);
    if (!condition || std::ranges::find(placed_tokens, condition->value) != placed_tokens.end() ||
        of_an_input_quantity(s, condition->value))
      return;
    // "100 N at 0 degrees": a condition read into a list is read
    if (!before && condition->value < s.placement.used.size() && s.placement.used[condition->value]) return;
    const std::size_t from = before ? phrase_start(t, condition->value - 1) : phrase_start(t, value);
    const std::size_t end = before ? value + 1 + unit_or_percent_tokens_after(t, value) : condition->end + (bracket_at(t, condition->end) ? 1 : 0);
    s.reading.problems.push_back("the question gives '" + text_of(t, from, end) + "', a value of the " + in.symbol +
                                 " said at '" + text_of(t, condition->value, condition->end) +
                                 "', which this capability does not read");
    s.placement.refuse(in.symbol);
  });
}

}  // namespace

int extreme_side(const FitState& s, const std::string& word) {
  const ExtremeWords& e = s.subject.index.value_terms.extremes;
  const auto side_of = [&](const std::string& w) {
    return std::ranges::find(e.maximum, w) != e.maximum.end()   ? 1
           : std::ranges::find(e.minimum, w) != e.minimum.end() ? -1
                                                                 : 0;
  };
  if (const int side = side_of(word); side != 0) return side;
  if (const auto alike = s.subject.index.words.same.find(word); alike != s.subject.index.words.same.end())
    for (const std::string& w : alike->second)
      if (const int side = side_of(w); side != 0) return side;
  return 0;
}

namespace {

// Words that put a value on a part right after it: "200 degrees on the larger pulley".
constexpr std::array<std::string_view, 4> PART_LINKS = {"on", "at", "of", "for"};

// "wraps 200 degrees on the larger pulley" for the wrap on the smaller one: a value said of the
// part its input's meaning names with the opposite size word is the other part's, and is taken off.
void refuse_values_of_the_other_part(FitState& s) {
  const std::vector<Token>& t = s.subject.tokens;
  each_number_placed(s, [&](const InputSpec& in, std::size_t value) {
    std::size_t k = value + 1 + unit_or_percent_tokens_after(t, value);
    if (k + 2 >= t.size() || !in_word_list(t[k].lower, PART_LINKS)) return;
    ++k;
    if (in_word_list(t[k].lower, ARTICLE_WORDS)) ++k;
    if (k + 1 >= t.size() || t[k].kind != TokenKind::Word || t[k + 1].kind != TokenKind::Word) return;
    const int said = extreme_side(s, fold_word(bare_lower(t[k])));
    const std::string part = fold_word(bare_lower(t[k + 1]));
    const std::vector<Token>& meaning = s.subject.texts.of(s.subject.procedure, in).meaning;
    bool other = false;
    for (std::size_t m = 0; said != 0 && m + 1 < meaning.size() && !other; ++m)
      other = extreme_side(s, fold_word(bare_lower(meaning[m]))) == -said && fold_word(bare_lower(meaning[m + 1])) == part;
    if (!other) return;
    s.reading.problems.push_back("the question gives '" + text_of(t, value, k + 2) + "', and " + in.symbol +
                                 " is the " + meaning_without_default(in.meaning));
    s.placement.refuse(in.symbol);
  });
}

}  // namespace

void refuse_scaled_values(FitState& s) {
  refuse_values_of_the_other_part(s);
  refuse_changed_values(s);
  refuse_combined_values(s);
  const std::vector<Token>& t = s.subject.tokens;
  for (std::size_t r = 0; r < t.size(); ++r) {
    const std::optional<std::size_t> from = r < s.placement.used.size() && !s.placement.used[r] ? multiplied_from(t, r)
                                                                                                 : std::nullopt;
    if (!from) continue;
    // the words of what it multiplies, up to a mark or a value: "the design pressure"
    WordSet multiplied;
    std::size_t end = *from;  // past the last word of them that says something
    for (std::size_t k = *from; k < t.size() && t[k].kind == TokenKind::Word && !ends_value_words(t[k]); ++k)
      if (!in_word_list(t[k].lower, ARTICLE_WORDS) && !is_stop_word(t[k].lower)) {
        multiplied.insert(fold_word(bare_lower(t[k])));
        end = k + 1;
      }
    for (const InputSpec& in : s.subject.procedure.inputs) {
      const auto placed = s.placement.placed_at(in.symbol);
      if (!placed || placed->token >= t.size()) continue;
      // said of the value by its own words ("design pressure 1.8 MPa"), or of the input's quantity
      // by its name ("Sy = 300 MPa ... 20 % of its yield strength")
      const std::vector<WordPiece>& own = s.subject.phrases.of(placed->token).own;
      const std::vector<std::string>& named = s.subject.texts.of(s.subject.procedure, in).meaning_words;
      // "110 % of the 1.6 MPa working pressure": the multiple is of the value written right after it
      std::size_t first = *from;
      while (first < t.size() && t[first].kind == TokenKind::Word && in_word_list(t[first].lower, ARTICLE_WORDS)) ++first;
      const bool of_it = first == placed->token ||
                         std::ranges::any_of(own, [&](const WordPiece& w) { return multiplied.contains(w.word); }) ||
                         (!multiplied.empty() && std::ranges::all_of(multiplied, [&](const std::string& w) {
                           return std::ranges::find(named, w) != named.end();
                         }));
      // "at 30 % of the span": a share of a length is a place along it, not another length
      const Dimension* dim = dimension_of(s, in);
      if (!of_it || (t[r + 1].text == "%" && dim && *dim == kLengthDimension)) continue;
      // the quote goes on over the value a multiple is of and the words that name it
      std::size_t quote_end = end;
      if (first == placed->token) {
        quote_end = first + 1 + unit_tokens_after(t, first);
        while (quote_end < t.size() && t[quote_end].kind == TokenKind::Word && !ends_value_words(t[quote_end]))
          ++quote_end;
      }
      s.reading.problems.push_back("the question gives '" + text_of(t, r, quote_end) + "', a multiple of the " +
                                   in.symbol + " it states, which this reader does not work out");
      s.placement.refuse(in.symbol);
    }
  }
  refuse_values_at_conditions(s);  // after the multiples: a multiple said at a condition is told as one
}

}  // namespace mk::ask
