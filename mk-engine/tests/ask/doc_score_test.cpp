#include <gtest/gtest.h>

#include "candidates/doc_score.h"

namespace mk::ask::doc_score_cases {

IndexDoc doc(std::string key, std::vector<std::pair<float, WordSet>> fields) {
  IndexDoc d;
  d.key = std::move(key);
  for (auto& [w, words] : fields) d.fields.push_back({w, std::move(words)});
  return d;
}

// Two documents: "cantilever end load" titles the first.
QuestionIndex two_docs() {
  QuestionIndex index;
  index.docs.push_back(doc("b_doc", {{4.0f, {"cantilever", "end", "load"}}, {0.7f, {"beam"}}}));
  index.docs.push_back(doc("a_doc", {{4.0f, {"beam"}}, {1.0f, {"load"}}}));
  index.idf = {{"cantilever", 2.5f}, {"end", 1.2f}, {"load", 0.8f}, {"beam", 1.0f}};
  index.title_words = {{{"cantilever", "end", "load"}, 4.5f}, {{"beam"}, 1.0f}};
  add_postings(index);
  return index;
}

TEST(ScoreDocuments, WorkedExample) {
  const QuestionIndex index = two_docs();
  const auto scores = score_documents(index, {{{"cantilever", 1.0f}}});
  ASSERT_EQ(scores.size(), 1u);
  EXPECT_EQ(scores[0].doc, 0u);
  EXPECT_EQ(scores[0].score, 4.0f * 1.0f * 2.5f + (2.5f * 4.0f) / 4.5f);
}

TEST(ScoreDocuments, PrefixAndEditMatchesGetNoTitleBonus) {
  const QuestionIndex index = two_docs();
  const auto scores = score_documents(index, {{{"cantilever", 0.85f}}});
  ASSERT_EQ(scores.size(), 1u);
  EXPECT_EQ(scores[0].score, 4.0f * 0.85f * 2.5f);
}

TEST(ScoreDocuments, BestFieldPerWordAndTiesByKey) {
  QuestionIndex index = two_docs();
  // "beam": 0.7 x 1.0 in b_doc, 4.0 x 1.0 plus the full title bonus of 4 in a_doc.
  auto scores = score_documents(index, {{{"beam", 1.0f}}});
  ASSERT_EQ(scores.size(), 2u);
  EXPECT_EQ(scores[0].doc, 1u);
  EXPECT_EQ(scores[0].score, 8.0f);
  EXPECT_EQ(scores[1].score, 0.7f);
  // Equal scores: the keys decide.
  index.docs[0].fields[1].weight = 4.0f;
  add_postings(index);
  index.title_words[0].idf_sum = 0.0f;
  index.title_words[1] = {{}, 0.0f};
  scores = score_documents(index, {{{"beam", 1.0f}}});
  ASSERT_EQ(scores.size(), 2u);
  EXPECT_EQ(index.docs[scores[0].doc].key, "a_doc");
  EXPECT_EQ(scores[0].score, scores[1].score);
}

TEST(ScoreDocuments, RepeatedWordCountsTwiceButTitleOnce) {
  const QuestionIndex index = two_docs();
  const auto scores = score_documents(index, {{{"load", 1.0f}}, {{"load", 1.0f}}});
  ASSERT_EQ(scores.size(), 2u);
  EXPECT_EQ(scores[0].doc, 0u);
  EXPECT_EQ(scores[0].score, (0.0f + 4.0f * 0.8f) + 4.0f * 0.8f + (0.8f * 4.0f) / 4.5f);
}

// The title bonus goes to a document whose title the query writes exactly, and to no other,
// whatever other fields hold the word.
TEST(ScoreDocuments, TitleBonusOnlyWhereTheTitleHoldsAnExactWord) {
  const QuestionIndex index = two_docs();
  const auto scores = score_documents(index, {{{"load", 1.0f}}, {{"beam", 0.85f}}});
  ASSERT_EQ(scores.size(), 2u);
  EXPECT_EQ(scores[0].doc, 0u);
  EXPECT_EQ(scores[0].score, (0.0f + 4.0f * 1.0f * 0.8f) + 0.7f * 0.85f * 1.0f + (0.8f * 4.0f) / 4.5f);
  EXPECT_EQ(scores[1].doc, 1u);  // "beam", its title, is not written exactly; "load" is no title word of it
  EXPECT_EQ(scores[1].score, (0.0f + 1.0f * 1.0f * 0.8f) + 4.0f * 0.85f * 1.0f);
}

TEST(ScoreDocuments, NothingToScore) {
  const QuestionIndex index = two_docs();
  EXPECT_TRUE(score_documents(index, {}).empty());
  EXPECT_TRUE(score_documents(index, {{}}).empty());
  EXPECT_TRUE(score_documents(index, {{{"missing", 1.0f}}}).empty());
  EXPECT_TRUE(score_documents(QuestionIndex{}, {{{"beam", 1.0f}}}).empty());
}

}  // namespace mk::ask::doc_score_cases
