#pragma once
// What the reader reads from a capability's own texts (its name, and the meaning and symbol of
// each input and output): the same for every question, so read once when the question index is
// built and looked up from then on.
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "pack/model.h"
#include "tokens/token.h"
#include "words/model_words.h"
#include "words/word_set.h"

namespace mk::ask {

struct InputTexts {
  WordSet words;                           // input_words
  std::vector<std::string> meaning_words;  // the index words of its meaning
  std::vector<std::string> plain_words;    // ... of its meaning_without_default
  std::vector<Token> meaning;              // meaning_tokens
  std::vector<std::string> head;           // folded_head of those
  bool position = false;                   // is_position_input (positions.h)
  std::vector<Token> written = {};         // its whole meaning, remarks and all, tokenized
  std::optional<Dimension> dimension = {};  // measured_dimension of its kind (text_readers.h), copied
};

struct OutputTexts {
  WordSet words;                           // output_words without its symbol's pieces
  WordSet named_by;                        // output_words with them
  WordSet largest;                         // the words that say it is the largest on its member
  std::vector<std::string> meaning_words;  // the index words of its meaning
  std::vector<std::string> plain_words;    // ... of its meaning_without_default
  std::vector<Token> meaning;              // meaning_tokens
  std::vector<std::string> head;           // folded_head of those
  std::string noun;                        // named_noun
  WordSet symbol_pieces;                   // add_symbol_pieces of its symbol
  WordSet described = {};                  // described_words of its meaning without remarks
  WordSet place_words = {};                // output_place_words (asked_output.h)
  WordSet place_held = {};                 // place_held_words (asked_output.h)
  std::vector<std::string> place = {};     // meaning_place (asked_output.h)
  // The index words of its name, its meaning up to the first remark or comma, hyphenated words left
  // out (their pieces stay): what names the result where another result's place is asked.
  std::vector<std::string> name_words = {};
  WordSet meaning_word_set = {};                  // its meaning_words as a set
  std::vector<std::string> unremarked_words = {};  // the index words of its meaning_without_remarks
  // The words that say it when it is the asked result: its own words, its largest and its kind's
  // (asked_output_words, fit_stage.h); and those with the capability's result_words.
  WordSet asked_own_words = {};
  WordSet asked_words = {};
  std::vector<Token> written = {};         // its whole meaning, remarks and all, tokenized
};

struct CapabilityTexts {
  std::vector<std::string> name_words;  // the index words of its name
  WordSet name_word_set;
  WordSet distinctive_name_words;  // distinctive_words of its name
  WordSet topic_words;             // the index words of its topic
  WordSet keyword_words;           // ... of its keywords
  // The parts its inputs are said of ("hub" of "outer radius of the hub"): a value's phrase may name
  // them whichever input it is.
  WordSet part_nouns;
  std::vector<std::string> name_head;  // capability_name_head (asked_output.h)
  WordSet object_words;                // object_words (asked_output.h)
  std::vector<InputTexts> inputs;    // in input order
  std::vector<OutputTexts> outputs;  // in output order
  // The inputs with a part along a member, by their place among the inputs; none where the
  // capability has no such one input.
  std::optional<std::size_t> lone_position;  // lone_position (positions.h)
  std::optional<std::size_t> span;           // span_input (positions.h)
  std::optional<std::size_t> strand;         // strand_input (tube_wall.h)
  WordSet direction_words;                   // direction_words_of (directions.h)
  bool takes_directions = false;             // takes_directions (directed_values.h)
  WordSet own_words;                         // read_capability_own_words (fit_stage.h)
  WordSet own_and_largest_words;             // own_words with every output's largest
  WordSet complement_words;    // complement_words of own_and_largest_words (asked_words.h)
  WordSet output_plain_words;  // the plain_words of every output
  // The words that say any result of the capability: its name, the vibration it computes, its
  // directions, topic and keywords (result_words, fit_stage.h).
  WordSet result_words;
  WordSet name_hyphen_leads;                 // hyphen_leads of its name's tokens (asked_words.h)
  std::string shape_letter;                  // own_shape_letter (asked_words.h)
  // The shape its name gives its section (own_section_shape, asked_words.h), by its place among the
  // model words' section shapes; none when its name names no section.
  std::optional<std::size_t> section_shape;
  // Each word of an output's meaning written before a number ("rotor 1"), bare and lower case,
  // with the number as written.
  std::vector<std::pair<std::string, std::string>> output_labels;
  // The words by which it names its results and inputs: the head words of their meanings, cut at
  // hyphens, and the pieces of its inputs' symbols.
  WordSet quantity_words = {};

  const InputTexts& of(const Procedure& p, const InputSpec& in) const {
    return inputs[static_cast<std::size_t>(&in - p.inputs.data())];
  }
  const OutputTexts& of(const Procedure& p, const OutputSpec& out) const {
    return outputs[static_cast<std::size_t>(&out - p.outputs.data())];
  }
};

CapabilityTexts read_capability_texts(const Model& model, const ModelWords& words, const Procedure& p);

// The noun that names an output of the procedure, read from the meaning_tokens of the output: the
// last head word of its meaning, before the symbols of a formula written after it ("factor" of
// "Langer first-cycle yield factor Sy/(sa + sm)"); of a meaning that is a symbol and its unit
// ("eps_x, microstrain"), the unit word.
std::string named_noun(const Procedure& p, const std::vector<Token>& meaning);

}  // namespace mk::ask
