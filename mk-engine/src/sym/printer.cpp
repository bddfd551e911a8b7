/*
 * Writes expressions as text, with the fewest brackets its rules allow. append_expr chooses by
 * kind and hands sums, products and powers to helpers, which come back to it through format_expr
 * for their parts. Sums are reordered for reading, higher degree first, without touching the
 * expression itself. Products are split into a numerator and a denominator, and brackets are
 * decided where a part is placed, not by the part.
 */
#include "sym/printer.h"

#include <algorithm>

#include "sym/canonical.h"

namespace sym {

namespace {

// The sign sits in the numerator and a denominator of 1 is dropped: -3/4 gives "-3/4", 5/1 gives
// "5".
void append_rational(std::string& out, const mpq_class& q) {
  out += q.get_num().get_str();
  if (q.get_den() != 1) {
    out += '/';
    out += q.get_den().get_str();
  }
}

void append_join(std::string& out, const std::vector<std::string>& parts) {
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i) out += '*';
    out += parts[i];
  }
}

// Higher degree first; at equal degree a bare rational after everything else.
bool precedes(const mpq_class& degree_a, bool rational_a, const mpq_class& degree_b, bool rational_b) {
  if (int c = cmp(degree_a, degree_b)) return c > 0;
  // False for two bare rationals, as the sort needs a strict order. At degree 0, sin(x) comes
  // before 3.
  return !rational_a && rational_b;
}

// The order of term_precedes, with each term's degree computed once.
std::vector<const Expr*> shown_order(std::span<const Expr> terms) {
  struct Keyed {
    mpq_class degree;
    bool bare_rational;
    const Expr* term;
  };
  std::vector<Keyed> keyed;
  keyed.reserve(terms.size());
  for (const Expr& t : terms) keyed.push_back({term_degree(t), t.is_rational(), &t});
  // Stable, so terms that tie keep the order they have in the sum. The pointers returned refer to
  // the caller's terms, which must outlive them.
  std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
    return precedes(a.degree, a.bare_rational, b.degree, b.bare_rational);
  });
  std::vector<const Expr*> order;
  order.reserve(keyed.size());
  for (const Keyed& k : keyed) order.push_back(k.term);
  return order;
}

// A term that starts with a minus gives its sign to the separator: 3, x**2 and -2*x are written
// "x**2 - 2*x + 3".
void append_sum(std::string& out, const Expr& x) {
  const std::vector<const Expr*> terms = shown_order(x.args());
  for (size_t i = 0; i < terms.size(); ++i) {
    std::string t = format_expr(*terms[i]);
    if (i == 0)
      out += t;
    else if (!t.empty() && t[0] == '-')
      out.append(" - ").append(t, 1);
    else
      out.append(" + ").append(t);
  }
}

// Example: -3/4 * x * y**(-2) has c = -3/4, x above and y**2 below, and is written
// "-3*x/(4*y**2)".
void append_product(std::string& out, const Expr& x) {
  std::span<const Expr> factors = x.args();
  mpq_class c = 1;
  // A rational coefficient is looked for only in first place, so the product must have at least
  // one factor.
  if (factors[0].is_rational()) {
    c = factors[0].rational();
    factors = factors.subspan(1);
  }
  std::vector<Expr> above, below;
  for (const Expr& f : factors) {
    // A power with a negative rational exponent moves below the line with its exponent negated; a
    // symbolic exponent stays above.
    if (f.is(ExprKind::Pow) && f.exponent().is_rational() && sgn(f.exponent().rational()) < 0)
      below.push_back(make_pow(f.base(), Expr::rational(-f.exponent().rational())));
    else
      above.push_back(f);
  }
  std::vector<std::string> numerator, denominator;
  const mpz_class magnitude = abs(c.get_num());
  // A magnitude of 1 is left out unless nothing else stands above: -x/2 needs no 1, but 1/(x*y)
  // does.
  if (magnitude != 1 || above.empty()) numerator.push_back(magnitude.get_str());
  for (const Expr& f : above) numerator.push_back(factor_text(f));
  if (c.get_den() != 1) denominator.push_back(c.get_den().get_str());
  for (const Expr& f : below) denominator.push_back(factor_text(f));

  if (sgn(c) < 0) out += '-';
  append_join(out, numerator);
  if (denominator.empty()) return;
  out += '/';
  // A single denominator needs no brackets here, since factor_text already brackets a sum. Several
  // do: without them a/b*c would read as (a/b)*c.
  if (denominator.size() == 1) {
    out += denominator[0];
    return;
  }
  out += '(';
  append_join(out, denominator);
  out += ')';
}

