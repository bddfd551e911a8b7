/*
 * Turns a unit text into a dimension, scale, offset and turn count, and splits a quantity text
 * into its number and unit. A unit text is first normalised to plain operators, then cut into a
 * fixed array of tokens, then read by recursive descent, which combines the factors as it meets
 * them. Tokens hold byte positions in the trimmed, normalised text, so that text must outlive the
 * reader. Multiplication and division rank equally and group from the left, so "kg/m*s" means
 * (kg/m)*s.
 */
#include "units/unit.h"

#include <array>

#include "json/decimal.h"
#include "pymath/kernels.h"
#include "text/ascii.h"
#include "text/utf8.h"
#include "units/base_units.h"

namespace mk {

namespace {

enum class Tok : std::uint8_t { Open, Close, Times, Divide, One, Power, Symbol };

// Where a token stands in the unit text (of Power: everything after "^"; of Symbol: the symbol).
// Trivially constructible, so a full token array costs nothing to set up.
struct Token {
  Tok kind;
  // One byte is enough for positions and lengths, because parse_unit refuses texts of more than 4
  // * kMaxUnitChars = 240 bytes.
  std::uint8_t start;
  std::uint8_t length;
};

// The micro sign (0xB5) and the Greek mu (0x3BC) look alike, so both are let in, next to the
// degree sign and the capital omega. Digits are not, so "m2" fails where "m^2" is read.
bool is_symbol_char(char32_t c) {
  return text::is_ascii_letter(c) || c == 0xB0 || c == 0xB5 || c == 0x3A9 || c == 0x3BC;
}

bool skip_digits(std::string_view s, std::size_t& i) {
  const std::size_t start = i;
  while (i < s.size() && text::is_ascii_digit(static_cast<unsigned char>(s[i]))) ++i;
  return i > start;
}

void skip_space(std::string_view s, std::size_t& i) {
  while (i < s.size()) {
    std::size_t j = i;
    // The character is decoded through a copy of the index, so one that is not a space stays
    // unread.
    if (!text::is_white_space(text::next_code_point(s, j))) return;
    i = j;
  }
}

// "^(" [space] ["-"] digits [space] ["/" [space] digits [space]] ")"
bool read_group_exponent(std::string_view s, std::size_t& i) {
  // The work is done on a copy past "^(", and i moves only once the closing parenthesis has been
  // found.
  std::size_t j = i + 2;
  skip_space(s, j);
  if (j < s.size() && s[j] == '-') ++j;
  if (!skip_digits(s, j)) return false;
  skip_space(s, j);
  if (j < s.size() && s[j] == '/') {
    ++j;
    skip_space(s, j);
    if (!skip_digits(s, j)) return false;
    skip_space(s, j);
  }
  if (j >= s.size() || s[j] != ')') return false;
  i = j + 1;
  return true;
}

// "^" ["-"] digits ["." digits]
bool read_plain_exponent(std::string_view s, std::size_t& i) {
  std::size_t j = i + 1;
  if (j < s.size() && s[j] == '-') ++j;
  if (!skip_digits(s, j)) return false;
  // A point is taken only with a digit after it. In "m^2." it stays behind, and tokenize then
  // refuses the text.
  if (j + 1 < s.size() && s[j] == '.' && text::is_ascii_digit(static_cast<unsigned char>(s[j + 1]))) {
    ++j;
    skip_digits(s, j);
  }
  i = j;
  return true;
}

// A unit text of at most 60 characters has at most 60 tokens.
class Tokens {
 public:
  // There is no bounds check here: the array holds because parse_unit caps the number of
  // characters first and each token takes at least one of them.
  void push_back(Tok kind, std::size_t start, std::size_t length) {
    items_[size_++] = Token{kind, static_cast<std::uint8_t>(start), static_cast<std::uint8_t>(length)};
  }
  std::size_t size() const { return size_; }
  const Token& operator[](std::size_t i) const { return items_[i]; }

