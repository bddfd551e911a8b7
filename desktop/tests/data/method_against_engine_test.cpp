// The method an answer shows is the method the engine computes: each equation of a
// capability's method text that gives an output is evaluated with the worked example's inputs
// (the engine's other outputs and the values the method's own steps give, where it names
// them) and compared with the engine's answer to the same example. A step that gives a value
// of the method's own counts when an output checked uses it.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "data/model_pack.h"
#include "formula_values.h"
#include "method_text.h"
#include "worked_example.h"

namespace method_against_engine_test {

using formula_values::TreeEquation;
using worked_example::Capability;
using worked_example::lines;
using worked_example::model;
using worked_example::same_value;

using Methods = std::map<std::string, std::string>;  // capability key: method text

// The map holds its own copies of the texts, so a test can change one without touching the model.
Methods model_methods() {
  Methods methods;
  for (const mk::Procedure& p : model().procedures) methods[p.key] = p.method;
  return methods;
}

// Outputs a method names in words before their formula ("tip deflection Pa^2(3L - a)/(6EI)"),
// read as the output's symbol and "=".
const std::map<std::string, std::map<std::string, std::string>>& named_in_words() {
  // Each phrase ends in its space and each replacement in "= ", so that the formula follows
  // directly: "tip deflection Pa^2(3L - a)/(6EI)" becomes "tip_deflection = Pa^2(3L - a)/(6EI)",
  // which can be read as an equation.
  static const std::map<std::string, std::map<std::string, std::string>> kNames = {
      {"cantilever_point_load",
       {{"deflection under the load ", "deflection_at_load = "},
        {"slope there ", "tip_slope = "},  // the beam beyond the load stays straight
        {"tip deflection ", "tip_deflection = "}}},
      // Not its "maximum deflection", which the text gives for a >= b: the worked example has a < b.
      {"simply_supported_beam_point_load", {{"deflection under the load ", "deflection_at_load = "}}},
  };
  return kNames;
}

// Steps that write a coefficient rounded (0.737 for the cube root of 2/5), with the relative
// difference their digits allow.
const std::map<std::string, double>& rounded() {
  // The keys must be the capability, ": " and the step's text exactly as MethodCheck::report()
  // joins them; a step whose wording changes loses its tolerance and is compared by same_value().
  // The cube root of 2/5 is about 0.73681, so 0.737 is off by some 2.6e-4 of it, within the 1e-3
  // allowed.
  static const std::map<std::string, double> kSteps = {
      {"eurocode_fatigue_damage: sD = 0.737 dsc", 1e-3},
      {"eurocode_fatigue_damage: sL = 0.549 sD", 1e-3},
  };
  return kSteps;
}

// Steps listed in rounded() get their own tolerance, all others the common one.
bool agrees(const std::string& step, double shown, double computed) {
  const auto it = rounded().find(step);
  if (it == rounded().end()) return same_value(shown, computed);
  // The tolerance is relative to the engine's value: at 1e-3 a computed 100 accepts 99.9 to 100.1,
  // and a computed 0 accepts only 0.
  return std::fabs(shown - computed) <= it->second * std::fabs(computed);
}

// Takes the method by value, changes that copy and returns it; a capability without an entry gets
// its text back as it was. Only the first place where a phrase occurs is replaced, and a phrase
// that isn't found is passed over.
std::string with_names(const std::string& key, std::string method) {
  const auto words = named_in_words().find(key);
  if (words == named_in_words().end()) return method;
  for (const auto& [phrase, name] : words->second)
    if (const std::size_t at = method.find(phrase); at != std::string::npos) method.replace(at, phrase.size(), name);
  return method;
}

// What the checks of all capabilities add up to. The unread steps are a set because the test
// compares them with its own list, and a step counts there once however many reasons it has; the
// reasons go to a separate list that serves only the message.
struct Verdict {
  std::vector<std::string> agree;     // "key: step"
  std::vector<std::string> disagree;  // "key: step: output shown x, computed y"
  std::set<std::string> unread;       // "key: step"
  std::vector<std::string> why;       // "key: step: why", for a failure message
};

// Twelve digits, because the default six would print 1.2345678 and 1.2345679 alike and hide the
// difference being reported.
std::string shown_and_computed(double shown, double computed) {
  std::ostringstream text;
  text.precision(12);
  text << "shown " << shown << ", computed " << computed;
  return text.str();
}

// The equations of one capability's method, evaluated in its worked example.
class MethodCheck {
 public:
  // The order matters: the steps are read first, then the equations that point into the steps'
  // rows, then the values that the equations give. The function passed to steps() tells it which
  // names have a value in this example. The capability is kept by reference and must outlive this
  // object.
  MethodCheck(const std::string& key, const Capability& capability, const std::string& method)
      : key_(key), capability_(capability) {
    steps_ = method_text::steps(
        method, [&](const std::string& name) { return capability.value_of(name, "").has_value(); });
    // A step without an equation still gets an entry, an empty one, so that the same index finds a
    // step and its equations. The equations point into steps_, which therefore must not change
    // from here on.
    for (const method_text::Step& s : steps_) equations_.push_back(formula_values::tree_equations(s.row));
    evaluate_own_values();
  }

