// Typed questions whose answer is checked against a value worked out by hand: units glued to
// their numbers or written the short way ("8e-6m^4", "kNm", "Ns/m", "m4"), a zero without a
// unit, symbols as the page typesets them ("σx", "τ_xy", "ζ"), and words joined to a number by
// "of a" that say what the number sizes. Each must be read as its capability and solved to the
// hand-worked value of the output it asks for (the primary one when it names none).
#include <gtest/gtest.h>

#include <cmath>
#include <span>
#include <string>

#include "json/writer.h"
#include "lib/question_answer.h"
#include "model_support/question_inputs.h"
#include "support/response_field.h"

namespace typed_answers_test {

using mk::json::Value;

struct Worked {
  const char* question;
  const char* capability;
  double value;  // the asked output, worked by hand (to four or more figures)
};

using mk::test_support::response_field;

double answer_value(const Value& response) {
  const Value* answer = response.find("answer");
  const Value* value = answer ? answer->find("value") : nullptr;
  return value ? me::test::json_number(*value) : std::nan("");
}

TEST(TypedAnswers, SolvedToTheHandWorkedValue) {
  const Worked rows[] = {
      // an abbreviation of the capability's name ("SS") is no unknown word of the span written after it
      {"SS beam 7 m span, 21 kN point load 3 m from the left support, E=200GPa, I=5e-5 m^4. Reaction at the right "
       "support?",
       "simply_supported_beam_point_load", 9000.0},  // P a / L
      // "located" only places the load, measured here from the right support: a = 5 - 1.5 m
      {"Simply supported beam, 5 m span, 12 kN point load located 1.5 m from the right-hand support, E 200 GPa, "
       "I 2e-5 m^4. Left reaction?",
       "simply_supported_beam_point_load", 3600.0},  // P b / L
      // words before a colon that name no quantity title the question ("Choose a ball bearing:"), not the
      // value after them: C10 = FD [xD / (x0 + (theta - x0) (ln 1/R)^(1/b))]^(1/3), xD = LD n 60 / 1e6
      {"Choose a ball bearing: 5 kN radial load, 600 rpm, 30 000 h life at 90 % reliability. Required catalogue "
       "rating?",
       "bearing_catalog_rating", 51413.5303},
      // one end held fixed and nothing said of the other: a cantilever, never a beam fixed at both ends
      {"A 2.5 m beam fixed at one end carries a 4 kN load at its tip, E = 200 GPa, I = 1e-5 m^4. Tip deflection?",
       "cantilever_point_load", 10.4166667},  // P L^3 / 3EI = 4e3 * 15.625 / 6e6 m
      // a member's self-weight per metre is its uniform load
      {"Cantilever, length 3 m, self-weight 0.5 kN per metre, E = 200 GPa, I = 2.5e-5 m^4. Deflection at the free "
       "end?",
       "cantilever_udl", 1.0125},  // w L^4 / (8 E I) = 500 * 81 / 4e7 m
      // "outside atmospheric": no gauge pressure outside, po = 0
      {"Thick cylinder, bore radius 30 mm, outside radius 50 mm, internal gauge pressure 80 MPa, outside atmospheric. "
       "Hoop stress at the bore?",
       "thick_walled_cylinder", 170.0},  // pi (b^2 + a^2) / (b^2 - a^2) = 80 * 3400 / 1600 MPa
      // a unit glued to its number, written the short way, or a power without its caret
      {"Tip deflection of a cantilever with L=2m, P=5kN, E=200GPa, I=8e-6m^4", "cantilever_point_load",
       8.33333},  // P L^3 / 3EI = 5e3 * 8 / (3 * 200e9 * 8e-6) m
      {"Hollow shaft D=50mm, d=30mm, T=1.5kNm, L=1m, G=80GPa: max shear stress?", "hollow_shaft_torsion",
       70.2154},  // T (D/2) / J, J = pi (D^4 - d^4) / 32 = 5.3407e-7 m^4
      {"Euler buckling load of a pinned-pinned column, E=70GPa, I 3.1e-6 m4, L 2.5 m", "euler_buckling",
       342672.7},  // pi^2 E I / L^2
      {"Secant column P=200kN, e=15mm, L=3m, A=3.2e3mm^2, I=8e6mm^4, c=75mm, E=200GPa: max stress?",
       "secant_column", 95.103},  // P/A (1 + e c / r^2 sec(L / 2r sqrt(P / EA))), r = 50 mm
      {"Damped system m=10kg, c=200Ns/m, k=40kN/m: damping ratio?", "damped_sdof_parameters",
       0.158114},  // c / (2 sqrt(k m)) = 200 / 1264.9
      {"Combined stress: b=100mm h=200mm N=40kN Mx=5kNm My=2kNm, max stress?", "combined_axial_and_bending_stress",
       15.5},  // N/A + 6 Mx / (b h^2) + 6 My / (h b^2) = 2 + 7.5 + 6 MPa
      {"Solid shaft torsion with d=50mm, L=1.2m, G=80GPa, T=800000Nmm: max shear stress?", "solid_shaft_torsion",
       32.5949},  // 16 T / (pi d^3) with T = 800 N m
      {"Spur gears N1=18 N2=54 m=5mm φ=20°: contact ratio?", "spur_gear_contact_ratio",
       1.64876},  // (26.682 + 59.218 - 180 sin 20) / (pi 5 cos 20)
      // the radius a result is taken at by default is the bore's
      {"Thick cylinder, inner radius 50 mm, outer 90 mm, internal pressure 60 MPa, no external pressure. Radial "
       "stress at the bore?",
       "thick_walled_cylinder", -60.0},  // sr(a) = -pi
      // "reach" says how the value is got, not which value it is
      {"Tightening torque needed for an M16 bolt to reach a preload of 60 kN if K = 0.2?", "bolt_preload_torque",
       192.0},  // K F d = 0.2 * 60 kN * 16 mm
      // a count joined to its noun by a hyphen is that noun's: the pinion's teeth, then the gear's
      {"Spur gears: a 24-tooth pinion meshes with a 60-tooth gear, module 2 mm, pressure angle 20 deg. Contact ratio?",
       "spur_gear_contact_ratio", 1.69331},  // (Z1 + Z2 - (r1 + r2) sin 20) / (pi m cos 20), addendum m
      {"cantilever L = 2 m, P = 5 KN, E = 200 GPa, I = 8 × 10^-6 m^4: tip deflection?", "cantilever_point_load",
       8.33333},  // a power of ten written out, a kilo in capitals
      {"Euler buckling of a pinned-pinned column, E = 200 GPa, I = 8x10^6 mm^4, L = 4 m", "euler_buckling",
       986960.4},  // pi^2 E I / L^2 = 9.8696 * 1.6e6 / 16
      {"Twist of a hollow shaft, D = 80 mm, d = 50 mm, L = 1.2 m, T = 4 kN m, G = 80 GPa. Max shear stress?",
       "hollow_shaft_torsion", 46.9532},  // T (D/2) / J, J = pi (D^4 - d^4) / 32 = 3.4076e-6 m^4
      {"Euler buckling load, pinned-pinned, E = 210 GPa, I = 1.2×10⁶ mm⁴, L = 3 m", "euler_buckling",
       276348.9},  // powers in superscripts: pi^2 * 210e9 * 1.2e-6 / 9
      {"Hollow shaft D = 60 mm, d = 40 mm, T = 2.5 kN-m, L = 1 m, G = 80 GPa: max shear stress?",
       "hollow_shaft_torsion", 73.4561},  // factors joined by a hyphen; J = pi (D^4 - d^4) / 32 = 1.02102e-6 m^4
      {"Solid shaft d = 50 mm, T = 1500 N-m, L = 2 m, G = 80 GPa: angle of twist?", "solid_shaft_torsion",
       0.0611155},  // the angle of twist in rad: T L / (G J), J = pi d^4 / 32
      // a zero written without a unit
      {"Thick-walled cylinder pi = 60 MPa, po = 0, a = 80 mm, b = 120 mm: hoop stress at the bore?",
       "thick_walled_cylinder", 156.0},  // pi (b^2 + a^2) / (b^2 - a^2)
      {"Hooke's law strains: σx=100MPa σy=0 σz=0 τxy=0 τyz=0 τzx=0 E=200GPa ν=0.3", "generalized_hookes_law",
       500.0},  // sx / E = 5e-4, in microstrain
      {"What's the hoop stress in a thick cylinder, inner radius 100 mm, outer 200 mm, internal pressure 40 MPa, "
       "external pressure zero?",
       "thick_walled_cylinder", 66.6667},  // pi (b^2 + a^2) / (b^2 - a^2), the zero written as a word
      // symbols as the page typesets them
      {"Principal stresses for σx = 90 MPa, σy = -30 MPa, τxy = 40 MPa", "principal_stresses_2d",
       102.111},  // 30 + sqrt(60^2 + 40^2)
      {"What is the von Mises stress for σx=100 MPa, σy=50 MPa, τxy=25 MPa?", "principal_stresses_2d",
       96.82458},  // σy is the stress sy, never the yield strength Sy: sqrt(sx^2 - sx sy + sy^2 + 3 txy^2)
      {"Spring: d = 6 mm, D = 48 mm, N_a = 12, G = 79.3 GPa, F = 300 N: deflection?", "helical_compression_spring",
       30.99117},  // 8 F D^3 Na / (G d^4) in mm
      {"Belt friction: tight side tension with slack side 400 N, μ = 0.35, wrap 200°", "belt_friction_capstan",
       1357.22},  // T2 e^(mu theta) = 400 e^(0.35 * 3.4907)
      {"Principal stresses with σx of 90 MPa, σy of -30 MPa and τxy of 40 MPa", "principal_stresses_2d",
       102.111},  // the typeset symbols as words of their values
      {"a damping ratio ζ of 0.1 at a frequency ratio r of 2: transmissibility?", "vibration_transmissibility",
       0.355862},  // sqrt((1 + 0.4^2) / ((1 - 4)^2 + 0.4^2)); the colon ends the words of 2
      {"Capstan: T2 = 200 N, μ = 0.2, θ = 2π rad: T1?", "belt_friction_capstan",
       702.717},  // T2 e^(mu theta) = 200 e^(0.4 pi)
      {"transmissibility for ζ = 0.2 at r = 2", "vibration_transmissibility",
       0.412461},  // sqrt((1 + 0.8^2) / ((1 - 4)^2 + 0.8^2))
      // words joined to the number by "of a" say what it sizes, not a result
      {"What is the tip deflection of a 2 m cantilever with P = 5 kN at the tip, E = 200 GPa, I = 8e-6 m^4?",
       "cantilever_point_load", 8.33333},
      // a result named as engineers name it; an input given a value is not what is asked
      {"What is the tip deflection of a cantilever of length 3 m with a 4 kN load at its free end, E = 200 GPa, I = "
       "5e-6 m^4?",
       "cantilever_point_load", 36.0},  // 4e3 * 27 / (3 * 200e9 * 5e-6) m
      {"Plane stress transformation: σ_x = 50 MPa, σ_y = 10 MPa, τ_xy = 20 MPa, θ = 45 deg",
       "plane_stress_transformation", 50.0},  // (sx + sy)/2 + (sx - sy)/2 cos 90 + txy sin 90
      {"What is the safety factor against fatigue by Goodman if sa = 80 MPa, sm = 60 MPa, Se = 250 MPa and Sut = 700 "
       "MPa?",
       "goodman_fatigue_safety_factor", 2.46479},  // 1 / (80/250 + 60/700)
      {"What is the fundamental natural frequency of a simply supported beam 5 m long with E = 200 GPa, I = 3e-5 m^4, "
       "A = 6e-3 m^2, rho = 7850 kg/m^3?",
       "beam_natural_frequency", 140.905},  // (pi/L)^2 sqrt(E I / (rho A)) rad/s
      {"fundamental natural frequency of a 10 kg mass on a 4 kN/m spring", "sdof_natural_frequency",
       20.0},  // sqrt(k/m) rad/s
      {"Rainflow counting of the history 0, 100, -50, 80, -20, 60, 0", "rainflow_counting",
       3.0},  // six half cycles: 100, 150, 130, 100, 80, 60
      {"transmissibility at a frequency ratio of 3 with damping ratio 0.05", "vibration_transmissibility",
       0.130410},  // sqrt((1 + 0.3^2) / ((1 - 9)^2 + 0.3^2))
      {"A spring-mass system has m = 8 kg, k = 5 kN/m and c = 120 N s/m. What is the damping ratio?",
       "damped_sdof_parameters", 0.3},  // c / (2 sqrt(k m)) = 120 / 400
      {"Thin cylinder p=1.2MPa r=400mm t=6mm hoop stress", "thin_walled_pressure_vessel",
       80.0},  // p r / t
      {"transmissibility at a frequency ratio of 3 for damping ratio 0.1", "vibration_transmissibility",
       0.145366},  // sqrt((1 + 0.6^2) / ((1 - 9)^2 + 0.6^2))
      {"Natural frequency of a 50 kg machine on springs of total stiffness 200 kN/m", "sdof_natural_frequency",
       63.2456},  // sqrt(k/m) rad/s; "total" is said of the stiffness given
      {"Angle of twist of a 2 m long solid shaft of 50 mm diameter under a torque of 1.2 kN m, G = 80 GPa",
       "solid_shaft_torsion", 0.0488924},  // the solid shaft, not the stepped one: T L / (G J) rad
      // a member in two parts, each part's values said of it in words: TA = T0 k1 / (k1 + k2), k = J / length
      {"A shaft fixed at both ends carries a torque of 2 kN m at its step. The left part is 0.4 m long and 40 mm in "
       "diameter, the right part is 0.6 m long and 30 mm; G = 80 GPa. Reaction torque at the left end?",
       "statically_indeterminate_shaft", 1651.6129},  // J1 / 0.4 = 6.2832e-7, J2 / 0.6 = 1.3254e-7
      {"A bar fixed at both ends takes a 50 kN axial load at its step. The left part is 300 mm long with an area of "
       "800 mm^2 and the right part 200 mm long with an area of 400 mm^2; both are steel with E = 200 GPa. Reaction "
       "at the left end?",
       "bar_fixed_at_both_ends", 28571.43},  // P k1 / (k1 + k2), k = A / L: 50 kN * 2.667 / 4.667
      // a value in a unit the input states its numbers in ("..., MPa"): the curve's stress range, not its cycles
      {"Miner's rule: stress ranges of 120, 80 and 60 MPa applied for 2e5, 5e5 and 1e6 cycles, on an S-N curve of "
       "slope 3 through 90 MPa at 2e6 cycles. Damage sum?",
       "miner_damage_sn_curve", 0.5607682},  // sum n (S / 90)^3 / 2e6 = (474074 + 351166 + 296296) / 2e6
      {"Eurocode damage for stress ranges 100, 60 and 40 MPa with 1e5, 1e6 and 1e7 cycles, detail category 71 MPa",
       "eurocode_fatigue_damage", 0.964173},  // 0.13970 + 0.30174 (slope 3) + 0.52273 (slope 5 below 52.3 MPa)
      // values listed one after another for inputs told apart only by their order: theirs in that order
      {"Cast iron with an ultimate tensile strength of 200 MPa and an ultimate compressive strength of 700 MPa sees "
       "principal stresses of 80 MPa and -150 MPa. Coulomb-Mohr safety factor?",
       "brittle_failure_mohr", 1.627907},  // 1 / (sA / Sut - sB / Suc) = 1 / (0.4 + 0.2143)
      // a material's grade ("grey cast iron") says nothing of which quantity a value is
      {"Grey cast iron part with principal stresses of 40 MPa and -160 MPa, Sut = 150 MPa, Suc = 550 MPa. Factor of "
       "safety by modified Mohr?",
       "brittle_failure_mohr", 2.0625},  // 1/n = (Suc - Sut) sA / (Suc Sut) - sB / Suc
      {"Two rotors with moments of inertia of 2 kg m^2 and 6 kg m^2 are joined by a shaft of torsional stiffness 15 kN "
       "m/rad. Torsional natural frequency?",
       "two_rotor_torsional_vibration", 100.0},  // sqrt(kt (J1 + J2) / (J1 J2)) = sqrt(15000 * 8 / 12)
      {"A rectangular rosette reads 400, 300 and -100 microstrain on gauges a, b and c; E = 200 GPa and Poisson's "
       "ratio 0.3. Largest principal strain?",
       "strain_rosette", 441.5476},  // ex = 400, ey = -100, gxy = 2 * 300 - 300 = 300: 150 + sqrt(250^2 + 150^2)
      // the component a stress input's subscript names, said in words after the value
      {"Principal stresses at a point where the normal stresses are 80 MPa in x and 20 MPa in y with a shear stress of "
       "30 MPa?",
       "principal_stresses_2d", 92.42641},  // (80 + 20) / 2 + sqrt(30^2 + 30^2)
      // sizes said once in words and again against their symbols are the same values, not two more
      {"A 100 mm by 200 mm rectangular section (b = 100 mm, h = 200 mm) carries an axial force of -500 kN with Mx = 20 "
       "kN m and My = 0. Largest stress?",
       "combined_axial_and_bending_stress", 5.0},  // N / (b h) + 6 Mx / (b h^2) = -25 + 30 MPa
      // the words that ask for the result stand before a value without describing it
      {"A ball bearing with a catalogue rating of 30 kN carries an equivalent radial load of 5 kN at 1200 rpm. What "
       "life in hours can be expected at 95% reliability?",
       "bearing_life_reliability", 1857.1688},  // (C/F)^3 1e6 rev (0.02 + 4.439 ln(1/0.95)^(1/1.483)) / 72000 rev/h
      // the first critical speed of a shaft with one disc is the one it has
      {"A shaft on bearings 800 mm apart carries a 20 kg disc 300 mm from the left bearing; E = 200 GPa, I = 2e-7 m^4. "
       "First critical speed?",
       "shaft_critical_speed_single_disk", 461.8802},  // sqrt(k / m), k = 3 E I L / (a^2 b^2) = 4.2667e6 N/m
      // the words after a list and its unit say what it is: "300, 400 and 200 mm long" are the lengths
      {"A stepped shaft carries 1 kN m through three segments 300, 400 and 200 mm long with diameters of 50, 40 and 30 "
       "mm; G = 80 GPa. Total angle of twist in degrees?",
       "stepped_shaft_twist", 3.291295},  // 32 T / (pi G) sum L / d^4 = 1.27324e-7 * 451163.6 rad
      // symbols set equal in a chain each take the value at its end
      {"Two rotors J1 = J2 = 4 kg m^2 on a shaft of torsional stiffness 8 kN m/rad: natural frequency?",
       "two_rotor_torsional_vibration", 63.245553},  // sqrt(kt (J1 + J2) / (J1 J2)) = sqrt(8000 * 8 / 16)
      // the shape the question names: an I-beam is no T-section
      {"Second moment of area of an I-beam with flange width 200 mm, depth 400 mm, flange thickness 16 mm and web "
       "thickness 10 mm",
       "i_section_properties", 2.77596e-4},  // (200 * 400^3 - 190 * 368^3) / 12 mm^4
      // the letter written apart from its noun names the shape as well: an "I beam" is no T-section
      {"Ix of an I beam, flanges 180 mm wide and 14 mm thick, overall depth 350 mm, web 9 mm", "i_section_properties",
       1.67370966e-4},  // (180 * 350^3 - 171 * 322^3) / 12 mm^4
      {"T section: flange width 180 mm, flange thickness 14 mm, web 9 mm thick, overall depth 350 mm. Ix?",
       "t_section_properties", 7.0586407e-5},  // parallel axes about the centroid, 247.5 mm above the web foot
      // a tube by its outside diameter and wall: d = D - 2 t
      {"Hollow circular section, outside diameter 120 mm and wall thickness 10 mm: second moment of area?",
       "hollow_circular_section_properties", 5.27002e-6},  // pi (120^4 - 100^4) / 64 mm^4
      // the noun a load stands right after is its own: "end load 2 kN" is P, the end where it acts
      {"Cantilever beam, L = 1.5 m, free end load 2 kN, E 200 GPa, I 4e-6 m^4, deflection at the free end?",
       "cantilever_point_load", 2.8125},  // P L^3 / 3EI = 2e3 * 3.375 / (3 * 200e9 * 4e-6) m
      {"Cantilever 1.5 m carrying an end load 2 kN; E 200 GPa, I 4e-6 m^4; find the fixed end moment.",
       "cantilever_point_load", 3000.0},  // P L
      // two sizes written one by the other with the unit after the second: width by depth, unless
      // their words say another order; a condition and its end said after the member hold at both ends
      {"Second moment of area of a 75 x 150 mm rectangular section about its horizontal axis?",
       "rectangular_section_properties", 2.109375e-5},  // 75 * 150^3 / 12 mm^4
      {"Section 100 x 200 mm (width x depth), area?", "rectangular_section_properties", 0.02},
      {"Rectangular beam section 120 x 60 mm (depth x width). Ix?", "rectangular_section_properties",
       8.64e-6},  // 60 * 120^3 / 12 mm^4
      {"A strut of length 2.5 m is pinned-end. E = 210 GPa, I = 3e-6 m^4. Critical load?", "euler_buckling",
       994856.12},  // pi^2 E I / L^2
      {"Euler load of a 2 m column, pinned-end. E = 200 GPa, I = 1e-6 m^4.", "euler_buckling", 493480.22},
      // one length for both legs; two measures of the legs joined by "and"
      {"Equal angle with legs 80 mm long and 6 mm thick: minor principal second moment?", "angle_section_properties",
       2.31724e-7},  // Ix - |Ixy| = 573089 - 341365 mm^4 (A = 924 mm^2, centroid 22.22 mm from each back)
      // a beam's length written after its name, with a load at midspan: the length is the span
      {"Simply supported beam 4 m with a central point load 20 kN, E 200 GPa, I 3e-5 m^4. Maximum deflection?",
       "simply_supported_beam_point_load", 4.44444},  // P L^3 / 48EI = 20e3 * 64 / (48 * 6e6) m
      // ends said by the beam's name or of each end: a built-in beam is held at both, a cantilever
      // fixed at the wall is still a cantilever
      {"Built-in beam 4 m with a central point load 20 kN, E 200 GPa, I 3e-5 m^4. Fixed-end moment?",
       "fixed_fixed_beam_point_load", 10000.0},  // P L / 8
      {"An encastre beam, span 5 m, UDL 12 kN/m, E = 200 GPa, I = 1e-4 m^4: midspan deflection?", "fixed_fixed_beam_udl",
       0.976563},  // w L^4 / 384EI = 12e3 * 625 / (384 * 2e7) m
      {"A beam fixed at one end and free at the other, 3 m, end load 5 kN, E 200 GPa, I 2e-5 m^4. Tip deflection?",
       "cantilever_point_load", 11.25},  // P L^3 / 3EI = 5e3 * 27 / (3 * 4e6) m
      // a verb of the model says nothing of which quantity a value is: d = (16 T / (pi tau))^(1/3), T = P / omega
      {"An electric motor delivering 30 kW at 960 rpm drives a solid shaft; allowable shear stress 45 MPa. Minimum "
       "shaft diameter in mm?",
       "shaft_power_transmission", 32.3240919348},
      // the words of where the result is asked, or of what it is of, describe no value after them
      {"Second moment of area about the horizontal centroidal axis of a solid rectangle 60 mm wide and 120 mm deep?",
       "rectangular_section_properties", 8.64e-6},  // b h^3 / 12
      {"Cycles to failure at a fully reversed stress of 400 MPa: Sut = 900 MPa, Se = 380 MPa, f = 0.85?",
       "sn_fatigue_life", 602668.902759},  // (sa / a)^(1/b), a = (f Sut)^2 / Se, b = -log10(f Sut / Se) / 3
      // a choice before a colon titles the values after it: the force is no load spread along a length;
      // a friction surface's size is its face's
      // a count of parts with each part's size before their noun shares the whole among them
      {"Six 16 mm bolts share a total preload of 90 kN; nut factor 0.2. Tightening torque per bolt?",
       "bolt_preload_torque", 48.0},  // K (90 kN / 6) d = 0.2 * 15e3 * 0.016
      {"Multi-plate clutch, uniform wear: axial force 3 kN, friction coefficient 0.25, friction surfaces 200 mm outer "
       "and 120 mm inner diameter, 3 pairs of friction surfaces. Torque capacity?",
       "disc_clutch_torque", 180.0},  // pairs f F (D + d) / 4
      // a circle that names a method is no section's shape: a square element is still read by Mohr's circle
      {"A square plate element: sx = 80 MPa, sy = -20 MPa, txy = 30 MPa. Maximum in-plane shear stress?",
       "principal_stresses_2d", 58.309519},  // sqrt(50^2 + 30^2)
      // what is asked closes with its "?", though the values and the method are said after it
      {"Biggest principal stress? Mohr's circle for sx = 60 MPa, sy = -20 MPa, txy = 30 MPa.", "principal_stresses_2d",
       70.0},  // 20 + sqrt(40^2 + 30^2)
      // an input's symbol in brackets after a size labels it: "(h)" is no unit the result is wanted in
      {"Rectangular column section 250 mm wide (b) and 400 mm deep (h) carries N = -600 kN (compression), "
       "Mx = 45 kN·m and My = 12 kN·m. What is the most compressive corner stress?",
       "combined_axial_and_bending_stress", -15.63},  // N/(bh) - 6Mx/(bh^2) - 6My/(hb^2) = -6 - 6.75 - 2.88
      // a verb the model lists as a case of a quantity ("holding force") is a plain verb before no
      // quantity's noun: "holding air at 7 bar" is the air's pressure
      {"Compressed-air receiver (cylinder), inner radius 350 mm, wall 5 mm, holding air at 7 bar. Longitudinal stress?",
       "thin_walled_pressure_vessel", 24.5},  // p r / 2t = 0.7 * 350 / 10
      // "based on" says nothing of which result is asked
      {"sx = 120 MPa, sy = 40 MPa, txy = 30 MPa, Sy = 300 MPa. Factor of safety based on the yield strength?",
       "yield_criteria_safety_factor", 2.54456678903},  // Sy / sqrt(sx^2 - sx sy + sy^2 + 3 txy^2)
      // a cantilever's tip said to rest on a prop holds that end: a propped cantilever, 3 w L / 8 at the prop
      {"A cantilever fixed at A has its tip resting on a prop at B; span 6 m, uniform load 15 kN/m, E = 200 GPa, "
       "I = 1.2e-4 m^4. Reaction at the prop?",
       "propped_cantilever_udl", 33750.0},
      // a sign is the thing that hangs, as a lamp is: its weight is the weight held
      {"A 1.2 kN sign hangs from two cables: the left cable makes 35° with the horizontal, the right cable 50°. Find "
       "the tension in the right cable.",
       "two_cable_equilibrium", 986.737286426},  // W cos(alpha) / sin(alpha + beta)
      // "pressurised to" says nothing of which pressure: the vessel's own
      {"A thin cylinder r 500 mm, t 10 mm is pressurised to 2 MPa. Hoop stress?", "thin_walled_pressure_vessel", 100.0},
      // a noun and its value after "and" state a value, not a second result asked
      {"Tightening torque for an M16 bolt with nut factor 0.2 and a preload of 30 kN?", "bolt_preload_torque",
       96.0},  // K F d = 0.2 * 30e3 * 0.016
      {"Preload for an M12 bolt with nut factor 0.18 and a tightening torque of 60 N·m?", "bolt_preload_torque",
       27777.7777778},  // T / (K d) = 60 / (0.18 * 0.012)
  };
  for (const Worked& w : rows) {
    SCOPED_TRACE(w.question);
    const Value r = me::answer_question(w.question);
    EXPECT_EQ(response_field(r, "capability"), w.capability);
    EXPECT_EQ(response_field(r, "outcome"), "SOLVED") << response_field(r, "message");
    EXPECT_NEAR(answer_value(r), w.value, 1e-4 * std::fabs(w.value));
  }
}

// The result a question names leads its answer: the reading's target is that output, the request
// carries it, and the answer's value, unit and "solved_for" are that output's, with the
// hand-worked value. Results named as engineers name them ("the reaction at
// the left support", "fixed end moment", "contact pressure"), several asked at once in the plural
// ("the reactions", led by the first), words of the system ("SDOF", "disk") and an undamped system.
TEST(TypedAnswers, TheAskedResultLeads) {
  const struct {
    const char* question;
    const char* capability;
    const char* target;
    double value;  // the target's value worked by hand, in the unit the answer gives it
  } rows[] = {
      // a dash set off by spaces closes the clause of values as a comma does: the words after it ask
      {"Close-coiled spring: wire 5 mm, mean coil diameter 40 mm, 12 active coils, G = 80 GPa, load 150 N — "
       "deflection?",
       "helical_compression_spring", "deflection_mm", 18.432},  // 8 F D^3 Na / (G d^4)
      // a result asked by its symbol without the unit it is given in
      {"Hollow shaft: outer radius 40 mm, inner radius 30 mm, T = 3 kN*m, L = 1.5 m, G = 80 GPa. tau_max?",
       "hollow_shaft_torsion", "tau_max_MPa", 43.6539272481},  // T (D/2) / J, J = pi (D^4 - d^4) / 32
      // the fixed end moment is the moment at a support, whatever the question says of the load
      {"Fixed-fixed beam, L = 6 m, 20 kN point load at midspan, E = 200 GPa, I = 8e7 mm^4. Fixed end moment?",
       "fixed_fixed_beam_point_load", "MA", 15000.0},  // P a b^2 / L^2 = P L / 8
      // reactions: the one named by its point or its side, or all of them led by the first
      {"A 6 m simply supported beam carries a 30 kN point load 2 m from the left support; E = 200 GPa, I = 8e-5 "
       "m^4. What are the reactions?",
       "simply_supported_beam_point_load", "RA", 20000.0},  // P b / L
      {"Simply supported beam L = 8 m under a uniform load of 5 kN/m, E = 210 GPa, I = 6e-5 m^4. Find the reaction "
       "at A.",
       "simply_supported_beam_udl", "RA", 20000.0},  // w L / 2
      {"Fixed-fixed beam, span 4 m, 12 kN point load 1 m from end A, E = 200 GPa, I = 2e-5 m^4: reaction at B?",
       "fixed_fixed_beam_point_load", "RB", 1875.0},  // P a^2 (3b + a) / L^3
      {"SS beam, span 6 m, 20 kN point load at 2 m from the left support, E = 200 GPa, I = 8e-5 m^4. Reaction at the "
       "right support?",
       "simply_supported_beam_point_load", "RB", 6666.66666667},  // P a / L
      {"simply supported beam with a UDL of 10 kN/m over 6 m, E=200 GPa, I=8e-5 m^4: left support reaction",
       "simply_supported_beam_udl", "RA", 30000.0},
      {"Propped cantilever, L = 5 m, UDL 6 kN/m, E = 200 GPa, I = 4e-5 m^4. Determine the support reactions.",
       "propped_cantilever_udl", "RA", 18750.0},  // 5 w L / 8
      {"Fixed-fixed beam with a uniform load of 8 kN/m on a 6 m span, E = 200 GPa, I = 5e-5 m^4: find the end "
       "reactions.",
       "fixed_fixed_beam_udl", "RA", 24000.0},  // w L / 2
      {"A 6 m simply supported beam carries point loads [10, 20] kN at [2, 4] m. Find the reaction at B.",
       "simply_supported_beam_point_loads", "RB", 16.6666666667},  // (10 * 2 + 20 * 4) / 6 kN
      {"Shaft fixed at both ends with a 1 kN m torque applied between them: a = 0.4 m, b = 0.6 m, d1 = 40 mm, d2 = "
       "40 mm, G = 80 GPa. Reaction torque at B?",
       "statically_indeterminate_shaft", "TB", 400.0},  // T0 a / (a + b) for equal diameters
      // results by their plain names
      {"Fixed-fixed beam, L = 4 m, 12 kN point load at a = 2 m, E = 200 GPa, I = 2e-5 m^4: fixed end moment?",
       "fixed_fixed_beam_point_load", "MA", 6000.0},  // P a b^2 / L^2
      {"Propped cantilever with a 10 kN point load 2 m from the fixed end, span 5 m, E = 200 GPa, I = 4e-5 m^4: "
       "moment at the fixed end?",
       "propped_cantilever_point_load", "MA", 9600.0},  // P a b (L + b) / (2 L^2)
      {"Thick cylinder pi = 60 MPa, po = 0, a = 80 mm, b = 120 mm: hoop stress at the outer surface?",
       "thick_walled_cylinder", "st_outer_MPa", 96.0},  // 2 pi a^2 / (b^2 - a^2)
      // the direction a stress acts in, in the words that say it, picks the result
      {"A thin cylindrical vessel with inner radius 500 mm and wall 10 mm holds 2 MPa. What stress acts along the "
       "axis?",
       "thin_walled_pressure_vessel", "longitudinal_MPa", 50.0},  // p r / (2 t)
      {"A thin-walled cylinder (r 500 mm, t 10 mm) holds 2 MPa; what is the stress along its length?",
       "thin_walled_pressure_vessel", "longitudinal_MPa", 50.0},
      {"Thick cylinder: inner radius 50 mm, outer radius 100 mm, internal pressure 100 MPa, no external pressure. "
       "What is the stress in the radial direction at the bore?",
       "thick_walled_cylinder", "sr_MPa", -100.0},  // -pi at r = a
      {"Thick cylinder, a = 50 mm, b = 100 mm, pi = 100 MPa, po = 0. What stress acts along the axis with closed "
       "ends?",
       "thick_walled_cylinder", "sz_closed_MPa", 33.3333333333},  // pi a^2 / (b^2 - a^2)
      {"Thick cylinder, a = 50 mm, b = 100 mm, pi = 100 MPa, po = 0. What is the tangential stress at the inner "
       "surface?",
       "thick_walled_cylinder", "st_inner_MPa", 166.666666667},  // pi (b^2 + a^2) / (b^2 - a^2)
      {"Rotating disk, density 7800 kg/m^3, 3000 rpm, Poisson's ratio 0.3, outer radius 250 mm, hole radius 50 mm. "
       "What is the largest stress in the radial direction?",
       "rotating_disk_stresses", "radial_max_MPa", 12.7021808642},  // (3 + nu)/8 rho w^2 (ro - ri)^2
      {"Rectangular strain rosette: ea = 400, eb = 200, ec = -100, E = 200 GPa, nu = 0.3. Largest principal strain?",
       "strain_rosette", "e1", 404.950975680},  // 150 + sqrt(250^2 + 50^2) microstrain
      {"strain rosette, rectangular, ea = 400, eb = 200, ec = -100, E = 200 GPa, nu = 0.3: smallest principal "
       "strain?",
       "strain_rosette", "e2", -104.950975680},  // 150 - sqrt(250^2 + 50^2)
      // the angles a rosette's layout is named by are no readings: ex = 400, ey = (2 (eb + ec) - ea) / 3,
      // gxy = 2 (ec - eb) / sqrt(3)
      {"Delta rosette (0/60/120) readings 400, -200, 100 microstrain; E = 70 GPa, nu = 0.33. Principal strains?",
       "strain_rosette", "e1", 446.410161514},
      {"Shrink fit: delta = 0.05 mm, R = 50 mm, ro = 100 mm, E = 200 GPa. Contact pressure?", "shrink_fit_pressure",
       "p_MPa", 75.0},  // E delta / (2 R) (1 - R^2 / ro^2)
      // words of the system
      {"SDOF system m = 10 kg, k = 4 kN/m, c = 50 N s/m driven by F0 = 100 N at 15 rad/s: amplitude?",
       "forced_vibration_amplitude", "X", 0.0525225731439},  // F0 / sqrt((k - m w^2)^2 + (c w)^2)
      {"An SDOF isolator has damping ratio 0.1 and runs at a frequency ratio of 2. Transmissibility?",
       "vibration_transmissibility", "TR", 0.355861707107},  // sqrt((1 + 0.16) / (9 + 0.16))
      {"disk brake torque: F = 5 kN, f = 0.3, D = 200 mm, d = 100 mm, uniform wear", "disc_clutch_torque", "T",
       112.5},  // f F (D + d) / 4
      // an undamped system has no damping; a spring and a mass alone vibrate undamped
      {"Undamped natural frequency of a 10 kg mass on a 4 kN/m spring", "sdof_natural_frequency", "omega_n",
       20.0},  // sqrt(k / m) rad/s
      {"Transmissibility of an undamped isolator at a frequency ratio of 3", "vibration_transmissibility", "TR",
       0.125},  // 1 / |1 - 9|
      {"Undamped forced vibration: m = 10 kg, k = 4000 N/m, F0 = 100 N at 15 rad/s. Amplitude?",
       "forced_vibration_amplitude", "X", 0.0571428571429},  // F0 / k / |1 - 0.75^2|
      {"Undamped spring-mass: m = 4 kg, k = 400 N/m, x0 = 20 mm, v0 = 0, t = 0.1 s. Displacement?",
       "sdof_free_response", "x", 0.0108060461174},  // x0 cos(wn t), wn = 10 rad/s
      // the side a word names is the end its letter labels
      {"Fixed-fixed beam L = 6 m, P = 30 kN, a = 2 m, E = 200 GPa, I = 1e-4 m^4: reaction at the right end?",
       "fixed_fixed_beam_point_load", "RB", 7777.77777778},  // P a^2 (3b + a) / L^3
      {"simply supported beam with a UDL of 10 kN/m over 6 m, E=200 GPa, I=8e-5 m^4: right support reaction",
       "simply_supported_beam_udl", "RB", 30000.0},
      // a place told apart by the word before it: the inner surface is not the outer one
      {"Thick cylinder with internal pressure 50 MPa, external pressure 0, inner radius 100 mm, outer radius 150 mm. "
       "What is the hoop stress at the inner surface?",
       "thick_walled_cylinder", "st_inner_MPa", 130.0},  // pi (b^2 + a^2) / (b^2 - a^2)
      // the words after the asked noun tell outputs of the same noun apart
      {"Power screw: F = 10 kN, dm = 30 mm, lead 6 mm, f = 0.15: torque to lower the load?", "power_screw_torque",
       "T_lower", 12.8282030984},  // F dm / 2 (pi f dm - l) / (pi dm + f l)
      {"Rectangle 120 mm wide and 300 mm deep: section modulus about x?", "rectangular_section_properties", "Zx",
       1.8e-3},  // b h^2 / 6 in m^3
      {"Sut = 200 MPa, Suc = 600 MPa, sA = 80 MPa, sB = -150 MPa: safety factor by the maximum normal stress theory?",
       "brittle_failure_mohr", "n_max_normal", 2.5},  // min(Sut / sA, Suc / |sB|)
      {"Spring: D = 24 mm, F = 100 N, G = 79 GPa, Na = 10, d = 3 mm. What is the shear stress with the direct-shear "
       "factor?",
       "helical_compression_spring", "tau_Ks_MPa", 240.500802894},  // (1 + 0.5 / C) 8 F D / (pi d^3), C = 8
      {"Angle section with a horizontal leg of 100 mm, vertical leg of 150 mm and thickness 10 mm: centroid distance "
       "from the back of the vertical leg?",
       "angle_section_properties", "x_bar", 0.02375},  // (1000 * 50 + 1400 * 5) / 2400 mm
      {"Bar fixed at both ends, P = 60 kN at the step, L1 = 0.3 m, A1 = 600 mm^2, E1 = 200 GPa, L2 = 0.5 m, A2 = 400 "
       "mm^2, E2 = 70 GPa: stress in part 2?",
       "bar_fixed_at_both_ends", "stress2_MPa", -18.4210526316},  // -P k2 / (k1 + k2) / A2, k = E A / L
      // a result asked by another word of its quantity ("phase angle" for the phase lag), or by the
      // quantity its symbol's letter names (sigma_ar is a stress, tau_x'y' a shear stress)
      {"m = 20 kg, c = 200 N s/m, k = 50 kN/m, harmonic force amplitude 500 N at 40 rad/s: phase angle?",
       "forced_vibration_amplitude", "phase_deg", 23.9624889746},  // atan2(c w, k - m w^2) in degrees
      {"Soderberg: sa = 60 MPa, sm = 80 MPa, Se = 210 MPa, Sy = 400 MPa: equivalent fully reversed stress?",
       "soderberg_fatigue_safety_factor", "sigma_ar_MPa", 75.0},  // sa / (1 - sm / Sy)
      {"Plane stress transformation: sx = 100 MPa, sy = 40 MPa, txy = -20 MPa, theta = 30 deg. Shear stress on the "
       "rotated plane?",
       "plane_stress_transformation", "txy_t_MPa", -35.9807621135},  // -(sx - sy)/2 sin 2t + txy cos 2t
      // a result asked by a verb or a common word: the reader reads the model's words for it as the
      // result's own ("sag" a deflection, "how stiff" a rate, the load a prop "takes" its reaction)
      {"What is the midspan sag of a simply supported 6 m beam under a UDL of 8 kN/m, E = 200 GPa, I = 90e6 mm^4?",
       "simply_supported_beam_udl", "max_deflection_mm", 7.5},  // 5 w L^4 / (384 E I)
      {"A propped cantilever of span 5 m carries 12 kN/m uniformly, E = 200 GPa, I = 50e6 mm^4. What load does the "
       "prop take?",
       "propped_cantilever_udl", "RB", 22500.0},  // 3 w L / 8
      // a condition written with its particle ("built in at the left end") holds that end: 3 w L / 8
      {"Beam built in at the left end and pinned at the right end, span 6 m, UDL 9 kN/m, E = 200 GPa, I = 5e-5 m^4. "
       "Reaction at the right support?",
       "propped_cantilever_udl", "RB", 20250.0},
      {"Beam built in at the left end and resting on a support at the right end, span 6 m, UDL 9 kN/m, E = 200 GPa, "
       "I = 5e-5 m^4. Reaction at the right support?",
       "propped_cantilever_udl", "RB", 20250.0},
      {"Column 3 m long, built in at both ends, E 200 GPa, I 2e-6 m^4. Critical load?", "euler_buckling", "P_cr",
       1754596.33797},  // 4 pi^2 E I / L^2
      {"A compression spring wound from 4 mm wire to a 32 mm mean diameter, 8 active turns, G = 80 GPa, load 200 N: "
       "how stiff is it?",
       "helical_compression_spring", "k", 9765.625},  // G d^4 / (8 D^3 Na)
      {"Planetary set: sun 24 teeth, ring 72 teeth, ring held fixed, sun driven at 1200 rpm. How fast does the "
       "carrier turn?",
       "planetary_gear_train", "wc_rpm", 300.0},  // ws Ns / (Ns + Nr)
      {"A 40 kg machine on springs of total stiffness 250 kN/m: how long does one oscillation take?",
       "sdof_natural_frequency", "period", 0.0794767061264},  // 2 pi / sqrt(k / m)
      {"Forces F = [100, 200, 150] N act at theta = [0, 90, 225] degrees. How big is their resultant?",
       "resultant_of_concurrent_forces", "R", 94.1296430101},  // |(100 - 106.07, 200 - 106.07)|
      {"Square-thread power screw: F = 8 kN, dm = 30 mm, l = 6 mm, f = 0.12. What torque lifts the load?",
       "power_screw_torque", "T_raise", 22.2091023123},  // F dm / 2 (l + pi f dm) / (pi dm - f l)
      {"Cantilever, 2 m, triangular load rising to 4 kN/m at the wall, E = 200 GPa, I = 5e-6 m^4: how far down does "
       "the end go, in mm?",
       "cantilever_triangular_load", "tip_deflection_mm", 2.13333333333},  // w L^4 / (30 E I)
      {"Through what angle in degrees does the free end of a 1.8 m cantilever rotate under a 6 kN/m distributed "
       "load? E = 70 GPa, I = 2e7 mm^4",
       "cantilever_udl", "tip_slope_deg", 0.238677847229},  // w L^3 / (6 E I) in degrees
      {"Built-in beam, span 4 m, 20 kN point load 1 m from end A, E = 200 GPa, I = 30e6 mm^4: what restraining "
       "moment develops at A?",
       "fixed_fixed_beam_point_load", "MA", 11250.0},  // P a b^2 / L^2
      {"Stepped bar: segment lengths 200 and 300 mm, areas 400 and 200 mm^2, loads 20 and 10 kN at the ends of the "
       "segments, E = 70 GPa. How much does it stretch in total?",
       "axial_bar_segments", "elongation_mm", 0.428571428571},  // 30 kN * 200 / (400 * 70e3) + 10 kN * 300 / (200 * 70e3)
      {"Solid shaft T = 1.2 kN*m, d = 50 mm, L = 1.5 m, G = 80 GPa. How much does it twist?", "solid_shaft_torsion",
       "twist_rad", 0.0366692988884},  // T L / (G pi d^4 / 32)
      {"Square-thread power screw: F = 8 kN, dm = 30 mm, l = 6 mm, f = 0.12. What torque lets the load down?",
       "power_screw_torque", "T_lower", 6.7093073986},  // F dm / 2 (pi f dm - l) / (pi dm + f l)
      {"Power screw F = 8 kN, dm = 30 mm, l = 6 mm, f = 0.12: what torque is needed to let the load down?",
       "power_screw_torque", "T_lower", 6.7093073986},
      {"Power screw F = 8 kN, dm = 30 mm, l = 6 mm, f = 0.12: torque needed to lift the load?", "power_screw_torque",
       "T_raise", 22.2091023123},  // "needed" says nothing of the optional collar diameter "(needed with fc)"
      {"Propped cantilever, L = 6 m, w = 10 kN/m, E = 200 GPa, I = 8e-5 m^4: where is the maximum deflection?",
       "propped_cantilever_udl", "x_max", 3.47078900755},  // L (15 - sqrt(33)) / 16 from the fixed end
      {"m = 10 kg, k = 4 kN/m: how far does the mass sag under its weight?", "sdof_natural_frequency",
       "static_deflection_mm", 24.516625},  // m g / k
      {"Slider crank r = 50 mm, l = 200 mm, theta = 45 deg, omega = 3000 rpm: how fast is the piston moving?",
       "slider_crank_kinematics", "v", -13.1021206753},  // -r w sin t (1 + r cos t / sqrt(l^2 - r^2 sin^2 t))
      {"Propped cantilever L = 5 m, w = 12 kN/m, E = 200 GPa, I = 5e-5 m^4: how much does the fixed end carry?",
       "propped_cantilever_udl", "RA", 37500.0},  // 5 w L / 8
      {"Belt T1 = 2 kN, m = 0.5 kg/m, v = 20 m/s, mu = 0.3, theta = 160 deg: what tension does the slack side carry?",
       "belt_drive_power", "T2", 978.823075741},  // Tc + (T1 - Tc) e^(-mu theta), Tc = m v^2
      {"Thick cylinder pi = 60 MPa, po = 0, a = 80 mm, b = 120 mm: what is the tangential stress at the bore?",
       "thick_walled_cylinder", "st_inner_MPa", 156.0},  // pi (b^2 + a^2) / (b^2 - a^2)
      {"Steel with Sy = 250 MPa under sx = 100 MPa and txy = 50 MPa: how safe is it by von Mises?",
       "yield_criteria_safety_factor", "n_von_mises", 1.88982236505},  // Sy / sqrt(sx^2 + 3 txy^2)
      {"Bolt d = 16 mm, K = 0.2, tightened to 100 N*m: what clamping force does it develop?", "bolt_preload_torque",
       "F", 31250.0},  // T / (K d)
      // words of the asked phrase that name no quantity ("design", "tooth root") or the result's own
      // symbol or unit ("n", "mm") are no reason to refuse
      {"Soderberg design factor for sa = 50 MPa, sm = 80 MPa, Se = 180 MPa, Sy = 380 MPa?",
       "soderberg_fatigue_safety_factor", "n_fatigue", 2.04790419162},  // 1 / (sa / Se + sm / Sy)
      // no "?" and no question verb: the later sentence that names a result asks it, not the words
      // that describe the stress (sa = 100, sm = 150 MPa)
      // "the horizontal axis" is the output's "horizontal centroidal axis", never the polar moment's place
      {"Rectangular section 60 mm wide and 120 mm deep: second moment of area about the horizontal axis?",
       "rectangular_section_properties", "Ix", 8.64e-6},  // b h^3 / 12 = 60 x 120^3 / 12 mm^4
      {"Rectangular section 60 mm wide and 120 mm deep: second moment of area about the vertical axis?",
       "rectangular_section_properties", "Iy", 2.16e-6},  // h b^3 / 12
      // a load the question puts at midspan: the result under it is the result at midspan, and on a
      // beam held alike at both ends the largest
      {"Simply supported beam 4 m, central load 10 kN, E = 200 GPa, I = 2e-5 m^4. Midspan deflection?",
       "simply_supported_beam_point_load", "deflection_at_load_mm", 3.33333333333},  // P L^3 / 48EI
      {"Fixed-fixed beam 4 m with a central point load 20 kN, E 200 GPa, I 3e-5 m^4. Maximum deflection?",
       "fixed_fixed_beam_point_load", "deflection_at_load_mm", 1.11111111111},  // P L^3 / 192EI
      {"fluctuating stress between a maximum of 250 MPa and a minimum of 50 MPa; Soderberg factor with Se = 220 MPa "
       "and Sy = 400 MPa",
       "soderberg_fatigue_safety_factor", "n_fatigue", 1.20547945205},  // 1 / (100 / 220 + 150 / 400)
      {"Fluctuating axial stress, max 300 MPa min 100 MPa; Goodman safety factor with Se = 250 MPa and Sut = 900 MPa",
       "goodman_fatigue_safety_factor", "n_fatigue", 1.60714285714},  // 1 / (100 / 250 + 200 / 900)
      {"ASME-elliptic: sa = 60 MPa, sm = 100 MPa, Se = 200 MPa, Sy = 400 MPa. What is n?",
       "asme_elliptic_fatigue_safety_factor", "n_fatigue", 2.56073759866},  // 1 / sqrt((sa/Se)^2 + (sm/Sy)^2)
      {"A compression spring wound from 4 mm wire to a 32 mm mean diameter, 8 active turns, G = 80 GPa: by how many "
       "mm does it shorten under 200 N?",
       "helical_compression_spring", "deflection_mm", 20.48},  // F / k
      {"Lewis: tangential load 2.5 kN, face width 40 mm, module 4 mm, Y = 0.32. Bending stress at the tooth root?",
       "lewis_gear_bending_stress", "sigma_MPa", 48.828125},  // Wt / (F m Y)
      // a word of what another result is of ("static deflection of the mounts") names no quantity
      {"Isolators for a 90 kg compressor at 1200 rpm with TR = 0.08: what mount stiffness is required?",
       "vibration_isolator_design", "k", 105275.780278},  // m w^2 / (1 + 1 / TR)
      // a word shared by the asked result and an input or another result is the asked result's own
      {"Plane stress with sx = 90 MPa, sy = -30 MPa, txy = 40 MPa: major principal stress?", "principal_stresses_2d",
       "s1_MPa", 102.111025509},  // (sx + sy)/2 + sqrt(((sx - sy)/2)^2 + txy^2)
      // results named alike are told apart by the question's other words, not given to the main one
      {"By the maximum shear stress theory, what is the factor of safety of a point with sx = 150 MPa and txy = 50 "
       "MPa if Sy = 350 MPa?",
       "yield_criteria_safety_factor", "n_tresca", 1.94145068679},  // Sy / (s1 - s3) = 350 / (2 sqrt(75^2 + 50^2))
      {"Yield strength 300 MPa with sx = 120 MPa, sy = -60 MPa and txy = 40 MPa: what safety factor does distortion "
       "energy give?",
       "yield_criteria_safety_factor", "n_von_mises", 1.73205080757},  // Sy / sqrt(sx^2 - sx sy + sy^2 + 3 txy^2)
      {"What von Mises stress does sx = 100 MPa, txy = 60 MPa give, with Sy = 400 MPa?",
       "yield_criteria_safety_factor", "von_mises_MPa", 144.222051019},  // sqrt(sx^2 + 3 txy^2)
      // a value whose words fit the input it went to as well as a result is that input's: a diameter
      // halved to the radius, the object's noun ("bolt"), a result's remark ("0 for a solid disk")
      {"A rotating solid disc of diameter 500 mm spins at 4000 rpm, density 7800 kg/m^3, nu = 0.3: maximum hoop "
       "stress?",
       "rotating_disk_stresses", "hoop_max_MPa", 35.2838357339},  // (3 + nu) / 8 rho w^2 ro^2, ro = 250 mm
      {"An M20 bolt is to be preloaded to 60 kN with a nut factor of 0.18: what wrench torque is required?",
       "bolt_preload_torque", "T", 216.0},  // K F d
      // a word of a similar capability that could not read the values stated describes the object:
      // a shaft's Goodman check given sa and sm, a section given its vertices
      {"A rotating shaft sees sa = 80 MPa, sm = 40 MPa, Se = 200 MPa, Sut = 600 MPa: Goodman safety factor?",
       "goodman_fatigue_safety_factor", "n_fatigue", 2.14285714286},  // 1 / (sa / Se + sm / Sut)
      {"Find the area of the section with vertices = [[0,0],[120,0],[0,90]] in mm", "polygon_section_properties", "A",
       5400.0},  // 120 * 90 / 2 mm^2
      // the unit the result is wanted in says how it is written: "/" and "*" of it are no operators, and
      // a word of the capability's name ("torsional") is said of every result it gives
      {"A 30 kg disk at the centre of a 1 m shaft between bearings, E = 200 GPa, I = 3e5 mm^4, a = 0.5 m. What is "
       "the critical speed in rad/s?",
       "shaft_critical_speed_single_disk", "omega_cr", 309.838667697},  // sqrt(3 E I L / (a^2 b^2) / m)
      {"Two rotors J1 = 3 kg*m^2 and J2 = 5 kg*m^2 on a shaft with kt = 20 kN*m/rad: natural frequency in rad/s?",
       "two_rotor_torsional_vibration", "omega", 103.279555899},  // sqrt(kt (J1 + J2) / (J1 J2))
      {"Cantilever L = 2 m, P = 5 kN, E = 200 GPa, I = 8e-6 m^4: what is the fixed end moment in N*m?",
       "cantilever_point_load", "M_fixed", 10000.0},  // P L
      // "microstrain" is a strain: the strain in x is eps_x, not the volumetric strain
      {"Copper bar with sx = 80 MPa, sy = 0, sz = 0, txy = 0, tyz = 0, tzx = 0, E = 120 GPa, nu = 0.34: strain in x?",
       "generalized_hookes_law", "ex", 666.666666667},  // sx / E
      // where the question asks: its last clause, or the clause after a title of the capability's name
      {"Belt friction: tight side tension with slack side 400 N, μ = 0.35, wrap 200°", "belt_friction_capstan", "T1",
       1357.22170261},  // T2 e^(mu theta) = 400 e^(0.35 * 3.4907)
      {"Steel frame on isolators: transmissibility for a damping ratio of 0.05 at a frequency ratio of 2.5?",
       "vibration_transmissibility", "TR", 0.196116135138},  // sqrt((1 + 0.0625) / (5.25^2 + 0.0625))
      {"Ball bearing with a catalogue rating of 25 kN carrying 3 kN at 1800 rpm: life in hours at 90% reliability?",
       "bearing_life_reliability", "L_hours", 5322.72461325},  // (C/F)^3 1e6 (0.02 + 4.439 ln(1/0.9)^(1/1.483)) / 108000
      {"SS beam L = 6 m, w = 10 kN/m, E = 200 GPa, I = 8e-5 m^4 max deflection", "simply_supported_beam_udl",
       "max_deflection_mm", 10.546875},  // 5 w L^4 / (384 E I)
      // the noun that names a result stands before the symbols of its formula ("... factor Sy/(sa + sm)")
      {"Marin factors for Sut = 700 MPa, ground surface, axial loading: what is the surface factor?",
       "marin_endurance_limit", "ka", 0.905365108856},  // 1.58 Sut^-0.085
      // a title that names the result asks it, not a stated value's name that shares a result's words
      // ("design life 20000 h"): 1.3 x 2.4 kN x (864 / (0.02 + 4.439 ln(1/0.95)^(1/1.483)))^(1/3)
      {"Required catalogue rating of a ball bearing: design load 2.4 kN, design life 20000 h at 720 rpm, reliability "
       "0.95, application factor 1.3?",
       "bearing_catalog_rating", "C10", 34867.0980009},
      // the number of a material's designation is part of its name: 415 / sqrt(90^2 + 3 x 55^2),
      // 1 / (80/214 + 120/752)
      {"AISI 1040 steel, yield strength 415 MPa. sigma_x = 90 MPa and tau_xy = 55 MPa. Von Mises factor of safety?",
       "yield_criteria_safety_factor", "n_von_mises", 3.16664751392},
      {"Class 30 cast iron: Sut = 214 MPa, Suc = 752 MPa, sA = 80 MPa, sB = -120 MPa. Coulomb-Mohr factor of safety?",
       "brittle_failure_mohr", "n_coulomb_mohr", 1.87474370923},
      // a line of a method is the method: 1 / (85/180 + 120/600)
      {"sa = 85 MPa, sm = 120 MPa, Se = 180 MPa, Sut = 600 MPa: safety factor by the modified Goodman line?",
       "goodman_fatigue_safety_factor", "n_fatigue", 1.48760330579},
      // "fully corrected" is the corrected endurance limit: 350 MPa x ka x 1.24 (25)^-0.107 x (1 - 0.08 x 2.326)
      {"Ground steel bar, Sut = 700 MPa, rotating bending, 25 mm diameter, 99 percent reliability. Fully corrected "
       "endurance limit?",
       "marin_endurance_limit", "Se_MPa", 226.621324031},
      {"Goodman: sa = 100 MPa, sm = 150 MPa, Se = 280 MPa, Sut = 750 MPa, Sy = 550 MPa. What is the first-cycle yield "
       "factor?",
       "goodman_fatigue_safety_factor", "n_yield", 2.2},  // Sy / (sa + sm)
      // the number that labels a part in what is asked is no stated value
      {"Two-rotor system J1 = 2 kg m^2, J2 = 6 kg m^2, shaft torsional stiffness 30 kN m/rad, shaft length 1 m: "
       "distance of the node from rotor 1?",
       "two_rotor_torsional_vibration", "node_from_rotor1", 0.75},  // L J2 / (J1 + J2)
      // what an optional input's absence or default stands for says it is left out: a flat belt, a
      // square thread
      {"Flat belt on a cast iron pulley: slack side tension 500 N, mu = 0.3, wrap angle 180 degrees: tight side "
       "tension?",
       "belt_friction_capstan", "T1", 1283.1661976},  // T2 e^(mu pi)
      {"Screw jack with a square thread: F = 20 kN, dm = 40 mm, l = 8 mm, f = 0.12: raising torque?",
       "power_screw_torque", "T_raise", 74.030341041},  // F dm / 2 (l + pi f dm) / (pi dm - f l)
      // a result named by its kind ("bending moment" of the hogging moment), by the least of a size a
      // design requires, by a measure word ("how high") or by the distance to where it is
      {"A cantilever 3 m long carries 8 kN/m over its whole length; E = 200 GPa, I = 5e-5 m^4. What bending moment "
       "acts at the built-in end?",
       "cantilever_udl", "M_fixed", 36000.0},  // w L^2 / 2
      {"Shaft design by DE-Goodman: design factor 2, alternating moment 400 N*m, mean moment 0, alternating torque 0, "
       "mean torque 300 N*m, Kf = 1.8, Kfs = 1.5, Se = 250 MPa, Sut = 700 MPa. What minimum diameter is needed?",
       "shaft_diameter_de_goodman", "d_mm", 41.2153062361},  // (16 n / pi (2 Kf Ma / Se + sqrt(3) Kfs Tm / Sut))^(1/3)
      {"Bearing for 4 kN at 900 rpm, 10000 hours at 95% reliability, ball type: what is the smallest catalogue rating "
       "that will do?",
       "bearing_catalog_rating", "C10", 38219.1659692},  // FD (xD / (x0 + (theta - x0) ln(1/R)^(1/b)))^(1/3)
      {"T-section with a flange 120 mm wide and 15 mm thick, overall depth 150 mm and a 10 mm stem. How high is the "
       "centroid above the bottom of the stem?",
       "t_section_properties", "y_bar", 0.110357142857},  // (1800 * 142.5 + 1350 * 67.5) / 3150 mm
      {"A simply supported beam of 8 m span carries 30 kN at 5 m from the left support; E = 200 GPa, I = 1e-4 m^4. At "
       "what distance from the left support is the deflection greatest?",
       "simply_supported_beam_point_load", "x_max", 4.28174419289},  // sqrt((L^2 - b^2) / 3), b = 3 m
      {"Propped cantilever, L = 5 m, UDL 6 kN/m, E = 200 GPa, I = 4e-5 m^4. At what distance from the fixed end is "
       "the deflection largest?",
       "propped_cantilever_udl", "x_max", 2.89232417296},  // L (15 - sqrt(33)) / 16
      // a clause that asks by a word standing in for a result ("where is the mass")
      {"m = 10 kg, k = 4000 N/m, c = 40 N*s/m, initial displacement 20 mm, initial velocity 0. Where is the mass at t "
       "= 0.15 s?",
       "sdof_free_response", "x", -0.0144027044264},  // e^(-z wn t) (x0 cos wd t + z wn x0 / wd sin wd t)
      // the second moment of area is the one named, not the polar one; the object's own words ("of a
      // solid circular section") and a remark on a result's meaning tell no result apart
      {"What is the second moment of area of a solid circular section with a diameter of 50 mm?",
       "circular_section_properties", "I", 3.06796157577e-07},  // pi d^4 / 64
      {"What is the second moment of area of a hollow circular section of outer diameter 60 mm and inner diameter "
       "40 mm?",
       "hollow_circular_section_properties", "I", 5.10508806208e-07},  // pi (D^4 - d^4) / 64
      {"What are the area and second moment of area of a solid circular section of diameter 50 mm?",
       "circular_section_properties", "A", 1.96349540849e-03},  // pi d^2 / 4
      // the other words of the asked clause name a result its noun names otherwise: the axial stress is
      // the uniform axial part, the force the tight side carries its tension
      {"A rectangular section 100 mm wide and 200 mm deep carries an axial force of -50 kN and bending moments Mx = "
       "8 kN*m and My = 2 kN*m. What is the axial stress?",
       "combined_axial_and_bending_stress", "sigma_axial_MPa", -2.5},  // N / (b h)
      {"A rope wraps 180 deg around a drum, mu = 0.3, slack side 200 N. What force does the tight side carry?",
       "belt_friction_capstan", "T1", 513.266479042},  // T2 e^(mu theta) = 200 e^(0.3 pi)
      {"Capstan: rope wrapped 180 deg on a drum, mu = 0.3, slack-side tension 200 N. What force is needed on the "
       "tight side?",
       "belt_friction_capstan", "T1", 513.266479042},
      // a theory named by its abbreviation or by its author's name is that theory's factor, not the
      // main one's nor the one whose meaning happens to say "theory"
      {"Safety factor by the MM theory: sA = 60 MPa, sB = -120 MPa, Sut = 210 MPa, Suc = 750 MPa",
       "brittle_failure_mohr", "n_modified_mohr", 2.734375},  // 1 / ((Suc - Sut) sA / (Suc Sut) - sB / Suc)
      {"Brittle material, sA = 60 MPa, sB = -120 MPa, Sut = 210 MPa, Suc = 750 MPa. What is the MM safety factor?",
       "brittle_failure_mohr", "n_modified_mohr", 2.734375},
      {"Factor of safety per MNST: sA = 60 MPa, sB = -120 MPa, Sut = 210 MPa, Suc = 750 MPa", "brittle_failure_mohr",
       "n_max_normal", 3.5},  // Sut / sA
      {"Safety factor by MSS theory: Sy = 350 MPa, sx = 120 MPa, sy = -40 MPa, txy = 60 MPa",
       "yield_criteria_safety_factor", "n_tresca", 1.75},  // Sy / (s1 - s2), s1,2 = 40 +- 100
      {"Safety factor by the Tresca criterion: Sy = 350 MPa, sx = 120 MPa, sy = -40 MPa, txy = 60 MPa",
       "yield_criteria_safety_factor", "n_tresca", 1.75},
      // a result named by the name its symbol opens with and a unit: L10 = (C/F)^a 1e6 revolutions
      {"Ball bearing, C = 30 kN, F = 3 kN, n = 1500 rpm, R = 0.95. L10 life in hours?", "bearing_life_reliability",
       "L10_hours", 11111.1111111},  // 1e9 / (60 x 1500)
      {"Roller bearing: C = 50 kN, F = 5 kN, 1000 rpm, reliability 0.99. What is the L10 life in revolutions?",
       "bearing_life_reliability", "L10_rev", 2154434690.03},  // 10^(10/3) x 1e6
      // "under the load" places the result though the load is the capability's own object word
      {"Cantilever 2 m long, 6 kN point load 0.5 m from the free end, E = 210 GPa, I = 2e7 mm^4. Deflection under "
       "the load?",
       "cantilever_point_load", "deflection_at_load_mm", 1.60714285714},  // P a^3 / (3 E I), a = 1.5 m
      // "wall" before the asked noun says where the stress is, not that the wall thickness is asked
      {"A thin spherical vessel of 1 m inner diameter with 8 mm plate holds gas at 1.5 MPa. Find the wall stress.",
       "thin_walled_pressure_vessel", "hoop_MPa", 46.875},  // p r / 2t = 1.5 * 500 / 16
      {"What is the hoop wall stress of a thin-walled cylinder with inner radius 250 mm, wall 5 mm, pressure 3 MPa?",
       "thin_walled_pressure_vessel", "hoop_MPa", 150.0},  // p r / t
      // one modulus said of both parts is each part's
      {"Bar fixed at both ends: P = 60 kN, L1 = 0.3 m, A1 = 600 mm^2, L2 = 0.5 m, A2 = 400 mm^2, E = 200 GPa for both "
       "parts. Reactions?",
       "bar_fixed_at_both_ends", "RA", 42857.1428571},  // P k1 / (k1 + k2), k = A / L: 60 * 2000 / 2800 kN
      // the theory named in parentheses, or opening the question, tells which safety factor
      {"Yield strength 250 MPa, sigma_x = 100 MPa, tau_xy = 50 MPa. Factor of safety using the distortion "
       "energy (von Mises) theory?",
       "yield_criteria_safety_factor", "n_von_mises", 1.88982236505},  // 250 / sqrt(100^2 + 3 x 50^2)
      {"Using Tresca (maximum shear stress theory), what's the safety factor? Sy = 280 MPa, sx = 80 MPa, "
       "sy = -80 MPa",
       "yield_criteria_safety_factor", "n_tresca", 1.75},  // 280 / (80 + 80)
      // the load a belt's tight side can hold is its tension at impending slip
      {"What load can the tight side hold? Flat belt, slack side tension 300 N, mu = 0.25, wrap angle 160 deg.",
       "belt_friction_capstan", "T1", 602.998178175},  // 300 e^(0.25 x 160 pi / 180)
      // a stress state is no question verb; the absolute maximum shear stress is (s1 - s3) / 2
      {"What is the absolute maximum shear stress for the stress state sx = 80 MPa, sy = 40 MPa, sz = 10 MPa, "
       "txy = 0 MPa, tyz = 0 MPa, tzx = 0 MPa?",
       "principal_stresses_3d", "tau_max_MPa", 35.0},  // (80 - 10) / 2
      {"Absolute maximum shear stress of a 3D stress state with sx = 50 MPa, sy = -20 MPa, sz = 30 MPa, "
       "txy = 10 MPa, tyz = 0 MPa, tzx = 0 MPa",
       "principal_stresses_3d", "tau_max_MPa", 36.4005494464},  // s1,2 = 15 +- sqrt(35^2 + 10^2); (s1 - s2) / 2
      // the piston is the slider; its position the distance from the crank centre
      {"Slider-crank with crank radius 50 mm, connecting rod 200 mm, crank angle 60 deg, 100 rad/s. Piston "
       "position?",
       "slider_crank_kinematics", "x", 0.220256241898},  // 0.025 + sqrt(0.2^2 - 0.05^2 x 0.75)
      {"Piston displacement from the crank centre: crank 40 mm, rod 160 mm, crank angle 30 deg, 1500 rpm",
       "slider_crank_kinematics", "x", 0.193386094815},  // 0.04 cos 30 + sqrt(0.16^2 - 0.02^2)
      // a piston's speed is the slider's velocity, asked after a colon or a full stop
      {"Slider-crank with crank 100 mm, rod 400 mm, 3000 rpm, crank at 30 deg: piston speed?",
       "slider_crank_kinematics", "v", -19.1357218722},  // -r w sin t (1 + cos t / sqrt(16 - sin^2 t))
      {"Slider crank, crank radius 100 mm, connecting rod 400 mm, 3000 rpm, crank angle 30 degrees. Slider speed?",
       "slider_crank_kinematics", "v", -19.1357218722},
      // a bare "moment of inertia" of a section is its second moment about a diameter, whatever the
      // polar moment's remark says of a circle
      {"Moment of inertia of a circle of 80 mm diameter?", "circular_section_properties", "I", 2.0106192983e-06},
      {"What is the moment of inertia of a circular bar with a radius of 40 mm?", "circular_section_properties", "I",
       2.0106192983e-06},  // pi 0.08^4 / 64
      // the size noun right after a value is its own, and the quantity before it is the one asked
      {"Second moment of area about a diameter of a solid circular section 30 mm in radius?",
       "circular_section_properties", "I", 6.36172512352e-07},  // pi 0.06^4 / 64, not d = 30 mm
      {"Polar moment of inertia of a bar 25 mm in radius?", "circular_section_properties", "J",
       6.13592315154e-07},  // pi 0.05^4 / 32
      {"Polar moment of inertia of a circle of 80 mm diameter?", "circular_section_properties", "J",
       4.02123859659e-06},  // pi 0.08^4 / 32
      // without a question verb, the words nearest the "?" that name a result are what is asked, not
      // the opening words ("cycles" is no first-cycle yield factor)
      {"Load cycles between -50 MPa and 150 MPa. Soderberg safety factor, Se 200 MPa, Sy 400 MPa?",
       "soderberg_fatigue_safety_factor", "n_fatigue", 1.6},  // 1 / (100/200 + 50/400)
      {"Stress cycles from 20 to 180 MPa; Goodman safety factor, with Se = 150 MPa and Sut = 550 MPa?",
       "goodman_fatigue_safety_factor", "n_fatigue", 1.39830508475},  // 1 / (80/150 + 100/550)
      // a factor of safety asked by the model's abbreviation of it
      {"What is the FoS? Soderberg, stress varies from -50 MPa to 150 MPa, Se = 220 MPa, Sy = 380 MPa",
       "soderberg_fatigue_safety_factor", "n_fatigue", 1.70612244898},  // 1 / (100/220 + 50/380)
      {"What is the FS by Goodman for sa = 100 MPa, sm = 150 MPa, Se = 250 MPa, Sut = 600 MPa?",
       "goodman_fatigue_safety_factor", "n_fatigue", 1.53846153846},  // 1 / (100/250 + 150/600)
      // the largest deflection, slope or moment of a cantilever is at its free or fixed end
      {"Max deflection? Cantilever, E = 200 GPa, I = 8e-6 m^4, L = 2 m, end load P = 5 kN",
       "cantilever_point_load", "tip_deflection_mm", 8.33333333333},  // P L^3 / 3EI
      {"What is the greatest deflection of a 2 m cantilever with a 5 kN load 1.5 m from the wall, E = 200 GPa, "
       "I = 8e-6 m^4?",
       "cantilever_point_load", "tip_deflection_mm", 5.2734375},  // P a^2 (3L - a) / 6EI
      {"Find the max. deflection: cantilever, E=70 GPa, I=4e-6 m^4, L=1.5 m, P=2 kN at the tip",
       "cantilever_point_load", "tip_deflection_mm", 8.03571428571},  // 2e3 * 1.5^3 / (3 * 70e9 * 4e-6) m
      // ... but after a value it says what that value is, and its point may end the sentence: n = 300 / 132.3
      {"Von Mises: sx = 100 MPa, sy = 0, txy = 50 MPa, Sy = 300 MPa min. n?", "yield_criteria_safety_factor",
       "n_von_mises", 2.26778683806},
      {"max deflection of a cantilever with a uniform load w = 2 kN/m, L = 3 m, E = 200 GPa, I = 1e-5 m^4",
       "cantilever_udl", "tip_deflection_mm", 10.125},  // w L^4 / 8EI
      {"Largest bending moment in a cantilever, L = 2.5 m, w = 4 kN/m, E = 200 GPa, I = 1e-5 m^4?", "cantilever_udl",
       "M_fixed", 12500.0},  // w L^2 / 2
      {"maximum slope of a cantilever, L = 3 m, udl 2 kN/m, E = 200 GPa, I = 1e-5 m^4", "cantilever_udl",
       "tip_slope_deg", 0.257831007809},  // w L^3 / 6EI = 4.5e-3 rad
      // with no "?", the words alone after the last colon ask
      {"cantilever L = 3 m, E = 70 GPa, I = 1.5e-5 m^4, a 6 kN point load 2 m from the fixed end: deflection under "
       "the load",
       "cantilever_point_load", "deflection_at_load_mm", 15.2380952381},  // P a^3 / 3EI
      // a remark in brackets after a value says how the values are given, not which result is asked
      {"Resultant of two concurrent forces: 500 N at 30 deg and 300 N at 120 deg (angles measured counterclockwise "
       "from +x).",
       "resultant_of_concurrent_forces", "R", 583.095189485},  // sqrt(500^2 + 300^2): the two are square
      // a unit alone in brackets after the asked noun is the unit wanted
      {"Natural frequency (Hz) of a 25 kg mass on a spring of stiffness 40 kN/m?", "sdof_natural_frequency", "f_n",
       6.36619772368},  // sqrt(k/m) / 2 pi = 40 / 2 pi
      {"Natural frequency [Hz] of a 16 kg mass on a spring of 36 kN/m?", "sdof_natural_frequency", "f_n",
       7.54938181567},  // sqrt(36e3 / 16) / 2 pi = 47.434 / 2 pi
      // a closing remark in brackets on the unit wanted asks for nothing: 1.875^2 sqrt(EI / (rho A L^4)) / 2 pi
      {"Uniform cantilever, steel, E = 200 GPa, I = 2e-8 m^4, density 7850 kg/m^3, A = 300 mm^2, L = 1 m, first "
       "natural frequency (in Hz)",
       "beam_natural_frequency", "f", 23.0624490434},
      {"Solid shaft 40 mm diameter, torque 500 N*m, length 1 m, G = 80 GPa; max shear stress (give answer in MPa)?",
       "solid_shaft_torsion", "tau_max_MPa", 39.788735773},  // 16 T / (pi d^3)
      // a fitted-on part's bore is the interface: p = E delta (ro^2 - R^2) / (2 R ro^2) = 39.375 MPa,
      // and the hub's hoop stress there p (ro^2 + R^2) / (ro^2 - R^2)
      {"Shrink fit: radial interference 0.02 mm, interface radius 40 mm, hub outer radius 80 mm, E = 210 GPa, solid "
       "shaft. Hoop stress in the hub at its bore?",
       "shrink_fit_pressure", "hub_hoop_MPa", 65.625},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.question);
    const Value r = me::answer_question(row.question);
    EXPECT_EQ(response_field(r, "capability"), row.capability);
    EXPECT_EQ(response_field(r, "outcome"), "SOLVED") << response_field(r, "message");
    EXPECT_EQ(response_field(r, "target"), row.target);
    const Value* got = me::test::answer_output(r, row.target);
    EXPECT_NEAR(got ? me::test::json_number(*got) : std::nan(""), row.value, 1e-6 * std::fabs(row.value));
    const Value* request = r.find("request");
    EXPECT_EQ(request ? response_field(*request, "target") : "", row.target);
    const Value* answer = r.find("answer");
    EXPECT_EQ(answer ? response_field(*answer, "solved_for") : "", row.target);
    EXPECT_NEAR(answer_value(r), row.value, 1e-6 * std::fabs(row.value));
  }
}

