#pragma once
// Every occurrence of one piece of text replaced by another.
#include <string>
#include <string_view>

namespace mk::text {

// Replaces each `from` (not empty) in `text` by `to`, left to right, occurrences not overlapping;
// what `to` brings in is not searched again. A text without `from` is left as it is.
inline void replace_all(std::string& text, std::string_view from, std::string_view to) {
  std::size_t at = text.find(from);
  if (at == std::string::npos) return;
  std::string out;
  std::size_t copied = 0;
  for (; at != std::string::npos; at = text.find(from, copied)) {
    out.append(text, copied, at - copied);
    out += to;
    copied = at + from.size();
  }
  out.append(text, copied);
  text = std::move(out);
}

}  // namespace mk::text
