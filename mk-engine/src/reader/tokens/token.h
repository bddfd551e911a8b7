#pragma once
// Search texts and questions as tokens: words, numbers, lists of numbers and single symbols.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "words/word_set.h"

namespace mk::ask {

enum class TokenKind : std::uint8_t { Word, Number, List, Symbol };

struct Token {
  std::string text;   // as it stands in the normalised text (a parenthesised list is rebuilt)
  std::string lower;  // full Unicode lower case of text
  double number;      // the value of a Number token; NaN otherwise
  bool space_before;  // first in the text, or white space just before it
  TokenKind kind;
};

// Texts are read up to this many characters and into at most this many tokens.
inline constexpr std::size_t kMaxTokenizedChars = 2000;
inline constexpr std::size_t kMaxTokens = 400;

std::vector<Token> tokenize(std::string_view text);
// The same, where a digit right after one of `label_nouns` ("part 2 900 mm") is never the first
// group of a number written with spaces between its groups of three.
std::vector<Token> tokenize(std::string_view text, const WordSet& label_nouns);

// The tokens [first, end) as the question writes them, with its spaces.
std::string text_of(const std::vector<Token>& tokens, std::size_t first, std::size_t end);

// The token written as a comma, in its place: words that ask nothing, set aside.
void blank_as_comma(Token& t);

}  // namespace mk::ask