// The lowest natural frequency of a chain of masses is the first of its frequencies, ascending:
// asked as the lowest, fundamental or first one, whether the question opens with it or asks it last.
TEST(TypedAnswers, TheLowestFrequencyOfAChainIsItsFirst) {
  const struct {
    const char* question;
    double lowest;  // rad/s, worked by hand
  } rows[] = {
      // det(K - w^2 M) = 0: w^4 - 2500 w^2 + 1e6 = 0, w^2 = 500
      {"Lowest natural frequency of a spring-mass chain: masses [2, 1] kg, springs [2000, 1000] N/m, fixed-free?",
       22.360679775},
      // w^4 - 3000 w^2 + 1e6 = 0, w^2 = (3000 - sqrt(5e6)) / 2
      {"Fundamental frequency of a two-mass chain, masses = [1, 1], springs = [1000, 1000], fixed-free?",
       19.5439507585},
      // K = [[2000, -1000], [-1000, 2000]]: w^2 = 1000
      {"Spring-mass chain fixed-fixed, masses = [1, 1], springs = [1000, 1000, 1000]. What's the lowest natural "
       "frequency?",
       31.6227766017},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.question);
    const Value r = me::answer_question(row.question);
    EXPECT_EQ(response_field(r, "capability"), "mdof_spring_mass_chain");
    ASSERT_EQ(response_field(r, "outcome"), "SOLVED") << response_field(r, "message");
    EXPECT_EQ(response_field(r, "target"), "omega");
    const Value* omega = me::test::answer_output(r, "omega");
    const mk::json::Array* frequencies = omega ? omega->as_array() : nullptr;
    ASSERT_TRUE(frequencies && !frequencies->empty());
    EXPECT_NEAR(me::test::json_number(frequencies->front()), row.lowest, 1e-6 * row.lowest);
  }
}

