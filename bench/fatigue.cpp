// One solve request per fatigue capability, its worked example, through solve_json with the
// built-in model; and rainflow counting of the longest history a request may hold.
#include <cstdint>
#include <string>

#include "solve_bench.h"

namespace {

// 2,000 whole-number points in [-1000, 1000] from a fixed linear congruential sequence:
// many reversals and many distinct ranges.
std::string long_history_request() {
  std::string history;
  // The seed is fixed, so each run counts the same history and its times can be compared.
  uint32_t state = 12345;
  for (int i = 0; i < 2000; ++i) {
    // Unsigned arithmetic wraps modulo 2^32 by definition. The first step turns 12345 into
    // 87628868.
    state = state * 1664525u + 1013904223u;
    if (i) history += ", ";
    // The upper 16 bits are used because the low bits of such a sequence repeat after short
    // periods. They give 0 to 65535, which fits an int, and the remainder less 1000 lands in the
    // range. The first state gives 1337, so the first point is 337.
    history += std::to_string(int(state >> 16) % 2001 - 1000);
  }
  // The first raw literal ends with the quote that opens the history value and the last begins
  // with the quote that closes it.
  return R"({"key":"rainflow_counting","inputs":{"history":")" + history + R"("}})";
}
// Built once, outside any timing. Objects in a file are initialised in order of definition, so
// this must stay above the entry that takes its c_str(), and it must stay static so that the
// pointer remains valid.
const std::string kLongHistory = long_history_request();

MK_SOLVE(marin_endurance_limit,
         R"({"key":"marin_endurance_limit","inputs":{"Sut":"6.9e+08 Pa","surface":"machined","load":"bending","d":"0.032 m","R":"0.99"}})");
MK_SOLVE(sn_fatigue_strength,
         R"({"key":"sn_fatigue_strength","inputs":{"Sut":"7e+08 Pa","Se":"3e+08 Pa","f":"0.85","N":"1000"}})");
// The stress of 400 MPa lies between Se and Sut, where an S-N curve gives a finite life.
MK_SOLVE(sn_fatigue_life,
         R"({"key":"sn_fatigue_life","inputs":{"Sut":"7e+08 Pa","Se":"3e+08 Pa","f":"0.85","sa":"4e+08 Pa"}})");

MK_SOLVE(soderberg_fatigue_safety_factor,
         R"({"key":"soderberg_fatigue_safety_factor","inputs":{"sa":"1e+08 Pa","sm":"6e+07 Pa","Se":"2.2e+08 Pa","Sy":"4.5e+08 Pa"}})");
MK_SOLVE(goodman_fatigue_safety_factor,
         R"({"key":"goodman_fatigue_safety_factor","inputs":{"sa":"1.2e+08 Pa","sm":"8e+07 Pa","Se":"2.5e+08 Pa","Sut":"7e+08 Pa","Sy":"5e+08 Pa"}})");
MK_SOLVE(gerber_fatigue_safety_factor,
         R"({"key":"gerber_fatigue_safety_factor","inputs":{"sa":"1.2e+08 Pa","sm":"8e+07 Pa","Se":"2.5e+08 Pa","Sut":"7e+08 Pa"}})");
MK_SOLVE(asme_elliptic_fatigue_safety_factor,
         R"({"key":"asme_elliptic_fatigue_safety_factor","inputs":{"sa":"1e+08 Pa","sm":"6e+07 Pa","Se":"2.2e+08 Pa","Sy":"4.5e+08 Pa"}})");
MK_SOLVE(fatigue_life_mean_stress_correction,
         R"({"key":"fatigue_life_mean_stress_correction","inputs":{"sa":"3e+08 Pa","sm":"1e+08 Pa","sf":"1.2e+09 Pa","b":"-0.09","method":"swt"}})");

MK_SOLVE(shaft_fatigue_safety_factor,
         R"({"key":"shaft_fatigue_safety_factor","inputs":{"d":"0.04 m","Ma":"150 N*m","Mm":"0 N*m","Ta":"0 N*m","Tm":"200 N*m","Kf":"1.6","Kfs":"1.4","Se":"2e+08 Pa","Sut":"7e+08 Pa"}})");
// Same loads and strengths as the entry above, but n is given and d is left out, so the diameter
// is the unknown.
MK_SOLVE(shaft_diameter_de_goodman,
         R"({"key":"shaft_diameter_de_goodman","inputs":{"n":"1.5","Ma":"150 N*m","Mm":"0 N*m","Ta":"0 N*m","Tm":"200 N*m","Kf":"1.6","Kfs":"1.4","Se":"2e+08 Pa","Sut":"7e+08 Pa"}})");

MK_SOLVE(rainflow_counting, R"({"key":"rainflow_counting","inputs":{"history":"0, 5, -3, 4, -2, 6, -4, 1, 0"}})");
MK_SOLVE(rainflow_counting_2000_points, kLongHistory.c_str());
MK_SOLVE(rainflow_fatigue_damage,
         R"({"key":"rainflow_fatigue_damage","inputs":{"history":"0, 90, 0","Sc":"90","m":"3"}})");
// The range equals Sc, so their ratio is 1 and stays 1 when raised to m.
MK_SOLVE(miner_damage_sn_curve,
         R"({"key":"miner_damage_sn_curve","inputs":{"ranges":"90","counts":"1000000","Sc":"90","m":"3"}})");
MK_SOLVE(eurocode_fatigue_damage,
         R"({"key":"eurocode_fatigue_damage","inputs":{"ranges":"90","counts":"1000000","dsc":"90"}})");

}  // namespace
