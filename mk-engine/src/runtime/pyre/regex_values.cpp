/*
 * Resolves a group selector to an index into a match's spans and cuts that group's text out of the
 * subject.
 */
#include "pyre/regex_values.h"

namespace py {

Result<size_t> match_group_index(const MatchData& m, const Value& selector) {
  if (selector.is_int()) {
    int64_t g = selector.as_int();
    // The size includes group 0, so two capture groups allow 0 to 2; negative numbers do not count
    // from the end.
    if (g >= 0 && uint64_t(g) < m.spans.size()) return size_t(g);
    return index_error();
  }
  if (selector.is_str()) {
    for (const auto& [name, index] : m.names)
      if (name == selector.str()) return index;
  }
  return index_error();
}

Value match_group_value(const MatchData& m, size_t group) {
  // Not range-checked: the group must come from match_group_index or be known to exist.
  const auto& span = m.spans[group];
  if (!span) return Value();
  return new_str(m.subject.str().substr(span->first, span->second - span->first));
}

}  // namespace py
