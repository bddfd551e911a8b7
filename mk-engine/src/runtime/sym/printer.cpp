/*
 * Turns an expression tree into text by appending to one string. A dispatcher picks the writer for
 * sums, products or powers by node kind, and those writers call it back for their parts. A sum
 * orders its terms by degree, asks of each later term whether its text would begin with a minus,
 * writes the sign itself and has the term leave its own out. That prediction and the writers must
 * agree, so a change to how a product or power begins is needed in both.
 */
#include "sym/printer.h"

#include <algorithm>

#include "sym/canonical.h"

namespace sym {

// Every text is written straight into the one output: a part is never printed apart and
// copied in, so printing costs the length of the text however deep the expression nests.
// A term that a sum shows after " - " is written without its leading "-" (`unsigned_`).

namespace {

void append_expr_to(std::string& out, const Expr& x, bool unsigned_);

// GMP's size counts neither the sign nor the closing nul, hence the 2 extra bytes, and may be one
// digit too large, so the string is cut back to the nul that mpz_get_str writes.
void append_digits(std::string& out, const mpz_class& n) {
  const size_t at = out.size();
  out.resize(at + mpz_sizeinbase(n.get_mpz_t(), 10) + 2);
  mpz_get_str(out.data() + at, 10, n.get_mpz_t());
  out.resize(at + std::char_traits<char>::length(out.data() + at));
}

void append_rational(std::string& out, const mpq_class& q, bool unsigned_) {
  if (unsigned_) {
    const mpz_class magnitude = abs(q.get_num());
    append_digits(out, magnitude);
  } else {
    append_digits(out, q.get_num());
  }
  if (q.get_den() != 1) {
    out += '/';
    append_digits(out, q.get_den());
  }
}

// Higher degree first; at equal degree a bare rational after everything else.
bool precedes(const mpq_class& degree_a, bool rational_a, const mpq_class& degree_b, bool rational_b) {
  if (int c = cmp(degree_a, degree_b)) return c > 0;
  // Two bare rationals of equal degree precede neither way, which keeps this a strict ordering as
  // std::stable_sort requires.
  return !rational_a && rational_b;
}

// The order of term_precedes, with each term's degree computed once.
std::vector<const Expr*> shown_order(std::span<const Expr> terms) {
  // Terms that tie stay in the order they came in. The result points into the caller's terms,
  // which must outlive it.
  struct Keyed {
    mpq_class degree;
    bool bare_rational;
    const Expr* term;
  };
  std::vector<Keyed> keyed;
  keyed.reserve(terms.size());
  for (const Expr& t : terms) keyed.push_back({term_degree(t), t.is_rational(), &t});
  std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
    return precedes(a.degree, a.bare_rational, b.degree, b.bare_rational);
  });
  std::vector<const Expr*> order;
  order.reserve(keyed.size());
  for (const Keyed& k : keyed) order.push_back(k.term);
  return order;
}

// The term a sum shows first: the first of the highest by term_precedes.
const Expr& first_shown(std::span<const Expr> terms) {
  // A later term wins just when it strictly precedes, so ties go to the earliest, the same term
  // that the stable sort of shown_order puts in front. The span must not be empty.
  const Expr* best = &terms[0];
  mpq_class best_degree = term_degree(*best);
  for (const Expr& t : terms.subspan(1)) {
    mpq_class d = term_degree(t);
    if (precedes(d, t.is_rational(), best_degree, best->is_rational())) {
      best = &t;
      best_degree = std::move(d);
    }
  }
  return *best;
}

// A product's coefficient and its factors other than the coefficient.
std::pair<mpq_class, std::span<const Expr>> product_parts(const Expr& x) {
  // A rational coefficient is looked for at the front alone, where make_mul puts it. The returned
  // span points into x.
  std::span<const Expr> factors = x.args();
  if (factors[0].is_rational()) return {factors[0].rational(), factors.subspan(1)};
  return {mpq_class(1), factors};
}

bool goes_below(const Expr& f) {
  return f.is(ExprKind::Pow) && f.exponent().is_rational() && sgn(f.exponent().rational()) < 0;
}

