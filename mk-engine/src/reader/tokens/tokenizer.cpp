#include <algorithm>
#include <cmath>

#include "json/decimal.h"
#include "num/constants.h"
#include "num/float_limits.h"
#include "num/number_text.h"
#include "text/ascii.h"
#include "text/utf8.h"
#include "tokens/token.h"
#include "words/kept_readings.h"
#include "words/words.h"

namespace mk::ask {
namespace {

using text::is_ascii_digit;

using Chars = std::vector<char32_t>;

// Typographic characters become the plain ones the readers look for.
// The ASCII character a superscript digit or minus stands for, or 0.
char superscript_char(char32_t c) {
  if (c == 0x2070) return '0';
  if (c == 0x00B9) return '1';
  if (c == 0x00B2) return '2';
  if (c == 0x00B3) return '3';
  if (c >= 0x2074 && c <= 0x2079) return static_cast<char>('4' + (c - 0x2074));
  if (c == 0x207B) return '-';
  return 0;
}

Chars normalise(std::string_view text) {
  Chars out;
  std::size_t i = 0;
  bool in_power = false;
  for (std::size_t n = 0; i < text.size() && n < kMaxTokenizedChars; ++n) {
    const char32_t c = text::next_code_point(text, i);
    // A power written in superscripts ("mm⁴", "10⁻⁶", "10³") is written as typed: "^" and ASCII.
    // A lone square or cube after a letter ("m²") stays part of its word, which the unit reader
    // reads as it is.
    const char up = superscript_char(c);
    const bool square_or_cube = c == 0x00B2 || c == 0x00B3;
    if (up && (!square_or_cube || in_power || (!out.empty() && is_ascii_digit(out.back())))) {
      if (!in_power) out.push_back('^');
      out.push_back(static_cast<char32_t>(up));
      in_power = true;
      continue;
    }
    in_power = false;
    switch (c) {
      case 0x00A0: out.push_back(' '); break;
      case 0x00B7: case 0x00D7: case 0x22C5: out.push_back('*'); break;
      case 0x2212: case 0x2013: case 0x2014: out.push_back('-'); break;
      case 0x2018: case 0x2019: out.push_back('\''); break;
      case 0x201C: case 0x201D: out.push_back('"'); break;
      case 0x2264: out.push_back('<'); out.push_back('='); break;
      case 0x2265: out.push_back('>'); out.push_back('='); break;
      // An arrow from the data to what is asked ("→", "⇒", "=>") is written as "->".
      case 0x2192: case 0x21D2: out.push_back('-'); out.push_back('>'); break;
      case '>': if (!out.empty() && out.back() == '=') out.back() = '-'; out.push_back('>'); break;
      // a dash typed as two hyphens ("6 m -- deflection?") is one dash
      case '-': if (out.empty() || out.back() != '-') out.push_back('-'); break;
      default: out.push_back(c);
    }
  }
  return out;
}

bool is_space(char32_t c) { return text::is_white_space(c); }
bool is_letter(char32_t c) { return text::is_alphabetic(c); }

// Digits that may continue a word ("m²" is one word).
bool is_word_digit(char32_t c) { return text::is_number_char(c); }

std::string to_utf8(const Chars& s, std::size_t from, std::size_t to) {
  std::string out;
  for (std::size_t k = from; k < to; ++k) text::append_utf8(out, s[k]);
  return out;
}

using num::kNaN;

class Scanner {
 public:
  explicit Scanner(Chars s) : s_(std::move(s)) {}

  std::vector<Token> run() {
    while (p_ < s_.size() && tokens_.size() < kMaxTokens) {
      if (is_space(s_[p_])) {
        ++p_;
        continue;
      }
      space_ = p_ == 0 || is_space(s_[p_ - 1]);
      if (!(bracket_list() || paren_list() || number() || word())) symbol();
    }
    return std::move(tokens_);
  }

 private:
  char32_t at(std::size_t k) const { return k < s_.size() ? s_[k] : 0; }

  void push(std::string text, std::string lower, double number, TokenKind kind) {
    tokens_.push_back(Token{std::move(text), std::move(lower), number, space_, kind});
  }
  void push_span(std::size_t end, double number, TokenKind kind) {
    std::string t = to_utf8(s_, p_, end);
    std::string l = text::to_lower(t);
    push(std::move(t), std::move(l), number, kind);
    p_ = end;
  }

  bool bracket_list() {
    if (s_[p_] != '[') return false;
    int depth = 0;
    for (std::size_t k = p_; k < s_.size(); ++k) {
      if (s_[k] == '[') {
        ++depth;
      } else if (s_[k] == ']') {
        if (depth == 1) {
          push_span(k + 1, kNaN, TokenKind::List);
          return true;
        }
        --depth;
      }
    }
    return false;
  }

