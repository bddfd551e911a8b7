// One solve request per statics and structural-analysis capability, its worked example,
// through solve_json with the built-in model: reading the request, coercing the lists,
// matrices and member edges, the procedure, its self-check run and writing the response.
#include "solve_bench.h"

namespace {

MK_SOLVE(resultant_of_concurrent_forces,
         R"({"key":"resultant_of_concurrent_forces","inputs":{"F":"300, 200, 150","theta":"0, 60, 135"}})");
MK_SOLVE(two_cable_equilibrium,
         R"({"key":"two_cable_equilibrium","inputs":{"W":"500 N","alpha":"30 deg","beta":"45 deg"}})");
MK_SOLVE(moment_of_a_force,
         R"({"key":"moment_of_a_force","inputs":{"Fx":"100 N","Fy":"200 N","x":"2 m","y":"1 m"}})");
MK_SOLVE(continuous_beam_three_moment,
         R"({"key":"continuous_beam_three_moment","inputs":{"spans":"6, 6","w":"10, 10"}})");
// The largest beam: five interior supports.
MK_SOLVE(continuous_beam_six_spans,
         R"({"key":"continuous_beam_three_moment","inputs":{"spans":"1, 1, 1, 1, 1, 1","w":"1, 1, 1, 1, 1, 1"}})");
MK_SOLVE(truss_member_forces,
         R"({"key":"truss_member_forces","inputs":{"nodes":"0 0; 4 0; 2 3","members":"1-2, 2-3, 3-1","pin":"1","roller":"2","loads":"3 0 -10"}})");
// Five joints: a 10 x 10 system.
MK_SOLVE(truss_five_joints,
         R"({"key":"truss_member_forces","inputs":{"nodes":"0 0; 4 0; 8 0; 2 3; 6 3","members":"1-2, 2-3, 1-4, 2-4, 2-5, 3-5, 4-5","pin":"1","roller":"3","loads":"4 0 -10; 5 0 -10"}})");

}  // namespace
