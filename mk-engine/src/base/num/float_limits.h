#pragma once
// The special doubles the numeric code compares with and returns.
#include <limits>

namespace num {

inline constexpr double kInf = std::numeric_limits<double>::infinity();
inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// The smallest positive normal double.
inline constexpr double kMinNormal = std::numeric_limits<double>::min();

}  // namespace num
