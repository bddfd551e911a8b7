#pragma once
// The number texts the engine's JSON and messages print with. They forward to the runtime's
// number-text rules so that one rule decides every digit a user sees.
#include <cstdint>
#include <string>

namespace mk::json {

std::string float_text(double x);                 // shortest round-trip text, Python repr style
std::string int_text(std::int64_t n);             // decimal digits with "-" when negative
std::string significant_text(double x, int digits);  // Python's g conversion to `digits` digits

}  // namespace mk::json
