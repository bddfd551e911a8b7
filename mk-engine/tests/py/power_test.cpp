/*
 * Pins down what exponentiation answers for integers, fractions, floats and complex numbers,
 * including the kind of the result and the error raised. Most cases are table rows of a label, a
 * computed op_pow result and the expected text, which check_outcomes compares; kind and value
 * share that text, so Int 8 and Float 8.0 count as different answers. A few tests call
 * exact_int_pow, complex_pow and float_pow directly, where a size limit or the exact bits of a
 * double matter more than the printed form.
 */
#include "py/power.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <complex>
#include <cstdint>
#include <limits>

#include "arith_test_support.h"
#include "py/operators.h"
#include "pymath/kernels.h"

namespace py::power_cases {

using testing::big;
using testing::frac;
using testing::mpf;
using testing::check_outcomes;
using testing::outcome;

using testing::kInf;
using testing::kNaN;
// Cut to 32 bits this would be 0, so narrowing the exponent would turn the expected refusal of 2
// ** 2**32 into Int 1.
constexpr int64_t kTwo32 = int64_t{1} << 32;
// Even, so -1 raised to it is 1 and raised to its successor is -1. Both results fit one digit, so
// a huge exponent alone must not cause a refusal.
constexpr int64_t kTwo40 = int64_t{1} << 40;

// Shared by the integer and fraction tables, because a whole-number Fraction exponent on an
// integer base meets the same size limit.
const char* const kTooLarge = "Unsupported(\"an integer beyond 64 bits\")";

TEST(Powers, IntegerPowers) {
  // The result kind follows the value: 2 ** 63 needs a BigInt, while (-2) ** 63 is the lowest
  // int64 and stays Int. A negative exponent moves to floats, so 2 ** -1 is 0.5 and 2 ** -(2**64)
  // underflows to 0.0, but 10**400 has no double and its inverse reports Overflow. Bases 0, 1 and
  // -1 must answer for exponents of any size, since their powers never grow.
  check_outcomes({
      {"2 ** 10", op_pow(2, 10), "Int 1024"},
      {"2 ** 62", op_pow(2, 62), "Int 4611686018427387904"},
      {"2 ** 63", op_pow(2, 63), "BigInt 9223372036854775808"},
      {"(-2) ** 63", op_pow(-2, 63), "Int -9223372036854775808"},
      {"(-2) ** 64", op_pow(-2, 64), "BigInt 18446744073709551616"},
      {"10 ** 20", op_pow(10, 20), "BigInt 100000000000000000000"},
      {"(-3) ** 3", op_pow(-3, 3), "Int -27"},
      {"0 ** 0", op_pow(0, 0), "Int 1"},
      {"0 ** 5", op_pow(0, 5), "Int 0"},
      {"True ** 2", op_pow(true, 2), "Int 1"},
      {"7 ** False", op_pow(7, false), "Int 1"},
      {"(-1) ** 2**40", op_pow(-1, kTwo40), "Int 1"},
      {"(-1) ** (2**40 + 1)", op_pow(-1, kTwo40 + 1), "Int -1"},
      {"1 ** 2**62", op_pow(1, int64_t{1} << 62), "Int 1"},
      {"0 ** 2**62", op_pow(0, int64_t{1} << 62), "Int 0"},
      {"2 ** 2**32", op_pow(2, kTwo32), kTooLarge},
      {"2 ** 4194305", op_pow(2, 4194305), kTooLarge},
      {"2 ** -1", op_pow(2, -1), "Float 0.5"},
      {"(-2) ** -3", op_pow(-2, -3), "Float -0.125"},
      {"0 ** -1", op_pow(0, -1), "ZeroDivision"},
      {"(2**64) ** 2", op_pow(big("18446744073709551616"), 2),
       "BigInt 340282366920938463463374607431768211456"},
      {"(2**64) ** -1", op_pow(big("18446744073709551616"), -1), "Float 5.421010862427522e-20"},
      {"2 ** -(2**64)", op_pow(2, big("-18446744073709551616")), "Float 0.0"},
      {"(-1) ** (2**64 + 1)", op_pow(-1, big("18446744073709551617")), "Int -1"},
      {"1 ** 2**64", op_pow(1, big("18446744073709551616")), "Int 1"},
      {"0 ** 2**64", op_pow(0, big("18446744073709551616")), "Int 0"},
      {"2 ** 2**64", op_pow(2, big("18446744073709551616")), kTooLarge},
      {"(2**64) ** 2**63", op_pow(big("18446744073709551616"), big("9223372036854775808")), kTooLarge},
      {"(2**64) ** 0", op_pow(big("18446744073709551616"), 0), "Int 1"},
      {"(10**400) ** -1", op_pow(big("1" + std::string(400, '0')), -1), "Overflow"},
  });
}

// The limit is on size, not on the exponent alone. The rows fit a bound of 4194304 on (bits of the
// base - 1) * exponent: 2 and 3 have two bits and give 4194304, while 4 has three bits and gives
// 8388608.
TEST(Powers, ExactIntegerSizeCeiling) {
  const PyResult p = op_pow(2, 4194304);
  ASSERT_TRUE(p.ok());
  // 2 ** n is a one followed by n zero bits, so the largest accepted power of two has n + 1 bits.
  EXPECT_EQ(mpz_sizeinbase(p->bigint().get_mpz_t(), 2), 4194305u);
  // Only the kind is compared, as the number has about two million decimal digits. It takes some
  // 6.6 million bits, so passing here shows that the limit is not a strict cap on the bits of the
  // result.
  EXPECT_EQ(outcome(exact_int_pow(mpz_class(3), 4194304)).substr(0, 6), "BigInt");
  EXPECT_EQ(outcome(exact_int_pow(mpz_class(4), 4194304)), kTooLarge);
  // UINT64_MAX is odd, which is why the sign survives.
  EXPECT_EQ(outcome(exact_int_pow(mpz_class(-1), UINT64_MAX)), "Int -1");
  EXPECT_EQ(outcome(exact_int_pow(mpz_class(0), UINT64_MAX)), "Int 0");
  EXPECT_EQ(outcome(exact_int_pow(mpz_class(2), UINT64_MAX)), kTooLarge);
  EXPECT_EQ(outcome(exact_int_pow(mpz_class(-5), 0)), "Int 1");
  EXPECT_EQ(outcome(exact_int_pow(mpz_class(-5), 3)), "Int -125");
}

TEST(Powers, FractionPowers) {
  const Value half = frac(1, 2);
  // A whole-number Fraction exponent acts as an integer, and the base then decides the kind: 2 **
  // 3/1 is Int 8, but 2 ** -2/1 stays exact as Fraction 1/4 where a plain -2 would give a float.
  // An exponent such as 1/2 goes through floats, even when the root is exact. Fraction bases have
  // their own exponent limit of 100000 in both directions, separate from the integer size limit.
  check_outcomes({
      {"Fraction 1/2 ** 2", op_pow(half, 2), "Fraction Fraction(1, 4)"},
      {"Fraction 1/2 ** -3", op_pow(half, -3), "Fraction Fraction(8, 1)"},
      {"Fraction -2/3 ** 3", op_pow(frac(-2, 3), 3), "Fraction Fraction(-8, 27)"},
      {"Fraction -2/3 ** -1", op_pow(frac(-2, 3), -1), "Fraction Fraction(-3, 2)"},
      {"Fraction 1/2 ** True", op_pow(half, true), "Fraction Fraction(1, 2)"},
      {"Fraction 1/2 ** Fraction 2/1", op_pow(half, frac(2, 1)), "Fraction Fraction(1, 4)"},
      {"2 ** Fraction -2/1", op_pow(2, frac(-2, 1)), "Fraction Fraction(1, 4)"},
      {"2 ** Fraction 3/1", op_pow(2, frac(3, 1)), "Int 8"},
      {"2**64 ** Fraction -1/1", op_pow(big("18446744073709551616"), frac(-1, 1)),
       "Fraction Fraction(1, 18446744073709551616)"},
      {"Fraction 4/1 ** Fraction 1/2", op_pow(frac(4, 1), half), "Float 2.0"},
      {"4 ** Fraction 1/2", op_pow(4, half), "Float 2.0"},
      {"2.0 ** Fraction 2/1", op_pow(2.0, frac(2, 1)), "Float 4.0"},
      {"Fraction 1/4 ** 0.5", op_pow(frac(1, 4), 0.5), "Float 0.5"},
      {"Fraction 1/2 ** 100001", op_pow(half, 100001), "Unsupported(\"an exact power beyond 100000\")"},
      {"Fraction 1/2 ** -100001", op_pow(half, -100001), "Unsupported(\"an exact power beyond 100000\")"},
      {"Fraction 0/1 ** -1", op_pow(frac(0, 1), -1), "ZeroDivision"},
      {"0 ** Fraction -1/1", op_pow(0, frac(-1, 1)), "ZeroDivision"},
      {"2 ** Fraction (2**70)/1", op_pow(2, new_fraction(mpq_class(mpz_class(1) << 70))), kTooLarge},
      {"'a' ** Fraction 2/1", op_pow(new_str("a"), frac(2, 1)), "Type(\"unsupported operand for **\")"},
      {"'a' ** Fraction 1/2", op_pow(new_str("a"), half), "Type(\"unsupported operand for **\")"},
      {"Fraction 1/2 ** complex(2, 0)", op_pow(half, Value::complex(2, 0)), "Complex (0.25+0j)"},
  });
  // The largest exponent still accepted for a fraction base; 100001 is refused in the table above.
  // Only the kind is checked, since the numerator alone is 3 ** 100000.
  const PyResult big_power = op_pow(frac(3, 2), 100000);
  ASSERT_TRUE(big_power.ok());
  EXPECT_TRUE(big_power->is_fraction());
}

TEST(Powers, FloatPowers) {
  // Overflow means finite operands with a result or operand too big for a double: 10.0 ** 400
  // fails, yet 2.0 ** inf is simply inf. A big integer is converted before the power is taken, so
  // 10**309 overflows although its square root would fit. Zero to a finite negative power is
  // ZeroDivision, but to -inf it is inf. A negative base with a fractional exponent yields the
  // principal complex root, here 2 at an angle of 60 degrees.
  check_outcomes({
      {"2.0 ** 0.5", op_pow(2.0, 0.5), "Float 1.4142135623730951"},
      {"(-8.0) ** 3.0", op_pow(-8.0, 3.0), "Float -512.0"},
      {"(-8.0) ** (1/3)", op_pow(-8.0, 1.0 / 3.0), "Complex (1.0000000000000002+1.7320508075688772j)"},
      {"1.0 ** nan", op_pow(1.0, kNaN), "Float 1.0"},
      {"nan ** 0", op_pow(kNaN, 0), "Float 1.0"},
      {"nan ** 1", op_pow(kNaN, 1), "Float nan"},
      {"2.0 ** nan", op_pow(2.0, kNaN), "Float nan"},
      {"10.0 ** 400", op_pow(10.0, 400), "Overflow"},
      {"10 ** 400.0", op_pow(10, 400.0), "Overflow"},
      {"10.0 ** -400", op_pow(10.0, -400), "Float 0.0"},
      {"inf ** 2", op_pow(kInf, 2), "Float inf"},
      {"inf ** -1", op_pow(kInf, -1), "Float 0.0"},
      {"2.0 ** inf", op_pow(2.0, kInf), "Float inf"},
      {"0.0 ** -1", op_pow(0.0, -1), "ZeroDivision"},
      {"-0.0 ** -2.5", op_pow(-0.0, -2.5), "ZeroDivision"},
      {"0.0 ** -inf", op_pow(0.0, -kInf), "Float inf"},
      {"(-0.0) ** 3", op_pow(-0.0, 3), "Float -0.0"},
      {"(-2.0) ** inf", op_pow(-2.0, kInf), "Float inf"},
      {"2**64 ** 0.5", op_pow(big("18446744073709551616"), 0.5), "Float 4294967296.0"},
      {"2**1024 ** 0.5", op_pow(big("1" + std::string(309, '0')), 0.5), "Overflow"},
      {"Mpf 2 ** complex(2, 0)", op_pow(mpf(2), Value::complex(2, 0)), "Complex (4+0j)"},
      {"None ** 2", op_pow(Value(), 2), "Type(\"unsupported operand for **\")"},
      {"2 ** 'a'", op_pow(2, new_str("a")), "Type(\"unsupported operand for **\")"},
  });
}

TEST(Powers, ComplexPowers) {
  // Zero to any power with an imaginary part, or to a negative one, is ZeroDivision, while 0.5
  // gives 0j. Signed zeros count: (2j) ** 2 is -4+0j, and its inverse is -0.25-0j. Squaring (inf,
  // 0) involves inf * 0, which is where the nan comes from.
  check_outcomes({
      {"complex(0, 1) ** 2", op_pow(Value::complex(0, 1), 2), "Complex (-1+0j)"},
      {"complex(1, 1) ** 3", op_pow(Value::complex(1, 1), 3), "Complex (-2+2j)"},
      {"complex(0, 2) ** -2", op_pow(Value::complex(0, 2), -2), "Complex (-0.25-0j)"},
      {"complex(0, 0) ** 0", op_pow(Value::complex(0, 0), 0), "Complex (1+0j)"},
      {"complex(0, 0) ** -1", op_pow(Value::complex(0, 0), -1), "ZeroDivision"},
      {"complex(0, 0) ** 0.5", op_pow(Value::complex(0, 0), 0.5), "Complex 0j"},
      {"complex(0, 0) ** complex(1, 1)", op_pow(Value::complex(0, 0), Value::complex(1, 1)),
       "ZeroDivision"},
      {"complex(0, 0) ** -0.5", op_pow(Value::complex(0, 0), -0.5), "ZeroDivision"},
      {"complex(1e200, 0) ** 2", op_pow(Value::complex(1e200, 0), 2), "Overflow"},
      {"complex(1e200, 1) ** 2.5", op_pow(Value::complex(1e200, 1), 2.5), "Overflow"},
      {"2 ** complex(0, 1)", op_pow(2, Value::complex(0, 1)),
       "Complex (0.7692389013639721+0.6389612763136348j)"},
      {"complex(inf, 0) ** 2", op_pow(Value::complex(kInf, 0), 2), "Complex (nan+nanj)"},
  });
  // The integral path multiplies exactly as written: i*i is (-1, 0) with a +0 imaginary part.
  const auto sq = complex_pow({0.0, 1.0}, {2.0, 0.0});
  ASSERT_TRUE(sq.ok());
  EXPECT_EQ(sq->real(), -1.0);
  // Compared as bits because -0.0 == 0.0 would hide a wrong sign. A route through angles would
  // leave about 1.2e-16 here instead of zero.
  EXPECT_EQ(std::bit_cast<uint64_t>(sq->imag()), 0u);
}

TEST(Powers, FloatPowAnswersTheKernelsBits) {
  for (double x : {0.5, 3.7, 1e-300, 123456.789}) {
    for (double y : {-2.5, 0.3, 7.0, 150.25}) {
      const PyResult r = float_pow(x, y);
      // Some pairs leave the range of a double, such as 1e-300 ** -2.5, which would be 1e750; they
      // have no value to compare and are skipped.
      if (!r.ok()) continue;
      // Bit equality means float_pow may not round or adjust the kernel's answer, not even in the
      // last place.
      EXPECT_EQ(std::bit_cast<uint64_t>(r->as_float()),
                std::bit_cast<uint64_t>(pymath::pow_f64(x, y)));
    }
  }
}

}  // namespace py::power_cases
