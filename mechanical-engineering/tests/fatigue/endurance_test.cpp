// The endurance limit with the Marin factors and the S-N line read both ways, through
// solve_json with the built-in model: worked examples, the documented edges and the
// refusals in the order of the checks.
#include "model_support/runtime_values.h"
#include "model_support/solve_client.h"
#include "model_support/solve_rows.h"
#include "procedures/fatigue_endurance.h"

namespace me::test {
namespace endurance_test {

constexpr const char* kMarin = "marin_endurance_limit";
constexpr const char* kStrength = "sn_fatigue_strength";
constexpr const char* kLife = "sn_fatigue_life";

Expected marin_outputs(double ka, double kb, double kc, double ke, double Se_prime, double Se_MPa,
                               double Se) {
  return {{"ka", ka}, {"kb", kb}, {"kc", kc}, {"ke", ke}, {"Se_prime_MPa", Se_prime}, {"Se_MPa", Se_MPa}, {"Se", Se}};
}

TEST(MarinEnduranceLimit, WorkedExamplesAndEdges) {
  const Solves rows[] = {
      {kMarin, {{"Sut", "6.9e+08 Pa"}, {"surface", "machined"}, {"load", "bending"}, {"d", "0.032 m"}, {"R", "0.99"}},
       marin_outputs(0.797777039378, 0.855796759106, 1.0, 0.813892170077, 345.0, 191.707072749, 191707072.749)},
      // Above 1400 MPa the uncorrected limit stays at 700; axial loading needs no diameter.
      {kMarin, {{"Sut", "1600 MPa"}, {"surface", "ground"}, {"load", "axial"}},
       marin_outputs(0.843930899675, 1.0, 0.85, 1.0, 700.0, 502.138885307, 502138885.307)},
      // Exactly 1400 MPa takes 0.5 Sut; kd = 1.5 is the largest factor accepted.
      {kMarin, {{"Sut", "1400 MPa"}, {"surface", "hot-rolled"}, {"load", "axial"}, {"kd", "1.5"}},
       marin_outputs(0.317874641612, 1.0, 0.85, 1.0, 700.0, 283.703117639, 283703117.639)},
      // Axial loading ignores a diameter outside the size-factor range.
      {kMarin, {{"Sut", "1400 MPa"}, {"surface", "hot-rolled"}, {"load", "axial"}, {"d", "1 m"}, {"kd", "1.5"}},
       marin_outputs(0.317874641612, 1.0, 0.85, 1.0, 700.0, 283.703117639, 283703117.639)},
      // 51 mm is the last diameter of the first size law; just above it the second law gives
      // a slightly larger factor.
      {kMarin, {{"Sut", "6.9e+08 Pa"}, {"surface", "machined"}, {"load", "torsion"}, {"d", "0.051 m"}},
       marin_outputs(0.797777039378, 0.814163589651, 0.59, 1.0, 345.0, 132.210003239, 132210003.239)},
      {kMarin, {{"Sut", "6.9e+08 Pa"}, {"surface", "machined"}, {"load", "torsion"}, {"d", "0.0511 m"}},
       marin_outputs(0.797777039378, 0.814244560495, 0.59, 1.0, 345.0, 132.223151893, 132223151.893)},
      // Both ends of the size range are inside it.
      {kMarin, {{"Sut", "6.9e+08 Pa"}, {"surface", "as-forged"}, {"load", "bending"}, {"d", "0.254 m"}, {"R", "0.9"}},
       marin_outputs(0.407299670503, 0.633020906906, 1.0, 0.897475874756, 345.0, 79.8314450555, 79831445.0555)},
      {kMarin, {{"Sut", "6.9e+08 Pa"}, {"surface", "cold-drawn"}, {"load", "bending"}, {"d", "0.00279 m"}},
       marin_outputs(0.797777039378, 1.11107157093, 1.0, 1.0, 345.0, 305.803648996, 305803648.996)},
  };
  for (const Solves& row : rows) expect_solves(row);
}

TEST(MarinEnduranceLimit, Refusals) {
  const std::string name = "Endurance limit with the Marin factors: ";
  auto refused = [&](Inputs inputs, const char* message) {
    expect_refuses({kMarin, std::move(inputs), (name + message + ".").c_str()});
  };
  refused({{"Sut", "0 Pa"}, {"surface", "machined"}, {"load", "bending"}}, "Sut must be a positive number");
  for (const char* R : {"1", "99", "0.4"})
    refused({{"Sut", "690 MPa"}, {"surface", "machined"}, {"load", "axial"}, {"R", R}},
            "the reliability must lie in [0.5, 1) (e.g. 0.99 or 99%)");
  for (const char* kd : {"0", "1.6", "-1"})
    refused({{"Sut", "690 MPa"}, {"surface", "machined"}, {"load", "axial"}, {"kd", kd}, {"kf", "2"}},
            "kd must lie in (0, 1.5]");
  refused({{"Sut", "690 MPa"}, {"surface", "machined"}, {"load", "axial"}, {"kf", "1.6"}}, "kf must lie in (0, 1.5]");
  refused({{"Sut", "690 MPa"}, {"surface", "machined"}, {"load", "torsion"}},
          "the diameter d is needed for bending and torsion (size factor)");
  for (const char* d : {"0.00278 m", "0.2541 m"})
    refused({{"Sut", "690 MPa"}, {"surface", "machined"}, {"load", "bending"}, {"d", d}},
            "the size factor covers 2.79 mm <= d <= 254 mm");
}

// Finish and loading texts are compared exactly; a bad surface and a bad load name only
// the surface, a bad load and a bad reliability only the load.
TEST(MarinEnduranceLimit, ChoiceTextsComparedExactly) {
  EXPECT_EQ(err(marin_endurance_limit(F(6.9e8), S("Machined"), S("Bending"), Value(), F(0.5), F(1.0), F(1.0))),
            py::value_error("surface must be ground, machined, cold-drawn, hot-rolled or as-forged"));
  EXPECT_EQ(err(marin_endurance_limit(F(6.9e8), S("machined"), S("Bending"), Value(), F(99.0), F(1.0), F(1.0))),
            py::value_error("load must be bending, axial or torsion"));
}

TEST(SnLine, StrengthAtALife) {
  const Solves rows[] = {
      // f Sut at the start of the line, Se at its end.
      {kStrength, {{"Sut", "7e+08 Pa"}, {"Se", "3e+08 Pa"}, {"f", "0.85"}, {"N", "1000"}}, {{"Sf_MPa", 595.0}}},
      {kStrength, {{"Sut", "7e+08 Pa"}, {"Se", "3e+08 Pa"}, {"f", "0.85"}, {"N", "50000"}}, {{"Sf_MPa", 403.73354481}}},
      {kStrength, {{"Sut", "7e+08 Pa"}, {"Se", "3e+08 Pa"}, {"f", "0.85"}, {"N", "1000000"}}, {{"Sf_MPa", 300.0}}},
  };
  for (const Solves& row : rows) expect_solves(row);

  const std::string name = "Fatigue strength at a given number of cycles (S-N line): ";
  const std::pair<Inputs, const char*> refusals[] = {
      // A bad Se is found before f and N are looked at.
      {{{"Sut", "7e+08 Pa"}, {"Se", "0 Pa"}, {"f", "2"}, {"N", "1"}}, "Sut and Se must be a positive number"},
      {{{"Sut", "7e+08 Pa"}, {"Se", "3e+08 Pa"}, {"f", "1"}, {"N", "100"}}, "need 0 < f < 1 and f*Sut > Se"},
      {{{"Sut", "7e+08 Pa"}, {"Se", "3e+08 Pa"}, {"f", "0"}, {"N", "1000"}}, "need 0 < f < 1 and f*Sut > Se"},
      {{{"Sut", "7e+08 Pa"}, {"Se", "3e+08 Pa"}, {"f", "1.265"}, {"N", "1000"}}, "need 0 < f < 1 and f*Sut > Se"},
      // f Sut equal to Se.
      {{{"Sut", "6e+08 Pa"}, {"Se", "3e+08 Pa"}, {"f", "0.5"}, {"N", "1000"}}, "need 0 < f < 1 and f*Sut > Se"},
      {{{"Sut", "7e+08 Pa"}, {"Se", "3e+08 Pa"}, {"f", "0.85"}, {"N", "100"}}, "N must lie between 10^3 and 10^6 cycles"},
      {{{"Sut", "7e+08 Pa"}, {"Se", "3e+08 Pa"}, {"f", "0.85"}, {"N", "999.999"}},
       "N must lie between 10^3 and 10^6 cycles"},
      {{{"Sut", "7e+08 Pa"}, {"Se", "3e+08 Pa"}, {"f", "0.85"}, {"N", "1000001"}},
       "N must lie between 10^3 and 10^6 cycles"},
  };
  for (const auto& [inputs, message] : refusals) expect_refuses({kStrength, inputs, (name + message + ".").c_str()});
}

TEST(SnLine, LifeAtAnAmplitude) {
  const Solves rows[] = {
      {kLife, {{"Sut", "7e+08 Pa"}, {"Se", "3e+08 Pa"}, {"f", "0.85"}, {"sa", "4e+08 Pa"}},
       {{"a_MPa", 1180.08333333}, {"b", -0.0991319036696}, {"N", 54912.5701159}, {"log10_N", 4.73967177081}}},
      // One pascal inside either end of the amplitude range: a life just inside 10^3 to 10^6.
      {kLife, {{"Sut", "7e+08 Pa"}, {"Se", "3e+08 Pa"}, {"f", "0.85"}, {"sa", "594999999 Pa"}},
       {{"a_MPa", 1180.08333333}, {"b", -0.0991319036696}, {"N", 1000.00001695}, {"log10_N", 3.00000000736}}},
      {kLife, {{"Sut", "7e+08 Pa"}, {"Se", "3e+08 Pa"}, {"f", "0.85"}, {"sa", "300000001 Pa"}},
       {{"a_MPa", 1180.08333333}, {"b", -0.0991319036696}, {"N", 999999.966375}, {"log10_N", 5.9999999854}}},
  };
  for (const Solves& row : rows) expect_solves(row);

  const std::string name = "Fatigue life from the S-N line (10^3 to 10^6 cycles): ";
  const char* amplitude =
      "the amplitude must lie between Se (infinite life) and f*Sut (low-cycle range below 1000 cycles)";
  const std::pair<Inputs, const char*> refusals[] = {
      {{{"Sut", "7e+08 Pa"}, {"Se", "3e+08 Pa"}, {"f", "1.265"}, {"sa", "0 Pa"}}, "Sut, Se and sa must be a positive number"},
      {{{"Sut", "7e+08 Pa"}, {"Se", "3e+08 Pa"}, {"f", "1.265"}, {"sa", "2.5e+08 Pa"}}, "need 0 < f < 1 and f*Sut > Se"},
      {{{"Sut", "7e+08 Pa"}, {"Se", "3e+08 Pa"}, {"f", "0.85"}, {"sa", "2.5e+08 Pa"}}, amplitude},
      {{{"Sut", "7e+08 Pa"}, {"Se", "3e+08 Pa"}, {"f", "0.85"}, {"sa", "3e+08 Pa"}}, amplitude},
      {{{"Sut", "7e+08 Pa"}, {"Se", "3e+08 Pa"}, {"f", "0.85"}, {"sa", "5.95e+08 Pa"}}, amplitude},
  };
  for (const auto& [inputs, message] : refusals) expect_refuses({kLife, inputs, (name + message + ".").c_str()});
}

}  // namespace endurance_test
}  // namespace me::test
