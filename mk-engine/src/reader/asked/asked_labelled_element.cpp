// "Normal stress at the (-x, +y) corner?" of a result listed at labelled places ("stresses at the
// corners (+x,+y), (-x,+y), (-x,-y), (+x,-y)"): the asked one's place in that list.
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "placement/fit_stage.h"
#include "placement/fit_values.h"
#include "tokens/text_readers.h"
#include "words/reader_english.h"
#include "words/words.h"
#include "tokens/token.h"

namespace mk::ask {
namespace {

// The most elements a list result is asked by its number ("segment 2").
constexpr double kMaxListedElement = 1000.0;

// The labels in brackets of a run of tokens, each written without its blanks: "(+x,+y)".
std::vector<std::string> bracketed_labels(const std::vector<Token>& tokens) {
  std::vector<std::string> labels;
  for (std::size_t k = 0; k < tokens.size(); ++k) {
    if (tokens[k].text != "(") continue;
    std::string label = "(";
    std::size_t close = k + 1;
    while (close < tokens.size() && tokens[close].text != ")" && tokens[close].text != "(") label += tokens[close++].lower;
    if (close >= tokens.size() || tokens[close].text != ")" || close == k + 1) continue;
    labels.push_back(label + ")");
    k = close;
  }
  return labels;
}

}  // namespace

std::optional<int> labelled_element_asked(FitState& s, const OutputSpec& out) {
  const std::vector<std::string> said = bracketed_labels(asked_clause(s));
  if (said.empty()) return std::nullopt;
  const std::vector<std::string> listed = bracketed_labels(s.subject.texts.of(s.subject.procedure, out).written);
  if (listed.size() < 2) return std::nullopt;
  std::optional<int> asked;
  for (const std::string& label : said) {
    for (std::size_t k = 0; k < listed.size(); ++k)
      if (listed[k] == label) {
        if (asked && *asked != static_cast<int>(k) + 1) return std::nullopt;  // two places asked
        asked = static_cast<int>(k) + 1;
      }
  }
  return asked;
}

// Whether the question writes a unit after the asked clause's token at `k` (the clause holds the
// units of values blanked).
bool unit_written_after(FitState& s, std::size_t k) {
  const std::size_t at = s.asked.span.first + k;
  return at < s.subject.tokens.size() && read_unit_after(s.subject.tokens, at).has_value();
}

std::optional<int> element_of_each_asked(FitState& s, const OutputSpec& out) {
  // the noun the result is given for each of: "segment" of "normal stress of each segment in MPa"
  const std::vector<Token>& meaning = s.subject.texts.of(s.subject.procedure, out).meaning;
  std::string noun;
  for (std::size_t k = 0; k + 1 < meaning.size() && noun.empty(); ++k)
    if (meaning[k].lower == ALL_OF_WORDS.back() && meaning[k + 1].kind == TokenKind::Word) noun = fold_word(bare_lower(meaning[k + 1]));
  if (noun.empty()) return std::nullopt;
  const VibrationWords& v = s.subject.index.words.vibration;
  const std::vector<Token>& clause = asked_clause(s);
  for (std::size_t k = 0; k < clause.size(); ++k) {
    if (clause[k].kind != TokenKind::Word || fold_word(bare_lower(clause[k])) != noun) continue;
    // "segment 2", a number that is no value ("disks 20 kg")
    if (k + 1 < clause.size() && clause[k + 1].kind == TokenKind::Number && clause[k + 1].number >= 1 &&
        clause[k + 1].number == std::floor(clause[k + 1].number) && clause[k + 1].number < kMaxListedElement &&
        !unit_written_after(s, k + 1))
      return static_cast<int>(clause[k + 1].number);
    if (k == 0 || clause[k - 1].kind != TokenKind::Word) continue;
    // "the second segment", "the last segment"; a word of an extreme ("the smallest segment") names
    // no place in the list
    const std::string before = bare_lower(clause[k - 1]);
    if (extreme_side(s, before) != 0) continue;
    if (v.last_mode.contains(before)) return kLastElement;
    for (std::size_t place = 0; place < v.mode_order.size(); ++place)
      if (v.mode_order[place].contains(before)) return static_cast<int>(place + 1);
  }
  return std::nullopt;
}

}  // namespace mk::ask
