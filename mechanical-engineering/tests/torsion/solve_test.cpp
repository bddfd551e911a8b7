// The torsion and pressure-vessel capabilities end to end: solve requests through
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

// The structured example of each capability, and the optional inputs given and left out.
TEST(TorsionAndVesselsSolve, WorkedExamples) {
  // Each row is a capability, its inputs as JSON members, and expected outputs written to about
  // twelve significant digits. For the solid shaft, J = pi d^4/32 gives 6.1359e-07 m^4 at d = 0.05
  // m, the surface stress T(d/2)/J is 48.89 MPa and the twist TL/(GJ) is 0.03667 rad. The hollow
  // shaft's inner stress is the outer one times d/D, 58.76 * 40/60 = 39.18. The stepped shaft
  // takes its lists as bare numbers in millimetres: the twists of the sections add up, while
  // tau_max_MPa comes from the thinnest one, 30 mm.
  const RequestSolves rows[] = {
      {"solid_shaft_torsion", R"("T":"1200 N*m","d":"0.05 m","L":"1.5 m","G":"8e+10 Pa")",
       {{"tau_max_MPa", 48.8923985178}, {"tau_inner_MPa", 0.0}, {"twist_rad", 0.0366692988884},
        {"twist_deg", 2.10099606401}, {"J", 6.13592315154e-07}},
       "tau_max_MPa"},
      {"hollow_shaft_torsion", R"("T":"2000 N*m","D":"0.06 m","d":"0.04 m","L":"2 m","G":"8e+10 Pa")",
       {{"tau_max_MPa", 58.7649020647}, {"tau_inner_MPa", 39.1766013765}, {"twist_rad", 0.0489707517206},
        {"twist_deg", 2.80581739317}, {"J", 1.02101761242e-06}},
       "tau_max_MPa"},
      {"stepped_shaft_twist", R"("T":"500 N*m","lengths":"400, 600","diameters":"40, 30","G":"8e+10 Pa")",
       {{"twist_rad", 0.0571042041186}, {"twist_deg", 3.27182988845}, {"tau_max_MPa", 94.3140403508}},
       "twist_deg"},
      {"shaft_power_transmission", R"("P":"50000 W","n":"157.07963267948966 rad/s","tau_allow":"4e+07 Pa")",
       {{"T", 318.309886184}, {"d_min_mm", 34.3494732856}, {"frequency_Hz", 25.0}},
       "d_min_mm"},
      {"statically_indeterminate_shaft",
       R"("T0":"1000 N*m","a":"0.5 m","b":"1.5 m","d1":"0.05 m","d2":"0.05 m","G":"8e+10 Pa")",
       {{"TA", 750.0}, {"TB", 250.0}, {"tau1_MPa", 30.5577490736}, {"tau2_MPa", 10.1859163579},
        {"twist_at_load_deg", 0.437707513335}},
       "TA"},
      {"thin_walled_pressure_vessel", R"("p":"2e+06 Pa","r":"0.5 m","t":"0.01 m","shape":"cylinder")",
       {{"hoop_MPa", 100.0}, {"longitudinal_MPa", 50.0}, {"tau_inplane_MPa", 25.0}, {"tau_abs_MPa", 50.0}},
       "hoop_MPa"},
      {"thin_walled_pressure_vessel", R"("p":"2e+06 Pa","r":"0.5 m","t":"0.01 m","shape":"sphere")",
       {{"hoop_MPa", 50.0}, {"longitudinal_MPa", 50.0}, {"tau_inplane_MPa", 0.0}, {"tau_abs_MPa", 25.0}},
       "hoop_MPa"},
      {"rotating_disk_stresses",
       R"("rho":"7800 kg/m^3","omega":"314.1592653589793 rad/s","nu":0.3,"ro":"0.25 m","ri":"0.05 m")",
       {{"hoop_max_MPa", 40.0311154508}, {"radial_max_MPa", 12.7021808642}, {"r_radial_max", 0.111803398875},
        {"hoop_rim_MPa", 10.0077788627}},
       "hoop_max_MPa"},
      // No bore given: the solid disk.
      {"rotating_disk_stresses", R"("rho":"7800 kg/m^3","omega":"314.1592653589793 rad/s","nu":0.3,"ro":"0.25 m")",
       {{"hoop_max_MPa", 19.8471576003}, {"radial_max_MPa", 19.8471576003}, {"r_radial_max", 0.0},
        {"hoop_rim_MPa", 8.42000625468}},
       "hoop_max_MPa"},
      // No radius given: at the bore.
      {"thick_walled_cylinder", R"("pi":"1e+08 Pa","po":"0 Pa","a":"0.05 m","b":"0.1 m")",
       {{"sr_MPa", -100.0}, {"st_MPa", 166.666666667}, {"st_inner_MPa", 166.666666667},
        {"st_outer_MPa", 66.6666666667}, {"tau_max_inner_MPa", 133.333333333}, {"sz_closed_MPa", 33.3333333333}},
       "st_inner_MPa"},
      {"thick_walled_cylinder", R"("pi":"1e+08 Pa","po":"0 Pa","a":"0.05 m","b":"0.1 m","r":"0.075 m")",
       {{"sr_MPa", -25.9259259259}, {"st_MPa", 92.5925925926}, {"st_inner_MPa", 166.666666667},
        {"st_outer_MPa", 66.6666666667}, {"tau_max_inner_MPa", 133.333333333}, {"sz_closed_MPa", 33.3333333333}},
       "st_inner_MPa"},
      {"shrink_fit_pressure", R"("delta":"2e-05 m","R":"0.025 m","ro":"0.05 m","E":"2.07e+11 Pa")",
       {{"p_MPa", 62.1}, {"hub_hoop_MPa", 103.5}, {"shaft_hoop_MPa", -62.1}},
       "p_MPa"},
      // An explicit solid shaft answers as the default does.
      {"shrink_fit_pressure", R"("delta":"2e-05 m","R":"0.025 m","ro":"0.05 m","E":"2.07e+11 Pa","ri":"0 m")",
       {{"p_MPa", 62.1}, {"hub_hoop_MPa", 103.5}, {"shaft_hoop_MPa", -62.1}},
       "p_MPa"},
      {"shrink_fit_pressure", R"("delta":"2e-05 m","R":"0.025 m","ro":"0.05 m","E":"2.07e+11 Pa","ri":"0.01 m")",
       {{"p_MPa", 54.3375}, {"hub_hoop_MPa", 90.5625}, {"shaft_hoop_MPa", -75.0375}},
       "p_MPa"},
  };
  // The later rows can be checked by hand. The cylinder's hoop stress is pr/t = 2 MPa * 0.5/0.01 =
  // 100 MPa and the sphere's is half of that. The bored disk has its radial peak at sqrt(ri ro) =
  // sqrt(0.05 * 0.25) = 0.1118 m, the solid one at the centre. The thick cylinder's bore hoop
  // stress is 100 * (b^2 + a^2)/(b^2 - a^2) = 166.67 MPa. The solid shrink fit gives E delta/(2R)
  // * (1 - R^2/ro^2) = 82.8 * 0.75 = 62.1 MPa, so delta is the radial interference, not the
  // diametral one.
  for (const RequestSolves& row : rows) expect_solves(row);
}

