// The kernels against MPFR's correctly rounded results over random samples of their
// domains: every result within one ulp, NaN and the infinities exact. Three algorithms
// are known to reach two ulps near their cancellation points and are held to that:
// log10 just around 1 (its sum of three rounded terms), sinh below 1 (2t - t*t/(t+1))
// and tanh (-t/(t+2) and 1 - 2/(t+2)).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <random>
#include <string>

#include "mpfr_reference.h"
#include "pymath/kernels.h"

namespace pymath::kernels_accuracy_cases {

using testing::reference;
using testing::within_ulps;

// Samples drawn for each region, and for each set of powers and norms. Raising it also changes
// which values later regions see, since regions of one kernel share a generator.
constexpr int kSamples = 10000;

// Draws doubles from one region of a kernel's domain.
using Draw = std::function<double(std::mt19937_64&)>;

// The distribution is built afresh on every call, so a Draw carries no state of its own and its
// values depend only on the generator passed in. The upper bound is excluded.
Draw uniform(double lo, double hi) {
  return [=](std::mt19937_64& g) { return std::uniform_real_distribution<double>(lo, hi)(g); };
}

// Every binade from 2**lo to 2**hi equally likely, mantissa bits uniform; negative too
// when both_signs.
Draw binades(int lo, int hi, bool both_signs) {
  return [=](std::mt19937_64& g) {
    // Both ends are included, so hi = 3 yields magnitudes up to just below 16.
    const int e = std::uniform_int_distribution<int>(lo, hi)(g);
    const std::uint64_t bits = g();
    // The top 52 bits fill the fraction, giving a value in [1, 2). Bit 0, which picks the sign
    // below, is among the 12 shifted out, so sign and mantissa stay independent.
    const double mantissa = 1.0 + static_cast<double>(bits >> 12) * 0x1p-52;
    // With e = -1074 the product is rounded to a whole number of smallest subnormals, and since
    // the mantissa is at least 1 it does not become zero. With e = 1023 it stays finite.
    const double x = std::ldexp(mantissa, e);
    return both_signs && (bits & 1) ? -x : x;
  };
}

struct Region {
  const char* name;
  Draw draw;
};

void expect_close_to_mpfr(const char* kernel, double (*f)(double), testing::MpfrFn1 ref,
                          std::initializer_list<Region> regions, std::uint64_t max_ulps = 1) {
  // The fixed seed makes a failure repeatable. The generator runs on through the regions, so
  // adding or reordering one changes the samples of those after it.
  std::mt19937_64 g(20260101);
  for (const Region& region : regions) {
    int failures = 0;
    for (int i = 0; i < kSamples; ++i) {
      const double x = region.draw(g);
      const std::string why = within_ulps(f(x), reference(ref, x), max_ulps);
      // The counter moves only on a failure, and just the first three are printed in full. The
      // check after the loop gives the total.
      if (!why.empty() && ++failures <= 3) {
        ADD_FAILURE() << kernel << "(" << std::hexfloat << x << ") in " << region.name << ": "
                      << why;
      }
    }
    EXPECT_EQ(failures, 0) << kernel << " in " << region.name;
  }
}

TEST(KernelAccuracy, Exp) {
  // The whole range runs past both ends: above about 709.78 the result must be exactly infinite,
  // and below about -745.13 it rounds to zero. Results turn subnormal below about -708.4.
  expect_close_to_mpfr("exp_f64", exp_f64, mpfr_exp,
                       {{"whole range", uniform(-746.0, 710.0)},
                        {"near zero", binades(-60, 3, true)},
                        {"subnormal results", uniform(-745.2, -708.0)},
                        {"near overflow", uniform(700.0, 709.79)}});
}

TEST(KernelAccuracy, Expm1) {
  // Below about -37.4 the result rounds to -1, and above about 709.78 it is infinite, so both flat
  // ends are sampled. The 2.2 bound lies just past 3 ln2, about 2.079.
  expect_close_to_mpfr("expm1_f64", expm1_f64, mpfr_expm1,
                       {{"whole range", uniform(-45.0, 709.8)},
                        {"near zero", binades(-60, 0, true)},
                        {"one to three ln2", uniform(-2.2, 2.2)},
                        {"moderate", uniform(-40.0, 40.0)}});
}

TEST(KernelAccuracy, Log) {
  // Only positive inputs are drawn, from the smallest subnormal to the largest binade. Near one
  // the logarithm passes through zero, where a small absolute error is a large relative one, so
  // that stretch gets its own samples.
  expect_close_to_mpfr("log_f64", log_f64, mpfr_log,
                       {{"every binade", binades(-1074, 1023, false)},
                        {"near one", uniform(0.9, 1.1)},
                        {"around the table boundary", uniform(0.5, 2.0)}});
}

TEST(KernelAccuracy, Log2) {
  expect_close_to_mpfr("log2_f64", log2_f64, mpfr_log2,
                       {{"every binade", binades(-1074, 1023, false)},
                        {"near one", uniform(0.94, 1.06)},
                        {"around the table boundary", uniform(0.5, 2.0)}});
}

TEST(KernelAccuracy, Log10) {
  expect_close_to_mpfr("precise_log10", precise_log10, mpfr_log10,
                       {{"every binade", binades(-1074, 1023, false)},
                        {"near one", uniform(0.9, 1.1)},
                        {"one to a thousand", uniform(1.0, 1000.0)}},
                       2);
}

TEST(KernelAccuracy, Log1p) {
  // The top binade of -1 keeps magnitudes below 1, so negative samples stay above the pole at -1.
  // The last region is where 1 + x lies between about sqrt(1/2) and sqrt(2).
  expect_close_to_mpfr("log1p_kernel", log1p_kernel, mpfr_log1p,
                       {{"minus one to five", uniform(-1.0, 5.0)},
                        {"near zero", binades(-60, -1, true)},
                        {"large", binades(0, 1023, false)},
                        {"unreduced branch", uniform(-0.2929, 0.41422)}});
}

TEST(KernelAccuracy, Hyperbolic) {
  expect_close_to_mpfr("sinh_f64", sinh_f64, mpfr_sinh,
                       {{"whole range", uniform(-711.0, 711.0)},
                        {"near zero", binades(-40, 0, true)},
                        {"moderate", uniform(-25.0, 25.0)}},
                       2);
  expect_close_to_mpfr("cosh_f64", cosh_f64, mpfr_cosh,
                       {{"whole range", uniform(-711.0, 711.0)},
                        {"near zero", binades(-60, 0, true)},
                        {"moderate", uniform(-25.0, 25.0)}});
  // Beyond about 19 in magnitude the correctly rounded result is 1 or -1, so the moderate region
  // also covers saturation.
  expect_close_to_mpfr("tanh_f64", tanh_f64, mpfr_tanh,
                       {{"near zero", binades(-60, 0, true)},
                        {"moderate", uniform(-23.0, 23.0)}},
                       2);
}

// Counterpart of expect_close_to_mpfr for two arguments, held to one ulp. The draw returns x and y
// together because the useful range of y often depends on x. Each call restarts the generator, so
// regions do not affect one another.
void expect_pow_close(const char* name, const std::function<std::pair<double, double>(
                                             std::mt19937_64&)>& draw) {
  std::mt19937_64 g(7);
  int failures = 0;
  for (int i = 0; i < kSamples; ++i) {
    const auto [x, y] = draw(g);
    const std::string why = within_ulps(pow_f64(x, y), reference(mpfr_pow, x, y));
    if (!why.empty() && ++failures <= 3) {
      ADD_FAILURE() << "pow_f64(" << std::hexfloat << x << ", " << y << ") in " << name << ": "
                    << why;
    }
  }
  EXPECT_EQ(failures, 0) << name;
}

TEST(KernelAccuracy, Pow) {
  const Draw moderate = binades(-30, 30, false);
  const Draw exponent = uniform(-40.0, 40.0);
  // Braces evaluate their elements left to right, so x is drawn before y and the sequence is the
  // same under every compiler.
  expect_pow_close("moderate", [&](auto& g) { return std::pair{moderate(g), exponent(g)}; });
  expect_pow_close("any finite x, result in range", [&](auto& g) {
    const double x = binades(-1074, 1023, false)(g);
    // This bounds |y * ln x| by 1000, beyond the 709.8 where overflow starts and the 745.1 where
    // results vanish. For x = 2 the limit is about 1442.7.
    const double limit = 1000.0 / std::fabs(std::log(x));  // up to overflow and underflow
    return std::pair{x, std::uniform_real_distribution<double>(-limit, limit)(g)};
  });
  expect_pow_close("negative x, integral y", [&](auto& g) {
    // A negative finite base needs an integral exponent to have a real result. Odd and even
    // exponents both occur, so the sign is tested too.
    return std::pair{-moderate(g), std::round(exponent(g))};
  });
  expect_pow_close("x near one, large y", [&](auto& g) {
    // The product y * ln x stays within about 500, so results are finite, while the large y
    // magnifies any error in the logarithm of x.
    return std::pair{uniform(0.999, 1.001)(g), uniform(-5e5, 5e5)(g)};
  });
  expect_pow_close("subnormal results", [&](auto& g) {
    return std::pair{uniform(0.1, 0.9)(g), std::uniform_real_distribution<double>(300, 1000)(g)};
  });
  expect_pow_close("negative subnormal results", [&](auto& g) {
    const double x = -uniform(0.1, 0.9)(g);
    const double target = uniform(1020.0, 1080.0)(g);  // |x|**y near 2**-target
    // Rounds to an odd exponent so the result is negative. For x = -0.5 and target 1050, 1050 / 1
    // / 2 = 525 gives y = 1051 and the result -2**-1051.
    const double y = std::floor(target / -std::log2(-x) / 2.0) * 2.0 + 1.0;
    return std::pair{x, y};
  });
}

TEST(KernelAccuracy, VectorNorm) {
  std::mt19937_64 g(11);
  const Draw magnitude = binades(-1074, 1023, false);
  const Draw nearby = binades(-30, 30, false);
  int failures = 0;
  for (int i = 0; i < kSamples; ++i) {
    const double x = magnitude(g);
    // Odd rounds draw two unrelated magnitudes, where the larger usually decides the result. Even
    // rounds keep y within about 30 binades of x so both can contribute; the product may overflow,
    // and then infinity is expected.
    const double y = i % 2 ? magnitude(g) : x * nearby(g);
    const double v[2] = {x, y};
    const std::string why = within_ulps(vector_norm(v, 2), reference(mpfr_hypot, x, y));
    if (!why.empty() && ++failures <= 3) {
      ADD_FAILURE() << "vector_norm(" << std::hexfloat << x << ", " << y << "): " << why;
    }
  }
  EXPECT_EQ(failures, 0);
}

}  // namespace pymath::kernels_accuracy_cases
