// The quantile of the standard normal distribution by Wichura's rational approximations
// (accurate to about 1e-16 over the whole open interval).
#pragma once

namespace pymath {

// x with P(Z <= x) = p for 0 < p < 1; the caller checks the range. NaN gives NaN.
double standard_normal_quantile(double p);

}  // namespace pymath
