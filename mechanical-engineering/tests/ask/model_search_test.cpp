// The question index, the capability search and the documented questions over the built-in model.
#include <gtest/gtest.h>

#include <cmath>

#include "ask/search.h"
#include "documented/documented_match.h"
#include "index/index_cache.h"
#include "json/reader.h"
#include "json/writer.h"
#include "model_support/distribution_text.h"
#include "pack/model.h"
#include "tokens/text_readers.h"


namespace mk::ask {
namespace model_search_test {

// Checks three things over one shared built-in model: the question index, the capability search,
// and the matching of typed questions against documented ones. The tests rely on position: an
// index document sits at its procedure's place in the model, and a documented question at its
// form's place. The search tests go through JSON text, as a caller would receive it, while the
// matching tests tokenize and trim a question before comparing it with a documented one.
const Model& model() { return me::test_support::distribution_model(); }

// The reference is used long after this expression ends, so the index must outlive the value
// question_index returns here.
const QuestionIndex& index() { return *question_index(model()); }

TEST(ModelIndex, OneProcedureDocumentPerCapability) {
  const QuestionIndex& ix = index();
  ASSERT_EQ(ix.docs.size(), model().procedures.size());
  for (std::size_t i = 0; i < ix.docs.size(); ++i) {
    EXPECT_EQ(ix.docs[i].key, model().procedures[i].key);
    EXPECT_EQ(ix.docs[i].kind, "procedure");
    EXPECT_EQ(ix.docs[i].fields.size(), 7u);
  }
  // The start values lie outside the expected range, so an empty idf table leaves highest at 0 and
  // fails the next check.
  float highest = 0.0f, lowest = 100.0f;
  for (const auto& [word, idf] : ix.idf) highest = std::max(highest, idf), lowest = std::min(lowest, idf);
  EXPECT_EQ(highest, std::log(float(ix.docs.size() + 1)));
  // Pins the model's size: ln(91) = 4.511 means 90 procedures. One more would give ln(92) = 4.522,
  // outside the tolerance, so this number changes whenever a capability is added or removed.
  EXPECT_NEAR(highest, 4.511f, 1e-3f);
  EXPECT_GE(lowest, std::log(2.0f));
}

TEST(ModelIndex, TitleWordsAndSignatures) {
  const QuestionIndex& ix = index();
  const Procedure* p = find_procedure(model().procedures, "cantilever_point_load");
  ASSERT_TRUE(p);
  // The subtraction works only because find_procedure returns a pointer into this same vector; the
  // offset is then also the document's number in the index.
  const std::size_t doc = static_cast<std::size_t>(p - model().procedures.data());
  // The name is "Cantilever with a point load": "with" and "a" are dropped and the rest is in
  // alphabetical order.
  EXPECT_EQ(ix.title_words[doc].words, (std::vector<std::string>{"cantilever", "load", "point"}));
  const InputSignature required = {{"number", "elastic_modulus"}, {"number", "force"}, {"number", "length"},
                                   {"number", "second_moment_of_area"}};
  EXPECT_EQ(input_signature(p->inputs, true), required);
  // Counting optional inputs adds a second length. Duplicates are kept, so the signature records
  // how many inputs of a kind there are.
  InputSignature all = {{"number", "elastic_modulus"}, {"number", "force"}, {"number", "length"},
                        {"number", "length"}, {"number", "second_moment_of_area"}};
  EXPECT_EQ(input_signature(p->inputs, false), all);
  // The closing marker pair is part of the key for signatures over all inputs, and it has to come
  // last because the lookup compares the pairs in order.
  all.emplace_back("*", "all");
  const auto& keys = ix.input_signatures.at(all);
  EXPECT_NE(std::find(keys.begin(), keys.end(), "cantilever_point_load"), keys.end());
}

// A capability whose inputs take a value's direction (a list of angles, a value's components) is
// known from its texts once; the others read no direction.
TEST(ModelIndex, CapabilitiesThatTakeDirections) {
  const QuestionIndex& ix = index();
  for (const char* key : {"resultant_of_concurrent_forces", "moment_of_a_force"}) {
    const Procedure* p = find_procedure(model().procedures, key);
    ASSERT_TRUE(p) << key;
    EXPECT_TRUE(ix.texts_of(*p)->takes_directions) << key;
  }
  for (const char* key : {"cantilever_point_load", "solid_shaft_torsion"}) {
    const Procedure* p = find_procedure(model().procedures, key);
    ASSERT_TRUE(p) << key;
    EXPECT_FALSE(ix.texts_of(*p)->takes_directions) << key;
  }
}

TEST(ModelIndex, CacheHitsTheSameIndex) {
  EXPECT_EQ(question_index(model()), question_index(model()));
}

// Text that doesn't parse is recorded as a failure and gives an empty array, so the callers' size
// checks stop them before they read a first hit.
json::Array hits(std::string_view text, std::size_t limit) {
  auto parsed = json::parse(find_capabilities(model(), text, limit));
  EXPECT_TRUE(parsed.ok());
  return parsed.ok() ? *parsed->as_array() : json::Array{};
}

TEST(ModelSearch, CantileverPointLoad) {
  const auto h = hits("cantilever point load ", 20);
  ASSERT_GE(h.size(), 2u);
  EXPECT_EQ(*h[0].find("key")->as_string(), "cantilever_point_load");
  EXPECT_EQ(*h[0].find("name")->as_string(), "Cantilever with a point load");
  EXPECT_EQ(*h[0].find("topic")->as_string(), "beams / cantilevers");
  EXPECT_EQ(*h[0].find("snippet")->as_string(),
            "Cantilever with end load: L = 2 m, P = 5 kN, E = 200 GPa, I = 8e-6 m^4");
  bool propped = false;
  // Only the presence of the propped cantilever is required, not its rank.
  for (const auto& hit : h) propped = propped || *hit.find("key")->as_string() == "propped_cantilever_point_load";
  EXPECT_TRUE(propped);
}

TEST(ModelSearch, LimitsAndWarmUp) {
  EXPECT_EQ(hits("energy", 1).size(), 1u);
  EXPECT_LE(hits("beam", 6).size(), 6u);
  EXPECT_EQ(find_capabilities(model(), "", 60), "[]");
  // The trailing space ends the word, and "the" as a whole word finds nothing. Without the space,
  // as on the next line, it is still a beginning that longer words can complete.
  EXPECT_EQ(find_capabilities(model(), "the ", 60), "[]");
  EXPECT_NE(find_capabilities(model(), "the", 60), "[]");  // "thermal", "thread", ...
}

TEST(ModelSearch, NameBonusForBolt) {
  const auto h = hits("bolt", 60);
  ASSERT_FALSE(h.empty());
  for (const auto& hit : h) {
    const std::string& name = *hit.find("name")->as_string();
    // Finding the name ends the test as passed; only a loop that runs out reaches the failure
    // below.
    if (name == "Bolt tightening torque and preload (T = K F d)") return;
  }
  ADD_FAILURE() << "the bolt torque capability is not found";
}

// Keeps the tokens from start up to but not including end, as trim_question sets them.
std::vector<Token> question(std::string_view text) {
  const auto all = tokenize(text);
  const auto [start, end] = trim_question(all);
  return {all.begin() + start, all.begin() + end};
}

TEST(ModelDocumentedQuestions, EveryFormIsRead) {
  const QuestionIndex& ix = index();
  EXPECT_EQ(ix.documented_questions.size(), model().forms.size());
  // Each documented question matches its own form's question and gives its stated inputs.
  for (std::size_t i = 0; i < ix.documented_questions.size(); ++i) {
    const DocumentedQuestion& dq = ix.documented_questions[i];
    const json::Value& form = model().forms[i];
    const auto m = match_documented_question(dq, question(*form.find("q")->as_string()));
    ASSERT_TRUE(m) << *form.find("q")->as_string();
    // Fixed inputs are returned along with the slotted ones, so the match has one entry per input.
    EXPECT_EQ(m->size(), dq.inputs.size());
    ASSERT_LT(i, ix.documented_lengths.size());
    EXPECT_EQ(ix.documented_lengths[i], dq.tokens.size());
  }
  EXPECT_EQ(ix.documented_lengths.size(), ix.documented_questions.size());
}

TEST(ModelDocumentedQuestions, AngleSection) {
  const QuestionIndex& ix = index();
  const DocumentedQuestion* angle = nullptr;
  for (const auto& dq : ix.documented_questions)
    if (dq.key == "angle_section_properties" && dq.inputs.size() == 3 && dq.inputs[1].slotted()) angle = &dq;
  ASSERT_TRUE(angle);
  const auto m = match_documented_question(*angle, question("angle section: b = 120 mm, h = 150 mm, t = 12 mm"));
  ASSERT_TRUE(m);
  EXPECT_EQ(*(*m)[0].second.as_text(), "120 mm");
  EXPECT_EQ(*(*m)[2].second.as_text(), "12 mm");
  // Here b is the same length as 120 mm but written in cm, and the match must fail rather than
  // convert it.
  EXPECT_FALSE(match_documented_question(*angle, question("Angle section: b = 12 cm, h = 150 mm, t = 10 mm")));
}

TEST(ModelDocumentedQuestions, BearingLifeWithPercent) {
  const DocumentedQuestion* bearing = nullptr;
  // Picks the form whose reliability is written as a percentage, by the place of its "%" token.
  // The size is tested first to keep index 21 in range. A change in how text is split into tokens
  // can move the sign and leave bearing null.
  for (const auto& dq : index().documented_questions)
    if (dq.key == "bearing_life_reliability" && dq.tokens.size() > 21 && dq.tokens[21].text == "%") bearing = &dq;
  ASSERT_TRUE(bearing);
  ASSERT_EQ(bearing->inputs.size(), 5u);
  EXPECT_TRUE(bearing->inputs[0].slotted());  // C
  EXPECT_TRUE(bearing->inputs[1].slotted());  // F
  ASSERT_TRUE(bearing->inputs[2].slotted());  // R
  EXPECT_TRUE(std::holds_alternative<slot::Percent>(bearing->inputs[2].slotted()->slot));
  ASSERT_TRUE(bearing->inputs[3].fixed());  // kind
  EXPECT_EQ(*bearing->inputs[3].fixed(), json::Value::string("ball"));
  EXPECT_TRUE(bearing->inputs[4].slotted());  // n
  const auto m = match_documented_question(
      *bearing, question("Please Bearing life: C = 25 kN, F = 4 kN, n = 1200 rpm, R = 90%, kind = ball?"));
  ASSERT_TRUE(m);
  EXPECT_EQ(*(*m)[0].second.as_text(), "25 kN");
  // Results follow the order of the form's inputs, not the order typed: n stands before R in the
  // question, yet R is entry 2 and n entry 4. The percent slot turns 90% into the fraction 0.9.
  EXPECT_EQ(*(*m)[2].second.as_float(), 0.9);
  EXPECT_EQ(*(*m)[3].second.as_text(), "ball");
  EXPECT_EQ(*(*m)[4].second.as_text(), "1200 rpm");
  // The bearing kind is fixed in this form, so another word in its place is no match, though every
  // number fits.
  EXPECT_FALSE(match_documented_question(
      *bearing, question("Bearing life: C = 25 kN, F = 4 kN, n = 1200 rpm, R = 90%, kind = roller")));
}

TEST(ModelDocumentedQuestions, UnansweredFormsKeepTheirOutcome) {
  std::size_t unanswered = 0;
  for (const auto& dq : index().documented_questions) {
    if (dq.outcome == "SOLVED") continue;
    ++unanswered;
    EXPECT_TRUE(dq.key.empty());
    EXPECT_TRUE(dq.inputs.empty());
  }
  // Counts the model's forms with an outcome other than SOLVED, so adding or removing such a form
  // changes this number.
  EXPECT_EQ(unanswered, 89u);
}

}  // namespace model_search_test
}  // namespace mk::ask
