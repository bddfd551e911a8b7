#pragma once
// How the asked words name the outputs of a capability, shared by asked_output.cpp, which reads
// them, asked_place.cpp, which narrows them by the place asked, and asked_outputs_read.cpp, which
// answers with them: the word sets of each output, read once per fit.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "index/capability_texts.h"
#include "index/question_index.h"
#include "tokens/token.h"
#include "words/model_words.h"
#include "words/reader_words.h"
#include "words/word_set.h"

namespace mk::ask {

class OutputWordSets;  // below: the word sets of each output, read once per fit

// Where the question says the asked result is: the words after its noun ("at the left support",
// "at A", "at the outer surface"), as a set and in their order.
struct Place {
  WordSet words;
  // folded, without stop words or point letters; an empty entry where such words stood between
  // two kept ones ("section of diameter"), so only words written together qualify each other
  std::vector<std::string> in_order;
  void add(std::string word, bool after_gap) {
    if (after_gap && !in_order.empty() && !in_order.back().empty()) in_order.emplace_back();
    words.insert(word);
    in_order.push_back(std::move(word));
  }
};

// The outputs the asked words name, the asked terms that name them (a stand-in replaced by the
// result word it names) and where the question says the result is.
struct NamedOutputs {
  std::vector<std::string> outputs;
  std::vector<std::string> terms;
  Place place;
};

// Whether the word is the key, or the key with a unit prefix.
bool is_quantity_word(std::string_view word, std::string_view key);

std::vector<std::string> asked_terms(const ModelWords& words, const std::vector<Token>& tokens);
// Whether the set holds the word, or the word with a unit prefix.
bool holds_quantity_word(const WordSet& set, std::string_view key);
// Whether a word is one of the head words of the capability's name.
bool names_the_capability(const std::vector<std::string>& head, std::string_view key);
bool names_the_capability(const Procedure& p, std::string_view key);
// Without a usable asked term: the words of the asked sentence against each output's short form.
std::optional<std::string> by_sentence_words(const ModelWords& model_words, const Procedure& p,
                                             const std::vector<Token>& tokens);
std::vector<std::string> closest_named(const ModelWords& words, const Procedure& p, const std::vector<std::string>& named,
                                       const std::vector<std::string>& terms, OutputWordSets& sets);
// The position after the head words of the phrase read from `from` (the asked noun and its
// qualifiers).
std::size_t head_end(const ModelWords& words, const std::vector<Token>& tokens, std::size_t from, std::size_t end);
// The place said after the asked noun, if the noun is followed by a place opener.
Place asked_place(const ModelWords& words, const std::vector<Token>& tokens, std::size_t from, std::size_t end);
// The same, where the head words end at `head` (head_end of the same words).
Place asked_place_after_head(const ModelWords& words, const std::vector<Token>& tokens, std::size_t from,
                             std::size_t head, std::size_t end);
// Outputs named equally, told apart by their symbol written whole, then by where the question
// says the result is.
std::vector<std::string> told_apart(const ModelWords& words, const Procedure& p, std::vector<std::string> named,
                                    const std::vector<std::string>& terms, const Place& place, OutputWordSets& sets);
// The start and end of the words that name the asked quantity.
std::pair<std::size_t, std::size_t> asked_span(const std::vector<Token>& tokens);
// Whether the asked noun is written in the plural ("the reactions"): it asks for all the outputs
// it names.
bool asked_in_plural(const ModelWords& model_words, const std::vector<Token>& tokens);
// The key term: the only asked term, else the last one of at least two characters.
const std::string* key_term(const std::vector<std::string>& terms);
// The outputs named by the key term that hold the most asked terms, in output order.
std::vector<std::string> best_named_outputs(const ModelWords& words, const Procedure& p,
                                            const std::vector<std::string>& terms, const std::string& key,
                                            OutputWordSets& sets);
// The results a word stands in for ("sag": deflection), none for most words.
const std::vector<std::string>* stand_ins_of(const ModelWords& words, std::string_view term);
// Without an asked term ("where is the maximum deflection"), the words of the asked clause after
// its head and, last, the first result a head word stands in for that names an output (the
// position), as the asked terms; none when no such result names one.
std::vector<std::string> stand_in_terms(const ModelWords& words, const Procedure& p, const std::vector<Token>& tokens,
                                        std::size_t from, std::size_t end, OutputWordSets& sets);
// The outputs the asked words name. The key term names them; when it names none, a result it
// stands in for ("the midspan sag": deflection); else an earlier asked word, or a result it stands
// in for ("the restraining moment develops": moment); else a word of the clause after the asked
// words that stands in for a result ("what load does the prop carry": reaction), whose words then
// say where the result is.
NamedOutputs name_outputs(const ModelWords& words, const Procedure& p, const std::vector<Token>& tokens, std::size_t from,
                   std::size_t end, const std::vector<std::string>& terms, OutputWordSets& sets);
// Of outputs the asked words name alike, the one whose own words (those the others' meanings lack)
// the question says most, outside the words of its values ("by the maximum shear stress theory,
// what is the factor of safety": the safety factor by maximum shear); all of them when that tells
// none apart.
std::vector<std::string> narrowed_by_question(const ModelWords& words, const Procedure& p,
                                              const std::vector<std::string>& named, const std::vector<std::string>& terms,
                                              const std::vector<Token>& question, OutputWordSets& sets);

class OutputWordSets {
 public:
  OutputWordSets(const QuestionIndex& index, const Procedure& p)
      : words_(index.words), p_(p), texts_(index.texts_of(p)) {
    if (texts_) return;  // the index holds every set: none is read here
    sets_.resize(p.outputs.size());
    described_.resize(p.outputs.size());
    place_held_.resize(p.outputs.size());
    places_.resize(p.outputs.size());
    heads_.resize(p.outputs.size());
    meaning_sets_.resize(p.outputs.size());
    unremarked_.resize(p.outputs.size());
    nouns_.resize(p.outputs.size());
    meanings_.resize(p.outputs.size());
  }
  const WordSet& of(const OutputSpec& o) {
    return held(o, &OutputTexts::named_by, sets_, [&] { return output_words(words_, o, true); });
  }
  // described_words of the output's meaning without remarks.
  const WordSet& described(const OutputSpec& o) {
    return held(o, &OutputTexts::described, described_,
                [&] { return described_words(meaning_without_remarks(o.meaning), o.symbol); });
  }
  // place_held_words and meaning_place of the output.
  const WordSet& place_held(const OutputSpec& o) {
    return held(o, &OutputTexts::place_held, place_held_, [&] { return place_held_words(words_, o); });
  }
  // folded_head of the output's meaning_tokens.
  const std::vector<std::string>& head(const OutputSpec& o) {
    return held(o, &OutputTexts::head, heads_, [&] { return folded_head(meaning(o)); });
  }
  // The index words of the output's meaning, as a set.
  const WordSet& meaning_words(const OutputSpec& o) {
    return held(o, &OutputTexts::meaning_word_set, meaning_sets_, [&] { return word_set(index_words(o.meaning)); });
  }
  // The index words of the output's meaning without its remarks.
  const std::vector<std::string>& unremarked_words(const OutputSpec& o) {
    return held(o, &OutputTexts::unremarked_words, unremarked_,
                [&] { return index_words(meaning_without_remarks(o.meaning)); });
  }
  const std::vector<std::string>& place(const OutputSpec& o) {
    return held(o, &OutputTexts::place, places_, [&] { return meaning_place(o); });
  }
  const WordSet& object() {
    if (texts_) return texts_->object_words;
    if (!object_) object_ = object_words(p_);
    return *object_;
  }
  const std::vector<std::string>& name_head() {
    if (texts_) return texts_->name_head;
    if (!name_head_) name_head_ = capability_name_head(p_);
    return *name_head_;
  }
  bool names_capability(std::string_view key) { return names_the_capability(name_head(), key); }