// Whether the text of x begins with "-", found without printing it.
bool starts_with_minus(const Expr& x) {
  switch (x.kind()) {
    case ExprKind::Rational: return sgn(x.rational()) < 0;
    case ExprKind::Symbol: return !x.name().empty() && x.name()[0] == '-';
    case ExprKind::Add: return starts_with_minus(first_shown(x.args()));
    case ExprKind::Mul: {
      auto [c, factors] = product_parts(x);
      if (sgn(c) < 0) return true;
      if (abs(c.get_num()) != 1) return false;  // the digits come first
      // With a numerator of 1 no digits are written, and the first factor above the slash begins
      // the text; a sum there begins with its parenthesis.
      for (const Expr& f : factors)
        if (!goes_below(f)) return !f.is(ExprKind::Add) && starts_with_minus(f);
      return false;  // "1/..."
    }
    case ExprKind::Pow: {
      const Expr& b = x.base();
      const Expr& e = x.exponent();
      // These exponents print as sqrt(, 1/ and 1/sqrt(, whatever the base.
      if (e.is_rational() && (e.rational() == mpq_class(1, 2) || e.rational() == -1 || e.rational() == mpq_class(-1, 2)))
        return false;
      // Other bases that could start with a minus, such as -2 or a product, are parenthesised by
      // append_power.
      return b.is(ExprKind::Symbol) && starts_with_minus(b);
    }
    default: return false;
  }
}

void append_sum(std::string& out, const Expr& x, bool unsigned_) {
  // The first term alone begins the sum's text, so it inherits the caller's flag. For x**2 - 3*x +
  // 2 the degrees are 2, 1 and 0; -3*x is found to begin with a minus, so " - " is written and
  // then 3*x without its sign.
  const std::vector<const Expr*> terms = shown_order(x.args());
  append_expr_to(out, *terms[0], unsigned_);
  for (size_t i = 1; i < terms.size(); ++i) {
    const bool minus = starts_with_minus(*terms[i]);
    out += minus ? " - " : " + ";
    append_expr_to(out, *terms[i], minus);
  }
}

void append_factor(std::string& out, const Expr& f, bool unsigned_) {
  if (f.is(ExprKind::Add)) {
    out += '(';
    append_expr_to(out, f, false);
    out += ')';
  } else {
    append_expr_to(out, f, unsigned_);
  }
}

void append_product(std::string& out, const Expr& x, bool unsigned_) {
  // With c = -3/2 and the factors x and y**(-2), x goes above and y**2 below. The sign and 3 come
  // first, then *x, then the denominator 2 joined with y**2, giving -3*x/(2*y**2).
  auto [c, factors] = product_parts(x);
  std::vector<const Expr*> above;
  std::vector<Expr> below;
  for (const Expr& f : factors) {
    // Negating the exponent through make_pow keeps the factor canonical, so x**(-1) lands below as
    // plain x.
    if (goes_below(f))
      below.push_back(make_pow(f.base(), Expr::rational(-f.exponent().rational())));
    else
      above.push_back(&f);
  }
  const mpz_class magnitude = abs(c.get_num());
  if (sgn(c) < 0 && !unsigned_) out += '-';
  bool first = true;
  // A numerator of 1 is left out unless nothing else stands above the slash, as in 1/(2*x).
  if (magnitude != 1 || above.empty()) {
    append_digits(out, magnitude);
    first = false;
  }
  for (const Expr* f : above) {
    if (!first) out += '*';
    // Only a text that begins the product can carry the "-" a sum leaves out.
    append_factor(out, *f, first && sgn(c) > 0 && unsigned_);
    first = false;
  }
  const bool whole_denominator = c.get_den() != 1;
  const size_t below_count = below.size() + (whole_denominator ? 1 : 0);
  if (below_count == 0) return;
  out += '/';
  if (below_count > 1) out += '(';
  first = true;
  if (whole_denominator) {
    append_digits(out, c.get_den());
    first = false;
  }
  for (const Expr& f : below) {
    if (!first) out += '*';
    append_factor(out, f, false);
    first = false;
  }
  if (below_count > 1) out += ')';
}

