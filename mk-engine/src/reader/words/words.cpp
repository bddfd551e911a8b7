#include "words/words.h"

#include <array>

#include "words/reader_english.h"
#include "text/utf8.h"
#include "tokens/token.h"
#include "util/names_by_length.h"
#include "words/kept_readings.h"

namespace mk::ask {
namespace {

constexpr NamesByLength<STOP_WORDS.size()> kStopWords{STOP_WORDS};

}  // namespace

std::string_view greek_name(std::string_view w) {
  if (w.size() != 2) return {};
  const auto a = static_cast<unsigned char>(w[0]), b = static_cast<unsigned char>(w[1]);
  if (a == 0xC2 && b == 0xB5) return "mu";  // micro sign
  if (a == 0xCE) {
    switch (b) {
      case 0xBC: return "mu";
      case 0xBB: return "lambda";
      case 0xB1: return "alpha";
      case 0xB2: return "beta";
      case 0xB3: return "gamma";
      case 0xB5: return "epsilon";
      case 0xB6: return "zeta";
      case 0xB7: return "eta";
      case 0xB8: return "theta";
      case 0xBA: return "kappa";
      case 0xBD: return "nu";
      case 0xB4: return "delta";
      case 0x94: return "delta";
    }
  }
  if (a == 0xCF) {
    switch (b) {
      case 0x83: return "sigma";
      case 0x84: return "tau";
      case 0x81: return "rho";
      case 0x86: return "phi";
      case 0x95: return "phi";      // the symbol form of phi
      case 0xB5: return "epsilon";  // the lunate epsilon
      case 0x88: return "psi";
      case 0x89: return "omega";
      case 0x80: return "pi";
    }
  }
  return {};
}

namespace {

// The Greek letters' names as they are spelt in Latin letters.
constexpr std::array<std::string_view, 19> GREEK_LETTER_NAMES = {
    "mu",  "lambda", "alpha", "beta", "gamma", "epsilon", "zeta", "eta",   "theta", "kappa",
    "nu",  "delta",  "sigma", "tau",  "rho",   "phi",     "psi",  "omega", "pi"};

}  // namespace

bool is_greek_letter_name(std::string_view word) { return in_word_list(word, GREEK_LETTER_NAMES); }

namespace {

// "sigma_y", "tau_xy": a Greek letter spelt by its name, a subscript after "_"; the name, or empty.
std::string_view spelt_greek_name(std::string_view written) {
  if (written.find('_') == std::string_view::npos) return {};  // most words: no subscript, no name
  for (std::string_view name : GREEK_LETTER_NAMES)
    if (written.size() > name.size() + 1 && written.starts_with(name) && written[name.size()] == '_') return name;
  return {};
}

}  // namespace

std::vector<std::string> greek_symbol_spellings(std::string_view written) {
  std::vector<std::string> out;
  if (written.size() < 2) return out;
  std::string_view name = greek_name(written.substr(0, 2));
  std::size_t letter = 2;
  if (name.empty()) letter = (name = spelt_greek_name(written)).size();
  if (name.empty()) return out;
  std::string rest(written.substr(letter));
  const std::string bare_rest = without_char(rest, '_');
  // Stress and strain components take the letter's first Latin letter: sigma x is sx, tau xy txy,
  // epsilon z ez, gamma xy gxy; any other symbol takes the letter's name (omega, theta, tau_allow).
  const bool component = !bare_rest.empty() && (name == "sigma" || name == "tau" || name == "epsilon" || name == "gamma");
  if (component) out.push_back(std::string(name.substr(0, 1)) + bare_rest);
  out.push_back(std::string(name) + rest);
  if (bare_rest != rest) out.push_back(std::string(name) + "_" + bare_rest);
  return out;
}

bool is_stop_word(std::string_view w) { return kStopWords.find(w) != kStopWords.npos; }

bool is_irregular_plural(std::string_view word) {
  for (const auto& [plural, singular] : IRREGULAR_PLURALS)
    if (word == plural) return true;
  return false;
}

namespace {

// Whether the word ends in the ending, compared in place (same_word) rather than through the
// string_view's out-of-line compare.
[[gnu::always_inline]] inline bool ends_in(std::string_view word, std::string_view ending) {
  return word.size() >= ending.size() && same_word(word.substr(word.size() - ending.size()), ending);
}

}  // namespace

std::string fold_word(std::string_view word) {
  if (word.size() == 2)  // a Greek letter is two bytes: most words need no call to greek_name
    if (std::string_view name = greek_name(word); !name.empty()) word = name;
  if (same_word(word, "times")) return std::string(word);
  for (const auto& [plural, singular] : IRREGULAR_PLURALS)
    if (same_word(word, plural)) return std::string(singular);
  // every ending cut below ends in "s": another word is its own folded form, however long
  if (!ends_in(word, "s")) return std::string(word);
  // a word of three bytes or fewer is of three characters or fewer, counted or not
  const std::size_t n = word.size() <= 3 ? word.size() : text::count_chars(word);
  if (n <= 3) return std::string(word);
  if (n >= 5 && ends_in(word, "ies")) return std::string(word.substr(0, word.size() - 3)) + "y";
  if (n >= 6 && ends_in(word, "sses")) return std::string(word.substr(0, word.size() - 2));  // stresses: stress
  if (ends_in(word, "s") && !ends_in(word, "ss") && !ends_in(word, "us") && !ends_in(word, "is"))
    return std::string(word.substr(0, word.size() - 1));
  return std::string(word);
}

std::string without_char(std::string_view word, char mark) {
  std::string out(word);
  std::erase(out, mark);
  return out;
}

std::string without_apostrophes(std::string_view word) { return without_char(word, '\''); }

std::string bare_lower(const Token& token) { return without_apostrophes(token.lower); }

namespace {

std::vector<std::string> read_index_words(std::string_view text) {
  std::vector<std::string> out;
  for (const Token& t : tokenize(text)) {
    if (t.kind != TokenKind::Word) continue;
    const std::string w = bare_lower(t);
    std::string f = fold_word(w);
    if (!is_stop_word(w) && !is_stop_word(f)) out.push_back(std::move(f));
    if (w.find('-') == std::string::npos) continue;
    for (std::string_view piece : pieces_of(w, '-'))
      if (!is_stop_word(piece)) out.push_back(fold_word(piece));
  }
  return out;
}

}  // namespace

std::vector<std::string> index_words(std::string_view text) {
  return kept_reading<std::vector<std::string>>(text, [](std::string_view t) { return read_index_words(t); });
}

}  // namespace mk::ask
