/*
 * Checks the numeric evaluation of expression trees: complex values, error bounds, decimal
 * magnitudes, signs and residuals, plus the Lambert W and hypotenuse functions. Most cases write a
 * tree as JSON text, which is parsed and read into a node and then evaluated against a small map
 * of named values. Exact comparison is used where the result must come out to the last bit, a
 * tolerance where rounding is allowed. The tests share only the reading helpers and one constant
 * text, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/eval.h"
#include "json/reader.h"

namespace mk::eval_cases {

// JSON that parses but does not read as an expression fails the test and becomes the constant 0,
// so the caller still gets a node.
ExprNode tree(const char* json_text) {
  auto v = json::parse(json_text);
  EXPECT_TRUE(v.ok()) << json_text;
  auto n = read_expr(*v);
  EXPECT_TRUE(n.ok()) << json_text;
  return n.ok() ? *n : ExprNode::constant(0);
}

ValueMap with(std::initializer_list<std::pair<const char*, double>> entries) {
  ValueMap m;
  for (auto [k, v] : entries) m.set(k, v);
  return m;
}

// A failed evaluation is recorded here and returned as NaN in both parts, so the caller's numeric
// comparisons fail too.
Complex value(const char* json_text, const ValueMap& values = {}) {
  auto v = eval_complex(tree(json_text), values);
  EXPECT_TRUE(v.ok()) << json_text;
  return v.ok() ? *v : Complex{NAN, NAN};
}

// Success gives the text "no error", so one string comparison covers both outcomes.
std::string error_of(const char* json_text, const ValueMap& values = {}) {
  auto v = eval_complex(tree(json_text), values);
  return v.ok() ? "no error" : v.error();
}

// The exponent is the pair 1 over 3, so the tree itself holds a third without rounding.
constexpr const char* kCubeRoot = R"~({"^": [{"s": "x"}, {"q": [1, 3]}]})~";

TEST(EvalComplex, CubeRootIsRealForNonNegativeBasesAndPrincipalOtherwise) {
  Complex eight = value(kCubeRoot, with({{"x", 8}}));
  EXPECT_EQ(eight.re, 2.0);
  EXPECT_EQ(eight.im, 0.0);
  // The principal cube root of -8 is 2*exp(i*pi/3) = 1 + i*sqrt(3), not the real root -2.
  Complex minus = value(kCubeRoot, with({{"x", -8}}));
  EXPECT_NEAR(minus.re, 1.0, 1e-15);
  EXPECT_NEAR(minus.im, std::sqrt(3.0), 1e-15);
  Complex inverse = value(R"~({"^": [{"s": "x"}, {"q": [-1, 3]}]})~", with({{"x", 8}}));
  EXPECT_EQ(inverse.re, 0.5);
  EXPECT_EQ(inverse.im, 0.0);
}

TEST(EvalComplex, PowersOfNegativeBases) {
  Complex square = value(R"~({"^": [{"n": -8}, {"n": 2}]})~");
  EXPECT_EQ(square.re, 64.0);
  EXPECT_EQ(square.im, 0.0);
  // The principal root is i*sqrt(8); its real part may be a rounding residue, hence the tolerance
  // around 0.
  Complex root = value(R"~({"^": [{"n": -8}, {"n": 0.5}]})~");
  EXPECT_NEAR(root.re, 0.0, 1e-15);
  EXPECT_NEAR(root.im, std::sqrt(8.0), 1e-14);
  // Zero to a negative power is infinity and counts as a value, not as an error.
  EXPECT_EQ(value(R"~({"^": [{"n": 0}, {"n": -1}]})~").re, INFINITY);
  EXPECT_EQ(value(R"~({"^": [{"n": 0}, {"n": 0.5}]})~").re, 0.0);
}

TEST(EvalComplex, LogarithmOfAPowerStaysFiniteWhereThePowerOverflows) {
  const char* log_power = R"~({"f": "log", "a": [{"^": [{"s": "x"}, {"s": "y"}]}]})~";
  // 10**400 does not fit a double, but 400*log(10) = 921.034 does, so the logarithm must not form
  // the power first.
  Complex big = value(log_power, with({{"x", 10}, {"y", 400}}));
  EXPECT_NEAR(big.re, 921.0340371976183, 1e-12);
  EXPECT_EQ(big.im, 0.0);
  // Here 3*log(-1) would give 3*pi; the logarithm of (-1)**3 = -1 has the imaginary part pi.
  Complex negative = value(log_power, with({{"x", -1}, {"y", 3}}));
  EXPECT_NEAR(negative.re, 0.0, 1e-15);
  EXPECT_NEAR(negative.im, M_PI, 1e-15);
}

TEST(EvalComplex, RealProductsKeepAnExactZeroImaginaryPart) {
  // Infinity times 0 is NaN. A full complex product would spread that NaN to the imaginary part,
  // so the exact 0 shows that real factors stay real.
  Complex p = value(R"~({"*": [{"s": "a"}, {"s": "b"}]})~", with({{"a", INFINITY}, {"b", 0}}));
  EXPECT_TRUE(std::isnan(p.re));
  EXPECT_EQ(p.im, 0.0);
  // With no operands, a product is 1 and a sum is 0.
  Complex empty = value(R"~({"*": []})~");
  EXPECT_EQ(empty.re, 1.0);
  EXPECT_EQ(value(R"~({"+": []})~").re, 0.0);
}

TEST(EvalComplex, FunctionsAndTheirErrors) {
  EXPECT_EQ(error_of(R"~({"f": "atan", "a": [{"c": [1, 2]}]})~"), "complex atan");
  // Only the real part of 1+5i counts here: the result is sinh(1) with a zero imaginary part.
  Complex sh = value(R"~({"f": "sinh", "a": [{"c": [1, 5]}]})~");
  EXPECT_NEAR(sh.re, std::sinh(1.0), 1e-15);
  EXPECT_EQ(sh.im, 0.0);
  EXPECT_EQ(error_of(R"~({"s": "y"})~"), "no value for y");
  EXPECT_EQ(error_of(R"~({"f": "LambertW", "a": [{"c": [1, 1]}]})~"), "LambertW of a complex number");
  EXPECT_NE(error_of(R"~({"f": "sin", "a": []})~"), "no error");
  // Adding 1 to 1e-20 rounds to 1 and would lose the argument; the tolerance of 1e-35 rejects the
  // resulting 0.
  EXPECT_NEAR(value(R"~({"f": "log1p", "a": [{"n": 1e-20}]})~").re, 1e-20, 1e-35);
  EXPECT_NEAR(value(R"~({"f": "expm1", "a": [{"n": 1e-20}]})~").re, 1e-20, 1e-35);
  // Beyond 1 the arcsine is complex. The test leaves the sign of the imaginary part open.
  Complex asin2 = value(R"~({"f": "asin", "a": [{"n": 2}]})~");
  EXPECT_NEAR(asin2.re, M_PI / 2, 1e-15);
  EXPECT_NEAR(std::fabs(asin2.im), 1.3169578969248166, 1e-14);
  EXPECT_NEAR(value(R"~({"f": "Abs", "a": [{"c": [3, 4]}]})~").re, 5.0, 0);
  // The first error met ends the evaluation.
  EXPECT_EQ(error_of(R"~({"+": [{"s": "p"}, {"s": "q"}]})~"), "no value for p");
}

TEST(LambertW, BranchesAndTheirLimits) {
  EXPECT_NEAR(*lambert_w(false, 1.0), 0.5671432904097838, 1e-16);
  EXPECT_NEAR(*lambert_w(true, -0.1), -3.577152063957297, 4e-15);
  // Both branches meet at -1 with a vertical tangent, so a rounding error near 1e-16 in the
  // argument grows to about 1e-8 in the result; hence the wide tolerance.
  EXPECT_NEAR(*lambert_w(false, -1 / M_E), -1.0, 1e-7);
  EXPECT_NEAR(*lambert_w(true, -1 / M_E), -1.0, 1e-7);
  EXPECT_EQ(lambert_w(false, -0.5).error(), "LambertW below -1/e has no real value");
  EXPECT_EQ(lambert_w(true, 0.0).error(), "the lower branch of LambertW is real only for -1/e <= x < 0");
  EXPECT_EQ(lambert_w(false, NAN).error(), "LambertW of NaN");
  auto zero = lambert_w(false, 0.0);
  EXPECT_EQ(*zero, 0.0);
  EXPECT_FALSE(std::signbit(*zero));
  EXPECT_EQ(*lambert_w(false, INFINITY), INFINITY);
  // Checked by the definition w*exp(w) = x, which needs no reference value.
  double big = *lambert_w(false, 1e300);
  EXPECT_NEAR(big * std::exp(big) / 1e300, 1.0, 1e-12);
}

TEST(EvalBounded, CancellationIsSeenInTheBound) {
  auto n = tree(R"~({"+": [{"n": 1e16}, {"n": -1e16}]})~");
  auto b = eval_bounded(n, {});
  ASSERT_TRUE(b.ok());
  EXPECT_EQ(b->value.re, 0.0);
  // The bound is 2**-50 of 1e16, about 8.88, against a value of 0, so no digit of the sum is
  // determined.
  EXPECT_NEAR(b->bound, 8.881784197001252, 1e-12);
  EXPECT_FALSE(well_determined(n, {}));
  EXPECT_TRUE(well_determined(tree(R"~({"n": 3})~"), {}));
  auto sq = eval_bounded(tree(R"~({"^": [{"s": "x"}, {"n": 2}]})~"), with({{"x", 3}}));
  ASSERT_TRUE(sq.ok());
  EXPECT_EQ(sq->value.re, 9.0);
  EXPECT_GT(sq->bound, 0.0);
  EXPECT_LT(sq->bound, 1e-13);
}

TEST(Magnitude, DecimalExponentsWithoutFormingTheValue) {
  // exp(1000) overflows, but its decimal exponent is just 1000/ln(10) = 434.29.
  EXPECT_NEAR(*log10_magnitude(tree(R"~({"f": "exp", "a": [{"n": 1000}]})~"), {}), 434.2944819032518, 1e-9);
  auto dominant = tree(R"~({"+": [{"*": [{"n": 1e300}, {"n": 1e300}]}, {"n": 1}]})~");
  EXPECT_NEAR(*log10_magnitude(dominant, {}), 600.0, 1e-9);
  // Two terms of equal size leave none that dominates, so no magnitude is given.
  auto tie = tree(R"~({"+": [{"*": [{"n": 1e300}, {"n": 1e300}]}, {"*": [{"n": 1e300}, {"n": 1e300}]}]})~");
  EXPECT_FALSE(log10_magnitude(tie, {}).has_value());
  EXPECT_TRUE(magnitude_known(dominant, {}));
  EXPECT_NEAR(*log10_of_value(tree(R"~({"n": 1000})~"), {}), 3.0, 1e-15);
  EXPECT_FALSE(log10_of_value(tree(R"~({"n": 0})~"), {}).has_value());
}

TEST(SignOf, SignsOfPowersAlsoWhenTheyOverflow) {
  EXPECT_EQ(*sign_of(tree(R"~({"^": [{"n": -2}, {"n": 3}]})~"), {}), -1.0);
  EXPECT_EQ(*sign_of(tree(R"~({"^": [{"n": -2}, {"n": 2}]})~"), {}), 1.0);
  // The power overflows, yet the odd exponent still settles the sign.
  EXPECT_EQ(*sign_of(tree(R"~({"^": [{"n": -1e200}, {"n": 3}]})~"), {}), -1.0);
  EXPECT_EQ(*sign_of(tree(R"~({"^": [{"n": -1e200}, {"n": 4}]})~"), {}), 1.0);
  EXPECT_FALSE(sign_of(tree(R"~({"^": [{"n": -2}, {"n": 0.5}]})~"), {}).has_value());
  EXPECT_EQ(*sign_of(tree(R"~({"f": "exp", "a": [{"n": 1e5}]})~"), {}), 1.0);
  // The term of size 1e600 outweighs the 1 and gives the sum its sign.
  auto sum = tree(R"~({"+": [{"*": [{"n": -1e300}, {"n": 1e300}]}, {"n": 1}]})~");
  EXPECT_EQ(*sign_of(sum, {}), -1.0);
}

TEST(Structure, Log1pAnywhereAndBoundedResiduals) {
  EXPECT_TRUE(contains_log1p(tree(R"~({"^": [{"n": 2}, {"f": "log1p", "a": [{"s": "x"}]}]})~")));
  EXPECT_FALSE(contains_log1p(tree(R"~({"f": "log", "a": [{"s": "x"}]})~")));
  std::vector<ExprNode> terms{tree(R"~({"s": "x"})~"), tree(R"~({"n": -3})~")};
  // The value passed for x replaces the one in the map: 3 - 3 = 0, where the map's 1 would give
  // -2.
  auto r = bounded_residual(terms, with({{"x", 1}}), "x", 3.0);
  ASSERT_TRUE(r.has_value());
  EXPECT_EQ(r->first, 0.0);
  EXPECT_GT(r->second, 0.0);
  EXPECT_FALSE(bounded_residual({tree(R"~({"c": [0, 1]})~")}, {}, "x", 1.0).has_value());
  auto empty = bounded_residual({}, {}, "x", 1.0);
  EXPECT_EQ(empty->first, 0.0);
  EXPECT_EQ(empty->second, 0.0);
}

TEST(Hypot, ScalesAndSpecialValues) {
  EXPECT_EQ(hypot_exact(3, 4), 5.0);
  EXPECT_EQ(hypot_exact(INFINITY, NAN), INFINITY);
  EXPECT_EQ(hypot_exact(NAN, -INFINITY), INFINITY);
  EXPECT_TRUE(std::isnan(hypot_exact(NAN, 1)));
  EXPECT_EQ(hypot_exact(1e300, 1e300), std::hypot(1e300, 1e300));
  // Squaring these directly would underflow to 0; the exact 5 needs scaling first.
  EXPECT_EQ(hypot_exact(0x3p-1000, 0x4p-1000), 0x5p-1000);
  EXPECT_EQ(hypot_exact(0, -2), 2.0);
}

}  // namespace mk::eval_cases
