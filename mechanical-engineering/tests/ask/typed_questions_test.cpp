// Questions typed the way engineers type them, none of them a documented form: words in any
// order, units glued to numbers, "kN·m" and "N*mm", symbols that differ only in case, several
// results asked, a number that belongs to nothing. Each must reach its capability with every
// value on its own input (compared in SI), and give its outcome; a SOLVED answer holds a finite
// value.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <string>
#include <vector>

#include "json/reader.h"
#include "json/writer.h"
#include "lib/question_answer.h"
#include "model_support/question_inputs.h"
#include "support/response_field.h"

namespace typed_questions_test {

using mk::json::Value;

// One row of the table. Rows are brace-initialised by position, and the first four members and the
// last two all have the same type, so a row with two texts swapped still compiles and shows up
// only when the test runs. A new member belongs at the end with a default, or the existing rows
// shift. A row that only checks how the question was read stops after the outcome; one that also
// checks a result goes on to the last two members.
struct Typed {
  // Handed unchanged to me::answer_question and also used as the trace label of a failure, so it
  // should tell its row from the others. Some rows write the middle dot of "kN·m" on purpose;
  // replacing it with an ASCII sign would drop the case the row is there for.
  const char* question;
  // Compared for exact equality with the response's "capability" field, whatever the outcome is. A
  // refusal is therefore still checked for naming the right capability: a hollow shaft question
  // without its inner diameter must come back as hollow_shaft_torsion, not as the solid shaft.
  const char* capability;
  // For a refusal this lists just the values that could be placed: the Goodman row that adds sy =
  // -200 MPa expects sa, sm, Se and Sut, and no sy. Bare numbers are counts, ratios or list
  // entries in the unit that input is held in. So masses at [300, 700] mm are expected as [0.3,
  // 0.7], positions in metres, and forces of [1, 2] kN as [1000, 2000], in newtons.
  const char* inputs;  // JSON object; quantities as texts with any unit, compared in SI
  // Either SOLVED or NEEDS_INPUT in this table. NEEDS_INPUT covers two situations: a needed value
  // was not stated, as for a cantilever without E and I, or a stated value has no input to go to,
  // as for Kf in a Marin question. In the second case a solved answer would have silently ignored
  // something the engineer wrote.
  const char* outcome;
  // False by default, so a row is enforced unless it says otherwise. Because this member stands
  // before the target, a row that checks a result has to write false here to reach the members
  // after it.
  bool open = false;  // not read right yet: reported, not checked
  // Null means that neither the choice of output nor its value is checked. When set, it must equal
  // the response's "target" field. It shows whether the wording picked the right output of one
  // capability: a spring and mass question asking for Hz expects f_n, while one asking for the
  // natural circular frequency expects omega_n.
  const char* target = nullptr;  // the output asked for, when the row checks it
  // Read only when a target is set. Being JSON, it can be a number or a list such as "[15, 50,
  // 15]". It is written in the output's own unit, which can differ between capabilities for one
  // name: M_max is "50" in kN·m for several point loads, but "50000" in N·m for a single one.
  // Example for f_n: four springs of 20 kN/m give k = 80000 N/m, k / m = 80000 / 200 = 400, omega
  // = 20 rad/s, and 20 / 2pi = 3.1831 Hz.
  const char* answer = nullptr;  // JSON: that output's value worked out by hand
};

// Lets a row end in a word instead of a bare true. A row marked with it cannot fail the test, so
// it suits a reading that is known to be missing, such as the 3D principal stresses row; when the
// log says "now right" for that row, dropping the mark makes the test enforce it.
constexpr bool kOpen = true;

using mk::test_support::response_field;

// Rejects only a value that is present and is NaN or infinite. A response with no answer, an
// answer with no value and a null value all return true, so this check says nothing about whether
// a result exists; rows that need a certain result set a target and an answer. It is asked only
// about responses whose outcome is SOLVED.
bool finite_answer(const Value& response) {
  // The lookup gives a null pointer when the key is absent, which is an ordinary case here and not
  // an error.
  const Value* answer = response.find("answer");
  // Absence is carried forward: without an answer there is no value either, so the return below
  // has one pointer to test instead of two.
  const Value* value = answer ? answer->find("value") : nullptr;
  // The order matters, as each test protects the next: the pointer is tested before it is
  // dereferenced, and a JSON null is let through before json_number is asked to turn the value
  // into a number.
  return !value || value->is_null() || std::isfinite(me::test::json_number(*value));
}

// Whether the response is what the row says; the reasons go to the test's log.
bool read_right(const Typed& t, const Value& r, std::string& why) {
  // The expected inputs are parsed each time the row is checked, not when the table is built, so a
  // slip in the JSON of a raw string is found when the test runs and not by the compiler.
  const auto expected = mk::json::parse(t.inputs);
  // This has to come before the comparisons, because the parsed object is dereferenced further
  // down and there is nothing to dereference after a failed parse.
  if (!expected.ok()) {
    // This reason means that the row itself is malformed, so the table needs correcting and the
    // response has not been looked at. It replaces the text instead of adding to it, as no
    // comparison has run yet.
    why = "bad expected inputs";
    // The one early return. Every mismatch after this point is collected instead, so that a single
    // run shows all that differs for a question.
    return false;
  }
  // Each reason begins with a space and ends with a semicolon, so several can follow one another
  // on one log line. The text gives what the response said; what the row expected has to be looked
  // up in the table. A wrong capability does not stop the checks, and is often followed by
  // differences in the inputs, since the other capability has inputs of its own.
  if (response_field(r, "capability") != t.capability) why += " capability " + response_field(r, "capability") + ";";
  // The helper returns a text that is empty when the two objects agree, so adding it without a
  // condition leaves the verdict alone. The comparison is by quantity and not by spelling: the
  // cantilever question that states I = 8e6 mm^4 expects "8e-6 m^4", and 8e6 * 1e-12 = 8e-6. A
  // response that carries no "inputs" at all is not compared here and adds no reason.
  if (const Value* inputs = r.find("inputs")) why += me::test::input_difference(*inputs, *expected);
  // The response's own message is added because the outcome word alone does not tell why a
  // question that should have been solved was refused, or the reverse.
  if (response_field(r, "outcome") != t.outcome)
    why += " outcome " + response_field(r, "outcome") + ": " + response_field(r, "message") + ";";
  // This looks at the outcome the response gave, not the one the row expects. A question that
  // should have been refused but came back SOLVED with an infinite value therefore reports both
  // faults.
  if (response_field(r, "outcome") == "SOLVED" && !finite_answer(r)) why += " SOLVED without a finite value;";
  // The null test must come first, since comparing a string with a null char pointer is undefined
  // behaviour. A wrong target with correct inputs means that the question was placed properly but
  // the wrong result was picked, for example the hoop stress at another radius than the "at r" the
  // question asks for.
  if (t.target && response_field(r, "target") != t.target) why += " target " + response_field(r, "target") + ";";
  // An answer without a target has no output to be compared with, so both must be set. A row with
  // a target alone checks which output was chosen and leaves its value open.
  if (t.target && t.answer) {
    // The output is looked up by the name the row expects, not by the target the response chose.
    // When the response picked another output, the value the row wants can still be found and
    // compared, which separates a wrong choice from a wrong calculation. The pointer stays valid
    // through this block because the caller keeps the response alive.
    const Value* got = me::test::answer_output(r, t.target);
    // The worked value goes through the same parser as the inputs, so a list of reactions needs no
    // separate path. Two equal 4 m spans under 10 kN/m show where such a list comes from: the
    // middle moment is -10 * (64 + 64) / (8 * 8) = -20 kN·m, each end carries 20 - 20 / 4 = 15 kN,
    // and the middle support the remaining 80 - 30 = 50 kN, hence "[15, 50, 15]".
    const auto want = mk::json::parse(t.answer);
    // The first two tests guard the dereferences in the third. An absent output is reported as
    // <absent>. An answer text that does not parse gives the same message as a wrong value, so
    // when the printed number looks right, check the row's own JSON.
    if (!got || !want.ok() || !me::test::same_input(*got, *want))
      why += std::string(" ") + t.target + " answered as " + (got ? mk::json::to_text(*got) : "<absent>") + ";";
  }
  // The verdict is simply that no reason was written, which is why the caller must pass an empty
  // string: text left from an earlier row would turn a correct reading into a failure. A new check
  // only has to append a reason to take part in the verdict.
  return why.empty();
}

// The rows are grouped by engineering topic first and by way of wording later, and the short
// comments between them name the rule a group protects. Both uses in the test refer to the one
// vector, which is built on the first call and lives until the program ends, so references to its
// rows stay valid.
const std::vector<Typed>& table() {
  // Rows hold only pointers to string literals, which live as long as the program, so copying them
  // into the vector is cheap and leaves nothing dangling. For a new row with a result, work the
  // number out independently of the program. The bolt group shows how: 20 kN on four bolts is 5 kN
  // each; the moment 20 * 200 = 4000 kN·mm over a sum of r^2 of 20000 mm^2 adds 10 kN in each
  // direction at a 50 mm offset; sqrt(15^2 + 10^2) = 18.0278 kN.
  static const std::vector<Typed> rows = {
      // section properties
      {"Rectangular section: h = 200 mm, b = 100 mm", "rectangular_section_properties",
       R"({"b":"100 mm","h":"200 mm"})", "SOLVED"},
      {"what's Ix for a rectangle b=50mm h=120mm", "rectangular_section_properties", R"({"b":"50 mm","h":"120 mm"})",
       "SOLVED"},
      {"second moment of area of a solid round bar, d=50mm?", "circular_section_properties", R"({"d":"50 mm"})",
       "SOLVED"},
      {"tube with D = 60 mm and d = 50 mm: find the polar moment J", "hollow_circular_section_properties",
       R"({"D":"60 mm","d":"50 mm"})", "SOLVED"},
      {"Box section B=100mm H=150mm t=8mm, what is Zx?", "hollow_rectangular_section_properties",
       R"({"B":"100 mm","H":"150 mm","t":"8 mm"})", "SOLVED"},
      {"I-beam with b = 150 mm, h = 300 mm, tf = 12 mm, tw = 8 mm. Plastic modulus Zpx?", "i_section_properties",
       R"({"b":"150 mm","h":"300 mm","tf":"12 mm","tw":"8 mm"})", "SOLVED"},
      {"T-section bf=120mm tf=10mm h=140mm tw=8mm: find the centroid height y_bar and Ix", "t_section_properties",
       R"({"bf":"120 mm","tf":"10 mm","h":"140 mm","tw":"8 mm"})", "SOLVED"},
      {"least radius of gyration of an angle b = 80 mm, h = 120 mm, t = 8 mm", "angle_section_properties",
       R"({"b":"80 mm","h":"120 mm","t":"8 mm"})", "SOLVED"},
      // fatigue
      {"Goodman safety factor for sa = 80 MPa, sm = 40 MPa, Se = 200 MPa, Sut = 600 MPa?",
       "goodman_fatigue_safety_factor", R"({"sa":"80 MPa","sm":"40 MPa","Se":"200 MPa","Sut":"600 MPa"})", "SOLVED"},
      {"Soderberg: sa=50 MPa, sm=100 MPa, Se=180 MPa, Sy=350 MPa, what is the factor of safety?",
       "soderberg_fatigue_safety_factor", R"({"sa":"50 MPa","sm":"100 MPa","Se":"180 MPa","Sy":"350 MPa"})", "SOLVED"},
      {"Endurance limit of a machined shaft in bending with Sut = 620 MPa and d = 30 mm", "marin_endurance_limit",
       R"({"Sut":"620 MPa","surface":"machined","load":"bending","d":"30 mm"})", "SOLVED"},
      {"How many cycles to failure at sa = 300 MPa if Sut = 700 MPa, Se = 250 MPa, f = 0.9?", "sn_fatigue_life",
       R"({"Sut":"700 MPa","Se":"250 MPa","f":0.9,"sa":"300 MPa"})", "SOLVED"},
      {"fatigue strength at N = 1e5 cycles with Sut=700MPa, Se=250MPa and f=0.9", "sn_fatigue_strength",
       R"({"Sut":"700 MPa","Se":"250 MPa","f":0.9,"N":100000})", "SOLVED"},
      {"Shaft diameter by DE-Goodman: n = 2, Ma = 70 N*m, Mm = 0 N*m, Ta = 0 N*m, Tm = 45 N*m, Kf = 1.7, Kfs = 1.5, Se "
       "= 210 MPa, Sut = 700 MPa",
       "shaft_diameter_de_goodman",
       R"({"n":2,"Ma":"70 N*m","Mm":"0 N*m","Ta":"0 N*m","Tm":"45 N*m","Kf":1.7,"Kfs":1.5,"Se":"210 MPa","Sut":"700 MPa"})",
       "SOLVED"},
      {"Miner damage for ranges = [200, 150, 100] and counts = [1000, 5000, 20000], Sc = 90, m = 3",
       "miner_damage_sn_curve", R"({"ranges":[200,150,100],"counts":[1000,5000,20000],"Sc":90,"m":3})", "SOLVED"},
      // a symbol of another capability is a value that belongs to nothing here
      {"ASME elliptic factor of safety with sa = 100 MPa, sm = 60 MPa, Se = 220 MPa, Sy = 450 MPa, Sut = 600 MPa",
       "asme_elliptic_fatigue_safety_factor", R"({"sa":"100 MPa","sm":"60 MPa","Se":"220 MPa","Sy":"450 MPa"})",
       "NEEDS_INPUT"},
      // a symbol with a subscript keeps the case of its meaning: sy is a normal stress, Sy a yield
      // strength; Kf the notch factor, kf the Marin factor
      {"Goodman fatigue check: sa = 70 MPa, sm = 140 MPa, Se = 210 MPa, Sut = 620 MPa, sy = -200 MPa. Safety factor?",
       "goodman_fatigue_safety_factor", R"({"sa":"70 MPa","sm":"140 MPa","Se":"210 MPa","Sut":"620 MPa"})",
       "NEEDS_INPUT"},
      {"Plane stress sx = 50 MPa, Sy = -20 MPa, txy = 40 MPa: principal stresses?", "principal_stresses_2d",
       R"({"sx":"50 MPa","txy":"40 MPa"})", "NEEDS_INPUT"},
      {"Marin endurance limit, Sut = 600 MPa, machined surface, bending, d = 30 mm, Kf = 1.3", "marin_endurance_limit",
       R"({"Sut":"600 MPa","surface":"machined","load":"bending","d":"30 mm"})", "NEEDS_INPUT"},
      // written in neither case, a negative value is no strength's
      {"Soderberg factor of safety, sa = 50 MPa, sm = 80 MPa, Se = 190 MPa, SY = -300 MPa",
       "soderberg_fatigue_safety_factor", R"({"sa":"50 MPa","sm":"80 MPa","Se":"190 MPa"})", "NEEDS_INPUT"},
      // stress and strain
      {"Strains by Hooke's law: sx = 100 MPa, sy = 50 MPa, sz = 0 MPa, txy = 30 MPa, tyz = 0 MPa, tzx = 0 MPa, E = 200 "
       "GPa, nu = 0.3",
       "generalized_hookes_law",
       R"({"sx":"100 MPa","sy":"50 MPa","sz":"0 MPa","txy":"30 MPa","tyz":"0 MPa","tzx":"0 MPa","E":"200 GPa","nu":0.3})",
       "SOLVED"},
      {"A bar fixed at both ends carries P = 50 kN at the step; L1 = 300 mm, A1 = 400 mm^2, E1 = 200 GPa, L2 = 200 mm, "
       "A2 = 300 mm^2, E2 = 100 GPa. What are the reactions?",
       "bar_fixed_at_both_ends",
       R"({"P":"50 kN","L1":"300 mm","A1":"400 mm^2","E1":"200 GPa","L2":"200 mm","A2":"300 mm^2","E2":"100 GPa"})",
       "SOLVED"},
      {"What is the total elongation of the stepped bar? lengths = [200, 400], areas = [300, 150], loads = [10, 20], E "
       "= 70 GPa",
       "axial_bar_segments", R"({"lengths":[200,400],"areas":[300,150],"loads":[10,20],"E":"70 GPa"})", "SOLVED"},
      {"volumetric strain for sx=80MPa sy=-40MPa sz=20MPa txy=10MPa tyz=5MPa tzx=0MPa E=210GPa nu=0.29",
       "generalized_hookes_law",
       R"({"sx":"80 MPa","sy":"-40 MPa","sz":"20 MPa","txy":"10 MPa","tyz":"5 MPa","tzx":"0 MPa","E":"210 GPa","nu":0.29})",
       "SOLVED"},
      // vibrations
      {"the natural frequency of a 20 kg mass on a spring of stiffness 8 kN/m?", "sdof_natural_frequency",
       R"({"m":"20 kg","k":"8 kN/m"})", "SOLVED"},
      {"m=5kg, c=40 N*s/m, k=20 kN/m. Damping ratio?", "damped_sdof_parameters",
       R"({"m":"5 kg","c":"40 N*s/m","k":"20 kN/m"})", "SOLVED"},
      {"Transmissibility for zeta = 0.1 and r = 2.5", "vibration_transmissibility", R"({"zeta":0.1,"r":2.5})",
       "SOLVED"},
      {"Steady-state amplitude of m = 10 kg, k = 4000 N/m, c = 50 N*s/m driven by F0 = 100 N at omega = 15 rad/s",
       "forced_vibration_amplitude", R"({"m":"10 kg","c":"50 N*s/m","k":"4000 N/m","F0":"100 N","omega":"15 rad/s"})",
       "SOLVED"},
      {"Two rotors J1 = 2 kg*m^2 and J2 = 5 kg*m^2 on a shaft with kt = 10 kN*m/rad: torsional natural frequency?",
       "two_rotor_torsional_vibration", R"({"J1":"2 kg*m^2","J2":"5 kg*m^2","kt":"10 kN*m/rad"})", "SOLVED"},
      {"critical speed of a shaft carrying one disk: m = 30 kg, a = 0.4 m, L = 1.2 m, E = 200 GPa, I = 2e-7 m^4",
       "shaft_critical_speed_single_disk", R"({"m":"30 kg","E":"200 GPa","I":"2e-7 m^4","L":"1.2 m","a":"0.4 m"})",
       "SOLVED"},
      {"natural frequency of a simply supported beam, E = 210 GPa, I = 4e6 mm^4, rho = 7850 kg/m^3, A = 2000 mm^2, L = "
       "3 m",
       "beam_natural_frequency",
       R"({"E":"210 GPa","I":"4e6 mm^4","rho":"7850 kg/m^3","A":"2000 mm^2","L":"3 m","ends":"simply-supported"})",
       "SOLVED"},
      {"Natural frequency of m = 12 kg on k = 3 kN/m with zeta = 0.05", "sdof_natural_frequency",
       R"({"m":"12 kg","k":"3 kN/m"})", "NEEDS_INPUT"},
      {"Isolator stiffness for m = 200 kg, omega = 1500 rpm, TR = 0.1", "vibration_isolator_design",
       R"({"m":"200 kg","omega":"1500 rpm","TR":0.1})", "SOLVED"},
      // machine elements
      {"helical spring with D = 24 mm, wire diameter 3 mm, Na = 10, G = 79 GPa, F = 100 N: spring rate?",
       "helical_compression_spring", R"({"d":"3 mm","D":"24 mm","Na":10,"G":"79 GPa","F":"100 N"})", "SOLVED"},
      {"Wahl factor for d = 4 mm and D = 32 mm", "wahl_factor", R"({"d":"4 mm","D":"32 mm"})", "SOLVED"},
      {"Tightening torque of a bolt, d = 16 mm, F = 40 kN, K = 0.2", "bolt_preload_torque",
       R"({"K":0.2,"d":"16 mm","F":"40 kN"})", "SOLVED"},
      {"A rope with T2 = 300 N wraps theta = 270 deg round a post, mu = 0.25: what tension T1 is needed?",
       "belt_friction_capstan", R"({"T2":"300 N","mu":0.25,"theta":"270 deg"})", "SOLVED"},
      {"Contact ratio of two spur gears: N1 = 20, N2 = 50, m = 4 mm, phi = 20 deg", "spur_gear_contact_ratio",
       R"({"N1":20,"N2":50,"m":"4 mm","phi":"20 deg"})", "SOLVED"},
      {"Lewis bending stress with Wt = 2 kN, F = 40 mm, m = 3 mm, Y = 0.32", "lewis_gear_bending_stress",
       R"({"Wt":"2 kN","F":"40 mm","m":"3 mm","Y":0.32})", "SOLVED"},
      {"Disc clutch torque, uniform wear: F = 5 kN, f = 0.3, D = 200 mm, d = 100 mm", "disc_clutch_torque",
       R"({"F":"5 kN","f":0.3,"D":"200 mm","d":"100 mm","model":"uniform wear"})", "SOLVED"},
      {"Life in hours of a ball bearing: C = 25 kN, F = 3 kN, n = 1200 rpm, R = 0.9", "bearing_life_reliability",
       R"({"C":"25 kN","F":"3 kN","n":"1200 rpm","R":0.9,"kind":"ball"})", "SOLVED"},
      {"Power screw raising torque, F = 10 kN, dm = 30 mm, l = 6 mm, f = 0.15", "power_screw_torque",
       R"({"F":"10 kN","dm":"30 mm","l":"6 mm","f":0.15})", "SOLVED"},
      {"slider crank: r = 50 mm, l = 200 mm, theta = 60 deg, omega = 3000 rpm; slider velocity?",
       "slider_crank_kinematics", R"({"r":"50 mm","l":"200 mm","theta":"60 deg","omega":"3000 rpm"})", "SOLVED"},
      // failure theories
      {"sx = 120 MPa, sy = 40 MPa, txy = 60 MPa: what is the von Mises stress?", "principal_stresses_2d",
       R"({"sx":"120 MPa","sy":"40 MPa","txy":"60 MPa"})", "SOLVED"},
      {"Von Mises safety factor with Sy = 250 MPa for sx = 120 MPa, sy = 40 MPa, txy = 60 MPa",
       "yield_criteria_safety_factor", R"({"Sy":"250 MPa","sx":"120 MPa","sy":"40 MPa","txy":"60 MPa"})", "SOLVED"},
      {"Tresca safety factor when sx=80 MPa and txy=50 MPa, Sy=300 MPa", "yield_criteria_safety_factor",
       R"({"Sy":"300 MPa","sx":"80 MPa","txy":"50 MPa"})", "SOLVED"},
      {"Coulomb-Mohr safety factor of a cast iron part: sA = 80 MPa, sB = -60 MPa, Sut = 200 MPa, Suc = 700 MPa",
       "brittle_failure_mohr", R"({"sA":"80 MPa","sB":"-60 MPa","Sut":"200 MPa","Suc":"700 MPa"})", "SOLVED"},
      // beams
      {"What is the tip deflection of a cantilever, L=2m, P=5kN, E=200GPa, I=8e6 mm^4?", "cantilever_point_load",
       R"({"L":"2 m","P":"5 kN","E":"200 GPa","I":"8e-6 m^4"})", "SOLVED"},
      {"cantilever L = 1.5 m with 5 kN at the tip, E = 200 GPa, I = 4e-6 m^4: tip deflection?", "cantilever_point_load",
       R"({"L":"1.5 m","P":"5 kN","E":"200 GPa","I":"4e-6 m^4"})", "SOLVED"},
      {"Simply supported beam, L = 6 m, w = 10 kN/m, E = 200 GPa, I = 8e-5 m^4: what are the reactions and the largest "
       "bending moment?",
       "simply_supported_beam_udl", R"({"L":"6 m","w":"10 kN/m","E":"200 GPa","I":"8e-5 m^4"})", "SOLVED"},
      {"Max deflection of a simply supported beam with L = 4 m, P = 20 kN at a = 1.5 m, E = 210 GPa, I = 3e-5 m^4",
       "simply_supported_beam_point_load", R"({"L":"4 m","P":"20 kN","a":"1.5 m","E":"210 GPa","I":"3e-5 m^4"})",
       "SOLVED"},
      {"fixed-fixed beam with w = 12 kN/m over L = 5 m, E = 200 GPa and I = 1e-4 m^4: end moment?",
       "fixed_fixed_beam_udl", R"({"L":"5 m","w":"12 kN/m","E":"200 GPa","I":"1e-4 m^4"})", "SOLVED"},
      {"Propped cantilever with UDL w=8 kN/m, L=4 m, E=200 GPa, I=5e-5 m^4, find the prop reaction RB",
       "propped_cantilever_udl", R"({"L":"4 m","w":"8 kN/m","E":"200 GPa","I":"5e-5 m^4"})", "SOLVED"},
      {"Cantilever with a uniform load w = 3 kN/m, L = 2.5 m, E = 70 GPa, I = 2e6 mm^4: tip slope?", "cantilever_udl",
       R"({"L":"2.5 m","w":"3 kN/m","E":"70 GPa","I":"2e6 mm^4"})", "SOLVED"},
      {"cantilever with l = 2 m, p = 5 kN, e = 200 GPa, i = 8e-6 m^4: tip deflection?", "cantilever_point_load",
       R"({"L":"2 m","P":"5 kN","E":"200 GPa","I":"8e-6 m^4"})", "SOLVED"},
      {"Bending moment at the wall of a cantilever, L = 3 m, P = 2 kN", "cantilever_point_load",
       R"({"L":"3 m","P":"2 kN"})", "NEEDS_INPUT"},
      // stress analysis
      {"Principal stresses for sx = -50 MPa, sy = 30 MPa and txy = 25 MPa?", "principal_stresses_2d",
       R"({"sx":"-50 MPa","sy":"30 MPa","txy":"25 MPa"})", "SOLVED"},
      {"Rotate sx = 100 MPa, sy = 20 MPa, txy = 40 MPa by theta = 30 deg: stresses on the rotated axes?",
       "plane_stress_transformation", R"({"sx":"100 MPa","sy":"20 MPa","txy":"40 MPa","theta":"30 deg"})", "SOLVED"},
      {"Combined axial and bending stress: b = 100 mm, h = 200 mm, N = 50 kN, Mx = 10 kN·m, My = 4e6 N*mm. Maximum "
       "stress?",
       "combined_axial_and_bending_stress", R"({"b":"100 mm","h":"200 mm","N":"50 kN","Mx":"10 kN*m","My":"4 kN*m"})",
       "SOLVED"},
      // the gauges are read in microstrain: strains written as fractions are not taken as microstrain
      {"rectangular strain rosette, ea = 500e-6, eb = 300e-6, ec = -100e-6, E = 200 GPa, nu = 0.3: principal strains?",
       "strain_rosette", R"({"E":"200 GPa","nu":0.3,"layout":"rectangular"})", "NEEDS_INPUT"},
      {"rectangular strain rosette, ea = 500, eb = 300, ec = -100 microstrain, E = 200 GPa, nu = 0.3: principal strains?",
       "strain_rosette", R"({"ea":500,"eb":300,"ec":-100,"E":"200 GPa","nu":0.3,"layout":"rectangular"})", "SOLVED"},
      {"3D principal stresses: sx=60 MPa, sy=-20 MPa, sz=10 MPa, txy=30 MPa, tyz=0 MPa, tzx=15 MPa",
       "principal_stresses_3d",
       R"({"sx":"60 MPa","sy":"-20 MPa","sz":"10 MPa","txy":"30 MPa","tyz":"0 MPa","tzx":"15 MPa"})", "SOLVED", kOpen},
      // structural analysis
      {"Continuous beam with spans = [4, 6] and w = [10, 15]: support moments?", "continuous_beam_three_moment",
       R"({"spans":[4,6],"w":[10,15]})", "SOLVED"},
      {"three-moment equation: w = [12, 12, 8] on spans = [5, 5, 4], reactions?", "continuous_beam_three_moment",
       R"({"spans":[5,5,4],"w":[12,12,8]})", "SOLVED"},
      {"Member forces of a plane truss", "truss_member_forces", R"({})", "NEEDS_INPUT"},
      // columns
      {"Euler buckling load of a pinned-pinned column: E = 200 GPa, I = 1.2e6 mm^4, L = 3 m", "euler_buckling",
       R"({"E":"200 GPa","I":"1.2e6 mm^4","L":"3 m","ends":"pinned-pinned"})", "SOLVED"},
      {"critical buckling load, fixed-free column with L=2m, E=70GPa, I=5e5 mm^4", "euler_buckling",
       R"({"E":"70 GPa","I":"5e5 mm^4","L":"2 m","ends":"fixed-free"})", "SOLVED"},
      {"Johnson column with Sy = 250 MPa, E = 200 GPa, L = 1.2 m, r = 20 mm, ends fixed-fixed: critical stress?",
       "johnson_column", R"({"Sy":"250 MPa","E":"200 GPa","L":"1.2 m","r":"20 mm","ends":"fixed-fixed"})", "SOLVED"},
      {"Secant formula: P = 100 kN, e = 10 mm, L = 2 m, A = 3000 mm^2, I = 5e6 mm^4, c = 60 mm, E = 200 GPa; max "
       "stress?",
       "secant_column",
       R"({"P":"100 kN","e":"10 mm","L":"2 m","A":"3000 mm^2","I":"5e6 mm^4","c":"60 mm","E":"200 GPa"})", "SOLVED"},
      // statics
      {"Moment of a force Fx = 3 kN, Fy = 4 kN acting at x = 2 m, y = 1 m about the origin", "moment_of_a_force",
       R"({"Fx":"3 kN","Fy":"4 kN","x":"2 m","y":"1 m"})", "SOLVED"},
      {"A 500 N weight hangs from two cables at alpha = 30 deg and beta = 45 deg: cable tensions?",
       "two_cable_equilibrium", R"({"W":"500 N","alpha":"30 deg","beta":"45 deg"})", "SOLVED"},
      {"Resultant of concurrent forces F = [10, 20, 15] at theta = [0, 90, 225]", "resultant_of_concurrent_forces",
       R"({"F":[10,20,15],"theta":[0,90,225]})", "SOLVED"},
      // torsion
      {"Max shear stress in a solid shaft d = 40 mm under T = 500 N*m, L = 1 m, G = 80 GPa", "solid_shaft_torsion",
       R"({"T":"500 N*m","d":"40 mm","L":"1 m","G":"80 GPa"})", "SOLVED"},
      {"max shear in a solid shaft, d = 40 mm, L = 1 m, G = 80 GPa, carrying 500 N.m torque?",
       "solid_shaft_torsion", R"({"T":"500 N*m","d":"40 mm","L":"1 m","G":"80 GPa"})", "SOLVED"},
      {"Hollow shaft D=60mm d=40mm T=2 kN·m L=1.5m G=80GPa: angle of twist in degrees?", "hollow_shaft_torsion",
       R"({"T":"2 kN*m","D":"60 mm","d":"40 mm","L":"1.5 m","G":"80 GPa"})", "SOLVED"},
      {"minimum shaft diameter to transmit 15 kW at 1450 rpm with allowable shear stress 50 MPa",
       "shaft_power_transmission", R"({"P":"15 kW","n":"1450 rpm","tau_allow":"50 MPa"})", "SOLVED"},
      {"Twist of a stepped shaft with T = 1 kN*m, lengths = [500, 800], diameters = [50, 40], G = 80 GPa",
       "stepped_shaft_twist", R"({"T":"1 kN*m","lengths":[500,800],"diameters":[50,40],"G":"80 GPa"})", "SOLVED"},
      {"A 2 m long shaft transmits P = 10 kW at n = 600 rpm, tau_allow = 40 MPa: minimum diameter?",
       "shaft_power_transmission", R"({"P":"10 kW","n":"600 rpm","tau_allow":"40 MPa"})", "NEEDS_INPUT"},
      // pressure vessels
      {"Hoop stress in a thin cylinder: p = 2 MPa, r = 500 mm, t = 10 mm", "thin_walled_pressure_vessel",
       R"({"p":"2 MPa","r":"500 mm","t":"10 mm","shape":"cylinder"})", "SOLVED"},
      {"thin sphere with internal pressure 1.5 MPa, r = 1 m and wall thickness t = 8 mm: hoop stress?",
       "thin_walled_pressure_vessel", R"({"p":"1.5 MPa","r":"1 m","t":"8 mm","shape":"sphere"})", "SOLVED"},
      {"Thick cylinder with pi = 50 MPa, po = 0 MPa, a = 100 mm, b = 150 mm. Hoop stress at the bore?",
       "thick_walled_cylinder", R"({"pi":"50 MPa","po":"0 MPa","a":"100 mm","b":"150 mm"})", "SOLVED"},
      {"Shrink fit with delta = 0.05 mm, R = 50 mm, ro = 100 mm, E = 200 GPa: interface pressure?",
       "shrink_fit_pressure", R"({"delta":"0.05 mm","R":"50 mm","ro":"100 mm","E":"200 GPa"})", "SOLVED"},
      {"Rotating disk rho = 7800 kg/m^3, omega = 300 rad/s, nu = 0.3, ro = 250 mm: maximum hoop stress",
       "rotating_disk_stresses", R"({"rho":"7800 kg/m^3","omega":"300 rad/s","nu":0.3,"ro":"250 mm"})", "SOLVED"},
      // a value given for each of several parts: springs side by side add; a list repeats it;
      // any other total is not read from one part (hand values: omega = sqrt(k/m), f = omega/2pi)
      {"A 200 kg machine rests on four springs of 20 kN/m each. What is its natural frequency in Hz?",
       "sdof_natural_frequency", R"({"m":"200 kg","k":"80 kN/m"})", "SOLVED", false, "f_n", "3.18309886184"},
      {"A 120 kg pump is mounted on 3 identical springs, each with stiffness 15 kN/m. Find the natural circular "
       "frequency.",
       "sdof_natural_frequency", R"({"m":"120 kg","k":"45 kN/m"})", "SOLVED", false, "omega_n", "19.3649167310"},
      {"A 100 kg mass hangs from two springs in series, each of 20 kN/m. Natural frequency?",
       "sdof_natural_frequency", R"({"m":"100 kg"})", "NEEDS_INPUT"},
      {"Two masses of 10 kg each on a spring of 4 kN/m: natural frequency?", "sdof_natural_frequency",
       R"({"k":"4 kN/m"})", "NEEDS_INPUT"},
      // a mass hung at a point is a load there: the refusal names the point load's capability
      {"Simply supported beam 4 m, a 2 tonne load at midspan, E = 200 GPa, I = 5e7 mm^4. Midspan deflection?",
       "simply_supported_beam_point_load", R"({"L":"4 m","a":"2 m","E":"200 GPa","I":"5e7 mm^4"})", "NEEDS_INPUT"},
      // ... and a mass per metre is a weight per metre: the refusal names the uniform load's
      {"Simply supported beam 6 m, 2 tonnes per metre over the whole span, E 200 GPa, I 1e-4 m^4. Max deflection?",
       "simply_supported_beam_udl", R"({"L":"6 m","E":"200 GPa","I":"1e-4 m^4"})", "NEEDS_INPUT"},
      {"Continuous beam with two equal spans of 4 m, UDL of 10 kN/m on both spans. Find the support reactions.",
       "continuous_beam_three_moment", R"({"spans":[4,4],"w":[10,10]})", "SOLVED", false, "reactions_kN",
       "[15, 50, 15]"},
      {"A continuous beam has three spans of 5 m each carrying 12 kN/m on every span. What are the reactions?",
       "continuous_beam_three_moment", R"({"spans":[5,5,5],"w":[12,12,12]})", "SOLVED", false, "reactions_kN",
       "[24, 66, 66, 24]"},
      {"Continuous beam, spans [4, 6] m, w = 8 kN/m on both spans. Find the reactions.",
       "continuous_beam_three_moment", R"({"spans":[4,6],"w":[8,8]})", "SOLVED", false, "reactions_kN",
       "[9, 51.6666666667, 19.3333333333]"},
      // the value's noun between it and the spans it lies on: M_B = -w (L1^3 + L2^3) / (8 (L1 + L2))
      {"Two-span continuous beam, spans 5 m and 7 m, 12 kN/m UDL on both spans. Bending moment over the middle "
       "support?",
       "continuous_beam_three_moment", R"({"spans":[5.0,7.0],"w":[12.0,12.0]})", "SOLVED", false,
       "support_moments_kNm", "[0, -58.5, 0]"},
      // lists with their unit written once after them, and points written as pairs
      {"A simply supported beam of span 6 m carries point loads [10, 20, 30] kN at [1, 3, 5] m. Find the maximum "
       "bending moment.",
       "simply_supported_beam_point_loads", R"({"L":"6 m","x":[1,3,5],"P":[10,20,30]})", "SOLVED", false, "M_max",
       "50"},
      {"Simply supported beam, L = 6 m, loads [10, 20, 30] kN at positions [1000, 3000, 5000] mm. Max bending "
       "moment?",
       "simply_supported_beam_point_loads", R"({"L":"6 m","x":[1,3,5],"P":[10,20,30]})", "SOLVED", false, "M_max",
       "50"},
      {"Dunkerley critical speed: masses [10, 20] kg at [300, 700] mm, L = 1 m, E = 200 GPa, I = 5e-7 m^4",
       "dunkerley_critical_speed", R"({"masses":[10,20],"positions":[0.3,0.7],"L":"1 m","E":"200 GPa","I":"5e-7 m^4"})",
       "SOLVED", false, "omega_cr", "476.190476190"},
      {"Magnitude of the resultant of forces [1, 2] kN at angles [0, 90] deg", "resultant_of_concurrent_forces",
       R"({"F":[1000,2000],"theta":[0,90]})", "SOLVED", false, "R", "2236.06797750"},
      {"Eccentric bolt group with bolts at (0,0), (0,100), (100,0), (100,100) mm, P = 20 kN, e = 200 mm. Max bolt "
       "force?",
       "eccentric_bolt_group", R"({"bolts":[[0,0],[0,100],[100,0],[100,100]],"P":"20 kN","e":"200 mm"})", "SOLVED",
       false, "max_bolt_force_kN", "18.0277563773"},
      {"Polygon section with vertices (0,0), (40,0), (40,60), (0,60) in mm. Find Ix.", "polygon_section_properties",
       R"({"vertices":[[0,0],[40,0],[40,60],[0,60]]})", "SOLVED", false, "Ix", "720000"},
      {"Find the area of a polygon section with vertices (0,0), (40,0), (0,30) mm.", "polygon_section_properties",
       R"({"vertices":[[0,0],[40,0],[0,30]]})", "SOLVED", false, "A", "600"},
      // the unit asked for names the output given in it
      {"A 10 kg mass hangs from a spring of stiffness 4000 N/m. Natural frequency in Hz?", "sdof_natural_frequency",
       R"({"m":"10 kg","k":"4000 N/m"})", "SOLVED", false, "f_n", "3.18309886184"},
      {"Shaft with one 20 kg disk at the middle of a 1 m span, E = 200 GPa, I = 4e-7 m^4, a = 0.5 m. Critical "
       "speed in rpm?",
       "shaft_critical_speed_single_disk", R"({"m":"20 kg","E":"200 GPa","I":"4e-7 m^4","L":"1 m","a":"0.5 m"})",
       "SOLVED", false, "N_cr_rpm", "4184.29211855"},
      // a value missing: the reading that places every stated value is the one shown, not a
      // capability of lists that places none of them
      {"Simply supported beam 6 m long with a 30 kN load 2 m from the left support: what are the reactions?",
       "simply_supported_beam_point_load", R"({"L":"6 m","P":"30 kN","a":"2 m"})", "NEEDS_INPUT"},
      {"What is the largest bending moment in a simply supported beam of 8 m span with a 25 kN load at midspan, E = "
       "200 GPa, I = 1e-4 m^4?",
       "simply_supported_beam_point_load", R"({"L":"8 m","P":"25 kN","a":"4 m","E":"200 GPa","I":"1e-4 m^4"})",
       "SOLVED", false, "M_max", "50000"},  // P L / 4
      // a word that tells another capability of the family from this one ("hollow" of the solid
      // shaft, "propped" of the cantilever) keeps this one from answering
      {"hollow shaft, outer diameter 60 mm, 1 m long, T = 2 kN m, G = 80 GPa. Max shear stress?",
       "hollow_shaft_torsion", R"({"T":"2 kN*m","D":"60 mm","L":"1 m","G":"80 GPa"})", "NEEDS_INPUT"},
      {"A hollow shaft with 60 mm outside diameter and 1 m length carries 2 kN m of torque, G = 80 GPa. What is the "
       "maximum shear stress?",
       "hollow_shaft_torsion", R"({"T":"2 kN*m","D":"60 mm","L":"1 m","G":"80 GPa"})", "NEEDS_INPUT"},
      {"Hollow circular shaft 50 mm outside, torque 1 kN m, length 2 m, G 80 GPa: angle of twist?",
       "hollow_shaft_torsion", R"({"T":"1 kN*m","D":"50 mm","L":"2 m","G":"80 GPa"})", "NEEDS_INPUT"},
      {"A steel pipe 60 mm OD carries a torque of 2 kN m over 1 m, G = 80 GPa. Max shear stress?",
       "hollow_shaft_torsion", R"({"T":"2 kN*m","D":"60 mm","L":"1 m","G":"80 GPa"})", "NEEDS_INPUT"},
      {"Tube, outside diameter 50 mm. Second moment of area?", "hollow_circular_section_properties",
       R"({"D":"50 mm"})", "NEEDS_INPUT"},
      {"Propped cantilever 4 m long, 10 kN at mid-span, E = 200 GPa, I = 8e-6 m^4; find the reaction at the prop",
       "propped_cantilever_point_load", R"({"L":"4 m","P":"10 kN","a":"2 m","E":"200 GPa","I":"8e-6 m^4"})",
       "SOLVED", false, "RB", "3125"},  // 5 P / 16 with the load at midspan
      // a load at midspan is half the span from either end
      {"Simply supported beam 5 m long with a point load of 8 kN at the centre of the span, E = 200 GPa, "
       "I = 4e-5 m^4. Max bending moment?",
       "simply_supported_beam_point_load", R"({"L":"5 m","P":"8 kN","a":"2.5 m","E":"200 GPa","I":"4e-5 m^4"})",
       "SOLVED", false, "M_max", "10000"},  // P L / 4
      {"Point load of 20 kN at the middle of the beam, simply supported, span 8 m, E = 200 GPa, I = 8e-5 m^4. Max "
       "moment?",
       "simply_supported_beam_point_load", R"({"L":"8 m","P":"20 kN","a":"4 m","E":"200 GPa","I":"8e-5 m^4"})",
       "SOLVED", false, "M_max", "40000"},  // P L / 4
      {"Cantilever 3 m long with a 6 kN load at midspan, E=200 GPa, I=1e-5 m^4, tip deflection?",
       "cantilever_point_load", R"({"L":"3 m","P":"6 kN","a":"1.5 m","E":"200 GPa","I":"1e-5 m^4"})", "SOLVED", false,
       "tip_deflection_mm", "8.4375"},  // P a^2 (3 L - a) / 6 E I, not the end load's 27 mm
      {"Fixed-fixed beam, span 4 m, a central point load of 10 kN, E 200 GPa, I 1e-5 m^4. End moments?",
       "fixed_fixed_beam_point_load", R"({"L":"4 m","P":"10 kN","a":"2 m","E":"200 GPa","I":"1e-5 m^4"})", "SOLVED",
       false, "MA", "5000"},  // P L / 8
      {"Simply supported beam, span 4 m, centrally loaded with 10 kN, E 200 GPa, I 1e-5 m^4. Max deflection?",
       "simply_supported_beam_point_load", R"({"L":"4 m","P":"10 kN","a":"2 m","E":"200 GPa","I":"1e-5 m^4"})",
       "SOLVED", false, "max_deflection_mm", "6.66666666667"},  // P L^3 / 48 E I
      {"simply supported shaft between bearings 1.2 m apart, a 30 kg disc at midspan, E = 200 GPa, I = 2e-7 m^4: "
       "critical speed?",
       "shaft_critical_speed_single_disk", R"({"m":"30 kg","E":"200 GPa","I":"2e-7 m^4","L":"1.2 m","a":"0.6 m"})",
       "SOLVED", false, "omega_cr", "192.450089730"},  // sqrt(48 E I / (m L^3))
      // where the question says the result is tells apart outputs of one name
      {"Thick cylinder pi = 60 MPa, po = 0, a = 80 mm, b = 120 mm, r = 100 mm: hoop stress at r?",
       "thick_walled_cylinder", R"({"pi":"60 MPa","po":"0 MPa","a":"80 mm","b":"120 mm","r":"100 mm"})", "SOLVED",
       false, "st_MPa", "117.12"},  // pi a^2 / (b^2 - a^2) (1 + b^2 / r^2)
      {"Fixed-fixed beam L = 6 m, P = 30 kN, a = 2 m, E = 200 GPa, I = 5e-5 m^4: what is the fixed-end moment at B?",
       "fixed_fixed_beam_point_load", R"({"L":"6 m","P":"30 kN","a":"2 m","E":"200 GPa","I":"5e-5 m^4"})", "SOLVED",
       false, "MB", "13333.3333333"},  // P a^2 b / L^2
      {"Rotating disk with ri = 50 mm, ro = 250 mm, rho = 7800 kg/m^3, nu = 0.3, omega = 300 rad/s: hoop stress at "
       "the rim?",
       "rotating_disk_stresses", R"({"rho":"7800 kg/m^3","omega":"300 rad/s","nu":0.3,"ro":"250 mm","ri":"50 mm"})",
       "SOLVED", false, "hoop_rim_MPa", "9.126"},  // (3 + nu)/4 rho w^2 (ri^2 + (1 - nu)/(3 + nu) ro^2)
      {"Critical speed of a shaft carrying a single 30 kg disc 0.4 m from the left bearing, L = 1.2 m, E = 200 GPa, "
       "I = 2e-7 m^4",
       "shaft_critical_speed_single_disk", R"({"m":"30 kg","E":"200 GPa","I":"2e-7 m^4","L":"1.2 m","a":"0.4 m"})",
       "SOLVED", false, "omega_cr", "216.506350946"},  // sqrt(k / m), k = 3 E I L / (a^2 b^2)
      // one unit in parentheses for a run of bare numbers, however the parentheses word it
      {"Plane stress sx = 80, sy = -20, txy = 30 (values in MPa). Find the greatest principal stress.",
       "principal_stresses_2d", R"({"sx":"80 MPa","sy":"-20 MPa","txy":"30 MPa"})", "SOLVED", false, "s1_MPa",
       "88.3095189485"},  // 30 + sqrt(50^2 + 30^2)
      {"sx = 80, sy = -20, txy = 30 (MPa all). What's the biggest principal stress?", "principal_stresses_2d",
       R"({"sx":"80 MPa","sy":"-20 MPa","txy":"30 MPa"})", "SOLVED", false, "s1_MPa", "88.3095189485"},
      // two numbers with one unit make a list where only a list input takes that unit's kind
      {"Find the resultant of concurrent forces of 10, 20 kN at 30, 120 degrees.", "resultant_of_concurrent_forces",
       R"({"F":[10000,20000],"theta":[30,120]})", "SOLVED", false, "R", "22360.6797750"},  // at right angles
      {"Resultant of concurrent forces 3, 4 kN at angles 0 and 90 deg", "resultant_of_concurrent_forces",
       R"({"F":[3000,4000],"theta":[0,90]})", "SOLVED", false, "R", "5000"},
      // the unit written after a list of angles is the list's, not the asked result's
      {"Resultant of concurrent forces F = [500, 300, 200] N at theta = [0, 90, 225] deg",
       "resultant_of_concurrent_forces", R"({"F":[500,300,200],"theta":[0,90,225]})", "SOLVED", false, "R",
       "392.078856890"},
      {"Forces F = [500, 300, 200] N at theta = [0, 90, 225] deg. Direction of the resultant?",
       "resultant_of_concurrent_forces", R"({"F":[500,300,200],"theta":[0,90,225]})", "SOLVED", false,
       "direction_deg", "23.8570414155"},
      // a count is its own noun's: a tooth count is no form factor
      {"Lewis bending stress for an 18-tooth pinion, module 3 mm, face width 30 mm, tangential load 2 kN.",
       "lewis_gear_bending_stress", R"({"Wt":"2 kN","F":"30 mm","m":"3 mm"})", "NEEDS_INPUT"},
      {"Euler critical load of a pin-jointed strut, length 3 m, E = 200 GPa, I = 2e-6 m^4", "euler_buckling",
       R"({"E":"200 GPa","I":"2e-6 m^4","L":"3 m","ends":"pinned-pinned"})", "SOLVED", false, "P_cr",
       "438649.084493"},  // pi^2 E I / L^2
  };
  return rows;
}

// One test walks the whole table with expectations that do not abort, so a misread question does
// not hide the ones after it. Each question is answered, compared by read_right, and then either
// enforced or only logged, depending on its open mark.
TEST(TypedQuestions, EachIsReadAsItsCapabilityWithItsOwnValues) {
  // Counts open rows that happen to be read right as well as the enforced ones, so the figure
  // printed at the end follows progress on both.
  std::size_t right = 0;
  for (const Typed& t : table()) {
    // The label lasts until the end of the loop body, so a failure carries the question it belongs
    // to and not those before it. Without it a failed expectation would show only the reasons,
    // with no hint of the row, because all rows share one source line.
    SCOPED_TRACE(t.question);
    // Only the text goes in; the expected capability, inputs and target are kept for the
    // comparison, so the row cannot help the reading along. The response is held in a local
    // because read_right takes pointers into it.
    const Value r = me::answer_question(t.question);
    // Declared inside the loop so that it starts empty for each row, which read_right depends on
    // for its verdict.
    std::string why;
    const bool ok = read_right(t, r, why);
    // The bool converts to 0 or 1, so the sum is the number of rows read right.
    right += ok;
    // An open row is printed either way and never fails: "now right" says that the mark can go,
    // and "open" is followed by the reasons it is still misread. This also holds for an open row
    // whose expected inputs do not parse, which shows up only in the log.
    if (t.open)
      std::cout << (ok ? "now right: " : "open: ") << t.question << (ok ? "" : " --" + why) << "\n";
    else
      EXPECT_TRUE(ok) << why;
  }
  // Reached even when expectations have failed, since they do not leave the loop. The total
  // includes open rows, so the test can pass with fewer right than the total: with one open row
  // still misread and all others right, the count is one short.
  std::cout << right << " of " << table().size() << " typed questions read right\n";
}

}  // namespace typed_questions_test