// One value of a list of every mode ("the second natural frequency", "the highest") leads the
// answer: named by the list and its place in it, in the list of the unit asked; a place the list
// does not have is refused.
TEST(TypedAnswers, OneModeOfAListLeadsTheAnswer) {
  const struct {
    const char* question;
    const char* capability;
    const char* solved_for;
    double value;  // worked by hand
  } rows[] = {
      // w^4 - 2500 w^2 + 1e6 = 0: w^2 = 500 and 2000 (rad/s)^2
      {"Spring-mass chain: masses 2 kg and 1 kg, springs 2000 N/m and 1000 N/m, fixed-free. What is the lowest "
       "natural frequency?",
       "mdof_spring_mass_chain", "omega[1]", 22.360679775},
      {"Spring-mass chain: masses = [2, 1] kg, springs = [2000, 1000] N/m, fixed-free. Highest natural frequency?",
       "mdof_spring_mass_chain", "omega[2]", 44.72135955},
      {"Chain of masses 2 kg, 1 kg with springs 2000 N/m, 1000 N/m, fixed-free: second natural frequency in Hz?",
       "mdof_spring_mass_chain", "f_Hz[2]", 7.11762543417},  // sqrt(2000) / (2 pi)
      // three equal masses fixed-free: w1^2 = 4 k/m sin^2(pi/14)
      {"Three 1 kg masses in a chain joined by springs of 1000 N/m each, fixed-free (three springs). Lowest natural "
       "frequency in Hz?",
       "mdof_spring_mass_chain", "f_Hz[1]", 2.23986065656},
      // influence coefficients of a simply supported shaft, EI = 40 kN*m^2: w1 = 191.87 rad/s
      {"Shaft whirling speeds: masses = [50, 30] kg, positions = [0.3, 0.7] m, L = 1 m, E = 200 GPa, I = 2e-7 m^4. "
       "First critical speed in rpm?",
       "shaft_whirling_speeds", "N_rpm[1]", 1832.22221138},
      // of a pair in ascending order, the higher is the last and the lower the first
      {"Spring-mass chain: masses = [2, 1] kg, springs = [2000, 1000] N/m, fixed-free. Higher natural frequency?",
       "mdof_spring_mass_chain", "omega[2]", 44.72135955},
      {"Spring-mass chain: masses = [2, 1] kg, springs = [2000, 1000] N/m, fixed-free. The lower natural frequency?",
       "mdof_spring_mass_chain", "omega[1]", 22.360679775},
      {"Two rotors on a slender shaft (simple bearings 1.5 m apart, E = 200 GPa, I = 6e-7 m^4): 30 kg at 0.5 m and 20 "
       "kg at 1.1 m. The whirling speeds come as a pair - give the higher one, rad/s.",
       "shaft_whirling_speeds", "omega[2]", 807.775294392},
      // a place the list's meaning labels in brackets: sigma = N/A + Mx y/Ix - My x/Iy at the corner asked
      {"Rectangular post 150 mm (x) by 250 mm (y), N = -200 kN, Mx = 12 kN.m, My = 5 kN.m. Normal stress at the "
       "(-x, +y) corner?",
       "combined_axial_and_bending_stress", "sigma_corners_MPa[2]", -2.98666666667},
      {"Rectangular post 150 mm (x) by 250 mm (y), N = -200 kN, Mx = 12 kN.m, My = 5 kN.m. Normal stress at the "
       "(+x, -y) corner?",
       "combined_axial_and_bending_stress", "sigma_corners_MPa[4]", -7.68},
      // the unit wanted, alone after a comma, leaves the mode to the clause before it
      {"Shaft whirling speeds: masses = [50, 30] kg, positions = [0.3, 0.7] m, L = 1 m, E = 200 GPa, I = 2e-7 m^4. "
       "Second critical speed, rad/s?",
       "shaft_whirling_speeds", "omega[2]", 668.682715201},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.question);
    const Value r = me::answer_question(row.question);
    EXPECT_EQ(response_field(r, "capability"), row.capability);
    ASSERT_EQ(response_field(r, "outcome"), "SOLVED") << response_field(r, "message");
    const Value* answer = r.find("answer");
    EXPECT_EQ(answer ? response_field(*answer, "solved_for") : "", row.solved_for);
    EXPECT_NEAR(answer_value(r), row.value, 1e-6 * std::abs(row.value));
  }
  const Value r = me::answer_question(
      "Spring-mass chain: masses 2 kg and 1 kg, springs 2000 N/m and 1000 N/m, fixed-free. Third natural frequency?");
  EXPECT_EQ(response_field(r, "outcome"), "INVALID_INPUT");
  EXPECT_NE(response_field(r, "message").find("value 3 of omega, which has only 2 values"), std::string::npos)
      << response_field(r, "message");
}

