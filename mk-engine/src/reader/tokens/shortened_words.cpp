#include "tokens/shortened_words.h"

#include <algorithm>

#include "tokens/text_readers.h"
#include "units/unit.h"
#include "words/reader_words.h"

namespace mk::ask {
namespace {

// Whether a longer form of the word begins with it: "max" of "maximum", "min" of "minimum".
bool is_shortened(const ModelWords& words, const std::string& word) {
  const auto longer = [&](const std::string& f) { return f.size() > word.size() && f.starts_with(word); };
  const std::vector<std::string> forms = word_forms(words, word);
  if (std::any_of(forms.begin(), forms.end(), longer)) return true;
  // "dia" of "diameter": a measure word the model lists as standing for its noun
  const auto nouns = words.measures.nouns_of.find(word);
  return nouns != words.measures.nouns_of.end() && std::ranges::any_of(nouns->second, longer);
}

bool opens_in_lower_case(const Token& t) {
  return t.kind == TokenKind::Word && !t.text.empty() && t.text == t.lower;
}

// "Sy = 300 MPa min. n?": a shortened word right after a value and its unit says what that value is
// (a least or a greatest one), so its point may end the sentence as any other.
bool follows_a_value(const std::vector<Token>& tokens, std::size_t word) {
  constexpr std::size_t kLongestUnit = 7;
  for (std::size_t j = word; j > 0 && word - j <= kLongestUnit; --j)
    if (tokens[j - 1].kind == TokenKind::Number) return j + unit_tokens_after(tokens, j - 1) == word;
  return false;
}

}  // namespace

std::vector<Token> with_unit_marks_spelled(const ModelWords& words, std::vector<Token> tokens) {
  const auto spell = [&](Token& mark) {
    if (const auto spelled = words.unit_marks.find(mark.lower); spelled != words.unit_marks.end()) mark.lower = spelled->second;
  };
  for (std::size_t i = 2; i + 1 < tokens.size(); ++i) {
    Token& mark = tokens[i];
    if (mark.kind != TokenKind::Word || tokens[i - 1].text != "(" || tokens[i - 1].space_before ||
        tokens[i + 1].text != ")" || tokens[i - 2].kind != TokenKind::Word || !parse_unit(tokens[i - 2].text).ok())
      continue;
    spell(mark);
  }
  // "21 bar a.", "3 bar g,": the letter written apart after a value's unit, closing its clause
  for (std::size_t i = 2; i < tokens.size(); ++i) {
    Token& mark = tokens[i];
    const bool closes = i + 1 == tokens.size() || tokens[i + 1].kind == TokenKind::Symbol;
    if (mark.kind != TokenKind::Word || mark.text.size() != 1 || !closes || tokens[i - 1].kind != TokenKind::Word ||
        tokens[i - 2].kind != TokenKind::Number || !parse_unit(tokens[i - 1].text).ok())
      continue;
    spell(mark);
  }
  return tokens;
}

namespace {

bool is_point(const Token& t) { return t.kind == TokenKind::Symbol && t.text == "." && !t.space_before; }

bool is_lone_letter(const Token& t) { return t.kind == TokenKind::Word && t.text.size() == 1; }

// "i.d.", "s.s.": letters each followed by a point, written together, that spell one of the model's
// abbreviations ("id", "ss"), joined into that word. The position after the letters and points, or
// `i` when none are joined.
std::size_t join_dotted_letters(const ModelWords& words, std::vector<Token>& tokens, std::size_t i) {
  std::size_t p = i;
  std::string text, lower;
  while (p + 1 < tokens.size() && is_lone_letter(tokens[p]) && (p == i || !tokens[p].space_before) &&
         is_point(tokens[p + 1])) {
    text += tokens[p].text;
    lower += tokens[p].lower;
    p += 2;
  }
  if (text.size() < 2 || std::ranges::none_of(words.abbreviations, [&](const Abbreviation& a) { return a.written == lower; }))
    return i;
  tokens[i].text = text;
  tokens[i].lower = lower;
  tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(i + 1), tokens.begin() + static_cast<std::ptrdiff_t>(p));
  return i + 1;
}

}  // namespace

std::vector<Token> without_shortening_points(const ModelWords& words, std::vector<Token> tokens) {
  for (std::size_t i = 0; i < tokens.size(); ++i) join_dotted_letters(words, tokens, i);
  for (std::size_t i = 1; i + 1 < tokens.size(); ++i) {
    const Token& point = tokens[i];
    if (point.kind != TokenKind::Symbol || point.text != "." || point.space_before) continue;
    // "max. deflection", "dia. 1.4 m": a word or a value follows, not a new sentence
    if (tokens[i - 1].kind != TokenKind::Word ||
        !(opens_in_lower_case(tokens[i + 1]) || tokens[i + 1].kind == TokenKind::Number))
      continue;
    if (!is_shortened(words, tokens[i - 1].lower) || follows_a_value(tokens, i - 1)) continue;
    tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(i));
  }
  return tokens;
}

}  // namespace mk::ask
