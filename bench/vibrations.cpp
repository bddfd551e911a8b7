// One solve request per vibration capability, its worked example, through solve_json with
// the built-in model: reading the request, converting units, the procedure, its self-check
// run and writing the response.
#include "solve_bench.h"

namespace {

MK_SOLVE(sdof_natural_frequency, R"({"key":"sdof_natural_frequency","inputs":{"m":"20 kg","k":"8000 N/m"}})");
MK_SOLVE(damped_sdof_parameters,
         R"({"key":"damped_sdof_parameters","inputs":{"m":"10 kg","c":"40 kg/s","k":"4000 N/m"}})");
MK_SOLVE(sdof_free_response,
         R"({"key":"sdof_free_response","inputs":{"m":"1 kg","c":"2 kg/s","k":"100 N/m","x0":"0.01 m","v0":"0 m/s","t":"0.5 s"}})");
MK_SOLVE(forced_vibration_amplitude,
         R"({"key":"forced_vibration_amplitude","inputs":{"m":"10 kg","c":"40 kg/s","k":"4000 N/m","F0":"100 N","omega":"20 rad/s"}})");
MK_SOLVE(rotating_unbalance_response,
         R"({"key":"rotating_unbalance_response","inputs":{"M":"100 kg","mu":"0.5 kg","e":"0.05 m","k":"400000 N/m","c":"0 kg/s","omega":"100 rad/s"}})");
MK_SOLVE(vibration_transmissibility, R"({"key":"vibration_transmissibility","inputs":{"zeta":0,"r":2}})");
MK_SOLVE(vibration_isolator_design,
         R"({"key":"vibration_isolator_design","inputs":{"m":"200 kg","omega":"157.08 rad/s","TR":0.1}})");
MK_SOLVE(two_rotor_torsional_vibration,
         R"({"key":"two_rotor_torsional_vibration","inputs":{"J1":"2 kg*m^2","J2":"6 kg*m^2","kt":"30000 N*m/rad","L":"1.2 m"}})");
// The Jacobi eigen solution of a two-mass chain.
MK_SOLVE(mdof_spring_mass_chain,
         R"({"key":"mdof_spring_mass_chain","inputs":{"masses":"2, 1","springs":"2000, 1000","ends":"fixed-free"}})");
// 200 bisection steps for the cantilever root, twice per solve.
MK_SOLVE(beam_natural_frequency,
         R"({"key":"beam_natural_frequency","inputs":{"E":"2e+11 Pa","I":"8.33e-10 m^4","rho":"7850 kg/m^3","A":"0.0001 m^2","L":"1 m","ends":"cantilever"}})");
MK_SOLVE(shaft_critical_speed_single_disk,
         R"({"key":"shaft_critical_speed_single_disk","inputs":{"m":"50 kg","E":"2e+11 Pa","I":"2e-07 m^4","L":"1 m","a":"0.5 m"}})");
MK_SOLVE(dunkerley_critical_speed,
         R"({"key":"dunkerley_critical_speed","inputs":{"masses":"40, 25","positions":"0.4, 0.9","L":"1.2 m","E":"2e+11 Pa","I":"3e-07 m^4"}})");
MK_SOLVE(rayleigh_critical_speed,
         R"({"key":"rayleigh_critical_speed","inputs":{"masses":"40, 25","positions":"0.4, 0.9","L":"1.2 m","E":"2e+11 Pa","I":"3e-07 m^4"}})");
MK_SOLVE(shaft_whirling_speeds,
         R"({"key":"shaft_whirling_speeds","inputs":{"masses":"40, 25","positions":"0.4, 0.9","L":"1.2 m","E":"2e+11 Pa","I":"3e-07 m^4"}})");

}  // namespace