  // "(1, 2, 3)": two or more numbers between parentheses, rebuilt as "(1, 2, 3)".
  bool paren_list() {
    if (s_[p_] != '(' || p_ + 1 >= s_.size()) return false;
    std::size_t close = p_ + 1;
    while (close < s_.size() && s_[close] != '(' && s_[close] != ')') ++close;
    if (close >= s_.size() || s_[close] != ')') return false;
    std::vector<std::string> pieces;
    std::size_t from = p_ + 1;
    for (std::size_t k = p_ + 1; k <= close; ++k) {
      if (k < close && s_[k] != ',') continue;
      std::size_t a = from, b = k;
      while (a < b && is_space(s_[a])) ++a;
      while (b > a && is_space(s_[b - 1])) --b;
      if (!numeric_piece(a, b) || pieces.size() >= kMaxTokenizedChars) return false;
      pieces.push_back(to_utf8(s_, a, b));
      from = k + 1;
    }
    if (pieces.size() < 2) return false;
    std::string text = "(";
    for (std::size_t k = 0; k < pieces.size(); ++k) {
      if (k > 0) text += ", ";
      text += pieces[k];
    }
    text += ")";
    push(text, text, kNaN, TokenKind::List);
    p_ = close + 1;
    return true;
  }

  bool numeric_piece(std::size_t a, std::size_t b) const {
    if (a == b) return false;
    bool digit = false;
    std::string piece;
    for (std::size_t k = a; k < b; ++k) {
      const char32_t c = s_[k];
      if (is_ascii_digit(c)) digit = true;
      else if (c != '+' && c != '-' && c != '.' && c != 'e' && c != 'E') return false;
      piece += static_cast<char>(c);
    }
    return digit && json::decimal_to_double(piece).has_value();
  }

  bool sign_may_start_number() const {
    if (p_ == 0) return true;
    const char32_t prev = s_[p_ - 1];
    if (is_space(prev)) return true;
    for (char c : std::string_view("([{,=:;<>"))
      if (prev == static_cast<char32_t>(c)) return true;
    return false;
  }

  // The end of an exponent written from `k` ("e-6"), or `k` when none is. A unit may follow glued
  // ("8e-6m^4"): the exponent is the number's all the same.
  std::size_t exponent_end(std::size_t k) const {
    if (at(k) != 'e' && at(k) != 'E') return k;
    std::size_t e = k + 1;
    if (at(e) == '+' || at(e) == '-') ++e;
    if (!is_ascii_digit(at(e))) return k;
    while (is_ascii_digit(at(e))) ++e;
    return e;
  }

  // Whether the number from p_ to `k` is glued by a comma to one more run of digits, with no comma
  // glued before it or after that run: "T = 2,5 kN m", but not a list "120,80,60".
  bool comma_joined_pair(std::size_t k) const {
    if (at(k) != ',' || !is_ascii_digit(at(k + 1))) return false;
    if (p_ >= 2 && s_[p_ - 1] == ',' && is_ascii_digit(s_[p_ - 2])) return false;
    std::size_t e = k + 1;
    while (is_ascii_digit(at(e))) ++e;
    if (at(e) == '.' && is_ascii_digit(at(e + 1))) return false;
    return !(at(e) == ',' && (is_ascii_digit(at(e + 1)) || at(e + 1) == '-' || at(e + 1) == '+'));
  }

  // "1,250,000": after a first group of one to three digits at `p_` ending at `k`, two or more groups
  // of a comma and three digits, with no digit, point or comma after them; the end of the run, or `k`.
  std::size_t comma_grouped_end(std::size_t k) const {
    if (k - p_ > 3 || (p_ > 0 && (s_[p_ - 1] == ',' || s_[p_ - 1] == '(' || s_[p_ - 1] == '['))) return k;
    std::size_t e = k, groups = 0;
    while (at(e) == ',' && is_ascii_digit(at(e + 1)) && is_ascii_digit(at(e + 2)) && is_ascii_digit(at(e + 3)) &&
           !is_ascii_digit(at(e + 4))) {
      e += 4;
      ++groups;
    }
    if (groups < 2 || at(e) == ',' || at(e) == '.' || is_ascii_digit(at(e))) return k;
    return e;
  }

