#pragma once
// The character and kind classes formula layout decides by.
#include <string_view>

namespace math {

// A capital (by Unicode), an ASCII digit, or a tall symbol: the text reaches cap height.
bool has_tall_char(std::string_view text);
// A letter or symbol that reaches below the baseline.
bool has_descender(std::string_view text);
// One character of the binary operators (+ − · × ÷ ± ∓ ∩ ∪ ∖ ∧ ∨ ⊕ ⊗ ⊙ ∘ ∗ ∙ ⊔).
bool is_binary_operator(std::string_view text);
// At least two characters, all alphabetic: a function name such as "cos" or "det".
bool is_word(std::string_view text);
// Exactly one of ′ ″ ‴.
bool is_prime(std::string_view text);
// Exactly one of ∫ ∬ ∭ ∮ ∯.
bool is_integral(std::string_view text);
// Exactly one character (not byte).
bool is_single_char(std::string_view text);
// At least two characters.
bool has_several_chars(std::string_view text);
// The node kinds a function name keeps a small space from: ^_ ^ _ a d f g i k n q.
bool takes_word_space(std::string_view kind);

}  // namespace math
