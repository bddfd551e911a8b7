/*
 * Cuts a method text into steps and turns each into a formula row, built from nested JSON arrays
 * led by a kind such as "n", "i", "o" or "^". The text is tokenized once, steps cuts the token
 * list into ranges, and a RowBuilder makes one row for each range. In between, the names given on
 * the left of an "=" are gathered from all the ranges; this must finish before the first row is
 * built, because those names decide whether a word is one symbol or several run together. Byte
 * offsets in the tokens tie each row back to its wording.
 */
#include "method_text.h"

#include <cctype>
#include <optional>
#include <set>
#include <utility>

namespace method_text {

namespace {

using math::MathNode;
using mk::json::Value;

// The bytes of a token are [begin, end), which lets steps cut out a step's wording with its own
// spacing.
struct Token {
  enum Kind { Number, Word, Op, Open, Close } kind;
  std::string text;
  std::size_t begin = 0, end = 0;  // in the method text
};

// The cast is needed because isalnum is undefined for a negative char, which bytes above 127 can
// be. "_" and the apostrophe keep "tau_max" and "x'" whole.
bool word_char(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '\''; }

std::vector<Token> tokenize(std::string_view s) {
  std::vector<Token> tokens;
  std::size_t i = 0;
  while (i < s.size()) {
    const char c = s[i];
    const std::size_t begin = i;
    if (std::isspace(static_cast<unsigned char>(c))) {
      ++i;
      continue;
    }
    Token::Kind kind = Token::Op;
    const bool digit_next = i + 1 < s.size() && std::isdigit(static_cast<unsigned char>(s[i + 1]));
    if (std::isdigit(static_cast<unsigned char>(c)) || (c == '.' && digit_next)) {
      while (i < s.size() && (std::isdigit(static_cast<unsigned char>(s[i])) || s[i] == '.')) ++i;
      std::size_t e = i;  // an exponent only when digits follow: "2e6", not "2eb"
      if (e < s.size() && (s[e] == 'e' || s[e] == 'E')) ++e;
      if (e > i && e < s.size() && (s[e] == '-' || s[e] == '+')) ++e;
      // For "2e-3", e has passed the letter and the sign and stands on the 3, so the token takes
      // it all. For "2eb", i stays behind the 2 and "eb" becomes the next word.
      if (e > i && e < s.size() && std::isdigit(static_cast<unsigned char>(s[e]))) {
        i = e;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
      }
      kind = Token::Number;
    } else if (std::isalpha(static_cast<unsigned char>(c))) {
      while (i < s.size() && word_char(s[i])) ++i;
      kind = Token::Word;
    } else if (c == '(' || c == '[') {
      ++i;
      kind = Token::Open;
    } else if (c == ')' || c == ']') {
      ++i;
      kind = Token::Close;
    } else {
      // These must stay in one piece: were "<=" split, the step would end at "<" and the next one
      // would begin with a stray "=".
      static constexpr std::string_view kPairs[] = {"+-", "-+", "<=", ">=", "->"};
      ++i;
      for (std::string_view p : kPairs)
        if (s.substr(begin, 2) == p) i = begin + 2;
    }
    tokens.push_back({kind, std::string(s.substr(begin, i - begin)), begin, i});
  }
  return tokens;
}

bool is_word(const Token& t, std::initializer_list<std::string_view> words) {
  if (t.kind != Token::Word) return false;
  for (std::string_view w : words)
    if (t.text == w) return true;
  return false;
}

// A step ends at a separator outside brackets: punctuation, a comparison, or a word that
// starts a qualifier.
bool ends_step(const Token& t) {
  // "=" is not in the list, so an equation stays in one step, while "s <= S" gives two, "s" and
  // "S".
  if (t.kind == Token::Op)
    return t.text == "," || t.text == ";" || t.text == ":" || t.text == "<" || t.text == ">" || t.text == "<=" ||
           t.text == ">=" || t.text == "->";
  return is_word(t, {"with", "for", "when", "at", "otherwise", "likewise", "then", "from"});
}

// The name of a Greek letter at the start of a word, written as the letter.
std::string greek(const std::string& word) {
  // "w" stands here as well, so "w1" can come out as "ω1"; known tries the spelling as written
  // first, so a capability that has "w1" keeps it.
  static const std::pair<std::string_view, std::string_view> kLetters[] = {
      {"epsilon", "ε"}, {"lambda", "λ"}, {"alpha", "α"}, {"gamma", "γ"}, {"delta", "δ"}, {"sigma", "σ"},
      {"theta", "θ"},   {"omega", "ω"},  {"beta", "β"},  {"zeta", "ζ"},  {"eps", "ε"},   {"phi", "φ"},
      {"rho", "ρ"},     {"tau", "τ"},    {"mu", "μ"},    {"nu", "ν"},    {"w", "ω"}};
  std::string out = word;
  for (const auto& [name, letter] : kLetters) {
    const bool ends = word.size() == name.size() || word[name.size()] == '_' || word[name.size()] == '\'' ||
                      std::isdigit(static_cast<unsigned char>(word[name.size()]));
    if (word.starts_with(name) && ends) {
      out = std::string(letter) + word.substr(name.size());
      break;
    }
  }
  std::string primed;
  for (char c : out) primed += c == '\'' ? std::string("′") : std::string(1, c);
  return primed;
}

Value leaf(std::string_view kind, std::string text) {
  mk::json::Array a;
  a.push_back(Value::string(std::string(kind)));
  a.push_back(Value::string(std::move(text)));
  return Value::array(std::move(a));
}

Value node(std::string_view kind, std::vector<Value> args) {
  mk::json::Array a;
  a.push_back(Value::string(std::string(kind)));
  for (Value& v : args) a.push_back(std::move(v));
  return Value::array(std::move(a));
}

// The row is the single argument, in an array of its own: one number gives ["g", [["n", "1"]]].
// Exponents, roots and both parts of a fraction use the same shape.
Value group(std::vector<Value> row) { return node("g", {Value::array(mk::json::Array(row.begin(), row.end()))}); }

bool is_function(const std::string& w) {
  static const std::set<std::string> kNames = {"sin", "cos",  "tan", "sec", "sinh",  "cosh", "tanh",
                                               "exp", "ln",   "log10", "sqrt", "atan", "arctan"};
  return kNames.count(w) > 0;
}

Value function_leaf(const std::string& w) {
  // The base becomes a subscript, so its digits are not read as a factor of 10 beside the
  // function.
  if (w == "log10") return node("_", {leaf("r", "log"), group({leaf("n", "10")})});
  return leaf("r", w == "atan" ? "arctan" : w);
}

// Holds references only, so the tokens, the predicate and the set of given names must outlive the
// builder.
class RowBuilder {
 public:
  RowBuilder(const std::vector<Token>& tokens, const IsSymbol& is_symbol, const std::set<std::string>& given)
      : tokens_(tokens), is_symbol_(is_symbol), given_(given) {}

