#pragma once
// The small readers of a value's words that value_phrases.cpp and phrase_agreement.cpp share.
#include <string_view>
#include <vector>

#include "phrases/value_phrases.h"
#include "tokens/token.h"

namespace mk::ask {

bool is_mark_token(const Token& t, std::string_view text);
// What each token says of how a load lies: whole ("non-uniform"), by its pieces ("linearly" of
// "linearly-varying"), or with the words after it ("linear load").
std::vector<LoadKind> token_loads(const LoadWords& loads, const std::vector<Token>& tokens);

}  // namespace mk::ask
