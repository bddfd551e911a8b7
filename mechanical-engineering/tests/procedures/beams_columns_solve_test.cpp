// The beam and column capabilities end to end: a solve request text through solve_json
// with the built-in model, read back from the response text.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "entries/solve_json.h"
#include "json/reader.h"
#include "json/writer.h"
#include "lib/model.h"
#include "model_support/solve_client.h"
#include "model_support/solve_rows.h"

namespace me::test {
namespace beams_columns_solve_test {

// Feeds JSON solve requests for beams and columns to the solver and checks the response: first
// outputs against worked numbers, then refusals against an outcome and a sentence, then the forms
// stored in the model. The first two tests are tables, where a row holds the request text beside
// what must come back, so a new case is one more row. The last test builds its requests from the
// model's own data, so it follows the forms as they change. No test leaves state for another, and
// their order is free.
struct Solves {
  const char* request;
  // Output names paired with a number or, as for regime, with a text.
  Expected values;
};

// The structured example of each of the thirteen capabilities, and the documented cases
// that exercise a second branch.
TEST(BeamsAndColumnsSolve, WorkedExamples) {
  // The numbers can be checked by hand. In the first row w L = 2000 * 3 = 6000 is R, w L^2 / 2 =
  // 9000 is M_fixed, and w L^4 / (8 E I) = 162000 / 1.6e7 = 0.010125 m gives 10.125 mm. Some rows
  // write kN, GPa or mm^2 on purpose: "4 kN" has to come back as an R of 4000, so unit conversion
  // is covered too. The two simply supported rows with a at 2 m and 4 m mirror each other: RA and
  // RB swap, and their x_max values add up to the 6 m span.
  const Solves rows[] = {
      {R"({"key":"cantilever_udl","inputs":{"L":"3 m","w":"2000 N/m","E":"2e+11 Pa","I":"1e-05 m^4"}})",
       {{"R", 6000}, {"M_fixed", 9000}, {"tip_deflection_mm", 10.125}, {"tip_slope_deg", 0.257831007809}}},
      {R"({"key":"cantilever_triangular_load","inputs":{"L":"3 m","w":"6000 N/m","E":"2e+11 Pa","I":"2e-05 m^4"}})",
       {{"R", 9000}, {"M_fixed", 9000}, {"tip_deflection_mm", 4.05}, {"tip_slope_deg", 0.0966866279283}}},
      // No a: the load at the free end.
      {R"({"key":"cantilever_point_load","inputs":{"L":"2 m","P":"5000 N","E":"2e+11 Pa","I":"8e-06 m^4"}})",
       {{"R", 5000}, {"M_fixed", 10000}, {"deflection_at_load_mm", 8.33333333333},
        {"tip_deflection_mm", 8.33333333333}, {"tip_slope_deg", 0.358098621957}}},
      {R"({"key":"cantilever_point_load","inputs":{"L":"3 m","P":"4 kN","a":"2 m","E":"70 GPa","I":"2e-5 m^4"}})",
       {{"R", 4000}, {"M_fixed", 8000}, {"deflection_at_load_mm", 7.61904761905},
        {"tip_deflection_mm", 13.3333333333}, {"tip_slope_deg", 0.32740445436}}},
      {R"({"key":"simply_supported_beam_udl","inputs":{"L":"5 m","w":"10000 N/m","E":"2e+11 Pa","I":"4e-05 m^4"}})",
       {{"RA", 25000}, {"RB", 25000}, {"M_max", 31250}, {"V_max", 25000},
        {"max_deflection_mm", 10.1725260417}, {"end_slope_deg", 0.373019397872}}},
      {R"({"key":"simply_supported_beam_point_load","inputs":{"L":"6 m","P":"20000 N","a":"2 m","E":"2e+11 Pa","I":"8e-05 m^4"}})",
       {{"RA", 13333.3333333}, {"RB", 6666.66666667}, {"M_max", 26666.6666667}, {"V_max", 13333.3333333},
        {"deflection_at_load_mm", 4.44444444444}, {"max_deflection_mm", 4.83849825735},
        {"x_max", 2.73401367629}}},
      {R"({"key":"simply_supported_beam_point_load","inputs":{"L":"6 m","P":"20000 N","a":"4 m","E":"2e+11 Pa","I":"8e-05 m^4"}})",
       {{"RA", 6666.66666667}, {"RB", 13333.3333333}, {"M_max", 26666.6666667}, {"V_max", 13333.3333333},
        {"deflection_at_load_mm", 4.44444444444}, {"max_deflection_mm", 4.83849825735},
        {"x_max", 3.26598632371}}},
      {R"({"key":"simply_supported_beam_point_loads","inputs":{"L":"8 m","x":"2, 5","P":"10, 20"}})",
       {{"RA", 15}, {"RB", 15}, {"M_max", 45}, {"x_Mmax", 5}, {"V_max", 15}}},
      {R"({"key":"propped_cantilever_udl","inputs":{"L":"8 m","w":"10000 N/m","E":"2e+11 Pa","I":"0.0001 m^4"}})",
       {{"RA", 50000}, {"RB", 30000}, {"MA", 80000}, {"M_span", 45000}, {"x_M_span", 5},
        {"max_deflection_mm", 11.0922170487}, {"x_max", 4.62771867673}}},
      {R"({"key":"propped_cantilever_point_load","inputs":{"L":"4 m","P":"16000 N","a":"2 m","E":"2e+11 Pa","I":"2e-05 m^4"}})",
       {{"RA", 11000}, {"RB", 5000}, {"MA", 12000}, {"M_load", 10000}, {"deflection_at_load_mm", 2.33333333333}}},
      {R"({"key":"fixed_fixed_beam_udl","inputs":{"L":"6 m","w":"12000 N/m","E":"2e+11 Pa","I":"6e-05 m^4"}})",
       {{"RA", 36000}, {"RB", 36000}, {"M_end", 36000}, {"M_mid", 18000}, {"max_deflection_mm", 3.375}}},
      {R"({"key":"fixed_fixed_beam_point_load","inputs":{"L":"6 m","P":"30000 N","a":"2 m","E":"2e+11 Pa","I":"5e-05 m^4"}})",
       {{"RA", 22222.2222222}, {"RB", 7777.77777778}, {"MA", 26666.6666667}, {"MB", 13333.3333333},
        {"M_load", 17777.7777778}, {"deflection_at_load_mm", 2.37037037037}}},
      // Without A exactly four outputs.
      {R"({"key":"euler_buckling","inputs":{"E":"2e+11 Pa","I":"8e-06 m^4","L":"4 m","ends":"pinned-pinned"}})",
       {{"P_cr", 986960.440109}, {"P_cr_kN", 986.960440109}, {"K", 1}, {"Le", 4}}},
      {R"({"key":"euler_buckling","inputs":{"E":"200 GPa","I":"8e-6 m^4","L":"4 m","ends":"fixed-pinned","A":"5000 mm^2"}})",
       {{"P_cr", 2019072.85564}, {"P_cr_kN", 2019.07285564}, {"K", 0.699155659643}, {"Le", 2.79662263857},
        {"sigma_cr_MPa", 403.814571129}, {"slenderness", 69.9155659643}}},
      {R"({"key":"johnson_column","inputs":{"Sy":"2.5e+08 Pa","E":"2e+11 Pa","L":"1.5 m","r":"0.02 m","ends":"pinned-pinned"}})",
       {{"slenderness", 75}, {"transition_slenderness", 125.663706144}, {"regime", "Johnson"},
        {"sigma_cr_MPa", 205.47408922}}},
      {R"({"key":"johnson_column","inputs":{"Sy":"250 MPa","E":"200 GPa","L":"3 m","r":"20 mm","ends":"pinned-pinned","A":"4000 mm^2"}})",
       {{"slenderness", 150}, {"transition_slenderness", 125.663706144}, {"regime", "Euler"},
        {"sigma_cr_MPa", 87.7298168986}, {"P_cr_kN", 350.919267594}}},
      {R"({"key":"secant_column","inputs":{"P":"200000 N","e":"0.01 m","L":"3 m","A":"0.004 m^2","I":"1.2e-05 m^4","c":"0.075 m","E":"2e+11 Pa"}})",
       {{"sigma_max_MPa", 63.7709829711}, {"deflection_mm", 1.01678637685}, {"M_max", 2203.35727537},
        {"P_over_Pcr", 0.0759908877318}}},
  };
  // The request goes in as plain text, so a row covers reading the JSON and the units as well as
  // the formula. A row that picks a branch does so by its numbers: for johnson_column, 1.5 / 0.02
  // = 75 lies below the transition at 125.66 and gives Johnson, while 3 / 0.02 = 150 lies above it
  // and gives Euler.
  for (const Solves& row : rows) expect_solves(row.request, row.values);
}

struct Refuses {
  const char* request;
  // INVALID_INPUT where a given value is refused, NEEDS_INPUT where a required one is absent.
  const char* outcome;
  const char* message;  // null: the solver's own wording is not this capability's concern
};

// The documented refusals, each with the capability's name before its sentence.
TEST(BeamsAndColumnsSolve, Refusals) {
  // Several rows sit exactly on a limit, to fix whether it is included. The propped cantilever
  // refuses a = L = 4 m and the fixed-fixed beam refuses a = 0, as both demand a strict
  // inequality, whereas the cantilever accepts a = L and so needs a = 4 m on a 3 m beam to fail.
  // The secant row with 5000 kN is far past the Euler load, pi^2 E I / L^2 = about 2632 kN for
  // that column. Changing a limit or a sentence in a procedure means changing its row here.
  const Refuses rows[] = {
      {R"({"key":"cantilever_udl","inputs":{"L":"3 m","w":"2 kN/m","E":"200 GPa","I":"0 m^4"}})", "INVALID_INPUT",
       "Cantilever with a uniformly distributed load: E and I must be a positive number."},
      {R"({"key":"cantilever_point_load","inputs":{"L":"3 m","P":"4 kN","a":"4 m","E":"70 GPa","I":"2e-5 m^4"}})",
       "INVALID_INPUT",
       "Cantilever with a point load: the load position a (from the fixed end) must satisfy 0 < a <= L."},
      {R"({"key":"simply_supported_beam_udl","inputs":{"L":"-5 m","w":"10 kN/m","E":"200 GPa","I":"4e-5 m^4"}})",
       "INVALID_INPUT", "Simply supported beam with a uniformly distributed load: L and w must be a positive number."},
      {R"({"key":"simply_supported_beam_point_load","inputs":{"L":"6 m","P":"20 kN","a":"7 m","E":"200 GPa","I":"8e-5 m^4"}})",
       "INVALID_INPUT",
       "Simply supported beam with a point load: the load position a must lie strictly between the supports (0 < a < L)."},
      {R"({"key":"simply_supported_beam_point_loads","inputs":{"L":"8 m","x":"2, 9","P":"10, 20"}})", "INVALID_INPUT",
       "Simply supported beam with several point loads: every load position must lie on the span (0 <= x <= L)."},
      {R"({"key":"propped_cantilever_point_load","inputs":{"L":"4 m","P":"16 kN","a":"4 m","E":"200 GPa","I":"2e-5 m^4"}})",
       "INVALID_INPUT",
       "Propped cantilever with a point load: the load position a must lie strictly between the fixed end and the prop (0 < a < L)."},
      {R"({"key":"fixed_fixed_beam_point_load","inputs":{"L":"6 m","P":"30 kN","a":"0 m","E":"200 GPa","I":"5e-5 m^4"}})",
       "INVALID_INPUT",
       "Fixed-fixed (built-in) beam with a point load: the load position a must lie strictly between the ends (0 < a < L)."},
      {R"({"key":"fixed_fixed_beam_udl","inputs":{"L":"6 m","w":"0 kN/m","E":"200 GPa","I":"6e-5 m^4"}})",
       "INVALID_INPUT", "Fixed-fixed (built-in) beam with a uniformly distributed load: L and w must be a positive number."},
      {R"({"key":"propped_cantilever_udl","inputs":{"L":"8 m","w":"10 kN/m","E":"0 GPa","I":"1e-4 m^4"}})",
       "INVALID_INPUT", "Propped cantilever with a uniformly distributed load: E and I must be a positive number."},
      {R"({"key":"cantilever_triangular_load","inputs":{"L":"0 m","w":"6 kN/m","E":"200 GPa","I":"2e-5 m^4"}})",
       "INVALID_INPUT", "Cantilever with a triangular (linearly varying) load: L and w must be a positive number."},
      {R"({"key":"euler_buckling","inputs":{"E":"200 GPa","I":"8e-6 m^4","L":"4 m","ends":"fixed-fixed","A":"0 mm^2"}})",
       "INVALID_INPUT", "Euler buckling load of a column with given end conditions: A must be a positive number."},
      {R"({"key":"euler_buckling","inputs":{"E":"200 GPa","I":"8e-6 m^4","L":"4 m","ends":"hinged"}})",
       "INVALID_INPUT", nullptr},  // refused by the choice coercion before the procedure runs
      {R"({"key":"johnson_column","inputs":{"Sy":"250 MPa","E":"200 GPa","L":"1.5 m","r":"0 mm","ends":"pinned-pinned"}})",
       "INVALID_INPUT",
       "Critical stress of an intermediate column (Johnson parabola / Euler): Sy, E, L and r must be a positive number."},
      {R"({"key":"secant_column","inputs":{"P":"5000 kN","e":"10 mm","L":"3 m","A":"4000 mm^2","I":"1.2e-5 m^4","c":"75 mm","E":"200 GPa"}})",
       "INVALID_INPUT",
       "Eccentrically loaded column (secant formula): the load reaches the Euler load of the pinned column: no equilibrium."},
      {R"({"key":"secant_column","inputs":{"P":"200 kN","e":"-10 mm","L":"3 m","A":"4000 mm^2","I":"1.2e-5 m^4","c":"75 mm","E":"200 GPa"}})",
       "INVALID_INPUT", "Eccentrically loaded column (secant formula): the eccentricity e must be zero or positive."},
      {R"({"key":"cantilever_triangular_load","inputs":{"L":"3 m","w":"6 kN/m"}})", "NEEDS_INPUT", nullptr},
      {R"({"key":"johnson_column","inputs":{"Sy":"250 MPa","E":"200 GPa","L":"1.5 m","ends":"pinned-pinned"}})",
       "NEEDS_INPUT", nullptr},
  };
  for (const Refuses& row : rows) {
    // Names the request in a failure message; without it the rows could not be told apart, since
    // the checks below share the same source lines.
    SCOPED_TRACE(row.request);
    Response r = solve(row.request);
    EXPECT_EQ(r.outcome, row.outcome);
    // The three rows with a null message still have their outcome and their lack of values
    // checked; only the wording is left open.
    if (row.message) {
      EXPECT_EQ(r.message, row.message);
    }
    // A refusal must not carry partial results, even when some outputs could have been computed
    // before the failing check.
    EXPECT_TRUE(r.values.empty());
  }
}

// Every documented question of the thirteen that must solve, and every check made from
// it by changing one value, solves through the built-in data.
TEST(BeamsAndColumnsSolve, DocumentedFormsAndTheirChecksSolve) {
  // The list is initialised directly from the braces, so its backing array lives as long as the
  // variable does. Keys are compared whole, so cantilever_udl does not also select a longer key
  // that starts the same way.
  const std::initializer_list<std::string_view> keys = {
      "cantilever_point_load", "cantilever_triangular_load", "cantilever_udl", "euler_buckling",
      "fixed_fixed_beam_point_load", "fixed_fixed_beam_udl", "johnson_column",
      "propped_cantilever_point_load", "propped_cantilever_udl", "secant_column",
      "simply_supported_beam_point_load", "simply_supported_beam_point_loads", "simply_supported_beam_udl"};
  // Counted so that the test cannot pass by matching no form at all.
  int solved_forms = 0;
  for (const mk::json::Value& form : get_model().forms) {
    const mk::json::Value* key = form.find("key");
    // The null test has to come first, because the right-hand side dereferences key. Forms of
    // other capabilities, and forms with no key, are skipped without a failure.
    if (!key || std::find(keys.begin(), keys.end(), *key->as_string()) == keys.end()) continue;
    // Captures key by reference, so it may be used only within this turn of the loop. It takes the
    // inputs as a parameter because the form and its checks share a key but differ in inputs.
    auto request = [&](const mk::json::Value& inputs) {
      // to_text writes the key as a JSON string with its own quotes, so none are added around it
      // here. The result has the same shape as the requests in the tables above.
      return "{\"key\":" + mk::json::to_text(*key) + ",\"inputs\":" + mk::json::to_text(inputs) + "}";
    };
    // A selected form must have inputs and a checks array: both are dereferenced without a test.
    std::string text = request(*form.find("inputs"));
    // EXPECT rather than ASSERT, so one failing form does not hide the others; the request is
    // printed so that it can be run again by itself.
    EXPECT_EQ(solve(text).outcome, "SOLVED") << text;
    // The inputs of a check are sent as they stand and are not merged with those of the form, so
    // each check must list a full set of inputs, not just the changed value.
    for (const mk::json::Value& check : *form.find("checks")->as_array()) {
      text = request(*check.find("inputs"));
      EXPECT_EQ(solve(text).outcome, "SOLVED") << text;
    }
    // Counts the forms visited, whatever the expectations above found; a form that fails to solve
    // is reported there and still counted here.
    ++solved_forms;
  }
  // Seventeen forms for thirteen keys, so at least one key has more than one form. Adding or
  // removing a form of these capabilities in the model changes this number, and a misspelt key in
  // the list above would show up here as a lower count.
  EXPECT_EQ(solved_forms, 17);
}

}  // namespace beams_columns_solve_test
}  // namespace me::test