void append_power(std::string& out, const Expr& x) {
  const Expr& b = x.base();
  const Expr& e = x.exponent();
  std::string base;
  // Bases that would bind wrongly before ** are bracketed: sums, products, powers, and below also
  // negative numbers and fractions, as in (-2)**x and (1/2)**x.
  if (b.is(ExprKind::Add) || b.is(ExprKind::Mul) || b.is(ExprKind::Pow))
    base = "(" + format_expr(b) + ")";
  else if (b.is_integer() && sgn(b.rational()) >= 0)
    base = b.rational().get_str();
  else if (b.is_rational())
    base = "(" + format_expr(b) + ")";
  else
    base = format_expr(b);

  if (e.is_rational()) {
    const mpq_class& q = e.rational();
    if (q == mpq_class(1, 2)) {
      // The call's own brackets enclose the base, so it is formatted afresh instead of using the
      // text that may already be bracketed: sqrt(x + 1).
      out.append("sqrt(").append(format_expr(b)).append(")");
    } else if (q == -1) {
      out.append("1/").append(base);
    } else if (q == mpq_class(-1, 2)) {
      out.append("1/sqrt(").append(format_expr(b)).append(")");
    } else if (q.get_den() == 1 && sgn(q) >= 0) {
      out.append(base).append("**").append(q.get_str());
    } else {
      // Remaining rational exponents are negative or fractional and need brackets: x**(-2),
      // x**(3/2).
      out.append(base).append("**(").append(format_expr(e)).append(")");
    }
    return;
  }
  out.append(base).append("**");
  if (e.is(ExprKind::Pi) || e.is(ExprKind::E) || e.is(ExprKind::Symbol))
    append_expr(out, e);
  else
    out.append("(").append(format_expr(e)).append(")");
}

}  // namespace

void append_expr(std::string& out, const Expr& x) {
  switch (x.kind()) {
    case ExprKind::Rational: append_rational(out, x.rational()); return;
    case ExprKind::Pi: out += "pi"; return;
    case ExprKind::E: out += "E"; return;
    case ExprKind::Zoo: out += "zoo"; return;
    case ExprKind::Nan: out += "nan"; return;
    case ExprKind::Symbol: out += x.name(); return;
    case ExprKind::Func:
      out += func_name(x.func());
      out += '(';
      append_expr(out, x.arg());
      out += ')';
      return;
    case ExprKind::Add: append_sum(out, x); return;
    case ExprKind::Mul: append_product(out, x); return;
    case ExprKind::Pow: append_power(out, x); return;
  }
}

std::string format_expr(const Expr& x) {
  std::string out;
  append_expr(out, x);
  return out;
}

namespace {
// Adds a factor's degree: machine integers apart, other rationals exactly.
void add_degree(const Expr& f, long& whole, mpq_class& rest) {
  // Only symbols, and symbols raised to a rational power, carry degree; a product adds up its
  // factors. Sums, functions and powers of anything else count 0, so (x + 1)**2 has degree 0.
  switch (f.kind()) {
    case ExprKind::Symbol: ++whole; return;
    case ExprKind::Mul:
      for (const Expr& g : f.args()) add_degree(g, whole, rest);
      return;
    case ExprKind::Pow: {
      if (!f.base().is(ExprKind::Symbol) || !f.exponent().is_rational()) return;
      const mpq_class& e = f.exponent().rational();
      // Integer exponents that fit an int take the quick path; fractions and larger integers are
      // summed exactly in rest.
      if (e.get_den() == 1 && e.get_num().fits_sint_p())
        whole += e.get_num().get_si();
      else
        rest += e;
      return;
    }
    default: return;
  }
}
}  // namespace

// Example: 3*x**2*sqrt(y) collects whole = 2 and rest = 1/2, giving 5/2.
mpq_class term_degree(const Expr& term) {
  long whole = 0;
  mpq_class rest = 0;
  add_degree(term, whole, rest);
  if (sgn(rest) == 0) return mpq_class(whole);
  return rest + whole;
}

// Computes both degrees on each call; shown_order applies the same rule to degrees it has stored.
bool term_precedes(const Expr& a, const Expr& b) {
  return precedes(term_degree(a), a.is_rational(), term_degree(b), b.is_rational());
}

// Only a sum needs brackets inside a product: 2*(x + 1), but 2*x**2.
std::string factor_text(const Expr& f) {
  if (f.is(ExprKind::Add)) return "(" + format_expr(f) + ")";
  return format_expr(f);
}

}  // namespace sym