  // The end of a ratio's second number glued by a colon to the number ending at `k` ("3:1"), or
  // `k` when none is: not a run of more colons ("1:2:3").
  std::size_t ratio_end(std::size_t k) const {
    if (at(k) != ':' || !is_ascii_digit(at(k + 1))) return k;
    std::size_t e = k + 1;
    while (is_ascii_digit(at(e))) ++e;
    if (at(e) == '.' && is_ascii_digit(at(e + 1))) {
      e += 2;
      while (is_ascii_digit(at(e))) ++e;
    }
    return at(e) == ':' ? k : e;
  }

  bool number() {
    std::size_t k = p_;
    const char32_t c = s_[k];
    if (c == '+' || c == '-') {
      const bool digit_follows = is_ascii_digit(at(k + 1)) || (at(k + 1) == '.' && is_ascii_digit(at(k + 2)));
      if (!digit_follows || !sign_may_start_number()) return false;
      ++k;
    } else if (!is_ascii_digit(c) && !(c == '.' && is_ascii_digit(at(k + 1)))) {
      return false;
    }
    while (is_ascii_digit(at(k))) ++k;
    if (at(k) == '.' && is_ascii_digit(at(k + 1))) {
      k += 2;
      while (is_ascii_digit(at(k))) ++k;
    }
    // "2..5", "1.2.3": digits and points that make no number are one mark, read as no number
    std::size_t dots = k;
    while (at(dots) == '.') ++dots;
    if (dots > k && is_ascii_digit(at(dots))) {  // an ellipsis after a number ("3...") is no part of it
      while (at(k) == '.' || is_ascii_digit(at(k))) ++k;
      push_span(exponent_end(k), kNaN, TokenKind::Symbol);  // "1..2e-6": its exponent is no number either
      return true;
    }
    if (const std::size_t end = comma_grouped_end(k); end != k) {  // "1,250,000": one number or several
      push_span(end, kNaN, TokenKind::Symbol);
      return true;
    }
    if (comma_joined_pair(k)) {  // "2,5" or "1,200": a decimal comma or a thousands mark, read as no number
      k += 1;
      while (is_ascii_digit(at(k))) ++k;
      push_span(exponent_end(k), kNaN, TokenKind::Symbol);
      return true;
    }
    if (const std::size_t end = ratio_end(k); end != k) {  // "3:1": the first number over the second
      const double a = json::decimal_to_double(to_utf8(s_, p_, k)).value_or(kNaN);
      const double b = json::decimal_to_double(to_utf8(s_, k + 1, end)).value_or(kNaN);
      const double x = b != 0.0 ? a / b : kNaN;
      push_span(end, x, std::isfinite(x) ? TokenKind::Number : TokenKind::Symbol);
      return true;
    }
    k = exponent_end(k);
    const double x = json::decimal_to_double(to_utf8(s_, p_, k)).value_or(kNaN);
    push_span(k, x, TokenKind::Number);
    return true;
  }

  bool word() {
    const char32_t c = s_[p_];
    if (!is_letter(c) && c != '_') return false;
    std::size_t k = p_ + 1;
    while (k < s_.size()) {
      const char32_t d = s_[k];
      if (is_letter(d) || is_word_digit(d) || d == '_') ++k;
      else if ((d == '-' || d == '\'') && k + 1 < s_.size() && is_letter(s_[k + 1])) k += 2;
      else break;
    }
    push_span(k, kNaN, TokenKind::Word);
    return true;
  }

  void symbol() { push_span(p_ + 1, kNaN, TokenKind::Symbol); }

