// The words a model teaches its reader: read from the model's terms, tolerant of what is not
// the shape of words, and used by the reader's word tests.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "json/reader.h"
#include "phrases/measure_words.h"
#include "placement/choice_words.h"
#include "placement/load_kinds.h"
#include "placement/member_ends.h"
#include "placement/positions.h"
#include "placement/segments.h"
#include "placement/stated_zeros.h"
#include "words/model_words.h"
#include "words/reader_words.h"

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
  const ModelWords w = words_of(R"({"words": {"loads": {"uniform_words": ["udl", "evenly"], "spread_words": ["distribution"]}}})");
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
      "measure_words": [["long", "length"], ["across", "outer", "diameter"], ["od", "outer", "diameter"], ["tooth", "teeth"]],
      "nouns": ["length", "diameter", "radius", "teeth"], "counts": ["tooth", "teeth"],
      "diameter_noun": "diameter", "radius_noun": "radius", "hollow_words": ["bore"]}}})");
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

// The sides a model names decide how a point the question measures from stands to an input's own:
// the same point, the other end of the span, or another point.
TEST(ModelWords, PointsAndTheirSides) {
  const ModelWords w = words_of(R"({"words": {"points": {
      "sides": {"near": ["near", "home"], "far": ["far"], "up": ["upright"], "flat": ["flat"]},
      "labels": ["near", "far"], "opposite": [["near", "far"], ["up", "flat"]], "axes": ["up", "flat"],
      "generic": ["end"], "heads": ["end"], "beside": ["near"]}}})");
  const PointWords& p = w.points;
  EXPECT_EQ(end_label(p, "home"), "A");
  EXPECT_EQ(end_label(p, "far"), "B");
  EXPECT_EQ(end_label(p, "upright"), "");
  EXPECT_EQ(p.side_of("a"), p.side_of("near"));  // the label A in lower case
  EXPECT_EQ(p.opposite_of(p.side_of("near")), p.side_of("far"));
  EXPECT_EQ(p.opposite_of(p.side_of("far") | p.side_of("flat")), p.side_of("near") | p.side_of("upright"));
  InputSpec from_near;
  from_near.symbol = "a";
  from_near.meaning = "distance of the load from the near end";
  struct Case {
    const char* question;
    std::size_t value;  // the number's token
    std::optional<PointRelation> relation;
  };
  const Case cases[] = {
      {"load 2 m from the home end", 1, PointRelation::Same},
      {"load 2 m from the far end", 1, PointRelation::Opposite},
      {"load 2 m from end B", 1, PointRelation::Opposite},
      {"load 2 m from the wall", 1, PointRelation::Other},
      {"load 2 m long", 1, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.question);
    const auto point = question_point(p, tokenize(c.question), c.value, 1);
    ASSERT_EQ(point.has_value(), c.relation.has_value());
    if (point) {
      EXPECT_EQ(point_relation(p, *point, from_near), *c.relation);
    }
  }
}

// A choice of end conditions said in the model's words for the conditions and the ends.
TEST(ModelWords, EndConditionsSaidInWords) {
  const ModelWords w = words_of(R"({"words": {"member_ends": {
      "conditions": {"rigid": ["rigid", "welded"], "loose": ["loose"]},
      "nouns": ["end", "root"], "both_after": ["ends"], "both_noun": ["ends"],
      "members": [["bracket", "rigid", "loose"]], "choices": [["standard", "loose", "loose"]]}}})");
  InputSpec ends;
  ends.type = "choice";
  ends.choices = {"rigid-loose", "loose-loose", "rigid-rigid"};
  InputSpec named = ends;
  named.choices = {"standard", "rigid-loose"};
  const std::pair<const char*, const char*> cases[] = {
      {"welded at the root and loose at the other", "rigid-loose"},
      {"a bracket", "rigid-loose"},
      {"loose at both ends", "loose-loose"},
      {"rigid ends", "rigid-rigid"},
      {"fixed at both ends", "-"},  // not a word of this model
      {"rigid", "-"},               // said of no end
  };
  for (const auto& [question, choice] : cases) {
    SCOPED_TRACE(question);
    const auto words = question_words(tokenize(question));
    EXPECT_EQ(choice_said_otherwise(w, ends, words).value_or("-"), choice);
  }
  EXPECT_EQ(choice_said_otherwise(w, named, question_words(tokenize("loose at both ends"))).value_or("-"), "standard");
}

