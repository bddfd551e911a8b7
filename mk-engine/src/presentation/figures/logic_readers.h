#pragma once
// Reading a text input as true/false assignments ("a = true, b = 0") or as a logic formula
// ("(a and b) -> c"), with where its values or variables stand in the text.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mk::figures {

struct Assignment {
  std::string name;
  std::size_t start = 0, end = 0;  // byte offsets of the value
};

struct VariableOccurrence {
  std::size_t start = 0, end = 0;  // byte offsets in the formula text
  std::string name;
};

std::optional<std::vector<Assignment>> read_assignment(std::string_view text);
// The distinct variable names in byte order and every occurrence in text order.
std::optional<std::pair<std::vector<std::string>, std::vector<VariableOccurrence>>> formula_variables(
    std::string_view text);

}  // namespace mk::figures
