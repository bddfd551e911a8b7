// The arithmetic operators over every value kind: + - * / // % unary minus, +=, and **.
// Operands are borrowed; each answers a new value or the error that stopped it, and an
// error leaves both operands unchanged. + - * / count work against the thread's budget.
#pragma once

#include <utility>

#include "py/power.h"
#include "py/value.h"

namespace py {

PyResult op_add(const Value& a, const Value& b);
PyResult op_sub(const Value& a, const Value& b);
PyResult op_mul(const Value& a, const Value& b);
PyResult op_truediv(const Value& a, const Value& b);
PyResult op_floordiv(const Value& a, const Value& b);
PyResult op_mod(const Value& a, const Value& b);
PyResult op_neg(const Value& a);
// a += b: a List extended in place by a List or Tuple (answering the same List), else a + b.
PyResult op_iadd(const Value& a, const Value& b);

// Floor quotient and remainder of doubles with the remainder's sign the divisor's;
// ZeroDivision for a zero divisor.
Result<std::pair<double, double>> float_divmod(double x, double y);

}  // namespace py
