// The words a model teaches its reader: read from the model's terms, tolerant of what is not
// the shape of words, and used by the reader's word tests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ask/load_kinds.h"
#include "ask/measure_words.h"
#include "ask/model_words.h"
#include "ask/reader_words.h"
#include "json/reader.h"

namespace mk::ask::model_words_cases {

using Words = std::vector<std::string>;

ModelWords words_of(std::string_view terms) {
  auto parsed = json::parse(terms);
  EXPECT_TRUE(parsed.ok()) << terms;
  return parsed.ok() ? read_model_words(*parsed) : ModelWords{};
}

TEST(ModelWords, SameThingGroups) {
  const ModelWords w = words_of(R"({"words": {"same": [["max", "maximum", "peak"], ["disk", "disc"], ["peak", "crest"]]}})");
  struct Case {
    const char* word;
    Words forms;
  };
  const Case cases[] = {
      {"max", {"max", "maximum", "peak"}},
      {"disc", {"disc", "disk"}},
      // a word of two groups stands for the words of both
      {"peak", {"peak", "max", "maximum", "crest"}},
      {"beam", {"beam"}},
      // an adverb stands for its adjective whatever the model says
      {"uniformly", {"uniformly", "uniform"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    EXPECT_EQ(word_forms(w, c.word), c.forms);
  }
  EXPECT_TRUE(has_word_form(w, WordSet{"maximum"}, "peak"));
  EXPECT_FALSE(has_word_form(w, WordSet{"maximum"}, "disc"));
}

// The words that say a load lies evenly along a length name the same thing, and with the words
// that say only that a load lies along one, they mark a stated total as spread over the span.
TEST(ModelWords, LoadWords) {
  const ModelWords w = words_of(R"({"words": {"loads": {"uniform": ["udl", "evenly"], "spread": ["distribution"]}}})");
  EXPECT_EQ(word_forms(w, "udl"), (Words{"udl", "evenly"}));
  EXPECT_EQ(word_forms(w, "distribution"), Words{"distribution"});
  const std::pair<std::vector<ContextWord>, bool> cases[] = {
      {{{"load", 1.0f}, {"udl", 1.0f}}, true},
      {{{"distribution", 0.5f}}, true},
      {{{"uniform", 1.0f}, {"load", 1.0f}}, false},  // not a word of this model
      {{}, false},
  };
  for (const auto& [context, spread] : cases) EXPECT_EQ(says_spread(w, context), spread);
}

ModelWords measure_model() {
  return words_of(R"({"words": {"measures": {
      "words": [["long", "length"], ["across", "outer", "diameter"], ["od", "outer", "diameter"], ["tooth", "teeth"]],
      "nouns": ["length", "diameter", "radius", "teeth"], "counts": ["tooth", "teeth"],
      "diameter": "diameter", "radius": "radius", "hollow": ["bore"]}}})");
}

std::vector<ContextWord> context(std::initializer_list<const char*> words) {
  std::vector<ContextWord> out;
  for (const char* w : words) out.push_back({w, 1.0f});
  return out;
}

TEST(ModelWords, MeasureWordsStandForTheirNouns) {
  const MeasureWords m = measure_model().measures;
  std::vector<ContextWord> said = context({"shaft", "across"});
  add_measure_nouns(m, said);
  std::vector<std::string> words;
  for (const ContextWord& w : said) words.push_back(w.word);
  EXPECT_EQ(words, (Words{"shaft", "across", "outer", "diameter"}));
  struct Case {
    std::initializer_list<const char*> written;
    SizeName size;
    bool measure;  // after the measure nouns are added
  };
  const Case cases[] = {
      {{"od"}, SizeName::Diameter, true},
      {{"across"}, SizeName::Diameter, true},
      {{"radius"}, SizeName::Radius, true},
      {{"radius", "diameter"}, SizeName::None, true},
      {{"long"}, SizeName::None, true},
      {{"shaft"}, SizeName::None, false},
      {{"tooth"}, SizeName::None, true},  // a count, though a measure the words name
  };
  for (const Case& c : cases) {
    std::vector<ContextWord> w = context(c.written);
    EXPECT_EQ(size_name(m, w), c.size) << *c.written.begin();
    add_measure_nouns(m, w);
    EXPECT_EQ(names_a_measure(m, w), c.measure) << *c.written.begin();
  }
  for (const char* size : {"long", "across", "length", "radius"}) EXPECT_TRUE(is_size_word(m, size)) << size;
  for (const char* other : {"tooth", "teeth", "shaft", "wide"}) EXPECT_FALSE(is_size_word(m, other)) << other;
  EXPECT_TRUE(names_the_void(m, context({"bore"})));
  EXPECT_FALSE(names_the_void(m, context({"od"})));
  InputSpec radius;
  radius.meaning = "outer radius";
  EXPECT_EQ(size_factor(m, SizeName::Diameter, radius), 0.5);
  EXPECT_EQ(size_factor(m, SizeName::Radius, radius), 1.0);
}

// A model without words, or with words of another shape, reads none of them: nothing fails.
TEST(ModelWords, MissingOrMalformedWordsAreNone) {
  const char* cases[] = {
      R"({})",
      R"([])",
      R"({"words": 3})",
      R"({"words": {"same": "max maximum"}})",
      R"({"words": {"same": [7, "max", {"a": 1}, [], [3, 4]]}})",
  };
  for (const char* terms : cases) {
    SCOPED_TRACE(terms);
    const ModelWords w = words_of(terms);
    EXPECT_EQ(word_forms(w, "max"), Words{"max"});
  }
  // Entries of the wrong kind inside a group are passed over; the rest of the group holds.
  EXPECT_EQ(word_forms(words_of(R"({"words": {"same": [["max", 1, "maximum"]]}})"), "max"), (Words{"max", "maximum"}));
}

}  // namespace mk::ask::model_words_cases
