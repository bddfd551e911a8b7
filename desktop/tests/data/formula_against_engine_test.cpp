// The formula a capability page shows is the formula the engine computes: each formula of the
// pack's tree whose left side is an output is evaluated with the worked example's inputs (and
// the engine's other outputs, where its right side names them) and compared with the engine's
// answer to the same example.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "data/builtin_models.h"
#include "data/model_pack.h"
#include "formula_values.h"
#include "worked_example.h"

namespace formula_against_engine_test {

using formula_values::TreeEquation;
using worked_example::Capability;
using worked_example::lines;
using worked_example::model;
using worked_example::same_value;
using worked_example::Verdict;

// Every formula of the pack that gives an output, evaluated and compared; an output that
// several formulas give (one per case, "uniform wear" and "uniform pressure") agrees when one
// of them gives its value.
Verdict check_formulas(const ModelPack& pack) {
  Verdict verdict;
  for (const auto& [key, cap] : pack.caps) {
    const mk::Procedure* proc = mk::find_procedure(model().procedures, key);
    if (proc == nullptr || !cap.math) continue;
    const Capability capability(key, cap, *proc);
    std::map<std::string, std::vector<std::string>> results;  // output: what each formula gave
    std::set<std::string> agreeing;
    for (const TreeEquation& eq : formula_values::tree_equations(*cap.math)) {
      const std::string output = capability.model_symbol(eq.name, capability.output_symbols());
      const std::optional<double> computed = output.empty() ? std::nullopt : capability.output(output);
      if (!computed) {
        verdict.unread.push_back(key + ": " + eq.name + ": gives no output with a number");
        continue;
      }
      formula_values::Evaluated shown = formula_values::evaluate(
          eq.right, [&](const std::string& name) { return capability.value_of(name, output); });
      if (!shown.value) {
        verdict.unread.push_back(key + ": " + eq.name + ": " + shown.why);
        continue;
      }
      if (eq.reciprocal) *shown.value = 1.0 / *shown.value;
      std::ostringstream text;
      text.precision(12);
      text << "shown " << *shown.value << ", computed " << *computed;
      results[output].push_back(text.str());
      if (same_value(*shown.value, *computed)) agreeing.insert(output);
    }
    for (const auto& [output, found] : results) {
      if (agreeing.count(output)) {
        verdict.agree.push_back(key + ": " + output);
      } else {
        for (const std::string& f : found) verdict.disagree.push_back(key + ": " + output + ": " + f);
      }
    }
  }
  return verdict;
}


TEST(ShownFormula, GivesTheEnginesAnswerToTheWorkedExample) {
  const ModelPack& pack = *model_pack("mechanical_engineering");
  const Verdict verdict = check_formulas(pack);
  EXPECT_TRUE(verdict.disagree.empty()) << lines(verdict.disagree);
  // Every capability has an output checked, but those whose formulas give none by plain
  // arithmetic of the worked example: a sum over a list, a matrix, a case or a table, a
  // derivative, a value given only with an optional input, an output that is a list.
  const std::set<std::string> unchecked = {
      "angle_section_properties", "asme_elliptic_fatigue_safety_factor", "axial_bar_segments",
      "beam_natural_frequency", "bearing_catalog_rating", "bearing_life_reliability", "belt_friction_capstan", "brittle_failure_mohr",
      "channel_section_properties", "combined_axial_and_bending_stress", "composite_section_properties",
      "continuous_beam_three_moment", "dunkerley_critical_speed", "eccentric_bolt_group", "eurocode_fatigue_damage",
      "four_bar_linkage_position", "gerber_fatigue_safety_factor", "lewis_gear_bending_stress",
      "marin_endurance_limit", "mdof_spring_mass_chain", "miner_damage_sn_curve", "planetary_gear_train",
      "polygon_section_properties", "power_screw_torque", "principal_stresses_2d", "rainflow_counting",
      "rainflow_fatigue_damage", "rayleigh_critical_speed", "resultant_of_concurrent_forces",
      "rotating_disk_stresses", "sdof_free_response", "shaft_diameter_de_goodman", "shaft_fatigue_safety_factor",
      "shaft_whirling_speeds", "shrink_fit_pressure", "simply_supported_beam_point_loads",
      "stepped_shaft_twist", "t_section_properties", "thick_walled_cylinder", "truss_member_forces",
      "vibration_transmissibility", "yield_criteria_safety_factor"};
  std::set<std::string> checked;
  for (const std::string& a : verdict.agree) checked.insert(a.substr(0, a.find(':')));
  std::set<std::string> left;
  for (const auto& [key, cap] : pack.caps)
    if (!checked.count(key)) left.insert(key);
  EXPECT_EQ(left, unchecked) << "not evaluated:\n" << lines(verdict.unread);
}

// A coefficient changed in the shown formula, in its text and its tree alike, is caught.
TEST(ShownFormula, AChangedCoefficientDisagreesWithTheEngine) {
  std::string text(mechanical_engineering_pack_text());
  for (const auto& [from, to] : {std::pair<std::string, std::string>{" = 16TD/(", " = 32TD/("},
                                 {R"(["n","16"],["i","T"],["i","D"])", R"(["n","32"],["i","T"],["i","D"])"}}) {
    const std::size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
  }
  const ModelPackRead changed = read_model_pack_text(text);
  ASSERT_TRUE(changed.ok) << changed.error;
  const Verdict verdict = check_formulas(changed.pack);
  ASSERT_EQ(verdict.disagree.size(), 1u) << lines(verdict.disagree);
  EXPECT_TRUE(verdict.disagree[0].starts_with("hollow_shaft_torsion: tau_max_MPa: shown ")) << verdict.disagree[0];
}

}  // namespace formula_against_engine_test