  // Works in three passes: evaluate each equation that gives an output and gather the results by
  // output, judge the results of each output together, then settle each step. Judging has to wait
  // for the gathering, because whether a mismatch is a disagreement depends on what other steps
  // gave for the same output.
  void report(Verdict& verdict) const {
    // What each output's equations gave, by step. An output that several steps give (one per
    // case, "uniform wear" and "uniform pressure") agrees when one of them gives its value;
    // each side of a chain in one step ("tau_max = T (d/2)/J = 16T/(pi d^3)") must agree.
    struct Result { std::size_t step; double shown, computed; std::set<std::string> used; };
    // Keyed by the output, not by the name in the text, so that steps which write the same output
    // differently are judged together.
    std::map<std::string, std::vector<Result>> results;
    std::map<std::size_t, std::vector<std::string>> unread;  // step: why
    for (std::size_t i = 0; i < steps_.size(); ++i) {
      if (equations_[i].empty()) unread[i].push_back("no equation");
      for (const TreeEquation& eq : equations_[i]) {
        // An equation with no named side has an empty name and is not looked up; it ends among the
        // unread below.
        const std::string output =
            eq.name.empty() ? "" : capability_.model_symbol(eq.name, capability_.output_symbols());
        const std::optional<double> computed = output.empty() ? std::nullopt : capability_.output(output);
        if (!computed) {
          // A name that is no output may still be a value of the method's own; that is no reason
          // to call the step unread yet, since the last pass decides it by whether the value was
          // used.
          if (!own_.count(eq.name)) unread[i].push_back(eq.name + ": gives no output with a number");
          continue;
        }
        std::set<std::string> used;
        // The output being checked is passed as the name to leave out, so that its equation isn't
        // answered with the very value it is compared with. The own values that the right side
        // names are collected in "used".
        formula_values::Evaluated shown = evaluate(eq, output, &used);
        if (!shown.value) {
          unread[i].push_back(eq.name + ": " + shown.why);
          continue;
        }
        results[output].push_back({i, *shown.value, *computed, used});
      }
    }
    // Own values that went into a comparison which agreed. Use in one that failed proves nothing
    // about them, so it isn't recorded.
    std::set<std::string> used_by_agreeing;
    std::map<std::size_t, bool> compared;  // step: every comparison agreed
    for (const auto& [output, found] : results) {
      auto ok_of = [&](const Result& r) { return agrees(key_ + ": " + steps_[r.step].text, r.shown, r.computed); };
      // Gathered before any result is judged, so that the outcome doesn't depend on the order in
      // which the text gives its cases.
      std::set<std::size_t> agreeing_steps;
      for (const Result& r : found)
        if (ok_of(r)) agreeing_steps.insert(r.step);
      for (const Result& r : found) {
        const bool ok = ok_of(r);
        // Another step gives the output's value: this one is another case ("uniform pressure").
        const bool any = !agreeing_steps.empty() && !agreeing_steps.count(r.step);
        if (ok) used_by_agreeing.insert(r.used.begin(), r.used.end());
        // Starts at true only when the step is new, so a later agreement can't wipe out an earlier
        // mismatch.
        if (!compared.count(r.step)) compared[r.step] = true;
        if (ok) continue;
        compared[r.step] = false;
        const std::string text = output + " " + shown_and_computed(r.shown, r.computed);
        // Setting a mismatch aside puts the step among the unread, where the test's list has to
        // name it; it doesn't vanish.
        if (any) {
          unread[r.step].push_back(text + ": another case than the worked example's");
        } else {
          // Reached when no step gives the output's value, or when this step contradicts itself.
          verdict.disagree.push_back(key_ + ": " + steps_[r.step].text + ": " + text);
        }
      }
    }
    for (std::size_t i = 0; i < steps_.size(); ++i) {
      // An own value has no answer of the engine to be compared with directly. It is vouched for
      // only by an output that used it and agreed; without one its step is unread.
      for (const TreeEquation& eq : equations_[i])
        if (own_.count(eq.name) && !used_by_agreeing.count(eq.name))
          unread[i].push_back(eq.name + ": used by no output checked");
      const std::string step = key_ + ": " + steps_[i].text;
      // One reason is enough to make the whole step unread, even when other equations in it
      // agreed.
      if (unread.count(i)) {
        verdict.unread.insert(step);
        // The reasons are kept in the order they were found, each with its step in front.
        for (const std::string& why : unread.at(i)) verdict.why.push_back(step + ": " + why);
      } else if (compared.count(i) || !equations_[i].empty()) {
        if (compared.count(i) && !compared.at(i)) continue;  // a disagreement, reported as such
        verdict.agree.push_back(step);
      }
    }
  }

