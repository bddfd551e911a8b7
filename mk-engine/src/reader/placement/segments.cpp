/*
 * Finds which of a member's two parts a text speaks of, by a side or order word before a part noun
 * or by a number after it. One path reads the meanings of a procedure's inputs, the other walks
 * the question's tokens and carries the last part named forward. Both give a vector parallel to
 * what they read, with 0 for no part.
 */
#include "placement/segments.h"

#include <string>

#include "placement/fit_stage.h"
#include "tokens/text_readers.h"
#include "words/words.h"

namespace mk::ask {
namespace {

bool is_segment_noun(const SegmentWords& s, const Token& t) {
  return t.kind == TokenKind::Word && s.nouns.contains(fold_word(bare_lower(t)));
}

// Compares exactly, so 1.5 or 3 gives 0 and names no part here.
int part_number(const Token& t) {
  if (t.kind != TokenKind::Number) return 0;
  return t.number == 1.0 ? 1 : t.number == 2.0 ? 2 : 0;
}

// A comma is not among the marks, so a part named before one still holds after it.
bool closes_a_sentence(const Token& t) {
  return t.kind == TokenKind::Symbol && (t.text == "." || t.text == ";" || t.text == "?" || t.text == "!");
}

}  // namespace

int side_number(const SegmentWords& s, const Token& t) {
  if (t.kind != TokenKind::Word) return 0;
  std::string_view side = t.lower;
  if (side.find('-') != std::string_view::npos) {  // most words are one piece
    const std::vector<std::string_view> pieces = split_pieces(t.lower, '-');
    if (!pieces.empty()) side = pieces.front();
  }
  if (s.first.contains(side)) return 1;
  if (s.second.contains(side)) return 2;
  return 0;
}

int written_part_number(const Token& t) {
  // Digits only, so "2.0" and "-1" are refused; the upper bound also keeps the cast to int in
  // range.
  if (t.kind != TokenKind::Number || t.text.empty() || t.text.find_first_not_of("0123456789") != std::string::npos ||
      t.number < 1.0 || t.number > 99.0)
    return 0;
  return static_cast<int>(t.number);
}


std::vector<int> input_segments(const SegmentWords& s, const Procedure& procedure) {
  std::vector<int> out;
  out.reserve(procedure.inputs.size());
  const std::string numbered = s.meaning_noun + " ";
  for (const InputSpec& in : procedure.inputs) {
    // A plain substring test spares tokenizing meanings that cannot number a part.
    if (s.meaning_noun.empty() || in.meaning.find(numbered) == std::string::npos) {
      out.push_back(0);
      continue;
    }
    const std::vector<Token> t = tokenize(in.meaning);
    int part = 0;
    for (std::size_t i = 0; i + 1 < t.size() && part == 0; ++i)
      if (t[i].lower == s.meaning_noun) part = part_number(t[i + 1]);
    out.push_back(part);
  }
  return out;
}

std::vector<int> segment_scopes(const SegmentWords& s, const std::vector<Token>& tokens) {
  std::vector<int> at(tokens.size(), 0);
  int current = 0;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    const Token& t = tokens[i];
    const int side = side_number(s, t);
    // The mark itself already gets 0. Looking one token ahead puts the naming words in their own
    // scope: in "segment 2 is", all three tokens get 2.
    if (closes_a_sentence(t))
      current = 0;
    else if (side != 0 && i + 1 < tokens.size() && is_segment_noun(s, tokens[i + 1]))
      current = side;
    else if (numbers_a_segment(s, tokens, i + 1))
      current = part_number(tokens[i + 1]);
    at[i] = current;
  }
  return at;
}

bool numbers_a_segment(const SegmentWords& s, const std::vector<Token>& tokens, std::size_t at) {
  // "a segment 2 m long" sizes a segment: the number of a part has no unit
  return at > 0 && at < tokens.size() && is_segment_noun(s, tokens[at - 1]) && part_number(tokens[at]) &&
         tokens[at].space_before && !read_unit_after(tokens, at);
}

bool is_part_noun(const SegmentWords& s, const Token& t) { return is_segment_noun(s, t); }

PartNamed part_named_at(const SegmentWords& s, const std::vector<Token>& tokens, std::size_t at) {
  if (at + 1 >= tokens.size()) return {};
  if (const int side = side_number(s, tokens[at]); side != 0 && is_segment_noun(s, tokens[at + 1])) return {side, 2};
  // Unlike part_number, this takes "segment 3" as well, so callers may get a part above 2.
  if (is_segment_noun(s, tokens[at]) && tokens[at + 1].space_before && !read_unit_after(tokens, at + 1))
    if (const int number = written_part_number(tokens[at + 1]); number != 0) return {number, 2};
  return {};
}

const std::vector<int>& question_segment_scopes(const FitState& s) {
  std::optional<std::vector<int>>& scopes = s.subject.phrases.segment_scopes;
  // Filled on the first call and kept, so the tokens must not change afterwards.
  if (!scopes) scopes = segment_scopes(s.subject.index.words.segments, s.subject.tokens);
  return *scopes;
}

}  // namespace mk::ask
