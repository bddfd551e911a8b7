// Arbitrary-precision binary floats: the Mpf payload and its conversions.
#pragma once

#include <mpfr.h>

#include <limits>
#include <optional>

#include "py/value.h"

namespace py {

// One platform number with its own precision; moves, never copies implicitly.
class MpfNum {
 public:
  explicit MpfNum(mpfr_prec_t bits) { mpfr_init2(x_, bits); }
  MpfNum(MpfNum&& o) noexcept {
    x_[0] = o.x_[0];
    o.owned_ = false;
  }
  MpfNum& operator=(MpfNum&&) = delete;
  MpfNum(const MpfNum&) = delete;
  ~MpfNum() {
    if (owned_) mpfr_clear(x_);
  }
  mpfr_ptr get() noexcept { return x_; }
  mpfr_srcptr get() const noexcept { return x_; }

 private:
  mpfr_t x_;
  bool owned_ = true;
};

// The payload of an Mpf value; immutable once made.
struct MpfData : Shared {
  MpfNum num;
  explicit MpfData(MpfNum n) : num(std::move(n)) {}
};

inline constexpr mpfr_prec_t kMpfConvertBits = 64;

// Bool, Int, Float exactly; BigInt and Fraction rounded at 64 bits; Mpf copied; else none.
std::optional<MpfNum> value_to_mpf(const Value& v);
// The nearest double; a zero gives +0.0.
double mpf_to_f64(mpfr_srcptr x);
Value new_mpf(MpfNum n);

inline mpfr_srcptr mpf_of(const Value& v) { return v.payload<MpfData>().num.get(); }

}  // namespace py
