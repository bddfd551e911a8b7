#pragma once
// The searchable form of one model: one document of weighted word sets per capability, the
// rarity of every word, the sorted vocabulary, the documented questions, and the lookup tables
// the question reader uses to fit values to inputs.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "documented/documented_question.h"
#include "index/capability_texts.h"
#include "pack/model.h"
#include "phrases/value_terms.h"
#include "words/model_words.h"
#include "words/word_set.h"

namespace mk::ask {

// A document's first field is its name's.
inline constexpr std::uint32_t kNameField = 0;

struct IndexField {
  float weight;
  WordSet words;
};

struct IndexDoc {
  std::string key;
  std::string name;
  std::string topic;
  std::vector<IndexField> fields;
  std::vector<std::string> sentences;  // where a search snippet may come from, as written
  std::vector<std::vector<std::string>> sentence_words;  // the index words of each sentence
  std::string summary;                 // the snippet when no sentence fits
  std::string kind;                    // "procedure" or "formula"
};

struct TitleWords {
  std::vector<std::string> words;  // sorted, each once; among the words of its document's name field
  float idf_sum;
};

// (type, kind) of each counted input, sorted.
using InputSignature = std::vector<std::pair<std::string, std::string>>;

// Where a word stands: a document and the position of one of its fields, with that field's
// weight, so that scoring a word reads its postings alone.
struct Posting {
  std::uint32_t doc;
  std::uint32_t field;
  float weight;
};

// Another capability of the same family whose name tells it from one ("a hollow circular
// shaft" beside "a solid circular shaft"): the words of each name the other's document never holds.
struct Variant {
  std::string name;
  std::vector<std::string> theirs;  // of its name, sorted
  std::vector<std::string> ours;    // of this capability's name, sorted
};

struct QuestionIndex {
  std::vector<IndexDoc> docs;  // relations first, then procedures, in model order
  std::vector<std::string> vocabulary;
  std::vector<DocumentedQuestion> documented_questions;
  // The token count of each documented question, in the same order: a question is matched only
  // against those of its own length, found without reading the others.
  std::vector<std::size_t> documented_lengths;
  std::vector<TitleWords> title_words;  // one per document
  WordMap<float> idf;
  WordSet input_symbols;
  // The lower-case symbols of the inputs that take a number, of every capability.
  WordSet number_symbols;
  // The spellings of the inputs' symbols, keyed by their lower case: "sy" holds "Sy" and "sy".
  WordMap<std::vector<std::string>> symbol_spellings;
  // For each procedure, the symbols of its inputs that size a hollow beside the part's own size
  // ("d", the inner diameter beside the outer D).
  WordMap<WordSet> hollow_sizes;
  std::map<InputSignature, std::vector<std::string>> input_signatures;
  // By procedure key: the keys of the procedures that take the same required inputs, or the same
  // inputs, as it does (itself among them), each once (procedure_siblings).
  WordMap<std::vector<std::string>> siblings;
  // The ends of the member of each procedure whose name says them ("Cantilever with ..."), unless
  // it takes them as a choice: the conditions by number, the smaller first.
  WordMap<std::pair<int, int>> member_ends;
  // The shape letters ("i", "t", "c", "l") and the section shapes, each by its first word, that the
  // capabilities' names give their sections: a shape no name gives is one no capability takes.
  WordSet section_letters, section_shapes_given;
  std::optional<std::pair<int, int>> ends_of(const std::string& key) const {
    const auto it = member_ends.find(key);
    return it == member_ends.end() ? std::nullopt : std::optional<std::pair<int, int>>(it->second);
  }
  // For each procedure, its variants in model order.
  WordMap<std::vector<Variant>> variants;
  // For each vocabulary word, the fields that hold it, in document then field order.
  WordMap<std::vector<Posting>> postings;
  // The model's words for the quantity a stated value is, and the relations between quantities.
  ValueTerms value_terms;
  // For each procedure, the quantities each of its inputs is, in input order.
  WordMap<std::vector<std::vector<std::size_t>>> input_quantities;
  // For each procedure, how the meaning of each of its inputs says its load lies, in input order.
  WordMap<std::vector<LoadKind>> input_loads;
  // For each procedure, the parts each of its inputs is said of ("hub" of "outer radius of the
  // hub"), folded, in input order.
  WordMap<std::vector<std::vector<std::string>>> input_parts;
  // The words the model teaches the reader.
  ModelWords words;
  // The words by which the model's capabilities name quantities: the head words of each result's
  // meaning ("plastic section modulus", "second moment"), the noun of each input's ("eccentricity")
  // and the one-word kinds ("stress"). An asked word that is none of them ("the wrench torque",
  // "the tooth root", "the restraining moment") describes the result or the object.
  WordSet quantity_words;
  // What the reader reads from each procedure's own texts, by its key.
  WordMap<CapabilityTexts> capability_texts;
  // Each word of a procedure's name or topic, with the keys of the procedures whose it is.
  WordMap<std::vector<std::string>> name_and_topic_owners;
  // The method words of each procedure's name as written ("Johnson", "Euler"), by its key, and every
  // method some name gives, in lower case with its name as written (denied_readings.h).
  WordMap<std::vector<std::string>> method_words;
  std::vector<std::pair<std::string, std::string>> methods;
  // The place among `methods` of each method's lower-case word.
  WordMap<std::size_t> method_places;
  // The model's wordings no reading reads ("braced at mid-height"), each with its phrase_words.
  std::vector<std::pair<std::string, std::vector<std::string>>> unsupported_wordings;
  // The places among unsupported_wordings of those whose phrase opens with each word, in order.
  WordMap<std::vector<std::size_t>> unsupported_by_first;
  // The model's names of a kind of quantity in two words or more ("angular velocity"), each as its
  // folded words.
  std::vector<std::vector<std::string>> kind_names;
  // The places among kind_names of the names that end with each word, in order.
  WordMap<std::vector<std::size_t>> kind_names_by_last;

