/*
 * Tests reading numbers spelled in English words. Each phrase is split at spaces and given to
 * read_worded_number, which must return the value and how many pieces belong to it, leaving units
 * and later words alone. starts_with_number_word is a looser check on one piece: it accepts some
 * words with which no number can be read.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "num/spelled_number.h"
#include "text/pieces.h"

namespace number_words_cases {

// When taken is 0 the value is not compared.
struct WordedCase {
  std::string_view words;
  double value;
  std::size_t taken;  // 0: no number
};

TEST(ReadWordedNumber, EnglishCardinalsFractionsAndDecimals) {
  // Pieces are counted, not words: "twenty-five" takes 1 and "twenty five" takes 2. "fourteen
  // hundred and fifty" is 14 * 100 + 50 = 1450. An "and" counts only if what follows completes the
  // number: "one thousand and twenty-five" takes 4 pieces, but "two thousand and five hundred"
  // stops after 2.
  const WordedCase cases[] = {
      {"five kilonewtons", 5, 1},
      {"Twelve teeth", 12, 1},
      {"twenty-five mm", 25, 1},
      {"twenty five mm", 25, 2},
      {"two hundred millimetres", 200, 2},
      {"two hundred and fifty kilograms", 250, 4},
      {"one hundred and fifty", 150, 4},
      {"fourteen hundred and fifty revolutions", 1450, 4},
      {"a hundred mm", 100, 2},
      {"a thousand", 1000, 2},
      {"three thousand rpm", 3000, 2},
      {"twelve thousand newtons", 12000, 2},
      {"one thousand two hundred and five", 1205, 6},
      {"two million", 2e6, 2},
      {"one and a half metres", 1.5, 4},
      {"two and a quarter", 2.25, 4},
      {"half a metre", 0.5, 2},
      {"half a million cycles", 5e5, 3},
      {"one point two five", 1.25, 4},
      {"zero point oh five", 0.05, 4},
      {"zero", 0, 1},
      {"minus forty MPa", -40, 2},
      {"ninety-five per cent", 95, 1},
      // the number ends where the words stop counting
      {"two and three", 2, 1},
      {"five six", 5, 1},
      {"one and a", 1, 1},
      {"two hundred and", 200, 2},
      {"one hundred and two hundred", 100, 2},  // two numbers joined by "and"
      {"two thousand and five hundred", 2000, 2},
      {"one thousand and twenty-five", 1025, 4},
      {"thousand", 0, 0},
      {"hundred mm", 0, 0},
      {"one thousand thousand", 1000, 2},
      {"two hundred hundred", 200, 2},
      // no number: ordinals, partial hyphenated words, words of the question
      {"second", 0, 0},
      {"twenty-something", 0, 0},
      {"two-span beam", 0, 0},
      {"a few", 0, 0},
      {"a load", 0, 0},
      {"minus", 0, 0},
      {"half the span", 0, 0},
      {"", 0, 0},
  };
  for (const WordedCase& c : cases) {
    const std::vector<std::string_view> words = mk::text::split_pieces(c.words, ' ');
    const auto read = num::read_worded_number(words);
    if (c.taken == 0) {
      EXPECT_FALSE(read.has_value()) << c.words << " read as " << (read ? read->value : 0);
      // There is no result to look into, so the checks below must be skipped.
      continue;
    }
    ASSERT_TRUE(read.has_value()) << c.words;
    // This allows a few units in the last place, as fractions such as 0.05 may be put together in
    // steps.
    EXPECT_DOUBLE_EQ(read->value, c.value) << c.words;
    EXPECT_EQ(read->words, c.taken) << c.words;
  }
}

TEST(StartsWithNumberWord, FirstPieceCounts) {
  // "twenty-something" and a bare "hundred" pass here, though read_worded_number finds no number
  // in them.
  for (const char* w : {"five", "twenty-five", "twenty-something", "hundred", "thousand", "zero", "nineteen"})
    EXPECT_TRUE(num::starts_with_number_word(w)) << w;
  // "a" and "minus" can open a number, as in "a hundred", but are not number words themselves.
  // "span-two" fails because its first part decides.
  for (const char* w : {"a", "and", "second", "first", "few", "minus", "point", "span-two"})
    EXPECT_FALSE(num::starts_with_number_word(w)) << w;
}

}  // namespace number_words_cases
