// The symbolic expression: an immutable tree whose nodes are shared by plain (non-atomic)
// reference counts, so an expression and everything it shares stays on the thread that
// built it.
//
// Sums, products, powers and function applications are made only by the canonical
// constructors (canonical.h, power.cpp, functions.cpp); the raw builders below are for
// those constructors and for parts that are canonical by construction.
#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sym {

// The order is the first key of the total order.
enum class ExprKind : uint8_t { Rational, Pi, E, Symbol, Add, Mul, Pow, Func, Zoo, Nan };

enum class FuncKind : uint8_t { Sin, Cos, Tan, Sec, Csc, Cot, Asin, Acos, Atan, Sinh, Cosh, Tanh, Exp, Log, Abs };
inline constexpr int kFuncKindCount = 15;

// "sin", "cos", ..., "log", "Abs".
std::string_view func_name(FuncKind k);
// The function of that name (matched by length, then bytes), or none.
std::optional<FuncKind> func_named(std::string_view name);

namespace detail {
struct Node;
}

class Expr {
 public:
  // Leaves.
  static Expr rational(mpq_class q);  // q must be canonical (lowest terms)
  static Expr integer(long n);
  static Expr symbol(std::string name);
  static Expr pi() noexcept { return Expr(ExprKind::Pi); }
  static Expr e() noexcept { return Expr(ExprKind::E); }
  static Expr zoo() noexcept { return Expr(ExprKind::Zoo); }
  static Expr nan() noexcept { return Expr(ExprKind::Nan); }

  // Raw builders: no rule is applied; the caller keeps the canonical form. Nesting beyond
  // kMaxNesting levels, a size beyond kMaxExprSize, and a node beyond the entry's work or
  // held bytes are refused (nan, the thread marked; limits.h).
  static Expr raw_add(std::vector<Expr> terms);
  static Expr raw_mul(std::vector<Expr> factors);
  static Expr raw_pow(Expr base, Expr exponent);
  static Expr raw_func(FuncKind k, Expr argument);

  Expr(const Expr& o) noexcept;
  Expr(Expr&& o) noexcept : n_(o.n_), k_(o.k_) { o.n_ = nullptr; }
  Expr& operator=(const Expr& o) noexcept;
  Expr& operator=(Expr&& o) noexcept;
  ~Expr();

  ExprKind kind() const noexcept { return k_; }
  bool is(ExprKind k) const noexcept { return k_ == k; }
  bool is_rational() const noexcept { return k_ == ExprKind::Rational; }
  bool is_rational_zero() const noexcept;
  bool is_rational_one() const noexcept;
  // A Rational whose denominator is 1.
  bool is_integer() const noexcept;
  bool is_func(FuncKind k) const noexcept;

  const mpq_class& rational() const noexcept;  // Rational
  const std::string& name() const noexcept;     // Symbol
  std::span<const Expr> args() const noexcept;  // Add terms, Mul factors
  const Expr& base() const noexcept;            // Pow
  const Expr& exponent() const noexcept;        // Pow
  FuncKind func() const noexcept;               // Func
  const Expr& arg() const noexcept;             // Func

  // Levels of nesting: 1 for a leaf.
  uint32_t depth() const noexcept;
  // The size of limits.h: nodes counted as a tree, plus the words of digits and names.
  uint64_t size() const noexcept;

  // Both hold the same shared node (always false for the node-less constants).
  bool same_node(const Expr& o) const noexcept { return n_ != nullptr && n_ == o.n_; }

 private:
  explicit Expr(ExprKind k) noexcept : n_(nullptr), k_(k) {}
  static Expr compound(ExprKind k, FuncKind f, std::vector<Expr> kids);
  Expr(ExprKind k, detail::Node* n) noexcept : n_(n), k_(k) {}
  detail::Node* n_;
  ExprKind k_;
};

// ---- Order, equality, symbols -------------------------------------------------------------
// The total order: the kind first, then rationals by value, names by bytes, elements
// lexicographically (a proper prefix first), powers by base then exponent, functions by code
// then argument. Negative, zero or positive.
int expr_cmp(const Expr& a, const Expr& b);
// Structural equality: exactly when expr_cmp is zero.
bool expr_eq(const Expr& a, const Expr& b);
struct ExprLess {
  bool operator()(const Expr& a, const Expr& b) const { return expr_cmp(a, b) < 0; }
};

inline Expr clone_expr(const Expr& x) { return x; }

// Whether `pred` holds for x or for any node below it, depth first.
template <class Pred>
bool any_node(const Expr& x, const Pred& pred) {
  if (pred(x)) return true;
  switch (x.kind()) {
    case ExprKind::Add:
    case ExprKind::Mul:
      for (const Expr& a : x.args())
        if (any_node(a, pred)) return true;
      return false;
    case ExprKind::Pow: return any_node(x.base(), pred) || any_node(x.exponent(), pred);
    case ExprKind::Func: return any_node(x.arg(), pred);
    default: return false;
  }
}

// Appends the names of the symbols in x not yet listed, in depth-first order.
void free_symbols(const Expr& x, std::vector<std::string>& names);
bool is_constant_expr(const Expr& x);
// Whether a symbol of that name occurs in x.
bool has_symbol(const Expr& x, std::string_view name);

// n/d reduced, from machine integers.
mpq_class rational_from_ints(int64_t n, uint64_t d);

// The rational coefficient and the rest of a term: c*rest for a product led by a rational c;
// (r, 1) for a rational r; (1, term) otherwise.
std::pair<mpq_class, Expr> split_coefficient(const Expr& term);
// Whether x reads as negative: a negative coefficient, or a sum whose first non-rational
// term has one.
bool has_negative_sign(const Expr& x);

}  // namespace sym
