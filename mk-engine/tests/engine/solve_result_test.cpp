/*
 * Covers the values that carry an answer: the result record and its clone, the outcome codes, and
 * the argument list handed to native functions. The clone is tested by changing the original
 * afterwards, the codes by converting in both directions, and the arguments by setting one symbol
 * twice. A native function is then called with a known and an unknown key.
 */
#include <gtest/gtest.h>

#include "engine/solve_result.h"
#include "pack/native.h"

namespace mk {
namespace {

TEST(SolveResult, CloneIsUnaffectedByLaterChanges) {
  SolveResult r;
  r.outcome = Outcome::Solved;
  r.value = 2.0;
  r.si = {{"L", 2.0}};
  r.values = {OutputValue{"d_mm", json::Value::array({json::Value::real(1.5)}), "m"}};
  r.input_records = {InputRecord{"L", "m", 2.0, ""}};
  r.unit = "m";
  const SolveResult copy = clone_solve_result(r);
  r.si[0].second = 3.0;
  // Grows the array in place through a pointer, which would show up in the clone if the two shared
  // their elements.
  r.values[0].value.as_array()->push_back(json::Value::null());
  r.input_records[0].number = 9.0;
  *r.unit = "mm";
  r.value.reset();
  EXPECT_EQ(copy.si[0].second, 2.0);
  EXPECT_EQ(copy.values[0].value, json::Value::array({json::Value::real(1.5)}));
  EXPECT_EQ(copy.input_records[0].number, 2.0);
  EXPECT_EQ(copy.unit, std::optional<std::string>("m"));
  EXPECT_EQ(copy.value, std::optional<double>(2.0));
}

TEST(Outcome, EachCodeNamesItsOutcomeAndNoOtherTextNamesOne) {
  const std::pair<Outcome, std::string_view> codes[] = {
      {Outcome::Solved, "SOLVED"},
      {Outcome::InvalidInput, "INVALID_INPUT"},
      {Outcome::NeedsInput, "NEEDS_INPUT"},
      {Outcome::InternalError, "INTERNAL_ERROR"},
      {Outcome::OutOfScope, "OUT_OF_SCOPE"},
      {Outcome::Ambiguous, "AMBIGUOUS"},
      {Outcome::UnrecognizedFormat, "UNRECOGNIZED_FORMAT"},
  };
  for (const auto& [outcome, text] : codes) {
    EXPECT_EQ(outcome_text(outcome), text);
    EXPECT_EQ(outcome_named(text), outcome) << text;
  }
  // The match is exact: neither lower case nor a trailing blank is forgiven.
  for (std::string_view text : {"", "solved", "SOLVED ", "MISSING_INPUT", "NO_SOLUTION"})
    EXPECT_EQ(outcome_named(text), std::nullopt) << text;
}

TEST(NativeArgs, ASymbolSetAgainKeepsItsPlace) {
  NativeArgs args;
  args.set("a", CoercedValue::number(1));
  args.set("b", CoercedValue::text("x"));
  args.set("a", CoercedValue::integer(2));
  ASSERT_EQ(args.size(), 2u);
  // Setting "a" again replaced its value without moving it behind "b" or adding a third entry.
  EXPECT_EQ(args.begin()->first, "a");
  EXPECT_EQ(*args.find("a"), CoercedValue::integer(2));
  EXPECT_EQ(args.find("c"), nullptr);
  // An unknown key or a missing argument is answered with not_handled, which is distinct from a
  // failure to solve.
  const NativeFn fn = [](std::string_view key, const NativeArgs& a) {
    if (key != "k" || !a.contains("a")) return NativeOutcome::not_handled();
    return NativeOutcome::solved({NativeOutput{"y", json::Value::integer(1)}}, 0.0);
  };
  EXPECT_EQ(fn("k", args).kind, NativeOutcome::Kind::Solved);
  EXPECT_EQ(fn("other", args).kind, NativeOutcome::Kind::NotHandled);
}

}  // namespace
}  // namespace mk
