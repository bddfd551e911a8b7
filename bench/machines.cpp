// One solve request per machine-element capability, its worked example, through
// solve_json with the built-in model: reading the request, converting units, the
// procedure, its self-check run and writing the response.
#include "solve_bench.h"

namespace {

// Gives MK_SOLVE a benchmark name and a JSON request for each entry. The requests are independent
// literals, so entries can be added or reordered freely. Input values are strings, with the unit
// written after the number where there is one.
MK_SOLVE(wahl_factor, R"({"key":"wahl_factor","inputs":{"d":"0.003 m","D":"0.024 m"}})");
// The same wire and coil as above, with D/d = 8.
MK_SOLVE(helical_compression_spring,
         R"({"key":"helical_compression_spring","inputs":{"d":"0.003 m","D":"0.024 m","Na":"10","G":"7.9e+10 Pa","F":"100 N"}})");
MK_SOLVE(belt_friction_capstan,
         R"({"key":"belt_friction_capstan","inputs":{"T2":"200 N","mu":"0.3","theta":"3.14159 rad"}})");
MK_SOLVE(belt_drive_power,
         R"({"key":"belt_drive_power","inputs":{"T1":"1200 N","m":"0.4 kg/m","v":"20 m/s","mu":"0.3","theta":"2.79253 rad"}})");
// With uniform wear the torque is f F (D + d) / 4 = 0.3 * 4000 * 0.3 / 4 = 90 N m.
MK_SOLVE(disc_clutch_torque,
         R"({"key":"disc_clutch_torque","inputs":{"F":"4000 N","f":"0.3","D":"0.2 m","d":"0.1 m","model":"uniform wear"}})");

MK_SOLVE(power_screw_torque,
         R"({"key":"power_screw_torque","inputs":{"F":"6400 N","dm":"0.03 m","l":"0.012 m","f":"0.08","fc":"0.08","dc":"0.04 m"}})");
MK_SOLVE(bolt_preload_torque, R"({"key":"bolt_preload_torque","inputs":{"K":"0.2","d":"0.012 m","F":"25000 N"}})");
MK_SOLVE(spur_gear_contact_ratio,
         R"({"key":"spur_gear_contact_ratio","inputs":{"N1":"20","N2":"50","m":"0.004 m","phi":"0.349066 rad"}})");
MK_SOLVE(lewis_gear_bending_stress,
         R"({"key":"lewis_gear_bending_stress","inputs":{"Wt":"2500 N","F":"0.04 m","m":"0.004 m","Y":"0.322"}})");
// The sun turns at 1200 rpm and the ring is held, so the carrier turns at 125.664 * 20 / 100 =
// 25.13 rad/s.
MK_SOLVE(planetary_gear_train,
         R"({"key":"planetary_gear_train","inputs":{"Ns":"20","Nr":"80","ws":"125.664 rad/s","wr":"0 rad/s"}})");

// At theta = 0 the crank and rod are in line, so the slider's velocity is zero while its
// acceleration is 0.05 * 100^2 * 1.25 = 625 m/s^2.
MK_SOLVE(slider_crank_kinematics,
         R"({"key":"slider_crank_kinematics","inputs":{"r":"0.05 m","l":"0.2 m","theta":"0 rad","omega":"100 rad/s"}})");
// The angle wrap is a function value called three times in each run.
MK_SOLVE(four_bar_linkage_position,
         R"({"key":"four_bar_linkage_position","inputs":{"a":"2 m","b":"7 m","c":"9 m","d":"6 m","theta2":"0.523599 rad","branch":"open"}})");

// Bolts are x y pairs split by semicolons and carry no unit, unlike e.
MK_SOLVE(eccentric_bolt_group,
         R"({"key":"eccentric_bolt_group","inputs":{"bolts":"0 0; 0 100; 100 0; 100 100","P":"20000 N","e":"0.25 m"}})");

MK_SOLVE(bearing_life_reliability,
         R"({"key":"bearing_life_reliability","inputs":{"C":"30000 N","F":"4000 N","n":"157.08 rad/s","R":"0.9","kind":"ball"}})");
// The life is given in seconds: 1.08e8 s is 30000 hours, which at 500 rpm makes 9e8 revolutions.
MK_SOLVE(bearing_catalog_rating,
         R"({"key":"bearing_catalog_rating","inputs":{"FD":"1800 N","LD":"1.08e+08 s","n":"52.3599 rad/s","R":"0.99","kind":"ball","af":"1.2"}})");

}  // namespace