// A question, a text its refusal's message says and one it never says.
struct RefusalText {
  const char* question;
  const char* says;
  const char* never_says;
};

// Each question is refused with the outcome, and its message says the one text and never the other.
void expect_refusals_say(const std::string& outcome, std::span<const RefusalText> rows) {
  for (const RefusalText& row : rows) {
    SCOPED_TRACE(row.question);
    const Value r = me::answer_question(row.question);
    EXPECT_EQ(response_field(r, "outcome"), outcome);
    const std::string message = response_field(r, "message");
    EXPECT_NE(message.find(row.says), std::string::npos) << message;
    EXPECT_EQ(message.find(row.never_says), std::string::npos) << message;
  }
}

// A refusal says only what the reading holds: the words of what is asked that it did not read as
// one result, quoted; a word of an input said to be one; that no result is named only when no
// asked word is a word of a result.
TEST(TypedAnswers, ARefusalSaysOnlyWhatTheReadingHolds) {
  const RefusalText rows[] = {
      {"Cantilever L = 2 m, P = 5 kN, E = 200 GPa, I = 8e-6 m^4: what is the colour?",
       "the question does not name a result this capability gives", "the asked 'colour'"},
      // a word that names another quantity than the result read still refuses it: a plastic modulus
      // is not the elastic one, a second mode not the one a single mass has
      {"What is the plastic section modulus of a solid rectangle 100 mm wide and 200 mm deep?",
       "the asked 'plastic' is not a word of this capability", "does not name a result"},
      {"What is the second natural frequency of a 10 kg mass on a 4 kN/m spring?",
       "the asked 'second' is not a word of this capability", "does not name a result"},
      // "how far is" a point from another asks for a distance, which a cantilever does not give
      {"Cantilever L = 2 m, P = 5 kN, E = 200 GPa, I = 8e-6 m^4: how far is the load from the wall?",
       "the question does not name a result this capability gives", "another result"},
      // one name of several results the question does not tell apart leads with none of them, and the
      // answer would lead with another result (the hoop stress): refused
      {"Thin cylinder p = 2 MPa, r = 500 mm, t = 10 mm: what is its maximum shear stress?",
       "the question names several results (tau_inplane_MPa, tau_abs_MPa), and this reader does not tell which one it asks for",
       "does not name a result"},
      // a pronoun ends the asked noun: the reason quotes "the maximum load", not "the maximum load it"
      {"Rope wrapped 2 full turns around a post, friction coefficient 0.25, holding force 100 N. Maximum load it can "
       "hold?",
       "the question asks for the maximum load, and", "load it"},
      // words after "what" that go on to the asked noun name it, though elsewhere they state a zero
      {"Sut = 900 MPa, Se = 380 MPa, f = 0.8: what fully reversed fatigue strength does it have at 2e5 cycles?",
       "the question asks about 'fully'", "does not say which quantity it asks for"},
      // a word before the result's noun that names another quantity of it
      {"Solid shaft T = 1 kN*m, d = 40 mm, L = 1 m, G = 80 GPa: what is the permissible shear stress?",
       "the asked 'permissible' is not a word of this capability", "does not name a result"},
      // an order in the place asked says which of several the result is: the third principal stress of
      // plane stress is none of the in-plane ones
      {"Plane stress sx = 80 MPa, sy = 20 MPa, txy = 30 MPa. Principal stress on the third axis?",
       "the question asks for the result at 'the third axis', and 'third' is no word of s1_MPa", "SOLVED"},
      {"Plane stress sx = 80 MPa, sy = 20 MPa, txy = 30 MPa. Principal stress on the second plane?",
       "'second' is no word of s1_MPa", "SOLVED"},
      // a bearing's basic life says nothing of its lubricant's contamination
      {"Bearing: C 30 kN, P 3 kN, 1000 rpm, 90% reliability, ball, contaminated lubricant. Life in hours?",
       "the wording 'contaminated' is not read by this reader", "SOLVED"},
      // a symbol alone closing the question is what it asks, never the capability's main result
      {"Plane stress: σx = 90 MPa, σy = 20 MPa, τxy = -30 MPa, θ = 25°. τx'y'?",
       "the question does not name a result this capability gives", "SOLVED"},
      {"Plane stress: σx = 90 MPa, σy = 20 MPa, τxy = -30 MPa, θ = 25°. σy'?",
       "the asked quantity is written as the symbol 'σy'", "SOLVED"},
      // a margin of safety is the factor less one, which no fatigue criterion here gives
      {"safety margin by Soderberg with alternating stress 100 MPa, mean stress 50 MPa, Se = 200 MPa, Sy = 350 MPa",
       "'margin'", "SOLVED"},
      // the largest deflection of a propped cantilever is not the one under its load; "max" is no quantity
      {"Propped cantilever L = 4 m with a point load P = 10 kN at a = 2 m, E = 200 GPa, I = 2e-5 m^4. Max "
       "deflection?",
       "the question asks for the max deflection", "the asked 'max'"},
      {"Max deflection under the load of a cantilever, L = 2 m, P = 5 kN at a = 1 m, E = 200 GPa, I = 8e-6 m^4?",
       "does not say that deflection_at_load_mm", "which this capability does not mention"},
      // the hub's hoop stress is given at the interface, its inner side, not at its outer surface
      {"Shrink fit: radial interference 0.02 mm, interface radius 40 mm, hub outer radius 80 mm, E = 210 GPa, solid "
       "shaft. Hoop stress at the outer surface of the hub?",
       "(hoop stress in the hub at the interface, MPa) is at another place", "SOLVED"},
      // a peak-to-peak value is twice the amplitude, which is the result given
      {"A 40 kg machine on mounts of 250 kN/m with damping 600 N*s/m is driven by a harmonic force of 800 N at 60 "
       "rad/s. Peak-to-peak displacement?",
       "the asked 'peak-to-peak' is not a word of this capability", "SOLVED"},
      // the shaft's largest shear stress is at its surface: none is given halfway in
      {"Solid shaft 40 mm diameter, torque 800 N m, 2 m long, G = 80 GPa: shear stress at mid-radius?",
       "the question asks for the result at 'mid radius', where this capability gives none", "SOLVED"},
      {"Hollow shaft D = 90 mm, d = 60 mm, T = 5 kN m, L = 1 m, G = 80 GPa: shear stress at mid-wall?",
       "the question asks for the result at 'mid wall', where this capability gives none", "SOLVED"},
  };
  expect_refusals_say("UNRECOGNIZED_FORMAT", rows);
}

