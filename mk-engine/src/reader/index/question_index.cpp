#include "index/question_index.h"

#include <algorithm>
#include <cmath>

#include "asked/asked_words.h"
#include "candidates/denied_readings.h"
#include "candidates/relation_reader.h"
#include "documented/read_form.h"
#include "phrases/measure_words.h"
#include "phrases/value_phrases.h"
#include "placement/context_words.h"
#include "placement/member_ends.h"
#include "text/ascii.h"
#include "text/utf8.h"
#include "tokens/text_readers.h"
#include "util/find.h"
#include "words/reader_words.h"
#include "words/words.h"

namespace mk::ask {
namespace {

// How much a word weighs by the field of a document it is found in, most telling first.
// The name is what the document is called, and what a question most often says.
constexpr float kNameWeight = 4.0f;
// The key, its words spaced: nearly the name, but written by the program, not for readers.
constexpr float kKeyWeight = 3.5f;
// The words a capability is chosen to be found by.
constexpr float kKeywordsWeight = 3.0f;
// The family or topic: shared by many documents, so it groups more than it tells apart.
constexpr float kGroupWeight = 2.0f;
// What each symbol, input or output means: the measures a question gives or asks for.
constexpr float kMeaningsWeight = 1.5f;
// Worked examples and typed questions: whole sentences, many of their words incidental.
constexpr float kExamplesWeight = 1.0f;
// Assumptions and method: background that names much the document is not about.
constexpr float kBackgroundWeight = 0.7f;

std::string topic_or(const std::string& topic, const char* fallback) {
  return topic.empty() ? std::string(fallback) : text::with_blanks(topic);
}

template <class... Lists>
std::vector<std::string> concatenated(const Lists&... lists) {
  std::vector<std::string> out;
  (out.insert(out.end(), lists.begin(), lists.end()), ...);
  return out;
}

IndexDoc relation_doc(const Relation& r) {
  IndexDoc d{r.key, r.name, topic_or(r.family, "formulas"), {}, {}, {}, r.equation, "formula"};
  add_field(d.fields, {r.name}, kNameWeight);
  add_field(d.fields, {text::with_blanks(r.key)}, kKeyWeight);
  add_field(d.fields, {text::with_blanks(r.family)}, kGroupWeight);
  std::vector<std::string> symbols;
  for (const RelationSymbol& s : r.symbols) symbols.push_back(s.desc + " " + text::with_blanks(s.kind));
  add_field(d.fields, symbols, kMeaningsWeight);
  add_field(d.fields, r.examples, kExamplesWeight);
  add_field(d.fields, r.assumptions, kBackgroundWeight);
  d.sentences = concatenated(r.examples, std::vector<std::string>{r.equation});
  return d;
}

IndexDoc procedure_doc(const Procedure& p) {
  IndexDoc d{p.key, p.name, topic_or(p.topic, "other"), {}, {}, {}, p.method, "procedure"};
  add_field(d.fields, {p.name}, kNameWeight);
  add_field(d.fields, {text::with_blanks(p.key)}, kKeyWeight);
  add_field(d.fields, p.keywords, kKeywordsWeight);
  add_field(d.fields, {text::with_blanks(p.topic)}, kGroupWeight);
  std::vector<std::string> meanings;
  for (const InputSpec& in : p.inputs) meanings.push_back(in.meaning);
  for (const OutputSpec& out : p.outputs) meanings.push_back(out.meaning);
  add_field(d.fields, meanings, kMeaningsWeight);
  add_field(d.fields, concatenated(p.templates, p.questions), kExamplesWeight);
  add_field(d.fields, {p.method}, kBackgroundWeight);
  d.sentences = concatenated(p.templates, p.questions, std::vector<std::string>{p.method});
  return d;
}

void count_idf(QuestionIndex& index) {
  WordMap<std::size_t> df;
  for (const IndexDoc& d : index.docs) {
    WordSet seen;
    for (const IndexField& f : d.fields)
      for (const std::string& w : f.words)
        if (seen.insert(w).second) ++df[w];
  }
  const float n = index.docs.empty() ? 1.0f : static_cast<float>(index.docs.size());
  for (const auto& [word, count] : df) index.idf.emplace(word, std::log(n / static_cast<float>(count) + 1.0f));
  index.vocabulary.reserve(index.idf.size());
  for (const auto& entry : index.idf) index.vocabulary.push_back(entry.first);
  std::sort(index.vocabulary.begin(), index.vocabulary.end());
}

void add_title_words(QuestionIndex& index) {
  for (const IndexDoc& d : index.docs) {
    TitleWords t{index_words(d.name), 0.0f};
    std::sort(t.words.begin(), t.words.end());
    t.words.erase(std::unique(t.words.begin(), t.words.end()), t.words.end());
    for (const std::string& w : t.words) t.idf_sum += index.idf_of(w);
    index.title_words.push_back(std::move(t));
  }
}

}  // namespace

void add_field(std::vector<IndexField>& fields, const std::vector<std::string>& texts, float weight) {
  IndexField f{weight, {}};
  for (const std::string& t : texts)
    for (std::string& w : index_words(t)) f.words.insert(std::move(w));
  fields.push_back(std::move(f));
}

void add_postings(QuestionIndex& index) {
  index.postings.clear();
  for (std::size_t i = 0; i < index.docs.size(); ++i) {
    const auto& fields = index.docs[i].fields;
    for (std::size_t k = 0; k < fields.size(); ++k)
      for (const std::string& w : fields[k].words)
        index.postings[w].push_back({static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(k), fields[k].weight});
  }
}

std::vector<std::string> procedure_siblings(const QuestionIndex& index, const Procedure& p) {
  std::vector<std::string> keys;
  auto add = [&](const InputSignature& sig) {
    auto it = index.input_signatures.find(sig);
    if (it == index.input_signatures.end()) return;
    for (const std::string& k : it->second)
      if (std::find(keys.begin(), keys.end(), k) == keys.end()) keys.push_back(k);
  };
  add(input_signature(p.inputs, true));
  InputSignature all = input_signature(p.inputs, false);
  all.emplace_back("*", "all");
  add(all);
  return keys;
}

InputSignature input_signature(const std::vector<InputSpec>& inputs, bool required_only) {
  InputSignature out;
  for (const InputSpec& in : inputs) {
    if (required_only && !in.required) continue;
    out.emplace_back(in.type.empty() ? std::string("number") : in.type, in.kind);
  }
  std::stable_sort(out.begin(), out.end());
  return out;
}

namespace {

// The head of a topic, before its " / " ("beams" of "beams / cantilevers").
std::string_view topic_head(std::string_view topic) { return topic.substr(0, topic.find(" / ")); }

// Whether two names of one topic name variants of one thing, by their distinctive words: they
// share at least half the words of the shorter ("a solid circular shaft", "a hollow circular
// shaft"). The two need not read the same inputs: the hollow shaft has an inner diameter the
// solid one lacks.
bool variant_names(const WordSet& a, const WordSet& b) {
  return 2 * count_common_words(a, b) >= std::min(a.size(), b.size());
}

// The words of a name that a document never holds, sorted.
std::vector<std::string> words_unknown_to(const QuestionIndex& index, const WordSet& name, std::size_t doc) {
  std::vector<std::string> words;
  for (const std::string& w : name)
    if (!doc_has_word_form(index, doc, w)) words.push_back(w);
  std::sort(words.begin(), words.end());
  return words;
}

void add_variants(QuestionIndex& index, const Model& model) {
  const std::size_t first_procedure = model.relations.size();
  std::vector<WordSet> names;
  for (const Procedure& p : model.procedures) names.push_back(distinctive_words(p.name));
  for (std::size_t i = 0; i < model.procedures.size(); ++i)
    for (std::size_t j = 0; j < model.procedures.size(); ++j) {
      const Procedure& p = model.procedures[i];
      const Procedure& other = model.procedures[j];
      if (i == j || topic_head(p.topic) != topic_head(other.topic) || !variant_names(names[i], names[j])) continue;
      Variant v{other.name, words_unknown_to(index, names[j], first_procedure + i),
                words_unknown_to(index, names[i], first_procedure + j)};
      if (!v.theirs.empty()) index.variants[p.key].push_back(std::move(v));
    }
}

bool is_ascii_lower_word(std::string_view w) {
  return !w.empty() && std::all_of(w.begin(), w.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// Whether a folded word of a capability's text is a word: three letters or more, no symbol of the
// capability ("sut", "zpx") and no Greek letter's name ("omega").
bool is_plain_result_word(const Procedure& p, const std::string& w) {
  if (!is_ascii_lower_word(w) || w.size() < 3 || is_greek_letter_name(w) || is_stop_word(w)) return false;
  for (const InputSpec& in : p.inputs)
    if (fold_word(text::to_lower(in.symbol)) == w) return false;
  for (const OutputSpec& o : p.outputs)
    if (fold_word(text::to_lower(o.symbol)) == w) return false;
  return true;
}

// The words by which the model names its quantities: every head word of a result's meaning
// ("plastic", "section", "modulus"; "second" of "second moment"), the noun of each number input's
// meaning ("eccentricity"; not "applied" of "torque applied between the ends"), and the kinds
// named by one word ("stress").
WordSet quantity_words(const Model& model) {
  WordSet words;
  for (const Procedure& p : model.procedures) {
    for (const OutputSpec& o : p.outputs)
      for (const std::string& w : folded_head(meaning_tokens(o.meaning)))
        for (const std::string& part : hyphen_parts(w))
          if (is_plain_result_word(p, part)) words.insert(part);
    for (const InputSpec& in : p.inputs) {
      if (in.type != "number") continue;
      std::vector<std::string> head = folded_head(meaning_tokens(in.meaning));
      while (!head.empty() && !is_plain_result_word(p, head.back())) head.pop_back();
      if (!head.empty() && !head.back().ends_with("ed") && !head.back().ends_with("ing")) words.insert(head.back());
    }
  }
  for (const auto& [name, kind] : model.kinds)
    if (is_ascii_lower_word(name)) words.insert(name);
  return words;
}

}  // namespace

QuestionIndex build_question_index(const Model& model) {
  QuestionIndex index;
  index.words = read_model_words(model.terms);
  for (std::size_t i = 0; i < model.procedures.size(); ++i) index.procedure_places.emplace(model.procedures[i].key, i);
  for (const Relation& r : model.relations) index.docs.push_back(relation_doc(r));
  for (const Procedure& p : model.procedures) index.docs.push_back(procedure_doc(p));
  for (IndexDoc& d : index.docs)
    for (const std::string& sentence : d.sentences) d.sentence_words.push_back(index_words(sentence));
  for (std::size_t i = 0; i < index.docs.size(); ++i) index.doc_places.emplace(index.docs[i].key, i);
  count_idf(index);
  add_postings(index);
  for (const json::Value& form : model.forms)
    if (auto dq = read_form(form, model)) index.documented_questions.push_back(std::move(*dq));
  for (const DocumentedQuestion& dq : index.documented_questions) index.documented_lengths.push_back(dq.tokens.size());
  for (const Relation& r : model.relations)
    for (const RelationSymbol& s : r.symbols) index.input_symbols.insert(text::to_lower(s.name));
  for (const Procedure& p : model.procedures)
    for (const InputSpec& in : p.inputs) {
      index.input_symbols.insert(text::to_lower(in.symbol));
      if (is_number_input(in)) index.number_symbols.insert(text::to_lower(in.symbol));
      std::vector<std::string>& spelt = index.symbol_spellings[text::to_lower(in.symbol)];
      if (std::find(spelt.begin(), spelt.end(), in.symbol) == spelt.end()) spelt.push_back(in.symbol);
    }
  for (const Procedure& p : model.procedures)
    for (const InputSpec& in : p.inputs)
      if (is_void_input(index.words.measures, p, in)) index.hollow_sizes[p.key].insert(in.symbol);
  add_title_words(index);
  for (const Procedure& p : model.procedures) {
    index.input_signatures[input_signature(p.inputs, true)].push_back(p.key);
    InputSignature all = input_signature(p.inputs, false);
    all.emplace_back("*", "all");
    index.input_signatures[std::move(all)].push_back(p.key);
  }
  for (const Procedure& p : model.procedures) index.siblings.emplace(p.key, procedure_siblings(index, p));
  add_variants(index, model);
  for (const Procedure& p : model.procedures)
    if (const auto ends = ends_named(index.words.ends, p)) index.member_ends.emplace(p.key, *ends);
  for (const Procedure& p : model.procedures) {
    if (std::string letter = own_shape_letter(p); !letter.empty()) index.section_letters.insert(std::move(letter));
    if (const std::vector<std::string>* shape = own_section_shape(index.words, word_set(index_words(p.name))))
      index.section_shapes_given.insert(shape->front());
  }
  index.value_terms = read_value_terms(model.terms);
  for (NamedQuantity& q : index.value_terms.quantities)
    for (const auto* kinds : {&q.kinds, &q.measured_in})
      for (const std::string& kind : *kinds)
        if (const Dimension* dim = measured_dimension(model, kind)) q.dimensions.push_back(*dim);
  // "mean diameter": a measure noun of the model heads a compound as the value terms' heads do
  for (const std::string& noun : index.words.measures.nouns) index.value_terms.compounds.heads.push_back(noun);
  index.quantity_words = quantity_words(model);
  for (const Procedure& p : model.procedures) {
    std::vector<std::vector<std::size_t>>& own = index.input_quantities[p.key];
    for (const InputSpec& in : p.inputs) own.push_back(input_quantities(index.value_terms, in));
    std::vector<LoadKind>& loads = index.input_loads[p.key];
    for (const InputSpec& in : p.inputs) loads.push_back(input_load(index.words.loads, in));
    std::vector<std::vector<std::string>>& parts = index.input_parts[p.key];
    for (const InputSpec& in : p.inputs) parts.push_back(input_parts(in));
    index.capability_texts.emplace(p.key, read_capability_texts(model, index.words, p));
    const CapabilityTexts& texts = index.capability_texts.at(p.key);
    for (const WordSet* words : {&texts.name_word_set, &texts.topic_words})
      for (const std::string& w : *words)
        if (std::vector<std::string>& owners = index.name_and_topic_owners[w]; owners.empty() || owners.back() != p.key)
          owners.push_back(p.key);
  }
  index.methods = model_methods(model);
  for (std::size_t i = 0; i < index.methods.size(); ++i) index.method_places.try_emplace(index.methods[i].first, i);
  for (const Procedure& p : model.procedures) index.method_words.emplace(p.key, method_words(index.methods, p));
  index.unsupported_wordings = read_unsupported_wordings(model.terms);
  for (std::size_t i = 0; i < index.unsupported_wordings.size(); ++i)
    if (const std::vector<std::string>& phrase = index.unsupported_wordings[i].second; !phrase.empty())
      index.unsupported_by_first[phrase.front()].push_back(i);
  for (const auto& [phrase, label] : model.labels)
    if (std::vector<std::string> words = index_words(phrase); label.role == "plain" && words.size() >= 2)
      index.kind_names.push_back(std::move(words));
  std::ranges::sort(index.kind_names);  // the model's map holds them in no order
  for (std::size_t i = 0; i < index.kind_names.size(); ++i)
    index.kind_names_by_last[index.kind_names[i].back()].push_back(i);
  return index;
}

const std::string* QuestionIndex::method_named(std::string_view lower) const {
  const auto it = method_places.find(lower);
  return it == method_places.end() ? nullptr : &methods[it->second].second;
}

const CapabilityTexts* QuestionIndex::texts_of(const Procedure& p) const {
  const auto it = capability_texts.find(p.key);
  if (it == capability_texts.end() || it->second.inputs.size() != p.inputs.size() ||
      it->second.outputs.size() != p.outputs.size())
    return nullptr;
  return &it->second;
}

const Procedure* QuestionIndex::procedure(const Model& model, std::string_view key) const {
  const auto it = procedure_places.find(key);
  if (it != procedure_places.end() && it->second < model.procedures.size() && model.procedures[it->second].key == key)
    return &model.procedures[it->second];
  return find_procedure(model.procedures, key);
}

const IndexDoc* QuestionIndex::doc(std::string_view key) const {
  const auto it = doc_places.find(key);
  if (it != doc_places.end() && it->second < docs.size() && docs[it->second].key == key) return &docs[it->second];
  return find_by(docs, &IndexDoc::key, key);
}

const CapabilityTexts& texts_for(const QuestionIndex& index, const Model& model, const Procedure& p,
                                 std::optional<CapabilityTexts>& own) {
  if (const CapabilityTexts* held = index.texts_of(p)) return *held;
  return own.emplace(read_capability_texts(model, index.words, p));
}

}  // namespace mk::ask
