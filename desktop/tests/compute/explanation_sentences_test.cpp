// What an explanation says, read as an engineer reads a colleague's report: each row is a
// capability's worked example with some inputs changed (a choice, an optional input given or
// left blank), computed through the compute bridge as the window computes a page, and a piece of
// text its explanation must hold, or must not.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "compute/compute_bridge.h"
#include "compute/form.h"

namespace explanation_sentences_test {

// One case of the table, filled by position, so the order of the fields has to match the rows.
// Cases are independent even when they share a key: the sphere case of the pressure vessel expects
// a hoop stress of 50 MPa, while the one with no changes expects the cylinder's 100 MPa.
struct Sentence {
  // Has to be a key that build_form knows; otherwise the test stops at this case.
  const char* key;
  // Each pair is an input's name and its new value. A value carries no unit and is read in the
  // unit the row already has. "0" and "" differ: an eccentricity of "0" is a given input, while ""
  // for the collar friction takes the input away.
  std::vector<std::pair<const char*, const char*>> inputs;  // rows changed from the worked example; "" blanks one
  // Matched character for character, including case and rounding: the belt's groove angle is
  // entered as 0.6981317 but has to be expected as 0.698132.
  const char* text;
  bool present;  // the explanation holds the text (true) or must not (false)
};

// Names for the last field, so that a case reads as a statement.
constexpr bool kSays = true;
// Such a case passes for any explanation without the phrase, even one that is wrong in another
// way. Where the right wording matters too, a second case with kSays and the same inputs pins it,
// as the secant column with zero eccentricity does.
constexpr bool kNever = false;

// Grouped by topic.
const Sentence kSentences[] = {
    // Pressure vessels
    {"thin_walled_pressure_vessel", {{"shape", "sphere"}}, "cylindrical", kNever},
    {"thin_walled_pressure_vessel", {{"shape", "sphere"}}, "For a sphere, the hoop stress is found to be 50 MPa", kSays},
    {"thin_walled_pressure_vessel", {}, "For a cylinder, the hoop stress is found to be 100 MPa", kSays},
    {"thick_walled_cylinder", {}, "at a specified radius", kNever},
    {"thick_walled_cylinder", {}, "where the wall is thinnest", kNever},
    {"thick_walled_cylinder", {}, "so when the internal pressure is the larger one it peaks at the bore", kSays},
    {"thick_walled_cylinder", {{"r", "0.075"}}, "At the radius 0.075 m, the radial stress is -25.9259 MPa and the hoop stress is 92.5926 MPa.", kSays},
    {"thick_walled_cylinder", {{"po", "20000000"}}, "an external pressure of 20000000 Pa", kSays},

    // Beams
    {"fixed_fixed_beam_point_load", {{"a", "3"}}, "the larger one at the end nearer the load", kNever},
    {"fixed_fixed_beam_point_load", {{"a", "3"}}, "hogging moments of 22500 N*m at A and 22500 N*m at B, equal when the load is at midspan", kSays},
    {"simply_supported_beam_point_load", {{"a", "3"}}, "the larger of them is the largest shear force", kNever},
    {"simply_supported_beam_point_load", {{"a", "3"}}, "the larger of them, or either when the load is at midspan, is the largest shear force, 10000 N", kSays},

    // Columns
    {"euler_buckling", {{"A", "0.002"}}, "With the area 0.002 m^2, the critical stress is 493.48 MPa at a slenderness ratio of 63.2456.", kSays},
    {"johnson_column", {{"ends", "fixed-free"}, {"A", "0.001"}}, "With the area 0.001 m^2, the critical load is 87.7298 kN.", kSays},
    {"secant_column", {{"e", "0"}}, "The eccentric load bends the column", kNever},
    {"secant_column", {{"e", "0"}}, "which deflects 0 mm at midspan, so the largest bending moment, the load times the eccentricity and that deflection together, is 0 N*m; with no eccentricity both are 0 and the column stays straight.", kSays},

    // Section properties
    {"channel_section_properties", {}, "it indicates the shear center", kNever},
    {"t_section_properties", {{"tw", "0.12"}}, "moduli differ", kNever},
    {"hollow_circular_section_properties", {}, "distribution of mass", kNever},
    {"hollow_circular_section_properties", {}, "indicates the stress at the extreme fiber", kNever},

    // Stress analysis
    {"principal_stresses_3d", {{"sx", "-100000000"}}, "magnitudes", kNever},
    {"combined_axial_and_bending_stress", {{"N", "50000"}, {"Mx", "0"}, {"My", "0"}}, "most compressive", kNever},
    {"combined_axial_and_bending_stress", {{"N", "50000"}, {"Mx", "0"}, {"My", "0"}}, "the largest 2.5 MPa and the smallest 2.5 MPa; a positive stress is tension and a negative one compression. When the two are equal, the moments are zero and the whole section carries that one stress.", kSays},
    {"combined_axial_and_bending_stress", {{"N", "-50000"}, {"Mx", "0"}, {"My", "0"}}, "most tensile", kNever},
    {"combined_axial_and_bending_stress", {}, "the largest 15.5 MPa and the smallest -20.5 MPa", kSays},
    {"principal_stresses_2d", {{"sx", "50000000"}, {"sy", "50000000"}, {"txy", "0"}}, "The larger principal stress is 50 MPa and the smaller", kNever},
    {"principal_stresses_2d", {{"sx", "50000000"}, {"sy", "50000000"}, {"txy", "0"}}, "The principal stresses are 50 MPa and 50 MPa, the first never below the second.", kSays},

    // Stress and strain
    {"bar_fixed_at_both_ends", {}, "combined elongation or contraction", kNever},

    // Failure theories
    {"brittle_failure_mohr", {{"sA", "300000000"}}, "how much the load can increase", kNever},

    // Structural analysis
    {"truss_member_forces", {}, "listed in the order provided", kNever},

    // Machine elements
    {"wahl_factor", {}, "maximum shear stress", kNever},
    {"eccentric_bolt_group", {{"e", "0"}}, "when several bolts carry that force, the first of them is named", kSays},
    {"wahl_factor", {{"F", "100"}}, "Under the axial load 100 N, the corrected maximum shear stress reaches", kSays},
    {"power_screw_torque", {{"fc", ""}, {"dc", ""}}, "collar", kNever},
    {"power_screw_torque", {}, "The collar, with the friction coefficient 0.08 at the mean diameter 0.04 m,", kSays},
    {"bolt_preload_torque", {}, "the force needed at the wrench", kNever},
    {"bolt_preload_torque", {}, "is the torque to apply at the wrench", kSays},
    {"power_screw_torque", {{"f", "0.01"}, {"fc", ""}, {"dc", ""}}, "A negative lowering torque means the load lowers itself", kSays},
    {"belt_friction_capstan", {{"beta", "0.6981317"}}, "In the V-groove of included angle 0.698132 rad, the belt wedges in and the friction acts with the effective coefficient mu/sin(beta/2).", kSays},
    {"belt_drive_power", {{"beta", "0.6981317"}}, "the friction acts with the effective coefficient mu/sin(beta/2)", kSays},
    {"bearing_catalog_rating", {}, "adjust the standard catalogue rating", kNever},
    {"disc_clutch_torque", {{"model", "uniform pressure"}}, "under the uniform pressure model", kSays},
    {"disc_clutch_torque", {{"pairs", "2"}}, "The number of pairs of friction surfaces is 2, each pressed by the full axial force", kSays},

    // Vibrations
    {"vibration_transmissibility", {{"zeta", "0.1"}, {"r", "1"}}, "A transmissibility above 1 means", kSays},
    {"damped_sdof_parameters", {{"c", "800"}}, "If the system is underdamped, the logarithmic decrement 0", kNever},
    {"sdof_free_response", {{"c", "0"}}, "dissipates over time due to damping", kNever},
    {"forced_vibration_amplitude", {}, "operate safely near its natural frequency", kNever},

    // Fatigue
    {"sn_fatigue_strength", {{"N", "1000"}}, "high-cycle", kNever},
    {"rainflow_fatigue_damage", {}, "1 counted cycles", kNever},
    {"rainflow_fatigue_damage", {}, "resulting in a cycle count of 1 per pass", kSays},
    {"goodman_fatigue_safety_factor", {}, "If yield strength", kNever},
    {"goodman_fatigue_safety_factor", {}, "With the yield strength 500000000 Pa, the first-cycle yield factor", kSays},
    {"goodman_fatigue_safety_factor", {{"sm", "0"}}, "the tensile mean stress", kNever},
    {"goodman_fatigue_safety_factor", {{"sm", "0"}}, "with a zero mean stress it equals the amplitude", kSays},
    {"marin_endurance_limit", {{"load", "axial"}}, "the size factor 1 adjusts for the diameter 0.032 m", kNever},
    {"marin_endurance_limit", {{"kd", "0.9"}, {"kf", "0.8"}}, "The temperature factor 0.9 enters the product as well. The miscellaneous-effects factor 0.8 enters the product as well.", kSays},
    {"eurocode_fatigue_damage", {{"ranges", "200, 50, 20"}, {"counts", "1000000, 2000000, 100"}}, "otherwise, the structure can withstand", kNever},
    {"fatigue_life_mean_stress_correction", {{"sm", "0"}}, "non-zero mean stress", kNever},
};

// Puts a case into words for failure messages, since all cases run inside one test and its name
// does not tell them apart. The first case reads: thin_walled_pressure_vessel shape="sphere" never
// says "cylindrical".
std::string described(const Sentence& s) {
  std::string out = s.key;
  // The quotes keep a blanked input visible: it prints as fc="".
  for (const auto& [name, value] : s.inputs) out += std::string(" ") + name + "=\"" + value + "\"";
  return out + (s.present ? " says \"" : " never says \"") + s.text + "\"";
}

// Each case goes through the same steps: build the worked example, overwrite the named inputs,
// compute, then search the explanation. A setup error, such as an unknown key or input or an
// unsolved form, ends the whole test, while a wrong or absent explanation is reported and the next
// case runs.
TEST(ExplanationSentences, SayOnlyWhatTheAnswerHolds) {
  for (const Sentence& s : kSentences) {
    // Built anew for each case, so inputs changed by one never carry over to the next.
    std::optional<CapabilityForm> form = build_form(s.key);
    ASSERT_TRUE(form) << s.key;
    for (const auto& input : s.inputs) {
      const std::string_view name = input.first;
      // Finds the row by its exact name, so the order of the rows in the form does not matter.
      auto row = std::find_if(form->rows.begin(), form->rows.end(), [&](const FormRow& r) { return r.name == name; });
      // A misspelt input has to stop the test: skipping it would leave the worked example
      // unchanged, and a case with kNever could then pass without trying its change. It also keeps
      // the end iterator from being dereferenced below.
      ASSERT_NE(row, form->rows.end()) << described(s) << ": no input " << name;
      // Only the value is replaced; unit and type stay as build_form set them. An empty string
      // makes the row blank, which leaves an optional input out of the request.
      row->value = input.second;
    }
    const ComputeResult result = compute_request(BUILTIN_MODELS[0], *form).result;
    // An unsolved form has no explanation to judge, so the engine's message is printed here to
    // show which input it refused.
    ASSERT_TRUE(result.solved()) << described(s) << ": " << result.message;
    // A missing explanation fails even a case with kNever, which would otherwise hold for want of
    // any text. Going on to the next case also avoids dereferencing the empty optional below.
    if (!result.explanation) {
      ADD_FAILURE() << described(s) << ": no explanation";
      continue;
    }
    const bool holds = result.explanation->find(s.text) != std::string::npos;
    // One comparison serves both directions: a wanted text that is absent and an unwanted one that
    // is present both fail. The whole explanation is printed, so the actual wording can be
    // compared with the expected text.
    EXPECT_EQ(holds, s.present) << described(s) << "\n  " << *result.explanation;
  }
}

}  // namespace explanation_sentences_test