// A value that could not be placed is no mention of another input: the words of a strength kept off
// the ultimate strength are not the yield strength's, and a tension named in a stated sentence before
// the question is not the asked quantity. A remark the value closes is quoted from its opening, and
// every value left unread is counted.
TEST(TypedAnswers, AnUnplacedValuesWordsNameNoOtherInput) {
  const RefusalText rows[] = {
      {"Goodman: sa = 90 MPa, sm = 70 MPa, Se = 210 MPa and the ultimate shear strength is 420 MPa. Factor of "
       "safety?",
       "'shear' is no word of the ultimate tensile strength Sut", "the optional input Sy"},
      {"A rope is wrapped 180 degrees round a bollard, mu = 0.3. The pull it gives (tight side less slack side) is "
       "500 N. What is the tight-side tension?",
       "'(tight side less slack side) is 500 N': 'tight' is no word", "the asked quantity is the input"},
      // a shaft said to be stepped is no shaft of one diameter
      {"Solid shaft 50 mm, torque 1 kN·m, L 1 m, G 80 GPa. The shaft is stepped. Angle of twist?",
       "This looks like Angle of twist of a stepped shaft", "Torsion of a solid circular shaft"},
      // a list gathered from several angles leaves every one of them unread, and says how many
      {"Three forces act at a point: 100 N at 30 degrees, 200 N at 150 degrees and 150 N at 250 degrees, angles taken "
       "clockwise from the x axis. Resultant magnitude?",
       "3 stated value(s) could not be placed ('250 degrees' and 2 more value(s) of theta", "1 stated value(s)"},
  };
  expect_refusals_say("NEEDS_INPUT", rows);
}

// A number written in a unit the program does not read is stated: the refusal quotes it with its
// unit as written and says the unit is unknown, never that the value has no unit or is missing.
TEST(TypedAnswers, AValueInAnUnknownUnitIsQuotedWithItsUnit) {
  const struct {
    const char* question;
    const char* says;
  } rows[] = {
      {"Euler buckling of a pinned-pinned column: E = 30000 ksi, I = 12 in^4, L = 10 ft. Critical load?",
       "(E = 30000 ksi, I = 12 in^4), so no value is read for E, I; unknown unit: ksi; unknown unit: in^4"},
      {"Thin-walled cylinder with internal pressure 300 psi, inner radius 20 in, wall thickness 0.25 in. Hoop stress?",
       "(300 psi, 20 in, 0.25 in); unknown unit: psi; unknown unit: in"},
      {"A solid shaft of 50 mm diameter carries a torque of 900 lbf-ft. Maximum shear stress?",
       "(900 lbf-ft); unknown unit: lbf-ft"},
      {"Principal stresses for sx = 12 ksi, sy = -4 ksi, txy = 5 ksi",
       "(sx = 12 ksi, sy = -4 ksi, txy = 5 ksi), so no value is read for sx, sy, txy; unknown unit: ksi"},
      {"Thin-walled pressure vessel: p = 2 MPa, r = 20 in, t = 10 mm, shape = cylinder",
       "(r = 20 in), so no value is read for r; unknown unit: in"},
      // a power glued to the unit, and a unit that is no plain word before one that is
      {"Euler buckling load: E = 29e6 psi, I = 2 in4, L = 120 in, both ends pinned",
       "(E = 29e6 psi, I = 2 in4, L = 120 in), so no value is read for E, I, L; unknown unit: psi; unknown unit: in4"},
      {"Simply supported beam span 6 m, point load 10 kips at midspan, E = 200 GPa, I = 1e-4 m^4. Max deflection?",
       "(10 kips); unknown unit: kips"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.question);
    const Value r = me::answer_question(row.question);
    EXPECT_EQ(response_field(r, "outcome"), "NEEDS_INPUT");
    const std::string message = response_field(r, "message");
    EXPECT_NE(message.find(row.says), std::string::npos) << message;
    EXPECT_EQ(message.find("needs a unit"), std::string::npos) << message;
  }
}

