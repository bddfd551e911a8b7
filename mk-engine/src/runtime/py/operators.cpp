/*
 * Works out + - * / , unary minus and += by trying cases in a fixed order. The first three share
 * counted_step, which charges the work budget and answers plain numbers directly, then
 * general_step, which tries multiple-precision and symbolic operands, set difference, the numeric
 * tower and finally sequences. Each case answers None when it does not apply, while an error
 * counts as an answer and ends the search. Division has its own pair of fast and general steps. A
 * Fraction with a Float is turned into two Floats and sent through the public operator again.
 */
#include "py/operators.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "py/compare.h"
#include "py/convert.h"
#include "py/exact_arith.h"
#include "pympf/mpf.h"
#include "pympf/mpf_ops.h"
#include "pysym/symbolic_values.h"

namespace py {

using arith::complex_mul;
using arith::fraction_float_pair;
using arith::is_real;

namespace {

// A template argument of counted_step, so the direct path is compiled separately for each
// operator.
enum class Op : uint8_t { Add, Sub, Mul };

// The spelling is what the multiple-precision and symbolic steps select by, and what the
// unsupported-operand error reports.
const char* op_text(Op op) {
  switch (op) {
    case Op::Add: return "+";
    case Op::Sub: return "-";
    case Op::Mul: return "*";
  }
  return "";
}

// The pair as two Floats, for the restart of a Fraction-Float pair (neither conversion
// can fail: a Fraction beyond the double range reads as an infinity).
std::pair<Value, Value> as_floats(const Value& a, const Value& b) {
  return {Value(*value_to_float(a)), Value(*value_to_float(b))};
}

// x op y in 64 bits into r; false when it overflows.
bool small_int_result(int64_t x, int64_t y, Op op, int64_t& r) {
  switch (op) {
    case Op::Add: return !__builtin_add_overflow(x, y, &r);
    case Op::Sub: return !__builtin_sub_overflow(x, y, &r);
    case Op::Mul: return !__builtin_mul_overflow(x, y, &r);
  }
  return false;
}

// Overflow is not an error here: 1e308 * 10.0 answers infinity.
double float_result(double x, double y, Op op) {
  switch (op) {
    case Op::Add: return x + y;
    case Op::Sub: return x - y;
    case Op::Mul: return x * y;
  }
  return 0.0;
}

// On overflow r is discarded and the operation is repeated exactly, so 2^63 - 1 plus 1 answers
// 2^63 rather than wrapping.
PyResult small_int_step(int64_t x, int64_t y, Op op) {
  if (int64_t r; small_int_result(x, y, op, r)) return Value(r);
  const mpz_class a(static_cast<long>(x)), b(static_cast<long>(y));
  switch (op) {
    case Op::Add: return bigint_to_value(mpz_class(a + b));
    case Op::Sub: return bigint_to_value(mpz_class(a - b));
    case Op::Mul: return bigint_to_value(mpz_class(a * b));
  }
  return Value();
}

// The ceiling is applied to products alone, since a sum or difference is at most one bit longer
// than its longer operand.
PyResult bigint_step(const mpz_class& x, const mpz_class& y, Op op) {
  switch (op) {
    case Op::Add: return bigint_to_value(mpz_class(x + y));
    case Op::Sub: return bigint_to_value(mpz_class(x - y));
    case Op::Mul: {
      const std::size_t xb = arith::bit_length(x), yb = arith::bit_length(y);
      if (arith::product_may_exceed(xb, yb)) {
        // The product has xb + yb or xb + yb - 1 bits; only the first may be too many.
        if (xb + yb - 1 > arith::kExactBitCeiling + 1) return arith::integer_too_large();
        mpz_class p = x * y;
        if (arith::bit_length(p) > arith::kExactBitCeiling) return arith::integer_too_large();
        return bigint_to_value(std::move(p));
      }
      return bigint_to_value(mpz_class(x * y));
    }
  }
  return Value();
}

PyResult fraction_step(const mpq_class& x, const mpq_class& y, Op op) {
  switch (op) {
    case Op::Add: return new_fraction(x + y);
    case Op::Sub: return new_fraction(x - y);
    case Op::Mul:
      // Lengths are compared before common factors cancel, so a product can be refused even though
      // its reduced form would be small.
      if (arith::product_may_exceed(arith::bit_length(x.get_num()), arith::bit_length(y.get_num())) ||
          arith::product_may_exceed(arith::bit_length(x.get_den()), arith::bit_length(y.get_den()))) {
        return arith::fraction_too_large();
      }
      return new_fraction(x * y);
  }
  return Value();
}

// The numeric tower of + - * after the Mpf and symbolic steps: 64-bit integers, exact
// integers, complex numbers, exact rationals, then doubles. None when no numeric case
// applies; restart is set for a Fraction-Float pair.
std::optional<PyResult> numeric_step(const Value& a, const Value& b, Op op, bool& restart) {
  // The order sets the result's kind: pairs that can stay exact are taken before the doubles at
  // the end, which are left with cases such as a BigInt and a Float.
  if (a.is_small_int() && b.is_small_int()) return small_int_step(a.small_int(), b.small_int(), op);
  if (auto p = bigint_pair(a, b)) return bigint_step(p->x, p->y, op);
  if (auto p = complex_pair(a, b)) {
    const std::complex<double> &x = p->x, &y = p->y;
    switch (op) {
      case Op::Add: return Value::complex(x.real() + y.real(), x.imag() + y.imag());
      case Op::Sub: return Value::complex(x.real() - y.real(), x.imag() - y.imag());
      case Op::Mul: {
        const auto product = complex_mul(x, y);
        return Value::complex(product.real(), product.imag());
      }
    }
  }
  if (auto p = fraction_pair(a, b)) return fraction_step(p->x, p->y, op);
  // Only flagged here; general_step converts the pair and runs the whole operator again.
  if (fraction_float_pair(a, b)) {
    restart = true;
    return std::nullopt;
  }
  if (is_real(a) && is_real(b)) {
    // A conversion error is returned as an answer holding that error, not as None, so no later
    // case is tried.
    MK_TRY(x, value_to_float(a));
    MK_TRY(y, value_to_float(b));
    return Value(float_result(x, y, op));
  }
  return std::nullopt;
}

// The steps every counted operator takes first: the Mpf step, then the symbolic step.
std::optional<PyResult> mpf_or_symbolic(const Value& a, const Value& b, const char* op) {
  // None means that neither step claimed the pair.
  if (auto r = mpf_binary_op(a, b, op)) return r;
  return symbolic_binary_op(a, b, op);
}

// ---- Sequences -------------------------------------------------------------------------

std::vector<Value> elements_of(const Value& v) {
  // Takes a List, Set or Tuple and returns a copy. The read borrow ends on return, so callers can
  // compare elements or write to the same container without still holding it.
  if (v.is_list()) {
    ReadBorrow<ListData> r(v.list());
    return r.items();
  }
  if (v.is_set()) {
    ReadBorrow<SetData> r(v.set());
    return r.items();
  }
  const auto t = v.tuple();
  return std::vector<Value>(t.begin(), t.end());
}

// Both sides must be the same kind; a List with a Tuple answers None and ends as an unsupported
// operand.
std::optional<PyResult> concatenation(const Value& a, const Value& b) {
  if (a.is_str() && b.is_str()) {
    std::string s;
    s.reserve(a.str().size() + b.str().size());
    s.append(a.str()).append(b.str());
    return new_str(s);
  }
  if ((a.is_list() && b.is_list()) || (a.is_tuple() && b.is_tuple())) {
    // Both sides are copies, so moving elements out of the right one leaves the operand itself
    // unchanged.
    std::vector<Value> items = elements_of(a);
    std::vector<Value> right = elements_of(b);
    items.insert(items.end(), std::make_move_iterator(right.begin()),
                 std::make_move_iterator(right.end()));
    return a.is_list() ? new_list(std::move(items)) : new_tuple(std::move(items));
  }
  return std::nullopt;
}

// Left elements not equal to any right element, as a Set.
std::optional<PyResult> collection_difference(const Value& a, const Value& b) {
  // Lists are accepted as well as Sets, but not Tuples.
  if (!(a.is_list() || a.is_set()) || !(b.is_list() || b.is_set())) return std::nullopt;
  const std::vector<Value> left = elements_of(a);
  const std::vector<Value> right = elements_of(b);
  std::vector<Value> kept;
  // Each left element is compared with the right ones until one matches, so the cost grows with
  // the product of the two sizes.
  for (const Value& x : left) {
    bool found = false;
    for (const Value& y : right) {
      if (value_eq(x, y)) {
        found = true;
        break;
      }
    }
    if (!found) kept.push_back(x);
  }
  // A List on the left may repeat elements: [3, 1, 3, 2] - [1] keeps 3, 3, 2 and answers a Set of
  // 3 and 2.
  return new_set(unique_values(std::move(kept)));
}

// The largest text or list a repetition may make, in bytes; beyond it the result would
// not be allocated.
constexpr std::size_t kRepetitionBytes = std::size_t{1} << 28;

// The count may stand on either side. Tuples are not repeated and fall through to the
// unsupported-operand error.
std::optional<PyResult> repetition(const Value& a, const Value& b) {
  const Value* seq = nullptr;
  int64_t n = 0;
  if ((a.is_str() || a.is_list()) && b.is_int()) {
    seq = &a;
    n = b.as_int();
  } else if (a.is_int() && (b.is_str() || b.is_list())) {
    seq = &b;
    n = a.as_int();
  } else {
    return std::nullopt;
  }
  // A negative count acts as zero and gives an empty text or list.
  const std::size_t count = n > 0 ? static_cast<std::size_t>(n) : 0;
  if (seq->is_str()) {
    const std::string_view s = seq->str();
    // Dividing the limit avoids overflowing the product of size and count. A 3-byte text may be
    // repeated 268435456 / 3 = 89478485 times; the empty check keeps the divisor from being zero.
    if (!s.empty() && count > kRepetitionBytes / s.size()) return PyResult(overflow_error());
    std::string out;
    out.reserve(s.size() * count);
    for (std::size_t i = 0; i < count; ++i) out.append(s);
    return new_str(out);
  }
  const std::vector<Value> items = elements_of(*seq);
  // Counts the bytes of the Value slots, not of what they refer to. A list already larger than the
  // limit makes the quotient zero, so even a single copy is refused.
  if (!items.empty() && count > kRepetitionBytes / (items.size() * sizeof(Value))) {
    return PyResult(overflow_error());
  }
  std::vector<Value> out;
  out.reserve(items.size() * count);
  for (std::size_t i = 0; i < count; ++i) out.insert(out.end(), items.begin(), items.end());
  return new_list(std::move(out));
}

// + - * of operands that are not two plain numbers.
PyResult general_step(const Value& a, const Value& b, Op op) {
  const char* text = op_text(op);
  // Must come before numeric_step, which also accepts an Mpf but would work it out in doubles.
  if (auto r = mpf_or_symbolic(a, b, text)) return std::move(*r);
  if (op == Op::Sub) {
    if (auto r = collection_difference(a, b)) return std::move(*r);
  }
  bool restart = false;
  if (auto r = numeric_step(a, b, op, restart)) return std::move(*r);
  // Restarts once at most, since two Floats are answered on the direct path of counted_step. The
  // second run charges the work budget again.
  if (restart) {
    const auto [x, y] = as_floats(a, b);
    switch (op) {
      case Op::Add: return op_add(x, y);
      case Op::Sub: return op_sub(x, y);
      case Op::Mul: return op_mul(x, y);
    }
  }
  if (op == Op::Add) {
    if (auto r = concatenation(a, b)) return std::move(*r);
  }
  if (op == Op::Mul) {
    if (auto r = repetition(a, b)) return std::move(*r);
  }
  return unsupported_operand(text);
}

// Expects a Float, Int or Bool; an integer beyond 2^53 may be rounded.
double plain_double(const Value& v) {
  return v.is_float() ? v.as_float() : static_cast<double>(v.small_int());
}

// A counted + - *: two small integers that do not overflow, or two plain numbers, directly;
// anything else through the general step.
template <Op kOp>
PyResult counted_step(const Value& a, const Value& b) {
  // Charged before the operands are looked at, so the direct paths count too.
  MK_CHECK(work_check());
  if (a.is_small_int() && b.is_small_int()) {
    // A pair that overflows goes on to general_step and not to the doubles branch, which keeps
    // integer results exact.
    if (int64_t r; small_int_result(a.small_int(), b.small_int(), kOp, r)) return Value(r);
  } else if (a.is_plain_number() && b.is_plain_number()) {
    return Value(float_result(plain_double(a), plain_double(b), kOp));
  }
  return general_step(a, b, kOp);
}

}  // namespace

PyResult op_add(const Value& a, const Value& b) { return counted_step<Op::Add>(a, b); }
PyResult op_sub(const Value& a, const Value& b) { return counted_step<Op::Sub>(a, b); }
PyResult op_mul(const Value& a, const Value& b) { return counted_step<Op::Mul>(a, b); }

// ---- Division ----------------------------------------------------------------------------

namespace arith {

// Divides by the larger part of the divisor first, so that c*c + d*d, which could overflow, is not
// formed. For (1+2i) / (3+4i), r = 0.75 and den = 6.25, giving 0.44 + 0.08i.
Result<std::complex<double>> complex_div(std::complex<double> dividend,
                                         std::complex<double> divisor) {
  const double a = dividend.real(), b = dividend.imag();
  const double c = divisor.real(), d = divisor.imag();
  if (std::fabs(c) >= std::fabs(d)) {
    // c is the larger part here, so a zero c means that d is zero as well.
    if (c == 0.0) return zero_division_error();
    const double r = d / c;
    const double den = c + d * r;
    return std::complex<double>((a + b * r) / den, (b - a * r) / den);
  }
  if (std::fabs(d) >= std::fabs(c)) {
    const double r = c / d;
    const double den = c * r + d;
    return std::complex<double>((a * r + b) / den, (b * r - a) / den);
  }
  // Reached when a part of the divisor is NaN, because both comparisons above are then false.
  const double nan = std::nan("");
  return std::complex<double>(nan, nan);
}

}  // namespace arith

namespace {

PyResult truediv_general(const Value& a, const Value& b) {
  if (auto r = mpf_or_symbolic(a, b, "/")) return std::move(*r);
  if (auto p = complex_pair(a, b)) {
    MK_TRY(q, arith::complex_div(p->x, p->y));
    return Value::complex(q.real(), q.imag());
  }
  if (auto p = fraction_pair(a, b)) {
    const mpq_class &x = p->x, &y = p->y;
    if (sgn(y) == 0) return zero_division_error();
    // Dividing multiplies crosswise, x's numerator by y's denominator and x's denominator by y's
    // numerator, so those are the pairs measured.
    if (arith::product_may_exceed(arith::bit_length(x.get_num()), arith::bit_length(y.get_den())) ||
        arith::product_may_exceed(arith::bit_length(x.get_den()), arith::bit_length(y.get_num()))) {
      return arith::fraction_too_large();
    }
    return new_fraction(mpq_class(x / y));
  }
  if (fraction_float_pair(a, b)) {
    // Two Floats take the direct path of op_truediv, which also catches a Fraction divisor that
    // converts to 0.0.
    const auto [x, y] = as_floats(a, b);
    return op_truediv(x, y);
  }
  if (auto p = bigint_pair(a, b)) {
    const mpz_class &x = p->x, &y = p->y;
    if (sgn(y) == 0) return zero_division_error();
    // Works from the exact integers because either alone may lie outside the double range while
    // the quotient does not, as in 10**400 / 10**399. Both signs are flipped when needed to keep
    // the denominator positive.
    const double q = sgn(y) < 0 ? rational_to_double(mpz_class(-x), mpz_class(-y)) : rational_to_double(x, y);
    if (std::isinf(q)) return overflow_error();
    return Value(q);
  }
  if (is_real(a) && is_real(b)) {
    // The divisor is converted and tested first, so a zero divisor is reported ahead of an error
    // in converting the dividend.
    MK_TRY(y, value_to_float(b));
    if (y == 0.0) return zero_division_error();
    MK_TRY(x, value_to_float(a));
    return Value(x / y);
  }
  return unsupported_operand("/");
}

}  // namespace

PyResult op_truediv(const Value& a, const Value& b) {
  MK_CHECK(work_check());
  // Two small integers divide as doubles too: 1 / 2 is 0.5.
  if (a.is_plain_number() && b.is_plain_number()) {
    const double y = plain_double(b);
    if (y == 0.0) return zero_division_error();
    return Value(plain_double(a) / y);
  }
  return truediv_general(a, b);
}

// ---- Unary minus and += ------------------------------------------------------------------

PyResult op_neg(const Value& a) {
  switch (a.kind()) {
    case Kind::Bool: return Value(a.as_bool() ? int64_t{-1} : int64_t{0});
    case Kind::Int:
      // 2^63 has no 64-bit form, so this one negation is done as an exact integer.
      if (a.as_int() == INT64_MIN) return bigint_to_value(-mpz_class(static_cast<long>(INT64_MIN)));
      return Value(-a.as_int());
    case Kind::BigInt: return bigint_to_value(mpz_class(-a.bigint()));
    case Kind::Float: return Value(-a.as_float());
    case Kind::Complex: return Value::complex(-a.re(), -a.im());
    case Kind::Fraction: return new_fraction(mpq_class(-a.fraction()));
    case Kind::Sym: return within_algebra_limits([&]() -> PyResult { return expr_to_value(make_neg(sym_expr(a))); });
    case Kind::Poly: return poly_to_value(poly_neg(poly_of(a)));
    case Kind::Mpf: {
      const mpfr_srcptr x = mpf_of(a);
      // The copy has the operand's own precision, so negating loses nothing; the rounding happens
      // in the conversion to double, and the answer is a Float.
      MpfNum negated(mpfr_get_prec(x));
      mpfr_neg(negated.get(), x, MPFR_RNDN);
      return Value(mpf_to_f64(negated.get()));
    }
    default: return unsupported_operand("unary -");
  }
}

PyResult op_iadd(const Value& a, const Value& b) {
  if (a.is_list() && (b.is_list() || b.is_tuple())) {
    // Copied before the write borrow is taken, so a += a does not need to read and write one list
    // at the same time.
    std::vector<Value> added = elements_of(b);
    WriteBorrow<ListData> w(a.list());
    w.items().insert(w.items().end(), std::make_move_iterator(added.begin()),
                     std::make_move_iterator(added.end()));
    return a;
  }
  // A List with anything but a List or Tuple on the right also comes here and is treated as plain
  // +.
  return op_add(a, b);
}

}  // namespace py
