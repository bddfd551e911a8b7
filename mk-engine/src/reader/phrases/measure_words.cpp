/*
 * Matches the words around a number with the words an input is described by, where both speak of a
 * size such as a diameter or radius. A value's context words are first widened with the nouns they
 * stand for, and the tests on context words then look for measure or hollow words among them.
 * Inputs are judged from the words of their meaning. The size a number is named by, set against
 * the size its input is described by, gives the factor that converts one to the other.
 */
#include "phrases/measure_words.h"

#include <algorithm>
#include <utility>

#include "text/utf8.h"
#include "words/reader_words.h"
#include "words/words.h"

namespace mk::ask {
namespace {

bool said_of(const InputSpec& in, std::string_view word) {
  for (const std::string& w : index_words(meaning_without_default(in.meaning)))
    if (w == word) return true;
  return false;
}

// The words of an input's meaning before any remark in parentheses.
std::vector<std::string> head_meaning_words(const InputSpec& in) {
  // With no parenthesis find gives npos, and substr then keeps the whole meaning.
  return index_words(std::string_view(in.meaning).substr(0, in.meaning.find('(')));
}

bool is_size_of_void(const MeasureWords& m, const InputSpec& in, bool hollow) {
  bool size = false, void_word = false;
  for (const std::string& w : head_meaning_words(in)) {
    size = size || w == m.diameter || w == m.radius;
    void_word = void_word || m.hollow.contains(w);
  }
  // A diameter or radius is required either way; the flag only picks whether a hollow word must be
  // present or must be absent.
  return size && void_word == hollow;
}

}  // namespace

void add_measure_nouns(const MeasureWords& m, std::vector<ContextWord>& words) {
  // The count is fixed before the loop, so nouns appended here are not themselves looked up and
  // expanded. Words are reached by index because push_back may move the storage.
  const std::size_t written = words.size();
  for (std::size_t i = 0; i < written; ++i) {
    const auto nouns = m.nouns_of.find(words[i].word);
    if (nouns == m.nouns_of.end()) continue;
    for (const std::string& noun : nouns->second) words.push_back({noun, words[i].weight});
  }
}

bool is_void_input(const MeasureWords& m, const Procedure& p, const InputSpec& in) {
  if (!is_size_of_void(m, in, true)) return false;
  // The one size of a part ("inner radius" of a thin vessel) is its size, hollow or not.
  return std::any_of(p.inputs.begin(), p.inputs.end(), [&](const InputSpec& other) {
    // The other size must be of the same kind and carry no hollow word, so two bores alone do not
    // make each other void inputs.
    return &other != &in && other.kind == in.kind && is_size_of_void(m, other, false);
  });
}

bool names_the_void(const MeasureWords& m, const std::vector<ContextWord>& words) {
  return std::any_of(words.begin(), words.end(), [&](const ContextWord& w) { return m.hollow.contains(w.word); });
}

bool is_size_word(const MeasureWords& m, std::string_view word) {
  // Counts are ruled out first, so a word listed both as a count and under a measure is not a
  // size.
  if (m.counts.contains(word)) return false;
  return m.nouns_of.contains(word) || m.nouns.contains(word);
}

std::vector<std::string> sized_symbol_words(const MeasureWords& m, const Token& name) {
  if (name.kind != TokenKind::Word) return {};
  // The underscore is dropped before measuring the length, so "r_o" becomes "ro" and passes as two
  // letters.
  const std::string letters = without_char(name.lower, '_');
  if (letters.empty() || letters.size() > 2) return {};
  const auto initial = [](char c) { return [c](const auto& w) { return !w.empty() && w.front() == c; }; };
  const auto size = std::ranges::find_if(m.symbol_sizes, initial(letters[0]));
  if (size == m.symbol_sizes.end()) return {};
  if (letters.size() == 1) return {*size};
  // Only the first word of each side is compared, and the first match in list order wins. A second
  // letter that fits no side rejects the whole symbol rather than leaving the size alone.
  const auto side = std::ranges::find_if(m.symbol_sides, [&](const std::vector<std::string>& words) {
    return !words.empty() && initial(letters[1])(words.front());
  });
  if (side == m.symbol_sides.end()) return {};
  return {side->front(), *size};
}

bool is_measure_noun(const MeasureWords& m, std::string_view word) { return m.nouns.contains(word); }

bool names_a_measure(const MeasureWords& m, const std::vector<ContextWord>& words) {
  return std::any_of(words.begin(), words.end(), [&](const ContextWord& w) { return m.nouns.contains(w.word); });
}

// The size noun itself ("a hole 50 mm in radius") says it over a word that stands for the other
// size ("hole", "across"); only when the nouns leave it open do those words decide.
std::string word_after_value(const std::vector<Token>& tokens, std::size_t p) {
  // Expects p to be past the unit already, and skips one "in" at most. The step may reach the end
  // of the tokens, hence the second bounds check.
  if (p < tokens.size() && tokens[p].kind == TokenKind::Word && tokens[p].lower == "in") ++p;
  if (p >= tokens.size() || tokens[p].kind != TokenKind::Word) return {};
  return fold_word(bare_lower(tokens[p]));
}

SizeName size_name(const MeasureWords& m, const std::vector<ContextWord>& written) {
  bool diameter = false, radius = false, diameter_noun = false, radius_noun = false;
  for (const ContextWord& w : written) {
    radius = radius || m.names_radius(w.word);
    diameter = diameter || m.names_diameter(w.word);
    radius_noun = radius_noun || w.word == m.radius;
    diameter_noun = diameter_noun || w.word == m.diameter;
  }
  // One noun without the other settles it. With both or neither, the wider flags decide, and if
  // those agree too the size stays unnamed.
  if (radius_noun != diameter_noun) return radius_noun ? SizeName::Radius : SizeName::Diameter;
  if (diameter == radius) return SizeName::None;
  return diameter ? SizeName::Diameter : SizeName::Radius;
}

// Converts only when the input says the opposite size and not the named one as well: 60 named a
// diameter on a radius input is taken as 30. An input that says both or neither keeps the number
// as written.
double size_factor(const MeasureWords& m, SizeName name, const InputSpec& input) {
  if (name == SizeName::Diameter && said_of(input, m.radius) && !said_of(input, m.diameter)) return 0.5;
  if (name == SizeName::Radius && said_of(input, m.diameter) && !said_of(input, m.radius)) return 2.0;
  return 1.0;
}

}  // namespace mk::ask
