#include <gtest/gtest.h>

#include <string>

#include "tokens/spelled_values.h"
#include "tokens/token.h"

namespace mk::ask::worded_numbers_cases {

// The tokens' texts joined by "|", a number token marked "#".
std::string written(const std::vector<Token>& tokens) {
  std::string out;
  for (const Token& t : tokens) {
    if (!out.empty()) out += '|';
    if (t.kind == TokenKind::Number) out += '#';
    out += t.text;
  }
  return out;
}

TEST(WithWordedNumbers, ReadsANumberInWordsOnlyWhereItIsPlainlyAValue) {
  const std::pair<const char*, const char*> cases[] = {
      // before a unit, a "%" or "per cent"
      {"P = five kilonewtons", "P|=|#5|kilonewtons"},
      {"two hundred and fifty mm", "#250|mm"},
      {"one and a half metres long", "#1.5|metres|long"},
      {"minus forty MPa", "#-40|MPa"},
      {"twenty-five kN m", "#25|kN|m"},
      {"ten %", "#10|%"},
      {"ninety-five per cent", "#95|%"},
      {"at 95 percent", "at|#95|%"},
      {"at 95 per cent reliability", "at|#95|%|reliability"},
      // listed before one that is read
      {"four, six and five metres", "#4|,|#6|and|#5|metres"},
      {"one hundred and two hundred mm", "#100|and|#200|mm"},
      {"ten, 20 and 30 kN", "#10|,|#20|and|#30|kN"},
      // joined to its unit by a hyphen
      {"a three-metre beam", "a|#3|metre|beam"},
      {"a five-kilonewton load", "a|#5|kilonewton|load"},
      {"a twenty-five-mm bolt", "a|#25|mm|bolt"},
      {"a four-bar linkage", "a|four-bar|linkage"},
      // joined to a count word: as "18-tooth" is written
      {"an eighteen-tooth pinion", "an|#18|-|tooth|pinion"},
      {"a fifty-four-tooth gear", "a|#54|-|tooth|gear"},
      // against a symbol, alone
      {"n = three, L = 2 m", "n|=|#3|,|L|=|#2|m"},
      {"v0 = zero.", "v0|=|#0|."},
      // words that describe, not values
      {"one end fixed", "one|end|fixed"},
      {"two bolts", "two|bolts"},
      {"a two-span beam", "a|two-span|beam"},
      {"the three-moment equation", "the|three-moment|equation"},
      {"a four bar linkage", "a|four|bar|linkage"},
      {"two degrees of freedom", "two|degrees|of|freedom"},
      {"the two second moments", "the|two|second|moments"},
      {"n = three bolts", "n|=|three|bolts"},
      {"per cent", "per|cent"},
      {"four hundred microstrain", "four|hundred|microstrain"},  // a measure only some capabilities take
      // a range is no one value
      {"five or six kN", "five|or|six|kN"},
      {"from 5 to ten mm", "from|#5|to|ten|mm"},
      // "twenty-something" reads no number; its unit stays for the fit to report
      {"twenty-something kN", "twenty-something|kN"},
  };
  const WordSet count_words{"tooth", "teeth"};
  for (const auto& [text, expected] : cases)
    EXPECT_EQ(written(with_worded_numbers(tokenize(text), count_words)), expected) << text;
}

}  // namespace mk::ask::worded_numbers_cases