  // The nodes of tokens [from, to).
  std::vector<Value> row(std::size_t from, std::size_t to) const {
    std::vector<Value> out;
    for (std::size_t i = from; i < to; ++i) {
      const Token& t = tokens_[i];
      if (t.kind == Token::Number) {
        out.push_back(leaf("n", t.text));
      } else if (t.kind == Token::Word && is_function(t.text) && i + 1 < to && tokens_[i + 1].kind == Token::Open) {
        // For an unclosed bracket this is the end of the range: the argument then takes all that
        // is left and the loop stops after it.
        const std::size_t close = closing(i + 1, to);
        std::vector<Value> inner = row(i + 2, close);
        if (t.text == "sqrt") {
          // The root node encloses its argument, so the brackets of the text are dropped.
          out.push_back(node("q", {group(std::move(inner))}));
        } else {
          // Both inserts go to the front, hence the reverse order: "sin(x)" ends as sin, "(", x,
          // ")". A square bracket comes out round too.
          inner.insert(inner.begin(), leaf("r", "("));
          inner.insert(inner.begin(), function_leaf(t.text));
          inner.push_back(leaf("r", ")"));
          out.push_back(group(std::move(inner)));
        }
        i = close;
      } else if (t.kind == Token::Word) {
        if (is_function(t.text)) {
          out.push_back(function_leaf(t.text));
        } else {
          for (Value& v : symbols(t.text)) out.push_back(std::move(v));
        }
      } else if (t.kind == Token::Op && t.text == "^" && !out.empty() && i + 1 < to) {
        // A "^" with nothing before it or after it in the range does not get here and is kept as a
        // plain operator.
        std::vector<Value> exponent;
        if (tokens_[i + 1].kind == Token::Open) {
          const std::size_t close = closing(i + 1, to);
          exponent = row(i + 2, close);
          i = close;
        } else if (tokens_[i + 1].text == "-" && i + 2 < to && tokens_[i + 2].kind == Token::Number) {
          // The sign joins the number, so "x^-2" has the single leaf "-2" as its exponent.
          exponent.push_back(leaf("n", "-" + tokens_[i + 2].text));
          i += 2;
        } else {
          exponent = row(i + 1, i + 2);
          ++i;
        }
        // Only the last node is raised. In "ab^2" read as a and b that is b alone, while
        // "sin(x)^2" raises the whole call, which is one group.
        Value base = std::move(out.back());
        out.back() = node("^", {std::move(base), group(std::move(exponent))});
      } else if (t.kind == Token::Open || t.kind == Token::Close) {
        out.push_back(leaf("r", t.text));
      } else if (t.text == "|") {
        out.push_back(leaf("r", "|"));
      } else {
        out.push_back(leaf("o", t.text == "*" ? "·" : t.text == "+-" || t.text == "-+" ? "±" : t.text));
      }
    }
    return out;
  }

