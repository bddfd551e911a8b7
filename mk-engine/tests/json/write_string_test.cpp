/*
 * Compares write_string with escaped, a byte-by-byte reference, for an awkward character at each
 * position of texts up to 24 long. Lone surrogates have their own expected texts, since the
 * reference copies their bytes unchanged.
 */
#include <gtest/gtest.h>

#include <string>

#include "json/writer.h"

namespace mk::json {
namespace {

// One character at a time, the plain way.
std::string escaped(const std::string& s) {
  std::string out = "\"";
  // The unsigned type matters: where char is signed, bytes from 0x80 up would be negative and fall
  // into the c < 0x20 branch.
  for (unsigned char c : s) {
    if (c == '"') out += "\\\"";
    else if (c == '\\') out += "\\\\";
    else if (c == '\b') out += "\\b";
    else if (c == '\f') out += "\\f";
    else if (c == '\n') out += "\\n";
    else if (c == '\r') out += "\\r";
    else if (c == '\t') out += "\\t";
    else if (c < 0x20) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04x", c);
      out += buf;
    } else out += static_cast<char>(c);
  }
  return out + "\"";
}

TEST(WriteString, EveryEscapeAtEveryPlaceOfLongAndShortTexts) {
  const std::string specials[] = {"\"", "\\", "\n", "\x01", "\x1f", "\t", "\xc3\xa9", " ", "\x7f", "\x80", "!", "]", "#"};
  for (std::size_t len = 0; len <= 24; ++len)
    for (std::size_t at = 0; at < len; ++at)
      for (const auto& sp : specials) {
        // The two-byte é makes the text one byte longer than len; the other specials keep its
        // length.
        std::string s(len, 'a');
        s.replace(at, 1, sp);
        std::string out;
        write_string(out, s);
        ASSERT_EQ(out, escaped(s)) << len << " " << at;
      }
}

TEST(WriteString, LoneSurrogatesGoOutAsTheirEscapes) {
  std::string out;
  // The literal is split because \xAC followed by b would be read as one longer hex escape.
  write_string(out, "a\xED\xBB\xAC" "b\xED\xA0\x80");
  EXPECT_EQ(out, "\"a\\udeecb\\ud800\"");
  out.clear();
  write_string(out, "\xED\x9F\xBF\xED");  // U+D7FF is a character; a lone lead byte stays as it is
  EXPECT_EQ(out, "\"\xED\x9F\xBF\xED\"");
}

}  // namespace
}  // namespace mk::json