 private:
  // The values the method's own steps give ("k = AE/L"), each evaluated once the values it
  // names are known.
  void evaluate_own_values() {
    // Repeats over all equations until a pass adds nothing, so a step may use a value that a later
    // step gives: with "y = 2z" before "z = 3", the first pass finds z, the second y, and the
    // third adds nothing and ends the loop. It always ends, because a further pass needs a new
    // name and the names are finite.
    for (bool progress = true; progress;) {
      progress = false;
      for (const std::vector<TreeEquation>& eqs : equations_) {
        for (const TreeEquation& eq : eqs) {
          // A name that the example or the engine already gives a value is not taken from the
          // method, so an output's equation is compared and not believed. Of several equations for
          // one own value, the first that can be evaluated counts.
          if (eq.name.empty() || own_.count(eq.name) || capability_.given_or_computed(eq.name, "")) continue;
          // Nothing is recorded as used here: being named by another own value doesn't count as
          // being used by an output.
          formula_values::Evaluated v = evaluate(eq, "", nullptr);
          // Not a failure yet, as a later pass may know more. A name that never gets a value stays
          // out of own_, and report() then gives the reason.
          if (!v.value) continue;
          own_[eq.name] = *v.value;
          progress = true;
        }
      }
    }
  }

  // The value an equation gives for its name. "except" is the output the lookup must leave out,
  // empty for none, and "used" may be null when the caller doesn't need to know which own values
  // took part.
  formula_values::Evaluated evaluate(const TreeEquation& eq, const std::string& except,
                                     std::set<std::string>* used) const {
    auto lookup = [&](const std::string& name) -> std::optional<double> {
      // Own values are looked up first, which is also where their use is noted; other names go to
      // the capability.
      if (const auto it = own_.find(name); it != own_.end()) {
        if (used) used->insert(name);
        return it->second;
      }
      return capability_.value_of(name, except);
    };
    formula_values::Evaluated v = formula_values::evaluate(eq.right, lookup);
    // The right side gave 1/name, so a right side of 0.5 means a value of 2. The inversion is done
    // here so that own values and outputs are treated alike.
    if (v.value && eq.reciprocal) *v.value = 1.0 / *v.value;
    return v;
  }

