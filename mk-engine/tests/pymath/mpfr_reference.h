// Correctly rounded double results from MPFR, with subnormals rounded as doubles round.
#pragma once

#include <mpfr.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

namespace pymath::testing {

using MpfrFn1 = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);
using MpfrFn2 = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t);

class DoubleRange {
 public:
  DoubleRange() : emin_(mpfr_get_emin()), emax_(mpfr_get_emax()) {
    mpfr_set_emin(-1073);
    mpfr_set_emax(1024);
  }
  ~DoubleRange() {
    mpfr_set_emin(emin_);
    mpfr_set_emax(emax_);
  }
  DoubleRange(const DoubleRange&) = delete;
  DoubleRange& operator=(const DoubleRange&) = delete;

 private:
  mpfr_exp_t emin_, emax_;
};

inline double rounded(mpfr_ptr y, int ternary) {
  ternary = mpfr_check_range(y, ternary, MPFR_RNDN);
  mpfr_subnormalize(y, ternary, MPFR_RNDN);
  return mpfr_get_d(y, MPFR_RNDN);
}

inline double reference(MpfrFn1 f, double x) {
  DoubleRange range;
  mpfr_t a, y;
  mpfr_init2(a, 53);
  mpfr_init2(y, 53);
  mpfr_set_d(a, x, MPFR_RNDN);
  const double r = rounded(y, f(y, a, MPFR_RNDN));
  mpfr_clear(a);
  mpfr_clear(y);
  return r;
}

inline double reference(MpfrFn2 f, double x, double z) {
  DoubleRange range;
  mpfr_t a, b, y;
  mpfr_init2(a, 53);
  mpfr_init2(b, 53);
  mpfr_init2(y, 53);
  mpfr_set_d(a, x, MPFR_RNDN);
  mpfr_set_d(b, z, MPFR_RNDN);
  const double r = rounded(y, f(y, a, b, MPFR_RNDN));
  mpfr_clear(a);
  mpfr_clear(b);
  mpfr_clear(y);
  return r;
}

// Distance in representable doubles between two doubles of the same sign (zeros of
// either sign count as neighbours of the smallest subnormals).
inline std::uint64_t ulp_distance(double a, double b) {
  auto ordered = [](double v) {
    const auto u = std::bit_cast<std::int64_t>(v);
    return u < 0 ? -(u & 0x7fffffffffffffff) : u;
  };
  const std::int64_t d = ordered(a) - ordered(b);
  return static_cast<std::uint64_t>(d < 0 ? -d : d);
}

// Empty when got is within max_ulps of the correctly rounded want and matches it
// exactly where want is NaN or infinite; otherwise a description of the failure.
inline std::string within_ulps(double got, double want, std::uint64_t max_ulps = 1) {
  const bool ok = std::isnan(want)   ? std::isnan(got)
                  : std::isinf(want) ? got == want
                  : std::isfinite(got) && ulp_distance(got, want) <= max_ulps;
  if (ok) return {};
  char buf[96];
  std::snprintf(buf, sizeof buf, "got %a, correctly rounded %a", got, want);
  return buf;
}

}  // namespace pymath::testing