  // The place of the first procedure with each key in the model the index was built from.
  WordMap<std::size_t> procedure_places;
  // The place of the first document with each key among `docs`.
  WordMap<std::size_t> doc_places;

  // The name as written of the method with this lower-case word ("Euler" of "euler"), or nullptr.
  const std::string* method_named(std::string_view lower) const;
  // The texts of a procedure of the model the index was built from; nullptr for another.
  const CapabilityTexts* texts_of(const Procedure& p) const;
  // The first procedure with exactly this key of the model the index was built from, or nullptr,
  // as find_procedure gives it, found without reading the procedures before it.
  const Procedure* procedure(const Model& model, std::string_view key) const;
  // The first document with exactly this key, or nullptr, found without reading the documents
  // before it.
  const IndexDoc* doc(std::string_view key) const;

  // The idf of a word, 0 when it is not in the vocabulary.
  float idf_of(std::string_view word) const {
    auto it = idf.find(word);
    return it == idf.end() ? 0.0f : it->second;
  }
};

QuestionIndex build_question_index(const Model& model);

// The texts of a procedure: the index's, or read now into `own` when the index does not hold them.
const CapabilityTexts& texts_for(const QuestionIndex& index, const Model& model, const Procedure& p,
                                 std::optional<CapabilityTexts>& own);

void add_field(std::vector<IndexField>& fields, const std::vector<std::string>& texts, float weight);

// Fills `postings` from the documents' fields.
void add_postings(QuestionIndex& index);

InputSignature input_signature(const std::vector<InputSpec>& inputs, bool required_only);
// The keys of the procedures of the index that take the same required inputs, or the same inputs,
// as the procedure does, each once.
std::vector<std::string> procedure_siblings(const QuestionIndex& index, const Procedure& p);

}  // namespace mk::ask
