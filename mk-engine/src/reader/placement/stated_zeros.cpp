// A zero the question states in the model's words ("no external pressure", "fully reversed
// bending"): the input it names is zero, and the words that say so are no other value's words.
#include "placement/stated_zeros.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "phrases/value_phrases.h"
#include "placement/context_words.h"
#include "tokens/text_readers.h"
#include "words/reader_words.h"
#include "words/words.h"

namespace mk::ask {
namespace {

struct ZeroSaid {
  const StatedZero* zero;
  std::size_t first, count;  // tokens
};

// A phrase's place for the value it is said with ("internal pressure {} only").
constexpr std::string_view kValueSlot = "{}";

// The tokens the phrase spans at `at`, its value slot a number and its unit; 0 where it does not stand.
std::size_t phrase_length_at(const std::vector<std::string>& phrase, const std::vector<Token>& t, std::size_t at) {
  std::size_t p = at;
  for (const std::string& word : phrase) {
    if (p >= t.size()) return 0;
    if (word == kValueSlot) {
      if (t[p].kind != TokenKind::Number) return 0;
      const auto unit = read_unit_after(t, p);
      p += 1 + (unit ? unit->tokens : 0);
      continue;
    }
    if (t[p].kind != TokenKind::Word || t[p].lower != word) return 0;
    ++p;
  }
  return p - at;
}

// The longest phrase that stands at `at`: "fully reversed bending moment" is more than "fully reversed".
std::optional<ZeroSaid> zero_said_at(const ModelWords& words, const std::vector<Token>& t, std::size_t at) {
  if (t[at].kind != TokenKind::Word) return std::nullopt;
  const auto begun = words.zero_phrases_by_first_word.find(t[at].lower);
  if (begun == words.zero_phrases_by_first_word.end()) return std::nullopt;
  std::optional<ZeroSaid> longest;
  for (const ZeroPhrase& at_word : begun->second) {
    const StatedZero& zero = words.stated_zeros[at_word.zero];
    if (const std::size_t n = phrase_length_at(zero.phrases[at_word.phrase], t, at); n != 0 && (!longest || n > longest->count))
      longest = ZeroSaid{&zero, at, n};
  }
  return longest;
}

std::vector<ZeroSaid> zeros_said(const ModelWords& words, const std::vector<Token>& t) {
  std::vector<ZeroSaid> out;
  for (std::size_t i = 0; i < t.size(); ++i)
    if (const auto said = zero_said_at(words, t, i)) {
      // "pulled 10 mm from equilibrium": the place a value is measured from, right after it, is no zero
      const bool measures_a_value = i > 0 && t[i].lower == "from" && ends_a_value(t, i - 1);
      if (!measures_a_value) out.push_back(*said);
      i += said->count - 1;
    }
  return out;
}

}  // namespace

namespace {

// Whether the words said are those of a zero of the input, by any row of the model's zeros: "no
// damping" is no damping coefficient and no damping ratio alike. A shorter phrase of the input's at
// the same place says it too: "fully reversed bending stress" has no mean stress.
bool zero_of(const ModelWords& words, const ZeroSaid& said, const std::vector<Token>& t,
             const std::vector<std::string>& input) {
  for (const StatedZero& zero : words.stated_zeros) {
    if (zero.input != input) continue;
    for (const std::vector<std::string>& phrase : zero.phrases)
      if (const std::size_t n = phrase_length_at(phrase, t, said.first); n != 0 && n <= said.count) return true;
  }
  return false;
}

}  // namespace

void read_stated_zeros(FitState& s) {
  std::optional<bool>& says = s.subject.phrases.says_a_zero;
  if (!says) says = !zeros_said(s.subject.index.words, s.subject.tokens).empty();
  if (!*says) return;  // most questions state none, whatever the capability
  for (const ZeroSaid& said : zeros_said(s.subject.index.words, s.subject.tokens))
    for (const InputSpec* in : free_number_inputs(s.subject.procedure.inputs, s.placement.placed)) {
      if (!zero_of(s.subject.index.words, said, s.subject.tokens, phrase_words(meaning_without_default(in->meaning))))
        continue;
      const Kind* kind = find_kind(s.subject.model, in->kind);
      const std::string unit = kind && !kind->unit.empty() ? " " + kind->unit : std::string();
      s.placement.placed.insert_or_assign(in->symbol,
                                          unit.empty() ? InputValue::real(0.0) : InputValue::text("0" + unit));
      s.placement.said_zero.insert(in->symbol);
      std::string written;
      for (std::size_t p = said.first; p < said.first + said.count; ++p)
        written += (written.empty() ? "" : " ") + s.subject.tokens[p].text;
      s.reading.notes.push_back(in->symbol + " = 0" + unit + ": the question says '" + written + "'");
    }
}

std::vector<Token> without_stated_zeros(const ModelWords& words, const std::vector<Token>& tokens) {
  const std::vector<ZeroSaid> said = zeros_said(words, tokens);
  if (said.empty()) return tokens;
  std::vector<Token> out;
  std::size_t next = 0;
  for (const ZeroSaid& z : said) {
    out.insert(out.end(), tokens.begin() + static_cast<std::ptrdiff_t>(next),
               tokens.begin() + static_cast<std::ptrdiff_t>(z.first));
    next = z.first + z.count;
  }
  out.insert(out.end(), tokens.begin() + static_cast<std::ptrdiff_t>(next), tokens.end());
  return out;
}

WordSet stated_zero_words(const ModelWords& words, const std::vector<Token>& tokens) {
  WordSet out;
  for (const ZeroSaid& z : zeros_said(words, tokens))
    for (std::size_t p = z.first; p < z.first + z.count; ++p) out.insert(fold_word(tokens[p].lower));
  return out;
}

std::vector<Token> with_stated_zeros_blanked(const ModelWords& words, std::vector<Token> tokens) {
  for (const ZeroSaid& z : zeros_said(words, tokens)) {
    // "what fully reversed fatigue strength": words right after the asking word that go on to a
    // noun name the asked result, not a zero
    const std::size_t after = z.first + z.count;
    if (z.first > 0 && (tokens[z.first - 1].lower == "what" || tokens[z.first - 1].lower == "which") &&
        after < tokens.size() && tokens[after].kind == TokenKind::Word)
      continue;
    for (std::size_t p = z.first; p < after; ++p) blank_as_comma(tokens[p]);
  }
  return tokens;
}

}  // namespace mk::ask
