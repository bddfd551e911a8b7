#pragma once
// The one word form that the index, the search and the question reader compare: Greek letters
// by name, plurals cut, and words that carry no meaning for a search left out; and the two small
// mechanisms every word reader uses, a word list's membership test and a text cut into pieces.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "words/reader_english.h"
#include "text/pieces.h"
#include "tokens/token.h"

namespace mk::ask {

// Whether two words are the same: the lengths compared first, then the first letters (most words
// looked for in a list differ there), then the bytes. Always inlined: a list of words looked
// through is then a run of compares of lengths, not a call per word, and the bytes of a fixed
// word, whose length is known, are compared in place.
[[gnu::always_inline]] constexpr bool same_word(std::string_view a, std::string_view b) {
  return a.size() == b.size() && (a.empty() || a.front() == b.front()) &&
         std::char_traits<char>::compare(a.data(), b.data(), b.size()) == 0;
}

// Whether a word is one of a fixed list.
template <std::size_t N>
constexpr bool in_word_list(std::string_view word, const std::array<std::string_view, N>& list) {
  for (std::string_view w : list)
    if (same_word(w, word)) return true;
  return false;
}

bool is_stop_word(std::string_view word);

// Greek letter symbols become their names; "ies" and "s" plural endings are cut.
std::string fold_word(std::string_view word);

// Whether a word is a plural that takes no "s" ("feet").
bool is_irregular_plural(std::string_view word);

// The folded words of a text, stop words left out, duplicates kept, in text order.
std::vector<std::string> index_words(std::string_view text);

// A text without its apostrophes (U+0027).
std::string without_apostrophes(std::string_view word);

// A text without every `mark` character.
std::string without_char(std::string_view word, char mark);

// The name of a one-letter Greek word ("ω" is "omega"), or empty.
std::string_view greek_name(std::string_view letter);
// Whether the word is a Greek letter's name spelt in Latin letters ("omega", "tau").
bool is_greek_letter_name(std::string_view word);

// The symbols a word beginning with a Greek letter stands for, as the page typesets them, in
// lower case: "σx" and "σ_x" are sx, "τxy" txy, "ε_z" ez, "ω" omega, "τ_allow" tau_allow; the
// letter may be spelt by its name before a subscript ("sigma_x", "tau_xy"). Empty for a word that
// does not begin with a Greek letter.
std::vector<std::string> greek_symbol_spellings(std::string_view written);

// A token's lower case with every apostrophe removed.
std::string bare_lower(const Token& token);

// A text cut into pieces at a mark, as the base text module cuts it.
using text::cut_at;
using text::pieces_of;
using text::split_pieces;

}  // namespace mk::ask
