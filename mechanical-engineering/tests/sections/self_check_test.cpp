// Through the native entry point: every accepted call re-runs to the same outputs, so the
// self-check residual is exactly zero; a refusal is the procedure's own sentence.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "pack/native.h"
#include "procedures/dispatch.h"

namespace me::test {
namespace self_check_test {

mk::NativeArgs numbers(std::vector<std::pair<std::string, double>> inputs) {
  mk::NativeArgs args;
  for (auto& [symbol, x] : inputs) args.set(symbol, mk::CoercedValue::number(x));
  return args;
}

mk::NativeArgs matrix(const std::string& symbol, mk::Matrix rows) {
  mk::NativeArgs args;
  args.set(symbol, mk::CoercedValue::matrix(std::move(rows)));
  return args;
}

struct Call {
  std::string key;
  mk::NativeArgs args;
};

TEST(SectionSelfCheck, AcceptedCallsRepeatExactly) {
  const Call calls[] = {
      {"rectangular_section_properties", numbers({{"b", 0.1}, {"h", 0.2}})},
      {"circular_section_properties", numbers({{"d", 0.05}})},
      {"hollow_rectangular_section_properties", numbers({{"B", 0.1}, {"H", 0.2}, {"t", 0.01}})},
      {"hollow_circular_section_properties", numbers({{"D", 0.06}, {"d", 0.0}})},
      {"i_section_properties", numbers({{"b", 0.15}, {"h", 0.3}, {"tf", 0.012}, {"tw", 0.008}})},
      {"t_section_properties", numbers({{"bf", 0.12}, {"tf", 0.02}, {"h", 0.15}, {"tw", 0.015}})},
      {"channel_section_properties", numbers({{"b", 0.08}, {"h", 0.2}, {"tf", 0.01}, {"tw", 0.007}})},
      {"angle_section_properties", numbers({{"b", 0.1}, {"h", 0.15}, {"t", 0.01}})},
      {"polygon_section_properties", matrix("vertices", {{1, 0}, {100, 0}, {100, 200}, {0, 200}})},
      {"polygon_section_properties", matrix("vertices", {{10.1, 20.3}, {40.7, 20.3}, {40.7, 50.9}, {10.1, 50.9}})},
      {"composite_section_properties", matrix("rects", {{100, 10, 50, 5}, {10, 100, 5, 60}})},
  };
  for (const Call& call : calls) {
    mk::NativeOutcome outcome = dispatch_native(call.key, call.args);
    ASSERT_EQ(outcome.kind, mk::NativeOutcome::Kind::Solved) << call.key << ": " << outcome.message;
    EXPECT_EQ(outcome.residual, 0.0) << call.key;
  }
}

TEST(SectionSelfCheck, RefusalsAreTheProceduresSentences) {
  const std::pair<Call, std::string> refusals[] = {
      {{"hollow_circular_section_properties", numbers({{"D", 0.0}, {"d", -1.0}})},
       "the outer diameter D must be a positive number"},
      {{"polygon_section_properties", matrix("vertices", {{0, 0}, {100, 100}, {100, 0}, {0, 100}})},
       "the polygon must be simple (its edges must not cross)"},
      {{"composite_section_properties", matrix("rects", {})}, "give 1 to 20 rectangles"},
  };
  for (const auto& [call, sentence] : refusals) {
    mk::NativeOutcome outcome = dispatch_native(call.key, call.args);
    EXPECT_EQ(outcome.kind, mk::NativeOutcome::Kind::Invalid) << call.key;
    EXPECT_EQ(outcome.message, sentence);
  }
  // A missing input never reaches the procedure.
  EXPECT_EQ(dispatch_native("t_section_properties", numbers({{"bf", 0.12}, {"tf", 0.02}, {"h", 0.15}})).kind,
            mk::NativeOutcome::Kind::NotHandled);
}

}  // namespace self_check_test
}  // namespace me::test
