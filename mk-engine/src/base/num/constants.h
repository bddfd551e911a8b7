#pragma once
// The mathematical constants the engine and the model share, each defined once.

namespace num {

// The double nearest pi.
inline constexpr double kPi = 3.141592653589793;

// The double nearest e, the base of natural logarithms.
inline constexpr double kE = 2.718281828459045;

}  // namespace num
