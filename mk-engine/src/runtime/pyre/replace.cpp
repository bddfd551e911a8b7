/*
 * Cuts a text at given matches and expands replacement templates, working on spans alone without
 * running the engine. Split pieces are views, valid only as long as the text they point into,
 * whereas an expansion is appended to the caller's string. A group that took no part is an empty
 * optional in a split and adds nothing in a template.
 */
#include "pyre/replace.h"

#include <charconv>

#include "text/ascii.h"

namespace pyre {

std::vector<std::optional<std::string_view>> split_pieces(std::string_view text, const std::vector<Spans>& matches,
                                                          int64_t maxsplit) {
  std::vector<std::optional<std::string_view>> out;
  size_t last = 0;
  int64_t used = 0;
  for (const Spans& m : matches) {
    if (maxsplit > 0 && used >= maxsplit) break;
    ++used;
    out.emplace_back(text.substr(last, m[0].start - last));
    for (size_t g = 1; g < m.size(); ++g) out.push_back(group_text(text, m[g]));
    last = m[0].end;
  }
  // The rest is added even when empty, so "a,b," split at "," ends with an empty piece. Two
  // matches with one group each give five entries.
  out.emplace_back(text.substr(last));
  return out;
}

namespace {

using mk::text::is_ascii_digit;
using mk::text::is_ascii_letter;

// The group number of a "\g<...>" name: an optional "+" and ASCII digits within 64 bits.
std::optional<uint64_t> group_number(std::string_view name) {
  // std::from_chars does not accept a plus sign, so it is removed first; a lone "+" is then no
  // number.
  if (!name.empty() && name[0] == '+') name.remove_prefix(1);
  if (name.empty()) return std::nullopt;
  for (char c : name)
    if (!is_ascii_digit(c)) return std::nullopt;
  uint64_t n = 0;
  auto [p, ec] = std::from_chars(name.data(), name.data() + name.size(), n);
  // A number too large for 64 bits gives none, and the caller goes on to look it up as a name.
  if (ec != std::errc() || p != name.data() + name.size()) return std::nullopt;
  return n;
}

char escape_char(char c) {
  switch (c) {
    case '\\': return '\\';
    case 'a': return '\a';
    case 'f': return '\f';
    case 'n': return '\n';
    case 'r': return '\r';
    case 't': return '\t';
    case 'v': return '\v';
  }
  // 0 can stand for "no such escape" because none of the escapes above produces it.
  return 0;
}

}  // namespace

std::optional<std::string> append_template(std::string& out, std::string_view tmpl, std::string_view text,
                                           const Spans& spans, const NamedGroups& names) {
  // Spans hold at least the whole match, so this does not wrap.
  const uint64_t group_count = spans.size() - 1;
  auto append_group = [&](uint64_t g) -> std::optional<std::string> {
    if (g > group_count) return "invalid group reference " + std::to_string(g);
    if (auto t = group_text(text, spans[g])) out += *t;
    return std::nullopt;
  };
  size_t i = 0;
  while (i < tmpl.size()) {
    char c = tmpl[i];
    // A backslash that ends the template is copied as it is.
    if (c != '\\' || i + 1 == tmpl.size()) {
      out += c;
      ++i;
      continue;
    }
    char next = tmpl[i + 1];
    if (is_ascii_digit(next)) {
      uint64_t g = uint64_t(next - '0');
      i += 2;
      // A second digit is taken when there is one, so "\12" is group 12, not group 1 followed by
      // "2".
      if (i < tmpl.size() && is_ascii_digit(tmpl[i])) g = g * 10 + uint64_t(tmpl[i++] - '0');
      if (auto err = append_group(g)) return err;
    } else if (char e = escape_char(next)) {
      out += e;
      i += 2;
    } else if (next == 'g') {
      size_t close = tmpl.find('>', i);
      if (close == std::string_view::npos) return std::string("missing >");
      // The name starts three bytes after the backslash: for "\g<ab>" at 0, close is 5 and the
      // name is the two bytes from 3. The comparison keeps the length from wrapping when ">" comes
      // sooner.
      std::string_view name = close >= i + 3 ? tmpl.substr(i + 3, close - i - 3) : std::string_view();
      i = close + 1;
      if (auto g = group_number(name)) {
        if (auto err = append_group(*g)) return err;
        continue;
      }
      const std::pair<std::string, size_t>* found = nullptr;
      for (const auto& entry : names)
        if (entry.first == name) {
          found = &entry;
          break;
        }
      if (!found) return "unknown group name '" + std::string(name) + "'";
      if (auto err = append_group(found->second)) return err;
    } else if (is_ascii_letter(next)) {
      return "bad escape \\" + std::string(1, next);
    } else {
      // Before other characters the backslash stays, so "\." expands to both characters.
      out += c;
      out += next;
      i += 2;
    }
  }
  return std::nullopt;
}

}  // namespace pyre
