/*
 * Matches a question to outputs by direction: held words are sought in an output's meaning, said
 * phrases in the asked words, and both give an index into words.directions, so the two sides
 * compare as numbers. Narrowing outputs and collecting direction words take effect only when the
 * capability's outputs cover at least two directions, since a single one tells nothing apart. No
 * state is kept between calls.
 */
#include "asked/directions.h"

#include <algorithm>
#include <array>
#include <optional>

#include "words/reader_english.h"
#include "asked/asked_clause.h"
#include "text/ascii.h"
#include "util/find.h"
#include "words/reader_words.h"
#include "words/words.h"

namespace mk::ask {
namespace {

// Whether the text holds the word whole, not inside a longer one.
bool holds_word(std::string_view text, std::string_view word) {
  using text::is_ascii_letter;
  // Only ASCII letters extend a word: "axial" is passed over inside "biaxial" but found in
  // "axial-load". After a miss the search resumes one character on.
  for (std::size_t at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1)) {
    const std::size_t after = at + word.size();
    if ((at == 0 || !is_ascii_letter(text[at - 1])) && (after == text.size() || !is_ascii_letter(text[after])))
      return true;
  }
  return false;
}

// The direction the output's meaning names it by, if one (meanings are written in lower case).
std::optional<std::size_t> direction_held(const ModelWords& words, const OutputSpec& out) {
  std::optional<std::size_t> first;
  // Starting at the length makes npos fail the comparison below. The earliest word wins whatever
  // the list order: in "hoop stress from radial load", hoop at 0 beats radial at 17.
  std::size_t first_at = out.meaning.size();
  for (std::size_t d = 0; d < words.directions.size(); ++d)
    for (const std::string& w : words.directions[d].held)
      if (const std::size_t at = out.meaning.find(w); at < first_at && holds_word(out.meaning, w)) {
        first = d;
        first_at = at;
      }
  return first;
}

// How many directions the capability's results act in.
std::size_t directions_held(const ModelWords& words, const Procedure& p) {
  std::vector<std::size_t> seen;
  for (const OutputSpec& o : p.outputs)
    if (auto d = direction_held(words, o); d && std::ranges::find(seen, *d) == seen.end()) seen.push_back(*d);
  return seen.size();
}

// The directions the asked words say, up to the first value, mark or word of the object.
std::vector<std::size_t> directions_said(const ModelWords& words, const std::vector<Token>& tokens, std::size_t from,
                                         std::size_t end) {
  std::vector<std::string> said;
  for (std::size_t i = from, stop = said_of_result_end(tokens, from, end, OBJECT_OPENERS); i < stop; ++i)
    if (tokens[i].kind == TokenKind::Word) said.push_back(bare_lower(tokens[i]));
  std::vector<std::size_t> out;
  // A phrase must match consecutive collected words. The break enters a direction once however
  // many of its phrases match, so a size of 1 means one direction to the callers.
  for (std::size_t d = 0; d < words.directions.size(); ++d)
    for (const std::vector<std::string>& phrase : words.directions[d].said)
      if (std::search(said.begin(), said.end(), phrase.begin(), phrase.end()) != said.end()) {
        out.push_back(d);
        break;
      }
  return out;
}

}  // namespace

std::vector<std::string> narrowed_by_direction(const ModelWords& words, const Procedure& p, std::vector<std::string> named,
                                               const std::vector<Token>& tokens, std::size_t from, std::size_t end) {
  if (named.size() < 2 || words.directions.empty()) return named;
  const std::vector<std::size_t> said = directions_said(words, tokens, from, end);
  if (said.size() != 1 || directions_held(words, p) < 2) return named;
  // An output of no direction ("the maximum shear stress") stays for the other words to tell.
  std::vector<std::string> kept;
  bool said_held = false;
  for (const std::string& symbol : named) {
    const OutputSpec* out = find_output(p, symbol);
    const std::optional<std::size_t> held = out ? direction_held(words, *out) : std::nullopt;
    said_held = said_held || held == said.front();
    if (!held || held == said.front()) kept.push_back(symbol);
  }
  // If no named output acts in the said direction, kept holds at most outputs without one, so the
  // whole list goes back. With hoop, longitudinal and maximum shear stress named and the
  // longitudinal direction said, only hoop is dropped.
  return said_held ? kept : named;
}

bool direction_said_of(const ModelWords& words, const OutputSpec& out, std::string_view word,
                       const std::vector<Token>& asked) {
  const std::optional<std::size_t> held = direction_held(words, out);
  if (!held || !words.directions[*held].held.contains(word)) return false;
  const auto [verb, end] = find_question_verb(asked);
  const std::vector<std::size_t> said = directions_said(words, asked, verb, end);
  return said.size() == 1 && said.front() == *held;
}

// Once two directions are held, the phrases of every direction in the model count, even of one no
// output acts in. Words are folded before the stop word test and stored folded.
WordSet direction_words_of(const ModelWords& words, const Procedure& p) {
  WordSet out;
  if (directions_held(words, p) < 2) return out;
  for (const DirectionWords& d : words.directions)
    for (const std::vector<std::string>& phrase : d.said)
      for (const std::string& w : phrase)
        if (std::string f = fold_word(w); !is_stop_word(f)) out.insert(std::move(f));
  return out;
}

}  // namespace mk::ask
