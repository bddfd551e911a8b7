// The runtime's regular expressions on values: compiling with the per-thread cache,
// matching at a character position, the methods of matches, finding all matches,
// splitting and substituting.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "py/value.h"
#include "pyre/engine.h"
#include "pyre/regex_values.h"

namespace py {

// A Pattern for the text and flags, from this thread's cache when it was compiled before.
// Unsupported "re flags {}" for an unknown flag bit; Other "re.error: {}" for a pattern
// the engine or the translation refuses.
PyResult re_compile(std::string_view text, int64_t flags);

enum class MatchMode : uint8_t { Match, Search, Full };

// Pattern.match, Pattern.search, Pattern.fullmatch at a character position (clamped to
// the text): a Match or None. `text` must be a Str.
PyResult pattern_match_at(const Value& pattern, const Value& text, int64_t pos, MatchMode mode);
inline PyResult pattern_match(const Value& p, const Value& text, int64_t pos = 0) {
  return pattern_match_at(p, text, pos, MatchMode::Match);
}
inline PyResult pattern_search(const Value& p, const Value& text, int64_t pos = 0) {
  return pattern_match_at(p, text, pos, MatchMode::Search);
}
inline PyResult pattern_fullmatch(const Value& p, const Value& text, int64_t pos = 0) {
  return pattern_match_at(p, text, pos, MatchMode::Full);
}

// Every successive non-overlapping match of the pattern in the text, with byte spans.
Result<std::vector<pyre::Spans>> re_find_all(const Value& pattern, std::string_view text);

// A List of the pieces between matches and of each match's groups (None for a group
// that took no part); maxsplit above 0 limits the number of splits.
PyResult pattern_split(const Value& pattern, const Value& text, int64_t maxsplit = 0);

// The text with every match replaced: a Str template, or a Function called with the
// Match whose result is written by str().
PyResult pattern_sub(const Value& pattern, const Value& repl, const Value& text);

// The methods group, groups, start, end and span of a Match; Unsupported "Match.{}" for
// any other name.
PyResult match_method(const Value& match, std::string_view name, std::span<const Value> args);

// Character positions of a group of a match, -1 for a group that took no part.
int64_t match_start(const MatchData& m, size_t group);
int64_t match_end(const MatchData& m, size_t group);

}  // namespace py