 private:
  // The index of the bracket that closes the one at open, or to when none does. Round and square
  // brackets count alike.
  std::size_t closing(std::size_t open, std::size_t to) const {
    int depth = 0;
    for (std::size_t i = open; i < to; ++i) {
      depth += tokens_[i].kind == Token::Open ? 1 : tokens_[i].kind == Token::Close ? -1 : 0;
      if (depth == 0) return i;
    }
    return to;
  }

  // The spelling of a word the capability knows: as written, or with a Greek letter.
  std::optional<std::string> known(const std::string& word) const {
    // The order matters: the spelling as written wins over the Greek one when both are known.
    for (const std::string& name : {word, greek(word)})
      if (given_.count(name) || is_symbol_(name)) return name;
    return std::nullopt;
  }

  // A word as symbols: itself, else the known symbols it runs together ("Pab"), else itself
  // as an unknown symbol; "pi" is π unless the capability has a symbol so named.
  std::vector<Value> symbols(const std::string& word) const {
    if (std::optional<std::string> name = known(word)) return {leaf("i", *name)};
    if (word == "pi") return {leaf("r", "π")};
    if (std::optional<std::vector<std::string>> parts = split(word, 0)) {
      std::vector<Value> out;
      for (std::string& p : *parts) out.push_back(p == "pi" ? leaf("r", "π") : leaf("i", std::move(p)));
      return out;
    }
    return {leaf("i", greek(word))};
  }

  // Cuts word from at onwards into known pieces, trying the longest first and going back to a
  // shorter one when the rest fails. With "Pa", "P" and "ab" known, "Pab" first tries "Pa", finds
  // no "b", and then gives "P", "ab".
  std::optional<std::vector<std::string>> split(const std::string& word, std::size_t at) const {
    if (at == word.size()) return std::vector<std::string>{};
    if (!std::isalpha(static_cast<unsigned char>(word[at]))) return std::nullopt;
    for (std::size_t len = word.size() - at; len >= 1; --len) {
      const std::string piece = word.substr(at, len);
      std::optional<std::string> name = piece == "pi" ? std::optional<std::string>("pi") : known(piece);
      // The whole word is passed over because symbols has already looked it up.
      if (!name || (at == 0 && len == word.size())) continue;
      if (std::optional<std::vector<std::string>> rest = split(word, at + len)) {
        rest->insert(rest->begin(), *name);
        return rest;
      }
    }
    return std::nullopt;
  }

