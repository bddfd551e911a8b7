// Values written the long way: units spelt out in words ("1.2 kilonewton metres", "20 newtons per
// millimetre"), numbers in words ("five kilonewtons", "two hundred and fifty millimetres"), counts
// in words ("twelve active coils"), percentages in words, and several values sharing one unit
// ("spans of 4, 6 and 5 m"). Each row is checked on the capability, the inputs read (in SI), the
// outcome and one output worked out by hand, or the words the refusal must say.
#include <gtest/gtest.h>

#include "model_support/answered_rows.h"

namespace written_numbers_test {

using me::test::expect_answered;
using me::test::kRefused;

TEST(WrittenNumbers, UnitsSpeltOutInWords) {
  expect_answered({
      // tau = 16 T / (pi d^3)
      {"Solid shaft d = 40 mm, L = 1 m, G = 80 GPa under a torque of 1.2 kilonewton metres: maximum shear stress?",
       "solid_shaft_torsion", R"({"T":"1200 N*m","d":"40 mm","L":"1 m","G":"80 GPa"})", "SOLVED", "tau_max_MPa",
       95.49296585513719},
      // phi = T L / (G J), in degrees
      {"torque of 800 newton metres on a solid shaft, d = 50 mm, L = 1.5 m, G = 79 GPa: angle of twist in degrees?",
       "solid_shaft_torsion", R"({"T":"800 N*m","d":"50 mm","L":"1.5 m","G":"79 GPa"})", "SOLVED", "twist_deg",
       1.418393967262458},
      {"Solid shaft d = 40 mm, L = 1 m, G = 80 GPa, torque 1200 newton-metres: maximum shear stress?",
       "solid_shaft_torsion", R"({"T":"1200 N*m","d":"40 mm","L":"1 m","G":"80 GPa"})", "SOLVED", "tau_max_MPa",
       95.49296585513719},
      // sigma = N/A + Mx (h/2)/Ix + My (b/2)/Iy
      {"Rectangular section 100 mm wide and 200 mm deep: axial force 50 kN, Mx = 10 kN metres, My = 4 kN metres. "
       "Maximum stress?",
       "combined_axial_and_bending_stress", R"({"b":"100 mm","h":"200 mm","N":"50 kN","Mx":"10 kN*m","My":"4 kN*m"})",
       "SOLVED", "sigma_max_MPa", 29.5},
      // omega = sqrt(kt (J1 + J2) / (J1 J2))
      {"Two rotors with moments of inertia of 2 kg m^2 and 6 kg m^2, shaft stiffness 50 kilonewton metres per "
       "radian: natural frequency?",
       "two_rotor_torsional_vibration", R"({"J1":"2 kg*m^2","J2":"6 kg*m^2","kt":"50000 N*m/rad"})", "SOLVED",
       "omega", 182.57418583505537},
      {"A 5 kg mass on a spring of 20 newtons per millimetre: natural frequency?", "sdof_natural_frequency",
       R"({"m":"5 kg","k":"20000 N/m"})", "SOLVED", "omega_n", 63.245553203367585},
      {"Shaft transmitting 15 kW at 150 radians per second, allowable shear 50 MPa: torque?",
       "shaft_power_transmission", R"({"P":"15 kW","n":"150 rad/s","tau_allow":"50 MPa"})", "SOLVED", "T", 100.0},
      // Tc = m v^2; T2 = Tc + (T1 - Tc) / e^(mu theta); P = (T1 - T2) v
      {"Flat belt drive: allowable tight-side tension 2.5 kN, belt mass 0.5 kg per metre, belt speed 20 metres per "
       "second, friction coefficient 0.3, wrap angle 180 degrees. Power transmitted?",
       "belt_drive_power", R"({"T1":"2.5 kN","m":"0.5 kg/m","v":"20 m/s","mu":0.3,"theta":"180 deg"})", "SOLVED", "P",
       28075.587680734046},
  });
}

TEST(WrittenNumbers, NumbersInWordsBeforeAUnitOrAgainstASymbol) {
  expect_answered({
      // P L^3 / (3 E I)
      {"A cantilever five metres long carries a point load of three kilonewtons at its free end. E = 200 GPa, "
       "I = 8e-6 m^4. Tip deflection?",
       "cantilever_point_load", R"({"L":"5 m","P":"3 kN","E":"200 GPa","I":"8e-6 m^4"})", "SOLVED", "tip_deflection_mm",
       78.125},
      // w L^2 / 8
      {"Simply supported beam spanning six metres with a uniform load of twelve kilonewtons per metre; E = 210 GPa and "
       "I = 9e-5 m^4. Maximum bending moment?",
       "simply_supported_beam_udl", R"({"L":"6 m","w":"12 kN/m","E":"210 GPa","I":"9e-5 m^4"})", "SOLVED", "M_max",
       54000.0},
      // "two hundred and fifty": sqrt(k/m) / (2 pi)
      {"Mass of two hundred and fifty kilograms on springs of total stiffness 400 kilonewtons per metre. Natural "
       "frequency in Hz?",
       "sdof_natural_frequency", R"({"m":"250 kg","k":"400 kN/m"})", "SOLVED", "f_n", 6.366197723675814},
      {"A machine of two tonnes sits on mounts with a total stiffness of 800 kN/m. Natural frequency?",
       "sdof_natural_frequency", R"({"m":"2000 kg","k":"800 kN/m"})", "SOLVED", "omega_n", 20.0},
      // "fourteen hundred and fifty": d = (16 T / (pi tau))^(1/3) with T = P / omega
      {"Minimum shaft diameter to transmit twenty kilowatts at fourteen hundred and fifty revolutions per minute with "
       "an allowable shear stress of forty megapascals?",
       "shaft_power_transmission", R"({"P":"20 kW","n":"1450 rpm","tau_allow":"40 MPa"})", "SOLVED", "d_min_mm",
       25.59653416304744},
      // "one and a half": w L^4 / (8 E I)
      {"Cantilever one and a half metres long with a uniformly distributed load of four kilonewtons per metre, "
       "E = 70 GPa, I = 3e-6 m^4: tip deflection?",
       "cantilever_udl", R"({"L":"1.5 m","w":"4 kN/m","E":"70 GPa","I":"3e-6 m^4"})", "SOLVED", "tip_deflection_mm",
       12.053571428571429},
      // "minus forty": s1 = (sx + sy)/2 + sqrt(((sx - sy)/2)^2 + txy^2)
      {"Plane stress: sx = eighty MPa, sy = minus forty MPa, txy = 30 MPa. Principal stresses?", "principal_stresses_2d",
       R"({"sx":"80 MPa","sy":"-40 MPa","txy":"30 MPa"})", "SOLVED", "s1_MPa", 87.08203932499369},
      // a number alone against a symbol: "v0 = zero"; underdamped free response at t = 0.1 s
      {"Free vibration: m = 2 kg, c = 10 N s/m, k = 800 N/m, x0 = five millimetres, v0 = zero. Displacement after "
       "0.1 seconds?",
       "sdof_free_response", R"({"m":"2 kg","c":"10 N*s/m","k":"800 N/m","x0":"5 mm","v0":"0 m/s","t":"0.1 s"})",
       "SOLVED", "x", -0.001115489977382295},
      // omega_2 = (2 pi / L)^2 sqrt(E I / (rho A))
      {"Simply supported beam, E = 200 GPa, I = 8e-6 m^4, density 7850 kg/m^3, A = 0.004 m^2, L = 5 m, n = two: "
       "natural frequency?",
       "beam_natural_frequency",
       R"({"E":"200 GPa","I":"8e-6 m^4","rho":"7850 kg/m^3","A":"0.004 m^2","L":"5 m","ends":"simply-supported","n":2})",
       "SOLVED", "omega", 356.4633591175948},
      // T = K F d
      {"Tightening torque for a preload of twenty kilonewtons on a 16 mm bolt with a nut factor of 0.2?",
       "bolt_preload_torque", R"({"K":0.2,"d":"16 mm","F":"20 kN"})", "SOLVED", "T", 64.0},
  });
}

TEST(WrittenNumbers, NumbersInWordsListedUnderOneUnit) {
  expect_answered({
      {"spans of four, six and five metres with ten kN/m on every span: support moments?",
       "continuous_beam_three_moment", R"({"spans":[4,6,5],"w":[10,10,10]})", "SOLVED", "support_moments_kNm[1]",
       -25.457920792079207},
      // a measure of the capability's own: e1 = (ex + ey)/2 + sqrt(((ex - ey)/2)^2 + (gxy/2)^2), gxy = 2eb - ea - ec
      {"Rectangular rosette gauges read four hundred, minus one hundred and two hundred and fifty microstrain; "
       "E = 200 GPa, nu = 0.3. Maximum principal strain?",
       "strain_rosette", R"({"ea":400,"eb":-100,"ec":250,"E":"200 GPa","nu":0.3,"layout":"rectangular"})", "SOLVED",
       "e1", 756.5669125408017},
  });
}

TEST(WrittenNumbers, NumbersJoinedToTheirUnitByAHyphen) {
  expect_answered({
      // P L^3 / (3 E I)
      {"A 3-metre cantilever carries a 5-kN load at its tip, E = 200 GPa, I = 8e-6 m^4: tip deflection?",
       "cantilever_point_load", R"({"L":"3 m","P":"5 kN","E":"200 GPa","I":"8e-6 m^4"})", "SOLVED", "tip_deflection_mm",
       28.125},
      {"A three-metre cantilever carries a five-kilonewton load at its tip, E = 200 GPa, I = 8e-6 m^4: tip "
       "deflection?",
       "cantilever_point_load", R"({"L":"3 m","P":"5 kN","E":"200 GPa","I":"8e-6 m^4"})", "SOLVED", "tip_deflection_mm",
       28.125},
      // "four-bar" is the linkage, no pressure; Freudenstein's open branch, theta4 = 2 atan2(-B - sqrt(B^2 - 4AC), 2A)
      {"a four-bar linkage with crank 40 mm, coupler 120 mm, rocker 80 mm, ground 100 mm, crank angle 60 deg, open: "
       "output angle?",
       "four_bar_linkage_position",
       R"({"a":"40 mm","b":"120 mm","c":"80 mm","d":"100 mm","theta2":"60 deg","branch":"open"})", "SOLVED",
       "theta4_deg", 64.94348110579879},
  });
}

TEST(WrittenNumbers, PercentagesInWords) {
  expect_answered({
      // L10 = (C/F)^3 1e6 rev; x = 0.02 + 4.439 (ln 1/R)^(1/1.483); hours = x L10 / (60 n)
      {"Ball bearing C = 30 kN, F = 5 kN at 1500 rpm, reliability of 99 percent. Life in hours?",
       "bearing_life_reliability", R"({"C":"30 kN","F":"5 kN","n":"1500 rpm","R":0.99,"kind":"ball"})", "SOLVED",
       "L_hours", 527.0149862251167},
      // ka kb ke Se' with ke = 1 - 0.08 z(0.99)
      {"Marin endurance limit: Sut = 600 MPa, machined, rotating bending, d = 30 mm, reliability ninety-nine per cent?",
       "marin_endurance_limit", R"({"Sut":"600 MPa","surface":"machined","load":"bending","d":"30 mm","R":0.99})",
       "SOLVED", "Se_MPa", 174.19043214513044},
      {"Transmissibility with a damping ratio of 5 percent and a frequency ratio of 3?", "vibration_transmissibility",
       R"({"zeta":0.05,"r":3})", "SOLVED", "TR", 0.1304121675203419},
  });
}

TEST(WrittenNumbers, CountsInWordsOfWhatTheCapabilityCounts) {
  expect_answered({
      // k = G d^4 / (8 D^3 Na)
      {"Helical compression spring: wire diameter four millimetres, mean coil diameter thirty-two millimetres, twelve "
       "active coils, G = 79 GPa, axial load two hundred newtons. Spring rate?",
       "helical_compression_spring", R"({"d":"4 mm","D":"32 mm","Na":12,"G":"79 GPa","F":"200 N"})", "SOLVED", "k",
       6429.036458333334},
      {"Helical spring, 4 mm wire, 32 mm mean coil diameter, ten coils, G = 79 GPa, load 200 N: deflection?",
       "helical_compression_spring", R"({"d":"4 mm","D":"32 mm","Na":10,"G":"79 GPa","F":"200 N"})", "SOLVED",
       "deflection_mm", 25.924050632911392},
      // uniform wear: T = F f (D + d) / 4 per pair of surfaces
      {"Disc clutch with two pairs of friction surfaces, actuating force 4 kN, friction coefficient 0.3, outer diameter "
       "250 mm, inner diameter 150 mm, uniform wear: torque capacity?",
       "disc_clutch_torque",
       R"({"F":"4 kN","f":0.3,"D":"250 mm","d":"150 mm","model":"uniform wear","pairs":2})", "SOLVED", "T", 240.0},
      // ring held: wc = ws / (1 + Nr/Ns)
      {"Planetary train: sun gear with twenty-four teeth, ring gear with seventy-two teeth, sun driven at 1200 rpm, ring "
       "gear held stationary: carrier speed?",
       "planetary_gear_train", R"({"Ns":24,"Nr":72,"ws":"1200 rpm","wr":"0 rpm"})", "SOLVED", "wc_rpm", 300.0},
      // contact ratio Z / (pi m cos phi); "Two gears" counts no teeth
      {"Spur gear pair: pinion with eighteen teeth meshing with a gear of fifty-four teeth, module four millimetres, "
       "pressure angle twenty degrees. Contact ratio?",
       "spur_gear_contact_ratio", R"({"N1":18,"N2":54,"m":"4 mm","phi":"20 deg"})", "SOLVED", "contact_ratio",
       1.648755005397765},
      {"an eighteen-tooth pinion drives a fifty-four-tooth gear, module 4 mm, pressure angle 20 deg: contact ratio?",
       "spur_gear_contact_ratio", R"({"N1":18,"N2":54,"m":"4 mm","phi":"20 deg"})", "SOLVED", "contact_ratio",
       1.648755005397765},
      {"Two gears mesh: a pinion with 18 teeth and a gear with 54 teeth, module 4 mm, pressure angle 20 deg. Contact "
       "ratio?",
       "spur_gear_contact_ratio", R"({"N1":18,"N2":54,"m":"4 mm","phi":"20 deg"})", "SOLVED", "contact_ratio",
       1.648755005397765},
  });
}

TEST(WrittenNumbers, AQuantityInWordsThatReadsAsNoNumberIsNamedNotCalledMissing) {
  expect_answered({
      {"Solid shaft d = 50 mm, L = 1 m, G = 80 GPa, carrying a torque of twenty-something kilonewton metres: maximum "
       "shear stress?",
       "solid_shaft_torsion", R"({"d":"50 mm","L":"1 m","G":"80 GPa"})", "NEEDS_INPUT",
       "('twenty-something kilonewton metres' could not be read as a value), so no value is read for T", kRefused},
      {"Cantilever, L = 2 m, E = 200 GPa, I = 8e-6 m^4, loaded at the tip by a few kilonewtons: tip deflection?",
       "cantilever_point_load", R"({"L":"2 m","E":"200 GPa","I":"8e-6 m^4"})", "NEEDS_INPUT",
       "('a few kilonewtons' could not be read as a value), so no value is read for P", kRefused},
      // a range is no one value: not 6 kN
      {"Cantilever, L = 2 m, E = 200 GPa, I = 8e-6 m^4, tip load five or six kN: tip deflection?",
       "cantilever_point_load", R"({"L":"2 m","E":"200 GPa","I":"8e-6 m^4"})", "NEEDS_INPUT",
       "('five or six kN' could not be read as a value), so no value is read for P", kRefused},
  });
}

// "50 000 N": digits grouped by threes with spaces are one number, never a number and a "000"; a run
// that could be one number or several is quoted, not read.
TEST(WrittenNumbers, DigitsGroupedByThrees) {
  expect_answered({
      // T = K F d = 0.2 x 50000 x 0.024
      {"An M24 bolt is tightened to a preload of 50 000 N with K = 0.2. Tightening torque?", "bolt_preload_torque",
       R"({"K":0.2,"d":"24 mm","F":"50000 N"})", "SOLVED", "T", 240.0},
      // (3 + nu) / 8 rho omega^2 ro^2 at the centre of a solid disc
      {"A solid disc of 100 mm radius spins at 12 500 rpm; density 7 800 kg/m^3, Poisson's ratio 0.3. Maximum hoop "
       "stress?",
       "rotating_disk_stresses", R"({"rho":"7800 kg/m^3","omega":"12500 rpm","nu":0.3,"ro":"100 mm"})", "SOLVED",
       "hoop_max_MPa", 55.13099333421009},
      // P L^3 / (48 E I)
      {"A simply supported beam of 6 m span carries a point load of 45 000 N at midspan; E = 200 GPa, "
       "I = 60 000 000 mm^4. Maximum deflection?",
       "simply_supported_beam_point_load", R"({"L":"6 m","P":"45000 N","a":"3 m","E":"200 GPa","I":"6e-5 m^4"})",
       "SOLVED", "max_deflection_mm", 16.875},
      // a digit after the noun that numbers the parts is the part's label, not a group of a number
      // (b = 900 mm, never 2900 mm): TB = T0 a J2 / (a J2 + b J1), tau2 = 16 TB / (pi d2^3)
      {"Shaft held at both ends, torque 2 kN m at the step; part 1 600 mm long, 50 mm diameter; part 2 900 mm long, "
       "40 mm diameter; G 80 GPa. Largest shear stress in part 2?",
       "statically_indeterminate_shaft",
       R"({"T0":"2 kN*m","a":"600 mm","b":"900 mm","d1":"50 mm","d2":"40 mm","G":"80 GPa"})", "SOLVED", "tau2_MPa",
       34.13796852243419},
      {"A shaft transmits 15 kW at 450 500 rpm; allowable shear stress 40 MPa. Minimum diameter?",
       "shaft_power_transmission", R"({"P":"15 kW","tau_allow":"40 MPa"})", "NEEDS_INPUT",
       "('450 500 rpm' could be one number or several), so no value is read for n", kRefused},
      // two numbers joined by a slash are no one value: neither is placed alone (D = 40 mm, P = 2 hp before)
      {"Hollow shaft 60/40 mm, torque 1.5 kN*m, L = 2 m, G = 80 GPa. Max shear stress?", "hollow_shaft_torsion",
       R"({"T":"1.5 kN*m","L":"2 m","G":"80 GPa"})", "NEEDS_INPUT",
       "('60/40 mm' is two numbers joined by '/', which this reader does not split), so no value is read for D, d",
       kRefused},
      {"Shaft: 1/2 hp at 1750 rpm, allowable shear stress 40 MPa. Diameter?", "shaft_power_transmission",
       R"({"n":"1750 rpm","tau_allow":"40 MPa"})", "NEEDS_INPUT", "'1/2 hp' is two numbers joined by '/'", kRefused},
  });
}

// Turns said of an angle the capability takes are that many revolutions, in digits or in words;
// a spring's turns stay its count of coils.
TEST(WrittenNumbers, TurnsOfAnAngle) {
  expect_answered({
      // T1 = T2 exp(mu theta), theta = 1.5 x 2 pi
      {"Rope with one and a half turns of wrap around a bollard, mu = 0.3, slack-side tension 5 kN. Tight-side tension?",
       "belt_friction_capstan", R"({"T2":"5 kN","mu":0.3,"theta":"540 deg"})", "SOLVED", "T1", 84510.1208585577},
      {"Rope wrapped three turns round a drum, friction coefficient 0.25, slack side 100 N. Tight side tension?",
       "belt_friction_capstan", R"({"T2":"100 N","mu":0.25,"theta":"1080 deg"})", "SOLVED", "T1", 11131.777848985621},
      {"Capstan: T2 = 400 N, mu = 0.35, 1 full turn of wrap. T1?", "belt_friction_capstan",
       R"({"T2":"400 N","mu":0.35,"theta":"360 deg"})", "SOLVED", "T1", 3606.811444376831},
      // the force that holds a rope on a post is its slack side's
      {"A rope is wound one and a half turns around a post, friction coefficient 0.25, the holding force is 100 N. "
       "What load can it hold?",
       "belt_friction_capstan", R"({"T2":"100 N","mu":0.25,"theta":"540 deg"})", "SOLVED", "T1", 1055.0724074215},
      // k = G d^4 / (8 D^3 Na)
      {"Helical spring with 10 active turns, d = 4 mm, D = 32 mm, G = 79 GPa, F = 150 N. Spring rate?",
       "helical_compression_spring", R"({"d":"4 mm","D":"32 mm","Na":10,"G":"79 GPa","F":"150 N"})", "SOLVED", "k",
       7714.84375},
  });
}

// "10^4" is ten to the fourth, as "1e4" is: never a 10 and a 4 of some other input.
TEST(WrittenNumbers, APowerOfTenWithoutAFactor) {
  expect_answered({
      // D = sum n S^m / (Nc Sc^m), Nc = 2e6
      {"Miner damage for stress cycles of 200, 150 and 100 MPa with 10^4, 5x10^4 and 2x10^5 cycles, Sc = 90 MPa, m = 3",
       "miner_damage_sn_curve", R"({"ranges":[200,150,100],"counts":[1e4,5e4,2e5],"Sc":90,"m":3})", "SOLVED", "",
       0.3077846364883402},
  });
}

TEST(WrittenNumbers, ValuesListedUnderOneUnit) {
  expect_answered({
      // three-moment equation, M0 = M3 = 0
      {"Continuous beam over four supports with spans of 4, 6 and 5 m, carrying 10 kN/m on every span: support "
       "moments?",
       "continuous_beam_three_moment", R"({"spans":[4,6,5],"w":[10,10,10]})", "SOLVED", "support_moments_kNm[1]",
       -25.457920792079207},
      {"Continuous beam with spans 4 m and 6 m under uniform loads of 10 and 15 kN/m: support moments?",
       "continuous_beam_three_moment", R"({"spans":[4,6],"w":[10,15]})", "SOLVED", "support_moments_kNm[1]", -48.5},
      // "two spans of 4 m and 6 m" are the two spans' lengths, not 4 m for each
      {"continuous beam, two spans of 4 m and 6 m with 10 kN/m on both spans: support moments?",
       "continuous_beam_three_moment", R"({"spans":[4,6],"w":[10,10]})", "SOLVED", "support_moments_kNm[1]", -35.0},
      // each in its own unit, read in the unit of the last: 0.3 m is 300 mm
      {"stepped shaft, segment lengths 0.3 m, 400 mm and 200 mm, diameters 50, 40 and 30 mm, torque 600 N m, "
       "G = 80 GPa: total twist?",
       "stepped_shaft_twist", R"({"T":"600 N*m","lengths":[300,400,200],"diameters":[50,40,30],"G":"80 GPa"})",
       "SOLVED", "twist_deg", 1.974776888171468},
      // 1/omega^2 = sum m a^2 b^2 / (3 E I L)
      {"Dunkerley: disks of 20 kg and 30 kg at 0.3 m and 0.6 m from the left bearing, span 1.2 m, E = 200 GPa, "
       "I = 5e-6 m^4",
       "dunkerley_critical_speed",
       R"({"masses":[20,30],"positions":[0.3,0.6],"L":"1.2 m","E":"200 GPa","I":"5e-6 m^4"})", "SOLVED", "omega_cr",
       820.6099398622182},
      // RB = sum P x / L
      {"simply supported beam, span 8 m, loads of 10 kN and 30 kN at 2 m and 5 m from the left support: reactions?",
       "simply_supported_beam_point_loads", R"({"L":"8 m","x":[2,5],"P":[10,30]})", "SOLVED", "RB", 21.25},
      // single inputs listed in their order: J1 and J2, L1 and L2, sx, sy and sz
      {"Two rotors of 2 kg m^2 and 6 kg m^2 on a shaft of torsional stiffness 50 kilonewton metres per radian: "
       "natural frequency?",
       "two_rotor_torsional_vibration", R"({"J1":"2 kg*m^2","J2":"6 kg*m^2","kt":"50 kN*m/rad"})", "SOLVED", "omega",
       182.57418583505537},
      // RA = P k1 / (k1 + k2), k = A E / L
      {"Bar fixed at both ends: parts 300 and 200 mm long with areas 400 and 600 mm^2, E1 = E2 = 200 GPa, 50 kN "
       "applied at the joint. Reactions?",
       "bar_fixed_at_both_ends",
       R"({"P":"50 kN","L1":"300 mm","A1":"400 mm^2","E1":"200 GPa","L2":"200 mm","A2":"600 mm^2","E2":"200 GPa"})",
       "SOLVED", "RA", 15384.615384615388},
      {"3D stress: normal stresses 80, -40 and 20 MPa, txy = 30 MPa, tyz = 0, tzx = 0. Principal stresses?",
       "principal_stresses_3d",
       R"({"sx":"80 MPa","sy":"-40 MPa","sz":"20 MPa","txy":"30 MPa","tyz":"0 MPa","tzx":"0 MPa"})", "SOLVED",
       "s3_MPa", -47.08203932499369},
  });
}

TEST(WrittenNumbers, SymbolsSetToZeroInAChain) {
  expect_answered({
      {"plane stress, sigma_x = 120 MPa, sigma_y = tau_xy = 0: principal stresses?", "principal_stresses_2d",
       R"({"sx":"120 MPa","sy":"0 MPa","txy":"0 MPa"})", "SOLVED", "s1_MPa", 120.0},
      {"plane stress with σx = 120 MPa, σy = τxy = 0: principal stresses?", "principal_stresses_2d",
       R"({"sx":"120 MPa","sy":"0 MPa","txy":"0 MPa"})", "SOLVED", "s2_MPa", 0.0},
  });
}

TEST(WrittenNumbers, ACountBeforeAValueAndItsNoun) {
  expect_answered({
      // "two 5 kN loads": P = [5, 5]; RA = sum P (L - x) / L
      {"simply supported beam of 6 m carrying two 5 kN loads at 2 m and 4 m from the left support: reactions?",
       "simply_supported_beam_point_loads", R"({"L":"6 m","x":[2,4],"P":[5,5]})", "SOLVED", "RA", 5.0},
      // side by side: k = 3 x 10 kN/m
      {"a 20 kg mass on three identical 10 kN/m springs in parallel: natural frequency?", "sdof_natural_frequency",
       R"({"m":"20 kg","k":"30 kN/m"})", "SOLVED", "omega_n", 38.72983346207417},
      // "half a million": Sf = a N^b, a = (f Sut)^2 / Se, b = -log10(f Sut / Se) / 3
      {"fatigue strength at half a million cycles: Sut = 700 MPa, Se = 300 MPa, f = 0.85", "sn_fatigue_strength",
       R"({"Sut":"700 MPa","Se":"300 MPa","f":0.85,"N":500000})", "SOLVED", "Sf_MPa", 321.3386251732588},
  });
}

TEST(WrittenNumbers, NumberWordsThatDescribeStayWords) {
  expect_answered({
      // "Three" counts the springs (k = 3 x 10 kN/m), "two bearings" and "one end" are no values
      {"Three identical springs of 10 kN/m each, side by side, carry a 30 kg mass: natural frequency?",
       "sdof_natural_frequency", R"({"m":"30 kg","k":"30 kN/m"})", "SOLVED", "omega_n", 31.622776601683793},
      {"A shaft on two bearings 800 mm apart carries a 20 kg disc at mid-span; E = 200 GPa, I = 2e-7 m^4. Critical "
       "speed?",
       "shaft_critical_speed_single_disk", R"({"m":"20 kg","E":"200 GPa","I":"2e-7 m^4","L":"800 mm","a":"400 mm"})",
       "SOLVED", "omega_cr", 433.01270189221924},
  });
}

}  // namespace written_numbers_test
