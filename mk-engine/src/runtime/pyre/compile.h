// A Python-syntax pattern compiled into the four forms the matching operations use.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "pyre/engine.h"

namespace pyre {

struct CompiledForms {
  Regex search;  // anywhere from a start offset
  Regex match;   // at the start offset
  Regex full;    // from the start offset to the end of the text
  Regex end;     // anywhere, up to the end of the text
  NamedGroups named_groups;
  uint32_t group_count = 0;
};

struct CompileError {
  enum Kind : uint8_t { BadFlags, Syntax } kind;
  // BadFlags: "re flags {}"; Syntax: "re.error: {}".
  std::string message;
};

std::variant<CompiledForms, CompileError> compile_forms(std::string_view text, int64_t flags);

}  // namespace pyre
