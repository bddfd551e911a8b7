// Conversions into Mpf, the nearest double, decimal reading and the operator step.
#include <gtest/gtest.h>

#include <cmath>

#include "py/text.h"
#include "pympf/mpf_ops.h"
#include "support/mpf_value.h"

namespace py::mpf_ops_cases {

namespace {

using mk::test_support::mpf;

// Parses at the given precision, so "0.1" is held to 64 bits and does not first pass through a
// double.
Value mpf_text(const char* text, mpfr_prec_t bits = 64) { return new_mpf(mpf_from_decimal(text, bits)); }

// The Float an operator step answers, or the error's debug text.
std::string outcome(const Value& a, const Value& b, const char* op) {
  // The answer has three layers, which must be unwrapped in this order: empty when the operands
  // are not for this function, then an error, then the value.
  auto r = mpf_binary_op(a, b, op);
  if (!r) return "not its case";
  if (!r->ok()) return r->error().debug_text();
  if (!r->value().is_float()) return "not a Float";
  char buf[64];
  // Seventeen significant digits tell any two doubles apart. Whole numbers print without a decimal
  // point, so 8.0 appears as "8".
  snprintf(buf, sizeof buf, "%.17g", r->value().as_float());
  return buf;
}

// For integers that a 64-bit literal cannot express.
Value big(const char* decimal) { return bigint_to_value(mpz_class(decimal)); }

}  // namespace

TEST(MpfOps, NotItsCase) {
  // With no Mpf on either side, or with a complex operand on either side, the step declines and
  // leaves the operation to others. That differs from a type error.
  EXPECT_EQ(outcome(Value(1), Value(2.0), "+"), "not its case");
  EXPECT_EQ(outcome(mpf(1), Value::complex(1, 0), "+"), "not its case");
  EXPECT_EQ(outcome(Value::complex(1, 0), mpf(1), "**"), "not its case");
}

TEST(MpfOps, ArithmeticGivesFloats) {
  // Operands are computed on at 64 bits and the result is returned as a Float, so 0.1 + 0.2 gives
  // the double nearest 0.3, where plain doubles give 0.30000000000000004. A negative base is
  // accepted with an integer exponent but refused with a Float one, even a whole one such as 1e9,
  // and a base of -0.0 counts as negative. A result too large for a double becomes inf, not an
  // error.
  struct Case {
    Value a, b;
    const char* op;
    const char* want;
  } cases[] = {
      {mpf(1.5), Value(2), "+", "3.5"},
      {Value(true), mpf(0.25), "-", "0.75"},
      {mpf(3), Value(0.5), "*", "1.5"},
      {mpf(1), Value(3), "/", "0.33333333333333331"},
      {mpf_text("0.1"), mpf_text("0.2"), "+", "0.29999999999999999"},
      {mpf(1), Value("a"), "+", "Type(\"unsupported operand type(s) for +\")"},
      {new_list({}), mpf(1), "*",
       "Type(\"unsupported operand type(s) for *\")"},
      {mpf(1), Value(0), "/", "ZeroDivision"},
      {mpf(1), mpf(-0.0), "/", "ZeroDivision"},
      {mpf(1), Value(NAN), "/", "nan"},
      {mpf(1), Value(INFINITY), "/", "0"},
      {mpf(2), Value(10), "**", "1024"},
      {mpf(2), Value(-1), "**", "0.5"},
      {mpf(0), Value(-1), "**", "ZeroDivision"},
      {mpf(-8), Value(0.5), "**", "Unsupported(\"a complex power (mpc) of a negative mpf\")"},
      {mpf(-8), Value(1.0 / 3), "**", "Unsupported(\"a complex power (mpc) of a negative mpf\")"},
      {mpf(-8), Value(1e9), "**", "Unsupported(\"a complex power (mpc) of a negative mpf\")"},
      {mpf(-2), Value(3), "**", "-8"},
      {mpf(0), Value(0.5), "**", "0"},
      {mpf(0), Value(0), "**", "1"},
      {mpf(0), Value(-0.5), "**", "ZeroDivision"},
      {mpf(0), Value(-INFINITY), "**", "ZeroDivision"},
      {mpf(0), Value(NAN), "**", "0"},
      {mpf(-0.0), Value(0.5), "**", "Unsupported(\"a complex power (mpc) of a negative mpf\")"},
      {mpf(-INFINITY), Value(0.5), "**", "Unsupported(\"a complex power (mpc) of a negative mpf\")"},
      {mpf(4), Value(0.5), "**", "2"},
      {Value(2), mpf(0.5), "**", "1.4142135623730951"},
      {mpf(NAN), Value(0), "**", "1"},
      {mpf(1.0000001), Value(1e9), "**", "2.6881038582144647e+43"},
      {mpf(1.0000001), Value(999999999), "**", "2.6881035894041057e+43"},
      {mpf(10), Value(400), "**", "inf"},
      {mpf(3), Value(40), "**", "1.2157665459056929e+19"},
      {mpf(2), Value(3), "pow", "8"},
  };
  for (const auto& c : cases) EXPECT_EQ(outcome(c.a, c.b, c.op), c.want) << c.op << " " << c.want;
}

TEST(MpfOps, ConversionsAtSixtyFourBits) {
  auto double_of = [](const Value& v) { return mpf_to_f64(value_to_mpf(v)->get()); };
  // The magnitude 2**63 has no positive counterpart in a signed 64-bit integer, so this is the
  // value that a conversion by negating would get wrong.
  EXPECT_EQ(double_of(Value(INT64_MIN)), -0x1p63);
  EXPECT_EQ(mpfr_get_prec(value_to_mpf(Value(1))->get()), 64);
  // 2^64 + 1 rounds at 64 bits to 2^64.
  auto b = value_to_mpf(big("18446744073709551617"));
  // Zero means equal to 1 * 2**64. The spacing of 64-bit numbers there is 2, so the added 1 is a
  // tie and goes to the even neighbour.
  EXPECT_EQ(mpfr_cmp_ui_2exp(b->get(), 1, 64), 0);
  // The numerator and denominator are rounded before the division.
  auto f = value_to_mpf(new_fraction(mpq_class("1/3")));
  EXPECT_EQ(mpf_to_f64(f->get()), 1.0 / 3);
  // Text is not converted, even when it reads as a number; the empty result is how the caller
  // learns this.
  EXPECT_FALSE(value_to_mpf(Value("1")).has_value());
  EXPECT_FALSE(value_to_mpf(Value()).has_value());
}

TEST(MpfOps, NearestDouble) {
  // The sign of a zero does not survive the trip into Mpf and back.
  EXPECT_FALSE(std::signbit(mpf_to_f64(value_to_mpf(Value(-0.0))->get())));
  EXPECT_EQ(mpf_to_f64(mpf_text("0.1").payload<MpfData>().num.get()), 0.1);
  // A 117-bit number just above 2.5 units of the smallest subnormal: 53 bits round it to
  // 2.5 units, and the subnormal range then rounds that tie to even, giving 2 units.
  MpfNum x(117);
  mpfr_set_ui_2exp(x.get(), 5, -1075, MPFR_RNDN);
  mpfr_nextabove(x.get());
  // Rounding once, straight to the subnormal grid, would give 3 units, so the expected 2 units pin
  // down the two-step rounding.
  EXPECT_EQ(mpf_to_f64(x.get()), 0x1p-1073);
  MpfNum huge(64);
  // 2**1024 is the first power of two past the double range, yet an ordinary number for MPFR.
  mpfr_set_ui_2exp(huge.get(), 1, 1024, MPFR_RNDN);
  EXPECT_EQ(mpf_to_f64(huge.get()), INFINITY);
  mpfr_neg(huge.get(), huge.get(), MPFR_RNDN);
  EXPECT_EQ(mpf_to_f64(huge.get()), -INFINITY);
}

TEST(MpfOps, DecimalReading) {
  EXPECT_EQ(mpf_to_f64(mpf_from_decimal("2.5e-3", 64).get()), 0.0025);
  // Text that is not wholly a number, or is empty, is reported as NaN, so callers have to test for
  // it.
  EXPECT_TRUE(mpfr_nan_p(mpf_from_decimal("1x", 64).get()));
  EXPECT_TRUE(mpfr_nan_p(mpf_from_decimal("", 64).get()));
  // Ties to even at 2 bits: 5 lies between 4 and 6, 7 between 6 and 8.
  EXPECT_EQ(mpfr_get_si(mpf_from_decimal("5", 2).get(), MPFR_RNDN), 4);
  // The tie goes up here and down for 5, which rules out both truncation and rounding halves one
  // way.
  EXPECT_EQ(mpfr_get_si(mpf_from_decimal("7", 2).get(), MPFR_RNDN), 8);
}

TEST(MpfOps, ReprShowsTheNearestDouble) {
  // The 64-bit value differs from the double 0.1, but the repr goes through the nearest double and
  // so shows the short form. The sign of a zero is dropped as well.
  EXPECT_EQ(value_repr(mpf_text("0.1")), "mpf('0.1')");
  EXPECT_EQ(value_repr(mpf(-0.0)), "mpf('0.0')");
}

}  // namespace py::mpf_ops_cases
