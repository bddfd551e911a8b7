/*
 * Reads numbers out of raw inputs, cuts list and matrix texts into pieces, and renders raw inputs
 * for messages. A matrix text passes through two stages: matrix_rows cuts it into rows, then
 * list_items cuts each row into entries that read_number_text can parse. The pieces are views into
 * the caller's text, so that text must outlive them. Number readers return either a finite double
 * or a complete message that starts with the symbol.
 */
#include "coerce/input_texts.h"

#include <cmath>

#include "json/decimal.h"
#include "json/repr.h"
#include "num/number_text.h"
#include "text/ascii.h"
#include "text/utf8.h"

namespace mk {

namespace {

using text::is_ascii_digit;

// Three bytes in UTF-8, so scans compare and skip by kMinusSign.size() rather than by one
// character.
constexpr std::string_view kMinusSign = "\xE2\x88\x92";  // U+2212

std::string symbol_message(std::string_view symbol, std::string_view middle, std::string_view value,
                           std::string_view tail) {
  std::string m(symbol);
  m += middle;
  m += value;
  m += tail;
  return m;
}

OrError<double> not_finite(std::string_view symbol, const std::string& repr) {
  return fail(symbol_message(symbol, ": ", repr, " is not a finite number"));
}

}  // namespace

// Text with neither a comma nor U+2212 is parsed as it stands. Otherwise a copy is made with
// commas dropped and the sign made ASCII: "−1,250.5" becomes "-1250.5".
OrError<double> read_number_text(std::string_view text, std::string_view symbol) {
  std::optional<double> x;
  if (text.find(',') == std::string_view::npos && text.find(kMinusSign) == std::string_view::npos) {
    x = json::parse_float_text(text);
  } else {
    std::string cleaned;
    cleaned.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
      if (text.substr(i, kMinusSign.size()) == kMinusSign) {
        cleaned += '-';
        i += kMinusSign.size();
      } else {
        if (text[i] != ',') cleaned += text[i];
        ++i;
      }
    }
    x = json::parse_float_text(cleaned);
  }
  // Messages quote the text as the user gave it, not the cleaned copy.
  if (!x) return fail(symbol_message(symbol, ": ", json::quoted_excerpt(text), " is not a number"));
  // A successful parse is not enough: an infinite or NaN result is refused here, so callers need
  // not test for it.
  if (!std::isfinite(*x)) return not_finite(symbol, json::quoted_excerpt(text));
  return *x;
}

OrError<double> read_number(const InputValue& input, std::string_view symbol) {
  // Integers beyond 2^53 may be rounded by this conversion; coerce_integer takes them directly
  // before it would call this.
  if (const auto* n = input.as_int()) return static_cast<double>(*n);
  if (const auto* x = input.as_float()) {
    if (!std::isfinite(*x)) return not_finite(symbol, num::float_repr(*x));
    return *x;
  }
  if (const auto* t = input.as_text()) return read_number_text(*t, symbol);
  // The dereference relies on the three other kinds having been ruled out above; a new kind of
  // InputValue would need its own branch before this line, and likewise in input_repr.
  const json::Value& v = *input.as_json();
  if (const bool* b = v.as_bool())
    return fail(symbol_message(symbol, ": expected a number, got ", *b ? "True" : "False", ""));
  return fail(symbol_message(symbol, ": ", json::repr_excerpt(json::input_value_repr(v)), " is not a number"));
}

std::string input_repr(const InputValue& input) {
  if (const auto* t = input.as_text()) return json::quoted_excerpt(*t);
  if (const auto* n = input.as_int()) return num::int_repr(*n);
  if (const auto* x = input.as_float()) return num::float_repr(*x);
  return json::repr_excerpt(json::input_value_repr(*input.as_json()));
}

std::string input_text(const InputValue& input) {
  // A text comes back without quotes, which matters because the result is used as a node name or
  // compared with choices.
  if (const auto* t = input.as_text()) return *t;
  return input_repr(input);
}

std::string input_list_repr(const std::vector<InputValue>& items) {
  std::string out = "[";
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) out += ", ";
    out += input_repr(items[i]);
  }
  out += ']';
  return json::repr_excerpt(std::move(out));
}

