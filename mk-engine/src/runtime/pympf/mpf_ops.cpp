/*
 * Computes +, -, *, / and powers where at least one operand is an Mpf, and returns the result as a
 * double. mpf_binary_op converts both operands with value_to_mpf, works at kMpfArithBits and
 * rounds to a double last. Decimal reading and mpfr_pow run under a ConstantsBorrow, which builds
 * the thread's constants at first use and must not be nested.
 */
#include "pympf/mpf_ops.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace py {

namespace {

// The thread's table, borrowed exclusively for one decimal reading or one power.
struct ConstantsCell {
  std::optional<MpfConstants> table;
  bool borrowed = false;
};

thread_local ConstantsCell constants_cell;

class ConstantsBorrow {
 public:
  ConstantsBorrow() {
    if (constants_cell.borrowed) BorrowState::borrow_conflict();
    constants_cell.borrowed = true;
    if (!constants_cell.table) constants_cell.table.emplace();
  }
  ~ConstantsBorrow() { constants_cell.borrowed = false; }
  ConstantsBorrow(const ConstantsBorrow&) = delete;
  ConstantsBorrow& operator=(const ConstantsBorrow&) = delete;
};

PyError unsupported_operands(std::string_view op) {
  return type_error("unsupported operand type(s) for " + std::string(op));
}

PyError complex_power() { return unsupported_error("a complex power (mpc) of a negative mpf"); }

MpfNum arith_number() { return MpfNum(kMpfArithBits); }

// x to the integer power n by repeated squaring and multiplication, each step rounded
// at the arithmetic precision; a negative n gives the quotient of 1 by x to the -n.
MpfNum integer_power(mpfr_srcptr x, int64_t n) {
  MpfNum result = arith_number(), base = arith_number();
  mpfr_set_ui(result.get(), 1, MPFR_RNDN);
  mpfr_set(base.get(), x, MPFR_RNDN);
  // For n = 5 the bits 101 multiply in x and x**4. The caller keeps |n| below 1e9, so -n cannot
  // overflow.
  uint64_t e = n < 0 ? uint64_t(-n) : uint64_t(n);
  while (e) {
    if (e & 1) mpfr_mul(result.get(), result.get(), base.get(), MPFR_RNDN);
    e >>= 1;
    if (e) mpfr_mul(base.get(), base.get(), base.get(), MPFR_RNDN);
  }
  if (n < 0) mpfr_ui_div(result.get(), 1, result.get(), MPFR_RNDN);
  return result;
}

Result<double> power(mpfr_srcptr x, mpfr_srcptr y) {
  // Integer exponents come first because only this path gives a negative x a real result; x**0 is
  // 1 here even for a NaN x.
  if (mpfr_number_p(y) && mpfr_integer_p(y)) {
    double yd = mpf_to_f64(y);
    if (std::fabs(yd) < 1e9) {
      auto n = int64_t(yd);
      if (mpfr_zero_p(x) && n < 0) return zero_division_error();
      return mpf_to_f64(integer_power(x, n).get());
    }
  }
  if (mpfr_nan_p(x) || (mpfr_sgn(x) > 0 && !mpfr_zero_p(x))) {
    // Taken after the operands are converted, since reading a big integer borrows the table too.
    ConstantsBorrow borrow;
    MpfNum result = arith_number();
    mpfr_pow(result.get(), x, y, MPFR_RNDN);
    return mpf_to_f64(result.get());
  }
  if (mpfr_zero_p(x) && !mpfr_signbit(x)) {
    if (mpfr_nan_p(y) || mpfr_sgn(y) > 0) return 0.0;
    if (mpfr_sgn(y) < 0) return zero_division_error();
    return 1.0;
  }
  return complex_power();
}

}  // namespace

// 64 bits beyond the arithmetic precision, 181 in all, so that later requests at lower precision
// can be met from MPFR's cache.
MpfConstants::MpfConstants() : log2(kMpfArithBits + 64) {
  mpfr_const_log2(log2.get(), MPFR_RNDN);
}

// The table sits in a thread_local cell, so this runs when the thread ends and frees that thread's
// MPFR caches.
MpfConstants::~MpfConstants() { mpfr_free_cache2(MPFR_FREE_LOCAL_CACHE); }

bool mpf_constants_built() { return constants_cell.table.has_value(); }

MpfNum mpf_from_decimal(std::string_view text, mpfr_prec_t bits) {
  ConstantsBorrow borrow;
  MpfNum out(bits);
  std::string s(text);
  char* end = nullptr;
  mpfr_strtofr(out.get(), s.c_str(), &end, 10, MPFR_RNDN);
  // end stops at the first character not read, so 1.5x gives NaN; an empty text needs its own
  // test, because end then already equals the end of s.
  if (s.empty() || end != s.c_str() + s.size()) mpfr_set_nan(out.get());
  return out;
}

std::optional<PyResult> mpf_binary_op(const Value& left, const Value& right, std::string_view op) {
  if (!left.is_mpf() && !right.is_mpf()) return std::nullopt;
  if (left.is_complex() || right.is_complex()) return std::nullopt;
  auto x = value_to_mpf(left);
  auto y = value_to_mpf(right);
  if (!x || !y) return PyResult(unsupported_operands(op));
  if (op.size() > 1) {
    Result<double> r = power(x->get(), y->get());
    if (!r.ok()) return PyResult(std::move(r).error());
    return PyResult(Value(*r));
  }
  MpfNum result = arith_number();
  switch (op.empty() ? '\0' : op[0]) {
    case '+': mpfr_add(result.get(), x->get(), y->get(), MPFR_RNDN); break;
    case '-': mpfr_sub(result.get(), x->get(), y->get(), MPFR_RNDN); break;
    case '*': mpfr_mul(result.get(), x->get(), y->get(), MPFR_RNDN); break;
    case '/':
      // mpfr_div would give an infinity or NaN here instead of failing.
      if (mpfr_zero_p(y->get())) return PyResult(zero_division_error());
      mpfr_div(result.get(), x->get(), y->get(), MPFR_RNDN);
      break;
    default: return PyResult(unsupported_operands(op));
  }
  return PyResult(Value(mpf_to_f64(result.get())));
}

}  // namespace py
