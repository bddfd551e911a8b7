#pragma once
// The numeric formula trees of the model data: conditions, equations, output expressions and
// relation forms. Built once when the model is read, read-only afterwards.
#include <cstdint>
#include <string>
#include <vector>

#include "json/value.h"
#include "util/or_error.h"

namespace mk {

enum class ExprFunc : std::uint8_t {
  Sin, Cos, Tan, Asin, Acos, Atan, Exp, Expm1, Log, Log1p, Abs, Sinh, Cosh, Tanh, LambertW0, LambertWm1
};

struct ExprNode {
  enum class Kind : std::uint8_t { Const, Ratio, ComplexConst, Var, Sum, Product, Power, Call };

  Kind kind = Kind::Const;
  double a = 0.0;  // Const: the value; Ratio: the numerator; ComplexConst: the real part
  double b = 0.0;  // Ratio: the denominator; ComplexConst: the imaginary part
  std::string name;               // Var
  std::vector<ExprNode> children; // Sum and Product: terms; Power: base, exponent; Call: arguments
  ExprFunc func = ExprFunc::Sin;  // Call

  static ExprNode constant(double x) { return with(Kind::Const, x); }
  static ExprNode ratio(double p, double q) { return with(Kind::Ratio, p, q); }
  static ExprNode complex(double re, double im) { return with(Kind::ComplexConst, re, im); }
  static ExprNode var(std::string n) {
    ExprNode e = with(Kind::Var);
    e.name = std::move(n);
    return e;
  }
  static ExprNode sum(std::vector<ExprNode> terms) { return with_children(Kind::Sum, std::move(terms)); }
  static ExprNode product(std::vector<ExprNode> factors) { return with_children(Kind::Product, std::move(factors)); }
  static ExprNode power(ExprNode base, ExprNode exponent);
  static ExprNode call(ExprFunc f, std::vector<ExprNode> args) {
    ExprNode e = with_children(Kind::Call, std::move(args));
    e.func = f;
    return e;
  }

  bool operator==(const ExprNode&) const = default;

 private:
  static ExprNode with(Kind k, double a = 0.0, double b = 0.0) {
    ExprNode e;
    e.kind = k, e.a = a, e.b = b;
    return e;
  }
  static ExprNode with_children(Kind k, std::vector<ExprNode> children) {
    ExprNode e = with(k);
    e.children = std::move(children);
    return e;
  }
};

OrError<ExprNode> read_expr(const json::Value& node);
// A JSON array of nodes ("bad list" otherwise); the first failing element ends the read.
OrError<std::vector<ExprNode>> read_expr_list(const json::Value& list);

}  // namespace mk