namespace {

// Calls item(piece) for each item text of a list text, in order.
template <class Item>
void visit_list_items(std::string_view text, Item&& item) {
  std::string_view s = text::trim(text);
  // Brackets go only as a pair: "[1, 2" keeps its "[", and the item "[1" then fails as a number.
  // The size test also keeps front() and back() off an empty view.
  if (s.size() >= 2 && s.front() == '[' && s.back() == ']') s = s.substr(1, s.size() - 2);
  std::size_t start = 0;
  for (std::size_t i = 0; i < s.size();) {
    // The offset before the character is kept because next_code_point moves i past it, and a blank
    // may take several bytes.
    const std::size_t at = i;
    const char32_t c = text::next_code_point(s, i);
    if (c == ',' || c == ';' || text::is_white_space(c)) {
      // Neighbouring separators yield no empty item: in "1, 2" the comma ends "1", and the blank
      // after it finds at equal to start.
      if (at > start) item(s.substr(start, at - start));
      start = i;
    }
  }
  if (s.size() > start) item(s.substr(start));
}

// Calls row(piece) for each row text of a matrix text, in order; blank pieces are no rows.
template <class Row>
void visit_matrix_rows(std::string_view text, Row&& row) {
  std::string_view s = text::trim(text);
  auto piece = [&](std::string_view p) {
    if (!text::trim(p).empty()) row(p);
  };
  // Only a text opening with "[[" is cut at brackets. Others are cut at ";", and a row such as "[1
  // 2]" loses its brackets later, in list_items.
  if (s.starts_with("[[")) {
    while (!s.empty() && (s.front() == '[' || s.front() == ']')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == '[' || s.back() == ']')) s.remove_suffix(1);
    // Example: "[[1, 2], [3, 4]]" has been stripped to "1, 2], [3, 4". The "]" at 4 is followed by
    // a comma, a blank and the "[" at 7, so "1, 2" is a row and the next starts at 8. The last row
    // has no closing bracket left and is handed over after the loop.
    std::size_t start = 0;
    for (std::size_t i = 0; i < s.size();) {
      if (s[i] != ']') {
        text::next_code_point(s, i);
        continue;
      }
      // "]" [blanks] [","] [blanks] "[" ends a row.
      std::size_t j = i + 1;
      auto skip_blanks = [&] {
        while (j < s.size()) {
          std::size_t k = j;
          if (!text::is_white_space(text::next_code_point(s, k))) break;
          j = k;
        }
      };
      skip_blanks();
      if (j < s.size() && s[j] == ',') ++j;
      skip_blanks();
      if (j < s.size() && s[j] == '[') {
        piece(s.substr(start, i - start));
        start = i = j + 1;
      } else {
        // A "]" with no "[" after it ends no row; it stays in the piece and reaches the number
        // reader.
        ++i;
      }
    }
    piece(s.substr(start));
  } else {
    std::size_t start = 0;
    // Running to i == s.size() closes the last row, which has no ";" after it. Scanning bytes
    // cannot split a character, since ";" never occurs inside a multi-byte UTF-8 sequence.
    for (std::size_t i = 0; i <= s.size(); ++i) {
      if (i == s.size() || s[i] == ';') {
        piece(s.substr(start, i - start));
        start = i + 1;
      }
    }
  }
}

template <class Visit>
std::vector<std::string_view> collect(std::string_view text, Visit visit) {
  std::vector<std::string_view> pieces;
  visit(text, [&](std::string_view p) { pieces.push_back(p); });
  return pieces;
}

// A function template cannot be passed as an argument without fixing its types, so these lambdas
// wrap the two visitors for collect.
auto list_visit = [](std::string_view text, auto&& item) { visit_list_items(text, item); };
auto rows_visit = [](std::string_view text, auto&& row) { visit_matrix_rows(text, row); };

}  // namespace

std::vector<std::string_view> list_items(std::string_view text) { return collect(text, list_visit); }
std::vector<std::string_view> matrix_rows(std::string_view text) { return collect(text, rows_visit); }

std::optional<std::vector<InputValue>> items_of(const InputValue& input) {
  std::vector<InputValue> items;
  // A text opens into its characters. This shows for nested texts: the row "12" in a JSON matrix
  // gives the entries 1 and 2, and the edge "AB" gives the nodes A and B.
  if (const auto* t = input.as_text()) {
    for (std::size_t i = 0; i < t->size();) {
      const std::size_t start = i;
      text::next_code_point(*t, i);
      items.push_back(InputValue::text(t->substr(start, i - start)));
    }
    return items;
  }
  const json::Value* v = input.as_json();
  if (v == nullptr) return std::nullopt;
  if (const json::Array* a = v->as_array()) {
    items.reserve(a->size());
    for (const json::Value& e : *a) items.push_back(input_from_json(e));
    return items;
  }
  // An object gives its keys only, as texts; its values are ignored.
  if (const json::Object* o = v->as_object()) {
    items.reserve(o->size());
    for (const json::Member& m : *o) items.push_back(InputValue::text(m.key));
    return items;
  }
  // Null, booleans and other JSON without items end here, which is not the same as an empty array:
  // that gives an empty list.
  return std::nullopt;
}

bool is_grouped_integer(std::string_view text) {
  std::string_view s = text::trim(text);
  if (s.starts_with(kMinusSign)) s.remove_prefix(kMinusSign.size());
  else if (!s.empty() && (s[0] == '+' || s[0] == '-')) s.remove_prefix(1);
  // A digit must follow the sign directly, so "-5" and "1_000" pass while ",5" and a lone "-" do
  // not. "12.5" fails in the loop below, and coerce_integer then reads it as a double.
  if (s.empty() || !is_ascii_digit(s[0])) return false;
  for (char c : s)
    if (!is_ascii_digit(c) && c != ',' && c != '_') return false;
  return true;
}

}  // namespace mk
