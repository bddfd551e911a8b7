// Belt friction and belt drives: worked examples, the groove-angle and exponent bounds,
// refusals in check order, and the capabilities through solve_json.
#include "cases.h"

namespace me::test {
namespace belts_test {

// Checks two belt calculations, the capstan tension ratio and the power of a drive, first by
// direct calls and then by requests through the solver. The two procedure constants go into tables
// that pair a list of inputs with either the expected outputs or one refusal message. Both
// calculations take the wrap angle in radians and end with an optional groove angle, where an
// empty value means a flat belt. They share one friction rule, which has a test of its own. The
// solver tests reuse the same numbers with units attached.
const Procedure kCapstan = MK_PROCEDURE(belt_friction_capstan);
const Procedure kDrive = MK_PROCEDURE(belt_drive_power);

// Used as a wrap angle and also as the 180 degree groove bound, which is itself refused.
constexpr double kHalfTurn = 3.141592653589793;
constexpr double k36deg = 0.6283185307179586;
constexpr double k160deg = 2.792526803190927;

// For the flat capstan the ratio is exp(mu theta) = exp(0.3 * 3.1416) = 2.566, so 200 N becomes
// 513.3 N and the friction force is the difference, 313.3 N. In the drive, Tc = m v^2 = 0.4 * 20^2
// = 160 N is set aside before the ratio applies: T2 = 160 + (1200 - 160) / 2.311 = 610.0 N, and P
// = (1200 - 610.0) * 20 = 11800 W.
TEST(Belts, WorkedExamplesAndEdgeCases) {
  expect_solved({
      {kCapstan, {F(200), F(0.3), F(kHalfTurn), Value()},
       {{"T1", 513.266479042}, {"ratio", 2.56633239521}, {"friction_force", 313.266479042}}},
      // A V-belt of 36 degrees: mu / sin(18 deg).
      {kCapstan, Fs({200, 0.3, kHalfTurn, k36deg}),
       {{"T1", 4222.74040751}, {"ratio", 21.1137020376}, {"friction_force", 4022.74040751}}},
      {kDrive, {F(1200), F(0.4), F(20), F(0.3), F(k160deg), Value()},
       {{"Tc", 160.0}, {"T2", 609.986665984}, {"P", 11800.2666803}, {"P_kW", 11.8002666803}}},
      {kDrive, Fs({1200, 0.4, 20, 0.3, k160deg, k36deg}),
       {{"Tc", 160.0}, {"T2", 229.126214057}, {"P", 19417.4757189}, {"P_kW", 19.4174757189}}},
  });
  // mu theta exactly 50 is accepted; a groove angle just below 180 degrees passes.
  EXPECT_IDENTICAL(output(belt_friction_capstan(F(200), F(0.5), F(100), Value()), "ratio"), F(5.18470552859e+21));
  // One double below kHalfTurn, the closest a groove angle can come to the excluded upper bound.
  EXPECT_TRUE(belt_friction_capstan(F(200), F(0.3), F(kHalfTurn), F(3.1415926535897927)).ok());
  // A flat belt passes where the same V-belt is refused.
  EXPECT_TRUE(belt_friction_capstan(F(200), F(0.3), F(100), Value()).ok());
}

// Without a groove angle mu comes back unchanged; with one it is divided by the sine of half the
// angle.
TEST(Belts, SharedFrictionCheck) {
  EXPECT_IDENTICAL(effective_belt_friction(F(0.3), F(kHalfTurn), Value()).value(), F(0.3));
  // For 36 degrees this is 0.3 / 0.3090 = 0.971, which the V-belt rows above use in place of 0.3.
  EXPECT_IDENTICAL(effective_belt_friction(F(0.3), F(kHalfTurn), F(k36deg)).value(),
                   F(0.3 / std::sin(k36deg / 2)));
}

// Rows that break two rules at once fix the order of the checks. T2 = 0 with mu = 0 must report
// T2, and a 100 N drive with a groove of 4.0 rad must report the groove although it also fails the
// centrifugal check.
TEST(Belts, RefusalsInCheckOrder) {
  const char* kT2 = "the slack-side tension T2 must be a positive number";
  const char* kMu = "mu and the wrap angle must be a positive number";
  const char* kGroove = "the groove angle must lie between 0 and 180 degrees";
  const char* kLarge = "mu*theta is unrealistically large (> 50)";
  const char* kT1mv = "T1, m and v must be a positive number";
  const char* kCentrifugal =
      "the centrifugal tension m v^2 reaches the allowable tension: the belt transmits nothing";
  // The limit of 50 applies to the effective friction. With mu = 0.3 and a wrap of 100 rad a flat
  // belt gives 30, but a 36 degree groove gives about 97 and is refused. The wrap of
  // 100.00000000000001 is the next double after the accepted 100.
  expect_refused({
      {kCapstan, {F(0), F(0), F(kHalfTurn), Value()}, kT2},
      {kCapstan, {F(200), F(0), F(kHalfTurn), Value()}, kMu},
      {kCapstan, {F(200), F(0.3), F(0), Value()}, kMu},
      {kCapstan, {F(200), F(0.3), F(kInf), Value()}, kMu},
      // A zero groove angle is present, not a flat belt; NaN is refused as well.
      {kCapstan, Fs({200, 0.3, kHalfTurn, 0}), kGroove},
      {kCapstan, Fs({200, 0.3, kHalfTurn, kHalfTurn}), kGroove},
      {kCapstan, Fs({200, 0.3, kHalfTurn, -k36deg}), kGroove},
      {kCapstan, Fs({200, 0.3, kHalfTurn, kNaN}), kGroove},
      // A tiny groove angle passes its own check but makes mu' theta huge.
      {kCapstan, Fs({200, 0.3, kHalfTurn, 1e-6}), kLarge},
      {kCapstan, {F(200), F(0.5), F(100.00000000000001), Value()}, kLarge},
      {kCapstan, Fs({200, 0.3, 100, k36deg}), kLarge},
      {kDrive, {F(1200), F(0), F(20), F(0.3), F(k160deg), Value()}, kT1mv},
      {kDrive, {F(1200), F(0.4), F(-20), F(0.3), F(k160deg), Value()}, kT1mv},
      {kDrive, {F(100), F(0.4), F(20), F(0.3), F(k160deg), Value()}, kCentrifugal},
      // Equal to the centrifugal tension is refused too.
      {kDrive, {F(160), F(0.4), F(20), F(0.3), F(k160deg), Value()}, kCentrifugal},
      // The friction check comes before the centrifugal one.
      {kDrive, {F(100), F(0.4), F(20), F(0), F(k160deg), Value()}, kMu},
      {kDrive, Fs({100, 0.4, 20, 0.3, k160deg, 4.0}), kGroove},
  });
}

TEST(BeltsSolve, WorkedExamplesFormsAndRefusals) {
  expect_solves({"belt_friction_capstan", {{"T2", "200 N"}, {"mu", "0.3"}, {"theta", "3.141592653589793 rad"}},
                 {{"T1", 513.266479042}, {"ratio", 2.56633239521}, {"friction_force", 313.266479042}}});
  expect_solves({"belt_drive_power",
                 {{"T1", "1200 N"}, {"m", "0.4 kg/m"}, {"v", "20 m/s"}, {"mu", "0.3"}, {"theta", "2.792526803190927 rad"}},
                 {{"Tc", 160.0}, {"T2", 609.986665984}, {"P", 11800.2666803}, {"P_kW", 11.8002666803}}});

  // The base request leaves out beta, so it covers the flat belt; the next form adds beta and a
  // variation of its own for it.
  expect_form({"belt_friction_capstan", {{"T2", "200 N"}, {"mu", "0.3"}, {"theta", "180 deg"}},
               {{{"T2", "201 N"}, {"mu", "0.3"}, {"theta", "180 deg"}},
                {{"T2", "200 N"}, {"mu", "0.51"}, {"theta", "180 deg"}},
                {{"T2", "200 N"}, {"mu", "0.3"}, {"theta", "181 deg"}}}});
  expect_form({"belt_friction_capstan", {{"T2", "200 N"}, {"beta", "36 deg"}, {"mu", "0.3"}, {"theta", "180 deg"}},
               {{{"T2", "201 N"}, {"beta", "36 deg"}, {"mu", "0.3"}, {"theta", "180 deg"}},
                {{"T2", "200 N"}, {"beta", "36 deg"}, {"mu", "0.51"}, {"theta", "180 deg"}},
                {{"T2", "200 N"}, {"beta", "36 deg"}, {"mu", "0.3"}, {"theta", "181 deg"}},
                {{"T2", "200 N"}, {"beta", "37 deg"}, {"mu", "0.3"}, {"theta", "180 deg"}}}});
  // Named because the five variations below must each repeat it with a single value changed.
  const Inputs drive = {{"T1", "1.2 kN"}, {"m", "0.4 kg/m"}, {"mu", "0.3"}, {"theta", "160 deg"}, {"v", "20 m/s"}};
  expect_form({"belt_drive_power", drive,
               {{{"T1", "1.74 kN"}, {"m", "0.4 kg/m"}, {"mu", "0.3"}, {"theta", "160 deg"}, {"v", "20 m/s"}},
                {{"T1", "1.2 kN"}, {"m", "0.65 kg/m"}, {"mu", "0.3"}, {"theta", "160 deg"}, {"v", "20 m/s"}},
                {{"T1", "1.2 kN"}, {"m", "0.4 kg/m"}, {"mu", "0.3"}, {"theta", "160 deg"}, {"v", "21 m/s"}},
                {{"T1", "1.2 kN"}, {"m", "0.4 kg/m"}, {"mu", "0.51"}, {"theta", "160 deg"}, {"v", "20 m/s"}},
                {{"T1", "1.2 kN"}, {"m", "0.4 kg/m"}, {"mu", "0.3"}, {"theta", "161 deg"}, {"v", "20 m/s"}}}});

  // The solver puts the title of the calculation before the direct message and ends it with a full
  // stop, so a change of wording has to be made here as well as in the direct tables.
  expect_refuses({"belt_friction_capstan", {{"T2", "200 N"}, {"mu", "0"}, {"theta", "180 deg"}},
                  "Belt or rope friction on a drum (capstan equation): mu and the wrap angle must be a positive number."});
  // Tc is 160 N here too, more than the 100 N allowed, so no tension is left to transmit power.
  expect_refuses({"belt_drive_power",
                  {{"T1", "100 N"}, {"m", "0.4 kg/m"}, {"v", "20 m/s"}, {"mu", "0.3"}, {"theta", "160 deg"}},
                  "Power of a belt drive with centrifugal tension: the centrifugal tension m v^2 reaches the allowable "
                  "tension: the belt transmits nothing."});
}

}  // namespace belts_test
}  // namespace me::test
