/*
 * Checks the shared catalog against the built-in model's procedures, then feeds hand-made JSON to
 * the reader. The first two tests call catalog() and follow its pointers to models, topics and
 * entries, so they depend on the catalog staying in place once read. The reader tests build small
 * texts from kModel, model_with and array_of, pass them to load_catalog and look at ok, models and
 * error. Faulty texts are mostly made by swapping one piece of a good text, so each case differs
 * from valid input in a single known way.
 */
#include "data/catalog.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data/builtin_models.h"
#include "text/utf8.h"

namespace catalog_test {

TEST(BuiltInCatalog, HoldsThisProgramsModelWithItsTopicsAndCapabilities) {
  const std::vector<IndexModel>& models = catalog();
  // The reference is kept so that the last check can compare addresses; the size is asserted first
  // because models[0] is read next.
  ASSERT_EQ(models.size(), 1u);
  const IndexModel& m = models[0];
  EXPECT_EQ(m.id, "mechanical_engineering");
  EXPECT_EQ(m.display, "Mechanical Engineering");
  EXPECT_EQ(m.field, "Engineering");
  EXPECT_EQ(m.version, "1.0.3");
  EXPECT_EQ(m.summary,
            "statics, stress and strain, beams and frames, section properties, torsion, columns, fatigue, machine "
            "elements, vibrations and structural analysis");

  // The catalog's topics in their order; each lists the model's procedures of that topic.
  const char* const topics[] = {
      "Beams",          "Columns",         "Failure theories", "Fatigue",           "Machine elements",
      "Pressure vessels", "Section properties", "Statics",       "Stress analysis",   "Stress and strain",
      "Structural analysis", "Torsion",     "Vibrations",
  };
  // Stops the test on a different count, since the loop indexes both lists with the same i.
  ASSERT_EQ(m.topics.size(), std::size(topics));
  std::set<std::string> listed;
  for (std::size_t i = 0; i < m.topics.size(); ++i) {
    EXPECT_EQ(m.topics[i].name, topics[i]);
    std::set<std::string> of_topic, model_of_topic;
    for (const CapabilityEntry& e : m.topics[i].caps) {
      EXPECT_EQ(e.kind, "procedure") << e.key;
      EXPECT_FALSE(e.title.empty()) << e.key;
      of_topic.insert(e.key);
      listed.insert(e.key);
    }
    // Keeps what stands before the first " / ": for "Beams / Deflection" find gives 5 and
    // substr(0, 5) gives "Beams". Without a separator find gives npos and the whole topic is kept.
    // Both sides are lowered, so a difference in case does not matter.
    for (const mk::Procedure& p : BUILTIN_MODELS[0].model().procedures)  // "topic / subtopic"
      if (mk::text::to_lower(p.topic.substr(0, p.topic.find(" / "))) == mk::text::to_lower(topics[i]))
        model_of_topic.insert(p.key);
    EXPECT_EQ(of_topic, model_of_topic) << topics[i];
  }
  // The per-topic comparison cannot notice a procedure whose topic is absent from the list above;
  // this total does, because such a key never enters the set.
  EXPECT_EQ(listed.size(), BUILTIN_MODELS[0].model().procedures.size());
  EXPECT_EQ(&catalog(), &models);  // read once, then shared
}

TEST(BuiltInCatalog, LookupsAndTitle) {
  const IndexModel* m = catalog_model("mechanical_engineering");
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(catalog_model("chemistry"), nullptr);

  const auto hit = capability_topic(*m, "cantilever_point_load");
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->topic->name, "Beams");
  EXPECT_EQ(hit->entry->title, "Cantilever with a point load");
  const auto vib = capability_topic(*m, "shaft_whirling_speeds");
  ASSERT_TRUE(vib.has_value());
  EXPECT_EQ(vib->topic->name, "Vibrations");
  // Compares addresses, not contents: the hit must point at the entry inside the catalog's own
  // topic, not at a copy.
  EXPECT_EQ(vib->entry, &vib->topic->caps.front());
  // A key must match whole; the beginning of an existing key finds nothing.
  EXPECT_FALSE(capability_topic(*m, "cantilever").has_value());
  // Every capability once, topic after topic: the first of Beams first, the last of Vibrations last.
  const std::vector<const CapabilityEntry*> listed = listed_capabilities(*m);
  ASSERT_EQ(listed.size(), capability_count(*m));
  EXPECT_EQ(listed.front(), &m->topics.front().caps.front());
  EXPECT_EQ(listed.back(), &m->topics.back().caps.back());
  // A set of pointers drops repeats, so equal sizes mean no entry is listed twice.
  EXPECT_EQ(std::set<const CapabilityEntry*>(listed.begin(), listed.end()).size(), listed.size());

