#pragma once
// Reading numbers out of answer lists and input texts.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "json/value.h"

namespace mk::figures {

// The items as doubles when every one is a JSON number that reads as a finite double.
std::optional<std::vector<double>> finite_numbers(const json::Array& items);

// A number at the start of a text and the trimmed rest ("2.5 m" gives 2.5 and "m"); none for a
// text without one or one that goes on like an expression ("2*L").
std::optional<std::pair<double, std::string>> leading_number(std::string_view text);

}  // namespace mk::figures
