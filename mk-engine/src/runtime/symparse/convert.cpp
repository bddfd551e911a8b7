// Syntax trees to expressions, built only through the canonical constructors so the
// result is simplified while it is built.
#include "symparse/convert.h"

#include <charconv>
#include <cmath>
#include <numeric>

#include "num/number_text.h"
#include "json/repr.h"
#include "py/text.h"
#include "sym/canonical.h"
#include "sym/evaluate.h"
#include "symparse/functions.h"
#include "text/ascii.h"

namespace symparse {
namespace {

using sym::Expr;
using Converted = std::variant<Expr, std::string>;

// Compared strictly and by absolute value, so x**64 and x**-64 pass while x**65 is refused.
constexpr double kMaxConstantExponent = 64.0;

std::string unsupported(std::string_view text) { return "unsupported syntax in " + mk::json::str_repr(text); }

// A function name written without a call, such as a bare sin, also ends in the message here.
Converted name_expr(const std::string& name) {
  if (name == "pi") return Expr::pi();
  if (name == "e") return Expr::e();
  if (name == "x" || name == "y" || name == "z" || name == "t") return Expr::symbol(name);
  return "unknown name " + mk::json::str_repr(name) + " (this capability uses x, y, z, t)";
}

// A constant exponent must stay within 64 in size; exponents with symbols, or without a
// real value, pass.
bool exponent_too_large(const Expr& exponent) {
  std::vector<std::string> names;
  sym::free_symbols(exponent, names);
  if (!names.empty()) return false;
  // No value and NaN both make the test below false, so such exponents are let through.
  const std::optional<double> v = sym::expr_to_f64(exponent, sym::no_symbol_values());
  return v && std::fabs(*v) > kMaxConstantExponent;
}

// Walks the tree depth first. A message from a child is passed up unchanged through each level, so
// the first part refused, with left operands before right ones, decides what the user reads.
class Converter {
 public:
  explicit Converter(std::string_view text) : text_(text) {}

  Converted convert(const SyntaxNode& n) {
    switch (n.kind) {
      case SyntaxKind::IntLiteral: return Expr::rational(mpq_class(n.integer));
      case SyntaxKind::FloatLiteral: {
        // The node holds a double, so the exact value comes from its shortest decimal: 0.1 becomes
        // 1/10, not the long binary fraction. A literal that was read as infinity, such as 1e999,
        // has no fraction and is refused.
        std::optional<mpq_class> q = fraction_from_literal(n.real);
        if (!q) return unsupported(text_);
        return Expr::rational(std::move(*q));
      }
      case SyntaxKind::Name: return name_expr(n.name);
      case SyntaxKind::UnaryOp: {
        Converted operand = convert(*n.left);
        // Unary plus adds nothing to the expression, and a message from the operand leaves by the
        // same return.
        if (!std::holds_alternative<Expr>(operand) || n.op == '+') return operand;
        return sym::make_neg(std::get<Expr>(std::move(operand)));
      }
      case SyntaxKind::BinaryOp: return binary(n);
      case SyntaxKind::Call: return call(n);
      case SyntaxKind::Constant:
      case SyntaxKind::Opaque: return unsupported(text_);
    }
    return unsupported(text_);
  }

 private:
  // Each operator combines its two converted operands, the left one first, so a chain such
  // as a*b*c is built pair by pair: (a*b)*c.
  Converted binary(const SyntaxNode& n) {
    Converted left = convert(*n.left);
    if (!std::holds_alternative<Expr>(left)) return left;
    Converted right = convert(*n.right);
    if (!std::holds_alternative<Expr>(right)) return right;
    Expr a = std::get<Expr>(std::move(left));
    Expr b = std::get<Expr>(std::move(right));
    switch (n.op) {
      case '+': return sym::add2(std::move(a), std::move(b));
      case '-': return sym::sub(std::move(a), std::move(b));
      case '*': return sym::mul2(std::move(a), std::move(b));
    }
    if (n.op == '/') {
      // The divisor is already simplified at this point, so one that folded to zero, as in
      // 1/(2-2), is caught like a literal 0.
      if (b.is_rational_zero()) return std::string("division by zero in the expression");
      return sym::div(std::move(a), std::move(b));
    }
    // The parser marks ** with '^', the one operator left here. The size test has to come before
    // make_pow, so that a refused power is never built.
    if (exponent_too_large(b)) return std::string("exponents are limited to 64 in size");
    return sym::make_pow(std::move(a), std::move(b));
  }

