// The reader's word lists, phrase readers, context words and clear-pair assignment.
#include <gtest/gtest.h>

#include "placement/context_words.h"
#include "tokens/token.h"
#include "words/reader_words.h"

namespace mk::ask::reader_words_cases {

using Words = std::vector<std::string>;

// `start` counts tokens, not characters, and the end passed is the token count, so a phrase may
// run to the last token.
NounPhrase phrase(std::string_view text, std::size_t start = 0) {
  const auto tokens = tokenize(text);
  return read_noun_phrase(tokens, start, tokens.size());
}

TEST(ReadNounPhrase, Table) {
  struct Case {
    const char* text;
    std::size_t start;
    Words head, complement;
  };
  // The caps show in the long rows. A head keeps eight words: with p1 to p10 it stops at p8, short
  // of "of", so the complement stays empty, while w8 is followed directly by "of" and "steel" is
  // still read. After "of a", the six words b to g are kept and h is dropped. "total" is passed
  // over before a noun but kept after one.
  const Case cases[] = {
      {"is the maximum bending stress in the beam", 0, {"maximum", "bending", "stress"}, {"beam"}},
      {"the total force", 0, {"force"}, {}},
      {"force total", 0, {"force", "total"}, {}},
      {"given load", 0, {"given", "load"}, {}},
      {"find 2 % strain", 1, {"strain"}, {}},
      {"= 5 stress", 0, {}, {}},
      {"[1, 2] stress", 0, {}, {}},
      {"stress 5 MPa", 0, {"stress"}, {}},
      {"p1 p2 p3 p4 p5 p6 p7 p8 p9 p10 of steel", 0, {"p1", "p2", "p3", "p4", "p5", "p6", "p7", "p8"}, {}},
      {"w1 w2 w3 w4 w5 w6 w7 w8 of steel", 0, {"w1", "w2", "w3", "w4", "w5", "w6", "w7", "w8"}, {"steel"}},
      {"stress of the steel shaft", 0, {"stress"}, {"steel", "shaft"}},
      {"stress of 5 mm", 0, {"stress"}, {}},
      {"stress of a b c d e f g h", 0, {"stress"}, {"b", "c", "d", "e", "f", "g"}},
      {"beam's deflection", 0, {"beams", "deflection"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const NounPhrase np = phrase(c.text, c.start);
    EXPECT_EQ(np.head, c.head);
    EXPECT_EQ(np.complement, c.complement);
  }
}

TEST(FindQuestionVerb, LastVerbAndItsSentenceEnd) {
  using At = std::pair<std::size_t, std::size_t>;
  // Both numbers are token indices: "Find" is token 5 and the closing period token 8, so the
  // second marks the sentence end itself, not the last word.
  EXPECT_EQ(find_question_verb(tokenize("What is the stress? Find the strain.")), At(5, 8));
  // Without a question verb the span is the first sentence, from token 0 to its period at 2.
  EXPECT_EQ(find_question_verb(tokenize("Stress here. And there")), At(0, 2));
  EXPECT_EQ(find_question_verb({}), At(0, 0));
}

TEST(AskedWords, Table) {
  // The asked words end before "of", so "factor of safety" gives only "factor".
  const std::pair<const char*, Words> cases[] = {
      {"Check whether the beam is safe", {}},
      {"Deflection of a cantilever, L = 2 m", {"deflection"}},
      {"How much force is needed", {"force"}},
      {"What's the stress?", {"stress"}},
      // "state" after a noun is the noun of the stress state, no question verb
      {"Shear stress of the stress state sx = 5", {"shear", "stress"}},
      // a remark in parentheses is of the final clause, not its start
      {"Given sx = 5, the factor of safety by the distortion energy (von Mises) theory?", {"factor"}},
      {"What is the least radius of gyration of the section?", {"least", "radius"}},
      {"= 5", {}},
  };
  for (const auto& [text, words] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(asked_words(ModelWords{}, tokenize(text)), words);
  }
  // A model's own lead fillers are passed over as the reader's are.
  ModelWords fillers;
  fillers.lead_fillers = {"fundamental"};
  EXPECT_EQ(asked_words(fillers, tokenize("What is the fundamental frequency?")), Words{"frequency"});
  EXPECT_EQ(asked_words(ModelWords{}, tokenize("What is the fundamental frequency?")), (Words{"fundamental", "frequency"}));
}

TEST(WordSets, PhraseHyphenAndDistinctiveWords) {
  EXPECT_EQ(question_words(tokenize("Counter-clockwise Don't")), (Words{"counter", "clockwise", "dont"}));
  EXPECT_EQ(phrase_words("Fixed_free-end"), (Words{"fixed", "free", "end"}));
  // The empty piece between two hyphens is kept, so a caller can meet an empty word.
  EXPECT_EQ(hyphen_parts("a--b"), (Words{"a", "", "b"}));
  // Plurals are reduced here, whereas read_noun_phrase above leaves "beams" as it is.
  EXPECT_EQ(hyphen_parts("beams"), (Words{"beam"}));
  EXPECT_EQ(distinctive_words("two-rotor torsional vibration"), (WordSet{"rotor", "torsional", "vibration", "two"}));
  EXPECT_TRUE(distinctive_words("set of data points").empty());
  WordSet set;
  add_distinctive_word(set, "values");
  EXPECT_TRUE(set.empty());
  // A two-letter word is accepted here, though is_distinctive_word below rejects the same "xy".
  add_distinctive_word(set, "xy");
  EXPECT_EQ(set, WordSet{"xy"});
  InputSpec in;
  in.symbol = "d_min";
  in.meaning = "minimum diameter";
  EXPECT_EQ(input_words(in), (WordSet{"minimum", "diameter", "d", "min"}));
  EXPECT_TRUE(is_distinctive_word("shaft", {}));
  // The second argument lists words to rule out: "shaft" fails once it is in that set.
  EXPECT_FALSE(is_distinctive_word("shaft", WordSet{"shaft"}));
  EXPECT_FALSE(is_distinctive_word("xy", {}));
  EXPECT_FALSE(is_distinctive_word("data", {}));
  EXPECT_TRUE(phrase_found({"uniform", "wear"}, {"a", "uniform", "wear", "clutch"}));
  EXPECT_FALSE(phrase_found({"uniform", "wear"}, {"wear", "uniform"}));
  EXPECT_FALSE(phrase_found({}, {"a"}));
}

// `at` is the token index of the number and `span` the count of its unit's tokens. The result
// stays a list because the order of the words is checked too.
std::vector<std::pair<std::string, float>> words_of(std::string_view text, std::size_t at, std::size_t span) {
  std::vector<std::pair<std::string, float>> out;
  for (const ContextWord& w : context_words(tokenize(text), at, span)) out.emplace_back(w.word, w.weight);
  return out;
}

TEST(ContextWords, WeightsAndStops) {
  using W = std::vector<std::pair<std::string, float>>;
  // diameter d = 40 mm at the shaft end: "40" is token 3, its unit one token.
  EXPECT_EQ(words_of("diameter d = 40 mm at the shaft end", 3, 1), (W{{"d", 1.0f}, {"diameter", 1.0f}, {"shaft", 0.5f}}));
  // The comma cuts the number off from the word before it.
  EXPECT_EQ(words_of("shaft, 40", 2, 0), W{});
  EXPECT_EQ(words_of("3 kN 4 m", 2, 1), (W{{"kn", 1.0f}}));
  EXPECT_EQ(words_of("L = 2 m and E = 200 GPa", 2, 1), (W{{"l", 1.0f}}));
  // The walk goes backwards from the number, nearest word first: two words at 1.0, then four at
  // 0.8. With six taken, w1 is left out.
  EXPECT_EQ(words_of("w1 w2 w3 w4 w5 w6 w7 9", 7, 0),
            (W{{"w7", 1.0f}, {"w6", 1.0f}, {"w5", 0.8f}, {"w4", 0.8f}, {"w3", 0.8f}, {"w2", 0.8f}}));
  EXPECT_EQ(words_of("cross-section 9", 1, 0), (W{{"cross", 1.0f}, {"section", 1.0f}}));
}

TEST(ContextScore, CountsEachWordOnceWithItsRarity) {
  const std::vector<ContextWord> words = {{"load", 1.0f}, {"span", 0.8f}, {"load", 1.5f}};
  EXPECT_EQ(context_score(words, WordSet{"other"}, {}), 0.0f);
  // "load" counts at its first weight, 1.0, and the later 1.5 is ignored: 1.0 + 0.8 = 1.8. A word
  // without a rarity weight counts as 1.
  EXPECT_EQ(context_score(words, WordSet{"load", "span"}, {}), 1.8f);
  WordMap<float> weights{{"load", 0.2f}, {"span", 2.0f}};
  // The rarity 0.2 of "load" is raised to 0.5, while 2.0 for "span" is used in full: 1.0 * 0.5 +
  // 0.8 * 2.0 = 2.1.
  EXPECT_EQ(context_score(words, WordSet{"load", "span"}, weights), 0.5f + 0.8f * 2.0f);
  EXPECT_EQ(context_score({}, WordSet{"load"}, {}), 0.0f);
}

TEST(AssignClearPairs, Table) {
  using Pairs = std::vector<std::pair<std::size_t, std::size_t>>;
  using Index = std::vector<std::size_t>;
  PairAssignment a = assign_clear_pairs({{4, 1}, {1, 3}}, 1.25f);
  EXPECT_EQ(a.pairs, (Pairs{{0, 0}, {1, 1}}));
  EXPECT_TRUE(a.rows_left.empty() && a.columns_left.empty());
  // Row 0 is not clear, as 4 is less than 3.5 * 1.25 = 4.375. Row 1 prefers column 1, but its 3 is
  // below the 3.5 that row 0 has there, so neither is paired.
  a = assign_clear_pairs({{4, 3.5f}, {1, 3}}, 1.25f);
  EXPECT_TRUE(a.pairs.empty());
  EXPECT_EQ(a.rows_left, (Index{0, 1}));
  EXPECT_EQ(a.columns_left, (Index{0, 1}));
  // The second argument is a ratio and the bound is inclusive: 4 * 1.25 is exactly 5, so the pair
  // is made and column 1 is left over.
  a = assign_clear_pairs({{5, 4}}, 1.25f);
  EXPECT_EQ(a.pairs, (Pairs{{0, 0}}));
  EXPECT_EQ(a.columns_left, Index{1});
  // Zero scores need their own rule, since 0 >= 0 * 1.5 would hold: a score of zero makes no pair.
  a = assign_clear_pairs({{0, 0}, {0, 0}}, 1.5f);
  EXPECT_TRUE(a.pairs.empty());
  EXPECT_EQ(a.rows_left.size(), 2u);
  a = assign_clear_pairs({}, 1.5f);
  EXPECT_TRUE(a.pairs.empty() && a.rows_left.empty() && a.columns_left.empty());
}

}  // namespace mk::ask::reader_words_cases