  Chars s_;
  std::size_t p_ = 0;
  bool space_ = true;
  std::vector<Token> tokens_;
};

bool all_digits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The tokens after a number that write "times ten to the power": "* 10 ^", "x 10 ^" or "x10 ^";
// how many, or 0.
std::size_t times_ten_to_the(const std::vector<Token>& t, std::size_t at) {
  auto is = [&](std::size_t k, TokenKind kind, std::string_view text) {
    return k < t.size() && t[k].kind == kind && t[k].lower == text;
  };
  if ((is(at, TokenKind::Symbol, "*") || is(at, TokenKind::Word, "x")) && is(at + 1, TokenKind::Number, "10") &&
      is(at + 2, TokenKind::Symbol, "^"))
    return 3;
  if (is(at, TokenKind::Word, "x10") && is(at + 1, TokenKind::Symbol, "^")) return 2;
  return 0;
}

// Whether "10^4" starts at `at`: ten glued to a power of it, written without a factor before.
bool bare_power_of_ten(const std::vector<Token>& t, std::size_t at) {
  if (at + 2 >= t.size() || t[at].kind != TokenKind::Number || t[at].text != "10") return false;
  if (at > 0 && !t[at].space_before && t[at - 1].kind != TokenKind::Symbol) return false;
  std::size_t e = at + 2;
  if (t[at + 1].text != "^" || t[at + 1].space_before || t[e].space_before) return false;
  if ((t[e].text == "-" || t[e].text == "+") && e + 1 < t.size() && !t[e + 1].space_before) ++e;
  return t[e].kind == TokenKind::Number && all_digits(t[e].text);
}

// "8x10^6", "8 × 10^-6", "2.5*10^3" and "10^4": a number written with a power of ten is one
// number, as "8e6" is; so is a number glued to pi ("2π").
std::vector<Token> join_powers_of_ten(std::vector<Token> tokens) {
  const bool any = std::any_of(tokens.begin(), tokens.end(), [](const Token& t) {
    const char first = t.lower.empty() ? '\0' : t.lower[0];
    // U+03C0 starts 0xCF
    if (first != 'z' && first != 'x' && first != '*' && first != '^' && first != '\xCF') return false;
    return t.lower == "zero" || t.text == "\u03c0" || t.text == "*" || t.text == "^" || t.lower == "x" ||
           t.lower == "x10";
  });
  if (!any) return tokens;
  std::vector<Token> out;
  out.reserve(tokens.size());
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    const Token& a = tokens[i];
    const std::size_t n = a.kind == TokenKind::Number && a.text.find_first_of("eE") == std::string::npos
                              ? times_ten_to_the(tokens, i + 1)
                              : 0;
    std::size_t e = i + 1 + n;
    std::string sign;
    if (n != 0 && e < tokens.size() && (tokens[e].text == "-" || tokens[e].text == "+") && !tokens[e].space_before) {
      sign = tokens[e].text;
      ++e;
    }
    if (bare_power_of_ten(tokens, i)) {
      std::size_t last = i + 2;
      std::string power = tokens[last].text;
      if (power == "-" || power == "+") power += tokens[++last].text;
      const std::string text = "1e" + power;
      out.push_back(Token{text, text, json::decimal_to_double(text).value_or(kNaN), a.space_before, TokenKind::Number});
      i = last;
      continue;
    }
    if (a.kind == TokenKind::Word && a.lower == "zero") {
      // "external pressure zero", "zero damping": the number 0, to be placed as any number is.
      out.push_back(Token{"0", "0", 0.0, a.space_before, TokenKind::Number});
      continue;
    }
    if (a.kind == TokenKind::Number && i + 1 < tokens.size() && tokens[i + 1].text == "\u03c0" &&
        !tokens[i + 1].space_before) {
      // "2π rad": the number times pi.
      const std::string text = num::float_repr(a.number * num::kPi);
      out.push_back(Token{text, text, a.number * num::kPi, a.space_before, TokenKind::Number});
      ++i;
      continue;
    }
    if (n == 0 || e >= tokens.size() || tokens[e].kind != TokenKind::Number || !all_digits(tokens[e].text) ||
        tokens[e].space_before) {
      out.push_back(std::move(tokens[i]));
      continue;
    }
    const std::string text = a.text + "e" + sign + tokens[e].text;
    out.push_back(Token{text, text, json::decimal_to_double(text).value_or(kNaN), a.space_before, TokenKind::Number});
    i = e;
  }
  return out;
}

// "50 000 N", "12 500 rpm", "60 000 000 mm^4": digits grouped by threes, a space between the groups,
// write one number. Only a run of such groups that a word follows (a unit, "and") is a number so
// written: "100 200; 300 400" are rows of a list, and so is a run after such a row. The run is one
// number when nothing else could be meant: a first group of one or two digits before one more
// group ("12 500"), a group after it that starts with 0 ("150 000"), or a last group of 000 after
// three or more ("1 250 000"). One digit after a noun that numbers parts is its label, and the
// groups after it a number of their own ("part 2 900 mm"). Any other such run ("450 500 rpm", "100 200 300 MPa") could be one
// number or several, so it becomes one mark that reads as no number, and the reading says what
// was written.
bool leading_group(const Token& t) {
  return t.kind == TokenKind::Number && all_digits(t.text) && t.text.size() <= 3 && t.text[0] != '0';
}

bool later_group(const Token& t) {
  if (t.kind != TokenKind::Number || !t.space_before) return false;
  const std::string_view digits = std::string_view(t.text).substr(0, t.text.find('.'));
  return digits.size() == 3 && all_digits(digits) && (digits.size() == t.text.size() || all_digits(t.text.substr(4)));
}

// "0 0; 100 0; 0 100; 100 100 mm": the groups follow a row of numbers, so they are a row too. `t` holds
// the tokens before `at`.
bool ends_a_row(const std::vector<Token>& t, std::size_t at) {
  return at >= 2 && t[at - 1].kind == TokenKind::Symbol && (t[at - 1].text == ";" || t[at - 1].text == ",") &&
         t[at - 2].kind == TokenKind::Number;
}

// "part 2 900 mm": one digit right after a noun that numbers parts is the part's label. `before`
// holds the tokens before it.
bool may_be_a_label(const std::vector<Token>& before, const Token& digit, const WordSet& label_nouns) {
  return digit.text.size() == 1 && !before.empty() && before.back().kind == TokenKind::Word &&
         label_nouns.contains(before.back().lower);
}

bool clearly_one_number(const std::vector<Token>& t, std::size_t first, std::size_t end) {
  if (end - first == 2) return t[first].text.size() <= 2 || t[first + 1].text[0] == '0';
  return t[end - 1].text == "000";
}

std::vector<Token> join_digit_groups(std::vector<Token> tokens, const WordSet& label_nouns) {
  std::vector<Token> out;
  out.reserve(tokens.size());
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    std::size_t end = i + 1;
    if (leading_group(tokens[i]) && !(i > 0 && tokens[i - 1].kind == TokenKind::Number) &&
        !ends_a_row(out, out.size())) {
      // a fraction ends the run: "12 500.5" is one number, "12 500.5 600" no run
      while (end < tokens.size() && later_group(tokens[end]) && all_digits(tokens[end - 1].text)) ++end;
    }
    const bool grouped = end - i >= 2 && end < tokens.size() && tokens[end].kind == TokenKind::Word &&
                         tokens[end].space_before && !may_be_a_label(out, tokens[i], label_nouns);
    if (!grouped) {
      out.push_back(std::move(tokens[i]));
      continue;
    }
    std::string joined, written;
    for (std::size_t k = i; k < end; ++k) {
      joined += tokens[k].text;
      written += (k > i ? " " : "") + tokens[k].text;
    }
    if (clearly_one_number(tokens, i, end))
      out.push_back(Token{joined, joined, json::decimal_to_double(joined).value_or(kNaN), tokens[i].space_before,
                          TokenKind::Number});
    else
      out.push_back(Token{written, written, kNaN, tokens[i].space_before, TokenKind::Symbol});
    i = end - 1;
  }
  return out;
}

