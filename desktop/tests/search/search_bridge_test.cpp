/*
 * Tests how capability searches and typed questions become rows and readings for display. Search
 * hits arrive as JSON text and are filtered, sorted, cut to a limit and given catalog titles. A
 * reader's response becomes either a reading of one capability or a list of the closest ones, with
 * the search supplying scores and fallback rows. Most tests inject a fake search and hand-written
 * responses, while others run the real engine on documented questions. The fake's answer and call
 * count are globals, so a test sets what it relies on before calling.
 */
#include "search/search_bridge.h"

#include <gtest/gtest.h>

#include "json/reader.h"
#include "data/builtin_models.h"
#include "data/model_pack.h"
#include "lib/model.h"

namespace search_bridge_test {

using mk::json::Value;

// A search that counts its calls and answers a fixed text.
int g_calls = 0;
// The text is returned as it stands, whatever the query or limit, so any filtering, ordering or
// cutting seen in the rows was done by the code under test.
std::string g_hits;
std::string fake_search(std::string_view, std::size_t) {
  ++g_calls;
  return g_hits;
}
std::string no_hits(std::string_view, std::size_t) { return "[]"; }

// The parse result is dereferenced unchecked, so the text passed in must be valid JSON.
Value json(std::string_view text) { return *mk::json::parse(text); }

// The call counter shows which requests were answered from the cache. A repeat of the last query
// and limit must not raise it, and a change in either must.
TEST(SearchCapabilities, OneEntryCacheByQueryAndLimit) {
  g_calls = 0;
  // Six hits give four rows: the one whose key is a number and the one without a key are dropped,
  // while a score that is not a number counts as 0.
  g_hits = R"([{"key":"b_cap","name":"B","topic":"T","score":2},{"key":"a_cap","score":2},)"
           R"({"key":"top","score":9.5},{"key":7,"score":100},{"name":"no key"},{"key":"z","score":"high"}])";
  // A query of blanks alone returns before the search is called.
  EXPECT_TRUE(search_capabilities("   ", 5, fake_search).empty());
  EXPECT_EQ(g_calls, 0);

  std::vector<SearchRow> rows = search_capabilities("  beam", 5, fake_search);
  EXPECT_EQ(g_calls, 1);
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0].key, "top");
  EXPECT_EQ(rows[1].key, "a_cap");  // equal scores: ascending keys
  EXPECT_EQ(rows[2].key, "b_cap");
  EXPECT_EQ(rows[2].name, "B");
  EXPECT_EQ(rows[2].topic, "T");
  EXPECT_EQ(rows[1].name, "a_cap");  // no name: the key
  EXPECT_EQ(rows[3].key, "z");
  EXPECT_EQ(rows[3].score, 0.0f);
  EXPECT_EQ(rows[0].model, "mechanical_engineering");
  EXPECT_EQ(rows[0].model_name, "Mechanical Engineering");

  EXPECT_EQ(search_capabilities("beam", 5, fake_search).size(), 4u);  // leading blanks do not count
  EXPECT_EQ(g_calls, 1);
  EXPECT_EQ(search_capabilities("beam ", 5, fake_search).size(), 4u);  // trailing ones do
  EXPECT_EQ(g_calls, 2);
  // A new limit means a new search. The fake still returns everything, so the cut to two rows
  // happens after sorting its answer.
  EXPECT_EQ(search_capabilities("beam ", 2, fake_search).size(), 2u);
  EXPECT_EQ(g_calls, 3);
  EXPECT_EQ(search_capabilities("beam ", 2, fake_search).size(), 2u);
  EXPECT_EQ(g_calls, 3);
  // Blank here includes Unicode spaces. Such a query neither searches nor replaces the cached
  // entry, which the next call shows by leaving the count at 3.
  EXPECT_TRUE(search_capabilities("\xe2\x80\x83", 2, fake_search).empty());  // an em space alone
  EXPECT_EQ(search_capabilities("beam ", 2, fake_search).size(), 2u);        // the entry stays
  EXPECT_EQ(g_calls, 3);

  // The query must change too, or the cached rows would be returned and the unreadable text never
  // be parsed.
  g_hits = "not json";
  EXPECT_TRUE(search_capabilities("other", 5, fake_search).empty());
}

TEST(SearchCapabilities, TheEngineFindsTheCatalogsTitles) {
  // Without a third argument the real search runs, so this depends on the engine's ranking as well
  // as on the catalog.
  std::vector<SearchRow> rows = search_capabilities("cantilever point load deflection", 60);
  ASSERT_FALSE(rows.empty());
  EXPECT_LE(rows.size(), 60u);
  EXPECT_EQ(rows[0].key, "cantilever_point_load");
  EXPECT_EQ(rows[0].name, "Cantilever with a point load");
  EXPECT_EQ(rows[0].topic, "Beams");
  EXPECT_GT(rows[0].score, 0.0f);
  for (std::size_t i = 1; i < rows.size(); ++i) EXPECT_GE(rows[i - 1].score, rows[i].score);
}