// A question is shown as the capability whose object and inputs it states, or refused as one no
// capability answers when it names an object none computes: never as a capability that took a
// few of its values by their units.
// A result wanted in a unit the table does not hold is not answered in another unit unsaid, nor
// called a result of that unit no capability gives.
TEST(TypedAnswers, AResultWantedInAnUnknownUnitIsRefusedForItsUnit) {
  const struct {
    const char* question;
    const char* says;
  } rows[] = {
      {"A 50 mm solid shaft carries 500 N*m of torque, L = 1 m, G = 80 GPa. Max shear stress in psi?",
       "unknown unit: psi"},
      {"A 1 m cantilever with a 1 kN load at its end, E = 200 GPa, I = 1e-6 m^4. Tip deflection in inches?",
       "unknown unit: inches"},
      {"Cantilever 6 ft long, 500 lb at the free end, E = 29e6 psi, I = 20 in^4. Tip deflection in inches?",
       "unknown unit: inches"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.question);
    const Value r = me::answer_question(row.question);
    EXPECT_NE(response_field(r, "outcome"), "SOLVED");
    EXPECT_NE(response_field(r, "outcome"), "OUT_OF_SCOPE");
    const std::string message = response_field(r, "message");
    EXPECT_NE(message.find(row.says), std::string::npos) << message;
  }
}

TEST(TypedAnswers, AQuestionIsShownAsTheCapabilityItStates) {
  const struct {
    const char* question;
    const char* outcome;
    const char* capability;
    const char* says;
  } rows[] = {
      {"Welded joint: two 6 mm fillet welds each 100 mm long, load 60 kN. Throat stress?", "OUT_OF_SCOPE", "null",
       "it asks about 'welds', which no capability of this model computes. The values it states: "},
      {"What load can a 10 mm butt weld 200 mm long take if the allowable stress is 120 MPa?", "OUT_OF_SCOPE", "null",
       "it asks about 'weld'"},
      // the face width is no lead, the cone angle no thread angle: never a power screw's torque
      {"A cone clutch has a mean diameter of 250 mm, a face width of 50 mm, a cone half-angle of 12 deg and f = 0.25. "
       "With an axial force of 3 kN, what torque can it carry?",
       "OUT_OF_SCOPE", "null", "it asks about 'cone clutch'"},
      {"cone clutch: D = 300 mm, d = 240 mm, semi-cone angle 12.5 deg, mu = 0.3, F = 2 kN, uniform wear. Torque?",
       "OUT_OF_SCOPE", "null", "it asks about 'cone clutch'"},
      // a cone is neither the cylinder nor the sphere of a thin-walled vessel
      {"Conical shell, mean radius 500 mm at the large end, wall 6 mm, internal pressure 1 MPa. Hoop stress?",
       "OUT_OF_SCOPE", "null", "it asks about 'conical shell'"},
      // a stress concentration read from a chart is no shaft's fatigue, which takes it as an input
      {"What is the theoretical stress concentration factor Kt of a stepped shaft, D = 60 mm, d = 50 mm, fillet "
       "radius 5 mm, in bending?",
       "OUT_OF_SCOPE", "null", "was read as giving the asked 'theoretical stress concentration factor kt'"},
      {"a shaft steps from 50 mm to 40 mm diameter with a 3 mm fillet radius; what's the stress concentration factor "
       "in bending",
       "OUT_OF_SCOPE", "null",
       "was read as giving the asked 'stress concentration factor'. The values it states: 50 mm, 40 mm, 3 mm"},
      {"stepped shaft D/d = 1.2, r/d = 0.05, torsion: stress concentration factor?", "OUT_OF_SCOPE", "null",
       "was read as giving the asked 'stress concentration factor'"},
      // a flow through a pipe is no spring, a heated bar no bar loaded at a step
      {"Water flows at 2 m/s through a 50 mm pipe. What is the flow rate?", "OUT_OF_SCOPE", "null",
       "it asks about 'flow rate'"},
      {"Pressure drop in 100 m of 50 mm pipe carrying water at 2 m/s, friction factor 0.02?", "OUT_OF_SCOPE", "null",
       "it asks about 'pressure drop'"},
      {"A bar fixed between two walls is heated by 50 degrees; E = 200 GPa, alpha = 12e-6 /K. Thermal stress?",
       "OUT_OF_SCOPE", "null", "it asks about 'thermal stress'"},
      {"Maximum Hertzian contact stress between a 30 mm steel ball and a flat plate under 1 kN?", "OUT_OF_SCOPE",
       "null", "it asks about 'hertzian contact'"},
      {"An ideal heat engine runs between 800 K and 400 K: Carnot efficiency?", "OUT_OF_SCOPE", "null",
       "it asks about 'carnot efficiency'"},
      // a chain whose values no reading places is shown as the chain, not as one spring and mass
      {"Two masses in a line from a fixed wall: a 3 kN/m spring to a 4 kg mass, then a 1 kN/m spring to a 1 kg mass "
       "whose other side is free. Lowest natural frequency in rad/s?",
       "NEEDS_INPUT", "mdof_spring_mass_chain", "4 stated value(s) could not be placed (3 kN/m, 4 kg, 1 kN/m, 1 kg)"},
      // after a question verb, the words after the last value are that value's noun, not what is asked:
      // never a circle's radius or second moment for what no capability gives; values quoted as written
      {"What is the notch sensitivity of a steel with a 2 mm notch radius?", "OUT_OF_SCOPE", "null",
       "was read as giving the asked 'notch sensitivity'. The values it states: 2 mm."},
      {"What is the hardness of a steel rod of 20 mm diameter?", "OUT_OF_SCOPE", "null",
       "was read as giving the asked 'hardness'. The values it states: 20 mm."},
      // a plain shaft's twist with E for G: the solid shaft, whose other inputs are all stated
      {"A solid shaft 1.5 m long, 40 mm diameter, carries a torque of 800 N*m; E = 200 GPa. Angle of twist?",
       "NEEDS_INPUT", "solid_shaft_torsion", "('E = 200 GPa' is the Young's modulus E), so no value is read for G"},
      {"Solid shaft, T = 1 kN*m, d = 45 mm, L = 1.2 m, Young's modulus 200 GPa: twist angle in degrees?", "NEEDS_INPUT",
       "solid_shaft_torsion", "is the Young's modulus E), so no value is read for G"},
      // a drum's friction asked backwards, the tight side given: the capstan, not a belt drive's
      // power that needs a mass and a speed the question never names
      {"wrap angle 180 degrees, coefficient of friction 0.3, tight side tension 2 kN. Slack side tension?",
       "NEEDS_INPUT", "belt_friction_capstan",
       "('tight side tension 2 kN' is the tight-side tension T1), so no value is read for T2; the asked quantity is the "
       "input T2)"},
      {"Band brake: drum wrap 270 deg, friction coefficient 0.35, tension at the tight end 1.5 kN. Tension at the slack "
       "end?",
       "NEEDS_INPUT", "belt_friction_capstan", "is the tight-side tension T1), so no value is read for T2"},
      {"Belt with angle of lap 165 deg, mu 0.28, tight side 1.2 kN, what is the slack side tension?", "NEEDS_INPUT",
       "belt_friction_capstan", "the asked quantity is the input T2)"},
      // the holding force asked is the capstan's input: not a result no capability gives
      {"A rope is wrapped 2 turns round a bollard, mu = 0.25, the load on the tight side is 5 kN. What holding force is "
       "needed?",
       "NEEDS_INPUT", "belt_friction_capstan", "the asked quantity is the input T2)"},
      // a mass dropped onto a member is an impact no capability takes: no static point load at a position
      // along the member, no disk on a shaft, and no mass on a spring either
      {"A 50 kg mass is dropped from 10 mm onto the free end of a cantilever, L = 2 m, E = 200 GPa, I = 2e-6 m^4. "
       "Tip deflection?",
       "OUT_OF_SCOPE", "null", "Cantilever with a point load, Cantilever with a uniformly distributed load, Cantilever "
       "with a triangular (linearly varying) load: the wording 'dropped from' is not read by this reader"},
      // the coils in all are not the active coils
      {"Helical compression spring with squared and ground ends: d = 5 mm, D = 40 mm, 12 total coils, G = 80 GPa, "
       "F = 200 N. Rate?",
       "NEEDS_INPUT", "helical_compression_spring", "('12 total coils': 'total' is no word of the number of active coils Na)"},
      // a result taken at a radius the question does not give is the bore's: asked elsewhere, refused
      {"Thick cylinder, inner radius 50 mm, outer 90 mm, internal pressure 60 MPa, no external pressure. Radial "
       "stress at the outer surface?",
       "UNRECOGNIZED_FORMAT", "thick_walled_cylinder",
       "the question asks for the result at 'outer surface', and sr_MPa is at r, which the question gives no value"},
      {"Thick cylinder, inner radius 50 mm, outer 90 mm, internal pressure 60 MPa, no external pressure. Radial "
       "stress at mid-wall?",
       "UNRECOGNIZED_FORMAT", "thick_walled_cylinder", "and sr_MPa is at r, which the question gives no value"},
      // the load is read, and the refusal names only the value it could not place
      {"Cantilever 1 m, end load 1 kN, E 200 GPa, J = 2e-6 m^4. Tip deflection?", "NEEDS_INPUT",
       "cantilever_point_load", "('J = 2e-6 m^4': 'J' is no word of the second moment of area I), so no value is read for I)."},
      // the scaled unit a result is asked in is no value stated: only the speed and reliability lack
      {"L10 life in million revolutions of a ball bearing with C = 30 kN and P = 5 kN", "NEEDS_INPUT",
       "bearing_life_reliability", "could not be read completely (it needs: n, R)"},
      {"Roller bearing, C = 50 kN, P = 8 kN: rating life in millions of revolutions?", "NEEDS_INPUT",
       "bearing_life_reliability", "could not be read completely (it needs: n, R)"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.question);
    const Value r = me::answer_question(row.question);
    EXPECT_EQ(response_field(r, "outcome"), row.outcome);
    EXPECT_EQ(response_field(r, "capability"), row.capability);
    const std::string message = response_field(r, "message");
    EXPECT_NE(message.find(row.says), std::string::npos) << message;
  }
}

// Every value read, but what is asked is not clear: not a missing value, and said so.
TEST(TypedAnswers, AnUnclearAskIsNotAMissingValue) {
  const Value r =
      me::answer_question("For a cantilever with L = 2 m, P = 5 kN, E = 200 GPa, I = 8e-6 m^4, what is the stiffness?");
  EXPECT_EQ(response_field(r, "capability"), "cantilever_point_load");
  EXPECT_EQ(response_field(r, "outcome"), "UNRECOGNIZED_FORMAT");
  EXPECT_EQ(response_field(r, "needs"), "[]");
  EXPECT_NE(response_field(r, "message").find("'stiffness'"), std::string::npos) << response_field(r, "message");
}

// The shape letter a question writes ("I-beam", "T-beam") picks the section even when its values
// cannot all be read: the form that opens is that shape's, with what is missing named.
TEST(TypedAnswers, TheShapeLetterPicksTheSection) {
  const struct {
    const char* question;
    const char* capability;
    const char* needs;
  } rows[] = {
      {"Section properties of an I-beam: flange 200 mm x 15 mm, web 10 mm thick, overall depth 400 mm",
       "i_section_properties", R"(["tf"])"},
      {"Second moment of area of a T-beam with b = 150 mm, tf = 12 mm, h = 200 mm, tw = 10 mm",
       "t_section_properties", R"(["bf"])"},
      // an I-beam's flanges are no box section's walls, though the box could take every value
      {"Second moment of area of an I-beam with flange width 200 mm, depth 400 mm, flange thickness 16 mm and web",
       "i_section_properties", R"(["tw"])"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.question);
    const Value r = me::answer_question(row.question);
    EXPECT_EQ(response_field(r, "capability"), row.capability);
    EXPECT_EQ(response_field(r, "outcome"), "NEEDS_INPUT");
    EXPECT_EQ(response_field(r, "needs"), row.needs);
  }
}

// The words that say which part or end of a member the result is asked of name the result they
// describe: "the right part", "segment 2", "the second portion" are the second part, whose result
// leads; a word that names no part or end of a result ("the middle part", "the far end") refuses
// the question, naming the word, and never answers with the first result of that name.
TEST(TypedAnswers, TheAskedPartOfAMemberNamesItsResult) {
  const std::string shaft =
      "A shaft built in at both ends takes a torque of 2 kN*m at the step; a = 0.4 m, b = 0.8 m, d1 = 60 mm, "
      "d2 = 45 mm, G = 80 GPa. ";
  const std::string bar =
      "Bar fixed at both ends with P = 40 kN at the step, L1 = 0.5 m, A1 = 800 mm^2, E1 = 200 GPa, L2 = 0.3 m, "
      "A2 = 400 mm^2, E2 = 100 GPa. ";
  const std::string stepped =
      "Stepped shaft, lengths 300 mm and 200 mm, diameters 40 mm and 30 mm, T = 500 N*m, G = 80 GPa. ";
  const std::string cylinder =
      "Thick cylinder, internal pressure 70 MPa, no external pressure, a = 60 mm, b = 100 mm. ";
  const struct {
    std::string question;
    const char* target;
    double value;  // worked by hand: tau = 16 T / (pi d^3), T shared as the parts' stiffnesses G J / L
  } solved[] = {
      {shaft + "Shear stress in segment 2?", "tau2_MPa", 15.2683775273},
      {shaft + "What is the maximum shear stress in the second part?", "tau2_MPa", 15.2683775273},
      {shaft + "What is the maximum shear stress in the right-hand portion?", "tau2_MPa", 15.2683775273},
      {shaft + "What is the maximum shear stress in the left part?", "tau1_MPa", 40.7156734061},
      {"shaft fixed at both ends: T0 = 1 kN*m, a = 0.6 m, b = 0.9 m, d1 = 50 mm, d2 = 40 mm, G = 80 GPa. Maximum "
       "shear stress in the right part?",
       "tau2_MPa", 17.0689842612},
      {shaft + "Reaction torque at the right end?", "TB", 273.187183811},
      // the label after the end names it, whatever word stands before the end's noun
      {shaft + "Reaction torque at the far end B?", "TB", 273.187183811},
      // sigma = -RB / A2, RB = P k2 / (k1 + k2), k = A E / L
      {bar + "Stress in the second segment?", "stress2_MPa", -29.4117647059},
      {bar + "Stress in the right portion?", "stress2_MPa", -29.4117647059},
      {bar + "Stress in part 1?", "stress1_MPa", 35.2941176471},
      // a part named by its size is the part the result's own words name: tau = 16 T / (pi d^3), d = 30 mm
      {stepped + "Max shear stress in the narrowest segment?", "tau_max_MPa", 94.3140403508},
      // ... or the part of that size among two whose sizes are given (d1 = 60 mm, d2 = 45 mm)
      {shaft + "Maximum shear stress in the thicker section?", "tau1_MPa", 40.7156734061},
      {shaft + "Shear stress in the narrower part?", "tau2_MPa", 15.2683775273},
      // the side said, in whichever word: 2 pi a^2 / (b^2 - a^2)
      {cylinder + "Hoop stress on the outside?", "st_outer_MPa", 78.75},
      {cylinder + "Hoop stress at the outside surface?", "st_outer_MPa", 78.75},
      // RB = P a / L, RA = P - RB
      {"Simply supported beam of 5 m with a 12 kN load 1.5 m from the left end, E 200 GPa, I 4e-5 m^4. Reaction at "
       "the right support?",
       "RB", 3600.0},
      {"Simply supported beam of 5 m with a 12 kN load 1.5 m from the left end, E 200 GPa, I 4e-5 m^4. Left reaction?",
       "RA", 8400.0},
      // ends said by their letters hold the member: fixed and pinned is the propped cantilever, RB = 3 w L / 8,
      // fixed and free the cantilever, P L^3 / (3 E I)
      {"Beam fixed at A and simply supported at B, span 4 m, UDL 8 kN/m, E = 200 GPa, I = 5e-5 m^4. Reaction at B?",
       "RB", 12000.0},
      {"Propped cantilever (fixed at A, simply supported at B), span 4 m, UDL 8 kN/m, E = 200 GPa, I = 5e-5 m^4. Find "
       "the prop reaction.",
       "RB", 12000.0},
      {"Beam fixed at A, free at B, length 2 m, point load 5 kN at B, E = 200 GPa, I = 4e-6 m^4. Deflection at B?",
       "tip_deflection_mm", 16.6666666667},
      // one part of a result given for each segment, by its place or its number: 10 kN / 200 mm^2, 30 kN
      {"Stepped bar lengths 200 mm and 300 mm, areas 400 mm^2 and 200 mm^2, loads 20 kN and 10 kN, E = 70 GPa. Stress "
       "in the second segment?",
       "stress_MPa", 50.0},
      {"Stepped bar lengths 200 mm and 300 mm, areas 400 mm^2 and 200 mm^2, loads 20 kN and 10 kN, E = 70 GPa. Axial "
       "force in the first segment?",
       "N_kN", 30.0},
      // at the second disk, from both: 294.3 N a^2 b^2 / 3EIL + 196.2 N a (L - x)(2 L x - a^2 - x^2) / 6EIL
      {"Rayleigh: disks 20 kg at 0.3 m and 30 kg at 0.6 m on a 1.2 m shaft, E = 200 GPa, I = 5e-6 m^4. Static "
       "deflection at the second disk?",
       "deflections_mm", 0.01544547375},
  };
  for (const auto& row : solved) {
    SCOPED_TRACE(row.question);
    const Value r = me::answer_question(row.question);
    EXPECT_EQ(response_field(r, "outcome"), "SOLVED") << response_field(r, "message");
    EXPECT_EQ(response_field(r, "target"), row.target);
    EXPECT_NEAR(answer_value(r), row.value, 1e-6 * std::fabs(row.value));
  }
  // a part asked by its number leads with the result given for each part, not the largest of all
  const Value each = me::answer_question(
      "Stepped bar fixed at one end: segment lengths 200 and 300 mm, areas 600 and 300 mm^2, loads 40 and -15 kN at "
      "the far end of each; E = 200 GPa. Stress in segment 2?");
  EXPECT_EQ(response_field(each, "outcome"), "SOLVED") << response_field(each, "message");
  EXPECT_EQ(response_field(each, "target"), "stress_MPa");
  const struct {
    std::string question;
    const char* says;
  } refused[] = {
      {shaft + "Maximum shear stress in the middle part?", "the asked 'middle part': 'middle' names no part"},
      // one name of the results of both parts tells neither: the first part's is not the largest
      {shaft + "Maximum shear stress?",
       "the question names several results (tau1_MPa, tau2_MPa), and this reader does not tell which one it asks for"},
      {bar + "What is the stress in the third part?", "the asked 'third part': 'third' names no part"},
      {bar + "Stress in segment 3?", "the asked 'segment 3': '3' names no part"},
      {bar + "Reaction at the far end?", "the asked 'far end': 'far' names no end"},
      // one item of a list the capability takes, asked of a result of them all together
      {"Dunkerley: disks 20 kg at 0.3 m and 30 kg at 0.6 m on a 1.2 m shaft, E = 200 GPa, I = 5e-6 m^4. Critical "
       "speed of the second disk alone?",
       "the asked 'second disk' is not where omega_cr"},
      {"A simply supported beam 6 m long carries a point load of 20 kN at 2 m from the left support; E = 200 GPa, "
       "I = 8e7 mm^4. Reaction at the far support?",
       "the asked 'far support': 'far' names no support"},
      {"A cantilever 2 m long carries a point load of 3 kN at its end; E = 200 GPa, I = 4e6 mm^4. Deflection at the "
       "far end?",
       "the asked 'far end': 'far' names no end"},
      // the reactions at two supports differ with the load's place: "the support" names neither, and
      // the point the load is measured from is not where the reaction is asked
      {"Simply supported beam of 5 m with a 12 kN load 1.5 m from the left end, E 200 GPa, I 4e-5 m^4. Reaction at "
       "the support?",
       "the question names several results (RA, RB), and this reader does not tell which one it asks for"},
      {"Simply supported beam of 5 m with a 12 kN load 1.5 m from the left end (E 200 GPa, I 4e-5 m^4): reaction at "
       "the support farther from the load?",
       "the question names several results (RA, RB), and this reader does not tell which one it asks for"},
      // the sea's pressure on a submarine's hull is from outside: no internal pressure
      {"A submarine hull, thin cylinder of inner radius 3 m, shell 30 mm, at a depth where the water pressure is 2 MPa. "
       "Hoop stress?",
       "the wording 'submarine' is not read by this reader"},
      // a member held at both ends has no tip
      {"Fixed-fixed beam, span 3 m, UDL 5 kN/m, E = 200 GPa, I = 1e-5 m^4. Tip deflection?",
       "this capability's member (fixed-fixed) has no free end"},
      // the elongation is the whole bar's: no value of one segment is given
      {"Stepped bar, fixed at one end: segment lengths 400 and 250 mm, areas 500 and 300 mm^2, loads 0 and 25 kN, "
       "E = 70 GPa. What is the elongation of the second segment?",
       "the asked 'second segment' is not where elongation_mm"},
      {"Stepped bar, fixed at one end: segment lengths 400 and 250 mm, areas 500 and 300 mm^2, loads 0 and 25 kN, "
       "E = 70 GPa. Elongation of segment 1 alone?",
       "the asked 'segment 1' is not where elongation_mm"},
      // ... and no other capability answers in its place: a shaft held at both ends is not what is said
      {"Stepped shaft: segment 1 is 250 mm long and 45 mm in diameter, segment 2 is 150 mm long and 35 mm in "
       "diameter; torque 400 N m, G = 80 GPa. What is the twist of segment 2 alone?",
       "the asked 'segment 2' is not where twist_deg"},
      // the whole shaft's twist is no segment's, however the segment is named
      {stepped + "Angle of twist of the first segment?", "the asked 'first segment' is not where twist_deg"},
      {stepped + "What is the angle of twist of the 40 mm segment?",
       "the asked '40 mm segment' is not where twist_deg"},
      // the largest stress is the thinnest segment's
      {stepped + "Shear stress in the thicker segment?", "the asked 'thicker segment' is not where tau_max_MPa"},
      {cylinder + "Max shear stress at the outside surface?",
       "tau_max_inner_MPa (maximum shear stress at the bore, MPa) is on the other side"},
  };
  for (const auto& row : refused) {
    SCOPED_TRACE(row.question);
    const Value r = me::answer_question(row.question);
    EXPECT_NE(response_field(r, "outcome"), "SOLVED");
    EXPECT_EQ(r.find("answer"), nullptr);
    EXPECT_NE(response_field(r, "message").find(row.says), std::string::npos) << response_field(r, "message");
  }
}

