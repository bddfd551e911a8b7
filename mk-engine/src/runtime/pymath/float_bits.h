// Bit-level views of doubles shared by the kernels.
#pragma once

#include <bit>
#include <cstdint>

// The kernels use fused multiply-add on every machine; where the processor has the
// instruction, a second copy of each kernel uses it directly instead of calling the
// library's fma. Both copies give the same bits: fma rounds once either way.
// Defining PYMATH_NO_FMA_CLONES builds only the library-fma copy.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && !defined(PYMATH_NO_FMA_CLONES)
#define PYMATH_FMA_CLONES __attribute__((target_clones("fma", "default")))
#else
#define PYMATH_FMA_CLONES
#endif
// Helpers of the kernels are inlined into each copy, so that they use its fma.
#define PYMATH_INLINE [[gnu::always_inline]] inline

namespace pymath::bits {

inline std::uint64_t as_u64(double x) { return std::bit_cast<std::uint64_t>(x); }
inline double as_f64(std::uint64_t u) { return std::bit_cast<double>(u); }

// Sign and exponent: the top 12 bits.
inline std::uint32_t top12(double x) { return static_cast<std::uint32_t>(as_u64(x) >> 52); }
inline std::uint32_t high_word(double x) { return static_cast<std::uint32_t>(as_u64(x) >> 32); }
inline std::uint32_t low_word(double x) { return static_cast<std::uint32_t>(as_u64(x)); }
inline double with_high_word(double x, std::uint32_t high) {
  return as_f64((std::uint64_t{high} << 32) | low_word(x));
}

}  // namespace pymath::bits
