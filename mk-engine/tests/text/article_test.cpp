/*
 * Checks that with_article chooses "a" or "an" by the noun's opening sound, not its first letter:
 * "unit vector" and "one-way clutch" take "a" though they begin with vowels. The noun's own
 * capitals stay, and an empty noun still gives "a " with its blank.
 */
#include <gtest/gtest.h>

#include <string>

#include "text/article.h"

namespace mk::text {
namespace {

TEST(WithArticle, AgreesWithTheSoundTheNounBeginsWith) {
  const std::pair<const char*, const char*> rows[] = {
      {"elastic modulus", "an elastic modulus"},
      {"angle", "an angle"},
      {"integer", "an integer"},
      {"edges input", "an edges input"},
      {"over-run", "an over-run"},
      {"Upper bound", "an Upper bound"},
      {"length", "a length"},
      {"second moment of area", "a second moment of area"},
      {"vector", "a vector"},
      {"unit vector", "a unit vector"},
      {"user value", "a user value"},
      {"one-way clutch", "a one-way clutch"},
      {"Euler load", "an Euler load"},
      {"", "a "},
  };
  for (const auto& [noun, written] : rows) EXPECT_EQ(with_article(noun), written) << noun;
}

}  // namespace
}  // namespace mk::text
