// The beam and column procedures reached through the native entry point: every worked
// example is Solved with its outputs in order and a self-check residual of exactly 0, and
// every refusal is Invalid with its sentence unchanged.
#include "beam_column_cases.h"
#include "procedures/dispatch.h"

namespace me::test {
namespace beams_columns_dispatch_test {

// The call's arguments as the solver hands them over: each given input by its declared
// symbol; an optional input standing as None in the row is left out.
mk::NativeArgs native_args(const Procedure& p, const std::vector<Value>& inputs) {
  mk::NativeArgs args;
  auto declared = find_procedure_entry(p.key)->inputs();
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    const Value& v = inputs[i];
    std::string symbol(declared[i].symbol);
    if (v.is_float()) args.set(symbol, mk::CoercedValue::number(v.as_float()));
    if (v.is_str()) args.set(symbol, mk::CoercedValue::text(std::string(v.str())));
    if (v.is_list()) {
      std::vector<double> xs;
      for (const Value& x : v.list().items) xs.push_back(x.as_float());
      args.set(symbol, mk::CoercedValue::vector(std::move(xs)));
    }
  }
  return args;
}

void expect_solved_through_dispatch(const std::vector<Solved>& rows) {
  for (const Solved& row : rows) {
    SCOPED_TRACE(std::string(row.procedure.key) + " " + show(py::new_list(row.inputs)));
    mk::NativeOutcome outcome = dispatch_native(row.procedure.key, native_args(row.procedure, row.inputs));
    ASSERT_EQ(outcome.kind, mk::NativeOutcome::Kind::Solved) << outcome.message;
    ASSERT_EQ(outcome.outputs.size(), row.outputs.size());
    for (std::size_t i = 0; i < row.outputs.size(); ++i) EXPECT_EQ(outcome.outputs[i].name, row.outputs[i].name);
    EXPECT_EQ(outcome.residual, 0.0);
  }
}

void expect_invalid(const std::vector<Refused>& rows) {
  for (const Refused& row : rows) {
    SCOPED_TRACE(std::string(row.procedure.key) + " " + show(py::new_list(row.inputs)));
    mk::NativeOutcome outcome = dispatch_native(row.procedure.key, native_args(row.procedure, row.inputs));
    EXPECT_EQ(outcome.kind, mk::NativeOutcome::Kind::Invalid);
    EXPECT_EQ(outcome.message, row.message);
  }
}

TEST(BeamsThroughDispatch, WorkedExamplesSolveWithResidualZero) {
  expect_solved_through_dispatch(beam_examples());
  expect_solved_through_dispatch(point_loads_examples());
  expect_solved_through_dispatch(column_examples());
}

TEST(BeamsThroughDispatch, RefusalsAreInvalidWithTheirSentence) {
  expect_invalid(beam_refusals());
  expect_invalid(point_loads_refusals());
  expect_invalid(column_refusals());
}

TEST(BeamsThroughDispatch, MissingRequiredInputIsNotHandled) {
  mk::NativeArgs args = native_args(MK_PROCEDURE(cantilever_udl), Fs({3, 2000, 2e11}));
  EXPECT_EQ(dispatch_native("cantilever_udl", args).kind, mk::NativeOutcome::Kind::NotHandled);
  // An input the procedure does not declare changes nothing.
  args.set("I", mk::CoercedValue::number(1e-5));
  args.set("x", mk::CoercedValue::number(7.0));
  mk::NativeOutcome outcome = dispatch_native("cantilever_udl", args);
  EXPECT_EQ(outcome.kind, mk::NativeOutcome::Kind::Solved);
  EXPECT_EQ(outcome.residual, 0.0);
}

}  // namespace beams_columns_dispatch_test
}  // namespace me::test