TEST(SearchRows, CatalogTitlesAndTopicsWin) {
  // The given name "other" and topic "X" lose to the catalog's entry for this key; they serve only
  // where the catalog has none.
  SearchRow listed = make_search_row("mechanical_engineering", "cantilever_point_load", "other", 1.5f, "X");
  EXPECT_EQ(listed.name, "Cantilever with a point load");
  EXPECT_EQ(listed.topic, "Beams");
  EXPECT_EQ(listed.score, 1.5f);
  // A key the catalog lacks keeps the given topic, and an empty name is replaced by the key.
  SearchRow unlisted = make_search_row("mechanical_engineering", "nope", "", 0.0f, "X");
  EXPECT_EQ(unlisted.name, "nope");
  EXPECT_EQ(unlisted.topic, "X");
  // The same key under another model must not pick up this model's title, and an unknown model is
  // shown by its id.
  SearchRow other = make_search_row("other_model", "cantilever_point_load", "N", 0.0f, "");
  EXPECT_EQ(other.name, "N");
  EXPECT_EQ(other.model_name, "other_model");
  EXPECT_EQ(clone_search_hits({listed, other}).at(1).key, "cantilever_point_load");
}

TEST(SplitValueAndUnit, ANumberABlankAndTheRest) {
  struct Case {
    const char* text;
    const char* value;
    const char* unit;
  };
  // The text is split only when a complete number is followed by a blank; otherwise all of it
  // stays in the value. So "3 x 4" gives 3 and "x 4", but "5kN" stays whole, as does "1e m", whose
  // exponent has no digits. A tab or a no-break space also counts as a blank.
  const Case cases[] = {
      {"200 GPa", "200", "GPa"},     {" -3.5e-2 m ", "-3.5e-2", "m"}, {"5kN", "5kN", ""},
      {"3 x 4", "3", "x 4"},         {"2", "2", ""},                 {"2   ", "2", ""},
      {". m", ". m", ""},            {"1e m", "1e m", ""},          {"+.5\tkN", "+.5", "kN"},
      {"e5 m", "e5 m", ""},          {"1.5e+3\xc2\xa0N", "1.5e+3", "N"},  {"", "", ""},
      // the number ends where the engine's reading of a quantity ends it: one point at most
      {"1. m", "1.", "m"},           {"1.2.3 m", "1.2.3 m", ""},     {"2e m", "2e m", ""},
  };
  for (const Case& c : cases) {
    ReadInput r = split_value_and_unit("x", c.text);
    EXPECT_EQ(r.value, c.value) << c.text;
    EXPECT_EQ(r.unit, c.unit) << c.text;
  }
}

TEST(ReadQuestion, AReadingWithItsInputsAndAlternatives) {
  // The capability's score comes from the search hit with the same key, here 3.25, since the
  // reader's response carries none.
  g_hits = R"([{"key":"other","score":1},{"key":"cantilever_point_load","score":3.25}])";
  QuestionAnswer answer = read_reader_response(
      "q", json(R"({"capability":"cantilever_point_load","name":"Cantilever","outcome":"SOLVED","message":"m",)"
                R"("request":{"inputs":{"L":"2 m","P":5000,"n":null,"b":true,"v":[1,"2 m",null],"x":[[1]],"o":{"a":1}},)"
                R"("target":"R"},"inputs":{"ignored":"1"},"needs":["E",3],"answer":{"x":1},)"
                R"("alternatives":[{"capability":"cantilever_point_load"},{"capability":"a"},{"capability":"a"},)"
                R"({"name":"no key"},{"capability":"b"},{"capability":"c"},{"capability":"d"},{"capability":"e"},)"
                R"({"capability":"f"},{"capability":"g"}]})"),
      fake_search);
  ASSERT_TRUE(std::holds_alternative<QuestionReading>(answer));
  const QuestionReading& r = std::get<QuestionReading>(answer);
  EXPECT_EQ(r.capability.key, "cantilever_point_load");
  EXPECT_EQ(r.capability.name, "Cantilever with a point load");
  EXPECT_EQ(r.capability.score, 3.25f);
  // All seven come from the request, so the response's own "inputs" is not used when the request
  // has some.
  ASSERT_EQ(r.inputs.size(), 7u);
  EXPECT_EQ(r.inputs[0].value, "2");
  EXPECT_EQ(r.inputs[0].unit, "m");
  EXPECT_EQ(r.inputs[1].value, "5000");
  EXPECT_EQ(r.inputs[1].unit, "");
  // Each kind of JSON value has its own text: null is empty, a flat list is joined with commas and
  // left unsplit, and nested lists or objects stay as JSON.
  EXPECT_EQ(r.inputs[2].value, "");
  EXPECT_EQ(r.inputs[3].value, "true");
  EXPECT_EQ(r.inputs[4].value, "1, 2 m, null");
  EXPECT_EQ(r.inputs[5].value, "[[1]]");
  EXPECT_EQ(r.inputs[6].value, R"({"a":1})");
  EXPECT_EQ(r.target, "R");
  std::vector<std::string> alternatives;
  for (const SearchRow& row : r.alternatives) alternatives.push_back(row.key);
  // The capability itself, the second "a" and the entry without a key are dropped first. Seven are
  // left, and the limit of six cuts off "g".
  EXPECT_EQ(alternatives, (std::vector<std::string>{"a", "b", "c", "d", "e", "f"}));
  EXPECT_EQ(r.outcome, mk::Outcome::Solved);
  EXPECT_EQ(r.message, "m");
  // The 3 among the needs is not a string, so it is skipped.
  EXPECT_EQ(r.needs, (std::vector<std::string>{"E"}));
  EXPECT_TRUE(r.has_answer);
}

