#include "text/pieces.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace mk::text::pieces_cases {

using Pieces = std::vector<std::string_view>;

// Every mark cuts, so the count of pieces is one more than the marks: the empty pieces at the
// ends and between two marks are kept by cut_at and left out by split_pieces, and by pieces_of,
// which reads the same pieces one at a time.
TEST(Pieces, CutAtKeepsEmptyPiecesSplitLeavesThemOut) {
  struct Case {
    std::string_view text;
    char mark;
    Pieces cut;
    Pieces split;
  };
  const Case cases[] = {
      {"newton-metre", '-', {"newton", "metre"}, {"newton", "metre"}},
      {"kN", '-', {"kN"}, {"kN"}},
      {"", '-', {""}, {}},
      {"-", '-', {"", ""}, {}},
      {"a--b", '-', {"a", "", "b"}, {"a", "b"}},
      {"-lead and trail-", '-', {"", "lead and trail", ""}, {"lead and trail"}},
      {"fill:#000;stroke:none;", ';', {"fill:#000", "stroke:none", ""}, {"fill:#000", "stroke:none"}},
      {"sigma_x", '-', {"sigma_x"}, {"sigma_x"}},
      {"\u03c3-\u03c4", '-', {"\u03c3", "\u03c4"}, {"\u03c3", "\u03c4"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(cut_at(c.text, c.mark), c.cut) << c.text;
    EXPECT_EQ(split_pieces(c.text, c.mark), c.split) << c.text;
    Pieces read;
    for (std::string_view piece : pieces_of(c.text, c.mark)) read.push_back(piece);
    EXPECT_EQ(read, c.split) << c.text;
  }
}

}  // namespace mk::text::pieces_cases
