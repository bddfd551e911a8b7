/*
 * Checks that well_formed, which other tests use on drawn figures, refuses unclosed or mismatched
 * tags, repeated or unquoted attributes, and a bare & or <.
 */
#include <gtest/gtest.h>

#include "support/svg_checks.h"

namespace mk::figures::testing {
namespace {

TEST(WellFormedCheck, CatchesBrokenMarkup) {
  EXPECT_TRUE(well_formed("<g a=\"1\"><text x=\"2\">a &amp; b</text></g><rect/>"));
  for (const char* bad : {"<g>", "<g></h>", "<text a=\"1\" a=\"2\"/>", "<text a=\"1\"\" rotate(-90)\"/>",
                          "<text>a & b</text>", "<text a=\"<\"/>", "<a b=1/>"})
    EXPECT_FALSE(well_formed(bad)) << bad;
}

}  // namespace
}  // namespace mk::figures::testing
