#include "placement/shared_wholes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "words/reader_english.h"
#include "num/number_text.h"
#include "num/spelled_number.h"
#include "phrases/value_phrases.h"
#include "placement/context_words.h"
#include "placement/counted_parts.h"
#include "placement/fit_values.h"
#include "tokens/text_readers.h"
#include "words/reader_words.h"
#include "words/words.h"

namespace mk::ask {
namespace {

// Words between "each" and the noun of the parts it names: "each of the 8 bolts".
constexpr std::size_t kMaxEachWords = 5;
// Words a counted group of parts may take after its count: "two identical deep-groove ball bearings".
constexpr std::size_t kMaxPartWords = 4;
constexpr double kMaxParts = 1000.0;

// The token_pieces of the question's word at `k`: as read once per question, else read now into `own`.
const std::vector<std::string>& pieces_at(const FitState& s, std::size_t k, std::vector<std::string>& own) {
  if (k < s.subject.phrases.pieces.size()) return s.subject.phrases.pieces[k];
  return own = token_pieces(s.subject.tokens[k]);
}

// The folded word of the question's token at `k` (a Word): as read once per question, else read now into `own`.
const std::string& folded_at(const FitState& s, std::size_t k, std::string& own) {
  if (k < s.subject.phrases.folded.size()) return s.subject.phrases.folded[k];
  return own = fold_word(bare_lower(s.subject.tokens[k]));
}

// said_in of the question's token at `k`.
bool said_at(const FitState& s, std::size_t k, const std::vector<std::string>& words) {
  if (s.subject.tokens[k].kind != TokenKind::Word) return false;
  std::vector<std::string> own;
  return std::ranges::any_of(pieces_at(s, k, own), [&](const std::string& piece) { return has_folded(words, piece); });
}

bool ends_sentence_clause(const Token& t) {
  return t.kind == TokenKind::Symbol && in_word_list(t.text, VALUE_END_MARKS);
}

// The parts counted at `p`: "four bolts", "3 identical springs", "a four-bolt flange".
std::optional<SharedWhole> counted_at(const FitState& s, std::size_t p) {
  const auto& t = s.subject.tokens;
  if (p >= t.size()) return std::nullopt;
  SharedWhole w;
  if (t[p].kind == TokenKind::Number) {
    const double x = t[p].number;
    if (!(x >= 2.0 && x <= kMaxParts) || x != std::floor(x) || read_unit_after(t, p)) return std::nullopt;
    w.parts = static_cast<std::size_t>(x);
    w.count_token = p;
  } else if (t[p].kind == TokenKind::Word) {
    std::vector<std::string> own;
    const std::vector<std::string>& pieces = pieces_at(s, p, own);
    w.parts = pieces.empty() ? 0 : count_word_value(pieces.front());
    if (w.parts != 0 && pieces.size() == 2) {  // "four-bolt"
      w.noun = pieces.back();
      w.first = w.last = w.noun_token = p;
      return w;
    }
  }
  if (w.parts == 0) return std::nullopt;
  for (std::size_t k = p + 1; k < t.size() && k <= p + kMaxPartWords; ++k) {
    // "four 12 mm bolts": a size of each part between the count and its noun
    if (k == p + 1 && t[k].kind == TokenKind::Number)
      if (const auto unit = read_unit_after(t, k); unit && k + unit->tokens + 1 < t.size()) {
        k += unit->tokens;
        continue;
      }
    if (t[k].kind != TokenKind::Word) return std::nullopt;
    if (is_plural_noun(t[k])) {
      w.noun = fold_word(bare_lower(t[k]));
      w.noun_token = w.last = k;
      w.first = p;
      return w;
    }
  }
  return std::nullopt;
}

// Whether the question counts parts anywhere, read once per question: a question that counts none
// shares no whole among parts and asks for none of them.
bool counts_parts(const FitState& s) {
  std::optional<bool>& counts = s.subject.phrases.counts_parts;
  if (!counts) {
    counts = false;
    for (std::size_t p = 0; p < s.subject.tokens.size() && !*counts; ++p) counts = counted_at(s, p).has_value();
  }
  return *counts;
}

// The clause of the question that holds the token: between marks that end one.
std::pair<std::size_t, std::size_t> clause_around(const std::vector<Token>& t, std::size_t at) {
  std::size_t first = at, last = at;
  while (first > 0 && !ends_sentence_clause(t[first - 1])) --first;
  while (last + 1 < t.size() && !ends_sentence_clause(t[last + 1])) ++last;
  return {first, last};
}

std::size_t value_end(const std::vector<Token>& t, std::size_t value) {
  const auto unit = read_unit_after(t, value);
  return value + (unit ? unit->tokens : 0);
}

std::optional<SharedWhole> whole_of_parts_counted_before(const FitState& s, std::size_t value, std::size_t end);

// "48 kN shared equally by four bolts", "four bolts carry the total load of 40 kN", "a total of
// 60 kN on 3 bolts": a value in one clause with a count of parts that a word shares it among or
// that it is laid on. A value said of each part ("12 kN per bolt", "each carries 12 kN") is none.
std::optional<SharedWhole> shared_whole(const FitState& s, std::size_t value) {
  const SharedWords& words = s.subject.index.value_terms.shared;
  const auto& t = s.subject.tokens;
  if (words.words.empty() || t[value].kind != TokenKind::Number) return std::nullopt;
  const std::size_t end = value_end(t, value);
  const auto [first, last] = clause_around(t, value);
  std::optional<SharedWhole> parts;
  for (std::size_t k = first; k <= last && !parts; ++k)
    if (k < value || k > end) parts = counted_at(s, k);
  if (!parts) return whole_of_parts_counted_before(s, value, end);
  bool shares = false, whole = false, each = false;
  for (std::size_t k = first; k <= last; ++k) {
    if (k >= value && k <= end) continue;
    shares = shares || said_at(s, k, words.words);
    whole = whole || said_at(s, k, words.equally) || said_at(s, k, words.whole);
    each = each || said_at(s, k, words.per_part);
  }
  // "8 kN of radial load on two bearings ..., so they share it equally": a later clause of the
  // sentence may share the value among the parts its own clause lays it on
  for (std::size_t k = last + 1; k < t.size() && !is_sentence_end(t[k]) && !shares; ++k)
    if (said_at(s, k, words.words) && k + 2 < t.size() && said_at(s, k + 2, words.equally)) shares = whole = true;
  // "on four bolts", "among 3 springs" right after the value, with no word that shares
  const bool laid_on = parts->first > end && parts->first >= 1 && said_at(s, parts->first - 1, words.between) &&
                       parts->first <= end + 2;
  // "torque for each of 8 bolts to give a total clamp force of 160 kN": a word of the whole in the
  // value's own phrase says it is the whole, whatever "each" the clause asks with
  bool whole_in_phrase = false;
  for (std::size_t k = phrase_start(t, value); k < value; ++k) whole_in_phrase = whole_in_phrase || said_at(s, k, words.whole);
  if (!whole_in_phrase && (each || (!shares && !laid_on))) return std::nullopt;
  parts->said_whole = whole;
  parts->whole_in_phrase = whole_in_phrase;
  parts->first = std::min(parts->first, value);
  parts->last = std::max(parts->last, end);
  return parts;
}

// Whether the question asks for one of the parts, in another clause than the one that shares them.
// The words where the question asks: from its question verb to the end of that sentence, else its
// last sentence. "each pad has a stiffness of 100 kN/m" says what each part has and asks nothing.
std::pair<std::size_t, std::size_t> asking_words(const std::vector<Token>& t) {
  const auto [verb, end] = find_question_verb(t);
  if (question_verb_at(t, verb)) return {verb, end};
  std::size_t last = t.size();
  while (last > 0 && t[last - 1].kind == TokenKind::Symbol && in_word_list(t[last - 1].text, SENTENCE_END_MARKS))
    --last;
  std::size_t first = last;
  while (first > 0 && !(t[first - 1].kind == TokenKind::Symbol && in_word_list(t[first - 1].text, SENTENCE_END_MARKS)))
    --first;
  return {first, last};
}

// A whole its own words say ("to give a total clamp force of 160 kN") may be shared in the clause
// that asks ("the torque for each of 8 M20 bolts to give ...").
bool asks_for_each(const FitState& s, const SharedWhole& whole) {
  if (asks_for_each_part(s, whole.noun, whole.first)) return true;
  if (!whole.whole_in_phrase) return false;
  const auto& t = s.subject.tokens;
  const auto [from, to] = asking_words(t);
  for (std::size_t p = from; p < to && p < whole.noun_token; ++p)
    if (said_at(s, p, s.subject.index.value_terms.shared.per_part) && whole.noun_token <= p + kMaxEachWords)
      return true;
  return false;
}

// The parts of that noun the question counts anywhere ("three identical isolators").
std::optional<SharedWhole> counted_anywhere(const FitState& s, std::string_view noun) {
  for (std::size_t p = 0; p < s.subject.tokens.size(); ++p)
    if (auto parts = counted_at(s, p); parts && parts->noun == noun) return parts;
  return std::nullopt;
}

// The parts counted nearest before the value ("on four mounts, each with ...").
std::optional<SharedWhole> counted_before(const FitState& s, std::size_t value) {
  for (std::size_t p = value; p > 0; --p)
    if (auto parts = counted_at(s, p - 1); parts && parts->last < value) return parts;
  return std::nullopt;
}

}  // namespace

bool said_in_series(const FitState& s) {
  for (std::size_t k = 0; k < s.subject.tokens.size(); ++k)
    if (said_at(s, k, s.subject.index.value_terms.parallel.unless)) return true;
  return false;
}

namespace {

// Whether the words at `p` after "and" open another thing than the parts: "a damper", "one dashpot";
// "a damping coefficient of 200 N*s/m" names a quantity the capability takes, which the parts have.
bool opens_another_thing(const FitState& s, std::size_t p) {
  const auto& t = s.subject.tokens;
  if (t[p].kind != TokenKind::Word || count_word_value(t[p].lower) != 0) return true;
  if (!in_word_list(t[p].lower, ARTICLE_WORDS)) return false;
  for (std::size_t k = p + 1; k < t.size() && t[k].kind == TokenKind::Word; ++k) {
    if (in_word_list(t[k].lower, CONNECTOR_WORDS)) break;
    const std::string w = fold_word(bare_lower(t[k]));
    for (const InputSpec& in : s.subject.procedure.inputs)
      if (is_number_input(in) && input_words(in).contains(w)) return false;
  }
  return true;
}

// "four mounts, each with a stiffness of 50 kN/m and damping of 400 N*s/m", "the stiffness per
// isolator is 60 kN/m": the word before the value, in its clause, that says it is each part's. It
// reaches back over "and" or "with" and the value before it while the words after them go on saying
// what the parts have; "and a damper of 400 N*s/m" is another thing, and a word of the whole ("the
// total stiffness") says the value is the parts' sum.
// Whether a word of the question, as each_word_before or each_word_after reads it, gives a value
// to each part, read once per question: most questions have none, and then no value is each part's
// by a word.
bool says_each(const FitState& s) {
  std::optional<bool>& says = s.subject.phrases.says_each;
  if (says) return *says;
  const auto& t = s.subject.tokens;
  const std::vector<std::string>& each = s.subject.index.value_terms.parallel.each;
  says = false;
  for (std::size_t k = 0; k < t.size() && !*says; ++k)
    says = (t[k].kind == TokenKind::Word && has_folded(each, t[k].lower) && !within_a_unit(t, k)) || said_at(s, k, each);
  return *says;
}

std::optional<std::size_t> each_word_before(const FitState& s, std::size_t value) {
  const auto& t = s.subject.tokens;
  const ValueTerms& terms = s.subject.index.value_terms;
  // most sentences give no value to each part: look for the word before reading the joints
  bool said = false;
  for (std::size_t p = value;
       p > 0 && !said && !(t[p - 1].kind == TokenKind::Symbol && in_word_list(t[p - 1].text, SENTENCE_END_MARKS)); --p)
    said = t[p - 1].kind == TokenKind::Word && has_folded(terms.parallel.each, t[p - 1].lower) && !within_a_unit(t, p - 1);
  if (!said) return std::nullopt;
  bool joined = false;  // past an "and" that joins another value said of the same parts
  for (std::size_t p = value; p > 0; --p) {
    const Token& b = t[p - 1];
    // "each: k = 40 kN/m, c = 250 N*s/m": values listed after the word, a comma between them
    if (b.text == "," && p >= 2 && ends_a_value(t, p - 2) && p < t.size() && t[p].lower != "and") {
      if (opens_another_thing(s, p)) return std::nullopt;
      joined = true;
      continue;
    }
    if (b.kind == TokenKind::Symbol && in_word_list(b.text, VALUE_END_MARKS)) return std::nullopt;
    if (b.kind == TokenKind::Number || b.kind == TokenKind::List) {
      if (!joined) return std::nullopt;
      joined = false;
      continue;
    }
    if (b.kind != TokenKind::Word) continue;
    const bool after_value =
        p >= 2 && (ends_a_value(t, p - 2) || (t[p - 2].text == "," && p >= 3 && ends_a_value(t, p - 3)));
    if ((b.lower == "and" || b.lower == "with") && after_value) {
      if (opens_another_thing(s, p)) return std::nullopt;
      joined = true;
      continue;
    }
    if (said_at(s, p - 1, terms.parallel.each) && !within_a_unit(t, p - 1)) {
      // "two masses of 10 kg each on a spring of 4 kN/m": the word is the value's before it
      if (p >= 2 && ends_a_value(t, p - 2)) return std::nullopt;
      return p - 1;
    }
    if (said_at(s, p - 1, terms.shared.whole)) return std::nullopt;
  }
  return std::nullopt;
}

// "k = 25 kN/m per spring", "25 kN/m is the stiffness of each spring": the word after the value, in
// its clause and before any other value, that gives it to each of the parts its noun names.
std::optional<std::size_t> each_word_after(const FitState& s, std::size_t end) {
  const auto& t = s.subject.tokens;
  for (std::size_t p = end + 1; p < t.size(); ++p) {
    if (t[p].kind == TokenKind::Number || t[p].kind == TokenKind::List) return std::nullopt;
    if (t[p].kind == TokenKind::Symbol && in_word_list(t[p].text, VALUE_END_MARKS)) return std::nullopt;
    // "800 kN/m and each spring has a damper": the next clause's parts
    if (t[p].kind == TokenKind::Word && (t[p].lower == "and" || opens_next_value(t[p]))) return std::nullopt;
    if (!said_at(s, p, s.subject.index.value_terms.parallel.each)) continue;
    if (p == end + 1) return p;
    if (p + 1 < t.size() && t[p + 1].kind == TokenKind::Word &&
        counted_anywhere(s, fold_word(bare_lower(t[p + 1]))))
      return p;
    return std::nullopt;
  }
  return std::nullopt;
}

// The most words of an opening said of a whole sentence: "In all, ...".
constexpr std::size_t kMaxOpeningWords = 3;

bool ends_own_clause(const Token& t) {
  return ends_sentence_clause(t) || (t.kind == TokenKind::Word && in_word_list(t.lower, CLAUSE_OPENERS));
}

// How many tokens from `at` one of the phrases takes ("in all"); 0 when none is written there.
std::size_t phrase_taken_at(const FitState& s, std::size_t at, const std::vector<WordRun>& phrases) {
  const auto& t = s.subject.tokens;
  std::string own;
  for (const WordRun& run : phrases) {
    std::size_t k = 0;
    while (k < run.size() && at + k < t.size() && t[at + k].kind == TokenKind::Word && folded_at(s, at + k, own) == run[k])
      ++k;
    if (k == run.size()) return k;
  }
  return 0;
}

// Whether the tokens from `first` to `last`, but those of the value, say it is the whole of parts:
// "the combined clamping force", "eight bolts together", "72 kN in all". A word of the whole right
// after a participle says how the parts are joined, not what the value is: "bolted together".
bool says_whole(const FitState& s, std::size_t first, std::size_t last, std::size_t value, std::size_t end) {
  const SharedWords& words = s.subject.index.value_terms.shared;
  const auto& t = s.subject.tokens;
  for (std::size_t k = first; k <= last && k < t.size(); ++k) {
    if (k >= value && k <= end) continue;
    if (said_at(s, k, words.whole) || phrase_taken_at(s, k, words.whole_phrases) != 0) return true;
    const bool participle = k > 0 && t[k - 1].kind == TokenKind::Word && t[k - 1].lower.ends_with("ed");
    if (said_at(s, k, words.together) && !participle) return true;
  }
  return false;
}

// The value's own clause: back to a mark or a word that opens another, on to the next; with an
// opening of the sentence that says the whole ("Overall, the five bolts must provide 150 kN").
std::pair<std::size_t, std::size_t> own_clause(const FitState& s, std::size_t value, std::size_t end) {
  const auto& t = s.subject.tokens;
  std::size_t first = value, last = end;
  while (first > 0 && !ends_own_clause(t[first - 1])) --first;
  while (last + 1 < t.size() && !ends_own_clause(t[last + 1])) ++last;
  if (first >= 2 && t[first - 1].text == ",") {
    std::size_t opening = first - 1;
    while (opening > 0 && !ends_own_clause(t[opening - 1])) --opening;
    const bool starts_sentence = opening == 0 || is_sentence_end(t[opening - 1]);
    if (starts_sentence && first - 1 - opening <= kMaxOpeningWords && says_whole(s, opening, first - 2, value, end))
      first = opening;
  }
  return {first, last};
}

// Whether the clause says its values are each part's: "each of the 8 bolts is preloaded to 10 kN",
// "the preload per bolt is 10 kN".
bool said_of_each(const FitState& s, std::size_t first, std::size_t last, std::string_view noun) {
  const auto& t = s.subject.tokens;
  for (std::size_t p = first; p <= last && p < t.size(); ++p) {
    if (!said_at(s, p, s.subject.index.value_terms.shared.per_part)) continue;
    for (std::size_t k = p + 1; k <= last && k < t.size() && k <= p + kMaxEachWords; ++k)
      if (t[k].kind == TokenKind::Word && fold_word(bare_lower(t[k])) == noun) return true;
  }
  return false;
}

}  // namespace

std::optional<SharedWhole> asked_part(const FitState& s) {
  if (!counts_parts(s)) return std::nullopt;
  const auto& t = s.subject.tokens;
  const auto [from, to] = asking_words(t);
  for (std::size_t p = from; p < to; ++p) {
    if (!said_at(s, p, s.subject.index.value_terms.shared.per_part)) continue;
    for (std::size_t k = p + 1; k < to && k <= p + kMaxEachWords; ++k) {
      if (t[k].kind == TokenKind::Number) continue;  // "each of the 8 bolts"
      if (t[k].kind != TokenKind::Word) break;
      if (t[k].lower == "of" || in_word_list(t[k].lower, ARTICLE_WORDS) || count_word_value(t[k].lower) != 0) continue;
      if (auto counted = counted_anywhere(s, fold_word(bare_lower(t[k])))) return counted;
      if (!is_plural_noun(t[k])) continue;  // "each of 8 M20 bolts": a word before the parts' noun
      break;
    }
  }
  return std::nullopt;
}

bool counts_parts(const InputSpec& in) { return is_list_input(in) || in.type == "integer"; }

bool takes_the_parts(const FitState& s, std::string_view noun) {
  for (const InputSpec& in : s.subject.procedure.inputs)
    if (counts_parts(in) && input_words(in).contains(std::string(noun))) return true;
  return false;
}

namespace {

// "Three identical springs in parallel, each with 6 mm wire, ..., carry 900 N together": a value
// its own clause says is the whole, of parts counted earlier in its sentence.
std::optional<SharedWhole> whole_of_parts_counted_before(const FitState& s, std::size_t value, std::size_t end) {
  const auto& t = s.subject.tokens;
  const auto [first, last] = own_clause(s, value, end);
  if (!says_whole(s, first, last, value, end)) return std::nullopt;
  std::size_t start = first;
  while (start > 0 && !is_sentence_end(t[start - 1])) --start;
  // the parts the sentence opens with; a count the capability takes as a value ("8 active coils")
  // counts no parts of the whole
  for (std::size_t p = start; p < first; ++p) {
    auto parts = counted_at(s, p);
    if (!parts || parts->last >= first || takes_the_parts(s, parts->noun)) continue;
    parts->said_whole = parts->whole_in_phrase = true;
    parts->written = text_of(t, parts->first, parts->last + 1) + " ... " + text_of(t, first, last + 1);
    return parts;
  }
  return std::nullopt;
}

// "F = 6 kN": a value written against the input's own symbol is the input as the capability means it.
bool written_against_own_symbol(const FitState& s, const InputSpec& in, std::size_t r) {
  const auto& t = s.subject.tokens;
  return r >= 2 && (t[r - 1].text == "=" || t[r - 1].text == ":") && t[r - 2].kind == TokenKind::Word &&
         t[r - 2].text == in.symbol;
}

void note_share(FitState& s, const InputSpec& in, const InputValue& value, std::size_t parts, const std::string& said) {
  const auto q = written_quantity(value);
  if (!q) return;
  const double part = q->number / static_cast<double>(parts);
  const std::string unit = q->unit_text.empty() ? "" : " " + q->unit_text;
  const std::string share = num::format_significant(part, 12) + unit;
  s.reading.notes.push_back(in.symbol + " = " + num::format_significant(q->number, 12) + unit + " / " +
                            std::to_string(parts) + " = " + share + ": the question gives '" + said +
                            "' and asks for each one");
  InputValue each = q->unit_text.empty() ? InputValue::real(part) : InputValue::text(share);
  s.placement.placed.insert_or_assign(in.symbol, std::move(each));
  s.placement.shared_among_parts = true;
}

// A value of a kind the parts share (a force, a torque), in a question that counts the parts and
// asks for one of them: the whole its clause says it is ("eight bolts together ... 64 kN") is
// divided among them; one its clause says is each one's stays; of one it does not say, it cannot
// be told which, and the input is left empty with the reason.
void share_among_asked_parts(FitState& s, const InputSpec& in, const SharedWhole& asked) {
  const auto& t = s.subject.tokens;
  const auto placed = s.placement.placed_at(in.symbol);
  if (!placed) return;
  const std::size_t r = placed->token;
  if (t[r].kind != TokenKind::Number || each_part(s, r)) return;
  const std::size_t end = value_end(t, r);
  const auto [first, last] = own_clause(s, r, end);
  if (said_of_each(s, first, last, asked.noun)) return;
  if (says_whole(s, first, last, r, end)) {
    note_share(s, in, placed->value, asked.parts, text_of(t, first, last + 1));
    return;
  }
  if (written_against_own_symbol(s, in, r)) return;
  s.reading.problems.push_back("the question gives " + text_of(t, r, end + 1) + " beside " +
                               text_of(t, asked.first, asked.last + 1) +
                               " and asks for each one, but does not say whether it is each one's or all of theirs: " +
                               in.symbol + " is not read from it");
  s.placement.refuse(in.symbol);
}

}  // namespace

std::optional<EachPart> each_part(const FitState& s, std::size_t value) {
  const auto& t = s.subject.tokens;
  if (value >= t.size() || t[value].kind != TokenKind::Number) return std::nullopt;
  const std::size_t end = value_end(t, value);
  if (const auto parts = counted_parts(t, value, end - value)) {
    EachPart each{parts->count, parts->count_token, parts->written};
    if (each.count >= 2) return each;
    // "stiffness 20 kN/m each": the parts counted before it
    if (const auto counted = counted_before(s, value))
      return EachPart{counted->parts, counted->count_token,
                      "for each of " + text_of(t, counted->first, counted->last + 1)};
    return each;
  }
  if (!says_each(s)) return std::nullopt;
  auto word = each_word_before(s, value);
  if (!word) word = each_word_after(s, end);
  if (!word) return std::nullopt;
  // "each pad", "per isolator": those parts, wherever the question counts them; else the parts
  // counted before ("two legs, each acting as a spring of 60 kN/m")
  std::optional<SharedWhole> counted;
  const std::string said = t[*word].text;
  if (*word + 1 < t.size() && *word + 1 != value && t[*word + 1].kind == TokenKind::Word) {
    const std::string next = fold_word(bare_lower(t[*word + 1]));
    counted = counted_anywhere(s, next);
    // "50 kN/m per pair of mounts": a part the question counts nowhere is no one of the parts counted
    if (!counted && !is_stop_word(next) && !s.subject.index.words.verbs.contains(next) &&
        !num::starts_with_number_word(next))
      return EachPart{0, std::nullopt, said + " " + t[*word + 1].text};
  }
  if (!counted) counted = counted_before(s, std::min(*word, value));
  if (!counted) return EachPart{0, std::nullopt, said};
  return EachPart{counted->parts, counted->count_token, "for each of " + text_of(t, counted->first, counted->last + 1)};
}

bool said_of_the_whole(const FitState& s, std::size_t value) {
  const SharedWords& shared = s.subject.index.value_terms.shared;
  const auto whole_word = [&](const Token& t) {
    if (t.kind != TokenKind::Word) return false;
    const std::string w = fold_word(bare_lower(t));
    return has_folded(shared.whole, w) || has_folded(shared.together, w);
  };
  // "the total stiffness of two 15 kN/m springs": words before the count are said of the whole the
  // counted parts make, not of the value each part has
  std::size_t from = phrase_start(s.subject.tokens, value);
  if (counted_parts(s.subject.tokens, value, unit_tokens_after(s.subject.tokens, value)))
    for (std::size_t p = value; p > from; --p)
      if (count_word_value(s.subject.tokens[p - 1].lower) != 0 || s.subject.tokens[p - 1].kind == TokenKind::Number) {
        from = p;
        break;
      }
  for (std::size_t p = from; p < value; ++p)
    if (whole_word(s.subject.tokens[p])) return true;
  const std::size_t after = value_end(s.subject.tokens, value);
  return (after < s.subject.tokens.size() && whole_word(s.subject.tokens[after])) ||
         (after + 1 < s.subject.tokens.size() &&
          phrase_taken_at(s, after + 1, shared.whole_phrases) != 0);
}

namespace {

// Whether the value's unit is of a kind that parts side by side add up to or share (a stiffness, a
// load): only such a value can be the whole of counted parts.
bool of_a_kind_parts_make_up(const FitState& s, std::size_t value) {
  const auto unit = read_unit_after(s.subject.tokens, value);
  if (!unit) return false;
  const ValueTerms& terms = s.subject.index.value_terms;
  const auto kind_is = [&](const std::string& kind) {
    const Dimension* dim = measured_dimension(s.subject.model, kind);
    return dim && *dim == unit->unit.dim;
  };
  return std::ranges::any_of(terms.parallel.kinds, kind_is) || std::ranges::any_of(terms.shared.kinds, kind_is);
}

// "a 600 kg motor on 6 mounts with total stiffness 1.2 MN/m": the whole of the parts is given, so
// their number describes them and is no value of its own. The parts are those counted before the
// value in its sentence.
void mark_counts_of_stated_wholes(FitState& s) {
  const auto& t = s.subject.tokens;
  for (std::size_t r = 0; r < t.size(); ++r) {
    if (s.placement.used[r] || t[r].kind != TokenKind::Number || !said_of_the_whole(s, r) ||
        !of_a_kind_parts_make_up(s, r))
      continue;
    const auto counted = counted_before(s, r);
    if (!counted || !counted->count_token) continue;
    bool same_sentence = true;
    for (std::size_t p = counted->last; p < r; ++p) same_sentence = same_sentence && !is_sentence_end(t[p]);
    if (same_sentence) s.placement.used[*counted->count_token] = true;
  }
}

}  // namespace

bool may_be_a_share(const FitState& s, const InputSpec& in) {
  const SharedWords& words = s.subject.index.value_terms.shared;
  if (!has_folded(words.kinds, in.kind)) return false;
  for (const std::string& w : index_words(in.meaning))
    if (has_folded(words.whole, w)) return false;
  const std::vector<std::string> head = folded_head(meaning_tokens(in.meaning));
  return !head.empty() && has_folded(words.heads, head.back());
}

bool asks_for_each_part(const FitState& s, std::string_view noun, std::size_t value) {
  const auto& t = s.subject.tokens;
  const auto [first, last] = clause_around(t, value);
  const auto [from, to] = asking_words(t);
  for (std::size_t p = from; p < to; ++p) {
    if (!said_at(s, p, s.subject.index.value_terms.shared.per_part)) continue;
    // "the torque on each?": the per-part word ends the asked words, and the part is the one counted
    if ((p + 1 == t.size() || t[p + 1].kind == TokenKind::Symbol) && (p < first || p > last)) return true;
    for (std::size_t k = p + 1; k < t.size() && k <= p + 2; ++k)
      if (t[k].kind == TokenKind::Word && fold_word(bare_lower(t[k])) == noun && (k < first || k > last)) return true;
  }
  return false;
}

void mark_shared_counts(FitState& s) {
  const bool counted = counts_parts(s);
  // "3 identical isolators ... the stiffness per isolator": the number of the parts a value is given
  // for each of
  for (std::size_t p = 0; counted && p < s.subject.tokens.size(); ++p) {
    const auto parts = s.placement.used[p] ? std::nullopt : counted_at(s, p);
    if (!parts || !parts->count_token) continue;
    for (std::size_t k = 0; k + 1 < s.subject.tokens.size(); ++k)
      if (said_at(s, k, s.subject.index.value_terms.shared.per_part) &&
          s.subject.tokens[k + 1].kind == TokenKind::Word &&
          fold_word(bare_lower(s.subject.tokens[k + 1])) == parts->noun && (k + 1 < parts->first || k > parts->last))
        s.placement.used[*parts->count_token] = true;
  }
  // "on 4 mounts, each with a stiffness of 50 kN/m": the parts a value is each one's
  for (std::size_t r = 0; r < s.subject.tokens.size(); ++r)
    if (const auto each = each_part(s, r); each && each->count_token) s.placement.used[*each->count_token] = true;
  if (!counted) return;  // no whole is shared among parts the question does not count
  for (std::size_t r = 0; r < s.subject.tokens.size(); ++r) {
    if (s.placement.used[r]) continue;
    const auto whole = shared_whole(s, r);
    if (whole && whole->count_token && (whole->said_whole || asks_for_each(s, *whole)))
      s.placement.used[*whole->count_token] = true;
  }
  mark_counts_of_stated_wholes(s);
  // "the torque on each stud" of "6 studs": the number of the parts asked for one of
  if (const auto asked = asked_part(s); asked && asked->count_token && !takes_the_parts(s, asked->noun))
    s.placement.used[*asked->count_token] = true;
}

void divide_shared_wholes(FitState& s) {
  if (!counts_parts(s)) return;  // no whole is shared among parts the question does not count
  std::optional<std::optional<SharedWhole>> asked;  // read for the first value that needs it
  for (const InputSpec& in : s.subject.procedure.inputs) {
    const auto placed = s.placement.placed_at(in.symbol);
    if (!placed || !is_number_input(in)) continue;
    // "20 kW shared equally by two shafts running at 1200 rpm": only a value of a kind the parts
    // share is the whole; each shaft's speed is its own
    const auto whole = may_be_a_share(s, in) ? shared_whole(s, placed->token) : std::nullopt;
    if (!whole) {
      if (!may_be_a_share(s, in)) continue;
      if (!asked) asked = asked_part(s);
      if (*asked && !takes_the_parts(s, (*asked)->noun)) share_among_asked_parts(s, in, **asked);
      continue;
    }
    const std::string said =
        whole->written.empty() ? text_of(s.subject.tokens, whole->first, whole->last + 1) : whole->written;
    const std::string noun = bare_lower(s.subject.tokens[whole->noun_token]);
    if (!asks_for_each(s, *whole)) {
      // "150 N carried by two springs" of a spring's load: the capability computes one of the parts
      // the whole is shared among, so the value is no one part's, said "equally" or not
      // ("both ends" of a bar fixed at both ends holds it, and shares nothing)
      const ModelWords& words = s.subject.index.words;
      const bool one_of_the_parts = s.subject.texts.name_word_set.contains(whole->noun) &&
                                    !words.ends.nouns.contains(whole->noun) && !words.points.generic.contains(whole->noun);
      if (!whole->said_whole && !one_of_the_parts) continue;
      s.reading.problems.push_back("the question gives '" + said + "' but does not ask for one of the " + noun + ": " +
                                   in.symbol + " is not read from it");
      s.placement.unplace(in.symbol);
      continue;
    }
    note_share(s, in, placed->value, whole->parts, said);
  }
}

}  // namespace mk::ask
