/*
 * Follows a one-input sweep from its parts to the finished plot: the range and samples chosen for
 * an input, the order they are visited in, the names given to the input, the request rewritten for
 * each sample, the budget that limits the solves, and the curve or bands drawn from the results.
 * The early tests call these helpers directly with a hand-made candidate. The later ones drive
 * sweep_plot through a FakeCapability, whose function and cost per solve the test sets, so the
 * expected counts of solves, gaps and solutions follow from the sample values.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "fake_capability.h"
#include "figures/answers.h"
#include "figures/solve_budget.h"
#include "figures/sweep.h"
#include "py/value.h"
#include "support/svg_checks.h"

namespace mk::figures::sweep_cases {

using testing::count_of;
using testing::json_of;

// A candidate with nothing but a value: no step, sign, bounds or integer flag, so each test sets
// just the property whose rule it checks.
SweepCandidate plain(double v) {
  SweepCandidate c;
  c.input = "x";
  c.label = "Length";
  c.value = v;
  return c;
}

TEST(SweepRange, Rules) {
  // Each case changes one fresh candidate through `set`, so no setting leaks into the next case.
  const auto with = [](double v, auto set) {
    SweepCandidate c = plain(v);
    set(c);
    return sweep_range(c);
  };
  using R = std::pair<double, double>;
  // Eight steps of 0.5 go each way from 3. The parentheses round R{...} keep the macro from
  // splitting its arguments at the comma inside the braces.
  EXPECT_EQ(with(3, [](auto& c) { c.step = 0.5; }), (R{-1, 7}));
  // A positive quantity spans a factor of ten each way, so the range cannot reach zero.
  EXPECT_EQ(with(2, [](auto& c) { c.positive = true; }), (R{0.2, 20}));
  // A signed input reaches twice its size each way, as -2 below gives -6 to 2. That would be
  // nothing at zero, where the reach is 3 instead.
  EXPECT_EQ(with(0, [](auto& c) { c.signed_ = true; }), (R{-3, 3}));
  EXPECT_EQ(with(-2, [](auto& c) { c.signed_ = true; }), (R{-6, 2}));
  // A whole 12 reaches 20 each way and may go below zero unless `min` stops it, as in the next
  // case.
  EXPECT_EQ(with(12, [](auto& c) { c.integer = true; }), (R{-8, 32}));
  EXPECT_EQ(with(12, [](auto& c) { c.integer = true, c.min = 0; }), (R{0, 32}));
  // A small whole number reaches 4 each way, but a range starting from a value of 3 is cut at
  // zero, while -3 below passes zero and ends at 1.
  EXPECT_EQ(with(3, [](auto& c) { c.integer = true; }), (R{0, 7}));
  EXPECT_EQ(with(-3, [](auto& c) { c.integer = true; }), (R{-7, 1}));
  // The plain rule is three quarters of the value's size each way: 2 x 0.75 = 1.5. At zero that
  // gives no width, so 1 is used, or `reach` where it is set, and three times as much for a signed
  // input.
  EXPECT_EQ(with(-2, [](auto&) {}), (R{-3.5, -0.5}));
  EXPECT_EQ(with(0, [](auto&) {}), (R{-1, 1}));
  EXPECT_EQ(with(0, [](auto& c) { c.reach = 100; }), (R{-100, 100}));
  EXPECT_EQ(with(0, [](auto& c) { c.reach = 100, c.signed_ = true; }), (R{-300, 300}));
  // Equal bounds leave a range of no width, which is widened upwards by 1 even though it then
  // passes `max`.
  EXPECT_EQ(with(5, [](auto& c) { c.min = 5, c.max = 5; }), (R{5, 6}));
}

TEST(SweepSamples, Spacing) {
  // The size check leaves only this lambda when it fails, which is enough to keep the loop from
  // indexing past the shorter vector.
  const auto near = [](std::vector<double> got, std::vector<double> want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-12) << i;
  };
  near(sweep_samples(plain(2), 9), {0.5, 0.875, 1.25, 1.625, 2, 2.375, 2.75, 3.125, 3.5});
  SweepCandidate whole = plain(5);
  whole.integer = true;
  near(sweep_samples(whole, 9), {1, 2, 3, 4, 5, 6, 7, 8, 9});
  // Five samples of the same range of nine whole numbers take every second one, so they stay
  // whole.
  near(sweep_samples(whole, 5), {1, 3, 5, 7, 9});
  SweepCandidate stepped = plain(3);
  stepped.step = 0.5;
  // Nine samples are nine neighbouring steps centred on 3, which covers less than the -1 to 7 that
  // sweep_range gives for the same candidate.
  near(sweep_samples(stepped, 9), {1, 1.5, 2, 2.5, 3, 3.5, 4, 4.5, 5});
  SweepCandidate pos = plain(2);
  pos.positive = true;
  // Positive inputs are spaced by equal ratios, here a factor of ten, and not by equal
  // differences.
  near(sweep_samples(pos, 3), {0.2, 2, 20});
  // Four even samples, 0.25, 0.75, 1.25 and 1.75, miss the entered 1, so it is inserted in its
  // place and five come back.
  near(sweep_samples(plain(1), 4), {0.25, 0.75, 1, 1.25, 1.75});
  SweepCandidate fixed = plain(1);
  // Given samples are taken in their own order, unsorted and whatever count is asked for; a value
  // that is not finite is dropped.
  fixed.samples = std::vector<double>{3, NAN, 1};
  near(sweep_samples(fixed, 9), {3, 1});
}

// After the two ends each pass halves the gaps: 4, then 2 and 6, then the odd places. A walk that
// stops early has thus still covered the whole range. One sample gives a single 0, not the same
// end twice.
TEST(BisectionOrder, EndsFirstThenMiddles) {
  EXPECT_EQ(bisection_order(9), (std::vector<std::size_t>{0, 8, 4, 2, 6, 1, 3, 5, 7}));
  EXPECT_EQ(bisection_order(5), (std::vector<std::size_t>{0, 4, 2, 1, 3}));
  EXPECT_EQ(bisection_order(2), (std::vector<std::size_t>{0, 1}));
  EXPECT_EQ(bisection_order(1), (std::vector<std::size_t>{0}));
  EXPECT_TRUE(bisection_order(0).empty());
}

TEST(SweepLabels, Names) {
  SweepCandidate c = plain(1);
  c.unit = "m";
  EXPECT_EQ(input_axis_label(c).forms, (std::vector<std::string>{"Length (m)", "x (m)"}));
  EXPECT_EQ(candidate_name(c), "x");
  // `entry` counts from 0 and the name from 1. With rows of 3, entry 4 is row 4 / 3 = 1 and column
  // 4 % 3 = 1, shown as [2,2]. A source text takes precedence over both, since the number then
  // stands inside a phrase.
  c.entry = 4;
  EXPECT_EQ(candidate_name(c), "x[5]");
  c.row_length = 3;
  EXPECT_EQ(candidate_name(c), "x[2,2]");
  c.source_text = "M12 bolt";
  EXPECT_EQ(candidate_name(c), "the number in x");
}

// An entry's title forms say its place in words before its name with an index.
TEST(SweepLabels, EntriesInWords) {
  SweepCandidate c = plain(1);
  c.input = "loads";
  c.label = "axial load at the far end of each segment in kN, positive pulling away from the support (a list), entry 2";
  c.entry = 1;
  const std::vector<std::string> forms = input_title_forms(c);
  ASSERT_EQ(forms.size(), 3u);
  EXPECT_EQ(forms[1], "entry 2 of the axial load at the far end of each segment");
  EXPECT_EQ(forms[2], "loads[2]");
  // The quoted row pattern, the unit and the remark in brackets are all dropped, and the place is
  // worked out from `entry`: 2 with rows of 3 is row 1, column 3.
  c.label = "Joint loads, one row 'node Fx Fy' in kN (up and right positive), row 1 column 3";
  c.entry = 2;
  c.row_length = 3;
  EXPECT_EQ(input_title_forms(c)[1], "row 1, column 3 of the joint loads");
}

TEST(InputsWithNumber, WritesTheNumberBack) {
  const RequestInputs inputs{{"L", InputValue::text("2 m")}, {"n", InputValue::integer(3)}};
  SweepCandidate c = plain(2);
  c.input = "L";
  c.written_unit = "m";
  EXPECT_EQ(*inputs_with_number(inputs, c, 2.5)[0].second.as_text(), "2.5 m");
  EXPECT_EQ(*inputs_with_number(inputs, c, 2.5)[1].second.as_int(), 3);
  SweepCandidate text = plain(12);
  text.input = "L";
  text.source_text = "M12 bolt, grade 8.8, 3 pieces";
  // The span is half open: characters 1 and 2 are the "12" of M12. Only they are replaced, so 8.8
  // and 3 stay, and 16.4 goes in as the whole number 16.
  text.span = {1, 3};
  EXPECT_EQ(*inputs_with_number(inputs, text, 16.4)[0].second.as_text(), "M16 bolt, grade 8.8, 3 pieces");
  SweepCandidate matrix = plain(1);
  matrix.input = "L";
  matrix.entry = 1;
  // The values stand row by row in one list, and the input's whole text is rebuilt from it with
  // entry 1 replaced. A row length puts a semicolon between rows and spaces within them; without
  // one the entries are joined by commas.
  matrix.values = {1, 2, 3, 4};
  matrix.row_length = 2;
  EXPECT_EQ(*inputs_with_number(inputs, matrix, 0.15)[0].second.as_text(), "1.0 0.15; 3.0 4.0");
  matrix.row_length.reset();
  EXPECT_EQ(*inputs_with_number(inputs, matrix, 0.15)[0].second.as_text(), "1.0, 0.15, 3.0, 4.0");
}

// A capability y = f(x) whose solves each cost `work` runtime operations.
struct FakeCapability {
  Model model;
  // Returning nothing stands for inputs that admit no answer. It has to be set before `context` or
  // a solve, because calling an empty std::function throws.
  std::function<std::optional<double>(double)> f;
  std::function<std::string(double)> text;  // the shading answer, when set
  std::uint64_t work = 10;
  std::function<bool(double)> heavy = [](double) { return false; };  // a solve of a million operations

  explicit FakeCapability(std::string y_meaning = "Deflection", std::string mode_meaning = "Mode of failure") {
    Procedure p;
    p.key = "k";
    p.outputs = {OutputSpec{"y", "length", std::move(y_meaning), std::nullopt},
                 OutputSpec{"mode", "1", std::move(mode_meaning), std::nullopt}};
    model.procedures.push_back(p);
  }

  static SolveResult failed(Outcome outcome) {
    SolveResult r;
    r.outcome = outcome;
    return r;
  }

  // Spends the cost one unit at a time before calling `f`, so a solve stopped by the work limit
  // never reaches `f`. Such a stop ends as InternalError and a missing answer as InvalidInput.
  // Only the first input is read, and it must be a text.
  SolveResult operator()(const RequestInputs& in) const {
    const double x = std::strtod(in[0].second.as_text()->c_str(), nullptr);
    const std::uint64_t cost = heavy(x) ? 1000000 : work;
    for (std::uint64_t i = 0; i < cost; ++i)
      if (!py::work_check().ok()) return failed(Outcome::InternalError);
    SolveResult r;
    const auto y = f(x);
    if (!y) return failed(Outcome::InvalidInput);
    r.outcome = Outcome::Solved;
    r.values.push_back({"y", json::Value::real(*y), "mm"});
    if (text) r.values.push_back({"mode", json::Value::string(text(x)), "1"});
    return r;
  }

  // The solver keeps a pointer to this object, which must therefore outlive the budget and stay
  // where it is. In return, changing `f`, `heavy` or `work` later affects budgets already made.
  // The stopped clock keeps the time limit out of these tests.
  SolveBudget budget(std::optional<std::uint64_t> count = std::nullopt) const {
    SolveBudget b = make_solve_budget(model, "k", std::nullopt, count, std::nullopt);
    set_budget_clock(b, testing::stopped_clock());
    b.solver = [this](const Model&, std::string_view, const RequestInputs& in, const std::optional<std::string>&) {
      return (*this)(in);
    };
    return b;
  }

  // The budget of the solves that follow a first solve of 100 units of work.
  SolveBudget budget_after_first(std::optional<std::uint64_t> count = std::nullopt) const {
    SolveBudget b = budget(count);
    take_cached_first_solve(b, 100);
    return b;
  }

  // Makes the first solve by calling the object directly, outside any budget, so it adds nothing
  // to a budget's `solves` but does call `f` once.
  FigureContext context(double x) const {
    FigureContext ctx;
    ctx.request_inputs = {{"x", InputValue::text(num_text(x))}};
    ctx.answers = answer_values(model, "k", (*this)(ctx.request_inputs));
    ctx.headline = "y = ...";
    return ctx;
  }

  // Seventeen significant digits bring every double back unchanged through strtod, so the entered
  // value compares equal to its sample. The longest such text has 24 characters, well within the
  // buffer.
  static std::string num_text(double x) {
    char b[32];
    std::snprintf(b, sizeof b, "%.17g", x);
    return b;
  }
};

SweepCandidate swept(double v) {
  SweepCandidate c = plain(v);
  c.series = {SeriesRef::output("y")};
  c.unit = "m";
  return c;
}

// A count of 0 is raised to 1 and a count of 1000 is cut to 400. A first solve taken from the
// cache uses up none of the count, so a budget of 1 still allows one solve after it.
TEST(SolveBudget, LimitsAndAllowance) {
  FakeCapability cap;
  cap.f = [](double x) { return x; };
  const FigureContext ctx = cap.context(1);
  SolveBudget one = cap.budget(0);
  EXPECT_EQ(one.budget, 1u);
  EXPECT_TRUE(sweep_solve(one, ctx.request_inputs));
  EXPECT_FALSE(sweep_solve(one, ctx.request_inputs));
  EXPECT_EQ(solves_left(one), 0u);
  EXPECT_EQ(cap.budget(1000).budget, 400u);

  SolveBudget b = cap.budget();
  EXPECT_TRUE(sweep_solve(b, ctx.request_inputs));
  EXPECT_EQ(b.first_work, 2000u);  // 10 units raised to the least first work
  cap.work = 10;
  SolveBudget cached = cap.budget(1);
  take_cached_first_solve(cached, 50);
  EXPECT_TRUE(sweep_solve(cached, ctx.request_inputs));
  EXPECT_EQ(cached.budgeted_solves, 1u);
}

// A million units far exceed what is allowed after a first solve of 100, so the solve at 6 is cut.
// The global limit must be lifted again afterwards, or later work would be cut too. `ran_out`
// tells of the latest solve alone, and a plain missing answer does not set it.
TEST(SolveBudget, WorkCapStopsOneSolve) {
  FakeCapability cap;
  cap.f = [](double x) { return x; };
  cap.heavy = [](double x) { return x > 5; };
  SolveBudget b = cap.budget_after_first();
  EXPECT_FALSE(sweep_solve(b, {{"x", InputValue::text("6")}}));
  EXPECT_TRUE(b.ran_out);
  EXPECT_EQ(py::work_limit.limit, UINT64_MAX);
  EXPECT_TRUE(sweep_solve(b, {{"x", InputValue::text("1")}}));
  EXPECT_FALSE(b.ran_out);
  cap.f = [](double) { return std::nullopt; };
  EXPECT_FALSE(sweep_solve(b, {{"x", InputValue::text("1")}}));
  EXPECT_FALSE(b.ran_out);
}

TEST(SweepPlot, CurveWithMarkedPoint) {
  FakeCapability cap;
  cap.f = [](double x) { return x * x; };
  const FigureContext ctx = cap.context(2);
  SolveBudget b = cap.budget_after_first();
  const auto d = sweep_plot(b, ctx, swept(2), 9);
  ASSERT_TRUE(testing::drawn(d));
  EXPECT_EQ(b.solves, 8u);  // the entered value comes from the first solve
  EXPECT_EQ(d->title, "Deflection as length varies");
  EXPECT_EQ(d->caption,
            "Deflection as x runs from 0.5 to 3.5 m, every other input as you entered it (9 solutions). Marked: "
            "your x = 2 m gives y = 4 mm.");
  EXPECT_EQ(count_of(d->body, "<path class=\"mkp-c\""), 1u);
  EXPECT_NE(d->body.find(">y = 4 mm at x = 2 m</text>"), std::string::npos);
  EXPECT_NE(d->body.find(">Deflection (mm)</text>"), std::string::npos);
}

TEST(SweepPlot, GapsAndTooLongValues) {
  FakeCapability cap;
  // Six samples answer: 0.5, 0.875, 1.25, 2, 2.75 and 3.125. With the refused 1.625 they make the
  // 7 in the caption, so values cut for their work are not part of that count.
  cap.f = [](double x) { return x > 1.5 && x < 1.7 ? std::nullopt : std::optional<double>(x); };
  cap.heavy = [](double x) { return (x > 2.3 && x < 2.4) || x > 3.3; };
  const FigureContext ctx = cap.context(2);
  SolveBudget b = cap.budget_after_first();
  const auto d = sweep_plot(b, ctx, swept(2), 9);
  ASSERT_TRUE(testing::drawn(d));
  // 1.625 gives no answer; 2.375 is cut by its work cap, and so is 3.5, beyond the kept range.
  EXPECT_EQ(d->caption,
            "Deflection as x runs from 0.5 to 3.125 m, every other input as you entered it (6 solutions). Values in "
            "this range where the inputs admit no answer (1 of 7) are left out. 1 value that would take too long to "
            "compute here is left out. Marked: your x = 2 m gives y = 2 mm.");
}

// Where the answer has no finite value (1 / |1 - x^2| at x = 1, refused there) the curve is broken,
// its two branches running off the plot, never joined into a finite peak; a damped peak, however
// sharp, stays one curve.
TEST(SweepPlot, CurveBrokenAtAPoleNotAtAPeak) {
  // Each M in the path data lifts the pen and starts a new piece, so counting them counts the
  // branches.
  const auto pieces_of = [](const std::string& body) {
    const std::string path = testing::elements(body, "path")[0];
    return count_of(testing::attr(path, "d"), "M");
  };
  FakeCapability pole;
  pole.f = [](double x) { return x == 1 ? std::nullopt : std::optional<double>(1 / std::fabs(1 - x * x)); };
  FigureContext ctx = pole.context(2);
  SolveBudget b = pole.budget_after_first();
  // The 41 samples step by 0.075 and miss x = 1. Their nearest values, at 0.95 and 1.025, are
  // about 10 and 20, which is why the top tick is expected to stay below 100.
  auto d = sweep_plot(b, ctx, swept(2), 41);
  ASSERT_TRUE(d);
  EXPECT_EQ(pieces_of(d->body), 2u) << d->body;
  EXPECT_NE(d->caption.find(" Y grows without bound near x = 1"), std::string::npos) << d->caption;
  // The y axis is that of the sampled curve: the branches run off its top.
  double top_tick = 0;
  for (const auto& m : test_support::regex_matches(d->body, "<text class=\"mkp-t\" x=\"90\"[^>]*>([^<]*)</text>"))
    top_tick = std::max(top_tick, std::stod(m[1]));
  EXPECT_GT(top_tick, 1);
  EXPECT_LT(top_tick, 100) << d->body;

  FakeCapability damped;
  // At x = 1 this reaches 1 / 0.02 = 50, which is sharp but finite, so the curve must not be
  // broken.
  damped.f = [](double x) { return std::optional<double>(1 / std::sqrt(std::pow(1 - x * x, 2) + std::pow(0.02 * x, 2))); };
  ctx = damped.context(2);
  b = damped.budget_after_first();
  d = sweep_plot(b, ctx, swept(2), 41);
  ASSERT_TRUE(d);
  EXPECT_EQ(pieces_of(d->body), 1u);
  EXPECT_EQ(d->caption.find("without bound"), std::string::npos) << d->caption;
}

TEST(SweepPlot, TooLongValuesCountedInThePlural) {
  FakeCapability cap;
  cap.f = [](double x) { return std::optional<double>(x); };
  // Of the nine samples 2.375 and 2.75 fall in this band.
  cap.heavy = [](double x) { return x > 2.3 && x < 2.8; };
  const FigureContext ctx = cap.context(2);
  SolveBudget b = cap.budget_after_first();
  const auto d = sweep_plot(b, ctx, swept(2), 9);
  ASSERT_TRUE(d);
  EXPECT_NE(d->caption.find(" 2 values that would take too long to compute here are left out."), std::string::npos)
      << d->caption;
}

// A constant answer has no curve worth drawing. Once a second answer changes along the range, the
// figure is drawn from its bands alone, with no path or marker, and takes its title from that
// answer.
TEST(SweepPlot, FlatGivesNoFigureUnlessShaded) {
  FakeCapability cap;
  cap.f = [](double) { return 1.0; };
  const FigureContext flat_ctx = cap.context(2);
  SolveBudget b = cap.budget_after_first();
  EXPECT_FALSE(sweep_plot(b, flat_ctx, swept(2), 9));

  cap.text = [](double x) { return std::string(x < 2 ? "elastic" : "plastic"); };
  // A new context is needed because `flat_ctx` was made before `text` was set and holds no "mode"
  // answer.
  const FigureContext ctx = cap.context(2);
  SweepCandidate c = swept(2);
  c.shade_by = "mode";
  SolveBudget b2 = cap.budget_after_first();
  const auto d = sweep_plot(b2, ctx, c, 9);
  ASSERT_TRUE(testing::drawn(d));
  EXPECT_EQ(count_of(d->body, "<path"), 0u);
  EXPECT_EQ(count_of(d->body, "class=\"mkp-m\""), 0u);
  EXPECT_EQ(count_of(d->body, "class=\"mkp-s\""), 1u);  // one band; its legend box in the bars' shade
  EXPECT_EQ(count_of(d->body, "<rect class=\"mkp-b\" x=\""), 1u);
  EXPECT_EQ(d->title, "Mode of failure as length varies");
  EXPECT_NE(d->caption.find(" Shaded by mode of failure: elastic, plastic."), std::string::npos) << d->caption;
}

// The title, caption and axes name the answer, the swept input and the shading answer by their
// plain words: an input's hints, the remarks of either and a unit their words state are left out.
TEST(SweepPlot, QuantitiesNamedByTheirPlainWords) {
  FakeCapability cap("deflection at midspan in mm (positive downward)", "mode of failure (elastic or plastic)");
  cap.f = [](double x) { return x < 2.5 ? x : x + 1; };
  cap.text = [](double x) { return std::string(x < 2.5 ? "elastic" : "plastic"); };
  const FigureContext ctx = cap.context(2);
  SweepCandidate c = swept(2);
  c.label = "length (e.g. 2 m; between the supports)";
  c.shade_by = "mode";
  SolveBudget b = cap.budget_after_first();
  const auto d = sweep_plot(b, ctx, c, 9);
  ASSERT_TRUE(testing::drawn(d));
  EXPECT_EQ(d->title, "Deflection at midspan as length varies");
  EXPECT_EQ(d->caption.substr(0, d->caption.find(" runs from")), "Deflection at midspan as x");
  EXPECT_NE(d->caption.find(" Shaded by mode of failure: elastic, plastic."), std::string::npos) << d->caption;
  EXPECT_NE(d->body.find(">Deflection at midspan (mm)</text>"), std::string::npos);
  EXPECT_NE(d->body.find(">Length (m)</text>"), std::string::npos);
}

// The first pass costs 8 solves, as 0.5 is already known to give no answer, and only 0.125 and
// 0.21875 succeed. The second pass adds ten, which makes 18 solves, and all ten answer, which
// makes 12 solutions.
TEST(SweepPlot, ZoomPassAddsValuesWhereAnswersExist) {
  FakeCapability cap;
  cap.f = [](double x) { return x <= 0.3 ? std::optional<double>(x) : std::nullopt; };
  const FigureContext ctx = cap.context(0.5);
  SolveBudget b = cap.budget_after_first(30);
  // Samples 0.125 ... 0.875 over 9 values: 0.5 is the entered value.
  const auto d = sweep_plot(b, ctx, swept(0.5), 9);
  ASSERT_TRUE(testing::drawn(d));
  // Two of nine samples answer: ten more values between 0.125 and 0.3125.
  EXPECT_EQ(b.solves, 18u);
  EXPECT_NE(d->caption.find("(12 solutions)"), std::string::npos) << d->caption;
}

// Both sweeps have three samples of which two answer. That is enough for the whole numbers 3 and
// 4, but not for 3.9 and 4 on a continuous input.
TEST(SweepPlot, IntegerNeedsTwoUsefulSamplesPlainThree) {
  FakeCapability cap;
  cap.f = [](double x) { return x <= 4 ? std::optional<double>(x) : std::nullopt; };
  SweepCandidate whole = swept(4);
  whole.integer = true;
  whole.min = 3;
  whole.max = 5;
  SolveBudget b = cap.budget_after_first();
  EXPECT_TRUE(sweep_plot(b, cap.context(4), whole, 9));
  SweepCandidate frac = swept(4);
  frac.min = 3.9;
  frac.max = 4.2;
  cap.f = [](double x) { return x <= 4 ? std::optional<double>(x) : std::nullopt; };
  frac.samples = std::vector<double>{3.9, 4, 4.2};
  SolveBudget b2 = cap.budget_after_first();
  EXPECT_FALSE(sweep_plot(b2, cap.context(4), frac, 9));
}

TEST(SweepPlot, StepwiseWalkOrder) {
  FakeCapability cap;
  std::vector<double> tried;
  cap.f = [&](double x) {
    tried.push_back(x);
    return std::optional<double>(x * 2);
  };
  const FigureContext ctx = cap.context(3);
  // Making the context already called `f` at 3, and that call must not count as part of the walk.
  tried.clear();
  SweepCandidate c = swept(3);
  c.stepwise = true;
  c.integer = true;
  c.min = 0;
  SolveBudget b = cap.budget_after_first();
  ASSERT_TRUE(sweep_plot(b, ctx, c, 9));
  ASSERT_GE(tried.size(), 8u);
  // The walk alternates below and above the entered 3 until it meets the minimum 0, then goes on
  // upwards alone. It passes 7, where the range for a whole 3 ends, and does not stop at the nine
  // samples asked for.
  EXPECT_EQ(std::vector<double>(tried.begin(), tried.begin() + 8), (std::vector<double>{2, 4, 1, 5, 0, 6, 7, 8}));
  EXPECT_EQ(tried.size(), 15u);  // 16 useful samples with the entered one
}

}  // namespace mk::figures::sweep_cases