  const std::vector<Token>& tokens_;
  const IsSymbol& is_symbol_;
  const std::set<std::string>& given_;
};

// Whether tokens [from, to) hold an "=" outside brackets.
bool has_equation(const std::vector<Token>& t, std::size_t from, std::size_t to) {
  int depth = 0;
  for (std::size_t i = from; i < to; ++i) {
    depth += t[i].kind == Token::Open ? 1 : t[i].kind == Token::Close ? -1 : 0;
    if (depth == 0 && t[i].kind == Token::Op && t[i].text == "=") return true;
  }
  return false;
}

// The word a step gives, when the side before its first "=" is one word or 1/word.
std::optional<std::string> given_word(const std::vector<Token>& t, std::size_t from, std::size_t to) {
  // With no "=" in the range, or with more than one word before it as in "a + b = c", the step
  // gives no name.
  std::size_t eq = from;
  while (eq < to && !(t[eq].kind == Token::Op && t[eq].text == "=")) ++eq;
  if (eq == to) return std::nullopt;
  if (eq == from + 1 && t[from].kind == Token::Word) return t[from].text;
  if (eq == from + 3 && t[from].text == "1" && t[from + 1].text == "/" && t[from + 2].kind == Token::Word)
    return t[from + 2].text;
  return std::nullopt;
}

}  // namespace

std::vector<Step> steps(std::string_view method, const IsSymbol& is_symbol) {
  const std::vector<Token> tokens = tokenize(method);
  struct Range { std::size_t text_begin, a, b; };  // tokens [a, b), the text from a label before them
  std::vector<Range> ranges;
  int depth = 0;
  std::size_t from = 0;
  std::optional<std::size_t> label;  // where a label ("uniform wear:") of the next step begins
  // Runs one past the last token so that the end of the text closes the last step, even with a
  // bracket still open.
  for (std::size_t i = 0; i <= tokens.size(); ++i) {
    if (i < tokens.size()) depth += tokens[i].kind == Token::Open ? 1 : tokens[i].kind == Token::Close ? -1 : 0;
    if (i < tokens.size() && !(depth == 0 && ends_step(tokens[i]))) continue;
    // A colon after words without an equation marks a label, which makes no step of its own. In
    // "uniform wear: T = F r" the step's text starts at "uniform", but its tokens start at "T".
    if (i > from && i < tokens.size() && tokens[i].text == ":" && !has_equation(tokens, from, i)) {
      // With several labels in a row the first one is kept, so the text covers them all.
      if (!label) label = tokens[from].begin;
    } else if (i > from) {
      ranges.push_back({label.value_or(tokens[from].begin), from, i});
      label.reset();
    }
    from = i + 1;
  }
  // The names the steps give that the capability does not know: the method's own values.
  std::set<std::string> given;
  // A separate pass over all ranges, so that a step can use a name that only a later step gives.
  for (const Range& r : ranges) {
    const std::optional<std::string> word = given_word(tokens, r.a, r.b);
    // Stored in the Greek spelling, which known also tries: "phi = …" stores "φ", and a later
    // "phi" finds it.
    if (word && !is_symbol(*word) && !is_symbol(greek(*word))) given.insert(greek(*word));
  }
  const RowBuilder builder(tokens, is_symbol, given);
  std::vector<Step> out;
  for (auto [text_begin, a, b] : ranges) {
    std::vector<Value> row;
    // Empty ranges are never stored, so b - 1 is at least a.
    const std::size_t end = tokens[b - 1].end;
    if (b > a + 3 && tokens[a].text == "1" && tokens[a + 1].text == "/" && tokens[a + 3].text == "=") {
      // Only this leading reciprocal becomes a fraction node; other slashes stay operators in the
      // row.
      row.push_back(node("f", {group({leaf("n", "1")}), group(builder.row(a + 2, a + 3))}));  // "1/n = …"
      // Moves past "1", "/" and the word, so the rest of the row starts at the "=". a is a copy,
      // and the stored range is unchanged.
      a += 3;
    }
    for (Value& v : builder.row(a, b)) row.push_back(std::move(v));
    out.push_back({std::string(method.substr(text_begin, end - text_begin)), group(std::move(row))});
  }
  return out;
}

}  // namespace method_text
