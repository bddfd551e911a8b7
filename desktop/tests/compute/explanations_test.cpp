// Every capability's worked example through the compute bridge, as the window computes it when
// a page opens: the answer is explained from the pack's templates, never with a hole.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "compute/compute_bridge.h"
#include "data/model_pack.h"

namespace explanations_test {

// A template that speaks of an optional input the worked example leaves out (or of an output
// only that input gives) is not filled; the other template takes its place. Both templates of
// these two speak of one, so their worked examples are answered without prose.
TEST(Explanations, EveryWorkedExampleIsExplainedWithoutHoles) {
  const std::set<std::string> unexplained = {"lewis_gear_bending_stress", "wahl_factor"};
  const ModelPack& pack = *model_pack("mechanical_engineering");
  EXPECT_EQ(pack.explain.size(), 87u);
  std::set<std::string> without;
  for (const auto& [key, templates] : pack.explain) {
    const std::optional<CapabilityForm> form = build_form(key);
    ASSERT_TRUE(form) << key;
    const ComputeAnswer answer = compute_request(BUILTIN_MODELS[0], *form);
    ASSERT_TRUE(answer.result.solved) << key << ": " << answer.result.message;
    if (!answer.result.explanation) {
      without.insert(key);
      continue;
    }
    const std::string& text = *answer.result.explanation;
    for (const char* hole : {"{in:", "{out:", "{val:", "{unit:"})
      EXPECT_EQ(text.find(hole), std::string::npos) << key << ": " << text;
  }
  EXPECT_EQ(without, unexplained);
}

}  // namespace explanations_test
