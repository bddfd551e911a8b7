// Python's regular-expression syntax rewritten for the backtracking engine.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace pyre {

// The flag bits a pattern may carry.
inline constexpr int64_t kIgnoreCase = 2;
inline constexpr int64_t kMultiLine = 8;
inline constexpr int64_t kDotAll = 16;
inline constexpr int64_t kVerbose = 64;
inline constexpr int64_t kKnownFlags = kIgnoreCase | kMultiLine | kDotAll | kVerbose;

// "(?imsx)" with the letters of the flags that are set, or empty.
std::string flags_prefix(int64_t flags);

// A translation failure: the text that goes inside "re.error: {}".
struct TranslateError {
  std::string message;
};

// The pattern in the engine's syntax. Python's "$" (end, or before a final line break)
// is spelled out unless multi_line is set; "\Z" becomes "\z"; brackets and braces that
// Python reads as literals are escaped; "{,n}" gains its lower count.
std::variant<std::string, TranslateError> translate_pattern(std::string_view text, bool multi_line);

}  // namespace pyre
