// One solve request per beam and column capability, its worked example, through
// solve_json with the built-in model: reading the request, converting units, the
// procedure, its self-check run and writing the response. Each is repeated five times and
// reported by its median.
#include "solve_bench.h"

namespace {

MK_SOLVE(cantilever_udl,
         R"({"key":"cantilever_udl","inputs":{"L":"3 m","w":"2000 N/m","E":"2e+11 Pa","I":"1e-05 m^4"}})");
MK_SOLVE(cantilever_triangular_load,
         R"({"key":"cantilever_triangular_load","inputs":{"L":"3 m","w":"6000 N/m","E":"2e+11 Pa","I":"2e-05 m^4"}})");
MK_SOLVE(cantilever_point_load,
         R"({"key":"cantilever_point_load","inputs":{"L":"2 m","P":"5000 N","E":"2e+11 Pa","I":"8e-06 m^4"}})");
MK_SOLVE(simply_supported_beam_udl,
         R"({"key":"simply_supported_beam_udl","inputs":{"L":"5 m","w":"10000 N/m","E":"2e+11 Pa","I":"4e-05 m^4"}})");
MK_SOLVE(simply_supported_beam_point_load,
         R"({"key":"simply_supported_beam_point_load","inputs":{"L":"6 m","P":"20000 N","a":"2 m","E":"2e+11 Pa","I":"8e-05 m^4"}})");
MK_SOLVE(simply_supported_beam_point_loads,
         R"({"key":"simply_supported_beam_point_loads","inputs":{"L":"8 m","x":"2, 5","P":"10, 20"}})");
MK_SOLVE(propped_cantilever_udl,
         R"({"key":"propped_cantilever_udl","inputs":{"L":"8 m","w":"10000 N/m","E":"2e+11 Pa","I":"0.0001 m^4"}})");
MK_SOLVE(propped_cantilever_point_load,
         R"({"key":"propped_cantilever_point_load","inputs":{"L":"4 m","P":"16000 N","a":"2 m","E":"2e+11 Pa","I":"2e-05 m^4"}})");
MK_SOLVE(fixed_fixed_beam_udl,
         R"({"key":"fixed_fixed_beam_udl","inputs":{"L":"6 m","w":"12000 N/m","E":"2e+11 Pa","I":"6e-05 m^4"}})");
MK_SOLVE(fixed_fixed_beam_point_load,
         R"({"key":"fixed_fixed_beam_point_load","inputs":{"L":"6 m","P":"30000 N","a":"2 m","E":"2e+11 Pa","I":"5e-05 m^4"}})");
MK_SOLVE(euler_buckling,
         R"({"key":"euler_buckling","inputs":{"E":"2e+11 Pa","I":"8e-06 m^4","L":"4 m","ends":"pinned-pinned"}})");
// The fixed-pinned factor runs its 200 bisection steps in both runs.
MK_SOLVE(euler_buckling_fixed_pinned,
         R"({"key":"euler_buckling","inputs":{"E":"2e+11 Pa","I":"8e-06 m^4","L":"4 m","ends":"fixed-pinned","A":"0.005 m^2"}})");
MK_SOLVE(johnson_column,
         R"({"key":"johnson_column","inputs":{"Sy":"2.5e+08 Pa","E":"2e+11 Pa","L":"1.5 m","r":"0.02 m","ends":"pinned-pinned"}})");
MK_SOLVE(secant_column,
         R"({"key":"secant_column","inputs":{"P":"200000 N","e":"0.01 m","L":"3 m","A":"0.004 m^2","I":"1.2e-05 m^4","c":"0.075 m","E":"2e+11 Pa"}})");

}  // namespace