// The documented forms as the user writes them, in everyday units: each solves, and each of
// its checks, which changes one input, solves to different outputs.
using Form = DocumentedForm<std::string>;

// A check has to change the outputs as a set, not each output. A new G or L moves a solid shaft's
// twist but leaves its stress and J alone, and 41 mm for 40 mm in the stepped shaft shows only in
// the twist, because the 30 mm section still sets the peak stress.
TEST(TorsionAndVesselsSolve, DocumentedFormsAndTheirChecks) {
  // Every changed input must stay inside the limits of its capability, or the check would be
  // refused instead of solved: the vessel with t = 11 mm still has r/t = 45.5, well above the
  // limit of 10. Some changes are very small. A density of 7801 instead of 7800 scales the disk
  // stresses by only 1.00013, so outputs rounded to three or four digits could hide it.
  const Form forms[] = {
      {"solid_shaft_torsion", R"("G":"80 GPa","L":"1.5 m","T":"1.2 kN*m","d":"50 mm")",
       {R"("G":"80 GPa","L":"1.5 m","T":"1.74 kN*m","d":"50 mm")", R"("G":"80 GPa","L":"1.5 m","T":"1.2 kN*m","d":"51 mm")",
        R"("G":"80 GPa","L":"2.16 m","T":"1.2 kN*m","d":"50 mm")", R"("G":"81 GPa","L":"1.5 m","T":"1.2 kN*m","d":"50 mm")"}},
      {"hollow_shaft_torsion", R"("D":"60 mm","G":"80 GPa","L":"2 m","T":"2 kN*m","d":"40 mm")",
       {R"("D":"60 mm","G":"80 GPa","L":"2 m","T":"3 kN*m","d":"40 mm")", R"("D":"61 mm","G":"80 GPa","L":"2 m","T":"2 kN*m","d":"40 mm")",
        R"("D":"60 mm","G":"80 GPa","L":"2 m","T":"2 kN*m","d":"41 mm")", R"("D":"60 mm","G":"80 GPa","L":"3 m","T":"2 kN*m","d":"40 mm")",
        R"("D":"60 mm","G":"81 GPa","L":"2 m","T":"2 kN*m","d":"40 mm")"}},
      {"stepped_shaft_twist", R"("G":"80 GPa","T":"500 N*m","diameters":"40, 30","lengths":"400, 600")",
       {R"("G":"80 GPa","T":"501 N*m","diameters":"40, 30","lengths":"400, 600")",
        R"("G":"80 GPa","T":"500 N*m","diameters":"40, 30","lengths":"401, 600")",
        R"("G":"80 GPa","T":"500 N*m","diameters":"40, 30","lengths":"400, 601")",
        R"("G":"80 GPa","T":"500 N*m","diameters":"41, 30","lengths":"400, 600")",
        R"("G":"80 GPa","T":"500 N*m","diameters":"40, 31","lengths":"400, 600")",
        R"("G":"81 GPa","T":"500 N*m","diameters":"40, 30","lengths":"400, 600")"}},
      {"shaft_power_transmission", R"("P":"50 kW","n":"1500 rpm","tau_allow":"40 MPa")",
       {R"("P":"51 kW","n":"1500 rpm","tau_allow":"40 MPa")", R"("P":"50 kW","n":"1501 rpm","tau_allow":"40 MPa")",
        R"("P":"50 kW","n":"1500 rpm","tau_allow":"41 MPa")"}},
      {"statically_indeterminate_shaft", R"("G":"80 GPa","T0":"1 kN*m","a":"0.6 m","b":"0.9 m","d1":"50 mm","d2":"40 mm")",
       {R"("G":"80 GPa","T0":"2 kN*m","a":"0.6 m","b":"0.9 m","d1":"50 mm","d2":"40 mm")",
        R"("G":"80 GPa","T0":"1 kN*m","a":"0.92 m","b":"0.9 m","d1":"50 mm","d2":"40 mm")",
        R"("G":"80 GPa","T0":"1 kN*m","a":"0.6 m","b":"1.33 m","d1":"50 mm","d2":"40 mm")",
        R"("G":"80 GPa","T0":"1 kN*m","a":"0.6 m","b":"0.9 m","d1":"51 mm","d2":"40 mm")",
        R"("G":"80 GPa","T0":"1 kN*m","a":"0.6 m","b":"0.9 m","d1":"50 mm","d2":"41 mm")",
        R"("G":"81 GPa","T0":"1 kN*m","a":"0.6 m","b":"0.9 m","d1":"50 mm","d2":"40 mm")"}},
      {"thin_walled_pressure_vessel", R"("p":"2 MPa","r":"500 mm","shape":"cylinder","t":"10 mm")",
       {R"("p":"3 MPa","r":"500 mm","shape":"cylinder","t":"10 mm")", R"("p":"2 MPa","r":"501 mm","shape":"cylinder","t":"10 mm")",
        R"("p":"2 MPa","r":"500 mm","shape":"cylinder","t":"11 mm")"}},
      {"rotating_disk_stresses", R"("nu":0.3,"omega":"3000 rpm","rho":"7800 kg/m^3","ri":"50 mm","ro":"250 mm")",
       {R"("nu":0.3,"omega":"3000 rpm","rho":"7801 kg/m^3","ri":"50 mm","ro":"250 mm")",
        R"("nu":0.3,"omega":"3001 rpm","rho":"7800 kg/m^3","ri":"50 mm","ro":"250 mm")",
        R"("nu":0.4,"omega":"3000 rpm","rho":"7800 kg/m^3","ri":"50 mm","ro":"250 mm")",
        R"("nu":0.3,"omega":"3000 rpm","rho":"7800 kg/m^3","ri":"50 mm","ro":"251 mm")",
        R"("nu":0.3,"omega":"3000 rpm","rho":"7800 kg/m^3","ri":"51 mm","ro":"250 mm")"}},
      {"thick_walled_cylinder", R"("a":"50 mm","b":"100 mm","pi":"100 MPa","po":"0 MPa")",
       {R"("a":"50 mm","b":"100 mm","pi":"101 MPa","po":"0 MPa")", R"("a":"50 mm","b":"100 mm","pi":"100 MPa","po":"1 MPa")",
        R"("a":"51 mm","b":"100 mm","pi":"100 MPa","po":"0 MPa")", R"("a":"50 mm","b":"101 mm","pi":"100 MPa","po":"0 MPa")"}},
      {"shrink_fit_pressure", R"("E":"207 GPa","R":"25 mm","delta":"0.02 mm","ro":"50 mm")",
       {R"("E":"207 GPa","R":"25 mm","delta":"0.127 mm","ro":"50 mm")", R"("E":"207 GPa","R":"26 mm","delta":"0.02 mm","ro":"50 mm")",
        R"("E":"207 GPa","R":"25 mm","delta":"0.02 mm","ro":"51 mm")", R"("E":"208 GPa","R":"25 mm","delta":"0.02 mm","ro":"50 mm")"}},
  };
  // Inputs that no check varies are not shown to matter here: the vessel's shape is the same in
  // all its checks, and the optional r of the thick cylinder and ri of the shrink fit are left
  // out. The worked examples are what cover those.
  for (const Form& form : forms) expect_form(form);
}