// "sigma x = 80 MPa", "tau xy": a Greek letter, or its name, and an axis subscript written apart
// are one symbol, read as "sigma_x"; the text keeps the space.
bool is_axis_subscript(const Token& t) {
  return t.kind == TokenKind::Word && t.lower.size() <= 2 &&
         std::all_of(t.lower.begin(), t.lower.end(), [](char c) { return c == 'x' || c == 'y' || c == 'z'; });
}

bool opens_spelt_subscript(const std::vector<Token>& tokens, std::size_t i) {
  const Token& t = tokens[i];
  return t.kind == TokenKind::Word && i + 1 < tokens.size() && tokens[i + 1].space_before &&
         is_axis_subscript(tokens[i + 1]) && (is_greek_letter_name(t.lower) || !greek_name(t.lower).empty());
}

std::vector<Token> join_spelt_subscripts(std::vector<Token> tokens) {
  std::size_t i = 0;
  while (i < tokens.size() && !opens_spelt_subscript(tokens, i)) ++i;
  if (i == tokens.size()) return tokens;
  std::vector<Token> out(std::make_move_iterator(tokens.begin()), std::make_move_iterator(tokens.begin() + i));
  for (; i < tokens.size(); ++i) {
    if (opens_spelt_subscript(tokens, i)) {
      tokens[i].text += " " + tokens[i + 1].text;
      tokens[i].lower += "_" + tokens[i + 1].lower;
      out.push_back(std::move(tokens[i++]));
      continue;
    }
    out.push_back(std::move(tokens[i]));
  }
  return out;
}

}  // namespace

std::vector<Token> tokenize(std::string_view text, const WordSet& label_nouns) {
  return join_spelt_subscripts(join_digit_groups(join_powers_of_ten(Scanner(normalise(text)).run()), label_nouns));
}

std::vector<Token> tokenize(std::string_view text) {
  return kept_reading<std::vector<Token>>(text, [](std::string_view t) { return tokenize(t, WordSet{}); });
}

std::string text_of(const std::vector<Token>& tokens, std::size_t first, std::size_t end) {
  std::string out;
  for (std::size_t k = first; k < end && k < tokens.size(); ++k)
    out += (k > first && tokens[k].space_before ? " " : "") + tokens[k].text;
  return out;
}

void blank_as_comma(Token& t) {
  t.kind = TokenKind::Symbol;
  t.text = t.lower = ",";
}

}  // namespace mk::ask
