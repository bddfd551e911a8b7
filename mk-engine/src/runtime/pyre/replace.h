// Splitting a text at matches and expanding replacement templates, on byte spans.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pyre/engine.h"

namespace pyre {

// The text of a group, or none when it took no part.
inline std::optional<std::string_view> group_text(std::string_view text, const GroupSpan& s) {
  if (!s.took_part()) return std::nullopt;
  return text.substr(s.start, s.end - s.start);
}

// The pieces of the text between the matches, each followed by the texts of the
// match's groups; maxsplit above 0 limits how many matches are used.
std::vector<std::optional<std::string_view>> split_pieces(std::string_view text, const std::vector<Spans>& matches,
                                                          int64_t maxsplit);

// Appends the expansion of the replacement template for one match to `out`. Answers the
// text for "re.error: {}" when the template is bad.
std::optional<std::string> append_template(std::string& out, std::string_view tmpl, std::string_view text,
                                           const Spans& spans, const NamedGroups& names);

}  // namespace pyre
