// Questions whose values are tied to their inputs by words an engineer writes around them rather
// than by symbols: a size named by its own word ("2 m long", "OD 60 mm", "400 mm across"), a
// position measured from a named point ("0.5 m from the free end", "40 deg to the vertical"), a
// load of the kind the words give it (a total spread over the span, a load per metre), a choice
// said in ordinary words ("pinned at both ends", "a spherical vessel", "the carrier held
// stationary"). Each
// row names the capability, the inputs it must be read with (compared in SI) and the outcome; an
// answer is checked on one output against a value worked out by hand, a refusal on what its
// message must say. Refused readings prefill the window's form, so their inputs are checked too.
#include <gtest/gtest.h>

#include "json/reader.h"
#include "lib/question_answer.h"
#include "model_support/answered_rows.h"
#include "support/response_field.h"

namespace worded_values_test {

using me::test::expect_answered;
using me::test::kRefused;
using mk::json::Value;
using mk::test_support::response_field;

TEST(WordedValues, ASizeIsPlacedByItsOwnWord) {
  expect_answered({
      // "long" is a length, "in diameter" the diameter
      {"A solid steel shaft 1.2 m long and 60 mm in diameter carries 2 kN*m of torque; G = 80 GPa. Angle of twist in "
       "degrees?",
       "solid_shaft_torsion", R"({"T":"2 kN*m","d":"60 mm","L":"1.2 m","G":"80 GPa"})", "SOLVED", "twist_deg",
       1.3509491152311706},
      // OD and ID, written before their values with nothing between the two
      {"Tube with OD 100 mm and ID 80 mm: polar moment J?", "hollow_circular_section_properties",
       R"({"D":"100 mm","d":"80 mm"})", "SOLVED", "J", 5.79623844587317e-06},
      {"OD 100 mm ID 80 mm tube, second moment of area I?", "hollow_circular_section_properties",
       R"({"D":"100 mm","d":"80 mm"})", "SOLVED", "", 2.898119222936585e-06},
      // "wide by ... deep"
      {"a section 80 mm wide by 200 mm deep: Ix of the rectangle?", "rectangular_section_properties",
       R"({"b":"80 mm","h":"200 mm"})", "SOLVED", "", 5.333333333333335e-05},
      {"box section 120 mm wide, 200 mm deep with a 10 mm wall: Zx?", "hollow_rectangular_section_properties",
       R"({"B":"120 mm","H":"200 mm","t":"10 mm"})", "SOLVED", "Zx", 0.0003140000000000002},
  });
}

// A length written before a member's noun is how long the member is ("a 4 m simply supported
// beam" spans 4 m), however many words stand between; before a round part's noun it is still the
// diameter ("a 50 mm shaft").
TEST(WordedValues, ALengthBeforeAMembersNounIsItsLength) {
  expect_answered({
      // delta = P L^3 / (48 E I) = 10 kN x 64 m^3 / (48 x 200 GPa x 8e-6 m^4); a central load is at L/2
      {"A 4 m simply supported beam carries a central point load of 10 kN. E = 200 GPa, I = 8e-6 m^4. What is the "
       "maximum deflection?",
       "simply_supported_beam_point_load", R"({"L":"4 m","P":"10 kN","a":"2 m","E":"200 GPa","I":"8e-6 m^4"})",
       "SOLVED", "max_deflection_mm", 8.33333333333},
      {"A 4 m steel beam carries a point load of 10 kN at midspan; it is simply supported. E = 200 GPa, "
       "I = 8e-6 m^4. Maximum deflection?",
       "simply_supported_beam_point_load", R"({"L":"4 m","P":"10 kN","a":"2 m","E":"200 GPa","I":"8e-6 m^4"})",
       "SOLVED", "max_deflection_mm", 8.33333333333},
      // P a^2 (3 L - a) / (6 E I) at the tip, a = 1 m of L = 3 m: 10 kN x 8 / (6 x 1600 kN m^2)
      {"A 3 m steel cantilever carries a point load of 10 kN 1 m from the fixed end. E = 200 GPa, I = 8e-6 m^4. "
       "Tip deflection?",
       "cantilever_point_load", R"({"L":"3 m","P":"10 kN","a":"1 m","E":"200 GPa","I":"8e-6 m^4"})", "SOLVED",
       "tip_deflection_mm", 8.33333333333},
      // P L^3 / (3 E I) = 2 kN x 27 / (3 x 800 kN m^2): "an end load of 2 kN" is the load, no result
      {"A 3 m steel cantilever carries an end load of 2 kN. E = 200 GPa, I = 4e-6 m^4. Find the tip deflection.",
       "cantilever_point_load", R"({"L":"3 m","P":"2 kN","E":"200 GPa","I":"4e-6 m^4"})", "SOLVED",
       "tip_deflection_mm", 22.5},
      // 16 T / (pi d^3) with d = 50 mm
      {"A 50 mm steel shaft carries a torque of 1.2 kN m over a length of 2 m, G = 80 GPa. Maximum shear stress?",
       "solid_shaft_torsion", R"({"T":"1.2 kN*m","d":"50 mm","L":"2 m","G":"80 GPa"})", "SOLVED", "tau_max_MPa",
       48.8923985178},
  });
}

TEST(WordedValues, TwoMeasuresOfOneSubjectShareIt) {
  expect_answered({
      // the legs' one length is each leg's: b = h = 80 mm; A = 924 mm^2, r_min = sqrt(I2 / A)
      {"Equal angle with legs 80 mm long and 6 mm thick: least radius of gyration?", "angle_section_properties",
       R"({"b":"80 mm","h":"80 mm","t":"6 mm"})", "SOLVED", "r_min", 0.0158363492939},
      // each thickness goes to its own part, and the stem's depth is no overall depth
      {"T-section with a stem 130 mm deep and 8 mm thick, flange 120 mm wide and 10 mm thick: Ix?",
       "t_section_properties", R"({"bf":"120 mm","tf":"10 mm","tw":"8 mm"})", "NEEDS_INPUT",
       "1 stated value(s) could not be placed (130 mm), so no value is read for h", kRefused},
  });
}

TEST(WordedValues, ACountIsPlacedOnTheThingItCounts) {
  expect_answered({
      // the words before "a 45-tooth gear" are said of the pinion, not of the gear's count
      {"a 20-tooth pinion drives a 45-tooth gear, module 5 mm, pressure angle 20 deg: contact ratio?",
       "spur_gear_contact_ratio", R"({"N1":20,"N2":45,"m":"5 mm","phi":"20 deg"})", "SOLVED", "",
       1.646343530506798},
      {"gear with 60 teeth meshing with a pinion with 18 teeth, m = 2 mm, phi = 25 deg; contact ratio?",
       "spur_gear_contact_ratio", R"({"N1":18,"N2":60,"m":"2 mm","phi":"25 deg"})", "SOLVED", "",
       1.4730310996872318},
      // plates or discs are no pairs of friction surfaces: the count is not read, and pairs is not
      // left at its default of one
      {"Disc clutch, outer diameter 250 mm, inner diameter 150 mm, mu 0.3, axial force 4 kN, uniform wear. The "
       "clutch has two friction plates. Torque capacity?",
       "disc_clutch_torque", R"({"F":"4 kN","f":0.3,"D":"250 mm","d":"150 mm","model":"uniform wear"})",
       "UNRECOGNIZED_FORMAT",
       "the question counts 'two friction plates', which is not read as pairs (number of friction-surface pairs)",
       kRefused},
      {"Disc clutch with three friction discs, outer diameter 250 mm, inner diameter 150 mm, mu 0.3, axial force 4 kN, "
       "uniform wear. Torque capacity?",
       "disc_clutch_torque", R"({"F":"4 kN","f":0.3,"D":"250 mm","d":"150 mm","model":"uniform wear"})",
       "UNRECOGNIZED_FORMAT", "'three friction discs'", kRefused},
  });
}

TEST(WordedValues, ADiameterGivenForARadiusIsHalved) {
  expect_answered({
      // a solid disc has no hole: 600 mm across is its outer diameter, ro = 300 mm
      {"Rotating disc 600 mm across, rho = 7800 kg/m^3, nu = 0.28, 1500 rpm: max hoop stress?", "rotating_disk_stresses",
       R"({"rho":"7800 kg/m^3","omega":"1500 rpm","nu":0.28,"ro":"300 mm"})", "SOLVED", "", 7.101673846803847},
      {"thin-walled cylinder, 2 m diameter, wall 15 mm thick, internal pressure 1.2 MPa: hoop stress?",
       "thin_walled_pressure_vessel", R"({"p":"1.2 MPa","r":"1 m","t":"15 mm","shape":"cylinder"})", "SOLVED", "",
       80.0},
      // a bore and an outside said without a size noun are diameters, as a bore alone is:
      // 2 pi a^2 / (b^2 - a^2) at the outside, a = 50 mm, b = 100 mm
      {"Thick cylinder, bore 100 mm, outside 200 mm, internal pressure 50 MPa, external pressure 0. Hoop stress at the "
       "outside?",
       "thick_walled_cylinder", R"({"pi":"50 MPa","po":"0 Pa","a":"50 mm","b":"100 mm"})", "SOLVED", "st_outer_MPa",
       33.3333333333},
      {"Thick cylinder with diameters of 100 mm inside and 200 mm outside, pi = 40 MPa, po = 0. Hoop stress at the "
       "bore?",
       "thick_walled_cylinder", R"({"pi":"40 MPa","po":"0 Pa","a":"50 mm","b":"100 mm"})", "SOLVED", "st_inner_MPa",
       66.6666666667},
      // ... unless a radius is named before them in the sentence
      {"Thick cylinder, radius 50 mm inside, 100 mm outside, pi = 40 MPa, po = 0. Hoop stress at the bore?",
       "thick_walled_cylinder", R"({"pi":"40 MPa","po":"0 Pa","a":"50 mm","b":"100 mm"})", "SOLVED", "st_inner_MPa",
       66.6666666667},
      // ... a side said alone after it, and radii written in the plural: D = 240 mm, d = 160 mm, uniform pressure
      {"Disc clutch: outer radius 120 mm, inner 80 mm, axial force 4 kN, mu 0.25, uniform pressure. Torque?",
       "disc_clutch_torque", R"({"F":"4 kN","f":0.25,"D":"240 mm","d":"160 mm","model":"uniform pressure"})", "SOLVED",
       "T", 101.333333333},
      {"Disc clutch: friction radius 120 mm outer and 80 mm inner, axial force 4 kN, mu 0.25, uniform pressure. Torque?",
       "disc_clutch_torque", R"({"F":"4 kN","f":0.25,"D":"240 mm","d":"160 mm","model":"uniform pressure"})", "SOLVED",
       "T", 101.333333333},
      {"Thick cylinder with radii of 50 mm inside and 100 mm outside, pi = 40 MPa, po = 0. Hoop stress at the bore?",
       "thick_walled_cylinder", R"({"pi":"40 MPa","po":"0 Pa","a":"50 mm","b":"100 mm"})", "SOLVED", "st_inner_MPa",
       66.6666666667},
      {"Thick cylinder, inside 100 mm, outside 300 mm, internal pressure 50 MPa, external pressure 0. Hoop stress at "
       "the bore?",
       "thick_walled_cylinder", R"({"pi":"50 MPa","po":"0 Pa","a":"50 mm","b":"150 mm"})", "SOLVED", "st_inner_MPa",
       62.5},
      // two sides before one size noun: both sizes are diameters; 40 x (50^2 + 25^2) / (50^2 - 25^2)
      {"Thick cylinder of 100 mm outside and 50 mm inside diameter, internal pressure 40 MPa, no external pressure. "
       "Hoop stress at the bore?",
       "thick_walled_cylinder", R"({"pi":"40 MPa","po":"0 Pa","a":"25 mm","b":"50 mm"})", "SOLVED", "st_inner_MPa",
       66.6666666667},
      {"Thick cylinder with 100 mm inner and 200 mm outer diameter under an internal pressure of 30 MPa alone. Max "
       "hoop stress?",
       "thick_walled_cylinder", R"({"pi":"30 MPa","po":"0 Pa","a":"50 mm","b":"100 mm"})", "SOLVED", "st_inner_MPa",
       50.0},
      // a pressure written after the wall is no thickness of it: p r / t and p r / (2 t)
      {"Cylindrical vessel, 1.5 m inside diameter, 12 mm wall under 3 MPa. Hoop stress?", "thin_walled_pressure_vessel",
       R"({"p":"3 MPa","r":"0.75 m","t":"12 mm","shape":"cylinder"})", "SOLVED", "hoop_MPa", 187.5},
      {"Cylinder with a 15 mm wall at 2.5 MPa, inside diameter 1.2 m. Hoop stress?", "thin_walled_pressure_vessel",
       R"({"p":"2.5 MPa","r":"0.6 m","t":"15 mm","shape":"cylinder"})", "SOLVED", "hoop_MPa", 100.0},
      {"a cylindrical vessel of 2 m diameter whose 10 mm wall contains gas at 1.5 MPa; hoop stress?",
       "thin_walled_pressure_vessel", R"({"p":"1.5 MPa","r":"1 m","t":"10 mm","shape":"cylinder"})", "SOLVED",
       "hoop_MPa", 150.0},
      {"Cylindrical tank of 2 m inside diameter with a 10 mm wall under 1.5 MPa. Longitudinal stress?",
       "thin_walled_pressure_vessel", R"({"p":"1.5 MPa","r":"1 m","t":"10 mm","shape":"cylinder"})", "SOLVED",
       "longitudinal_MPa", 75.0},
      // a value right before a lengthwise part it measures is that part's length, no diameter
      {"Hollow shaft: the 500 mm portion carries T = 800 N*m, d = 50 mm, G = 80 GPa, L = 1.2 m. Angle of twist in "
       "degrees?",
       "hollow_shaft_torsion", R"({"T":"800 N*m","d":"50 mm","L":"1.2 m","G":"80 GPa"})", "NEEDS_INPUT",
       "'500 mm portion': 'portion' is no word of the outer diameter D", kRefused},
      {"The 500 mm portion between the coupling and the pulley carries T = 800 N*m. d = 50 mm, G = 80 GPa. Angle of "
       "twist in degrees?",
       "solid_shaft_torsion", R"({"T":"800 N*m","d":"50 mm","L":"500 mm","G":"80 GPa"})", "SOLVED", "twist_deg",
       0.466888014224},
      // refused for want of inputs, the form prefilled right: no value on the hole
      {"A solid disc 500 mm across spinning at 2000 rpm: hoop stress?", "rotating_disk_stresses",
       R"({"omega":"2000 rpm","ro":"250 mm"})", "NEEDS_INPUT", "it needs: rho, nu", kRefused},
      // a hole is sized by its diameter: ri = 50 mm; hoop stress at the bore
      // (3 + nu) / 4 rho omega^2 (ro^2 + (1 - nu) / (3 + nu) ri^2)
      {"Rotating disc 500 mm outside diameter with a 100 mm hole at 3000 rpm, rho = 7800 kg/m^3, nu = 0.3: maximum "
       "hoop stress?",
       "rotating_disk_stresses", R"({"rho":"7800 kg/m^3","omega":"3000 rpm","nu":0.3,"ro":"250 mm","ri":"50 mm"})",
       "SOLVED", "", 40.03111545},
      // a solid shaft's radius is the interface radius, no bore of a hollow shaft (none prefilled):
      // p = E delta (ro^2 - R^2) / (2 R ro^2)
      {"Shrink fit: a hub of 80 mm outer radius on a solid shaft of 40 mm radius, radial interference 0.04 mm, E = 200 "
       "GPa: interface pressure?",
       "shrink_fit_pressure", R"({"delta":"0.04 mm","R":"40 mm","ro":"80 mm","E":"200 GPa"})", "SOLVED", "p_MPa", 75.0},
      // the one radius left whose words name a radius; delta half the diametral interference:
      // hub hoop stress p (ro^2 + R^2) / (ro^2 - R^2), p = 77.625 MPa
      {"Shrink fit: hub outer radius 80 mm, shaft radius 40 mm, diametral interference 0.08 mm, E = 207 GPa. Hoop "
       "stress in the hub?",
       "shrink_fit_pressure", R"({"delta":"0.04 mm","R":"40 mm","ro":"80 mm","E":"207 GPa"})", "SOLVED", "hub_hoop_MPa",
       129.375},
      // a radial interference is named by its own words: no diameter of the hub's is halved into it;
      // p = E delta (ro^2 - R^2) / (2 R ro^2) = 210 GPa x 0.025 / 25 x 3 / 8
      {"A 50 mm diameter shaft is pressed into a hub 100 mm in outside diameter with a radial interference of "
       "0.025 mm; E = 210 GPa. Pressure at the interface?",
       "shrink_fit_pressure", R"({"delta":"0.025 mm","R":"25 mm","ro":"50 mm","E":"210 GPa"})", "SOLVED", "p_MPa",
       78.75},
      // the words after "has" are another value's: 200 mm is the outside diameter only, b = 100 mm;
      // pi (b^2 + a^2) / (b^2 - a^2) = 50 x 12500 / 7500
      {"A thick-walled cylinder with inside diameter 100 mm and outside diameter 200 mm has an internal pressure of "
       "50 MPa and no external pressure. Hoop stress at the bore?",
       "thick_walled_cylinder", R"({"pi":"50 MPa","po":"0 Pa","a":"50 mm","b":"100 mm"})", "SOLVED", "st_inner_MPa",
       83.3333333333},
  });
}

// A part fitted into another meets it at the interface: the fitted part's outer size, or the bore of
// the part it fits into, is the interface's size, and never the outer part's own.
TEST(WordedValues, AFittedPartsSizeIsTheInterfaces) {
  expect_answered({
      // R = 50 mm, ro = 100 mm, delta = 0.04 mm: p = E delta (ro^2 - R^2) / (2 R ro^2) = 60 MPa
      {"solid steel shaft 100 mm diameter into a hub of 200 mm outside diameter, diametral interference 0.08 mm, "
       "E = 200 GPa. Interface pressure?",
       "shrink_fit_pressure", R"({"delta":"0.04 mm","R":"50 mm","ro":"100 mm","E":"200 GPa"})", "SOLVED", "p_MPa",
       60.0},
      // the hub's bore is the interface, not the hub's outer size: 207 GPa x 0.02 x 1875 / (2 x 25 x 2500)
      {"Hub bore diameter 50 mm, hub outside diameter 100 mm, interference 0.02 mm on the radius, E 207 GPa, solid "
       "shaft. What is the interface pressure?",
       "shrink_fit_pressure", R"({"delta":"0.02 mm","R":"25 mm","ro":"50 mm","E":"207 GPa"})", "SOLVED", "p_MPa",
       62.1},
      // a hollow shaft's outside diameter is the interface, its bore ri:
      // p = E delta / (2 R^3) (ro^2 - R^2)(R^2 - ri^2) / (ro^2 - ri^2) = 45 MPa
      {"A hollow shaft of 80 mm outside diameter with a 40 mm bore is pressed into a hub of 160 mm outside diameter; "
       "radial interference 0.03 mm, E = 200 GPa. Interface pressure?",
       "shrink_fit_pressure", R"({"delta":"0.03 mm","R":"40 mm","ro":"80 mm","E":"200 GPa","ri":"20 mm"})",
       "SOLVED", "p_MPa", 45.0},
      // the shaft's letter for its diameter: R = d / 2
      {"Shaft d = 50 mm shrunk into a hub of outer radius 50 mm, radial interference 0.025 mm, E = 210 GPa. Pressure "
       "at the interface?",
       "shrink_fit_pressure", R"({"delta":"0.025 mm","R":"25 mm","ro":"50 mm","E":"210 GPa"})", "SOLVED", "p_MPa",
       78.75},
      // a part's plain size closed by a word that says nothing of it is still its diameter:
      // 210 GPa x 0.025 x (75^2 - 37.5^2) / (2 x 37.5 x 75^2)
      {"Shrink fit, hub OD 150 mm, shaft 75 mm solid, radial interference 0.025 mm, E 210 GPa. Pressure?",
       "shrink_fit_pressure", R"({"delta":"0.025 mm","R":"37.5 mm","ro":"75 mm","E":"210 GPa"})", "SOLVED", "p_MPa",
       52.5},
  });
}

// A machine named by its kind ("a 500 kg compressor", "a 200 kg fan") is the machine whose mass the
// capability takes; an unbalance given only as a mass times an eccentricity (kg*m) cannot be split
// into the two, and is quoted unplaced.
TEST(WordedValues, AMachineNamedByItsKindIsTheMachine) {
  expect_answered({
      // X = mu e w^2 / sqrt((k - M w^2)^2 + (c w)^2), w = 900 rpm
      {"A 500 kg compressor has an unbalance of 2 kg at 100 mm radius, running at 900 rpm, k = 5 MN/m, c = 8 kN*s/m. "
       "Vibration amplitude?",
       "rotating_unbalance_response",
       R"({"M":"500 kg","mu":"2 kg","e":"100 mm","k":"5 MN/m","c":"8 kN*s/m","omega":"900 rpm"})", "SOLVED", "X",
       0.001893129658947897},
      // F_T = X sqrt(k^2 + (c w)^2)
      {"A 150 kg motor runs at 1800 rpm with a rotating unbalance of 0.4 kg at 30 mm, k = 1 MN/m, c = 2000 N*s/m. "
       "Force transmitted to the foundation?",
       "rotating_unbalance_response",
       R"({"M":"150 kg","mu":"0.4 kg","e":"30 mm","k":"1 MN/m","c":"2000 N*s/m","omega":"1800 rpm"})", "SOLVED",
       "F_transmitted", 104.84633258632122},
      {"A 200 kg fan on four springs of overall stiffness 400 kN/m, no damping, has 0.5 kg unbalance at 20 mm "
       "eccentricity and runs at 1500 rpm. Amplitude?",
       "rotating_unbalance_response",
       R"({"M":"200 kg","mu":"0.5 kg","e":"20 mm","k":"400 kN/m","c":"0 N*s/m","omega":"1500 rpm"})", "SOLVED", "X",
       5.4410335691730445e-05},
      {"A 200 kg fan with unbalance 0.05 kg*m at 1500 rpm sits on four springs of total stiffness 400 kN/m, no "
       "damping. Amplitude?",
       "rotating_unbalance_response", R"({"M":"200 kg","k":"400 kN/m","c":"0 N*s/m","omega":"1500 rpm"})",
       "NEEDS_INPUT", "it needs: mu, e; 1 stated value(s) could not be placed (0.05 kg*m)", kRefused},
  });
}

// The size noun written after a value says which size it is over a word that is sized by the other
// one: "a hole 50 mm in radius" is no diameter of the hole.
TEST(WordedValues, ASizeNounOverridesTheSizeAWordImplies) {
  expect_answered({
      // ri = 50 mm: the same disc as "a 100 mm hole"
      {"A rotating disc 250 mm in outer radius with a central hole 50 mm in radius, 3000 rpm, rho 7800 kg/m^3, nu "
       "0.3. Max hoop stress?",
       "rotating_disk_stresses", R"({"rho":"7800 kg/m^3","omega":"3000 rpm","nu":0.3,"ro":"250 mm","ri":"50 mm"})",
       "SOLVED", "", 40.03111545},
      // omega = 157.08 rad/s: 0.825 rho omega^2 (0.25^2 + 0.7 / 3.3 x 0.03^2)
      {"A rotating disc 500 mm across with a hole 30 mm in radius, 1500 rpm, rho 7800 kg/m^3, nu 0.3: max hoop "
       "stress?",
       "rotating_disk_stresses", R"({"rho":"7800 kg/m^3","omega":"1500 rpm","nu":0.3,"ro":"250 mm","ri":"30 mm"})",
       "SOLVED", "", 9.95389082267},
      // d = 80 mm: I = pi (100^4 - 80^4) / 64 mm^4
      {"Hollow circular section, outside diameter 100 mm, with a bore 40 mm in radius: second moment of area?",
       "hollow_circular_section_properties", R"({"D":"100 mm","d":"80 mm"})", "SOLVED", "I", 2.898119222936585e-06},
  });
}

// A size's noun may stand well back in its own phrase; it still says which size the value is.
TEST(WordedValues, ARadiusNamedFarBackInItsPhraseIsDoubledForADiameter) {
  expect_answered({
      // d = 50 mm: A = pi d^2 / 4
      {"The radius of the solid circular section is 25 mm. What is the area?", "circular_section_properties",
       R"({"d":"50 mm"})", "SOLVED", "", 0.001963495408493621},
      // D = 100 mm, d = 80 mm: I = pi (D^4 - d^4) / 64
      {"The outer radius of the tubular cross section is 50 mm and the inner radius of the tube is 40 mm. Second "
       "moment of area?",
       "hollow_circular_section_properties", R"({"D":"100 mm","d":"80 mm"})", "SOLVED", "", 2.898119222936585e-06},
  });
}

// An angle of a turning part measured from another point it passes than its input's own: theta is
// measured from top dead centre, so past bottom dead centre it is 180 deg more, before top dead
// centre it is negative. Slider velocity v = -r w sin(theta) - r^2 w sin(theta) cos(theta) /
// sqrt(l^2 - r^2 sin^2(theta)), r = 50 mm, l = 200 mm, w = 3000 rpm.
TEST(WordedValues, AnAngleFromAnotherTurningPointIsConverted) {
  expect_answered({
      {"Slider-crank: crank radius 50 mm, connecting rod 200 mm, crank speed 3000 rpm, crank at 30 degrees past "
       "bottom dead centre. Slider velocity?",
       "slider_crank_kinematics", R"({"r":"50 mm","l":"200 mm","theta":"210 deg","omega":"3000 rpm"})", "SOLVED", "v",
       6.140102331856341},
      {"Slider-crank with crank radius 50 mm and rod length 200 mm turning at 3000 rpm; the crank angle is 60 deg "
       "measured from BDC. What is the slider velocity?",
       "slider_crank_kinematics", R"({"r":"50 mm","l":"200 mm","theta":"240 deg","omega":"3000 rpm"})", "SOLVED", "v",
       11.861746146100483},
      {"Slider-crank: crank radius 50 mm, connecting rod 200 mm, 3000 rpm, crank 45 degrees before top dead centre. "
       "Slider velocity?",
       "slider_crank_kinematics", R"({"r":"50 mm","l":"200 mm","theta":"-45 deg","omega":"3000 rpm"})", "SOLVED", "v",
       13.102120675339762},
      // after its own point it is as written
      {"Slider-crank: crank radius 50 mm, connecting rod 200 mm, 3000 rpm, crank 30 degrees after top dead centre. "
       "Slider velocity?",
       "slider_crank_kinematics", R"({"r":"50 mm","l":"200 mm","theta":"30 deg","omega":"3000 rpm"})", "SOLVED", "v",
       -9.567860936092627},
  });
}

// A force said to be a compression goes negative on an input whose meaning makes tension positive
// (or a normal stress, tension positive by convention),
// and the largest compressive stress is the most compressive one. b = 100 mm, h = 200 mm: N / A =
// -10 MPa, Mx / Zx = 15 MPa; b = 50 mm, h = 100 mm: N / A = -20 MPa, Mx / Zx = 24 MPa.
TEST(WordedValues, ACompressionIsNegativeWhereTensionIsPositive) {
  expect_answered({
      {"A rectangular section 100 mm wide and 200 mm deep carries an axial compression of 200 kN and a moment about x "
       "of 10 kN*m (My = 0). What is the largest compressive stress?",
       "combined_axial_and_bending_stress", R"({"b":"100 mm","h":"200 mm","N":"-200 kN","Mx":"10 kN*m","My":"0 N*m"})",
       "SOLVED", "", -25.0},
      {"Rectangular column section b = 50 mm, h = 100 mm with a compressive load of 100 kN, Mx = 2 kN*m, My = 0. Find "
       "the most compressive stress.",
       "combined_axial_and_bending_stress", R"({"b":"50 mm","h":"100 mm","N":"-100 kN","Mx":"2 kN*m","My":"0 N*m"})",
       "SOLVED", "", -44.0},
      {"Rectangular section b = 50 mm, h = 100 mm under a compressive axial force of 100 kN, Mx = 2 kN*m and My = 0: "
       "maximum tensile stress?",
       "combined_axial_and_bending_stress", R"({"b":"50 mm","h":"100 mm","N":"-100 kN","Mx":"2 kN*m","My":"0 N*m"})",
       "SOLVED", "", 4.0},
      // tension stays positive
      {"Combined axial and bending: b = 100 mm, h = 200 mm, axial tension 200 kN, Mx = 10 kN*m, My = 0. Largest "
       "stress?",
       "combined_axial_and_bending_stress", R"({"b":"100 mm","h":"200 mm","N":"200 kN","Mx":"10 kN*m","My":"0 N*m"})",
       "SOLVED", "", 25.0},
      // a normal or mean stress is tension positive by convention: (sx + sy) / 2 + R, R = sqrt(40^2 + 20^2)
      {"Principal stresses with sigma x = 50 MPa compressive, sigma y = 30 MPa tensile, tau xy = 20 MPa?",
       "principal_stresses_2d", R"({"sx":"-50 MPa","sy":"30 MPa","txy":"20 MPa"})", "SOLVED", "s1_MPa", 34.72135955},
      {"Principal stresses: σx = 50 MPa (compression), σy = 30 MPa, τxy = 20 MPa", "principal_stresses_2d",
       R"({"sx":"-50 MPa","sy":"30 MPa","txy":"20 MPa"})", "SOLVED", "s1_MPa", 34.72135955},
      // written negative and said compressive: negative once
      {"Principal stresses with sigma x = -50 MPa compressive, sigma y = 30 MPa, tau xy = 20 MPa?",
       "principal_stresses_2d", R"({"sx":"-50 MPa","sy":"30 MPa","txy":"20 MPa"})", "SOLVED", "s1_MPa", 34.72135955},
      // 1/n = 60/150 + 120/500
      {"Brittle material, Coulomb-Mohr: sA = 60 MPa, sB = 120 MPa compressive, Sut 150 MPa, Suc 500 MPa. n?",
       "brittle_failure_mohr", R"({"sA":"60 MPa","sB":"-120 MPa","Sut":"150 MPa","Suc":"500 MPa"})", "SOLVED",
       "n_coulomb_mohr", 1.5625},
      // a compressive mean stress is outside the modified Goodman line, never read as a tensile one
      {"Goodman: mean stress 50 MPa compressive, alternating 100 MPa, Se 200 MPa, Sut 600 MPa. n?",
       "goodman_fatigue_safety_factor", R"({"sa":"100 MPa","sm":"-50 MPa","Se":"200 MPa","Sut":"600 MPa"})",
       "INVALID_INPUT", "compressive means are not covered", kRefused},
      // a compression spring's load is a magnitude: 8 F D^3 Na / (G d^4)
      {"Compression spring, wire 4 mm, mean diameter 30 mm, 8 active coils, G 80 GPa, compressive load 100 N. "
       "Deflection?",
       "helical_compression_spring", R"({"d":"4 mm","D":"30 mm","Na":8,"G":"80 GPa","F":"100 N"})", "SOLVED",
       "deflection_mm", 8.4375},
  });
}

// One unit written for a run of bare numbers is each one's. s1 = (sx + sy) / 2 + R, R = sqrt(((sx -
// sy) / 2)^2 + txy^2); von Mises of (130, 30): sqrt(13900).
TEST(WordedValues, AUnitStatedForARunIsEachValuesUnit) {
  expect_answered({
      {"sx = 80, sy = -40, txy = 30 (all MPa). What are the principal stresses?", "principal_stresses_2d",
       R"({"sx":"80 MPa","sy":"-40 MPa","txy":"30 MPa"})", "SOLVED", "s1_MPa", 87.08203932499369},
      {"Stresses in MPa: sx = 80, sy = -40, txy = 30. Find the maximum in-plane shear stress.", "principal_stresses_2d",
       R"({"sx":"80 MPa","sy":"-40 MPa","txy":"30 MPa"})", "SOLVED", "", 67.08203932499369},
      {"Plane stress with sx = 80, sy = -40 and txy = 30, all in MPa. What is the larger principal stress?",
       "principal_stresses_2d", R"({"sx":"80 MPa","sy":"-40 MPa","txy":"30 MPa"})", "SOLVED", "", 87.08203932499369},
      {"Yield strength 250 MPa; sx = 120, sy = 40, txy = 30 (MPa). Von Mises safety factor?",
       "yield_criteria_safety_factor", R"({"Sy":"250 MPa","sx":"120 MPa","sy":"40 MPa","txy":"30 MPa"})", "SOLVED", "",
       2.1204723241999273},
  });
}

// A word that says what the capability already assumes ("counterclockwise from x" of the rotated
// axes) is no reason to doubt the reading. sx' = (sx + sy) / 2 + (sx - sy) / 2 cos 2t + txy sin 2t,
// tx'y' = -(sx - sy) / 2 sin 2t + txy cos 2t, t = 30 deg.
TEST(WordedValues, AWordOfTheCapabilitysOwnConventionIsNoDoubt) {
  const char* inputs = R"({"sx":"100 MPa","sy":"20 MPa","txy":"40 MPa","theta":"30 deg"})";
  expect_answered({
      {"Plane stress sx = 100 MPa, sy = 20 MPa, txy = 40 MPa. Find sigma_x' on axes rotated 30 degrees "
       "counterclockwise from x.",
       "plane_stress_transformation", inputs, "SOLVED", "", 114.64101615137754},
      {"For sx = 100 MPa, sy = 20 MPa, txy = 40 MPa, what is the shear stress on axes turned 30 deg counter-clockwise "
       "from x?",
       "plane_stress_transformation", inputs, "SOLVED", "", -14.641016151377539},
      {"Plane stress sx = 100 MPa, sy = 20 MPa, txy = 40 MPa; axes rotated 30 deg anticlockwise. Find sx'.",
       "plane_stress_transformation", inputs, "SOLVED", "", 114.64101615137754},
  });
}

// A sense that says again how a result is measured ("the counterclockwise moment" of a moment that
// is counterclockwise positive) is no doubt; the other sense still is. M = x Fy - y Fx.
TEST(WordedValues, AResultsOwnSenseIsNoDoubt) {
  const char* inputs = R"({"Fx":"100 N","Fy":"50 N","x":"3 m","y":"1 m"})";
  expect_answered({
      {"Fx = 100 N, Fy = 50 N at x = 3 m, y = 1 m: the counterclockwise moment about the origin?",
       "moment_of_a_force", inputs, "SOLVED", "M", 50.0},
      {"Fx = 100 N, Fy = 50 N act at x = 3 m, y = 1 m. Moment about the origin, ccw positive?", "moment_of_a_force",
       inputs, "SOLVED", "M", 50.0},
      {"Fx = 100 N, Fy = 50 N act at x = 3 m, y = 1 m. Clockwise moment about the origin?", "moment_of_a_force",
       inputs, "UNRECOGNIZED_FORMAT", "the word 'Clockwise' changes the meaning in a way this reader does not read",
       kRefused},
  });
}

// An angle its own words turn the other way than its input is measured ("25 degrees clockwise" of
// theta, counterclockwise from x) is read with its sign turned; in the input's own sense, or with no
// sense said, as written. sx' as above, with t the signed angle.
TEST(WordedValues, AnAngleSaidInTheOtherSenseTurnsItsSign) {
  expect_answered({
      {"A plane stress element has sx = 80 MPa, sy = -40 MPa and txy = 25 MPa. Find the stresses on axes rotated 25 "
       "degrees clockwise.",
       "plane_stress_transformation", R"({"sx":"80 MPa","sy":"-40 MPa","txy":"25 MPa","theta":"-25 deg"})", "SOLVED",
       "", 39.416145503217905},
      {"Element with sigma_x = 60 MPa, sigma_y = 20 MPa, tau_xy = -30 MPa rotated 30° CW. What is the normal "
       "stress sigma_x'?",
       "plane_stress_transformation", R"({"sx":"60 MPa","sy":"20 MPa","txy":"-30 MPa","theta":"-30 deg"})", "SOLVED",
       "", 75.98076211353316},
      {"Plane stress sx = 70 MPa, sy = -30 MPa, txy = 40 MPa, with a clockwise rotation of 40° of the axes. "
       "Transformed stresses?",
       "plane_stress_transformation", R"({"sx":"70 MPa","sy":"-30 MPa","txy":"40 MPa","theta":"-40 deg"})", "SOLVED",
       "", -10.7099012371418},
      {"Turn the axes clockwise through 35° for a plane stress state sx = 60 MPa, sy = 10 MPa, txy = 20 MPa. "
       "Normal stress on the new x face?",
       "plane_stress_transformation", R"({"sx":"60 MPa","sy":"10 MPa","txy":"20 MPa","theta":"-35 deg"})", "SOLVED",
       "", 24.756651167423552},
      {"Element rotated twenty degrees clockwise with sx = 80 MPa, sy = -40 MPa and txy = 25 MPa; stresses on the "
       "rotated element?",
       "plane_stress_transformation", R"({"sx":"80 MPa","sy":"-40 MPa","txy":"25 MPa","theta":"-20 deg"})", "SOLVED",
       "", 49.89297634497519},
      {"plane stress sx = 80 MPa, sy = -40 MPa, txy = 25 MPa, theta = 30 deg cw; sigma x'?",
       "plane_stress_transformation", R"({"sx":"80 MPa","sy":"-40 MPa","txy":"25 MPa","theta":"-30 deg"})", "SOLVED",
       "", 28.34936490538904},
      {"plane stress sx = 80 MPa, sy = -40 MPa, txy = 25 MPa, theta = 30 deg (clockwise). sigma x'?",
       "plane_stress_transformation", R"({"sx":"80 MPa","sy":"-40 MPa","txy":"25 MPa","theta":"-30 deg"})", "SOLVED",
       "", 28.34936490538904},
      {"Stress element: sx = 100 MPa, sy = 20 MPa, txy = 40 MPa; rotate the axes 30 degrees clockwise. Normal stress "
       "on the rotated x face?",
       "plane_stress_transformation", R"({"sx":"100 MPa","sy":"20 MPa","txy":"40 MPa","theta":"-30 deg"})", "SOLVED",
       "", 45.35898384862246},
      {"Find the stresses on a plane at 40 deg clockwise from x for sx = 100 MPa, sy = 40 MPa, txy = 20 MPa",
       "plane_stress_transformation", R"({"sx":"100 MPa","sy":"40 MPa","txy":"20 MPa","theta":"-40 deg"})", "SOLVED",
       "", 55.51329026976375},
      // the input's own sense, in two words, and a negative angle in it: as written
      {"sx = 80 MPa, sy = -40 MPa, txy = 25 MPa, axes rotated 30 deg counter clockwise, transformed normal stress?",
       "plane_stress_transformation", R"({"sx":"80 MPa","sy":"-40 MPa","txy":"25 MPa","theta":"30 deg"})", "SOLVED",
       "", 71.65063509461098},
      {"plane stress sx = 80 MPa, sy = -40 MPa, txy = 25 MPa, theta = -25 deg counterclockwise. sigma x'?",
       "plane_stress_transformation", R"({"sx":"80 MPa","sy":"-40 MPa","txy":"25 MPa","theta":"-25 deg"})", "SOLVED",
       "", 39.416145503217905},
      // no sense said: the sign as written
      {"Stress transformation with sx = 90 MPa, sy = 30 MPa, txy = -20 MPa, axes rotated through -20°",
       "plane_stress_transformation", R"({"sx":"90 MPa","sy":"30 MPa","txy":"-20 MPa","theta":"-20 deg"})", "SOLVED",
       "", 95.83708548730012},
  });
}

TEST(WordedValues, AValueTurnedOrConvertedSaysSo) {
  const struct {
    const char* question;
    const char* notes;
  } rows[] = {
      {"A plane stress element has sx = 80 MPa, sy = -40 MPa and txy = 25 MPa. Find the stresses on axes rotated 25 "
       "degrees clockwise.",
       R"(["theta = -25 deg: the question gives '25 degrees clockwise', and theta is counterclockwise positive"])"},
      {"plane stress sx = 80 MPa, sy = -40 MPa, txy = 25 MPa, theta = 30 deg (clockwise). sigma x'?",
       R"(["theta = -30 deg: the question gives '30 deg (clockwise)', and theta is counterclockwise positive"])"},
      // a value converted by its words: the quote closes the parenthesis it opens
      {"Fully reversed loading with a stress range of 700 MPa (peak to peak). Sut = 700 MPa, Se = 300 MPa, f = 0.85. "
       "How many cycles until failure?",
       R"(["sa = 700 MPa / 2 = 350 MPa: the question gives 'range of 700 MPa (peak to peak)'"])"},
      // a pair of sizes names each measure as its input takes it
      {"T-section with a 140 x 18 mm flange over a 12 mm thick stem, total height 160 mm. Where is the centroid above "
       "the bottom of the stem?",
       R"(["bf = 140 mm and tf = 18 mm: '140 x 18 mm' is the width by the thickness"])"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.question);
    EXPECT_EQ(response_field(me::answer_question(row.question), "notes"), row.notes);
  }
}

// A sense the reader cannot tie to one value of an input measured in a sense, said of a value
// already negative, of a list, or of a value whose input has no sense: that input is left empty,
// never given the value with either sign.
TEST(WordedValues, ASenseNotTiedToOneAngleLeavesItEmpty) {
  const char* stresses = R"({"sx":"80 MPa","sy":"-40 MPa","txy":"25 MPa"})";
  expect_answered({
      {"plane stress sx = 80 MPa, sy = -40 MPa, txy = 25 MPa, element rotated -30° clockwise. transformed "
       "stresses?",
       "plane_stress_transformation", stresses, "NEEDS_INPUT",
       "'-30° clockwise' is a negative value said clockwise, and theta is counterclockwise positive: its sign is "
       "not read",
       kRefused},
      {"sx = 80 MPa, sy = -40 MPa, txy = 25 MPa. The element turns clockwise. theta = 30 deg. Stresses on the rotated "
       "element?",
       "plane_stress_transformation", stresses, "NEEDS_INPUT",
       "'30 deg' of theta: the reader does not tie the word 'clockwise' to it, and theta is counterclockwise positive",
       kRefused},
      // a sense before the symbol may be another value's: "clockwise with sx = 80 MPa"
      {"Plane stress sx = 100 MPa, sy = 20 MPa, txy = 40 MPa and a clockwise rotation theta = 30 deg of the axes. "
       "Normal stress on the rotated x face?",
       "plane_stress_transformation", R"({"sx":"100 MPa","sy":"20 MPa","txy":"40 MPa"})", "NEEDS_INPUT",
       "the reader does not tie the word 'clockwise' to it", kRefused},
      {"A plane stress element: sx = 80 MPa, sy = -40 MPa, txy = 25 MPa acting clockwise, theta = 30 deg. Transformed "
       "stresses?",
       "plane_stress_transformation", R"({"sx":"80 MPa","sy":"-40 MPa","theta":"30 deg"})", "NEEDS_INPUT",
       "'25 MPa acting clockwise': the reader does not read 'clockwise' of txy", kRefused},
      {"Resultant of F = [100, 200] N at theta = [30, 45] deg clockwise", "resultant_of_concurrent_forces",
       R"({"F":[100,200]})", "NEEDS_INPUT", "the reader does not turn each value of a list", kRefused},
  });
}

TEST(WordedValues, TheOnlyInputAValueCanBeIsItsOwn) {
  expect_answered({
      // "2 m long" is the length, so 50 mm can only be the diameter
      {"A 50 mm solid shaft 2 m long, T = 1.5 kN*m, G = 79 GPa: max shear stress?", "solid_shaft_torsion",
       R"({"T":"1.5 kN*m","d":"50 mm","L":"2 m","G":"79 GPa"})", "SOLVED", "", 61.1154981472878},
  });
}

TEST(WordedValues, AWallGivesATubeItsOtherSize) {
  expect_answered({
      // a wall thickness is no inner diameter: d = D - 2 t; I = pi (D^4 - d^4) / 64
      {"tube OD 60 mm, wall thickness 4 mm: second moment of area?", "hollow_circular_section_properties",
       R"({"D":"60 mm","d":"52 mm"})", "SOLVED", "", 2.772644012352208e-07},
      // J = pi (90^4 - 84^4) / 32 mm^4
      {"hollow circular section, outside diameter 90 mm with a 3 mm wall: polar moment J?",
       "hollow_circular_section_properties", R"({"D":"90 mm","d":"84 mm"})", "SOLVED", "J", 1.5534060406609503e-06},
      // tau = T (D/2) / J with d = 40 mm, J = pi (50^4 - 40^4) / 32 = 362265 mm^4
      {"A hollow shaft 50 mm outside diameter with 5 mm wall carries a torque of 2 kN m over 1.5 m, G = 80 GPa. What "
       "is the maximum shear stress?",
       "hollow_shaft_torsion", R"({"T":"2 kN*m","D":"50 mm","d":"40 mm","L":"1.5 m","G":"80 GPa"})", "SOLVED", "",
       138.0205468547602},
      // phi = T L / (G J), J = pi (60^4 - 52^4) / 32
      {"Tube 60 mm outside diameter, 4 mm wall, 2 m long, carrying 1.5 kN m torque with G = 79 GPa: angle of twist in "
       "degrees?",
       "hollow_shaft_torsion", R"({"T":"1.5 kN*m","D":"60 mm","d":"52 mm","L":"2 m","G":"79 GPa"})", "SOLVED",
       "twist_deg", 3.923671927842708},
      // the outer size from the inner one: D = d + 2 t
      {"A tube with an inside diameter of 40 mm and a 5 mm wall: second moment of area?",
       "hollow_circular_section_properties", R"({"D":"50 mm","d":"40 mm"})", "SOLVED", "", 1.811324514335365e-07},
      // radii: b = a + t; hoop stress at the bore pi (b^2 + a^2) / (b^2 - a^2)
      {"Thick-walled cylinder with 50 mm inner radius and 30 mm wall, internal pressure 100 MPa, external pressure 0: "
       "hoop stress at the bore?",
       "thick_walled_cylinder", R"({"pi":"100 MPa","po":"0 MPa","a":"50 mm","b":"80 mm"})", "SOLVED", "",
       228.2051282051282},
      // "thick" before a noun describes the member: 100 mm is the outer radius, not a wall;
      // hoop stress at the bore 20 (100^2 + 50^2) / (100^2 - 50^2)
      {"The outer radius of the thick steel hydraulic cylinder is 100 mm and its inner radius 50 mm; internal "
       "pressure 20 MPa, external pressure 0. Hoop stress at the inner surface?",
       "thick_walled_cylinder", R"({"pi":"20 MPa","po":"0 MPa","a":"50 mm","b":"100 mm"})", "SOLVED", "",
       33.333333333333336},
      {"A thick-walled cylinder: inner radius 50 mm, outer radius 100 mm, internal pressure 20 MPa, external "
       "pressure 0. Hoop stress at the bore?",
       "thick_walled_cylinder", R"({"pi":"20 MPa","po":"0 MPa","a":"50 mm","b":"100 mm"})", "SOLVED", "",
       33.333333333333336},
      // after the value it names a wall: b = a + t
      {"A cylinder of 50 mm inner radius with its wall 50 mm thick, internal pressure 20 MPa, external pressure 0: "
       "hoop stress at the bore?",
       "thick_walled_cylinder", R"({"pi":"20 MPa","po":"0 MPa","a":"50 mm","b":"100 mm"})", "SOLVED", "",
       33.333333333333336},
      // a wall thicker than the radius: refused, and no inner diameter prefilled
      // a wall beside both radii restates b - a: a description when it agrees, refused when not
      {"Thick cylinder: inner radius 50 mm, outer radius 100 mm, wall thickness 50 mm, internal pressure 100 MPa, "
       "external 0. Hoop stress at bore?",
       "thick_walled_cylinder", R"({"pi":"100 MPa","po":"0 MPa","a":"50 mm","b":"100 mm"})", "SOLVED", "st_inner_MPa",
       166.666666667},
      {"Thick cylinder: inner radius 50 mm, outer radius 100 mm, wall 40 mm, internal pressure 100 MPa, po = 0. Hoop "
       "stress at bore?",
       "thick_walled_cylinder", R"({"pi":"100 MPa","po":"0 MPa","a":"50 mm","b":"100 mm"})",
       "UNRECOGNIZED_FORMAT", "the wall 40 mm does not agree with b - a = 50 mm", kRefused},
      {"Hollow shaft OD 40 mm, wall 25 mm, T = 1 kN m, L = 1 m, G = 80 GPa: max shear stress?", "hollow_shaft_torsion",
       R"({"T":"1 kN*m","D":"40 mm","L":"1 m","G":"80 GPa"})", "NEEDS_INPUT",
       "d = D - 2 x 25 mm is not positive: the wall is too thick for D = 40 mm", kRefused},
  });
}

// A section the question calls square is no circle: its sizes never go to a diameter, whatever
// else the question shares with a tube or a round bar; when no close capability takes a square,
// the question is outside what the program answers, and the tube is named only as denied.
// Two sizes listed after one size noun, with no side said of either, are a hollow body's outer and
// inner sizes, the larger outside; only where the body is said hollow when its capability is named so,
// and where no other round size is wanted.
TEST(WordedValues, TwoSizesListedOfOneBodyAreItsOuterAndInner) {
  expect_answered({
      // tau = 16 T D / (pi (D^4 - d^4))
      {"Hollow shaft of diameters 60 mm and 40 mm, torque 2 kN*m, L = 1 m, G = 80 GPa. Max shear stress?",
       "hollow_shaft_torsion", R"({"T":"2 kN*m","D":"60 mm","d":"40 mm","L":"1 m","G":"80 GPa"})", "SOLVED",
       "tau_max_MPa", 58.7649020647},
      {"Hollow shaft: radii 30 mm and 20 mm, torque 2 kN*m, L = 1 m, G = 80 GPa. Max shear stress?",
       "hollow_shaft_torsion", R"({"T":"2 kN*m","D":"60 mm","d":"40 mm","L":"1 m","G":"80 GPa"})", "SOLVED",
       "tau_max_MPa", 58.7649020647},
      // pi (b^2 + a^2) / (b^2 - a^2), whichever order the radii come in
      {"Thick cylinder with radii 100 mm and 50 mm, pi = 40 MPa, po = 0. Hoop stress at the bore?",
       "thick_walled_cylinder", R"({"pi":"40 MPa","po":"0 Pa","a":"50 mm","b":"100 mm"})", "SOLVED", "st_inner_MPa",
       66.6666666667},
      // uniform wear: mu F (D + d) / 4
      {"Disc clutch with friction face diameters 300 mm and 200 mm, force 5 kN, mu 0.3, uniform wear. Torque?",
       "disc_clutch_torque", R"({"F":"5 kN","f":0.3,"D":"300 mm","d":"200 mm","model":"uniform wear"})", "SOLVED", "T",
       187.5},
      // a word of the second's own says what it is: the wall
      {"Hollow shaft, diameter 60 mm and 10 mm wall, torque 2 kN*m, L = 1 m, G = 80 GPa. Max shear stress?",
       "hollow_shaft_torsion", R"({"T":"2 kN*m","D":"60 mm","d":"40 mm","L":"1 m","G":"80 GPa"})", "SOLVED",
       "tau_max_MPa", 58.7649020647},
      // a shaft not said hollow, and a fit that also wants its interface radius, leave the order unsaid
      {"Two solid shafts of diameters 60 mm and 40 mm, torque 2 kN*m, L = 1 m, G = 80 GPa. Max shear stress?",
       "solid_shaft_torsion", R"({"T":"2 kN*m","d":"60 mm","L":"1 m","G":"80 GPa"})", "NEEDS_INPUT", "(40 mm)",
       kRefused},
      {"Shrink fit: radii 25 mm and 50 mm, radial interference 0.02 mm, E = 200 GPa. Interface pressure?",
       "shrink_fit_pressure", R"({"delta":"0.02 mm","E":"200 GPa"})", "NEEDS_INPUT", "(25 mm, 50 mm)", kRefused},
      // a length measured from a point of the member is where something is, never a diameter
      {"Solid shaft 1.5 m long, torque applied 0.5 m from the fixed end, T = 800 N*m, d = 40 mm, G = 80 GPa. Twist at "
       "the free end?",
       "solid_shaft_torsion", R"({"T":"800 N*m","d":"40 mm","L":"1.5 m","G":"80 GPa"})", "NEEDS_INPUT", "(0.5 m)",
       kRefused},
      // a size listed after a diameter is no wall thickness, whatever input is left for it
      {"Thin cylinder, diameters 1000 mm and 1020 mm, internal pressure 2 MPa. Hoop stress?",
       "thin_walled_pressure_vessel", R"({"p":"2 MPa","r":"500 mm","shape":"cylinder"})", "NEEDS_INPUT",
       "(1020 mm)", kRefused},
  });
}

TEST(WordedValues, ASquareSectionIsNoCircle) {
  expect_answered({
      {"Hollow square tube 100 mm outside, 5 mm wall: second moment of area?", "null", "{}", "OUT_OF_SCOPE",
       "Section properties of a hollow circle (tube), Torsion of a hollow circular shaft: the question says 'square', a "
       "shape of section this capability does not take",
       kRefused},
      {"Square hollow section, outside 100 mm, wall 5 mm. Second moment of area?",
       "hollow_rectangular_section_properties", R"({"t":"5 mm"})", "NEEDS_INPUT", "(100 mm)", kRefused},
      // a round bar is still a circle: I = pi d^4 / 64
      {"Round bar 40 mm diameter: second moment of area?", "circular_section_properties", R"({"d":"40 mm"})",
       "SOLVED", "I", 1.2566370614359174e-07},
  });
}

// A result asked at a point along the member that its own words do not name is not answered by
// the result where the capability gives it: the largest deflection is no deflection at quarter
// span, a cantilever's tip deflection none at mid-length.
TEST(WordedValues, AResultAskedWhereTheCapabilityGivesNoneIsNotAnswered) {
  expect_answered({
      {"Simply supported beam, 6 m span, UDL 10 kN/m, E = 200 GPa, I = 80e6 mm^4. Deflection at quarter span?",
       "simply_supported_beam_udl", R"({"L":"6 m","w":"10 kN/m","E":"200 GPa","I":"80e6 mm^4"})",
       "UNRECOGNIZED_FORMAT", "the question asks for the result at 'quarter span', where this capability gives none",
       kRefused},
      {"Simply supported beam, 6 m span, UDL 10 kN/m, E = 200 GPa, I = 80e6 mm^4. Deflection at one third of the span?",
       "simply_supported_beam_udl", R"({"L":"6 m","w":"10 kN/m","E":"200 GPa","I":"80e6 mm^4"})",
       "UNRECOGNIZED_FORMAT", "'one third span'", kRefused},
      {"Cantilever 2 m, UDL 5 kN/m, E = 200 GPa, I = 10e6 mm^4. Deflection at the mid-length?", "cantilever_udl",
       R"({"L":"2 m","w":"5 kN/m","E":"200 GPa","I":"10e6 mm^4"})", "UNRECOGNIZED_FORMAT", "'mid length'", kRefused},
      // a length the asked words put the result at is a point of the member, not one of its sizes
      {"Solid shaft, torque 500 N m, length 1 m, G 80 GPa. Shear stress at 10 mm radius?", "solid_shaft_torsion",
       R"({"T":"500 N*m","L":"1 m","G":"80 GPa"})", "NEEDS_INPUT",
       "'at 10 mm' is the point the question asks the result at, not d (diameter)", kRefused},
      {"Rotating disc, solid, 7800 kg/m^3, nu 0.3, 4000 rpm. Hoop stress at a radius of 100 mm?", "rotating_disk_stresses",
       R"({"rho":"7800 kg/m^3","omega":"4000 rpm","nu":0.3})", "NEEDS_INPUT",
       "'at a radius of 100 mm' is the point the question asks the result at", kRefused},
      {"Thick cylinder a = 50 mm, b = 100 mm, pi = 60 MPa, po = 0. Hoop stress at a radius of 75 mm?",
       "thick_walled_cylinder", R"({"pi":"60 MPa","po":"0 Pa","a":"50 mm","b":"100 mm","r":"75 mm"})", "SOLVED",
       "st_MPa", 55.5555555556},
      // a vessel with open ends is not the one with closed ends the capability assumes
      {"Thin cylinder r 600 mm, t 8 mm, p 1.5 MPa, open ends. Longitudinal stress?", "thin_walled_pressure_vessel",
       R"({"p":"1.5 MPa","r":"600 mm","t":"8 mm","shape":"cylinder"})", "UNRECOGNIZED_FORMAT",
       "the question says 'open ends', and this capability assumes closed ends, internal pressure only", kRefused},
      {"Thin cylinder with closed ends, r 600 mm, t 8 mm, p 1.5 MPa. Longitudinal stress?",
       "thin_walled_pressure_vessel", R"({"p":"1.5 MPa","r":"600 mm","t":"8 mm","shape":"cylinder"})", "SOLVED",
       "longitudinal_MPa", 56.25},
      // the result of several of the one thing the capability gives a result of
      {"Helical spring d 6 mm, D 48 mm, Na 12, G 80 GPa, F 300 N. Stiffness of two such springs in series?",
       "helical_compression_spring", R"({"d":"6 mm","D":"48 mm","Na":12,"G":"80 GPa","F":"300 N"})",
       "UNRECOGNIZED_FORMAT", "the question asks for the result of 'two springs' at once", kRefused},
      {"Helical spring d 6 mm, D 48 mm, Na 12, G 80 GPa, F 300 N. Stiffness of each spring?", "helical_compression_spring",
       R"({"d":"6 mm","D":"48 mm","Na":12,"G":"80 GPa","F":"300 N"})", "SOLVED", "k", 9765.625},
      // a method the question names is the asked result's, or another capability's
      {"Von Mises: sx 120, sy -60, txy 40 MPa, Sy 350 MPa. Equivalent stress?", "yield_criteria_safety_factor",
       R"({"Sy":"350 MPa","sx":"120 MPa","sy":"-60 MPa","txy":"40 MPa"})", "UNRECOGNIZED_FORMAT",
       "the question names Von Mises, and tresca_MPa is the Tresca equivalent stress", kRefused},
      {"Von Mises and Tresca check: sx 120, sy -60, txy 40 MPa, Sy 350 MPa. Tresca equivalent stress?",
       "yield_criteria_safety_factor", R"({"Sy":"350 MPa","sx":"120 MPa","sy":"-60 MPa","txy":"40 MPa"})", "SOLVED",
       "tresca_MPa", 196.977156036},
      {"Brittle: sA 60, sB -180 MPa, Sut 150, Suc 600 MPa. Safety factor by Tresca?", "null", "{}", "OUT_OF_SCOPE",
       "the question names Tresca, a method this capability's name does not give", kRefused},
      // the way the result is worked out, said after "by", is the asked result's own
      {"sx 120, sy -60, txy 40 MPa, Sy 350 MPa. Safety factor by maximum normal stress theory?",
       "brittle_failure_mohr", "{}", "NEEDS_INPUT", "could not be placed", kRefused},
      {"Sy = 380 MPa; stress state sx = 150, sy = -60, sz = 40, txy = 50, tyz = 0, tzx = 30 MPa. Safety factor by the "
       "maximum-shear-stress theory?",
       "yield_criteria_safety_factor",
       R"({"Sy":"380 MPa","sx":"150 MPa","sy":"-60 MPa","sz":"40 MPa","txy":"50 MPa","tyz":"0 MPa","tzx":"30 MPa"})",
       "SOLVED", "n_tresca", 1.5853268662},
      // the efficiency given is the one when raising: asked when lowering it is another result
      {"A square-thread power screw has a 30 mm mean diameter, 6 mm lead and thread friction 0.1, lifting 10 kN. "
       "What is its efficiency when lowering the load?",
       "power_screw_torque", R"({"F":"10 kN","dm":"30 mm","l":"6 mm","f":0.1})", "UNRECOGNIZED_FORMAT",
       "'when lowering'", kRefused},
      {"Square thread screw, mean dia 30 mm, lead 6 mm, f = 0.1, load 10 kN. What is the lowering efficiency?",
       "power_screw_torque", R"({"F":"10 kN","dm":"30 mm","l":"6 mm","f":0.1})", "UNRECOGNIZED_FORMAT",
       "'lowering', a word of another result", kRefused},
      {"Square thread screw, mean dia 30 mm, lead 6 mm, f = 0.1, load 10 kN. Efficiency when lifting the load?",
       "power_screw_torque", R"({"F":"10 kN","dm":"30 mm","l":"6 mm","f":0.1})", "SOLVED", "efficiency",
       0.386508177221},
      // the largest contact pressure is not said to be at the outer edge (worn in, it is at the inner one)
      {"A single-plate clutch has friction faces of 250 mm outer and 150 mm inner diameter, friction coefficient "
       "0.3, clamped with 4 kN, worn in (uniform wear). What is the contact pressure at the outer edge of the facing?",
       "disc_clutch_torque", R"({"F":"4 kN","f":0.3,"D":"250 mm","d":"150 mm","model":"uniform wear"})",
       "UNRECOGNIZED_FORMAT", "is not said to be there", kRefused},
      // a total load said to lie uniformly after a comma is no point load
      {"Cantilever 3 m long carrying 6 kN in total, distributed uniformly over its length; E 200 GPa, I 2e7 mm^4. "
       "Tip deflection?",
       "cantilever_udl", R"({"L":"3 m","E":"200 GPa","I":"2e7 mm^4"})", "NEEDS_INPUT", "it needs: w", kRefused},
      // an axial force at a cantilever's free end is no transverse point load
      {"A 2 m steel cantilever (E = 200 GPa, I = 5e6 mm^4) carries an axial compressive force of 10 kN at its free "
       "end. What is the tip deflection?",
       "cantilever_point_load", R"({"L":"2 m","E":"200 GPa","I":"5e6 mm^4"})", "NEEDS_INPUT",
       "'axial compressive force of 10 kN': 'axial' is no word of the point load P", kRefused},
      // the normal stress on the planes of the largest shear is neither principal stress
      {"A steel element has a plane stress state with sigma_x = 80 MPa, sigma_y = -40 MPa and tau_xy = 30 MPa. What "
       "is the normal stress on the planes of maximum in-plane shear?",
       "principal_stresses_2d", R"({"sx":"80 MPa","sy":"-40 MPa","txy":"30 MPa"})", "UNRECOGNIZED_FORMAT",
       "the question asks for the result where tau_max_inplane_MPa (maximum in-plane shear stress", kRefused},
      // the line a section's result is asked about is its own, by the words the model has for it
      {"A rectangular section 50 mm wide by 100 mm deep. Section modulus about the weak axis?",
       "rectangular_section_properties", R"({"b":"50 mm","h":"100 mm"})", "UNRECOGNIZED_FORMAT",
       "about 'the weak axis', and 'weak' is no word of Zx", kRefused},
      {"A rectangular section 50 mm wide by 100 mm deep. Section modulus about the vertical axis?",
       "rectangular_section_properties", R"({"b":"50 mm","h":"100 mm"})", "UNRECOGNIZED_FORMAT",
       "about 'the vertical axis', and 'vertical' is no word of Zx", kRefused},
      {"A rectangular section 50 mm wide by 100 mm deep. Second moment of area about its base?",
       "rectangular_section_properties", R"({"b":"50 mm","h":"100 mm"})", "UNRECOGNIZED_FORMAT",
       "about 'its base', and 'base' is no word of Ix", kRefused},
      {"Rectangular section 60 mm wide and 120 mm deep: elastic section modulus about the centroidal x axis?",
       "rectangular_section_properties", R"({"b":"60 mm","h":"120 mm"})", "SOLVED", "Zx", 0.000144},
      {"I-beam: flange width 150 mm, overall depth 300 mm, flange thickness 12 mm, web thickness 8 mm. Second moment "
       "about the x axis?",
       "i_section_properties", R"({"b":"150 mm","h":"300 mm","tf":"12 mm","tw":"8 mm"})", "SOLVED", "Ix",
       8.8709184e-05},
      // a hub is a part of its own: its size is no shaft's diameter
      {"A pulley with an 80 mm hub is keyed to a 0.5 m long shaft transmitting 1.5 kN*m, G = 80 GPa. What is the "
       "maximum shear stress in the shaft?",
       "solid_shaft_torsion", R"({"T":"1.5 kN*m","L":"0.5 m","G":"80 GPa"})", "NEEDS_INPUT",
       "'hub' is no word of the diameter d", kRefused},
      // two values with their units go to the two nouns before them, in the order the nouns are named
      {"Mean and alternating stress components are 60 MPa and 150 MPa, in that order. Endurance limit 280 MPa, "
       "yield strength 500 MPa. Soderberg factor of safety?",
       "soderberg_fatigue_safety_factor", R"({"sa":"150 MPa","sm":"60 MPa","Se":"280 MPa","Sy":"500 MPa"})", "SOLVED",
       "n_fatigue", 1.52505446623},
      // a twist per metre is a rate, not the whole twist
      {"Angle of twist per metre of a 40 mm solid shaft carrying 600 N m, G 80 GPa, shaft 2.5 m long?",
       "solid_shaft_torsion", R"({"T":"600 N*m","d":"40 mm","L":"2.5 m","G":"80 GPa"})", "UNRECOGNIZED_FORMAT",
       "the question asks for the result 'twist per metre', and twist_rad (angle of twist) is not given per anything",
       kRefused},
      // a beam's overall length is the whole member's, not the span between its supports
      {"Simply supported beam with an overall length of 6.4 m carries 10 kN/m; E = 200 GPa, I = 6e-5 m^4. Maximum "
       "bending moment?",
       "simply_supported_beam_udl", R"({"w":"10 kN/m","E":"200 GPa","I":"6e-5 m^4"})", "NEEDS_INPUT",
       "'overall' is no word of the span L", kRefused},
      {"A cantilever with an overall length of 2 m carries 5 kN at its free end; E = 200 GPa, I = 8e6 mm^4. Tip "
       "deflection?",
       "cantilever_point_load", R"({"L":"2 m","P":"5 kN","E":"200 GPa","I":"8e6 mm^4"})", "SOLVED",
       "tip_deflection_mm", 8.33333333333},
      // the hub's bore is no bore of a hollow shaft
      {"Shaft diameter before assembly 100.08 mm, hub bore 100.00 mm, hub outside diameter 200 mm, E = 210 GPa. "
       "Interface pressure of the shrink fit?",
       "shrink_fit_pressure", R"({"ro":"100 mm","E":"210 GPa"})", "NEEDS_INPUT", "no value is read for delta, R", kRefused},
      // an air receiver is a pressure vessel
      {"Cylindrical air receiver with an inner radius of 750 mm and 12 mm plate, internal gauge pressure 1.6 MPa. "
       "What is the longitudinal stress in the shell?",
       "thin_walled_pressure_vessel", R"({"p":"1.6 MPa","r":"750 mm","t":"12 mm","shape":"cylinder"})", "SOLVED",
       "longitudinal_MPa", 50.0},
      // a vessel's end flange is no part of its shell
      {"A cylindrical vessel shell has a 10 mm wall and an end flange of 600 mm outer radius; internal pressure 2 MPa. "
       "Hoop stress in the shell?",
       "null", "{}", "OUT_OF_SCOPE", "'flange' is no word of the inner r", kRefused},
      // an ultimate shear stress is a strength, which no torque gives
      {"A 50 mm solid shaft 1 m long carries a torque of 1.5 kN*m, G = 80 GPa. What is the ultimate shear stress?",
       "solid_shaft_torsion", R"({"T":"1.5 kN*m","d":"50 mm","L":"1 m","G":"80 GPa"})", "UNRECOGNIZED_FORMAT",
       "the question asks about 'ultimate'", kRefused},
      // a joist and a girder are beams
      {"A simply supported joist 4 m long carries 5 kN/m; E = 11 GPa, I = 2e8 mm^4. Midspan deflection?",
       "simply_supported_beam_udl", R"({"L":"4 m","w":"5 kN/m","E":"11 GPa","I":"2e8 mm^4"})", "SOLVED",
       "max_deflection_mm", 7.57575757576},
      // "each cycle" counts cycles, not parts the value is shared among
      {"A spring clip sees a maximum stress of 260 MPa and a minimum stress of 40 MPa each cycle. Corrected "
       "endurance limit 200 MPa, ultimate strength 550 MPa. Goodman safety factor?",
       "goodman_fatigue_safety_factor", R"({"sa":"110 MPa","sm":"150 MPa","Se":"200 MPa","Sut":"550 MPa"})",
       "SOLVED", "n_fatigue", 1.21546961326},
      // a speed after a comma is a value of the capability's own speed, no condition of the value before
      {"Solid steel disc, radius 250 mm, rho = 7850 kg/m^3, nu = 0.3, currently at 4000 rpm. What would the maximum "
       "hoop stress be if the speed were doubled?",
       "rotating_disk_stresses", R"({"rho":"7850 kg/m^3","nu":0.3,"ro":"250 mm"})", "NEEDS_INPUT",
       "'currently' is no word of the angular speed omega", kRefused},
      // a refusal quotes no preposition as the asked result
      {"Steel with an ultimate strength of 620 MPa and an endurance limit of 250 MPa, fraction f = 0.88. What fully "
       "reversed stress does the S-N line allow at 20000 cycles?",
       "null", "{}", "OUT_OF_SCOPE", "was read as giving the asked 'fully reversed stress'.", kRefused},
      // the name between "what" and "does" is the asked one, not the cycles' value
      {"Steel with an ultimate strength of 620 MPa and an endurance limit of 250 MPa, fraction f = 0.88. What fully "
       "reversed fatigue strength does the S-N line give at 20000 cycles?",
       "sn_fatigue_strength", R"({"Sut":"620 MPa","Se":"250 MPa","f":0.88,"N":20000})", "SOLVED", "Sf_MPa",
       388.943431701},
      // a fatigue strength at some cycles is neither the endurance limit nor the yield strength
      {"sa = 110 MPa, sm = 70 MPa, Sut = 600 MPa; the S-N curve gives a fatigue strength of 280 MPa at 10^5 cycles. "
       "What is the Goodman safety factor for infinite life?",
       "goodman_fatigue_safety_factor", R"({"sa":"110 MPa","sm":"70 MPa","Sut":"600 MPa"})", "NEEDS_INPUT",
       "'fatigue strength of 280 MPa' is the fatigue strength", kRefused},
      // a torque coefficient is the nut factor; a friction coefficient is not
      {"Bolt M16, preload 25 kN, torque coefficient 0.2. Tightening torque?", "bolt_preload_torque",
       R"({"K":0.2,"d":"16 mm","F":"25 kN"})", "SOLVED", "T", 80.0},
      {"M16 bolt, preload 25 kN, friction coefficient 0.2. Tightening torque?", "bolt_preload_torque",
       R"({"d":"16 mm","F":"25 kN"})", "NEEDS_INPUT", "'friction' is no word of the nut factor K", kRefused},
      // a bolt's head diameter is no nominal diameter; a hub's outer diameter is no shaft's
      {"Bolt head diameter 18 mm, nut factor 0.2, target preload 15 kN. Tightening torque?", "bolt_preload_torque",
       R"({"K":0.2,"F":"15 kN"})", "NEEDS_INPUT", "'head' is no word of the nominal bolt diameter d", kRefused},
      {"The coupling hub has an outer diameter of 80 mm and carries 600 N m torque; shaft length 1 m, G = 80 GPa. Max "
       "shear stress in the shaft?",
       "solid_shaft_torsion", R"({"T":"600 N*m","L":"1 m","G":"80 GPa"})", "NEEDS_INPUT", "no value is read for d",
       kRefused},
      // a part that "measures" a value names it, as a gauge that reads one does: a hex head's size is no
      // nominal diameter
      {"A tightening torque of 180 N m is applied to a bolt whose hex head measures 24 mm; nut factor 0.2. What "
       "preload does it produce?",
       "bolt_preload_torque", R"({"K":0.2,"T":"180 N*m"})", "NEEDS_INPUT", "'hex' is no word of the nominal bolt diameter d",
       kRefused},
      // a screw that raises a load ends the words of the value before the verb
      {"A power screw with a 30 mm mean diameter, 6 mm lead, friction coefficient 0.15 raises an axial load of 10 "
       "kN. Torque to raise?",
       "power_screw_torque", R"({"F":"10 kN","dm":"30 mm","l":"6 mm","f":0.15})", "SOLVED", "T_raise", 32.3582955467},
      // a hub's length or width is no radius of it
      {"Interference fit: radial interference 0.025 mm on a 40 mm interface radius, solid shaft, E = 200 GPa; the hub "
       "is 60 mm wide. Contact pressure?",
       "shrink_fit_pressure", R"({"delta":"0.025 mm","R":"40 mm","E":"200 GPa"})", "NEEDS_INPUT",
       "'wide' is no word of the outer radius of the hub ro", kRefused},
      {"Interference fit: radial interference 0.025 mm on a 40 mm interface radius, solid shaft, E = 200 GPa; the hub "
       "is 60 mm in outer radius. Contact pressure?",
       "shrink_fit_pressure", R"({"delta":"0.025 mm","R":"40 mm","ro":"60 mm","E":"200 GPa"})", "SOLVED", "p_MPa",
       34.7222222222},
      // a load a part or a point bears that the capability does not name is no load of its own: a shaft's
      // or a bearing's load is no belt tension; a cantilever's end load is its point load
      {"A flat belt: the pull on the driving shaft is given as a shaft load of 2.5 kN; belt 0.4 kg/m at 15 m/s, "
       "mu = 0.35, wrap 165 degrees. Power transmitted in kW?",
       "belt_drive_power", R"({"m":"0.4 kg/m","v":"15 m/s","mu":0.35,"theta":"165 deg"})", "NEEDS_INPUT",
       "'shaft' is no word of the allowable tight-side tension T1", kRefused},
      {"Flat belt, 0.3 kg/m at 18 m/s, mu 0.3, wrap 160 deg; the belt pulls on the motor shaft with 2.2 kN (the "
       "bearing load). Power in kW?",
       "belt_drive_power", R"({"m":"0.3 kg/m","v":"18 m/s","mu":0.3,"theta":"160 deg"})", "NEEDS_INPUT",
       "'bearing' is no word of the allowable tight-side tension T1", kRefused},
      {"A 2 m cantilever carries an end load of 5 kN; E = 200 GPa, I = 8e-6 m^4. Tip deflection?",
       "cantilever_point_load", R"({"L":"2 m","P":"5 kN","E":"200 GPa","I":"8e-6 m^4"})", "SOLVED",
       "tip_deflection_mm", 8.33333333333},
      // the line a value is taken about is its own: a column buckles about its weak axis, so a strong-axis
      // second moment is no least one; a beam's second moment may be about either
      {"A pin-ended column 3 m long, E = 200 GPa, I = 9e6 mm^4 about the major axis. Euler critical load?",
       "euler_buckling", R"({"E":"200 GPa","L":"3 m","ends":"pinned-pinned"})", "NEEDS_INPUT",
       "'major' is no word of the least second moment of area I", kRefused},
      {"A pin-ended column 3 m long, E = 200 GPa, I = 4e6 mm^4 about the weak axis. Euler critical load?",
       "euler_buckling", R"({"E":"200 GPa","I":"4e6 mm^4","L":"3 m","ends":"pinned-pinned"})", "SOLVED", "P_cr",
       877298.168986},
      {"Cantilever 2 m, P = 5 kN at the tip, E = 200 GPa, I = 8e-6 m^4 about the major axis. Tip deflection?",
       "cantilever_point_load", R"({"L":"2 m","P":"5 kN","E":"200 GPa","I":"8e-6 m^4"})", "SOLVED",
       "tip_deflection_mm", 8.33333333333},
      // a count per hour or per day is a rate, not the count
      {"S-N line: Sut = 900 MPa, Se = 420 MPa, f = 0.8. The bracket sees 4000 cycles per day for 100 days. Fatigue "
       "strength for that life?",
       "sn_fatigue_strength", R"({"Sut":"900 MPa","Se":"420 MPa","f":0.8})", "NEEDS_INPUT",
       "'4000 cycles per day': 'day' is no word of the number of cycles N", kRefused},
      // digits grouped by a comma are a value stated, quoted, never dropped
      {"For Sut = 800 MPa, Se = 360 MPa and f = 0.86, what fatigue strength goes with a life of 50,000 cycles?",
       "sn_fatigue_strength", R"({"Sut":"800 MPa","Se":"360 MPa","f":0.86})", "NEEDS_INPUT",
       "50,000' could be 50000 or 50.000", kRefused},
      // what a value was measured on is said of it: a specimen's endurance limit is no corrected one
      {"Goodman safety factor with sa = 100 MPa, sm = 80 MPa, Sut = 760 MPa and an endurance limit of 380 MPa "
       "measured on polished rotating-beam specimens.",
       "goodman_fatigue_safety_factor", R"({"sa":"100 MPa","sm":"80 MPa","Sut":"760 MPa"})", "NEEDS_INPUT",
       "is the rotating-beam endurance limit Se'", kRefused},
      // a flywheel is a disk: its outside diameter is twice the disk's outer radius
      {"A solid flywheel of 600 mm outside diameter spins at 2500 rpm; steel, density 7800 kg/m^3, Poisson's ratio "
       "0.29. Peak hoop stress?",
       "rotating_disk_stresses", R"({"rho":"7800 kg/m^3","omega":"2500 rpm","nu":0.29,"ro":"300 mm"})", "SOLVED",
       "hoop_max_MPa", 19.7870146985},
      // "I need", "we need" ask, in the question's last sentence
      {"We need the Ix of a rectangular section b = 120 mm, h = 240 mm.", "rectangular_section_properties",
       R"({"b":"120 mm","h":"240 mm"})", "SOLVED", "Ix", 0.00013824},
      {"A shaft must transmit 20 kW at 1000 rpm with an allowable shear stress of 50 MPa; I need the minimum "
       "diameter.",
       "shaft_power_transmission", R"({"P":"20 kW","n":"1000 rpm","tau_allow":"50 MPa"})", "SOLVED", "d_min_mm",
       26.8947282914},
      // "we want" ends the words of a value after it as any verb does
      {"A 200 kg pump runs at 1500 rpm and we want 10% transmissibility from undamped mounts. What static deflection "
       "do the mounts need?",
       "vibration_isolator_design", R"({"m":"200 kg","omega":"1500 rpm","TR":0.1})", "SOLVED", "static_deflection_mm",
       4.37193409649},
      // a curve "passing through" a point ends the words before its value
      {"Welded detail, single-slope S-N line with m = 3 passing through 80 MPa at 2e6 cycles: 100 MPa for 3e5 cycles "
       "and 60 MPa for 2e6 cycles. Miner damage?",
       "miner_damage_sn_curve", R"({"ranges":[100.0,60.0],"counts":[300000.0,2000000.0],"Sc":80.0,"m":3.0,"Nc":2000000.0})",
       "SOLVED", "damage", 0.71484375},
      // a participle that only reports a value links its subject to it: a breakaway torque is no tightening one
      {"Breakaway torque measured at 60 N m on a 10 mm bolt, nut factor 0.2. What preload was in it?",
       "bolt_preload_torque", R"({"K":0.2,"d":"10 mm"})", "NEEDS_INPUT",
       "'Breakaway' is no word of the tightening torque T", kRefused},
      {"Tightening torque measured at 60 N m on a 10 mm bolt, nut factor 0.2. What preload?", "bolt_preload_torque",
       R"({"K":0.2,"d":"10 mm","T":"60 N*m"})", "SOLVED", "F", 30000.0},
      // a half span is no span
      {"Simply supported beam, 4 m half-span, carrying 6 kN/m uniformly; E = 200 GPa, I = 4e-5 m^4. Largest "
       "deflection?",
       "simply_supported_beam_udl", R"({"w":"6 kN/m","E":"200 GPa","I":"4e-5 m^4"})", "NEEDS_INPUT",
       "no value is read for L", kRefused},
      // results told apart by their parts' names are not told apart by a size word
      {"An 18-tooth pinion drives a 45-tooth gear, module 4 mm, 20 degree pressure angle. Pitch diameter of the "
       "smaller gear?",
       "spur_gear_contact_ratio", R"({"N1":18,"N2":45,"m":"4 mm","phi":"20 deg"})", "UNRECOGNIZED_FORMAT",
       "not by 'smaller'", kRefused},
      // the asked sentence's words tell alike results apart before the rest of the question's do
      {"A propped cantilever, fixed at one end and propped at the other, is 5 m long with a uniform load of 12 kN/m; "
       "E = 200 GPa, I = 1e8 mm^4. What reaction does the prop take?",
       "propped_cantilever_udl", R"({"L":"5 m","w":"12 kN/m","E":"200 GPa","I":"1e8 mm^4"})", "SOLVED", "RB", 22500.0},
      {"A shaft is fixed at both ends A and B; a torque of 3 kN m acts 0.5 m from A and 1.0 m from B; d1 = d2 = 50 mm, "
       "G = 80 GPa. What reaction torque does end B carry?",
       "statically_indeterminate_shaft",
       R"({"T0":"3 kN*m","a":"0.5 m","b":"1.0 m","d1":"50 mm","d2":"50 mm","G":"80 GPa"})", "SOLVED", "TB", 1000.0},
      // a word of where a result is ("the deflection under the load") does not ask for that result
      {"A simply supported beam 5 m long has a 12 kN load 1.5 m from A; E = 200 GPa, I = 6e-5 m^4. What load does "
       "support B carry?",
       "simply_supported_beam_point_load", R"({"L":"5 m","P":"12 kN","a":"1.5 m","E":"200 GPa","I":"6e-5 m^4"})",
       "SOLVED", "RB", 3600.0},
      // a disc lined on both faces has two pairs of friction surfaces, which the form does not say
      {"A clutch disc of 280 mm outer and 140 mm inner diameter, mu = 0.25, clamped by 2.5 kN, both faces lined. "
       "Torque by uniform wear?",
       "disc_clutch_torque", R"({"F":"2.5 kN","f":0.25,"D":"280 mm","d":"140 mm","model":"uniform wear"})",
       "UNRECOGNIZED_FORMAT", "'both faces lined' is not read", kRefused},
      // "how much does the bolt stretch" asks what the verb stands in for, of the bolt: not the preload
      {"An M12 bolt is tightened to 80 N m with a nut factor of 0.2 on its 12 mm diameter. How much does the bolt "
       "stretch?",
       "bolt_preload_torque", R"({"K":0.2,"d":"12 mm","T":"80 N*m"})", "UNRECOGNIZED_FORMAT",
       "'elongation' of 'the bolt' is not read as one result", kRefused},
      // a load said per side, a mass let go: wordings that change the result, which no capability reads;
      // the value said with the wording is left off the form
      {"Single-plate clutch: 240 mm outside and 120 mm inside diameter, friction coefficient 0.35, clamping load per "
       "side 3 kN. Torque capacity, uniform wear?",
       "disc_clutch_torque", R"({"f":0.35,"D":"240 mm","d":"120 mm","model":"uniform wear"})", "NEEDS_INPUT",
       "the wording 'per side' is not read", kRefused},
      {"A 20 kg block hangs on a spring of stiffness 8 kN/m. When released from rest with the spring unstretched, how "
       "far does it drop?",
       "sdof_natural_frequency", R"({"m":"20 kg","k":"8 kN/m"})", "UNRECOGNIZED_FORMAT",
       "the wording 'when released' is not read", kRefused},
      // a word the model says stands for an input's word passes in what the result is asked of
      {"What is the largest bending moment in a simply supported girder spanning 9 m with a UDL of 8 kN/m? "
       "E = 200 GPa, I = 2e-4 m^4.",
       "simply_supported_beam_udl", R"({"L":"9 m","w":"8 kN/m","E":"200 GPa","I":"2e-4 m^4"})", "SOLVED", "M_max",
       81000.0},
      // a corrected endurance limit is the endurance limit the S-N line takes; an uncorrected one is not
      {"Sut = 1000 MPa, corrected endurance limit 420 MPa, f = 0.78. How many cycles at a stress amplitude of 500 MPa?",
       "sn_fatigue_life", R"({"Sut":"1000 MPa","Se":"420 MPa","f":0.78,"sa":"500 MPa"})", "SOLVED", "N",
       142904.262307},
      {"Sut = 1000 MPa, uncorrected endurance limit 420 MPa, f = 0.78. How many cycles at a stress amplitude of "
       "500 MPa?",
       "sn_fatigue_life", R"({"Sut":"1000 MPa","f":0.78,"sa":"500 MPa"})", "NEEDS_INPUT",
       "'uncorrected' is no word of the endurance limit Se", kRefused},
      // a rotating-beam endurance limit is the specimen's, before any correction
      {"Goodman: sa = 70 MPa, sm = 90 MPa, rotating-beam endurance limit 300 MPa, Sut = 620 MPa. Safety factor?",
       "goodman_fatigue_safety_factor", R"({"sa":"70 MPa","sm":"90 MPa","Sut":"620 MPa"})", "NEEDS_INPUT",
       "'rotating-beam endurance limit 300 MPa' is the rotating-beam endurance limit Se'", kRefused},
      {"Tresca check: sx = 120 MPa, sy = 45 MPa, txy = 50 MPa; all we have is the rotating beam endurance limit "
       "Se' = 300 MPa. Safety factor?",
       "yield_criteria_safety_factor", R"({"sx":"120 MPa","sy":"45 MPa","txy":"50 MPa"})", "NEEDS_INPUT",
       "is the rotating-beam endurance limit Se'", kRefused},
      // a value said for both parts, of an input whose meaning is of both parts, is the input's own
      {"Shrink fit: hub outer radius 60 mm, interface radius 30 mm, radial interference 0.02 mm, E = 210 GPa for both "
       "parts. Interface pressure?",
       "shrink_fit_pressure", R"({"delta":"0.02 mm","R":"30 mm","ro":"60 mm","E":"210 GPa"})", "SOLVED", "p_MPa",
       52.5},
      // a multiple of the value written right after it ("125% of the 1.2 MPa design pressure") leaves the form
      // without the value it is of
      {"A thin cylinder, inner radius 450 mm and wall 9 mm, is proof tested at 125% of the 1.2 MPa design pressure. "
       "Hoop stress during the test?",
       "thin_walled_pressure_vessel", R"({"r":"450 mm","t":"9 mm","shape":"cylinder"})", "NEEDS_INPUT",
       "'125% of the 1.2 MPa design pressure', a multiple of the p it states", kRefused},
      // the subject of a verb that holds the result ("does the key see") is what the result is asked of;
      // the subject of one that applies it ("does the operator apply") is not
      {"A 55 mm solid shaft 1.2 m long carries 2.5 kN m through a keyed hub; G = 79 GPa. What shear stress does the "
       "key see?",
       "solid_shaft_torsion", R"({"T":"2.5 kN*m","d":"55 mm","L":"1.2 m","G":"79 GPa"})", "UNRECOGNIZED_FORMAT",
       "a result of 'key'", kRefused},
      // so is the subject of one that produces it: a test the question states no pressure of
      {"Cylindrical vessel, inner radius 600 mm, wall 12 mm, design pressure 2.2 MPa. What hoop stress does the "
       "hydrostatic test give?",
       "thin_walled_pressure_vessel", R"({"p":"2.2 MPa","r":"600 mm","t":"12 mm","shape":"cylinder"})",
       "UNRECOGNIZED_FORMAT", "a result of 'hydrostatic'", kRefused},
      {"A power screw of 28 mm mean diameter and 5 mm lead, friction coefficient 0.1, raises 6 kN. What torque does "
       "the operator apply?",
       "power_screw_torque", R"({"F":"6 kN","dm":"28 mm","l":"5 mm","f":0.1})", "SOLVED", "T_raise", 13.2499624722},
      // the asked noun ends before a verb after it; "I" after an auxiliary is the one asking, not an I-section
      {"Plane stress: sigma_x = 80 MPa, sigma_y = 20 MPa, tau_xy = -25 MPa. Turning the axes 30 degrees "
       "counterclockwise, what normal stress acts along the new x' axis?",
       "plane_stress_transformation", R"({"sx":"80 MPa","sy":"20 MPa","txy":"-25 MPa","theta":"30 deg"})", "SOLVED",
       "sx_t_MPa", 43.3493649054},
      {"Sut = 750 MPa, Se = 300 MPa, f = 0.85. What fatigue strength can I count on at 100000 cycles?",
       "sn_fatigue_strength", R"({"Sut":"750 MPa","Se":"300 MPa","f":0.85,"N":100000.0})", "SOLVED", "Sf_MPa",
       385.692238599},
      // a point's letter after "at" says where the member is held, not which quantity a value is
      {"A beam built in at A and propped at B spans 5 m and carries 12 kN at 3 m from A; E = 200 GPa, I = 6e-5 m^4. "
       "What force does the prop take?",
       "propped_cantilever_point_load", R"({"L":"5 m","P":"12 kN","a":"3 m","E":"200 GPa","I":"6e-5 m^4"})",
       "SOLVED", "RB", 5184.0},
      // the other side of the body than the input's ("the outside is atmospheric, 0.1 MPa" of an internal
      // pressure) is no word of it, also where a clause the value restates says it; a word that halves
      // the value before it ("half its rated pressure") takes that value off
      {"A gas cylinder, inner radius 300 mm, wall 8 mm, holds gas at 1.2 MPa absolute; the outside is atmospheric, "
       "0.1 MPa. Hoop stress?",
       "thin_walled_pressure_vessel", R"({"r":"300 mm","t":"8 mm","shape":"cylinder"})", "NEEDS_INPUT",
       "'atmospheric' is no word of the internal gauge pressure p", kRefused},
      // the words after "of" name what a value of a unit of measure is: a pressure outside is no internal
      // one; after a percentage they name what it is a part of
      {"Thin cylinder, r = 1.4 m, t = 16 mm, with 2.2 MPa of pressure on the outside. Hoop stress?",
       "thin_walled_pressure_vessel", R"({"r":"1.4 m","t":"16 mm","shape":"cylinder"})", "NEEDS_INPUT",
       "'outside' is no word of the internal gauge pressure p", kRefused},
      {"Thin cylinder, r = 1.4 m, t = 16 mm, 2.2 MPa of pressure inside. Hoop stress?", "thin_walled_pressure_vessel",
       R"({"p":"2.2 MPa","r":"1.4 m","t":"16 mm","shape":"cylinder"})", "SOLVED", "hoop_MPa", 192.5},
      // a clause opened by "while" names its own value: the sea's pressure is no internal one
      {"Pressure hull (thin cylinder, r = 500 mm, t = 12 mm) holds 2.5 MPa absolute inside while the sea around it is "
       "at 2.0 MPa gauge. Hoop stress?",
       "thin_walled_pressure_vessel", R"({"r":"500 mm","t":"12 mm","shape":"cylinder"})", "NEEDS_INPUT",
       "'sea' is no word of the internal gauge pressure p", kRefused},
      {"A vessel rated at 20 bar is run at half its rated pressure; cylinder, inner radius 500 mm, wall 10 mm. Hoop "
       "stress?",
       "thin_walled_pressure_vessel", R"({"r":"500 mm","t":"10 mm","shape":"cylinder"})", "NEEDS_INPUT",
       "'half its rated pressure', a multiple of the p it states", kRefused},
      // a list of sizes is of what its first words name: the key's length is not the shaft's
      {"A shaft transmits 400 N*m through a key 10 mm wide, 8 mm high and 50 mm long; G = 80 GPa. "
       "What is the maximum shear stress in the shaft?",
       "solid_shaft_torsion", R"({"T":"400 N*m","G":"80 GPa"})", "NEEDS_INPUT",
       "'key 10 mm wide, 8 mm high and 50 mm long'", kRefused},
      // the input's own side says where it acts, not which result the value is; nothing outside is zero
      {"Thick cylinder: inner radius 60 mm, outer radius 100 mm, 80 MPa inside, nothing outside. What is the hoop "
       "stress at the outer surface?",
       "thick_walled_cylinder", R"({"pi":"80 MPa","po":"0 Pa","a":"60 mm","b":"100 mm"})", "SOLVED", "st_outer_MPa",
       90.0},
      // the kind of belt says nothing of which tension a value is
      {"Flat belt with a slack-side tension of 350 N, mu = 0.25 and a wrap angle of 165 deg. What is the tight-side "
       "tension when it is about to slip?",
       "belt_friction_capstan", R"({"T2":"350 N","mu":0.25,"theta":"165 deg"})", "SOLVED", "T1", 719.014461543},
      {"Steel with Sut = 800 MPa and Se = 340 MPa, fatigue strength fraction f = 0.86. Under a fully reversed "
       "amplitude of 450 MPa, how many cycles until failure?",
       "sn_fatigue_life", R"({"Sut":"800 MPa","Se":"340 MPa","f":0.86,"sa":"450 MPa"})", "SOLVED", "N",
       64115.1066528},
      // a clear span is the span; a symbol and its value in a bracket are named after the bracket
      {"Built-in beam, 5 m clear span, 10 kN/m along its whole length (E 210 GPa, I 6e-5 m^4). Moment at midspan?",
       "fixed_fixed_beam_udl", R"({"L":"5 m","w":"10 kN/m","E":"210 GPa","I":"6e-5 m^4"})", "SOLVED", "M_mid",
       10416.6666667},
      // the words that name a section, a clutch's facings, a thrust collar: each is the input's own
      {"Unequal angle with a 120 mm vertical leg and an 80 mm horizontal leg, 12 mm thick. Least radius of gyration?",
       "angle_section_properties", R"({"b":"80 mm","h":"120 mm","t":"12 mm"})", "SOLVED", "r_min", 0.0172952076626},
      {"Single-plate clutch, 2 friction pairs, facings 250 mm OD and 150 mm ID, mu = 0.25, clamping force 5 kN. "
       "Torque capacity under uniform pressure?",
       "disc_clutch_torque",
       R"({"F":"5 kN","f":0.25,"D":"250 mm","d":"150 mm","model":"uniform pressure","pairs":2})", "SOLVED", "T",
       255.208333333},
      {"Square-thread jack: mean diameter 30 mm, lead 5 mm, thread friction 0.12, plus a thrust collar of 40 mm mean "
       "diameter with friction 0.1. Torque to raise 20 kN?",
       "power_screw_torque", R"({"F":"20 kN","dm":"30 mm","l":"5 mm","f":0.12,"dc":"40 mm"})", "NEEDS_INPUT",
       "no value is read for fc", kRefused},
      // no mean bending is a mean bending moment of zero
      {"Shaft 50 mm diameter: alternating bending moment 600 N*m, steady torque 400 N*m, no mean bending, Kf = 1.8, "
       "Kfs = 1.5, Se = 220 MPa, Sut = 700 MPa. DE-Goodman safety factor?",
       "shaft_fatigue_safety_factor",
       R"({"d":"50 mm","Ma":"600 N*m","Mm":"0 N*m","Ta":"0 N*m","Tm":"400 N*m","Kf":1.8,"Kfs":1.5,"Se":"220 MPa",)"
       R"("Sut":"700 MPa"})",
       "SOLVED", "n_fatigue", 2.17147074737},
      // a lone participle after a comma is said of the asked result before it
      {"Helical spring: wire 5 mm, mean coil diameter 40 mm, axial load 300 N. Max shear stress in the wire, "
       "Wahl-corrected?",
       "wahl_factor", R"({"d":"5 mm","D":"40 mm","F":"300 N"})", "SOLVED", "tau_MPa", 289.447364618},
      // the wrap round a pulley is the angle of wrap
      {"A V-belt in a 40 deg groove, mu = 0.25, wrapped 150 deg round the pulley; the slack side holds 150 N. "
       "Tight-side tension at the point of slipping?",
       "belt_friction_capstan", R"({"T2":"150 N","mu":0.25,"theta":"150 deg","beta":"40 deg"})", "SOLVED", "T1",
       1016.64248877},
      // a sphere is no shaft's section; a pressure on the outside is neither a modulus nor an internal pressure
      {"Hollow spherical float, inner radius 250 mm and 4 mm wall, moored where the water presses 0.5 MPa on its "
       "outside. Wall stress?",
       "thin_walled_pressure_vessel", R"({"r":"250 mm","t":"4 mm","shape":"sphere"})", "NEEDS_INPUT",
       "no value is read for p", kRefused},
      // the second size across a flange is its thickness; a total height is the overall depth
      {"T-section with a 140 x 18 mm flange over a 12 mm thick stem, total height 160 mm. Where is the centroid above "
       "the bottom of the stem?",
       "t_section_properties", R"({"bf":"140 mm","tf":"18 mm","h":"160 mm","tw":"12 mm"})", "SOLVED", "y_bar",
       0.118727272727},
      // "as" right before a value links the name before it: a true fracture strength is no ultimate strength
      {"Machined bar, 25 mm diameter, rotating bending; the mill certificate gives its true fracture strength as "
       "1050 MPa. Marin endurance limit?",
       "marin_endurance_limit", R"({"surface":"machined","load":"bending","d":"25 mm"})", "NEEDS_INPUT",
       "'true fracture strength as 1050 MPa': 'true' is no word of the ultimate tensile strength Sut", kRefused},
      {"Goodman: sa = 120 MPa, sm = 90 MPa; the supplier quotes the ultimate tensile strength as 650 MPa and the "
       "endurance limit as 270 MPa. Safety factor?",
       "goodman_fatigue_safety_factor", R"({"sa":"120 MPa","sm":"90 MPa","Se":"270 MPa","Sut":"650 MPa"})",
       "SOLVED", "n_fatigue", 1.71554252199},
      // a word right before a symbol, or a remark in brackets after its value, qualifies it
      {"Plane stress sx = 90 MPa, txy = 35 MPa, shear Sy = 170 MPa. Von Mises safety factor?",
       "yield_criteria_safety_factor", R"({"sx":"90 MPa","txy":"35 MPa"})", "NEEDS_INPUT",
       "'shear Sy = 170 MPa': 'shear' is no word of the yield strength Sy", kRefused},
      {"Plane stress sx = 90 MPa, txy = 35 MPa, Sy = 170 MPa (shear). Von Mises safety factor?",
       "yield_criteria_safety_factor", R"({"sx":"90 MPa","txy":"35 MPa"})", "NEEDS_INPUT",
       "'Sy = 170 MPa (shear)': 'shear' is no word of the yield strength Sy", kRefused},
      {"Lewis: Wt = 2 kN, face width 30 mm, module 4 mm, y = 0.11 (circular-pitch basis). Bending stress?",
       "lewis_gear_bending_stress", R"({"Wt":"2 kN","F":"30 mm","m":"4 mm"})", "NEEDS_INPUT",
       "'circular-pitch' is no word of the Lewis form factor Y", kRefused},
      // a load said to act along an axis is the input's only where its meaning acts along that axis
      {"Cantilever 1.2 m long, E = 200 GPa, I = 4e-6 m^4, carrying a 3 kN horizontal force at its free end. Tip "
       "deflection?",
       "cantilever_point_load", R"({"L":"1.2 m","E":"200 GPa","I":"4e-6 m^4"})", "NEEDS_INPUT",
       "'horizontal' is no word of the point load P", kRefused},
      {"A ring hangs from two cables at 35 deg and 50 deg above the horizontal and is pulled by a 300 N horizontal "
       "force. Tension in the left cable?",
       "two_cable_equilibrium", "{}", "NEEDS_INPUT", "'horizontal' is no word of the weight held W", kRefused},
      // the name that opens the asking sentence, with where it is asked after it, is the asked result
      {"Sut 760 MPa, endurance limit 320 MPa, f = 0.9. Fatigue strength at 30 000 cycles?",
       "sn_fatigue_strength", R"({"Sut":"760 MPa","Se":"320 MPa","f":0.9,"N":30000})", "SOLVED", "Sf_MPa",
       470.564311188},
      // "do I need" closes a question a question word opens
      {"What shaft diameter do I need to transmit 30 kW at 960 rpm with an allowable shear stress of 40 MPa?",
       "shaft_power_transmission", R"({"P":"30 kW","n":"960 rpm","tau_allow":"40 MPa"})", "SOLVED", "d_min_mm",
       33.6184103642},
      {"Valve spring: 4 mm wire, 30 mm mean coil diameter, 7 active coils, G = 79 GPa. Deflection under 300 N?",
       "helical_compression_spring", R"({"d":"4 mm","D":"30 mm","Na":7,"G":"79 GPa","F":"300 N"})", "SOLVED",
       "deflection_mm", 22.4287974684},
      // results told apart by their parts' names: a part named by none of them is refused, not the shaft's
      {"Pulley shrunk onto a solid steel shaft: interface radius 30 mm, pulley outer radius 60 mm, radial "
       "interference 0.02 mm, E 200 GPa. Hoop stress in the pulley?",
       "shrink_fit_pressure", R"({"delta":"0.02 mm","R":"30 mm","ro":"60 mm","E":"200 GPa"})", "UNRECOGNIZED_FORMAT",
       "a result of 'pulley', and this capability tells its results apart by their parts' names", kRefused},
      // a result measured from a numbered part is asked from that part, by its number
      {"Two rotors, J1 = 3 kg*m^2 and J2 = 9 kg*m^2, on a shaft of stiffness 40 kN*m/rad, 1.2 m long. Distance of the "
       "node from the heavier rotor?",
       "two_rotor_torsional_vibration", R"({"J1":"3 kg*m^2","J2":"9 kg*m^2","kt":"40 kN*m/rad","L":"1.2 m"})",
       "UNRECOGNIZED_FORMAT", "the result measured 'from the heavier rotor', and node_from_rotor1", kRefused},
      {"Two rotors, J1 = 3 kg*m^2 and J2 = 9 kg*m^2, on a shaft of stiffness 40 kN*m/rad, 1.2 m long. Distance of the "
       "node from the first rotor?",
       "two_rotor_torsional_vibration", R"({"J1":"3 kg*m^2","J2":"9 kg*m^2","kt":"40 kN*m/rad","L":"1.2 m"})",
       "SOLVED", "node_from_rotor1", 0.9},
      // a strength found under one kind of loading is not used for a part loaded in another
      {"Rotating shaft in bending: sa = 110 MPa, sm = 70 MPa, Sut = 640 MPa. The endurance limit we hold, 200 MPa, "
       "was established for push-pull (axial) loading. Goodman factor of safety?",
       "goodman_fatigue_safety_factor", R"({"sa":"110 MPa","sm":"70 MPa","Sut":"640 MPa"})", "NEEDS_INPUT",
       "the question gives Se = 200 MPa for 'axial' and says 'bending' of its own", kRefused},
      {"Goodman line: alternating stress 90 MPa, mean stress 40 MPa, endurance limit 220 MPa in torsion, Sut 600 MPa. "
       "Factor of safety?",
       "goodman_fatigue_safety_factor", R"({"sa":"90 MPa","sm":"40 MPa","Sut":"600 MPa"})", "NEEDS_INPUT",
       "'torsion' is no word of the", kRefused},
      {"Goodman line: alternating stress 90 MPa in bending, mean stress 40 MPa, Se 220 MPa, Sut 600 MPa. Factor of "
       "safety?",
       "goodman_fatigue_safety_factor", R"({"sa":"90 MPa","sm":"40 MPa","Se":"220 MPa","Sut":"600 MPa"})", "SOLVED",
       "n_fatigue", 2.10191082803},
      {"Rotating shaft in bending: sa = 110 MPa, sm = 70 MPa, Sut = 640 MPa. The endurance limit 200 MPa is for "
       "bending. Goodman factor of safety?",
       "goodman_fatigue_safety_factor", R"({"sa":"110 MPa","sm":"70 MPa","Se":"200 MPa","Sut":"640 MPa"})", "SOLVED",
       "n_fatigue", 1.51658767773},
      // a result measured from a named point is asked from that point, not from another
      {"Slider-crank: crank 60 mm, rod 240 mm, 1500 rpm, crank at 45 deg. Piston displacement from TDC?",
       "slider_crank_kinematics", R"({"r":"60 mm","l":"240 mm","theta":"45 deg","omega":"1500 rpm"})",
       "UNRECOGNIZED_FORMAT", "measured 'from TDC', and x (distance of the slider pin from the crank centre) is measured "
       "from the crank centre", kRefused},
      {"Slider-crank: crank 60 mm, rod 240 mm, 1500 rpm, crank at 45 deg. How far has the piston moved from top dead "
       "centre?",
       "slider_crank_kinematics", R"({"r":"60 mm","l":"240 mm","theta":"45 deg","omega":"1500 rpm"})",
       "UNRECOGNIZED_FORMAT", "measured 'from top dead centre'", kRefused},
      {"Slider-crank: crank 60 mm, rod 240 mm, 1500 rpm, crank at 45 deg. Distance from the crank centre to the piston "
       "pin?",
       "slider_crank_kinematics", R"({"r":"60 mm","l":"240 mm","theta":"45 deg","omega":"1500 rpm"})", "SOLVED", "x",
       0.278646643092},
      // a result of one method is not read from words that name the other method's, or none
      {"sx = 120 MPa, sy = 40 MPa, txy = 60 MPa, Sy = 350 MPa. Equivalent stress?", "yield_criteria_safety_factor",
       R"({"Sy":"350 MPa","sx":"120 MPa","sy":"40 MPa","txy":"60 MPa"})", "UNRECOGNIZED_FORMAT",
       "the question does not say by which method, and tresca_MPa is the Tresca equivalent stress", kRefused},
      {"sx = 120 MPa, sy = 40 MPa, txy = 60 MPa, Sy = 350 MPa. Equivalent stress by distortion energy?",
       "yield_criteria_safety_factor", R"({"Sy":"350 MPa","sx":"120 MPa","sy":"40 MPa","txy":"60 MPa"})",
       "UNRECOGNIZED_FORMAT", "the result by 'distortion energy', and tresca_MPa", kRefused},
      {"sx = 120 MPa, sy = 40 MPa, txy = 60 MPa, Sy = 350 MPa. Equivalent stress by the maximum shear theory?",
       "yield_criteria_safety_factor", R"({"Sy":"350 MPa","sx":"120 MPa","sy":"40 MPa","txy":"60 MPa"})", "SOLVED",
       "tresca_MPa", 152.111025509},
      // a side of the body that another result is said to be on is not where a result with no side is
      {"Rotating disc solid, ro = 250 mm, 3000 rpm, rho = 7850 kg/m^3, nu = 0.3. Radial stress at the rim?",
       "rotating_disk_stresses", R"({"rho":"7850 kg/m^3","omega":"3000 rpm","nu":0.3,"ro":"250 mm"})",
       "UNRECOGNIZED_FORMAT", "where hoop_rim_MPa (hoop stress at the outer rim, MPa) is, and radial_max_MPa", kRefused},
      {"Rotating disc solid, ro = 250 mm, 3000 rpm, rho = 7850 kg/m^3, nu = 0.3. Hoop stress at the rim?",
       "rotating_disk_stresses", R"({"rho":"7850 kg/m^3","omega":"3000 rpm","nu":0.3,"ro":"250 mm"})", "SOLVED",
       "hoop_rim_MPa", 8.47398065375},
      // a closing sentence with a word the capability does not hold asks for something: not the title's result
      {"Goodman: sa = 80 MPa, sm = 40 MPa, Se = 200 MPa, Sut = 600 MPa. Wobble?", "goodman_fatigue_safety_factor",
       R"({"sa":"80 MPa","sm":"40 MPa","Se":"200 MPa","Sut":"600 MPa"})", "UNRECOGNIZED_FORMAT",
       "does not name a result this capability gives", kRefused},
      {"Slider-crank: crank 60 mm, rod 240 mm, 1500 rpm, crank at 45 deg. Obliquity?", "slider_crank_kinematics",
       R"({"r":"60 mm","l":"240 mm","theta":"45 deg","omega":"1500 rpm"})", "UNRECOGNIZED_FORMAT",
       "does not name a result this capability gives", kRefused},
      // a word of a result's meaning only after its noun says what it is measured to, not the result
      {"Slider-crank: crank 60 mm, rod 240 mm, 1500 rpm, crank at 45 deg. Piston stroke?", "slider_crank_kinematics",
       R"({"r":"60 mm","l":"240 mm","theta":"45 deg","omega":"1500 rpm"})", "UNRECOGNIZED_FORMAT",
       "the question asks for the stroke, and rod_angle_deg is the connecting-rod angle to the line of stroke", kRefused},
      {"Slider-crank: crank 60 mm, rod 240 mm, 1500 rpm, crank at 45 deg. Connecting rod angle?",
       "slider_crank_kinematics", R"({"r":"60 mm","l":"240 mm","theta":"45 deg","omega":"1500 rpm"})", "SOLVED",
       "rod_angle_deg", 10.1820674032},
      // a result named by one part of a mechanism is not asked of another part
      {"Slider-crank: crank 50 mm, connecting rod 200 mm, crank turns at 3000 rpm, crank angle 30 deg. Crank pin "
       "speed?",
       "slider_crank_kinematics", R"({"r":"50 mm","l":"200 mm","theta":"30 deg","omega":"3000 rpm"})",
       "UNRECOGNIZED_FORMAT", "the crank pin speed, a result of the crank, and v is the slider velocity", kRefused},
      {"Slider-crank: crank 50 mm, connecting rod 200 mm, crank turns at 3000 rpm, crank angle 30 deg. Velocity of the "
       "crank pin?",
       "slider_crank_kinematics", R"({"r":"50 mm","l":"200 mm","theta":"30 deg","omega":"3000 rpm"})",
       "UNRECOGNIZED_FORMAT", "the velocity of the crank pin, a result of the crank", kRefused},
      {"Slider-crank: crank 50 mm, connecting rod 200 mm, crank turns at 3000 rpm, crank angle 30 deg. Crank speed?",
       "slider_crank_kinematics", R"({"r":"50 mm","l":"200 mm","theta":"30 deg","omega":"3000 rpm"})",
       "UNRECOGNIZED_FORMAT", "a result of the crank", kRefused},
      {"Slider-crank: crank 50 mm, connecting rod 200 mm, crank turns at 3000 rpm, crank angle 30 deg. Piston "
       "velocity?",
       "slider_crank_kinematics", R"({"r":"50 mm","l":"200 mm","theta":"30 deg","omega":"3000 rpm"})", "SOLVED", "v",
       -9.56786093609},
      // the big end of the connecting rod rides on the crank pin: no result of the slider
      {"Slider-crank: crank 60 mm, connecting rod 240 mm, 2000 rpm, crank angle 30 degrees. Big end velocity?",
       "slider_crank_kinematics", R"({"r":"60 mm","l":"240 mm","theta":"30 deg","omega":"2000 rpm"})",
       "UNRECOGNIZED_FORMAT", "a result of the big end, a part no capability of this model gives a result of", kRefused},
      {"Slider-crank: crank 60 mm, connecting rod 240 mm, 2000 rpm, crank angle 30 degrees. Velocity of the big-end?",
       "slider_crank_kinematics", R"({"r":"60 mm","l":"240 mm","theta":"30 deg","omega":"2000 rpm"})",
       "UNRECOGNIZED_FORMAT", "a result of the big end, a part no capability", kRefused},
      // a vessel's end caps are another part than its wall
      {"Thin cylinder, r = 0.5 m, t = 10 mm, p = 2 MPa. Stress in the end caps?", "thin_walled_pressure_vessel",
       R"({"p":"2 MPa","r":"0.5 m","t":"10 mm","shape":"cylinder"})", "UNRECOGNIZED_FORMAT",
       "the question asks about a result of 'end caps', which this capability does not name", kRefused},
      {"Thin cylinder with end caps, r = 0.5 m, t = 10 mm, p = 2 MPa. Longitudinal stress?", "thin_walled_pressure_vessel",
       R"({"p":"2 MPa","r":"0.5 m","t":"10 mm","shape":"cylinder"})", "SOLVED", "longitudinal_MPa", 50.0},
      // a side or a point right before a size's noun asks another size than the pitch diameter
      {"A 24-tooth pinion meshes with a 72-tooth gear, module 4 mm, pressure angle 20 deg. Outside diameter of the "
       "driven gear?",
       "spur_gear_contact_ratio", R"({"N1":24,"N2":72,"m":"4 mm","phi":"20 deg"})", "UNRECOGNIZED_FORMAT",
       "the asked 'outside diameter' is another size than the asked result's", kRefused},
      {"A 24-tooth pinion meshes with a 72-tooth gear, module 4 mm, pressure angle 20 deg. Root diameter of the gear?",
       "spur_gear_contact_ratio", R"({"N1":24,"N2":72,"m":"4 mm","phi":"20 deg"})", "UNRECOGNIZED_FORMAT",
       "the asked 'root diameter' is another size than the asked result's", kRefused},
      // a torque to undo a bolt is no tightening torque; a nut factor for dry threads is not one for paste
      {"M20 bolt, K = 0.2, preload 60 kN. Torque to undo it?",
       "bolt_preload_torque", R"({"K":0.2,"d":"20 mm","F":"60 kN"})", "UNRECOGNIZED_FORMAT",
       "the wording 'to undo' is not read by this reader", kRefused},
      {"Tightening torque for a 30 kN preload on an M16 bolt? K = 0.2 is for dry threads, but ours go in with moly "
       "paste.",
       "bolt_preload_torque", R"({"d":"16 mm","F":"30 kN"})", "NEEDS_INPUT",
       "the wording 'moly paste' is not read by this reader", kRefused},
      // "the torsional one" is no number one: the value after it is the torsional endurance limit
      {"Fully reversed bending amplitude 400 MPa; Sut = 760 MPa, f = 0.9. The only endurance limit we have is the "
       "torsional one, 190 MPa. Cycles to failure?",
       "sn_fatigue_life", R"({"Sut":"760 MPa","f":0.9,"sa":"400 MPa"})", "NEEDS_INPUT",
       "'torsional' is no word of the endurance limit Se", kRefused},
      // one end held as the words say, the other named in words no end condition has: refused, never both fixed
      {"A steel beam is built into a wall at one end and tied down at the other; 5 m span, 12 kN/m along its length, "
       "E = 205 GPa, I = 6.8e-5 m^4. What is the largest deflection?",
       "null", "{}", "OUT_OF_SCOPE",
       "the question says how one end of the member is held, and not in words this reader knows how the other is",
       kRefused},
      {"A steel beam is built into a wall at one end and rests on a post at the other; 5 m span, 12 kN/m along its "
       "length, E = 205 GPa, I = 6.8e-5 m^4. What is the largest deflection?",
       "propped_cantilever_udl", R"({"L":"5 m","w":"12 kN/m","E":"205 GPa","I":"6.8e-5 m^4"})", "SOLVED",
       "max_deflection_mm", 2.91398221261},
      // "how many hours" counts a unit, and asks one result: the life at the reliability said
      {"Ball bearing, C = 28 kN, equivalent load 3.5 kN, 1500 rpm. How many hours can I expect at 95% reliability?",
       "bearing_life_reliability", R"({"C":"28 kN","F":"3.5 kN","n":"1500 rpm","R":0.95,"kind":"ball"})", "SOLVED",
       "L_hours", 3521.74226015},
      // a unit of another quantity than the result's is no way to ask for it
      {"Ball bearing, C = 28 kN, equivalent load 3.5 kN, 1500 rpm. How long, in hours, at 95% reliability?",
       "bearing_life_reliability", R"({"C":"28 kN","F":"3.5 kN","n":"1500 rpm","R":0.95,"kind":"ball"})",
       "UNRECOGNIZED_FORMAT", "a unit of another quantity than L10_rev", kRefused},
      // a result asked at a support its meaning does not name, or at one where it names the span, is refused
      {"Propped cantilever, fixed at A and simply supported at B, 6 m span, 10 kN/m; E = 200 GPa, I = 8e-5 m^4. "
       "Bending moment at the prop?",
       "propped_cantilever_udl", R"({"L":"6 m","w":"10 kN/m","E":"200 GPa","I":"8e-5 m^4"})", "UNRECOGNIZED_FORMAT",
       "the question asks for the result at 'the prop', and MA (hogging moment at A) is at another place", kRefused},
      {"Propped cantilever, fixed at A and simply supported at B, 6 m span, 10 kN/m; E = 200 GPa, I = 8e-5 m^4. "
       "Bending moment at support B?",
       "propped_cantilever_udl", R"({"L":"6 m","w":"10 kN/m","E":"200 GPa","I":"8e-5 m^4"})", "UNRECOGNIZED_FORMAT",
       "the question asks for the result at 'support B', and MA (hogging moment at A) is at another place", kRefused},
      {"Propped cantilever, fixed at A and simply supported at B, 6 m span, 10 kN/m; E = 200 GPa, I = 8e-5 m^4. "
       "Deflection at B?",
       "propped_cantilever_udl", R"({"L":"6 m","w":"10 kN/m","E":"200 GPa","I":"8e-5 m^4"})", "UNRECOGNIZED_FORMAT",
       "the question asks for the result at 'B', and max_deflection_mm", kRefused},
      // a modulus said of one part is not the modulus of both parts
      {"Steel hub on an aluminium shaft: E = 207 GPa (hub), interface radius 30 mm, hub outer radius 60 mm, radial "
       "interference 0.025 mm. Interface pressure?",
       "shrink_fit_pressure", R"({"delta":"0.025 mm","R":"30 mm","ro":"60 mm"})", "NEEDS_INPUT",
       "'E = 207 GPa (hub)': 'hub' is no word of the Young's modulus", kRefused},
      // a speed said to turn the opposite way is one whose sign this reader does not work out
      {"Planetary set: 30-tooth sun, 90-tooth ring. The ring runs at 400 rpm and the sun at 1200 rpm in the opposite "
       "direction. Carrier speed?",
       "planetary_gear_train", R"({"Ns":30,"Nr":90,"ws":"1200 rpm","wr":"400 rpm"})", "UNRECOGNIZED_FORMAT",
       "the wording 'opposite direction' is not read by this reader", kRefused},
      // "10 mm from equilibrium" measures the value from there; it states no zero displacement
      {"m = 5 kg, c = 30 N*s/m, k = 4000 N/m. The mass is pulled 12 mm from equilibrium and let go from rest. "
       "Displacement at t = 0.04 s?",
       "sdof_free_response", R"({"m":"5 kg","c":"30 N*s/m","k":"4000 N/m","v0":"0 m/s","t":"0.04 s"})", "NEEDS_INPUT",
       "no value is read for x0", kRefused},
      // an end named by how it is held, asked of a result at the other end
      {"Cantilever 2.5 m long, 4 kN at the free end, E 200 GPa, I 6e-6 m^4. Bending moment at the free end?",
       "cantilever_point_load", R"({"L":"2.5 m","P":"4 kN","E":"200 GPa","I":"6e-6 m^4"})", "UNRECOGNIZED_FORMAT",
       "the question asks for the result at 'the free end', and M_fixed", kRefused},
      // a load its own clause says acts along the member's axis is no transverse point load
      {"Cantilever arm 1.6 m long, E = 200 GPa, I = 6e-6 m^4. A 3 kN force pushes along the arm's own axis at the "
       "free end. Tip deflection?",
       "cantilever_point_load", R"({"E":"200 GPa","I":"6e-6 m^4"})", "NEEDS_INPUT",
       "'axis' is no word of the point load P", kRefused},
      // words right after a value name it ("300 mm outer radius"), not the result asked: the hoop stress
      // asked alone, or at the hole, is the largest one, at the bore
      {"Rotating disc, 300 mm outer radius, steel rho 7850 kg/m^3, nu 0.3, at 6000 rpm, with a 20 mm radius hole. "
       "Hoop stress?",
       "rotating_disk_stresses", R"({"rho":"7850 kg/m^3","omega":"6000 rpm","nu":0.3,"ro":"300 mm","ri":"20 mm"})",
       "SOLVED", "hoop_max_MPa", 230.321825714},
      {"Rotating disc, 300 mm outer radius, steel rho 7850 kg/m^3, nu 0.3, at 6000 rpm, with a 20 mm radius hole. "
       "Hoop stress at the hole?",
       "rotating_disk_stresses", R"({"rho":"7850 kg/m^3","omega":"6000 rpm","nu":0.3,"ro":"300 mm","ri":"20 mm"})",
       "SOLVED", "hoop_max_MPa", 230.321825714},
      // a closing clause that asks for a quantity the capability lacks is not passed over for the
      // opening words ("fixed at A" of the reaction at A)
      {"Propped cantilever fixed at A, propped at B, 5 m, 8 kN/m, E 200 GPa, I 5e-5 m^4. Slope at the prop?",
       "propped_cantilever_udl", R"({"L":"5 m","w":"8 kN/m","E":"200 GPa","I":"5e-5 m^4"})", "UNRECOGNIZED_FORMAT",
       "the question asks about 'slope', which this capability does not mention", kRefused},
      // ... nor is the member the largest result is sought along; a result along it with no extreme is
      // no one value
      {"Simply supported beam, span 4.5 m, 6 kN point load 1.5 m from the left support; E = 11 GPa, I = 9e-5 m^4. "
       "Maximum deflection anywhere along the span?",
       "simply_supported_beam_point_load", R"({"L":"4.5 m","P":"6 kN","a":"1.5 m","E":"11 GPa","I":"9e-5 m^4"})",
       "SOLVED", "max_deflection_mm", 9.89692825367},
      {"Simply supported beam, span 4.5 m, 6 kN point load 1.5 m from the left support; E = 11 GPa, I = 9e-5 m^4. "
       "Deflection along the span?",
       "simply_supported_beam_point_load", R"({"L":"4.5 m","P":"6 kN","a":"1.5 m","E":"11 GPa","I":"9e-5 m^4"})",
       "UNRECOGNIZED_FORMAT", "the asked 'span' is a word of the input L", kRefused},
      // ... but an adjective of one of the capability's words ("torsional" of torsion) is no word it lacks
      {"A 40 mm diameter solid shaft, 1 m long, G = 80 GPa, carries 500 N*m of torque. Torsional stress?",
       "solid_shaft_torsion", R"({"T":"500 N*m","d":"40 mm","L":"1 m","G":"80 GPa"})", "SOLVED", "tau_max_MPa",
       39.788735773},
      // a result at the load, the span or an extreme is not asked at a support or an end
      {"Cantilever 2 m long with a 5 kN load at the tip, E 200 GPa, I 6e-6 m^4. Deflection at the fixed end?",
       "cantilever_point_load", R"({"L":"2 m","P":"5 kN","E":"200 GPa","I":"6e-6 m^4"})", "UNRECOGNIZED_FORMAT",
       "the question asks for the result at 'the fixed end', and deflection_at_load_mm", kRefused},
      {"Cantilever 2 m long with a 5 kN load at the tip, E 200 GPa, I 6e-6 m^4. Deflection at the wall?",
       "cantilever_point_load", R"({"L":"2 m","P":"5 kN","E":"200 GPa","I":"6e-6 m^4"})", "UNRECOGNIZED_FORMAT",
       "the question asks for the result at 'the wall', and tip_deflection_mm", kRefused},
      {"Cantilever 2 m long with a 5 kN load at the tip, E 200 GPa, I 6e-6 m^4. Deflection at the support?",
       "cantilever_point_load", R"({"L":"2 m","P":"5 kN","E":"200 GPa","I":"6e-6 m^4"})", "UNRECOGNIZED_FORMAT",
       "the question asks for the result at 'the support', and tip_deflection_mm", kRefused},
      {"Simply supported beam 6 m span, 10 kN/m, E 200 GPa, I 8e-5 m^4. Bending moment at the supports?",
       "simply_supported_beam_udl", R"({"L":"6 m","w":"10 kN/m","E":"200 GPa","I":"8e-5 m^4"})", "UNRECOGNIZED_FORMAT",
       "the question asks for the result at 'the supports', and M_max", kRefused},
      {"Propped cantilever 5 m, 20 kN at 2 m from the wall, E 200 GPa, I 5e-5 m^4. Deflection at the prop?",
       "propped_cantilever_point_load", R"({"L":"5 m","P":"20 kN","a":"2 m","E":"200 GPa","I":"5e-5 m^4"})",
       "UNRECOGNIZED_FORMAT", "the question asks for the result at 'the prop', and deflection_at_load_mm", kRefused},
      // ... while a result its meaning puts there still answers
      {"Simply supported beam 6 m span, 10 kN/m, E 200 GPa, I 8e-5 m^4. Shear force at the supports?",
       "simply_supported_beam_udl", R"({"L":"6 m","w":"10 kN/m","E":"200 GPa","I":"8e-5 m^4"})", "SOLVED", "V_max",
       30000.0},
      {"Propped cantilever 5 m, 20 kN at 2 m from the wall, E 200 GPa, I 5e-5 m^4. Moment at the wall?",
       "propped_cantilever_point_load", R"({"L":"5 m","P":"20 kN","a":"2 m","E":"200 GPa","I":"5e-5 m^4"})", "SOLVED",
       "MA", 19200.0},
      // a value given for conditions the question then sets apart is not used
      {"M12 bolt, nut factor 0.18 measured with oiled threads, preload 25 kN; ours are dry. Tightening torque?",
       "bolt_preload_torque", R"({"d":"12 mm","F":"25 kN"})", "NEEDS_INPUT",
       "the question gives K = 0.18 'measured with oiled threads' and then says 'ours are dry'", kRefused},
      {"M16 bolt, preload 40 kN; the nut factor of 0.15 is for lubricated threads but we assemble them dry. "
       "Tightening torque?",
       "bolt_preload_torque", R"({"d":"16 mm","F":"40 kN"})", "NEEDS_INPUT",
       "the question gives K = 0.15 'for lubricated threads' and then says 'but we assemble them dry'", kRefused},
      {"Belt on a pulley, slack side 300 N, mu = 0.35 measured dry, but the belt runs wet; wrap 170 deg. Tight side "
       "tension?",
       "belt_friction_capstan", R"({"T2":"300 N","theta":"170 deg"})", "NEEDS_INPUT",
       "a value given for other conditions than the question's is not used", kRefused},
      // ... and one given for the question's own conditions is, also before a "but" that only asks
      {"M16 bolt, preload 40 kN, nut factor 0.2 for dry threads. Tightening torque?", "bolt_preload_torque",
       R"({"K":0.2,"d":"16 mm","F":"40 kN"})", "SOLVED", "T", 128.0},
      {"K = 0.2 for zinc-plated bolts, but what torque gives a 30 kN preload on an M16?", "bolt_preload_torque",
       R"({"K":0.2,"d":"16 mm","F":"30 kN"})", "SOLVED", "T", 96.0},
      // a load said to act upward is not a load whose meaning says it acts downward
      {"Cantilever 2 m, a 3 kN upward force at the tip, E = 200 GPa, I = 6e-6 m^4. Tip deflection?",
       "cantilever_point_load", R"({"L":"2 m","E":"200 GPa","I":"6e-6 m^4"})", "NEEDS_INPUT",
       "'3 kN upward force': 'upward' is no word of the point load P", kRefused},
      {"Simply supported beam 5 m span, 1.8 kN/m acting upward, E = 200 GPa, I = 2.2e-6 m^4. Midspan deflection?",
       "simply_supported_beam_udl", R"({"L":"5 m","E":"200 GPa","I":"2.2e-6 m^4"})", "NEEDS_INPUT",
       "'1.8 kN/m acting upward': 'upward' is no word of the uniform load", kRefused},
      // a load said to act along another axis than the input's is not the input
      {"Four-bolt bracket, bolts at (0, 0), (160, 0), (0, 80) and (160, 80) mm. The load is 8 kN acting "
       "horizontally, on a line 150 mm above the bolt-group centroid. Largest bolt force?",
       "eccentric_bolt_group", R"({"bolts":[[0,0],[160,0],[0,80],[160,80]],"e":"150 mm"})", "NEEDS_INPUT",
       "'horizontally' is no word of the vertical load P", kRefused},
      {"Four-bolt bracket, bolts at (0, 0), (160, 0), (0, 80) and (160, 80) mm. An 8 kN horizontal load acts "
       "150 mm above the bolt-group centroid. Largest bolt force?",
       "eccentric_bolt_group", R"({"bolts":[[0,0],[160,0],[0,80],[160,80]],"e":"150 mm"})", "NEEDS_INPUT",
       "'horizontal' is no word of the vertical load P", kRefused},
      {"Four-bolt bracket, bolts at (0, 0), (160, 0), (0, 80) and (160, 80) mm. The load is 8 kN acting "
       "vertically, 150 mm to the right of the bolt-group centroid. Largest bolt force?",
       "eccentric_bolt_group", R"({"bolts":[[0,0],[160,0],[0,80],[160,80]],"P":"8 kN","e":"150 mm"})", "SOLVED",
       "max_bolt_force_kN", 5.22015325446},
      // ... and so does one written right after the load's unit
      {"Bolt group: bolts at (0,0), (100,0), (0,100), (100,100) mm, load 20 kN horizontal at 200 mm above the "
       "centroid. Max bolt force?",
       "eccentric_bolt_group", R"({"bolts":[[0,0],[100,0],[0,100],[100,100]],"e":"200 mm"})", "NEEDS_INPUT",
       "'horizontal' is no word of the vertical load P", kRefused},
      // the load line's distance is its eccentricity; the side of the square the bolts stand on is no
      // distance of the load
      {"Eccentric bolt group with bolts at (0,0), (0,100), (100,0), (100,100) mm, 20 kN load at an eccentricity of "
       "200 mm. Max bolt force?",
       "eccentric_bolt_group", R"({"bolts":[[0,0],[0,100],[100,0],[100,100]],"P":"20 kN","e":"200 mm"})", "SOLVED",
       "max_bolt_force_kN", 18.0277563773},
      {"Eccentric bolt group: 4 bolts on a 100 mm square, load 10 kN at 200 mm eccentricity. Max bolt force?",
       "eccentric_bolt_group", R"({"P":"10 kN"})", "NEEDS_INPUT", "so no value is read for e", kRefused},
      {"Simply supported beam 5 m span, 1.8 kN/m acting downward, E = 200 GPa, I = 2.2e-6 m^4. Midspan deflection?",
       "simply_supported_beam_udl", R"({"L":"5 m","w":"1.8 kN/m","E":"200 GPa","I":"2.2e-6 m^4"})", "SOLVED",
       "max_deflection_mm", 33.2919034091},
      // a later clause of the sentence shares the load its own clause lays on the bearings
      {"A shaft puts 8 kN of radial load on two identical deep-groove ball bearings, so they share it equally; each "
       "has C = 20 kN. 1200 rpm. Life of each bearing in hours at 90% reliability?",
       "bearing_life_reliability", R"({"C":"20 kN","F":"4 kN","n":"1200 rpm","R":0.9,"kind":"ball"})", "SOLVED",
       "L_hours", 1724.56277469},
      // a factor for another temperature than the one the part runs at
      {"Machined steel shaft, 40 mm, in rotating bending, Sut = 600 MPa, 99% reliability. The temperature factor "
       "kd = 0.90 we have is for 300 degC, but this shaft runs at 450 degC. Marin-corrected endurance limit?",
       "marin_endurance_limit", R"({"Sut":"600 MPa","surface":"machined","load":"bending","d":"40 mm","R":0.99})",
       "NEEDS_INPUT", "the question gives kd = 0.90 'for 300 degC' and then says 'but this shaft runs at 450 degC'",
       kRefused},
      // an endurance limit is a quantity of its own, never the ultimate strength the Marin factors need,
      // also when a comma sets it apart from its name
      {"Machined 25 mm shaft in rotating bending. The datasheet only gives the steel's rotating-beam endurance "
       "limit, 310 MPa. What does the Marin equation give for the corrected endurance limit?",
       "marin_endurance_limit", R"({"surface":"machined","load":"bending","d":"25 mm"})", "NEEDS_INPUT",
       "'rotating-beam endurance limit, 310 MPa' is the rotating-beam endurance limit Se'", kRefused},
      {"Machined 25 mm shaft in rotating bending; endurance limit 310 MPa. Corrected endurance limit?",
       "marin_endurance_limit", R"({"surface":"machined","load":"bending","d":"25 mm"})", "NEEDS_INPUT",
       "'endurance limit 310 MPa' is the endurance limit Se", kRefused},
      // the middle of three supports is the second value of a list given at each support
      {"Two-span continuous beam over three supports, spans 4 m and 6 m, 10 kN/m on both spans. Reaction at the "
       "middle support?",
       "continuous_beam_three_moment", R"({"spans":[4.0,6.0],"w":[10.0,10.0]})", "SOLVED", "",
       64.5833333333},
      {"Continuous beam, spans 4 m and 6 m, w = 10 and 10 kN/m. Moment at the interior support?",
       "continuous_beam_three_moment", R"({"spans":[4.0,6.0],"w":[10.0,10.0]})", "SOLVED", "",
       -35.0},
      // both sides of a plate working is two friction pairs, and coils counted in total are not the
      // active ones: wordings this reader does not read, never a silent default
      {"Disc clutch, friction lining 250 mm OD and 150 mm ID, both sides of the plate working, 4 kN clamp, mu 0.3, "
       "uniform wear. Torque capacity?",
       "disc_clutch_torque", R"({"F":"4 kN","f":0.3,"D":"250 mm","d":"150 mm","model":"uniform wear"})",
       "UNRECOGNIZED_FORMAT", "the wording 'both sides of the plate' is not read by this reader", kRefused},
      {"Helical spring, 5 mm wire, 40 mm mean diameter, 8 coils in total with squared and ground ends, G 79 GPa, "
       "200 N. Deflection?",
       "helical_compression_spring", R"({"d":"5 mm","D":"40 mm","G":"79 GPa","F":"200 N"})", "NEEDS_INPUT",
       "the wording 'coils in total' is not read by this reader", kRefused},
      {"Spring with 16 coils in total, two of them inactive end coils; wire 3 mm, mean diameter 21 mm, G = 80 GPa, "
       "load 90 N. Deflection?",
       "helical_compression_spring", R"({"d":"3 mm","D":"21 mm","G":"80 GPa","F":"90 N"})", "NEEDS_INPUT",
       "it needs: Na; the wording 'coils in total' is not read by this reader", kRefused},
      // a strain written as a fraction is no count of microstrain
      {"Strain rosette, rectangular, ea = 600e-6, eb = 300e-6, ec = -200e-6, E = 200 GPa, nu = 0.3. Largest principal "
       "stress?",
       "strain_rosette", R"({"E":"200 GPa","nu":0.3,"layout":"rectangular"})", "NEEDS_INPUT",
       "ea is given in microstrain, and the question writes 600e-6 with no unit", kRefused},
      {"Rectangular rosette reads 600, 300 and -200 microstrain; E = 200 GPa, nu = 0.3. Largest principal stress?",
       "strain_rosette", R"({"ea":600,"eb":300,"ec":-200,"E":"200 GPa","nu":0.3,"layout":"rectangular"})", "SOLVED",
       "s1_MPa", 120.575251383},
      // a point's word right before a strength, of a capability at no point, names another strength
      {"sx = 90 MPa, sy = 20 MPa, txy = 35 MPa; bearing strength of the plate 400 MPa. Tresca safety factor?",
       "yield_criteria_safety_factor", R"({"sx":"90 MPa","sy":"20 MPa","txy":"35 MPa"})", "NEEDS_INPUT",
       "'bearing' is no word of the yield strength Sy", kRefused},
      // "Johnson/Euler": a slash between two words is no arithmetic asked; Le/r = 66.7 is below the
      // transition, so the Johnson parabola gives (300 - 300^2 / (4 pi^2 200000) x 66.7^2) MPa x 600 mm^2
      {"Stocky steel strut 0.8 m long, pinned at both ends, least radius of gyration 12 mm, area 600 mm^2, "
       "Sy = 300 MPa, E = 200 GPa. Critical load by the Johnson/Euler check?",
       "johnson_column", R"({"Sy":"300 MPa","E":"200 GPa","L":"0.8 m","r":"12 mm","ends":"pinned-pinned","A":"600 mm^2"})",
       "SOLVED", "P_cr_kN", 149.603644907},
      // loads listed in pairs share the point their positions are all measured from: RA = (30 x 2 + 20 x 5) / 8
      {"Simply supported beam, 8 m span, with 30 kN at 2 m and 20 kN at 5 m, both distances measured from the "
       "right-hand support. Reaction at the left-hand support?",
       "simply_supported_beam_point_loads", R"({"L":"8 m","x":[6.0,3.0],"P":[30.0,20.0]})", "SOLVED", "RA", 20.0},
      // ... said in brackets right after the value too; said of none of the values, it leaves the position unread
      {"Simply supported beam, span 6 m, point load 12 kN at 1.5 m (measured from the right support); E 200 GPa, I "
       "3e-5 m^4. Reaction at the left support?",
       "simply_supported_beam_point_load", R"({"L":"6 m","P":"12 kN","a":"4.5 m","E":"200 GPa","I":"3e-5 m^4"})",
       "SOLVED", "RA", 3000.0},
      {"Simply supported beam, span 6 m, point load 12 kN at 1.5 m, E 200 GPa, I 3e-5 m^4, measured from the right. "
       "Reaction at the left support?",
       "simply_supported_beam_point_load", R"({"L":"6 m","P":"12 kN","E":"200 GPa","I":"3e-5 m^4"})", "NEEDS_INPUT",
       "the question says 'measured from the right' of none of its values", kRefused},
      // a bound is no value of an input that is no bound
      {"Flat belt, tight side 1.6 kN, 0.4 kg/m, rated for speeds up to 30 m/s, mu 0.3, 170 deg wrap. Power?",
       "belt_drive_power", R"({"T1":"1.6 kN","m":"0.4 kg/m","mu":0.3,"theta":"170 deg"})", "NEEDS_INPUT",
       "the question gives 'up to 30 m/s', a bound, not the belt speed v", kRefused},
      // a word of another result of the capability ("critical damping") names that result's quantity
      {"A 20 kg mass on a 30 kN/m spring; critical damping coefficient 1550 N*s/m. Damping ratio?",
       "damped_sdof_parameters", R"({"m":"20 kg","k":"30 kN/m"})", "NEEDS_INPUT",
       "'critical' is no word of the viscous damping coefficient c", kRefused},
      // a beam's loads act downward, so its reactions are vertical: RA = P b^2 (3a + b) / L^3 with a = 5 m, b = 3 m
      {"Beam fully fixed at both ends, 8 m span, with a 36 kN load 5 m from the left end A; E = 210 GPa, "
       "I = 1.6e-4 m^4. What vertical reaction does end A take?",
       "fixed_fixed_beam_point_load", R"({"L":"8 m","P":"36 kN","a":"5 m","E":"210 GPa","I":"1.6e-4 m^4"})", "SOLVED",
       "RA", 11390.625},
      {"Beam fully fixed at both ends, 8 m span, with a 36 kN load 5 m from the left end A; E = 210 GPa, "
       "I = 1.6e-4 m^4. Horizontal reaction at A?",
       "fixed_fixed_beam_point_load", R"({"L":"8 m","P":"36 kN","a":"5 m","E":"210 GPa","I":"1.6e-4 m^4"})",
       "UNRECOGNIZED_FORMAT", "the question asks about 'horizontal', which this capability does not mention", kRefused},
      // a chain, a rope or a sling is named alike with a cable: T2 = W cos(alpha) / sin(alpha + beta)
      {"A 4.5 kN engine block hangs from a hook held by two chains, the left one at 55 deg above the horizontal and "
       "the right one at 35 deg. Tension in the right-hand chain?",
       "two_cable_equilibrium", R"({"W":"4.5 kN","alpha":"55 deg","beta":"35 deg"})", "SOLVED", "T2", 2581.09396358},
      // an arbor hole is the central hole of a saw blade
      {"Circular saw blade as a flat steel disc: outer radius 300 mm, arbor hole radius 25 mm, density 7850 kg/m^3, "
       "Poisson's ratio 0.28, running at 3600 rpm. Largest radial stress in it?",
       "rotating_disk_stresses", R"({"rho":"7850 kg/m^3","omega":"3600 rpm","nu":0.28,"ro":"300 mm","ri":"25 mm"})",
       "SOLVED", "radial_max_MPa", 34.592435402},
      // "uniform EI" is what the capability assumes, not another thing asked about
      {"Continuous beam over three supports with spans of 5 m and 7 m; w = 12 and 8 kN/m, uniform EI. Reaction at the "
       "middle support?",
       "continuous_beam_three_moment", R"({"spans":[5.0,7.0],"w":[12.0,8.0]})", "SOLVED", "", 73.1571428571},
      // a point's word names an end too: the tip of a cantilever is not its fixed end
      {"Cantilever 3 m, 6 kN/m, E 200 GPa, I 1e-5 m^4. Bending moment at the tip?", "cantilever_udl",
       R"({"L":"3 m","w":"6 kN/m","E":"200 GPa","I":"1e-5 m^4"})", "UNRECOGNIZED_FORMAT",
       "the question asks for the result at 'the tip', and M_fixed (hogging moment at the fixed end) is at another place",
       kRefused},
      // a load that pulls along the member is no transverse load
      {"Cantilever 2 m long, 3 kN pulling along its length at the tip, E 200 GPa, I 6e-6 m^4. Tip deflection?",
       "cantilever_point_load", R"({"L":"2 m","E":"200 GPa","I":"6e-6 m^4"})", "NEEDS_INPUT",
       "'3 kN pulling along its length'", kRefused},
      // a second moment taken about another axis than the one the load bends the member about
      {"Cantilever 2 m with a 4 kN load at its tip, E 200 GPa, I 6e-6 m^4 about the weak axis, but the load acts "
       "about the strong axis. Tip deflection?",
       "cantilever_point_load", R"({"L":"2 m","P":"4 kN","E":"200 GPa"})", "NEEDS_INPUT",
       "the question gives I = 6e-6 m^4 'about the weak axis' and then says 'but the load acts about the strong axis'",
       kRefused},
      // a clause on the value's subject is said of it: the torque at which something slipped is no
      // working torque, while a clause of a verb that says nothing leaves the torque the input's
      {"Solid 50 mm shaft, 1.2 m long, G = 80 GPa; the torque at which the coupling slipped on the test rig was 1.8 "
       "kN*m. Shear stress at the working torque?",
       "solid_shaft_torsion", R"({"d":"50 mm","L":"1.2 m","G":"80 GPa"})", "NEEDS_INPUT",
       "'coupling' is no word of the applied torque T", kRefused},
      {"Solid 50 mm shaft, 1.2 m long, G = 80 GPa; the torque that it transmits is 1.8 kN*m. Maximum shear stress?",
       "solid_shaft_torsion", R"({"T":"1.8 kN*m","d":"50 mm","L":"1.2 m","G":"80 GPa"})", "SOLVED", "", 73.3385977767},
      // what a copula after the value says it is names the value
      {"sx = 120 MPa, sy = 30 MPa, txy = 45 MPa. 200 MPa is the shear yield strength of the plate. Von Mises safety "
       "factor?",
       "yield_criteria_safety_factor", R"({"sx":"120 MPa","sy":"30 MPa","txy":"45 MPa"})", "NEEDS_INPUT",
       "'200 MPa is the shear yield strength of the plate': 'shear' is no word of the yield strength Sy", kRefused},
      {"sx = 100 MPa, sy = 20 MPa, txy = 30 MPa. 250 MPa is the yield strength of the steel. Von Mises safety factor?",
       "yield_criteria_safety_factor", R"({"Sy":"250 MPa","sx":"100 MPa","sy":"20 MPa","txy":"30 MPa"})", "SOLVED",
       "", 2.37289498937},
      {"Fully reversed stress amplitude 300 MPa, Sut 900 MPa, f 0.85; the 200 MPa value I have is the endurance limit "
       "in torsion. Life in cycles?",
       "sn_fatigue_life", R"({"Sut":"900 MPa","f":0.85,"sa":"300 MPa"})", "NEEDS_INPUT",
       "'torsion' is no word of the endurance limit Se", kRefused},
      // a bracket that holds the value alone is named by the words before it, unless they say it in words
      {"Ground 25 mm shaft in bending. Ultimate shear strength (450 MPa) is our only figure. Marin endurance limit?",
       "marin_endurance_limit", R"({"surface":"ground","load":"bending","d":"25 mm"})", "NEEDS_INPUT",
       "'Ultimate shear strength (450 MPa)': 'shear' is no word of the ultimate tensile strength Sut", kRefused},
      {"Rope over a post, half-wrap (180 deg), mu 0.3, 200 N on the slack side. Tight-side tension at slip?",
       "belt_friction_capstan", R"({"T2":"200 N","mu":0.3,"theta":"180 deg"})", "SOLVED", "", 513.266479042},
      // a value narrowed to one part is not the whole's
      {"Simply supported beam 5 m, 8 kN/m, E 200 GPa, I 6e-5 m^4 for the timber web only. Midspan deflection?",
       "simply_supported_beam_udl", R"({"L":"5 m","w":"8 kN/m","E":"200 GPa"})", "NEEDS_INPUT",
       "the question gives I = 6e-5 m^4 'for the timber web only', which is not the second moment of area of the "
       "section I of the whole",
       kRefused},
      // a force per part the question counts is not the whole clamp force
      {"Clutch, 250 mm OD, 150 mm ID, mu 0.25, 800 N per spring, eight springs, uniform wear. Torque?",
       "disc_clutch_torque", R"({"f":0.25,"D":"250 mm","d":"150 mm","model":"uniform wear"})", "NEEDS_INPUT",
       "the question gives 800 N for each of eight springs, and F is not read as made up of them", kRefused},
      // a coefficient given for dry surfaces is not that of surfaces the question puts in oil or grease
      {"Single-plate clutch running in an oil bath, 200 mm OD, 100 mm ID, clamp 2.5 kN, uniform wear, mu = 0.3 for "
       "dry linings. Torque?",
       "disc_clutch_torque", R"({"F":"2.5 kN","D":"200 mm","d":"100 mm","model":"uniform wear"})", "NEEDS_INPUT",
       "the question gives f = 0.3 for 'dry' and says 'oil' of its own", kRefused},
      {"Oil-cooled clutch, 200 mm OD, 100 mm ID, clamp 2.5 kN, uniform wear, mu = 0.1 for oiled plates. Torque?",
       "disc_clutch_torque", R"({"F":"2.5 kN","f":0.1,"D":"200 mm","d":"100 mm","model":"uniform wear"})", "SOLVED",
       "", 18.75},
      {"M16 bolt preloaded to 40 kN; K = 0.2 is for dry threads. The threads are greased before assembly. Tightening "
       "torque?",
       "bolt_preload_torque", R"({"d":"16 mm","F":"40 kN"})", "NEEDS_INPUT",
       "the question gives K = 0.2 for 'dry' and says 'greased' of its own", kRefused},
      // one of several loads or pressures is not the input made up of them; the form keeps it empty
      {"Deep-groove ball bearing, C = 28 kN, radial load 3.5 kN and axial load 1.2 kN, 1800 rpm, 90% reliability. "
       "L10 life in hours?",
       "bearing_life_reliability", R"({"C":"28 kN","n":"1800 rpm","R":0.9,"kind":"ball"})", "NEEDS_INPUT",
       "the question gives 3.5 kN and also 1.2 kN, and F (the equivalent radial load) is not read as made up of them",
       kRefused},
      // a bearing's dynamic capacity is its catalogue rating; a static one is not
      {"Ball bearing with a dynamic capacity of 30 kN, equivalent load 3 kN, 1000 rpm, 90% reliability. L10 life in "
       "hours?",
       "bearing_life_reliability", R"({"C":"30 kN","F":"3 kN","n":"1000 rpm","R":0.9,"kind":"ball"})", "SOLVED", "",
       16666.6666667},
      {"Ball bearing, static capacity 30 kN, equivalent load 3 kN, 1000 rpm, 90% reliability. L10 life in hours?",
       "bearing_life_reliability", R"({"F":"3 kN","n":"1000 rpm","R":0.9,"kind":"ball"})", "NEEDS_INPUT",
       "'static' is no word of the catalogue load rating C", kRefused},
      {"Deep-groove ball bearing, C = 28 kN, radial load 3.5 kN, 1800 rpm, 90% reliability. L10 life in hours?",
       "bearing_life_reliability", R"({"C":"28 kN","F":"3.5 kN","n":"1800 rpm","R":0.9,"kind":"ball"})", "SOLVED",
       "", 4740.74074074},
      {"A thin cylinder of 400 mm inner radius and 8 mm wall holds 3 MPa inside and stands in a tank pressurised to 1 "
       "MPa. Hoop stress?",
       "thin_walled_pressure_vessel", R"({"r":"400 mm","t":"8 mm","shape":"cylinder"})", "NEEDS_INPUT",
       "p (the internal gauge pressure) is not read as made up of them", kRefused},
      // a load the question adds another of its kind to is no input's alone; a length run on "further" is
      // measured past another point, and the load's position stays read
      {"Solid shaft 40 mm diameter, 1.2 m long, G 80 GPa, carries 600 N m from the motor and an additional 200 N m "
       "from a second drive. Angle of twist?",
       "solid_shaft_torsion", R"({"d":"40 mm","L":"1.2 m","G":"80 GPa"})", "NEEDS_INPUT",
       "the question gives 600 N m and 'additional 200 N m', and T", kRefused},
      {"Helical spring d 4 mm, D 32 mm, Na 10, G 80 GPa, 180 N preload plus 60 N working. Deflection?",
       "helical_compression_spring", R"({"d":"4 mm","D":"32 mm","Na":10.0,"G":"80 GPa"})", "NEEDS_INPUT",
       "the question gives 180 N and 'plus 60 N', and F", kRefused},
      {"Vertical water-filled cylinder, inner radius 500 mm, wall 14 mm. Gauge pressure at the top 25 bar; the water "
       "column adds 0.6 bar at the bottom. Hoop stress at the bottom?",
       "thin_walled_pressure_vessel", R"({"r":"500 mm","t":"14 mm","shape":"cylinder"})", "NEEDS_INPUT",
       "the question gives 25 bar and 'adds 0.6 bar', and p", kRefused},
      // ... the value added to is the nearest of its kind before the added one: a rating is no load
      {"Ball bearing, C 30 kN, 3 kN radial plus 1 kN thrust, 1000 rpm, reliability 90%. Life in hours?",
       "bearing_life_reliability", R"({"C":"30 kN","R":0.9,"kind":"ball"})", "NEEDS_INPUT", "it needs: n", kRefused},
      {"Cantilever with a 5 kN load; the load sits 2 m from the wall and the beam runs on a further 0.5 m past it. "
       "E = 200 GPa, I = 4e6 mm^4. Deflection under the load?",
       "cantilever_point_load", R"({"P":"5 kN","E":"200 GPa","I":"4e6 mm^4","a":"2 m"})", "NEEDS_INPUT",
       "'further 0.5 m past'", kRefused},
      // a value said at a temperature the question then sets apart
      {"sx 80 MPa, sy 10 MPa, txy 25 MPa; Sy = 280 MPa at room temperature, but the bracket works at 450 degC. Von "
       "Mises safety factor?",
       "yield_criteria_safety_factor", R"({"sx":"80 MPa","sy":"10 MPa","txy":"25 MPa"})", "NEEDS_INPUT",
       "the question gives Sy = 280 MPa 'at room temperature' and then says 'but the bracket works at 450 degC'",
       kRefused},
      // plain wordings read by the model's words: a whole size after its measure word, a beam on two
      // supports, an outside free of pressure, a con-rod, a four-bar's frame
      {"T-section: flange 140 mm wide and 16 mm thick, 200 mm deep overall, web 10 mm thick. Centroid height from the "
       "bottom?",
       "t_section_properties", R"({"bf":"140 mm","tf":"16 mm","h":"200 mm","tw":"10 mm"})", "SOLVED", "",
       0.146901960784},
      {"Timber lintel on two supports 3.6 m apart with a 12 kN point load 1.2 m from the left support; E = 11 GPa, I = "
       "9e-5 m^4. Maximum bending moment?",
       "simply_supported_beam_point_load", R"({"L":"3.6 m","P":"12 kN","a":"1.2 m","E":"11 GPa","I":"9e-5 m^4"})",
       "SOLVED", "", 9600.0},
      {"Thick cylinder: bore radius 40 mm, outer radius 80 mm, 120 MPa at the bore, outside free. Hoop stress at the "
       "bore?",
       "thick_walled_cylinder", R"({"pi":"120 MPa","po":"0 Pa","a":"40 mm","b":"80 mm"})", "SOLVED", "", 200.0},
      {"Engine slider-crank: crank radius 60 mm, con-rod 240 mm, 2400 rpm, crank at 45 deg. Piston velocity?",
       "slider_crank_kinematics", R"({"r":"60 mm","l":"240 mm","theta":"45 deg","omega":"2400 rpm"})", "SOLVED", "",
       -12.5780358483},
      {"Four-bar: crank 50 mm, coupler 150 mm, rocker 110 mm, frame 120 mm; crank at 60 deg, open assembly. "
       "Transmission angle?",
       "four_bar_linkage_position",
       R"({"a":"50 mm","b":"150 mm","c":"110 mm","d":"120 mm","theta2":"60 deg","branch":"open"})", "SOLVED", "",
       44.0954287137},
      // "allowed" names an allowable quantity; a "what" after a copula in a statement asks nothing
      {"Flat belt with 2.5 kN allowed on the tight side, 0.4 kg/m, 20 m/s, mu 0.25, 170 deg wrap on the small pulley. "
       "Power it can transmit?",
       "belt_drive_power", R"({"T1":"2.5 kN","m":"0.4 kg/m","v":"20 m/s","mu":0.25,"theta":"170 deg"})", "SOLVED", "",
       24510.4430444},
      {"Steel cantilever 1.5 m long with 2 kN at its free end; I = 4e-6 m^4, and the E of 200 GPa from the handbook is "
       "the room-temperature value, which is what the beam sees. Tip deflection?",
       "cantilever_point_load", R"({"L":"1.5 m","P":"2 kN","E":"200 GPa","I":"4e-6 m^4"})", "SOLVED", "", 2.8125},
      // a value said to be above another is a difference from it; "as the ..." after a value names it
      {"Thick cylinder, bore radius 40 mm, outer radius 70 mm. The bore runs 30 MPa above the 10 MPa acting outside. "
       "Hoop stress at the bore?",
       "thick_walled_cylinder", R"({"po":"10 MPa","a":"40 mm","b":"70 mm"})", "NEEDS_INPUT",
       "the question gives '30 MPa above the 10 MPa', a difference from another value", kRefused},
      {"Goodman: sa = 100 MPa, sm = 80 MPa, Sut = 700 MPa; the S-N chart gives 500 MPa as the fatigue strength at 1000 "
       "cycles. Safety factor?",
       "goodman_fatigue_safety_factor", R"({"sa":"100 MPa","sm":"80 MPa","Sut":"700 MPa"})", "NEEDS_INPUT",
       "'500 MPa as the fatigue strength", kRefused},
      {"Goodman: sa = 100 MPa, sm = 80 MPa, Sut = 700 MPa; the lab gives 280 MPa as the corrected endurance limit. "
       "Safety factor?",
       "goodman_fatigue_safety_factor", R"({"sa":"100 MPa","sm":"80 MPa","Se":"280 MPa","Sut":"700 MPa"})", "SOLVED",
       "", 2.12121212121},
      // a remark inside the asked noun restates it: the slider's acceleration, not its position
      {"Slider-crank: crank radius 50 mm, connecting rod 200 mm, 3000 rpm, crank at 30 deg from top dead centre. Slider "
       "(piston) acceleration?",
       "slider_crank_kinematics", R"({"r":"50 mm","l":"200 mm","theta":"30 deg","omega":"3000 rpm"})", "SOLVED", "a",
       -4910.19372122},
      // the noun the question gives a force to, asked under, is the load's place
      {"Jib crane arm, cantilever 2.5 m long; the 4 kN hoist hangs 0.5 m in from the free end. E = 200 GPa, I = 5e-6 "
       "m^4. Deflection under the hoist?",
       "cantilever_point_load", R"({"L":"2.5 m","P":"4 kN","E":"200 GPa","I":"5e-6 m^4","a":"2 m"})", "SOLVED",
       "deflection_at_load_mm", 10.6666666667},
      // the line the question says its member bends about is the asked result's, where the asking
      // words take none
      {"Timber joist 50 mm wide by 150 mm deep, laid so it bends about its minor axis. Elastic section modulus for "
       "that axis?",
       "rectangular_section_properties", R"({"b":"50 mm","h":"150 mm"})", "UNRECOGNIZED_FORMAT",
       "'minor' is no word of Zx", kRefused},
      // the model's words for an eccentricity off the centroid and for a moving mass
      {"Pin-ended column 3 m long carrying 200 kN placed 15 mm off the centroid. A = 6000 mm^2, I = 2.5e-5 m^4, c = "
       "100 mm, E = 200 GPa. Maximum compressive stress by the secant formula?",
       "secant_column",
       R"({"P":"200 kN","e":"15 mm","L":"3 m","A":"6000 mm^2","I":"2.5e-5 m^4","c":"100 mm","E":"200 GPa"})",
       "SOLVED", "", 45.8943525518},
      {"Test rig on mounts: 60 kg moving mass, 200 kN/m total stiffness, damping coefficient 500 N*s/m. Damped "
       "natural frequency in Hz?",
       "damped_sdof_parameters", R"({"m":"60 kg","c":"500 N*s/m","k":"200 kN/m"})", "SOLVED", "", 9.16485447894},
      // an object no capability computes, named only as where a statement's values are, is not asked
      // about; named in the sentence that asks, it still is
      {"Near the weld toe the strain survey gives sx = 90 MPa, sy = -30 MPa and txy = 40 MPa. Maximum in-plane shear "
       "stress there?",
       "principal_stresses_2d", R"({"sx":"90 MPa","sy":"-30 MPa","txy":"40 MPa"})", "SOLVED", "", 72.1110255093},
      {"Plates joined by a weld: sx = 100 MPa, txy = 40 MPa. Maximum shear stress at the weld?", "null", "{}",
       "OUT_OF_SCOPE", "it asks about 'weld', which no capability of this model computes", kRefused},
      // ... nor a support on a spring, nor one inside the span: neither is a member's end
      {"Beam fixed at the left end with a spring support at the right end, span 6 m, UDL 9 kN/m, E = 200 GPa, "
       "I = 5e-5 m^4. Reaction at the right end?",
       "null", "{}", "OUT_OF_SCOPE", "the wording 'spring support' is not read by this reader", kRefused},
      {"Beam fixed at the left end and pinned at midspan, span 6 m, UDL 9 kN/m, E = 200 GPa, I = 5e-5 m^4. Reaction "
       "at the pin?",
       "null", "{}", "OUT_OF_SCOPE", "the wording 'pinned at midspan' is not read by this reader", kRefused},
      // an end guided to slide is held in a way no capability reads
      {"Beam fixed at the left end and guided at the right end, span 6 m, UDL 9 kN/m, E = 200 GPa, I = 5e-5 m^4. "
       "Reaction at the right end?",
       "null", "{}", "OUT_OF_SCOPE", "the wording 'guided' is not read by this reader", kRefused},
      // a thick sphere is no thick cylinder, and a spring of another kind than the helical compression
      // spring is no such spring
      {"Torsion spring, wire 4 mm, mean diameter 30 mm, 8 turns, E 200 GPa, moment 2 N*m. Angular deflection?", "null",
       "{}", "OUT_OF_SCOPE", "it asks about 'torsion spring', which no capability of this model computes", kRefused},
      {"Thick-walled sphere, inner radius 80 mm, outer radius 120 mm, internal pressure 60 MPa. Hoop stress at the "
       "inner surface?",
       "null", "{}", "OUT_OF_SCOPE", "it asks about 'thick walled sphere', which no capability", kRefused},
      {"Leaf spring, 5 leaves 60 mm wide, 8 mm thick, span 900 mm, central load 4 kN. Bending stress?", "null", "{}",
       "OUT_OF_SCOPE", "it asks about 'leaf spring', which no capability of this model computes", kRefused},
      {"Crane hook as a curved beam: rectangular section 25 mm by 50 mm, inner radius 40 mm, load 15 kN. Stress at the "
       "inner fibre?",
       "null", "{}", "OUT_OF_SCOPE", "which no capability of this model computes", kRefused},
      // a bore or an outside open to the air holds no pressure
      {"Thick-walled tube, inner radius 25 mm, outer radius 75 mm; 30 MPa acts on the outer surface, the bore open to "
       "air. Hoop stress at the outer surface?",
       "thick_walled_cylinder", R"({"pi":"0 Pa","po":"30 MPa","a":"25 mm","b":"75 mm"})", "SOLVED", "", -37.5},
      // -2 x 30 MPa x 150^2 / (150^2 - 100^2)
      {"Thick cylinder: bore 200 mm, outside diameter 300 mm, external pressure 30 MPa, inside open to atmosphere. "
       "Hoop stress at the bore?",
       "thick_walled_cylinder", R"({"pi":"0 Pa","po":"30 MPa","a":"100 mm","b":"150 mm"})", "SOLVED", "", -108.0},
      {"Thick cylinder, bore radius 30 mm, outer radius 60 mm, 40 MPa inside, outside open to air. Hoop stress at the "
       "bore?",
       "thick_walled_cylinder", R"({"pi":"40 MPa","po":"0 Pa","a":"30 mm","b":"60 mm"})", "SOLVED", "", 66.6666666667},
      {"Hydraulic cylinder treated as thick-walled: bore radius 30 mm, outer radius 45 mm, oil at 150 bar gauge "
       "inside, outside at atmospheric. Hoop stress at the bore?",
       "thick_walled_cylinder", R"({"pi":"150 bar","po":"0 Pa","a":"30 mm","b":"45 mm"})", "SOLVED", "", 39.0},
      // a "which" after a noun's preposition joins a clause to the asked noun, and asks nothing itself
      {"What is the load at which a 2.5 m strut, pinned at both ends, buckles, when E = 70 GPa and I = 1.2e-6 m^4?",
       "euler_buckling", R"({"E":"70 GPa","I":"1.2e-6 m^4","L":"2.5 m","ends":"pinned-pinned"})", "SOLVED", "P_cr",
       132647.483151},
      // a verb the model lets stand for the wrap says the value is the angle of wrap, not a groove angle
      {"Belt wrapped 200 deg round a drum, mu = 0.25, slack side held with 300 N. Tight-side tension at slip?",
       "belt_friction_capstan", R"({"T2":"300 N","mu":0.25,"theta":"200 deg"})", "SOLVED", "", 717.983867874},
      // ... but a load's verb before a length says where the load is, not that the length is a load
      {"Cantilever 1.5 m long, 6 kN load applied 0.5 m from the wall, E = 200 GPa, I = 1e7 mm^4. Deflection at the "
       "free end?",
       "cantilever_point_load", R"({"L":"1.5 m","P":"6 kN","E":"200 GPa","I":"1e7 mm^4","a":"0.5 m"})", "SOLVED", "",
       0.5},
      {"Simply supported beam of 4 m span, 10 kN load applied 1 m from the left support, E = 200 GPa, I = 2e7 mm^4. "
       "Deflection under the load?",
       "simply_supported_beam_point_load", R"({"L":"4 m","P":"10 kN","a":"1 m","E":"200 GPa","I":"2e7 mm^4"})",
       "SOLVED", "", 1.875},
      // the asked result's words say nothing of a value only in the sentence that asks: "shear" of
      // the maximum-shear-stress theory does not let a shear yield strength pass as Sy
      {"Torsion tests put the alloy's shear yield strength at 150 MPa. Plane stress: sx = 100 MPa, sy = -20 MPa, txy "
       "= 0. Safety factor by the maximum shear stress theory?",
       "yield_criteria_safety_factor", R"({"sx":"100 MPa","sy":"-20 MPa","txy":"0 Pa"})", "NEEDS_INPUT",
       "'shear' is no word of the yield strength Sy", kRefused},
      {"Thick tube, inner radius 20 mm, outer radius 50 mm; 25 MPa is the pressure on the outer surface, the bore open "
       "to air. Hoop stress at the inner surface?",
       "thick_walled_cylinder", R"({"pi":"0 Pa","po":"25 MPa","a":"20 mm","b":"50 mm"})", "SOLVED", "",
       -59.5238095238},
      // an end support of a list of one reaction at each support, by the side of its end
      {"Continuous beam over three supports, spans 5 m and 3 m, 8 kN/m on both spans, constant EI. Reaction at the "
       "right-hand support?",
       "continuous_beam_three_moment", R"({"spans":[5.0,3.0],"w":[8.0,8.0]})", "SOLVED", "", 5.66666666667},
      // "needed" after the asked noun closes it: the question still asks for the torque to raise
      {"Square-thread screw jack: mean diameter 32 mm, lead 6 mm, friction 0.12, no collar friction. Torque needed "
       "to raise 15 kN?",
       "power_screw_torque", R"({"F":"15 kN","dm":"32 mm","l":"6 mm","f":0.12,"fc":0.0})", "SOLVED", "T_raise",
       43.4350253326},
      // a place asked by a noun the question names nowhere else says nothing of where on the member it is
      {"Cantilever 1.5 m long, 4 kN point load at the free end, E = 200 GPa, I = 5e-6 m^4. Deflection under the "
       "pulley?",
       "cantilever_point_load", R"({"L":"1.5 m","P":"4 kN","E":"200 GPa","I":"5e-6 m^4"})", "UNRECOGNIZED_FORMAT",
       "names no pulley anywhere else", kRefused},
      {"Simply supported shaft 1.2 m between bearings, 3 kN at midspan, E = 200 GPa, I = 2e-7 m^4. Deflection at the "
       "gear?",
       "simply_supported_beam_point_load", R"({"L":"1.2 m","P":"3 kN","a":"0.6 m","E":"200 GPa","I":"2e-7 m^4"})",
       "UNRECOGNIZED_FORMAT", "names no gear anywhere else", kRefused},
      // a support named by a noun no word of the model reads does not tell which reaction it holds
      {"Beam fixed at the left end; the right end rests on a post, span 6 m, UDL 9 kN/m, E = 200 GPa, I = 5e-5 m^4. "
       "Reaction at the post?",
       "propped_cantilever_udl", R"({"L":"6 m","w":"9 kN/m","E":"200 GPa","I":"5e-5 m^4"})", "UNRECOGNIZED_FORMAT",
       "this reader does not tell which of RA, RB is at the post", kRefused},
      {"Beam fixed at the left end; the right end rests on a pier, span 6 m, UDL 9 kN/m, E = 200 GPa, I = 5e-5 m^4. "
       "Reaction at the pier?",
       "propped_cantilever_udl", R"({"L":"6 m","w":"9 kN/m","E":"200 GPa","I":"5e-5 m^4"})", "UNRECOGNIZED_FORMAT",
       "this reader does not tell which of RA, RB is at the pier", kRefused},
      {"Simply supported shaft 1.2 m between bearings, 3 kN from a gear at midspan, E = 200 GPa, I = 2e-7 m^4. "
       "Deflection at the gear?",
       "simply_supported_beam_point_load", R"({"L":"1.2 m","P":"3 kN","a":"0.6 m","E":"200 GPa","I":"2e-7 m^4"})",
       "SOLVED", "deflection_at_load_mm", 2.7},
      // a value whose remark in brackets states another value no reader places is left off the form
      {"Disc clutch, D 280 mm, d 160 mm, mu 0.3 (new lining; 0.25 when worn), F 5 kN, uniform wear, one pair of "
       "faces. Torque when worn?",
       "disc_clutch_torque", R"({"F":"5 kN","D":"280 mm","d":"160 mm","model":"uniform wear","pairs":1})", "NEEDS_INPUT",
       "could not be placed (0.25)", kRefused},
      // a load said with an angle no reader places is inclined: its size is no load of a capability that
      // takes no angle; one that takes the angles of its own parts reads its load as before
      {"Cantilever 2 m long, E = 210 GPa, I = 5e6 mm^4, with a 4 kN load at the free end pushing down at 30 degrees "
       "to the vertical. Tip deflection?",
       "cantilever_point_load", R"({"L":"2 m","E":"210 GPa","I":"5e6 mm^4"})", "NEEDS_INPUT",
       "it needs: P; 1 stated value(s) could not be placed (30 deg)", kRefused},
      {"A 2 kN weight hangs from two cables, the left one at 35 degrees and the right one at 50 degrees above the "
       "horizontal. Tension in the left cable?",
       "two_cable_equilibrium", R"({"W":"2 kN","alpha":"35 deg","beta":"50 deg"})", "SOLVED", "T1", 1290.48590786},
      // a value whose conditions ("for", "of which") state another value no reader places is left off the form
      {"Thin cylinder, inner radius 500 mm, plate 10 mm of which 1.5 mm is corrosion allowance, pressure 1.8 MPa. Hoop "
       "stress?",
       "thin_walled_pressure_vessel", R"({"p":"1.8 MPa","r":"500 mm","shape":"cylinder"})", "NEEDS_INPUT",
       "it needs: t; 1 stated value(s) could not be placed (1.5 mm)", kRefused},
      {"Cantilever, 2.2 m long of which 0.2 m is built into the wall, tip load 5 kN, E 200 GPa, I 8e-6 m^4. Tip "
       "deflection?",
       "cantilever_point_load", R"({"P":"5 kN","E":"200 GPa","I":"8e-6 m^4"})", "NEEDS_INPUT",
       "it needs: L; 1 stated value(s) could not be placed (0.2 m)", kRefused},
      {"Soderberg: alternating 60 MPa, mean 90 MPa, endurance limit 220 MPa for a polished 8 mm test bar, yield 400 "
       "MPa. Safety factor?",
       "soderberg_fatigue_safety_factor", R"({"sa":"60 MPa","sm":"90 MPa","Sy":"400 MPa"})", "NEEDS_INPUT",
       "it needs: Se", kRefused},
      // a value said for one case beside another value of its kind said for another is used only in the
      // case asked: the cold pressure is no pressure inside a hot vessel (nor the hot one an outside one)
      {"Thin cylinder, inner radius 500 mm, wall 10 mm, 2 MPa inside when cold, 2.4 MPa when hot. Hoop stress when "
       "hot?",
       "thin_walled_pressure_vessel", R"({"r":"500 mm","t":"10 mm","shape":"cylinder"})", "NEEDS_INPUT",
       "the question gives p = 2 MPa when cold, a case it does not ask the result in", kRefused},
      // a case asked in a condition that no stated value is said of: the working pressure is no proof pressure
      {"Spherical gas holder, inner radius 2 m, wall 16 mm, working pressure 1.2 MPa gauge. What membrane stress does "
       "the shell see during its hydrostatic proof test?",
       "thin_walled_pressure_vessel", R"({"r":"2 m","t":"16 mm","shape":"sphere"})", "UNRECOGNIZED_FORMAT",
       "the result 'during its hydrostatic proof test', a case none of the values it states is said of", kRefused},
      {"A receiver for a working pressure of 1.6 MPa is hydro-tested at one and a half times that. Cylindrical, inner "
       "radius 750 mm, wall 15 mm. Hoop stress during the test?",
       "thin_walled_pressure_vessel", R"({"r":"750 mm","t":"15 mm","shape":"cylinder"})", "UNRECOGNIZED_FORMAT",
       "the result 'during the test', a case none of the values it states is said of", kRefused},
      // ... and a body other than a member is placed only by the model's words: no nozzle is a vessel's,
      // whether or not one result is named
      {"Thin cylinder r = 800 mm, t = 12 mm, p = 1.5 MPa: hoop stress at the nozzle?", "thin_walled_pressure_vessel",
       R"({"p":"1.5 MPa","r":"800 mm","t":"12 mm","shape":"cylinder"})", "UNRECOGNIZED_FORMAT",
       "names no nozzle anywhere else", kRefused},
      {"Thin cylinder r = 800 mm, t = 12 mm, p = 1.5 MPa: peak stress at the nozzle-to-shell junction?",
       "thin_walled_pressure_vessel", R"({"p":"1.5 MPa","r":"800 mm","t":"12 mm","shape":"cylinder"})",
       "UNRECOGNIZED_FORMAT", "names no junction anywhere else", kRefused},
      {"Thin sphere r = 1 m, t = 8 mm, p = 1 MPa. Stress in the shell?", "thin_walled_pressure_vessel",
       R"({"p":"1 MPa","r":"1 m","t":"8 mm","shape":"sphere"})", "SOLVED", "hoop_MPa", 62.5},
      // "by" between two sizes parts their words: each size's axis is its own
      {"Short column 500 mm along y by 300 mm along x, axial compression 900 kN, Mx = 60 kN*m, My = 30 kN*m. Largest "
       "compressive stress?",
       "combined_axial_and_bending_stress", R"({"b":"300 mm","h":"500 mm","N":"-900 kN","Mx":"60 kN*m","My":"30 kN*m"})",
       "SOLVED", "sigma_min_MPa", -14.8},
      // an interior support counted from the first end, or by the end it is next to
      {"Continuous beam, spans 4 m, 5 m and 6 m, 10 kN/m on every span, constant EI. Moment over the first interior "
       "support?",
       "continuous_beam_three_moment", R"({"spans":[4.0,5.0,6.0],"w":[10.0,10.0,10.0]})", "SOLVED", "",
       -16.5296495957},
      {"Continuous beam, spans 4 m, 5 m and 6 m, 10 kN/m on every span, constant EI. Moment at the right interior "
       "support?",
       "continuous_beam_three_moment", R"({"spans":[4.0,5.0,6.0],"w":[10.0,10.0,10.0]})", "SOLVED", "",
       -34.9932614555},
      // "an interior support" of an even number of them: their one value where they are alike
      // (M = -w L^2 / 10 over three equal spans), and no answer where they differ
      {"Continuous beam, three equal spans of 5 m, 12 kN/m on every span, constant EI. Hogging moment over an "
       "interior support?",
       "continuous_beam_three_moment", R"({"spans":[5.0,5.0,5.0],"w":[12.0,12.0,12.0]})", "SOLVED", "", -30.0},
      {"Continuous beam, spans 4 m, 5 m and 6 m, 10 kN/m on every span, constant EI. Moment over an interior support?",
       "continuous_beam_three_moment", R"({"spans":[4.0,5.0,6.0],"w":[10.0,10.0,10.0]})", "AMBIGUOUS",
       "at an interior support without saying which, and the interior supports' values differ", kRefused},
      // a second state joined to a chosen one, which the input does not offer, leaves the choice off
      {"Rotating shaft, Sut = 700 MPa, 30 mm diameter, bending; its surface is machined and then shot-peened. "
       "Corrected endurance limit?",
       "marin_endurance_limit", R"({"Sut":"700 MPa","load":"bending","d":"30 mm"})", "NEEDS_INPUT",
       "the question says 'machined and then shot-peened', and 'shot-peened' is no choice of surface", kRefused},
      // a question does not state the result it asks for: the pull on the spanner is no preload
      {"A fitter pulls 250 N on a spanner to tighten an M12 bolt; nut factor 0.2. Resulting preload?",
       "bolt_preload_torque", R"({"K":0.2,"d":"12 mm"})", "UNRECOGNIZED_FORMAT",
       "the question asks for F (the preload), so 250 N is not read as F", kRefused},
      // a bracket that closes the words naming a value is theirs: the gate reads every word of it
      {"Grey iron bracket: modulus of rupture (flexural strength) 420 MPa, compressive strength 820 MPa; principal "
       "stresses 60 MPa and -150 MPa. Safety factor by the maximum normal stress theory?",
       "brittle_failure_mohr", R"({"sA":"60 MPa","sB":"-150 MPa","Suc":"820 MPa"})", "NEEDS_INPUT",
       "'modulus' is no word of the ultimate tensile strength Sut", kRefused},
      {"Plane stress sx = 90 MPa, sy = 10 MPa, txy = 30 MPa; yield strength (shear) 300 MPa. Von Mises safety factor?",
       "yield_criteria_safety_factor", R"({"sx":"90 MPa","sy":"10 MPa","txy":"30 MPa"})", "NEEDS_INPUT",
       "'shear' is no word of the yield strength Sy", kRefused},
      // where a copula says a value comes from, a contrast after it sets the value apart
      {"Lewis bending check: tangential load 2.5 kN, face width 40 mm, module 4 mm. Y = 0.30 is from the 20 deg "
       "full-depth table, but these gears have 25 deg stub teeth. Bending stress?",
       "lewis_gear_bending_stress", R"({"Wt":"2.5 kN","F":"40 mm","m":"4 mm"})", "NEEDS_INPUT",
       "a value given for other conditions than the question's is not used", kRefused},
      // the basis a value is reckoned on is its own word, after a symbol too: the form factor on the circular
      // pitch is no form factor on the module (Y = pi y)
      {"Lewis bending stress: tangential load 3 kN, face width 40 mm, module 4 mm, the form factor from the old table "
       "is y = 0.105 on the circular-pitch basis. Bending stress?",
       "lewis_gear_bending_stress", R"({"Wt":"3 kN","F":"40 mm","m":"4 mm"})", "NEEDS_INPUT",
       "'circular-pitch' is no word of the Lewis form factor Y", kRefused},
      // a loading or a side said right after a value written after its symbol qualifies it
      {"sx = 100 MPa, txy = 40 MPa, Sy = 180 MPa in shear. Von Mises safety factor?", "yield_criteria_safety_factor",
       R"({"sx":"100 MPa","txy":"40 MPa"})", "NEEDS_INPUT", "'shear' is no word of the yield strength Sy", kRefused},
      {"Goodman: sa = 80 MPa, sm = 60 MPa, Se = 150 MPa in torsion, Sut = 600 MPa. n?", "goodman_fatigue_safety_factor",
       R"({"sa":"80 MPa","sm":"60 MPa","Sut":"600 MPa"})", "NEEDS_INPUT",
       "'torsion' is no word of the fully corrected endurance limit Se", kRefused},
      {"Shaft surface: bending stress sx = 80 MPa, shear stress txy = 40 MPa in torsion, Sy = 250 MPa. Von Mises "
       "safety factor?",
       "yield_criteria_safety_factor", R"({"Sy":"250 MPa","sx":"80 MPa","txy":"40 MPa"})", "SOLVED", "n_von_mises",
       2.3622779563},
      {"Torsion: T = 500 N*m, d = 40 mm, L = 1 m, G = 80 GPa in shear. Twist in degrees?", "solid_shaft_torsion",
       R"({"T":"500 N*m","d":"40 mm","L":"1 m","G":"80 GPa"})", "SOLVED", "twist_deg", 1.42482914497},
      // a side said of a coil's mean diameter names another size: the wire is taken off only a size the
      // words alone name
      {"Wahl factor for a spring with D = 40 mm outer and d = 5 mm?", "wahl_factor", R"({"d":"5 mm"})", "NEEDS_INPUT",
       "'outer' is no word of the mean coil diameter D", kRefused},
      {"Helical spring: outside diameter D = 40 mm, d = 5 mm, Na = 10, G = 80 GPa, F = 300 N. Deflection?",
       "helical_compression_spring", R"({"d":"5 mm","Na":10,"G":"80 GPa","F":"300 N"})", "NEEDS_INPUT",
       "'outside diameter D = 40 mm': 'outside' is no word of the mean coil diameter D", kRefused},
      {"Helical spring: D = 40 mm outside, d = 5 mm, Na = 10, G = 80 GPa, F = 300 N. Deflection?",
       "helical_compression_spring", R"({"d":"5 mm","Na":10,"G":"80 GPa","F":"300 N"})", "NEEDS_INPUT",
       "'D = 40 mm outside': 'outside' is no word of the mean coil diameter D", kRefused},
      // a round size a symbol's value is measured on, other than the input's, would need converting
      {"Shrink fit: delta = 0.04 mm on diameter, R = 25 mm, ro = 50 mm, E = 207 GPa. Pressure?", "shrink_fit_pressure",
       R"({"R":"25 mm","ro":"50 mm","E":"207 GPa"})", "NEEDS_INPUT",
       "'delta = 0.04 mm on diameter': 'diameter' is no word of the radial interference delta", kRefused},
      {"Shrink fit: delta = 0.02 mm on the radius, R = 25 mm, ro = 50 mm, E = 207 GPa. Pressure?", "shrink_fit_pressure",
       R"({"delta":"0.02 mm","R":"25 mm","ro":"50 mm","E":"207 GPa"})", "SOLVED", "p_MPa", 62.1},
      {"Thin sphere: r = 1 m, t = 6 mm, p = 0.8 MPa vacuum. Stress?", "thin_walled_pressure_vessel",
       R"({"r":"1 m","t":"6 mm","shape":"sphere"})", "NEEDS_INPUT",
       "'p = 0.8 MPa vacuum': 'vacuum' is no word of the internal gauge pressure p", kRefused},
      {"Shaft: P = 20 kW, n = 1200 rpm, tau_allow = 300 MPa proof. Diameter?", "shaft_power_transmission",
       R"({"P":"20 kW","n":"1200 rpm"})", "NEEDS_INPUT", "'proof' is no word of the allowable shear stress tau_allow",
       kRefused},
      {"Shaft: T = 1.2 kN*m peak, d = 45 mm, L = 1 m, G = 80 GPa. Max shear stress?", "solid_shaft_torsion",
       R"({"T":"1.2 kN*m","d":"45 mm","L":"1 m","G":"80 GPa"})", "SOLVED", "tau_max_MPa", 67.0677620272},
      {"Thin cylinder r = 0.5 m, t = 10 mm, p = 2 MPa external. Hoop stress?", "thin_walled_pressure_vessel",
       R"({"r":"0.5 m","t":"10 mm","shape":"cylinder"})", "NEEDS_INPUT",
       "'external' is no word of the internal gauge pressure p", kRefused},
      {"Thin cylinder: r = 400 mm, t = 8 mm, pressure 1.5 MPa on the shell from outside. Hoop stress?",
       "thin_walled_pressure_vessel", R"({"r":"400 mm","t":"8 mm","shape":"cylinder"})", "NEEDS_INPUT",
       "'outside' is no word of the internal gauge pressure p", kRefused},
      {"Thin cylinder r = 0.5 m, t = 10 mm, p = 2 MPa on the outside. Hoop stress?", "thin_walled_pressure_vessel",
       R"({"r":"0.5 m","t":"10 mm","shape":"cylinder"})", "NEEDS_INPUT",
       "'p = 2 MPa on the outside': 'outside' is no word of the internal gauge pressure p", kRefused},
      {"Lewis: Wt = 3 kN, F = 40 mm, m = 4 mm, Y = 0.33 on the module basis. Bending stress?",
       "lewis_gear_bending_stress", R"({"Wt":"3 kN","F":"40 mm","m":"4 mm","Y":0.33})", "SOLVED", "sigma_MPa",
       56.8181818182},
      // a symbol before a value names it, but a remark after the value that the symbol does not say is gated
      {"Goodman: stress amplitude 70 MPa, mean stress 50 MPa, Se 200 MPa (rotating beam, unmodified), Sut 600 MPa. "
       "Safety factor?",
       "goodman_fatigue_safety_factor", R"({"sa":"70 MPa","sm":"50 MPa","Sut":"600 MPa"})", "NEEDS_INPUT",
       "'unmodified' is no word of", kRefused},
      // "of which 2 are inactive": what the copula says of the counted part is the value's own
      {"Spring: wire 3 mm, mean coil 24 mm, G 79 GPa, 10 coils of which 2 are inactive, 100 N. Deflection?",
       "helical_compression_spring", R"({"d":"3 mm","D":"24 mm","G":"79 GPa","F":"100 N"})", "NEEDS_INPUT",
       "'inactive' is no word of the number of active coils Na", kRefused},
      // where a value was read ("in our table") stands between it and the copula that gives its conditions
      {"M10 cap bolts preloaded to 20 kN. The nut factor 0.2 in our table is for plain dry steel, but these are "
       "zinc-plated and waxed. Tightening torque?",
       "bolt_preload_torque", R"({"d":"10 mm","F":"20 kN"})", "NEEDS_INPUT",
       "a value given for other conditions than the question's is not used", kRefused},
      {"M12 cap bolts preloaded to 30 kN, nut factor 0.2. Tightening torque?", "bolt_preload_torque",
       R"({"K":0.2,"d":"12 mm","F":"30 kN"})", "SOLVED", "T", 72.0},
      // a pressure on a tube is no Young's modulus of a fit, nor an inner radius its interference
      {"Thick pipe, 25 mm inner and 50 mm outer radius, vented to atmosphere inside, loaded by 30 MPa hydraulic "
       "pressure on the outside. Radial stress at r = 35 mm?",
       "thick_walled_cylinder", R"({"pi":"0 Pa","po":"30 MPa","a":"25 mm","b":"50 mm","r":"35 mm"})", "SOLVED",
       "sr_MPa", -19.5918367347},
      // "at r = ..." says where the result is asked: at r, not at the bore
      {"Thick cylinder: a = 50 mm, b = 100 mm, pi = 40 MPa, po = 0. Hoop stress at r = 75 mm?",
       "thick_walled_cylinder", R"({"pi":"40 MPa","po":"0 Pa","a":"50 mm","b":"100 mm","r":"75 mm"})", "SOLVED",
       "st_MPa", 37.037037037},
      // a prop carrying the member's end is the propped cantilever
      {"Beam built into a wall at A and carried on a prop at B, 6 m apart; a 30 kN load acts 2 m in from the prop "
       "end. E = 200 GPa, I = 8e-5 m^4. How much load does the prop take?",
       "propped_cantilever_point_load", R"({"L":"6 m","P":"30 kN","a":"4 m","E":"200 GPa","I":"8e-5 m^4"})",
       "SOLVED", "RB", 15555.5555556},
      {"Marin: 25 mm shaft in rotating bending, Sut 650 MPa. Finish: ground, then chrome plated. Corrected "
       "endurance limit?",
       "marin_endurance_limit", R"({"Sut":"650 MPa","load":"bending","d":"25 mm"})", "NEEDS_INPUT",
       "'chrome plated' is no choice of surface", kRefused},
      // a value of a quantity the question then says is unknown where it asks is not used
      {"Plate of S275 (Sy = 275 MPa in the parent metal). In the heat-affected zone the stresses are sx = 150 MPa, sy "
       "= 30 MPa, txy = 50 MPa; the yield strength there is unknown. Von Mises safety factor at that point?",
       "yield_criteria_safety_factor", R"({"sx":"150 MPa","sy":"30 MPa","txy":"50 MPa"})", "NEEDS_INPUT",
       "says 'the yield strength there is unknown'", kRefused},
      {"A 250 kg compressor on rubber mounts of 150 kN/m measured statically; the mounts' dynamic stiffness is not "
       "known. Natural frequency?",
       "sdof_natural_frequency", R"({"m":"250 kg"})", "NEEDS_INPUT", "stiffness is not known': a value given for other",
       kRefused},
      // the quantity said unknown by the words after the "of" of its name, or by its noun alone
      {"Disc brake, one pair of faces, 180 mm outer and 90 mm inner diameter, clamp force 3 kN, uniform wear; mu = "
       "0.4 when the pads were new; they are now oily and their friction is unknown. Torque capacity?",
       "disc_clutch_torque", R"({"F":"3 kN","D":"180 mm","d":"90 mm","model":"uniform wear","pairs":1})",
       "NEEDS_INPUT", "it needs: f", kRefused},
      {"Nylon cantilever 0.3 m long, I = 1e-8 m^4, 50 N at the tip; E = 2.5 GPa is the short-term modulus, and the "
       "long-term creep modulus is not known. Tip deflection after a year?",
       "cantilever_point_load", R"({"L":"0.3 m","P":"50 N","I":"1e-8 m^4"})", "NEEDS_INPUT", "it needs: E", kRefused},
      // "is set at" links its subject to the value, as "is taken as" does
      {"Thin cylinder, inner radius 600 mm, wall 10 mm; the relief valve is set at 12 bar. Hoop stress?",
       "thin_walled_pressure_vessel", R"({"r":"600 mm","t":"10 mm","shape":"cylinder"})", "NEEDS_INPUT",
       "'relief valve is set at 12 bar': 'relief' is no word of the internal gauge pressure p", kRefused},
      // a statement with no number of its own that says of the object a word of another capability's texts
      {"Simply supported beam 6 m, UDL 5 kN/m, E 200 GPa, I 5e-5 m^4. The beam is continuous over a third support. "
       "Midspan deflection?",
       "simply_supported_beam_udl", R"({"L":"6 m","w":"5 kN/m","E":"200 GPa","I":"5e-5 m^4"})", "UNRECOGNIZED_FORMAT",
       "the question says 'The beam is continuous over a third support', and 'continuous' is no word of this capability",
       kRefused},
      {"Thin cylinder r 400 mm, t 8 mm, p 2 MPa. The ends are open. Longitudinal stress?",
       "thin_walled_pressure_vessel", R"({"p":"2 MPa","r":"400 mm","t":"8 mm","shape":"cylinder"})",
       "UNRECOGNIZED_FORMAT", "'open' is no word of this capability", kRefused},
      // ... a statement that names a stated quantity is read by that quantity's gate alone
      {"Bolt M12, preload 30 kN, K 0.2. The preload is the initial clamping force. Tightening torque?",
       "bolt_preload_torque", R"({"K":0.2,"d":"12 mm","F":"30 kN"})", "SOLVED", "T", 72.0},
      // ... but what the capability assumes of its object is its own
      {"A gear pair has 20 and 60 teeth with a module of 4 mm and a pressure angle of 20 degrees. The gears are "
       "standard full-depth involute. Find the contact ratio.",
       "spur_gear_contact_ratio", R"({"N1":20,"N2":60,"m":"4 mm","phi":"20 deg"})", "SOLVED", "contact_ratio",
       1.67077643253},
      {"A stepped bar consists of two segments. The segment lengths are 300 mm and 200 mm, the areas are 400 mm^2 and "
       "200 mm^2, and the loads at the joints are 20 kN and 10 kN. E = 200 GPa. Find the total elongation.",
       "axial_bar_segments", R"({"lengths":[300.0,200.0],"areas":[400.0,200.0],"loads":[20.0,10.0],"E":"200 GPa"})",
       "SOLVED", "elongation_mm", 0.1625},
      {"Cantilever 2 m, tip load 5 kN, E 200 GPa, I 8e-6 m^4. The tip rests on a spring. Tip deflection?",
       "cantilever_point_load", R"({"L":"2 m","P":"5 kN","E":"200 GPa","I":"8e-6 m^4"})", "UNRECOGNIZED_FORMAT",
       "'spring' is no word of this capability", kRefused},
      // ... and so does "was tightened to": the previous bolt's preload is no preload of this one
      {"Bolt M16, K 0.2; the previous bolt was tightened to 30 kN. Torque for this one?", "null", "{}", "OUT_OF_SCOPE",
       "'previous bolt was tightened to 30 kN': 'previous' is no word of the preload F", kRefused},
      // a statement with no number of its own says something of a quantity's value: every word of it is gated
      {"Thin cylinder, inside diameter 800 mm, wall 8 mm, pressure 2 MPa. All pressures are absolute. Hoop stress?",
       "thin_walled_pressure_vessel", R"({"r":"400 mm","t":"8 mm","shape":"cylinder"})", "NEEDS_INPUT",
       "says 'All pressures are absolute': 'absolute' is no word of the internal gauge pressure p", kRefused},
      {"Thin cylinder, inside diameter 800 mm, wall 8 mm, pressure 2 MPa. Note: pressure given as absolute. Hoop "
       "stress?",
       "thin_walled_pressure_vessel", R"({"r":"400 mm","t":"8 mm","shape":"cylinder"})", "NEEDS_INPUT",
       "says 'pressure given as absolute': 'absolute' is no word", kRefused},
      {"Von Mises: sigma x 120 MPa, tau xy 50 MPa, strength 300 MPa. Strength values are ultimate. Safety factor?",
       "yield_criteria_safety_factor", R"({"sx":"120 MPa","txy":"50 MPa"})", "NEEDS_INPUT",
       "'ultimate' is no word of the yield strength Sy", kRefused},
      {"Spring-mass: 20 kg on a 50 kN/m spring. The mass is supported by four such springs. Natural frequency?",
       "sdof_natural_frequency", R"({"k":"50 kN/m"})", "NEEDS_INPUT", "'four' is no word of the mass m", kRefused},
      {"Thin cylinder, inside diameter 800 mm, wall 8 mm, pressure 2 MPa. The pressure acts on the inside. Hoop "
       "stress?",
       "thin_walled_pressure_vessel", R"({"p":"2 MPa","r":"400 mm","t":"8 mm","shape":"cylinder"})", "SOLVED",
       "hoop_MPa", 100.0},
      {"Simply supported beam 5 m, UDL 8 kN/m, E 200 GPa, I 30e6 mm^4. The load is uniformly distributed. Midspan "
       "deflection?",
       "simply_supported_beam_udl", R"({"L":"5 m","w":"8 kN/m","E":"200 GPa","I":"30e6 mm^4"})", "SOLVED",
       "max_deflection_mm", 10.8506944444},
      {"Thin-walled boiler drum, inside diameter 1.5 m, plate 20 mm thick, steam pressure 1.6 MPa. Longitudinal "
       "stress?",
       "thin_walled_pressure_vessel", R"({"p":"1.6 MPa","r":"0.75 m","t":"20 mm","shape":"cylinder"})", "SOLVED",
       "longitudinal_MPa", 30.0},
      // a result asked "with" a factor its meaning does not name is not the one taken with another
      {"Spring: d = 4 mm, D = 36 mm, Na = 10, G = 79 GPa, F = 250 N. Shear stress with Wahl correction?",
       "wahl_factor", R"({"d":"4 mm","D":"36 mm","F":"250 N"})", "NEEDS_INPUT", "", kRefused},
      // "against yielding" says which factor of safety is asked
      {"Goodman: sa = 90 MPa, sm = 120 MPa, Se = 210 MPa, Sut = 620 MPa, Sy = 420 MPa. Factor of safety against "
       "yielding?",
       "goodman_fatigue_safety_factor", R"({"sa":"90 MPa","sm":"120 MPa","Se":"210 MPa","Sut":"620 MPa","Sy":"420 MPa"})",
       "SOLVED", "n_yield", 2.0},
      // a dead coil is no active one, whatever a crank's dead centre is
      {"Compression spring, wire 4 mm, mean diameter 32 mm, 10 coils of which 2 are dead coils, G = 80 GPa, "
       "F = 200 N. Deflection?",
       "helical_compression_spring", R"({"d":"4 mm","D":"32 mm","G":"80 GPa","F":"200 N"})", "NEEDS_INPUT",
       "'dead' is no word of the number of active coils Na", kRefused},
      {"Helical spring with 10 active turns, d = 4 mm, D = 32 mm, G = 79 GPa, F = 150 N. Spring rate?",
       "helical_compression_spring", R"({"d":"4 mm","D":"32 mm","Na":10,"G":"79 GPa","F":"150 N"})", "SOLVED", "k",
       7714.84375},
      // open ends are no closed ones, said in the asked words or before them
      {"Thick cylinder a = 40 mm, b = 80 mm, pi = 100 MPa, po = 0, open ends. Axial stress?",
       "thick_walled_cylinder", R"({"a":"40 mm","b":"80 mm","pi":"100 MPa","po":"0 MPa"})", "UNRECOGNIZED_FORMAT",
       "the question says 'open', and sz_closed_MPa is the axial stress with closed ends", kRefused},
      {"Thick cylinder a = 40 mm, b = 80 mm, pi = 100 MPa, po = 0. Axial stress (open ends)?",
       "thick_walled_cylinder", R"({"a":"40 mm","b":"80 mm","pi":"100 MPa","po":"0 MPa"})", "UNRECOGNIZED_FORMAT",
       "the question says 'open'", kRefused},
      {"Thick cylinder a = 40 mm, b = 80 mm, pi = 100 MPa, po = 0, ends closed. Axial stress?",
       "thick_walled_cylinder", R"({"a":"40 mm","b":"80 mm","pi":"100 MPa","po":"0 MPa"})", "SOLVED",
       "sz_closed_MPa", 33.333333333333336},
      // "spans" after a bracket is the verb of the member before it, not several spans
      {"A built-in beam (fixed at both ends) spans 6 m with a central point load of 30 kN; E = 200 GPa, I = 8e-5 m^4. "
       "Fixing moment at end B?",
       "fixed_fixed_beam_point_load", R"({"L":"6 m","P":"30 kN","a":"3 m","E":"200 GPa","I":"8e-5 m^4"})", "SOLVED",
       "MB", 22500.0},
      // words that say nothing of which quantity a value is: a material's kind, a clutch run dry, a cable rising
      {"A ductile alloy with a yield strength of 300 MPa sees sigma_x = 120 MPa, sigma_y = -40 MPa, tau_xy = 30 MPa. "
       "Von Mises safety factor?",
       "yield_criteria_safety_factor", R"({"Sy":"300 MPa","sx":"120 MPa","sy":"-40 MPa","txy":"30 MPa"})", "SOLVED",
       "n_von_mises", 1.95698421915},
      {"A dry clutch with 2 pairs of friction surfaces, outer diameter 300 mm, inner diameter 200 mm, friction "
       "coefficient 0.3, axial force 4 kN. Torque by uniform wear?",
       "disc_clutch_torque",
       R"({"F":"4 kN","f":0.3,"D":"300 mm","d":"200 mm","model":"uniform wear","pairs":2})", "SOLVED", "T", 300.0},
      {"A 3 kN weight hangs from two cables; the left one rises at 40 degrees above the horizontal and the right one "
       "at 60 degrees. Tension in the left cable?",
       "two_cable_equilibrium", R"({"W":"3 kN","alpha":"40 deg","beta":"60 deg"})", "SOLVED", "T1", 1523.13991783},
      // a head of water is no radius: the form is left without one
      {"A thin-walled pipe of 400 mm mean diameter and 6 mm wall carries water at a head of 50 m. Hoop stress?",
       "thin_walled_pressure_vessel", R"({"t":"6 mm","shape":"cylinder"})", "NEEDS_INPUT", "'head' is no word",
       kRefused},
      // every value read and the result named, what it is asked of is still the capability's: a part it
      // has no word of, or a part another fits into, is refused; its own parts and a section's member pass
      {"A flange coupling on a 50 mm shaft transmits 2 kN m; shaft 1 m long, G = 80 GPa. What is the shear "
       "stress in the coupling bolts?",
       "solid_shaft_torsion", R"({"T":"2 kN*m","d":"50 mm","L":"1 m","G":"80 GPa"})", "UNRECOGNIZED_FORMAT",
       "a result of 'coupling', which this capability does not name", kRefused},
      {"A 45 mm solid shaft, 1.2 m long, G = 80 GPa, transmits 900 N m through a keyed pulley. Shear stress in the "
       "key?",
       "solid_shaft_torsion", R"({"T":"900 N*m","d":"45 mm","L":"1.2 m","G":"80 GPa"})", "UNRECOGNIZED_FORMAT",
       "a result of 'key'", kRefused},
      {"Torque 1.5 kN m on a solid 55 mm shaft 0.9 m long, G = 79 GPa. What is the shear stress in the hub of the "
       "gear?",
       "solid_shaft_torsion", R"({"T":"1.5 kN*m","d":"55 mm","L":"0.9 m","G":"79 GPa"})", "UNRECOGNIZED_FORMAT",
       "a result of 'hub'", kRefused},
      {"A 50 mm solid shaft 1 m long transmits 2 kN m, G = 80 GPa. What is the shear stress in the gear teeth?",
       "solid_shaft_torsion", R"({"T":"2 kN*m","d":"50 mm","L":"1 m","G":"80 GPa"})", "UNRECOGNIZED_FORMAT",
       "a result of 'gear'", kRefused},
      {"A thin cylinder of 800 mm inside diameter with a 12 mm wall holds 1.5 MPa. What is the tensile stress in the "
       "cover bolts?",
       "thin_walled_pressure_vessel", R"({"p":"1.5 MPa","r":"400 mm","t":"12 mm","shape":"cylinder"})",
       "UNRECOGNIZED_FORMAT", "a result of 'cover'", kRefused},
      {"A boiler drum of 1.5 m diameter and 20 mm wall holds steam at 1.2 MPa. What is the hoop stress in the drum "
       "wall?",
       "thin_walled_pressure_vessel", R"({"p":"1.2 MPa","r":"0.75 m","t":"20 mm","shape":"cylinder"})", "SOLVED",
       "hoop_MPa", 45.0},
      {"A 50 mm solid steel shaft 1 m long transmits 2 kN m, G = 80 GPa. What is the shear stress at the critical "
       "point of the shaft?",
       "solid_shaft_torsion", R"({"T":"2 kN*m","d":"50 mm","L":"1 m","G":"80 GPa"})", "SOLVED", "tau_max_MPa",
       81.4873308631},
      // a word after the value's unit, before the colon that opens the question, is the value's own
      {"Spherical shell, inner radius 800 mm, wall 8 mm, internal pressure 0.6 bar vacuum: membrane stress?",
       "thin_walled_pressure_vessel", R"({"r":"800 mm","t":"8 mm","shape":"sphere"})", "NEEDS_INPUT",
       "'vacuum' is no word of the internal gauge pressure p", kRefused},
      // a result asked relative to a part, of a capability whose results are measured from nothing
      {"Planetary set: 24-tooth sun at 1200 rpm, 72-tooth ring held stationary. Speed of the planets relative to the "
       "carrier?",
       "planetary_gear_train", R"({"Ns":24,"Nr":72,"ws":"1200 rpm","wr":"0 rpm"})", "UNRECOGNIZED_FORMAT",
       "a result 'relative to the carrier', and this capability gives none measured so", kRefused},
      // the torsion constant is what the polar second moment's meaning says it is not
      {"What is the torsion constant of a 20 mm by 100 mm solid rectangular bar?", "rectangular_section_properties",
       R"({"b":"20 mm","h":"100 mm"})", "UNRECOGNIZED_FORMAT", "'torsion constant' is not read as one result", kRefused},
      // the asked words suppose another forcing frequency than the one stated
      {"A 50 kg machine sits on mounts with k = 200 kN/m and c = 500 N*s/m and is driven by a 100 N harmonic force at "
       "its operating speed of 1200 rpm. What amplitude would it reach if the forcing frequency matched its natural "
       "frequency?",
       "forced_vibration_amplitude", R"({"m":"50 kg","c":"500 N*s/m","k":"200 kN/m","F0":"100 N"})",
       "UNRECOGNIZED_FORMAT", "a case other than the omega it states", kRefused},
      // a value written against its symbol is not named by a quantity said after it
      {"A rope is wrapped 180 degrees around a post, mu = 0.3, the slack end is held with 500 N. What tight-side "
       "tension makes it slip?",
       "belt_friction_capstan", R"({"T2":"500 N","mu":0.3,"theta":"180 deg"})", "SOLVED", "T1", 1283.1661976},
      // an angular velocity is another kind of quantity than the slider's velocity
      {"Slider-crank, crank radius 60 mm, connecting rod 240 mm, crank 40 deg past TDC turning at 1500 rpm: what is "
       "the angular velocity of the connecting rod?",
       "slider_crank_kinematics", R"({"r":"60 mm","l":"240 mm","theta":"40 deg","omega":"1500 rpm"})",
       "UNRECOGNIZED_FORMAT", "the asked 'angular velocity' is a kind of quantity this capability does not give", kRefused},
      // the node's distance is given from rotor 1: asked from rotor 2 it is another result
      {"Two rotors, J1 = 3 kg m^2 and J2 = 9 kg m^2, on a 1.2 m shaft with torsional stiffness 40 kN*m/rad: how far is "
       "the node from rotor 2?",
       "two_rotor_torsional_vibration", R"({"J1":"3 kg*m^2","J2":"9 kg*m^2","kt":"40 kN*m/rad","L":"1.2 m"})",
       "UNRECOGNIZED_FORMAT", "the result of 'rotor 2'", kRefused},
      {"Two rotors, J1 = 3 kg m^2 and J2 = 9 kg m^2, on a 1.2 m shaft with torsional stiffness 40 kN*m/rad: distance of "
       "the node from the second rotor?",
       "two_rotor_torsional_vibration", R"({"J1":"3 kg*m^2","J2":"9 kg*m^2","kt":"40 kN*m/rad","L":"1.2 m"})",
       "UNRECOGNIZED_FORMAT", "the result of 'second rotor'", kRefused},
      // one buckling load is given, that of the first mode; "second moment" is no mode
      {"A pin-ended steel column 3 m long, I = 8e6 mm^4, E = 200 GPa. What is the buckling load of the second mode?",
       "euler_buckling", R"({"E":"200 GPa","I":"8e6 mm^4","L":"3 m","ends":"pinned-pinned"})", "UNRECOGNIZED_FORMAT",
       "the result of the 'second mode', and this capability gives one value, not one for each mode", kRefused},
      // the first mode's shape of a capability that gives every mode's frequency is no later mode's shape
      {"Spring-mass chain, fixed-free, masses = [3, 2] kg, springs = [3000, 2000] N/m. Second mode shape?",
       "mdof_spring_mass_chain", R"({"masses":[3,2],"springs":[3000,2000],"ends":"fixed-free"})", "UNRECOGNIZED_FORMAT",
       "and mode1 (first mode shape, largest entry +1) is given for one mode, not one for each mode", kRefused},
      // a ratio is measured against what stands after its stroke
      {"Two rotors, J1 = 3 kg m^2 and J2 = 9 kg m^2, shaft torsional stiffness 40 kN*m/rad: amplitude of rotor 2 "
       "relative to rotor 1?",
       "two_rotor_torsional_vibration", R"({"J1":"3 kg*m^2","J2":"9 kg*m^2","kt":"40 kN*m/rad"})", "SOLVED",
       "amplitude_ratio", -0.333333333333},
      // a bracket is the member itself: its length is the cantilever's
      {"Steel cantilever bracket 1.8 m long with 6 kN hung at its free end (E = 205 GPa, I = 2.4e7 mm^4) - how far "
       "does the tip deflect?",
       "cantilever_point_load", R"({"L":"1.8 m","P":"6 kN","E":"205 GPa","I":"2.4e7 mm^4"})", "SOLVED",
       "tip_deflection_mm", 2.37073170732},
      // the least compressed face is the other extreme of the maximum compressive stress
      {"A pin-ended column 2 m long, area 2000 mm^2, I = 2e-6 m^4, c = 40 mm, E = 200 GPa, carries 100 kN at 10 mm "
       "eccentricity. What is the stress on the least compressed face at mid-height?",
       "secant_column",
       R"({"P":"100 kN","e":"10 mm","L":"2 m","A":"2000 mm^2","I":"2e-6 m^4","c":"40 mm","E":"200 GPa"})",
       "UNRECOGNIZED_FORMAT", "is the other extreme", kRefused},
      // a distance written right after the asked noun is where the result is asked, not the load's place
      {"Cantilever 2.5 m, 6 kN at the free end. What is the bending moment 0.5 m from the wall? E=200 GPa, I=4e-6 "
       "m^4.",
       "cantilever_point_load", R"({"L":"2.5 m","P":"6 kN","E":"200 GPa","I":"4e-6 m^4"})", "NEEDS_INPUT",
       "the question asks for the result at '0.5 m from the wall', where this capability gives none", kRefused},
      // ... after a point's noun ("at a point", "at a section"), after a verb that asks, or in a question of no verb
      {"A 2 m cantilever carries 3 kN at its free end; E = 200 GPa, I = 5e6 mm^4. How much does it deflect at a "
       "point 0.8 m from the wall?",
       "cantilever_point_load", R"({"L":"2 m","P":"3 kN","E":"200 GPa","I":"5e6 mm^4"})", "NEEDS_INPUT",
       "the question asks for the result at '0.8 m from the wall', where this capability gives none", kRefused},
      {"A 3 m cantilever with 2 kN at the tip, E = 200 GPa, I = 4e6 mm^4. Deflection at a section 1 m from the fixed "
       "end?",
       "cantilever_point_load", R"({"L":"3 m","P":"2 kN","E":"200 GPa","I":"4e6 mm^4"})", "NEEDS_INPUT",
       "the question asks for the result at '1 m from the fixed end', where this capability gives none", kRefused},
      {"A cantilever 2 m long, E = 200 GPa, I = 8e-6 m^4. How much does it deflect under a 5 kN load at a point 1.5 m "
       "from the wall?",
       "cantilever_point_load", R"({"L":"2 m","P":"5 kN","E":"200 GPa","I":"8e-6 m^4","a":"1.5 m"})", "SOLVED",
       "deflection_at_load_mm", 3.515625},
      // asked with a verb, or with the middle in one word and no "at", the place is the same
      {"Cantilever 3 m long under 5 kN/m uniform load, E = 200 GPa, I = 2e7 mm^4. How far does it deflect at "
       "mid-length?",
       "cantilever_udl", R"({"L":"3 m","w":"5 kN/m","E":"200 GPa","I":"2e7 mm^4"})", "UNRECOGNIZED_FORMAT",
       "'mid length'", kRefused},
      {"Cantilever 3 m, UDL 5 kN/m, E 200 GPa, I 3e7 mm^4: how much does it deflect at mid-length?", "cantilever_udl",
       R"({"L":"3 m","w":"5 kN/m","E":"200 GPa","I":"3e7 mm^4"})", "UNRECOGNIZED_FORMAT", "'mid length'", kRefused},
      {"Cantilever 3 m long under 5 kN/m uniform load, E = 200 GPa, I = 2e7 mm^4. What is the deflection halfway "
       "along?",
       "cantilever_udl", R"({"L":"3 m","w":"5 kN/m","E":"200 GPa","I":"2e7 mm^4"})", "UNRECOGNIZED_FORMAT",
       "'halfway'", kRefused},
      // the moments of a continuous beam are at its supports, none in the middle of a span
      {"Continuous beam, two spans of 4 m and 6 m, uniform loads 10 kN/m and 15 kN/m. Bending moment at the middle of "
       "the first span?",
       "continuous_beam_three_moment", R"({"spans":[4,6],"w":[10,15]})", "UNRECOGNIZED_FORMAT",
       "where this capability gives none", kRefused},
      // the middle a result is asked at is not where the load is: the deflection under a load at 2 m
      // is not the midspan deflection
      {"Simply supported beam 6 m, 10 kN point load 2 m from the left support, E = 200 GPa, I = 80e6 mm^4. "
       "Deflection at midspan?",
       "simply_supported_beam_point_load", R"({"L":"6 m","P":"10 kN","a":"2 m","E":"200 GPa","I":"80e6 mm^4"})",
       "UNRECOGNIZED_FORMAT", "the question asks for the result at 'midspan'", kRefused},
      // under a central load it is: P L^3 / (48 E I)
      {"What is the deflection at the centre of a simply supported 6 m beam with a central load of 10 kN, E = 200 GPa, "
       "I = 80e6 mm^4?",
       "simply_supported_beam_point_load", R"({"L":"6 m","P":"10 kN","a":"3 m","E":"200 GPa","I":"80e6 mm^4"})",
       "SOLVED", "deflection_at_load_mm", 2.8125},
      // a result asked beside one of several loads is not the largest one the capability gives
      {"A simply supported beam 10 m long carries 20 kN at 2 m and 30 kN at 6 m from the left end. Shear force just "
       "to the right of the first load?",
       "simply_supported_beam_point_loads", R"({"L":"10 m","x":[2,6],"P":[20,30]})", "UNRECOGNIZED_FORMAT",
       "where this capability gives none", kRefused},
      // under the one load it is: P a b / L = 12 x 2 x 4 / 6
      {"Simply supported beam 6 m with a 12 kN point load at 2 m from the left support, E = 200 GPa, I = 80e6 mm^4. "
       "Bending moment under the load?",
       "simply_supported_beam_point_load", R"({"L":"6 m","P":"12 kN","a":"2 m","E":"200 GPa","I":"80e6 mm^4"})",
       "SOLVED", "M_max", 16000.0},
      // the largest moment of a uniformly loaded simple span is at its centre: w L^2 / 8
      {"Simply supported beam 6 m, UDL 10 kN/m, E = 200 GPa, I = 80e6 mm^4. Bending moment at the centre?",
       "simply_supported_beam_udl", R"({"L":"6 m","w":"10 kN/m","E":"200 GPa","I":"80e6 mm^4"})", "SOLVED", "M_max",
       45000.0},
      {"Simply supported beam 6 m, UDL 10 kN/m, E = 200 GPa, I = 80e6 mm^4. What is the deflection halfway along?",
       "simply_supported_beam_udl", R"({"L":"6 m","w":"10 kN/m","E":"200 GPa","I":"80e6 mm^4"})", "SOLVED",
       "max_deflection_mm", 10.546875},
  });
}

// A "which" that joins a clause to a noun asks nothing, and the data may follow the sentence that
// asks: the question asks where its asking words are.
TEST(WordedValues, TheQuestionAsksWhereItsAskingWordsAre) {
  expect_answered({
      {"A 1 kg mass, which is free, hangs on a spring. Lowest natural frequency?", "sdof_natural_frequency",
       R"({"m":"1 kg"})", "NEEDS_INPUT", "(it needs: k)", kRefused},
      // the sentence that asks may come before the data: tau = T (D/2) / J, J = pi (80^4 - 60^4) / 32
      {"A hollow shaft (outer diameter 80 mm, inner diameter 60 mm) transmits 4 kN·m. Maximum shear stress? Length 2 "
       "m, G 80 GPa.",
       "hollow_shaft_torsion", R"({"T":"4 kN*m","D":"80 mm","d":"60 mm","L":"2 m","G":"80 GPa"})", "SOLVED",
       "tau_max_MPa", 58.2052363308},
      // sqrt(k / m) = sqrt(400 / 1)
      {"A 1 kg mass, which hangs on a spring of 400 N/m, is free to vibrate. Natural frequency in rad/s?",
       "sdof_natural_frequency", R"({"m":"1 kg","k":"400 N/m"})", "SOLVED", "omega_n", 20.0},
  });
}

// A result the capability gives only in one unit is not answered in another the question wants:
// its number would be read in the unit asked.
TEST(WordedValues, AResultWantedInAnotherUnitThanItsOwnIsNotAnswered) {
  expect_answered({
      {"A simply supported beam 10 m long carries 20 kN at 2 m and 30 kN at 6 m from the left end. Reaction at the "
       "left support in N?",
       "simply_supported_beam_point_loads", R"({"L":"10 m","x":[2,6],"P":[20,30]})", "UNRECOGNIZED_FORMAT",
       "the question wants the result in N, and this capability gives RA in kN", kRefused},
      {"Cantilever 2 m, tip load 5 kN, E 200 GPa, I 8e6 mm^4. Tip deflection in m?", "cantilever_point_load",
       R"({"L":"2 m","P":"5 kN","E":"200 GPa","I":"8e6 mm^4"})", "UNRECOGNIZED_FORMAT",
       "gives tip_deflection_mm in mm", kRefused},
      // in its own unit it is answered: RA = (20 x 8 + 30 x 4) / 10 kN
      {"A simply supported beam 10 m long carries 20 kN at 2 m and 30 kN at 6 m from the left end. Reaction at the "
       "left support in kN?",
       "simply_supported_beam_point_loads", R"({"L":"10 m","x":[2,6],"P":[20,30]})", "SOLVED", "RA", 28.0},
  });
}

TEST(WordedValues, APositionFromTheOtherEndIsMeasuredAcrossTheSpan) {
  expect_answered({
      // a is measured from the fixed end: a = L - 0.5 m
      {"A cantilever 2.5 m long carries 4 kN at 0.5 m from its free end; E = 200 GPa, I = 6e-6 m^4. What is the tip "
       "deflection?",
       "cantilever_point_load", R"({"L":"2.5 m","P":"4 kN","E":"200 GPa","I":"6e-6 m^4","a":"2 m"})", "SOLVED", "",
       12.222222222222223},
      {"cantilever L = 4 m, P = 2 kN, a = 1 m from the tip, E = 70 GPa, I = 1e-5 m^4: tip deflection?",
       "cantilever_point_load", R"({"L":"4 m","P":"2 kN","E":"70 GPa","I":"1e-5 m^4","a":"3 m"})", "SOLVED", "",
       38.57142857142857},
      // the wall is the fixed end: taken as written
      {"a 2 m cantilever with 3 kN at 0.5 m from the wall, E = 200 GPa, I = 5e-6 m^4: tip deflection?",
       "cantilever_point_load", R"({"L":"2 m","P":"3 kN","E":"200 GPa","I":"5e-6 m^4","a":"0.5 m"})", "SOLVED", "",
       0.6874999999999999},
      // from the right support, so a = 3.5 m from A: RA = P b / L, M = P a b / L
      {"Simply supported beam, span 5 m, 12 kN point load 1.5 m from the right support, E = 210 GPa, I = 4e-5 m^4: max "
       "bending moment?",
       "simply_supported_beam_point_load", R"({"L":"5 m","P":"12 kN","a":"3.5 m","E":"210 GPa","I":"4e-5 m^4"})",
       "SOLVED", "RA", 3600.0},
      {"Propped cantilever, span 6 m, 9 kN point load 2 m from the prop, E = 200 GPa, I = 8e-5 m^4: prop reaction RB?",
       "propped_cantilever_point_load", R"({"L":"6 m","P":"9 kN","a":"4 m","E":"200 GPa","I":"8e-5 m^4"})", "SOLVED",
       "", 4666.666666666667},
      {"a 40 kg rotor sits 250 mm from the right-hand bearing of a shaft with bearings 1 m apart; E = 210 GPa, I = 5e-7 "
       "m^4: critical speed?",
       "shaft_critical_speed_single_disk", R"({"m":"40 kg","E":"210 GPa","I":"5e-7 m^4","L":"1 m","a":"750 mm"})",
       "SOLVED", "", 473.2863826479693},
      // "to the left of B" measures from B, into the span: a = 8 m - 3 m; M = P a b / L
      {"Simply supported beam, 8 m span, 16 kN point load 3 m to the left of support B, E = 200 GPa, I = 6e-5 m^4: "
       "maximum bending moment?",
       "simply_supported_beam_point_load", R"({"L":"8 m","P":"16 kN","a":"5 m","E":"200 GPa","I":"6e-5 m^4"})",
       "SOLVED", "M_max", 30000.0},
      // "estimate" after a noun names what is worked out, and asks nothing
      {"Dunkerley lower-bound estimate: shaft on bearings 1.5 m apart, E = 205 GPa, I = 3.8e-7 m^4, discs of 35 kg at "
       "0.45 m and 20 kg at 1.1 m from the left bearing. First critical speed?",
       "dunkerley_critical_speed", R"({"masses":[35,20],"positions":[0.45,1.1],"L":"1.5 m","E":"205 GPa","I":"3.8e-7 m^4"})",
       "SOLVED", "omega_cr", 173.197901382},
      {"S-N estimate: Sut = 650 MPa, Se = 300 MPa, f = 0.9. Cycles to failure at 380 MPa fully reversed?",
       "sn_fatigue_life", R"({"Sut":"650 MPa","Se":"300 MPa","f":0.9,"sa":"380 MPa"})", "SOLVED", "N", 86716.6536734},
      // a plain number of cycles counts the condition a fraction "at 10^3 cycles" is given at, not the fraction
      {"S-N line: Sut = 820 MPa, Se = 300 MPa, and the line passes through 650 MPa at 1000 cycles (no f given). "
       "Cycles to failure at 400 MPa fully reversed?",
       "sn_fatigue_life", R"({"Sut":"820 MPa","Se":"300 MPa","sa":"400 MPa"})", "NEEDS_INPUT",
       "no value is read for f", kRefused},
      // "the torsional (shear) one": "one" stands for the noun before it, and the words before the comma
      // are the value's, the remark among them
      {"S-N line: Sut = 650 MPa, f = 0.9, and the endurance limit we have is the torsional (shear) one, 170 MPa. Cycles "
       "to failure at 380 MPa fully reversed bending?",
       "sn_fatigue_life", R"({"Sut":"650 MPa","f":0.9,"sa":"380 MPa"})", "NEEDS_INPUT",
       "'torsional (shear) one, 170 MPa': 'torsional' is no word of the endurance limit Se", kRefused},
      // a list of positions: each one taken from the left bearing
      {"Dunkerley critical speed, masses [15, 25, 10] kg at [0.3, 0.6, 0.9] m from the right bearing, L = 1.2 m, E = "
       "200 GPa, I = 3e-7 m^4",
       "dunkerley_critical_speed",
       R"({"masses":[15,25,10],"positions":[0.9,0.6,0.3],"L":"1.2 m","E":"200 GPa","I":"3e-7 m^4"})", "SOLVED", "",
       206.55911179772895},
  });
}

TEST(WordedValues, AnAngleFromTheOtherAxisIsItsComplement) {
  expect_answered({
      // alpha and beta are measured above the horizontal: 90 deg - 40 deg and 90 deg - 50 deg
      {"800 N hangs from two cables, the left cable at 40 deg to the vertical and the right cable at 50 deg to the "
       "vertical: tension T1?",
       "two_cable_equilibrium", R"({"W":"800 N","alpha":"50 deg","beta":"40 deg"})", "SOLVED", "",
       612.8355544951825},
  });
}

TEST(WordedValues, APositionFromAnUnrelatedPointIsRefusedAndNotPrefilled) {
  expect_answered({
      {"cantilever 3 m long, 5 kN load 1 m from the left end, E = 200 GPa, I = 8e-6 m^4: tip deflection?",
       "cantilever_point_load", R"({"L":"3 m","P":"5 kN","E":"200 GPa","I":"8e-6 m^4"})", "NEEDS_INPUT",
       "a is measured from the fixed end, not from the left end", kRefused},
      {"Simply supported beam of span 8 m with a 20 kN point load at 1 m from midspan, E = 200 GPa, I = 1e-4 m^4: maximum moment?",
       "simply_supported_beam_point_load", R"({"L":"8 m","P":"20 kN","E":"200 GPa","I":"1e-4 m^4"})", "NEEDS_INPUT",
       "a is measured from the left support A, not from midspan", kRefused},
      // a possessive says whose point it is: the group's edge is no centroid of the group
      {"Bolt group: bolts at (0,0), (100,0), (0,100), (100,100) mm, 12 kN load at 250 mm from the group's edge. Max "
       "bolt force?",
       "eccentric_bolt_group", R"({"bolts":[[0,0],[100,0],[0,100],[100,100]],"P":"12 kN"})", "NEEDS_INPUT",
       "e is measured from the bolt-group centroid, not from the group's edge", kRefused},
      // to the right of the right support is off the span
      {"Simply supported beam, 8 m span, 16 kN point load 1 m to the right of B, E = 200 GPa, I = 6e-5 m^4: maximum "
       "bending moment?",
       "simply_supported_beam_point_load", R"({"L":"8 m","P":"16 kN","E":"200 GPa","I":"6e-5 m^4"})", "NEEDS_INPUT",
       "a is measured from the left support A, not from B", kRefused},
      // a side of mid-span says where: a = L/2 + 1 m, then RA = P (L - a) / L; never prefilled at L/2
      {"Simply supported beam, span 6 m, 10 kN load 1 m right of midspan, E = 200 GPa, I = 6e-5 m^4. Left reaction?",
       "simply_supported_beam_point_load", R"({"L":"6 m","P":"10 kN","a":"4 m","E":"200 GPa","I":"6e-5 m^4"})",
       "SOLVED", "RA", 3333.33333333},
      // "the centre" a side is measured from is the span's middle: a = L/2 + 1.5 m
      {"Simply supported beam 6 m, 18 kN at 1.5 m to the right of the centre, E 200 GPa, I 8e-5 m^4. Reaction at the "
       "left support?",
       "simply_supported_beam_point_load", R"({"L":"6 m","P":"18 kN","a":"4.5 m","E":"200 GPa","I":"8e-5 m^4"})",
       "SOLVED", "RA", 4500.0},
      // the moment at an end of a fixed-fixed beam is its hogging moment: P a b^2 / L^2, a = L/2 - 2 m
      {"Fixed-fixed 8 m beam, 24 kN load 2 m left of midspan; E 200 GPa, I 1e-4 m^4. Moment at the left end?",
       "fixed_fixed_beam_point_load", R"({"L":"8 m","P":"24 kN","a":"2 m","E":"200 GPa","I":"1e-4 m^4"})", "SOLVED",
       "MA", 27000.0},
      {"Simply supported beam, span 6 m, 10 kN load 1 m to the left of the centre of the span, E = 200 GPa, I = 6e-5 "
       "m^4. Reaction at A?",
       "simply_supported_beam_point_load", R"({"L":"6 m","P":"10 kN","a":"2 m","E":"200 GPa","I":"6e-5 m^4"})",
       "SOLVED", "RA", 6666.66666667},
  });
}

TEST(WordedValues, ALoadSpreadOverTheSpanIsALoadPerUnitLength) {
  expect_answered({
      // a total load spread over the span is w = total / L, never a point load
      {"A cantilever 4 m long carries a total load of 20 kN spread evenly over its length; E = 200 GPa, I = 1e-5 m^4: "
       "tip deflection?",
       "cantilever_udl", R"({"L":"4 m","w":"5 kN/m","E":"200 GPa","I":"1e-5 m^4"})", "SOLVED", "", 80.0},
      {"cantilever 2 m long with 6 kN uniformly distributed, E = 200 GPa, I = 8e-6 m^4: tip deflection?",
       "cantilever_udl", R"({"L":"2 m","w":"3 kN/m","E":"200 GPa","I":"8e-6 m^4"})", "SOLVED", "", 3.75},
      {"Simply supported beam with a 36 kN UDL over its 6 m span, E = 210 GPa, I = 6e-5 m^4: maximum bending moment?",
       "simply_supported_beam_udl", R"({"L":"6 m","w":"6 kN/m","E":"210 GPa","I":"6e-5 m^4"})", "SOLVED", "M_max",
       27000.0},
      // a distribution of a load is spread over the span, though the word does not say it is uniform
      {"A cantilever 2 m long carries a load distribution totalling 60 kN; E = 200 GPa, I = 1e-4 m^4: tip deflection?",
       "cantilever_udl", R"({"L":"2 m","w":"30 kN/m","E":"200 GPa","I":"1e-4 m^4"})", "SOLVED", "", 3.0},
      // ... and a triangular one is no uniform load: w L^4 / (30 E I)
      {"cantilever with a triangular load distribution of peak 6 kN/m, L = 2 m, E = 200 GPa, I = 4e-5 m^4: tip "
       "deflection?",
       "cantilever_triangular_load", R"({"L":"2 m","w":"6 kN/m","E":"200 GPa","I":"4e-5 m^4"})", "SOLVED", "", 0.4},
      // a load per metre
      {"fixed-fixed beam, span 5 m, load 3 kN per metre, E = 200 GPa, I = 2e-5 m^4: end moment?",
       "fixed_fixed_beam_udl", R"({"L":"5 m","w":"3 kN/m","E":"200 GPa","I":"2e-5 m^4"})", "SOLVED", "M_end", 6250.0},
      // no span to spread it over: refused, and no load per metre prefilled
      {"A total load of 10 kN spread uniformly on a cantilever, E = 200 GPa, I = 8e-6 m^4: tip deflection?",
       "cantilever_udl", R"({"E":"200 GPa","I":"8e-6 m^4"})", "NEEDS_INPUT",
       "w is a load per unit length; the question gives a total load, and L is needed to spread it", kRefused},
  });
}

// A load said to vary along the span is no uniform load, however it is written ("varies" is
// folded to "vary"): the uniform-load cantilever does not answer it.
TEST(WordedValues, ALoadThatVariesIsNotReadAsAUniformOne) {
  for (const char* question :
       {"cantilever 3 m long with a load that varies to 5 kN/m at the fixed end, E = 200 GPa, I = 8e-5 m^4: tip "
        "deflection?",
        "A cantilever of 2 m carries a load varying linearly to 6 kN/m, E = 200 GPa, I = 4e-5 m^4. Tip deflection?"}) {
    SCOPED_TRACE(question);
    const Value r = me::answer_question(question);
    EXPECT_FALSE(response_field(r, "outcome") == "SOLVED" && response_field(r, "capability") == "cantilever_udl")
        << mk::json::to_text(r);
  }
}

// A radius of gyration is taken only where the question names it or writes its symbol: a section's
// size (its diameter, its radius) is never one.
TEST(WordedValues, ARadiusOfGyrationIsTakenOnlyByItsName) {
  expect_answered({
      {"A pinned-pinned column 1 m long of 40 mm diameter, E = 200 GPa, yield strength 300 MPa. Johnson critical "
       "stress?",
       "johnson_column", R"({"Sy":"300 MPa","E":"200 GPa","L":"1 m","ends":"pinned-pinned"})", "NEEDS_INPUT",
       "could not be placed (40 mm), so no value is read for r", kRefused},
      {"Johnson column: pinned ends, L = 1 m, radius 20 mm, E = 200 GPa, Sy = 300 MPa. Critical stress?",
       "johnson_column", R"({"Sy":"300 MPa","E":"200 GPa","L":"1 m","ends":"pinned-pinned"})", "NEEDS_INPUT",
       "could not be placed (20 mm), so no value is read for r", kRefused},
      {"A pinned-pinned steel column 2.5 m long with a 60 mm solid circular section, E = 210 GPa, Sy = 250 MPa. "
       "Critical stress?",
       "johnson_column", R"({"Sy":"250 MPa","E":"210 GPa","L":"2.5 m","ends":"pinned-pinned"})", "NEEDS_INPUT",
       "could not be placed (60 mm), so no value is read for r", kRefused},
      // named, or written as its usual letter: L/r = 100 is below the transition, so Johnson's parabola
      {"Johnson column: pinned ends, 1 m long, radius of gyration 10 mm, E = 200 GPa, Sy = 300 MPa. Critical stress?",
       "johnson_column", R"({"Sy":"300 MPa","E":"200 GPa","L":"1 m","r":"10 mm","ends":"pinned-pinned"})", "SOLVED",
       "", 186.013668402},
      {"Johnson column, pinned ends, L = 1 m, k = 10 mm, E = 200 GPa, Sy = 300 MPa: critical stress?", "johnson_column",
       R"({"Sy":"300 MPa","E":"200 GPa","L":"1 m","r":"10 mm","ends":"pinned-pinned"})", "SOLVED", "", 186.013668402},
  });
}

// Three sizes written one by the other are no width-by-depth pair.
TEST(WordedValues, ThreeSizesWrittenOneByTheOtherAreNoPair) {
  const mk::json::Value r = me::answer_question("Unequal angle 100 x 75 x 10 mm: second moment of area Ix?");
  EXPECT_EQ(response_field(r, "capability"), "angle_section_properties") << mk::json::to_text(r);
}

// Two sizes of a plain rectangle written one by the other, each with its unit, are its width by its
// depth; the asked quantity's words before them name no length.
TEST(WordedValues, ARectanglesSizesEachWithItsUnitAreItsWidthByDepth) {
  expect_answered({
      // Ix = b h^3 / 12 = 40 x 80^3 / 12 mm^4
      {"Second moment of area of a rectangle 40 mm x 80 mm about its horizontal axis?",
       "rectangular_section_properties", R"({"b":"40 mm","h":"80 mm"})", "SOLVED", "Ix", 1.70666666667e-06},
      {"moment of inertia of a rectangle 40 mm x 80 mm", "rectangular_section_properties",
       R"({"b":"40 mm","h":"80 mm"})", "SOLVED", "Ix", 1.70666666667e-06},
      {"Second moment of area of a rectangular section 60 mm x 100 mm?", "rectangular_section_properties",
       R"({"b":"60 mm","h":"100 mm"})", "SOLVED", "Ix", 5e-06},
      // a unit of its own on the first size: 0.05 m wide by 100 mm deep
      {"Ix of a rectangle 0.05 m x 100 mm?", "rectangular_section_properties", R"({"b":"50 mm","h":"100 mm"})",
       "SOLVED", "Ix", 4.16666666667e-06},
  });
  const mk::json::Value r = me::answer_question("Second moment of area of an angle 100 mm x 75 mm x 10 mm?");
  EXPECT_EQ(response_field(r, "capability"), "angle_section_properties") << mk::json::to_text(r);
}

// Two values written "A and B" after two nouns written "X and Y" are X's and Y's, in that order.
TEST(WordedValues, ValuesGivenInTheOrderOfTheirNounsGoToThoseNouns) {
  expect_answered({
      // d1 = N1 m: the pinion's 18 teeth, not the gear's 45
      {"The gear and the pinion have 45 and 18 teeth; m = 4 mm, 20 deg. Pinion pitch diameter?",
       "spur_gear_contact_ratio", R"({"N1":18,"N2":45,"m":"4 mm","phi":"20 deg"})", "SOLVED", "", 72.0},
      // one noun named tells the order: the pinion's are the second, d2 = 50 x 2 mm
      {"The wheel and the pinion have 50 and 20 teeth, module 2 mm, 20 deg. Gear pitch diameter?",
       "spur_gear_contact_ratio", R"({"N1":20,"N2":50,"m":"2 mm","phi":"20 deg"})", "SOLVED", "", 100.0},
      {"Pinion and gear have 18 and 45 teeth, module 4 mm, pressure angle 20 deg. Gear pitch diameter?",
       "spur_gear_contact_ratio", R"({"N1":18,"N2":45,"m":"4 mm","phi":"20 deg"})", "SOLVED", "", 180.0},
      // a count in a clause set off after its noun is that noun's, not the next noun's: d2 = 60 x 3 mm
      {"The gear, with 60 teeth, meshes with a pinion of 20 teeth; module 3 mm, pressure angle 20 deg. Gear pitch "
       "diameter?",
       "spur_gear_contact_ratio", R"({"N1":20,"N2":60,"m":"3 mm","phi":"20 deg"})", "SOLVED", "", 180.0},
      // a value written with its unit before them is no third of the list: the counts are N1 and N2
      {"Spur gear pair, module 3 mm, 20 and 40 teeth, pressure angle 20 deg. Contact ratio?", "spur_gear_contact_ratio",
       R"({"N1":20,"N2":40,"m":"3 mm","phi":"20 deg"})", "SOLVED", "", 1.63518596357},
      {"Spur gear pair with module 3 mm, pressure angle 20 deg and 20 and 40 teeth. Contact ratio?",
       "spur_gear_contact_ratio", R"({"N1":20,"N2":40,"m":"3 mm","phi":"20 deg"})", "SOLVED", "", 1.63518596357},
  });
}

// A thread's major diameter is no power screw's mean diameter; it is a bolt's nominal diameter.
TEST(WordedValues, AMajorDiameterIsNoMeanDiameter) {
  expect_answered({
      {"A square-thread power screw of 40 mm major diameter and 8 mm pitch lifts 20 kN; f = 0.12. Raising torque?",
       "power_screw_torque", R"({"F":"20 kN","f":0.12})", "NEEDS_INPUT",
       "'40 mm major diameter' is the major diameter d", kRefused},
      // T = F dm / 2 (l + pi f dm) / (pi dm - f l)
      {"Power screw: mean diameter 36 mm, lead 8 mm, load 20 kN, f = 0.12, raising torque?", "power_screw_torque",
       R"({"F":"20 kN","dm":"36 mm","l":"8 mm","f":0.12})", "SOLVED", "", 69.2526254366},
      // T = K F d
      {"Bolt of major diameter 16 mm, preload 20 kN, nut factor 0.2. Tightening torque?", "bolt_preload_torque",
       R"({"K":0.2,"d":"16 mm","F":"20 kN"})", "SOLVED", "", 64.0},
  });
}

// A load per unit length whose own words lay it on part of the member ("over half its length",
// "on the left third", "a partial UDL", "over the first 3 m" of an 8 m span) is never the load along
// all of it a capability takes: no capability takes it, and the question is outside what the program
// answers.
TEST(WordedValues, ALoadOnPartOfTheMemberIsNoLoadAlongAllOfIt) {
  expect_answered({
      {"A cantilever 3 m long carries a UDL of 2 kN/m over half its length from the wall, E = 200 GPa, "
       "I = 5e-6 m^4. Fixed-end moment?",
       "null", "{}", "OUT_OF_SCOPE",
       "the question's load '2 kN/m over half its length from the wall' lies on part of the member, and w is the "
       "uniform load per unit length (downward) along all of it",
       kRefused},
      {"A simply supported beam 6 m long carries a UDL of 4 kN/m on the left third of the span; E = 200 GPa, "
       "I = 1e-5 m^4. Reactions?",
       "null", "{}", "OUT_OF_SCOPE",
       "'4 kN/m on the left third of the span' lies on part of the member", kRefused},
      // whatever capability's load per unit length it would go to
      {"A 2 m cantilever carries a distributed load of 3 kN/m over its inner half; E = 200 GPa, I = 8e-6 m^4. "
       "Fixed-end moment?",
       "null", "{}", "OUT_OF_SCOPE",
       "'3 kN/m over its inner half' lies on part of the member", kRefused},
      {"A simply supported beam, span 6 m, partial UDL of 4 kN/m, E = 200 GPa, I = 1e-5 m^4. Max moment?",
       "null", "{}", "OUT_OF_SCOPE",
       "'partial UDL of 4 kN/m' lies on part of the member", kRefused},
      // a load along all of it, with a modulus in brackets after it: the modulus is no load per area
      {"Cantilever 3 m long with 4 kN/m uniform load (E = 200 GPa, I = 1e-5 m^4). Bending moment 1 m from the wall?",
       "cantilever_udl", R"({"L":"3 m","w":"4 kN/m","E":"200 GPa","I":"1e-5 m^4"})", "NEEDS_INPUT",
       "could not be placed (1 m)", kRefused},
      // a length it covers, shorter than the span
      {"A 4 m cantilever has a UDL of 5 kN/m acting on the last 1.2 m only; E = 200 GPa, I = 9e-6 m^4. Free end "
       "deflection?",
       "null", "{}", "OUT_OF_SCOPE",
       "'5 kN/m acting on the last 1.2 m' lies on part of the member", kRefused},
      {"simply supported beam 8 m span, 6 kN/m over the first 3 m, E = 200 GPa, I = 2e-5 m^4: max moment?",
       "null", "{}", "OUT_OF_SCOPE",
       "'6 kN/m over the first 3 m' lies on part of the member", kRefused},
      // over all of it: w L^2 / 8
      {"A cantilever carries 2 kN/m over 3 m, E = 200 GPa, I = 5e-6 m^4. Fixed-end moment?", "cantilever_udl",
       R"({"w":"2 kN/m","L":"3 m","E":"200 GPa","I":"5e-6 m^4"})", "SOLVED", "", 9000.0},
      {"A simply supported beam, span 6 m, carries 4 kN/m over the whole span, E = 200 GPa, I = 1e-5 m^4. Max "
       "moment?",
       "simply_supported_beam_udl", R"({"L":"6 m","w":"4 kN/m","E":"200 GPa","I":"1e-5 m^4"})", "SOLVED", "", 18000.0},
  });
}

// A load per unit length whose own words say it varies along the span (triangular, linearly
// varying, trapezoidal, rising ...) is never the uniform load of a capability that takes one: the
// input stays empty and the refusal quotes the words; when every close capability takes another
// kind of load or holds the member otherwise, the question is outside what the program answers and
// no form opens. On a cantilever the triangular load answers (R = w L / 2); a capability whose
// member has other ends than the question's never does. A load
// said neither way is uniform, whatever else the question calls linear.
TEST(WordedValues, AVaryingLoadIsNoUniformLoad) {
  expect_answered({
      {"A 5 m fixed-fixed beam carries a load that varies up to 6 kN/m at one end; E = 210 GPa, I = 5e-5 m^4. Fixed "
       "end moments?",
       "null", "{}", "OUT_OF_SCOPE",
       "Fixed-fixed (built-in) beam with a uniformly distributed load, Continuous beam under uniform loads "
       "(three-moment equation): the question's load '6 kN/m' is a load that varies along the member, and this "
       "capability takes a uniformly distributed load",
       kRefused},
      {"A 6 m simply supported beam carries a linearly distributed load of 9 kN/m max; E = 200 GPa, I = 9e-5 m^4: "
       "maximum deflection?",
       "null", "{}", "OUT_OF_SCOPE", "the question's load '9 kN/m' is a load that varies along the member", kRefused},
      {"w = 6 kN/m (triangular), L = 5 m, simply supported, E = 200 GPa, I = 8e-5 m^4: max bending moment?",
       "null", "{}", "OUT_OF_SCOPE",
       "Cantilever with a triangular (linearly varying) load: the question holds the member's ends pinned-pinned",
       kRefused},
      {"Simply supported beam, triangular load: w = 6 kN/m, L = 5 m, E = 200 GPa, I = 8e-5 m^4. Max moment?",
       "null", "{}", "OUT_OF_SCOPE", "'triangular load: w = 6 kN/m' says 'triangular'", kRefused},
      {"simply supported beam 4 m with a uniformly varying load (UVL) of 6 kN/m, E = 200 GPa, I = 5e-5 m^4: max "
       "moment?",
       "null", "{}", "OUT_OF_SCOPE", "'varying load (UVL) of 6 kN/m' says 'varying'", kRefused},
      // a total of a varying load is no total spread evenly
      {"Simply supported beam 4 m, a triangular distributed load totalling 12 kN, E = 200 GPa, I = 5e-5 m^4: maximum "
       "moment?",
       "null", "{}", "OUT_OF_SCOPE",
       "the question's load '12 kN' is a load that varies along the member, and this capability takes a uniformly "
       "distributed load",
       kRefused},
      // loads on the spans of a continuous beam, as a list and as one value for every span
      {"Continuous beam, spans = [4, 6] m, triangular loads w = [10, 15] kN/m: support moments?",
       "continuous_beam_three_moment", R"({"spans":[4,6]})", "NEEDS_INPUT",
       "'triangular loads w = [10, 15] kN/m' says 'triangular', and w is the uniform load on each span", kRefused},
      {"Continuous beam over three supports, spans 5 m and 4 m, a triangular load of 10 kN/m on each span: support "
       "moments?",
       "null", "{}", "OUT_OF_SCOPE",
       "Continuous beam under uniform loads (three-moment equation), Simply supported beam with a uniformly "
       "distributed load: the question's load '10 kN/m' is a load that varies along the member",
       kRefused},
      // the total of a varying load is no point load; a load said to act at a point is one: P L^3 / (3 E I)
      {"Cantilever 3 m with a linearly varying load totalling 9 kN, E = 200 GPa, I = 2e-5 m^4: tip deflection?",
       "cantilever_triangular_load", R"({"L":"3 m","E":"200 GPa","I":"2e-5 m^4"})", "NEEDS_INPUT",
       "could not be placed (9 kN)", kRefused},
      {"A cantilever 2 m long carries a point load of 5 kN at its free end, E = 200 GPa, I = 1e-5 m^4: tip "
       "deflection?",
       "cantilever_point_load", R"({"L":"2 m","P":"5 kN","E":"200 GPa","I":"1e-5 m^4"})", "SOLVED", "", 20.0 / 3.0},
      // the triangular load of a cantilever is not that of a member held otherwise
      {"beam fixed at both ends, span 4 m, linearly varying load up to 5 kN/m, E = 200 GPa, I = 5e-5 m^4: fixed end "
       "moment?",
       "null", "{}", "OUT_OF_SCOPE",
       "Cantilever with a triangular (linearly varying) load: the question holds the member's ends fixed-fixed, and "
       "this capability's are fixed-free",
       kRefused},
      // ends another capability of the topic names are that one's member: a shaft or bar fixed at both ends
      // carries its load on both parts, which a stepped member of one torque or of free end loads does not
      {"Stepped shaft fixed at both ends: segment lengths 500 mm and 1000 mm, diameters 50 mm and 40 mm, torque 1.5 "
       "kN*m at the step, G = 80 GPa. Angle of twist at the step?",
       "statically_indeterminate_shaft", R"({"T0":"1.5 kN*m","d1":"50 mm","d2":"40 mm","G":"80 GPa"})", "NEEDS_INPUT",
       "could not be placed (500 mm, 1000 mm)", kRefused},
      {"Stepped bar fixed at both ends: segment lengths [300, 200] mm, areas [400, 200] mm^2, axial load 20 kN at "
       "the step, E = 200 GPa. Elongation?",
       "null", "{}", "OUT_OF_SCOPE",
       "Stepped bar under axial loads at its joints: the question holds the member's ends fixed-fixed, which is Bar "
       "fixed at both ends with an axial load at a step, not this capability",
       kRefused},
      {"propped cantilever, span 4 m, triangular load peaking at 8 kN/m at the fixed end, E 200 GPa, I 3e-5 m^4: "
       "reaction at the prop?",
       "null", "{}", "OUT_OF_SCOPE",
       "Propped cantilever with a point load, Cantilever with a point load: the question's load '8 kN/m' is a load "
       "that varies along the member, and this capability takes a point load",
       kRefused},
      {"A 2 m cantilever carries a load that varies up to 9 kN/m at the fixed end. E = 70 GPa, I = 4e-6 m^4. What is "
       "the reaction?",
       "cantilever_triangular_load", R"({"L":"2 m","w":"9 kN/m","E":"70 GPa","I":"4e-6 m^4"})", "SOLVED", "R",
       9000.0},
      // w L^2 / 8
      {"A linear elastic simply supported beam of 6 m carries 10 kN/m, E = 200 GPa, I = 8e-5 m^4. Max moment?",
       "simply_supported_beam_udl", R"({"L":"6 m","w":"10 kN/m","E":"200 GPa","I":"8e-5 m^4"})", "SOLVED", "M_max",
       45000.0},
      // a cantilever propped at its free end is a propped cantilever: RB = 3 w L / 8
      {"A cantilever 4 m long, propped at its free end, carries a UDL of 5 kN/m; E = 200 GPa, I = 3e-5 m^4. Reaction "
       "at the prop?",
       "propped_cantilever_udl", R"({"L":"4 m","w":"5 kN/m","E":"200 GPa","I":"3e-5 m^4"})", "SOLVED", "RB", 7500.0},
  });
}

TEST(WordedValues, AChoiceSaidInOrdinaryWordsIsThatChoice) {
  expect_answered({
      // pi^2 E I / L^2
      {"Critical load of a strut hinged at both ends, L = 2.5 m, E = 210 GPa, I = 1.5e6 mm^4?", "euler_buckling",
       R"({"E":"210 GPa","I":"1.5e6 mm^4","L":"2.5 m","ends":"pinned-pinned"})", "SOLVED", "", 497428.06181490363},
      // pi^2 E I / (2 L)^2
      {"A column fixed at its base and free at its top: L = 4 m, E = 200 GPa, I = 5e6 mm^4. Euler buckling load?",
       "euler_buckling", R"({"E":"200 GPa","I":"5e6 mm^4","L":"4 m","ends":"fixed-free"})", "SOLVED", "",
       154212.56876702124},
      // E I x^2 / L^2 with x = 4.4934..., the root of tan x = x
      {"Euler load for a column with one end fixed and the other pinned, L = 5 m, E = 200 GPa, I = 8e6 mm^4?",
       "euler_buckling", R"({"E":"200 GPa","I":"8e6 mm^4","L":"5 m","ends":"fixed-pinned"})", "SOLVED", "",
       1292206.6276113044},
      // Le = L / 2, slenderness 33.3 below the transition 114.7: Sy - (Sy Le/r / (2 pi))^2 / E
      {"Johnson column with both ends fixed, Sy = 300 MPa, E = 200 GPa, L = 1 m, r = 15 mm: critical stress?",
       "johnson_column", R"({"Sy":"300 MPa","E":"200 GPa","L":"1 m","r":"15 mm","ends":"fixed-fixed"})", "SOLVED", "",
       287.33485204470776},
      // a propped cantilever is fixed at one end and pinned at the other, though its name holds "cantilever":
      // E I x^2 / L^2 as above; the first mode (beta L)^2 sqrt(E I / (rho A L^4)), beta L = 3.9266...
      {"Euler buckling load of a propped cantilever column, L = 3 m, E = 200 GPa, I = 8e-6 m^4", "euler_buckling",
       R"({"E":"200 GPa","I":"8e-6 m^4","L":"3 m","ends":"fixed-pinned"})", "SOLVED", "", 3589462.8544758456},
      {"natural frequency of a propped cantilever, E = 200 GPa, I = 8e-6 m^4, rho = 7850 kg/m^3, A = 0.005 m^2, L = "
       "3 m",
       "beam_natural_frequency",
       R"({"E":"200 GPa","I":"8e-6 m^4","rho":"7850 kg/m^3","A":"0.005 m^2","L":"3 m","ends":"fixed-pinned"})", "SOLVED",
       "omega", 345.88480799389106},
      {"thin spherical shell, radius 2 m, wall 10 mm, internal pressure 0.8 MPa: hoop stress?",
       "thin_walled_pressure_vessel", R"({"p":"0.8 MPa","r":"2 m","t":"10 mm","shape":"sphere"})", "SOLVED", "", 80.0},
      // a pipe, a tube and a boiler drum are cylinders, thin unless said thick: p r / t and p r / (2 t)
      {"Hoop stress in a thin walled pipe of internal radius 150 mm and wall thickness 5 mm under 2 MPa internal "
       "pressure?",
       "thin_walled_pressure_vessel", R"({"p":"2 MPa","r":"150 mm","t":"5 mm","shape":"cylinder"})", "SOLVED",
       "hoop_MPa", 60.0},
      {"longitudinal stress in a thin tube, bore radius 40 mm, 2 mm wall, 5 MPa inside", "thin_walled_pressure_vessel",
       R"({"p":"5 MPa","r":"40 mm","t":"2 mm","shape":"cylinder"})", "SOLVED", "longitudinal_MPa", 50.0},
      // a pipe's bore is its inside diameter, no hub's
      {"a pipe of 500 mm bore, 8 mm wall, 2 MPa internal pressure: hoop stress?", "thin_walled_pressure_vessel",
       R"({"p":"2 MPa","r":"250 mm","t":"8 mm","shape":"cylinder"})", "SOLVED", "hoop_MPa", 62.5},
      {"A boiler drum 1.5 m inside diameter with a 10 mm wall works at 1.2 MPa. Hoop stress?",
       "thin_walled_pressure_vessel", R"({"p":"1.2 MPa","r":"0.75 m","t":"10 mm","shape":"cylinder"})", "SOLVED",
       "hoop_MPa", 90.0},
      {"drum of 800 mm internal diameter, 10 mm wall, internal pressure 2 MPa, hoop stress", "thin_walled_pressure_vessel",
       R"({"p":"2 MPa","r":"400 mm","t":"10 mm","shape":"cylinder"})", "SOLVED", "hoop_MPa", 80.0},
      // a member held still turns at 0 rpm: wr = -ws Ns / Nr
      {"epicyclic train: sun gear 30 teeth, ring 90 teeth, carrier held stationary, sun driven at 600 rpm: ring speed?",
       "planetary_gear_train", R"({"Ns":30,"Nr":90,"ws":"600 rpm","wc":"0 rpm"})", "SOLVED", "wr_rpm", -200.0},
      // a condition written before the member it describes holds at both of its ends; "one fixed end" at one
      {"Euler buckling load of a pinned-end strut, E = 200 GPa, I = 4e-6 m^4, L = 3 m", "euler_buckling",
       R"({"E":"200 GPa","I":"4e-6 m^4","L":"3 m","ends":"pinned-pinned"})", "SOLVED", "", 877298.1689857448},
      {"Johnson critical stress of a pinned-end column, Sy = 250 MPa, E = 200 GPa, L = 1 m, r = 20 mm", "johnson_column",
       R"({"Sy":"250 MPa","E":"200 GPa","L":"1 m","r":"20 mm","ends":"pinned-pinned"})", "SOLVED", "",
       230.21070632140567},
      {"Critical load of a fixed-end column, L = 4 m, E = 200 GPa, I = 5e6 mm^4?", "euler_buckling",
       R"({"E":"200 GPa","I":"5e6 mm^4","L":"4 m","ends":"fixed-fixed"})", "SOLVED", "", 2467401.100272340},
      {"Buckling load of a column with one fixed end and one free end, L = 4 m, E = 200 GPa, I = 5e6 mm^4?",
       "euler_buckling", R"({"E":"200 GPa","I":"5e6 mm^4","L":"4 m","ends":"fixed-free"})", "SOLVED", "",
       154212.56876702124},
      // no end condition said: the refusal lists them
      {"Johnson critical stress for Sy = 250 MPa, E = 200 GPa, L = 1.5 m, r = 20 mm?", "johnson_column",
       R"({"Sy":"250 MPa","E":"200 GPa","L":"1.5 m","r":"20 mm"})", "NEEDS_INPUT",
       "it needs: ends (one of pinned-pinned, fixed-free, fixed-fixed, fixed-pinned)", kRefused},
  });
}

// A system the question calls undamped has zero damping, placed on the damping ratio or the
// damping coefficient and said in the reading.
TEST(WordedValues, AnUndampedSystemHasNoDamping) {
  expect_answered({
      // 1 / |1 - r^2|
      {"Undamped system at frequency ratio r = 2: what is the transmissibility?", "vibration_transmissibility",
       R"({"zeta":0,"r":2})", "SOLVED", "TR", 1.0 / 3.0},
      // m e w^2 / |k - M w^2| with mu = 2 kg, e = 50 mm, w = 50 rad/s
      {"Undamped machine on mounts: M = 100 kg, unbalanced mass 2 kg at e = 50 mm, k = 100 kN/m, omega = 50 rad/s. "
       "Amplitude?",
       "rotating_unbalance_response",
       R"({"M":"100 kg","mu":"2 kg","e":"50 mm","k":"100 kN/m","c":"0 N*s/m","omega":"50 rad/s"})", "SOLVED", "X",
       0.00166666666667},
  });
  const Value r = me::answer_question("Transmissibility of an undamped isolator at a frequency ratio of 3");
  EXPECT_EQ(response_field(r, "notes"), R"(["zeta = 0: the question says undamped"])");
}

// An input the model's words say is zero without a number ("no external pressure") is zero, with a
// note; a question without those words still needs it.
TEST(WordedValues, AnInputSaidToBeZeroInWordsIsZero) {
  expect_answered({
      // an external pressure alone: -2 po b^2 / (b^2 - a^2) at the bore
      {"Thick cylinder: inner diameter 200 mm, outer diameter 300 mm, external pressure 30 MPa, no internal pressure. "
       "Hoop stress at the inner surface?",
       "thick_walled_cylinder", R"({"pi":"0 Pa","po":"30 MPa","a":"100 mm","b":"150 mm"})", "SOLVED", "st_inner_MPa",
       -108.0},
      // a = 50 mm, b = 100 mm: st at the bore = pi (b^2 + a^2) / (b^2 - a^2) = 80 x 5/3
      {"Thick cylinder, inner radius 50 mm, outer radius 100 mm, internal pressure 80 MPa, no external pressure. "
       "Hoop stress at the bore?",
       "thick_walled_cylinder", R"({"pi":"80 MPa","po":"0 Pa","a":"50 mm","b":"100 mm"})", "SOLVED", "st_inner_MPa",
       133.333333333},
      // 60 x (80^2 + 40^2) / (80^2 - 40^2)
      {"Thick-walled cylinder: inner radius 40 mm, outer radius 80 mm, internal pressure 60 MPa, open to the "
       "atmosphere outside. Hoop stress at the inner surface?",
       "thick_walled_cylinder", R"({"pi":"60 MPa","po":"0 Pa","a":"40 mm","b":"80 mm"})", "SOLVED", "st_inner_MPa",
       100.0},
      {"Thick cylinder inner radius 50 mm, outer radius 100 mm, internal pressure 80 MPa. Hoop stress at the bore?",
       "thick_walled_cylinder", R"({"pi":"80 MPa","a":"50 mm","b":"100 mm"})", "NEEDS_INPUT", "it needs: po",
       kRefused},
      // "only" an internal pressure says there is no other: 50 x (80^2 + 40^2) / (80^2 - 40^2)
      {"A thick-walled cylinder with inner radius 40 mm and outer radius 80 mm carries only an internal pressure of "
       "50 MPa. Hoop stress at the inner surface?",
       "thick_walled_cylinder", R"({"pi":"50 MPa","po":"0 Pa","a":"40 mm","b":"80 mm"})", "SOLVED", "st_inner_MPa",
       83.3333333333},
      {"Thick cylinder ri = 40 mm, ro = 80 mm, subjected to only internal pressure of 50 MPa; hoop stress at the "
       "bore?",
       "thick_walled_cylinder", R"({"pi":"50 MPa","po":"0 Pa","a":"40 mm","b":"80 mm"})", "SOLVED", "st_inner_MPa",
       83.3333333333},
      // released from rest, struck at equilibrium: the initial velocity or displacement is zero.
      // wn = 20 rad/s: x = 0.02 cos 2; x = 0.4 / 20 sin 1
      {"Mass 5 kg, spring 2 kN/m, released from 20 mm displacement with no initial velocity, no damping. "
       "Displacement after 0.1 s?",
       "sdof_free_response", R"({"m":"5 kg","c":"0 kg/s","k":"2 kN/m","x0":"20 mm","v0":"0 m/s","t":"0.1 s"})",
       "SOLVED", "x", -0.00832293673094},
      {"A 5 kg mass on a 2 kN/m spring, undamped, is struck at its equilibrium position giving it 0.4 m/s. "
       "Displacement at t = 0.05 s?",
       "sdof_free_response", R"({"m":"5 kg","c":"0 kg/s","k":"2 kN/m","x0":"0 m","v0":"0.4 m/s","t":"0.05 s"})",
       "SOLVED", "x", 0.0168294196962},
      // "only" after the value says so too: 60 x (100^2 + 50^2) / (100^2 - 50^2), 90 x (80^2 + 40^2) / (80^2 - 40^2)
      {"Thick cylinder, inner radius 50 mm, outer radius 100 mm, internal pressure 60 MPa only. Hoop stress at the "
       "bore?",
       "thick_walled_cylinder", R"({"pi":"60 MPa","po":"0 Pa","a":"50 mm","b":"100 mm"})", "SOLVED", "st_inner_MPa",
       100.0},
      {"thick-walled cylinder a = 40 mm, b = 80 mm, internal pressure of 90 MPa only; hoop stress at the inner surface",
       "thick_walled_cylinder", R"({"pi":"90 MPa","po":"0 Pa","a":"40 mm","b":"80 mm"})", "SOLVED", "st_inner_MPa",
       150.0},
      // a pipe said thick stays thick: b = a + t
      {"Thick-walled pipe of 100 mm bore and 50 mm wall, internal pressure 80 MPa alone. Hoop stress at the bore?",
       "thick_walled_cylinder", R"({"pi":"80 MPa","po":"0 Pa","a":"50 mm","b":"100 mm"})", "SOLVED", "st_inner_MPa",
       133.333333333},
      // X = F0 / |k - m w^2| = 100 / (8000 - 10 x 400)
      {"A 10 kg mass on a spring k = 8 kN/m with no damping is driven by a harmonic force of amplitude 100 N at "
       "20 rad/s. Find the amplitude of vibration.",
       "forced_vibration_amplitude", R"({"m":"10 kg","c":"0 N*s/m","k":"8 kN/m","F0":"100 N","omega":"20 rad/s"})",
       "SOLVED", "X", 0.025},
      // a harmonic force driving the mass is a forced response, not a free one: 10 / (500 - 2 x 100)
      {"A spring-mass system with m = 2 kg and k = 500 N/m is driven harmonically by F0 = 10 N at 10 rad/s with no "
       "damping. Response amplitude?",
       "forced_vibration_amplitude", R"({"m":"2 kg","c":"0 N*s/m","k":"500 N/m","F0":"10 N","omega":"10 rad/s"})",
       "SOLVED", "X", 0.1 / 3.0},
      // 500 / (200000 - 50 x 2500)
      {"A machine of mass 50 kg on springs of total stiffness 200 kN/m, damping neglected, is excited by a force of "
       "500 N at 50 rad/s. Steady-state amplitude?",
       "forced_vibration_amplitude", R"({"m":"50 kg","c":"0 N*s/m","k":"200 kN/m","F0":"500 N","omega":"50 rad/s"})",
       "SOLVED", "X", 0.02 / 3.0},
      {"A 10 kg mass on a spring k = 8 kN/m is driven by a harmonic force of amplitude 100 N at 20 rad/s. Find the "
       "amplitude of vibration.",
       "forced_vibration_amplitude", R"({"m":"10 kg","k":"8 kN/m","F0":"100 N","omega":"20 rad/s"})", "NEEDS_INPUT",
       "it needs: c", kRefused},
  });
  const Value r = me::answer_question(
      "Thick cylinder, inner radius 50 mm, outer radius 100 mm, internal pressure 80 MPa, no external pressure. "
      "Hoop stress at the bore?");
  EXPECT_EQ(response_field(r, "notes"), R"(["po = 0 Pa: the question says 'no external pressure'"])");
}

TEST(WordedValues, AUnitWrittenByItsNameIsThatUnit) {
  expect_answered({
      // T1 = W cos(beta) / sin(alpha + beta) = 2 kN * 0.5 / 1
      {"A 2 kN weight hangs from two cables; the left cable makes 30 degrees with the horizontal and the right cable "
       "60 degrees. Tension in the left cable?",
       "two_cable_equilibrium", R"({"W":"2 kN","alpha":"30 deg","beta":"60 deg"})", "SOLVED", "", 1000.0},
      // T2 e^(mu theta) = 200 e^(0.25 * 3 pi)
      {"Rope on a bollard: slack side 200 N, friction coefficient 0.25, wrapped 540 degrees. Tight side tension?",
       "belt_friction_capstan", R"({"T2":"200 N","mu":0.25,"theta":"540 deg"})", "SOLVED", "", 2110.1448148},
      // d = (16 T / (pi tau))^(1/3), T = P / omega: a speed per minute and a moment in two names
      {"A shaft transmits 15 kilowatts at 1200 revolutions per minute with an allowable shear stress of 40 "
       "megapascals. Minimum diameter?",
       "shaft_power_transmission", R"({"P":"15 kW","n":"1200 rev/min","tau_allow":"40 MPa"})", "SOLVED", "d_min_mm",
       24.7702565432},
      {"A solid shaft of 45 millimetres diameter and 2 metres length carries a torque of 900 newton metres, G = 80 GPa. "
       "Maximum shear stress?",
       "solid_shaft_torsion", R"({"T":"900 N*m","d":"45 mm","L":"2 m","G":"80 GPa"})", "SOLVED", "tau_max_MPa",
       50.3008215204},
  });
}

TEST(WordedValues, AThreadSizeNamesTheNominalDiameter) {
  expect_answered({
      // F = T / (K d) = 60 / (0.2 * 0.012)
      {"An M12 bolt is tightened with a torque of 60 Nm, nut factor 0.2. What is the preload?", "bolt_preload_torque",
       R"({"K":0.2,"d":"12 mm","T":"60 N*m"})", "SOLVED", "F", 25000.0},
      {"M20 bolt, nut factor 0.15, tightening torque 250 N m: bolt preload?", "bolt_preload_torque",
       R"({"K":0.15,"d":"20 mm","T":"250 N*m"})", "SOLVED", "F", 83333.3333333},
  });
}

TEST(WordedValues, AValueIsSaidOfThePartItsWordsName) {
  expect_answered({
      // TB = T0 k2 / (k1 + k2), k = d^4 / length: 1.2 kN m * 5.0021e-6 / 1.75021e-5
      {"Shaft built in at both ends, 1.2 kN m applied where segment 1 (0.5 m long, 50 mm diameter) meets segment 2 "
       "(0.3 m long, 35 mm diameter), G = 77 GPa: reaction torque TB?",
       "statically_indeterminate_shaft", R"({"T0":"1.2 kN*m","a":"0.5 m","b":"0.3 m","d1":"50 mm","d2":"35 mm","G":"77 GPa"})",
       "SOLVED", "TB", 342.959171527},
      // a symbol written in a part's words is that part's; one said of both parts is each part's
      {"Bar fixed at both ends, P = 30 kN at the joint, part 1 is 250 mm long with A = 600 mm^2, part 2 is 350 mm long "
       "with A = 300 mm^2, same E = 70 GPa throughout: reaction RA?",
       "bar_fixed_at_both_ends",
       R"({"P":"30 kN","L1":"250 mm","A1":"600 mm^2","E1":"70 GPa","L2":"350 mm","A2":"300 mm^2","E2":"70 GPa"})",
       "SOLVED", "RA", 22105.2631579},
      // the unit written once after two values named together is each one's; in order, part 1's first
      {"Bar fixed at both ends, P = 50 kN at the step, lengths of 300 and 200 mm, areas of 800 and 400 mm^2, both "
       "parts steel with E = 200 GPa: reaction RA?",
       "bar_fixed_at_both_ends",
       R"({"P":"50 kN","L1":"300 mm","A1":"800 mm^2","E1":"200 GPa","L2":"200 mm","A2":"400 mm^2","E2":"200 GPa"})",
       "SOLVED", "RA", 28571.4285714},
  });
}

// A count goes only where its own noun says: a ratio of two gears is no tooth count, nor the
// starts of a thread a friction coefficient or a diameter. The model relates neither to an input,
// so each is quoted as stated and not placed.
TEST(WordedValues, ACountIsPlacedOnlyAsItsOwnNounSays) {
  me::test::expect_answered({
      {"Gear ratio 3:1, pinion 20 teeth, module 4 mm, pressure angle 20 degrees. Contact ratio?",
       "spur_gear_contact_ratio", R"({"N1":20,"m":"4 mm","phi":"20 deg"})", "NEEDS_INPUT",
       "('Gear ratio 3:1' is the gear ratio), so no value is read for N2", kRefused},
      {"Spur gear pair with a 4:1 reduction; pinion 18 teeth, module 3 mm, pressure angle 20 deg. Contact ratio?",
       "spur_gear_contact_ratio", R"({"N1":18,"m":"3 mm","phi":"20 deg"})", "NEEDS_INPUT",
       "('4:1 reduction': 'reduction' is no word of the teeth on the gear N2)", kRefused},
      {"Power screw, 3 start, mean diameter 24 mm, lead 15 mm, axial load 6 kN, thread friction 0.1. Torque to raise "
       "the load?",
       "power_screw_torque", R"({"F":"6 kN","dm":"24 mm","l":"15 mm","f":0.1})", "NEEDS_INPUT",
       "could not be placed (3))", kRefused},
      {"Screw jack with a 2-start thread of 28 mm mean diameter and 10 mm lead, load 12 kN, f = 0.12. Raising torque?",
       "power_screw_torque", R"({"F":"12 kN","dm":"28 mm","l":"10 mm","f":0.12})", "NEEDS_INPUT",
       "could not be placed (2))", kRefused},
  });
}

// One friction coefficient of a power screw whose collar the question never names is the thread's;
// a collar named by one of its values alone is not solved as if it had no friction.
TEST(WordedValues, AScrewsOneFrictionIsTheThreads) {
  expect_answered({
      // a pitch of a thread of two starts is no lead: the lead is twice it
      {"Power screw, square thread, mean diameter 40 mm, pitch 8 mm, double start, coefficient 0.1, load 20 kN. "
       "Raising torque?",
       "power_screw_torque", R"({"F":"20 kN","dm":"40 mm","f":0.1})", "NEEDS_INPUT",
       "the question says 'double start': the lead is the pitch times the number of starts", kRefused},
      // the lead given as such counts the starts: F dm / 2 (l + pi f dm) / (pi dm - f l) with l = 16 mm
      {"Power screw, double-start, mean diameter 40 mm, lead 16 mm, coefficient 0.1, load 20 kN. Raising torque?",
       "power_screw_torque", R"({"F":"20 kN","dm":"40 mm","l":"16 mm","f":0.1})", "SOLVED", "T_raise",
       92.1022642393},
      // F dm / 2 (l + pi f dm) / (pi dm - f l) = 200 N m x 0.0248496 / 0.124764
      {"A power screw has mean diameter 40 mm, lead 6 mm, friction 0.15. Load 10 kN. Torque to raise?",
       "power_screw_torque", R"({"F":"10 kN","dm":"40 mm","l":"6 mm","f":0.15})", "SOLVED", "T_raise", 39.8345908271},
      // F dm / 2 (pi f dm - l) / (pi dm + f l) = 100 N m x 0.002854 / 0.0790398
      {"Power screw: load 8 kN, mean diameter 25 mm, lead 5 mm, coefficient of friction 0.1. Torque to lower the load?",
       "power_screw_torque", R"({"F":"8 kN","dm":"25 mm","l":"5 mm","f":0.1})", "SOLVED", "T_lower", 3.61081511337},
      // F l / (2 pi T_raise) with T_raise = 72.937 N m
      {"Screw jack lifting 20 kN, mean thread diameter 36 mm, lead 8 mm, coefficient of friction 0.13: efficiency?",
       "power_screw_torque", R"({"F":"20 kN","dm":"36 mm","l":"8 mm","f":0.13})", "SOLVED", "efficiency",
       0.349141346277},
      {"Power screw dm = 30 mm, l = 6 mm, F = 10 kN, f = 0.15, collar mean diameter 50 mm. Raising torque?",
       "power_screw_torque", R"({"F":"10 kN","dm":"30 mm","l":"6 mm","f":0.15,"dc":"50 mm"})", "NEEDS_INPUT",
       "it needs: fc; dc is given, and it is taken only with fc", kRefused},
      {"Power screw dm = 30 mm, l = 6 mm, F = 10 kN, f = 0.15, collar friction 0.2. Raising torque?",
       "power_screw_torque", R"({"F":"10 kN","dm":"30 mm","l":"6 mm","f":0.15,"fc":0.2})", "NEEDS_INPUT",
       "it needs: dc; fc is given, and it is taken only with dc", kRefused},
      // a collar said to have no friction takes no diameter: F dm / 2 (l + pi f dm) / (pi dm - f l)
      {"Power screw: mean diameter 30 mm, lead 6 mm, thread friction 0.1, load 10 kN, square thread, no collar "
       "friction. Torque to raise?",
       "power_screw_torque", R"({"F":"10 kN","dm":"30 mm","l":"6 mm","f":0.1,"fc":0.0})", "SOLVED", "T_raise",
       24.7065835817},
      // a collar named: the one friction may be the thread's, the collar's or both
      {"Power screw dm 30 mm, lead 6 mm, load 10 kN, friction 0.15, collar mean diameter 50 mm. Raising torque?",
       "power_screw_torque", R"({"F":"10 kN","dm":"30 mm","l":"6 mm","dc":"50 mm"})", "NEEDS_INPUT",
       "could not be placed (0.15)", kRefused},
  });
}

// An isolation is one less the transmissibility: "90% isolation" is TR = 0.1, never 0.9. A word of
// isolation before a value with a unit names no isolation ("isolation pads of 30 kN/m").
TEST(WordedValues, AnIsolationIsOneLessTheTransmissibility) {
  expect_answered({
      // k = m w^2 / (1 + 1/TR) = 200 kg x (157.08 rad/s)^2 / 11
      {"Machine of 200 kg running at 1500 rpm; design mounts for 90% isolation. Required stiffness?",
       "vibration_isolator_design", R"({"m":"200 kg","omega":"1500 rpm","TR":0.1})", "SOLVED", "k", 448618.381868},
      // 50 kg x (314.16 rad/s)^2 / (1 + 1/0.15)
      {"Isolate 85 % of the force from a 50 kg pump at 3000 rpm. Mount stiffness?", "vibration_isolator_design",
       R"({"m":"50 kg","omega":"3000 rpm","TR":0.15})", "SOLVED", "k", 643669.852245},
      {"Isolation efficiency 80%, m = 120 kg, omega = 100 rad/s. Find the isolator stiffness k.",
       "vibration_isolator_design", R"({"m":"120 kg","omega":"100 rad/s","TR":0.2})", "SOLVED", "k", 200000.0},
      // |X| = F0 / sqrt((k - m w^2)^2 + (c w)^2) at w = 151.84 rad/s
      {"A 40 kg motor at 1450 rpm on isolation pads of 30 kN/m, damping 200 N*s/m, unbalance force 100 N. Steady "
       "amplitude?",
       "forced_vibration_amplitude",
       R"({"m":"40 kg","c":"200 N*s/m","k":"30 kN/m","F0":"100 N","omega":"1450 rpm"})", "SOLVED", "X",
       0.000112010134092},
  });
}

// A natural frequency and the speed a machine runs at give the frequency ratio r = w / wn, a turn
// being 2 pi radians: 1200 rpm over 5 Hz is 20 Hz over 5 Hz.
TEST(WordedValues, AFrequencyRatioIsTheSpeedOverTheNaturalFrequency) {
  expect_answered({
      // TR = sqrt((1 + (2 zeta r)^2) / ((1 - r^2)^2 + (2 zeta r)^2)) = sqrt(1.64 / 225.64)
      {"An isolator has a natural frequency of 5 Hz and the machine runs at 1200 rpm. Damping ratio 0.1. "
       "Transmissibility?",
       "vibration_transmissibility", R"({"zeta":0.1,"r":4})", "SOLVED", "TR", 0.0852538260462},
      // undamped: 1 / (r^2 - 1) with r = 24 Hz / 8 Hz
      {"Natural frequency 8 Hz, running speed 1440 rpm, undamped mounts: transmissibility?",
       "vibration_transmissibility", R"({"zeta":0,"r":3})", "SOLVED", "TR", 0.125},
      {"A mount has a natural frequency of 4 Hz and no damping; the machine runs at 600 rpm. Transmissibility?",
       "vibration_transmissibility", R"({"zeta":0,"r":2.5})", "SOLVED", "TR", 0.190476190476},
      // (1 - sqrt(1.25 / 576.25)) in percent
      {"Machine at 3000 rpm on springs with fn = 10 Hz, zeta = 0.05: what percent isolation is achieved?",
       "vibration_transmissibility", R"({"zeta":0.05,"r":5})", "SOLVED", "isolation_percent", 95.3425356717},
  });
}

// A value written against a symbol that is no number is stated, not missing: the question is not
// solved (a default such as a = L or Kv = 1 is not put in its place), and the refusal quotes it.
TEST(WordedValues, AStatedValueThatIsNoNumberIsNotDropped) {
  expect_answered({
      {"L = 2 m, P = 3 kN, a = unknown, E = 200 GPa, I = 8e-6 m^4. Tip deflection of the cantilever?",
       "cantilever_point_load", R"({"L":"2 m","P":"3 kN","E":"200 GPa","I":"8e-6 m^4"})", "NEEDS_INPUT",
       "a = unknown, which is not a number", kRefused},
      {"Lewis bending stress: Wt = 2 kN, F = 40 mm, m = 3 mm, Y = 0.32, Kv = n/a. Tooth bending stress?",
       "lewis_gear_bending_stress", R"({"Wt":"2 kN","F":"40 mm","m":"3 mm","Y":0.32})", "NEEDS_INPUT",
       "Kv = n/a, which is not a number", kRefused},
      {"Free vibration: m = 2 kg, k = 800 N/m, c = 4 N*s/m, x0 = ?, v0 = 0.1 m/s, t = 0.5 s. Displacement at t?",
       "sdof_free_response", R"({"m":"2 kg","c":"4 N*s/m","k":"800 N/m","v0":"0.1 m/s","t":"0.5 s"})", "NEEDS_INPUT",
       "x0 = ?, which is not a number", kRefused},
      // an input the capability also gives is asked only by "?"; a value written against a name of
      // no input of the capability is a stated value all the same
      {"Bolt preload torque: M10 bolt, K = 0.2, F = n/a. Torque?", "bolt_preload_torque",
       R"({"K":0.2,"d":"10 mm"})", "NEEDS_INPUT", "F = n/a, which is not a number", kRefused},
      {"Bolt preload torque: M10 bolt, K = 0.2, clamp load = n/a. Torque?", "bolt_preload_torque",
       R"({"K":0.2,"d":"10 mm"})", "NEEDS_INPUT", "'clamp load = n/a' is not a number", kRefused},
      {"Thin-walled cylinder with p = 2 MPa, r = inf mm, t = 10 mm. Hoop stress?", "thin_walled_pressure_vessel",
       R"({"p":"2 MPa","t":"10 mm","shape":"cylinder"})", "NEEDS_INPUT", "r = inf mm, which is not a number", kRefused},
      // digits and points that make no number are quoted whole, never cut to the part after the points
      {"Cantilever L = 2..5 m, P = 3 kN, E = 200 GPa, I = 8e-6 m^4. Tip deflection?", "cantilever_point_load",
       R"({"P":"3 kN","E":"200 GPa","I":"8e-6 m^4"})", "NEEDS_INPUT", "L = 2..5 m, which is not a number", kRefused},
      // its exponent is no number either: the form is never prefilled with "6 m^4"
      {"Cantilever 2 m, tip load 4 kN, E = 200 GPa, I = 1..2e-6 m^4. Tip deflection?", "cantilever_point_load",
       R"({"L":"2 m","P":"4 kN","E":"200 GPa"})", "NEEDS_INPUT", "I = 1..2e-6 m^4, which is not a number", kRefused},
      {"Thin cylinder: p = 2 MPa, r = 500 mm, t = 1.2.5 mm. Hoop stress?", "thin_walled_pressure_vessel",
       R"({"p":"2 MPa","r":"500 mm","shape":"cylinder"})", "NEEDS_INPUT", "t = 1.2.5 mm, which is not a number",
       kRefused},
      // a symbol of another capability's input so written is still a stated value, whichever
      // capability reads the question: not solved as the principal stresses without the angle
      {"Plane stress transformation: sx = 80 MPa, sy = 20 MPa, txy = 30 MPa, theta = inf deg. Stress on the rotated "
       "plane?",
       "plane_stress_transformation", R"({"sx":"80 MPa","sy":"20 MPa","txy":"30 MPa"})", "NEEDS_INPUT",
       "theta = inf deg, which is not a number", kRefused},
      // shown as the spread-load beam, which places every other value stated
      {"Simply supported beam: L = 5 m, w = 4 kN/m, P = ?, E = 200 GPa, I = 1e-5 m^4. Maximum bending moment?",
       "simply_supported_beam_udl", R"({"L":"5 m","w":"4 kN/m","E":"200 GPa","I":"1e-5 m^4"})", "NEEDS_INPUT",
       "P = ?, which is not a number", kRefused},
      // named by the words of the input's meaning, with or without "=": not missing, not defaulted
      {"Thick-walled cylinder: internal pressure 100 MPa, external pressure unknown, inner radius 50 mm, outer radius "
       "100 mm. Hoop stress at the bore?",
       "thick_walled_cylinder", R"({"pi":"100 MPa","a":"50 mm","b":"100 mm"})", "NEEDS_INPUT",
       "('external pressure unknown' is not a number), so no value is read for po", kRefused},
      {"Shrink fit: radial interference 0.03 mm, interface radius 40 mm, hub outer radius 80 mm, E = 200 GPa, bore "
       "radius = unknown. Contact pressure?",
       "shrink_fit_pressure", R"({"delta":"0.03 mm","R":"40 mm","ro":"80 mm","E":"200 GPa"})", "NEEDS_INPUT",
       "('bore radius = unknown' is not a number), so no value is read for ri", kRefused},
      {"Belt drive: T1 = 2 kN, m = 0.5 kg/m, the belt speed is TBD, mu = 0.3, wrap angle 170 deg. Power transmitted?",
       "belt_drive_power", R"({"T1":"2 kN","m":"0.5 kg/m","mu":0.3,"theta":"170 deg"})", "NEEDS_INPUT",
       "('belt speed is TBD' is not a number), so no value is read for v", kRefused},
      // a unit or "=" after the word shows it stands for the value; a "?" set apart in a list does too
      {"A cantilever of length = inf m carries an end load P = 2 kN. E = 200 GPa, I = 8e6 mm^4. Find the deflection "
       "at the free end.",
       "cantilever_point_load", R"({"P":"2 kN","E":"200 GPa","I":"8e6 mm^4"})", "NEEDS_INPUT",
       "('cantilever of length = inf m' is not a number), so no value is read for L", kRefused},
      {"Simply supported beam, span unknown m, central point load 10 kN, E = 200 GPa, I = 5e6 mm^4. Maximum "
       "deflection?",
       "simply_supported_beam_point_load", R"({"P":"10 kN","E":"200 GPa","I":"5e6 mm^4"})", "NEEDS_INPUT",
       "('span unknown m' is not a number), so no value is read for L", kRefused},
      {"Thick cylinder: inner radius 50 mm, outer radius ?, internal pressure 40 MPa, external pressure 0. Find the "
       "hoop stress at the bore.",
       "thick_walled_cylinder", R"({"pi":"40 MPa","po":"0 Pa","a":"50 mm"})", "NEEDS_INPUT",
       "('outer radius ?' is not a number), so no value is read for b", kRefused},
      // digits that make no number are quoted whatever the capability: the one shown is the one whose
      // values the question states, never one that places none of them
      {"shaft diameter 40 mm, torque 3.5.1 kN*m, shear stress?", "solid_shaft_torsion", R"({"d":"40 mm"})",
       "NEEDS_INPUT", "('torque 3.5.1 kN*m' is not a number), so no value is read for T", kRefused},
      {"Solid shaft 60 mm diameter carrying a torque of 1.2.3 kN m. Shear stress?", "solid_shaft_torsion",
       R"({"d":"60 mm"})", "NEEDS_INPUT", "('carrying a torque of 1.2.3 kN m' is not a number), so no value is read for T",
       kRefused},
      // a decimal comma or a thousands mark: no number, never the digits after the comma
      {"A solid steel shaft, 1.5 m long, 0.05 m diameter, G = 80 GPa, transmits a torque of 2,5 kN m. Angle of twist?",
       "solid_shaft_torsion", R"({"d":"0.05 m","L":"1.5 m","G":"80 GPa"})", "NEEDS_INPUT",
       "('transmits a torque of 2,5 kN m' could be 2.5, written with a decimal comma), so no value is read for T", kRefused},
      {"Solid shaft d = 50 mm, L = 1 m, G = 80 GPa, T = 1,200 N m. Max shear stress?", "solid_shaft_torsion",
       R"({"d":"50 mm","L":"1 m","G":"80 GPa"})", "NEEDS_INPUT", "T = 1,200 N m, which could be 1200 or 1.200", kRefused},
      {"Cantilever 2 m, P = 5 kN, E = 200 GPa, I = 1,250,000 mm^4. Tip deflection?", "cantilever_point_load",
       R"({"L":"2 m","P":"5 kN","E":"200 GPa"})", "NEEDS_INPUT",
       "I = 1,250,000 mm^4, which could be one number or several", kRefused},
      // an output's symbol written so asks for it: F = T/(K d) = 40 / (0.2 x 0.012)
      {"Bolt: T = 40 N*m, K = 0.2, d = 12 mm, F = ?", "bolt_preload_torque", R"({"K":0.2,"d":"12 mm","T":"40 N*m"})",
       "SOLVED", "F", 16666.6666667},
      // ... and so does the first part of an output's symbol, with the capability's name: n_tresca = 300 / 141.4
      {"Tresca: sx = 100 MPa, sy = 0, txy = 50 MPa, Sy = 300 MPa. n = ?", "yield_criteria_safety_factor",
       R"({"Sy":"300 MPa","sx":"100 MPa","sy":"0 MPa","txy":"50 MPa"})", "SOLVED", "n_tresca", 2.12132034355},
  });
}

// The words bound to a value name the quantity it is: a value named another quantity than an
// input's is converted by a relation the model states, with a note, or goes to no input and the
// refusal quotes its words. Its unit alone never places it.
TEST(WordedValues, AValueIsTheQuantityItsOwnWordsName) {
  expect_answered({
      // a bending moment is no torque, though both are newton metres
      {"Solid shaft 50 mm diameter, bending moment 1.2 kN·m, length 1 m, G 80 GPa. Shear stress?", "solid_shaft_torsion",
       R"({"d":"50 mm","L":"1 m","G":"80 GPa"})", "NEEDS_INPUT", "'bending moment 1.2 kN*m' is the bending moment M",
       kRefused},
      // a shear stress is no mean normal stress: the Goodman line takes sigma_m, not tau_m
      {"Goodman: alternating bending stress 80 MPa, mean torsional shear 60 MPa, Se 250 MPa, Sut 700 MPa. Safety "
       "factor?",
       "goodman_fatigue_safety_factor", R"({"sa":"80 MPa","Se":"250 MPa","Sut":"700 MPa"})", "NEEDS_INPUT",
       "'torsional shear 60 MPa' is the shear stress tau", kRefused},
      {"Goodman: alternating stress 80 MPa, mean shear stress 60 MPa, Se 250 MPa, Sut 700 MPa. Safety factor?",
       "goodman_fatigue_safety_factor", R"({"sa":"80 MPa","Se":"250 MPa","Sut":"700 MPa"})", "NEEDS_INPUT",
       "'shear stress 60 MPa' is the shear stress tau", kRefused},
      // F0 = 300 N: X = 300 / sqrt((60000 - 25 x 30^2)^2 + (150 x 30)^2)
      {"A 25 kg mass on a spring of 60 kN/m with damping 150 N*s/m is driven by a harmonic force 600 N peak-to-peak "
       "at 30 rad/s. Steady-state amplitude?",
       "forced_vibration_amplitude", R"({"m":"25 kg","c":"150 N*s/m","k":"60 kN/m","F0":"300 N","omega":"30 rad/s"})",
       "SOLVED", "X_mm", 7.9430147079},
      // delta = 0.03 mm, R = 40 mm, ro = 80 mm: p = E delta (ro^2 - R^2) / (2 R ro^2)
      {"A solid 80 mm shaft is pressed into a hub of 160 mm outside diameter with a diametral interference of "
       "0.06 mm, E = 200 GPa. Interface pressure?",
       "shrink_fit_pressure", R"({"delta":"0.03 mm","R":"40 mm","ro":"80 mm","E":"200 GPa"})", "SOLVED", "p_MPa", 56.25},
      // r = 60 mm, half the stroke
      {"What is the slider velocity when a slider-crank with a 120 mm stroke and a 400 mm connecting rod runs at "
       "3000 rpm and the crank angle is 60 degrees?",
       "slider_crank_kinematics", R"({"r":"60 mm","l":"400 mm","theta":"60 deg","omega":"3000 rpm"})", "SOLVED", "v",
       -17.5589716103},
      // sa = 120 MPa: n = 1 / (120/300 + 60/800)
      {"Goodman: bending stress range 240 MPa, mean stress 60 MPa, Se = 300 MPa, Sut = 800 MPa. Safety factor?",
       "goodman_fatigue_safety_factor", R"({"sa":"120 MPa","sm":"60 MPa","Se":"300 MPa","Sut":"800 MPa"})", "SOLVED",
       "n_fatigue", 2.10526315789},
      // J = 2 I for a round section: I = 1e-6 m^4, tip deflection P L^3 / (3 E I)
      {"A cantilever of solid round bar (polar moment of inertia 2e-6 m^4) is 1.5 m long with 2 kN at the tip, "
       "E = 200 GPa. Tip deflection?",
       "cantilever_point_load", R"({"L":"1.5 m","P":"2 kN","E":"200 GPa","I":"1e-6 m^4"})", "SOLVED", "tip_deflection_mm",
       11.25},
      // a relation's words written apart, after the value, after a comma or with words between its own
      {"A 40 kg mass on a spring of 80 kN/m with a damper of 400 N s/m is driven by a harmonic force of 1.2 kN peak "
       "to peak at 50 rad/s. What is the steady-state amplitude?",
       "forced_vibration_amplitude", R"({"m":"40 kg","c":"400 N*s/m","k":"80 kN/m","F0":"600 N","omega":"50 rad/s"})",
       "SOLVED", "X_mm", 21.213203435596427},
      {"A spring-mass system (m = 15 kg, k = 20 kN/m, c = 120 N*s/m) is driven at 30 rad/s; the driving force is "
       "400 N, peak to peak. Amplitude of the motion?",
       "forced_vibration_amplitude", R"({"m":"15 kg","c":"120 N*s/m","k":"20 kN/m","F0":"200 N","omega":"30 rad/s"})",
       "SOLVED", "X_mm", 26.916657110320486},
      {"Shrink fit of a solid steel shaft of 50 mm diameter into a hub of 100 mm outer diameter, E = 200 GPa, with "
       "0.04 mm interference measured on the diameter. Interface pressure?",
       "shrink_fit_pressure", R"({"delta":"0.02 mm","R":"25 mm","ro":"50 mm","E":"200 GPa"})", "SOLVED", "p_MPa",
       60.000000000000014},
      // the phrase written on both sides of its value: delta = 0.05 mm, R = 50 mm, ro = 100 mm
      {"Shrink fit: shaft of 100 mm diameter, hub 200 mm OD, interference 0.1 mm diametral, E = 200 GPa. Pressure?",
       "shrink_fit_pressure", R"({"delta":"0.05 mm","R":"50 mm","ro":"100 mm","E":"200 GPa"})", "SOLVED", "p_MPa",
       75.0},
      // the name goes on in a complement before its value, at the start of the question: sa = 100 MPa,
      // n = 1 / (100/250 + 100/600); sa = 90 MPa, n = 1 / (90/250 + 120/700)
      {"Range of stress 200 MPa about a mean of 100 MPa; Se = 250 MPa, Sut = 600 MPa. Goodman safety factor?",
       "goodman_fatigue_safety_factor", R"({"sa":"100 MPa","sm":"100 MPa","Se":"250 MPa","Sut":"600 MPa"})", "SOLVED",
       "n_fatigue", 1.76470588235},
      {"The range of stress is 180 MPa and the mean stress 120 MPa; Se = 250 MPa, Sut = 700 MPa. Goodman safety "
       "factor?",
       "goodman_fatigue_safety_factor", R"({"sa":"90 MPa","sm":"120 MPa","Se":"250 MPa","Sut":"700 MPa"})", "SOLVED",
       "n_fatigue", 1.88172043011},
      // r = 60 mm: x = 60 cos 30 + sqrt(300^2 - 60^2 sin^2 30) mm
      {"Stroke of the piston 120 mm, connecting rod 300 mm, crank angle 30 degrees, 1000 rpm. Slider position?",
       "slider_crank_kinematics", R"({"r":"60 mm","l":"300 mm","theta":"30 deg","omega":"1000 rpm"})", "SOLVED", "x",
       0.350457755359},
      // the name written as a label, ended by a colon or a dash: sa = 100 MPa, n = 1 / (100/250 + 50/600);
      // sa = 120 MPa, n = 1 / (120/300 + 60/800); F0 = 300 N as above; r = 60 mm as above
      {"Range of stress: 200 MPa, mean stress: 50 MPa, endurance limit: 250 MPa, Sut: 600 MPa. Goodman safety "
       "factor?",
       "goodman_fatigue_safety_factor", R"({"sa":"100 MPa","sm":"50 MPa","Se":"250 MPa","Sut":"600 MPa"})", "SOLVED",
       "n_fatigue", 2.06896551724},
      {"Stress range - 240 MPa, mean stress 60 MPa, Se = 300 MPa, Sut = 800 MPa. Goodman safety factor?",
       "goodman_fatigue_safety_factor", R"({"sa":"120 MPa","sm":"60 MPa","Se":"300 MPa","Sut":"800 MPa"})", "SOLVED",
       "n_fatigue", 2.10526315789},
      {"Range of force: 600 N, m = 25 kg, k = 60 kN/m, c = 150 N*s/m, 30 rad/s. Steady-state amplitude?",
       "forced_vibration_amplitude", R"({"m":"25 kg","c":"150 N*s/m","k":"60 kN/m","F0":"300 N","omega":"30 rad/s"})",
       "SOLVED", "X_mm", 7.9430147079},
      {"Stroke - 120 mm, connecting rod 300 mm, crank angle 30 degrees, 1000 rpm. Slider position?",
       "slider_crank_kinematics", R"({"r":"60 mm","l":"300 mm","theta":"30 deg","omega":"1000 rpm"})", "SOLVED", "x",
       0.350457755359},
      // delta = 0.03 mm, R = 40 mm, ro = 80 mm: p = E delta (ro^2 - R^2) / (2 R ro^2)
      {"Diametral interference - 0.06 mm; solid shaft radius 40 mm; hub outer radius 80 mm; E = 200 GPa. Interface "
       "pressure?",
       "shrink_fit_pressure", R"({"delta":"0.03 mm","R":"40 mm","ro":"80 mm","E":"200 GPa"})", "SOLVED", "p_MPa", 56.25},
      // the piston's travel is the stroke: r = 75 mm; a = d2x/dt2 of x = r cos t + sqrt(l^2 - r^2 sin^2 t)
      {"Slider crank: piston travel 150 mm, connecting rod 300 mm, theta 45 degrees, 2000 rpm. Slider acceleration?",
       "slider_crank_kinematics", R"({"r":"75 mm","l":"300 mm","theta":"45 deg","omega":"2000 rpm"})", "SOLVED", "a",
       -2339.765926894465},
      // "peak" of "peak to peak" names no maximum: sa = 80 MPa, sm = 50 MPa
      {"Soderberg: the bending stress is 160 MPa peak to peak about a mean stress of 50 MPa, Se 220 MPa, Sy 400 MPa. "
       "Fatigue safety factor?",
       "soderberg_fatigue_safety_factor", R"({"sa":"80 MPa","sm":"50 MPa","Se":"220 MPa","Sy":"400 MPa"})", "SOLVED",
       "n_fatigue", 2.046511627906977},
      // the slider's range of motion is the stroke: r = 75 mm
      {"The slider of a slider-crank has a range of motion of 150 mm; the connecting rod is 300 mm long, the crank is "
       "at 40 degrees and turns at 1800 rpm. Slider velocity?",
       "slider_crank_kinematics", R"({"r":"75 mm","l":"300 mm","theta":"40 deg","omega":"1800 rpm"})", "SOLVED", "v",
       -10.85040977529868},
      // the words before "a 30 kg mass" name the asked result, and the value sizes the mass
      {"Steady-state amplitude of a 30 kg mass, k = 90 kN/m, c = 600 N s/m, force amplitude 400 N at 45 rad/s?",
       "forced_vibration_amplitude", R"({"m":"30 kg","c":"600 N*s/m","k":"90 kN/m","F0":"400 N","omega":"45 rad/s"})",
       "SOLVED", "X_mm", 10.048594114563937},
      // a word of a relation inside another quantity's name is that quantity's: a mean radius is no inner
      // radius, and no "mean" either
      {"Thin cylinder with a mean radius of 400 mm and a wall 10 mm thick under 2 MPa internal pressure. Hoop stress?",
       "thin_walled_pressure_vessel", R"({"p":"2 MPa","t":"10 mm","shape":"cylinder"})", "NEEDS_INPUT",
       "'mean radius of 400 mm' is the mean radius), so no value is read for r", kRefused},
      {"A disc clutch has friction faces with mean diameter 150 mm; axial force 4 kN, friction 0.3, uniform wear. "
       "Torque capacity?",
       "disc_clutch_torque", R"({"F":"4 kN","f":0.3,"model":"uniform wear"})", "NEEDS_INPUT",
       "'mean diameter 150 mm' is the mean diameter", kRefused},
      // an outside diameter is no mean coil diameter: D = 54 mm - 6 mm
      {"A helical spring is coiled from 6 mm wire to an outside diameter of 54 mm with 10 active coils; G = 79.3 GPa, "
       "axial load 200 N. What is the spring rate?",
       "helical_compression_spring", R"({"d":"6 mm","D":"48 mm","Na":10,"G":"79.3 GPa","F":"200 N"})", "SOLVED", "k",
       11616.2109375},
      // "in the range of" names no range: k = m omega^2 / (1 + 1/TR)
      {"Isolator for a 120 kg compressor running in the range of 1450 rpm; target transmissibility 0.15. Required "
       "stiffness?",
       "vibration_isolator_design", R"({"m":"120 kg","omega":"1450 rpm","TR":0.15})", "SOLVED", "k", 360884.230492},
      {"A cantilever 2 m long carries 4 kN at its free end; modulus of rigidity 77 GPa, I = 6e-6 m^4. Tip deflection?",
       "cantilever_point_load", R"({"L":"2 m","P":"4 kN","I":"6e-6 m^4"})", "NEEDS_INPUT",
       "'modulus of rigidity 77 GPa' is the shear modulus G), so no value is read for E", kRefused},
      {"Cantilever beam, L = 1.5 m, point load 3 kN at the end, I = 4e-6 m^4, modulus of elasticity in shear 79 GPa. "
       "Tip deflection?",
       "cantilever_point_load", R"({"L":"1.5 m","P":"3 kN","I":"4e-6 m^4"})", "NEEDS_INPUT",
       "'modulus of elasticity in shear 79 GPa' is the shear modulus G", kRefused},
      {"Solid shaft: d = 50 mm, L = 1.2 m, T = 1 kN*m, Young's modulus 210 GPa. Angle of twist?", "solid_shaft_torsion",
       R"({"T":"1 kN*m","d":"50 mm","L":"1.2 m"})", "NEEDS_INPUT",
       "'Young's modulus 210 GPa' is the Young's modulus E), so no value is read for G", kRefused},
      // a symbol this capability does not take, named by the quantity it stands for
      {"Cantilever: L = 2 m, P = 5 kN, I = 8e-6 m^4, G = 80 GPa. Tip deflection?", "cantilever_point_load",
       R"({"L":"2 m","P":"5 kN","I":"8e-6 m^4"})", "NEEDS_INPUT",
       "'G = 80 GPa' is the shear modulus G), so no value is read for E", kRefused},
      // "r" in millimetres is any radius, never another capability's crank radius: here the circle's,
      // so d = 2 r and I = pi d^4 / 64
      {"Second moment of area of a circle with r = 25 mm?", "circular_section_properties", R"({"d":"50 mm"})",
       "SOLVED", "I", 3.0679615757712826e-07},
      {"Simply supported beam, span 5 m, uniform load 8 kN/m, E = 200 GPa, polar moment of inertia 3e-5 m^4. Maximum "
       "deflection?",
       "simply_supported_beam_udl", R"({"L":"5 m","w":"8 kN/m","E":"200 GPa"})", "NEEDS_INPUT",
       "'polar moment of inertia 3e-5 m^4' is the polar moment of inertia J), so no value is read for I", kRefused},
      // the tight side's tension is the capstan's result T1, never its slack-side input T2; and the
      // question is the capstan's asked backwards, not a belt drive's power that needs a mass and speed
      {"Belt on a pulley, tight side 1200 N, coefficient of friction 0.3, wrap angle 180 degrees. Slack side tension?",
       "belt_friction_capstan", R"({"mu":0.3,"theta":"180 deg"})", "NEEDS_INPUT",
       "('tight side 1200 N' is the tight-side tension T1), so no value is read for T2; the asked quantity is the input "
       "T2)",
       kRefused},
      {"Rope on a drum: the taut side pulls 5 kN, friction 0.3, wrap 270 deg. What is the slack side tension?",
       "belt_friction_capstan", R"({"mu":0.3,"theta":"270 deg"})", "NEEDS_INPUT",
       "'taut side pulls 5 kN' is the tight-side tension T1), so no value is read for T2", kRefused},
      {"A belt has 400 N on the slack side; mu = 0.3 and the wrap is 180 degrees. Tension on the tight side?",
       "belt_friction_capstan", R"({"T2":"400 N","mu":0.3,"theta":"180 deg"})", "SOLVED", "T1", 1026.53295808},
  });
}

// A maximum and a minimum stated together are an amplitude, half their difference, and a mean, half
// their sum, of the quantity the clause names; a maximum alone is taken as written.
TEST(WordedValues, AMaximumAndAMinimumAreAnAmplitudeAndAMean) {
  expect_answered({
      // a value of both signs about a stated mean is the amplitude: 1 / (120/240 + 80/640)
      {"Goodman: amplitude of the bending stress ±120 MPa about a mean of 80 MPa, Se 240 MPa, Sut 640 MPa. Safety "
       "factor?",
       "goodman_fatigue_safety_factor", R"({"sa":"120 MPa","sm":"80 MPa","Se":"240 MPa","Sut":"640 MPa"})", "SOLVED",
       "n_fatigue", 1.6},
      // fully reversed: the amplitude about no mean, 200 / 180
      {"Goodman: fully reversed stress of 180 MPa, no mean stress, Se 200 MPa, Sut 600 MPa. n?",
       "goodman_fatigue_safety_factor", R"({"sa":"180 MPa","sm":"0 Pa","Se":"200 MPa","Sut":"600 MPa"})", "SOLVED",
       "n_fatigue", 1.11111111111},
      {"Fully reversed bending stress of 180 MPa; Se 200 MPa, Sut 600 MPa. Goodman factor of safety?",
       "goodman_fatigue_safety_factor", R"({"sa":"180 MPa","sm":"0 Pa","Se":"200 MPa","Sut":"600 MPa"})", "SOLVED",
       "n_fatigue", 1.11111111111},
      // "fully reversed" and a mean stress contradict each other: the mean is not read
      {"Goodman: fully reversed alternating stress 100 MPa with a mean stress of 50 MPa, Se 200 MPa, Sut 600 MPa. n?",
       "goodman_fatigue_safety_factor", R"({"sa":"100 MPa","sm":"0 Pa","Se":"200 MPa","Sut":"600 MPa"})",
       "NEEDS_INPUT", "'mean stress of 50 MPa'", kRefused},
      // sa = 200, sm = 100: n = 1 / (200/280 + 100/520)
      {"Soderberg: maximum stress 300 MPa, minimum stress -100 MPa, endurance limit Se 280 MPa, yield strength "
       "520 MPa. Find the fatigue safety factor.",
       "soderberg_fatigue_safety_factor", R"({"sa":"200 MPa","sm":"100 MPa","Se":"280 MPa","Sy":"520 MPa"})", "SOLVED",
       "n_fatigue", 1.10303030303},
      {"The stress in a bracket cycles between 20 MPa and 180 MPa. With Se = 150 MPa and Sut = 550 MPa, what is the "
       "Gerber fatigue safety factor?",
       "gerber_fatigue_safety_factor", R"({"sa":"80 MPa","sm":"100 MPa","Se":"150 MPa","Sut":"550 MPa"})", "SOLVED",
       "n_fatigue", 1.69658643418},
      // sa = sm = 200 MPa: Nf = ((200 / (1 - 200/900)) / 900)^(1/-0.1) / 2
      {"Morrow mean-stress correction: the stress goes from 0 to a maximum of 400 MPa, fatigue strength coefficient "
       "900 MPa, exponent b = -0.1. Cycles to failure?",
       "fatigue_life_mean_stress_correction",
       R"({"sa":"200 MPa","sm":"200 MPa","sf":"900 MPa","b":-0.1,"method":"morrow"})", "SOLVED", "Nf", 137927.367676},
      {"Modified Goodman: the alternating load gives stresses between -60 MPa and 140 MPa; fully corrected endurance "
       "limit 170 MPa, ultimate tensile strength 480 MPa. What is the safety factor against fatigue?",
       "goodman_fatigue_safety_factor", R"({"sa":"100 MPa","sm":"40 MPa","Se":"170 MPa","Sut":"480 MPa"})", "SOLVED",
       "n_fatigue", 1.48905109489},
      // each pair to the amplitude and mean its clause names: Ma 200, Mm 400, Ta 50, Tm 100 N m
      {"Shaft fatigue: d = 40 mm, the bending moment fluctuates between 200 N*m and 600 N*m and the torque varies "
       "from 50 N*m to 150 N*m, Kf = 1.8, Kfs = 1.5, Se = 250 MPa, Sut = 700 MPa. Fatigue safety factor?",
       "shaft_fatigue_safety_factor",
       R"({"d":"40 mm","Ma":"200 N*m","Mm":"400 N*m","Ta":"50 N*m","Tm":"100 N*m","Kf":1.8,"Kfs":1.5,"Se":"250 MPa","Sut":"700 MPa"})",
       "SOLVED", "n_fatigue", 2.50482959893},
      // a word after a value gives its sign: sa = 100, sm = -50 MPa; Nf = ((100 / (1 + 50/900)) / 900)^-10 / 2
      {"Morrow correction: the stress cycles from 50 MPa tension to 150 MPa compression, fatigue strength coefficient "
       "900 MPa, b = -0.1. Cycles to failure?",
       "fatigue_life_mean_stress_correction",
       R"({"sa":"100 MPa","sm":"-50 MPa","sf":"900 MPa","b":-0.1,"method":"morrow"})", "SOLVED", "Nf", 2993684696.19},
      // the two named together, their values in the same order
      {"Goodman: maximum and minimum stresses of 300 and 100 MPa; Se = 250 MPa, Sut = 700 MPa. Safety factor?",
       "goodman_fatigue_safety_factor", R"({"sa":"100 MPa","sm":"200 MPa","Se":"250 MPa","Sut":"700 MPa"})", "SOLVED",
       "n_fatigue", 1.45833333333},
      {"Goodman: smax = 300 MPa and smin = 100 MPa, Se = 250 MPa, Sut = 700 MPa. Safety factor?",
       "goodman_fatigue_safety_factor", R"({"sa":"100 MPa","sm":"200 MPa","Se":"250 MPa","Sut":"700 MPa"})", "SOLVED",
       "n_fatigue", 1.45833333333},
      // both signs: fully reversed, the mean zero
      {"Goodman: fully reversed stress of +/-150 MPa, Se = 250 MPa, Sut = 700 MPa. Safety factor?",
       "goodman_fatigue_safety_factor", R"({"sa":"150 MPa","sm":"0 MPa","Se":"250 MPa","Sut":"700 MPa"})", "SOLVED",
       "n_fatigue", 1.66666666667},
      // one extreme with a range, an amplitude or a mean: the other two follow; a lone extreme is no mean
      {"Goodman analysis: stress range 250 MPa, minimum stress 20 MPa, Se = 240 MPa, Sut = 690 MPa. Safety factor?",
       "goodman_fatigue_safety_factor", R"({"sa":"125 MPa","sm":"145 MPa","Se":"240 MPa","Sut":"690 MPa"})", "SOLVED",
       "n_fatigue", 1.36802973978},
      {"Goodman: alternating stress 100 MPa, maximum stress 300 MPa, Se = 240 MPa, Sut = 690 MPa. Safety factor?",
       "goodman_fatigue_safety_factor", R"({"sa":"100 MPa","sm":"200 MPa","Se":"240 MPa","Sut":"690 MPa"})", "SOLVED",
       "n_fatigue", 1.41538461538},
      {"Goodman: mean stress 120 MPa and maximum stress 200 MPa, Se = 240 MPa, Sut = 690 MPa. Safety factor?",
       "goodman_fatigue_safety_factor", R"({"sa":"80 MPa","sm":"120 MPa","Se":"240 MPa","Sut":"690 MPa"})", "SOLVED",
       "n_fatigue", 1.97142857143},
      // the largest amplitude is no peak of the cycle: 90 MPa is never read as a maximum 30 MPa above the mean
      {"Goodman: maximum alternating stress 90 MPa, mean 60 MPa, Se = 200 MPa, Sut = 600 MPa. n?",
       "goodman_fatigue_safety_factor", R"({"sm":"60 MPa","Se":"200 MPa","Sut":"600 MPa"})", "NEEDS_INPUT",
       "'maximum alternating stress 90 MPa'", kRefused},
      {"Goodman: peak amplitude 90 MPa, mean 60 MPa, Se = 200 MPa, Sut = 600 MPa. n?", "goodman_fatigue_safety_factor",
       R"({"sm":"60 MPa","Se":"200 MPa","Sut":"600 MPa"})", "NEEDS_INPUT", "'amplitude 90 MPa'", kRefused},
      // a capability with no mean takes extremes on either side of zero as its amplitude: F0 = 400 N
      {"Forced vibration: m = 20 kg, k = 30 kN/m, c = 100 N*s/m, the force varies between -400 N and +400 N at "
       "20 rad/s. Amplitude?",
       "forced_vibration_amplitude", R"({"m":"20 kg","c":"100 N*s/m","k":"30 kN/m","F0":"400 N","omega":"20 rad/s"})",
       "SOLVED", "X_mm", 18.1071492085},
      // the peak of a harmonic force alone is its amplitude
      {"A 20 kg mass on a 50 kN/m spring with damping 200 N*s/m is excited by a harmonic force with a maximum of "
       "300 N at 40 rad/s. Amplitude?",
       "forced_vibration_amplitude", R"({"m":"20 kg","c":"200 N*s/m","k":"50 kN/m","F0":"300 N","omega":"40 rad/s"})",
       "SOLVED", "X_mm", 15.230192477},
  });
}

// A whole shared equally by parts is each part's value divided by their number where the question
// asks for each part; where it does not, the whole is read as no part's value.
TEST(WordedValues, AWholeSharedEquallyIsDividedForEachPart) {
  expect_answered({
      // F = 48 kN / 3 = 16 kN: T = 0.2 x 16 kN x 16 mm
      {"Total tightening force 48 kN shared equally by three bolts, M16, K 0.2: torque for each bolt?",
       "bolt_preload_torque", R"({"K":0.2,"d":"16 mm","F":"16 kN"})", "SOLVED", "T", 51.2},
      {"A flange joint has a total clamping force of 48 kN shared equally by four M12 bolts, nut factor K = 0.2. "
       "Tightening torque for each bolt?",
       "bolt_preload_torque", R"({"K":0.2,"d":"12 mm","F":"12 kN"})", "SOLVED", "T", 28.8},
      // F = 300 N per spring: k = G d^4 / (8 D^3 Na), deflection F / k
      {"Two identical helical springs side by side share a 600 N load equally. Each has wire diameter 5 mm, mean "
       "coil diameter 40 mm, 10 active coils, G = 80 GPa. Deflection of each spring?",
       "helical_compression_spring", R"({"d":"5 mm","D":"40 mm","Na":10,"G":"80 GPa","F":"300 N"})", "SOLVED",
       "deflection_mm", 30.72},
      // the parts counted in a word of their own, and a verb that carries the whole: F = 40 kN / 4
      {"A four-bolt flange carries a total load of 40 kN equally; M12 bolts, K = 0.2. Tightening torque per bolt?",
       "bolt_preload_torque", R"({"K":0.2,"d":"12 mm","F":"10 kN"})", "SOLVED", "T", 24.0},
      {"Four bolts carry the total clamping load of 40 kN; M12, K = 0.2. Tightening torque for each bolt?",
       "bolt_preload_torque", R"({"K":0.2,"d":"12 mm","F":"10 kN"})", "SOLVED", "T", 24.0},
      // a value given for each of parts counted elsewhere, on an input they add up to: k = 3 x 60 kN/m
      {"A 900 kg press sits on 3 identical isolators; the stiffness per isolator is 60 kN/m. Natural frequency in Hz?",
       "sdof_natural_frequency", R"({"m":"900 kg","k":"180 kN/m"})", "SOLVED", "f_n", 2.25079079039},
      // a value said of each part is that part's
      {"Four bolts each carry 12 kN; M12, K = 0.2. Tightening torque for each bolt?", "bolt_preload_torque",
       R"({"K":0.2,"d":"12 mm","F":"12 kN"})", "SOLVED", "T", 28.8},
      {"A total clamping force of 48 kN is shared equally by 4 bolts, M12, K = 0.2. Tightening torque?",
       "bolt_preload_torque", R"({"K":0.2,"d":"12 mm"})", "UNRECOGNIZED_FORMAT",
       "the question gives '48 kN is shared equally by 4 bolts' but does not ask for one of the bolts", kRefused},
  });
}

// Only the value the sharing words name is divided: each shaft turns at the speed given, each bolt
// has the diameter given.
TEST(WordedValues, OnlyTheSharedWholeIsDivided) {
  expect_answered({
      // P = 10 kW at 1200 rpm: T = 79.577 N*m, d = (16 T / (pi tau))^(1/3)
      {"Power of 20 kW is shared equally between two shafts running at 1200 rpm; tau_allow = 50 MPa. Diameter of each "
       "shaft?",
       "shaft_power_transmission", R"({"P":"10 kW","n":"1200 rpm","tau_allow":"50 MPa"})", "SOLVED", "d_min_mm",
       20.087693837},
      // T = 20 kW / (900 x 2 pi / 60)
      {"Two identical shafts share 40 kW equally at 900 rpm, allowable shear 45 MPa. Torque in each shaft?",
       "shaft_power_transmission", R"({"P":"20 kW","n":"900 rpm","tau_allow":"45 MPa"})", "SOLVED", "T",
       212.206590789},
      // T = 0.2 x 15 kN x 20 mm
      {"A total load of 60 kN shared equally by four bolts of 20 mm diameter, K = 0.2. Tightening torque per bolt?",
       "bolt_preload_torque", R"({"K":0.2,"d":"20 mm","F":"15 kN"})", "SOLVED", "T", 60.0},
      // the speed is no whole the parts share, and the stiffness asked of one is the whole's
      {"A 600 kg compressor runs at 1200 rpm on 4 isolators. For a transmissibility of 0.05, what stiffness does each "
       "isolator need?",
       "vibration_isolator_design", R"({"m":"600 kg","omega":"1200 rpm","TR":0.05})", "UNRECOGNIZED_FORMAT",
       "but k is the required total stiffness of them all", kRefused},
  });
}

// An output that is by its meaning the whole of the parts is no answer for one of them.
TEST(WordedValues, AWholeResultIsNotGivenForEachPart) {
  expect_answered({
      {"A 400 kg machine is mounted on four identical springs; forcing frequency 1500 rpm, target transmissibility "
       "0.1. Stiffness of each spring?",
       "vibration_isolator_design", R"({"m":"400 kg","omega":"1500 rpm","TR":0.1})", "UNRECOGNIZED_FORMAT",
       "the question asks for one of the parts it counts ('four identical springs'), but k is the required total "
       "stiffness of them all",
       kRefused},
      {"A 1200 kg machine on six isolators, 900 rpm, TR = 0.2: stiffness of one isolator?", "vibration_isolator_design",
       R"({"m":"1200 kg","omega":"900 rpm","TR":0.2})", "UNRECOGNIZED_FORMAT",
       "but k is the required total stiffness of them all", kRefused},
      // asked of none of them, the total is the answer: k = m omega^2 / (1 + 1 / TR)
      {"A machine of mass 400 kg sits on four springs, forcing at 1500 rpm, TR 0.1. Required stiffness?",
       "vibration_isolator_design", R"({"m":"400 kg","omega":"1500 rpm","TR":0.1})", "SOLVED", "k", 897236.763735},
      // a capability that takes the mounts together ("total stiffness of the mounts") gives the force
      // they all transmit, not one mount's
      {"A 150 kg machine on four equal mounts, total stiffness 400 kN/m, c = 1500 N*s/m, has an unbalanced mass of "
       "0.5 kg at 100 mm eccentricity, running at 1200 rpm. Force transmitted to each mount?",
       "rotating_unbalance_response",
       R"({"M":"150 kg","mu":"0.5 kg","e":"100 mm","k":"400 kN/m","c":"1500 N*s/m","omega":"1200 rpm"})",
       "UNRECOGNIZED_FORMAT", "the question asks for one of the parts it counts ('four equal mounts')", kRefused},
      // whatever the question calls the mounts, the force is all of theirs
      {"A 150 kg compressor, unbalanced mass 0.2 kg at 50 mm, 1200 rpm, sits on 4 isolators of total stiffness "
       "400 kN/m with c = 1 kN*s/m. Force transmitted to each isolator?",
       "rotating_unbalance_response",
       R"({"M":"150 kg","mu":"0.2 kg","e":"50 mm","k":"400 kN/m","c":"1 kN*s/m","omega":"1200 rpm"})",
       "UNRECOGNIZED_FORMAT",
       "the question asks for one of the parts it counts ('4 isolators'), but the capability takes them together",
       kRefused},
      {"A machine of mass 150 kg stands on four feet with total stiffness 400 kN/m, no damping; an unbalanced mass of "
       "0.2 kg rotates at 50 mm eccentricity at 1200 rpm. What force does each of the four feet transmit?",
       "rotating_unbalance_response",
       R"({"M":"150 kg","mu":"0.2 kg","e":"50 mm","k":"400 kN/m","c":"0 kg/s","omega":"1200 rpm"})",
       "UNRECOGNIZED_FORMAT",
       "the question asks for one of the parts it counts ('four feet'), but the capability takes them together",
       kRefused},
      // asked of none of them, the answer leads with the force they all pass on: F_T = X sqrt(k^2 + (c w)^2)
      {"A machine of mass 150 kg, unbalanced mass 0.2 kg at 50 mm, 1200 rpm, k = 400 kN/m, c = 1 kN*s/m. What force "
       "is passed to the ground?",
       "rotating_unbalance_response",
       R"({"M":"150 kg","mu":"0.2 kg","e":"50 mm","k":"400 kN/m","c":"1 kN*s/m","omega":"1200 rpm"})", "SOLVED",
       "", 33.5625466368},
      {"A machine of mass 150 kg stands on four feet with total stiffness 400 kN/m, no damping; an unbalanced mass of "
       "0.2 kg rotates at 50 mm eccentricity at 1200 rpm. What force does it transmit to the floor?",
       "rotating_unbalance_response",
       R"({"M":"150 kg","mu":"0.2 kg","e":"50 mm","k":"400 kN/m","c":"0 kg/s","omega":"1200 rpm"})", "SOLVED",
       "", 32.0847797724},
      // "its four feet" counts the machine's feet: they are no eccentricity of 4 ft
      {"A machine of total mass 150 kg has an unbalanced mass of 0.2 kg and runs at 1200 rpm on its four feet, which "
       "together have a stiffness of 400 kN/m and no damping. What is the vibration amplitude?",
       "rotating_unbalance_response",
       R"({"M":"150 kg","mu":"0.2 kg","k":"400 kN/m","c":"0 kg/s","omega":"1200 rpm"})", "NEEDS_INPUT", "it needs: e",
       kRefused},
  });
}

// A list is read with the unit written after it where the input takes any one unit, a table only by
// an input whose rows hold as many numbers, and a list no input takes is quoted in the refusal.
TEST(WordedValues, AListIsReadByTheInputThatTakesItOrQuoted) {
  expect_answered({
      // corners in pairs are a polygon's vertices, never rectangles: A = 60 x 90 / 2, Ix = b h^3 / 36
      {"A triangle has corners at (0,0), (60,0) and (0,90) mm. Area and centroid?", "polygon_section_properties",
       R"({"vertices":[[0,0],[60,0],[0,90]]})", "SOLVED", "", 2700.0},
      {"A right-angled triangular plate with vertices (0, 0), (80, 0), (0, 60) mm: second moment of area about the "
       "horizontal centroidal axis?",
       "polygon_section_properties", R"({"vertices":[[0,0],[80,0],[0,60]]})", "SOLVED", "", 480000.0},
      // six half cycles: 100, 150, 130, 100, 80, 60 MPa
      {"Rainflow count the stress history 0, 100, -50, 80, -20, 60, 0 MPa", "rainflow_counting",
       R"({"history":[0,100,-50,80,-20,60,0]})", "SOLVED", "total_cycles", 3.0},
      {"Count the cycles in the stress history 0, 100, -50, 80, -20, 60, 0 MPa by rainflow", "rainflow_counting",
       R"({"history":[0,100,-50,80,-20,60,0]})", "SOLVED", "total_cycles", 3.0},
      {"Cantilever L = 2 m, P = 5 kN, E = 200 GPa, I = 8e-6 m^4, masses = [10, 20] kg. Tip deflection?",
       "cantilever_point_load", R"({"L":"2 m","P":"5 kN","E":"200 GPa","I":"8e-6 m^4"})", "NEEDS_INPUT",
       "1 stated value(s) could not be placed (masses = [10, 20])", kRefused},
  });
}

// A strength named by its own words is that strength: an ultimate tensile strength is never the
// yield strength a capability needs.
TEST(WordedValues, AStrengthIsPlacedOnlyAsTheStrengthItsWordsName) {
  expect_answered({
      {"A bracket has sx = 120 MPa, sy = 40 MPa, txy = 30 MPa; the steel has an ultimate tensile strength of 600 MPa. "
       "Safety factor by von Mises?",
       "yield_criteria_safety_factor", R"({"sx":"120 MPa","sy":"40 MPa","txy":"30 MPa"})", "NEEDS_INPUT",
       "'ultimate tensile strength of 600 MPa' is the ultimate tensile strength Sut), so no value is read for Sy",
       kRefused},
      {"Soderberg safety factor with alternating stress 90 MPa, mean stress 60 MPa, endurance limit 220 MPa and "
       "tensile strength 550 MPa?",
       "soderberg_fatigue_safety_factor", R"({"sa":"90 MPa","sm":"60 MPa","Se":"220 MPa"})", "NEEDS_INPUT",
       "'tensile strength 550 MPa' is the ultimate tensile strength Sut), so no value is read for Sy", kRefused},
      {"ASME elliptic: stress amplitude 70 MPa, mean 90 MPa, Se 200 MPa, UTS 520 MPa. n?",
       "asme_elliptic_fatigue_safety_factor", R"({"sa":"70 MPa","sm":"90 MPa","Se":"200 MPa"})", "NEEDS_INPUT",
       "'UTS 520 MPa' is the ultimate tensile strength Sut), so no value is read for Sy", kRefused},
      {"Johnson column: L = 1 m, r = 10 mm, E = 200 GPa, ultimate strength 400 MPa, pinned ends. Critical stress?",
       "johnson_column", R"({"E":"200 GPa","L":"1 m","r":"10 mm","ends":"pinned-pinned"})", "NEEDS_INPUT",
       "no value is read for Sy", kRefused},
      // each strength on its own input: n = 1 / (sa / Se + sm / Sut)
      {"Goodman: sa = 100 MPa, sm = 80 MPa, Se = 250 MPa, ultimate tensile strength 600 MPa, yield strength 450 MPa. "
       "Safety factor?",
       "goodman_fatigue_safety_factor", R"({"sa":"100 MPa","sm":"80 MPa","Se":"250 MPa","Sut":"600 MPa","Sy":"450 MPa"})",
       "SOLVED", "n_fatigue", 1.875},
      // Se' = 0.5 Sut; ka = 4.51 x 620^-0.265
      {"Endurance limit of a machined part, tensile strength 620 MPa, axial loading, Marin factors?",
       "marin_endurance_limit", R"({"Sut":"620 MPa","surface":"machined","load":"axial"})", "SOLVED", "ka",
       0.820715705214},
  });
}

// A vessel's outside size is no inner radius: the wall is taken off it, or it is not read.
TEST(WordedValues, AnOutsideSizeGivesTheInnerRadiusLessTheWall) {
  expect_answered({
      // r = 500 mm - 10 mm: hoop p r / t = 2 x 490 / 10
      {"A thin cylindrical vessel of 1 m outside diameter and 10 mm wall carries an internal pressure of 2 MPa. Hoop "
       "stress?",
       "thin_walled_pressure_vessel", R"({"p":"2 MPa","r":"0.49 m","t":"10 mm","shape":"cylinder"})", "SOLVED", "",
       98.0},
      // r = 390 mm: longitudinal p r / (2 t)
      {"A thin cylinder 800 mm OD, 10 mm wall, 3 MPa internal pressure: longitudinal stress?",
       "thin_walled_pressure_vessel", R"({"p":"3 MPa","r":"390 mm","t":"10 mm","shape":"cylinder"})", "SOLVED",
       "longitudinal_MPa", 58.5},
      {"A thin cylindrical tank of 2 m outside diameter under 1 MPa internal pressure: hoop stress?",
       "thin_walled_pressure_vessel", R"({"p":"1 MPa","shape":"cylinder"})", "NEEDS_INPUT",
       "the question gives an outer size (2 m), and r is the inner radius, with no wall stated to take off", kRefused},
  });
}

// A coil's outer or inner size is no mean coil diameter: the wire is taken off (D = OD - d) or added
// (D = ID + d), and with no wire stated the size is not read.
TEST(WordedValues, ACoilsOuterOrInnerSizeGivesItsMeanSize) {
  expect_answered({
      // k = G d^4 / (8 D^3 Na) with D = 45 mm, 8 F D^3 Na / (G d^4) with D = 50 mm
      {"Spring with outside diameter 50 mm, wire 5 mm, 8 active coils, G 80 GPa, load 100 N. Rate?",
       "helical_compression_spring", R"({"d":"5 mm","D":"45 mm","Na":8,"G":"80 GPa","F":"100 N"})", "SOLVED", "k",
       8573.38820302},
      {"Helical spring with 5 mm wire and 45 mm inside coil diameter, 10 active coils, G 80 GPa, load 100 N. "
       "Deflection?",
       "helical_compression_spring", R"({"d":"5 mm","D":"50 mm","Na":10,"G":"80 GPa","F":"100 N"})", "SOLVED",
       "deflection_mm", 20.0},
      // C = 8: (4C - 1) / (4C - 4) + 0.615 / C
      {"Wahl factor for a spring of 4 mm wire coiled to 36 mm outside diameter?", "wahl_factor",
       R"({"d":"4 mm","D":"32 mm"})", "SOLVED", "K_wahl", 1.18401785714},
      {"Spring: OD 50 mm, 8 active coils, G 80 GPa, load 100 N. Rate?", "helical_compression_spring",
       R"({"Na":8,"G":"80 GPa","F":"100 N"})", "NEEDS_INPUT", "with no wire diameter stated", kRefused},
      {"Helical spring, wire diameter 6 mm, outer coil diameter 6 mm, 5 coils, G 80 GPa, load 50 N. Rate?",
       "helical_compression_spring", R"({"d":"6 mm","Na":5,"G":"80 GPa","F":"50 N"})", "NEEDS_INPUT",
       "the size is too small for the wire diameter: D is not read from it", kRefused},
  });
}

// A value of a load the parts share, in a question that counts the parts and asks for one of them,
// is the whole where its clause says so (by a word of the whole, after the parts or the value, or
// opening the sentence) and divided among them; each one's where its clause says so; and where it
// cannot be told which, it is not read.
TEST(WordedValues, AWholeOfCountedPartsAskedPerPartIsShared) {
  expect_answered({
      // a whole its own words say, shared in the clause that asks for each part: 0.2 x 20 kN x 20 mm
      {"Tightening torque for each of eight M20 bolts to give a total clamp force of 160 kN, K = 0.2?",
       "bolt_preload_torque", R"({"K":0.2,"d":"20 mm","F":"20 kN"})", "SOLVED", "T", 80.0},
      {"Torque for each of 8 M20 bolts, total clamp force 160 kN, K = 0.2?", "bolt_preload_torque",
       R"({"K":0.2,"d":"20 mm","F":"20 kN"})", "SOLVED", "T", 80.0},
      // F = 64 kN / 8: T = 0.2 x 8 kN x 12 mm
      {"Eight bolts together must hold a cover plate down with 64 kN. They are M12 with a nut factor of 0.2. What "
       "tightening torque should each bolt get?",
       "bolt_preload_torque", R"({"K":0.2,"d":"12 mm","F":"8 kN"})", "SOLVED", "T", 19.2},
      // the whole said in another sentence than the parts: F = 72 kN / 6, T = 0.15 x 12 kN x 12 mm
      {"The cylinder head is held by 6 studs, M12, K 0.15; the head must be clamped with a force of 72 kN "
       "altogether. Find the torque on each stud.",
       "bolt_preload_torque", R"({"K":0.15,"d":"12 mm","F":"12 kN"})", "SOLVED", "T", 21.6},
      // an opening of the sentence that says the whole: F = 150 kN / 5
      {"Overall, the five M20 bolts must provide 150 kN of clamp load. With K = 0.2, what is the torque per bolt?",
       "bolt_preload_torque", R"({"K":0.2,"d":"20 mm","F":"30 kN"})", "SOLVED", "T", 120.0},
      {"A pipe flange has to develop a combined clamping force of 120 kN with 10 M20 bolts (nut factor 0.2). What "
       "torque do I tighten each bolt to?",
       "bolt_preload_torque", R"({"K":0.2,"d":"20 mm","F":"12 kN"})", "SOLVED", "T", 48.0},
      // F = 12 kN / 2 per bearing, the rating each one's: L10 = (30 / 6)^3 x 1e6 rev at 1200 rpm
      {"A shaft runs on two identical ball bearings that together carry a radial load of 12 kN; C = 30 kN, 1200 rpm, "
       "reliability 90 %. Life of each bearing in hours?",
       "bearing_life_reliability", R"({"C":"30 kN","F":"6 kN","n":"1200 rpm","R":0.9,"kind":"ball"})", "SOLVED",
       "L10_hours", 1736.11111111},
      // a value said of each part stays each one's
      {"Each of the 8 bolts on the flange is preloaded to 10 kN; M12, nut factor 0.2. What torque per bolt?",
       "bolt_preload_torque", R"({"K":0.2,"d":"12 mm","F":"10 kN"})", "SOLVED", "T", 24.0},
      // neither: not read, and the form is not prefilled with it
      {"Twelve M16 bolts and a clamping force of 60 kN, K = 0.2. Torque for each bolt?", "bolt_preload_torque",
       R"({"K":0.2,"d":"16 mm"})", "NEEDS_INPUT",
       "the question gives 60 kN beside Twelve M16 bolts and asks for each one, but does not say whether it is each "
       "one's or all of theirs",
       kRefused},
      // "bolted together" says how the plates are joined, not that the preload is the bolts' whole
      {"Two plates are bolted together by eight M12 bolts with a preload of 20 kN. K = 0.2. Torque per bolt?",
       "bolt_preload_torque", R"({"K":0.2,"d":"12 mm"})", "NEEDS_INPUT", "does not say whether it is each one's",
       kRefused},
  });
}

// Parts side by side under one mass: every value given for each of them on an input they add up to
// (the stiffness and the damping) is their sum, or it is not read; never one summed and another not.
TEST(WordedValues, ValuesOfPartsSideBySideAddUp) {
  expect_answered({
      // a value its words say is the whole's ("total", "altogether") is not one part's: f = sqrt(k/m) / 2 pi
      {"A 200 kg machine sits on four identical springs of total stiffness 400 kN/m. Natural frequency in Hz?",
       "sdof_natural_frequency", R"({"m":"200 kg","k":"400 kN/m"})", "SOLVED", "f_n", 7.11762543417},
      {"Four springs, 400 kN/m altogether, carry a 200 kg mass. Natural frequency in Hz?", "sdof_natural_frequency",
       R"({"m":"200 kg","k":"400 kN/m"})", "SOLVED", "f_n", 7.11762543417},
      // with the whole given, the count of the parts describes them and is no value left unread
      {"A 600 kg motor sits on 6 mounts with total stiffness 1.2 MN/m. Natural frequency in Hz?",
       "sdof_natural_frequency", R"({"m":"600 kg","k":"1.2 MN/m"})", "SOLVED", "f_n", 7.11762543417},
      {"Pump of 250 kg on 3 springs, total stiffness 90 kN/m. Static deflection?", "sdof_natural_frequency",
       R"({"m":"250 kg","k":"90 kN/m"})", "SOLVED", "static_deflection_mm", 27.2406944444},
      {"A 300 kg machine on 4 mounts with a stiffness of 1.2 MN/m in total. Natural frequency in Hz?",
       "sdof_natural_frequency", R"({"m":"300 kg","k":"1.2 MN/m"})", "SOLVED", "f_n", 10.0658424209},
      // k = 4 x 50 kN/m, c = 4 x 400 N*s/m: zeta = c / (2 sqrt(k m))
      {"A 200 kg machine rests on four mounts, each with a stiffness of 50 kN/m and damping of 400 N s/m. What is the "
       "damping ratio?",
       "damped_sdof_parameters", R"({"m":"200 kg","c":"1600 N*s/m","k":"200 kN/m"})", "SOLVED", "zeta",
       0.12649110640673517},
      {"A 100 kg machine on four mounts; each mount has a stiffness of 25 kN/m and a damping coefficient of 200 N s/m. "
       "Find the damping ratio.",
       "damped_sdof_parameters", R"({"m":"100 kg","c":"800 N*s/m","k":"100 kN/m"})", "SOLVED", "zeta",
       0.12649110640673517},
      // "each pad has" says what each part has and asks for none: the mass is the whole machine's
      {"A compressor of 150 kg is supported by three rubber pads; each pad has stiffness 100 kN/m and damping "
       "500 N*s/m. Find the damping ratio.",
       "damped_sdof_parameters", R"({"m":"150 kg","c":"1500 N*s/m","k":"300 kN/m"})", "SOLVED", "zeta",
       0.11180339887498948},
      {"Damping ratio of a 120 kg table carried by two legs, each acting as a spring of 60 kN/m with damping "
       "300 N s/m?",
       "damped_sdof_parameters", R"({"m":"120 kg","c":"600 N*s/m","k":"120 kN/m"})", "SOLVED", "zeta",
       0.07905694150420949},
      // X = F0 / sqrt((k - m w^2)^2 + (c w)^2), k = 60 kN/m, c = 450 N*s/m
      {"A 40 kg instrument on three identical mounts (stiffness 20 kN/m each, damping 150 N s/m each) is forced by "
       "100 N amplitude at 30 rad/s. Amplitude?",
       "forced_vibration_amplitude", R"({"m":"40 kg","c":"450 N*s/m","k":"60 kN/m","F0":"100 N","omega":"30 rad/s"})",
       "SOLVED", "X_mm", 3.6315647380189553},
      // the count written before a value against its symbol is no value of its own
      {"A 90 kg motor stands on 4 springs in parallel, each with k = 30 kN/m. What is its natural frequency?",
       "sdof_natural_frequency", R"({"m":"90 kg","k":"120 kN/m"})", "SOLVED", "omega_n", 36.51483716701107},
      // a damper of its own is no part of the springs
      {"A 60 kg machine on 3 springs each 20 kN/m and a damper of 500 N s/m: damping ratio?", "damped_sdof_parameters",
       R"({"m":"60 kg","c":"500 N*s/m","k":"60 kN/m"})", "SOLVED", "zeta", 0.13176156917368248},
      // a whole said so ("combined stiffness") is no part's, while each spring's damper is each part's
      {"An engine of 400 kg is mounted on four springs with a combined stiffness of 800 kN/m and each spring has a "
       "damper of 500 N s/m. Damping ratio?",
       "damped_sdof_parameters", R"({"m":"400 kg","c":"2000 N*s/m","k":"800 kN/m"})", "SOLVED", "zeta",
       0.05590169943749474},
      // one dashpot after a comma and "and" is another thing than the springs
      {"An 80 kg pump is mounted on four springs, each 25 kN/m, and one dashpot of 600 N s/m. Damping ratio?",
       "damped_sdof_parameters", R"({"m":"80 kg","c":"600 N*s/m","k":"100 kN/m"})", "SOLVED", "zeta",
       0.10606601717798213},
      // values listed after "each:" are each part's
      {"A 250 kg press stands on 6 identical rubber mounts, each: k = 40 kN/m, c = 250 N s/m. Damping ratio?",
       "damped_sdof_parameters", R"({"m":"250 kg","c":"1500 N*s/m","k":"240 kN/m"})", "SOLVED", "zeta",
       0.09682458365518543},
      // the word that gives the value to each part written after it
      {"A 100 kg machine on four springs; k = 25 kN/m per spring. Natural frequency in Hz?", "sdof_natural_frequency",
       R"({"m":"100 kg","k":"100 kN/m"})", "SOLVED", "f_n", 5.032921210448704},
      // in series the stiffnesses do not add
      {"A 50 kg mass hangs from two springs in series; the stiffness of each spring is 10 kN/m. Natural frequency?",
       "sdof_natural_frequency", R"({"m":"50 kg"})", "NEEDS_INPUT", "k is not read as made up of them", kRefused},
      // the extremes of a shear stress give no normal stress's amplitude and mean; those of a torsional
      // moment are the torque's, not the bending moment's
      {"Goodman: shear stress fluctuates between 20 MPa and 140 MPa; Se = 200 MPa, Sut = 600 MPa. n?",
       "goodman_fatigue_safety_factor", R"({"Se":"200 MPa","Sut":"600 MPa"})", "NEEDS_INPUT",
       "a maximum and a minimum said of 'shear', which no input of this capability is of", kRefused},
      {"Goodman: peak stress 140 MPa, mean 80 MPa (both in shear); Se = 200 MPa, Sut = 600 MPa. n?",
       "goodman_fatigue_safety_factor", R"({"Se":"200 MPa","Sut":"600 MPa"})", "NEEDS_INPUT",
       "'mean 80 MPa (both in shear)': 'shear' is no word of the mean", kRefused},
      {"Shaft fatigue DE-Goodman: d = 40 mm, bending moment 300 N*m fully reversed, torsional moment varies between "
       "100 N*m and 500 N*m, Kf = 1.8, Kfs = 1.5, Se = 200 MPa, Sut = 600 MPa. n?",
       "shaft_fatigue_safety_factor",
       R"({"d":"40 mm","Ma":"300 N*m","Mm":"0 N*m","Ta":"200 N*m","Tm":"300 N*m","Kf":1.8,"Kfs":1.5,"Se":"200 MPa",)"
       R"("Sut":"600 MPa"})",
       "SOLVED", "n_fatigue", 1.72341946526},
      // the peaks of a cycle are no ranges of it
      {"Miner's rule, m = 3, reference range 80 MPa at 2e6 cycles; peak stresses [100, 60] MPa with counts [1e5, 5e5]. "
       "Damage?",
       "rainflow_fatigue_damage", R"({"history":[100,60],"Sc":80,"m":3,"Nc":2e6})", "NEEDS_INPUT",
       "could not be placed (counts [1e5, 5e5])", kRefused},
      {"Miner's rule, m = 3, reference range 80 MPa at 2e6 cycles; stress ranges [100, 60] MPa with counts [1e5, 5e5]. "
       "Damage?",
       "miner_damage_sn_curve", R"({"ranges":[100,60],"counts":[1e5,5e5],"Sc":80,"m":3,"Nc":2e6})", "SOLVED", "damage",
       0.203125},
      // a value laid over each of several parts is gated by its words as any other
      {"Continuous beam, two spans of 5 m and 4 m, ultimate UDL 10 kN/m on both spans. Moment at the middle support "
       "under working load?",
       "continuous_beam_three_moment", R"({"spans":[5,4]})", "NEEDS_INPUT", "could not be placed (10 kN/m)", kRefused},
      {"Continuous beam, spans 5 m and 4 m, dead load 10 kN/m and live load 8 kN/m on both spans. Moment at the "
       "middle support?",
       "continuous_beam_three_moment", R"({"spans":[5,4]})", "NEEDS_INPUT", "could not be placed (10 kN/m, 8 kN/m)",
       kRefused},
      // a value per part of another kind than the parts counted ("per pair") is no one part's
      {"A 200 kg machine on four springs, stiffness 50 kN/m per pair. Natural frequency in Hz?",
       "vibration_isolator_design", R"({"m":"200 kg"})", "NEEDS_INPUT", "could not be placed (50 kN/m)", kRefused},
      // nor is the second of two listed stiffnesses the one spring's: it is said with the first's words
      {"Two springs in series, 20 kN/m and 30 kN/m, carrying a 50 kg mass. Natural frequency in Hz?",
       "mdof_spring_mass_chain", "{}", "NEEDS_INPUT", "could not be placed (20 kN/m and 30 kN/m, 50 kg)", kRefused},
  });
}

// Inputs named in a list take the values listed in the same order, and values stated in pairs with
// the place or direction each acts at are two lists, each on the input that takes it.
TEST(WordedValues, ValuesListedWithTheirNamesOrPlaces) {
  expect_answered({
      // s1 = 40 + sqrt(20^2 + 15^2) in the xy plane, above sz
      {"Principal stresses: sx, sy, sz = 60, 20, -10 MPa; txy, tyz, tzx = 15, 0, 0 MPa. Largest principal stress?",
       "principal_stresses_3d",
       R"({"sx":"60 MPa","sy":"20 MPa","sz":"-10 MPa","txy":"15 MPa","tyz":"0 MPa","tzx":"0 MPa"})", "SOLVED",
       "s1_MPa", 65.0},
      // ex = (100 - 0.3 (50 - 30)) / 200000 in microstrain; the names after the values, "respectively"
      {"Hooke's law in 3D: normal stresses of 100, 50 and -30 MPa in x, y and z respectively; shear stresses txy, "
       "tyz and tzx of 20, 0 and 0 MPa; E = 200 GPa, nu = 0.3. eps_x?",
       "generalized_hookes_law",
       R"({"sx":"100 MPa","sy":"50 MPa","sz":"-30 MPa","txy":"20 MPa","tyz":"0 MPa","tzx":"0 MPa","E":"200 GPa","nu":0.3})",
       "SOLVED", "ex", 470.0},
      // each normal stress in its place, and "no shear stresses" the shear stresses zero
      {"3D stress: sx, sy and sz of 70, 40 and -10 MPa, with no shear stresses. Largest principal stress?",
       "principal_stresses_3d",
       R"({"sx":"70 MPa","sy":"40 MPa","sz":"-10 MPa","txy":"0 Pa","tyz":"0 Pa","tzx":"0 Pa"})", "SOLVED", "s1_MPa",
       70.0},
      // the names are words of the inputs' meanings before the noun they share: tau = T (D/2) / J
      {"Hollow shaft, outer and inner diameters of 80 and 60 mm, T = 3 kN m, L = 1 m, G = 80 GPa. Maximum shear "
       "stress?",
       "hollow_shaft_torsion", R"({"T":"3 kN*m","D":"80 mm","d":"60 mm","L":"1 m","G":"80 GPa"})", "SOLVED",
       "tau_max_MPa", 43.653927248062715},
      // RA = 18 kN, RB = 22 kN: M = 22 x 3 under the second load
      {"A simply supported beam of 10 m span carries 15 kN at 3 m and 25 kN at 7 m from the left support. Maximum "
       "bending moment?",
       "simply_supported_beam_point_loads", R"({"L":"10 m","x":[3,7],"P":[15,25]})", "SOLVED", "M_max", 66.0},
      // measured from the right support: x = 8 - 2, 8 - 5; RA = (10 x 2 + 20 x 5) / 8
      {"A beam on two supports 8 m apart has loads of 10 kN at 2 m and 20 kN at 5 m, both measured from the right "
       "support. Reaction at the left support?",
       "simply_supported_beam_point_loads", R"({"L":"8 m","x":[6,3],"P":[10,20]})", "SOLVED", "RA", 15.0},
      {"Resultant of 100 N at 0 degrees, 150 N at 60 degrees and 80 N at 135 degrees?",
       "resultant_of_concurrent_forces", R"({"F":[100,150,80],"theta":[0,60,135]})", "SOLVED", "R",
       220.90257713181106},
      // 1 / omega^2 = sum m a^2 b^2 / (3 E I L)
      {"Dunkerley: shaft span 1.2 m, E = 210 GPa, I = 5e-7 m^4, carries a 25 kg disk at 0.4 m and a 15 kg disk at "
       "0.9 m from the left bearing. First critical speed?",
       "dunkerley_critical_speed", R"({"masses":[25,15],"positions":[0.4,0.9],"L":"1.2 m","E":"210 GPa","I":"5e-7 m^4"})",
       "SOLVED", "omega_cr", 321.6557683038704},
      // each load named with "=" and its position too: RA = (10 x 10 + 40 x 4) / 12
      {"Simply supported beam L = 12 m, P1 = 10 kN at x = 2 m, P2 = 40 kN at x = 8 m. Find the reactions.",
       "simply_supported_beam_point_loads", R"({"L":"12 m","x":[2,8],"P":[10,40]})", "SOLVED", "RA",
       21.6666666667},
      // each position measured from the right end: x = 10 - 2, 10 - 4; RA = (30 x 2 + 20 x 4) / 10
      {"A 10 m simply supported beam carries 30 kN at 2 m from the right end and 20 kN at 4 m from the right end. "
       "Reactions?",
       "simply_supported_beam_point_loads", R"({"L":"10 m","x":[8,6],"P":[30,20]})", "SOLVED", "RA", 14.0},
      // symmetric loads: RA = RB = 20 kN, the largest shear
      {"Simply supported beam of 5 m with point loads 10 kN @ 1 m, 20 kN @ 2.5 m and 10 kN @ 4 m. Maximum shear "
       "force?",
       "simply_supported_beam_point_loads", R"({"L":"5 m","x":[1,2.5,4],"P":[10,20,10]})", "SOLVED", "V_max", 20.0},
      // no "at": each position names its point; RB = (20 x 2 + 10 x 5) / 10
      {"simply supported beam 10 m span, 20 kN 2 m from the left end, 10 kN 5 m from the left end, reactions?",
       "simply_supported_beam_point_loads", R"({"L":"10 m","x":[2,5],"P":[20,10]})", "SOLVED", "RA", 21.0},
      {"A 20 kN load acts 2 m from the left end and a 30 kN load acts 6 m from the left end of a simply supported "
       "beam of span 8 m. Find the reactions.",
       "simply_supported_beam_point_loads", R"({"L":"8 m","x":[2,6],"P":[20,30]})", "SOLVED", "RB", 27.5},
      // the load at midspan is at L/2 = 4 m: RA = 35 kN, M = 25 x 4 under it
      {"A simply supported beam of span 8 m carries a 40 kN load at midspan and a 20 kN load at 2 m from the left "
       "support. Find the maximum bending moment.",
       "simply_supported_beam_point_loads", R"({"L":"8 m","x":[4,2],"P":[40,20]})", "SOLVED", "M_max", 100.0},
      {"A simply supported beam of span 6 m carries 12 kN at 1.5 m from the left end and 18 kN at midspan. Find the "
       "reactions.",
       "simply_supported_beam_point_loads", R"({"L":"6 m","x":[1.5,3],"P":[12,18]})", "SOLVED", "RA", 18.0},
  });
}

// Several loads each at its own position are no one load: a capability of one load and its
// position takes none of them, so its form holds no load with another load's position.
TEST(WordedValues, LoadsEachAtItsOwnPlaceGoToNoSingleLoad) {
  expect_answered({
      {"A simply supported beam of span 8 m carries 20 kN at 2 m and 30 kN at 6 m from the left end. E = 200 GPa, "
       "I = 8e-5 m^4. Maximum deflection?",
       "simply_supported_beam_point_load", R"({"L":"8 m","E":"200 GPa","I":"8e-5 m^4"})", "NEEDS_INPUT",
       "the question gives 2 values each at its own place", kRefused},
      {"Simply supported beam L = 8 m with loads 20 kN at x = 2 m and 30 kN at x = 6 m, E = 200 GPa, I = 8e-5 m^4. "
       "Find the maximum deflection.",
       "simply_supported_beam_point_load", R"({"L":"8 m","E":"200 GPa","I":"8e-5 m^4"})", "NEEDS_INPUT",
       "so no value is read for P, a", kRefused},
      // measured from two different ends: not one list of positions either
      {"A simply supported beam 8 m long: 20 kN at 2 m from the left support and 30 kN at 2 m from the right "
       "support. Maximum bending moment?",
       "simply_supported_beam_point_load", R"({"L":"8 m"})", "NEEDS_INPUT",
       "(20 kN at 2 m from the left support, 30 kN at 2 m from the right support)", kRefused},
      // a load at midspan beside one measured from the far end: x is not read from one point
      {"A simply supported beam of span 8 m carries 40 kN at midspan and 20 kN at 2 m from the right end. Reaction "
       "at the left support?",
       "simply_supported_beam_point_load", R"({"L":"8 m"})", "NEEDS_INPUT",
       "could not be placed (40 kN at midspan, 20 kN at 2 m from the right end), so no value is read for P, a",
       kRefused},
      // the second load's position names no point, and the first's is the far end
      {"A simply supported beam 10 m long carries 20 kN at 2 m from the right end and 30 kN at 6 m. Reactions?",
       "simply_supported_beam_point_load", R"({"L":"10 m"})", "NEEDS_INPUT", "so no value is read for P, a",
       kRefused},
  });
}

// A value given by its size and a direction in the plane: on a force's components (Fx = F cos a,
// Fy = F sin a), or on the lists of sizes and angles (counterclockwise from +x); a point written
// as a pair of coordinates on the point's inputs, the one a moment is taken "about" on the centre's.
// A direction the words do not fix (a bare "horizontal", an angle "to the vertical") or a value
// with none is refused with the value quoted, never placed by its unit alone.
TEST(WordedValues, AValueGivenByItsDirectionGoesOnItsComponentsOrAngles) {
  expect_answered({
      // M = x Fy - y Fx
      {"Moment of a 250 N force acting vertically downward at (0.5, 0.2) m about the origin?", "moment_of_a_force",
       R"({"Fx":"0 N","Fy":"-250 N","x":"0.5 m","y":"0.2 m"})", "SOLVED", "M", -125.0},
      {"Find the moment about the origin of a force of 400 N acting in the +x direction at x = 1 m, y = 0.3 m.",
       "moment_of_a_force", R"({"Fx":"400 N","Fy":"0 N","x":"1 m","y":"0.3 m"})", "SOLVED", "M", -120.0},
      {"What is the moment about the origin of a 500 N force acting vertically upward at (0.4, 0) m?",
       "moment_of_a_force", R"({"Fx":"0 N","Fy":"500 N","x":"0.4 m","y":"0 m"})", "SOLVED", "M", 200.0},
      {"A 1.2 kN force acts downward at x = 3 m, y = 0. Moment about the origin?", "moment_of_a_force",
       R"({"Fx":"0 N","Fy":"-1.2 kN","x":"3 m","y":"0 m"})", "SOLVED", "M", -3600.0},
      {"Moment about the origin of a downward force of 250 N applied at (0.5, 0.2) m", "moment_of_a_force",
       R"({"Fx":"0 N","Fy":"-250 N","x":"0.5 m","y":"0.2 m"})", "SOLVED", "M", -125.0},
      {"Moment of a 60 N force acting to the left at (0, 0.5) m about the origin", "moment_of_a_force",
       R"({"Fx":"-60 N","Fy":"0 N","x":"0 m","y":"0.5 m"})", "SOLVED", "M", 30.0},
      // about (1, 1): M = (3 - 1) 0 - (2 - 1)(-2000)
      {"A 2 kN force acts along -x at the point (3, 2) m. Moment about the point (1, 1) m?", "moment_of_a_force",
       R"({"Fx":"-2 kN","Fy":"0 N","x":"3 m","y":"2 m","x0":"1 m","y0":"1 m"})", "SOLVED", "M", 2000.0},
      // Fx = 100 cos 30, Fy = 100 sin 30: M = 2 x 50 - 1 x 86.6025
      {"Moment of a 100 N force acting at 30° to the horizontal at the point (2, 1) m about the origin",
       "moment_of_a_force", R"({"Fx":"86.6025403784 N","Fy":"50 N","x":"2 m","y":"1 m"})", "SOLVED", "M",
       13.397459621556123},
      // a letter no input is written as names the force; "making an angle of" leads the angle as "at" does
      {"A force F = 250 N acts vertically downward at point (0.5, 0.2) m. Moment about O?", "moment_of_a_force",
       R"({"Fx":"0 N","Fy":"-250 N","x":"0.5 m","y":"0.2 m"})", "SOLVED", "M", -125.0},
      // M = 0.3 x 50 sin 60 - 0.4 x 50 cos 60
      {"Moment about the origin of a 50 N force making an angle of 60° with the x-axis, applied at (0.3, 0.4) m",
       "moment_of_a_force", R"({"Fx":"25 N","Fy":"43.3012701892 N","x":"0.3 m","y":"0.4 m"})", "SOLVED", "M",
       2.9903810567665765},
      // about (0, 0): M = -3 x (-5000)
      {"Force of 5 kN pointing in the negative x direction applied at (1, 3) m; find the moment about (0, 0) m.",
       "moment_of_a_force", R"({"Fx":"-5 kN","Fy":"0 N","x":"1 m","y":"3 m","x0":"0 m","y0":"0 m"})", "SOLVED", "M",
       15000.0},
      {"Moment about the origin of a 300 N horizontal force applied at (0, 2) m", "moment_of_a_force",
       R"({"x":"0 m","y":"2 m"})", "NEEDS_INPUT", "could not be placed (300 N)", kRefused},
      {"Moment of a 250 N force at (0.5, 0.2) m about the origin", "moment_of_a_force", R"({"x":"0.5 m","y":"0.2 m"})",
       "NEEDS_INPUT", "could not be placed (250 N)", kRefused},
      // a sign and a direction together: whether the sign turns the direction is not read
      {"Moment of a -250 N force acting downward at (1, 2) m about (3, 4) m", "moment_of_a_force",
       R"({"x":"1 m","y":"2 m","x0":"3 m","y0":"4 m"})", "NEEDS_INPUT", "-250 N force acting downward", kRefused},
      {"Moment about the origin of a 200 N force acting at 30° to the vertical at (1, 1) m", "moment_of_a_force",
       R"({"x":"1 m","y":"1 m"})", "NEEDS_INPUT", "200 N", kRefused},
      // R = |(300, 400)|
      {"Two forces act at a point: 300 N along +x and 400 N along +y. Resultant?", "resultant_of_concurrent_forces",
       R"({"F":[300,400],"theta":[0,90]})", "SOLVED", "R", 500.0},
      {"Find the resultant of a 50 N force at 30° to the horizontal and a 80 N force at 120°.",
       "resultant_of_concurrent_forces", R"({"F":[50,80],"theta":[30,120]})", "SOLVED", "R", 94.33981132056604},
      // (150 cos 180 + 100 cos 45, 200 + 100 sin 45)
      {"Three forces act on a bracket: 200 N vertically up, 150 N along -x and 100 N at 45°. Find the resultant.",
       "resultant_of_concurrent_forces", R"({"F":[200,150,100],"theta":[90,180,45]})", "SOLVED", "R",
       282.08344122238987},
      {"Resultant of 5 kN acting horizontally to the right and 3 kN acting vertically downward",
       "resultant_of_concurrent_forces", R"({"F":[5000,3000],"theta":[0,270]})", "SOLVED", "R", 5830.951894845301},
      {"A 600 N force acts along +x and a 600 N force acts along -y. Resultant?", "resultant_of_concurrent_forces",
       R"({"F":[600,600],"theta":[0,270]})", "SOLVED", "R", 848.5281374238571},
      {"Resultant of 250 N at 60° from the x-axis and 250 N vertically downward", "resultant_of_concurrent_forces",
       R"({"F":[250,250],"theta":[60,270]})", "SOLVED", "R", 129.40952255126038},
      // below the horizontal turns clockwise: (2 cos 20, 3 - 2 sin 20) kN
      {"Two forces act on a hook: 2 kN at 20° below the horizontal and 3 kN vertically upward. Find the resultant.",
       "resultant_of_concurrent_forces", R"({"F":[2000,3000],"theta":[-20,90]})", "SOLVED", "R", 2982.575779438299},
      {"Find the resultant of two forces: 8 kN acting due east and 6 kN acting due north",
       "resultant_of_concurrent_forces", R"({"F":[8000,6000],"theta":[0,90]})", "SOLVED", "R", 10000.0},
      // (100 cos 30, 100 sin 30 - 200)
      {"Resultant of 100 N at an angle of 30° to the horizontal and 200 N along -y", "resultant_of_concurrent_forces",
       R"({"F":[100,200],"theta":[30,270]})", "SOLVED", "R", 173.20508075688772},
      {"Resultant of an upward force of 200 N and a 150 N force along -x", "resultant_of_concurrent_forces",
       R"({"F":[200,150],"theta":[90,180]})", "SOLVED", "R", 250.0},
      // clockwise from +x is a negative angle: (100 + 100 cos 45, -100 sin 45)
      {"Resultant of 100 N along +x and 100 N at 45° clockwise from +x", "resultant_of_concurrent_forces",
       R"({"F":[100,100],"theta":[0,-45]})", "SOLVED", "R", 184.77590650225736},
      {"Resultant of 100 N at 30° clockwise and 50 N along +y", "resultant_of_concurrent_forces", R"({})",
       "NEEDS_INPUT", "100 N", kRefused},
      {"Resultant of concurrent forces: 20 N along +x, 30 N along +y and 40 N along -x",
       "resultant_of_concurrent_forces", R"({"F":[20,30,40],"theta":[0,90,180]})", "SOLVED", "R", 36.05551275463989},
      {"Resultant of a 40 N force at 30° to the vertical and a 60 N force along +x", "resultant_of_concurrent_forces",
       R"({})", "NEEDS_INPUT", "40 N", kRefused},
      {"Resultant of forces of 100 N along +x, 200 N and 300 N along -y", "resultant_of_concurrent_forces", R"({})",
       "NEEDS_INPUT", "200 N", kRefused},
  });
  // the components and the angles are read by a relation the reading states
  const Value r =
      me::answer_question("Moment of a 250 N force acting vertically downward at (0.5, 0.2) m about the origin?");
  EXPECT_EQ(response_field(r, "notes"),
            R"(["Fx = 250 N x cos 270 deg = 0 N and Fy = 250 N x sin 270 deg = -250 N: the question gives '250 N force )"
            R"(acting vertically downward'"])");
}

// A member's parts given by their measures go to the lists of those measures; a value given
// "throughout" is each part's, and the whole length gives the part not read as the whole less the
// other.
TEST(WordedValues, PartsOfAMemberByTheirMeasuresOrAsAWhole) {
  expect_answered({
      // twist = sum T L / (G pi d^4 / 32)
      {"Stepped shaft: one part 300 mm long and 50 mm in diameter, the other 200 mm long and 40 mm in diameter; "
       "torque 800 N m; G = 80 GPa. Total angle of twist in degrees?",
       "stepped_shaft_twist", R"({"T":"800 N*m","lengths":[300,200],"diameters":[50,40],"G":"80 GPa"})", "SOLVED",
       "twist_deg", 0.7360781349248554},
      {"Angle of twist of a stepped steel shaft (G = 79 GPa) under 1 kN m: the first segment is 250 mm long with a "
       "50 mm diameter, the second 350 mm long with a 35 mm diameter.",
       "stepped_shaft_twist", R"({"T":"1 kN*m","lengths":[250,350],"diameters":[50,35],"G":"79 GPa"})", "SOLVED",
       "twist_deg", 2.018523484752149},
      // a = 1.2 m - 0.5 m; one diameter throughout: TA = T0 b / L
      {"A shaft 1.2 m long fixed at both ends, 40 mm in diameter throughout, G = 80 GPa, has a torque of 600 N m "
       "applied 0.5 m from the right end. Reaction torque at the left end?",
       "statically_indeterminate_shaft",
       R"({"T0":"600 N*m","a":"0.7 m","b":"0.5 m","d1":"40 mm","d2":"40 mm","G":"80 GPa"})", "SOLVED", "TA", 250.0},
      {"Shaft fixed at both ends, total length 1 m, a torque of 2 kN m applied 0.4 m from end A; d1 = d2 = 50 mm; "
       "G = 80 GPa. Reaction at A?",
       "statically_indeterminate_shaft",
       R"({"T0":"2 kN*m","a":"0.4 m","b":"0.6 m","d1":"50 mm","d2":"50 mm","G":"80 GPa"})", "SOLVED", "TA", 1200.0},
      // L2 = 1 m - 0.4 m: RA = P (L2 / A2) / (L1 / A1 + L2 / A2)
      {"A bar 1 m long is fixed at both ends; the left part is 0.4 m long with area 500 mm^2, the right part has area "
       "300 mm^2; E = 200 GPa for both; a load of 20 kN acts at the step. Reaction at A?",
       "bar_fixed_at_both_ends",
       R"({"P":"20 kN","L1":"0.4 m","A1":"500 mm^2","E1":"200 GPa","L2":"0.6 m","A2":"300 mm^2","E2":"200 GPa"})",
       "SOLVED", "RA", 14285.714285714286},
      // "a 1.2 m shaft" may be its length or its one diameter: no part takes it
      {"A 1.2 m shaft fixed at both ends, 40 mm in diameter throughout, G = 80 GPa, has a torque of 600 N m applied "
       "0.5 m from the right end. Reaction torque at the left end?",
       "statically_indeterminate_shaft", R"({"T0":"600 N*m","b":"0.5 m","d1":"40 mm","d2":"40 mm","G":"80 GPa"})",
       "NEEDS_INPUT", "could not be placed (1.2 m)", kRefused},
  });
}

// A modulus stated with Poisson's ratio gives the other modulus of an isotropic material where the
// capability takes that one: G = E / (2 (1 + nu)), E = 2 G (1 + nu).
TEST(WordedValues, AModulusAndPoissonsRatioGiveTheOtherModulus) {
  expect_answered({
      // G = 200 / 2.6 GPa: twist = T L / (G pi d^4 / 32)
      {"Torsion of a solid shaft of diameter 30 mm and length 0.6 m under 200 N*m; the material has E = 200 GPa and "
       "Poisson's ratio 0.3. Angle of twist in degrees?",
       "solid_shaft_torsion", R"({"T":"200 N*m","d":"30 mm","L":"0.6 m","G":"76.9230769231 GPa"})", "SOLVED", "twist_deg",
       1.12398966387},
      // E = 2 x 80 GPa x 1.25 = 200 GPa: tip deflection P L^3 / (3 E I)
      {"Cantilever, L = 2 m, P = 5 kN, I = 8e-6 m^4, G = 80 GPa and Poisson's ratio 0.25: tip deflection?",
       "cantilever_point_load", R"({"L":"2 m","P":"5 kN","E":"200 GPa","I":"8e-6 m^4"})", "SOLVED", "tip_deflection_mm",
       8.33333333333},
  });
}

// A value in parentheses after a noun, or in a clause about it, is said of that thing: of a shaft it
// is no size of the hub, of rotor 1 it is the symbol numbered 1.
TEST(WordedValues, AValueInAppositionIsSaidOfItsNoun) {
  expect_answered({
      // R = 30 mm, ro = 60 mm, delta = 0.02 mm: p = E delta (ro^2 - R^2) / (2 R ro^2)
      {"a solid shaft (radius 30 mm) in a hub (outer radius 60 mm), interference 0.04 mm on the diameter, E = 200 GPa. "
       "Interface pressure?",
       "shrink_fit_pressure", R"({"delta":"0.02 mm","R":"30 mm","ro":"60 mm","E":"200 GPa"})", "SOLVED", "p_MPa", 50.0},
      {"A hub (outer radius 75 mm) is shrunk onto a solid shaft (radius 40 mm) with a radial interference of 0.03 mm; "
       "E = 200 GPa. Interface pressure?",
       "shrink_fit_pressure", R"({"delta":"0.03 mm","R":"40 mm","ro":"75 mm","E":"200 GPa"})", "SOLVED", "p_MPa",
       53.6666666667},
      // a sentence written under its part's name: R = 40 mm, ro = 80 mm
      {"Hub: outer diameter 160 mm. Shaft: solid, diameter 80 mm. Radial interference 0.04 mm, E = 200 GPa. Interface "
       "pressure?",
       "shrink_fit_pressure", R"({"delta":"0.04 mm","R":"40 mm","ro":"80 mm","E":"200 GPa"})", "SOLVED", "p_MPa", 75.0},
      // the one radius left whose words name a radius; delta half the diametral interference:
      // hub hoop stress p (ro^2 + R^2) / (ro^2 - R^2), p = 77.625 MPa
      {"Shrink fit: hub outer radius 80 mm, shaft radius 40 mm, diametral interference 0.08 mm, E = 207 GPa. Hoop "
       "stress in the hub?",
       "shrink_fit_pressure", R"({"delta":"0.04 mm","R":"40 mm","ro":"80 mm","E":"207 GPa"})", "SOLVED", "hub_hoop_MPa",
       129.375},
      {"Interference fit: the shaft is solid with radius 30 mm, the hub's outer radius is 60 mm, interference 0.04 mm "
       "on the diameter, E = 210 GPa. Contact pressure?",
       "shrink_fit_pressure", R"({"delta":"0.02 mm","R":"30 mm","ro":"60 mm","E":"210 GPa"})", "SOLVED", "p_MPa", 52.5},
      // a part's bare size after its noun is its diameter: R = 25 mm, ro = 60 mm; 200e3 x 0.025 x 2975 / (2 x 25 x 3600)
      {"Shrink fit: steel hub OD 120 mm on a solid steel shaft of 50 mm, radial interference 0.025 mm, E 200 GPa. "
       "Interface pressure?",
       "shrink_fit_pressure", R"({"delta":"0.025 mm","R":"25 mm","ro":"60 mm","E":"200 GPa"})", "SOLVED", "p_MPa",
       82.6388888889},
      {"Press fit: interference 0.1 mm on diameter, shaft 100 mm, hub outer diameter 200 mm, E 210 GPa. Pressure?",
       "shrink_fit_pressure", R"({"delta":"0.05 mm","R":"50 mm","ro":"100 mm","E":"210 GPa"})", "SOLVED", "p_MPa",
       78.75},
      // omega^2 = kt (J1 + J2) / (J1 J2), f = omega / (2 pi)
      {"Two rotors, rotor 1 (J = 3 kg*m^2) and rotor 2 (J = 5 kg*m^2), are joined by a shaft of torsional stiffness "
       "40 kN*m/rad. Natural frequency in Hz?",
       "two_rotor_torsional_vibration", R"({"J1":"3 kg*m^2","J2":"5 kg*m^2","kt":"40 kN*m/rad"})", "SOLVED", "f",
       23.2460673253},
  });
}

// "a 2 kN end load", "a 3 kN end load and a 1.2 m length": a value between an article and its noun
// phrase is that noun's, whatever the words before the article say.
TEST(WordedValues, AValueBetweenAnArticleAndItsNounIsThatNouns) {
  expect_answered({
      // P L^3 / (3 E I)
      {"A steel cantilever 1.5 m long carries a 2 kN end load. E = 200 GPa, I = 4e6 mm^4. What is the tip "
       "deflection?",
       "cantilever_point_load", R"({"L":"1.5 m","P":"2 kN","E":"200 GPa","I":"4e6 mm^4"})", "SOLVED",
       "tip_deflection_mm", 2.8125},
      {"Cantilever with a 3 kN end load and a 1.2 m length; E 200 GPa, I 2e6 mm^4. Tip deflection?",
       "cantilever_point_load", R"({"L":"1.2 m","P":"3 kN","E":"200 GPa","I":"2e6 mm^4"})", "SOLVED",
       "tip_deflection_mm", 4.32},
  });
}

// "ri", "r_o", "Ro": the initials of a size and a side are the input of that side's size; a
// diameter's initials never fill a radius.
TEST(WordedValues, ASymbolOfASizesAndASidesInitialsIsThatSize) {
  expect_answered({
      // hoop stress at the bore pi (a^2 + b^2) / (b^2 - a^2)
      {"Thick-walled cylinder: ri = 100 mm, ro = 150 mm, pi = 30 MPa, po = 0. Hoop stress at the bore?",
       "thick_walled_cylinder", R"({"pi":"30 MPa","po":"0 Pa","a":"100 mm","b":"150 mm"})", "SOLVED", "st_inner_MPa",
       78.0},
      {"Lame cylinder, Ri = 50 mm, Ro = 100 mm, internal pressure 80 MPa, no external pressure. Maximum hoop "
       "stress?",
       "thick_walled_cylinder", R"({"pi":"80 MPa","po":"0 Pa","a":"50 mm","b":"100 mm"})", "SOLVED", "st_inner_MPa",
       133.333333333},
      {"Thick cylinder with r_i = 40 mm and r_o = 80 mm under 60 MPa internal pressure; external pressure 0. Hoop "
       "stress at the bore?",
       "thick_walled_cylinder", R"({"pi":"60 MPa","po":"0 Pa","a":"40 mm","b":"80 mm"})", "SOLVED", "st_inner_MPa",
       100.0},
      // at r: pi a^2 / (b^2 - a^2) (1 + b^2 / r^2)
      {"Thick cylinder with ri = 40 mm, ro = 80 mm, r = 60 mm, internal pressure 60 MPa, external pressure 0. Hoop "
       "stress at r?",
       "thick_walled_cylinder", R"({"pi":"60 MPa","po":"0 Pa","a":"40 mm","b":"80 mm","r":"60 mm"})", "SOLVED",
       "st_MPa", 55.5555555556},
      // a symbol of the other size is halved or doubled as the size's own word would be
      {"Thick cylinder with di = 80 mm, do = 160 mm, internal pressure 60 MPa, external pressure 0. Hoop stress at "
       "the bore?",
       "thick_walled_cylinder", R"({"pi":"60 MPa","po":"0 Pa","a":"40 mm","b":"80 mm"})", "SOLVED", "st_inner_MPa",
       100.0},
      // A = (pi a^2 - po b^2) / (b^2 - a^2) = -20/3 MPa, B = 50 a^2 b^2 / (b^2 - a^2): sr(a) = A - B / a^2
      {"thick cylinder Di = 120 mm, Do = 240 mm, internal pressure 60 MPa, external pressure 10 MPa; radial stress "
       "at the bore?",
       "thick_walled_cylinder", R"({"pi":"60 MPa","po":"10 MPa","a":"60 mm","b":"120 mm"})", "SOLVED", "sr_MPa",
       -60.0},
      // written as labels, with no "=" between
      {"thick cylinder ri 40 mm ro 80 mm, internal pressure 50 MPa, external pressure 0. Hoop stress at the bore?",
       "thick_walled_cylinder", R"({"pi":"50 MPa","po":"0 Pa","a":"40 mm","b":"80 mm"})", "SOLVED", "st_inner_MPa",
       83.3333333333},
      // a lone size letter: p r / t with r = d / 2, and p r / (2 t) for a sphere
      {"Thin cylinder d = 1 m, t = 10 mm, p = 2 MPa. Hoop stress?", "thin_walled_pressure_vessel",
       R"({"p":"2 MPa","r":"0.5 m","t":"10 mm","shape":"cylinder"})", "SOLVED", "hoop_MPa", 100.0},
      {"A thin spherical tank D = 2 m, wall 12 mm, internal pressure 1.5 MPa. Stress in the wall?",
       "thin_walled_pressure_vessel", R"({"p":"1.5 MPa","r":"1 m","t":"12 mm","shape":"sphere"})", "SOLVED",
       "hoop_MPa", 62.5},
      // (3 + nu) / 8 rho w^2 ro^2 with ro = D / 2
      {"A solid disk D = 500 mm, density 7850 kg/m^3, nu = 0.3, spinning at 3000 rpm. Maximum hoop stress?",
       "rotating_disk_stresses", R"({"rho":"7850 kg/m^3","omega":"3000 rpm","nu":0.3,"ro":"250 mm"})", "SOLVED",
       "hoop_max_MPa", 19.9743829695},
      // radii for a capability that takes diameters: T (D/2) / J, J = pi (D^4 - d^4) / 32
      {"hollow shaft ro = 40 mm, ri = 30 mm, T = 5 kN*m, L = 1 m, G = 80 GPa. Maximum shear stress?",
       "hollow_shaft_torsion", R"({"T":"5 kN*m","D":"80 mm","d":"60 mm","L":"1 m","G":"80 GPa"})", "SOLVED",
       "tau_max_MPa", 72.7565454134},
  });
}

// "equivalent load P = 3 kN" where the capability's equivalent load is F: the words name the input,
// and the question's own letter for it does not hide the value.
TEST(WordedValues, AValueNamedByAnInputsWordsUnderAnotherLetterIsThatInputs) {
  expect_answered({
      // (C / F)^3 million revolutions
      {"A ball bearing carries an equivalent load P = 3 kN with C = 30 kN at 1000 rpm and 90% reliability. Find the "
       "L10 life in millions of revolutions.",
       "bearing_life_reliability", R"({"C":"30 kN","F":"3 kN","n":"1000 rpm","R":0.9,"kind":"ball"})", "SOLVED",
       "L10_rev", 1e9},
      // "dynamic" is a word of the rating too, but the rating is written against its own C
      {"Ball bearing: equivalent dynamic load P = 4 kN, basic dynamic load rating C = 35 kN, speed 1200 rpm, "
       "reliability 0.9. L10 life in hours?",
       "bearing_life_reliability", R"({"C":"35 kN","F":"4 kN","n":"1200 rpm","R":0.9,"kind":"ball"})", "SOLVED",
       "L10_hours", 9304.47048611},
  });
}

// A letter usual for a quantity ("W" for a load, "P" or "Fe" for a bearing's equivalent load), where
// the capability spells that input otherwise, is the input whose meaning names the quantity; the
// reading says which letter it read.
TEST(WordedValues, AUsualLetterOfAQuantityIsThatInputsValue) {
  expect_answered({
      // (C / F)^3 = (25 / 4)^3 million revolutions over 1500 x 60 revolutions an hour
      {"Ball bearing with C = 25 kN and P = 4 kN at 1500 rpm, reliability 0.9. L10 life in hours?",
       "bearing_life_reliability", R"({"C":"25 kN","F":"4 kN","n":"1500 rpm","R":0.9,"kind":"ball"})", "SOLVED",
       "L10_hours", 2712.67361111},
      {"Deep groove ball bearing, C = 35 kN, Fe = 3.5 kN, 1000 rpm, 90% reliability. L10 life in millions of "
       "revolutions?",
       "bearing_life_reliability", R"({"C":"35 kN","F":"3.5 kN","n":"1000 rpm","R":0.9,"kind":"ball"})", "SOLVED",
       "L10_rev", 1e9},
      // P L^3 / (3 E I) = 2 kN x 8 m^3 / (3 x 1000 kN m^2)
      {"A cantilever 2 m long carries W = 2 kN at its free end. E = 200 GPa, I = 5e-6 m^4. Tip deflection?",
       "cantilever_point_load", R"({"L":"2 m","P":"2 kN","E":"200 GPa","I":"5e-6 m^4"})", "SOLVED",
       "tip_deflection_mm", 5.33333333333},
      // P L^3 / (48 E I) = 20 kN x 125 m^3 / (48 x 2000 kN m^2)
      {"A simply supported beam of span 5 m carries W = 20 kN at the centre; E = 200 GPa, I = 1e-5 m^4. Maximum "
       "deflection?",
       "simply_supported_beam_point_load", R"({"L":"5 m","P":"20 kN","a":"2.5 m","E":"200 GPa","I":"1e-5 m^4"})",
       "SOLVED", "max_deflection_mm", 26.0416666667},
      // a friction coefficient written as its Greek letter, no unit: f (D + d) / 4 x F x pairs
      {"Disc clutch with two pairs of contact surfaces, μ = 0.25, spring force 3 kN, outer diameter 220 mm, inner "
       "diameter 120 mm, uniform wear. Torque?",
       "disc_clutch_torque", R"({"F":"3 kN","f":0.25,"D":"220 mm","d":"120 mm","model":"uniform wear","pairs":2})",
       "SOLVED", "T", 127.5},
      // the rating life needs the speed and the reliability this capability takes; the load is read
      {"A ball bearing has C = 30 kN and carries P = 5 kN. L10 life in millions of revolutions?",
       "bearing_life_reliability", R"({"C":"30 kN","F":"5 kN","kind":"ball"})", "NEEDS_INPUT", "it needs: n, R",
       kRefused},
  });
  const Value r = me::answer_question("A cantilever 2 m long carries W = 2 kN at its free end. E = 200 GPa, "
                                      "I = 5e-6 m^4. Tip deflection?");
  EXPECT_EQ(response_field(r, "notes"), R"(["P = 2 kN: the question writes it as W"])");
}

// Points written after the name of another capability's input ("vertices (0,0), ...") are that
// input's, never the rows of rectangles.
TEST(WordedValues, PointsNamedAsVerticesAreNoRectangles) {
  expect_answered({
      {"Compute the second moment of area Ix of the section with vertices (0,0), (60,0), (60,10), (10,10), (10,80), "
       "(0,80) mm.",
       "polygon_section_properties", R"({"vertices":[[0,0],[60,0],[60,10],[10,10],[10,80],[0,80]]})", "SOLVED", "Ix",
       807756.410256},
      {"What are the area and centroid of a composite section with vertices (0,0), (100,0), (100,50), (0,50) mm?",
       "polygon_section_properties", R"({"vertices":[[0,0],[100,0],[100,50],[0,50]]})", "SOLVED", "A", 5000.0},
      {"Area and centroid for the outline with vertices at (0,0), (100,0), (100,50), (0,50) mm",
       "polygon_section_properties", R"({"vertices":[[0,0],[100,0],[100,50],[0,50]]})", "SOLVED", "A", 5000.0},
  });
}

// "at the surface" of a shaft is its outside; "sigma x" is sx; "clamp force" stands in for the preload even after
// a clause that names another result; a total over several bolts is no one bolt's preload.
TEST(WordedValues, AnAskedResultIsReadFromItsOwnWords) {
  expect_answered({
      // 16 T / (pi d^3)
      {"Shaft of radius 20 mm, length 800 mm, torque 300 N m, G = 79.3 GPa. Shear stress at the surface?",
       "solid_shaft_torsion", R"({"T":"300 N*m","d":"40 mm","L":"800 mm","G":"79.3 GPa"})", "SOLVED", "tau_max_MPa",
       23.8732414638},
      {"Hollow shaft 60 mm OD, 40 mm ID, length 800 mm, torque 300 N m, G = 79.3 GPa. Shear stress at the surface?",
       "hollow_shaft_torsion", R"({"T":"300 N*m","D":"60 mm","d":"40 mm","L":"800 mm","G":"79.3 GPa"})", "SOLVED",
       "tau_max_MPa", 8.8147353097},
      {"Hollow shaft 60 mm OD, 40 mm ID, length 800 mm, torque 300 N m, G = 79.3 GPa. Shear stress at the inner "
       "surface?",
       "hollow_shaft_torsion", R"({"T":"300 N*m","D":"60 mm","d":"40 mm","L":"800 mm","G":"79.3 GPa"})", "SOLVED",
       "tau_inner_MPa", 5.87649020647},
      // a Greek letter's name and its axis written apart are one symbol: (sx + sy) / 2 + R
      {"Principal stresses for sigma x = 80 MPa, sigma y = -20 MPa, tau xy = 30 MPa?", "principal_stresses_2d",
       R"({"sx":"80 MPa","sy":"-20 MPa","txy":"30 MPa"})", "SOLVED", "s1_MPa", 88.3095189485},
      {"σ x = 80 MPa, σ y = -20 MPa, τ xy = 30 MPa. Max shear stress?", "principal_stresses_2d",
       R"({"sx":"80 MPa","sy":"-20 MPa","txy":"30 MPa"})", "SOLVED", "tau_max_inplane_MPa", 58.3095189485},
      // "the pivot" is the point the moment is taken about: the moment is this capability's, the lever's
      // length no coordinate its words give
      {"A 3 kN force acts at 40 degrees above the horizontal at the tip of a 2 m lever lying along the x axis from "
       "the pivot at the origin. Moment about the pivot?",
       "moment_of_a_force", R"({"Fx":"2.29813332936 kN","Fy":"1.92836282906 kN"})", "NEEDS_INPUT",
       "could not be placed (2 m)", kRefused},
      // a word that multiplies a value outside its own phrase is not read, never passed over
      {"Four M10 bolts share a 40 kN load equally; each is tightened to twice its share, K = 0.2. Torque per bolt?",
       "bolt_preload_torque", R"({"K":0.2,"d":"10 mm","F":"10 kN"})", "UNRECOGNIZED_FORMAT", "'twice'", kRefused},
      {"Thin cylinder: diameter 1 m, wall 10 mm, pressure 2 MPa. What if the pressure is doubled? Hoop stress?",
       "thin_walled_pressure_vessel", R"({"p":"2 MPa","r":"0.5 m","t":"10 mm","shape":"cylinder"})",
       "UNRECOGNIZED_FORMAT", "'doubled'", kRefused},
      // "bore" is said of the 100 mm before it, not of the pressure: p (b^2 + a^2) / (b^2 - a^2)
      {"Thick cylinder with a 40 mm wall and 100 mm bore under 100 MPa internal pressure, no external pressure. "
       "Maximum hoop stress?",
       "thick_walled_cylinder", R"({"pi":"100 MPa","po":"0 Pa","a":"50 mm","b":"90 mm"})", "SOLVED", "st_inner_MPa",
       189.285714286},
      // a zero its words state takes the collar's coefficient, the thread's is the one given:
      // T = F dm / 2 (l + pi f dm) / (pi dm - f l)
      {"Power screw: square thread, mean diameter 30 mm, lead 12 mm, coefficient of friction 0.1, load 10 kN, no "
       "collar friction. Torque to raise?",
       "power_screw_torque", R"({"F":"10 kN","dm":"30 mm","l":"12 mm","f":0.1,"fc":0})", "SOLVED", "T_raise",
       34.5383490897},
      // a column braced at mid-height buckles over half its length: the model's wordings not read
      {"Column 5 m long, pinned at both ends and braced at mid-height, E 200 GPa, I 4e6 mm^4. Euler buckling load?",
       "euler_buckling", R"({"E":"200 GPa","I":"4e6 mm^4","L":"5 m","ends":"pinned-pinned"})", "UNRECOGNIZED_FORMAT",
       "the wording 'braced' is not read by this reader", kRefused},
      // a number right after an input's symbol is that input's, whatever the heading before it names:
      // d = (16 n / pi (2 Kf Ma / Se + sqrt(3) Kfs Tm / Sut))^(1/3)
      {"Shaft diameter: Ma 150 N m, Mm 0 N m, Ta 0 N m, Tm 200 N m, Kf 1.8, Kfs 1.5, Se 250 MPa, Sut 600 MPa, n 2?",
       "shaft_diameter_de_goodman",
       R"({"n":2,"Ma":"150 N*m","Mm":"0 N*m","Ta":"0 N*m","Tm":"200 N*m","Kf":1.8,"Kfs":1.5,"Se":"250 MPa","Sut":"600 MPa"})",
       "SOLVED", "d_mm", 31.3538511158},
      // "no shear stresses" states each shear stress zero: (50 - 20) / 2
      {"Principal stresses of sigma x 50 MPa, sigma y 30 MPa, sigma z 20 MPa with no shear stresses. Maximum shear "
       "stress?",
       "principal_stresses_3d",
       R"({"sx":"50 MPa","sy":"30 MPa","sz":"20 MPa","txy":"0 Pa","tyz":"0 Pa","tzx":"0 Pa"})", "SOLVED",
       "tau_max_MPa", 15.0},
      // the dynamic load rating asked is the catalogue rating the capability gives
      {"Ball bearing: required dynamic load rating for 5000 hours at 900 rpm under 4 kN, 90% reliability?",
       "bearing_catalog_rating", R"({"FD":"4 kN","LD":"5000 h","n":"900 rpm","R":0.9,"kind":"ball"})", "SOLVED", "C10",
       25910.7956436},
      // a value whose words describe a result is left off the form, never prefilled on an input
      {"Cantilever 2 m, tip load 3 kN, E 200 GPa, I 8e6 mm^4. Deflection 1 m from the fixed end?",
       "cantilever_point_load", R"({"L":"2 m","P":"3 kN","E":"200 GPa","I":"8e6 mm^4"})", "UNRECOGNIZED_FORMAT",
       "the words before 1 describe a result, not a", kRefused},
      {"Thin cylinder, 1.5 m diameter, 12 mm plate, hoop stress limited to 120 MPa. Maximum pressure?",
       "thin_walled_pressure_vessel", R"({"r":"0.75 m","t":"12 mm","shape":"cylinder"})", "NEEDS_INPUT",
       "('hoop stress limited to 120 MPa': 'hoop' is no word of the internal gauge pressure p)", kRefused},
      // F = T / (K d)
      {"Torque of 90 N m on an M12 bolt, K 0.2. Clamp force?", "bolt_preload_torque",
       R"({"K":0.2,"d":"12 mm","T":"90 N*m"})", "SOLVED", "F", 37500.0},
      {"Torque of 90 N m applied to each of six M12 bolts, K 0.2. Total clamp force?", "bolt_preload_torque",
       R"({"K":0.2,"d":"12 mm","T":"90 N*m"})", "UNRECOGNIZED_FORMAT", "'total'", kRefused},
  });
}


// A number goes to an input by its words only when every word of its own phrase belongs to that
// input: a strength of another kind, a pressure from another side, a qualifier the reader does not
// know keep it off the input whatever its unit, and the refusal names the word.
TEST(WordedValues, AWordTheInputDoesNotHaveKeepsTheValueOff) {
  me::test::expect_answered({
      {"σx = 100 MPa, τxy = 40 MPa. The ultimate shear strength of the material is 400 MPa. Von Mises safety factor?",
       "yield_criteria_safety_factor", R"({"sx":"100 MPa","txy":"40 MPa"})", "NEEDS_INPUT",
       "'ultimate' is no word of the yield strength Sy", kRefused},
      {"σx = 100 MPa, τxy = 40 MPa. The torsional yield strength is 180 MPa. Von Mises safety factor?",
       "yield_criteria_safety_factor", R"({"sx":"100 MPa","txy":"40 MPa"})", "NEEDS_INPUT",
       "('torsional yield strength is 180 MPa': 'torsional' is no word of the yield strength Sy)", kRefused},
      // a remark in parentheses after the value is its own: a factored load is no plain load
      {"Cantilever 1.5 m long, end load 6 kN (factored), E = 200 GPa, I = 8e-6 m^4. Unfactored tip deflection?",
       "cantilever_point_load", R"({"L":"1.5 m","E":"200 GPa","I":"8e-6 m^4"})", "NEEDS_INPUT",
       "('end load 6 kN (factored)': 'factored' is no word of the point load P)", kRefused},
      {"Goodman: alternating 80 MPa, mean 60 MPa, endurance limit in shear 150 MPa, Sut 600 MPa",
       "goodman_fatigue_safety_factor", R"({"sa":"80 MPa","sm":"60 MPa","Sut":"600 MPa"})", "NEEDS_INPUT",
       "'shear' is no word of the fully corrected endurance limit Se", kRefused},
      {"A solid shaft transmits 20 kW at 1200 rpm; the proof stress of the steel is 300 MPa. Minimum diameter?",
       "shaft_power_transmission", R"({"P":"20 kW","n":"1200 rpm"})", "NEEDS_INPUT",
       "'proof' is no word of the allowable shear stress tau_allow", kRefused},
      // a bolt's working load is the load the joint carries in service, no preload; a working stress is
      // the allowable one
      {"Bolt M12, K = 0.2, working load 20 kN. Tightening torque?", "bolt_preload_torque",
       R"({"K":0.2,"d":"12 mm"})", "NEEDS_INPUT", "'working' is no word of the preload F", kRefused},
      // a line shaft is a shaft: the title names no quantity
      {"Line shaft: 15 kW at 200 rpm; allowable shear stress 50 MPa. Minimum solid diameter?",
       "shaft_power_transmission", R"({"P":"15 kW","n":"200 rpm","tau_allow":"50 MPa"})", "SOLVED", "d_min_mm",
       41.7840869929},
      {"Solid shaft transmits 20 kW at 1200 rpm, allowable working shear stress 40 MPa. Minimum diameter?",
       "shaft_power_transmission", R"({"P":"20 kW","n":"1200 rpm","tau_allow":"40 MPa"})", "SOLVED", "d_min_mm",
       27.263195014},
      // the temperature a value is said at is no other quantity: the yield strength at the operating
      // temperature is the one to use, 240 / sqrt(120^2 + 3 x 45^2)
      {"A bracket has sx = 120 MPa and txy = 45 MPa; the yield strength at the operating temperature is 240 MPa. "
       "Von Mises safety factor?",
       "yield_criteria_safety_factor", R"({"sx":"120 MPa","txy":"45 MPa","Sy":"240 MPa"})", "SOLVED", "n_von_mises",
       1.67725573875},
      // a sense of loading said after the value is its own: a yield strength in compression is no
      // tensile one
      {"Soderberg: sa = 60 MPa, sm = 100 MPa, Se = 200 MPa, Sy = 350 MPa in compression. n?",
       "soderberg_fatigue_safety_factor", R"({"sa":"60 MPa","sm":"100 MPa","Se":"200 MPa"})", "NEEDS_INPUT",
       "'compression' is no word of the yield strength Sy", kRefused},
      {"Line shaft, 15 kW at 200 rpm; allowable stresses 120 MPa in tension and 50 MPa in shear. Minimum solid "
       "diameter?",
       "shaft_power_transmission", R"({"P":"15 kW","n":"200 rpm","tau_allow":"50 MPa"})", "NEEDS_INPUT",
       "could not be placed (120 MPa)", kRefused},
      {"Soderberg: sa = 60 MPa, sm = 100 MPa, Se = 200 MPa, Sy = 350 MPa in tension. n?",
       "soderberg_fatigue_safety_factor", R"({"sa":"60 MPa","sm":"100 MPa","Se":"200 MPa","Sy":"350 MPa"})", "SOLVED",
       "n_fatigue", 1.70731707317},
      // a case written as a verb's form right before its noun is the value's own word: a nut's running
      // torque is no tightening torque, a running speed the speed
      {"Bolt M12, K = 0.2, running torque 5 N*m. Preload?", "bolt_preload_torque", R"({"K":0.2,"d":"12 mm"})",
       "NEEDS_INPUT", "'running' is no word of the tightening torque T", kRefused},
      {"Shaft transmits 15 kW, running speed 1450 rpm, allowable shear stress 40 MPa. Minimum diameter?",
       "shaft_power_transmission", R"({"P":"15 kW","n":"1450 rpm","tau_allow":"40 MPa"})", "SOLVED", "d_min_mm",
       23.2559946664},
      // ... and a loading said apart from the values, of stresses whose capability takes none of its kind
      {"Goodman, torsional stresses: alternating 80 MPa, mean 120 MPa, Se 210 MPa, Sut 620 MPa. n?",
       "goodman_fatigue_safety_factor", R"({"sa":"80 MPa","sm":"120 MPa","Se":"210 MPa","Sut":"620 MPa"})",
       "UNRECOGNIZED_FORMAT", "the question says 'torsional', a loading no value of this capability is said to be of",
       kRefused},
      {"Soderberg for a torsion bar: alternating 80 MPa, mean 120 MPa, Se 210 MPa, Sy 450 MPa. n?",
       "soderberg_fatigue_safety_factor", R"({"sa":"80 MPa","sm":"120 MPa","Se":"210 MPa","Sy":"450 MPa"})",
       "UNRECOGNIZED_FORMAT", "the question says 'torsion'", kRefused},
      // a loading the stresses are of, standing for a plain stress, or in the asked result, is no such word
      {"Goodman: the shaft is in bending; amplitude 80 MPa, mean 120 MPa, Se 210 MPa, Sut 620 MPa. n?",
       "goodman_fatigue_safety_factor", R"({"sa":"80 MPa","sm":"120 MPa","Se":"210 MPa","Sut":"620 MPa"})", "SOLVED",
       "n_fatigue", 1.74064171123},
      {"A shaft in combined bending and torsion: sx = 80 MPa, txy = 40 MPa, Sy = 300 MPa. Von Mises safety factor?",
       "yield_criteria_safety_factor", R"({"Sy":"300 MPa","sx":"80 MPa","txy":"40 MPa"})", "SOLVED", "n_von_mises",
       2.83473354756},
      {"A solid shaft transmits 22 kW at 960 rpm. The allowable tensile stress of the material is 120 MPa. Minimum "
       "shaft diameter?",
       "shaft_power_transmission", R"({"P":"22 kW","n":"960 rpm"})", "NEEDS_INPUT",
       "'tensile' is no word of the allowable shear stress tau_allow", kRefused},
      {"Gerber criterion with sa = 70 MPa, sm = 100 MPa, Se = 190 MPa and an ultimate shear strength of 400 MPa. Find "
       "the fatigue safety factor.",
       "gerber_fatigue_safety_factor", R"({"sa":"70 MPa","sm":"100 MPa","Se":"190 MPa"})", "NEEDS_INPUT",
       "'shear' is no word of the ultimate tensile strength Sut", kRefused},
      {"A thin cylinder of 500 mm inner radius and 5 mm wall holds a vacuum of 60 kPa. Hoop stress?",
       "thin_walled_pressure_vessel", R"({"r":"500 mm","t":"5 mm","shape":"cylinder"})", "NEEDS_INPUT",
       "'vacuum' is no word of the internal gauge pressure p", kRefused},
      {"A thin pipe (inner radius 150 mm, wall 5 mm) runs at 40 kPa below atmospheric pressure. Hoop stress in the wall?",
       "thin_walled_pressure_vessel", R"({"r":"150 mm","t":"5 mm","shape":"cylinder"})", "NEEDS_INPUT",
       "'atmospheric' is no word of the internal gauge pressure p", kRefused},
      {"m = 5 kg, c = 40 N s/m, k = 20 kN/m, harmonic force of 50 N rms at 50 rad/s. Steady-state amplitude?",
       "forced_vibration_amplitude", R"({"m":"5 kg","c":"40 N*s/m","k":"20 kN/m","omega":"50 rad/s"})", "NEEDS_INPUT",
       "('harmonic force of 50 N rms': 'rms' is no word of the force amplitude F0)", kRefused},
      // the words that ask are not quoted as the value's own
      {"Tightening torque for a bolt with a pitch diameter of 14.7 mm, nut factor 0.2 and preload 50 kN?",
       "bolt_preload_torque", R"({"K":0.2,"F":"50 kN"})", "NEEDS_INPUT",
       "('pitch diameter of 14.7 mm': 'pitch' is no word of the nominal bolt diameter d)", kRefused},
      // a point's word before a size's noun names another size of the part
      {"Bolt torque for an 18 kN preload, K = 0.2, root diameter 10.1 mm?", "bolt_preload_torque",
       R"({"K":0.2,"F":"18 kN"})", "NEEDS_INPUT", "('root diameter 10.1 mm': 'root' is no word of the nominal bolt diameter d)",
       kRefused},
      // ... or an extreme's, and a point's word in brackets
      {"Bolt torque for an 18 kN preload, K = 0.2, minor diameter 10.1 mm?", "bolt_preload_torque",
       R"({"K":0.2,"F":"18 kN"})", "NEEDS_INPUT", "('minor diameter 10.1 mm': 'minor' is no word of the nominal bolt diameter d)",
       kRefused},
      {"Nut factor 0.18, preload 30 kN, thread minor (root) diameter 13.5 mm: tightening torque?", "bolt_preload_torque",
       R"({"K":0.18,"F":"30 kN"})", "NEEDS_INPUT", "is no word of the nominal bolt diameter d", kRefused},
      // a shear yield strength named as a quantity is no yield strength: the quote keeps its qualifier
      {"Solid shaft to transmit 15 kW at 720 rpm; shear yield strength 210 MPa. Smallest diameter?",
       "shaft_power_transmission", R"({"P":"15 kW","n":"720 rpm"})", "NEEDS_INPUT",
       "('shear yield strength 210 MPa': 'shear' is no word of the yield strength Sy)", kRefused},
      {"A thin cylinder, inner radius 400 mm, wall 8 mm, holds gas at 1.2 MPa absolute (outside is ordinary "
       "atmosphere, 101.325 kPa). Hoop stress?",
       "thin_walled_pressure_vessel", R"({"r":"400 mm","t":"8 mm","shape":"cylinder"})", "NEEDS_INPUT",
       "'ordinary atmosphere, 101.325 kPa': 'ordinary' is no word of the internal gauge pressure p", kRefused},
      // a screw's outer or nominal diameter is neither its lead nor its mean diameter
      {"Square-thread screw jack, outer diameter 32 mm, mean diameter 29 mm, load 12 kN, thread friction 0.12. "
       "Raising torque?",
       "power_screw_torque", R"({"F":"12 kN","dm":"29 mm","f":0.12})", "NEEDS_INPUT",
       "('outer diameter 32 mm': 'diameter' is no word of the lead l)", kRefused},
      {"Square-thread screw jack, nominal diameter 32 mm, lead 6 mm, load 12 kN, thread friction 0.12. Raising torque?",
       "power_screw_torque", R"({"F":"12 kN","l":"6 mm","f":0.12})", "NEEDS_INPUT",
       "('nominal diameter 32 mm': 'nominal' is no word of the mean thread diameter dm)", kRefused},
      // a maximum the input is not, said of a result that is one, names that result
      {"Stress element: sigma_x = 60 MPa, sigma_y = 20 MPa, and the maximum in-plane shear stress is known to be 50 "
       "MPa. Largest principal stress?",
       "principal_stresses_2d", R"({"sx":"60 MPa","sy":"20 MPa"})", "NEEDS_INPUT",
       "'maximum' is no word of the shear stress tau_xy txy", kRefused},
      {"Plane stress: sx = 60 MPa, sy = 20 MPa, tau max = 50 MPa. Largest principal stress?", "principal_stresses_2d",
       R"({"sx":"60 MPa","sy":"20 MPa"})", "NEEDS_INPUT", "could not be placed", kRefused},
      // the words a comma alone sets the value after are its own
      {"Von Mises check of a bracket: sx = 120 MPa, sy = 40 MPa, txy = 30 MPa. All I know of the material is its "
       "shear yield strength, 180 MPa. Safety factor?",
       "yield_criteria_safety_factor", R"({"sx":"120 MPa","sy":"40 MPa","txy":"30 MPa"})", "NEEDS_INPUT",
       "shear yield strength, 180 MPa': 'shear' is no word of the yield strength Sy", kRefused},
      // a symbol of no input named by words the input does not have; a symbol written with a prime
      {"Ball bearing with a static load rating C0 = 25 kN carries an equivalent load of 2.5 kN at 1200 rpm; "
       "reliability 90%. Life in hours?",
       "bearing_life_reliability", R"({"F":"2.5 kN","n":"1200 rpm","R":0.9,"kind":"ball"})", "NEEDS_INPUT",
       "'static' is no word of the catalogue load rating C", kRefused},
      {"goodman factor with sa = 60 MPa, sm = 90 MPa, rotating beam (uncorrected) endurance limit Se' = 300 MPa, "
       "Sut = 600 MPa",
       "goodman_fatigue_safety_factor", R"({"sa":"60 MPa","sm":"90 MPa","Sut":"600 MPa"})", "NEEDS_INPUT",
       "'uncorrected' is no word of the fully corrected endurance limit Se", kRefused},
      // a capability that gives a result of one of the asked words only is not named as giving it
      {"What is the shear modulus of a 2 m bar?", "null", "{}", "OUT_OF_SCOPE",
       "none of the capabilities closest to its words was read as giving the asked 'shear modulus'", kRefused},
      // a text that only states values asks nothing in words: it is shown as the capability they fit
      {"The cylinder head is held by 6 studs, M12, K 0.15; the head must be clamped with a force of 72 kN",
       "bolt_preload_torque", R"({"K":0.15,"d":"12 mm","F":"72 kN"})", "NEEDS_INPUT", "This looks like Bolt tightening",
       kRefused},
      // words the model lists as saying nothing, or as standing for the input's, let the value through
      {"A hub of 100 mm outside diameter is shrunk onto a 50 mm solid shaft with an interference of 0.04 mm measured on "
       "the diameter, E = 207 GPa. Contact pressure?",
       "shrink_fit_pressure", R"({"delta":"0.02 mm","R":"25 mm","ro":"50 mm","E":"207 GPa"})", "SOLVED", "p_MPa",
       62.1},
      {"A hub of 100 mm outside diameter is shrunk onto a 50 mm solid shaft; the interference, measured on the "
       "diameter, is 0.04 mm; E = 207 GPa. Contact pressure?",
       "shrink_fit_pressure", R"({"delta":"0.02 mm","R":"25 mm","ro":"50 mm","E":"207 GPa"})", "SOLVED", "p_MPa",
       62.1},
      {"A 25 kg mass on a spring of 60 kN/m with a dashpot of 150 N s/m: damping ratio?", "damped_sdof_parameters",
       R"({"m":"25 kg","k":"60 kN/m","c":"150 N*s/m"})", "SOLVED", "zeta", 0.0612372435696},
  });
}

// An inner size is never an outer input: "inner diameter 100 mm outer diameter 200 mm" gives the
// outer radius from the outer diameter alone, never half the inner one.
TEST(WordedValues, AnInnerSizeIsNoOuterInput) {
  const Value r = me::answer_question(
      "thick cylinder inner diameter 100 mm outer diameter 200 mm, internal pressure 60 MPa, external zero; max hoop "
      "stress");
  EXPECT_EQ(response_field(r, "capability"), "thick_walled_cylinder");
  const Value* inputs = r.find("inputs");
  ASSERT_NE(inputs, nullptr);
  const Value* b = inputs->find("b");
  ASSERT_NE(b, nullptr) << response_field(r, "message");
  EXPECT_EQ(b->as_string() ? *b->as_string() : std::string(), "100 mm");
}

// A quantity named by a stated value the gate kept off its input ("if the shear yield strength is
// 140 MPa"), or named where the result is asked, is not asked: the reading keeps the result the
// question asks for and never says the input is what is asked.
TEST(WordedValues, AValueKeptOffItsInputIsNotTheAskedQuantity) {
  const struct {
    const char* question;
    const char* target;
  } rows[] = {
      {"Von Mises safety factor for sigma_x = 100 MPa and tau_xy = 50 MPa if the shear yield strength is 140 MPa?",
       "n_von_mises"},
      {"Pin-ended column: L = 1.2 m, r = 15 mm, E = 200 GPa, compressive yield strength 280 MPa. Johnson critical "
       "stress?",
       "sigma_cr_MPa"},
      // a quantity named where the result is asked ("in the left span") is no quantity asked
      {"Two equal continuous spans of 6 m, 10 kN/m throughout. Largest sagging moment in the left span?", nullptr},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.question);
    const Value r = me::answer_question(row.question);
    EXPECT_EQ(response_field(r, "outcome"), "NEEDS_INPUT");
    if (row.target) {
      EXPECT_EQ(response_field(r, "target"), row.target);
    }
    EXPECT_EQ(response_field(r, "message").find("the asked quantity is the input"), std::string::npos)
        << response_field(r, "message");
  }
}

TEST(WordedValues, AValuesOwnWordsHoldWhereverTheyStand) {
  expect_answered({
      // the stroke written before its noun, with a length after the next value: r = stroke / 2
      {"Engine crank has a 200 mm stroke, connecting rod 350 mm long, runs at 3000 rpm. Piston velocity when the "
       "crank is at 60 degrees?",
       "slider_crank_kinematics", R"({"r":"100 mm","l":"350 mm","theta":"60 deg","omega":"3000 rpm"})", "SOLVED",
       "v", -31.2184423585},
      // a statement that opens with its value's name: sa = range / 2, then sa/Se + sm/Sut = 1/n
      {"Bending stress range on the shaft is 300 MPa about a mean of 50 MPa. Se = 250 MPa, Sut = 700 MPa. Goodman "
       "safety factor?",
       "goodman_fatigue_safety_factor", R"({"sa":"150 MPa","sm":"50 MPa","Se":"250 MPa","Sut":"700 MPa"})", "SOLVED",
       "n_fatigue", 1.48936170213},
      // "peak to peak" qualifies the force after it and is said of the 500 N: F0 = 250 N
      {"10 kg mass, spring 40 kN/m, damper 80 N s/m, driven by a 500 N peak to peak harmonic force at 50 rad/s. "
       "Steady-state amplitude?",
       "forced_vibration_amplitude", R"({"m":"10 kg","c":"80 N*s/m","k":"40 kN/m","F0":"250 N","omega":"50 rad/s"})",
       "SOLVED", "X", 0.01610391566},
      // a coil's mean radius is half its mean diameter: 8 F D^3 Na / (G d^4) with D = 40 mm
      {"Helical spring, mean coil radius 20 mm, wire 4 mm, 8 active coils, G 80 GPa, load 200 N. How much does it "
       "deflect?",
       "helical_compression_spring", R"({"d":"4 mm","D":"40 mm","Na":8.0,"G":"80 GPa","F":"200 N"})", "SOLVED",
       "deflection_mm", 40.0},
      // words that state a zero ask for nothing: ex = (sx - nu (sy + sz)) / E, in microstrain
      {"Strain in x for sx 100 MPa, sy 50 MPa, sz 0, E 200 GPa, nu 0.3, no shear?", "generalized_hookes_law",
       R"({"sx":"100 MPa","sy":"50 MPa","sz":"0 Pa","txy":"0 Pa","tyz":"0 Pa","tzx":"0 Pa","E":"200 GPa","nu":0.3})",
       "SOLVED", "ex", 425.0},
      // "reverses between" gives the extremes: sa = 180 MPa, sm = 0, n = Se / sa
      {"Stress reverses between +180 MPa and -180 MPa; Sut 900 MPa, Se 300 MPa. Goodman safety factor?",
       "goodman_fatigue_safety_factor", R"({"sa":"180 MPa","sm":"0 MPa","Se":"300 MPa","Sut":"900 MPa"})", "SOLVED",
       "n_fatigue", 1.66666666667},
      // each extreme takes the sign of its own word, once: sa = 80 MPa, sm = +60 MPa
      {"Axial stress in a tie bar fluctuates from 20 MPa compression to 140 MPa tension; Se = 180 MPa, Sy = 320 MPa. "
       "Soderberg factor?",
       "soderberg_fatigue_safety_factor", R"({"sa":"80 MPa","sm":"60 MPa","Se":"180 MPa","Sy":"320 MPa"})", "SOLVED",
       "n_fatigue", 1.58241758242},
      // a symbol written right before a value names it, not the asked result before them: (sx - sy) / 2
      {"Maximum in-plane shear stress for sx 140 MPa, sy 40 MPa, txy 0?", "principal_stresses_2d",
       R"({"sx":"140 MPa","sy":"40 MPa","txy":"0 Pa"})", "SOLVED", "tau_max_inplane_MPa", 50.0},
      // symbols that differ only in case are read in their own case: Sy / (s1 - s2)
      {"Tresca factor of safety: Sy 300 MPa, sx 120 MPa, sy -60 MPa?", "yield_criteria_safety_factor",
       R"({"Sy":"300 MPa","sx":"120 MPa","sy":"-60 MPa"})", "SOLVED", "n_tresca", 1.66666666667},
      // "valley" is the minimum: sa = 150 MPa, sm = 100 MPa, 1/n = sa/Se + sm/Sy
      {"Peak stress 250 MPa, valley stress -50 MPa; Se 200 MPa, Sy 380 MPa. Soderberg safety factor?",
       "soderberg_fatigue_safety_factor", R"({"sa":"150 MPa","sm":"100 MPa","Se":"200 MPa","Sy":"380 MPa"})",
       "SOLVED", "n_fatigue", 0.987012987013},
      // a fully reversed bending moment has no mean
      {"The torque on a shaft varies from 200 to 500 N m, bending moment 300 N m fully reversed; d = 45 mm, Kf 1.6, "
       "Kfs 1.3, Se 190 MPa, Sut 600 MPa. Fatigue safety factor?",
       "shaft_fatigue_safety_factor",
       R"({"d":"45 mm","Ma":"300 N*m","Mm":"0 N*m","Ta":"150 N*m","Tm":"350 N*m","Kf":1.6,"Kfs":1.3,"Se":"190 MPa","Sut":"600 MPa"})",
       "SOLVED", "n_fatigue", 2.68263675785},
      // a steady torque is all mean: Ta = 0, Tm = 400 N m; the moment reverses about zero
      {"40 mm shaft, bending moment reversing between +300 and -300 N m, steady torque 400 N m, Kf = 1.7, Kfs = 1.5, "
       "Se = 200 MPa, Sut = 650 MPa. Fatigue factor of safety?",
       "shaft_fatigue_safety_factor",
       R"({"d":"40 mm","Ma":"300 N*m","Mm":"0 N*m","Ta":"0 N*m","Tm":"400 N*m","Kf":1.7,"Kfs":1.5,"Se":"200 MPa","Sut":"650 MPa"})",
       "SOLVED", "n_fatigue", 1.87590917117},
      // the longest phrase that states a zero is read: "fully reversed bending moment" is Mm = 0, with
      // its value the amplitude
      {"Shaft 50 mm, steady torque 500 N m and a fully reversed bending moment of 400 N m, Kf 2, Kfs 1.5, Se 180 MPa, "
       "Sut 600 MPa, Sy 450 MPa. Fatigue safety factor?",
       "shaft_fatigue_safety_factor",
       R"({"d":"50 mm","Ma":"400 N*m","Mm":"0 N*m","Ta":"0 N*m","Tm":"500 N*m","Kf":2.0,"Kfs":1.5,"Se":"180 MPa","Sut":"600 MPa","Sy":"450 MPa"})",
       "SOLVED", "n_fatigue", 2.22035446885},
      // "E of 210 GPa" states E: pi^2 E I / (2 L)^2
      {"Euler load for a column that is 3 m long with E of 210 GPa and I of 1.2e-6 m^4, one end fixed and the other "
       "free?",
       "euler_buckling", R"({"E":"210 GPa","I":"1.2e-6 m^4","L":"3 m","ends":"fixed-free"})", "SOLVED", "P_cr",
       69087.2308076},
      // a heading before a colon is no symbol: the one value of time is the design life
      {"Ball bearing: 6000 h at 1000 rpm under 3 kN, 90% reliability. Required C10?", "bearing_catalog_rating",
       R"({"FD":"3 kN","LD":"6000 h","n":"1000 rpm","R":0.9,"kind":"ball"})", "SOLVED", "C10", 21388.8905441},
      // the section modulus, named plainly, is the elastic one: pi d^3 / 32
      {"Solid circle 80 mm diameter: section modulus?", "circular_section_properties", R"({"d":"80 mm"})", "SOLVED", "Z",
       5.02654824574e-05},
      {"Solid circle 80 mm diameter: plastic section modulus?", "circular_section_properties", R"({"d":"80 mm"})",
       "SOLVED", "Zp", 8.53333333333e-05},
      // a word of the results' own narrows the capability's name: the absolute maximum shear stress p r / (2 t)
      {"Thin cylinder p = 2 MPa, r = 500 mm, t = 10 mm: absolute maximum shear stress?", "thin_walled_pressure_vessel",
       R"({"p":"2 MPa","r":"500 mm","t":"10 mm","shape":"cylinder"})", "SOLVED", "tau_abs_MPa", 50.0},
      // "on each?" asks for one of the parts counted: F = 72 kN / 6, T = K F d
      {"Six M16 bolts share a 72 kN joint load equally, K = 0.2. Tightening torque on each?", "bolt_preload_torque",
       R"({"K":0.2,"d":"16 mm","F":"12 kN"})", "SOLVED", "T", 38.4},
      // "total" before the count is said of the whole the parts make: k = 2 x 15 kN/m
      {"Total spring stiffness from two 15 kN/m springs in parallel under a 30 kg mass: natural frequency in Hz?",
       "sdof_natural_frequency", R"({"m":"30 kg","k":"30 kN/m"})", "SOLVED", "f_n", 5.03292121045},
      // a value written after another capability's symbol is never this one's by its unit
      {"Brittle material: sA 180 MPa, sB -180 MPa, Sut 900 MPa, Se 300 MPa. Coulomb-Mohr factor?",
       "brittle_failure_mohr", R"({"sA":"180 MPa","sB":"-180 MPa","Sut":"900 MPa"})", "NEEDS_INPUT",
       "could not be placed (Se 300 MPa)", kRefused},
      // the slack tension nearer the value names it, not the asked tight-side tension: T1 = T2 e^(mu theta)
      {"Capstan: tight side tension with slack tension 500 N, mu 0.25, 270 degrees of wrap?", "belt_friction_capstan",
       R"({"T2":"500 N","mu":0.25,"theta":"270 deg"})", "SOLVED", "T1", 1624.09390694},
      // a choice the question states ("ground surface") asks for no result: the answer leads with the
      // endurance limit asked, Se = ka kb kc kd ke kf Se' = 1.58 x 700^-0.085 x 0.85 x 350 MPa
      {"Endurance limit by Marin: Sut 700 MPa, ground surface, axial loading, diameter 20 mm?",
       "marin_endurance_limit", R"({"Sut":"700 MPa","surface":"ground","load":"axial","d":"20 mm"})", "SOLVED",
       "Se_MPa", 269.346119885},
      {"What is the endurance limit for Sut 700 MPa, ground surface, axial loading, diameter 20 mm?",
       "marin_endurance_limit", R"({"Sut":"700 MPa","surface":"ground","load":"axial","d":"20 mm"})", "SOLVED",
       "Se_MPa", 269.346119885},
      // a mass is no natural frequency, whatever words stand before it
      {"Natural frequency of 5 kg on a 2000 N/m spring?", "sdof_natural_frequency", R"({"m":"5 kg","k":"2000 N/m"})",
       "SOLVED", "omega_n", 20.0},
  });
}

TEST(WordedValues, TheWordsAroundAValueSayWhatItIs) {
  expect_answered({
      // a load the parts carry together, in a question that asks for none of them, is no part's load
      {"Three identical helical springs in parallel, each with 6 mm wire, 40 mm mean coil diameter, 8 active coils, "
       "G 79 GPa, carry 900 N together. Deflection?",
       "helical_compression_spring", R"({"d":"6 mm","D":"40 mm","Na":8.0,"G":"79 GPa"})", "NEEDS_INPUT",
       "does not ask for one of the springs", kRefused},
      // ... and so is one the parts carry, said neither "together" nor "equally", where the capability
      // computes one of them
      {"Helical spring: wire 4 mm, coils 30 mm mean diameter, 12 active, G 80 GPa, load 150 N shared by two such "
       "springs in parallel. Deflection?",
       "helical_compression_spring", R"({"d":"4 mm","D":"30 mm","Na":12.0,"G":"80 GPa"})", "NEEDS_INPUT",
       "the question gives '150 N shared by two", kRefused},
      {"Helical spring: wire 4 mm, mean diameter 30 mm, 12 active coils, G 80 GPa, load 150 N carried by two springs "
       "in parallel. Deflection?",
       "helical_compression_spring", R"({"d":"4 mm","D":"30 mm","Na":12.0,"G":"80 GPa"})", "NEEDS_INPUT",
       "does not ask for one of the springs", kRefused},
      // the ends that hold a member share nothing
      {"A beam of 4 m span is fixed at both ends and carries a 16 kN load at midspan; E = 200 GPa, I = 8e-5 m^4. "
       "Fixing moment at end A?",
       "fixed_fixed_beam_point_load", R"({"L":"4 m","P":"16 kN","a":"2 m","E":"200 GPa","I":"8e-5 m^4"})", "SOLVED",
       "MA", 8000.0},
      // "Four-bar" names the linkage, no pressure; theta4 of the open branch
      {"Four-bar: crank 40 mm, coupler 120 mm, rocker 80 mm, ground 100 mm, crank angle 60 degrees, open "
       "configuration. Rocker angle?",
       "four_bar_linkage_position",
       R"({"a":"40 mm","b":"120 mm","c":"80 mm","d":"100 mm","theta2":"60 deg","branch":"open"})", "SOLVED",
       "theta4_deg", 64.9434811058},
      // the words that state the zero mean say nothing of the range after them: sa = 300 / 2, n = Se / sa
      {"Fully reversed bending stress range of 300 MPa on a part with Se=200 MPa Sut=600 MPa, no mean stress. Goodman "
       "safety factor?",
       "goodman_fatigue_safety_factor", R"({"sa":"150 MPa","sm":"0 Pa","Se":"200 MPa","Sut":"600 MPa"})", "SOLVED",
       "n_fatigue", 1.33333333333},
      // extremes "between ... and" a cyclic stress, and "from ... up to": sa = (max - min) / 2, sm = (max + min) / 2
      {"Cyclic stress between 20 MPa and 220 MPa, Se 180 MPa, Sy 400 MPa; Soderberg safety factor?",
       "soderberg_fatigue_safety_factor", R"({"sa":"100 MPa","sm":"120 MPa","Se":"180 MPa","Sy":"400 MPa"})",
       "SOLVED", "n_fatigue", 1.16883116883},
      {"A bolt's stress fluctuates from 100 MPa up to 300 MPa. Sut 900 MPa, Se 200 MPa. Gerber safety factor?",
       "gerber_fatigue_safety_factor", R"({"sa":"100 MPa","sm":"200 MPa","Se":"200 MPa","Sut":"900 MPa"})", "SOLVED",
       "n_fatigue", 1.71089695057},
      // "radius" after 50 mm is its word; "at 45 degrees" opens the crank angle
      {"Slider crank with a 200 mm connecting rod and crank of 50 mm radius at 45 degrees, 1200 rpm: slider "
       "acceleration?",
       "slider_crank_kinematics", R"({"r":"50 mm","l":"200 mm","theta":"45 deg","omega":"1200 rpm"})", "SOLVED", "a",
       -561.543822455},
      // "4 million mm^4" is 4e6 mm^4: w L^4 / (8 E I)
      {"Cantilever of length 1.5 metres with a uniformly distributed load of 2 kilonewtons per metre, Young's modulus "
       "200 gigapascals, second moment of area 4 million mm^4. Tip deflection?",
       "cantilever_udl", R"({"L":"1.5 m","w":"2 kN/m","E":"200 GPa","I":"4000000 mm^4"})", "SOLVED",
       "tip_deflection_mm", 1.58203125},
      // "per" of a unit in words counts no parts: zeta = c / (2 sqrt(k m))
      {"Mass 500 grams, stiffness 200 newtons per metre, damping 0.5 newton seconds per metre. Damping ratio?",
       "damped_sdof_parameters", R"({"m":"500 g","c":"0.5 N*s/m","k":"200 N/m"})", "SOLVED", "zeta", 0.025},
      // a forcing frequency in hertz is cycles a second: omega = 2 pi 25 rad/s, k = m omega^2 TR / (1 + TR)
      {"A 2 tonne machine on mounts, forcing at 25 hertz, needing transmissibility 0.05. Isolator stiffness?",
       "vibration_isolator_design", R"({"m":"2 t","omega":"25 rev/s","TR":0.05})", "SOLVED", "k", 2349905.80978},
      // "no collar" is no collar friction, so the friction given is the thread's
      {"Power screw: load 10 kN, mean diameter 30 mm, lead 6 mm, square thread, friction 0.15, no collar. Raising "
       "torque?",
       "power_screw_torque", R"({"F":"10 kN","dm":"30 mm","l":"6 mm","f":0.15,"fc":0.0})", "SOLVED", "T_raise",
       32.3582955467},
      // "μ" is the usual letter of a friction coefficient; the collar's is not said
      {"Power screw: load 10 kN, mean diameter 30 mm, lead 6 mm, square thread, μ 0.1. Raising torque?",
       "power_screw_torque", R"({"F":"10 kN","dm":"30 mm","l":"6 mm","f":0.1})", "SOLVED", "T_raise", 24.7065835817},
      // each bolt's preload for a bolt's torque: T = K F d
      {"Four bolts each preloaded to 15 kN, M10, K 0.18. Tightening torque?", "bolt_preload_torque",
       R"({"K":0.18,"d":"10 mm","F":"15 kN"})", "SOLVED", "T", 27.0},
      // E names a quantity the twist does not use, G given: T L / (G J)
      {"Hollow shaft outer 60 mm inner 40 mm, 1.5 m long, torque 1 kN m, G = 80 GPa, E = 210 GPa. Twist angle?",
       "hollow_shaft_torsion", R"({"T":"1 kN*m","D":"60 mm","d":"40 mm","L":"1.5 m","G":"80 GPa"})", "SOLVED",
       "twist_rad", 0.0183640318952},
      // ... but a load it does not take acts on the member all the same: not set aside
      {"Solid steel shaft 60 mm, 1.2 m long, G 80 GPa, transmits a torque of 900 N m while a bending moment of 600 "
       "N m acts on it. Maximum shear stress?",
       "solid_shaft_torsion", R"({"T":"900 N*m","d":"60 mm","L":"1.2 m","G":"80 GPa"})", "NEEDS_INPUT",
       "'bending moment of 600 N m' is the bending moment M", kRefused},
      // a reliability factor is no reliability, and an absolute pressure no gauge pressure
      {"Marin: Sut 600 MPa, machined, bending, diameter 25 mm, reliability factor 0.814. Endurance limit?",
       "marin_endurance_limit", R"({"Sut":"600 MPa","surface":"machined","load":"bending","d":"25 mm"})",
       "NEEDS_INPUT", "'reliability factor 0.814' is the reliability factor ke", kRefused},
      {"Thin cylinder at an internal pressure of 1.1 MPa (absolute), inner radius 400 mm, wall 6 mm. Hoop stress?",
       "thin_walled_pressure_vessel", R"({"r":"400 mm","t":"6 mm","shape":"cylinder"})", "NEEDS_INPUT",
       "'1.1 MPa (absolute)' is the absolute pressure", kRefused},
      // a shortened size with its point ("dia.", "i.d.") is still a diameter: r = 0.7 m, p r / (2 t), p r / t
      {"Boiler drum at 11 bar, internal dia. 1.4 m, shell 14 mm thick: longitudinal stress?",
       "thin_walled_pressure_vessel", R"({"p":"11 bar","r":"0.7 m","t":"14 mm","shape":"cylinder"})", "SOLVED",
       "longitudinal_MPa", 27.5},
      {"Thin cylinder, i.d. 1.4 m, wall 14 mm, internal pressure 1.1 MPa. Hoop stress?", "thin_walled_pressure_vessel",
       R"({"p":"1.1 MPa","r":"0.7 m","t":"14 mm","shape":"cylinder"})", "SOLVED", "hoop_MPa", 55.0},
      // the values a refusal lists are those the question writes, not one worked out from "central", and
      // the asked noun it quotes ends before the verb after it
      {"Simply supported 4 m beam, E = 200 GPa, I = 10e6 mm^4. What central point load gives 10 mm deflection at "
       "midspan?",
       "null", "{}", "OUT_OF_SCOPE",
       "giving the asked 'central point load'. The values it states: 4 m, 200 GPa, 10e6 mm^4, 10 mm.", kRefused},
      // a roller at the other end of a beam fixed at a wall props it: 3 w L / 8 at the roller
      {"Beam fixed at the wall with a roller support at the other end, 5 m long, UDL 8 kN/m, E = 200 GPa, I = 5e-5 "
       "m^4. Reaction at the roller?",
       "propped_cantilever_udl", R"({"L":"5 m","w":"8 kN/m","E":"200 GPa","I":"5e-5 m^4"})", "SOLVED", "RB", 15000.0},
      {"Cantilever 4 m long with a uniform 5 kN/m, but the free end now rests on a roller at the same level. E 200 "
       "GPa, I 4e-5 m^4. What is the vertical reaction at the built-in end?",
       "propped_cantilever_udl", R"({"L":"4 m","w":"5 kN/m","E":"200 GPa","I":"4e-5 m^4"})", "SOLVED", "RA", 12500.0},
      // a value written again in brackets in another unit is one value: T2 e^(mu theta), theta = pi
      {"Rope wrapped half a turn (180 degrees) around a fixed drum, friction coefficient 0.3, slack-side tension 200 "
       "N. Tension on the tight side needed to make it slip?",
       "belt_friction_capstan", R"({"T2":"200 N","mu":0.3,"theta":"0.5 rev"})", "SOLVED", "T1", 513.266479042},
      {"Cantilever 2 m (1500 mm) long, point load 5 kN at the tip, E = 200 GPa, I = 8e-6 m^4. Tip deflection?",
       "cantilever_point_load", R"({"P":"5 kN","E":"200 GPa","I":"8e-6 m^4"})", "NEEDS_INPUT",
       "could not be placed (1500 mm)", kRefused},
      // shortened words of a size and a part: "thk" is a thickness, "conrod" the connecting rod
      {"Storage tank (cylindrical), inner radius 600 mm, wall thk 12 mm, internal gauge pressure 1.8 MPa. Hoop stress?",
       "thin_walled_pressure_vessel", R"({"p":"1.8 MPa","r":"600 mm","t":"12 mm","shape":"cylinder"})", "SOLVED",
       "hoop_MPa", 90.0},
      {"Slider-crank: crank radius 60 mm, conrod 240 mm, crank at 45 degrees past TDC, running at 3000 rpm. Slider "
       "velocity?",
       "slider_crank_kinematics", R"({"r":"60 mm","l":"240 mm","theta":"45 deg","omega":"3000 rpm"})", "SOLVED", "v",
       -15.7225448104},
      // a letter in brackets after a pressure's unit says its reference: "(a)" absolute, "(g)" gauge
      {"Thin cylinder, inner radius 600 mm, wall 10 mm, pressure 12 bar(a). Hoop stress?",
       "thin_walled_pressure_vessel", R"({"r":"600 mm","t":"10 mm","shape":"cylinder"})", "NEEDS_INPUT",
       "'12 bar(a)' is the absolute pressure", kRefused},
      {"Thin cylinder, inner radius 600 mm, wall 10 mm, pressure 12 bar(g). Hoop stress?",
       "thin_walled_pressure_vessel", R"({"p":"12 bar","r":"600 mm","t":"10 mm","shape":"cylinder"})", "SOLVED",
       "hoop_MPa", 72.0},  // p r / t = 1.2 MPa x 600 / 10
      // ... and so does the letter written apart, closing the value's clause
      {"Thin cylinder, inner radius 600 mm, wall 10 mm, pressure 12 bar a. Hoop stress?",
       "thin_walled_pressure_vessel", R"({"r":"600 mm","t":"10 mm","shape":"cylinder"})", "NEEDS_INPUT",
       "is the absolute pressure", kRefused},
      {"Thin cylinder, inner radius 600 mm, wall 10 mm, pressure 12 bar g. Hoop stress?",
       "thin_walled_pressure_vessel", R"({"p":"12 bar","r":"600 mm","t":"10 mm","shape":"cylinder"})", "SOLVED",
       "hoop_MPa", 72.0},
      // what a gauge reads is what its words name: a vacuum is no internal pressure
      {"Vacuum vessel: thin cylinder, inner radius 600 mm, wall 10 mm; the vacuum gauge reads 80 kPa. Hoop stress?",
       "thin_walled_pressure_vessel", R"({"r":"600 mm","t":"10 mm","shape":"cylinder"})", "NEEDS_INPUT",
       "'vacuum' is no word of the internal gauge pressure p", kRefused},
      {"Thin cylinder, inner radius 600 mm, wall 10 mm; the pressure gauge reads 0.8 MPa. Hoop stress?",
       "thin_walled_pressure_vessel", R"({"p":"0.8 MPa","r":"600 mm","t":"10 mm","shape":"cylinder"})", "SOLVED",
       "hoop_MPa", 48.0},
      // ranges written in pairs with their cycles: D = 1e5 / (2e6 (80/120)^3) + 8e5 / (2e6 (80/70)^3)
      {"Miner: stress ranges of 120 MPa for 1e5 cycles and 70 MPa for 8e5 cycles; Sc = 80 MPa, Nc = 2e6, m = 3. "
       "Damage?",
       "miner_damage_sn_curve",
       R"({"ranges":[120.0,70.0],"counts":[100000.0,800000.0],"Sc":80.0,"m":3.0,"Nc":2000000.0})", "SOLVED", "damage",
       0.43671875},
      // "2 million cycles" is 2e6 cycles, never 2: D = sum n / (Nc (Sc / S)^m)
      {"Palmgren-Miner: stress ranges 150, 100 MPa for 1e4 and 2e5 cycles; reference point Sc = 80 MPa at 2 million "
       "cycles, m = 3. Damage?",
       "miner_damage_sn_curve", R"({"ranges":[150.0,100.0],"counts":[10000.0,200000.0],"Sc":80.0,"m":3.0,"Nc":2000000.0})",
       "SOLVED", "damage", 0.228271484375},
      // an effective length is no column length: K L, and K is fixed by the ends
      {"Column with an effective length of 3 m, one end fixed and the other free, E 200 GPa, I 1e-6 m^4. Critical "
       "load?",
       "euler_buckling", R"({"E":"200 GPa","I":"1e-6 m^4","ends":"fixed-free"})", "NEEDS_INPUT",
       "'effective length of 3 m' is the effective length Le", kRefused},
      {"Alternating stress ±120 MPa with no mean, Se 240 MPa, Sut 600 MPa. Goodman safety factor?",
       "goodman_fatigue_safety_factor", R"({"sa":"120 MPa","sm":"0 MPa","Se":"240 MPa","Sut":"600 MPa"})", "SOLVED",
       "n_fatigue", 2.0},
      // the intensity is the fixed end's; the zero at the free end is the triangle's other corner: w L^4 / (30 E I)
      {"Cantilever 3 m, triangular load of 6 kN/m at the fixed end falling to zero at the free end, E 200 GPa, I 1e-5 "
       "m^4. Tip deflection?",
       "cantilever_triangular_load", R"({"L":"3 m","w":"6 kN/m","E":"200 GPa","I":"1e-5 m^4"})", "SOLVED",
       "tip_deflection_mm", 8.1},
      // 6 kN/m at the free end is no intensity at the fixed end: the load varies the other way
      {"Cantilever 3 m, triangular load rising from zero at the fixed end to 6 kN/m at the free end, E 200 GPa, I "
       "1e-5 m^4. Tip deflection?",
       "null", "{}", "OUT_OF_SCOPE",
       "Cantilever with a triangular (linearly varying) load: the question's load '6 kN/m' is said at another end of "
       "the member than this capability's w: load intensity at the fixed end (downward)",
       kRefused},
      {"Cantilever 2 m with a triangular load, 0 at the support rising to 5 kN/m at the tip; E 200 GPa, I 4e-6 m^4. "
       "Deflection at the tip?",
       "null", "{}", "OUT_OF_SCOPE", "the question's load '5 kN/m' is said at another end of the member", kRefused},
      {"Cantilever 2.4 m, E = 200 GPa, I = 1.6e-5 m^4, load rising linearly from zero at the fixed end to 7 kN/m at "
       "the free tip. Tip deflection?",
       "null", "{}", "OUT_OF_SCOPE", "the question's load '7 kN/m' is said at another end of the member", kRefused},
      // the zero at the tip is where the load falls to nothing: w L^4 / (30 E I)
      {"Cantilever 2 m with a triangular load of 5 kN/m at the fixed end decreasing to zero at the tip; E 200 GPa, I "
       "4e-6 m^4. Deflection at the tip?",
       "cantilever_triangular_load", R"({"L":"2 m","w":"5 kN/m","E":"200 GPa","I":"4e-6 m^4"})", "SOLVED",
       "tip_deflection_mm", 10.0 / 3.0},
      // a ratio is no count of teeth
      {"Gear pair with a ratio of 3, pinion 20 teeth, module 4 mm, 20 degree pressure angle. Contact ratio?",
       "spur_gear_contact_ratio", R"({"N1":20,"m":"4 mm","phi":"20 deg"})", "NEEDS_INPUT", "could not be placed (3)",
       kRefused},
      // a size and a length a comma parts are no list of lengths
      {"Solid shaft 50 mm, 1 m, T 1 kN m, shear modulus 80 GPa, Young's modulus 210 GPa, Poisson 0.3. Twist?",
       "solid_shaft_torsion", R"({"T":"1 kN*m","G":"80 GPa"})", "NEEDS_INPUT", "so no value is read for d, L",
       kRefused},
      // a heading "branch:" before the asked words writes no choice; the crossed branch's theta4
      {"For the four-bar with links a = 30 mm (input), b = 90 mm, c = 60 mm, d = 80 mm (fixed), input angle 45 "
       "degrees, crossed branch: output angle?",
       "four_bar_linkage_position",
       R"({"a":"30 mm","b":"90 mm","c":"60 mm","d":"80 mm","theta2":"45 deg","branch":"crossed"})", "SOLVED",
       "theta4_deg", -105.298311057},
      // a plane stress result out of its plane is none the capability gives
      {"A plane-stress point has sx = 100 MPa, sy = 40 MPa, txy = 20 MPa. What is the out-of-plane principal stress?",
       "principal_stresses_2d", R"({"sx":"100 MPa","sy":"40 MPa","txy":"20 MPa"})", "UNRECOGNIZED_FORMAT",
       "the wording 'out of plane' is not read by this reader", kRefused},
      // a part said removed, and a vessel emptied of its pressure, are wordings no capability reads
      {"m = 5 kg, k = 2000 N/m; the dashpot of c = 40 N*s/m has been disconnected. Damped natural frequency in rad/s?",
       "damped_sdof_parameters", R"({"m":"5 kg","c":"40 N*s/m","k":"2000 N/m"})", "UNRECOGNIZED_FORMAT",
       "the word 'disconnected' changes the meaning", kRefused},
      {"A thin-walled cylindrical tank (radius 1 m, wall 6 mm) is evacuated inside and loaded by 0.1 MPa of "
       "atmospheric pressure outside. Hoop stress?",
       "thin_walled_pressure_vessel", R"({"r":"1 m","t":"6 mm","shape":"cylinder"})", "NEEDS_INPUT",
       "the wording 'evacuated' is not read by this reader", kRefused},
      // both sides of one plate are two pairs of surfaces, which the words do not give as a count
      {"Single-plate clutch with both sides effective, axial force 5 kN, f 0.3, D 300 mm, d 200 mm, uniform wear. "
       "Torque?",
       "disc_clutch_torque", R"({"F":"5 kN","f":0.3,"D":"300 mm","d":"200 mm","model":"uniform wear"})",
       "UNRECOGNIZED_FORMAT", "'both sides effective'", kRefused},
      {"A disc clutch with friction faces of 250 mm outside diameter and 150 mm inside diameter, spring force 4 kN, "
       "mu 0.3, both sides active. Torque by uniform wear?",
       "disc_clutch_torque", R"({"F":"4 kN","f":0.3,"D":"250 mm","d":"150 mm","model":"uniform wear"})",
       "UNRECOGNIZED_FORMAT", "'both sides active'", kRefused},
      {"Clutch plate lined on both faces: outer diameter 250 mm, inner 150 mm, axial force 4 kN, friction coefficient "
       "0.3, uniform wear. Torque?",
       "disc_clutch_torque", R"({"F":"4 kN","f":0.3,"D":"250 mm","d":"150 mm","model":"uniform wear"})",
       "UNRECOGNIZED_FORMAT", "'lined on both faces'", kRefused},
      // the result named right after "what" is asked, not a word at the end of what it does: T = K F d
      {"A 40 kN axial load is shared by 4 bolts; M16, K 0.2. What tightening torque gives each bolt its share as "
       "preload?",
       "bolt_preload_torque", R"({"K":0.2,"d":"16 mm","F":"10 kN"})", "SOLVED", "T", 32.0},
      // "6 m apart" is the span, never a position; "simple supports" are pinned ends: RB = P a / L, a = L - 1.5 m
      {"Beam on simple supports 6 m apart with an 18 kN load 1.5 m from the right support, E 200 GPa, I 5e-5 m^4. "
       "Reaction at the right support?",
       "simply_supported_beam_point_load", R"({"L":"6 m","P":"18 kN","a":"4.5 m","E":"200 GPa","I":"5e-5 m^4"})",
       "SOLVED", "RB", 13500.0},
      // "no bending" states both bending moments zero: the torque alone, n = 1 / (sa/Se + sm/Sut)
      {"Torque on a shaft varies between 100 N m and 400 N m, no bending; d 30 mm, Kf 1.6, Kfs 1.4, Se 220 MPa, Sut "
       "600 MPa. Fatigue factor of safety?",
       "shaft_fatigue_safety_factor",
       R"({"d":"30 mm","Ma":"0 N*m","Mm":"0 N*m","Ta":"150 N*m","Tm":"250 N*m","Kf":1.6,"Kfs":1.4,"Se":"220 MPa","Sut":"600 MPa"})",
       "SOLVED", "n_fatigue", 1.99026506593},
      // "load:" heads the load, and is no choice of another capability's named "load": P L^3 / (48 E I)
      {"Beam: simply supported, 5 m span; load: 20 kN central; section: I = 1e-4 m^4; material: E = 200 GPa. "
       "Deflection under the load?",
       "simply_supported_beam_point_load", R"({"L":"5 m","P":"20 kN","a":"2.5 m","E":"200 GPa","I":"1e-4 m^4"})",
       "SOLVED", "deflection_at_load_mm", 2.60416666667},
      // a plural noun names the two values the unit after the second is written for
      {"Two rotors with mass moments of inertia 3 and 5 kg m^2 on a shaft of torsional stiffness 20 kN m/rad. "
       "Natural frequency?",
       "two_rotor_torsional_vibration", R"({"J1":"3 kg*m^2","J2":"5 kg*m^2","kt":"20 kN*m/rad"})", "SOLVED", "omega",
       103.279555899},
      // a load that ranges over a span is neither extreme for a capability that takes one load
      {"The load on a spring ranges from 100 N to 400 N; wire 5 mm, D 40 mm, 8 coils, G 80 GPa. Maximum shear "
       "stress?",
       "helical_compression_spring", R"({"d":"5 mm","D":"40 mm","Na":8.0,"G":"80 GPa"})", "NEEDS_INPUT",
       "'100 N to 400 N', a maximum and a minimum", kRefused},
      // the moment named before the words that state its zero mean
      {"Torque fluctuates between 100 N m and 500 N m, bending moment fully reversed 200 N m, d 35 mm, Kf 1.7, Kfs "
       "1.4, Se 210 MPa, Sut 620 MPa. Fatigue safety factor?",
       "shaft_fatigue_safety_factor",
       R"({"d":"35 mm","Ma":"200 N*m","Mm":"0 N*m","Ta":"200 N*m","Tm":"300 N*m","Kf":1.7,"Kfs":1.4,"Se":"210 MPa","Sut":"620 MPa"})",
       "SOLVED", "n_fatigue", 1.63447212404},
      // a unit written once after a chain of symbols of its kind is each one's
      {"Minimum stress 0, maximum stress 300 MPa, Se 250, Sut 700 MPa. Gerber safety factor?",
       "gerber_fatigue_safety_factor", R"({"sa":"150 MPa","sm":"150 MPa","Se":"250 MPa","Sut":"700 MPa"})", "SOLVED",
       "n_fatigue", 1.49550358257},
      {"sa = 100, sm = 50, Se = 250 and Sut = 700 MPa. Gerber safety factor?", "gerber_fatigue_safety_factor",
       R"({"sa":"100 MPa","sm":"50 MPa","Se":"250 MPa","Sut":"700 MPa"})", "SOLVED", "n_fatigue", 2.42499249249},
  });
}

// Each stress range with the cycles it is applied for, however paired: D = sum n / (Nc (Sc / S)^m)
// = 1e5 / 1.024e6 + 1e6 / 4.7407e6.
TEST(WordedValues, RangesAreReadWithTheirCycles) {
  expect_answered({
      {"Miner: ranges 100 MPa for 1e5 cycles and 60 MPa for 1e6 cycles, Sc 80 MPa at 2e6 cycles, slope m 3. Damage?",
       "miner_damage_sn_curve",
       R"({"ranges":[100.0,60.0],"counts":[100000.0,1000000.0],"Sc":80.0,"m":3.0,"Nc":2000000.0})", "SOLVED",
       "damage", 0.30859375},
      {"Miner's rule: 1e5 cycles at 100 MPa and 1e6 cycles at 60 MPa, Sc = 80 MPa, m = 3. Damage?",
       "miner_damage_sn_curve", R"({"ranges":[100.0,60.0],"counts":[100000.0,1000000.0],"Sc":80.0,"m":3.0})",
       "SOLVED", "damage", 0.30859375},
      // stress ranges are no stress history
      {"Miner damage: stress ranges 100 and 60 MPa with 1e5 and 1e6 cycles, Sc = 80 MPa, m = 3?",
       "miner_damage_sn_curve", R"({"ranges":[100.0,60.0],"counts":[100000.0,1000000.0],"Sc":80.0,"m":3.0})",
       "SOLVED", "damage", 0.30859375},
      // without their cycles the ranges are still ranges, never a history's points
      {"Damage from stress ranges 100, 60 and 40 MPa, Sc = 80 MPa, m = 3?", "miner_damage_sn_curve",
       R"({"ranges":[100.0,60.0,40.0],"Sc":80.0,"m":3.0})", "NEEDS_INPUT", "it needs: counts", kRefused},
      // "Sc" given is no mention of the cycles at Sc
      {"Miner: 100 MPa for 1e5 cycles and 60 MPa for 1e6 cycles, Sc 80 MPa, m 3. Damage?", "miner_damage_sn_curve",
       R"({"ranges":[100.0,60.0],"counts":[100000.0,1000000.0],"Sc":80.0,"m":3.0})", "SOLVED", "damage", 0.30859375},
      // the curve's point named in words, its cycles a count in no MPa; "cycles" before the counts; a
      // number right after Nc, which the meaning of Sc names too
      {"Miner: ranges = [100, 60] MPa, counts = [1e5, 1e6], reference stress range 80 MPa at 2e6 cycles, m = 3. "
       "Damage?",
       "miner_damage_sn_curve", R"({"ranges":[100,60],"counts":[100000.0,1000000.0],"Sc":80.0,"m":3.0,"Nc":2000000.0})",
       "SOLVED", "damage", 0.30859375},
      {"Miner: stress ranges 100 and 60 MPa, cycles 1e5 and 1e6; S-N curve 80 MPa at 2e6 cycles, slope 3. Damage?",
       "miner_damage_sn_curve",
       R"({"ranges":[100.0,60.0],"counts":[100000.0,1000000.0],"Sc":80.0,"m":3.0,"Nc":2000000.0})", "SOLVED",
       "damage", 0.30859375},
      {"Miner: 100 MPa for 1e5 cycles and 60 MPa for 1e6 cycles; Sc 80 MPa, Nc 2e6, m = 3. Damage?",
       "miner_damage_sn_curve",
       R"({"ranges":[100.0,60.0],"counts":[100000.0,1000000.0],"Sc":80.0,"m":3.0,"Nc":2000000.0})", "SOLVED",
       "damage", 0.30859375},
  });
}

// One stated problem asked in several ways: each row's question is the statement and its asked words.
struct AskedOfOneProblem {
  const char* asked;
  const char* outcome;
  const char* output;  // an answer: the output checked; a refusal: words of its message
  double value;
};

void expect_asked_of(const std::string& statement, const char* capability, const char* inputs,
                     const std::vector<AskedOfOneProblem>& asks) {
  std::vector<std::string> questions;
  questions.reserve(asks.size());
  for (const AskedOfOneProblem& a : asks) questions.push_back(statement + a.asked);
  std::vector<me::test::AnsweredRow> rows;
  for (std::size_t i = 0; i < asks.size(); ++i)
    rows.push_back({questions[i].c_str(), capability, inputs, asks[i].outcome, asks[i].output, asks[i].value});
  expect_answered(rows);
}

// The asked words name a result; a word of them the capability does not know may say another one.
TEST(WordedValues, AnAskedWordTheCapabilityDoesNotKnowPicksNoneOfTheResultsItNamesAlike) {
  // the in-plane and the absolute maximum shear stress are both "max shear stress", and only the
  // words that tell them apart pick one
  expect_asked_of("Plane stress: sx = 50 MPa, sy = 50 MPa, txy = 0. ", "principal_stresses_2d",
                  R"({"sx":"50 MPa","sy":"50 MPa","txy":"0 MPa"})",
                  {
                      {"True max shear stress?", "UNRECOGNIZED_FORMAT",
                       "the asked 'true' is no word of this capability, and the other asked words name "
                       "tau_max_inplane_MPa",
                       kRefused},
                      {"Overall max shear stress?", "UNRECOGNIZED_FORMAT", "the asked 'overall'", kRefused},
                      // a word after the asked noun is of the asked words, not a closing remark
                      {"Max shear stress overall?", "UNRECOGNIZED_FORMAT", "the asked 'overall'", kRefused},
                      // a word whose opposite the result's meaning says ("all" planes of an in-plane one)
                      {"Maximum shear stress over all planes?", "UNRECOGNIZED_FORMAT",
                       "the question says 'all', and tau_max_inplane_MPa is the maximum in-plane shear stress", kRefused},
                      {"Max shear stress considering all three planes?", "UNRECOGNIZED_FORMAT", "the question says 'all'",
                       kRefused},
                      {"3D max shear stress?", "UNRECOGNIZED_FORMAT", "the asked '3d'", kRefused},
                      {"Max shear stress (3D)?", "UNRECOGNIZED_FORMAT", "the asked '3d'", kRefused},
                      {"Max shear stress (true)?", "UNRECOGNIZED_FORMAT", "the asked 'true'", kRefused},
                      {"Max shear stress in 3D?", "UNRECOGNIZED_FORMAT", "", kRefused},
                      {"Absolute max shear stress?", "SOLVED", "tau_abs_max_MPa", 25.0},
                      {"Max shear stress (absolute)?", "SOLVED", "tau_abs_max_MPa", 25.0},
                      {"In-plane max shear stress?", "SOLVED", "tau_max_inplane_MPa", 0.0},
                  });
  // the free end's and the load's deflection
  expect_asked_of("Cantilever 2 m, 5 kN at 1.5 m from the wall, E = 200 GPa, I = 8e-6 m^4. ", "cantilever_point_load",
                  R"({"L":"2 m","P":"5 kN","a":"1.5 m","E":"200 GPa","I":"8e-6 m^4"})",
                  {
                      {"Permanent deflection?", "UNRECOGNIZED_FORMAT", "the asked 'permanent'", kRefused},
                      {"Expected tip deflection?", "SOLVED", "tip_deflection_mm", 5.2734375},
                      // the unit wanted after a comma is said of the asked words before it
                      {"Deflection under the load, mm?", "SOLVED", "deflection_at_load_mm", 3.515625},
                  });
  // the hoop and the longitudinal stress
  expect_asked_of("Thin cylinder, r = 500 mm, t = 10 mm, p = 2 MPa. ", "thin_walled_pressure_vessel",
                  R"({"r":"500 mm","t":"10 mm","p":"2 MPa","shape":"cylinder"})",
                  {
                      {"Secondary stress in the shell?", "UNRECOGNIZED_FORMAT", "the asked 'secondary'", kRefused},
                      {"Resulting hoop stress?", "SOLVED", "hoop_MPa", 100.0},
                      // a participle of another capability's word ("transformation")
                      {"Transformed hoop stress?", "UNRECOGNIZED_FORMAT",
                       "the asked 'transformed' is a word of Plane stress transformation to rotated axes", kRefused},
                  });
  // the natural frequency in rad/s and in Hz
  expect_asked_of("m = 10 kg on a spring k = 4 kN/m. ", "sdof_natural_frequency", R"({"m":"10 kg","k":"4 kN/m"})",
                  {
                      {"True natural frequency?", "UNRECOGNIZED_FORMAT", "the asked 'true'", kRefused},
                      {"Natural frequency (Hz)?", "SOLVED", "f_n", 3.183098861837907},
                  });
  // the strains, each in microstrain: a unit word of theirs after a comma is said of the asked words
  expect_asked_of("Brass block, E = 110 GPa, nu = 0.34, under sx = -60 MPa, sy = 90 MPa, sz = 40 MPa, no shear. ",
                  "generalized_hookes_law",
                  R"({"sx":"-60 MPa","sy":"90 MPa","sz":"40 MPa","txy":"0 MPa","tyz":"0 MPa","tzx":"0 MPa","E":"110 GPa","nu":0.34})",
                  {
                      {"Normal strain in z, microstrain?", "SOLVED", "ez", 270.90909090909093},
                      {"Normal strain in y, in microstrain?", "SOLVED", "ey", 880.0},
                  });
  // "amplitude of" a kind of quantity the capability has no word of, or of one that names an input
  // with "amplitude" (the force amplitude F0), asks for another quantity than the motion's amplitude
  expect_asked_of("A 12 kg mass on springs of 50 kN/m, with 200 N*s/m damping, driven by a 100 N harmonic force at "
                  "60 rad/s. ",
                  "forced_vibration_amplitude", R"({"m":"12 kg","k":"50 kN/m","c":"200 N*s/m","F0":"100 N","omega":"60 rad/s"})",
                  {
                      {"Amplitude of the velocity?", "UNRECOGNIZED_FORMAT",
                       "the question asks for the amplitude of a velocity, and X is the steady-state amplitude", kRefused},
                      {"Amplitude of the acceleration?", "UNRECOGNIZED_FORMAT", "amplitude of an acceleration", kRefused},
                      {"Amplitude of the steady-state motion?", "SOLVED", "X", 0.00725018488207177},
                      // "force" is a word of the capability, but with "amplitude" it names the input F0
                      {"Amplitude of the force transmitted to the ground?", "UNRECOGNIZED_FORMAT", "amplitude of a force", kRefused},
                      {"Amplitude of the mass?", "SOLVED", "X", 0.00725018488207177},
                  });
  // the fatigue and the yield factor of safety
  expect_asked_of("Goodman: Sa = 80 MPa, Sm = 60 MPa, Se = 200 MPa, Sut = 600 MPa, Sy = 450 MPa. ",
                  "goodman_fatigue_safety_factor",
                  R"({"sa":"80 MPa","sm":"60 MPa","Se":"200 MPa","Sut":"600 MPa","Sy":"450 MPa"})",
                  {
                      {"Overall factor of safety?", "UNRECOGNIZED_FORMAT", "the asked 'overall'", kRefused},
                      {"Actual factor of safety?", "SOLVED", "n_fatigue", 2.0},
                  });
  // a word before the asked noun that no capability knows may ask for another kind of result
  expect_asked_of("Simply supported beam 6 m, 10 kN/m UDL, E = 200 GPa, I = 8e7 mm^4. ", "simply_supported_beam_udl",
                  R"({"L":"6 m","w":"10 kN/m","E":"200 GPa","I":"8e7 mm^4"})",
                  {
                      {"Creep deflection?", "UNRECOGNIZED_FORMAT",
                       "the asked 'creep' is a word of none of this program's capabilities", kRefused},
                      {"Factored moment?", "UNRECOGNIZED_FORMAT", "the asked 'factored'", kRefused},
                      // ... while one the model lists as passed over before an asked quantity is not
                      {"Short-term deflection at midspan?", "SOLVED", "max_deflection_mm", 10.546875},
                  });
  // ... or of another capability only, one that gives a result of the asked noun
  expect_asked_of("Strut pinned at both ends, L = 2.5 m, E = 200 GPa, I = 1.2e-6 m^4. ", "euler_buckling",
                  R"({"L":"2.5 m","E":"200 GPa","I":"1.2e-6 m^4","ends":"pinned-pinned"})",
                  {
                      {"Inelastic buckling load?", "UNRECOGNIZED_FORMAT",
                       "the asked 'inelastic' is a word of Critical stress of an intermediate column", kRefused},
                      {"Elastic buckling load?", "SOLVED", "P_cr", 378992.80900210753},
                  });
  // ... while the words that say how it was found, a quantity's other name, a participle of the
  // capability's own word, or one quantity in two units, do not
  expect_asked_of("Solid steel shaft d = 40 mm, T = 1 kN*m, L = 1 m, G = 80 GPa. ", "solid_shaft_torsion",
                  R"({"d":"40 mm","T":"1 kN*m","L":"1 m","G":"80 GPa"})",
                  {
                      {"Angular twist?", "SOLVED", "twist_rad", 0.04973591971621729},
                      {"Angle of twist, degrees?", "SOLVED", "twist_deg", 2.8496582899397587},
                  });
  expect_answered({
      {"Spherical shell, inner radius 800 mm, wall 8 mm, internal pressure 0.5 MPa: membrane stress?",
       "thin_walled_pressure_vessel", R"({"r":"800 mm","t":"8 mm","p":"0.5 MPa","shape":"sphere"})", "SOLVED",
       "hoop_MPa", 25.0},
      {"sx = 80 MPa, sy = -40 MPa, txy = 25 MPa, axes rotated 30 deg counter clockwise, transformed normal stress?",
       "plane_stress_transformation", R"({"sx":"80 MPa","sy":"-40 MPa","txy":"25 MPa","theta":"30 deg"})", "SOLVED",
       "sx_t_MPa", 71.65063509461097},
      {"Thick cylinder a = 50 mm, b = 100 mm, pi = 80 MPa, po = 0. Hoop stress at the outside, MPa?",
       "thick_walled_cylinder", R"({"a":"50 mm","b":"100 mm","pi":"80 MPa","po":"0 MPa"})", "SOLVED",
       "st_outer_MPa", 53.333333333333336},
      {"Cantilever 2 m, 5 kN at the free end, E = 200 GPa, I = 8e-6 m^4. Calculated tip deflection?",
       "cantilever_point_load", R"({"L":"2 m","P":"5 kN","E":"200 GPa","I":"8e-6 m^4"})", "SOLVED",
       "tip_deflection_mm", 8.333333333333334},
      // a letter before a hyphen names the axis, as it does alone
      {"Brass block, E = 110 GPa, nu = 0.34, under sx = -60 MPa, sy = 90 MPa, sz = 40 MPa, no shear. Strain in the "
       "z-direction?",
       "generalized_hookes_law",
       R"({"sx":"-60 MPa","sy":"90 MPa","sz":"40 MPa","txy":"0 MPa","tyz":"0 MPa","tzx":"0 MPa","E":"110 GPa","nu":0.34})",
       "SOLVED", "ez", 270.90909090909093},
      // a unit alone after a comma is the one the result is wanted in, said of the asked words before it
      {"Ball bearing C = 30 kN, equivalent load 4 kN, 1000 rpm, 90% reliability. L10 life, hours?",
       "bearing_life_reliability", R"({"C":"30 kN","F":"4 kN","n":"1000 rpm","R":0.9,"kind":"ball"})", "SOLVED",
       "L10_hours", 7031.25},
      {"Euler column, pinned both ends, L = 3 m, E = 200 GPa, I = 2e-6 m^4. Crippling load?", "euler_buckling",
       R"({"L":"3 m","E":"200 GPa","I":"2e-6 m^4","ends":"pinned-pinned"})", "SOLVED", "P_cr", 438649.0844928},
  });
}
// Plain wordings that the model's words read: an object noun ("canopy"), a verb before a symbol
// ("Transform sx = ..."), a hole said to be absent, a correction by its authors' names, a mode by its
// place; and a pressure in atmospheres beside a gauge one, which is of another reference.
TEST(WordedValues, PlainWordingsTheModelsWordsRead) {
  expect_answered({
      {"Cantilevered canopy beam 2 m long, E = 200 GPa, I = 8e-6 m^4, loaded 3 kN/m from root to tip. Tip deflection?",
       "cantilever_udl", R"({"L":"2 m","w":"3 kN/m","E":"200 GPa","I":"8e-6 m^4"})", "SOLVED", "tip_deflection_mm", 3.75},
      {"Transform sx = 60 MPa, sy = 20 MPa, txy = 10 MPa to axes rotated 30 deg counterclockwise. Normal stress sx'?",
       "plane_stress_transformation", R"({"sx":"60 MPa","sy":"20 MPa","txy":"10 MPa","theta":"30 deg"})", "SOLVED",
       "sx_t_MPa", 58.66025403784439},
      // (3 + nu)/8 rho w^2 ro^2 at the centre of a solid disc
      {"Solid disc (no hole), 200 mm outer radius, 7800 kg/m^3, nu = 0.3, spinning at 5000 rpm. Largest hoop stress?",
       "rotating_disk_stresses", R"({"rho":"7800 kg/m^3","omega":"5000 rpm","nu":0.3,"ro":"200 mm","ri":"0 m"})",
       "SOLVED", "hoop_max_MPa", 35.2838357339},
      // sqrt(smax sa) = sf' (2N)^b
      {"Smith-Watson-Topper: sa = 200 MPa, sm = 100 MPa, sf' = 1000 MPa, b = -0.1. Cycles to failure?",
       "fatigue_life_mean_stress_correction", R"({"sa":"200 MPa","sm":"100 MPa","sf":"1000 MPa","b":-0.1,"method":"swt"})",
       "SOLVED", "Nf", 643004.115226},
      // beta L = 4.6941 and 7.8548 for a cantilever's second and third modes
      {"Steel cantilever, L = 1 m, E = 200 GPa, I = 5e-9 m^4, A = 2e-4 m^2, rho = 7850 kg/m^3. Natural frequency of the "
       "2nd mode in Hz?",
       "beam_natural_frequency",
       R"({"E":"200 GPa","I":"5e-9 m^4","rho":"7850 kg/m^3","A":"2e-4 m^2","L":"1 m","ends":"cantilever","n":2})", "SOLVED",
       "f", 88.5061275474},
      {"Steel cantilever, L = 1 m, E = 200 GPa, I = 5e-9 m^4, A = 2e-4 m^2, rho = 7850 kg/m^3. Third mode frequency in Hz?",
       "beam_natural_frequency",
       R"({"E":"200 GPa","I":"5e-9 m^4","rho":"7850 kg/m^3","A":"2e-4 m^2","L":"1 m","ends":"cantilever","n":3})", "SOLVED",
       "f", 247.819719923},
      // ... but several modes at once are no one mode's
      {"Steel cantilever, L = 1 m, E = 200 GPa, I = 5e-9 m^4, A = 2e-4 m^2, rho = 7850 kg/m^3. First three natural "
       "frequencies?",
       "beam_natural_frequency", R"({"E":"200 GPa","I":"5e-9 m^4","rho":"7850 kg/m^3","A":"2e-4 m^2","L":"1 m","ends":"cantilever"})",
       "UNRECOGNIZED_FORMAT", "the question asks for 3 modes at once, and this capability gives one mode's results, by its "
       "mode number n",
       kRefused},
      {"Thick cylinder a = 40 mm, b = 60 mm with 2 MPa gauge in the bore and 1 atm on the outside. Hoop stress at the bore?",
       "thick_walled_cylinder", R"({"pi":"2 MPa","a":"40 mm","b":"60 mm"})", "NEEDS_INPUT",
       "'1 atm' is the atmosphere's own pressure, an absolute one, and the question says 'gauge' of another pressure",
       kRefused},
      // a pinned column or strut is pinned at both ends
      {"Pinned column 3.2 m, E 200 GPa, I 4.2e-6 m^4. Euler load?", "euler_buckling",
       R"({"E":"200 GPa","I":"4.2e-6 m^4","L":"3.2 m","ends":"pinned-pinned"})", "SOLVED", "P_cr", 809615.986027},
      {"Hinged strut 2 m long, E = 70 GPa, I = 3e5 mm^4. Buckling load?", "euler_buckling",
       R"({"E":"70 GPa","I":"3e5 mm^4","L":"2 m","ends":"pinned-pinned"})", "SOLVED", "P_cr", 51815.4231057},
      // "at 10^3 cycles" is the condition a fraction is given at: a count of cycles is no fraction
      {"S-N line: Sut 700 MPa, Se 300 MPa, f 0.85. Fatigue strength at 5000 cycles?", "sn_fatigue_strength",
       R"({"Sut":"700 MPa","Se":"300 MPa","f":0.85,"N":5000})", "SOLVED", "Sf_MPa", 507.255469575},
      // the side the asked words name tells the outer surface's stress from the inner one's
      {"Hollow shaft OD 80 mm, wall 10 mm, 2 m long, T = 4 kN m, G = 79 GPa. Shear stress at the outside?",
       "hollow_shaft_torsion", R"({"T":"4 kN*m","D":"80 mm","d":"60 mm","L":"2 m","G":"79 GPa"})", "SOLVED",
       "tau_max_MPa", 58.2052363308},
  });
}
}  // namespace worded_values_test
