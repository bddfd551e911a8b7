// One solve request per stress, strain and failure-theory capability, its structured
// example, through solve_json with the built-in model: reading the request, converting
// units, the procedure with its self-check run, and writing the response.
#include "solve_bench.h"

namespace {

MK_SOLVE(combined_axial_and_bending_stress,
         R"({"key":"combined_axial_and_bending_stress","inputs":{"b":"0.1 m","h":"0.2 m","N":"-50000 N","Mx":"8000 N*m","My":"2000 N*m"}})");
MK_SOLVE(plane_stress_transformation,
         R"({"key":"plane_stress_transformation","inputs":{"sx":"8e+07 Pa","sy":"-4e+07 Pa","txy":"2.5e+07 Pa","theta":"0.523599 rad"}})");
MK_SOLVE(principal_stresses_2d,
         R"({"key":"principal_stresses_2d","inputs":{"sx":"5e+07 Pa","sy":"-1e+07 Pa","txy":"4e+07 Pa"}})");
// A general state: the eigenvalue sweeps do real work.
MK_SOLVE(principal_stresses_3d,
         R"({"key":"principal_stresses_3d","inputs":{"sx":"60 MPa","sy":"20 MPa","sz":"-10 MPa","txy":"30 MPa","tyz":"0 MPa","tzx":"15 MPa"}})");
MK_SOLVE(strain_rosette,
         R"({"key":"strain_rosette","inputs":{"ea":"400","eb":"300","ec":"-100","E":"2e+11 Pa","nu":"0.3","layout":"rectangular"}})");
MK_SOLVE(generalized_hookes_law,
         R"({"key":"generalized_hookes_law","inputs":{"sx":"1e+08 Pa","sy":"5e+07 Pa","sz":"0 Pa","txy":"3e+07 Pa","tyz":"0 Pa","tzx":"0 Pa","E":"2e+11 Pa","nu":"0.3"}})");
MK_SOLVE(bar_fixed_at_both_ends,
         R"({"key":"bar_fixed_at_both_ends","inputs":{"P":"60000 N","L1":"0.4 m","A1":"0.0005 m^2","E1":"2e+11 Pa","L2":"0.4 m","A2":"0.0005 m^2","E2":"2e+11 Pa"}})");
MK_SOLVE(axial_bar_segments,
         R"({"key":"axial_bar_segments","inputs":{"lengths":"300, 500","areas":"400, 200","loads":"-20, 30","E":"2e+11 Pa"}})");
MK_SOLVE(yield_criteria_safety_factor,
         R"({"key":"yield_criteria_safety_factor","inputs":{"Sy":"3.5e+08 Pa","sx":"1.2e+08 Pa","sy":"-4e+07 Pa","txy":"6e+07 Pa"}})");
MK_SOLVE(brittle_failure_mohr,
         R"({"key":"brittle_failure_mohr","inputs":{"sA":"9e+07 Pa","sB":"-5e+07 Pa","Sut":"2.1e+08 Pa","Suc":"7.5e+08 Pa"}})");

}  // namespace