// Unit conversion must not leave even a last-digit difference in the answer, so the two responses
// are compared for equality and not within a tolerance.
TEST(TorsionAndVesselsSolve, EverydayUnitsMatchTheSIExamples) {
  // The same shaft in kN*m, mm and GPa answers exactly as in SI units.
  Response si = solve(request("solid_shaft_torsion", R"("T":"1200 N*m","d":"0.05 m","L":"1.5 m","G":"8e+10 Pa")"));
  // The members also come in another order than in the SI request, G first instead of T, so the
  // equality below shows too that inputs are matched by name and not by position.
  Response everyday = solve(request("solid_shaft_torsion", R"("G":"80 GPa","L":"1.5 m","T":"1.2 kN*m","d":"50 mm")"));
  // An assertion, not an expectation: it ends the test if the request was not solved, so the
  // comparison of values is made only for a real answer.
  ASSERT_EQ(everyday.outcome, "SOLVED");
  // 80 GPa must become exactly the number that 8e+10 Pa gives, and likewise 1.2 kN*m and 1200 N*m,
  // 50 mm and 0.05 m. A conversion factor that is off in its last bit could show here.
  EXPECT_EQ(everyday.value, si.value);
  // 1500 rpm is 25 revolutions a second.
  Response power = solve(request("shaft_power_transmission", R"("P":"50 kW","n":"1500 rpm","tau_allow":"40 MPa")"));
  // The line after this indexes the outputs and dereferences a number, which needs a solved
  // response; the assertion leaves the test before that can happen.
  ASSERT_EQ(power.outcome, "SOLVED");
  // The third output is frequency_Hz, after T and d_min_mm as in the worked example, and it is
  // picked by position: a new output placed before it would break this line. The value is 1500/60
  // = 25 and must come out exact after rpm has been converted on the way in.
  EXPECT_EQ(*power.values[2].second.as_number()->as_f64(), 25.0);
}

