/*
 * Checks the word index that questions are matched against, mostly on a small model of beam and
 * bolt procedures. Each test builds its own index with build_question_index, and those that need
 * more first change their own copy of the model. Text is reduced before it is stored: stop words
 * go and plurals become singular, so the expected values are word forms and not source text. The
 * tables must agree with one another: postings, idf and vocabulary follow from the words in the
 * document fields, and title words lie within the name field.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "index/question_index.h"
#include "words/reader_words.h"
#include "support/small_model.h"

namespace mk::ask::question_index_cases {

using testing::beams_model;
using testing::input;
using testing::procedure;
using Words = std::vector<std::string>;

// Puts the words in alphabetical order, so that a comparison does not depend on the order in which
// the set yields them.
Words sorted(const WordSet& set) {
  Words w(set.begin(), set.end());
  std::sort(w.begin(), w.end());
  return w;
}

TEST(QuestionIndex, DocumentsAndFields) {
  const QuestionIndex index = build_question_index(beams_model());
  ASSERT_EQ(index.docs.size(), 4u);
  const IndexDoc& d = index.docs[0];
  EXPECT_EQ(d.key, "cantilever_point_load");
  EXPECT_EQ(d.topic, "beams/cantilevers");
  EXPECT_EQ(d.kind, "procedure");
  ASSERT_EQ(d.fields.size(), 7u);
  const float weights[] = {4.0f, 3.5f, 3.0f, 2.0f, 1.5f, 1.0f, 0.7f};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(d.fields[i].weight, weights[i]);
  EXPECT_EQ(sorted(d.fields[0].words), (Words{"cantilever", "load", "point"}));
  EXPECT_EQ(sorted(d.fields[2].words), (Words{"cantilever", "load", "tip"}));  // "value" is a stop word
  EXPECT_EQ(sorted(d.fields[3].words), (Words{"beam", "cantilever"}));
  EXPECT_EQ(sorted(d.fields[4].words),
            (Words{"deflection", "load", "modulus", "moment", "position", "second", "span", "tip"}));
  EXPECT_EQ(d.sentences.size(), 3u);
  EXPECT_EQ(d.summary, "Tip deflection from the beam equation.");
  EXPECT_EQ(index.docs[3].topic, "other");
  // The field stays in place though it holds no words, so the positions of the fields after it do
  // not shift.
  EXPECT_TRUE(index.docs[3].fields[3].words.empty());
}

TEST(QuestionIndex, DocumentFrequencyCountsEachDocumentOnce) {
  const QuestionIndex index = build_question_index(beams_model());
  // "cantilever" stands in several fields of two documents; "bolt" in one document.
  EXPECT_EQ(index.idf.at("cantilever"), std::log(4.0f / 2.0f + 1.0f));
  // With N documents of which df hold the word, idf is log(N / df + 1): ln 3, about 1.10, for a
  // word in two of four, and ln 5, about 1.61, for the rarer word in one of four.
  EXPECT_EQ(index.idf.at("bolt"), std::log(4.0f / 1.0f + 1.0f));
  EXPECT_EQ(index.vocabulary.size(), index.idf.size());
  EXPECT_TRUE(std::is_sorted(index.vocabulary.begin(), index.vocabulary.end()));
  // This relies on the sort check before it: adjacent_find sees only neighbouring duplicates, and
  // sorting is what brings equal words together.
  EXPECT_TRUE(std::adjacent_find(index.vocabulary.begin(), index.vocabulary.end()) == index.vocabulary.end());
}

// Each word's postings are exactly the fields that hold it, each with that field's weight.
TEST(QuestionIndex, PostingsHoldTheFieldsAndTheirWeights) {
  const QuestionIndex index = build_question_index(beams_model());
  std::size_t held = 0;
  for (std::size_t i = 0; i < index.docs.size(); ++i)
    for (std::size_t k = 0; k < index.docs[i].fields.size(); ++k) held += index.docs[i].fields[k].words.size();
  std::size_t posted = 0;
  for (const auto& [word, postings] : index.postings)
    for (const Posting& p : postings) {
      ++posted;
      const IndexField& f = index.docs.at(p.doc).fields.at(p.field);
      EXPECT_TRUE(f.words.contains(word)) << word;
      EXPECT_EQ(p.weight, f.weight) << word;
    }
  // The loop shows that each posting points to a field with its word; the equal totals cover the
  // other direction, since a field word without a posting would leave posted short of held.
  EXPECT_EQ(posted, held);
  // a document holds exactly the words of its fields
  for (std::size_t i = 0; i < index.docs.size(); ++i)
    for (const std::string& w : index.vocabulary) {
      const bool in_fields = std::ranges::any_of(index.docs[i].fields, [&](const IndexField& f) { return f.words.contains(w); });
      EXPECT_EQ(doc_has_word(index, i, w), in_fields) << i << " " << w;
    }
  EXPECT_FALSE(doc_has_word(index, 0, "bolt"));
  EXPECT_TRUE(doc_has_word(index, 0, "cantilever"));
}

// The index finds a procedure by its key as find_procedure does: the first with the key, none for
// an unknown key, and in a record other than its own, the record's own.
TEST(QuestionIndex, ProcedureByKeyIsTheFirstWithTheKey) {
  Model m = beams_model();
  // The copy repeats a key at the end of the list, so a lookup that kept the last entry of a key
  // would return the wrong element.
  m.procedures.push_back(m.procedures[1]);
  m.procedures.back().name = "Second of the key";
  const QuestionIndex index = build_question_index(m);
  for (const Procedure& p : m.procedures) EXPECT_EQ(index.procedure(m, p.key), find_procedure(m.procedures, p.key)) << p.key;
  EXPECT_EQ(index.procedure(m, m.procedures[1].key), &m.procedures[1]);
  EXPECT_EQ(index.procedure(m, "no_such_key"), nullptr);
  Model other = m;
  // The index was built from m, so for the two swapped procedures a position taken from m is wrong
  // in other. The lookup must still return the right element of the model it is given.
  std::swap(other.procedures[0], other.procedures[2]);
  for (const Procedure& p : other.procedures)
    EXPECT_EQ(index.procedure(other, p.key), find_procedure(other.procedures, p.key)) << p.key;
}

TEST(QuestionIndex, TitleWords) {
  const QuestionIndex index = build_question_index(beams_model());
  const TitleWords& t = index.title_words[0];
  EXPECT_EQ(t.words, (Words{"cantilever", "load", "point"}));
  // Float addition depends on its order, so the exact comparison needs the start at 0.0f and the
  // words added in the same order as in the index.
  EXPECT_EQ(t.idf_sum, 0.0f + index.idf.at("cantilever") + index.idf.at("load") + index.idf.at("point"));
  // scoring counts on it: a title's words are among its document's name field
  ASSERT_EQ(index.title_words.size(), index.docs.size());
  for (std::size_t i = 0; i < index.docs.size(); ++i)
    for (const std::string& w : index.title_words[i].words) EXPECT_TRUE(index.docs[i].fields[kNameField].words.contains(w)) << w;
}

TEST(QuestionIndex, InputSymbolsAndSignatures) {
  Model m = beams_model();
  m.procedures.push_back(procedure("twin_point_load", "Twin"));
  m.procedures.back().inputs = m.procedures[1].inputs;
  m.procedures.push_back(procedure("nothing", "Nothing"));
  const QuestionIndex index = build_question_index(m);
  EXPECT_TRUE(index.input_symbols.contains("l"));
  EXPECT_TRUE(index.input_symbols.contains("delta") == false);
  const InputSignature required = {{"number", "elastic_modulus"}, {"number", "force"}, {"number", "length"},
                                   {"number", "second_moment_of_area"}};
  EXPECT_EQ(input_signature(m.procedures[0].inputs, true), required);
  // Duplicates are kept: the second length belongs to an input that is not required, so the list
  // above has only one. The marker {"*", "all"} keeps a signature over all inputs apart from a
  // required one with the same pairs.
  InputSignature all = {{"number", "elastic_modulus"}, {"number", "force"}, {"number", "length"},
                        {"number", "length"}, {"number", "second_moment_of_area"}, {"*", "all"}};
  EXPECT_EQ(index.input_signatures.at(all), Words{"cantilever_point_load"});
  EXPECT_EQ(index.input_signatures.at(required),
            (Words{"cantilever_point_load", "propped_cantilever_point_load", "twin_point_load"}));
  // All inputs optional: the empty required signature; no inputs: only the marker.
  EXPECT_EQ(index.input_signatures.at({}), (Words{"bolt_preload_torque", "nothing"}));
  EXPECT_EQ(index.input_signatures.at({{"*", "all"}}), Words{"nothing"});
  // The pairs come out sorted and not in input order, an input without a kind keeps an empty one,
  // and the marker is not added here, unlike in the keys of the index.
  EXPECT_EQ(input_signature({input("x", "length", "", true, "vector"), input("K", "", "")}, false),
            (InputSignature{{"number", ""}, {"vector", "length"}}));
}

TEST(QuestionIndex, RelationDocumentsComeFirst) {
  Model m = beams_model();
  Relation r;
  r.key = "hooke";
  r.name = "Hooke's law";
  r.equation = "sigma = E * epsilon";
  r.examples = {"stress from strain"};
  RelationSymbol s;
  s.name = "E";
  s.kind = "elastic_modulus";
  s.desc = "modulus";
  r.symbols = {s};
  m.relations = {r};
  const QuestionIndex index = build_question_index(m);
  ASSERT_EQ(index.docs.size(), 5u);
  EXPECT_EQ(index.docs[0].kind, "formula");
  EXPECT_EQ(index.docs[0].topic, "formulas");
  ASSERT_EQ(index.docs[0].fields.size(), 6u);
  EXPECT_EQ(sorted(index.docs[0].fields[3].words), (Words{"elastic", "modulus"}));
  EXPECT_EQ(index.docs[0].sentences, (Words{"stress from strain", "sigma = E * epsilon"}));
  EXPECT_TRUE(index.input_symbols.contains("e"));
  // Four procedures give four required and four complete signatures; two of the procedures share a
  // required one, which leaves 3 + 4 = 7.
  EXPECT_EQ(index.input_signatures.size(), 7u);  // relations get none
}

TEST(QuestionIndex, EmptyModel) {
  const QuestionIndex index = build_question_index(Model{});
  EXPECT_TRUE(index.docs.empty());
  EXPECT_TRUE(index.vocabulary.empty());
  EXPECT_TRUE(index.idf.empty());
  EXPECT_TRUE(index.input_signatures.empty());
}

}  // namespace mk::ask::question_index_cases
