#include "tokens/text_readers.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "words/reader_english.h"
#include "json/decimal.h"
#include "json/reader.h"
#include "num/number_text.h"
#include "text/ascii.h"
#include "text/utf8.h"
#include "units/unit_names.h"
#include "util/find.h"
#include "words/words.h"

namespace mk::ask {
namespace {

bool phrase_applies(const FillerPhrase& phrase, const std::vector<Token>& tokens, std::size_t start) {
  if (phrase.size >= tokens.size() - start) return false;
  for (std::size_t i = 0; i < phrase.size; ++i) {
    const Token& t = tokens[start + i];
    if (t.kind != TokenKind::Word || t.lower != phrase.words[i]) return false;
  }
  return true;
}

bool is_unit_symbol(const Token& t, bool first) {
  // A Symbol token is one character, so finding its text is testing membership.
  if (first) return t.text == "%" || t.text == "\u00b0";
  return !t.text.empty() && UNIT_SYMBOLS.find(t.text) != std::string_view::npos;
}

// A point glued between two words of a unit ("N.m", "kN.mm") writes a product, as plain
// text writes the middle dot.
bool is_product_point(const std::vector<Token>& tokens, std::size_t at) {
  const Token& t = tokens[at];
  if (t.kind != TokenKind::Symbol || t.text != "." || t.space_before || at + 1 >= tokens.size()) return false;
  const Token& next = tokens[at + 1];
  return next.kind == TokenKind::Word && !next.space_before;
}

// ---- units written the short way ----
// Engineers glue the factors of a unit ("kNm", "Nmm", "Ns/m") and drop the caret of a power
// ("m4", "mm2", "kg/m3"). Such a word is read as the product and power it stands for ("kN*m",
// "N*mm", "m^4"), but only a word that holds a capital letter or ends in a digit, so an ordinary
// word after a number ("at", "long") is never taken for a unit.

bool is_single_unit(std::string_view symbol) { return !symbol.empty() && parse_unit(symbol).ok(); }

// The letters cut into two or three unit symbols, the shortest first factor first ("Nmm" is N*mm,
// not Nm*m); none when no cut reads, or when two cuts of the same dimension differ in scale.
std::optional<std::string> glued_factors(std::string_view letters) {
  std::optional<std::string> best;
  std::optional<Unit> best_unit;
  auto consider = [&](std::string text) -> bool {
    auto unit = parse_unit(text);
    if (!unit.ok()) return true;
    if (!best) {
      best = std::move(text);
      best_unit = *unit;
      return true;
    }
    return !(unit->dim == best_unit->dim) || unit->scale == best_unit->scale;
  };
  for (std::size_t pieces = 2; pieces <= 3 && !best; ++pieces) {
    for (std::size_t a = 1; a < letters.size(); ++a) {
      if (!is_single_unit(letters.substr(0, a))) continue;
      const std::string first(letters.substr(0, a));
      if (pieces == 2) {
        if (is_single_unit(letters.substr(a)) && !consider(first + "*" + std::string(letters.substr(a))))
          return std::nullopt;
        continue;
      }
      for (std::size_t b = a + 1; b < letters.size(); ++b)
        if (is_single_unit(letters.substr(a, b - a)) && is_single_unit(letters.substr(b)) &&
            !consider(first + "*" + std::string(letters.substr(a, b - a)) + "*" + std::string(letters.substr(b))))
          return std::nullopt;
    }
  }
  return best;
}

// "N1=18 N2=54 m=5mm": a word written against a value is a symbol, not the unit of the number
// before it. (A colon is no such sign: "L = 2 m: tip deflection?")
bool names_a_value(const std::vector<Token>& tokens, std::size_t at) {
  return at + 1 < tokens.size() && tokens[at + 1].text == "=";
}

// "kg m^2", "N s/m", "kN m", "newton metres": a unit written apart from the unit before it is a
// further factor of it when a power or a divisor is glued to it, or when it makes a force a moment.
// Any other word after a space is the question's own ("100 mm h = 200 mm", "2 m long").
bool continues_unit_across_space(const std::vector<Token>& tokens, std::size_t at, const UnitReading& before) {
  const Token& t = tokens[at];
  const auto named = t.kind == TokenKind::Word ? unit_symbol_named(t.lower) : std::nullopt;
  if (t.kind != TokenKind::Word || names_a_value(tokens, at) || (!is_single_unit(t.text) && !named)) return false;
  if (at + 1 < tokens.size() && !tokens[at + 1].space_before &&
      (tokens[at + 1].text == "/" || tokens[at + 1].text == "^"))
    return true;
  const std::string factor_text = named ? std::string(*named) : t.text;
  const auto product = parse_unit(before.text + "*" + factor_text);
  const auto factor = parse_unit(factor_text);
  return product.ok() && product->dim == kMomentDimension && factor.ok() && factor->dim == kLengthDimension;
}

// A unit typed in capitals ("RPM", "KG") or with a capital kilo before a capital ("KN", "KNm",
// "KPa"; kelvin newtons are never meant): the unit it spells in its own case, or none.
std::optional<std::string> case_mended(std::string_view letters) {
  if (letters.size() < 2) return std::nullopt;
  auto spelt = [](const std::string& mended) -> std::optional<std::string> {
    return is_single_unit(mended) ? std::optional<std::string>(mended) : glued_factors(mended);
  };
  std::optional<std::string> out;
  if (std::all_of(letters.begin(), letters.end(), [](char c) { return c >= 'A' && c <= 'Z'; }))
    out = spelt(text::to_lower(letters));
  if (!out && letters[0] == 'K' && letters[1] >= 'A' && letters[1] <= 'Z') out = spelt("k" + std::string(letters.substr(1)));
  return out;
}

// Whether a word may write a unit the short way at all: only one with a capital, a digit or a
// hyphen does (a cheap test before the unit parser is asked).
bool may_be_written_short(std::string_view word) {
  return std::any_of(word.begin(), word.end(),
                     [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-'; });
}

// The unit a word writes the short way, or none: glued factors, a power without its caret,
// factors joined by a hyphen.
std::optional<std::string> respelled_unit_word(std::string_view word) {
  if (word.find('-') != std::string_view::npos) {
    // "kN-m", "N-mm": factors joined by a hyphen.
    std::string product;
    for (std::string_view piece : pieces_of(word, '-')) {
      const std::optional<std::string> factor =
          is_single_unit(piece) ? std::optional<std::string>(piece) : respelled_unit_word(piece);
      if (!factor) return std::nullopt;
      product += (product.empty() ? "" : "*") + *factor;
    }
    return product.empty() ? std::nullopt : std::optional<std::string>(product);
  }
  std::size_t cut = word.size();
  while (cut > 0 && word[cut - 1] >= '0' && word[cut - 1] <= '9') --cut;
  const std::string_view letters = word.substr(0, cut), power = word.substr(cut);
  if (letters.empty() || !std::all_of(letters.begin(), letters.end(), text::is_ascii_letter)) return std::nullopt;
  if (power.empty() && std::none_of(letters.begin(), letters.end(), [](char c) { return c >= 'A' && c <= 'Z'; }))
    return std::nullopt;
  std::optional<std::string> base = is_single_unit(letters) ? std::optional<std::string>(letters) : case_mended(letters);
  if (!base) base = glued_factors(letters);
  if (!base) return std::nullopt;
  if (power.empty()) return base;
  if (base->find('*') != std::string::npos) return std::nullopt;  // "kNm2": which factor is squared?
  return *base + "^" + std::string(power);
}

// "4 kN per metre", "20 N per mm": a unit per another, written with "per".
std::optional<UnitReading> unit_per(const std::vector<Token>& tokens, std::size_t p, const UnitReading& first) {
  const std::size_t k = p + first.tokens + 1;
  if (k + 1 >= tokens.size() || tokens[k].lower != "per" || tokens[k + 1].kind != TokenKind::Word) return std::nullopt;
  std::string per(unit_symbol_named(tokens[k + 1].lower).value_or(tokens[k + 1].text));
  const std::string text = first.text + "/" + per;
  auto unit = parse_unit(text);
  if (!unit.ok()) return std::nullopt;
  return UnitReading{text, first.tokens + 2, *unit};
}

// The words written right after the number, as far as they may be a unit in words: up to seven,
// none of them followed by "=" (which makes it a symbol of a value).
std::vector<std::string_view> words_after(const std::vector<Token>& tokens, std::size_t p) {
  std::vector<std::string_view> words;
  if (p + 1 >= tokens.size() || tokens[p + 1].kind != TokenKind::Word) return words;
  const bool second = p + 2 < tokens.size() && tokens[p + 2].kind == TokenKind::Word;
  if (!may_begin_unit_in_words(tokens[p + 1].lower, second ? std::string_view(tokens[p + 2].lower) : "")) return words;
  for (std::size_t k = p + 1; k < tokens.size() && words.size() < 7; ++k) {
    if (tokens[k].kind != TokenKind::Word || names_a_value(tokens, k)) break;
    words.push_back(tokens[k].text);
  }
  return words;
}

// "1.2 kilonewton metres", "20 newtons per millimetre", "5 kN metres": a unit written in words.
std::optional<UnitReading> unit_in_words(const std::vector<std::string_view>& words) {
  const auto read = read_unit_in_words(words);
  if (!read) return std::nullopt;
  auto unit = parse_unit(read->text);
  if (!unit.ok()) return std::nullopt;
  return UnitReading{read->text, read->words, *unit};
}

constexpr std::size_t kMaxListElements = 2000;
constexpr int kMaxLooseDepth = 3;
constexpr int kMaxListLevels = 3;

bool is_number_char(char c) {
  return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == 'e' || c == 'E';
}

// The loose list syntax: numbers and nested lists separated by commas, a trailing comma allowed.
class LooseList {
 public:
  explicit LooseList(std::string_view s) : s_(s) {}

  std::optional<json::Value> read() {
    auto v = list(0);
    if (!v || i_ != s_.size()) return std::nullopt;
    return v;
  }

 private:
  void skip_space() {
    while (i_ < s_.size()) {
      std::size_t j = i_;
      if (!text::is_white_space(text::next_code_point(s_, j))) break;
      i_ = j;
    }
  }

  std::optional<json::Value> list(int depth) {
    if (i_ >= s_.size() || s_[i_] != '[' || depth > kMaxLooseDepth) return std::nullopt;
    ++i_;
    json::Array items;
    for (;;) {
      skip_space();
      if (i_ >= s_.size()) return std::nullopt;
      if (s_[i_] == ']') break;
      if (s_[i_] == '[') {
        auto inner = list(depth + 1);
        if (!inner) return std::nullopt;
        items.push_back(std::move(*inner));
      } else {
        const std::size_t from = i_;
        while (i_ < s_.size() && is_number_char(s_[i_])) ++i_;
        auto x = json::decimal_to_double(s_.substr(from, i_ - from));
        if (!x || !std::isfinite(*x)) return std::nullopt;
        items.push_back(json::Value::real(*x));
      }
      if (items.size() > kMaxListElements) return std::nullopt;
      skip_space();
      if (i_ < s_.size() && s_[i_] == ',') {
        ++i_;
      } else if (i_ < s_.size() && s_[i_] == ']') {
        break;
      } else {
        return std::nullopt;
      }
    }
    ++i_;  // the closing "]"
    return json::Value::array(std::move(items));
  }

  std::string_view s_;
  std::size_t i_ = 0;
};

// An array of numbers and arrays, at most three levels deep, each within the element limit.
bool is_number_list(const json::Value& v, int level) {
  const json::Array* a = v.as_array();
  if (!a || level > kMaxListLevels || a->size() > kMaxListElements) return false;
  for (const json::Value& e : *a)
    if (!e.is_number() && !is_number_list(e, level + 1)) return false;
  return true;
}

}  // namespace

std::string in_brackets(std::string_view inner) {
  std::string out;
  out.reserve(inner.size() + 2);
  out += '[';
  out += inner;
  out += ']';
  return out;
}

std::pair<std::size_t, std::size_t> trim_question(const std::vector<Token>& tokens) {
  std::size_t start = 0;
  for (bool moved = true; moved;) {
    moved = false;
    for (const FillerPhrase& phrase : FILLER_PHRASES) {
      if (phrase_applies(phrase, tokens, start)) {
        start += phrase.size;
        moved = true;
        break;
      }
    }
  }
  std::size_t end = tokens.size();
  while (end > start) {
    const Token& t = tokens[end - 1];
    if (t.kind != TokenKind::Symbol || !(t.text == "." || t.text == "?" || t.text == "!")) break;
    --end;
  }
  return {start, end};
}

const Dimension* measured_dimension(const Model& model, const std::string& kind) {
  const Kind* k = find_kind(model, kind);
  return k && !is_dimensionless(k->dim) ? &k->dim : nullptr;
}

// "a 3-metre cantilever", "a 5-kN load": the unit joined to the number by a hyphen, read as
// written after it; "a 4-bar linkage", "4-bar:" say no pressure.
std::optional<UnitReading> unit_after_hyphen(const std::vector<Token>& tokens, std::size_t p) {
  const std::size_t word = p + 2;
  if (word >= tokens.size() || tokens[p + 1].text != "-" || tokens[p + 1].space_before ||
      tokens[word].kind != TokenKind::Word || tokens[word].space_before)
    return std::nullopt;
  auto unit = read_unit_after(tokens, p + 1);
  if (!unit) return std::nullopt;
  if (unit->tokens == 1 && unit_symbol_is_also_a_noun(tokens[word].text)) return std::nullopt;
  ++unit->tokens;
  return unit;
}

namespace {

thread_local UnitsReadOnce* innermost_units = nullptr;

std::optional<UnitReading> read_unit_at(const std::vector<Token>& tokens, std::size_t p);

}  // namespace

UnitsReadOnce::UnitsReadOnce(const std::vector<Token>& tokens)
    : tokens_(tokens), read_(tokens.size()), outer_(innermost_units) {
  innermost_units = this;
}

UnitsReadOnce::~UnitsReadOnce() { innermost_units = outer_; }

UnitsReadOnce* UnitsReadOnce::of(const std::vector<Token>& tokens) {
  for (UnitsReadOnce* units = innermost_units; units; units = units->outer_)
    if (&units->tokens_ == &tokens) return units;
  return nullptr;
}

const std::optional<UnitReading>& UnitsReadOnce::at(std::size_t position) {
  std::optional<std::optional<UnitReading>>& slot = read_[position];
  if (!slot) slot = read_unit_at(tokens_, position);
  return *slot;
}

std::string value_as_written(const std::vector<Token>& tokens, std::size_t value) {
  const auto unit = read_unit_after(tokens, value);
  return text_of(tokens, value, value + 1 + written_unit_tokens(tokens, value, unit ? unit->tokens : 0));
}

std::size_t written_unit_tokens(const std::vector<Token>& tokens, std::size_t value, std::size_t read) {
  if (read == 0) return 0;
  const auto joins = [](const Token& t) {
    return t.kind == TokenKind::Symbol && (t.text == "/" || t.text == "^" || t.text == "*" || t.text == "\u00b7");
  };
  constexpr std::size_t kMaxGroupTokens = 6;
  std::size_t end = value + read + 1;  // one past the last unit token
  while (end < tokens.size() && !tokens[end].space_before) {
    const Token& t = tokens[end];
    if (t.text == "(") {  // "W/(m K)": a group glued to the unit, up to its ")"
      std::size_t close = end + 1;
      while (close < tokens.size() && close <= end + kMaxGroupTokens &&
             (tokens[close].kind == TokenKind::Word || tokens[close].kind == TokenKind::Number || joins(tokens[close])))
        ++close;
      if (close >= tokens.size() || tokens[close].text != ")") break;
      end = close + 1;
    } else if (joins(t) || ((t.kind == TokenKind::Word || t.kind == TokenKind::Number) &&
                            (joins(tokens[end - 1]) || tokens[end - 1].kind == TokenKind::Number))) {  // "m^2K"
      ++end;
    } else {
      break;
    }
  }
  return end - value - 1;
}

std::optional<UnitReading> read_unit_after(const std::vector<Token>& tokens, std::size_t p) {
  if (UnitsReadOnce* units = UnitsReadOnce::of(tokens); units && p < tokens.size()) return units->at(p);
  return read_unit_at(tokens, p);
}

std::size_t unit_tokens_after(const std::vector<Token>& tokens, std::size_t position) {
  // the unit kept for these tokens is looked at where it is kept, not copied out
  if (UnitsReadOnce* units = UnitsReadOnce::of(tokens); units && position < tokens.size()) {
    const std::optional<UnitReading>& unit = units->at(position);
    return unit ? unit->tokens : 0;
  }
  const auto unit = read_unit_at(tokens, position);
  return unit ? unit->tokens : 0;
}

std::size_t unit_or_percent_tokens_after(const std::vector<Token>& tokens, std::size_t position) {
  if (position + 1 < tokens.size() && tokens[position + 1].text == "%") return 1;
  return unit_tokens_after(tokens, position);
}

namespace {

std::optional<UnitReading> read_unit_at(const std::vector<Token>& tokens, std::size_t p) {
  if (p + 1 < tokens.size() && tokens[p + 1].text == "-") return unit_after_hyphen(tokens, p);
  const std::vector<std::string_view> words = words_after(tokens, p);
  if (names_no_unit(words)) return std::nullopt;
  std::string joined, respelled;  // as written; with each word written the short way spelt out
  std::optional<UnitReading> best;
  for (std::size_t i = 1; i <= 7; ++i) {
    if (p + i >= tokens.size()) break;
    const Token& t = tokens[p + i];
    const bool spaced_factor = i >= 2 && t.space_before && best && best->tokens == i - 1 &&
                               continues_unit_across_space(tokens, p + i, *best);
    if (i >= 2 && t.space_before && !spaced_factor) break;
    if (t.kind == TokenKind::List) break;
    const bool product_point = i >= 2 && is_product_point(tokens, p + i);
    if (t.kind == TokenKind::Symbol && !product_point && !is_unit_symbol(t, i == 1)) break;
    if (t.kind == TokenKind::Number && i == 1) break;
    const std::string_view piece = product_point ? std::string_view("*") : std::string_view(t.text);
    if (spaced_factor) joined += '*', respelled += '*';
    joined += piece;
    if (t.kind == TokenKind::Word && names_a_value(tokens, p + i)) break;
    std::optional<std::string> spelt = t.kind == TokenKind::Word && may_be_written_short(t.text) &&
                                               !parse_unit(t.text).ok()
                                           ? respelled_unit_word(t.text)
                                           : std::nullopt;
    // "180 degrees", "500 newtons": a unit written by its name, the first word after the number,
    // or a further factor of it ("900 newton metres").
    if (t.kind == TokenKind::Word && (i == 1 || spaced_factor) && !spelt)
      if (auto symbol = unit_symbol_named(t.lower)) spelt = std::string(*symbol);
    respelled += spelt ? std::string_view(*spelt) : piece;
    const char last = joined.back();
    if (last == '(' || last == '*' || last == '-' || last == '/' || last == '^') continue;
    if (auto unit = parse_unit(joined); unit.ok())
      best = UnitReading{joined, i, *unit};
    else if (auto spelt_unit = parse_unit(respelled); respelled != joined && spelt_unit.ok())
      best = UnitReading{respelled, i, *spelt_unit};
  }
  if (best)
    if (auto per = unit_per(tokens, p, *best)) best = std::move(per);
  if (auto named = unit_in_words(words); named && (!best || named->tokens > best->tokens)) return named;
  return best;
}

}  // namespace

std::optional<json::Value> read_list_value(std::string_view text) {
  std::string s(text::trim(text));
  if (s.size() >= 2 && s.front() == '(' && s.back() == ')') s = in_brackets(std::string_view(s).substr(1, s.size() - 2));
  std::optional<json::Value> candidate;
  if (auto parsed = json::parse(s); parsed.ok()) candidate = std::move(*parsed);
  else candidate = LooseList(s).read();
  if (!candidate || !is_number_list(*candidate, 1)) return std::nullopt;
  return candidate;
}

bool numbers_agree(double a, double b, double tolerance) {
  if (!std::isfinite(a) || !std::isfinite(b)) return false;
  return std::fabs(a - b) <= tolerance * std::max({std::fabs(a), std::fabs(b), 1e-300});
}

std::size_t list_depth(const json::Value& v) {
  const json::Array* a = v.as_array();
  if (!a) return 0;
  return 1 + (a->empty() ? 0 : list_depth(a->front()));
}

bool lists_agree(const json::Value& a, const json::Value& b) {
  const json::Array* xa = a.as_array();
  const json::Array* xb = b.as_array();
  if (xa && xb) {
    if (xa->size() != xb->size()) return false;
    for (std::size_t i = 0; i < xa->size(); ++i)
      if (!lists_agree((*xa)[i], (*xb)[i])) return false;
    return true;
  }
  auto na = finite_number(a), nb = finite_number(b);
  return na && nb && numbers_agree(*na, *nb, 1e-9);
}

std::string WrittenQuantity::with(double in_si) const {
  return num::format_significant((in_si - unit.offset) / unit.scale, 12) + unit_suffix(unit_text);
}

std::optional<WrittenQuantity> written_quantity(const InputValue& value) {
  const auto q = split_quantity(value, "");
  if (!q) return std::nullopt;
  auto unit = parse_unit(q->unit.empty() ? std::string("1") : q->unit);
  if (!unit.ok()) return std::nullopt;
  return WrittenQuantity{q->number, q->unit, *unit};
}

namespace {

// "8,000", "2,5", "1,250,000": one to three digits, then groups of a comma and digits (three in
// each group when there are several).
bool comma_grouped(std::string_view w) {
  const std::size_t comma = w.find(',');
  if (comma == std::string_view::npos || comma == 0 || comma + 1 == w.size()) return false;
  const bool several = w.find(',', comma + 1) != std::string_view::npos;
  if (several && (comma > 3 || (w.size() - comma) % 4 != 0)) return false;
  for (std::size_t i = 0; i < w.size(); ++i) {
    const bool mark = several ? i >= comma && (i - comma) % 4 == 0 : i == comma;
    if (mark ? w[i] != ',' : (w[i] < '0' || w[i] > '9')) return false;
  }
  return true;
}

}  // namespace

std::string no_number_said(const Token& first) {
  const std::string& w = first.text;
  if (!malformed_number(first) || !comma_grouped(w)) return "is not a number";
  if (std::ranges::count(w, ',') > 1) return "could be one number or several";
  const std::size_t comma = w.find(',');
  std::string digits = w, decimal = w;
  std::erase(digits, ',');
  decimal[comma] = '.';
  if (comma <= 3 && w.size() - comma == 4) return "could be " + digits + " or " + decimal;
  return "could be " + decimal + ", written with a decimal comma";
}

}  // namespace mk::ask