// A refusal reads as the capability's full title, a colon, and the reason. The title is therefore
// part of the expected text, and renaming a capability means changing its rows here.
TEST(TorsionAndVesselsSolve, RefusalsNameTheCapability) {
  // Each row breaks one rule and keeps the other inputs plausible. The vessel has r/t = 50/10 = 5,
  // below 10; the stepped shaft has two lengths but one diameter; the shrink fit has R = 60 mm
  // outside ro = 50 mm. Zero is judged case by case: a hollow shaft refuses d = 0 and points to
  // the solid shaft, while the thick cylinder accepts po = 0 as long as the other pressure is
  // positive. A message such as the one for T0, a, b, d1, d2 and G covers the whole group and does
  // not say which input failed.
  const RequestRefusal rows[] = {
      {"hollow_shaft_torsion", R"("T":"2 kN*m","D":"40 mm","d":"60 mm","L":"2 m","G":"80 GPa")",
       "Torsion of a hollow circular shaft: the inner diameter must be smaller than the outer diameter."},
      {"hollow_shaft_torsion", R"("T":"2 kN*m","D":"60 mm","d":"0 mm","L":"2 m","G":"80 GPa")",
       "Torsion of a hollow circular shaft: the inner diameter d (use the solid shaft for d = 0) must be a "
       "positive number."},
      {"stepped_shaft_twist", R"("T":"500 N*m","lengths":"400, 600","diameters":"40","G":"80 GPa")",
       "Angle of twist of a stepped shaft: lengths and diameters must have the same number of entries."},
      {"shaft_power_transmission", R"("P":"50 kW","n":"1500 rpm","tau_allow":"0 MPa")",
       "Torque and minimum diameter of a power-transmission shaft: P, n and the allowable shear stress must be "
       "a positive number."},
      {"statically_indeterminate_shaft",
       R"("T0":"-1000 N*m","a":"0.5 m","b":"1.5 m","d1":"0.05 m","d2":"0.05 m","G":"8e+10 Pa")",
       "Shaft fixed at both ends with a torque between them: T0, a, b, d1, d2 and G must be a positive number."},
      {"thin_walled_pressure_vessel", R"("p":"2 MPa","r":"50 mm","t":"10 mm","shape":"cylinder")",
       "Thin-walled pressure vessel stresses (cylinder or sphere): r/t is below 10: the wall is not thin (use the "
       "thick-walled cylinder)."},
      {"rotating_disk_stresses", R"("rho":"7800 kg/m^3","omega":"3000 rpm","nu":0.3,"ro":"250 mm","ri":"300 mm")",
       "Stresses in a rotating disk (solid or with a central hole): the bore radius must be smaller than the "
       "outer radius."},
      {"thick_walled_cylinder", R"("pi":"100 MPa","po":"0 MPa","a":"100 mm","b":"50 mm")",
       "Thick-walled cylinder under pressure (Lame equations): the inner radius a must be smaller than the outer "
       "radius b."},
      {"thick_walled_cylinder", R"("pi":"0 MPa","po":"0 MPa","a":"50 mm","b":"100 mm")",
       "Thick-walled cylinder under pressure (Lame equations): at least one pressure must be positive."},
      {"shrink_fit_pressure", R"("delta":"0.02 mm","R":"60 mm","ro":"50 mm","E":"207 GPa")",
       "Shrink (press) fit: interface pressure and hoop stresses: need ri < R < ro (shaft bore < interface < hub "
       "outer radius)."},
  };
  // The rows hold whole messages, so a change in the wording of a check has to be carried over to
  // this table, including the hints that send the user to another capability.
  for (const RequestRefusal& row : rows) expect_refused(row);
}

// Two ways to fail other than a refusal by a check. A missing required input is reported through
// the outcome, a fault in the arithmetic through the message. In the second request d = 1e-90 m is
// positive and a valid double, so a test for positive inputs does not stop it; its fourth power,
// 1e-360, lies below the smallest double, about 4.9e-324, and becomes zero, which leaves the twist
// TL/(GJ) without a usable divisor.
TEST(TorsionAndVesselsSolve, MissingInputsAndRuntimeFaults) {
  // G is required: the procedure never runs.
  EXPECT_EQ(solve(request("solid_shaft_torsion", R"("T":"1.2 kN*m","d":"50 mm","L":"1.5 m")")).outcome,
            "NEEDS_INPUT");
  // A diameter whose fourth power underflows leaves the range of numbers.
  EXPECT_EQ(solve(request("solid_shaft_torsion", R"("T":"1 N*m","d":"1e-90 m","L":"1 m","G":"8e+10 Pa")")).message,
            "Torsion of a solid circular shaft: the inputs give a value beyond the range of numbers.");
}

}  // namespace solve_test
}  // namespace me::test
