// The vibration capabilities end to end: solve requests through
// solve_json with the built-in model, read back from the response text.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "entries/solve_json.h"
#include "json/reader.h"
#include "lib/model.h"
#include "model_support/solve_client.h"
#include "model_support/solve_rows.h"

namespace me::test {
namespace solve_test {

// The structured example of each capability.
TEST(VibrationsSolve, WorkedExamples) {
  // Several rows can be checked by hand. The forced vibration runs at omega_n = 20, so X = F0 / (c
  // omega) = 100 / 800 = 0.125, five times the static 100 / 4000. The unbalance force is 0.5 *
  // 0.05 * 100^2 = 250 N, and with k - M omega^2 = -600000 the amplitude is 250 / 600000 m. The
  // isolator has r^2 = 1 + 1 / 0.1 = 11 and k = 200 * 157.08^2 / 11. The rotors give omega =
  // sqrt(30000 * 8 / 12) = 141.42, with the node at 1.2 * 6 / 8 = 0.9 from the first.
  const RequestSolves rows[] = {
      {"sdof_natural_frequency", R"("m":"20 kg","k":"8000 N/m")",
       {{"omega_n", 20.0}, {"f_n", 3.18309886184}, {"period", 0.314159265359}, {"static_deflection_mm", 24.516625}},
       "omega_n"},
      {"damped_sdof_parameters", R"("m":"10 kg","c":"40 kg/s","k":"4000 N/m")",
       {{"omega_n", 20.0}, {"zeta", 0.1}, {"omega_d", 19.8997487421}, {"f_d", 3.1671433786}, {"c_critical", 400.0},
        {"log_decrement", 0.6314838834}, {"regime", "underdamped"}},
       "zeta"},
      {"sdof_free_response", R"("m":"1 kg","c":"2 kg/s","k":"100 N/m","x0":"0.01 m","v0":"0 m/s","t":"0.5 s")",
       {{"x", 0.000985506676186}, {"x_mm", 0.985506676186}, {"v", 0.0588696793501}},
       "x"},
      {"forced_vibration_amplitude", R"("m":"10 kg","c":"40 kg/s","k":"4000 N/m","F0":"100 N","omega":"20 rad/s")",
       {{"X", 0.125}, {"X_mm", 125.0}, {"phase_deg", 90.0}, {"magnification", 5.0}, {"r", 1.0}},
       "X"},
      {"rotating_unbalance_response",
       R"("M":"100 kg","mu":"0.5 kg","e":"0.05 m","k":"400000 N/m","c":"0 kg/s","omega":"100 rad/s")",
       {{"X", 0.000416666666667}, {"X_mm", 0.416666666667}, {"F_transmitted", 166.666666667}, {"F_unbalance", 250.0}},
       "X"},
      {"vibration_transmissibility", R"("zeta":0,"r":2)",
       {{"TR", 0.333333333333}, {"isolation_percent", 66.6666666667}}, "TR"},
      {"vibration_isolator_design", R"("m":"200 kg","omega":"157.08 rad/s","TR":0.1)",
       {{"k", 448620.48}, {"f_n", 7.53780124106}, {"r", 3.31662479036}, {"static_deflection_mm", 4.3719136496}},
       "k"},
      {"two_rotor_torsional_vibration", R"("J1":"2 kg*m^2","J2":"6 kg*m^2","kt":"30000 N*m/rad","L":"1.2 m")",
       {{"omega", 141.421356237}, {"f", 22.5079079039}, {"amplitude_ratio", -0.333333333333}, {"node_from_rotor1", 0.9}},
       "omega"},
      // No length: no node.
      {"two_rotor_torsional_vibration", R"("J1":"2 kg*m^2","J2":"6 kg*m^2","kt":"30000 N*m/rad")",
       {{"omega", 141.421356237}, {"f", 22.5079079039}, {"amplitude_ratio", -0.333333333333}},
       "omega"},
      {"beam_natural_frequency",
       R"("E":"2e+11 Pa","I":"1e-08 m^4","rho":"7850 kg/m^3","A":"0.001 m^2","L":"2 m","ends":"simply-supported")",
       {{"beta_L", 3.14159265359}, {"omega", 39.384009137}, {"f", 6.26815973292}},
       "omega"},
      {"shaft_critical_speed_single_disk", R"("m":"50 kg","E":"2e+11 Pa","I":"2e-07 m^4","L":"1 m","a":"0.5 m")",
       {{"k", 1920000.0}, {"omega_cr", 195.959179423}, {"N_cr_rpm", 1871.27232296},
        {"static_deflection_mm", 0.255381510417}},
       "omega_cr"},
      {"dunkerley_critical_speed", R"("masses":"50","positions":"0.5","L":"1 m","E":"2e+11 Pa","I":"2e-07 m^4")",
       {{"omega_cr", 195.959179423}, {"N_cr_rpm", 1871.27232296}},
       "omega_cr"},
  };
  for (const RequestSolves& row : rows) expect_solves(row);
}

// List outputs come back entry by entry.
TEST(VibrationsSolve, ChainListsOfFrequencies) {
  // With the wall spring first, the stiffness matrix is {3000, -1000; -1000, 1000}. The masses 2
  // and 1 then give 2 s^2 - 5000 s + 2000000 = 0 for s = omega^2, so s is 500 or 2000 and omega is
  // 22.36 or 44.72 rad/s. At s = 500 the first mass moves half as far as the second, which is the
  // mode {0.5, 1}.
  Response r = solve(request("mdof_spring_mass_chain", R"("masses":"2, 1","springs":"2000, 1000","ends":"fixed-free")"));
  ASSERT_EQ(r.outcome, "SOLVED") << r.message;
  ASSERT_EQ(r.values.size(), 3u);
  // The outputs are matched by position, so this table has to keep the order in which the response
  // lists them, and the size check above has to stay ahead of the loop that indexes them.
  const std::pair<const char*, std::vector<double>> expected[] = {
      {"omega", {22.360679775, 44.72135955}}, {"f_Hz", {3.55881271709, 7.11762543417}}, {"mode1", {0.5, 1.0}}};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(r.values[i].first, expected[i].first);
    // as_array gives a pointer that is tested before use, so an output that came back as a single
    // number fails here with its name instead of being dereferenced. The length is asserted next
    // for the same reason: the inner loop indexes the expected vector by the size of the returned
    // list.
    const mk::json::Array* list = r.values[i].second.as_array();
    ASSERT_TRUE(list) << expected[i].first;
    ASSERT_EQ(list->size(), expected[i].second.size());
    // Exact comparison works because the expected literals are already rounded to 12 significant
    // digits, as the response values must be. The square root of 500 is 22.3606797749978..., which
    // is compared as 22.360679775. A change in how many digits the response carries would break
    // this line without any change in the physics.
    for (std::size_t j = 0; j < list->size(); ++j) EXPECT_EQ(*(*list)[j].as_number()->as_f64(), expected[i].second[j]);
  }
}

// Rayleigh's deflections and the whirling speeds are lists even for one disk.
TEST(VibrationsSolve, ShaftListsOfSpeeds) {
  // The same two-disk layout that the direct tests use, now with its lists written as
  // comma-separated text and E in GPa. The speed and the deflections must therefore equal the
  // direct results to the last printed digit.
  Response rayleigh = solve(request("rayleigh_critical_speed",
                                    R"("masses":"40, 25","positions":"0.4, 0.9","L":"1.2 m","E":"200 GPa","I":"3e-7 m^4")"));
  ASSERT_EQ(rayleigh.outcome, "SOLVED") << rayleigh.message;
  // The single value of the response is the critical speed in rad/s, even though the capability
  // also returns a list. The deflections are read from the third output below, after omega_cr and
  // N_cr_rpm.
  EXPECT_EQ(rayleigh.value, 198.504656973);
  ASSERT_EQ(rayleigh.values.size(), 3u);
  const mk::json::Array* deflections = rayleigh.values[2].second.as_array();
  ASSERT_TRUE(deflections);
  ASSERT_EQ(deflections->size(), 2u);
  // The deflections follow the order of the masses in the request, so the 40 kg disk at 0.4 m
  // comes first and sags further than the 25 kg disk at 0.9 m.
  EXPECT_EQ(*(*deflections)[0].as_number()->as_f64(), 0.267004206713);
  EXPECT_EQ(*(*deflections)[1].as_number()->as_f64(), 0.212409314931);

  // The masses and positions here are each one number with no comma, which must still be read as a
  // list of one entry. The output has to keep the list shape too, so a caller can handle one disk
  // and ten in the same way. The speed is the closed-form 195.96 rad/s of a single disk at
  // mid-span.
  Response whirling = solve(request("shaft_whirling_speeds", R"("masses":"50","positions":"0.5","L":"1 m","E":"2e+11 Pa","I":"2e-07 m^4")"));
  ASSERT_EQ(whirling.outcome, "SOLVED") << whirling.message;
  ASSERT_EQ(whirling.values.size(), 2u);
  const mk::json::Array* omega = whirling.values[0].second.as_array();
  ASSERT_TRUE(omega);
  ASSERT_EQ(omega->size(), 1u);
  EXPECT_EQ(*(*omega)[0].as_number()->as_f64(), 195.959179423);
}

// The documented forms as the user writes them, in everyday units: each solves, and each of
// its checks, which changes one input, solves to different outputs.
using Form = DocumentedForm<std::string>;

// Each form carries its own list of variants, and each variant differs from the form in one input.
// An input that was dropped or ignored on the way to the procedure would leave the outputs as they
// were, which is what the variants are there to expose. When a form's numbers change, its variants
// have to change with it, or they would differ in more than one input. The layout variants are
// kept in shared vectors because three capabilities take the same inputs.
TEST(VibrationsSolve, DocumentedFormsAndTheirChecks) {
  // The disk layouts' checks, the same for the three capabilities that read a layout. Moving
  // the second disk to 1.33 m puts it off the 1.2 m span: that check is refused.
  const std::vector<std::string> two_disks = {
      R"("E":"200 GPa","I":"3e-7 m^4","L":"1.2 m","masses":"41, 25","positions":"0.4, 0.9")",
      R"("E":"200 GPa","I":"3e-7 m^4","L":"1.2 m","masses":"40, 26","positions":"0.4, 0.9")",
      R"("E":"200 GPa","I":"3e-7 m^4","L":"1.2 m","masses":"40, 25","positions":"0.65, 0.9")",
      R"("E":"200 GPa","I":"3e-7 m^4","L":"1.2 m","masses":"40, 25","positions":"0.4, 1.33")",
      R"("E":"200 GPa","I":"3e-7 m^4","L":"1.74 m","masses":"40, 25","positions":"0.4, 0.9")",
      R"("E":"201 GPa","I":"3e-7 m^4","L":"1.2 m","masses":"40, 25","positions":"0.4, 0.9")",
      R"("E":"200 GPa","I":"4e-7 m^4","L":"1.2 m","masses":"40, 25","positions":"0.4, 0.9")",
  };
  // The counterpart for one disk, starting from 50 kg at 0.5 m on a 1 m span. Every variant stays
  // a valid layout: the moved disk at 0.79 m is still between the bearings, and the longer span of
  // 2 m only leaves the disk off centre. That is why the forms using this vector name no refusal
  // text, unlike those using the two-disk vector.
  const std::vector<std::string> one_disk = {
      R"("E":"200 GPa","I":"2e-7 m^4","L":"1 m","masses":"51","positions":"0.5")",
      R"("E":"200 GPa","I":"2e-7 m^4","L":"1 m","masses":"50","positions":"0.79")",
      R"("E":"200 GPa","I":"2e-7 m^4","L":"2 m","masses":"50","positions":"0.5")",
      R"("E":"201 GPa","I":"2e-7 m^4","L":"1 m","masses":"50","positions":"0.5")",
      R"("E":"200 GPa","I":"3e-7 m^4","L":"1 m","masses":"50","positions":"0.5")",
  };
  // The rows cover both sides of the main case splits. For the free response, m = 1 and k = 100
  // give a critical damping of 2 * sqrt(100) = 20, so c = 2 is underdamped and c = 20 exactly
  // critical; its variants leave that boundary, c = 21 becoming overdamped and k = 101
  // underdamped. The text "between the bearings" belongs to the forms whose variants include a
  // disk beyond the span. The final true is set for the chain and the whirling speeds, whose
  // outputs are all lists; Rayleigh also returns a list but has scalar speeds beside it.
  const Form forms[] = {
      {"sdof_natural_frequency", R"("k":"8 kN/m","m":"20 kg")",
       {R"("k":"8 kN/m","m":"21 kg")", R"("k":"9 kN/m","m":"20 kg")"}},
      {"sdof_natural_frequency", R"("k":"8000 N/m","m":"20 kg")",
       {R"("k":"8000 N/m","m":"21 kg")", R"("k":"8001 N/m","m":"20 kg")"}},
      {"damped_sdof_parameters", R"("c":"40 N*s/m","k":"4000 N/m","m":"10 kg")",
       {R"("c":"40 N*s/m","k":"4000 N/m","m":"11 kg")", R"("c":"41 N*s/m","k":"4000 N/m","m":"10 kg")",
        R"("c":"40 N*s/m","k":"4001 N/m","m":"10 kg")"}},
      {"damped_sdof_parameters", R"("c":"800 N*s/m","k":"4000 N/m","m":"10 kg")",
       {R"("c":"800 N*s/m","k":"4000 N/m","m":"11 kg")", R"("c":"801 N*s/m","k":"4000 N/m","m":"10 kg")",
        R"("c":"800 N*s/m","k":"4001 N/m","m":"10 kg")"}},
      {"sdof_free_response", R"("c":"2 N*s/m","k":"100 N/m","m":"1 kg","t":"0.5 s","v0":"0 m/s","x0":"10 mm")",
       {R"("c":"2 N*s/m","k":"100 N/m","m":"2 kg","t":"0.5 s","v0":"0 m/s","x0":"10 mm")",
        R"("c":"3 N*s/m","k":"100 N/m","m":"1 kg","t":"0.5 s","v0":"0 m/s","x0":"10 mm")",
        R"("c":"2 N*s/m","k":"101 N/m","m":"1 kg","t":"0.5 s","v0":"0 m/s","x0":"10 mm")",
        R"("c":"2 N*s/m","k":"100 N/m","m":"1 kg","t":"0.5 s","v0":"0 m/s","x0":"11 mm")",
        R"("c":"2 N*s/m","k":"100 N/m","m":"1 kg","t":"0.5 s","v0":"1 m/s","x0":"10 mm")",
        R"("c":"2 N*s/m","k":"100 N/m","m":"1 kg","t":"0.79 s","v0":"0 m/s","x0":"10 mm")"}},
      {"sdof_free_response", R"("c":"20 N*s/m","k":"100 N/m","m":"1 kg","t":"0.1 s","v0":"0 m/s","x0":"10 mm")",
       {R"("c":"20 N*s/m","k":"100 N/m","m":"2 kg","t":"0.1 s","v0":"0 m/s","x0":"10 mm")",
        R"("c":"21 N*s/m","k":"100 N/m","m":"1 kg","t":"0.1 s","v0":"0 m/s","x0":"10 mm")",
        R"("c":"20 N*s/m","k":"101 N/m","m":"1 kg","t":"0.1 s","v0":"0 m/s","x0":"10 mm")",
        R"("c":"20 N*s/m","k":"100 N/m","m":"1 kg","t":"0.1 s","v0":"0 m/s","x0":"11 mm")",
        R"("c":"20 N*s/m","k":"100 N/m","m":"1 kg","t":"0.1 s","v0":"1 m/s","x0":"10 mm")",
        R"("c":"20 N*s/m","k":"100 N/m","m":"1 kg","t":"0.24 s","v0":"0 m/s","x0":"10 mm")"}},
      {"forced_vibration_amplitude", R"("F0":"100 N","c":"40 N*s/m","k":"4000 N/m","m":"10 kg","omega":"15 rad/s")",
       {R"("F0":"100 N","c":"40 N*s/m","k":"4000 N/m","m":"11 kg","omega":"15 rad/s")",
        R"("F0":"100 N","c":"41 N*s/m","k":"4000 N/m","m":"10 kg","omega":"15 rad/s")",
        R"("F0":"100 N","c":"40 N*s/m","k":"4001 N/m","m":"10 kg","omega":"15 rad/s")",
        R"("F0":"101 N","c":"40 N*s/m","k":"4000 N/m","m":"10 kg","omega":"15 rad/s")",
        R"("F0":"100 N","c":"40 N*s/m","k":"4000 N/m","m":"10 kg","omega":"16 rad/s")"}},
      {"forced_vibration_amplitude", R"("F0":"100 N","c":"40 N*s/m","k":"4000 N/m","m":"10 kg","omega":"20 rad/s")",
       {R"("F0":"100 N","c":"40 N*s/m","k":"4000 N/m","m":"11 kg","omega":"20 rad/s")",
        R"("F0":"100 N","c":"41 N*s/m","k":"4000 N/m","m":"10 kg","omega":"20 rad/s")",
        R"("F0":"100 N","c":"40 N*s/m","k":"4001 N/m","m":"10 kg","omega":"20 rad/s")",
        R"("F0":"101 N","c":"40 N*s/m","k":"4000 N/m","m":"10 kg","omega":"20 rad/s")",
        R"("F0":"100 N","c":"40 N*s/m","k":"4000 N/m","m":"10 kg","omega":"21 rad/s")"}},
      {"rotating_unbalance_response",
       R"("M":"100 kg","c":"1 kN*s/m","e":"50 mm","k":"400 kN/m","mu":"0.5 kg","omega":"1200 rpm")",
       {R"("M":"101 kg","c":"1 kN*s/m","e":"50 mm","k":"400 kN/m","mu":"0.5 kg","omega":"1200 rpm")",
        R"("M":"100 kg","c":"1 kN*s/m","e":"50 mm","k":"400 kN/m","mu":"0.79 kg","omega":"1200 rpm")",
        R"("M":"100 kg","c":"1 kN*s/m","e":"51 mm","k":"400 kN/m","mu":"0.5 kg","omega":"1200 rpm")",
        R"("M":"100 kg","c":"1 kN*s/m","e":"50 mm","k":"401 kN/m","mu":"0.5 kg","omega":"1200 rpm")",
        R"("M":"100 kg","c":"2 kN*s/m","e":"50 mm","k":"400 kN/m","mu":"0.5 kg","omega":"1200 rpm")",
        R"("M":"100 kg","c":"1 kN*s/m","e":"50 mm","k":"400 kN/m","mu":"0.5 kg","omega":"1201 rpm")"}},
      {"rotating_unbalance_response",
       R"("M":"100 kg","c":"0 N*s/m","e":"50 mm","k":"400 kN/m","mu":"0.5 kg","omega":"100 rad/s")",
       {R"("M":"101 kg","c":"0 N*s/m","e":"50 mm","k":"400 kN/m","mu":"0.5 kg","omega":"100 rad/s")",
        R"("M":"100 kg","c":"0 N*s/m","e":"50 mm","k":"400 kN/m","mu":"0.79 kg","omega":"100 rad/s")",
        R"("M":"100 kg","c":"0 N*s/m","e":"51 mm","k":"400 kN/m","mu":"0.5 kg","omega":"100 rad/s")",
        R"("M":"100 kg","c":"0 N*s/m","e":"50 mm","k":"401 kN/m","mu":"0.5 kg","omega":"100 rad/s")",
        R"("M":"100 kg","c":"1 N*s/m","e":"50 mm","k":"400 kN/m","mu":"0.5 kg","omega":"100 rad/s")",
        R"("M":"100 kg","c":"0 N*s/m","e":"50 mm","k":"400 kN/m","mu":"0.5 kg","omega":"101 rad/s")"}},
      {"vibration_transmissibility", R"("r":2.5,"zeta":0.1)", {R"("r":2.5,"zeta":0.24)", R"("r":3.53,"zeta":0.1)"}},
      {"vibration_transmissibility", R"("r":2.0,"zeta":0.0)", {R"("r":2.0,"zeta":1.0)", R"("r":3.0,"zeta":0.0)"}},
      {"vibration_isolator_design", R"("TR":0.1,"m":"200 kg","omega":"1500 rpm")",
       {R"("TR":0.1,"m":"201 kg","omega":"1500 rpm")", R"("TR":0.1,"m":"200 kg","omega":"1501 rpm")",
        R"("TR":0.24,"m":"200 kg","omega":"1500 rpm")", R"("TR":0.11,"m":"200 kg","omega":"1500 rpm")"}},
      {"two_rotor_torsional_vibration", R"("J1":"2 kg*m^2","J2":"6 kg*m^2","L":"1.2 m","kt":"30 kN*m/rad")",
       {R"("J1":"3 kg*m^2","J2":"6 kg*m^2","L":"1.2 m","kt":"30 kN*m/rad")",
        R"("J1":"2 kg*m^2","J2":"7 kg*m^2","L":"1.2 m","kt":"30 kN*m/rad")",
        R"("J1":"2 kg*m^2","J2":"6 kg*m^2","L":"1.2 m","kt":"31 kN*m/rad")",
        R"("J1":"2 kg*m^2","J2":"6 kg*m^2","L":"1.74 m","kt":"30 kN*m/rad")"}},
      {"mdof_spring_mass_chain", R"("ends":"fixed-free","masses":"2, 1","springs":"2000, 1000")",
       {R"("ends":"fixed-free","masses":"3, 1","springs":"2000, 1000")",
        R"("ends":"fixed-free","masses":"2, 2","springs":"2000, 1000")",
        R"("ends":"fixed-free","masses":"2, 1","springs":"2001, 1000")",
        R"("ends":"fixed-free","masses":"2, 1","springs":"2000, 1001")"},
       {}, nullptr, true},
      {"beam_natural_frequency",
       R"("A":"1e-4 m^2","E":"200 GPa","I":"8.33e-10 m^4","L":"1 m","ends":"cantilever","rho":"7850 kg/m^3")",
       {R"("A":"1e-4 m^2","E":"201 GPa","I":"8.33e-10 m^4","L":"1 m","ends":"cantilever","rho":"7850 kg/m^3")",
        R"("A":"1e-4 m^2","E":"200 GPa","I":"11.512e-10 m^4","L":"1 m","ends":"cantilever","rho":"7850 kg/m^3")",
        R"("A":"1e-4 m^2","E":"200 GPa","I":"8.33e-10 m^4","L":"1 m","ends":"cantilever","rho":"7851 kg/m^3")",
        R"("A":"2e-4 m^2","E":"200 GPa","I":"8.33e-10 m^4","L":"1 m","ends":"cantilever","rho":"7850 kg/m^3")",
        R"("A":"1e-4 m^2","E":"200 GPa","I":"8.33e-10 m^4","L":"2 m","ends":"cantilever","rho":"7850 kg/m^3")"}},
      {"beam_natural_frequency",
       R"("A":"1000 mm^2","E":"200 GPa","I":"1e-8 m^4","L":"2 m","ends":"simply-supported","rho":"7850 kg/m^3")",
       {R"("A":"1000 mm^2","E":"201 GPa","I":"1e-8 m^4","L":"2 m","ends":"simply-supported","rho":"7850 kg/m^3")",
        R"("A":"1000 mm^2","E":"200 GPa","I":"2e-8 m^4","L":"2 m","ends":"simply-supported","rho":"7850 kg/m^3")",
        R"("A":"1000 mm^2","E":"200 GPa","I":"1e-8 m^4","L":"2 m","ends":"simply-supported","rho":"7851 kg/m^3")",
        R"("A":"1001 mm^2","E":"200 GPa","I":"1e-8 m^4","L":"2 m","ends":"simply-supported","rho":"7850 kg/m^3")",
        R"("A":"1000 mm^2","E":"200 GPa","I":"1e-8 m^4","L":"3 m","ends":"simply-supported","rho":"7850 kg/m^3")"}},
      {"shaft_critical_speed_single_disk", R"("E":"200 GPa","I":"2e-7 m^4","L":"1 m","a":"0.4 m","m":"50 kg")",
       {R"("E":"200 GPa","I":"2e-7 m^4","L":"1 m","a":"0.4 m","m":"51 kg")",
        R"("E":"201 GPa","I":"2e-7 m^4","L":"1 m","a":"0.4 m","m":"50 kg")",
        R"("E":"200 GPa","I":"3e-7 m^4","L":"1 m","a":"0.4 m","m":"50 kg")",
        R"("E":"200 GPa","I":"2e-7 m^4","L":"2 m","a":"0.4 m","m":"50 kg")",
        R"("E":"200 GPa","I":"2e-7 m^4","L":"1 m","a":"0.65 m","m":"50 kg")"}},
      {"shaft_critical_speed_single_disk", R"("E":"200 GPa","I":"2e-7 m^4","L":"1 m","a":"0.5 m","m":"50 kg")",
       {R"("E":"200 GPa","I":"2e-7 m^4","L":"1 m","a":"0.5 m","m":"51 kg")",
        R"("E":"201 GPa","I":"2e-7 m^4","L":"1 m","a":"0.5 m","m":"50 kg")",
        R"("E":"200 GPa","I":"3e-7 m^4","L":"1 m","a":"0.5 m","m":"50 kg")",
        R"("E":"200 GPa","I":"2e-7 m^4","L":"2 m","a":"0.5 m","m":"50 kg")",
        R"("E":"200 GPa","I":"2e-7 m^4","L":"1 m","a":"0.79 m","m":"50 kg")"}},
      {"dunkerley_critical_speed", R"("E":"200 GPa","I":"3e-7 m^4","L":"1.2 m","masses":"40, 25","positions":"0.4, 0.9")",
       two_disks, {}, "between the bearings"},
      {"dunkerley_critical_speed", R"("E":"200 GPa","I":"2e-7 m^4","L":"1 m","masses":"50","positions":"0.5")",
       one_disk},
      {"rayleigh_critical_speed", R"("E":"200 GPa","I":"3e-7 m^4","L":"1.2 m","masses":"40, 25","positions":"0.4, 0.9")",
       two_disks, {}, "between the bearings"},
      {"rayleigh_critical_speed", R"("E":"200 GPa","I":"2e-7 m^4","L":"1 m","masses":"50","positions":"0.5")",
       one_disk},
      {"shaft_whirling_speeds", R"("E":"200 GPa","I":"3e-7 m^4","L":"1.2 m","masses":"40, 25","positions":"0.4, 0.9")",
       two_disks, {}, "between the bearings", true},
      {"shaft_whirling_speeds", R"("E":"200 GPa","I":"2e-7 m^4","L":"1 m","masses":"50","positions":"0.5")",
       one_disk, {}, nullptr, true},
  };
  // Each form is independent of the others, so rows can be added or reordered freely as long as
  // the variants stay paired with their own form.
  for (const Form& form : forms) expect_form(form);
}

TEST(VibrationsSolve, EverydayUnitsMatchTheSIExamples) {
  // The two requests state the same spring, since 8 kN/m is 8000 N/m. Units have to be converted
  // before the procedure runs, because it works on plain numbers and a bare 8 would give a
  // frequency smaller by a factor of sqrt(1000).
  Response si = solve(request("sdof_natural_frequency", R"("m":"20 kg","k":"8000 N/m")"));
  Response everyday = solve(request("sdof_natural_frequency", R"("m":"20 kg","k":"8 kN/m")"));
  ASSERT_EQ(everyday.outcome, "SOLVED");
  // The outputs are compared as texts with each other, not with literals, so this line holds the
  // two ways of writing a request together even if the format of the numbers changes.
  EXPECT_EQ(output_texts(everyday), output_texts(si));
  // 10 mm is the 0.01 m of the structured example.
  expect_solves({"sdof_free_response", R"("m":"1 kg","c":"20 N*s/m","k":"100 N/m","x0":"10 mm","v0":"0 m/s","t":"0.1 s")",
                 {{"x", 0.00735758882343}, {"x_mm", 7.35758882343}, {"v", -0.0367879441171}},
                 "x"});
}

// A refusal reaches the user as the capability's title, a colon, the procedure's own message and a
// full stop. The procedures' messages carry neither title nor full stop, as the direct tests show,
// so rewording a message in a procedure means changing it both there and here.
TEST(VibrationsSolve, RefusalsNameTheCapability) {
  // Most rows break one rule of one capability. The unbalance row makes the rotating mass 200 kg
  // of a 100 kg machine, and the chain row gives two masses but one spring, where a fixed-free
  // chain needs one spring per mass. The two rows with t = 1e308 pass the sign and finiteness
  // checks, but the natural frequency of 10 rad/s would make the phase about 1e309, above the
  // largest double of about 1.8e308. They are run with and without damping, because the undamped
  // motion has no decay to bring it to zero.
  const RequestRefusal rows[] = {
      {"sdof_natural_frequency", R"("m":"0 kg","k":"8000 N/m")",
       "Natural frequency of a spring-mass system: m and k must be a positive number."},
      {"damped_sdof_parameters", R"("m":"10 kg","c":"-40 kg/s","k":"4000 N/m")",
       "Damping ratio, damped frequency and logarithmic decrement: c must be zero or positive."},
      {"sdof_free_response", R"("m":"1 kg","c":"2 kg/s","k":"100 N/m","x0":"0.01 m","v0":"0 m/s","t":"-1 s")",
       "Free vibration response of a damped spring-mass system: c and t must be zero or positive."},
      // A time whose phase passes the largest double: no domain error of a cosine.
      {"sdof_free_response", R"("m":"1 kg","c":"2 kg/s","k":"100 N/m","x0":"0.01 m","v0":"0 m/s","t":"1e308 s")",
       "Free vibration response of a damped spring-mass system: the inputs give a value beyond the range of numbers."},
      {"sdof_free_response", R"("m":"1 kg","c":"0 kg/s","k":"100 N/m","x0":"0.01 m","v0":"0 m/s","t":"1e308 s")",
       "Free vibration response of a damped spring-mass system: the inputs give a value beyond the range of numbers."},
      {"forced_vibration_amplitude", R"("m":"10 kg","c":"0 N*s/m","k":"4000 N/m","F0":"100 N","omega":"20 rad/s")",
       "Steady-state response to a harmonic force: undamped resonance: the amplitude grows without bound."},
      {"rotating_unbalance_response",
       R"("M":"100 kg","mu":"200 kg","e":"50 mm","k":"400 kN/m","c":"0 N*s/m","omega":"100 rad/s")",
       "Vibration due to rotating unbalance: the unbalanced mass must be part of the total mass M."},
      {"vibration_transmissibility", R"("zeta":0,"r":1)",
       "Force (or base-motion) transmissibility of a vibration isolator: undamped resonance: the transmissibility "
       "is unbounded."},
      {"vibration_isolator_design", R"("m":"200 kg","omega":"1500 rpm","TR":1.5)",
       "Stiffness of an undamped isolator for a target transmissibility: the target transmissibility must lie "
       "strictly between 0 and 1."},
      {"two_rotor_torsional_vibration", R"("J1":"0 kg*m^2","J2":"6 kg*m^2","kt":"30000 N*m/rad")",
       "Torsional natural frequency of a two-rotor system: J1, J2 and kt must be a positive number."},
      {"mdof_spring_mass_chain", R"("masses":"2, 1","springs":"2000","ends":"fixed-free")",
       "Natural frequencies and first mode of a spring-mass chain: a fixed-free chain of 2 masses needs 2 springs "
       "(wall spring first)."},
      {"shaft_critical_speed_single_disk", R"("m":"50 kg","E":"200 GPa","I":"2e-7 m^4","L":"1 m","a":"1.5 m")",
       "Critical speed of a shaft carrying one disk: the disk must sit between the bearings (0 < a < L)."},
      {"rayleigh_critical_speed", R"("masses":"50, 20","positions":"0.5","L":"1 m","E":"200 GPa","I":"2e-7 m^4")",
       "First critical speed of a shaft with several disks (Rayleigh): masses and positions must be lists of the "
       "same length (1 to 10 entries)."},
      {"shaft_whirling_speeds", R"("masses":"50, 20","positions":"0.5, 0.5","L":"1 m","E":"200 GPa","I":"2e-7 m^4")",
       "All critical (whirling) speeds of a shaft with several disks: two disks at one position: combine them."},
  };
  for (const RequestRefusal& row : rows) expect_refused(row);
}

// Separates a request that lacks something from one whose values cannot be used. The beam's n is
// optional, as other requests here omit it, but n = 9 is given and out of range, so it is invalid
// and not missing. In the last case k m = 1e-400 is below the smallest double and becomes zero, so
// the damping ratio would divide by a critical damping of zero. The direct call reports a
// ZeroDivision error there, and the request must turn it into an ordinary outcome.
TEST(VibrationsSolve, MissingInputsAndRuntimeFaults) {
  // The stiffness is left out, and the answer must ask for it instead of assuming a value.
  EXPECT_EQ(solve(request("sdof_natural_frequency", R"("m":"20 kg")")).outcome, "NEEDS_INPUT");
  // A mode outside 1 to 6 is refused before the procedure runs.
  EXPECT_EQ(solve(request("beam_natural_frequency",
                          R"("E":"200 GPa","I":"1e-8 m^4","rho":"7850 kg/m^3","A":"1000 mm^2","L":"2 m","ends":"cantilever","n":9)"))
                .outcome,
            "INVALID_INPUT");
  // Both kt and L are absent, but only kt can cause this outcome: the worked examples solve the
  // same rotors without L and just leave out the node.
  EXPECT_EQ(solve(request("two_rotor_torsional_vibration", R"("J1":"2 kg*m^2","J2":"6 kg*m^2")")).outcome,
            "NEEDS_INPUT");
  // Only the time is left out. The initial velocity is present as 0 m/s, and a stated zero has to
  // count as an input that was given.
  EXPECT_EQ(solve(request("sdof_free_response", R"("m":"1 kg","c":"20 N*s/m","k":"100 N/m","x0":"10 mm","v0":"0 m/s")"))
                .outcome,
            "NEEDS_INPUT");
  // The critical damping underflows to zero: beyond the range of numbers.
  EXPECT_EQ(solve(request("damped_sdof_parameters", R"("m":"1e-200 kg","c":"1 kg/s","k":"1e-200 N/m")")).outcome,
            "INVALID_INPUT");
}

}  // namespace solve_test
}  // namespace me::test