void append_power(std::string& out, const Expr& x, bool unsigned_) {
  const Expr& b = x.base();
  const Expr& e = x.exponent();
  // The base as it stands before "**" or after "1/".
  const auto append_base = [&] {
    // A bare base would regroup: -2**x reads as -(2**x), and x**y**z as x**(y**z). Non-negative
    // integers, symbols and function calls stand as they are.
    if (b.is(ExprKind::Add) || b.is(ExprKind::Mul) || b.is(ExprKind::Pow) ||
        (b.is_rational() && !(b.is_integer() && sgn(b.rational()) >= 0))) {
      out += '(';
      append_expr_to(out, b, false);
      out += ')';
    } else {
      append_expr_to(out, b, unsigned_);
    }
  };

  if (e.is_rational()) {
    const mpq_class& q = e.rational();
    if (q == mpq_class(1, 2)) {
      out += "sqrt(";
      append_expr_to(out, b, false);
      out += ')';
    } else if (q == -1) {
      out += "1/";
      append_base();
    } else if (q == mpq_class(-1, 2)) {
      out += "1/sqrt(";
      append_expr_to(out, b, false);
      out += ')';
    } else if (q.get_den() == 1 && sgn(q) >= 0) {
      append_base();
      out += "**";
      append_digits(out, q.get_num());
    } else {
      // A negative or fractional exponent is bracketed, since x**2/3 would mean (x**2)/3.
      append_base();
      out += "**(";
      append_expr_to(out, e, false);
      out += ')';
    }
    return;
  }
  append_base();
  out += "**";
  if (e.is(ExprKind::Pi) || e.is(ExprKind::E) || e.is(ExprKind::Symbol)) {
    append_expr_to(out, e, false);
  } else {
    out += '(';
    append_expr_to(out, e, false);
    out += ')';
  }
}

void append_expr_to(std::string& out, const Expr& x, bool unsigned_) {
  // The flag may be set just for a text that begins with a minus, as starts_with_minus reports; a
  // product with a positive coefficient passes it on to its first factor, and the constants and
  // functions ignore it.
  switch (x.kind()) {
    case ExprKind::Rational: append_rational(out, x.rational(), unsigned_); return;
    case ExprKind::Pi: out += "pi"; return;
    case ExprKind::E: out += "E"; return;
    case ExprKind::Zoo: out += "zoo"; return;
    case ExprKind::Nan: out += "nan"; return;
    // The flag skips the first character of the name, which starts_with_minus has found to be a
    // minus.
    case ExprKind::Symbol: out.append(x.name(), unsigned_ ? 1 : 0); return;
    case ExprKind::Func:
      out += func_name(x.func());
      out += '(';
      append_expr_to(out, x.arg(), false);
      out += ')';
      return;
    case ExprKind::Add: append_sum(out, x, unsigned_); return;
    case ExprKind::Mul: append_product(out, x, unsigned_); return;
    case ExprKind::Pow: append_power(out, x, unsigned_); return;
  }
}

}  // namespace

void append_expr(std::string& out, const Expr& x) { append_expr_to(out, x, false); }

std::string format_expr(const Expr& x) {
  std::string out;
  append_expr(out, x);
  return out;
}

namespace {
// Adds a factor's degree: machine integers apart, other rationals exactly.
void add_degree(const Expr& f, long& whole, mpq_class& rest) {
  switch (f.kind()) {
    case ExprKind::Symbol: ++whole; return;
    case ExprKind::Mul:
      for (const Expr& g : f.args()) add_degree(g, whole, rest);
      return;
    case ExprKind::Pow: {
      // Powers of anything but a symbol add nothing, so (x + 1)**2 counts as degree 0.
      if (!f.base().is(ExprKind::Symbol) || !f.exponent().is_rational()) return;
      const mpq_class& e = f.exponent().rational();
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

mpq_class term_degree(const Expr& term) {
  long whole = 0;
  mpq_class rest = 0;
  add_degree(term, whole, rest);
  if (sgn(rest) == 0) return mpq_class(whole);
  return rest + whole;
}

bool term_precedes(const Expr& a, const Expr& b) {
  return precedes(term_degree(a), a.is_rational(), term_degree(b), b.is_rational());
}

std::string factor_text(const Expr& f) {
  std::string out;
  append_factor(out, f, false);
  return out;
}

}  // namespace sym
