// The payloads of Pattern and Match values, as the rest of the runtime reads them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "py/value.h"
#include "pyre/compile.h"

namespace py {

using GroupNames = pyre::NamedGroups;  // (name, group index)

// A compiled regular expression: the pattern text as given, its flags, and the compiled
// forms with the group count and the named groups of the search form. Made only by
// re_compile.
struct PatternData : Shared {
  std::string source;
  int64_t flags;
  pyre::CompiledForms forms;
  PatternData(std::string src, int64_t f, pyre::CompiledForms compiled)
      : source(std::move(src)), flags(f), forms(std::move(compiled)) {}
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
