// Writing expressions in tests as formulas: each operator goes through the canonical
// constructor it stands for, so `x*x + 1` is make_add(make_mul(x, x), 1).
#pragma once

#include <gtest/gtest.h>

#include <span>
#include <string>

#include "sym/canonical.h"
#include "sym/printer.h"

namespace symtest {

using sym::Expr;

struct S {
  Expr e;
  S(Expr x) : e(std::move(x)) {}
  S(int n) : e(Expr::integer(n)) {}
  S(double) = delete;  // catches a <cmath> function picked instead of the symbolic one
  S(const mpz_class& n) : e(Expr::rational(mpq_class(n))) {}
  operator const Expr&() const { return e; }
};

inline S q(long n, long d) { return Expr::rational(mpq_class(n, d)); }
inline S var(const char* name) { return Expr::symbol(name); }
inline S pi() { return Expr::pi(); }
inline S E() { return Expr::e(); }
inline S zoo() { return Expr::zoo(); }
inline S nan() { return Expr::nan(); }

inline S operator+(const S& a, const S& b) { return sym::add2(a.e, b.e); }
inline S operator-(const S& a, const S& b) { return sym::sub(a.e, b.e); }
inline S operator*(const S& a, const S& b) { return sym::mul2(a.e, b.e); }
inline S operator/(const S& a, const S& b) { return sym::div(a.e, b.e); }
inline S operator-(const S& a) { return sym::make_neg(a.e); }
inline S pow(const S& a, const S& b) { return sym::make_pow(a.e, b.e); }
// With an integer operand the standard library's pow template would match exactly and
// give a double; these keep such calls symbolic.
inline S pow(int a, const S& b) { return pow(S(a), b); }
inline S pow(const S& a, int b) { return pow(a, S(b)); }
inline S pow(int a, int b) { return pow(S(a), S(b)); }
inline S sqrt(const S& a) { return sym::make_sqrt(a.e); }
inline S sqrt(int a) { return sqrt(S(a)); }

#define SYMTEST_FUNC(fname, kind)                                                  \
  inline S fname(const S& a) { return sym::make_func(sym::FuncKind::kind, a.e); } \
  inline S fname(int a) { return fname(S(a)); }
SYMTEST_FUNC(sin, Sin)
SYMTEST_FUNC(cos, Cos)
SYMTEST_FUNC(tan, Tan)
SYMTEST_FUNC(sec, Sec)
SYMTEST_FUNC(csc, Csc)
SYMTEST_FUNC(cot, Cot)
SYMTEST_FUNC(asin, Asin)
SYMTEST_FUNC(acos, Acos)
SYMTEST_FUNC(atan, Atan)
SYMTEST_FUNC(sinh, Sinh)
SYMTEST_FUNC(cosh, Cosh)
SYMTEST_FUNC(tanh, Tanh)
SYMTEST_FUNC(exp, Exp)
SYMTEST_FUNC(log, Log)
SYMTEST_FUNC(Abs, Abs)
#undef SYMTEST_FUNC

inline std::string text(const S& a) { return sym::format_expr(a.e); }

// The symbols the tests write their formulas in.
inline const S x = var("x"), y = var("y"), z = var("z"), a = var("a"), b = var("b");

// An expression and the text a test expects of it.
struct ExprText {
  S e;
  const char* want;
};

// Checks the text `of` gives of each row's expression.
template <class Of>
void check_texts(std::span<const ExprText> rows, Of of) {
  int row = 0;
  for (const ExprText& r : rows) EXPECT_EQ(of(r.e), r.want) << "row " << row++ << ": " << text(r.e);
}

// The node structure, to check a form the printer would hide: Rational(1/2), Symbol(x),
// Pow(b, e), Mul[...], Add[...], Func:sin(...), Pi, E, Zoo, Nan.
std::string shape(const Expr& x);

}  // namespace symtest