 private:
  std::array<Token, kMaxUnitChars> items_;
  std::size_t size_ = 0;
};

bool tokenize(std::string_view s, Tokens& out) {
  std::size_t i = 0;
  while (true) {
    skip_space(s, i);
    if (i >= s.size()) return true;
    const char c = s[i];
    switch (c) {
      case '(': out.push_back(Tok::Open, i, 1); ++i; continue;
      case ')': out.push_back(Tok::Close, i, 1); ++i; continue;
      case '*': out.push_back(Tok::Times, i, 1); ++i; continue;
      case '/': out.push_back(Tok::Divide, i, 1); ++i; continue;
      case '%': out.push_back(Tok::Symbol, i, 1); ++i; continue;
      // A "1" has to stand alone as a factor, as in "1/s"; "10", "1.5" and "1m" are refused.
      case '1': {
        if (i + 1 < s.size()) {
          std::size_t j = i + 1;
          const char32_t next = text::next_code_point(s, j);
          if (next == '.' || next == '_' || text::is_alphabetic(next) || text::is_numeric(next)) return false;
        }
        out.push_back(Tok::One, i, 1);
        ++i;
        continue;
      }
      case '^': {
        const std::size_t start = i;
        // An exponent becomes one token, parentheses included, so its "(" and "/" never reach the
        // reader as grouping or division. For "^(1/2)" the token covers "(1/2)", 5 bytes.
        const bool ok = i + 1 < s.size() && s[i + 1] == '(' ? read_group_exponent(s, i) : read_plain_exponent(s, i);
        if (!ok) return false;
        out.push_back(Tok::Power, start + 1, i - start - 1);
        continue;
      }
      default: break;
    }
    const std::size_t start = i;
    while (i < s.size()) {
      std::size_t j = i;
      if (!is_symbol_char(text::next_code_point(s, j))) break;
      i = j;
    }
    // Without this a character that fits no case would leave i in place, and the loop would add
    // empty tokens without end.
    if (i == start) return false;
    out.push_back(Tok::Symbol, start, i - start);
  }
}

class UnitReader {
 public:
  UnitReader(const Tokens& tokens, std::string_view read, std::string_view whole)
      : tokens_(tokens), read_(read), whole_(whole) {}

  // A run of factors joined by "*" and "/", grouping from the left.
  OrError<Unit> combine_units() {
    // The first factor is taken over unchanged, so a lone degree Celsius keeps its offset and a
    // lone degree its turn.
    OrError<Unit> product = parse_unit_symbol();
    if (!product) return product;
    // Factors need an operator between them. In "kN m" the loop stops before "m", and parse_unit
    // refuses the tokens left over.
    while (pos_ < tokens_.size() && (tokens_[pos_].kind == Tok::Times || tokens_[pos_].kind == Tok::Divide)) {
      const bool divide = tokens_[pos_++].kind == Tok::Divide;
      OrError<Unit> factor = parse_unit_symbol();
      if (!factor) return factor;
      // A product has one scale and no place for a shift of zero, so even "1*degC" is refused.
      if (product->offset != 0.0 || factor->offset != 0.0)
        return fail("an offset unit cannot be combined with another unit");
      auto dim = divide ? dimension_div(product->dim, factor->dim) : dimension_mul(product->dim, factor->dim);
      if (!dim) return not_a_unit();
      product->dim = *dim;
      product->scale = divide ? product->scale / factor->scale : product->scale * factor->scale;
      product->offset = 0.0;
      // A combined unit no longer counts turns, even in "1*deg".
      product->turn = 0.0;
    }
    return product;
  }

  bool at_end() const { return pos_ == tokens_.size(); }
  Failure not_a_unit() const { return fail("not a unit: " + std::string(whole_)); }

 private:
  // One factor (1, a parenthesised group or a symbol) with at most one exponent.
  OrError<Unit> parse_unit_symbol() {
    if (pos_ >= tokens_.size()) return not_a_unit();
    const Token& t = tokens_[pos_];
    OrError<Unit> factor = Unit{};
    switch (t.kind) {
      case Tok::One: ++pos_; break;
      case Tok::Open: {
        ++pos_;
        // The inner call stops at the closing parenthesis because that is neither "*" nor "/". The
        // nesting is bounded by the cap on the text's length.
        factor = combine_units();
        if (!factor) return factor;
        if (pos_ >= tokens_.size() || tokens_[pos_].kind != Tok::Close) return fail("unbalanced parenthesis");
        ++pos_;
        break;
      }
      case Tok::Symbol: {
        auto u = unit_of_symbol(text_of(t));
        if (!u) return fail("unknown unit: " + std::string(text_of(t)));
        factor = *u;
        ++pos_;
        break;
      }
      default: return not_a_unit();
    }
    // One exponent is read per factor, so in "m^2^3" the second stays unread and the text is
    // refused.
    if (pos_ < tokens_.size() && tokens_[pos_].kind == Tok::Power) return raise(*factor, text_of(tokens_[pos_++]));
    return factor;
  }

