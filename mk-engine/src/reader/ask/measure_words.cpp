/*
 * Links everyday words for a size, such as "long" or "bore", to the nouns that input meanings use,
 * and tells the size of a hollow from the size of the part around it. One fixed table maps words
 * to nouns and a second lists the nouns themselves. The functions here search these tables or an
 * input's meaning and keep no state between calls.
 */
#include "ask/measure_words.h"

#include <algorithm>
#include <array>
#include <utility>

#include "ask/reader_words.h"
#include "ask/words.h"
#include "text/utf8.h"

namespace mk::ask {
namespace {

struct MeasureWord {
  std::string_view word;  // folded, as a context word holds it
  // An empty second entry means the word has one noun. size_name relies on the place: it looks for
  // "diameter" in the second entry.
  std::array<std::string_view, 2> nouns;
};

constexpr std::array<MeasureWord, 22> MEASURE_WORDS = {{
    {"long", {"length", "span"}},
    {"apart", {"span", ""}},
    {"wide", {"width", ""}},
    {"broad", {"width", ""}},
    {"deep", {"depth", ""}},
    {"thick", {"thickness", ""}},
    {"high", {"height", ""}},
    {"tall", {"height", ""}},
    {"across", {"outer", "diameter"}},
    {"dia", {"diameter", ""}},
    {"diam", {"diameter", ""}},
    {"od", {"outer", "diameter"}},
    {"id", {"inner", "diameter"}},
    {"outside", {"outer", ""}},
    {"external", {"outer", ""}},
    {"inside", {"inner", ""}},
    {"internal", {"inner", ""}},
    {"tooth", {"teeth", ""}},
    {"turn", {"coil", ""}},
    {"bore", {"inner", "diameter"}},
    {"hole", {"inner", "diameter"}},
    {"wall", {"thickness", ""}},
}};

// The measures those words stand for, and the nouns that name them outright.
constexpr std::array<std::string_view, 9> MEASURE_NOUNS = {
    "length", "span", "width", "depth", "thickness", "height", "diameter", "radius", "teeth"};

bool said_of(const InputSpec& in, std::string_view word) {
  for (const std::string& w : index_words(meaning_without_default(in.meaning)))
    if (w == word) return true;
  return false;
}

}  // namespace

void add_measure_nouns(std::vector<ContextWord>& words) {
  // The count is taken before the loop appends, so added nouns are not expanded in their turn.
  // "long" with weight w adds "length" and "span", both with weight w.
  const std::size_t written = words.size();
  for (std::size_t i = 0; i < written; ++i)
    for (const MeasureWord& m : MEASURE_WORDS)
      if (words[i].word == m.word)
        for (std::string_view noun : m.nouns)
          if (!noun.empty()) words.push_back({std::string(noun), words[i].weight});
}

// Words that say a size is the hollow inside of a part, not the part itself.
constexpr std::array<std::string_view, 5> VOID_WORDS = {"inner", "bore", "hole", "hollow", "inside"};

bool is_void_word(std::string_view word) {
  return std::find(VOID_WORDS.begin(), VOID_WORDS.end(), word) != VOID_WORDS.end();
}

// The words of an input's meaning before any remark in parentheses.
std::vector<std::string> head_meaning_words(const InputSpec& in) {
  return index_words(std::string_view(in.meaning).substr(0, in.meaning.find('(')));
}

// With `hollow` true this asks for a diameter or radius that has a void word beside it, with false
// for one that has none. "wall thickness" fails both ways, since it names neither a diameter nor a
// radius.
bool is_size_of_void(const InputSpec& in, bool hollow) {
  bool size = false, void_word = false;
  for (const std::string& w : head_meaning_words(in)) {
    size = size || w == "diameter" || w == "radius";
    void_word = void_word || is_void_word(w);
  }
  return size && void_word == hollow;
}

bool is_void_input(const Procedure& p, const InputSpec& in) {
  if (!is_size_of_void(in, true)) return false;
  // The one size of a part ("inner radius" of a thin vessel) is its size, hollow or not.
  return std::any_of(p.inputs.begin(), p.inputs.end(), [&](const InputSpec& other) {
    return &other != &in && other.kind == in.kind && is_size_of_void(other, false);
  });
}

bool names_the_void(const std::vector<ContextWord>& words) {
  return std::any_of(words.begin(), words.end(), [](const ContextWord& w) { return is_void_word(w.word); });
}

bool is_size_word(std::string_view word) {
  // These words go with counts of teeth or coils, so they are turned away before the tables, which
  // do list them. is_measure_noun still accepts "teeth".
  if (word == "tooth" || word == "teeth" || word == "turn") return false;
  for (const MeasureWord& m : MEASURE_WORDS)
    if (m.word == word) return true;
  return std::find(MEASURE_NOUNS.begin(), MEASURE_NOUNS.end(), word) != MEASURE_NOUNS.end();
}

bool is_measure_noun(std::string_view word) {
  return std::find(MEASURE_NOUNS.begin(), MEASURE_NOUNS.end(), word) != MEASURE_NOUNS.end();
}

bool names_a_measure(const std::vector<ContextWord>& words) {
  for (const ContextWord& w : words)
    for (std::string_view noun : MEASURE_NOUNS)
      if (w.word == noun) return true;
  return false;
}

SizeName size_name(const std::vector<ContextWord>& written) {
  bool diameter = false, radius = false;
  for (const ContextWord& w : written) {
    radius = radius || w.word == "radius";
    for (const MeasureWord& m : MEASURE_WORDS)
      diameter = diameter || (w.word == m.word && m.nouns[1] == "diameter");
    // "dia" and "diam" hold "diameter" as their first noun, so the loop above misses them and they
    // are tested by name.
    diameter = diameter || w.word == "diameter" || w.word == "dia" || w.word == "diam";
  }
  // Equal flags mean that neither size was named or that both were; either way there is no single
  // name to go by.
  if (diameter == radius) return SizeName::None;
  return diameter ? SizeName::Diameter : SizeName::Radius;
}

// The factor that takes a size of the given name to the one the input's meaning asks for: a
// diameter of 40 for a radius input gets 0.5, hence 20. A meaning that says both words, or
// neither, leaves the value as it is.
double size_factor(SizeName name, const InputSpec& input) {
  if (name == SizeName::Diameter && said_of(input, "radius") && !said_of(input, "diameter")) return 0.5;
  if (name == SizeName::Radius && said_of(input, "diameter") && !said_of(input, "radius")) return 2.0;
  return 1.0;
}

}  // namespace mk::ask
