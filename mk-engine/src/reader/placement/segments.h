#pragma once
// A member in two parts: a capability describes its inputs by the part they belong to ("length
// of part 1", "diameter of part 2"); a question names the part its values are said of ("the left
// part is 0.4 m long and 40 mm in diameter, the right one is 0.6 m long"). The first part runs
// from end A, the left end; the second to end B, the right end.
#include <cstddef>
#include <vector>

#include "pack/model.h"
#include "tokens/token.h"
#include "words/model_words.h"

namespace mk::ask {

// Per input of the procedure: 1 or 2 for an input said of that part, 0 for any other.
std::vector<int> input_segments(const SegmentWords& segments, const Procedure& procedure);

// Per token of the question: the part its sentence is speaking of there (1 or 2), from the words
// that name the part ("the left part", "segment 2", "the second portion") up to the next such
// words or the end of the sentence; 0 where no part is named.
std::vector<int> segment_scopes(const SegmentWords& segments, const std::vector<Token>& tokens);

// Whether the number at `at` is the number of a part ("part 1"), not a value.
bool numbers_a_segment(const SegmentWords& segments, const std::vector<Token>& tokens, std::size_t at);

// A part of a member named from `at` by a side or an order and a part's noun ("the right part",
// "the second segment", "right-hand portion") or by the noun and its number ("segment 2"): the
// part (counted from 1; any whole number the question writes, "segment 3" too) and how many
// tokens name it; none, 0 and 0.
struct PartNamed {
  int part = 0;
  std::size_t length = 0;
};
PartNamed part_named_at(const SegmentWords& segments, const std::vector<Token>& tokens, std::size_t at);
// 1 for the words that name the first part, 2 for the second, 0 for any other word; a side
// written with its hand ("right-hand") is the side.
int side_number(const SegmentWords& s, const Token& t);
// The whole number a part's number is written as ("segment 3"), or 0.
int written_part_number(const Token& t);

// Whether the token is a noun of a member's part ("part", "segment").
bool is_part_noun(const SegmentWords& segments, const Token& token);

}  // namespace mk::ask
