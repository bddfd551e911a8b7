#pragma once
// The model's words for what a stated value is: the quantities a phrase can name ("modulus of
// rigidity", "peak-to-peak", "stroke") and the sound relations that turn a value of one quantity
// into another ("the crank radius is half the stroke"). They are the model's data, read once when
// the question index is built; the reader holds only the mechanism.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "json/value.h"
#include "tokens/token.h"
#include "units/dimension.h"
#include "words/word_set.h"

namespace mk::ask {

// A run of word pieces, each lower case, without apostrophes, cut at "-" and "_", folded.
using WordRun = std::vector<std::string>;

struct NamedQuantity {
  std::string name;    // as a reading names it: "shear modulus"
  std::string symbol;  // its usual symbol, "G"; empty when it has none
  std::vector<WordRun> phrases;
  std::vector<std::string> kinds;  // the model's kinds whose inputs are this quantity
  // Kinds that measure it where no input is it ("natural frequency" is a result): their dimensions
  // join those of `kinds`.
  std::vector<std::string> measured_in;
  // The dimensions of those kinds (filled where the model's kinds are known): a value measured in
  // another is not this quantity, whatever words stand before it.
  std::vector<Dimension> dimensions;
  // An input that is this quantity takes a value only where its words name it, or where it is
  // written against the input's symbol: a section's radius is no radius of gyration.
  bool named_only = false;
  // A plain number ("transmissibility", "isolation"): it names no value written with a unit, so
  // "isolation pads of 30 kN/m" is a stiffness.
  bool plain = false;
};

enum class RelationRule {
  Scale,           // to = factor x from
  Complement,      // to = 1 - from, a percentage taken as its fraction ("90% isolation": TR = 0.1)
  TwiceOnePlus,    // to = 2 from (1 + with)
  HalfOverOnePlus,  // to = from / (2 (1 + with))
  Ratio             // to = from / with, two values of one quantity in any of its units
};

struct QuantityRelation {
  std::size_t from = 0, to = 0;    // positions in the quantities
  RelationRule rule = RelationRule::Scale;
  double factor = 1.0;
  std::optional<std::size_t> with;  // the other stated quantity the rule takes
  std::vector<std::string> when;    // folded words of which the question must say one; none: always
};

// A maximum and a minimum of one quantity stated together stand for an amplitude and a mean.
struct ExtremeWords {
  std::vector<std::string> maximum, minimum, cycling;  // folded
  std::vector<std::string> negative, positive;         // words that give a value its sign
  std::optional<std::size_t> amplitude, mean;          // the quantities they turn into
  // Inputs whose sign the usual convention fixes with no word of theirs ("normal stress sigma_x":
  // tension positive): of one of the kinds, with one of the words in their meaning.
  std::vector<std::string> signed_kinds, signed_words;
  std::vector<std::string> onward;  // folded: a word between the first extreme and "to" ("up to")
};

// "48 kN shared equally by four bolts": a whole carried by equal parts. A value of one of `kinds` said
// of the whole of counted parts ("eight bolts together", "72 kN in all") is shared among them.
struct SharedWords {
  std::vector<std::string> words, equally, whole, between, per_part;  // folded
  std::vector<std::string> together;   // folded: "eight bolts together", "72 kN altogether"
  std::vector<WordRun> whole_phrases;  // phrases of several words that say the whole: "in all"
  // The inputs that may be a share of a whole: of one of the kinds (a force, a torque), named by
  // one of the heads ("equivalent radial load", not a "load rating").
  std::vector<std::string> kinds, heads;
};

// "an 80 mm shaft", "a 4 m beam": a size written before the noun of a part, with no measure word, is
// the part's `size` ("diameter" of a round part, how long a member is).
struct PartSizes {
  std::vector<std::string> nouns;  // folded
  std::string size;
};

// "four springs of 20 kN/m each" under one mass: parts side by side whose values add up to the
// input's, for inputs of these kinds (stiffness, damping), unless the question says one of `unless`
// ("in series").
struct ParallelParts {
  std::vector<std::string> kinds;
  std::vector<std::string> unless;  // folded
  std::vector<std::string> each;    // folded: the words that give a value to each part ("each", "per")
};

// How a phrase may be written in other words than the model lists it: with words between its own
// ("interference measured on the diameter"), and turned about a word that joins its two halves
// ("range of stress" for "stress range", "diameter interference" for "interference on diameter").
struct PhraseForms {
  std::vector<std::string> fillers;    // folded: words that may stand inside a phrase ("measured")
  std::vector<std::string> inverting;  // folded: the joining words a phrase turns about ("of", "on")
};

// "mean diameter", "amplitude ratio": a phrase of one of the qualifying quantities written before
// one of the heads (or a measure noun of the model) is a word of that head's name: "mean diameter
// 25 mm" is a mean diameter, which only an input whose meaning says "mean" takes, never "the mean".
struct CompoundNouns {
  std::vector<std::size_t> qualifying;  // positions in the quantities
  std::vector<std::string> heads;       // folded
};

// "25 degrees clockwise", "a ccw rotation": the two senses of turning, each by its words; the first
// word of each names it. An input whose meaning writes one of them is measured positive that way.
struct TurningSenses {
  std::vector<std::string> one, other;  // lower case, without hyphens or spaces ("counterclockwise")
};

// A word of one of the two senses written in the tokens from `first` to `last`.
struct SenseWord {
  bool other = false;  // of the second sense the model lists
  std::size_t first = 0, last = 0;
};

struct ValueTerms {
  std::vector<NamedQuantity> quantities;
  // Phrases that hold a quantity's words but name none ("in the range of 1450 rpm").
  std::vector<WordRun> plain_phrases;
  PhraseForms forms;
  CompoundNouns compounds;
  std::vector<QuantityRelation> relations;
  ExtremeWords extremes;
  SharedWords shared;
  std::vector<PartSizes> part_sizes;
  ParallelParts parallel;
  TurningSenses senses;
  // Every phrase above by its first word, in the order they are listed (the quantities' in turn,
  // then the plain ones): where a phrase may start, only those starting with the word there are
  // tried. Each is (its quantity, or the number of quantities for a plain phrase; its position).
  WordMap<std::vector<std::pair<std::size_t, std::size_t>>> by_first_word;
  bool empty() const { return quantities.empty(); }
};

// Reads the "quantities" and "value_relations" groups of the model's terms; entries that do not
// read are left out (the data assembler checks their shape).
ValueTerms read_value_terms(const json::Value& terms);

// The word pieces of a token, each with the position of its token.
struct WordPiece {
  std::string word;
  std::size_t token;
};
std::vector<WordPiece> word_pieces(const std::vector<Token>& tokens, std::size_t first, std::size_t last);
std::vector<std::string> piece_words(std::string_view lower);
// The word pieces of one Word token.
std::vector<std::string> token_pieces(const Token& t);

// One quantity named in a run of tokens: its position in the quantities and the tokens it spans.
struct QuantityHit {
  std::size_t quantity;
  std::size_t first, last;
  bool compound = false;  // the phrase qualifies a head ending at `last`: "mean coil diameter"
};

// The quantities the Word tokens name, at each place the longest phrase of any quantity, in token
// order. Pieces of one token are named together: a phrase never ends inside a hyphenated word.
std::vector<QuantityHit> named_quantities(const ValueTerms& terms, const std::vector<Token>& tokens);

// The quantities a text names ("radial interference (shaft radius ...)"), each once, in order.
std::vector<std::size_t> quantities_in_text(const ValueTerms& terms, std::string_view text);

// The relation that turns a value of `from` into one of `to`, if the model states one.
const QuantityRelation* relation_between(const ValueTerms& terms, std::size_t from, std::size_t to);

// Whether the folded word is one of the words.
bool has_folded(const std::vector<std::string>& words, std::string_view word);

}  // namespace mk::ask
