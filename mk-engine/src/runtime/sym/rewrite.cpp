/*
 * Searches expression trees, substitutes in them and expands them. Substitution and expansion
 * rebuild each node through the canonical constructors, so like terms collect and powers merge on
 * the way up. Both ask over_limits at every node and return nan once it reports the limit passed,
 * which cuts the remaining work short.
 */
#include "sym/rewrite.h"

#include <algorithm>

#include "sym/canonical.h"
#include "sym/limits.h"

namespace sym {

bool expr_has(const Expr& x, const Expr& sought) {
  return any_node(x, [&sought](const Expr& n) { return expr_eq(n, sought); });
}

namespace {
std::vector<Expr> each_substituted(std::span<const Expr> xs, const SubsPairs& pairs) {
  std::vector<Expr> out;
  out.reserve(xs.size());
  for (const Expr& x : xs) out.push_back(subs_expr(x, pairs));
  return out;
}
}  // namespace

Expr subs_expr(const Expr& x, const SubsPairs& pairs) {
  if (over_limits()) return Expr::nan();  // the entry is refused: the rest of the walk is moot
  switch (x.kind()) {
    // A replacement is returned without being walked itself, so swapping x and y with two pairs
    // works.
    case ExprKind::Symbol:
      for (const auto& [name, replacement] : pairs)
        if (name == x.name()) return replacement;
      return x;
    case ExprKind::Add: return make_add(each_substituted(x.args(), pairs));
    case ExprKind::Mul: return make_mul(each_substituted(x.args(), pairs));
    case ExprKind::Pow: return make_pow(subs_expr(x.base(), pairs), subs_expr(x.exponent(), pairs));
    case ExprKind::Func: return make_func(x.func(), subs_expr(x.arg(), pairs));
    default: return x;
  }
}

namespace {

// For anything but a sum the span points at x itself, so x must outlive it.
std::span<const Expr> terms_of(const Expr& x) { return x.is(ExprKind::Add) ? x.args() : std::span<const Expr>(&x, 1); }

class Expansion {
 public:
  Expr expand(const Expr& x) {
    if (over_limits()) return Expr::nan();  // the entry is refused: the rest of the walk is moot
    switch (x.kind()) {
      case ExprKind::Add: {
        std::vector<Expr> terms;
        terms.reserve(x.args().size());
        for (const Expr& t : x.args()) terms.push_back(expand(t));
        return make_add(std::move(terms));
      }
      case ExprKind::Mul: {
        Expr acc = Expr::integer(1);
        for (const Expr& f : x.args()) acc = multiply(acc, expand(f));
        return acc;
      }
      case ExprKind::Pow: return power(expand(x.base()), x.exponent());
      case ExprKind::Func: return make_func(x.func(), expand(x.arg()));
      default: return x;
    }
  }

  Expr multiply(const Expr& a, const Expr& b) {
    std::span<const Expr> ta = terms_of(a), tb = terms_of(b);
    // One step per product before any is made, so a count beyond the entry's steps is refused
    // at once; each product's nodes and comparisons count besides.
    if (!spend(ta.size() * tb.size())) return Expr::nan();
    std::vector<Expr> out;
    // The reservation is capped at 65536 entries; a longer list grows as its products are made.
    out.reserve(std::min(ta.size() * tb.size(), size_t{1} << 16));
    for (const Expr& x : ta)
      for (const Expr& y : tb) {
        if (over_limits()) return Expr::nan();
        out.push_back(mul2(x, y));
      }
    return make_add(std::move(out));
  }

 private:
  Expr power(Expr base, const Expr& p) {
    // Each round collects like terms before the next: for (x + 1)**3 the rounds make 2, 4 and 6
    // products.
    if (base.is(ExprKind::Add) && p.is_integer() && sgn(p.rational()) > 0 && p.rational() <= 64) {
      Expr acc = Expr::integer(1);
      for (unsigned long n = p.rational().get_num().get_ui(); n > 0; --n) acc = multiply(acc, base);
      return acc;
    }
    return make_pow(std::move(base), p);
  }
};

}  // namespace

Expr expand_expr(const Expr& x) { return Expansion().expand(x); }

// The operands are taken as they are: only their top-level terms are multiplied, and nothing
// inside them is expanded first.
Expr expand_mul(const Expr& a, const Expr& b) { return Expansion().multiply(a, b); }

}  // namespace sym
