#include <gtest/gtest.h>

#include "ask/search.h"
#include "index/question_index.h"
#include "json/reader.h"
#include "support/small_model.h"

namespace mk::ask::search_cases {

const QuestionIndex& index() {
  static const QuestionIndex built = build_question_index(testing::beams_model());
  return built;
}

json::Array hits(std::string_view text, std::size_t limit = 60) {
  auto parsed = json::parse(search_index(index(), text, limit));
  EXPECT_TRUE(parsed.ok());
  return parsed.ok() && parsed->is_array() ? *parsed->as_array() : json::Array{};
}

std::string key_of(const json::Value& hit) { return *hit.find("key")->as_string(); }
double score_of(const json::Value& hit) { return *hit.find("score")->as_number()->as_f64(); }

TEST(FindCapabilities, NothingToSearch) {
  for (const char* text : {"", "   ", "the ", "12 = 4.5 ", "zzzz qqqq "})
    EXPECT_EQ(search_index(index(), text, 60), "[]") << text;
  EXPECT_EQ(search_index(index(), "cantilever", 0), "[]");
}

TEST(FindCapabilities, PartialLastWordTakesLongerWords) {
  EXPECT_EQ(search_index(index(), "the ", 60), "[]");
  const auto the = hits("the");  // a stop word still being typed: "thermal"
  ASSERT_EQ(the.size(), 1u);
  EXPECT_EQ(key_of(the[0]), "bolt_preload_torque");
  EXPECT_EQ(hits("poi").size(), 2u);
  EXPECT_EQ(hits("poi ").size(), 2u);  // a whole word of 3 letters also takes longer words
  EXPECT_TRUE(hits("po ").empty());     // 2 letters, not partial: only the equal word
  EXPECT_EQ(hits("po").size(), 2u);
}

TEST(FindCapabilities, KeyBonusAndTitleCoverage) {
  const auto h = hits("cantilever point load ");
  ASSERT_GE(h.size(), 2u);
  EXPECT_EQ(key_of(h[0]), "cantilever_point_load");
  EXPECT_EQ(key_of(h[1]), "propped_cantilever_point_load");
  EXPECT_GT(score_of(h[0]) - score_of(h[1]), 10.0);
  const json::Value& first = h[0];
  ASSERT_EQ(first.as_object()->size(), 6u);
  const char* keys[] = {"key", "name", "kind", "topic", "score", "snippet"};
  for (int i = 0; i < 6; ++i) EXPECT_EQ((*first.as_object())[i].key, keys[i]);
  EXPECT_EQ(*first.find("name")->as_string(), "Cantilever with a point load");
  EXPECT_EQ(*first.find("kind")->as_string(), "procedure");
  EXPECT_EQ(*first.find("topic")->as_string(), "beams/cantilevers");
  EXPECT_EQ(*first.find("snippet")->as_string(),
            "Cantilever with end load: L = 2 m, P = 5 kN, E = 200 GPa, I = 8e-6 m^4");
}

TEST(FindCapabilities, NameBonusNeedsThreeCharacters) {
  // "bolt" names the bolt capability; its name contains the text.
  const auto with = hits("bolt");
  ASSERT_EQ(with.size(), 1u);
  EXPECT_EQ(key_of(with[0]), "bolt_preload_torque");
  // bolt: 4.0 x 1.0 x idf (ln 5) plus full title coverage 3 x 1/5 ... check the bonus alone by
  // comparing with the same word followed by another that adds nothing.
  const auto without = hits("bolt zzzz");
  ASSERT_EQ(without.size(), 1u);
  EXPECT_NEAR(score_of(with[0]) - score_of(without[0]), 3.0, 1e-3);
}

TEST(FindCapabilities, LimitAndOrder) {
  EXPECT_EQ(hits("load", 1).size(), 1u);
  const auto all = hits("load", 100);
  EXPECT_EQ(all.size(), 3u);
  for (std::size_t i = 1; i < all.size(); ++i) EXPECT_GE(score_of(all[i - 1]), score_of(all[i]));
}

TEST(FindCapabilities, SnippetFromSummaryCutAt160) {
  // "uniform" is only in the name, never in a sentence: the summary (200 x's) is cut.
  const auto h = hits("uniform ");
  ASSERT_EQ(h.size(), 1u);
  EXPECT_EQ(*h[0].find("snippet")->as_string(), std::string(160, 'x') + "\u2026");
}

TEST(FindCapabilities, HyphenatedWordsAddTheirPieces) {
  // "tip-deflection" is not in the vocabulary, but its pieces are.
  const auto h = hits("tip-deflection ");
  ASSERT_FALSE(h.empty());
  EXPECT_EQ(key_of(h[0]), "cantilever_point_load");
  EXPECT_TRUE(hits("x-y ").empty());
}

TEST(FindCapabilities, OnlyTwelveWordsCount) {
  std::string text;
  for (int i = 0; i < 12; ++i) text += "zzzz ";
  EXPECT_EQ(search_index(index(), text + "bolt", 60), "[]");
  EXPECT_NE(search_index(index(), "zzzz bolt", 60), "[]");
  // The twelfth word is the partial last word.
  std::string eleven;
  for (int i = 0; i < 11; ++i) eleven += "zzzz ";
  EXPECT_NE(search_index(index(), eleven + "bol zzzz zzzz", 60), "[]");
}

TEST(FindCapabilities, ScoresRoundHalvesAwayFromZero) {
  EXPECT_EQ(rounded_search_score(2.0625f), 2.063);
  EXPECT_EQ(rounded_search_score(7.4995f), 7.499);
  EXPECT_EQ(rounded_search_score(12.0f), 12.0);
}

TEST(FindCapabilities, ReadsOnlyTheFirst200Characters) {
  EXPECT_EQ(search_index(index(), std::string(200, ' ') + "bolt", 60), "[]");
  EXPECT_NE(search_index(index(), std::string(197, ' ') + "bolt", 60), "[]");  // "bol" as a prefix
}

}  // namespace mk::ask::search_cases
