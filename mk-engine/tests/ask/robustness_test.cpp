// Any text, however odd, goes through the tokenizer, the readers, the matching and the search
// without a crash, a hang or an exception.
#include <gtest/gtest.h>

#include <random>

#include "ask/search.h"
#include "documented/documented_match.h"
#include "documented/read_form.h"
#include "json/reader.h"
#include "support/small_model.h"
#include "tokens/text_readers.h"
#include "words/words.h"

namespace mk::ask::robustness_cases {

// Joins whole pieces drawn at random until the text holds at least length bytes, so the last piece
// can carry it a few bytes over; length 0 gives the empty text.
std::string random_text(std::mt19937& rng, std::size_t length) {
  // No piece starts with a UTF-8 continuation byte, so the lone bytes ff and c3 stay malformed
  // whatever follows them.
  static const std::vector<std::string> pieces = {
      "[", "]", "(", ")", ",", " ", "-", "+", ".", "e", "E", "1", "9", "'", "^", "%", "\u00b0", "=", "kN", "mm",
      "\u03c3", "\u2264", "\u2212", "\u00a0", "\xff", "\xc3", "beam", "the", "_", ";", "\"", "m/s", "\u0130"};
  std::string out;
  while (out.size() < length) out += pieces[rng() % pieces.size()];
  return out;
}

TEST(Robustness, RandomTexts) {
  const QuestionIndex index = build_question_index(testing::beams_model());
  auto dq = read_form(*json::parse(R"({"q": "x = [1, 2], y = 5 kN", "outcome": "SOLVED", "key": "k",
      "inputs": {"a": 1, "y": "5 kN"}})"), Model{});
  ASSERT_TRUE(dq);
  // The fixed seed repeats the same texts on each run, so a failing round can be reproduced.
  std::mt19937 rng(7);
  for (int round = 0; round < 300; ++round) {
    const std::string text = random_text(rng, rng() % 300);
    const auto tokens = tokenize(text);
    ASSERT_LE(tokens.size(), kMaxTokens);
    (void)index_words(text);
    (void)search_index(index, text, 5);
    // These bounds become an iterator range for the matching below, which would be invalid with
    // start past end.
    const auto [start, end] = trim_question(tokens);
    ASSERT_LE(start, end);
    for (std::size_t p = 0; p < tokens.size(); ++p) (void)read_unit_after(tokens, p);
    for (const Token& t : tokens)
      if (t.kind == TokenKind::List) (void)read_list_value(t.text);
    (void)read_list_value(text);
    (void)match_documented_question(*dq, std::vector<Token>(tokens.begin() + start, tokens.begin() + end));
    // Only the question is random; read_form may accept or refuse the form, so its result is
    // dropped.
    json::Value form = json::Value::object();
    form.set("q", json::Value::string(text));
    form.set("outcome", json::Value::string("SOLVED"));
    form.set("key", json::Value::string("k"));
    form.set("inputs", *json::parse(R"({"a": 1, "b": "5 kN", "c": [1, 2], "d": "1, 2"})"));
    (void)read_form(form, Model{});
  }
}

TEST(Robustness, DeepAndLongTexts) {
  // The brackets balance here, so the refusal cannot come from a missing close, as it can in the
  // next check.
  EXPECT_FALSE(read_list_value(std::string(5000, '[') + std::string(5000, ']')));
  EXPECT_FALSE(read_list_value(std::string(5000, '[')));
  EXPECT_EQ(tokenize(std::string(5000, '[')).size(), kMaxTokens);
  EXPECT_EQ(tokenize(std::string(5000, '(')).size(), kMaxTokens);
  const QuestionIndex index = build_question_index(testing::beams_model());
  // Each word takes 61 bytes with its space, so the 200 characters the search reads hold three
  // whole words and 17 letters of the fourth.
  std::string long_words;
  for (int i = 0; i < 20; ++i) long_words += std::string(60, static_cast<char>('a' + i)) + " ";
  EXPECT_EQ(search_index(index, long_words, 60), "[]");
}

}  // namespace mk::ask::robustness_cases
