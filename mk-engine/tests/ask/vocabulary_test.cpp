/*
 * Checks which vocabulary words expand_word finds for a given word, in what order and with what
 * weight. The table flattens each result into one string, so words, order and weights are compared
 * together. Two further tests cover very long words and the cap on the number of results.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "candidates/term_match.h"

namespace mk::ask::vocabulary_cases {

// Adding 0.5 before the cast rounds to the nearest whole number, so 0.65f prints as 65 even if
// scaling leaves it just below.
std::string describe(const std::vector<TermMatch>& matches) {
  std::string out;
  for (const TermMatch& m : matches) {
    if (!out.empty()) out += ' ';
    out += m.word + "=" + std::to_string(static_cast<int>(m.weight * 100.0f + 0.5f));
  }
  return out;
}

struct Case {
  std::vector<std::string> vocabulary;
  const char* word;
  bool partial;
  const char* matches;
};

TEST(ExpandWord, Table) {
  const std::vector<std::string> sh = {"sh", "shaft", "shear", "ship"};
  const std::vector<std::string> beams = {"bam", "beam", "bean", "bear", "bearing", "team", "teams"};
  const std::vector<std::string> tors = {"motion", "portion", "tension", "torsion", "torsional", "tortion"};
  // An exact match weighs 100, a longer word starting with the given one 85 if partial, otherwise
  // 70. One edit weighs 65 and two weigh 50. Short words match less: "sh" finds longer words only
  // if partial, and "bea" does not reach "bed" by an edit.
  const Case cases[] = {
      {{"e", "elastic", "ex"}, "e", true, "e=100"},
      {{"e", "elastic", "ex"}, "e", false, "e=100"},
      {sh, "sh", true, "sh=100 shaft=85 shear=85 ship=85"},
      {sh, "sh", false, "sh=100"},
      {beams, "bea", false, "beam=70 bean=70 bear=70 bearing=70"},
      {beams, "bea", true, "beam=85 bean=85 bear=85 bearing=85"},
      {{"bed", "bet"}, "bea", true, ""},
      {beams, "beam", false, "beam=100 bam=65 bean=65 bear=65 team=65"},
      {tors, "torsion", false, "torsion=100 torsional=70 tortion=65 portion=50 tension=50"},
      {{}, "beam", true, ""},
      {{"\u03c3x", "\u03c3y"}, "\u03c3x", false, "\u03c3x=100"},
      {{"abcd\u03c9", "abce\u03c9"}, "abcd\u03b1", false, "abcd\u03c9=65"},  // by characters, not bytes
  };
  for (const Case& c : cases) EXPECT_EQ(describe(expand_word(c.vocabulary, c.word, c.partial)), c.matches) << c.word;
}

TEST(ExpandWord, DifferencesBeyondFortyCharactersCountNothing) {
  const std::string base(40, 'x');
  const auto m = expand_word({base + "a"}, base + "b", false);
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0].weight, 0.65f);
}

TEST(ExpandWord, KeepsTheFortyBest) {
  std::vector<std::string> vocabulary;
  for (int i = 0; i < 30; ++i) vocabulary.push_back("loaz" + std::to_string(100 + i));  // no match
  for (char c = 'b'; c <= 'z'; ++c) vocabulary.push_back(std::string("lo") + c + "d");  // distance 1
  for (int i = 0; i < 30; ++i) vocabulary.push_back("load" + std::to_string(100 + i));  // prefixes
  vocabulary.push_back("load");
  const auto m = expand_word(vocabulary, "load", true);
  // There are 56 matches: 1 exact, 30 prefixes and 25 one edit away. The cap leaves room for 9 of
  // the last group, "lobd" to "lojd".
  ASSERT_EQ(m.size(), 40u);
  EXPECT_EQ(m[0].word, "load");
  for (int i = 1; i <= 30; ++i) EXPECT_EQ(m[i].weight, 0.85f);
  EXPECT_EQ(m[1].word, "load100");
  EXPECT_EQ(m[31].word, "lobd");
  EXPECT_EQ(m[39].weight, 0.65f);
}

}  // namespace mk::ask::vocabulary_cases
