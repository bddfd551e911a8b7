// The payloads of Pattern and Match values, as the rest of the runtime reads them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "py/value.h"

namespace py {

using GroupNames = std::vector<std::pair<std::string, size_t>>;  // (name, group index)

// A compiled regular expression. The regex module derives its compiled form from this.
struct PatternData : Shared {
  std::string source;  // the pattern text as given
  explicit PatternData(std::string src) : source(std::move(src)) {}
};

// One match: byte spans of every group (0 is the whole match; absent when the group took
// no part), the pattern's named groups, and the searched text (a Str value).
struct MatchData : Shared {
  using Span = std::optional<std::pair<size_t, size_t>>;
  std::vector<Span> spans;
  GroupNames names;
  Value subject;
  MatchData(std::vector<Span> s, GroupNames n, Value text)
      : spans(std::move(s)), names(std::move(n)), subject(std::move(text)) {}
};

// The group a selector chooses: an Int from 0 to the group count, or a Str naming a group;
// anything else (a Bool too) is an Index error.
Result<size_t> match_group_index(const MatchData& m, const Value& selector);
// The group's text as a Str, or None when it took no part.
Value match_group_value(const MatchData& m, size_t group);

}  // namespace py
