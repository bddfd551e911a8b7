// Strains of a stress state, strain rosettes and axially loaded bars, through the engine's
// JSON entry.
#include "model_support/solve_client.h"
#include "model_support/solve_rows.h"

namespace me::test {
namespace strain_test {

constexpr const char* kHooke = "generalized_hookes_law";
constexpr const char* kRosette = "strain_rosette";
constexpr const char* kFixedBar = "bar_fixed_at_both_ends";
constexpr const char* kSegments = "axial_bar_segments";

// The worked example's inputs with some of them replaced.
Inputs hooke_inputs(const Inputs& changes) {
  // The base state gives ex = (100 - 0.3 * 50) / 200000 = 425 microstrain, the reference the
  // changed rows are read against.
  return replaced({{"sx", "100 MPa"}, {"sy", "50 MPa"}, {"sz", "0 MPa"}, {"txy", "30 MPa"}, {"tyz", "0 MPa"},
                   {"tzx", "0 MPa"}, {"E", "200 GPa"}, {"nu", "0.3"}},
                  changes);
}

// Expected strains are in microstrain, normal ones first, then shear, then the volumetric strain,
// which is the sum of the three normal strains: 425 + 100 - 225 = 300.
Solves hooke(const Inputs& changes, double ex, double ey, double ez, double gxy, double gyz, double gzx,
             double volumetric) {
  return {kHooke, hooke_inputs(changes),
          {{"ex", ex}, {"ey", ey}, {"ez", ez}, {"gxy", gxy}, {"gyz", gyz}, {"gzx", gzx}, {"volumetric", volumetric}}};
}

// Most rows change one input, so a wrong term shows up in the strains it touches. Shear strain is
// tau * 2 * (1 + nu) / E, so 30 MPa gives 390 and an extra 1 MPa adds 13. An extra 1 MPa on sx
// adds 5 to ex and takes 1.5 from ey and ez. Raising E to 201 GPa scales the strains by 200/201.
TEST(GeneralizedHookesLaw, StrainsInMicrostrain) {
  const Solves rows[] = {
      hooke({}, 425.0, 100.0, -225.0, 390.0, 0.0, 0.0, 300.0),
      hooke({{"sx", "101 MPa"}}, 430.0, 98.5, -226.5, 390.0, 0.0, 0.0, 302.0),
      hooke({{"sz", "1 MPa"}}, 423.5, 98.5, -220.0, 390.0, 0.0, 0.0, 302.0),
      hooke({{"txy", "31 MPa"}}, 425.0, 100.0, -225.0, 403.0, 0.0, 0.0, 300.0),
      hooke({{"tyz", "1 MPa"}}, 425.0, 100.0, -225.0, 390.0, 13.0, 0.0, 300.0),
      hooke({{"E", "201 GPa"}}, 422.885572139, 99.5024875622, -223.880597015, 388.059701493, 0.0, 0.0,
            298.507462687),
      // A negative Poisson's ratio is allowed.
      hooke({{"sy", "100 MPa"}, {"sz", "100 MPa"}, {"txy", "0 MPa"}, {"nu", "-0.5"}}, 1000.0, 1000.0, 1000.0, 0.0,
            0.0, 0.0, 3000.0),
      // The three plain strains sum to round-off, which is snapped to zero.
      hooke({{"sx", "10 MPa"}, {"sy", "-30 MPa"}, {"sz", "20 MPa"}, {"txy", "0 MPa"}}, 65.0, -195.0, 130.0, 0.0,
            0.0, 0.0, 0.0),
      hooke({{"sx", "0 MPa"}, {"sy", "0 MPa"}, {"txy", "0 MPa"}}, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0),
      hooke({{"sy", "0 MPa"}, {"txy", "0 MPa"}, {"nu", "0"}}, 500.0, 0.0, 0.0, 0.0, 0.0, 0.0, 500.0),
  };
  for (const Solves& row : rows) expect_solves(row);
}

// Both ends of the range are excluded: -1 would make the shear modulus E / (2 * (1 + nu)) divide
// by zero, and 0.5 is the incompressible limit. The last row has a bad E and a bad ratio, and the
// message about E shows which is checked first.
TEST(GeneralizedHookesLaw, Refusals) {
  const std::string name = "Generalized Hooke's law: strains from a 3D stress state: ";
  const std::string nu = name + "Poisson's ratio must lie between -1 and 0.5.";
  const std::string E = name + "E must be a positive number.";
  const Refuses rows[] = {
      {kHooke, hooke_inputs({{"nu", "0.6"}}), nu.c_str()},
      {kHooke, hooke_inputs({{"nu", "0.51"}}), nu.c_str()},
      {kHooke, hooke_inputs({{"nu", "0.5"}}), nu.c_str()},
      {kHooke, hooke_inputs({{"nu", "-1"}}), nu.c_str()},
      {kHooke, hooke_inputs({{"E", "0 GPa"}, {"nu", "0.6"}}), E.c_str()},
  };
  for (const Refuses& row : rows) expect_refuses(row);
}

// Gauge readings are plain numbers in microstrain. The outputs must hold eight values in the order
// of names below, because the pointer into them advances without looking at the length.
Solves rosette(const char* ea, const char* eb, const char* ec, const char* E, const char* nu, const char* layout,
               std::initializer_list<double> outputs) {
  const char* names[] = {"ex", "ey", "gxy", "e1", "e2", "theta_p_deg", "s1_MPa", "s2_MPa"};
  Expected expected;
  const double* x = outputs.begin();
  for (const char* name : names) expected.emplace_back(name, *x++);
  return {kRosette, {{"ea", ea}, {"eb", eb}, {"ec", ec}, {"E", E}, {"nu", nu}, {"layout", layout}}, expected};
}

// Rectangular takes ex = ea, ey = ec and gxy = 2 * eb - ea - ec, so 400, 300, -100 gives 300.
// Delta takes ey = (2 * eb + 2 * ec - ea) / 3 = 0 and gxy = 2 * (eb - ec) / sqrt(3) = 461.88 from
// the same readings. The principal strains are 150 plus and minus sqrt(250^2 + 150^2), and the
// stresses follow from plane stress: s1 = E * (e1 + nu * e2) / (1 - nu^2) = 87.71 MPa. Equal
// readings have no preferred direction, and the angle is then reported as 0.
TEST(StrainRosette, RectangularAndDeltaLayouts) {
  const Solves rows[] = {
      rosette("400", "300", "-100", "200 GPa", "0.3", "rectangular",
              {400.0, -100.0, 300.0, 441.547594742, -141.547594742, 15.481878266, 87.7106189713, -1.99633325705}),
      rosette("401", "300", "-100", "200 GPa", "0.3", "rectangular",
              {401.0, -100.0, 299.0, 442.219899904, -141.219899904, 15.4145112185, 87.8799846006, -1.87998460062}),
      // E changes only the stresses.
      rosette("400", "300", "-100", "201 GPa", "0.3", "rectangular",
              {400.0, -100.0, 300.0, 441.547594742, -141.547594742, 15.481878266, 88.1491720662, -2.00631492334}),
      // The choice is matched without regard to case.
      rosette("400", "300", "-100", "200 GPa", "0.3", "Delta",
              {400.0, 0.0, 461.880215352, 505.50504633, -105.50504633, 24.5533026754, 104.143633501, 10.1420807843}),
      rosette("100", "100", "100", "200 GPa", "0.3", "rectangular",
              {100.0, 100.0, 0.0, 100.0, 100.0, 0.0, 28.5714285714, 28.5714285714}),
      rosette("100", "100", "100", "200 GPa", "0.3", "delta",
              {100.0, 100.0, 0.0, 100.0, 100.0, 0.0, 28.5714285714, 28.5714285714}),
      rosette("0", "0", "0", "200 GPa", "0.3", "rectangular", {0, 0, 0, 0, 0, 0, 0, 0}),
      // The larger principal strain along y.
      rosette("-100", "-50", "0", "200 GPa", "0.3", "rectangular",
              {-100.0, 0.0, 0.0, 0.0, -100.0, 90.0, -6.59340659341, -21.978021978}),
      rosette("500", "250", "0", "200 GPa", "0", "rectangular", {500.0, 0.0, 0.0, 500.0, 0.0, 0.0, 100.0, 0.0}),
  };
  for (const Solves& row : rows) expect_solves(row);
}

// The range is narrower than for generalized_hookes_law: a negative ratio is refused here, while 0
// is accepted, as the last solved row above shows.
TEST(StrainRosette, Refusals) {
  const std::string nu = "Strain rosette: strains, principal strains and principal stresses: "
                         "Poisson's ratio must lie in [0, 0.5).";
  for (const char* bad : {"0.51", "0.5", "-0.1"}) {
    const Refuses row = {kRosette,
                         {{"ea", "400"}, {"eb", "300"}, {"ec", "-100"}, {"E", "200 GPa"}, {"nu", bad},
                          {"layout", "rectangular"}},
                         nu.c_str()};
    expect_refuses(row);
  }
  // An unknown layout is checked by its outcome alone; the wording of the message is left open.
  EXPECT_EQ(solve(kRosette, {{"ea", "400"}, {"eb", "300"}, {"ec", "-100"}, {"E", "200 GPa"}, {"nu", "0.3"},
                             {"layout", "star"}})
                .outcome,
            "INVALID_INPUT");
}

// Reactions are in N and are given as magnitudes, while the stresses carry signs: the first part
// is in tension and the second in compression, so stress2 is -RB / A2.
Solves fixed_bar(const Inputs& inputs, double RA, double RB, double stress1, double stress2, double displacement) {
  return {kFixedBar, inputs,
          {{"RA", RA}, {"RB", RB}, {"stress1_MPa", stress1}, {"stress2_MPa", stress2}, {"displacement_mm", displacement}}};
}

// Both parts share length and area, so the moduli alone decide how the load is split.
Inputs two_parts(const char* P, const char* E2) {
  return {{"P", P},      {"L1", "0.4 m"}, {"A1", "500 mm^2"}, {"E1", "200 GPa"},
          {"L2", "0.4 m"}, {"A2", "500 mm^2"}, {"E2", E2}};
}

// Each part has stiffness k = E * A / L, and RA = P * k1 / (k1 + k2). In the second row k1 =
// 400000 and k2 = 56000 N/mm, so RA = 60000 * 400 / 456 = 52631.6 N and the step moves 60000 /
// 456000 = 0.1316 mm. With E2 ten times E1, the first part carries 60000 / 11 N.
TEST(BarFixedAtBothEnds, LoadSharedByStiffness) {
  const Solves rows[] = {
      fixed_bar(two_parts("60 kN", "200 GPa"), 30000.0, 30000.0, 60.0, -60.0, 0.12),
      fixed_bar({{"P", "60 kN"}, {"L1", "0.3 m"}, {"A1", "600 mm^2"}, {"E1", "200 GPa"}, {"L2", "0.5 m"},
                 {"A2", "400 mm^2"}, {"E2", "70 GPa"}},
                52631.5789474, 7368.42105263, 87.7192982456, -18.4210526316, 0.131578947368),
      // The stiffer part takes the larger share.
      fixed_bar(two_parts("60 kN", "2000 GPa"), 5454.54545455, 54545.4545455, 10.9090909091, -109.090909091,
                0.0218181818182),
  };
  for (const Solves& row : rows) expect_solves(row);
}

// One message covers the seven inputs, whichever is at fault. A negative P is refused too, so a
// load in the opposite direction cannot be entered as a sign.
TEST(BarFixedAtBothEnds, EveryInputMustBePositive) {
  const char* message = "Bar fixed at both ends with an axial load at a step: "
                        "P, L1, A1, E1, L2, A2 and E2 must be a positive number.";
  expect_refuses({kFixedBar, two_parts("0 kN", "200 GPa"), message});
  expect_refuses({kFixedBar, two_parts("-60 kN", "200 GPa"), message});
  expect_refuses({kFixedBar, two_parts("60 kN", "0 GPa"), message});
}

// The lists are plain numbers taken as mm, mm^2 and kN, with one entry per segment. The maximum is
// by magnitude, so a bar whose worst stress is -100 MPa reports 100.
Solves segments(const char* lengths, const char* areas, const char* loads, double elongation,
                std::initializer_list<double> N, std::initializer_list<double> stress, double max_stress) {
  return {kSegments,
          {{"lengths", lengths}, {"areas", areas}, {"loads", loads}, {"E", "200 GPa"}},
          {{"elongation_mm", elongation}, {"N_kN", N}, {"stress_MPa", stress}, {"max_abs_stress_MPa", max_stress}}};
}

// The force in a segment is the sum of the loads from its own joint to the last one: -20 + 30 = 10
// kN, then 30 kN. Stresses are 10000 / 400 = 25 and 30000 / 200 = 150 MPa, and the elongation is
// (25 * 300 + 150 * 500) / 200000 = 0.4125 mm. In the last row 3000 * 100 and -1000 * 300 cancel.
TEST(AxialBarSegments, ForcesStressesAndElongation) {
  const Solves rows[] = {
      segments("300, 500", "400, 200", "-20, 30", 0.4125, {10.0, 30.0}, {25.0, 150.0}, 150.0),
      segments("1000", "100", "10", 0.5, {10.0}, {100.0}, 100.0),
      // A segment without force is no error; a negative elongation is a shortening.
      segments("300, 500", "400, 200", "20, -20", -0.25, {0.0, -20.0}, {0.0, -100.0}, 100.0),
      // The exactly rounded sum of 0.1, 0.2 and -0.3 is a residue that snaps to zero.
      segments("100, 100, 100", "100, 100, 100", "0.1, 0.2, -0.3", -0.002, {0.0, -0.1, -0.3}, {0.0, -1.0, -3.0},
               3.0),
      // Opposite deformations that cancel give exactly zero.
      segments("100, 300", "0.1, 0.7", "1.0, -0.7", 0.0, {0.3, -0.7}, {3000.0, -1000.0}, 3000.0),
  };
  for (const Solves& row : rows) expect_solves(row);
}

// A single segment without force is accepted above, but a bar with no force in any segment is
// refused.
TEST(AxialBarSegments, Refusals) {
  const std::string name = "Stepped bar under axial loads at its joints: ";
  const std::string lists = name + "lengths, areas and loads must have the same number of entries (one per segment).";
  const std::string balance = name + "the loads balance to zero in every segment.";
  const std::string E = name + "E must be a positive number.";
  const std::string geometry = name + "every length and area must be a positive number.";
  // The message is taken by reference because c_str() points into it; a by-value copy would end
  // with the lambda and leave that pointer dangling. Inside the lambda E is the modulus text,
  // while outside it names the expected message.
  auto row = [](const char* lengths, const char* areas, const char* loads, const char* E, const std::string& m) {
    return Refuses{kSegments, {{"lengths", lengths}, {"areas", areas}, {"loads", loads}, {"E", E}}, m.c_str()};
  };
  // The next two rows shorten a different list each, so comparing just one pair of lengths would
  // not pass both.
  expect_refuses(row("300, 500", "400", "-20, 30", "200 GPa", lists));
  expect_refuses(row("300, 500", "400, 200", "-20", "200 GPa", lists));
  expect_refuses(row("300", "400", "0", "200 GPa", balance));
  expect_refuses(row("300, 500", "400", "-20, 30", "0 GPa", E));  // E is checked first
  // A zero length and a negative area share one message, and both sit in the second entry, so a
  // check of the first segment alone would miss them.
  expect_refuses(row("300, 0", "400, 200", "-20, 30", "200 GPa", geometry));
  expect_refuses(row("300, 500", "400, -200", "-20, 30", "200 GPa", geometry));
}

}  // namespace strain_test
}  // namespace me::test
