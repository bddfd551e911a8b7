// The beam and column procedures called directly on runtime values: the worked examples,
// the refusals with their exact sentences, and the order of the checks.
#include <cmath>

#include "beam_column_cases.h"

namespace me::test {
namespace beams_columns_test {

TEST(Beams, WorkedExamples) { expect_solved(beam_examples()); }
TEST(Beams, SeveralPointLoads) { expect_solved(point_loads_examples()); }
TEST(Columns, WorkedExamples) { expect_solved(column_examples()); }

TEST(Beams, RefusalsInCheckOrder) { expect_refused(beam_refusals()); }
TEST(Beams, SeveralPointLoadsRefusals) { expect_refused(point_loads_refusals()); }
TEST(Columns, RefusalsInCheckOrder) { expect_refused(column_refusals()); }

TEST(Beams, CheckBeamInputs) {
  EXPECT_IDENTICAL(check_beam_inputs(F(2e11), F(4e-5)).value(), Value());
  for (auto [E, I] : {std::pair{0.0, 4e-5}, {2e11, 0.0}, {2e11, -4e-5}, {kNaN, 4e-5}, {kInf, 4e-5}})
    EXPECT_EQ(err(check_beam_inputs(F(E), F(I))), py::value_error(kEI)) << E << " " << I;
  EXPECT_EQ(err(check_beam_inputs(S("2e11"), F(4e-5))), py::value_error(kEI));
}

TEST(Beams, ArithmeticErrorsPassOnUnchanged) {
  // E * I underflows to zero: the division fails, and that is not a message for the user.
  EXPECT_EQ(err(cantilever_point_load(F(2), F(5000), F(1e-200), F(1e-200), kNone)).kind,
            py::ErrorKind::ZeroDivision);
  // L^4 beyond the double range.
  EXPECT_EQ(err(propped_cantilever_udl(F(1e78), F(1), F(2e11), F(1e-4))).kind, py::ErrorKind::Overflow);
}

TEST(Beams, WorkLimitStopsTheProcedure) {
  py::set_work_limit(py::work_counter() + 3);
  PyResult r = cantilever_udl(F(3), F(2000), F(2e11), F(1e-5));
  py::set_work_limit(UINT64_MAX);
  EXPECT_TRUE(py::take_work_refused());
  EXPECT_EQ(err(r), py::unsupported_error("work limit"));
}

TEST(Columns, BucklingLengthFactor) {
  EXPECT_IDENTICAL(buckling_length_factor(S("pinned-pinned")).value(), F(1.0));
  EXPECT_IDENTICAL(buckling_length_factor(S("fixed-free")).value(), F(2.0));
  EXPECT_IDENTICAL(buckling_length_factor(S("fixed-fixed")).value(), F(0.5));
  // The root of tan x = x between pi and 1.5 pi, by 200 bisection steps; anything that is
  // none of the three texts takes the same factor.
  for (Value ends : {S("fixed-pinned"), S("hinged"), S("Pinned-pinned"), I(1), Value()}) {
    SCOPED_TRACE(show(ends));
    EXPECT_IDENTICAL(buckling_length_factor(ends).value(), F(0.6991556596428413));
  }
}

TEST(Columns, SecantJustBelowTheEulerLoadNeverGivesNegativeValues) {
  // One unit in the last place below the Euler load of this column, k L / 2 rounds past
  // pi / 2 and the cosine turns negative; such a load is refused like the Euler load.
  const double E = 2.1e11, I = 6.752276749407508e-05, L = 8.132162377624475;
  const double P = std::nextafter(2116202.34169783, 0.0);
  PyResult r = secant_column(F(P), F(0.01), F(L), F(0.004), F(I), F(0.075), F(E));
  if (!r.ok()) {
    EXPECT_EQ(r.error(), py::value_error("the load reaches the Euler load of the pinned column: no equilibrium"));
    return;
  }
  for (const auto& [name, value] : r.value().dict().items) EXPECT_GE(value.as_float(), 0.0) << name.str();
}

}  // namespace beams_columns_test
}  // namespace me::test
