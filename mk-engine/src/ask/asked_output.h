#pragma once
// Which output of a capability a question asks for, by the output's symbol.
#include <optional>
#include <string>
#include <vector>

#include "ask/token.h"
#include "pack/model.h"

namespace mk::ask {

// The symbol of the one output the question names, or none (no output named, or a tie).
std::optional<std::string> find_asked_output(const Procedure& procedure, const std::vector<Token>& tokens);

}  // namespace mk::ask
