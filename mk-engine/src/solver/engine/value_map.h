#pragma once
// Quantity name -> SI value, for the formula evaluators.
#include "util/named_values.h"

namespace mk {

using ValueMap = NamedValues<double>;

}  // namespace mk
