#include "render/figure_attributes.h"

#include <gtest/gtest.h>

#include <utility>

namespace figure_attributes_test {

using Case = std::pair<const char*, const char*>;

TEST(TwoDecimalText, TwoDecimalsWithoutTrailingZeros) {
  const std::pair<double, const char*> cases[] = {
      {12.5, "12.5"}, {100, "100"},   {-0.001, "-0"},       {0, "0"},          {-0.0, "-0"},
      {0.004, "0"},   {0.005, "0.01"}, {1.239, "1.24"},     {-100000, "-100000"}, {4520, "4520"},
      {1e15, "1000000000000000"},
  };
  for (const auto& [x, text] : cases) EXPECT_EQ(two_decimal_text(x), text) << x;
}

TEST(ClampNumbers, HoldsEveryNumberWithinTheLimit) {
  const Case cases[] = {
      {"0 0 520 340", "0 0 520 340"},
      {"100000", "100000"},
      {"100000.5", "100000"},
      {"-1e9", "-100000"},
      {"1e15,2e15", "100000,100000"},
      {"1e999", "0"},          // infinite
      {"-1e999 5", "0 5"},
      {"10-500000", "10-100000"},  // the sign ends the first number and stays as written
      {"3e-500", "3e-500"},    // reads as zero
      {"1.2.3 1e 1e+", "1.2.3 1e 1e+"},  // not numbers: left as they are
      {"translate(2e6)", "translate(100000)"},
      {"", ""},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(clamp_numbers(in), out) << in;
}

TEST(ClipPath, FarStraightLinesAreClippedToTheWindow) {
  const Case cases[] = {
      {"M0,0 L1e9,5", "M0,0 L4520,0"},                       // ends on the right edge
      {"M0,0 L-1e9,0 L0,100", "M0,0 L-4000,0 M-4000,100 L0,100"},  // leaves and comes back
      {"M1e9,0 L2e9,0", "M0,0"},                             // all outside on one side
      {"M1e9,0", "M0,0"},
      {"M10,10 L5000,10 L20,20", "M10,10 L4520,10 M4520,10.96 L20,20"},
      {"M 0 0 L 1e5 0", "M0,0 L4520,0"},
      {"L0,0 L1e6,0", "M0,0 L4520,0"},                       // a first line starts as a move
      {"M0,0 1e6,0", "M0,0 L4520,0"},                        // pairs after a move draw lines
      {"M0,0 L10,0 L1e6,0", "M0,0 L10,0 L4520,0"},            // the pen continues
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(clip_path(in), out) << in;
}

TEST(ClipPath, OtherPathsKeepTheirShapeOrOnlyClamp) {
  const Case cases[] = {
      {"M0,0 L3000,-3000", "M0,0 L3000,-3000"},               // near points: byte for byte
      {"M0 0C10 20 30 40 50 60Z", "M0 0C10 20 30 40 50 60Z"},  // curves within range
      {"M0,0 C500000,0 0,0 1,1", "M0,0 C100000,0 0,0 1,1"},    // curves are clamped, not clipped
      {"M0,0 L1e6", "M0,0 L100000"},                           // an odd count of numbers
      {"5 M0,0 L1e6,0", "5 M0,0 L100000,0"},                   // a number before any command
      {"M0,0 l1e6,0", "M0,0 l100000,0"},                       // relative commands
      {"M0,0 L1e999,0", "M0,0 L0,0"},                          // an infinite number
      {"M-1e-3,2e+3", "M-1e-3,2e+3"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(clip_path(in), out) << in;
}

TEST(BoundGeometry, RewritesGeometryAttributesAfterABlank) {
  const Case cases[] = {
      {R"(<rect x="1e9" y="-1e9" width="2e6" height="5"/>)", R"(<rect x="100000" y="-100000" width="100000" height="5"/>)"},
      {R"(<path d="M0,0 L1e9,5"/>)", R"(<path d="M0,0 L4520,0"/>)"},
      {R"(<polyline points="0,0 1e7,1"/>)", R"(<polyline points="0,0 100000,1"/>)"},
      {R"(<circle cx="1e15" cy="0" r="1e15"/>)", R"(<circle cx="100000" cy="0" r="100000"/>)"},
      {R"(<line x1="1e6" y1="0" x2="0" y2="-1e6"/>)", R"(<line x1="100000" y1="0" x2="0" y2="-100000"/>)"},
      {R"(<ellipse rx="1e6" ry="1e6"/>)", R"(<ellipse rx="100000" ry="100000"/>)"},
      // Not geometry, or not after a blank: left alone.
      {R"(<text font-size="1e9" data-x="1e9">1e9</text>)", R"(<text font-size="1e9" data-x="1e9">1e9</text>)"},
      {R"(<rect id="a"width="1e9"/>)", R"(<rect id="a"width="1e9"/>)"},
      {R"(width="1e9")", R"(width="1e9")"},                       // a name at the very start
      {"<rect\twidth=\"1e9\"/>", "<rect\twidth=\"1e9\"/>"},
      {R"(<rect width="1e9)", R"(<rect width="1e9)"},            // no closing quote
      {R"(<rect width = "1e9"/>)", R"(<rect width = "1e9"/>)"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(bound_geometry(in), out) << in;
}

TEST(DarkGreys, EveryOccurrenceOfTheTextColoursAndTheGuideGrey) {
  EXPECT_EQ(dark_greys(".a{fill:#55525f}.b{fill:#4a4756}.v{fill:#06553a}.c{fill:#8a879455}<t fill=\"#55525f\"/>"),
            ".a{fill:#c4c1cf}.b{fill:#c4c1cf}.v{fill:#4fe0a8}.c{fill:#a19eac55}<t fill=\"#c4c1cf\"/>");
  EXPECT_EQ(dark_greys("#55525F #000000"), "#55525F #000000");  // exact text only
}

}  // namespace figure_attributes_test
