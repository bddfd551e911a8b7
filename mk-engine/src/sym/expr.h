// Symbolic expressions and polynomials as the runtime holds them.
//
// Only what the value runtime needs is declared here; the symbolic algebra (canonical
// constructors, printer, differentiation, parser) fills these types in.
#pragma once

#include <gmpxx.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "py/value.h"

namespace sym {

enum class ExprKind : uint8_t { Rational, Pi, E, Symbol, Add, Mul, Pow, Func, Zoo, Nan };

struct Expr;
using ExprRef = std::shared_ptr<const Expr>;

// Shared and immutable once built.
struct Expr {
  ExprKind kind = ExprKind::Rational;
  mpq_class rational;           // for Rational
  std::string name;             // for Symbol
  std::vector<ExprRef> args;    // terms, factors, base and exponent, function argument
};

// The payload of a Sym value.
struct SymData : py::Shared {
  ExprRef expr;
  explicit SymData(ExprRef e) : expr(std::move(e)) {}
};

// A polynomial in one generator with exact rational coefficients, lowest power first,
// no trailing zeros (none for the zero polynomial). `irrational` is present when some
// coefficient is not rational; only the degree is then available.
struct Poly {
  std::shared_ptr<const std::string> generator;
  std::vector<mpq_class> coeffs;
  std::optional<std::shared_ptr<const std::vector<ExprRef>>> irrational;
};

// The payload of a Poly value.
struct PolyData : py::Shared {
  Poly poly;
  explicit PolyData(Poly p) : poly(std::move(p)) {}
};

}  // namespace sym
