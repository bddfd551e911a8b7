// One solve request per torsion and pressure-vessel capability, its worked example,
// through solve_json with the built-in model: reading the request, converting units, the
// procedure, its self-check run and writing the response.
#include "solve_bench.h"

namespace {

MK_SOLVE(solid_shaft_torsion,
         R"({"key":"solid_shaft_torsion","inputs":{"T":"1200 N*m","d":"0.05 m","L":"1.5 m","G":"8e+10 Pa"}})");
MK_SOLVE(hollow_shaft_torsion,
         R"({"key":"hollow_shaft_torsion","inputs":{"T":"2000 N*m","D":"0.06 m","d":"0.04 m","L":"2 m","G":"8e+10 Pa"}})");
MK_SOLVE(stepped_shaft_twist,
         R"({"key":"stepped_shaft_twist","inputs":{"T":"500 N*m","lengths":"400, 600","diameters":"40, 30","G":"8e+10 Pa"}})");
MK_SOLVE(shaft_power_transmission,
         R"({"key":"shaft_power_transmission","inputs":{"P":"50000 W","n":"157.08 rad/s","tau_allow":"4e+07 Pa"}})");
MK_SOLVE(statically_indeterminate_shaft,
         R"({"key":"statically_indeterminate_shaft","inputs":{"T0":"1000 N*m","a":"0.5 m","b":"1.5 m","d1":"0.05 m","d2":"0.05 m","G":"8e+10 Pa"}})");
MK_SOLVE(thin_walled_pressure_vessel,
         R"({"key":"thin_walled_pressure_vessel","inputs":{"p":"2e+06 Pa","r":"0.5 m","t":"0.01 m","shape":"cylinder"}})");
MK_SOLVE(rotating_disk_stresses,
         R"({"key":"rotating_disk_stresses","inputs":{"rho":"7800 kg/m^3","omega":"314.159 rad/s","nu":0.3,"ro":"0.25 m","ri":"0.05 m"}})");
// The two Lame laws are function values called six times in each run.
MK_SOLVE(thick_walled_cylinder,
         R"({"key":"thick_walled_cylinder","inputs":{"pi":"1e+08 Pa","po":"0 Pa","a":"0.05 m","b":"0.1 m"}})");
MK_SOLVE(shrink_fit_pressure,
         R"({"key":"shrink_fit_pressure","inputs":{"delta":"2e-05 m","R":"0.025 m","ro":"0.05 m","E":"2.07e+11 Pa"}})");

}  // namespace
