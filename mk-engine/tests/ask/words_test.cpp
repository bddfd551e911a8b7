/*
 * Checks the steps that turn text into index words: folding a word to a common form, recognising
 * stop words, and splitting a text into folded words without the stop words. The last test
 * compares the hash used by the word sets with the standard one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "words/word_set.h"
#include "words/words.h"

namespace mk::ask::words_cases {

TEST(FoldWord, Table) {
  // A Greek letter becomes its name only when it is the whole word, so a doubled sigma stays.
  // Endings such as "ss", "us" and "is" keep their s, as do the short "gas" and "its". The result
  // is a key and need not be English: "series" gives "sery".
  const std::pair<const char*, const char*> cases[] = {
      {"\u03c3", "sigma"}, {"\u00b5", "mu"},   {"\u03bc", "mu"},         {"\u0394", "delta"},
      {"\u03b4", "delta"}, {"\u03c0", "pi"},   {"\u03c9", "omega"},      {"\u03bb", "lambda"},
      {"times", "times"},  {"gas", "gas"},     {"its", "its"},           {"ties", "tie"},
      {"analysis", "analysis"}, {"bolts", "bolt"}, {"series", "sery"},   {"input-values", "input-value"},
      {"frequencies", "frequency"}, {"properties", "property"}, {"beams", "beam"},
      {"stress", "stress"}, {"mass", "mass"}, {"radius", "radius"},     {"axis", "axis"},
      {"stresses", "stress"}, {"masses", "mass"}, {"presses", "press"},
      {"\u03c3\u03c3", "\u03c3\u03c3"}, {"\u03c3\u03c3\u03c3s", "\u03c3\u03c3\u03c3"}, {"", ""},
  };
  for (auto [in, out] : cases) EXPECT_EQ(fold_word(in), out) << in;
}

TEST(StopWords, TableAndSelectionAgree) {
  EXPECT_EQ(STOP_WORDS.size(), 112u);
  for (std::string_view w : STOP_WORDS) EXPECT_TRUE(is_stop_word(w)) << w;
  // Near misses: one letter too many or too few, or a capital, must not be found, so the lookup
  // needs lower-case input.
  for (const char* w : {"", "beam", "The", "whatss", "valu", "values", "thes", "considers"})
    EXPECT_FALSE(is_stop_word(w)) << w;
}

TEST(IndexWords, Table) {
  using W = std::vector<std::string>;
  // A hyphenated word gives itself and then its parts, but "a" is dropped from "a-b" as a stop
  // word. Repeated words are kept, and the number in "L = 2 m" is left out.
  const std::pair<const char*, W> cases[] = {
      {"Don't use the counter-clockwise moments", {"dont", "counter-clockwise", "counter", "clockwise", "moment"}},
      {"the values", {}},
      {"input-values", {"input-value", "input", "value"}},
      {"a-b", {"a-b", "b"}},
      {"x-y", {"x-y", "x", "y"}},
      {"What's the deflection?", {"deflection"}},
      {"L = 2 m", {"l", "m"}},
      {"", {}},
      {"Beams and beams", {"beam", "beam"}},
      {"\u03c3 stress", {"sigma", "stress"}},
  };
  for (const auto& [text, words] : cases) EXPECT_EQ(index_words(text), words) << text;
}

// The word sets' hash gives the standard library's values, so each set keeps its buckets (and a
// loop over it the order it meets its words) with either: every length of tail, whole blocks of
// eight bytes, bytes above 0x7f.
TEST(WordHash, GivesTheStandardHash) {
  const std::string_view cases[] = {"", "a", "of", "the", "beam", "shaft", "moment", "stiffness", "deflection",
                                    "counter-clockwise", "abcdefgh", "abcdefghi", "abcdefghijklmnop",
                                    "\u03c3", "\u03c3\u03c3\u03c3s", "\xff\xfe\x80\x7f\x01", std::string_view("a\0b", 3)};
  for (std::string_view w : cases) EXPECT_EQ(WordHash{}(w), std::hash<std::string_view>{}(w)) << w;
  std::string grown;
  // The byte is added after the check, so lengths 0 to 39 are hashed: up to four whole blocks with
  // tails of 0 to 7 bytes. From the third byte on, some exceed 0x7f.
  for (int n = 0; n < 40; ++n, grown.push_back(static_cast<char>(0x41 + 37 * n)))
    EXPECT_EQ(WordHash{}(grown), std::hash<std::string_view>{}(grown)) << n;
}

}  // namespace mk::ask::words_cases
