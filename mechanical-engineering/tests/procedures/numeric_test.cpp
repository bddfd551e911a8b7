// Validators, rounding, linear systems, Jacobi eigenproblems and principal values.
#include <cmath>

#include "model_support/runtime_values.h"
#include "procedures/jacobi.h"
#include "procedures/linear.h"
#include "procedures/rounding.h"
#include "procedures/validators.h"

namespace me::test {
namespace numeric_test {

using Validator = PyResult (*)(Value, Value);

// One input with the verdict expected from each of the three checks. A row whose three flags are
// all false is a value that even the finiteness check refuses.
struct ValidatorCase {
  Value value;
  // True means the check accepts the value. Check::expect points at one of these members, so a
  // single loop can read the right flag for whichever validator it is running.
  bool positive, non_negative, finite;
  // What the check that allows zero says of a value it refuses.
  const char* non_negative_tail = " must be zero or positive";
};

// Booleans pass as the numbers 1 and 0, so true is positive and false is only non-negative. A
// fraction, a complex number, a string and None are refused with the same value error as a number
// of the wrong sign, not with a type error.
TEST(Validators, EachCheckAcceptsAndRejectsByKindFinitenessAndSign) {
  // The smallest double above zero. It must still count as positive, so a check that compares
  // against a tolerance instead of zero would fail here.
  const double tiny = std::numeric_limits<double>::denorm_min();
  std::vector<ValidatorCase> cases = {
      {F(5.0), true, true, true},        {I(3), true, true, true},
      {F(tiny), true, true, true},       {F(0.0), false, true, true},
      {F(-0.0), false, true, true},      {I(0), false, true, true},
      {F(-1.0), false, false, true},     {I(-7), false, false, true},
      {F(kNaN), false, false, false, " must be a finite number"},
      {F(kInf), false, false, false, " must be a finite number"},
      {F(-kInf), false, false, false, " must be a finite number"},
      {Value(true), true, true, true},
      {Value(false), false, true, true}, {py::new_fraction(mpq_class(1, 2)), false, false, false},
      {Value::complex(1, 0), false, false, false},
      {S("5"), false, false, false},     {Value(), false, false, false},
  };
  struct Check {
    Validator fn;
    const char* tail;
    bool ValidatorCase::*expect;
  };
  const Check checks[] = {
      {require_positive, " must be a positive number", &ValidatorCase::positive},
      {require_non_negative, " must be zero or positive", &ValidatorCase::non_negative},
      {require_finite, " must be a finite number", &ValidatorCase::finite},
  };
  for (const auto& check : checks)
    for (const auto& c : cases) {
      // The values travel in a tuple even when there is just one, because the validators take a
      // label and a group of values.
      PyResult r = check.fn(S("the span L"), T({c.value}));
      if (c.*check.expect) {
        ASSERT_TRUE(r.ok()) << show(c.value) << check.tail;
        EXPECT_TRUE(r.value().is_none());
      } else {
        ASSERT_FALSE(r.ok()) << show(c.value) << check.tail;
        // Only the check that allows zero words its refusal by cause: -1.0 gives "must be zero or
        // positive", while negative infinity gives "must be a finite number". The other two use
        // one sentence for every refusal, so NaN given to require_positive is told it "must be a
        // positive number".
        const char* tail = check.fn == require_non_negative ? c.non_negative_tail : check.tail;
        EXPECT_EQ(err(r), py::value_error(std::string("the span L") + tail));
      }
    }
}

TEST(Validators, FirstFailureDecidesAndLaterValuesAreNotExamined) {
  // An empty group passes, as there is no value to refuse.
  EXPECT_TRUE(require_positive(S("L and w"), T({})).value().is_none());
  // 5.0 passes and -1.0 fails. The message carries the label of the whole group and does not say
  // which value was at fault.
  auto r = require_positive(S("L and w"), T({F(5.0), F(-1.0)}));
  EXPECT_EQ(err(r), py::value_error("L and w must be a positive number"));
  // A thousand-digit integer would fail its conversion; it comes after the failure.
  mpz_class big;
  mpz_ui_pow_ui(big.get_mpz_t(), 10, 1000);
  r = require_positive(S("L and w"), T({F(-1.0), F(kNaN), py::bigint_to_value(big)}));
  EXPECT_EQ(err(r), py::value_error("L and w must be a positive number"));
}

// 10^1000 is an integer but lies far above the largest double, about 1.8e308, so it surfaces as an
// Overflow error and not as the validator's own value error. A bare number in place of the tuple
// is a Type error.
TEST(Validators, HugeIntegerFailsWithOverflowAndNonIterableWithTypeError) {
  mpz_class big;
  mpz_ui_pow_ui(big.get_mpz_t(), 10, 1000);
  EXPECT_EQ(err(require_finite(S("n"), T({py::bigint_to_value(big)}))).kind,
            py::ErrorKind::Overflow);
  EXPECT_EQ(err(require_finite(S("n"), F(1.0))).kind, py::ErrorKind::Type);
}

// Floats are rounded to twelve significant digits, not decimals: 123456.7890123456 keeps six
// digits on each side of the point and becomes 123456.789012. Integers, booleans and strings come
// back as they are, lists are rounded at any depth shown here, and negative zero loses its sign.
TEST(Rounding, RoundSignificantTable) {
  struct Case {
    Value in, out;
  };
  std::vector<Case> cases = {
      {I(5), I(5)},
      {Value(true), Value(true)},
      {S("Euler"), S("Euler")},
      {F(-0.0), F(0.0)},
      {I(0), I(0)},
      {F(kInf), F(kInf)},
      {F(-kInf), F(-kInf)},
      {F(123456.7890123456), F(123456.789012)},
      {F(2.5e-7), F(2.5e-7)},
      {F(0.1 + 0.2), F(0.3)},
      {F(1.0 / 3.0), F(0.333333333333)},
      {L({F(1.0 / 3.0), L({F(2.0 / 3.0)})}), L({F(0.333333333333), L({F(0.666666666667)})})},
      {L({}), L({})},
      {L({F(-0.0), I(2)}), L({F(0.0), I(2)})},
  };
  for (auto& c : cases) {
    PyResult r = round_significant(c.in);
    ASSERT_TRUE(r.ok()) << show(c.in);
    EXPECT_IDENTICAL(r.value(), c.out);
  }
  PyResult nan = round_significant(F(kNaN));
  EXPECT_TRUE(std::isnan(nan.value().as_float()));
  // A list is accepted but a tuple is not, even when it holds a plain float.
  EXPECT_EQ(err(round_significant(T({F(1.0)}))), py::type_error("a number is required"));
  EXPECT_EQ(err(round_significant(Value())), py::type_error("a number is required"));
}

TEST(Rounding, RoundOutputsKeepsKeyOrderAndLeavesNegativeZeroPositive) {
  Value outputs = py::new_dict({{S("z"), F(-0.0)}, {S("a"), F(1.0 / 3.0)}, {S("m"), S("Euler")}});
  PyResult r = round_outputs(outputs);
  ASSERT_TRUE(r.ok());
  EXPECT_IDENTICAL(r.value(),
                   py::new_dict({{S("z"), F(0.0)}, {S("a"), F(0.333333333333)}, {S("m"), S("Euler")}}));
  // The result must be a new dictionary, since the caller's own still holds the unrounded values.
  EXPECT_NE(r.value().shared(), outputs.shared());
  EXPECT_IDENTICAL(outputs.dict().items[0].second, F(-0.0));  // the argument is unchanged
  EXPECT_IDENTICAL(round_outputs(py::new_dict({})).value(), py::new_dict({}));
  // One value that cannot be rounded fails the whole call, although the entry before it was fine.
  EXPECT_FALSE(round_outputs(py::new_dict({{S("a"), F(1.0)}, {S("b"), Value()}})).ok());
}

// A value becomes zero when its size is at most 1e-12 times the size of the scale, the bound
// included: against 1.0, 1e-12 is snapped and 2e-12 is kept. Signs do not matter, so -3e-15
// against -10.0 is snapped. A zero scale snaps nothing but zero itself, and an infinite or NaN
// scale must leave the value alone, or 5.0 against infinity would vanish.
TEST(Rounding, SnapZeroTable) {
  struct Case {
    double x, scale, out;
  };
  const Case cases[] = {
      {1e-13, 1.0, 0.0}, {1e-12, 1.0, 0.0},    {2e-12, 1.0, 2e-12},  {1e-300, 0.0, 1e-300},
      {0.0, 0.0, 0.0},   {-3e-15, -10.0, 0.0}, {5.0, kInf, 5.0},     {1e-13, kNaN, 1e-13},
      {kInf, kInf, kInf},  {-kInf, -kInf, -kInf},
  };
  for (const auto& c : cases) EXPECT_IDENTICAL(snap_zero(F(c.x), F(c.scale)).value(), F(c.out));
  EXPECT_TRUE(std::isnan(snap_zero(F(kNaN), F(1.0)).value().as_float()));
  EXPECT_IDENTICAL(snap_zero(I(0), F(1.0)).value(), F(0.0));  // a Float zero even for an Int
}

// The order of operations is fixed to the last bit. Multiplying by a ready-made pi/180 rounds at a
// different point and can change the final digit, which these exact comparisons would catch.
TEST(Rounding, ToRadiansMultipliesThenDivides) {
  EXPECT_IDENTICAL(to_radians(I(180)).value(), F(3.141592653589793));
  EXPECT_IDENTICAL(to_radians(F(90.0)).value(), F((90.0 * 3.141592653589793) / 180.0));
  EXPECT_IDENTICAL(to_radians(F(30.0)).value(), F((30.0 * 3.141592653589793) / 180.0));
}

// The second system has a zero in the first pivot position and can only be solved by swapping
// rows. The single coefficient 1e-13 is small but is itself the largest, so it is not singular.
// The surplus 7 on the last right-hand side is ignored, and integer input gives float results.
TEST(LinearSystems, SolvesWithPivotingAndFloatResults) {
  struct Case {
    Value A, b, x;
  };
  std::vector<Case> cases = {
      {IntRows({{2, 1}, {1, 3}}), L({I(3), I(5)}), FL({0.8, 1.4})},
      {IntRows({{0, 1}, {1, 0}}), L({I(2), I(3)}), FL({3.0, 2.0})},
      {IntRows({{2}}), L({I(4)}), FL({2.0})},
      {IntRows({{4}}), L({I(2)}), FL({0.5})},
      {Rows({{1e-13}}), L({I(1)}), FL({1e13})},
      {IntRows({{2, 1}, {1, 3}}), L({I(3), I(5), I(7)}), FL({0.8, 1.4})},
  };
  for (auto& c : cases) {
    PyResult r = solve_linear(c.A, c.b);
    ASSERT_TRUE(r.ok()) << show(c.A) << " " << r.error().debug_text();
    EXPECT_IDENTICAL(r.value(), c.x);
  }
}

// The pivot 1e-13 that was solvable alone is singular beside a coefficient of 1. In the last
// matrix, elimination leaves a second pivot of about 1, which is only 1e-12 of the largest
// coefficient 1e12, so that is refused too.
TEST(LinearSystems, SingularTestIsRelativeToTheLargestCoefficient) {
  const auto singular = py::value_error(
      "the structure is unstable or not statically determinate (singular equilibrium equations)");
  for (Value A : {IntRows({{0}}), IntRows({{1, 2}, {2, 4}}), Rows({{1, 0}, {0, 1e-13}}),
                  Rows({{1e12, 1}, {1, 1}})})
    EXPECT_EQ(err(solve_linear(A, L({I(1), I(1)}))), singular) << show(A);
}

TEST(LinearSystems, CallerDataIsUnchangedAndShortRightHandSideIsAnIndexError) {
  Value A = IntRows({{0, 1}, {1, 0}});
  Value b = L({I(2), I(3)});
  ASSERT_TRUE(solve_linear(A, b).ok());
  EXPECT_IDENTICAL(A, IntRows({{0, 1}, {1, 0}}));
  EXPECT_IDENTICAL(b, L({I(2), I(3)}));
  // The second row is twice the first, so the solve fails. The matrix must be intact on this path
  // as well, not just after a success.
  Value S1 = IntRows({{1, 2}, {2, 4}});
  EXPECT_FALSE(solve_linear(S1, L({I(1), I(1)})).ok());
  EXPECT_IDENTICAL(S1, IntRows({{1, 2}, {2, 4}}));
  // Two equations with one right-hand entry give an Index error, whereas a system with no
  // equations is a Value error and not an empty solution.
  EXPECT_EQ(err(solve_linear(A, L({I(2)}))).kind, py::ErrorKind::Index);
  EXPECT_EQ(err(solve_linear(L({}), L({}))).kind, py::ErrorKind::Value);
}

// The arguments are step, start and stop, in that order: (1, 2, 5) counts from 2 up to but not
// including 5, and (-1, 3, -1) counts down from 3 to 0. A step of zero gives an empty list instead
// of looping forever.
TEST(LinearSystems, RangeList) {
  EXPECT_IDENTICAL(range_list(1, 2, 5), L({I(2), I(3), I(4)}));
  EXPECT_IDENTICAL(range_list(-1, 3, -1), L({I(3), I(2), I(1), I(0)}));
  EXPECT_IDENTICAL(range_list(1, 5, 5), L({}));
  EXPECT_IDENTICAL(range_list(0, 0, 5), L({}));
}

// The result is a pair: the eigenvalues in ascending order, then one vector for each in the same
// order. With diagonal 2, 1, 2 the value 1 comes first with the vector (0, 1, 0), and the two
// equal values keep their original order. Without a rotation the values stay integers, while the
// vectors are floats.
TEST(Jacobi, SmallAndDiagonalMatrices) {
  EXPECT_IDENTICAL(jacobi_eigen(L({})).value(), T({L({}), L({})}));
  EXPECT_IDENTICAL(jacobi_eigen(L({L({I(5)})})).value(), T({L({I(5)}), L({FL({1.0})})}));
  EXPECT_IDENTICAL(jacobi_eigen(IntRows({{2, 0, 0}, {0, 1, 0}, {0, 0, 2}})).value(),
                   T({L({I(1), I(2), I(2)}),
                      L({FL({0.0, 1.0, 0.0}), FL({1.0, 0.0, 0.0}), FL({0.0, 0.0, 1.0})})}));
}

// An eigenvector may be negated and still be correct, so the sign here is a convention that the
// exact comparison holds fixed. Equal diagonal entries mean a rotation by 45 degrees, hence
// components of about 1/sqrt(2), and changing the sign of the off-diagonal entry turns it the
// other way.
TEST(Jacobi, TwoByTwoRotationsTakeTheSignOfTheta) {
  const double r = 0.7071067811865475;
  EXPECT_IDENTICAL(jacobi_eigen(Rows({{2.0, 1.0}, {1.0, 2.0}})).value(),
                   T({FL({0.9999999999999998, 2.9999999999999996}), L({FL({r, -r}), FL({r, r})})}));
  EXPECT_IDENTICAL(jacobi_eigen(Rows({{2.0, -1.0}, {-1.0, 2.0}})).value(),
                   T({FL({0.9999999999999998, 2.9999999999999996}), L({FL({r, r}), FL({-r, r})})}));
}

// In exact arithmetic the eigenvalues are 3 - sqrt(3), 3 and 3 + sqrt(3). The expected numbers
// include the rounding error of the rotations, such as 2.9999999999999987 for 3, so reordering the
// arithmetic breaks this test even if the result is equally accurate.
TEST(Jacobi, TridiagonalThreeByThreeValuesAreExact) {
  Value A = Rows({{4.0, 1.0, 0.0}, {1.0, 3.0, 1.0}, {0.0, 1.0, 2.0}});
  PyResult r = jacobi_eigen(A);
  ASSERT_TRUE(r.ok());
  EXPECT_IDENTICAL(items(r.value())[0], FL({1.2679491924311224, 2.9999999999999987, 4.732050807568874}));
  EXPECT_IDENTICAL(items(r.value())[1],
                   L({FL({0.21132486540518716, -0.5773502691896258, 0.7886751345948126}),
                      FL({-0.5773502691896258, 0.5773502691896254, 0.5773502691896257}),
                      FL({0.7886751345948125, 0.5773502691896256, 0.2113248654051872})}));
  EXPECT_IDENTICAL(A, Rows({{4.0, 1.0, 0.0}, {1.0, 3.0, 1.0}, {0.0, 1.0, 2.0}}));
}

TEST(Jacobi, EntriesWhoseSquaresLeaveTheDoublesAreSolvedScaled) {
  // Divided by a power of two, the same rotations: the values scaled back exactly, the
  // vectors bit for bit those of the matrix near 1.
  Value A = Rows({{4.0, 1.0, 0.0}, {1.0, 3.0, 1.0}, {0.0, 1.0, 2.0}});
  PyResult near_one = jacobi_eigen(A);
  ASSERT_TRUE(near_one.ok());
  // Squaring entries near 2^600 or 2^-600 gives about 2^1200 or 2^-1200, which overflows or
  // underflows a double.
  for (double scale : {0x1p-600, 0x1p600}) {
    SCOPED_TRACE(scale);
    PyResult r = jacobi_eigen(Rows({{4.0 * scale, scale, 0.0}, {scale, 3.0 * scale, scale}, {0.0, scale, 2.0 * scale}}));
    ASSERT_TRUE(r.ok());
    std::vector<Value> values = items(items(near_one.value())[0]);
    // Multiplying by a power of two only moves the exponent, so the expected values are exact and
    // can be compared bit for bit.
    for (Value& v : values) v = Value(v.as_float() * scale);
    EXPECT_IDENTICAL(items(r.value())[0], py::new_list(values));
    EXPECT_IDENTICAL(items(r.value())[1], items(near_one.value())[1]);
  }
}

// NaN is not an error at this level: the iteration must still end and hand it on in the results,
// so callers have to check for finite values themselves.
TEST(Jacobi, ShortRowIsAnIndexErrorAndNaNSpreadsWithoutError) {
  EXPECT_EQ(err(jacobi_eigen(L({FL({1.0, 2.0}), FL({3.0})}))).kind, py::ErrorKind::Index);
  PyResult r = jacobi_eigen(Rows({{1.0, kNaN}, {kNaN, 2.0}}));
  ASSERT_TRUE(r.ok()) << r.error().debug_text();
  for (const Value& v : items(items(r.value())[0])) EXPECT_TRUE(std::isnan(v.as_float()));
  r = principal_values_3x3(Rows({{1.0, kNaN, 0.0}, {kNaN, 2.0, 0.0}, {0.0, 0.0, 3.0}}));
  ASSERT_TRUE(r.ok()) << r.error().debug_text();
  EXPECT_TRUE(std::isnan(items(r.value())[0].as_float()));
}

// The largest matrices the procedures pass: a 12-mass chain and a 3x3 stress state. A
// sweep that changes neither the diagonal nor the rotations ends the iteration, so they
// take a handful of sweeps instead of all 100 (about 1.5 million counted operations for
// the chain) or all 60 (about 9,000 for the stress state).
TEST(Jacobi, GeneralMatricesStopOnceASweepChangesNothing) {
  std::vector<Value> rows;
  const int n = 12;
  for (int i = 0; i < n; ++i) {
    std::vector<Value> row;
    for (int j = 0; j < n; ++j) {
      // A tridiagonal stiffness divided by the square roots of the masses 1 + 0.37 i, which keeps
      // it symmetric. Entry (0, 0) is 2000 and entry (0, 1) is -1065 / sqrt(1.37), about -910.
      double k = i == j ? 2000.0 + 130.0 * (i + j) : (i - j == 1 || j - i == 1) ? -1000.0 - 65.0 * (i + j) : 0.0;
      row.emplace_back(k / std::sqrt((1.0 + 0.37 * i) * (1.0 + 0.37 * j)));
    }
    rows.push_back(py::new_list(std::move(row)));
  }
  // The counter keeps running across calls, so the cost of one call is the difference between two
  // readings.
  uint64_t before = py::work_counter();
  PyResult r = jacobi_eigen(py::new_list(rows));
  ASSERT_TRUE(r.ok());
  EXPECT_LT(py::work_counter() - before, 300000u);
  EXPECT_EQ(items(items(r.value())[0]).size(), 12u);

  before = py::work_counter();
  ASSERT_TRUE(principal_values_3x3(Rows({{60e6, 30e6, 15e6}, {30e6, 20e6, 0.0}, {15e6, 0.0, -10e6}})).ok());
  EXPECT_LT(py::work_counter() - before, 2000u);
}

TEST(PrincipalValues, Table) {
  EXPECT_IDENTICAL(principal_values_3x3(IntRows({{3, 0, 0}, {0, -1, 0}, {0, 0, 2}})).value(),
                   L({I(-1), I(2), I(3)}));
  EXPECT_IDENTICAL(principal_values_3x3(IntRows({{0, 0, 0}, {0, 0, 0}, {0, 0, 0}})).value(),
                   L({I(0), I(0), I(0)}));
  // Pure shear of 50 has principal values -50, 0 and 50. The last digits are those the rotation
  // leaves.
  EXPECT_IDENTICAL(principal_values_3x3(Rows({{0.0, 50.0, 0.0}, {50.0, 0.0, 0.0}, {0.0, 0.0, 0.0}})).value(),
                   FL({-49.999999999999986, 0.0, 49.999999999999986}));
  // A full matrix, with no zero off the diagonal. The three results add up to its trace, 70e6,
  // apart from rounding.
  Value S = Rows({{50e6, 30e6, 20e6}, {30e6, -20e6, 10e6}, {20e6, 10e6, 40e6}});
  EXPECT_IDENTICAL(principal_values_3x3(S).value(),
                   FL({-31188149.280220557, 26019915.78271926, 75168233.49750124}));
  EXPECT_IDENTICAL(S, Rows({{50e6, 30e6, 20e6}, {30e6, -20e6, 10e6}, {20e6, 10e6, 40e6}}));
}

// Only the leading three by three block is read, so the nines have no effect on the result. A
// missing third row is an Index error.
TEST(PrincipalValues, ExtraRowsAndEntriesAreIgnoredAndTwoRowsFail) {
  EXPECT_IDENTICAL(
      principal_values_3x3(IntRows({{3, 0, 0, 9}, {0, -1, 0, 9}, {0, 0, 2, 9}, {9, 9, 9, 9}})).value(),
      L({I(-1), I(2), I(3)}));
  EXPECT_EQ(err(principal_values_3x3(IntRows({{1, 0, 0}, {0, 1, 0}}))).kind, py::ErrorKind::Index);
}

}  // namespace numeric_test
}  // namespace me::test