  EXPECT_EQ(window_title(), "MORKAT Mechanical Engineering");
  // Without a model the title falls back to the program's bare name.
  EXPECT_EQ(window_title_of(nullptr), "MORKAT");
  EXPECT_EQ(app_name(), "morkat-mechanical-engineering");
}

const char* const kModel =
    R"({"id":"mechanical_engineering","display":"ME","field":"F","summary":"S","version":"1",)"
    R"("topics":[{"name":"T","caps":[["k","Title","procedure"]]}]})";

// The id and display are pasted in without escaping, so they must hold no quotes or backslashes.
std::string model_with(const std::string& id, const std::string& display) {
  return R"({"id":")" + id + R"(","display":")" + display +
         R"(","field":"F","summary":"S","version":"1","topics":[]})";
}

std::string array_of(const std::vector<std::string>& models) {
  std::string text = "[";
  // A size above 1 means something already follows the opening bracket, so the first model gets no
  // comma and an empty list gives "[]".
  for (const std::string& m : models) text.append(text.size() > 1 ? "," : "").append(m);
  return text.append("]");
}

TEST(CatalogReader, KeepsOnlyBuiltInModelsInTextOrder) {
  const std::string text = array_of({model_with("chemistry", "C"), model_with("mechanical_engineering", "first"),
                                     model_with("optics", "O"), model_with("mechanical_engineering", "second")});
  const CatalogRead read = load_catalog(text);
  ASSERT_TRUE(read.ok) << read.error;
  // Both entries with the built-in id stay, although they repeat it; find_model then returns the
  // earlier one.
  ASSERT_EQ(read.models.size(), 2u);
  EXPECT_EQ(find_model(read.models, "mechanical_engineering")->display, "first");
  EXPECT_EQ(read.models[1].display, "second");

  // Having no built-in model is a successful read with an empty list, and whitespace after the
  // closing bracket is accepted.
  const CatalogRead none = load_catalog(array_of({model_with("chemistry", "C")}) + "\n\t ");
  ASSERT_TRUE(none.ok) << none.error;
  EXPECT_TRUE(none.models.empty());
  EXPECT_EQ(window_title_of(find_model(none.models, "mechanical_engineering")), "MORKAT");
}

TEST(CatalogReader, DropsKeysItDoesNotList) {
  const std::string text =
      R"([{"extra":{"deep":[1,2,{"x":null}]},"id":"mechanical_engineering","display":"ME","field":"F",)"
      R"("summary":"S","version":"1","topics":[{"name":"T","note":true,"caps":[["k","Title","formula"]]}],"more":1}])";
  const CatalogRead read = load_catalog(text);
  ASSERT_TRUE(read.ok) << read.error;
  ASSERT_EQ(read.models.size(), 1u);
  ASSERT_EQ(read.models[0].topics.size(), 1u);
  EXPECT_EQ(read.models[0].topics[0].caps[0].kind, "formula");
}

struct BadCase {
  std::string text;
  std::string error;  // what is wrong, and where: a record's fault by its path, a text's by line and column
};

