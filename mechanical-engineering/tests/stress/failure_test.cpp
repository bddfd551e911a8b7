// Yield criteria and brittle failure, through the engine's JSON entry.
#include "model_support/solve_client.h"
#include "model_support/solve_rows.h"

namespace me::test {
namespace failure_test {

// The same keys select these procedures in the native entry test of direct_test.cpp.
constexpr const char* kYield = "yield_criteria_safety_factor";
constexpr const char* kBrittle = "brittle_failure_mohr";

// In the first row the in-plane centre is 40 MPa and the radius sqrt(80^2 + 60^2) = 100, giving
// 140 and -60 with the free 0 between them. Tresca is 140 - (-60) = 200, von Mises is sqrt(140^2 +
// 60^2 + 140 * 60) = 177.76, and the factors are Sy over these. Raising Sy to 351 moves the
// factors and leaves both stresses alone. Pure shear gives 100, 0 and -100, hence 100 * sqrt(3)
// and 200.
TEST(YieldCriteria, WorkedExampleAndDocumentedCases) {
  const Solves rows[] = {
      // Principal stresses 140, 0 and -60 MPa.
      {kYield, {{"Sy", "350 MPa"}, {"sx", "120 MPa"}, {"sy", "-40 MPa"}, {"txy", "60 MPa"}},
       {{"von_mises_MPa", 177.763888346}, {"tresca_MPa", 200.0}, {"n_von_mises", 1.96890382662},
        {"n_tresca", 1.75}}},
      {kYield, {{"Sy", "351 MPa"}, {"sx", "120 MPa"}, {"sy", "-40 MPa"}, {"txy", "60 MPa"}},
       {{"von_mises_MPa", 177.763888346}, {"tresca_MPa", 200.0}, {"n_von_mises", 1.97452926613},
        {"n_tresca", 1.755}}},
      // The optional stresses left out are zero, exactly as when given as 0.
      {kYield, {{"Sy", "350 MPa"}, {"sx", "100 MPa"}},
       {{"von_mises_MPa", 100.0}, {"tresca_MPa", 100.0}, {"n_von_mises", 3.5}, {"n_tresca", 3.5}}},
      {kYield, {{"Sy", "350 MPa"}, {"sx", "100 MPa"}, {"sy", "0 MPa"}, {"sz", "0"}, {"tzx", "0 Pa"}},
       {{"von_mises_MPa", 100.0}, {"tresca_MPa", 100.0}, {"n_von_mises", 3.5}, {"n_tresca", 3.5}}},
      // Pure shear.
      {kYield, {{"Sy", "350 MPa"}, {"sx", "0 MPa"}, {"txy", "100 MPa"}},
       {{"von_mises_MPa", 173.205080757}, {"tresca_MPa", 200.0}, {"n_von_mises", 2.02072594216},
        {"n_tresca", 1.75}}},
  };
  for (const Solves& row : rows) expect_solves(row);
}

// Solves the same six stresses through both capabilities and rebuilds the yield outputs from the
// principal ones. The comparisons are exact, so the two procedures have to agree to the last bit
// after rounding.
TEST(YieldCriteria, FullStateBuildsOnThePrincipalStresses) {
  const Inputs state = {{"sx", "200 MPa"}, {"sy", "100 MPa"}, {"sz", "-50 MPa"},
                        {"txy", "20 MPa"}, {"tyz", "10 MPa"}, {"tzx", "-30 MPa"}};
  Response principal = solve("principal_stresses_3d", state);
  ASSERT_EQ(principal.outcome, "SOLVED") << principal.message;
  // Outputs are picked by position: 0 is taken as s1, 2 as s3 and 4 as the von Mises stress.
  // Reordering the outputs of principal_stresses_3d would break this test.
  const double s1 = *principal.values[0].second.as_number()->as_f64();
  const double s3 = *principal.values[2].second.as_number()->as_f64();
  const double vm = *principal.values[4].second.as_number()->as_f64();

  Inputs inputs = state;
  inputs.insert(inputs.begin(), {"Sy", "350 MPa"});
  Response r = solve(kYield, inputs);
  ASSERT_EQ(r.outcome, "SOLVED") << r.message;
  // Prints 12 significant digits, not 12 decimals, and reads the text back, so 350 / 177.763888346
  // becomes 1.96890382662. The exact comparisons below need the expected value rounded this way.
  auto round12 = [](double x) { return std::stod((std::ostringstream() << std::setprecision(12) << x).str()); };
  EXPECT_EQ(*r.values[0].second.as_number()->as_f64(), vm);
  // Going to Pa and back can change the last bits of a double, so the factor of 1e6 is not
  // cancelled by hand.
  EXPECT_EQ(*r.values[1].second.as_number()->as_f64(), round12((s1 - s3) * 1e6 / 1e6));
  // The factor is expected to follow from the reported, already rounded von Mises stress, scaled
  // back to Pa.
  EXPECT_EQ(*r.values[2].second.as_number()->as_f64(), round12(350e6 / (vm * 1e6)));
  EXPECT_EQ(*r.values[3].second.as_number()->as_f64(), round12(350e6 / ((s1 - s3) * 1e6)));
}

// With no stress difference both equivalent stresses are zero and the factors would divide by
// zero, so three equal stresses are refused, and so is a state of zeros. The last row is
// hydrostatic and has a negative Sy as well: the message about Sy shows that the strength is
// checked first.
TEST(YieldCriteria, Refusals) {
  const char* name = "Von Mises and Tresca equivalent stresses and safety factors: ";
  // The named strings keep the buffers behind the c_str() pointers alive until the loop has run.
  const std::string hydrostatic =
      std::string(name) + "the stress state is purely hydrostatic: neither criterion predicts yielding.";
  const std::string bad_sy = std::string(name) + "the yield strength Sy must be a positive number.";
  const Refuses rows[] = {
      {kYield, {{"Sy", "350 MPa"}, {"sx", "100 MPa"}, {"sy", "100 MPa"}, {"sz", "100 MPa"}}, hydrostatic.c_str()},
      {kYield, {{"Sy", "350 MPa"}, {"sx", "0 MPa"}}, hydrostatic.c_str()},
      {kYield, {{"Sy", "0 MPa"}, {"sx", "100 MPa"}}, bad_sy.c_str()},
      {kYield, {{"Sy", "-350 MPa"}, {"sx", "100 MPa"}, {"sy", "100 MPa"}, {"sz", "100 MPa"}}, bad_sy.c_str()},
  };
  for (const Refuses& row : rows) expect_refuses(row);
}

// A state within round-off of hydrostatic keeps a tiny von Mises stress while its rounded
// principal stresses are all equal; it is refused like a hydrostatic one, not answered with
// a division by zero.
TEST(YieldCriteria, NearlyHydrostaticStateIsRefusedNotFailed) {
  // The stresses differ by 3e-4 Pa, or 3 parts in 1e12. In MPa the largest is 100.0000000003,
  // which needs 13 digits and so rounds to 100 at 12.
  Response r = solve(kYield, {{"Sy", "350 MPa"}, {"sx", "1e8 Pa"}, {"sy", "1e8 Pa"}, {"sz", "100000000.0003 Pa"}});
  EXPECT_EQ(r.outcome, "INVALID_INPUT");
  EXPECT_EQ(r.message,
            "Von Mises and Tresca equivalent stresses and safety factors: the stress state is purely "
            "hydrostatic: neither criterion predicts yielding.");
}

// The maximum normal factor is the smaller of Sut over the tension and Suc over the compression:
// 50 and -200 give min(4.2, 3.75). Coulomb-Mohr adds the two ratios: 1 / (90/210 + 50/750) =
// 2.019. Modified Mohr equals Sut over the tension until compression is the larger, then becomes 1
// / (50 * 540 / (750 * 210) + 200/750) = 2.283. At 100 and -100 both of its branches give 2.1.
// Swapping sA and sB changes nothing.
TEST(BrittleFailure, WorkedExampleAndQuadrants) {
  // Sut and Suc stay fixed, so the rows differ in the two stresses alone.
  auto row = [](const char* sA, const char* sB, double n_max, double n_cm, double n_mm) {
    return Solves{kBrittle,
                  {{"sA", sA}, {"sB", sB}, {"Sut", "210 MPa"}, {"Suc", "750 MPa"}},
                  {{"n_max_normal", n_max}, {"n_coulomb_mohr", n_cm}, {"n_modified_mohr", n_mm}}};
  };
  const Solves rows[] = {
      row("90 MPa", "-50 MPa", 2.33333333333, 2.01923076923, 2.33333333333),
      row("-50 MPa", "90 MPa", 2.33333333333, 2.01923076923, 2.33333333333),
      row("50 MPa", "-200 MPa", 3.75, 1.98113207547, 2.28260869565),  // compression dominates
      row("100 MPa", "-100 MPa", 2.1, 1.640625, 2.1),                  // the boundary case
      row("100 MPa", "50 MPa", 2.1, 2.1, 2.1),
      row("-100 MPa", "-300 MPa", 2.5, 2.5, 2.5),
      row("100 MPa", "0 MPa", 2.1, 2.1, 2.1),
      row("0 MPa", "-100 MPa", 7.5, 7.5, 7.5),
      row("300 MPa", "0 MPa", 0.7, 0.7, 0.7),  // overloaded: no cap at 1
  };
  for (const Solves& r : rows) expect_solves(r);
}

// A zero state has no finite safety factor, so it is refused. Suc is entered as a positive
// magnitude although it limits compression.
TEST(BrittleFailure, Refusals) {
  const std::string name =
      "Safety factors of a brittle material (maximum normal stress, Coulomb-Mohr, modified Mohr): ";
  const std::string strengths = name + "Sut and Suc must be a positive number.";
  const std::string zero = name + "the stress state is zero.";
  const Refuses rows[] = {
      {kBrittle, {{"sA", "90 MPa"}, {"sB", "-50 MPa"}, {"Sut", "210 MPa"}, {"Suc", "-750 MPa"}}, strengths.c_str()},
      {kBrittle, {{"sA", "90 MPa"}, {"sB", "-50 MPa"}, {"Sut", "0 MPa"}, {"Suc", "750 MPa"}}, strengths.c_str()},
      {kBrittle, {{"sA", "0 MPa"}, {"sB", "0 MPa"}, {"Sut", "210 MPa"}, {"Suc", "750 MPa"}}, zero.c_str()},
      // The strengths are checked first.
      {kBrittle, {{"sA", "0 MPa"}, {"sB", "0 MPa"}, {"Sut", "210 MPa"}, {"Suc", "-750 MPa"}}, strengths.c_str()},
  };
  for (const Refuses& row : rows) expect_refuses(row);
}

}  // namespace failure_test
}  // namespace me::test
