#include "pympf/mpf.h"

#include "pympf/mpf_ops.h"

namespace py {

std::optional<MpfNum> value_to_mpf(const Value& v) {
  MpfNum out(kMpfConvertBits);
  switch (v.kind()) {
    case Kind::Bool:
    case Kind::Int:
      mpfr_set_si(out.get(), long(v.small_int()), MPFR_RNDN);
      return out;
    case Kind::BigInt:
      return mpf_from_decimal(v.bigint().get_str(), kMpfConvertBits);
    case Kind::Float:
      mpfr_set_d(out.get(), v.as_float(), MPFR_RNDN);
      return out;
    case Kind::Fraction: {
      // numerator and denominator are each rounded to 64 bits before the division
      MpfNum num = mpf_from_decimal(v.fraction().get_num().get_str(), kMpfConvertBits);
      MpfNum den = mpf_from_decimal(v.fraction().get_den().get_str(), kMpfConvertBits);
      mpfr_div(out.get(), num.get(), den.get(), MPFR_RNDN);
      return out;
    }
    case Kind::Mpf: {
      MpfNum copy(mpfr_get_prec(mpf_of(v)));
      mpfr_set(copy.get(), mpf_of(v), MPFR_RNDN);
      return copy;
    }
    default:
      return std::nullopt;
  }
}

double mpf_to_f64(mpfr_srcptr x) {
  if (mpfr_nan_p(x)) return std::numeric_limits<double>::quiet_NaN();
  if (mpfr_zero_p(x)) return 0.0;
  // Round to 53 bits first with an unbounded exponent; the subnormal range then rounds a
  // second time, and the overflow gives an infinity.
  MpfNum t(53);
  mpfr_set(t.get(), x, MPFR_RNDN);
  return mpfr_get_d(t.get(), MPFR_RNDN);
}

Value new_mpf(MpfNum n) { return Value::adopt(Kind::Mpf, new MpfData(std::move(n))); }

}  // namespace py
