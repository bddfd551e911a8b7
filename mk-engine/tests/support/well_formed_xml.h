#pragma once
// Whether an SVG text is well-formed XML, for the figure tests and the figures fuzz target.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace mk::figures::testing {

// Whether a sequence of elements is well-formed XML: tags nested and closed, every attribute
// quoted once, no raw "<" or stray "&" in texts or attribute values.
inline bool well_formed(std::string_view s) {
  std::vector<std::string_view> open;
  const auto name_char = [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == ':';
  };
  const auto entity_ok = [&](std::size_t i) {
    for (std::string_view e : {"&amp;", "&lt;", "&gt;", "&quot;"})
      if (s.compare(i, e.size(), e) == 0) return true;
    return false;
  };
  std::size_t i = 0;
  while (i < s.size()) {
    if (s[i] == '&' && !entity_ok(i)) return false;
    if (s[i] != '<') {
      ++i;
      continue;
    }
    const bool closing = i + 1 < s.size() && s[i + 1] == '/';
    std::size_t j = i + (closing ? 2 : 1);
    const std::size_t name_at = j;
    while (j < s.size() && name_char(s[j])) ++j;
    const std::string_view name = s.substr(name_at, j - name_at);
    if (name.empty()) return false;
    if (closing) {
      if (open.empty() || open.back() != name || j >= s.size() || s[j] != '>') return false;
      open.pop_back();
      i = j + 1;
      continue;
    }
    std::vector<std::string_view> attrs;
    while (true) {
      while (j < s.size() && s[j] == ' ') ++j;
      if (j >= s.size()) return false;
      if (s[j] == '>' || (s[j] == '/' && j + 1 < s.size() && s[j + 1] == '>')) break;
      const std::size_t a = j;
      while (j < s.size() && name_char(s[j])) ++j;
      if (j == a || j + 1 >= s.size() || s[j] != '=' || s[j + 1] != '"') return false;
      const std::string_view attr_name = s.substr(a, j - a);
      for (auto seen : attrs)
        if (seen == attr_name) return false;
      attrs.push_back(attr_name);
      j += 2;
      while (j < s.size() && s[j] != '"') {
        if (s[j] == '<' || (s[j] == '&' && !entity_ok(j))) return false;
        ++j;
      }
      if (j >= s.size()) return false;
      ++j;
    }
    if (s[j] == '>') {
      open.push_back(name);
      i = j + 1;
    } else {
      i = j + 2;
    }
  }
  return open.empty();
}

}  // namespace mk::figures::testing
