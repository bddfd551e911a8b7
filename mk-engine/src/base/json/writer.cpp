#include "json/writer.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "num/number_text.h"

namespace mk::json {

namespace {

constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
constexpr std::uint64_t kHighs = 0x8080808080808080ULL;

// Whether any of eight bytes may be a control character, a quote, a backslash or the lead byte
// of a surrogate; a word without any goes out unchanged.
bool word_needs_escape(std::uint64_t w) {
  auto has_zero = [](std::uint64_t v) { return ((v - kOnes) & ~v & kHighs) != 0; };
  bool control = ((w - kOnes * 0x20) & ~w & kHighs) != 0;
  return control || has_zero(w ^ (kOnes * '"')) || has_zero(w ^ (kOnes * '\\')) || has_zero(w ^ (kOnes * 0xED));
}

// A lone surrogate read from a "\uDC00" escape is held as the three bytes ED Bx xx, which are
// not UTF-8; it goes out as the escape it came in as, so every text written stays valid.
bool is_surrogate_at(std::string_view s, std::size_t i) {
  return i + 2 < s.size() && static_cast<unsigned char>(s[i]) == 0xED &&
         (static_cast<unsigned char>(s[i + 1]) & 0xE0) == 0xA0 && (static_cast<unsigned char>(s[i + 2]) & 0xC0) == 0x80;
}

}  // namespace

void write_string(std::string& out, std::string_view s) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  std::size_t run = 0;  // start of the characters that go out unchanged
  std::size_t i = 0;
  while (i < s.size()) {
    if (s.size() - i >= 8) {
      std::uint64_t w;
      std::memcpy(&w, s.data() + i, 8);
      if (!word_needs_escape(w)) {
        i += 8;
        continue;
      }
    }
    if (is_surrogate_at(s, i)) {
      out.append(s.data() + run, i - run);
      unsigned cp = 0xD000 | ((static_cast<unsigned char>(s[i + 1]) & 0x3F) << 6) | (static_cast<unsigned char>(s[i + 2]) & 0x3F);
      out += "\\u";
      for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(cp >> shift) & 15];
      i += 3;
      run = i;
      continue;
    }
    const auto c = static_cast<unsigned char>(s[i++]);
    if (c >= 0x20 && c != '"' && c != '\\') continue;
    out.append(s.data() + run, i - 1 - run);
    run = i;
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        out += "\\u00";
        out += kHex[c >> 4];
        out += kHex[c & 15];
    }
  }
  out.append(s.data() + run, s.size() - run);
  out += '"';
}

void write_double(std::string& out, double x) { out += std::isfinite(x) ? num::float_repr(x) : "null"; }

void write_key(std::string& out, std::string_view key, bool first) {
  if (!first) out += ',';
  write_string(out, key);
  out += ':';
}

void write_text_member(std::string& out, std::string_view key, std::string_view text, bool first) {
  write_key(out, key, first);
  write_string(out, text);
}

namespace {

struct JsonStyle {
  static constexpr std::string_view kItemSeparator = ",";
  static constexpr std::string_view kKeySeparator = ":";
  static void scalar(std::string& out, const Value& v) {
    switch (v.type()) {
      case Value::Type::Bool: out += *v.as_bool() ? "true" : "false"; break;
      case Value::Type::Number: v.as_number()->write(out); break;
      case Value::Type::String: write_string(out, *v.as_string()); break;
      default: out += "null";
    }
  }
  static void key(std::string& out, std::string_view key) { write_string(out, key); }
};

}  // namespace

void write(std::string& out, const Value& v) { write_styled<JsonStyle>(out, v); }

std::string to_text(const Value& v) { return styled_text<JsonStyle>(v); }

}  // namespace mk::json
