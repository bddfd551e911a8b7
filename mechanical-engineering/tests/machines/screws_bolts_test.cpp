// Power screws and bolt tightening: worked examples, the self-locking limit, refusals in
// check order, and the capabilities through solve_json.
#include "cases.h"

namespace me::test {
namespace screws_bolts_test {

// Checks the power screw and bolt tightening procedures against fixed numbers and exact refusal
// sentences. The direct tests go through run, expect_solved and expect_refused, where inputs are
// positional and must keep the order of the procedure's arguments. The last test sends inputs by
// symbol, as texts with units, through the solve helpers, so it also covers unit conversion,
// omitted inputs and the wording of the response message.
const Procedure kScrew = MK_PROCEDURE(power_screw_torque);
const Procedure kBolt = MK_PROCEDURE(bolt_preload_torque);

// In radians, like the other half-angles in these rows. The thread friction is divided by the
// cosine of this angle: 0.08 / cos(14.5 degrees) = 0.08263, so the rows that use it need slightly
// more torque to raise the load than those with alpha = 0.
constexpr double kAcme = 0.2530727415391778;  // 14.5 degrees

// The worked screw with a given half-angle, collar friction and collar diameter.
std::vector<Value> screw(double l, double alpha, double fc, Value dc) {
  // The positions are F, dm, l, f, alpha, fc, dc. F, dm and f stay fixed, so F * dm / 2 = 96 N*m
  // scales the thread torque in each row built here.
  return {F(6400), F(0.03), F(l), F(0.08), F(alpha), F(fc), std::move(dc)};
}

// Looks outputs up by name and compares them bit for bit, so the expected numbers must be written
// as the procedure rounds them, to 12 significant digits.
void expect_screw(const std::vector<Value>& inputs, double raise, double lower, double efficiency,
                  const char* locking) {
  SCOPED_TRACE(show(py::new_list(inputs)));
  PyResult r = run(kScrew, inputs);
  // A failure ends this call alone; the test's later rows still run.
  ASSERT_TRUE(r.ok()) << r.error().debug_text();
  EXPECT_IDENTICAL(output(r, "T_raise"), F(raise));
  EXPECT_IDENTICAL(output(r, "T_lower"), F(lower));
  EXPECT_IDENTICAL(output(r, "efficiency"), F(efficiency));
  EXPECT_IDENTICAL(output(r, "self_locking"), S(locking));
  // Catches an added output, which the lookups by name would let pass.
  EXPECT_EQ(r.value().dict().items.size(), 4u);
}

// In the first row the thread needs 96 * (0.012 + pi * 0.08 * 0.03) / (pi * 0.03 - 0.08 * 0.012) =
// 20.1079 N*m, and the collar brings T_raise to 30.3479. The efficiency is F * l / (2 * pi *
// T_raise) = 76.8 / 190.68 = 0.4028.
TEST(PowerScrews, WorkedExamplesAndEdgeCases) {
  // The collar torque of 10.24 N*m makes the lowering torque positive, but the thread
  // alone lets the load run down.
  expect_screw(screw(0.012, 0, 0.08, F(0.04)), 30.3479171921, 5.74270939647, 0.402765684119, "no");
  // Without the collar the lowering torque is the thread's own, 5.7427 - 10.24 = -4.4973 N*m; the
  // negative sign means the load drives the screw.
  expect_screw(screw(0.012, 0, 0, Value()), 20.1079171921, -4.49729060353, 0.607874973458, "no");
  // A zero collar diameter is no collar.
  expect_screw(screw(0.012, 0, 0.08, F(0.0)), 20.1079171921, -4.49729060353, 0.607874973458, "no");
  expect_screw(screw(0.012, kAcme, 0.08, F(0.04)), 30.610088465, 5.99424451531, 0.39931605044, "no");
  expect_screw(screw(0.012, kAcme, 0, Value()), 20.370088465, -4.24575548469, 0.600051376825, "no");
  // The largest double below a quarter of pi is still accepted; the next one up, ending in 4483,
  // is refused in the test below.
  expect_screw(screw(0.012, 0.7853981633974482, 0, Value()), 23.4216500881, -1.34259924631, 0.521871840092, "no");
  // Locks because pi * f * dm = 0.00754 exceeds the lead of 0.004. The limit row that follows uses
  // that product itself as the lead.
  expect_screw(screw(0.004, 0, 0, Value()), 11.7944121751, 3.59343265536, 0.345448885681, "yes");
  // At the self-locking limit the thread's lowering torque is exactly zero: not locking.
  expect_screw(screw(0.007539822368615504, 0, 0, Value()), 15.4589371981, 0.0, 0.4968, "no");
}

// Some rows break two rules at once, and the expected sentence shows which check comes first: dm =
// -0.03 wins over alpha = -1, and the 45-degree angle wins over the missing collar diameter.
TEST(PowerScrews, RefusalsInCheckOrder) {
  const char* kPositive = "F, dm, l and f must be a positive number";
  const char* kNonNegative = "alpha and fc must be zero or positive";
  const char* kAngle = "the thread half-angle must be below 45 degrees";
  const char* kCollar = "a collar friction coefficient needs the collar mean diameter dc";
  const char* kDc = "dc must be zero or positive";
  // Expected even with fc = 0, so dc must be finite although no collar torque depends on it.
  const char* kDcFinite = "dc must be a finite number";
  // Applies when pi * dm - f * l, the denominator of the raising torque, is zero or negative: dm =
  // 0.01, l = 0.1 and f = 1 give 0.0314 - 0.1.
  const char* kSteep = "the lead is too steep for this friction: the screw cannot raise the load";
  expect_refused({
      {kScrew, {F(6400), F(0.03), F(0.012), F(0), F(0), F(0), Value()}, kPositive},
      {kScrew, {F(6400), F(-0.03), F(0.012), F(0.08), F(-1), F(0), Value()}, kPositive},
      {kScrew, screw(0.012, -0.1, 0, Value()), kNonNegative},
      {kScrew, screw(0.012, 0, -0.08, F(0.04)), kNonNegative},
      {kScrew, screw(0.012, 0.7853981633974483, 0.08, Value()), kAngle},
      {kScrew, screw(0.012, 0, 0.08, Value()), kCollar},
      // A negative collar diameter would give an efficiency above one.
      {kScrew, screw(0.012, 0, 0.08, F(-0.04)), kDc},
      {kScrew, screw(0.012, 0, 0, F(kNaN)), kDcFinite},
      {kScrew, screw(0.012, 0, 0, F(kInf)), kDcFinite},
      {kScrew, {F(1000), F(0.01), F(0.1), F(1), F(0), F(0), Value()}, kSteep},
      // The raising denominator exactly zero.
      {kScrew, {F(1000), F(1), F(3.141592653589793), F(1), F(0), F(0), Value()}, kSteep},
  });
}

// T = K * F * d is used in both directions: 0.2 * 25000 * 0.012 = 60 N*m, and 60 / (0.2 * 0.012) =
// 25000 N. The quantity given is returned too, so T, F and F_kN are expected whichever one was
// known.
TEST(BoltPreload, WorkedExamplesAndEdgeCases) {
  expect_solved({
      {kBolt, {F(0.2), F(0.012), F(25000), Value()}, {{"T", 60.0}, {"F", 25000.0}, {"F_kN", 25.0}}},
      // 24999.999999999996 N before rounding.
      {kBolt, {F(0.2), F(0.012), Value(), F(60)}, {{"T", 60.0}, {"F", 25000.0}, {"F_kN", 25.0}}},
      {kBolt, {F(0.37), F(0.012), F(25000), Value()}, {{"T", 111.0}, {"F", 25000.0}, {"F_kN", 25.0}}},
      {kBolt, {F(0.2), F(0.012), F(26000), Value()}, {{"T", 62.4}, {"F", 26000.0}, {"F_kN", 26.0}}},
      {kBolt, {F(0.2), F(0.013), F(25000), Value()}, {{"T", 65.0}, {"F", 25000.0}, {"F_kN", 25.0}}},
      {kBolt, {F(0.37), F(0.012), Value(), F(60)}, {{"T", 60.0}, {"F", 13513.5135135}, {"F_kN", 13.5135135135}}},
      {kBolt, {F(0.2), F(0.012), Value(), F(61)}, {{"T", 61.0}, {"F", 25416.6666667}, {"F_kN", 25.4166666667}}},
      {kBolt, {F(0.2), F(0.013), Value(), F(60)}, {{"T", 60.0}, {"F", 23076.9230769}, {"F_kN", 23.0769230769}}},
      // Both bounds of the nut factor are accepted.
      {kBolt, {F(0.05), F(0.01), F(1000), Value()}, {{"T", 0.5}, {"F", 1000.0}, {"F_kN", 1.0}}},
      {kBolt, {F(0.5), F(0.01), F(1000), Value()}, {{"T", 5.0}, {"F", 1000.0}, {"F_kN", 1.0}}},
  });
}

TEST(BoltPreload, RefusalsInCheckOrder) {
  // NaN fails both K < 0.05 and K > 0.5, so its row guards against a range check written as those
  // two comparisons.
  const char* kK = "the nut (torque) factor K must lie between 0.05 and 0.5 (typically 0.2)";
  const char* kD = "d must be a positive number";
  // Covers both F and T given and neither given. A zero counts as given and is refused by the sign
  // check instead.
  const char* kOne = "give exactly one of the preload F and the torque T";
  expect_refused({
      {kBolt, {F(0.049), F(0.012), F(25000), Value()}, kK},
      {kBolt, {F(0.51), F(0.012), F(25000), Value()}, kK},
      {kBolt, {F(kNaN), F(0.012), F(25000), Value()}, kK},
      {kBolt, {F(kInf), F(0.012), F(25000), Value()}, kK},
      // The nut factor first, then the diameter, then the choice of F or T.
      {kBolt, {F(0.6), F(0), F(25000), Value()}, kK},
      {kBolt, {F(0.2), F(0), F(25000), F(60)}, kD},
      {kBolt, {F(0.2), F(0.012), F(25000), F(60)}, kOne},
      {kBolt, {F(0.2), F(0.012), Value(), Value()}, kOne},
      {kBolt, {F(0.2), F(0.012), F(0), Value()}, "F must be a positive number"},
      {kBolt, {F(0.2), F(0.012), Value(), F(0)}, "T must be a positive number"},
      {kBolt, {F(0.2), F(0.012), Value(), F(-60)}, "T must be a positive number"},
  });
}

TEST(ScrewsAndBoltsSolve, WorkedExamplesFormsAndRefusals) {
  {
    // alpha is left out, yet the numbers match the alpha = 0 row of the direct test, so an omitted
    // half-angle means a square thread.
    Response r = solve("power_screw_torque", {{"F", "6400 N"}, {"dm", "0.03 m"}, {"l", "0.012 m"}, {"f", "0.08"},
                                              {"fc", "0.08"}, {"dc", "0.04 m"}});
    ASSERT_EQ(r.outcome, "SOLVED") << r.message;
    // Must stop on a wrong count, because the outputs are then read by position up to index 3.
    ASSERT_EQ(r.values.size(), 4u);
    EXPECT_EQ(*r.values[0].second.as_number()->as_f64(), 30.3479171921);
    EXPECT_EQ(*r.values[1].second.as_number()->as_f64(), 5.74270939647);
    EXPECT_EQ(*r.values[2].second.as_number()->as_f64(), 0.402765684119);
    EXPECT_EQ(r.values[3].first, "self_locking");
    EXPECT_EQ(*r.values[3].second.as_string(), "no");
  }
  // The pairs are listed by symbol, capitals first, which differs from the order of the
  // parameters.
  const auto sc = [](const char* F, const char* dm, const char* l, const char* f, const char* fc, const char* dc) {
    return Inputs{{"F", F}, {"dc", dc}, {"dm", dm}, {"f", f}, {"fc", fc}, {"l", l}};
  };
  // Each variant changes a single input, in the order F, dm, l, f, fc, dc.
  expect_form({"power_screw_torque", sc("6.4 kN", "30 mm", "12 mm", "0.08", "0.08", "40 mm"),
               {sc("8.87 kN", "30 mm", "12 mm", "0.08", "0.08", "40 mm"), sc("6.4 kN", "31 mm", "12 mm", "0.08", "0.08", "40 mm"),
                sc("6.4 kN", "30 mm", "13 mm", "0.08", "0.08", "40 mm"), sc("6.4 kN", "30 mm", "12 mm", "0.210", "0.08", "40 mm"),
                sc("6.4 kN", "30 mm", "12 mm", "0.08", "0.210", "40 mm"), sc("6.4 kN", "30 mm", "12 mm", "0.08", "0.08", "41 mm")}});
  // By this route the sentence gains the capability's title in front and a full stop at the end;
  // the direct call returns it bare.
  expect_refuses({"power_screw_torque", {{"F", "6.4 kN"}, {"dm", "30 mm"}, {"l", "12 mm"}, {"f", "0.08"}, {"fc", "0.08"}},
                  "Power screw: raising and lowering torque, efficiency, self-locking: a collar friction coefficient "
                  "needs the collar mean diameter dc."});

  expect_solves({"bolt_preload_torque", {{"K", "0.2"}, {"d", "0.012 m"}, {"F", "25000 N"}},
                 {{"T", 60.0}, {"F", 25000.0}, {"F_kN", 25.0}}});
  // The form with F known; the next one has T known. Their variants again change one input at a
  // time.
  expect_form({"bolt_preload_torque", {{"F", "25 kN"}, {"K", "0.2"}, {"d", "12 mm"}},
               {{{"F", "25 kN"}, {"K", "0.37"}, {"d", "12 mm"}}, {{"F", "25 kN"}, {"K", "0.2"}, {"d", "13 mm"}},
                {{"F", "26 kN"}, {"K", "0.2"}, {"d", "12 mm"}}}});
  expect_form({"bolt_preload_torque", {{"K", "0.2"}, {"T", "60 N*m"}, {"d", "12 mm"}},
               {{{"K", "0.37"}, {"T", "60 N*m"}, {"d", "12 mm"}}, {{"K", "0.2"}, {"T", "60 N*m"}, {"d", "13 mm"}},
                {{"K", "0.2"}, {"T", "61 N*m"}, {"d", "12 mm"}}}});
  expect_refuses({"bolt_preload_torque", {{"K", "0.2"}, {"d", "12 mm"}, {"F", "25 kN"}, {"T", "60 N*m"}},
                  "Bolt tightening torque and preload (T = K F d): give exactly one of the preload F and the torque T."});
  // d is missing, and a missing required input is reported as needed, not refused.
  EXPECT_EQ(solve("bolt_preload_torque", {{"K", "0.2"}, {"F", "25 kN"}}).outcome, "NEEDS_INPUT");
}

}  // namespace screws_bolts_test
}  // namespace me::test