// A pressure said of another place than the input's ("contact", "interface", "on its outside") is
// not the internal pressure; an arrow or a dash leads to what is asked; a symbol keeps its
// subscript's case.
TEST(TypedAnswers, AValueSaidOfAnotherPlaceIsNotTheInputs) {
  const std::string vessel = "Thin cylinder r = 500 mm, t = 10 mm, ";
  const struct {
    std::string question;
    const char* says;
  } refused[] = {
      {vessel + "contact pressure 4 MPa. Hoop stress?", "'contact' is no word of the internal gauge pressure p"},
      {vessel + "interface pressure 4 MPa. Hoop stress?", "'interface' is no word of the internal gauge pressure p"},
      // the partial pressure of one gas of a mixture is no pressure of the vessel, in a clause after
      // "in which" too
      {vessel + "the partial pressure is 6 bar. Hoop stress?", "'partial' is no word of the internal gauge pressure p"},
      {"Thin cylindrical tank, inner radius 900 mm, wall 6 mm, holding a nitrogen-hydrogen mixture in which the "
       "partial pressure of hydrogen is 6 bar. What is the hoop stress in the shell?",
       "'partial' is no word of the internal gauge pressure p"},
      {"A steel band shrunk onto a thin cylinder (r = 500 mm, t = 10 mm) presses on it with 4 MPa on its outside. "
       "Hoop stress?",
       "could not be placed (4 MPa)"},
      {vessel + "4 MPa pressure acting on the outside surface. Hoop stress?", "could not be placed (4 MPa)"},
      // a word that turns a cycle or a sense qualifies the pressure right after it
      {"Thick-walled pipe, a = 40 mm, b = 70 mm, internal pressure 50 MPa, back pressure 10 MPa. Hoop stress at the "
       "bore?",
       "'back' is no word of the external pressure po"},
      {"Thick-walled pipe, a = 40 mm, b = 70 mm, internal pressure 50 MPa, counter pressure 10 MPa. Hoop stress?",
       "'counter' is no word of the external pressure po"},
      // the arrow opens the asked words: the refusal names the unit, not "air receiver" as asked
      {"air receiver, 150 psia, inner radius 12 in, wall 0.25 in -> hoop stress?", "unknown unit: psia"},
  };
  for (const auto& row : refused) {
    SCOPED_TRACE(row.question);
    const Value r = me::answer_question(row.question);
    EXPECT_NE(response_field(r, "outcome"), "SOLVED");
    EXPECT_NE(response_field(r, "message").find(row.says), std::string::npos) << response_field(r, "message");
  }
  const struct {
    std::string question;
    const char* target;
    double value;
  } solved[] = {
      {vessel + "4 MPa pressure on the inside. Hoop stress?", "hoop_MPa", 200.0},  // p r / t
      {"thin cylinder, 1.2 MPa, inner radius 300 mm, wall 6 mm -> hoop stress?", "hoop_MPa", 60.0},
      {"thin cylinder, 1.2 MPa, inner radius 300 mm, wall 6 mm => hoop stress?", "hoop_MPa", 60.0},
      {"thin cylinder, 1.2 MPa, inner radius 300 mm, wall 6 mm \u2192 hoop stress?", "hoop_MPa", 60.0},
      // a dash typed as two hyphens closes the data as one dash does: P a b / L, 16 T / (pi d^3)
      {"simply supported span 6 m, 18 kN point load 2 m from the left support, E = 200 GPa, I = 4.5e7 mm^4 -- max "
       "bending moment?",
       "M_max", 24000.0},
      {"800 N.m on a 40 mm solid shaft, 1 m long, G = 79 GPa -- max shear?", "tau_max_MPa", 63.6619772368},
      // "produce" says nothing of which quantity the torque is: 16 T / (pi d^3)
      {"What shear stress does 250 N*m produce in a 25 mm solid shaft? Length 0.8 m, G = 79 GPa.", "tau_max_MPa",
       81.4873308631},
      // the outside in another word: 2 pi a^2 / (b^2 - a^2)
      {"Thick cylinder a = 50 mm, b = 80 mm, pi = 40 MPa, po = 0. Hoop stress on the exterior?", "st_outer_MPa",
       51.2820512821},
      // 1 / n = sA / Sut - sB / Suc = 90 / 200 + 150 / 650
      {"Coulomb-Mohr for a cast iron: sigma_A = 90 MPa, sigma_B = -150 MPa, Sut = 200 MPa, Suc = 650 MPa. Safety "
       "factor?",
       "n_coulomb_mohr", 1.46892655367},
  };
  for (const auto& row : solved) {
    SCOPED_TRACE(row.question);
    const Value r = me::answer_question(row.question);
    EXPECT_EQ(response_field(r, "outcome"), "SOLVED") << response_field(r, "message");
    EXPECT_EQ(response_field(r, "target"), row.target);
    EXPECT_NEAR(answer_value(r), row.value, 1e-9 * row.value);
  }
}

// A refused reading's form holds no value the question's words deny: supports placed along the member
// are no span, a drop height is no load position, the power of a unit is no value.
TEST(TypedAnswers, ARefusedFormHoldsNoValueTheWordsDeny) {
  const struct {
    const char* question;
    const char* input;  // left empty, or the whole reading refused
    const char* says;
  } rows[] = {
      {"Simply supported beam of 5 m with its supports at x = 0.5 m and x = 4.5 m, point load 10 kN at midspan, "
       "E = 200 GPa, I = 5e7 mm^4. Midspan deflection?",
       "L", "the question puts a support at '0.5 m' along its member"},
      {"Continuous beam on supports at 1, 5 and 10 m, uniform load 10 kN/m on each span. Support moments?", "spans",
       "the question puts a support at '1' along its member"},
      {"Cantilever 2 m long, a 300 kg mass dropped onto its end from 50 mm, E = 200 GPa, I = 1e7 mm^4. Max "
       "deflection?",
       "a", "50 mm"},
      {"Stepped bar fixed at one end: segments 400 mm long with 600 mm^2 and 300 mm long with 300 mm^2; loads 25 kN "
       "and 15 kN at the far ends. E = 200 GPa. Elongation?",
       "lengths", "600 mm^2"},
      // a width measures the member across: no span, no load position; and the load it carries is per area
      {"A 2 m wide floor strip spans 5 m between simple supports and carries 5 kPa. E = 11 GPa, I = 2.0e-4 m^4. "
       "Midspan deflection?",
       "L", "the question's load '5 kPa' is a load per unit area"},
      {"Cantilever floor strip 1.8 m long and 0.4 m wide under 5 kPa, E = 12 GPa, I = 2.0e-5 m^4: tip deflection?", "a",
       "0.4 m, 5 kPa"},
      // a remark's words before a comma are the value's own: a nominal stress is no amplitude the
      // criterion takes with Kf still to be applied
      {"Goodman: sa 70 MPa (nominal, Kf = 1.6 to be applied), sm 110 MPa, Se 190 MPa, Sut 620 MPa. n?", "sa",
       "'sa 70 MPa (nominal …)': 'nominal' is no word of the alternating stress amplitude sa"},
      {"Vertical water-filled cylinder, inner radius 500 mm, wall 14 mm. Gauge pressure at the top 25 bar; the water "
       "column adds 0.6 bar at the bottom. Hoop stress at the bottom?",
       "p", "'adds 0.6 bar'"},
      // a value said at a condition set off after it, in brackets or by commas: stated, never placed
      {"Yield check by von Mises at 450 °C: Sy = 250 MPa (measured at 20 °C), σx = 90 MPa, σy = 40 MPa, τxy = 25 MPa",
       "Sy", "The values it states: σx = 90 MPa, σy = 40 MPa, τxy = 25 MPa, 450 °C, 20 °C, 250 MPa."},
      {"Von Mises: sx = 90 MPa, sy = 40 MPa, txy = 25 MPa, yield strength 250 MPa, measured at 20 °C. Safety factor?",
       "Sy", "said at '20 °C'"},
      {"Sy = 280 MPa at 20 degC; the part operates at 450 degC with sx = 90 MPa, sy = 30 MPa, txy = 40 MPa. Tresca "
       "safety factor at the operating temperature?",
       "Sy", "'Sy = 280 MPa at 20 degC', a value of the Sy said at '20 degC'"},
      // a value said in words at other conditions than a temperature the question states of its own
      {"Von Mises safety factor for sigma_x = 110 MPa, tau_xy = 45 MPa in a part running at 400 C; yield strength 300 "
       "MPa at room temperature.",
       "Sy", "the question gives Sy = 300 MPa 'at room temperature' and states 400 C of its own"},
      {"Pinned-pinned column 3.5 m long working at 300 C: I = 4e-6 m^4, E = 207 GPa at room temperature and 185 GPa "
       "at 300 C. Euler buckling load at the service temperature?",
       "E", "the question gives E = 207 GPa 'at room temperature' and states 300 C of its own"},
      // a multiple of a value is another value of its quantity, which the reader does not work out
      {"Air receiver: design pressure 0.8 MPa, proof test at 1.3 times the design pressure; cylinder r = 400 mm, "
       "t = 6 mm. Hoop stress at proof test?",
       "p", "'1.3 times the design pressure', a multiple of the p it states"},
      {"Sy = 350 MPa at 20 C, dropping by 15 % of its yield strength at 250 C; sx = 120 MPa, txy = 50 MPa. Von Mises "
       "safety factor at 250 C?",
       "Sy", "'15 % of its yield strength', a multiple of the Sy it states"},
      // a value the words right after it change is not the one meant, and the change is not worked out
      {"Solid shaft transmits 30 kW at 600 rpm; allowable shear stress 60 MPa, reduced by 20 % to allow for a keyway. "
       "Required diameter?",
       "tau_allow", "'60 MPa, reduced by 20 %', a changed value of the tau_allow it states"},
      {"Shaft, 22 kW at 960 rpm, allowable shear stress 50 MPa, to be reduced by 25 % because of the keyway. Minimum "
       "diameter?",
       "tau_allow", "'50 MPa, to be reduced by 25 %'"},
      {"Thin sphere, inner radius 1 m, wall 10 mm (less 1 mm corrosion allowance), internal pressure 2 MPa. Hoop "
       "stress?",
       "t", "'10 mm (less 1 mm)', a changed value of the t it states"},
      {"Goodman: sa 80 MPa, sm 120 MPa, Sut 600 MPa; rotating-beam endurance limit 300 MPa, to be multiplied by ka = "
       "0.8 and kb = 0.9. Safety factor?",
       "Se", "'rotating-beam endurance limit 300 MPa' is the rotating-beam endurance limit Se'"},
      {"Goodman: sa 80 MPa, sm 120 MPa, Sut 600 MPa; endurance limit 300 MPa, to be multiplied by ka = 0.8 and "
       "kb = 0.9. Safety factor?",
       "Se", "'300 MPa, to be multiplied by ka = 0.8', a changed value of the Se it states"},
      {"Goodman: alternating stress 80 MPa, mean stress 60 MPa, Sut = 600 MPa, and the design endurance limit, already "
       "divided by the safety factor of 2, is 110 MPa. Safety factor?",
       "Se", "'the design endurance limit, already divided by the safety factor of 2, is 110 MPa', a changed value"},
      // a vessel of two shapes: the asked part's shape is not the first one said
      {"Cylindrical receiver with hemispherical heads, all 10 mm plate, inner radius 500 mm, 1.6 MPa gauge. Membrane "
       "stress in the hemispherical head?",
       "shape", "it needs: shape"},
      // a value said of the other one of two parts the input's meaning tells apart by size
      {"An open flat belt drive: the belt wraps 200 degrees on the larger pulley, allowable tight-side tension 1200 N, "
       "belt mass 0.5 kg/m, speed 20 m/s, friction 0.3. Power transmitted?",
       "theta", "'200 degrees on the larger pulley', and theta is the wrap angle on the smaller pulley"},
      // a value of two quantities combined is neither of them
      {"Flat belt on a pulley, wrap 180 deg, mu = 0.25; the average of the tight and slack side tensions is 600 N. "
       "Tight side tension at the point of slip?",
       "T2", "'the average of the tight and slack side tensions is 600 N', a value of several quantities combined"},
      // a value said at a condition the capability does not read, or from before a change, is not the one meant
      {"Goodman check for infinite life: sa = 80 MPa, sm = 100 MPa, Sut = 600 MPa; the material's fatigue strength at "
       "10^5 cycles is 300 MPa. Safety factor?",
       "Se", "a value of the Se said at '1e5 cycles'"},
      {"Von Mises: sx = 120 MPa, txy = 50 MPa; the yield strength at 400 C is 180 MPa. Safety factor?", "Sy",
       "said at '400 C'"},
      {"A 40 kg machine sits on a mount whose dynamic stiffness, measured at 30 Hz, is 50 kN/m. Natural frequency?",
       "k", "50 kN/m"},
      {"Cold-drawn steel rod, 25 mm, rotating bending: Sut was 440 MPa before cold drawing. Corrected endurance limit?",
       "Sut", "'440 MPa before cold drawing', a value from before a change of the Sut"},
      {"Goodman: sa 100 MPa, sm 80 MPa, ultimate 700 MPa, endurance 280 MPa for the test specimen before the surface "
       "factor of 0.8. Factor of safety?",
       "Se", "'280 MPa for the test specimen before the surface factor of 0.8', a value from before a change"},
      // amplitudes written in pairs with their cycles are no list of ranges
      {"Two load blocks: stress amplitude 60 MPa for 1e5 cycles and 35 MPa for 8e5 cycles; S-N curve Sc = 80 MPa at "
       "2e6 cycles, m = 3. Miner damage?",
       "ranges", "could not be placed ('stress amplitude 60 MPa'"},
      {"Miner: the blocks are stress amplitudes of 60 MPa for 100000 cycles and 35 MPa for 800000 cycles; Sc = 80 MPa, "
       "Nc = 2e6, m = 3. Damage?",
       "ranges", "'amplitudes of 60 MPa' is the amplitude"},
      // a list named as amplitudes is no list of ranges, and radii are no diameters
      {"Miner: stress amplitudes = [60, 35] MPa, counts [1e5, 8e5], Sc = 80 MPa, Nc = 2e6, m = 3. Damage?", "ranges",
       "'amplitudes = [60, 35] MPa' is the amplitude"},
      {"Stepped shaft: radii 25 mm and 20 mm, lengths 400 mm and 600 mm, torque 800 N*m, G = 80 GPa. Total twist?",
       "diameters", "'radii 25 mm and 20 mm': 'radii' is no word of"},
      {"Stepped shaft: segment radii [25, 20] mm, segment lengths [400, 600] mm, torque 800 N*m, G = 80 GPa. Total "
       "twist?",
       "diameters", "'segment radii [25, 20] mm': 'radii' is no word of"},
      {"Miner's rule: shear stress ranges [120, 80] MPa with cycle counts [2e5, 1e6], Sc = 90 MPa at Nc = 2e6, m = 3. "
       "Damage?",
       "ranges", "'shear' is no word of"},
      // a part's sizes written as a pair are its breadth by its thickness, and "A beam" is no shape's letter
      {"A beam of I-section with flanges 200 mm x 16 mm and web 300 mm x 10 mm. Second moment of area?", "tw",
       "This looks like Section properties of a symmetric I-section"},
      {"A T-section has a flange 150 mm x 20 mm and a stem 180 mm x 12 mm. Centroid position?", "tw", "180 mm"},
      // a remark of words and commas in brackets after a value is its own
      {"Goodman: alternating stress 120 MPa, mean stress 80 MPa, ultimate strength 600 MPa, endurance limit 250 MPa "
       "(rotating beam, uncorrected). Safety factor?",
       "Se", "'uncorrected' is no word of"},
      // a remark said of both values is each one's
      {"Pipe with r = 300 mm and t = 6 mm; inside at 2.4 MPa and outside at 0.4 MPa (both absolute). Thin-wall hoop "
       "stress?",
       "p", "'absolute' is no word of"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.question);
    const Value r = me::answer_question(row.question);
    EXPECT_NE(response_field(r, "outcome"), "SOLVED");
    const Value* inputs = r.find("inputs");
    EXPECT_TRUE(inputs == nullptr || inputs->find(row.input) == nullptr) << mk::json::to_text(r);
    EXPECT_NE(response_field(r, "message").find(row.says), std::string::npos) << response_field(r, "message");
  }
}

