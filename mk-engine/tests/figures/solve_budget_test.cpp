// The budget's quarter second, on a clock the test moves by hand.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "fake_capability.h"
#include "figures/solve_budget.h"

namespace mk::figures::solve_budget_cases {

using std::chrono::microseconds;
using std::chrono::milliseconds;

// A clock that moves only when the test says so, backwards too.
class HandClock {
 public:
  ClockFn fn() const {
    return [now = now_] { return *now; };
  }
  void advance(microseconds d) { *now_ += d; }

 private:
  std::shared_ptr<std::chrono::steady_clock::time_point> now_ =
      std::make_shared<std::chrono::steady_clock::time_point>(std::chrono::steady_clock::time_point{} + std::chrono::hours(1));
};

struct Timed {
  testing::Capability cap{{OutputSpec{"y", "1", "Y", std::nullopt}}};
  HandClock clock;
  SolveBudget b;
  FigureContext ctx;

  Timed() {
    cap.answer = [](const RequestInputs&) { return std::vector<OutputValue>{{"y", json::Value::real(1), "1"}}; };
    ctx = cap.context({{"x", InputValue::text("1")}});
    b = cap.budget();  // a cached first solve; its solves cost no work
    set_budget_clock(b, clock.fn());
  }

  // `n` solves, each taking `each` of the clock.
  void solve(int n, microseconds each = microseconds(0)) {
    for (int i = 0; i < n; ++i) {
      ASSERT_TRUE(sweep_solve(b, ctx.request_inputs));
      clock.advance(each);
    }
  }
};

TEST(SolveBudgetTime, AfterAQuarterSecondNothingIsSolved) {
  Timed t;
  t.clock.advance(microseconds(249999));
  EXPECT_EQ(solves_left(t.b), 400u);
  EXPECT_TRUE(sweep_solve(t.b, t.ctx.request_inputs));  // 249.999 ms: still within
  t.clock.advance(microseconds(1));
  EXPECT_EQ(solves_left(t.b), 0u);  // 250 ms exactly
  EXPECT_TRUE(budget_refuses(t.b));
  const std::size_t solved = t.cap.solves;
  const std::uint64_t counted = t.b.solves;
  EXPECT_FALSE(sweep_solve(t.b, t.ctx.request_inputs));
  EXPECT_FALSE(t.b.ran_out);
  EXPECT_EQ(t.cap.solves, solved);  // refused without solving, and not counted
  EXPECT_EQ(t.b.solves, counted);
  t.clock.advance(std::chrono::seconds(5));
  EXPECT_FALSE(sweep_solve(t.b, t.ctx.request_inputs));
  EXPECT_EQ(solves_left(t.b), 0u);
}

TEST(SolveBudgetTime, SolvesLeftByTheTimeEachTook) {
  Timed t;
  EXPECT_EQ(solves_left(t.b), 400u);  // no solve yet: the count alone
  t.solve(10, milliseconds(10));      // 100 ms over 10 solves
  EXPECT_EQ(solves_left(t.b), 15u);   // (250 - 100) / 10
  // Time between solves (drawing the figures) is charged to them too.
  t.clock.advance(milliseconds(50));  // 150 ms over 10 solves
  EXPECT_EQ(solves_left(t.b), 6u);    // (250 - 150) / 15, rounded down
  // The count bounds it when time would allow more.
  Timed few;
  few.b.budget = 12;
  few.solve(10, microseconds(100));
  EXPECT_EQ(solves_left(few.b), 2u);
}

TEST(SolveBudgetTime, InstantSolvesCountAsOneMicrosecondEach) {
  Timed t;
  t.solve(399);  // the clock never moves
  EXPECT_EQ(solves_left(t.b), 1u);  // by time 250,000 more, at 1 microsecond a solve
}

TEST(SolveBudgetTime, AClockGoingBackwardsStopsNothing) {
  Timed t;
  t.solve(2);
  t.clock.advance(-milliseconds(500));
  EXPECT_FALSE(budget_refuses(t.b));
  EXPECT_TRUE(sweep_solve(t.b, t.ctx.request_inputs));
  EXPECT_EQ(solves_left(t.b), 397u);  // elapsed taken as 0: the count alone
}

}  // namespace mk::figures::solve_budget_cases
