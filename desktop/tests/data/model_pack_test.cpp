/*
 * Checks how the JSON text of a model pack becomes a ModelPack, and what the built-in pack holds.
 * The reader tests feed in small texts, mostly spliced together by pack_with, and look at the ok
 * flag, the error and the pack that come back. Between them they fix which fields are required,
 * which fall back to a default, where null is accepted and how duplicates are treated. The last
 * two tests use the real built-in data, so their literal values have to change along with it.
 */
#include "data/model_pack.h"

#include <gtest/gtest.h>

#include <string>

#include "data/builtin_models.h"

namespace model_pack_test {

// A pack text with one capability object and one explanation object spliced in.
std::string pack_with(const std::string& cap, const std::string& explain = R"({"short":"s","standard":"t"})") {
  // "field", "summary" and "topics" are read over and dropped, whatever they hold.
  return R"({"id":"m","display":"M","field":{"x":[1,2]},"summary":null,"topics":[{"name":"T","caps":[7]}],"caps":{"c":)" + cap +
         R"(},"explain":{"c":)" + explain + "}}";
}

// Gives the capability's fields values that differ from their defaults, so a field the reader
// drops shows up as a failure. The unknown key "extra", with a null nested inside, must be skipped
// without an error.
TEST(ModelPackReader, ReadsEveryFieldOfACapability) {
  ModelPackRead read = read_model_pack_text(pack_with(
      R"({"name":"Beam","kind":"procedure","purpose":"p","eq":[["δ",0],["tip",2],["2",1],["x",255]],)"
      R"("conditions":["0 < a","small"],"outputs":[{"symbol":"R","meaning":"reaction","unit":"N"},{"symbol":"d_mm"}],)"
      R"("question":"q?","math":["g",[["i","x"]]],"cond_math":[["g",[]],null],)"
      R"("example":{"L":["2",""],"P":["5000",""]},"target":"L","extra":{"deep":[1,{"x":null}]}})"));
  ASSERT_TRUE(read.ok) << read.error;
  const ModelPack& pack = read.pack;
  EXPECT_EQ(pack.id, "m");
  EXPECT_EQ(pack.display, "M");
  // pack_with writes neither "dist" nor "version", so both must come back empty and not as missing
  // fields.
  EXPECT_EQ(pack.dist, "");
  EXPECT_EQ(pack.version, "");
  const CapData* cap = find_capability(pack, "c");
  ASSERT_NE(cap, nullptr);
  EXPECT_EQ(cap->name, "Beam");
  EXPECT_EQ(cap->kind, "procedure");
  // An ASSERT, since the lines below index into the list.
  ASSERT_EQ(cap->eq.size(), 4u);
  EXPECT_EQ(cap->eq[0].text, "δ");
  EXPECT_EQ(cap->eq[1].style, 2);
  // 255 is the largest style that fits; AnyFaultGivesTheEmptyPack has 256 as the first that does
  // not.
  EXPECT_EQ(cap->eq[3].style, 255);
  ASSERT_EQ(cap->conditions.size(), 2u);
  EXPECT_EQ(*cap->conditions[1].as_string(), "small");
  ASSERT_EQ(cap->outputs.size(), 2u);
  EXPECT_EQ(cap->outputs[0].unit, "N");
  EXPECT_EQ(cap->outputs[1].symbol, "d_mm");
  // Only "symbol" is present in the second output; the absent "meaning" reads as an empty string.
  EXPECT_EQ(cap->outputs[1].meaning, "");
  ASSERT_TRUE(cap->math.has_value());
  ASSERT_EQ(cap->cond_math.size(), 2u);
  EXPECT_TRUE(cap->cond_math[0].has_value());
  // A null entry keeps its place as an empty optional, so the list still has two entries, as many
  // as the conditions.
  EXPECT_FALSE(cap->cond_math[1].has_value());
  ASSERT_NE(example_value(*cap, "P"), nullptr);
  EXPECT_EQ(*example_value(*cap, "P"), ExampleValue("5000", ""));
  EXPECT_EQ(example_value(*cap, "E"), nullptr);
  EXPECT_EQ(cap->target, "L");
  EXPECT_EQ(find_capability(pack, "C"), nullptr);  // exact keys only
}

// Covers both ways to leave a value out: "math" and "target" are null, and the other optional
// fields are absent.
TEST(ModelPackReader, ACapabilityWithOnlyItsNameTakesTheDefaults) {
  ModelPackRead read = read_model_pack_text(pack_with(R"({"name":"Only","math":null,"target":null})"));
  ASSERT_TRUE(read.ok) << read.error;
  const CapData* cap = find_capability(read.pack, "c");
  ASSERT_NE(cap, nullptr);
  EXPECT_EQ(cap->kind, "");
  EXPECT_EQ(cap->purpose, "");
  EXPECT_EQ(cap->question, "");
  EXPECT_TRUE(cap->eq.empty());
  EXPECT_TRUE(cap->conditions.empty());
  EXPECT_TRUE(cap->outputs.empty());
  EXPECT_TRUE(cap->cond_math.empty());
  EXPECT_TRUE(cap->example.empty());
  EXPECT_FALSE(cap->math.has_value());
  EXPECT_FALSE(cap->target.has_value());
}

TEST(ModelPackReader, ExplanationTemplatesMayBeAbsentOrNull) {
  // The two flags say whether short_ and standard should hold a value, in that order.
  const std::pair<const char*, std::pair<bool, bool>> cases[] = {
      {R"({"standard":"t"})", {false, true}},
      {R"({"short":null,"standard":"t"})", {false, true}},
      {R"({"short":"s","standard":null})", {true, false}},
      {R"({})", {false, false}},
  };
  for (const auto& [text, present] : cases) {
    ModelPackRead read = read_model_pack_text(pack_with(R"({"name":"n"})", text));
    ASSERT_TRUE(read.ok) << text << ": " << read.error;
    const Explain* e = find_explanation(read.pack, "c");
    // Even an empty object must make an entry, so a capability without templates differs from one
    // without an explanation.
    ASSERT_NE(e, nullptr) << text;
    EXPECT_EQ(e->short_.has_value(), present.first) << text;
    EXPECT_EQ(e->standard.has_value(), present.second) << text;
  }
}

// Holds for the keys of "caps", "explain" and "example", which are maps. A repeated field of a
// struct, such as "id" or "name", is an error instead, as the next test shows.
TEST(ModelPackReader, ALaterDuplicateMapKeyWins) {
  ModelPackRead read = read_model_pack_text(
      R"({"id":"m","display":"M","caps":{"c":{"name":"first"},"c":{"name":"second","example":{"L":["1",""],"L":["2","m"]}}},)"
      R"("explain":{"c":{"short":"a"},"c":{"short":"b"}}})");
  ASSERT_TRUE(read.ok) << read.error;
  EXPECT_EQ(read.pack.caps.size(), 1u);
  const CapData* cap = find_capability(read.pack, "c");
  ASSERT_NE(cap, nullptr);
  EXPECT_EQ(cap->name, "second");
  EXPECT_EQ(*example_value(*cap, "L"), ExampleValue("2", "m"));
  EXPECT_EQ(find_explanation(read.pack, "c")->short_, "b");
}

// Any fault anywhere makes the whole pack unreadable; the reason is kept for the tests.
TEST(ModelPackReader, AnyFaultGivesTheEmptyPack) {
  // Each text is paired with the exact message, so rewording an error in the reader means changing
  // it here too. "1e0" is refused although it equals 1: an integer must be spelled as one, and the
  // message repeats the number as written.
  const std::pair<std::string, std::string> cases[] = {
      {pack_with(R"({"kind":"procedure"})"), "missing field `name`"},
      {R"({"id":"m","display":"M"})", "missing field `caps`"},
      {R"({"id":1,"display":"M","caps":{}})", "invalid type: number, expected a string"},
      {R"({"id":"m","id":"m","display":"M","caps":{}})", "duplicate field `id`"},
      {pack_with(R"({"name":"n","name":"n"})"), "duplicate field `name`"},
      {pack_with(R"({"name":"n","eq":[["x",256]]})"), "invalid value: 256, expected u8"},
      {pack_with(R"({"name":"n","eq":[["x",-1]]})"), "invalid value: -1, expected u8"},
      {pack_with(R"({"name":"n","eq":[["x",1.5]]})"), "invalid value: 1.5, expected u8"},
      {pack_with(R"({"name":"n","eq":[["x",1e0]]})"), "invalid value: 1e0, expected u8"},
      {pack_with(R"({"name":"n","eq":[["x","1"]]})"), "invalid type: string, expected u8"},
      {pack_with(R"({"name":"n","eq":[["x"]]})"), "invalid length 1, expected a tuple of size 2"},
      {pack_with(R"({"name":"n","eq":[["x",0,0]]})"), "trailing elements: expected a tuple of size 2"},
      {pack_with(R"({"name":"n","example":{"L":["2"]}})"), "invalid length 1, expected a tuple of size 2"},
      {pack_with(R"({"name":"n","outputs":[{"symbol":null}]})"), "invalid type: null, expected a string"},
      {pack_with(R"({"name":"n","target":5})"), "invalid type: number, expected a string or null"},
      {pack_with(R"({"name":"n","conditions":"x"})"), "invalid type: string, expected a sequence"},
      {pack_with(R"({"name":"n"})", R"({"short":5})"), "invalid type: number, expected a string or null"},
      {pack_with(R"(["n"])"), "invalid type: sequence, expected struct CapData"},
  };
  for (const auto& [text, error] : cases) {
    ModelPackRead read = read_model_pack_text(text);
    EXPECT_FALSE(read.ok) << text;
    EXPECT_EQ(read.error, error) << text;
    // Nothing read before the fault may remain: in the duplicate "id" case the first "id" was
    // already good, yet pack.id must be empty.
    EXPECT_TRUE(read.pack.caps.empty() && read.pack.explain.empty() && read.pack.id.empty()) << text;
  }
  // An empty text, a cut-off one, one with text after the closing brace and one that is not an
  // object. Only the presence of a message is checked here, not its wording.
  for (const char* text : {"", "{", R"({"id":"m","display":"M","caps":{}} x)", "[]"}) {
    ModelPackRead read = read_model_pack_text(text);
    EXPECT_FALSE(read.ok) << text;
    EXPECT_FALSE(read.error.empty()) << text;
  }
  // read_model_pack hands back just the pack, so a fault, here the missing "name", shows only as
  // an empty one.
  EXPECT_TRUE(read_model_pack(pack_with(R"({"purpose":"p"})")).caps.empty());
  // White space after the closing brace is accepted, unlike the "x" above.
  EXPECT_TRUE(read_model_pack_text(R"({"id":"m","display":"M","caps":{}}  )"
                                   "\n\t")
                  .ok);
}

TEST(BuiltInModelPack, IsReadOnceForTheBuiltInModelOnly) {
  EXPECT_EQ(model_pack("chemistry"), nullptr);
  // Differs from the real id only in its capital letter, so the lookup must respect case.
  EXPECT_EQ(model_pack("Mechanical_engineering"), nullptr);
  const ModelPack* pack = model_pack("mechanical_engineering");
  ASSERT_NE(pack, nullptr);
  // Compares addresses, not contents: a second call must return the same object and not a fresh
  // read.
  EXPECT_EQ(model_pack("mechanical_engineering"), pack);
  EXPECT_EQ(pack->id, "mechanical_engineering");
  EXPECT_EQ(pack->dist, "mechanical-engineering-morkat");
  EXPECT_EQ(pack->display, "Mechanical Engineering");
  EXPECT_EQ(pack->version, "1.0.3");
  EXPECT_EQ(std::string(BUILTIN_MODELS[0].id), "mechanical_engineering");
  EXPECT_EQ(&BUILTIN_MODELS[0].model(), &BUILTIN_MODELS[0].model());
}

TEST(BuiltInModelPack, HoldsEveryCapabilityWithItsFragment) {
  const ModelPack& pack = *model_pack("mechanical_engineering");
  // Reads the embedded text again through the function that reports errors, so a broken pack fails
  // with its reason.
  ASSERT_TRUE(read_model_pack_text(BUILTIN_MODELS[0].pack_json()).ok)
      << read_model_pack_text(BUILTIN_MODELS[0].pack_json()).error;
  // Compares counts only: a procedure added to the model without a capability in the pack, or the
  // reverse, fails here.
  EXPECT_EQ(pack.caps.size(), BUILTIN_MODELS[0].model().procedures.size());
  std::size_t without_cond_math = 0;
  for (const auto& [key, cap] : pack.caps) {
    EXPECT_EQ(cap.kind, "procedure") << key;
    EXPECT_FALSE(cap.target.has_value()) << key;
    EXPECT_TRUE(cap.math.has_value()) << key;
    // The bool adds 1 for each capability that has no condition formulas.
    without_cond_math += cap.cond_math.empty();
  }
  EXPECT_EQ(pack.explain.size(), pack.caps.size());  // every capability is explained
  // An exact count, which changes when a capability gains its first condition formula or loses its
  // last.
  EXPECT_EQ(without_cond_math, 26u);
}

}  // namespace model_pack_test
