/*
 * Turns calls of Python's math functions on runtime values into double computations, each giving a
 * value or an error. math_call finds the function by name, sends big integers and fractions to
 * exact_rounding before a double is made, and otherwise converts the argument for apply, which
 * tests the domain and runs the kernel. Logarithms of integers beyond the double range go to
 * huge_int_log instead. The functions of two arguments and the sum convert their operands
 * themselves.
 */
#include "pymath/math_module.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "py/builtins.h"
#include "py/convert.h"
#include "pymath/exact_sum.h"
#include "pymath/gamma.h"
#include "pymath/kernels.h"
#include "util/find.h"

namespace pymath {
namespace {

using py::PyResult;
using py::Value;

enum class MathFn {
  sqrt, exp, expm1, log, log2, log10, log1p, sin, cos, tan, asin, acos, atan, sinh, cosh, tanh,
  asinh, acosh, atanh, erf, erfc, gamma, lgamma, fabs, radians, degrees, isnan, isinf,
  isfinite, floor, ceil, trunc
};

// A function needs its enumerator, a row here for math_call to find it, and a case in apply;
// without the case the call would end in the domain error after the switch.
constexpr mk::Named<MathFn> kMathFns[] = {
    {"sqrt", MathFn::sqrt},       {"exp", MathFn::exp},         {"expm1", MathFn::expm1},
    {"log", MathFn::log},         {"log2", MathFn::log2},       {"log10", MathFn::log10},
    {"log1p", MathFn::log1p},     {"sin", MathFn::sin},         {"cos", MathFn::cos},
    {"tan", MathFn::tan},         {"asin", MathFn::asin},       {"acos", MathFn::acos},
    {"atan", MathFn::atan},       {"sinh", MathFn::sinh},       {"cosh", MathFn::cosh},
    {"tanh", MathFn::tanh},       {"asinh", MathFn::asinh},     {"acosh", MathFn::acosh},
    {"atanh", MathFn::atanh},     {"erf", MathFn::erf},         {"erfc", MathFn::erfc},
    {"gamma", MathFn::gamma},     {"lgamma", MathFn::lgamma},   {"fabs", MathFn::fabs},
    {"radians", MathFn::radians}, {"degrees", MathFn::degrees}, {"isnan", MathFn::isnan},
    {"isinf", MathFn::isinf},     {"isfinite", MathFn::isfinite}, {"floor", MathFn::floor},
    {"ceil", MathFn::ceil},       {"trunc", MathFn::trunc},
};

PyResult domain_error() { return py::value_error("math domain error"); }

PyResult float_result(py::Result<double> r) {
  if (!r.ok()) return std::move(r).error();
  return Value(r.value());
}

// exp, expm1, sinh and cosh: a finite argument must give a finite result.
PyResult overflow_rule(double x, double r) {
  // An infinite or NaN argument skips both tests, so exp(inf) is inf, while exp(1000) is infinite
  // from a finite argument and becomes the overflow error.
  if (std::isfinite(x)) {
    if (std::isnan(r)) return domain_error();
    if (std::isinf(r)) return py::overflow_error();
  }
  return Value(r);
}

// log, log2 or log10 of an integer too large for a double: x = u * 2**n with u in [0.5, 1).
PyResult huge_int_log(MathFn fn, const mpz_class& x) {
  // mpz_sizeinbase ignores the sign, so a negative number has to be turned away first.
  if (x < 0) return domain_error();
  size_t n = mpz_sizeinbase(x.get_mpz_t(), 2);
  mpz_class scale = 1;
  scale <<= n;
  double u = py::rational_to_double(x, scale);
  // The quotient can round up to 1.0, outside the range of u: 2**2000 - 1 has n = 2000 and goes on
  // as 0.5 with n = 2001, so log2 gives -1 + 2001 = 2000.
  if (u == 1.0) {
    u = 0.5;
    ++n;
  }
  const double bits = double(n);
  switch (fn) {
    case MathFn::log: return Value(log_f64(u) + bits * log_f64(2.0));
    case MathFn::log2: return Value(log2_f64(u) + bits * 1.0);
    default: return Value(precise_log10(u) + bits * 0.3010299956639812);
  }
}

// floor, ceil and trunc of an exact argument: the answer without going through a double.
std::optional<PyResult> exact_rounding(MathFn fn, const Value& x) {
  if (x.is_bigint()) return PyResult(x);
  if (!x.is_fraction()) return std::nullopt;
  const mpq_class& q = x.fraction();
  mpz_class r;
  // -7/2 gives -4 by floor, and -3 by both ceil and trunc.
  switch (fn) {
    case MathFn::floor: mpz_fdiv_q(r.get_mpz_t(), q.get_num_mpz_t(), q.get_den_mpz_t()); break;
    case MathFn::ceil: mpz_cdiv_q(r.get_mpz_t(), q.get_num_mpz_t(), q.get_den_mpz_t()); break;
    default: mpz_tdiv_q(r.get_mpz_t(), q.get_num_mpz_t(), q.get_den_mpz_t()); break;
  }
  return py::bigint_to_value(std::move(r));
}

PyResult round_to_integer(MathFn fn, const Value& arg, double x) {
  // Returns the int itself, as x may have lost its low bits: 2**53 + 1 has no double.
  if (arg.is_int()) return arg;
  if (std::isnan(x)) return py::value_error("cannot convert float NaN to integer");
  if (std::isinf(x)) return py::overflow_error();
  const double r = fn == MathFn::floor ? std::floor(x) : fn == MathFn::ceil ? std::ceil(x)
                                                                             : std::trunc(x);
  return py::float_to_int(r);
}

PyResult apply(MathFn fn, const Value& arg, double x) {
  using enum MathFn;
  switch (fn) {
    // x < 0 and x <= 0 are false for NaN, so NaN passes these tests and reaches the function.
    case sqrt: return x < 0 ? domain_error() : Value(std::sqrt(x));
    case exp: return overflow_rule(x, exp_f64(x));
    case expm1: return overflow_rule(x, expm1_f64(x));
    case log: return x <= 0 ? domain_error() : Value(log_f64(x));
    case log2: return x <= 0 ? domain_error() : Value(log2_f64(x));
    case log10: return x <= 0 ? domain_error() : Value(precise_log10(x));
    case log1p: return x <= -1 ? domain_error() : Value(log1p_kernel(x));
    case sin: return std::isinf(x) ? domain_error() : Value(std::sin(x));
    case cos: return std::isinf(x) ? domain_error() : Value(std::cos(x));
    case tan: return std::isinf(x) ? domain_error() : Value(std::tan(x));
    case asin: return !(std::fabs(x) <= 1) ? domain_error() : Value(std::asin(x));
    case acos: return !(std::fabs(x) <= 1) ? domain_error() : Value(std::acos(x));
    case atan: return Value(std::atan(x));
    case sinh: return overflow_rule(x, sinh_f64(x));
    case cosh: return overflow_rule(x, cosh_f64(x));
    case tanh: return Value(tanh_f64(x));
    case asinh: return Value(std::asinh(x));
    case acosh: return x < 1 ? domain_error() : Value(std::acosh(x));
    case atanh: return std::fabs(x) >= 1 ? domain_error() : Value(std::atanh(x));
    case erf: return Value(std::erf(x));
    case erfc: return Value(std::erfc(x));
    case gamma: return float_result(gamma_f64(x));
    case lgamma: return float_result(lgamma_f64(x));
    case fabs: return Value(std::fabs(x));
    case radians: return Value(x * 0.017453292519943295);
    case degrees: return Value(x * 57.29577951308232);
    case isnan: return Value(bool(std::isnan(x)));
    case isinf: return Value(bool(std::isinf(x)));
    case isfinite: return Value(bool(std::isfinite(x)));
    case floor:
    case ceil:
    case trunc: return round_to_integer(fn, arg, x);
  }
  return domain_error();
}

bool is_rounding(MathFn fn) { return fn == MathFn::floor || fn == MathFn::ceil || fn == MathFn::trunc; }
// log1p is left out, so an integer too large for a double keeps its overflow error there.
bool is_logarithm(MathFn fn) { return fn == MathFn::log || fn == MathFn::log2 || fn == MathFn::log10; }

}  // namespace

PyResult math_call(std::string_view name, const Value& arg) {
  const std::optional<MathFn> fn = mk::value_named(kMathFns, name);
  if (!fn) return py::unsupported_error("math." + std::string(name));
  // Has to precede value_to_float: a big integer may overflow a double, and (10**20 - 1)/10**20
  // would round to 1.0 and give floor 1 instead of 0.
  if (is_rounding(*fn)) {
    if (auto exact = exact_rounding(*fn, arg)) return std::move(*exact);
  }
  auto x = py::value_to_float(arg);
  if (!x.ok()) {
    // Only a failed conversion comes this way; a big integer that fits a double gets its logarithm
    // from apply.
    if (arg.is_bigint() && is_logarithm(*fn) && x.error().kind == py::ErrorKind::Overflow)
      return huge_int_log(*fn, arg.bigint());
    return std::move(x).error();
  }
  return apply(*fn, arg, x.value());
}

PyResult math_atan2(const Value& y, const Value& x) {
  MK_TRY(fy, py::value_to_float(y));
  MK_TRY(fx, py::value_to_float(x));
  return Value(std::atan2(fy, fx));
}

// The sign bit counts even on a zero, so copysign(3, -0.0) is -3.0.
PyResult math_copysign(const Value& magnitude, const Value& sign) {
  MK_TRY(m, py::value_to_float(magnitude));
  MK_TRY(s, py::value_to_float(sign));
  return Value(std::copysign(m, s));
}

PyResult math_hypot(const Value& a, const Value& b) {
  MK_TRY(fa, py::value_to_float(a));
  MK_TRY(fb, py::value_to_float(b));
  // vector_norm looks for the largest entry from 0.0 upwards, so a negative one would be missed;
  // as absolute values, -inf counts as infinity even beside a NaN.
  const double magnitudes[2] = {std::fabs(fa), std::fabs(fb)};
  return Value(vector_norm(magnitudes, 2));
}

PyResult math_fsum(const Value& iterable) {
  MK_TRY(items, py::value_to_vec(iterable));
  std::vector<double> xs;
  xs.reserve(items.size());
  // All items are converted before exact_sum runs, so one without a float value ends the call
  // before any adding.
  for (const Value& item : items) {
    MK_TRY(x, py::value_to_float(item));
    xs.push_back(x);
  }
  return Value(exact_sum(xs));
}

}  // namespace pymath
