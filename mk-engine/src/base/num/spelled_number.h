// Numbers written in English words: "five", "twenty-five", "two hundred and fifty", "fourteen
// hundred", "a thousand", "one and a half", "one point two five", "minus forty".
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace num {

struct WordedNumber {
  double value;
  std::size_t words;  // how many of the given words it takes
};

// The number written in words at the start of `words` (each a word as written; a hyphenated word
// is one word, "twenty-five", and is taken whole or not at all): the longest that reads, or none.
// Ordinals ("second") and words of a count's noun are no part of it.
std::optional<WordedNumber> read_worded_number(std::span<const std::string_view> words);

// Whether a word (in lower case) is one numbers are written with ("five", "forty", "hundred"),
// or a hyphenated word that begins with one ("twenty-five", "twenty-something").
bool starts_with_number_word(std::string_view lower);

// The value of a scale word ("thousand", "million"), in lower case; none for any other word.
std::optional<double> scale_word_value(std::string_view lower);

}  // namespace num
