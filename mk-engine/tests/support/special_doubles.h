#pragma once
// The doubles arithmetic tests feed in and expect back beside the finite ones.
#include "num/float_limits.h"

namespace mk::test_support {

using num::kInf;
using num::kNaN;

}  // namespace mk::test_support
