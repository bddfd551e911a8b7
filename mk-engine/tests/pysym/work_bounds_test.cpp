// The largest inputs the algebra meets answer or are refused within its limits, measured by
// its own counters: the steps of work of the call and the most bytes its expressions held.
// The calls run under a sixteenth of an entry's own limits, which they keep to as they keep
// to the whole ones, so the test stays cheap; bench-symbolic_limits measures the time and
// memory of the same inputs under the whole limits.
#include <gtest/gtest.h>

#include <functional>

#include "py/compare.h"
#include "py/methods.h"
#include "py/operators.h"
#include "py/text.h"
#include "pysym/symbolic_values.h"
#include "support/repr_of.h"
#include "symbolic_test_support.h"

namespace py::work_bounds_cases {
namespace {

using testing::S;
using mk::test_support::repr_of;

// e = (e + 1)*(e + 2), `times` times from x: each step doubles the tree and shares its halves.
PyResult doubled(int times) {
  Value e = S("x");
  for (int i = 0; i < times; ++i) {
    MK_TRY(a, op_add(e, Value(int64_t(1))));
    MK_TRY(b, op_add(e, Value(int64_t(2))));
    MK_TRY(p, op_mul(a, b));
    e = std::move(p);
  }
  return e;
}

constexpr uint64_t kWorkSteps = sym::kMaxWorkSteps / 16;  // 524288
constexpr int64_t kHeldBytes = sym::kMaxHeldBytes / 16;    // 4194304

// One call measured as one entry: its steps of work and the most its expressions held.
struct Measured {
  std::string outcome;
  uint64_t work;
  int64_t held;
};

Measured measure(const std::function<std::string()>& run) {
  sym::RefusalScope entry(kWorkSteps, kHeldBytes);
  const int64_t before = sym::held_bytes();
  std::string outcome = run();
  return {std::move(outcome), sym::work_done(), sym::held_peak() - before};
}

}  // namespace

TEST(WorkBounds, LargestInputsAnswerOrAreRefusedWithinTheLimits) {
  struct Case {
    const char* what;
    std::function<std::string()> run;
    const char* want;  // the outcome, or its beginning for a long text
  };
  const Case cases[] = {
      {"Poly((x+y+1)**24, x)",
       [] { return repr_of(sympy_call("Poly", std::vector<Value>{S("(x+y+1)**24"), S("x")})); },
       "Unsupported(\"an expression beyond 1048576 nodes\")"},
      {"((x+y+z+t)**64).expand()", [] { return repr_of(call_method(S("(x+y+z+t)**64"), "expand", {})); },
       "Unsupported(\"symbolic work beyond 524288 steps\")"},
      {"((x+1)**64*(y+1)**64*(z+1)**64).expand()",
       [] { return repr_of(call_method(S("(x+1)**64*(y+1)**64*(z+1)**64"), "expand", {})); },
       "Unsupported(\"symbolic work beyond 524288 steps\")"},
      {"diff(tan(x)*exp(x**2)/(1+x), x, 40)",
       [] {
         return repr_of(
             sympy_call("diff", std::vector<Value>{S("tan(x)*exp(x**2)/(1+x)"), S("x"), Value(int64_t(40))}));
       },
       "Unsupported(\"symbolic work beyond 524288 steps\")"},
      {"e = (e+1)*(e+2), 23 times", [] { return repr_of(doubled(23)); },
       "Unsupported(\"an expression beyond 1048576 nodes\")"},
      // The largest such expression that is built prints and compares within the limits.
      {"e = (e+1)*(e+2), 16 times, printed", [] { return std::to_string(value_repr(doubled(16).value()).size()); },
       "917491"},
      {"e = (e+1)*(e+2), 16 times, == a copy",
       [] { return std::string(value_eq(doubled(16).value(), doubled(16).value()) ? "equal" : "different"); },
       "equal"},
      {"((x+1)**64).expand()", [] { return repr_of(call_method(S("(x+1)**64"), "expand", {})); },
       "x**64 + 64*x**63 + 2016*x**62"},
      {"diff(tan(x)*exp(x**2)/(1+x), x, 3)",
       [] {
         return repr_of(sympy_call("diff", std::vector<Value>{S("tan(x)*exp(x**2)/(1+x)"), S("x"), Value(int64_t(3))}));
       },
       "8*x**3*tan(x)*exp(x**2)/(x + 1) - 12*x**2*tan(x)*exp(x**2)/("},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Measured m = measure(c.run);
    EXPECT_EQ(m.outcome.substr(0, std::string_view(c.want).size()), c.want);
    // A refusal comes at the first check past a limit: one step's worth beyond it at most.
    EXPECT_LE(m.work, kWorkSteps + 4096);
    EXPECT_LE(m.held, kHeldBytes + 4096);
  }
}

}  // namespace py::work_bounds_cases
