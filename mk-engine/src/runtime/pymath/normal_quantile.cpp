/*
 * Computes the normal quantile with one of three rational functions, chosen by how far p lies from
 * 0.5. Near the centre the variable comes from q * q; further out it is the square root of minus
 * the logarithm of the smaller tail probability, and the sign is put on at the end.
 */
#include "pymath/normal_quantile.h"

#include <cmath>
#include <span>

#include "pymath/kernels.h"

namespace pymath {
namespace {

// Coefficients from the highest power down to the constant term; the denominators'
// constant term 1 is left out.
constexpr double central_num[] = {
    0x1.39a296f7d925ep+11, 0x1.052d26b2e45e4p+15, 0x1.06c1c55b78f2p+16,  0x1.66c3e869b752ap+15,
    0x1.ad1d8cd4ee71dp+13, 0x1.ece5d2213c0ccp+10, 0x1.0a4888b1a436ep+7,  0x1.b18d91e9eef75p+1};
constexpr double central_den[] = {
    0x1.46a7eca984b69p+12, 0x1.c0e457cb1ae76p+14, 0x1.3317caa64f4bep+15, 0x1.4b772d5d65266p+14,
    0x1.512322e75c89fp+12, 0x1.5797efdc8b3f7p+9,  0x1.5281b386e1ab5p+5};
constexpr double intermediate_num[] = {
    0x1.9615ac0b7ace9p-11, 0x1.744eb6c45ec67p-6, 0x1.ef2abb9b85c37p-3, 0x1.453cc085375b2p+0,
    0x1.d2ecb1a3d02c4p+1,  0x1.713f71462256ap+2, 0x1.2857748cab19bp+2, 0x1.6c665fde9526ap+0};
constexpr double intermediate_den[] = {
    0x1.20d3f686439e4p-30, 0x1.1f18cbfdf2728p-11, 0x1.f207a7eab17bfp-7, 0x1.2f5123394f04p-3,
    0x1.61292f23385c9p-1,  0x1.ad278e6526633p+0,  0x1.06cefbb46a449p+1};
constexpr double tail_num[] = {
    0x1.afb74d693bf93p-23, 0x1.c6ec6cc59e02ap-16, 0x1.45c1908425345p-10, 0x1.b2b41193b4ee7p-6,
    0x1.2fad9315255cfp-2,  0x1.c8ea6461fa445p+0,  0x1.5daea6e875003p+2,  0x1.aa1b1c13ee526p+2};
constexpr double tail_den[] = {
    0x1.269bff1f8c19p-49,  0x1.31446f740b9ep-23, 0x1.35c2c496374bfp-16, 0x1.9c8bc979dc5d7p-11,
    0x1.e76f93215462ap-7,  0x1.186eb183443fbp-3, 0x1.331d34fc7d77fp-1};

double horner(std::span<const double> c, double r) {
  double acc = c[0];
  for (size_t i = 1; i < c.size(); ++i) acc = acc * r + c[i];
  return acc;
}

double rational(std::span<const double> num, std::span<const double> den, double r) {
  return horner(num, r) / (horner(den, r) * r + 1.0);
}

}  // namespace

double standard_normal_quantile(double p) {
  const double q = p - 0.5;
  if (std::fabs(q) <= 0.425) {
    // 0.425 squared is 0.180625, so r runs from 0 at the edges of this range to 0.180625 at p =
    // 0.5.
    const double r = 0.180625 - q * q;
    return (horner(central_num, r) * q) / (horner(central_den, r) * r + 1.0);
  }
  // The smaller tail is below 0.075 here, so r starts near 1.61. For p = 0.001, r is about 2.63,
  // the intermediate branch gives about 3.09 and the return makes it -3.09.
  double r = std::sqrt(-log_f64(q <= 0.0 ? p : 1.0 - p));
  double x;
  // A NaN fails this comparison as it did the one above, and comes through the tail branch as NaN.
  if (r <= 5.0) {
    r = r - 1.6;
    x = rational(intermediate_num, intermediate_den, r);
  } else {
    r = r - 5.0;
    x = rational(tail_num, tail_den, r);
  }
  return q < 0.0 ? -x : x;
}

}  // namespace pymath
