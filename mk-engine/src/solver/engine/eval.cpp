/*
 * Evaluates expression trees in three ways. eval_complex gives the plain value, eval_bounded adds
 * an estimate of the error that rounding and cancellation leave in it, and the structural tests
 * find the size and sign of results too large or too small for a double. The three recurse over
 * the same node kinds and lean on each other: the bounds of calls take their value from
 * eval_complex, and the tests try the value before they take a tree apart. Evaluation passes
 * failures up unchanged, while the structural tests turn them into an empty optional or false.
 */
#include "engine/eval.h"

#include <cmath>
#include <string>

#include "num/float_limits.h"
#include "pymath/kernels.h"

namespace mk {
namespace {

using NodeKind = ExprNode::Kind;

constexpr double kUlp = 0x1p-52;
constexpr double kTwoUlp = 0x1p-51;
using num::kInf;
using num::kMinNormal;
constexpr double kLn10 = 2.302585092994046;

Failure no_argument() { return fail("a function call without an argument"); }

OrError<Complex> eval_var(const ExprNode& v, const ValueMap& values) {
  const double* x = values.find(v.name);
  if (!x) return fail("no value for " + v.name);
  return Complex{*x, 0.0};
}

const ExprNode& base_of(const ExprNode& power) { return power.children[0]; }
const ExprNode& exponent_of(const ExprNode& power) { return power.children[1]; }

// Looks at the form of the exponent, not its value: only the ratios 1/3 and -1/3 count, and a
// constant 0.333 does not.
bool is_cube_root_exponent(const ExprNode& e) {
  return e.kind == ExprNode::Kind::Ratio && e.b == 3.0 && (e.a == 1.0 || e.a == -1.0);
}

OrError<Complex> eval_power(const ExprNode& p, const ValueMap& values) {
  if (p.children.size() != 2) return fail("bad power");
  if (const ExprNode& r = exponent_of(p); is_cube_root_exponent(r)) {
    auto base = eval_complex(base_of(p), values);
    if (!base) return base;
    // One third has no exact double, so a true cube root is more accurate than a power: 27 gives
    // 3. A negative base goes to the complex power and gets the principal root.
    if (base->re >= 0.0 && base->im == 0.0) {
      double root = std::cbrt(base->re);
      return Complex{r.a == 1.0 ? root : 1.0 / root, 0.0};
    }
    return expr_complex_pow(*base, {r.a / 3.0, 0.0});
  }
  auto base = eval_complex(base_of(p), values);
  if (!base) return base;
  auto exponent = eval_complex(exponent_of(p), values);
  if (!exponent) return exponent;
  return expr_complex_pow(*base, *exponent);
}

// log(b ** e) as e ln b where that is real, so the power itself need not be representable.
OrError<Complex> eval_log_of_power(const ExprNode& p, const ValueMap& values) {
  auto b = eval_complex(base_of(p), values);
  if (!b) return b;
  auto e = eval_complex(exponent_of(p), values);
  if (!e) return e;
  // The log of 10 ** 400 comes out as 400 * 2.302585 = 921.03, although the power itself overflows
  // a double.
  if (b->re > 0.0 && b->im == 0.0 && e->im == 0.0) return Complex{e->re * pymath::log_f64(b->re), 0.0};
  return complex_log(expr_complex_pow(*b, *e));
}

// Multiplies sine by the conjugate of cosine, which makes the divisor d real. For a real z both
// imaginary parts are 0 and the tangent stays real.
Complex complex_tan(Complex z) {
  Complex s = complex_sin(z), c = complex_cos(z);
  double d = c.re * c.re + c.im * c.im;
  return {(s.re * c.re + s.im * c.im) / d, (s.im * c.re - s.re * c.im) / d};
}

OrError<Complex> apply_function(ExprFunc f, Complex z) {
  switch (f) {
    case ExprFunc::Sin: return complex_sin(z);
    case ExprFunc::Cos: return complex_cos(z);
    case ExprFunc::Tan: return complex_tan(z);
    case ExprFunc::Asin: return complex_asin(z);
    case ExprFunc::Acos: return complex_acos(z);
    case ExprFunc::Atan:
      if (z.im != 0.0) return fail("complex atan");
      return Complex{std::atan(z.re), 0.0};
    case ExprFunc::Exp: return complex_exp(z);
    case ExprFunc::Expm1:
      if (z.im == 0.0) return Complex{pymath::expm1_f64(z.re), 0.0};
      {
        Complex e = complex_exp(z);
        return Complex{e.re - 1.0, e.im};
      }
    case ExprFunc::Log: return complex_log(z);
    case ExprFunc::Log1p:
      // At or below -1 the logarithm is no longer an ordinary real number, so the complex one
      // takes over: for -3 it is the log of -2, about 0.693 + 3.142i.
      if (z.re > -1.0 && z.im == 0.0) return Complex{pymath::log1p_kernel(z.re), 0.0};
      return complex_log({1.0 + z.re, z.im});
    case ExprFunc::Abs: return Complex{hypot_exact(z.re, z.im), 0.0};
    case ExprFunc::Sinh: return Complex{pymath::sinh_f64(z.re), 0.0};
    case ExprFunc::Cosh: return Complex{pymath::cosh_f64(z.re), 0.0};
    case ExprFunc::Tanh: return Complex{pymath::tanh_f64(z.re), 0.0};
    case ExprFunc::LambertW0:
    case ExprFunc::LambertWm1: {
      // A tiny imaginary part is treated as rounding and dropped. With a real part of 0.5 the
      // limit is 1e-12, so 1e-13 passes and 1e-11 fails.
      if (std::fabs(z.im) > std::fmax(std::fabs(z.re), 1.0) * 1e-12) return fail("LambertW of a complex number");
      auto w = lambert_w(f == ExprFunc::LambertWm1, z.re);
      if (!w) return w.failure();
      return Complex{*w, 0.0};
    }
  }
  return fail("unsupported function");
}

OrError<Complex> eval_call(const ExprNode& c, const ValueMap& values) {
  if (c.children.empty()) return no_argument();
  const ExprNode& arg = c.children[0];
  // Must be tested before the argument is evaluated, since evaluating the power is what the
  // shortcut avoids.
  if (c.func == ExprFunc::Log && arg.kind == ExprNode::Kind::Power && arg.children.size() == 2)
    return eval_log_of_power(arg, values);
  auto z = eval_complex(arg, values);
  if (!z) return z;
  return apply_function(c.func, *z);
}

// The children's values combined left to right, from `start`.
template <class Combine>
OrError<Complex> fold_children(const ExprNode& node, const ValueMap& values, Complex start, Combine combine) {
  // A node without children yields start, so an empty sum is 0 and an empty product is 1.
  Complex acc = start;
  for (const auto& child : node.children) {
    auto v = eval_complex(child, values);
    if (!v) return v;
    acc = combine(acc, *v);
  }
  return acc;
}

}  // namespace

OrError<Complex> eval_complex(const ExprNode& node, const ValueMap& values) {
  switch (node.kind) {
    case NodeKind::Const: return Complex{node.a, 0.0};
    case NodeKind::Ratio: return Complex{node.a / node.b, 0.0};
    case NodeKind::ComplexConst: return Complex{node.a, node.b};
    case NodeKind::Var: return eval_var(node, values);
    case NodeKind::Sum: return fold_children(node, values, Complex{0.0, 0.0}, complex_add);
    case NodeKind::Product: return fold_children(node, values, Complex{1.0, 0.0}, complex_mul);
    case NodeKind::Power: return eval_power(node, values);
    case NodeKind::Call: return eval_call(node, values);
  }
  return fail("unknown expression node");
}

// ---- values with error bounds -------------------------------------------------------------

namespace {

OrError<BoundedValue> bounded_sum(const ExprNode& s, const ValueMap& values) {
  Complex v{0.0, 0.0};
  double bounds = 0.0, moduli = 0.0;
  for (const auto& t : s.children) {
    auto tv = eval_bounded(t, values);
    if (!tv) return tv;
    v = complex_add(v, tv->value);
    bounds += tv->bound;
    moduli += modulus(tv->value);
  }
  // The rounding part grows with the sizes of the terms, not of the result, so cancellation shows
  // up. For 1e16 + 1 - 1e16 the computed value is 0, while the bound is about 8.9: some 4.4 from
  // the terms and 4.4 from the sum of moduli.
  return BoundedValue{v, bounds + kUlp * moduli};
}

OrError<BoundedValue> bounded_product(const ExprNode& p, const ValueMap& values) {
  std::vector<BoundedValue> parts;
  parts.reserve(p.children.size());
  Complex v{1.0, 0.0};
  for (const auto& f : p.children) {
    auto fv = eval_bounded(f, values);
    if (!fv) return fv;
    v = complex_mul(v, fv->value);
    parts.push_back(*fv);
  }
  // Relative errors of factors add up, to first order. A factor of value 0 has no relative error,
  // so its own bound is multiplied by the moduli of the others instead: 0 with bound 0.1, times 5,
  // adds 0.5.
  double relative = 0.0, absolute = 0.0;
  for (std::size_t j = 0; j < parts.size(); ++j) {
    double m = modulus(parts[j].value);
    if (m > 0.0) {
      relative += parts[j].bound / m;
      continue;
    }
    double others = 1.0;
    for (std::size_t k = 0; k < parts.size(); ++k)
      if (k != j) others *= modulus(parts[k].value);
    absolute += parts[j].bound * others;
  }
  return BoundedValue{v, absolute + modulus(v) * (relative + kUlp)};
}

OrError<BoundedValue> bounded_power(const ExprNode& p, const ValueMap& values) {
  if (p.children.size() != 2) return fail("bad power");
  auto a = eval_bounded(base_of(p), values);
  if (!a) return a;
  auto e = eval_bounded(exponent_of(p), values);
  if (!e) return e;
  Complex v = expr_complex_pow(a->value, e->value);
  double ma = modulus(a->value), mv = modulus(v);
  // The base's error reaches down to 0, where a negative exponent has a pole, so no finite bound
  // holds.
  if (e->value.re < 0.0 && a->bound >= ma) return BoundedValue{v, kInf};
  // Starts from one rounding of the result and adds the errors of base and exponent. A base of 10
  // with bound 0.1, squared, adds 100 * 2 * 0.1 / 10 = 2. A zero base has no relative error, so
  // its bound is raised to the exponent instead: 1e-4 to the power 0.5 adds 0.01.
  double b = mv * kUlp;
  if (ma > 0.0)
    b += mv * (modulus(e->value) * a->bound / ma + e->bound * std::fabs(pymath::log_f64(ma)));
  else if (a->bound > 0.0)
    b += pymath::pow_f64(a->bound, std::fmax(e->value.re, 0.0));
  return BoundedValue{v, b};
}

// The error a function call adds: L d for a derivative bound L and an argument error d.
double call_error(ExprFunc f, Complex x, double d, Complex v) {
  double mv = modulus(v);
  switch (f) {
    case ExprFunc::Sin:
    case ExprFunc::Cos:
    case ExprFunc::Abs:
    case ExprFunc::Tanh: return d;
    case ExprFunc::Tan: return (mv * mv + 1.0) * d;
    case ExprFunc::Asin:
    case ExprFunc::Acos: {
      // The slope of asin and acos grows without limit towards 1 and -1. The floor avoids a
      // division by 0, and the square root caps the result by how far the function can really move
      // there: at x = 1 with d = 0.005 the error is 0.1.
      double l = 1.0 / std::fmax(std::sqrt(std::fabs(1.0 - x.re * x.re)), kMinNormal);
      return std::fmin(l * d, std::sqrt(2.0 * d));
    }
    case ExprFunc::Atan: return d / (x.re * x.re + 1.0);
    case ExprFunc::Exp: return mv * d;
    // The slope is exp(x), which equals v + 1; the larger of the two estimates is taken.
    case ExprFunc::Expm1: return std::fmax(mv + 1.0, pymath::exp_f64(x.re)) * d;
    case ExprFunc::Log: return (1.0 / modulus(x)) * d;
    case ExprFunc::Log1p: return (1.0 / std::fmax(std::fabs(1.0 + x.re), kMinNormal)) * d;
    case ExprFunc::Sinh:
    case ExprFunc::Cosh: return pymath::cosh_f64(x.re) * d;
    case ExprFunc::LambertW0:
    case ExprFunc::LambertWm1: {
      double w = v.re;
      // The slope of W is 1 / ((1 + w) e^w), which has a pole at w = -1. As with asin, a square
      // root in d limits the error near that point.
      double l = 1.0 / std::fmax(std::fabs((1.0 + w) * pymath::exp_f64(w)), kMinNormal);
      return std::fmin(l * d, std::sqrt(5.43656365691809 * d));
    }
  }
  // A function without a rule gets an infinite bound, so well_determined refuses it.
  return kInf;
}

OrError<BoundedValue> bounded_call(const ExprNode& c, const ValueMap& values) {
  if (c.children.empty()) return no_argument();
  auto x = eval_bounded(c.children[0], values);
  if (!x) return x;
  // Evaluates the whole call again instead of applying the function to x, so the value matches
  // eval_complex, including its shortcut for the log of a power. The argument is therefore
  // computed twice at each level of nested calls.
  auto v = eval_complex(c, values);
  if (!v) return v.failure();
  return BoundedValue{*v, call_error(c.func, x->value, x->bound, *v) + kTwoUlp * modulus(*v)};
}

}  // namespace

OrError<BoundedValue> eval_bounded(const ExprNode& node, const ValueMap& values) {
  switch (node.kind) {
    case NodeKind::Const:
    case NodeKind::Ratio:
    case NodeKind::Var: {
      auto v = eval_complex(node, values);
      if (!v) return v.failure();
      // A leaf is charged one unit of rounding, because its decimal or ratio may not be exact as a
      // double.
      return BoundedValue{*v, std::fabs(v->re) * kUlp};
    }
    case NodeKind::ComplexConst: {
      auto v = eval_complex(node, values);
      if (!v) return v.failure();
      return BoundedValue{*v, modulus(*v) * kUlp};
    }
    case NodeKind::Sum: return bounded_sum(node, values);
    case NodeKind::Product: return bounded_product(node, values);
    case NodeKind::Power: return bounded_power(node, values);
    case NodeKind::Call: return bounded_call(node, values);
  }
  return fail("unknown expression node");
}

// ---- structural tests -----------------------------------------------------------------------

namespace {

// The argument of an exp call, or nullptr for any other node.
const ExprNode* exp_argument(const ExprNode& node) {
  bool is_exp = node.kind == NodeKind::Call && node.func == ExprFunc::Exp && !node.children.empty();
  return is_exp ? &node.children[0] : nullptr;
}

std::optional<double> sum_magnitude(const ExprNode& node, const ValueMap& values) {
  // The sum's own value is used when it is finite and not 0. Only otherwise are the terms looked
  // at one by one.
  if (auto direct = log10_of_value(node, values)) return direct;
  std::vector<double> mags;
  mags.reserve(node.children.size());
  for (const auto& t : node.children) {
    auto m = log10_magnitude(t, values);
    if (!m) return std::nullopt;
    mags.push_back(*m);
  }
  if (mags.empty()) return std::nullopt;
  double g = -kInf;
  for (double m : mags) g = std::fmax(g, m);
  double below = -kInf;
  int at_top = 0;
  for (double m : mags) {
    if (m == g)
      ++at_top;
    else if (m < g)
      below = std::fmax(below, m);
  }
  // A double holds about 16 decimal digits, so a single term more than 17 orders above the rest
  // decides the sum. exp(1000) + 5 has magnitudes 434.29 and 0.70 and gives 434.29. Two equal top
  // terms might cancel, so they give nothing. With one term, below stays minus infinity and the
  // test passes.
  if (g - below > 17.0 && at_top == 1) return g;
  return std::nullopt;
}

std::optional<double> real_finite_value(const ExprNode& node, const ValueMap& values) {
  auto v = eval_complex(node, values);
  if (!v || !std::isfinite(v->re) || v->im != 0.0) return std::nullopt;
  return v->re;
}

// The exponent of a power or of exp(x), read from a bounded value: finite, real, finite bound.
std::optional<BoundedValue> real_bounded(const ExprNode& node, const ValueMap& values) {
  auto v = eval_bounded(node, values);
  if (!v || !std::isfinite(v->value.re) || v->value.im != 0.0 || !std::isfinite(v->bound)) return std::nullopt;
  return *v;
}

std::optional<double> usable_sign(const ExprNode& node, const ValueMap& values) {
  // Zero, complex and non-finite values have no usable sign.
  auto v = eval_complex(node, values);
  if (!v || v->im != 0.0 || !std::isfinite(v->re) || v->re == 0.0) return std::nullopt;
  return v->re > 0.0 ? 1.0 : -1.0;
}

}  // namespace

bool well_determined(const ExprNode& node, const ValueMap& values) {
  auto v = eval_bounded(node, values);
  if (!v || !is_finite(v->value) || !std::isfinite(v->bound)) return false;
  // With an error of at most half the value, the true size lies between 0.5 and 1.5 times the
  // computed one and cannot have the other sign. A value of 0 passes only with a bound of 0.
  return v->bound <= modulus(v->value) / 2.0;
}

std::optional<double> log10_of_value(const ExprNode& node, const ValueMap& values) {
  auto v = eval_complex(node, values);
  if (!v || !is_finite(*v)) return std::nullopt;
  double m = modulus(*v);
  if (!(m > 0.0)) return std::nullopt;
  return pymath::precise_log10(m);
}

// Works on logarithms so that the value itself need not fit a double: factors add, a power
// multiplies, and 10 ** 5000 gives 5000 * 1. A factor or base of 0 has no logarithm, so the whole
// result is then empty. A Power node must have both its children here.
std::optional<double> log10_magnitude(const ExprNode& node, const ValueMap& values) {
  switch (node.kind) {
    case NodeKind::Sum: return sum_magnitude(node, values);
    case NodeKind::Product: {
      double total = 0.0;
      for (const auto& f : node.children) {
        auto m = log10_magnitude(f, values);
        if (!m) return std::nullopt;
        total += *m;
      }
      return total;
    }
    case NodeKind::Power: {
      auto e = real_finite_value(exponent_of(node), values);
      if (!e) return std::nullopt;
      auto base = log10_magnitude(base_of(node), values);
      if (!base) return std::nullopt;
      return *e * *base;
    }
    default:
      if (const ExprNode* arg = exp_argument(node)) {
        auto x = real_finite_value(*arg, values);
        if (!x) return std::nullopt;
        // Read from the argument alone: exp(1000) overflows, but its log10 is 1000 / 2.302585 =
        // 434.29.
        return *x / kLn10;
      }
      return log10_of_value(node, values);
  }
}

// Tells whether the number from log10_magnitude is settled despite the errors in the tree. It
// follows the same cases, so a change to one function usually needs the matching change in the
// other.
bool magnitude_known(const ExprNode& node, const ValueMap& values) {
  switch (node.kind) {
    case NodeKind::Sum:
      // A sum that cancels badly fails this test, and then needs both a magnitude and terms that
      // are settled themselves.
      if (well_determined(node, values)) return true;
      if (!log10_magnitude(node, values)) return false;
      for (const auto& t : node.children)
        if (!magnitude_known(t, values)) return false;
      return true;
    case NodeKind::Product:
      for (const auto& f : node.children)
        if (!magnitude_known(f, values)) return false;
      return true;
    case NodeKind::Power: {
      auto e = real_bounded(exponent_of(node), values);
      if (!e || !magnitude_known(base_of(node), values)) return false;
      double f = log10_magnitude(base_of(node), values).value_or(0.0);
      // An error in the exponent shifts the result by that error times the base's log10, counted
      // in decades. Half a decade is allowed, or 1e-9 of the whole magnitude if that is more. For
      // 10 ** 1000 with an exponent bound of 0.1 the shift is 0.1 and passes.
      return e->bound * std::fabs(f) <= std::fmax(1e-9 * std::fabs(e->value.re * f), 0.5);
    }
    default:
      if (const ExprNode* arg = exp_argument(node)) {
        auto x = real_bounded(*arg, values);
        if (!x) return false;
        // The same limit as for a power, after the argument and its bound are turned into decades.
        return x->bound / kLn10 <= std::fmax(1e-9 * std::fabs(x->value.re / kLn10), 0.5);
      }
      return well_determined(node, values);
  }
}

std::optional<double> sign_of(const ExprNode& node, const ValueMap& values) {
  switch (node.kind) {
    case NodeKind::Sum: {
      if (auto sign = usable_sign(node, values)) return sign;
      auto m = log10_magnitude(node, values);
      if (!m) return std::nullopt;
      for (const auto& t : node.children) {
        auto tm = log10_magnitude(t, values);
        // When the sum has no usable value, sum_magnitude hands back the top term's number
        // unchanged, so an exact comparison finds that term again. Its sign is the sign of the
        // sum: exp(1000) - 5 is positive.
        if (tm && *tm == *m) return sign_of(t, values);
      }
      return std::nullopt;
    }
    // Signs are multiplied without forming the product, so an overflow does not matter. One factor
    // without a sign leaves the product without one.
    case NodeKind::Product: {
      double sign = 1.0;
      for (const auto& f : node.children) {
        auto fs = sign_of(f, values);
        if (!fs) return std::nullopt;
        sign *= *fs;
      }
      return sign;
    }
    case NodeKind::Power: {
      auto base = sign_of(base_of(node), values);
      if (!base) return std::nullopt;
      if (*base > 0.0) return 1.0;
      auto e = eval_complex(exponent_of(node), values);
      // A negative base has a real sign only under a whole exponent, and then parity decides: -2
      // to the power 3 is negative. fmod gives -1 for an odd negative exponent, which also differs
      // from 0.
      if (!e || e->im != 0.0 || e->re != std::trunc(e->re)) return std::nullopt;
      return std::fmod(e->re, 2.0) == 0.0 ? 1.0 : -1.0;
    }
    default:
      // The argument is not evaluated. exp(-1000) underflows to 0, from which usable_sign could
      // read nothing.
      if (exp_argument(node)) return 1.0;
      return usable_sign(node, values);
  }
}

bool contains_log1p(const ExprNode& node) {
  if (node.kind == NodeKind::Call && node.func == ExprFunc::Log1p) return true;
  for (const auto& child : node.children)
    if (contains_log1p(child)) return true;
  return false;
}

std::optional<std::pair<double, double>> bounded_residual(const std::vector<ExprNode>& terms, const ValueMap& values,
                                                          std::string_view name, double x) {
  // The trial value x goes into a copy, so the caller's map keeps its own value for name.
  ValueMap at = values;
  at.set(name, x);
  double sum = 0.0, bound = 0.0;
  for (const auto& t : terms) {
    auto v = eval_bounded(t, at);
    if (!v || !std::isfinite(v->value.re) || v->value.im != 0.0) return std::nullopt;
    sum += v->value.re;
    bound += v->bound;
  }
  // The sum of the terms at x, with the sum of their bounds. A caller can tell a real difference
  // from noise by comparing the two: 0.001 with a bound of 0.01 may well be 0.
  return std::pair{sum, bound};
}

}  // namespace mk
