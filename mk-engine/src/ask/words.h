#pragma once
// The one word form that the index, the search and the question reader compare: Greek letters
// by name, plurals cut, and words that carry no meaning for a search left out.
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace mk::ask {

// In their table order; tested with is_stop_word.
inline constexpr std::array<std::string_view, 110> STOP_WORDS = {
    "a", "an", "the", "of", "in", "on", "at", "to", "for", "and", "or", "is", "are", "was",
    "were", "be", "been", "by", "with", "from", "as", "that", "this", "these", "those", "it",
    "its", "what", "which", "who", "whom", "find", "compute", "calculate", "determine", "given",
    "give", "using", "use", "how", "does", "do", "if", "when", "where", "there", "then", "than",
    "into", "per", "has", "have", "had", "will", "would", "can", "could", "should", "must", "we",
    "you", "your", "our", "i", "me", "my", "they", "their", "he", "she", "his", "her", "them",
    "so", "such", "each", "any", "all", "some", "about", "after", "before", "over", "under",
    "between", "through", "during", "out", "up", "down", "off", "not", "no", "only", "also",
    "very", "just", "please", "evaluate", "obtain", "get", "whats", "what's", "let", "suppose",
    "assume", "consider", "value", "result", "answer"};

bool is_stop_word(std::string_view word);

// Greek letter symbols become their names; "ies" and "s" plural endings are cut.
std::string fold_word(std::string_view word);

// The folded words of a text, stop words left out, duplicates kept, in text order.
std::vector<std::string> index_words(std::string_view text);

// A text without its apostrophes (U+0027).
std::string without_apostrophes(std::string_view word);

}  // namespace mk::ask