  Converted call(const SyntaxNode& n) {
    const FunctionRow* row = function_row(n.name);
    // Keyword values are not kept in args; their weight is the only trace of them, and it is
    // nonzero as soon as one was written.
    if (!row || n.args.size() != 1 || n.keyword_weight != 0) return unsupported(text_);
    Converted arg = convert(*n.args[0]);
    if (!std::holds_alternative<Expr>(arg)) return arg;
    if (!row->kind) return sym::make_sqrt(std::get<Expr>(std::move(arg)));
    return sym::make_func(*row->kind, std::get<Expr>(std::move(arg)));
  }

  // Borrowed and used only to fill messages, so the text must outlive the converter.
  std::string_view text_;
};

// D / 10**k for at most 18 digits and k below 19, reduced in machine integers.
mpq_class small_fraction(std::string_view digits, long k, bool negative) {
  // Both stay within 10^18, well below 2^64. For "125" and k = 2 the pair is 125 and 100, g is 25,
  // and the result is 5/4.
  uint64_t num = 0, den = 1;
  for (char c : digits) num = num * 10 + static_cast<uint64_t>(c - '0');
  for (long i = 0; i < k; ++i) den *= 10;
  // den is at least 1, so g is never zero; for num = 0 it equals den and the result is 0/1.
  const uint64_t g = std::gcd(num, den);
  mpq_class q;
  // The parts are written straight into the fraction without canonicalize, so the division by g is
  // what gives GMP the reduced form it expects.
  mpz_set_ui(q.get_num_mpz_t(), num / g);
  mpz_set_ui(q.get_den_mpz_t(), den / g);
  if (negative) q = -q;
  return q;
}

// An exact fraction from a decimal text of the form [sign] digits [. digits] [e [sign] digits].
std::optional<mpq_class> read_decimal_fraction(std::string_view s) {
  const bool negative = mk::text::take_sign(s);
  std::string digits;
  long fraction_digits = 0;
  size_t i = 0;
  for (; i < s.size() && mk::text::is_ascii_digit(s[i]); ++i) digits += s[i];
  if (i < s.size() && s[i] == '.') {
    // Digits after the point join the same string and are only counted: 12.5e3 gives digits 125,
    // one fraction digit and scale 3 - 1 = 2, hence 12500.
    for (++i; i < s.size() && mk::text::is_ascii_digit(s[i]); ++i, ++fraction_digits) digits += s[i];
  }
  if (digits.empty()) return std::nullopt;
  long exponent = 0;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    bool exp_negative = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) exp_negative = s[i++] == '-';
    if (i == s.size()) return std::nullopt;
    // The cap keeps a long run of exponent digits from overflowing the sum.
    for (; i < s.size() && mk::text::is_ascii_digit(s[i]); ++i)
      exponent = std::min(exponent * 10 + (s[i] - '0'), 1000000L);
    if (exp_negative) exponent = -exponent;
  }
  if (i != s.size()) return std::nullopt;
  const long scale = exponent - fraction_digits;
  // Bounds the power of ten computed below, and so the memory and time one literal can take.
  if (scale < -100000 || scale > 100000) return std::nullopt;
  // The short path needs a scale from -18 to 0: 1.5e0 has scale -1 and becomes 3/2, while 1.5e20
  // has scale 19 and goes through GMP integers.
  if (digits.size() <= 18 && scale > -19 && scale <= 0) return small_fraction(digits, -scale, negative);
  mpz_class power;
  mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(std::labs(scale)));
  // Base 10 is given explicitly because GMP's default would read leading zeros as an octal prefix.
  mpq_class q{mpz_class(digits, 10)};
  if (scale >= 0) {
    q *= power;
  } else {
    q /= power;
  }
  q.canonicalize();
  return negative ? mpq_class(-q) : q;
}

}  // namespace

std::optional<mpq_class> fraction_from_literal(double v) {
  if (!std::isfinite(v)) return std::nullopt;
  // The shortest round-trip digits, the same as the repr text's, in the layout d.ddde±x.
  char buf[64];
  // With no precision given, to_chars writes the fewest digits that read back as v, so 0.1 arrives
  // as 1e-01.
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
  if (ec != std::errc()) return read_decimal_fraction(num::float_repr(v));
  return read_decimal_fraction(std::string_view(buf, static_cast<size_t>(end - buf)));
}

std::variant<sym::Expr, std::string> syntax_to_expr(const SyntaxNode& node, std::string_view text) {
  return Converter(text).convert(node);
}

}  // namespace symparse
