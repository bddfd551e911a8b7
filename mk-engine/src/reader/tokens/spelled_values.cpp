#include "tokens/spelled_values.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string_view>

#include "words/reader_english.h"
#include "num/number_text.h"
#include "num/spelled_number.h"
#include "placement/context_words.h"
#include "text/utf8.h"
#include "tokens/text_readers.h"
#include "units/unit.h"
#include "units/unit_names.h"
#include "words/kept_readings.h"
#include "words/words.h"

namespace mk::ask {
namespace {

// A number in words is read over at most this many words.
constexpr std::size_t kMaxNumberWords = 12;

bool may_start_number(const Token& t) {
  return t.kind == TokenKind::Word && (num::starts_with_number_word(t.lower) || in_word_list(t.lower, NUMBER_LEAD_WORDS));
}

}  // namespace

bool holds_number_words(const std::vector<Token>& tokens) {
  return kept_for_question<bool>(nullptr, tokens, [&] {
    return std::any_of(tokens.begin(), tokens.end(),
                       [](const Token& t) { return may_start_number(t) && t.lower != "a" && t.lower != "an"; });
  });
}

namespace {

// "the torsional one", "a bigger one", "the torsional (shear) one": "one" after an article, or an
// article and a word, with a remark in brackets or none, stands for a noun said before it, not for a
// number.
bool stands_for_a_noun(const std::vector<Token>& tokens, std::size_t at, std::size_t words) {
  const auto article = [&](std::size_t p) { return in_word_list(tokens[p].lower, ARTICLE_WORDS); };
  if (words != 1 || tokens[at].lower != ONE_END_WORD || at == 0) return false;
  std::size_t before = at;  // where the words before "one" end, a remark aside
  if (tokens[at - 1].kind == TokenKind::Symbol && tokens[at - 1].text == ")") {
    constexpr std::size_t kLongestRemark = 6;
    std::size_t open = at - 1;
    while (open > 0 && at - open <= kLongestRemark && tokens[open - 1].kind == TokenKind::Word) --open;
    if (open == 0 || open + 1 == at || tokens[open - 1].text != "(") return false;
    before = open - 1;
  }
  if (before == 0) return false;
  return article(before - 1) || (before >= 2 && tokens[before - 1].kind == TokenKind::Word && article(before - 2));
}

std::optional<num::WordedNumber> number_in_words_at(const std::vector<Token>& tokens, std::size_t at) {
  if (!may_start_number(tokens[at])) return std::nullopt;
  std::vector<std::string_view> words;
  for (std::size_t k = at; k < tokens.size() && tokens[k].kind == TokenKind::Word && words.size() < kMaxNumberWords; ++k)
    words.push_back(tokens[k].text);
  std::optional<num::WordedNumber> number = num::read_worded_number(words);
  if (number && stands_for_a_noun(tokens, at, number->words)) return std::nullopt;
  return number;
}

// "percent" or "per cent" at `at`: how many tokens it takes, or 0.
std::size_t percent_words(const std::vector<Token>& tokens, std::size_t at) {
  if (at >= tokens.size()) return 0;
  if (tokens[at].lower == "percent") return 1;
  return at + 1 < tokens.size() && tokens[at].lower == "per" && tokens[at + 1].lower == "cent" ? 2 : 0;
}

bool is_number_or_number_word(const Token& t) {
  return t.kind == TokenKind::Number || (t.kind == TokenKind::Word && num::starts_with_number_word(t.lower));
}

bool ends_a_range(const std::vector<Token>& tokens, std::size_t at) {
  return at >= 2 && in_word_list(tokens[at - 1].lower, RANGE_WORDS) && is_number_or_number_word(tokens[at - 2]);
}

// Whether a unit is written right after the words [at, end): a unit, "%" or "per cent".
bool unit_follows(const std::vector<Token>& tokens, std::size_t end) {
  if (end >= tokens.size()) return false;
  if (percent_words(tokens, end) != 0) return true;
  return unit_after_words(tokens, end - 1).has_value();
}

// "n = three", "v0 = zero.": the number is all that is written against the symbol.
bool alone_against_symbol(const std::vector<Token>& tokens, std::size_t at, std::size_t end) {
  if (at < 2 || tokens[at - 1].text != "=" || tokens[at - 2].kind != TokenKind::Word) return false;
  return end >= tokens.size() || tokens[end].kind != TokenKind::Word || tokens[end].lower == "and";
}

Token number_token(double value, bool space_before) {
  std::string text = num::format_significant(value, 12);
  return Token{text, text, value, space_before, TokenKind::Number};
}

Token percent_token(bool space_before) {
  return Token{"%", "%", std::numeric_limits<double>::quiet_NaN(), space_before, TokenKind::Symbol};
}

// The noun an input's numbers count, with the words its meaning says of it: "number of active
// coils" counts "coils" ("active"), "teeth on the sun" counts "teeth"; or the word its numbers are
// measured in, named last in its meaning ("strain of gauge a, microstrain"). Empty for an input
// that names neither.
struct CountNoun {
  std::string noun;
  std::vector<std::string> describing;
};

CountNoun count_noun(const InputSpec& in) {
  const std::vector<Token> meaning = tokenize(in.meaning);
  CountNoun out;
  std::size_t k = 0;
  if (meaning.size() >= 3 && meaning[0].lower == "number" && meaning[1].lower == "of") {
    for (k = 2; k < meaning.size() && meaning[k].kind == TokenKind::Word && !is_stop_word(meaning[k].lower); ++k)
      out.describing.push_back(meaning[k].lower);
    if (out.describing.empty()) return {};
    out.noun = std::move(out.describing.back());
    out.describing.pop_back();
  } else if (in.type == "integer" && meaning.size() >= 2 && meaning[0].kind == TokenKind::Word &&
             in_word_list(meaning[1].lower, COUNT_NOUN_PREPOSITIONS)) {
    out.noun = meaning[0].lower;
  } else if (meaning.size() >= 3 && meaning[meaning.size() - 2].text == "," && meaning.back().kind == TokenKind::Word) {
    out.noun = meaning.back().lower;
  }
  return out;
}

// Whether the words from `at` name the noun counted: its own describing words first, if any.
bool names_count_noun(const std::vector<Token>& tokens, std::size_t at, const CountNoun& count) {
  for (; at < tokens.size() && tokens[at].kind == TokenKind::Word; ++at) {
    if (fold_word(tokens[at].lower) == fold_word(count.noun)) return true;
    bool describes = false;
    for (const std::string& w : count.describing) describes = describes || w == tokens[at].lower;
    if (!describes) return false;
  }
  return false;
}

// Whether the number at `p` starts numbers written one after another, joined by "," and "and", the
// last of which has a unit ("20 and 30 kN").
bool numbers_reach_a_unit(const std::vector<Token>& tokens, std::size_t p) {
  while (p < tokens.size() && tokens[p].kind == TokenKind::Number) {
    if (read_unit_after(tokens, p)) return true;
    std::size_t q = p + 1;
    if (q < tokens.size() && tokens[q].text == ",") ++q;
    if (q < tokens.size() && tokens[q].lower == "and") ++q;
    if (q == p + 1) return false;
    p = q;
  }
  return false;
}

// A number written in words: the tokens [at, end) and its value, and whether it is read as a value.
struct WordedRun {
  std::size_t at, end;
  double value;
  bool read = false;
};

// Every number in words of the question, in order, each marked read where `is_value` says so.
// "four hundred, minus one hundred and two hundred and fifty microstrain": a number listed before
// one that is read, with only "," and "and" between them, is read too.
template <class IsValue>
std::vector<WordedRun> worded_runs(const std::vector<Token>& tokens, IsValue is_value) {
  std::vector<WordedRun> runs;
  for (std::size_t i = 0; i < tokens.size(); ++i)
    if (const auto n = number_in_words_at(tokens, i)) {
      runs.push_back({i, i + n->words, n->value, is_value(i, i + n->words)});
      i += n->words - 1;
    }
  for (std::size_t k = runs.size(); k-- > 0;) {
    std::size_t p = runs[k].end;
    if (p < tokens.size() && tokens[p].text == ",") ++p;
    if (p < tokens.size() && tokens[p].lower == "and") ++p;
    if (runs[k].read || p == runs[k].end || p >= tokens.size()) continue;
    const bool next_read = k + 1 < runs.size() && runs[k + 1].at == p && runs[k + 1].read;
    const bool next_digits = numbers_reach_a_unit(tokens, p);
    runs[k].read = (next_read || next_digits) && !ends_a_range(tokens, runs[k].at);
  }
  return runs;
}

bool any_read(const std::vector<WordedRun>& runs) {
  for (const WordedRun& r : runs)
    if (r.read) return true;
  return false;
}

// The tokens with each read number in words as one number token, and "percent" or "per cent"
// after a number as "%".
std::vector<Token> with_runs_read(const std::vector<Token>& tokens, const std::vector<WordedRun>& runs) {
  std::vector<Token> out;
  out.reserve(tokens.size());
  std::size_t next = 0;
  for (std::size_t i = 0; i < tokens.size();) {
    while (next < runs.size() && runs[next].at < i) ++next;
    if (next < runs.size() && runs[next].at == i && runs[next].read) {
      out.push_back(number_token(runs[next].value, tokens[i].space_before));
      i = runs[next].end;
      continue;
    }
    if (!out.empty() && out.back().kind == TokenKind::Number)
      if (const std::size_t taken = percent_words(tokens, i)) {
        out.push_back(percent_token(tokens[i].space_before));
        i += taken;
        continue;
      }
    out.push_back(tokens[i++]);
  }
  return out;
}

// "a three-metre cantilever", "a five-kilonewton load": a number in words joined by a hyphen to a
// unit, as the number and the unit's word after it, glued. None for any other word ("two-span",
// "a four-bar linkage").
std::optional<std::pair<Token, Token>> number_and_unit(const std::vector<Token>& tokens, std::size_t at) {
  const Token& t = tokens[at];
  if (t.kind != TokenKind::Word || t.text.find('-') == std::string::npos || !num::starts_with_number_word(t.lower))
    return std::nullopt;
  const std::vector<std::string_view> pieces = split_pieces(t.text, '-');
  const auto n = num::read_worded_number(pieces);
  if (!n || n->words >= pieces.size()) return std::nullopt;
  const std::size_t cut = static_cast<std::size_t>(pieces[n->words].data() - t.text.data());
  Token unit{t.text.substr(cut), t.lower.substr(cut), t.number, false, TokenKind::Word};
  const std::vector<std::string_view> unit_words{unit.text};
  const bool named = read_unit_in_words(unit_words).has_value();
  const bool symbol = unit.text.find('-') == std::string::npos && parse_unit(unit.text).ok();
  // a unit's symbol that is also a noun, hyphened to a number, is that noun: "a four-bar", "Four-bar:"
  if (!named && (!symbol || unit_symbol_is_also_a_noun(unit.text))) return std::nullopt;
  return std::pair{number_token(n->value, t.space_before), std::move(unit)};
}

// "an eighteen-tooth pinion": a number in words joined by a hyphen to a count word, as the number,
// a hyphen and the word, glued.
std::optional<std::array<Token, 3>> number_and_count(const Token& t, const WordSet& count_words) {
  if (t.kind != TokenKind::Word || t.text.find('-') == std::string::npos || !num::starts_with_number_word(t.lower))
    return std::nullopt;
  const std::vector<std::string_view> pieces = split_pieces(t.text, '-');
  const auto n = num::read_worded_number(pieces);
  if (!n || n->words + 1 != pieces.size() || !count_words.contains(fold_word(text::to_lower(pieces.back()))))
    return std::nullopt;
  const std::string word(pieces.back());
  return std::array<Token, 3>{number_token(n->value, t.space_before),
                              Token{"-", "-", std::numeric_limits<double>::quiet_NaN(), false, TokenKind::Symbol},
                              Token{word, text::to_lower(word), std::numeric_limits<double>::quiet_NaN(), false,
                                    TokenKind::Word}};
}

// "4 million mm^4", "2.5 thousand rpm", "2 million cycles": digits and a scale word, as one number.
std::optional<double> number_scaled_by_word(const std::vector<Token>& tokens, std::size_t at) {
  if (at + 1 >= tokens.size() || tokens[at].kind != TokenKind::Number || tokens[at + 1].kind != TokenKind::Word)
    return std::nullopt;
  const auto scale = num::scale_word_value(tokens[at + 1].lower);
  if (!scale || !std::isfinite(tokens[at].number * *scale)) return std::nullopt;
  return tokens[at].number * *scale;
}

}  // namespace

std::optional<UnitReading> unit_after_words(const std::vector<Token>& tokens, std::size_t last) {
  auto unit = read_unit_after(tokens, last);
  const std::size_t end = last + 1;
  if (unit && unit->tokens == 1 && unit_symbol_is_also_a_noun(tokens[end].text) && end + 1 < tokens.size() &&
      tokens[end + 1].kind == TokenKind::Word)
    return std::nullopt;
  return unit;
}

bool counts_parts(const std::vector<Token>& tokens, std::size_t at, std::size_t end) {
  return at > 0 && end < tokens.size() && unit_name_is_also_a_noun(tokens[end].lower) &&
         in_word_list(tokens[at - 1].lower, COUNTING_WORDS);
}

std::vector<Token> with_worded_numbers(const std::vector<Token>& written, const WordSet& count_words) {
  // the hyphenated ones first: "three-metre" is the number three and the word "metre"
  std::vector<Token> tokens;
  tokens.reserve(written.size());
  for (std::size_t i = 0; i < written.size(); ++i) {
    if (const auto scaled = number_scaled_by_word(written, i)) {
      tokens.push_back(number_token(*scaled, written[i].space_before));
      ++i;
    } else if (auto split = number_and_unit(written, i)) {
      tokens.push_back(std::move(split->first));
      tokens.push_back(std::move(split->second));
    } else if (auto count = number_and_count(written[i], count_words)) {
      for (Token& t : *count) tokens.push_back(std::move(t));
    } else {
      tokens.push_back(written[i]);
    }
  }
  const bool percent = std::any_of(tokens.begin(), tokens.end(), [](const Token& t) { return t.lower == "percent" || t.lower == "cent"; });
  if (!percent && !holds_number_words(tokens)) return tokens;
  const auto runs = worded_runs(tokens, [&](std::size_t at, std::size_t end) {
    return !ends_a_range(tokens, at) && !counts_parts(tokens, at, end) &&
           (unit_follows(tokens, end) || alone_against_symbol(tokens, at, end));
  });
  return with_runs_read(tokens, runs);
}

std::optional<std::vector<Token>> with_counts_read(const Model& model, const Procedure& procedure,
                                                   const std::vector<Token>& tokens) {
  if (!holds_number_words(tokens)) return std::nullopt;
  std::vector<CountNoun> counts;
  for (const InputSpec& in : procedure.inputs)
    if (is_number_input(in) && !measured_dimension(model, in.kind))
      if (CountNoun c = count_noun(in); !c.noun.empty()) counts.push_back(std::move(c));
  if (counts.empty()) return std::nullopt;
  const auto runs = worded_runs(tokens, [&](std::size_t, std::size_t end) {
    return std::any_of(counts.begin(), counts.end(), [&](const CountNoun& c) { return names_count_noun(tokens, end, c); });
  });
  if (!any_read(runs)) return std::nullopt;
  return with_runs_read(tokens, runs);
}

namespace {

bool takes_an_angle(const Model& model, const Procedure& procedure, const Dimension& angle) {
  return std::any_of(procedure.inputs.begin(), procedure.inputs.end(), [&](const InputSpec& in) {
    const Dimension* dim = is_number_input(in) ? measured_dimension(model, in.kind) : nullptr;
    return dim && *dim == angle;
  });
}

bool counts_turns(const Procedure& procedure, const TurnWords& words) {
  return std::any_of(procedure.inputs.begin(), procedure.inputs.end(), [&](const InputSpec& in) {
    const CountNoun c = count_noun(in);
    return !c.noun.empty() && words.turns.contains(c.noun);
  });
}

// The words after the number at `at` that name a turn ("turns", "full turns"): how many, or 0.
std::size_t turn_words_after(const std::vector<Token>& tokens, const TurnWords& words, std::size_t at) {
  std::size_t k = at + 1;
  if (k < tokens.size() && tokens[k].kind == TokenKind::Word && words.describing.contains(tokens[k].lower)) ++k;
  if (k >= tokens.size() || tokens[k].kind != TokenKind::Word || !words.turns.contains(tokens[k].lower)) return 0;
  return k - at;
}

}  // namespace

std::optional<std::vector<Token>> with_turns_read(const Model& model, const TurnWords& words, const Procedure& procedure,
                                                  const std::vector<Token>& tokens) {
  const bool said = std::any_of(tokens.begin(), tokens.end(), [&](const Token& t) {
    return t.kind == TokenKind::Word && words.turns.contains(t.lower);
  });
  const auto unit = parse_unit(words.unit);
  if (!said || words.unit.empty() || !unit.ok() || !takes_an_angle(model, procedure, unit->dim) ||
      counts_turns(procedure, words))
    return std::nullopt;
  std::vector<Token> read = tokens;
  if (holds_number_words(read)) {
    const auto runs = worded_runs(read, [&](std::size_t, std::size_t end) {
      return end > 0 && turn_words_after(read, words, end - 1) != 0;
    });
    if (any_read(runs)) read = with_runs_read(read, runs);
  }
  std::vector<Token> out;
  bool any = false;
  for (std::size_t k = 0; k < read.size(); ++k) {
    out.push_back(read[k]);
    const std::size_t span = read[k].kind == TokenKind::Number ? turn_words_after(read, words, k) : 0;
    if (span == 0) continue;
    out.push_back(Token{words.unit, text::to_lower(words.unit), std::nan(""), true, TokenKind::Word});
    k += span;
    any = true;
  }
  if (!any) return std::nullopt;
  return out;
}

}  // namespace mk::ask
