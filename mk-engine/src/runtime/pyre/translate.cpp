/*
 * Rewrites a Python pattern for PCRE2 in one pass from left to right, without a parse tree;
 * besides the position, the only state is whether it lies inside a character class. Constructs
 * that need another spelling are changed and other bytes are copied, which suits UTF-8 because the
 * bytes tested for are ASCII. Flags are turned into an inline prefix separately, and the
 * translation itself depends only on multi-line mode.
 */
#include "pyre/translate.h"

#include <optional>

#include "text/ascii.h"

namespace pyre {

std::string flags_prefix(int64_t flags) {
  std::string letters;
  if (flags & kIgnoreCase) letters += 'i';
  if (flags & kMultiLine) letters += 'm';
  if (flags & kDotAll) letters += 's';
  if (flags & kVerbose) letters += 'x';
  if (letters.empty()) return {};
  return "(?" + letters + ")";
}

namespace {

using mk::text::is_ascii_digit;

std::string braced(std::string_view lead, std::string_view inner) {
  std::string out(1, '{');
  out.append(lead).append(inner).push_back('}');
  return out;
}

// The braces' contents as a repetition in the engine's syntax, or none when Python reads
// them as literal text: digits, digits and a comma, both counts, or a comma and digits.
std::optional<std::string> repetition(std::string_view inner) {
  // "2" gives "{2}", "2," gives "{2,}" and ",3" gives "{0,3}", while an empty text, "," and "2, 3"
  // give none.
  size_t i = 0;
  while (i < inner.size() && is_ascii_digit(inner[i])) ++i;
  size_t lower_digits = i;
  if (i == inner.size()) {
    if (lower_digits == 0) return std::nullopt;
    return braced("", inner);
  }
  if (inner[i] != ',') return std::nullopt;
  ++i;
  size_t upper_start = i;
  while (i < inner.size() && is_ascii_digit(inner[i])) ++i;
  if (i != inner.size()) return std::nullopt;
  size_t upper_digits = i - upper_start;
  if (lower_digits == 0 && upper_digits == 0) return std::nullopt;
  return braced(lower_digits == 0 ? "0" : "", inner);
}

}  // namespace

std::variant<std::string, TranslateError> translate_pattern(std::string_view text, bool multi_line) {
  std::string out;
  out.reserve(text.size() + 16);
  bool in_class = false;
  size_t i = 0;
  while (i < text.size()) {
    char c = text[i];
    if (c == '\\') {
      if (i + 1 == text.size()) return TranslateError{"bad escape (end of pattern)"};
      char next = text[i + 1];
      // An escape is consumed as a pair, so the second character of "\[" or "\$" never reaches the
      // class or "$" handling below.
      if (!in_class && next == 'Z') {
        // PCRE2's own "\Z" would also match before a final line break; "\z" matches only at the
        // very end.
        out += "\\z";
      } else {
        out += c;
        out += next;
      }
      i += 2;
      continue;
    }
    if (in_class) {
      if (c == '[') {
        // Escaped because PCRE2 could read "[:" inside a class as the start of a POSIX class name.
        out += "\\[";
      } else {
        out += c;
        if (c == ']') in_class = false;
      }
      ++i;
      continue;
    }
    switch (c) {
      case '$':
        // The group keeps the alternation from spreading into the rest of the pattern. The
        // lookahead leaves the line break outside the match, so "a$" on "a\n" ends at 1.
        if (multi_line)
          out += '$';
        else
          out += "(?:\\z|(?=\\n\\z))";
        ++i;
        break;
      case '[':
        out += '[';
        ++i;
        in_class = true;
        if (i < text.size() && text[i] == '^') {
          out += '^';
          ++i;
        }
        // A "]" right after "[" or "[^" is a member of the class in Python; it is consumed here
        // because the main loop would take it as the end of the class.
        if (i < text.size() && text[i] == ']') {
          out += "\\]";
          ++i;
        }
        break;
      case '{': {
        size_t close = text.find('}', i + 1);
        std::optional<std::string> rep;
        if (close != std::string_view::npos) rep = repetition(text.substr(i + 1, close - i - 1));
        if (rep) {
          out += *rep;
          i = close + 1;
        } else {
          // Only the brace itself is consumed, so what follows it is translated as ordinary
          // pattern text.
          out += "\\{";
          ++i;
        }
        break;
      }
      case '}':
        out += "\\}";
        ++i;
        break;
      default:
        out += c;
        ++i;
    }
  }
  return out;
}

}  // namespace pyre