// An asked quantity said by a verb ("how much does the rod extend") is the noun the verb stands in
// for, said of its subject, never the verb phrase; and a refusal names the capability that gives
// it and why that one was set aside (the stated values it could not place), never that none of the
// capabilities gives it.
TEST(TypedAnswers, AResultAskedByAVerbIsRefusedNamingWhoGivesIt) {
  const struct {
    const char* question;
  } rows[] = {
      {"A steel rod 2 m long, 20 mm in diameter, carries a tensile load of 30 kN; E = 200 GPa. How much does the rod "
       "extend?"},
      {"A brass rod 1.5 m long of 12 mm diameter is pulled by 8 kN; E = 100 GPa. How much does the rod lengthen?"},
      {"A 3 m steel tie of 25 mm diameter carries 40 kN; E = 205 GPa. By how much does the tie elongate?"},
      {"A steel rod 2 m long with a cross-section of 100 mm^2 carries 10 kN in tension; E = 200 GPa. How much does "
       "the rod stretch?"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.question);
    const Value r = me::answer_question(row.question);
    EXPECT_EQ(response_field(r, "outcome"), "OUT_OF_SCOPE");
    const std::string message = response_field(r, "message");
    EXPECT_NE(message.find("'elongation'"), std::string::npos) << message;
    EXPECT_NE(message.find("Stepped bar under axial loads at its joints gives elongation_mm"), std::string::npos)
        << message;
    EXPECT_NE(message.find("but was set aside: it could not place"), std::string::npos) << message;
    EXPECT_EQ(message.find("none of the capabilities"), std::string::npos) << message;
    EXPECT_EQ(message.find("'does"), std::string::npos) << message;
    EXPECT_EQ(message.find("This looks like"), std::string::npos) << message;
    const Value* alternatives = r.find("alternatives");
    const Value* first = alternatives && alternatives->as_array() && !alternatives->as_array()->empty()
                             ? &alternatives->as_array()->front()
                             : nullptr;
    EXPECT_EQ(first ? response_field(*first, "capability") : "", "axial_bar_segments");
  }
}

// A question whose words deny every capability close to them (a load per unit area, a load of
// another kind, a member that overhangs its supports) is outside what the program answers: the
// refusal lists the closest capabilities and why each does not fit, never "This looks like" one of
// them, and opens no form with values the words deny.
TEST(TypedAnswers, AQuestionTheClosestCapabilitiesDenyIsOutsideWhatTheProgramAnswers) {
  const struct {
    const char* question;
    const char* says;
  } rows[] = {
      {"A floor slab carries an imposed load of 5 kPa over a 4 m simply supported span; E = 30 GPa, I = 2e8 mm^4. "
       "Midspan moment?",
       "the question's load '5 kPa' is a load per unit area, and this capability takes a uniformly distributed load"},
      {"Propped cantilever, span 5 m, triangular load up to 10 kN/m at the fixed end; E = 200 GPa, I = 6e7 mm^4. Prop "
       "reaction?",
       "Propped cantilever with a point load, Cantilever with a point load: the question's load '10 kN/m' is a load "
       "that varies along the member, and this capability takes a point load"},
      {"A cantilever 2.5 m long with a uniformly distributed load of 2 kN/m and a point load of 3 kN at the free end; "
       "E = 200 GPa, I = 8e6 mm^4. Tip deflection?",
       "the question's load '3 kN' is a point load, and this capability takes a uniformly distributed load"},
      // a reading the words tell from another ("UDL" of the triangular load) is never shown in their place
      {"Cantilever 3 m with a UDL of 5 kN/m over the whole length and a 2 kN point load at the tip, E = 200 GPa, "
       "I = 2e7 mm^4. Tip deflection?",
       "the question's load '2 kN' is a point load, and this capability takes a uniformly distributed load"},
      // a middle written with a hyphen is a named point as "midspan" is: two loads at two points
      {"Cantilever 2 m carrying a 4 kN load at the tip and a 2 kN load at mid-length, E 200 GPa, I 5e6 mm^4. Tip "
       "deflection?",
       "the question gives loads at 2 named points ('4 kN', '2 kN'), and this capability takes one point load"},
      // a tapered or curved member is no uniform straight one
      {"Simply supported beam 6 m, UDL 10 kN/m, E 200 GPa, I 6e7 mm^4. The beam is tapered. Max deflection?",
       "the wording 'is tapered' is not read by this reader"},
      {"Simply supported beam 6 m, UDL 10 kN/m, E 200 GPa, I 6e7 mm^4. The beam is curved in plan. Max deflection?",
       "the wording 'curved in plan' is not read by this reader"},
      // a shaft's critical speed is a shaft's on simple bearings, never a cantilever's
      {"Cantilever bracket 1.8 m long carrying 5 kN/m over its outer half only, E 200 GPa, I 6e6 mm^4. Tip deflection?",
       "Critical speed of a shaft carrying one disk: the question holds the member's ends fixed-free, and this "
       "capability assumes pinned-pinned ('simple (short) bearings, uniform massless shaft')"},
      // the whole length is not the span between the supports
      {"A beam 6 m long is carried on two supports 4.5 m apart under a UDL of 3 kN/m; E = 200 GPa, I = 4e7 mm^4. Max "
       "moment?",
       "the question's member, '6 m long', is longer than the span between its supports, '4.5 m apart': it overhangs "
       "them"},
      {"Overhanging beam with supports 5 m apart and a 1 m overhang, UDL 8 kN/m; E = 200 GPa, I = 6e7 mm^4. Max moment?",
       "the wording 'overhang' is not read by this reader"},
      // a couple is no force: no beam here takes a moment applied to it
      {"A cantilever 2 m long has a 6 kN m couple applied at its free end; E = 200 GPa, I = 8e-6 m^4. Tip rotation?",
       "the question's load '6 kN m' is a moment, and this capability takes a point load"},
      // the secant column's length is between pinned ends: a cantilever is no such column
      // loads at two points, each with its place: one point load's capability, and none of loads per length
      {"Cantilever 3 m: 4 kN at the free end plus 2 kN at midlength, E 200 GPa, I 1e-5 m^4. Tip deflection?",
       "the question gives loads at 2 named points ('4 kN', '2 kN'), and this capability takes one point load"},
      {"A 2 m cantilever is loaded only by a 4 kN*m couple at its tip. E = 200 GPa, I = 8e-6 m^4. Find the tip "
       "deflection.",
       "Eccentrically loaded column (secant formula): the question holds the member's ends fixed-free, and this "
       "capability's are pinned-pinned"},
      {"Two-span continuous beam, spans 5 m and 5 m, point load 30 kN at 2 m from the left end. Reaction at the "
       "centre support?",
       "the question gives 'spans 5 m', one of several, and this capability's member has one span (L)"},
      // a prop at midspan makes two spans: no beam of one span, and no propped cantilever
      {"A 6 m beam is simply supported at its ends and propped at midspan; it carries 10 kN/m uniformly. E = 200 "
       "GPa, I = 8e7 mm^4. What is the reaction at the prop?",
       "Simply supported beam with a uniformly distributed load, Propped cantilever with a uniformly distributed "
       "load: the wording 'propped at midspan' is not read by this reader"},
      // point loads on a beam of two spans: the continuous beam takes loads per length, the others one span
      {"Continuous beam over three supports, two spans of 4 m each, with a 20 kN point load at the middle of each "
       "span. Find the moment over the middle support.",
       "Continuous beam under uniform loads (three-moment equation): the question's load '20 kN' is a point load, "
       "and this capability takes a uniformly distributed load"},
      {"Continuous beam over three supports, two spans of 4 m each, with a 20 kN point load at the middle of each "
       "span. Find the moment over the middle support.",
       "the question gives 4 m for each of two spans, and this capability's member has one span (L)"},
      // a value per unit area the member bears, said with no word of a load
      {"A roof panel, simply supported over 3 m, under 1.5 kPa; E = 70 GPa, I = 4e6 mm^4. Midspan deflection?",
       "the question's load '1.5 kPa' is a load per unit area"},
      {"Cantilever slab 1.5 m, subjected to a uniform 4 kPa, E = 30 GPa, I = 2e8 mm^4: moment at the support?",
       "the question's load '4 kPa' is a load per unit area"},
      // a section whose shape no capability takes, by its letter or its words
      {"Ix of a Z section with two 80 mm by 10 mm flanges and a 200 mm by 8 mm web?",
       "the question says 'Z section', a shape of section this capability does not take"},
      {"Centroid of a trapezoidal section with parallel sides 100 mm and 60 mm, height 80 mm?",
       "the question says 'trapezoidal', a shape of section this capability does not take"},
      // a shaft whose capability takes its diameters is round, whatever its name says
      {"Rectangular steel shaft 30 x 60 mm, torque 800 N*m, 1 m long, G 80 GPa. Angle of twist?",
       "Angle of twist of a stepped shaft, Torsion of a solid circular shaft, Torsion of a hollow circular shaft, Shaft "
       "fixed at both ends with a torque between them: the question says 'rectangular', a shape of section this "
       "capability does not take"},
      // a spring's wire, sized by its diameter, is round
      {"Helical spring of square wire 5 mm, mean diameter 40 mm, 10 active coils, G 80 GPa, load 300 N. Deflection?",
       "Helical compression spring: rate, deflection and shear stress, Wahl curvature factor of a helical spring: the "
       "question says 'square', a shape of section this capability does not take"},
      {"Helical spring, wire 6 mm, mean coil diameter 48 mm, 8 active coils, G 80 GPa, load 300 N. The wire is "
       "square. Deflection?",
       "the question says 'square', a shape of section this capability does not take"},
      {"An elliptical section has semi-axes 60 mm and 40 mm. Second moment of area?",
       "Section properties of a polygonal section"},
      // a section of one shape is no section of another, whether its shape is a letter or a word
      {"Z-profile purlin: flanges 70 mm, overall depth 180 mm, 2.5 mm thick. Ix?",
       "Section properties of a hollow rectangle (box)"},
      {"Oval solid bar section with diameters 90 mm and 60 mm: second moment of area about the major axis?",
       "Section properties of an angle (L) section, with principal axes"},
      // a beam on an elastic foundation is supported along its length, not at its ends
      {"Beam on an elastic foundation, length 6 m, UDL 10 kN/m, E = 200 GPa, I = 5e-5 m^4. Max moment?",
       "the wording 'elastic foundation' is not read by this reader"},
      // a capability of one point load takes no pair of them
      {"Fixed-fixed beam, span 6 m, two 15 kN point loads at the third points, E = 200 GPa, I = 6e-5 m^4. Fixed end "
       "moment?",
       "Fixed-fixed (built-in) beam with a point load, Simply supported beam with a point load, Cantilever with a "
       "point load: the question gives 'two 15 kN point loads', and this capability takes one point load"},
      {"Cantilever 3 m carrying two point loads of 4 kN each, at 1 m and 3 m from the wall, E = 200 GPa, I = 1e-5 "
       "m^4. Tip deflection?",
       "the question gives 'two point loads', and this capability takes one point load"},
      {"Propped cantilever, span 5 m, carrying three equal concentrated loads of 8 kN at the quarter points, E = 200 "
       "GPa, I = 4e-5 m^4. Prop reaction?",
       "the question gives 'three equal concentrated loads', and this capability takes one point load"},
      {"Cantilever 1.5 m, two tip loads of 2 kN, E = 210 GPa, I = 4e6 mm^4. Tip deflection?",
       "the question gives 'two tip loads', and this capability takes one point load"},
      // a load said with its point ("a 1 kN tip load") is a point load, which no capability of a uniform load takes
      {"Cantilever 3 m, UDL 2 kN/m, E 200 GPa, I 8e-6 m^4, plus a 1 kN tip load. Tip deflection?",
       "the question's load '1 kN' acts at a point"},
      // an impact and a stress no capability gives
      {"A 200 N load falls from 50 mm onto the middle of a simply supported beam, span 4 m, E = 200 GPa, "
       "I = 3e-6 m^4. Maximum deflection?",
       "the wording 'falls from' is not read by this reader"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.question);
    const Value r = me::answer_question(row.question);
    EXPECT_EQ(response_field(r, "outcome"), "OUT_OF_SCOPE");
    EXPECT_EQ(response_field(r, "capability"), "null");
    EXPECT_EQ(response_field(r, "inputs"), "{}");
    const std::string message = response_field(r, "message");
    EXPECT_NE(message.find("This question is outside what this program answers"), std::string::npos) << message;
    EXPECT_NE(message.find(row.says), std::string::npos) << message;
    EXPECT_EQ(message.find("This looks like"), std::string::npos) << message;
    const Value* alternatives = r.find("alternatives");
    EXPECT_TRUE(alternatives && alternatives->as_array() && !alternatives->as_array()->empty());
  }
}

// A load the question puts at a point of the member ("at midspan", "at 2 m") is a point load,
// whatever its words call it: a capability that takes loads per length only is never what the
// question looks like. A total load spread over the span still goes to the uniform load.
TEST(TypedAnswers, ALoadPutAtAPointIsAPointLoad) {
  const struct {
    const char* question;
    const char* capability;
    const char* inputs;
    const char* outcome;
  } rows[] = {
      {"A beam of 4 m span is fixed at both ends and carries a 16 kN load at midspan. What is the fixed end moment?",
       "fixed_fixed_beam_point_load", R"({"L":"4 m","P":"16 kN","a":"2 m"})", "NEEDS_INPUT"},
      {"A fixed-fixed beam 6 m long carries a total load of 30 kN spread uniformly over its length; E = 200 GPa, "
       "I = 8e7 mm^4. End moment?",
       "fixed_fixed_beam_udl", R"({"L":"6 m","w":"5 kN/m","E":"200 GPa","I":"8e7 mm^4"})", "SOLVED"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.question);
    const Value r = me::answer_question(row.question);
    EXPECT_EQ(response_field(r, "capability"), row.capability);
    EXPECT_EQ(response_field(r, "inputs"), row.inputs);
    EXPECT_EQ(response_field(r, "outcome"), row.outcome) << response_field(r, "message");
  }
}

// The method a question names picks the capability: "the Euler critical load" is the Euler
// capability's, which lacks I here, not the Johnson column's whose name gives Euler beside Johnson.
TEST(TypedAnswers, TheMethodNamedPicksTheCapability) {
  const struct {
    const char* question;
    const char* capability;
    const char* outcome;
  } rows[] = {
      {"A pin-ended strut 2.5 m long has a least radius of gyration of 25 mm and an area of 2000 mm^2; E = 200 GPa. "
       "Euler critical load?",
       "euler_buckling", "NEEDS_INPUT"},
      {"Johnson critical stress of a pin-ended column: L = 1 m, r = 10 mm, E = 200 GPa, Sy = 250 MPa",
       "johnson_column", "SOLVED"},  // Sy - (Sy L / (2 pi r))^2 / E = 170.84 MPa
      // "Mohr" of "modified Mohr" is this capability's method, whatever Mohr's circle is named by
      {"Principal stresses 80 MPa and -150 MPa, Sut = 200 MPa, ultimate shear strength 240 MPa: modified Mohr factor "
       "of safety?",
       "brittle_failure_mohr", "NEEDS_INPUT"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.question);
    const Value r = me::answer_question(row.question);
    EXPECT_EQ(response_field(r, "capability"), row.capability);
    EXPECT_EQ(response_field(r, "outcome"), row.outcome) << response_field(r, "message");
  }
}

}  // namespace typed_answers_test
