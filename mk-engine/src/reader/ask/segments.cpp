/*
 * Tells which of two parts a text speaks of, as 1 or 2, with 0 for neither. One function reads
 * this from the meanings of a procedure's inputs, the other from the tokens of a question, and
 * both return a list parallel to what they read, so the numbers can be compared directly.
 */
#include "ask/segments.h"

#include <array>
#include <string_view>

#include "ask/text_readers.h"
#include "ask/words.h"

namespace mk::ask {
namespace {

constexpr std::array<std::string_view, 4> SEGMENT_NOUNS = {"part", "segment", "portion", "section"};

bool is_segment_noun(const Token& t) {
  return t.kind == TokenKind::Word && in_word_list(fold_word(bare_lower(t)), SEGMENT_NOUNS);
}

// 1 for the words that name the first part, 2 for the second, 0 for any other word.
int side_number(const Token& t) {
  if (t.kind != TokenKind::Word) return 0;
  if (t.lower == "left" || t.lower == "first" || t.lower == "1st") return 1;
  if (t.lower == "right" || t.lower == "second" || t.lower == "2nd") return 2;
  return 0;
}

// The comparison is exact: 1.5 or 3 gives 0.
int part_number(const Token& t) {
  if (t.kind != TokenKind::Number) return 0;
  return t.number == 1.0 ? 1 : t.number == 2.0 ? 2 : 0;
}

bool ends_sentence(const Token& t) {
  return t.kind == TokenKind::Symbol && (t.text == "." || t.text == ";" || t.text == "?" || t.text == "!");
}

}  // namespace

std::vector<int> input_segments(const Procedure& procedure) {
  std::vector<int> out;
  out.reserve(procedure.inputs.size());
  for (const InputSpec& in : procedure.inputs) {
    // A cheap test that spares tokenizing meanings that name no part.
    if (in.meaning.find("part ") == std::string::npos) {
      out.push_back(0);
      continue;
    }
    const std::vector<Token> t = tokenize(in.meaning);
    int part = 0;
    // Goes on until a "part" is followed by 1 or 2.
    for (std::size_t i = 0; i + 1 < t.size() && part == 0; ++i)
      if (t[i].lower == "part") part = part_number(t[i + 1]);
    out.push_back(part);
  }
  return out;
}

// A scope lasts until another part is named or the sentence ends. In "left part 2 m, right part 3
// m" the tokens up to the comma get 1 and those from "right" on get 2; the lengths have units, so
// they number no part.
std::vector<int> segment_scopes(const std::vector<Token>& tokens) {
  std::vector<int> at(tokens.size(), 0);
  int current = 0;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    const Token& t = tokens[i];
    const bool next_is_noun = i + 1 < tokens.size() && is_segment_noun(tokens[i + 1]);
    if (ends_sentence(t))
      current = 0;
    else if (side_number(t) && next_is_noun)
      current = side_number(t);
    else if (numbers_a_segment(tokens, i + 1))
      current = part_number(tokens[i + 1]);
    at[i] = current;
  }
  return at;
}

bool numbers_a_segment(const std::vector<Token>& tokens, std::size_t at) {
  // "a segment 2 m long" sizes a segment: the number of a part has no unit
  return at > 0 && at < tokens.size() && is_segment_noun(tokens[at - 1]) && part_number(tokens[at]) &&
         tokens[at].space_before && !read_unit_after(tokens, at);
}

}  // namespace mk::ask