  // Whether the key names the output only by a piece of its symbol that is a word of the place its
  // meaning names ("load" of deflection_at_load_mm, the deflection under the load).
  bool names_by_its_place_only(const OutputSpec& o, std::string_view key) {
    return names(o, key) && !named_by_noun(o, key) && std::ranges::find(place(o), key) != place(o).end();
  }
  // Whether the key names the output: its noun or a piece of its symbol.
  bool names(const OutputSpec& o, std::string_view key) {
    if (named_by_noun(o, key)) return true;
    if (texts_) return texts_->of(p_, o).symbol_pieces.contains(key);
    WordSet pieces;
    add_symbol_pieces(pieces, o.symbol);
    return pieces.contains(key);
  }
  // The tokens of the output's meaning.
  const std::vector<Token>& meaning(const OutputSpec& o) {
    return held(o, &OutputTexts::meaning, meanings_, [&] { return meaning_tokens(o.meaning); });
  }

 private:
  std::size_t position(const OutputSpec& o) const { return static_cast<std::size_t>(&o - p_.outputs.data()); }
  bool named_by_noun(const OutputSpec& o, std::string_view key) {
    const std::string& noun = held(o, &OutputTexts::noun, nouns_, [&] { return named_noun(p_, meaning(o)); });
    return !noun.empty() && is_quantity_word(noun, key);
  }
  // The output's words as the index holds them, else read here once and kept in `kept`.
  template <class Words, class Read>
  const Words& held(const OutputSpec& o, Words OutputTexts::*in_index, std::vector<std::optional<Words>>& kept,
                    const Read& read) {
    if (texts_) return texts_->of(p_, o).*in_index;
    std::optional<Words>& words = kept[position(o)];
    if (!words) words = read();
    return *words;
  }
  const ModelWords& words_;
  const Procedure& p_;
  const CapabilityTexts* texts_;
  std::vector<std::optional<WordSet>> sets_, described_, place_held_, meaning_sets_;
  std::vector<std::optional<std::vector<std::string>>> places_, heads_, unremarked_;
  std::optional<WordSet> object_;
  std::optional<std::vector<std::string>> name_head_;
  std::vector<std::optional<std::string>> nouns_;
  std::vector<std::optional<std::vector<Token>>> meanings_;
};

// A point named by its letter ("at A", "end B") as a word of its own: upper case, so no folded
// word meets it. A lower-case "a" is the article; another lower-case letter is its capital.
std::optional<std::string> point_letter(const Token& t);
// The words a word stands for, when the model knows it as an abbreviation ("MSS": maximum shear
// stress); none for any other word.
const std::vector<std::string>* abbreviated_words(const ModelWords& words, const Token& t);
// Of outputs the asked words name equally, those whose meaning holds most of the place words,
// when that tells some apart; otherwise all of them. An output at a place the question tells apart
// from its own ("the inner surface" for the hoop stress at the outer surface) is left out first.
std::vector<std::string> narrowed_by_place(const ModelWords& words, const Procedure& p, std::vector<std::string> named,
                                           const Place& place, OutputWordSets& sets);

}  // namespace mk::ask