  OrError<Unit> raise(Unit u, std::string_view exponent_text) {
    // Strip the blanks and parentheses around the exponent and the blanks inside it.
    std::string cleaned;
    // parse_exponent takes no parentheses, so "( -1 / 2 )" is handed over as "-1/2".
    for (std::size_t i = 0; i < exponent_text.size();) {
      const char32_t c = text::next_code_point(exponent_text, i);
      if (c != '(' && c != ')' && !text::is_white_space(c)) text::append_utf8(cleaned, c);
    }
    auto p = parse_exponent(cleaned);
    if (!p) return not_a_unit();
    if (u.offset != 0.0) return fail("an offset unit cannot be raised to a power");
    auto dim = dimension_pow(u.dim, *p);
    if (!dim) return not_a_unit();
    u.dim = *dim;
    // Only the power 1 leaves the unit as it was, so any other power clears the turn count.
    if (!(p->num == 1 && p->den == 1)) u.turn = 0.0;
    // The dimension stays exact while the scale is a double: for "mm^4" it is 0.001 to the power
    // 4, about 1e-12.
    u.scale = pymath::pow_f64(u.scale, static_cast<double>(p->num) / static_cast<double>(p->den));
    u.offset = 0.0;
    return u;
  }

  std::string_view text_of(const Token& t) const { return read_.substr(t.start, t.length); }

  const Tokens& tokens_;
  std::string_view read_;   // the normalised text the tokens stand in
  std::string_view whole_;  // the caller's text, for messages
  std::size_t pos_ = 0;
};

// Superscripts, middle dots and the minus sign become plain ASCII; then "**" becomes "^".
std::string normalized(std::string_view text) {
  std::string chars;
  chars.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    if (static_cast<unsigned char>(text[i]) < 0x80) chars += text[i++];
    else chars += normalize_unit_char(text::next_code_point(text, i));
  }
  if (chars.find("**") == std::string::npos) return chars;
  std::string out;
  out.reserve(chars.size());
  // Pairs of stars are replaced from the left, so "m**2" becomes "m^2". Mapped characters have
  // already been written to chars, so a star that came from a middle dot takes part as well.
  for (std::size_t i = 0; i < chars.size(); ++i) {
    if (chars[i] == '*' && i + 1 < chars.size() && chars[i + 1] == '*') {
      out += '^';
      ++i;
    } else {
      out += chars[i];
    }
  }
  return out;
}

}  // namespace

std::string normalize_unit_char(char32_t c) {
  switch (c) {
    case 0xB2: return "^2";
    case 0xB3: return "^3";
    case 0xB7:
    case 0x22C5: return "*";
    case 0x2212: return "-";
    default: {
      std::string s;
      text::append_utf8(s, c);
      return s;
    }
  }
}

// Whether a unit text is read as it is: plain ASCII without "**".
bool already_normal(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (static_cast<unsigned char>(text[i]) >= 0x80) return false;
    if (text[i] == '*' && i + 1 < text.size() && text[i + 1] == '*') return false;
  }
  return true;
}

OrError<Unit> parse_unit(std::string_view text) {
  std::string norm;
  if (!already_normal(text)) norm = normalized(text);
  // An empty norm means that the text needed no change and is read in place, without a copy.
  const std::string_view s = text::trim(norm.empty() ? text : std::string_view(norm));
  // The limit counts characters, but bytes settle the clear cases: up to 60 bytes always pass and
  // more than 240 never do, since a UTF-8 character takes at most 4. Counting is needed only in
  // between.
  if (s.empty() || (s.size() > kMaxUnitChars && (s.size() > 4 * kMaxUnitChars || text::count_chars(s) > kMaxUnitChars)))
    return fail("empty or oversized unit");
  Tokens tokens;
  if (!tokenize(s, tokens)) return fail("not a unit: " + std::string(text));
  UnitReader reader(tokens, s, text);
  OrError<Unit> u = reader.combine_units();
  // Tokens left over mean that something stands after a complete unit, as the ")" in "m)".
  if (u && !reader.at_end()) return reader.not_a_unit();
  return u;
}

// Typed numbers take the default unit, while a text must begin with a number: "12 kN" gives 12 and
// "kN", and "12" gives 12 and the default. The unit text is passed on unchecked, so it still has
// to go through parse_unit.
std::optional<Quantity> split_quantity(const InputValue& input, std::string_view default_unit) {
  if (const auto* n = input.as_int()) return Quantity{static_cast<double>(*n), std::string(default_unit)};
  if (const auto* x = input.as_float()) return Quantity{*x, std::string(default_unit)};
  const std::string* t = input.as_text();
  if (t == nullptr) return std::nullopt;
  const std::string_view s = text::trim_start(*t);
  const std::size_t length = json::leading_decimal_length(s);
  if (length == 0) return std::nullopt;
  auto number = json::decimal_to_double(s.substr(0, length));
  if (!number) return std::nullopt;
  const std::string_view unit = text::trim(s.substr(length));
  return Quantity{*number, std::string(unit.empty() ? default_unit : unit)};
}

}  // namespace mk
