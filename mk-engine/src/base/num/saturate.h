#pragma once
// A double cut to a 64-bit integer without overflow.
#include <cmath>
#include <cstdint>
#include <limits>

namespace num {

// x truncated toward zero as a 64-bit integer, saturating at the type's ends; NaN gives 0.
inline std::int64_t saturated_int64(double x) {
  if (std::isnan(x)) return 0;
  if (x >= 9223372036854775807.0) return std::numeric_limits<std::int64_t>::max();
  if (x <= -9223372036854775808.0) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(x);
}

}  // namespace num
