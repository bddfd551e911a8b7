// The argument reduction shared by the table-driven logarithms (log_f64, log2_f64, and
// pow_f64's extended logarithm): x = 2**k z with z in [off, 2 off) exact, and the entry of
// the table's 2**table_bits subintervals that holds z.
#pragma once

#include <cstdint>

#include "pymath/float_bits.h"

namespace pymath::detail {

struct LogSplit {
  double z;
  double k;
  int i;
};

// ix is x's bit pattern, positive and normal (a subnormal already normalised).
PYMATH_INLINE LogSplit log_split(std::uint64_t ix, std::uint64_t off, int table_bits) {
  const std::uint64_t tmp = ix - off;
  const int i = static_cast<int>((tmp >> (52 - table_bits)) % (std::uint64_t{1} << table_bits));
  const auto k = static_cast<std::int64_t>(tmp) >> 52;
  const std::uint64_t iz = ix - (tmp & (std::uint64_t{0xfff} << 52));
  return {bits::as_f64(iz), static_cast<double>(k), i};
}

}  // namespace pymath::detail