// The ends of a member, as a question or a capability's name says them in the model's words: by
// the conditions said of both ends, else by the one member named, when it has the end said.
TEST(ModelWords, AMembersEndsSaidInWords) {
  const ModelWords w = words_of(R"({"words": {"member_ends": {
      "conditions": {"rigid": ["rigid", "welded"], "loose": ["loose"], "slack": ["slack"]},
      "nouns": ["end", "root"], "both_after": ["ends"], "both_noun": ["ends"],
      "members": [["bracket", "rigid", "loose"]],
      "choices": [["braced bracket", "rigid", "slack"], ["braced", "rigid", "slack"]]}}})");
  using Ends = std::optional<std::pair<int, int>>;
  const std::pair<const char*, Ends> cases[] = {
      {"welded at the root and loose at the other", std::pair{1, 2}},
      {"rigid ends, and a rigid end at the left", std::pair{1, 1}},  // said again, still both ends
      {"a rigid-rigid beam", std::pair{1, 1}},                       // two conditions side by side
      {"a slack-rigid beam", std::pair{1, 3}},
      {"a bracket", std::pair{1, 2}},
      {"a bracket loaded at its loose end", std::pair{1, 2}},
      {"a braced bracket", std::pair{1, 3}},  // the longer name, not the member in it
      {"a braced bracket at its rigid end", std::pair{1, 3}},
      {"a bracket braced at its loose end", std::nullopt},  // a bracket, and braced: which is not said
      {"a bracket at its slack end", std::nullopt},  // the bracket has no slack end
      {"a bracket and a braced bracket", std::nullopt},
      {"rigid at the root, loose at one end and slack at the other", std::nullopt},
      {"a beam", std::nullopt},
  };
  for (const auto& [question, ends] : cases) {
    SCOPED_TRACE(question);
    EXPECT_EQ(member_ends(w.ends, question_words(tokenize(question))), ends);
  }
  EXPECT_EQ(w.ends.condition_names, (Words{"rigid", "loose", "slack"}));
  // a choice named by a member is not the one a longer name holding it says
  InputSpec ends;
  ends.type = "choice";
  ends.choices = {"bracket", "rigid-slack"};
  EXPECT_EQ(choice_said_otherwise(w, ends, question_words(tokenize("a braced bracket"))).value_or("-"), "rigid-slack");
  EXPECT_EQ(choice_said_otherwise(w, ends, question_words(tokenize("a bracket"))).value_or("-"), "bracket");
}

// The parts of a member, named in the model's words.
TEST(ModelWords, PartsOfAMember) {
  const ModelWords w = words_of(R"({"words": {"segments": {
      "nouns": ["piece"], "first_words": ["near"], "second_words": ["far"], "meaning_noun": "piece"}}})");
  Procedure p;
  for (const char* meaning : {"length of piece 1", "length of piece 2", "load"}) {
    InputSpec in;
    in.meaning = meaning;
    p.inputs.push_back(in);
  }
  EXPECT_EQ(input_segments(w.segments, p), (std::vector<int>{1, 2, 0}));
  EXPECT_EQ(segment_scopes(w.segments, tokenize("the near piece is 2 m. the far piece is 3 m")),
            (std::vector<int>{0, 1, 1, 1, 1, 1, 0, 0, 2, 2, 2, 2, 2}));
  EXPECT_EQ(segment_scopes(w.segments, tokenize("the left part is 2 m")), (std::vector<int>(6, 0)));
  EXPECT_TRUE(numbers_a_segment(w.segments, tokenize("piece 2 is 3 m long"), 1));
  EXPECT_FALSE(numbers_a_segment(w.segments, tokenize("piece 2 m long"), 1));
}

// Each phrase of the stated zeros stands under its first word, in the order of the zeros; the
// longest phrase said at a place is taken, the first zero's of two of one length.
TEST(ModelWords, StatedZerosByTheirFirstWords) {
  const ModelWords w = words_of(R"({"words": {"stated_zeros": [
      ["mean stress", "no mean stress", "fully reversed", "no mean"],
      ["mean torque", "no mean torque", "fully reversed torque", "no mean"],
      ["alone"]]}})");
  ASSERT_EQ(w.stated_zeros.size(), 2u);
  using Places = std::vector<std::pair<std::size_t, std::size_t>>;
  const auto places = [&](std::string_view first) {
    Places out;
    if (const auto it = w.zero_phrases_by_first_word.find(first); it != w.zero_phrases_by_first_word.end())
      for (const ZeroPhrase& z : it->second) out.emplace_back(z.zero, z.phrase);
    return out;
  };
  EXPECT_EQ(places("no"), (Places{{0, 0}, {0, 2}, {1, 0}, {1, 2}}));
  EXPECT_EQ(places("fully"), (Places{{0, 1}, {1, 1}}));
  EXPECT_EQ(places("mean"), Places{});
  EXPECT_EQ(w.zero_phrases_by_first_word.size(), 2u);
  const auto left = [&](std::string_view question) {
    std::string out;
    for (const Token& t : without_stated_zeros(w, tokenize(question))) out += (out.empty() ? "" : " ") + t.text;
    return out;
  };
  EXPECT_EQ(left("fully reversed torque of 5 N"), "of 5 N");
  EXPECT_EQ(left("no mean torque and no mean"), "and");
  EXPECT_EQ(left("fully reversed at 20 MPa"), "at 20 MPa");
  EXPECT_EQ(stated_zero_words(w, tokenize("no mean at all")), (WordSet{"no", "mean"}));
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
