#pragma once
// The doubles arithmetic tests feed in and expect back beside the finite ones.
#include <limits>

namespace mk::test_support {

inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
inline constexpr double kInf = std::numeric_limits<double>::infinity();

}  // namespace mk::test_support
