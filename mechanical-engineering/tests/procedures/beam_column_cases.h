// The worked examples and refusals of the beam and column procedures, as tables the
// direct-call tests and the end-to-end tests share.
#pragma once

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "model_support/direct_cases.h"
#include "model_support/runtime_values.h"
#include "procedures/beams.h"
#include "procedures/columns.h"
#include "procedures/procedure_table.h"

namespace me::test {

// None stands for an optional input not given.
inline const Value kNone;

// The procedures the tables call, by short name: the nine beams and the three columns.
struct BeamProcedures {
  // The tables unpack these members with structured bindings, which go by position and not by
  // name. All nine have the same type, so swapping two of them still compiles and quietly runs
  // rows against the wrong procedure. Inputs here are L, w, E, I: for 3, 2000, 2e11, 1e-5 the
  // fixed moment is wL^2/2 = 9000 and the tip moves wL^4/(8EI) = 10.125 mm.
  Procedure udl = MK_PROCEDURE(cantilever_udl);
  // The load is greatest at the fixed end and falls to zero at the tip: with L = 3 and w = 6000, R
  // = wL/2 = 9000 and M_fixed = wL^2/6 = 9000.
  Procedure tri = MK_PROCEDURE(cantilever_triangular_load);
  // The position a comes last here, after E and I, and may be None; the other single point load
  // beams take it third. For L = 3, P = 4000, a = 2 the moment is Pa = 8000, and the tip moves
  // further than the loaded point because the beam beyond the load stays straight but sloped.
  Procedure cpl = MK_PROCEDURE(cantilever_point_load);
  // With L = 5 and w = 10000 each support carries wL/2 = 25000 and the midspan moment is wL^2/8 =
  // 31250.
  Procedure ssu = MK_PROCEDURE(simply_supported_beam_udl);
  // Inputs are L, P, a, E, I, with a and x_max measured from A. For L = 6, P = 20000, a = 2: RA =
  // P(L - a)/L = 13333.3 and M_max = Pa(L - a)/L = 26666.7.
  Procedure ssp = MK_PROCEDURE(simply_supported_beam_point_load);
  // A is the fixed end and B the prop. For L = 8 and w = 10000: RA = 5wL/8 = 50000, RB = 3wL/8 =
  // 30000, and the span moment peaks where the shear is zero, at RA/w = 5.
  Procedure pcu = MK_PROCEDURE(propped_cantilever_udl);
  // Here a is measured from the fixed end A. For L = 4, P = 16000, a = 2: RB = Pa^2(3L - a)/(2L^3)
  // = 5000, MA = Pa - RB L = 12000 and M_load = RB(L - a) = 10000.
  Procedure pcp = MK_PROCEDURE(propped_cantilever_point_load);
  // M_end and M_mid are both given as positive sizes although they bend the beam opposite ways:
  // for L = 6 and w = 12000, wL^2/12 = 36000 and wL^2/24 = 18000.
  Procedure ffu = MK_PROCEDURE(fixed_fixed_beam_udl);
  // With b = L - a, MA = Pab^2/L^2 and MB = Pa^2b/L^2, so the end nearer the load takes the larger
  // moment: L = 6, P = 30000, a = 2 gives 26666.7 and 13333.3.
  Procedure ffp = MK_PROCEDURE(fixed_fixed_beam_point_load);
};
// Unpacked by position like the beams, so the member order must match the binding lists in the
// column tables.
struct ColumnProcedures {
  // Inputs are E, I, L, the end condition and an optional A. P_cr = pi^2 EI/(KL)^2; a given A adds
  // the stress and the slenderness, with r = sqrt(I/A): 8e-6 and 5000e-6 give r = 0.04, so Le = 2
  // has slenderness 50.
  Procedure eul = MK_PROCEDURE(euler_buckling);
  // Inputs are Sy, E, L, r, the end condition and an optional A. The slenderness KL/r is held
  // against sqrt(2 pi^2 E/Sy): 1.5/0.02 = 75 is below 125.66, so the Johnson parabola applies,
  // while 3/0.02 = 150 falls to Euler.
  Procedure joh = MK_PROCEDURE(johnson_column);
  // Inputs are P, e, L, A, I, c, E, with no end condition, since the column is pinned. M_max is P
  // times the eccentricity plus the deflection: 200000 * (0.01 + 0.00101678637685) = 2203.357.
  Procedure sec = MK_PROCEDURE(secant_column);
};

// ---- Worked examples ------------------------------------------------------------------

inline std::vector<Solved> beam_examples() {
  const auto [udl, tri, cpl, ssu, ssp, pcu, pcp, ffu, ffp] = BeamProcedures{};
  // Each row gives its inputs in the procedure's declared order, because native_args pairs them
  // with the declared symbols by index, and its outputs in the order the answer lists them. Inputs
  // are in plain SI units, while outputs whose names end in _mm or _deg are already converted.
  return {
      {udl, Fs({3, 2000, 2e11, 1e-5}),
       {{"R", 6000}, {"M_fixed", 9000}, {"tip_deflection_mm", 10.125}, {"tip_slope_deg", 0.257831007809}}},
      {tri, Fs({3, 6000, 2e11, 2e-5}),
       {{"R", 9000}, {"M_fixed", 9000}, {"tip_deflection_mm", 4.05}, {"tip_slope_deg", 0.0966866279283}}},
      // No position: the load stands at the free end; a = L explicitly gives the same.
      {cpl, {F(2), F(5000), F(2e11), F(8e-6), kNone},
       {{"R", 5000}, {"M_fixed", 10000}, {"deflection_at_load_mm", 8.33333333333},
        {"tip_deflection_mm", 8.33333333333}, {"tip_slope_deg", 0.358098621957}}},
      {cpl, Fs({2, 5000, 2e11, 8e-6, 2}),
       {{"R", 5000}, {"M_fixed", 10000}, {"deflection_at_load_mm", 8.33333333333},
        {"tip_deflection_mm", 8.33333333333}, {"tip_slope_deg", 0.358098621957}}},
      {cpl, Fs({3, 4000, 7e10, 2e-5, 2}),
       {{"R", 4000}, {"M_fixed", 8000}, {"deflection_at_load_mm", 7.61904761905},
        {"tip_deflection_mm", 13.3333333333}, {"tip_slope_deg", 0.32740445436}}},
      {cpl, Fs({3, 4000, 7e10, 2e-5, 3}),
       {{"R", 4000}, {"M_fixed", 12000}, {"deflection_at_load_mm", 25.7142857143},
        {"tip_deflection_mm", 25.7142857143}, {"tip_slope_deg", 0.736660022311}}},
      // Very near the fixed end: computed without special treatment.
      {cpl, Fs({3, 4000, 7e10, 2e-5, 1e-9}),
       {{"R", 4000}, {"M_fixed", 4e-06}, {"deflection_at_load_mm", 9.52380952381e-28},
        {"tip_deflection_mm", 4.28571428524e-18}, {"tip_slope_deg", 8.18511135901e-20}}},
      {ssu, Fs({5, 10000, 2e11, 4e-5}),
       {{"RA", 25000}, {"RB", 25000}, {"M_max", 31250}, {"V_max", 25000},
        {"max_deflection_mm", 10.1725260417}, {"end_slope_deg", 0.373019397872}}},
      {ssu, Fs({6, 10000, 2e11, 4e-5}),
       {{"RA", 30000}, {"RB", 30000}, {"M_max", 45000}, {"V_max", 30000},
        {"max_deflection_mm", 21.09375}, {"end_slope_deg", 0.644577519522}}},
      // Nearer to A: the mirrored case.
      {ssp, Fs({6, 20000, 2, 2e11, 8e-5}),
       {{"RA", 13333.3333333}, {"RB", 6666.66666667}, {"M_max", 26666.6666667}, {"V_max", 13333.3333333},
        {"deflection_at_load_mm", 4.44444444444}, {"max_deflection_mm", 4.83849825735},
        {"x_max", 2.73401367629}}},
      // Nearer to B: RA and RB swap, x_max is L minus the value above.
      {ssp, Fs({6, 20000, 4, 2e11, 8e-5}),
       {{"RA", 6666.66666667}, {"RB", 13333.3333333}, {"M_max", 26666.6666667}, {"V_max", 13333.3333333},
        {"deflection_at_load_mm", 4.44444444444}, {"max_deflection_mm", 4.83849825735},
        {"x_max", 3.26598632371}}},
      // At midspan b <= a holds with b = a; the largest deflection is PL^3/(48EI).
      {ssp, Fs({6, 20000, 3, 2e11, 8e-5}),
       {{"RA", 10000}, {"RB", 10000}, {"M_max", 30000}, {"V_max", 10000},
        {"deflection_at_load_mm", 5.625}, {"max_deflection_mm", 5.625}, {"x_max", 3}}},
      {ssp, Fs({6, 20000, 1e-6, 2e11, 8e-5}),
       {{"RA", 19999.9966667}, {"RB", 0.00333333333333}, {"M_max", 0.0199999966667},
        {"V_max", 19999.9966667}, {"deflection_at_load_mm", 2.49999916667e-12},
        {"max_deflection_mm", 2.88675134595e-06}, {"x_max", 2.53589838486}}},
      {pcu, Fs({8, 10000, 2e11, 1e-4}),
       {{"RA", 50000}, {"RB", 30000}, {"MA", 80000}, {"M_span", 45000}, {"x_M_span", 5.0},
        {"max_deflection_mm", 11.0922170487}, {"x_max", 4.62771867673}}},
      {pcu, Fs({9, 10000, 2e11, 1e-4}),
       {{"RA", 56250}, {"RB", 33750}, {"MA", 101250}, {"M_span", 56953.125}, {"x_M_span", 5.625},
        {"max_deflection_mm", 17.7675869279}, {"x_max", 5.20618351132}}},
      {pcu, Fs({8, 10000, 2e11, 2e-4}),
       {{"RA", 50000}, {"RB", 30000}, {"MA", 80000}, {"M_span", 45000}, {"x_M_span", 5.0},
        {"max_deflection_mm", 5.54610852437}, {"x_max", 4.62771867673}}},
      {pcp, Fs({4, 16000, 2, 2e11, 2e-5}),
       {{"RA", 11000}, {"RB", 5000}, {"MA", 12000}, {"M_load", 10000}, {"deflection_at_load_mm", 2.33333333333}}},
      {pcp, Fs({4, 16000, 3, 2e11, 2e-5}),
       {{"RA", 5875}, {"RB", 10125}, {"MA", 7500}, {"M_load", 10125}, {"deflection_at_load_mm", 1.828125}}},
      {pcp, Fs({5, 16000, 2, 2e11, 2e-5}),
       {{"RA", 12672}, {"RB", 3328}, {"MA", 15360}, {"M_load", 9984}, {"deflection_at_load_mm", 3.456}}},
      {ffu, Fs({6, 12000, 2e11, 6e-5}),
       {{"RA", 36000}, {"RB", 36000}, {"M_end", 36000}, {"M_mid", 18000}, {"max_deflection_mm", 3.375}}},
      {ffu, Fs({7, 12000, 2e11, 6e-5}),
       {{"RA", 42000}, {"RB", 42000}, {"M_end", 49000}, {"M_mid", 24500}, {"max_deflection_mm", 6.25260416667}}},
      {ffp, Fs({6, 30000, 2, 2e11, 5e-5}),
       {{"RA", 22222.2222222}, {"RB", 7777.77777778}, {"MA", 26666.6666667}, {"MB", 13333.3333333},
        {"M_load", 17777.7777778}, {"deflection_at_load_mm", 2.37037037037}}},
      // Mirrored: RA with RB and MA with MB swap.
      {ffp, Fs({6, 30000, 4, 2e11, 5e-5}),
       {{"RA", 7777.77777778}, {"RB", 22222.2222222}, {"MA", 13333.3333333}, {"MB", 26666.6666667},
        {"M_load", 17777.7777778}, {"deflection_at_load_mm", 2.37037037037}}},
      // At midspan: PL/8 everywhere and PL^3/(192EI).
      {ffp, Fs({6, 30000, 3, 2e11, 5e-5}),
       {{"RA", 15000}, {"RB", 15000}, {"MA", 22500}, {"MB", 22500}, {"M_load", 22500},
        {"deflection_at_load_mm", 3.375}}},
  };
}

// Positions and loads are paired by index. For L = 8 with 10 at 2 and 20 at 5: RB = (2*10 +
// 5*20)/8 = 15, RA = 30 - 15 = 15, and the moment under the second load is 15*5 - 10*3 = 45.
inline std::vector<Solved> point_loads_examples() {
  const Procedure ssl = MK_PROCEDURE(simply_supported_beam_point_loads);
  // The last five parameters are all doubles, so a swapped pair compiles: they run RA, RB, the
  // largest moment, its position, then the largest shear.
  auto row = [&](double L, std::initializer_list<double> x, std::initializer_list<double> P,
                 double RA, double RB, double M, double xM, double V) {
    return Solved{ssl, {F(L), FL(x), FL(P)},
                  {{"RA", RA}, {"RB", RB}, {"M_max", M}, {"x_Mmax", xM}, {"V_max", V}}};
  };
  // In the row with equal maxima the moment is 10*2 = 20 at the first load and 10*6 - 10*4 = 20 at
  // the second, so x_Mmax is 2. The row with empty lists still passes both symbols, as empty
  // vectors, which differs from leaving an input out.
  return {
      row(8, {2, 5}, {10, 20}, 15, 15, 45, 5, 15),
      row(8, {5, 2}, {20, 10}, 15, 15, 45, 5, 15),  // unsorted loads: the same answer
      row(9, {2, 5}, {10, 20}, 16.6666666667, 13.3333333333, 53.3333333333, 5, 16.6666666667),
      row(8, {2}, {10}, 7.5, 2.5, 15, 2, 7.5),
      row(8, {0}, {10}, 10, 0, 0, 0, 10),   // on support A
      row(8, {8}, {10}, 0, 10, 0, 0, 10),   // on support B: no moment exceeds 0, so x_Mmax stays 0
      row(8, {4, 4}, {10, 10}, 10, 10, 40, 4, 10),  // one candidate point, two loads in the sums
      row(8, {2, 6}, {10, 10}, 10, 10, 20, 2, 10),  // equal maxima: the leftmost
      row(8, {}, {}, 0, 0, 0, 0, 0),  // never let through by the solver, but harmless
  };
}

// The number of outputs depends on the inputs: a row with kNone for A must not list the outputs
// that need an area, since the dispatch test compares the output count first.
inline std::vector<Solved> column_examples() {
  const auto [eul, joh, sec] = ColumnProcedures{};
  // The end condition text selects K: 1, 0.5, 2, or 0.699155659643 for fixed-pinned, which is pi
  // divided by the first positive root of tan x = x. In the pair of rows around the transition, r
  // = 1 makes the slenderness equal to L; std::nextafter lowers L by one representable step, so
  // the listed numbers agree and just the regime tells the branches apart.
  return {
      // Without A exactly four outputs.
      {eul, {F(2e11), F(8e-6), F(4), S("pinned-pinned"), kNone},
       {{"P_cr", 986960.440109}, {"P_cr_kN", 986.960440109}, {"K", 1.0}, {"Le", 4.0}}},
      {eul, {F(2e11), F(8e-6), F(4), S("fixed-fixed"), F(5000e-6)},
       {{"P_cr", 3947841.76044}, {"P_cr_kN", 3947.84176044}, {"K", 0.5}, {"Le", 2.0},
        {"sigma_cr_MPa", 789.568352087}, {"slenderness", 50.0}}},
      {eul, {F(2e11), F(8e-6), F(4), S("fixed-free"), kNone},
       {{"P_cr", 246740.110027}, {"P_cr_kN", 246.740110027}, {"K", 2.0}, {"Le", 8.0}}},
      {eul, {F(2e11), F(8e-6), F(4), S("fixed-pinned"), F(5000e-6)},
       {{"P_cr", 2019072.85564}, {"P_cr_kN", 2019.07285564}, {"K", 0.699155659643},
        {"Le", 2.79662263857}, {"sigma_cr_MPa", 403.814571129}, {"slenderness", 69.9155659643}}},
      {joh, {F(250e6), F(2e11), F(1.5), F(0.02), S("pinned-pinned"), kNone},
       {{"slenderness", 75.0}, {"transition_slenderness", 125.663706144}, {"regime", "Johnson"},
        {"sigma_cr_MPa", 205.47408922}}},
      {joh, {F(250e6), F(2e11), F(1.5), F(0.02), S("pinned-pinned"), F(4000e-6)},
       {{"slenderness", 75.0}, {"transition_slenderness", 125.663706144}, {"regime", "Johnson"},
        {"sigma_cr_MPa", 205.47408922}, {"P_cr_kN", 821.896356879}}},
      {joh, {F(250e6), F(2e11), F(2.16), F(0.02), S("pinned-pinned"), kNone},
       {{"slenderness", 108.0}, {"transition_slenderness", 125.663706144}, {"regime", "Johnson"},
        {"sigma_cr_MPa", 157.671071406}}},
      {joh, {F(250e6), F(2e11), F(3), F(0.02), S("pinned-pinned"), kNone},
       {{"slenderness", 150.0}, {"transition_slenderness", 125.663706144}, {"regime", "Euler"},
        {"sigma_cr_MPa", 87.7298168986}}},
      {joh, {F(250e6), F(2e11), F(1.5), F(0.02), S("fixed-free"), kNone},
       {{"slenderness", 150.0}, {"transition_slenderness", 125.663706144}, {"regime", "Euler"},
        {"sigma_cr_MPa", 87.7298168986}}},
      {joh, {F(250e6), F(2e11), F(1.5), F(0.02), S("fixed-pinned"), F(4000e-6)},
       {{"slenderness", 52.4366744732}, {"transition_slenderness", 125.663706144}, {"regime", "Johnson"},
        {"sigma_cr_MPa", 228.234905007}, {"P_cr_kN", 912.93962003}}},
      // Exactly at the transition slenderness: Euler, and both branches give Sy / 2.
      {joh, {F(250e6), F(2e11), F(125.66370614359172), F(1), S("pinned-pinned"), kNone},
       {{"slenderness", 125.663706144}, {"transition_slenderness", 125.663706144}, {"regime", "Euler"},
        {"sigma_cr_MPa", 125.0}}},
      {joh, {F(250e6), F(2e11), F(std::nextafter(125.66370614359172, 0.0)), F(1), S("pinned-pinned"), kNone},
       {{"slenderness", 125.663706144}, {"transition_slenderness", 125.663706144}, {"regime", "Johnson"},
        {"sigma_cr_MPa", 125.0}}},
      {sec, Fs({200000, 0.01, 3, 0.004, 1.2e-5, 0.075, 2e11}),
       {{"sigma_max_MPa", 63.7709829711}, {"deflection_mm", 1.01678637685}, {"M_max", 2203.35727537},
        {"P_over_Pcr", 0.0759908877318}}},
      {sec, Fs({200000, 0, 3, 0.004, 1.2e-5, 0.075, 2e11}),
       {{"sigma_max_MPa", 50.0}, {"deflection_mm", 0.0}, {"M_max", 0.0}, {"P_over_Pcr", 0.0759908877318}}},
      // 0.988 of the Euler load: no limit but the Euler load itself.
      {sec, Fs({2600000, 0.01, 3, 0.004, 1.2e-5, 0.075, 2e11}),
       {{"sigma_max_MPa", 17671.6203906}, {"deflection_mm", 1037.48433173}, {"M_max", 2723459.2625},
        {"P_over_Pcr", 0.987881540513}}},
  };
}

// ---- Refusals -------------------------------------------------------------------------

inline constexpr const char* kLw = "L and w must be a positive number";
// Shared by the four single point load beams. The dispatch test compares messages for equality, so
// a change of wording in a procedure has to be made here too.
inline constexpr const char* kLP = "L and P must be a positive number";
// Names both values even when one is bad; the rows reach it with zero, negative, NaN and infinite
// values.
inline constexpr const char* kEI = "E and I must be a positive number";

// Rows with two bad inputs fix the order of the checks: span and load first, then E and I, then
// the position. For example L = 0 with a = 0 must report the span and load, not the position.
inline std::vector<Refused> beam_refusals() {
  const auto [udl, tri, cpl, ssu, ssp, pcu, pcp, ffu, ffp] = BeamProcedures{};
  // The free end is included: a = 3 on L = 3 is a worked example, while a = 4 is refused.
  const char* cantilever_a = "the load position a (from the fixed end) must satisfy 0 < a <= L";
  // Both ends are excluded here, unlike the cantilever: on L = 6, a = 0 and a = 6 are refused.
  const char* supports_a = "the load position a must lie strictly between the supports (0 < a < L)";
  const char* prop_a = "the load position a must lie strictly between the fixed end and the prop (0 < a < L)";
  const char* ends_a = "the load position a must lie strictly between the ends (0 < a < L)";
  // Not const, because the loops below append the position refusals to these rows.
  std::vector<Refused> rows = {
      {udl, Fs({3, 2000, 2e11, 0}), kEI},
      {udl, Fs({3, 2000, 2e11, -4e-5}), kEI},
      {udl, Fs({3, 2000, kNaN, 1e-5}), kEI},
      {udl, Fs({3, 2000, kInf, 1e-5}), kEI},
      {udl, Fs({0, 2000, 0, 1e-5}), kLw},  // span and load are checked before E and I
      {udl, Fs({3, -2000, 2e11, 1e-5}), kLw},
      {tri, Fs({3, 0, 2e11, 2e-5}), kLw},
      {tri, Fs({3, 6000, 0, 2e-5}), kEI},
      {ssu, Fs({-5, 10000, 2e11, 4e-5}), kLw},
      {pcu, Fs({8, 10000, 2e11, kInf}), kEI},
      {ffu, Fs({0, 12000, 2e11, 6e-5}), kLw},
      {cpl, Fs({3, 0, 7e10, 2e-5, 2}), kLP},
      {cpl, Fs({0, 4000, 7e10, 2e-5, 4}), kLP},  // before the position
      {cpl, Fs({3, 4000, 7e10, 0, 4}), kEI},     // before the position
      {ssp, Fs({0, 20000, 7, 2e11, 8e-5}), kLP},
      {ssp, Fs({6, 20000, 7, 2e11, 0}), kEI},
      {pcp, Fs({0, 16000, 0, 2e11, 2e-5}), kLP},
      {pcp, Fs({4, 16000, 2, kInf, 2e-5}), kEI},
      {ffp, Fs({0, 30000, 0, 2e11, 5e-5}), kLP},
      {ffp, Fs({6, 30000, 0, 0, 5e-5}), kEI},
  };
  // a = +infinity passes 0 < a and fails the second comparison.
  for (double a : {4.0, 0.0, -1.0, kNaN, kInf}) rows.push_back({cpl, Fs({3, 4000, 7e10, 2e-5, a}), cantilever_a});
  // These rows have a valid span, load, E and I, so the position is the one thing that can be
  // refused. NaN makes every ordered comparison false, so it is refused just when the check asks
  // for 0 < a < L to hold, not for a value outside it.
  for (double a : {7.0, 0.0, 6.0, -1.0, kNaN, kInf}) rows.push_back({ssp, Fs({6, 20000, a, 2e11, 8e-5}), supports_a});
  // Here 4.0 equals L, which puts the load on the prop itself.
  for (double a : {0.0, 4.0, -1.0, 5.0, kNaN}) rows.push_back({pcp, Fs({4, 16000, a, 2e11, 2e-5}), prop_a});
  for (double a : {0.0, 6.0, -1.0, 7.0, kNaN, kInf}) rows.push_back({ffp, Fs({6, 30000, a, 2e11, 5e-5}), ends_a});
  return rows;
}

// The checks run from the span to the list lengths to the entries; rows with several faults expect
// the message of the earliest one.
inline std::vector<Refused> point_loads_refusals() {
  const Procedure ssl = MK_PROCEDURE(simply_supported_beam_point_loads);
  const char* span = "the span L must be a positive number";
  const char* count = "x and P must have the same number of entries";
  // Both supports count as on the span: the examples accept x = 0 and x = 8 for L = 8, and here 9
  // and -1 are refused.
  const char* position = "every load position must lie on the span (0 <= x <= L)";
  // Zero and infinite loads get this sentence as well as negative ones.
  const char* load = "every load must be positive (downward)";
  // One bad entry refuses the whole request, whether it stands first or last in its list.
  return {
      {ssl, {F(8), FL({2, 9}), FL({10, 20})}, position},
      {ssl, {F(8), FL({-1, 5}), FL({10, 20})}, position},
      {ssl, {F(8), FL({kNaN}), FL({10})}, position},
      {ssl, {F(8), FL({2, 5}), FL({10, 0})}, load},
      {ssl, {F(8), FL({2, 5}), FL({-10, 20})}, load},
      {ssl, {F(8), FL({2, 5}), FL({10, kInf})}, load},
      {ssl, {F(8), FL({2, 9}), FL({10})}, count},  // the count before any position
      {ssl, {F(0), FL({2, 9}), FL({10})}, span},   // the span before the lists
      {ssl, {F(-8), FL({2, 5}), FL({10, 20})}, span},
  };
}

// Order matters here too: a load of 5000000 with e = -0.01 breaks two rules and must report the
// eccentricity, not the Euler load.
inline std::vector<Refused> column_refusals() {
  const auto [eul, joh, sec] = ColumnProcedures{};
  // The limit itself is refused: pi^2 * 2e11 * 1.2e-5 / 3^2 is about 2631894.5, and a load equal
  // to it gets this message, while 2600000 still solves in column_examples.
  const char* euler_load = "the load reaches the Euler load of the pinned column: no equilibrium";
  // An area of zero is not the same as no area: kNone is accepted and drops the outputs that need
  // A, but F(0) is refused.
  return {
      {eul, {F(2e11), F(8e-6), F(4), S("pinned-pinned"), F(0)}, "A must be a positive number"},
      {eul, {F(0), F(8e-6), F(4), S("pinned-pinned"), F(0)}, "E, I and L must be a positive number"},
      {eul, {F(2e11), F(8e-6), F(kInf), S("fixed-free"), kNone}, "E, I and L must be a positive number"},
      {joh, {F(250e6), F(2e11), F(1.5), F(0), S("pinned-pinned"), kNone},
       "Sy, E, L and r must be a positive number"},
      {joh, {F(250e6), F(2e11), F(1.5), F(0.02), S("pinned-pinned"), F(-1)}, "A must be a positive number"},
      {sec, Fs({5000000, 0.01, 3, 0.004, 1.2e-5, 0.075, 2e11}), euler_load},
      {sec, Fs({2631894.506957162, 0.01, 3, 0.004, 1.2e-5, 0.075, 2e11}), euler_load},  // exactly P_E
      {sec, Fs({5000000, -0.01, 3, 0.004, 1.2e-5, 0.075, 2e11}), "the eccentricity e must be zero or positive"},
      {sec, Fs({0, 0.01, 3, 0.004, 1.2e-5, 0.075, 2e11}), "P, L, A, I, c and E must be a positive number"},
      {sec, Fs({200000, kNaN, 3, 0.004, 1.2e-5, 0.075, 2e11}), "the eccentricity e must be a finite number"},
      {sec, Fs({200000, kInf, 3, 0.004, 1.2e-5, 0.075, 2e11}), "the eccentricity e must be a finite number"},
  };
}

}  // namespace me::test