TEST(ReadQuestion, ReadingDetails) {
  // std::get throws if the response was not taken as a reading, which fails the test without a
  // separate check.
  auto reading = [](std::string_view response) {
    return std::get<QuestionReading>(read_reader_response("q", json(response), no_hits));
  };
  QuestionReading ambiguous = reading(R"({"capability":"k","outcome":"AMBIGUOUS","answer":{"x":1},"inputs":{"L":"2 m"}})");
  // An ambiguous outcome counts as unanswered even though the response has an answer object.
  EXPECT_FALSE(ambiguous.has_answer);
  EXPECT_EQ(ambiguous.capability.score, 0.0f);
  ASSERT_EQ(ambiguous.inputs.size(), 1u);  // the response's own inputs when the request has none
  EXPECT_EQ(ambiguous.inputs[0].unit, "m");
  // A null answer counts as none, a target that is not a string is ignored, and a missing outcome
  // stays unset.
  QuestionReading unanswered = reading(R"({"capability":"k","answer":null,"request":{"target":3}})");
  EXPECT_FALSE(unanswered.has_answer);
  EXPECT_FALSE(unanswered.target);
  EXPECT_TRUE(unanswered.inputs.empty());
  EXPECT_FALSE(unanswered.outcome);
}

TEST(ReadQuestion, UnreadQuestionsOfferTheClosestCapabilities) {
  auto closest = [](std::string_view response, FindCapabilities find = no_hits) {
    return std::get<ClosestCapabilities>(read_reader_response("q", json(response), find));
  };
  const std::string no_model =
      "No model reads this question. Try other words, use a worked example's wording, or search on the left.";
  // With no capability the alternatives become the rows. The first six entries are a, a, b, c, d,
  // e, so the repeat takes up a place. The response's own message is kept for this outcome.
  ClosestCapabilities ambiguous = closest(
      R"({"capability":null,"outcome":"AMBIGUOUS","message":"Which one?","alternatives":[{"capability":"a"},)"
      R"({"capability":"a"},{"capability":"b"},{"capability":"c"},{"capability":"d"},{"capability":"e"},)"
      R"({"capability":"f"},{"capability":"g"}]})");
  EXPECT_EQ(ambiguous.message, "Which one?");
  ASSERT_EQ(ambiguous.rows.size(), 6u);
  EXPECT_EQ(ambiguous.rows[1].key, "a");  // repeats stay here

  // Here the reader's "no" gives way to the fixed text, but its alternatives are still offered.
  ClosestCapabilities outside = closest(R"({"outcome":"OUT_OF_SCOPE","message":"no","alternatives":[{"capability":"a"}]})");
  EXPECT_EQ(outside.message, no_model);
  ASSERT_EQ(outside.rows.size(), 1u);

  // Only a response without alternatives falls back on the search. Its seven hits are sorted by
  // score, which puts s2 first, and cut to six.
  g_hits = R"([{"key":"s1","score":1},{"key":"s2","score":2},{"key":"s3"},{"key":"s4"},{"key":"s5"},{"key":"s6"},{"key":"s7"}])";
  ClosestCapabilities searched = closest(R"({"outcome":"UNRECOGNIZED_FORMAT"})", fake_search);
  ASSERT_EQ(searched.rows.size(), 6u);
  EXPECT_EQ(searched.rows[0].key, "s2");
  EXPECT_EQ(searched.message, no_model);

  // A question of blanks gets a prompt to type one, with no rows.
  QuestionAnswer empty = read_question(" \t ");
  ASSERT_TRUE(std::holds_alternative<ClosestCapabilities>(empty));
  EXPECT_EQ(std::get<ClosestCapabilities>(empty).message, "Type a question, e.g. one of the worked examples.");
  EXPECT_TRUE(std::get<ClosestCapabilities>(empty).rows.empty());
}