  std::string key_;
  // Not owned; check_methods() keeps it alive while the check runs.
  const Capability& capability_;
  // Owns the rows that the pointers in equations_ lead into.
  std::vector<method_text::Step> steps_;
  std::vector<std::vector<TreeEquation>> equations_;  // by step
  // Filled once by the constructor and only read afterwards; report() relies on its being
  // complete.
  std::map<std::string, double> own_;                 // the method's own values
};

// Checks each capability of the pack that the model has a procedure for and gathers everything in
// one verdict. The methods are a parameter so that a test can pass changed texts while the
// engine's answers stay the same. Each such key must be in the map, since at() throws on one that
// is missing.
Verdict check_methods(const ModelPack& pack, const Methods& methods) {
  Verdict verdict;
  for (const auto& [key, cap] : pack.caps) {
    const mk::Procedure* proc = mk::find_procedure(model().procedures, key);
    if (proc == nullptr) continue;
    const Capability capability(key, cap, *proc);
    // The words are replaced before the method is cut into steps, so the step texts in the verdict
    // show the output's name and not the phrase.
    MethodCheck(key, capability, with_names(key, methods.at(key))).report(verdict);
  }
  return verdict;
}

// The texts of `a` that `b` lacks.
std::vector<std::string> missing_from(const std::set<std::string>& a, const std::set<std::string>& b) {
  // Called in both directions for the failure message, to tell steps that are new among the unread
  // from listed ones that are now evaluated.
  std::vector<std::string> out;
  for (const std::string& s : a)
    if (!b.count(s)) out.push_back(s);
  return out;
}

// Two demands: no step contradicts the engine, and the steps that couldn't be checked are exactly
// those listed, so that a step can't drop out of the check unnoticed.
TEST(ShownMethod, GivesTheEnginesAnswerToTheWorkedExample) {
  const Verdict verdict = check_methods(*model_pack("mechanical_engineering"), model_methods());
  // An EXPECT and not an ASSERT, so that a disagreement doesn't keep the comparison of the unread
  // steps from being reported too.
  EXPECT_TRUE(verdict.disagree.empty()) << lines(verdict.disagree);
  // The steps not evaluated: prose, sums over lists, cases, tables, equations of a value no
  // output shows, and those whose symbols the worked example leaves without a value.
  const std::set<std::string> not_evaluated = {
      "angle_section_properties: 2 = (Ix + Iy)/2 +- sqrt(((Ix - Iy)/2)^2 + Ixy^2)",
      "angle_section_properties: I1",
      "angle_section_properties: tan(2 phi) = -2 Ixy/(Ix - Iy)",
      "angle_section_properties: the parallel-axis theorem (also for Ixy)",
      "angle_section_properties: two rectangles",
      "asme_elliptic_fatigue_safety_factor: (n sa/Se)^2 + (n sm/Sy)^2 = 1",
      "axial_bar_segments: N_i = sum of the loads beyond segment i",
      "axial_bar_segments: delta = sum N_i L_i/(A_i E)",
      "axial_bar_segments: sigma_i = N_i/A_i",
      "bar_fixed_at_both_ends: RA = P k1/(k1 + k2)",
      "bar_fixed_at_both_ends: compatibility: the joint moves the same amount in both parts",
      "bar_fixed_at_both_ends: k = AE/L",
      "beam_natural_frequency: beta L",
      "beam_natural_frequency: cos cosh = -1 (cantilever)",
      "beam_natural_frequency: cos cosh = 1 (fixed-fixed, free-free)",
      "beam_natural_frequency: omega_n = (beta_n L)^2 sqrt(E I/(rho A L^4))",
      "beam_natural_frequency: sin = 0 (SS)",
      "beam_natural_frequency: tan = tanh (fixed-pinned)",
      "bearing_catalog_rating: C10 = af FD [xD/(x0 + (theta - x0)(ln 1/R)^(1/b))]^(1/a)",
      "bearing_catalog_rating: xD = LD n 60/LR",
      "bearing_life_reliability: L = x L10",
      "bearing_life_reliability: L10 = LR (C/F)^a",
      "bearing_life_reliability: hours = revolutions / (60 n_rpm)",
      "bearing_life_reliability: x = x0 + (theta - x0) (ln 1/R)^(1/b)",
      "belt_drive_power: (T1 - Tc)/(T2 - Tc) = exp(mu theta) (mu/sin(beta/2) for a V-belt)",
      "belt_friction_capstan: T1/T2 = exp(mu theta)",
      "belt_friction_capstan: V-belt exp(mu theta / sin(beta/2))",
      "brittle_failure_mohr: 0",
      "brittle_failure_mohr: BCM: 1/n = s1/Sut - s3/Suc (with s1 = max(sA, sB, 0), s3 = min(sA, sB, 0))",
      "brittle_failure_mohr: MM: 1/n = (Suc - Sut) sA/(Suc Sut) - sB/Suc",
      "brittle_failure_mohr: MNS: n = min(Sut/s1, Suc/|s3|)",
      "brittle_failure_mohr: sA",
      "brittle_failure_mohr: sB and |sB|",
      "channel_section_properties: the parallel-axis theorem",
      "channel_section_properties: three rectangles (two flanges b x tf, web tw x (h - 2tf))",
      "combined_axial_and_bending_stress: sigma(x, y) = N/A + Mx y/Ix + My x/Iy",
      "combined_axial_and_bending_stress: the corners (x = +-b/2, y = +-h/2)",
      "composite_section_properties: Ix = sum(bh^3/12 + A (y - y_bar)^2)",
      "composite_section_properties: Ixy = sum A (x - x_bar)(y - y_bar)",
      "composite_section_properties: parallel-axis theorem: x_bar = sum A x / sum A",
      "continuous_beam_three_moment: Clapeyron: M_(i-1) L_i + 2 M_i (L_i + L_(i+1)) + M_(i+1) L_(i+1) = -(w_i L_i^3 + w_(i+1) L_(i+1)^3)/4",
      "continuous_beam_three_moment: reactions",
      "continuous_beam_three_moment: the span shears",
      "disc_clutch_torque: p = 4F/(pi (D^2 - d^2))",
      "disc_clutch_torque: times the number of pairs",
      "disc_clutch_torque: uniform pressure: T = F f (D^3 - d^3)/(3(D^2 - d^2))",
      "dunkerley_critical_speed: 1/omega^2 = sum m_i a_ii",
      "dunkerley_critical_speed: a_ii = b_i^2 a_i^2/(3 E I L)",
      "eccentric_bolt_group: M = P e about the bolt centroid",
      "eccentric_bolt_group: direct F/n plus torsional M r_i / sum r^2 perpendicular to r_i",
      "eccentric_bolt_group: vector sum per bolt",
      "eurocode_fatigue_damage: N = 2e6 (dsc/S)^3",
      "eurocode_fatigue_damage: N = 5e6 (sD/S)^5",
      "eurocode_fatigue_damage: S",
      "eurocode_fatigue_damage: no damage below sL",
      "eurocode_fatigue_damage: sD",
      "eurocode_fatigue_damage: sL",
      "fatigue_life_mean_stress_correction: Morrow: sigma_ar = sa/(1 - sm/sf')",
      "fatigue_life_mean_stress_correction: Walker: sigma_max^(1-gamma) sa^gamma",
      "forced_vibration_amplitude: phi = atan2(c w, k - m w^2)",
      "four_bar_linkage_position: Freudenstein's equation: K1 cos th4 - K2 cos th2 + K3 = cos(th2 - th4) solved by the half-angle substitution",
      "four_bar_linkage_position: th3",
      "four_bar_linkage_position: th4 = 2 atan2(-B -+ sqrt(B^2 - 4AC), 2A)",
      "generalized_hookes_law: G = E/(2(1 + nu))",
      "generalized_hookes_law: eps_x = (sx - nu(sy + sz))/E (and cyclic)",
      "generalized_hookes_law: gamma = tau/G",
      "gerber_fatigue_safety_factor: n sa/Se + (n sm/Sut)^2 = 1",
      "i_section_properties: the parallel-axis theorem: Ix = sum(bh^3/12 + A d^2)",
      "i_section_properties: three rectangles",
      "johnson_column: C_c: sigma_cr = Sy - (Sy KL/(2 pi r))^2/E",
      "johnson_column: KL/r",
      "johnson_column: sigma_cr = pi^2 E/(KL/r)^2",
      "lewis_gear_bending_stress: sigma = Kv Wt/(F m Y)",
      "marin_endurance_limit: 0.59",
      "marin_endurance_limit: 0.85",
      "marin_endurance_limit: ka = a Sut^b (a, b by surface, Sut in MPa)",
      "marin_endurance_limit: kb = 1.24 d^-0.107 (d <= 51 mm) or 1.51 d^-0.157",
      "marin_endurance_limit: ke = 1 - 0.08 z_a",
      "mdof_spring_mass_chain: K phi = w^2 M phi",
      "mdof_spring_mass_chain: solved as the symmetric M^(-1/2) K M^(-1/2) by Jacobi rotations",
      "mdof_spring_mass_chain: tridiagonal K",
      "miner_damage_sn_curve: D = sum n_i / N_i",
      "miner_damage_sn_curve: N_i = Nc (Sc/S_i)^m",
      "moment_of_a_force: M = (x - x0) Fy - (y - y0) Fx",
      "planetary_gear_train: Willis: (ws - wc)/(wr - wc) = -Nr/Ns",
      "polygon_section_properties: Green's theorem over the edges: A = 1/2 sum c_i",
      "polygon_section_properties: Ix = 1/12 sum c_i (y_i^2 + y_i y_i+1 + y_i+1^2)",
      "polygon_section_properties: c_i = x_i y_i+1 - x_i+1 y_i",
      "polygon_section_properties: shifted to the centroid",
      "power_screw_torque: T_L = F dm/2 (pi f dm sec a - l)/(pi dm + f l sec a) + F fc dc/2",
      "power_screw_torque: T_R = F dm/2 (l + pi f dm sec a)/(pi dm - f l sec a) + F fc dc/2",
      "principal_stresses_2d: 2 = (sx + sy)/2 +- R",
      "principal_stresses_2d: sigma_1",
      "principal_stresses_2d: tan 2theta_p = 2 txy/(sx - sy)",
      "principal_stresses_2d: tau_abs = max(s1 - s2, |s1|, |s2|)/2",
      "principal_stresses_3d: eigenvalues of the stress tensor by Jacobi rotations",
      "propped_cantilever_udl: 5L/8",
      "rainflow_counting: count Y (a half cycle if it contains the start) and remove its points",
      "rainflow_counting: reversals (peaks and valleys)",
      "rainflow_counting: the three-point rule: when a range Y is not larger than the next range X",
      "rainflow_fatigue_damage: D = sum n_i S_i^m/(Nc Sc^m)",
      "rainflow_fatigue_damage: counts n_i",
      "rainflow_fatigue_damage: rainflow ranges S_i",
      "rayleigh_critical_speed: omega^2 = g sum m_i y_i / sum m_i y_i^2",
      "rayleigh_critical_speed: y_i = sum_j a_ij m_j g (influence coefficients of the simply supported beam)",
      "rectangular_section_properties: r = sqrt(I/A)",
      "resultant_of_concurrent_forces: Rx = sum F_i cos(theta_i)",
      "resultant_of_concurrent_forces: Ry = sum F_i sin(theta_i)",
      "resultant_of_concurrent_forces: direction = atan2(Ry, Rx)",
      "rotating_disk_stresses: annular: sigma_t(ri) = (3 + nu)/4 rho w^2 (ro^2 + (1 - nu)/(3 + nu) ri^2)",
      "rotating_disk_stresses: max = (3 + nu)/8 rho w^2 (ro - ri)^2",
      "rotating_disk_stresses: sigma_r",
      "rotating_disk_stresses: solid: sigma_r = sigma_t = (3 + nu)/8 rho w^2 ro^2",
      "rotating_disk_stresses: sqrt(ri ro)",
      "rotating_disk_stresses: the centre",
      "sdof_free_response: critical x = (x0 + (v0 + wn x0) t) e^(-wn t)",
      "sdof_free_response: overdamped sum of two exponentials",
      "sdof_free_response: underdamped x = e^(-zeta wn t)(x0 cos wd t + (v0 + zeta wn x0)/wd sin wd t)",
      "secant_column: deflection = e [sec(kL/2) - 1]",
      "shaft_fatigue_safety_factor: sigma_m'",
      "shaft_whirling_speeds: det(A M - (1/omega^2) I) = 0",
      "shaft_whirling_speeds: eigenvalues of the symmetric M^(1/2) A M^(1/2) by Jacobi rotations",
      "shaft_whirling_speeds: the influence coefficients a_ij",
      "shrink_fit_pressure: hub sigma_t = p (ro^2 + R^2)/(ro^2 - R^2)",
      "shrink_fit_pressure: p = E delta/(2R^3) (ro^2 - R^2)(R^2 - ri^2)/(ro^2 - ri^2)",
      "shrink_fit_pressure: shaft sigma_t = -p (R^2 + ri^2)/(R^2 - ri^2)",
      "simply_supported_beam_point_load: maximum deflection Pb(L^2-b^2)^(3/2)/(9 sqrt(3) EIL)",
      "simply_supported_beam_point_load: x = sqrt((L^2-b^2)/3) (a >= b; mirrored otherwise)",
      "simply_supported_beam_point_loads: M(x) = RA x - sum P_i (x - x_i)",
      "simply_supported_beam_point_loads: RA = sum P_i - RB",
      "simply_supported_beam_point_loads: a load point",
      "simply_supported_beam_point_loads: largest",
      "simply_supported_beam_point_loads: moments about A: RB = sum P_i x_i / L",
      "simply_supported_beam_point_loads: x",
      "simply_supported_beam_point_loads: x_i",
      "slider_crank_kinematics: dtheta/dt = omega",
      "slider_crank_kinematics: v = dx/dt and a = d^2x/dt^2",
      "spur_gear_contact_ratio: Z = sqrt(ra1^2 - rb1^2) + sqrt(ra2^2 - rb2^2) - C sin(phi)",
      "spur_gear_contact_ratio: ra = r + m",
      "spur_gear_contact_ratio: rb = r cos(phi)",
      "statically_indeterminate_shaft: compatibility: TA a/(G J1) = TB b/(G J2)",
      "statically_indeterminate_shaft: equilibrium TA + TB = T0",
      "stepped_shaft_twist: J_i = pi d_i^4/32",
      "stepped_shaft_twist: phi = sum T L_i/(G J_i)",
      "stepped_shaft_twist: tau_max = max 16T/(pi d_i^3)",
      "strain_rosette: 2 = (ex+ey)/2 +- sqrt(((ex-ey)/2)^2 + (gxy/2)^2)",
      "strain_rosette: e1",
      "strain_rosette: ey = (2eb + 2ec - ea)/3",
      "strain_rosette: gxy = 2(eb - ec)/sqrt(3)",
      "t_section_properties: Ix = sum(bh^3/12 + A (y - y_bar)^2)",
      "t_section_properties: Z = Ix / distance to the fibre",
      "t_section_properties: two rectangles: y_bar = sum(A y)/sum(A)",
      "thick_walled_cylinder: A = (pi a^2 - po b^2)/(b^2 - a^2)",
      "thick_walled_cylinder: B = (pi - po) a^2 b^2/(b^2 - a^2)",
      "thick_walled_cylinder: closed ends sigma_z = A",
      "thick_walled_cylinder: sigma_r = A - B/r^2",
      "thick_walled_cylinder: sigma_t = A + B/r^2",
      "thin_walled_pressure_vessel: sphere: sigma = pr/(2t)",
      "thin_walled_pressure_vessel: tau_abs = sigma_h/2 (radial stress 0 at the outer surface)",
      "truss_member_forces: equilibrium of every joint (sum Fx = 0, sum Fy = 0) as one linear system in the member forces and three reactions",
      "truss_member_forces: solved by Gaussian elimination",
      "two_rotor_torsional_vibration: L J2/(J1 + J2)",
      "two_rotor_torsional_vibration: amplitude ratio -J1/J2",
      "two_rotor_torsional_vibration: node",
      "two_rotor_torsional_vibration: omega^2 = kt (J1 + J2)/(J1 J2)",
      "two_rotor_torsional_vibration: rotor 1",
      "vibration_isolator_design: TR = 1/(r^2 - 1)",
      "wahl_factor: tau = K_W 8 F D/(pi d^3)",
      "yield_criteria_safety_factor: n = Sy/sigma_eq",
      "yield_criteria_safety_factor: sigma_T = s1 - s3",
      "yield_criteria_safety_factor: sigma_vm = sqrt(((sx-sy)^2 + (sy-sz)^2 + (sz-sx)^2)/2 + 3(txy^2+tyz^2+tzx^2))",
  };
  // Equality works both ways: a step that stops being evaluated fails the test, and so does a
  // listed step that has become readable and should leave the list.
  EXPECT_EQ(verdict.unread, not_evaluated)
      << "not evaluated and not listed:\n" << lines(missing_from(verdict.unread, not_evaluated))
      << "listed but evaluated:\n" << lines(missing_from(not_evaluated, verdict.unread))
      << "why:\n" << lines(verdict.why);
  // The two checks above would also hold if no step at all had agreed.
  EXPECT_GT(verdict.agree.size(), 0u);
}

// A coefficient changed in one method text is caught: in a side of a chain, in a formula named
// in words, and in a value of the method's own that an output uses.
TEST(ShownMethod, AChangedCoefficientDisagreesWithTheEngine) {
  // The text in "from" must occur in the model's method, before any phrase is replaced by an
  // output's name, whereas "caught" starts with the step as the verdict shows it, after that
  // replacement.
  struct Change {
    const char* key;
    const char* from;
    const char* to;
    const char* caught;  // the disagreement's start
  };
  // In the first change T (d/2)/J still gives the right stress while 32T/(pi d^3) gives twice
  // that, so the chain contradicts itself. The second halves the divisor and doubles the
  // deflection. The third makes b one and a half times as large; b itself is compared with
  // nothing, so the mismatch appears at Sf, which uses it.
  const Change changes[] = {
      {"solid_shaft_torsion", "= 16T/(pi d^3)", "= 32T/(pi d^3)",
       "solid_shaft_torsion: tau_max = T (d/2)/J = 32T/(pi d^3): tau_max_MPa shown "},
      {"cantilever_point_load", "Pa^2(3L - a)/(6EI)", "Pa^2(3L - a)/(3EI)",
       "cantilever_point_load: tip_deflection = Pa^2(3L - a)/(3EI): tip_deflection_mm shown "},
      {"sn_fatigue_strength", "b = -log10(f Sut/Se)/3", "b = -log10(f Sut/Se)/2",
       "sn_fatigue_strength: Sf = a N^b: Sf_MPa shown "},
  };
  const ModelPack& pack = *model_pack("mechanical_engineering");
  for (const Change& c : changes) {
    // Fresh texts for each change, so that the changes don't add up and each disagreement has one
    // cause.
    Methods methods = model_methods();
    std::string& text = methods.at(c.key);
    const std::size_t at = text.find(c.from);
    // Ends the test if the model's wording has changed; replace() at npos would throw, and a
    // change that wasn't made would prove nothing.
    ASSERT_NE(at, std::string::npos) << c.from;
    text.replace(at, std::string(c.from).size(), c.to);
    const Verdict verdict = check_methods(pack, methods);
    // Exactly one: the change must be caught, and the untouched steps and capabilities must still
    // agree. It has to be an ASSERT because the next line reads the first element.
    ASSERT_EQ(verdict.disagree.size(), 1u) << c.key << "\n" << lines(verdict.disagree);
    // Only the start is compared, up to "shown ", so the test doesn't depend on the numbers of the
    // worked example.
    EXPECT_TRUE(verdict.disagree[0].starts_with(c.caught)) << verdict.disagree[0];
  }
}

}  // namespace method_against_engine_test
