/*
 * Writes texts and JSON values in Python's repr style for messages. Strings go through
 * append_str_repr, which picks the quote and escapes; whole values go through the shared
 * write_styled walk, with ReprStyle supplying scalars, keys and separators. The excerpt functions
 * cut on code point boundaries, so a multi-byte character is not split.
 */
#include "json/repr.h"

#include <cmath>
#include <limits>

#include "json/styled_text.h"
#include "num/number_text.h"

namespace mk::json {

void append_str_repr(std::string& out, std::string_view s) {
  const bool has_apostrophe = s.find('\'') != std::string_view::npos;
  const bool has_double = s.find('"') != std::string_view::npos;
  // Double quotes are used just when they avoid escaping: it's becomes "it's", but a text with
  // both kinds gets single quotes and an escaped apostrophe.
  const char quote = has_apostrophe && !has_double ? '"' : '\'';
  out += quote;
  for (char ch : s) {
    // Where char is signed, bytes from 0x80 up would be negative and pass the test for control
    // characters below.
    const auto c = static_cast<unsigned char>(ch);
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      default:
        if (ch == quote) {
          out += '\\';
          out += ch;
        } else if (c < 0x20 || c == 0x7f) {
          static constexpr char kHex[] = "0123456789abcdef";
          out += "\\x";
          // The two halves of the byte give the digits: 0x1b yields 1 and b, so \x1b.
          out += kHex[c >> 4];
          out += kHex[c & 15];
        } else {
          out += ch;  // non-ASCII bytes pass through whole characters unchanged
        }
    }
  }
  out += quote;
}

std::string str_repr(std::string_view s) {
  std::string out;
  out.reserve(s.size() + 2);
  append_str_repr(out, s);
  return out;
}

namespace {

constexpr std::size_t kQuotedChars = 200;

// UTF-8 continuation bytes have the form 10xxxxxx; other bytes begin a character.
bool starts_code_point(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

// The byte length of the first n code points of s, and the count of all of them.
std::pair<std::size_t, std::size_t> prefix_of(std::string_view s, std::size_t n) {
  // cut starts as the whole length for texts of n characters or fewer. The loop runs on past the
  // cut because the mark needs the full count.
  std::size_t chars = 0, cut = s.size();
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (!starts_code_point(s[i])) continue;
    if (chars == n) cut = i;
    ++chars;
  }
  return {cut, chars};
}

std::string cut_mark(std::size_t chars) {
  return "... (the first " + std::to_string(kQuotedChars) + " of " + std::to_string(chars) + " characters)";
}

}  // namespace

std::string quoted_excerpt(std::string_view s) {
  const auto [cut, chars] = prefix_of(s, kQuotedChars);
  if (chars <= kQuotedChars) return str_repr(s);
  // Cutting before quoting keeps the closing quote and limits the characters of the text itself;
  // repr_excerpt cuts finished output, so its closing bracket can be lost.
  return str_repr(s.substr(0, cut)) + cut_mark(chars);
}

std::string repr_excerpt(std::string repr) {
  const auto [cut, chars] = prefix_of(repr, kQuotedChars);
  if (chars <= kQuotedChars) return repr;
  repr.resize(cut);
  return repr + cut_mark(chars);
}

namespace {

struct ReprStyle {
  static constexpr std::string_view kItemSeparator = ", ";
  static constexpr std::string_view kKeySeparator = ": ";
  static void scalar(std::string& out, const Value& v) {
    switch (v.type()) {
      case Value::Type::Bool: out += *v.as_bool() ? "True" : "False"; break;
      case Value::Type::Number: number(out, *v.as_number()); break;
      case Value::Type::String: append_str_repr(out, *v.as_string()); break;
      // Null lands here; arrays and objects are handled by write_styled before it calls scalar.
      default: out += "None";
    }
  }
  static void key(std::string& out, std::string_view key) { append_str_repr(out, key); }

  static void number(std::string& out, const Number& n) {
    // Integers are tried first so that 3 prints as 3; the text "3.0" is not all digits and takes
    // the float route.
    if (auto i = n.as_i64()) {
      out += num::int_repr(*i);
      return;
    }
    auto x = n.as_f64();
    out += num::float_repr(x && std::isfinite(*x) ? *x : std::numeric_limits<double>::quiet_NaN());
  }
};

}  // namespace

void append_input_value_repr(std::string& out, const Value& v) { write_styled<ReprStyle>(out, v); }

std::string input_value_repr(const Value& v) { return styled_text<ReprStyle>(v); }

}  // namespace mk::json
