// The checked-call wrapper, value_residual and the diagnostic texts.
#include <cmath>
#include <functional>

#include "child_stderr.h"
#include "model_support/runtime_values.h"
#include "num/number_text.h"
#include "procedures/checked.h"
#include "procedures/residual.h"

namespace me::test {
namespace checked_test {

// A stand-in procedure whose runs the test scripts: run 1 is the first run (made by the
// test itself), run 2 the wrapper's self-check.
struct Script {
  // Raised before the body is called, so the body sees 1 on its first call.
  int runs = 0;
  // One entry per run: inputs[0] is what the test passed, inputs[1] what the wrapper read back for
  // its self-check.
  std::vector<std::vector<Value>> inputs;
  // A std::function, so that a test can pass a lambda with captures, as the threshold test does.
  std::function<PyResult(int run, std::span<Value>)> body;
};
// Global because the entries below hold the plain function &scripted, which has nowhere to carry
// state. The tests share it, so call() resets it before use.
Script script;

PyResult scripted(std::span<Value> in) {
  ++script.runs;
  // Copied before the body runs: the span only views the caller's values, and the body is free to
  // change them.
  script.inputs.emplace_back(in.begin(), in.end());
  return script.body(script.runs, in);
}

// Four required inputs like a uniformly loaded cantilever, and one with an optional `a`.
constexpr ProcedureEntry kFour("cantilever_udl", &scripted, {req("L"), req("w"), req("E"), req("I")});
// `a` is declared last, so the bodies below find it at in[4].
constexpr ProcedureEntry kOptional("cantilever_point_load", &scripted,
                                   {req("L"), req("P"), req("E"), req("I"), opt_none("a")});

// One set of arguments serves both entries: w is undeclared for kOptional and P for kFour, so even
// the plain tests pass one argument that the procedure does not declare.
mk::NativeArgs beam_args(bool with_a = false) {
  mk::NativeArgs args;
  args.set("L", mk::CoercedValue::number(2.0));
  args.set("w", mk::CoercedValue::number(5000.0));
  args.set("P", mk::CoercedValue::number(5000.0));
  args.set("E", mk::CoercedValue::number(200e9));
  args.set("I", mk::CoercedValue::number(8e-6));
  if (with_a) args.set("a", mk::CoercedValue::number(1.5));
  return args;
}

// Builds the result in the order written, which the tests rely on when they look at outputs by
// position.
Value outputs(std::initializer_list<std::pair<const char*, Value>> xs) {
  std::vector<py::DictItem> pairs;
  for (auto& [k, v] : xs) pairs.emplace_back(py::new_str(k), v);
  return py::new_dict(std::move(pairs));
}

// Runs the first run through the script and then the wrapper, as the entry point does.
mk::NativeOutcome call(const ProcedureEntry& p, const mk::NativeArgs& args,
                       std::function<PyResult(int, std::span<Value>)> body) {
  // Clears the count and the recorded inputs of the previous call; otherwise run numbers would
  // continue and a body that acts on run 2 would never see it.
  script = Script{};
  script.body = std::move(body);
  std::vector<Value> first;
  // Goes by declaration, not by argument, so each value lands at its declared position and
  // undeclared arguments drop out.
  for (const InputDecl& d : p.inputs()) {
    const mk::CoercedValue* c = args.find(d.symbol);
    first.push_back(c ? py::value_from_input(*c) : d.default_value());
  }
  PyResult r = p.compute(first);
  // The first result is handed over and the wrapper makes the second run by itself from args,
  // which is why it needs both.
  return checked_call(p, std::move(r), args);
}

std::string debug_lines(const ProcedureEntry& p, const mk::NativeArgs& args,
                        std::function<PyResult(int, std::span<Value>)> body) {
  // The call runs in a forked child, so the parent's script keeps the counts and inputs of its
  // last direct call.
  return child_stderr(true, [&] { (void)call(p, args, body); });
}

// Ignores its inputs, so both runs agree exactly and the residual is zero.
auto same_each_run = [](int, std::span<Value> in) -> PyResult {
  return outputs({{"M_max_kNm", F(10.0)}, {"V_max_kN", F(10.0)}, {"tip_deflection_mm", F(0.5)},
                  {"tip_slope_deg", F(0.0)}});
};

TEST(CheckedCall, ValidInputsSolveWithOutputsInOrderAndZeroResidual) {
  auto out = call(kFour, beam_args(), same_each_run);
  ASSERT_EQ(out.kind, mk::NativeOutcome::Kind::Solved);
  // ASSERT, because the lines below index into the outputs.
  ASSERT_EQ(out.outputs.size(), 4u);
  EXPECT_EQ(out.outputs[0].name, "M_max_kNm");
  EXPECT_EQ(out.outputs[3].name, "tip_slope_deg");
  EXPECT_EQ(out.residual, 0.0);
  EXPECT_EQ(script.runs, 2);
  EXPECT_EQ(debug_lines(kFour, beam_args(), same_each_run), "");
}

TEST(CheckedCall, ValueErrorIsInvalidWithoutSecondRunOrLine) {
  auto reject = [](int, std::span<Value>) -> PyResult {
    return py::value_error("L and w must be a positive number");
  };
  auto out = call(kFour, beam_args(), reject);
  EXPECT_EQ(out.kind, mk::NativeOutcome::Kind::Invalid);
  EXPECT_EQ(out.message, "L and w must be a positive number");
  // A refused first run leaves nothing to compare, so the self-check is not made.
  EXPECT_EQ(script.runs, 1);
  EXPECT_EQ(debug_lines(kFour, beam_args(), reject), "");
}

TEST(CheckedCall, OptionalInputIsReadBackWithItsDefault) {
  auto record_a = [](int, std::span<Value> in) -> PyResult { return outputs({{"a", in[4]}}); };
  auto out = call(kOptional, beam_args(false), record_a);
  ASSERT_EQ(out.kind, mk::NativeOutcome::Kind::Solved);
  // The absent input has to reach the second run as None too, not be left out or turned into zero.
  EXPECT_TRUE(script.inputs[1][4].is_none());
  EXPECT_EQ(out.residual, kInf);  // None against None never compares equal

  // Makes the result depend on whether `a` arrived. With a = 1.5 both runs give 3.0; had the
  // second run lost it, 2.0 would be compared with 3.0 and the residual would be 1/3.
  auto a_times_two = [](int, std::span<Value> in) -> PyResult {
    if (in[4].is_none()) return outputs({{"x", F(2.0)}});
    return outputs({{"x", F(in[4].as_float() * 2)}});
  };
  out = call(kOptional, beam_args(false), a_times_two);
  EXPECT_EQ(out.residual, 0.0);
  out = call(kOptional, beam_args(true), a_times_two);
  EXPECT_EQ(out.residual, 0.0);
  EXPECT_IDENTICAL(script.inputs[1][4], F(1.5));
}

TEST(CheckedCall, UndeclaredArgumentIsIgnored) {
  mk::NativeArgs args = beam_args();
  args.set("x", mk::CoercedValue::text("anything"));
  auto out = call(kFour, args, same_each_run);
  EXPECT_EQ(out.kind, mk::NativeOutcome::Kind::Solved);
  // Four inputs recorded: neither the text x nor the P from beam_args reached the procedure.
  EXPECT_EQ(script.inputs[1].size(), 4u);
}

TEST(CheckedCall, ArithmeticBeyondTheDoublesIsInvalid) {
  auto zero_division = [](int, std::span<Value>) -> PyResult { return py::zero_division_error(); };
  auto overflow = [](int, std::span<Value>) -> PyResult { return py::overflow_error(); };
  // The unary plus turns each lambda into a function pointer; two lambdas have different types and
  // could not share one braced list.
  for (const auto& fails : {+zero_division, +overflow}) {
    auto out = call(kFour, beam_args(), fails);
    EXPECT_EQ(out.kind, mk::NativeOutcome::Kind::Invalid);
    EXPECT_EQ(out.message, "the inputs give a value beyond the range of numbers");
    EXPECT_EQ(debug_lines(kFour, beam_args(), fails), "");
  }
}

TEST(CheckedCall, OtherErrorsAndNonDictResultsAreNotHandled) {
  // The quotes and the newline in the text show that the debug line escapes them and so stays on
  // one line.
  auto key_error = [](int, std::span<Value>) -> PyResult { return py::key_error("a \"b\"\n"); };
  EXPECT_EQ(call(kFour, beam_args(), key_error).kind, mk::NativeOutcome::Kind::NotHandled);
  EXPECT_EQ(debug_lines(kFour, beam_args(), key_error), "internal error: Key(\"a \\\"b\\\"\\n\")\n");
  EXPECT_EQ(child_stderr(false, [&] { (void)call(kFour, beam_args(), key_error); }), "");

  // A value that is not a dict has no named outputs to return. Unlike an error, it is turned away
  // without a debug line.
  auto a_float = [](int, std::span<Value>) -> PyResult { return F(1.0); };
  EXPECT_EQ(call(kFour, beam_args(), a_float).kind, mk::NativeOutcome::Kind::NotHandled);
  EXPECT_EQ(debug_lines(kFour, beam_args(), a_float), "");
}

TEST(CheckedCall, SecondRunFailuresGiveInfinityOrNaN) {
  // Fails only in the self-check, so the first run's outputs are still returned and only the
  // residual tells of the failure.
  auto type_error_second = [](int run, std::span<Value> in) -> PyResult {
    if (run == 2) return py::type_error("a number is required");
    return same_each_run(run, in);
  };
  auto out = call(kFour, beam_args(), type_error_second);
  ASSERT_EQ(out.kind, mk::NativeOutcome::Kind::Solved);
  EXPECT_EQ(out.residual, kInf);
  EXPECT_EQ(out.outputs.size(), 4u);
  EXPECT_EQ(debug_lines(kFour, beam_args(), type_error_second), "check failed: residual inf\n");

  // Running out of work says nothing about whether the outputs agree, so the residual is NaN
  // instead of infinity, and a line with the error comes before the usual one.
  auto work_limit_second = [](int run, std::span<Value> in) -> PyResult {
    if (run == 2) return py::unsupported_error("work limit");
    return same_each_run(run, in);
  };
  out = call(kFour, beam_args(), work_limit_second);
  EXPECT_TRUE(std::isnan(out.residual));
  EXPECT_EQ(debug_lines(kFour, beam_args(), work_limit_second),
            "check error: Unsupported(\"work limit\")\ncheck failed: residual NaN\n");
}

TEST(CheckedCall, OutputNamesOfTheSecondRunDecide) {
  // The names of the second run are looked up in the first. Here y has no partner and gives
  // infinity; in the opposite case below, the extra y of the first run is not compared and the
  // residual stays 0.
  auto extra_second = [](int run, std::span<Value>) -> PyResult {
    if (run == 2) return outputs({{"x", F(1.0)}, {"y", F(2.0)}});
    return outputs({{"x", F(1.0)}});
  };
  EXPECT_EQ(call(kFour, beam_args(), extra_second).residual, kInf);
  auto fewer_second = [](int run, std::span<Value>) -> PyResult {
    if (run == 2) return outputs({{"x", F(1.0)}});
    return outputs({{"x", F(1.0)}, {"y", F(2.0)}});
  };
  EXPECT_EQ(call(kFour, beam_args(), fewer_second).residual, 0.0);
}

TEST(CheckedCall, AnOutputThatIsNotFiniteIsRefusedByName) {
  // Both y and z are not finite; the message names y, the first in output order.
  auto infinite = [](int, std::span<Value>) -> PyResult {
    return outputs({{"x", F(1.0)}, {"y", F(kInf)}, {"z", F(kNaN)}});
  };
  auto out = call(kFour, beam_args(), infinite);
  EXPECT_EQ(out.kind, mk::NativeOutcome::Kind::Invalid);
  EXPECT_EQ(out.message, "the inputs give a value of y beyond the range of numbers");
  EXPECT_EQ(debug_lines(kFour, beam_args(), infinite), "");
  // Inside a list, at any depth.
  auto nested = [](int, std::span<Value>) -> PyResult {
    return outputs({{"ranges", py::new_list({F(1.0), py::new_list({F(kNaN)})})}});
  };
  // The message names the output that holds the list, not the place inside it.
  EXPECT_EQ(call(kFour, beam_args(), nested).message, "the inputs give a value of ranges beyond the range of numbers");
}

TEST(CheckedCall, ExactThresholdResidualWritesNoLine) {
  // value_residual(first, second) with |diff| / scale == 1e-9 exactly: 1e9 and 1e9 - 1.
  auto exact = [](int run, std::span<Value>) -> PyResult {
    // The difference is 1 and the scale 1e9. The limit itself still passes: a line is written only
    // above it.
    return outputs({{"x", F(run == 1 ? 1e9 : 1e9 - 1)}});
  };
  auto out = call(kFour, beam_args(), exact);
  EXPECT_EQ(out.residual, 1e-9);
  EXPECT_EQ(debug_lines(kFour, beam_args(), exact), "");

  // 1.0 against 1.0 - k * 2^-53: the residual is exactly k * 2^-53, the first step above 1e-9.
  const double step = std::ldexp(1.0, -53);
  // 1e-9 * 2^53 is about 9007199.25, so k is 9007200 and the residual lies less than one part in
  // ten million above the limit.
  const double k = std::ceil(1e-9 / step);
  auto just_above = [=](int run, std::span<Value>) -> PyResult {
    return outputs({{"x", F(run == 1 ? 1.0 : 1.0 - k * step)}});
  };
  out = call(kFour, beam_args(), just_above);
  EXPECT_GT(out.residual, 1e-9);
  EXPECT_EQ(out.residual, k * step);
  EXPECT_EQ(debug_lines(kFour, beam_args(), just_above),
            "check failed: residual " + num::plain_decimal(k * step) + "\n");
}

TEST(ValueResidual, Table) {
  struct Case {
    Value a, b;
    double r;
  };
  // Numbers give |a - b| divided by the larger magnitude: 2 against 1 is 1 / 2 in either order,
  // and 0 against 1e-300 is 1.0 however small the value. Lists give the largest residual among
  // their elements, so 2.0 against 2.5 yields 0.5 / 2.5 = 0.2. A different length, a text against
  // a number, None and tuples give infinity, even where the two sides are alike for the last two.
  std::vector<Case> cases = {
      {S("Euler"), S("Euler"), 0.0},
      {S("Euler"), S("Johnson"), kInf},
      {Value(true), I(1), 0.0},
      {S("1"), F(1.0), kInf},
      {F(2.0), F(1.0), 0.5},
      {F(1.0), F(2.0), 0.5},
      {F(0.0), F(-0.0), 0.0},
      {F(0.0), F(1e-300), 1.0},
      {Value(), Value(), kInf},
      {FL({1.0, 2.0}), FL({1.0, 2.5}), 0.2},
      {L({}), L({}), 0.0},
      {FL({1.0}), FL({1.0, 2.0}), kInf},
      {FL({1.0, 2.0}), T({F(1.0), F(2.0)}), kInf},
      {T({F(1.0)}), T({F(1.0)}), kInf},
      {F(kNaN), F(1.0), kInf},
      {F(kNaN), F(0.0), kInf},
      {L({FL({1.0}), FL({4.0})}), L({FL({1.0}), FL({3.0})}), 0.25},
  };
  for (auto& c : cases) {
    PyResult r = value_residual(c.a, c.b);
    ASSERT_TRUE(r.ok()) << show(c.a) << " vs " << show(c.b);
    SCOPED_TRACE(show(c.a) + " vs " + show(c.b));
    EXPECT_IDENTICAL(r.value(), F(c.r));
  }
  // An infinity on either side ends in NaN, from inf - inf or inf / inf. The order matters for
  // NaN: as the second value it gives NaN, as the first it gives infinity in the table above.
  for (auto [a, b] : {std::pair{kInf, kInf}, {1.0, kNaN}, {kInf, 1.0}, {1.0, -kInf}}) {
    PyResult r = value_residual(F(a), F(b));
    EXPECT_TRUE(std::isnan(r.value().as_float())) << a << " vs " << b;
  }
  mpz_class big;
  // 10^400 is beyond the largest double, about 1.8e308, so the conversion fails and the error is
  // returned in place of a residual.
  mpz_ui_pow_ui(big.get_mpz_t(), 10, 400);
  PyResult too_big = value_residual(py::bigint_to_value(big), F(1.0));
  ASSERT_FALSE(too_big.ok());
  EXPECT_EQ(too_big.error().kind, py::ErrorKind::Overflow);
}

// Kinds without a text print just their name; the others add the text in quotes, with backslash,
// tab and control characters escaped.
TEST(Diagnostics, ErrorDebugFormatByKind) {
  EXPECT_EQ(error_debug_fmt(py::zero_division_error()), "ZeroDivision");
  EXPECT_EQ(error_debug_fmt(py::overflow_error()), "Overflow");
  EXPECT_EQ(error_debug_fmt(py::index_error()), "Index");
  EXPECT_EQ(error_debug_fmt(py::value_error("bad")), "Value(\"bad\")");
  EXPECT_EQ(error_debug_fmt(py::unsupported_error("work limit")), "Unsupported(\"work limit\")");
  EXPECT_EQ(error_debug_fmt(py::other_error("a\\b\t\x01")), "Other(\"a\\\\b\\t\\u{1}\")");
}

}  // namespace checked_test
}  // namespace me::test
