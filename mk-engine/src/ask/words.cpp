/*
 * Brings words to the form that search compares: Greek letters by name, common plural endings cut,
 * stop words out. index_words runs a text through the tokenizer, removes apostrophes, folds each
 * word and adds the pieces of hyphenated ones. The folding works by endings, not by a dictionary,
 * so a result need not be a real word; what matters is that both sides of a comparison are folded
 * alike.
 */
#include "ask/words.h"

#include "ask/token.h"
#include "text/utf8.h"

namespace mk::ask {
namespace {

template <std::size_t N>
bool one_of(std::string_view w, const std::string_view (&set)[N]) {
  for (std::string_view s : set)
    if (w == s) return true;
  return false;
}

bool ends_with(std::string_view w, std::string_view end) {
  return w.size() >= end.size() && w.substr(w.size() - end.size()) == end;
}

// The name of a one-character Greek letter word, or empty.
std::string_view greek_name(std::string_view w) {
  // The letters handled here take two bytes in UTF-8, so the size test also makes the reads of
  // w[0] and w[1] valid. A letter without a case below gives an empty name, and fold_word then
  // keeps it as it is.
  if (w.size() != 2) return {};
  const auto a = static_cast<unsigned char>(w[0]), b = static_cast<unsigned char>(w[1]);
  if (a == 0xC2 && b == 0xB5) return "mu";  // micro sign
  if (a == 0xCE) {
    switch (b) {
      case 0xBC: return "mu";
      case 0xBB: return "lambda";
      case 0xB1: return "alpha";
      case 0xB2: return "beta";
      case 0xB8: return "theta";
      case 0xB4: return "delta";
      // The capital letter, which shares its name with the small one above.
      case 0x94: return "delta";
    }
  }
  if (a == 0xCF) {
    switch (b) {
      case 0x83: return "sigma";
      case 0x81: return "rho";
      case 0x89: return "omega";
      case 0x80: return "pi";
    }
  }
  return {};
}

}  // namespace

// The tables split STOP_WORDS by length in bytes, so a word added there must also go into the
// table of its own length, or it is not found. The comparison is exact and expects lower case.
bool is_stop_word(std::string_view w) {
  static constexpr std::string_view k1[] = {"a", "i"};
  static constexpr std::string_view k2[] = {"an", "of", "in", "on", "at", "to", "or",
                                            "is", "be", "by", "as", "it", "do", "if",
                                            "we", "me", "my", "he", "so", "up", "no"};
  static constexpr std::string_view k3[] = {"the", "for", "and", "are", "was", "its", "who",
                                            "use", "how", "per", "has", "had", "can", "you",
                                            "our", "she", "his", "her", "any", "all", "out",
                                            "off", "not", "get", "let"};
  static constexpr std::string_view k4[] = {"were", "been", "with", "from", "that", "this",
                                            "what", "whom", "find", "give", "does", "when",
                                            "then", "than", "into", "have", "will", "must",
                                            "your", "they", "them", "such", "each", "some",
                                            "over", "down", "only", "also", "very", "just"};
  static constexpr std::string_view k5[] = {"these", "those", "which", "given", "using",
                                            "where", "there", "would", "could", "their",
                                            "about", "after", "under", "whats", "value"};
  static constexpr std::string_view k6[] = {"should", "before", "during", "please", "obtain",
                                            "what's", "assume", "result", "answer"};
  static constexpr std::string_view k7[] = {"compute", "between", "through", "suppose"};
  static constexpr std::string_view k8[] = {"evaluate", "consider"};
  static constexpr std::string_view k9[] = {"calculate", "determine"};
  switch (w.size()) {
    case 1: return one_of(w, k1);
    case 2: return one_of(w, k2);
    case 3: return one_of(w, k3);
    case 4: return one_of(w, k4);
    case 5: return one_of(w, k5);
    case 6: return one_of(w, k6);
    case 7: return one_of(w, k7);
    case 8: return one_of(w, k8);
    case 9: return one_of(w, k9);
    default: return false;
  }
}

std::string fold_word(std::string_view word) {
  // The name replaces the letter first, so a text that writes the symbol and one that spells it
  // out give the same word.
  if (std::string_view name = greek_name(word); !name.empty()) word = name;
  // Kept whole, as the "s" rule below would turn it into "time".
  if (word == "times") return std::string(word);
  const std::size_t n = text::count_chars(word);
  // Short words such as "gas" keep their "s". Length is counted in characters, while the cuts
  // below are in bytes, which agree because the endings are ASCII.
  if (n <= 3) return std::string(word);
  // "bodies" becomes "body". A four-letter word such as "pies" falls through to the plain "s" rule
  // and gives "pie".
  if (n >= 5 && ends_with(word, "ies")) return std::string(word.substr(0, word.size() - 3)) + "y";
  if (n >= 6 && ends_with(word, "sses")) return std::string(word.substr(0, word.size() - 2));  // stresses: stress
  // The exceptions protect singular words: "stress", "radius" and "axis" stay whole, while
  // "shafts" becomes "shaft".
  if (ends_with(word, "s") && !ends_with(word, "ss") && !ends_with(word, "us") && !ends_with(word, "is"))
    return std::string(word.substr(0, word.size() - 1));
  return std::string(word);
}

std::string without_apostrophes(std::string_view word) {
  std::string out;
  out.reserve(word.size());
  for (char c : word)
    if (c != '\'') out += c;
  return out;
}

std::vector<std::string> index_words(std::string_view text) {
  std::vector<std::string> out;
  for (const Token& t : tokenize(text)) {
    if (t.kind != TokenKind::Word) continue;
    // Apostrophes go before folding, so "shaft's" becomes "shafts" and then "shaft".
    const std::string w = without_apostrophes(t.lower);
    std::string f = fold_word(w);
    // Both forms are tested, because folding can produce a stop word: "values" is not one, but
    // "value" is.
    if (!is_stop_word(w) && !is_stop_word(f)) out.push_back(std::move(f));
    if (w.find('-') == std::string::npos) continue;
    std::size_t from = 0;
    // The bound includes w.size(), so a trailing hyphen yields one last empty piece, which is
    // skipped. The step to + 1 then passes the end and stops the loop.
    while (from <= w.size()) {
      std::size_t to = w.find('-', from);
      if (to == std::string::npos) to = w.size();
      std::string_view piece = std::string_view(w).substr(from, to - from);
      if (!piece.empty() && !is_stop_word(piece)) out.push_back(fold_word(piece));
      from = to + 1;
    }
  }
  return out;
}

}  // namespace mk::ask
