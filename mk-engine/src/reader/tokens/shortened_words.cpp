#include "tokens/shortened_words.h"

#include <algorithm>

#include "units/unit.h"
#include "words/reader_words.h"

namespace mk::ask {
namespace {

// Whether a longer form of the word begins with it: "max" of "maximum", "min" of "minimum".
bool is_shortened(const ModelWords& words, const std::string& word) {
  const std::vector<std::string> forms = word_forms(words, word);
  return std::any_of(forms.begin(), forms.end(),
                     [&](const std::string& f) { return f.size() > word.size() && f.starts_with(word); });
}

bool opens_in_lower_case(const Token& t) {
  return t.kind == TokenKind::Word && !t.text.empty() && t.text == t.lower;
}

}  // namespace

std::vector<Token> with_unit_marks_spelled(const ModelWords& words, std::vector<Token> tokens) {
  for (std::size_t i = 2; i + 1 < tokens.size(); ++i) {
    Token& mark = tokens[i];
    if (mark.kind != TokenKind::Word || tokens[i - 1].text != "(" || tokens[i - 1].space_before ||
        tokens[i + 1].text != ")" || tokens[i - 2].kind != TokenKind::Word || !parse_unit(tokens[i - 2].text).ok())
      continue;
    if (const auto spelled = words.unit_marks.find(mark.lower); spelled != words.unit_marks.end()) mark.lower = spelled->second;
  }
  return tokens;
}

std::vector<Token> without_shortening_points(const ModelWords& words, std::vector<Token> tokens) {
  for (std::size_t i = 1; i + 1 < tokens.size(); ++i) {
    const Token& point = tokens[i];
    if (point.kind != TokenKind::Symbol || point.text != "." || point.space_before) continue;
    if (tokens[i - 1].kind != TokenKind::Word || !opens_in_lower_case(tokens[i + 1])) continue;
    if (!is_shortened(words, tokens[i - 1].lower)) continue;
    tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(i));
  }
  return tokens;
}

}  // namespace mk::ask
