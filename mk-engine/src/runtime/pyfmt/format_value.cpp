/*
 * Picks a text rendering by the value's kind and wraps it as a Str or an error. Integers try the
 * integer renderer first and fall back to the float one when it declines the spec. Fractions try
 * exact fixed-point text first, then also go through a float. Kinds that aren't numbers accept
 * only an empty spec.
 */
#include "pyfmt/format_value.h"

#include "num/number_text.h"
#include "py/convert.h"
#include "py/text.h"
#include "pyfmt/number_format.h"

namespace pyfmt {
namespace {

using py::Kind;
using py::PyResult;
using py::Value;

PyResult spec_refused(std::string_view spec) {
  return py::unsupported_error("format spec " + std::string(spec) + " for this value");
}

PyResult text_result(py::Result<std::string> r) {
  if (!r.ok()) return std::move(r).error();
  return py::new_str(std::move(r).value());
}

// An empty optional from format_int_spec means the spec isn't an integer one, such as ".2f", so
// the number is converted to a float, and a failed conversion is returned as the error. An error
// inside the optional is final and is not retried as a float.
PyResult format_integer(const mpz_class& n, std::string_view spec) {
  if (auto r = format_int_spec(n, spec)) return text_result(std::move(*r));
  MK_TRY(x, py::value_to_float(py::bigint_to_value(n)));
  return py::new_str(format_float_spec(x, spec));
}

// The whole spec is applied to each part on its own, then the parts are joined: 1+2j under ".1f"
// gives "1.0" and "2.0", hence "1.0+2.0j".
PyResult format_complex(const Value& v, std::string_view spec) {
  std::string re = format_float_spec(v.re(), spec);
  std::string im = format_float_spec(v.im(), spec);
  if (im.empty() || im[0] != '-') im.insert(im.begin(), '+');
  return py::new_str(re + im + "j");
}

}  // namespace

std::optional<std::string> format_fraction_fixed(const mpq_class& q, std::string_view spec) {
  std::string_view s = spec;
  if (s.size() < 3 || s.front() != '.' || s.back() != 'f') return std::nullopt;
  s = s.substr(1, s.size() - 2);
  if (!s.empty() && s[0] == '+') s.remove_prefix(1);
  // Two digits at most keep n within 99, which bounds the power of ten below.
  if (s.empty() || s.size() > 2) return std::nullopt;
  for (char c : s)
    if (c < '0' || c > '9') return std::nullopt;
  unsigned n = 0;
  for (char c : s) n = n * 10 + unsigned(c - '0');

  mpz_class scale;
  mpz_ui_pow_ui(scale.get_mpz_t(), 10, n);
  const mpq_class scaled = q * mpq_class(scale);
  mpz_class floor_part;
  // Floor division rounds towards minus infinity, so rest lies in [0, 1) for negative values too
  // and one comparison with 1/2 serves both signs.
  mpz_fdiv_q(floor_part.get_mpz_t(), scaled.get_num_mpz_t(), scaled.get_den_mpz_t());
  const mpq_class rest = scaled - mpq_class(floor_part);
  const int half = cmp(rest, mpq_class(1, 2));
  // Ties go to the even neighbour. For 1/8 under ".2f", scaled is 12.5 and floor 12 is even,
  // giving "0.12"; for -1/8 the floor is -13, odd, so it moves up to -12, giving "-0.12".
  if (half > 0 || (half == 0 && mpz_odd_p(floor_part.get_mpz_t()))) ++floor_part;

  std::string digits = mpz_class(abs(floor_part)).get_str(10);
  // Pads to n + 1 digits so that one digit is left before the point: "12" with n = 2 becomes
  // "012".
  if (digits.size() <= n) digits.insert(0, n + 1 - digits.size(), '0');
  std::string out;
  // A negative value that rounds to zero keeps its sign: -1/1000 under ".2f" is "-0.00".
  if (floor_part < 0 || (floor_part == 0 && q < 0)) out = "-";
  if (n > 0) {
    out.append(digits, 0, digits.size() - n);
    out += '.';
    out.append(digits, digits.size() - n, n);
  } else {
    out += digits;
  }
  return out;
}

PyResult format_value(const Value& v, std::string_view spec) {
  switch (v.kind()) {
    case Kind::Bool:
      if (spec.empty()) return py::new_str(v.as_bool() ? "True" : "False");
      return format_integer(mpz_class(long(v.as_bool())), spec);
    case Kind::Int:
      return format_integer(mpz_class(static_cast<signed long>(v.as_int())), spec);
    case Kind::BigInt: {
      if (spec.empty() || spec == "d") return text_result(py::bigint_text(v.bigint()));
      // group_thousands steps over a leading minus, so the signed decimal text can be passed as it
      // is.
      if (spec == "," || spec == ",d") {
        auto r = py::bigint_text(v.bigint());
        if (!r.ok()) return std::move(r).error();
        return py::new_str(group_thousands(r.value()));
      }
      return format_integer(v.bigint(), spec);
    }
    case Kind::Float:
      return py::new_str(format_float_spec(v.as_float(), spec));
    case Kind::Complex:
      if (spec.empty()) return py::new_str(py::value_str(v));
      return format_complex(v, spec);
    case Kind::Fraction: {
      if (spec.empty()) return py::new_str(py::value_str(v));
      if (auto text = format_fraction_fixed(v.fraction(), spec)) return py::new_str(std::move(*text));
      MK_TRY(x, py::value_to_float(v));
      return py::new_str(format_float_spec(x, spec));
    }
    case Kind::Str:
      // Returns the same shared payload with its count raised; no text is copied.
      if (spec.empty()) return v;
      return spec_refused(spec);
    default:
      if (spec.empty()) return py::new_str(py::value_str(v));
      return spec_refused(spec);
  }
}

}  // namespace pyfmt
