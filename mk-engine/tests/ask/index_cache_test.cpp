/*
 * Tests a cache that hands out a shared question index for each model and builds one only when it
 * has none that fits. Equality of two SharedIndex values means the same index object, so the tests
 * can tell a hit from a rebuild with equal contents. The fingerprint test pins down which edits to
 * a model change its fingerprint.
 */
#include <gtest/gtest.h>

#include <deque>

#include "index/index_cache.h"
#include "support/small_model.h"

namespace mk::ask::index_cache_cases {

TEST(QuestionIndexCache, SecondCallIsAHit) {
  QuestionIndexCache cache;
  const Model m = testing::beams_model();
  const SharedIndex a = cache.get(m);
  const SharedIndex b = cache.get(m);
  EXPECT_EQ(a, b);
  EXPECT_EQ(cache.size(), 1u);
  EXPECT_EQ(a->docs.size(), 4u);
}

TEST(QuestionIndexCache, EvictsTheOldestBeyondSixtyFour) {
  QuestionIndexCache cache;
  // The models have equal contents yet each gets its own entry, so contents alone do not identify
  // a model.
  std::deque<Model> models(65);  // distinct records, so distinct identities
  std::vector<SharedIndex> built;
  for (const Model& m : models) built.push_back(cache.get(m));
  EXPECT_EQ(cache.size(), 64u);
  EXPECT_EQ(cache.entry(0), built[1]);
  EXPECT_EQ(cache.entry(63), built[64]);
  // built[0] still holds the old index, so a new one cannot take over its address and pass for it.
  EXPECT_NE(cache.get(models[0]), built[0]);  // evicted: built again
  EXPECT_EQ(built[0]->docs.size(), 0u);       // the evicted index stays valid for its holder
}

TEST(QuestionIndexCache, ChangedRecordIsBuiltAgain) {
  QuestionIndexCache cache;
  Model m = testing::beams_model();
  const SharedIndex a = cache.get(m);
  // Edited in place, so the same address must not count as a hit. The entry for the old name
  // stays, which makes two.
  m.procedures[0].name = "Renamed";
  const SharedIndex b = cache.get(m);
  EXPECT_NE(a, b);
  EXPECT_EQ(b->docs[0].name, "Renamed");
  EXPECT_EQ(cache.size(), 2u);
}

TEST(QuestionIndexCache, PoisonedCacheBuildsEveryTime) {
  QuestionIndexCache cache;
  const Model m = testing::beams_model();
  const SharedIndex first = cache.get(m);
  cache.poison();
  const SharedIndex a = cache.get(m);
  const SharedIndex b = cache.get(m);
  EXPECT_NE(a, first);
  // After poisoning, each call builds afresh and stores nothing, so the size stays at one.
  EXPECT_NE(a, b);
  EXPECT_EQ(a->vocabulary, first->vocabulary);
  EXPECT_EQ(cache.size(), 1u);
}

TEST(Fingerprint, ChangesWithIdentifyingFieldsOnly) {
  const Model base = testing::beams_model();
  const auto print = fingerprint(base);
  // Each edit works on a fresh copy of the base, so edits do not add up.
  auto changed = [&](auto edit) {
    Model m = base;
    edit(m);
    return fingerprint(m) != print;
  };
  EXPECT_TRUE(changed([](Model& m) { m.model = "other"; }));
  EXPECT_TRUE(changed([](Model& m) { m.version = "2"; }));
  EXPECT_TRUE(changed([](Model& m) { m.forms.push_back(json::Value::null()); }));
  EXPECT_TRUE(changed([](Model& m) { m.procedures[1].name += "!"; }));
  EXPECT_TRUE(changed([](Model& m) { m.procedures[1].key += "x"; }));
  EXPECT_TRUE(changed([](Model& m) { m.procedures[0].templates.push_back("t"); }));
  EXPECT_TRUE(changed([](Model& m) { m.procedures[0].inputs.pop_back(); }));
  EXPECT_TRUE(changed([](Model& m) { m.relations.push_back(Relation{}); }));
  EXPECT_FALSE(changed([](Model& m) { m.procedures[0].keywords.push_back("k"); }));
  EXPECT_FALSE(changed([](Model& m) { m.procedures[0].method = "other"; }));
  EXPECT_FALSE(changed([](Model& m) { m.procedures[0].inputs[0].meaning = "other"; }));
}

}  // namespace mk::ask::index_cache_cases