// Changes the first occurrence only. The piece must be present: otherwise find gives npos and
// replace throws std::out_of_range.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
  text.replace(text.find(from), from.size(), to);
  return text;
}

TEST(CatalogReader, RefusesTextsThatBreakTheRecordRules) {
  const std::string good = std::string("[") + kModel + "]";
  // kModel's 145 characters plus two brackets. Appending " x" therefore puts the x in column 149,
  // and dropping the last bracket leaves 146 characters, so the fault is at column 147.
  ASSERT_EQ(good.size(), 147u);  // the columns below count from it
  // Path numbers count from 0: /0/topics/0/caps/0/2 is the third item, the kind, of the first
  // capability. In the nesting case 1000 brackets are accepted and the 1001st is refused.
  const BadCase cases[] = {
      {replaced(good, R"(["k","Title","procedure"])", R"(["k","Title"])"),
       "invalid length 2, expected a tuple of size 3 at /0/topics/0/caps/0"},
      {replaced(good, R"(["k","Title","procedure"])", R"(["k","Title","procedure","x"])"),
       "invalid length 4, expected a tuple of size 3 at /0/topics/0/caps/0"},
      {replaced(good, R"("version":"1",)", ""), "missing field `version` at /0"},
      {replaced(good, R"("caps":)", R"("name":"U","caps":)"), "duplicate field `name` at /0/topics/0/name"},
      {replaced(good, R"("display":"ME")", R"("display":null)"), "invalid type: null, expected a string at /0/display"},
      {replaced(good, R"("display":"ME")", R"("display":3)"), "invalid type: number, expected a string at /0/display"},
      {replaced(good, R"("procedure")", "7"), "invalid type: number, expected a string at /0/topics/0/caps/0/2"},
      {replaced(good, R"([{"name":"T","caps":[["k","Title","procedure"]]}])", R"({"a":1})"),
       "invalid type: map, expected a sequence of struct IndexTopic at /0/topics"},
      {replaced(good, R"([["k","Title","procedure"]])", "{}"),
       "invalid type: map, expected a sequence of (key, title, kind) at /0/topics/0/caps"},
      {replaced(good, "[{", "[[{") + "]", "invalid type: sequence, expected struct IndexModel at /0"},
      {kModel, "invalid type: map, expected a sequence of struct IndexModel at the top"},
      {good + " x", "trailing characters after the value at line 1 column 149"},
      {good.substr(0, good.size() - 1), "expected ',' or ']' in an array at line 1 column 147"},
      {"", "expected a value, found the end of the text at line 1 column 1"},
      {std::string(100000, '['), "nesting too deep at line 1 column 1001"},
      {"[\"\xff\"]", "invalid character in a string at line 1 column 3"},
  };
  for (const BadCase& c : cases) {
    const CatalogRead read = load_catalog(c.text);
    EXPECT_FALSE(read.ok) << c.text;
    // A refused text leaves no partial list behind.
    EXPECT_TRUE(read.models.empty());
    EXPECT_EQ(read.error, c.error);
  }
}

TEST(CatalogReader, ErrorsNameTheirPlace) {
  const std::string text = std::string("[\n") + kModel + ",\n" + replaced(kModel, R"("mechanical_engineering")", "5") + "\n]";
  const CatalogRead read = load_catalog(text);
  ASSERT_FALSE(read.ok);
  // One bad model refuses the whole text, even though the model before it is valid.
  EXPECT_EQ(read.error, "invalid type: number, expected a string at /1/id");
  // Cutting the final newline and bracket leaves the wrong id in place, yet the syntax fault is
  // the one reported. The third line has 145 - 24 + 1 = 122 characters, so the text ends at column
  // 123.
  const CatalogRead broken = load_catalog(text.substr(0, text.size() - 2));
  ASSERT_FALSE(broken.ok);
  EXPECT_EQ(broken.error, "expected ',' or ']' in an array at line 3 column 123");
}

}  // namespace catalog_test
