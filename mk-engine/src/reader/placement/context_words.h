#pragma once
// Values placed on inputs by the words written around them: the weighted words near a value,
// their agreement with an input's words, and a one-to-one assignment that takes only the pairs
// that are clearly better than their rivals.
#include <array>
#include <cstdint>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "coerce/input_value.h"
#include "index/question_index.h"
#include "pack/model.h"
#include "tokens/token.h"

namespace mk::ask {

// The marks that end the words written about one value.
inline constexpr std::array<std::string_view, 5> VALUE_END_MARKS = {".", "?", "!", ";", ","};

// Whether a token opens a clause that begins the words of the next value ("a frequency ratio of
// 3 with damping ratio 0.05", "50 mm outside diameter with 5 mm wall"), not more words of the
// value before it.
bool opens_next_value(const Token& token);

// Whether a token ends the words written about one value: one of those marks, or "and".
bool ends_value_words(const Token& token);

struct ContextWord {
  std::string word;  // folded, lower case, apostrophes removed
  float weight;
};

// The words before the value at `at` (nearest first), then those after its `span` further tokens;
// the words before are read down to position `first` at most, those after up to, not including,
// position `last`.
std::vector<ContextWord> context_words(const std::vector<Token>& tokens, std::size_t at, std::size_t span,
                                       std::size_t first = 0, std::size_t last = SIZE_MAX);

// Each word of `set` found among `words` counts once, with its first weight times its rarity.
float context_score(const std::vector<ContextWord>& words, const WordSet& set, const WordMap<float>& weights);

using ScoreMatrix = std::vector<std::vector<float>>;

struct PairAssignment {
  std::vector<std::pair<std::size_t, std::size_t>> pairs;  // (row, column), in the order accepted
  std::vector<std::size_t> rows_left;
  std::vector<std::size_t> columns_left;
};

// A pair is taken only when its score reaches every other score of its row and of its column
// times `ratio`.
PairAssignment assign_clear_pairs(const ScoreMatrix& scores, float ratio);

// The values placed so far, by input symbol.
using PlacedValues = WordMap<InputValue>;

bool is_list_input(const InputSpec& input);
bool is_number_input(const InputSpec& input);
bool is_word_input(const InputSpec& input);

// The inputs of one class not placed yet, in declaration order.
std::vector<const InputSpec*> free_list_inputs(const std::vector<InputSpec>& inputs, const PlacedValues& placed);
std::vector<const InputSpec*> free_number_inputs(const std::vector<InputSpec>& inputs, const PlacedValues& placed);
std::vector<const InputSpec*> free_choice_inputs(const std::vector<InputSpec>& inputs, const PlacedValues& placed);

}  // namespace mk::ask
