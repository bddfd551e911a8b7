// The backtracking engine behind the runtime's regular expressions: compiled regexes,
// searches from a byte offset and the walk over all successive matches. Offsets here
// are bytes of the UTF-8 text; callers convert to characters.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace pyre {

// The byte span of one group; start == kUnset when the group took no part.
inline constexpr size_t kUnset = SIZE_MAX;
struct GroupSpan {
  size_t start = kUnset;
  size_t end = kUnset;
  bool took_part() const noexcept { return start != kUnset; }
  bool operator==(const GroupSpan&) const = default;
};
// Group 0 (the whole match) first, then each capture group in order.
using Spans = std::vector<GroupSpan>;

using NamedGroups = std::vector<std::pair<std::string, size_t>>;  // (name, group index)

// Where a compiled form is held in place: at the start offset, at the end of the text,
// at both, or nowhere (the search form).
enum class Anchor : uint8_t { None, Start, StartAndEnd, End };

// An error the engine reports; the text goes inside "re.error: {}".
struct EngineError {
  std::string message;
};

// Outcome of one search: no match, the spans of a match, or an engine error.
using SearchResult = std::variant<std::monostate, Spans, EngineError>;

class Regex {
 public:
  static std::variant<Regex, EngineError> compile(std::string_view pattern, Anchor anchor);

  uint32_t group_count() const noexcept { return groups_; }
  // Every named capture group, in group order.
  NamedGroups named_groups() const;
  // The leftmost match that begins at or after byte offset `from` (a character boundary).
  SearchResult search(std::string_view text, size_t from) const;
  // Every successive non-overlapping match from the start of the text, empty ones
  // included; an empty match may follow a non-empty one at the same offset.
  std::variant<std::vector<Spans>, EngineError> find_all(std::string_view text) const;

 private:
  struct Code;
  explicit Regex(std::shared_ptr<Code> code, uint32_t groups) : code_(std::move(code)), groups_(groups) {}
  std::shared_ptr<Code> code_;
  uint32_t groups_ = 0;
};

}  // namespace pyre