TEST(ReadQuestion, ADocumentedQuestionReadsAsItsCapability) {
  QuestionAnswer answer = read_question("  Cantilever with end load: L = 2 m, P = 5 kN, E = 200 GPa, I = 8e-6 m^4 ");
  ASSERT_TRUE(std::holds_alternative<QuestionReading>(answer));
  const QuestionReading& r = std::get<QuestionReading>(answer);
  EXPECT_EQ(r.capability.key, "cantilever_point_load");
  // A score above zero shows that the search also found this capability for the question, not only
  // the reader.
  EXPECT_GT(r.capability.score, 0.0f);
  EXPECT_TRUE(r.has_answer);
  EXPECT_FALSE(r.inputs.empty());
  for (const SearchRow& alt : r.alternatives) EXPECT_NE(alt.key, "cantilever_point_load");
}

// A value the reader converts comes with its note, answered or not; the message the card shows
// for an unanswered reading no longer repeats it.
TEST(ReadQuestion, AConvertedValueCarriesItsNote) {
  struct Case {
    const char* question;
    const char* note;
    bool answered;
  };
  // The second question repeats the first without E and I: the reader can still convert 2 m - 0.5
  // m to 1.5 m, but there is too little to solve. Its note must appear all the same.
  const Case cases[] = {
      {"cantilever 2 m long, E 200 GPa, I 8e-6 m^4, 5 kN load 0.5 m from the free end: tip deflection?",
       "a = L - 0.5 m = 1.5 m: the question measures from the free end, a from the fixed end", true},
      {"cantilever 2 m long, 5 kN load 0.5 m from the free end: tip deflection?",
       "a = L - 0.5 m = 1.5 m: the question measures from the free end, a from the fixed end", false},
      {"a 15 kN total load spread evenly over a 3 m cantilever, E 200 GPa, I 8e-6 m^4: tip deflection?",
       "w = 15 kN / 3 m = 5 kN/m: the total load spread over L", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.question);
    const QuestionAnswer answer = read_question(c.question);
    ASSERT_TRUE(std::holds_alternative<QuestionReading>(answer));
    const QuestionReading& r = std::get<QuestionReading>(answer);
    EXPECT_EQ(r.has_answer, c.answered);
    // Comparing the whole list also rules out a second or repeated note.
    EXPECT_EQ(r.notes, (std::vector<std::string>{c.note}));
    EXPECT_EQ(r.message.find(c.note), std::string::npos) << r.message;
    EXPECT_NE(r.message.find("Cantilever"), std::string::npos) << r.message;
  }
}

// The hint of the question box is a documented question of the model that the reader answers.
TEST(QuestionHint, IsADocumentedQuestionTheModelAnswers) {
  const std::string_view hint = kQuestionHint;
  ASSERT_TRUE(hint.starts_with(kQuestionHintLead));
  // Cutting off the lead relies on the check above; what remains must equal a documented question
  // character for character.
  const std::string_view example = hint.substr(kQuestionHintLead.size());
  bool documented = false;
  for (const Value& form : me::get_model().forms) {
    const Value* q = form.find("q");
    const Value* outcome = form.find("outcome");
    // One form must match in both question and outcome; a form documented with another outcome
    // does not count.
    documented = documented || (q && q->as_string() && *q->as_string() == example && outcome &&
                                outcome->as_string() && *outcome->as_string() == "SOLVED");
  }
  EXPECT_TRUE(documented) << example;
  const QuestionAnswer answer = read_question(example);
  ASSERT_TRUE(std::holds_alternative<QuestionReading>(answer));
  EXPECT_EQ(std::get<QuestionReading>(answer).outcome, mk::Outcome::Solved);
  EXPECT_TRUE(std::get<QuestionReading>(answer).has_answer);
}

// Each capability's example question of the pack is read as that capability.
TEST(QuestionHint, EveryExampleQuestionIsReadAsItsOwnCapability) {
  const ModelPack* pack = model_pack(kSearchModelId);
  ASSERT_NE(pack, nullptr);
  std::size_t examples = 0;
  for (const auto& [key, cap] : pack->caps) {
    // Capabilities without an example are passed over here, so the count after the loop must equal
    // the number of procedures, or a lost example would go unnoticed.
    if (cap.question.empty()) continue;
    ++examples;
    SCOPED_TRACE(cap.question);
    const QuestionAnswer answer = read_question(cap.question);
    ASSERT_TRUE(std::holds_alternative<QuestionReading>(answer));
    EXPECT_EQ(std::get<QuestionReading>(answer).capability.key, key);
  }
  EXPECT_EQ(examples, BUILTIN_MODELS[0].model().procedures.size());
}

}  // namespace search_bridge_test
