// The words a model teaches its reader: read from the model's terms, tolerant of what is not
// the shape of words, and used by the reader's word tests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ask/load_kinds.h"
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
