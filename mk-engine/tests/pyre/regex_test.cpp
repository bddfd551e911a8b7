// Patterns and matches as runtime values: the cache, positions in characters, groups,
// splitting and substitution, and the methods that method calls reach.
#include <gtest/gtest.h>

#include "py/text.h"
#include "py/methods.h"
#include "pyre/methods.h"
#include "pyre/regex.h"
#include "support/method_rows.h"
#include "support/repr_of.h"

namespace py::regex_cases {

namespace {

// A failed compilation is recorded along with its error text, and a default Value is returned, so
// the calling test carries on with its remaining checks.
Value compile(const char* text, int64_t flags = 0) {
  auto r = re_compile(text, flags);
  EXPECT_TRUE(r.ok()) << text << ": " << (r.ok() ? "" : r.error().debug_text());
  return r.ok() ? r.value() : Value();
}

using mk::test_support::repr_of;

// Renders the result or the error as one string, so that tables can list both in the same column.
std::string call(const Value& pattern, const char* name, std::vector<Value> args) {
  return repr_of(call_pattern_method(pattern, name, args));
}

// The counterpart for match objects; span_of relies on it to read the positions back through the
// public method.
std::string on_match(const Value& match, const char* name, std::vector<Value> args) {
  return repr_of(call_match_method(match, name, args));
}

// The span of a match as "(start, end)", or "None".
std::string span_of(const PyResult& r) {
  // The order of the checks matters: value() is meant for a successful result, and None has no
  // span method to call.
  if (!r.ok()) return r.error().debug_text();
  if (r.value().is_none()) return "None";
  return on_match(r.value(), "span", {});
}

}  // namespace

TEST(ReCompile, CacheSharesTheRecordPerTextAndFlags) {
  // shared() identifies the underlying record, so equal pointers show that a cached record was
  // reused and not merely that an equal one was built. The flags belong to the key: the same text
  // with flag 2 gets its own record.
  Value a = compile("a+b"), b = compile("a+b"), c = compile("a+b", 2);
  EXPECT_EQ(a.shared(), b.shared());
  EXPECT_NE(a.shared(), c.shared());
  EXPECT_EQ(compile("a+b").shared(), a.shared());
}

TEST(ReCompile, Errors) {
  // Rejected flags surface as Unsupported, while a malformed pattern becomes an Other error whose
  // message starts with "re.error: ".
  struct Case {
    const char* text;
    int64_t flags;
    const char* error;
  } cases[] = {
      {"a", 1, "Unsupported(\"re flags 1\")"},
      {"a", 32, "Unsupported(\"re flags 32\")"},
      {"a", 128, "Unsupported(\"re flags 128\")"},
      {"a\\", 0, "Other(\"re.error: bad escape (end of pattern)\")"},
      {"(", 0, "Other(\"re.error: missing closing parenthesis\")"},
  };
  for (const auto& c : cases) {
    // A failure is not cached: the second call fails the same way.
    EXPECT_EQ(repr_of(re_compile(c.text, c.flags)), c.error);
    EXPECT_EQ(repr_of(re_compile(c.text, c.flags)), c.error);
  }
}

TEST(ReCompile, FlagsApply) {
  // Flag 64 drops the blanks and the comment up to its line break, leaving "ab$". Flag 2 lets that
  // match "AB", and flag 8 lets "$" match before the second line break, hence (2, 4).
  Value p = compile("a b # letters\n$", 2 | 8 | 64);
  EXPECT_EQ(span_of(pattern_search(p, Value("x\nAB\ny"))), "(2, 4)");
  // Flag 16 lets the dot match a line break.
  EXPECT_EQ(span_of(pattern_search(compile("a.b", 16), Value("a\nb"))), "(0, 3)");
  // The repr shows the pattern text as it was given, comment included and with the line break
  // escaped; the flags do not appear in it.
  EXPECT_EQ(value_repr(p), "re.compile('a b # letters\\n$')");
}

TEST(ReCompile, DollarAndEndAnchor) {
  Value dollar = compile("a$");
  EXPECT_EQ(span_of(pattern_search(dollar, Value("a"))), "(0, 1)");
  EXPECT_EQ(span_of(pattern_search(dollar, Value("a\n"))), "(0, 1)");
  EXPECT_EQ(span_of(pattern_search(dollar, Value("a\n\n"))), "None");
  // The multi-line flag makes the position before the first of the two line breaks count, which
  // the unflagged "$" in the row above rejects.
  EXPECT_EQ(span_of(pattern_search(compile("a$", 8), Value("a\n\n"))), "(0, 1)");
  EXPECT_EQ(span_of(pattern_search(compile("a\\Z"), Value("a\n"))), "None");
  EXPECT_EQ(span_of(pattern_search(compile("a\\Z"), Value("ba"))), "(1, 2)");
}

TEST(PatternMatching, PositionsCountCharacters) {
  // Both pos and the reported spans count characters: the "1" in "é1" is at byte 2 but gives (1,
  // 2). A pos outside the text is clamped, so -5 acts as 0 and 99 as the length. Starting later
  // does not move the start of the text, so "^b" and "\\Ab" fail at 1, while "(?m)^b" succeeds
  // after a real line break. For "a|ab" in Full mode the engine has to go back from the first
  // alternative to the second to cover the whole text.
  struct Case {
    const char* pattern;
    const char* text;
    int64_t pos;
    MatchMode mode;
    const char* span;
  } cases[] = {
      {"\\d", "é1", 0, MatchMode::Search, "(1, 2)"},
      {"b", "€ab", 0, MatchMode::Search, "(2, 3)"},
      {"b", "ab", 1, MatchMode::Match, "(1, 2)"},
      {"b", "ab", 0, MatchMode::Match, "None"},
      {"b", "abb", 2, MatchMode::Search, "(2, 3)"},
      {"^b", "ab", 1, MatchMode::Match, "None"},
      {"\\Ab", "ab", 1, MatchMode::Search, "None"},
      {"(?m)^b", "a\nb", 1, MatchMode::Search, "(2, 3)"},
      {"b", "abc", 2, MatchMode::Match, "None"},
      {"a", "abc", -5, MatchMode::Match, "(0, 1)"},
      {"$", "abc", 99, MatchMode::Search, "(3, 3)"},
      {"", "aéc", 99, MatchMode::Match, "(3, 3)"},
      {"a+", "aab", 0, MatchMode::Full, "None"},
      {"a+", "aa", 0, MatchMode::Full, "(0, 2)"},
      {"a+", "baa", 1, MatchMode::Full, "(1, 3)"},
      {"a+", "bbaa", 1, MatchMode::Full, "None"},
      {"a|ab", "ab", 0, MatchMode::Full, "(0, 2)"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(span_of(pattern_match_at(compile(c.pattern), Value(c.text), c.pos, c.mode)), c.span)
        << c.pattern << " on " << c.text << " at " << c.pos;
}

TEST(PatternMatching, RunawayMatchIsAnReError) {
  auto r = pattern_search(compile("(a+)+(?:b|c)"), Value(std::string(40, 'a')));
  // The checks below read r.error(), so a success must end the test here.
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.error().kind, ErrorKind::Other);
  // rfind with start position 0 can match just at the front, which makes this a prefix test. The
  // rest of the message comes from the engine and is left open.
  EXPECT_EQ(r.error().message.rfind("re.error: ", 0), 0u) << r.error().message;
}

TEST(MatchMethods, GroupsAndPositions) {
  // The word "é" is followed by a blank and not by "!", so the match starts at "ab". In characters
  // it covers 2 to 5, although "é" takes two bytes. Group 2 takes no part, which sets up the rows
  // for an unset group.
  Value m = pattern_search(compile("(?P<word>\\w+)(x)?(!)"), Value("é ab!")).value();
  // An unset group yields None from group(), the default from groups(), and -1 for its positions.
  // A group index must be a real integer in range or a known name: true and 1.0 are refused with
  // an index error instead of being converted to 1. One bad index among several fails the whole
  // call. The second argument to groups() has no effect.
  const mk::test_support::MethodCall cases[] = {
      {"group", {}, "'ab!'"},
      {"group", {Value(1)}, "'ab'"},
      {"group", {Value("word")}, "'ab'"},
      {"group", {Value(2)}, "None"},
      {"group", {Value(0), Value(2), Value("word")}, "('ab!', None, 'ab')"},
      {"group", {Value(4)}, "Index"},
      {"group", {Value(5)}, "Index"},
      {"group", {Value(-1)}, "Index"},
      {"group", {Value(true)}, "Index"},
      {"group", {Value("nope")}, "Index"},
      {"group", {Value(1.0)}, "Index"},
      {"group", {Value(1), Value(9)}, "Index"},
      {"groups", {}, "('ab', None, '!')"},
      {"groups", {Value("-"), Value(1)}, "('ab', '-', '!')"},
      {"start", {}, "2"},
      {"end", {}, "5"},
      {"start", {Value(2)}, "-1"},
      {"end", {Value(2)}, "-1"},
      {"span", {Value(3)}, "(4, 5)"},
      {"span", {Value(2)}, "(-1, -1)"},
      {"span", {Value("word")}, "(2, 4)"},
      {"span", {Value(9)}, "Index"},
      {"expand", {}, "Unsupported(\"Match.expand\")"},
      {"", {}, "Unsupported(\"Match.\")"},
  };
  for (const auto& c : cases) EXPECT_EQ(on_match(m, c.name, c.args), c.want) << c.name;
  // The span in the repr counts characters as well.
  EXPECT_EQ(value_repr(m), "<re.Match object; span=(2, 5), match='ab!'>");
}

TEST(PatternSplit, Table) {
  // Empty matches split too. For "x*" on "axbc" the matches are 0-0, 1-2, 2-2, 3-3 and 4-4, and
  // five matches give six pieces, among them the empty one between 1-2 and 2-2. With "\\W*" on
  // "...words..." there are eight matches and nine pieces; putting the pattern in a group adds one
  // captured entry per match, making 17.
  struct Case {
    const char* pattern;
    const char* text;
    int64_t maxsplit;
    const char* want;
  } cases[] = {
      {"[;,]\\s*", "a, b;c", 0, "['a', 'b', 'c']"},
      {"(,)", "a,b", 0, "['a', ',', 'b']"},
      {",", "a,b,c", 1, "['a', 'b,c']"},
      {",", "a,b,c", -1, "['a', 'b', 'c']"},
      {"(,)|(;)", "a;b", 0, "['a', None, ';', 'b']"},
      {"x*", "axbc", 0, "['', 'a', '', 'b', 'c', '']"},
      {"\\W*", "...words...", 0, "['', '', 'w', 'o', 'r', 'd', 's', '', '']"},
      {"(\\W*)", "...words...", 0,
       "['', '...', '', '', 'w', '', 'o', '', 'r', '', 'd', '', 's', '...', '', '', '']"},
      {"é", "aébéc", 0, "['a', 'b', 'c']"},
      {"z", "abc", 0, "['abc']"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(repr_of(pattern_split(compile(c.pattern), Value(c.text), c.maxsplit)), c.want) << c.pattern;
}

TEST(PatternSub, TemplatesAndReplacements) {
  // Ignores the match and returns an integer; the row that uses it expects the number to be
  // inserted as text.
  Value seven = new_function([](std::span<const Value>) -> PyResult { return Value(7); });
  // A replacement function receives the match object as its first argument, and calling group
  // without arguments gives the whole matched text.
  Value upper = new_function([](std::span<const Value> args) -> PyResult {
    std::string s(call_match_method(args[0], "group", {}).value().str());
    for (char& ch : s) ch = char(toupper(ch));
    return new_str(s);
  });
  // An error from the replacement function has to come out of pattern_sub unchanged, not wrapped
  // as a "re.error".
  Value failing = new_function([](std::span<const Value>) -> PyResult { return value_error("no"); });
  // The type of the replacement matters once there is something to replace: 5 is accepted on
  // "abc", which has no digit, and refused on "a1". In "abxd", "x*" matches empty at 0 and 1, then
  // 2-3, then empty at 3 and 4, so two dashes stand side by side where the "x" was. With the empty
  // pattern the insertions fall between whole characters, so "é" stays intact.
  struct Case {
    const char* pattern;
    Value repl;
    const char* text;
    const char* want;
  } cases[] = {
      {"(\\d)", Value("[\\1]"), "a1b2", "'a[1]b[2]'"},
      {"(?P<x>\\d)", Value("<\\g<x>>"), "a1b2", "'a<1>b<2>'"},
      {"(?P<x>\\d)", Value("\\g<x"), "a1", "Other(\"re.error: missing >\")"},
      {"\\d", Value("\\q"), "a1", "Other(\"re.error: bad escape \\\\q\")"},
      {"\\d", Value("\\."), "a1", "'a\\\\.'"},
      {"\\d+", Value("<\\0>"), "a12", "'a<12>'"},
      {"(\\d)", Value("\\2"), "a1", "Other(\"re.error: invalid group reference 2\")"},
      {"(\\d)", Value("\\g<y>"), "a1", "Other(\"re.error: unknown group name 'y'\")"},
      {"\\d", Value(5), "abc", "'abc'"},
      {"\\d", Value(5), "a1", "Type(\"repl must be a str or a function\")"},
      {"\\d", seven, "a1b22", "'a7b77'"},
      {"[a-z]+", upper, "ab1cd", "'AB1CD'"},
      {"\\d", failing, "a1", "Value(\"no\")"},
      {"x*", Value("-"), "abxd", "'-a-b--d-'"},
      {"", Value("|"), "éa", "'|é|a|'"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(repr_of(pattern_sub(compile(c.pattern), c.repl, Value(c.text))), c.want) << c.pattern;
}

TEST(PatternMethods, ArgumentsAndErrors) {
  Value p = compile("b");
  // 10^20 exceeds the largest 64-bit integer, about 9.2 * 10^18, so it cannot be used as a
  // position.
  Value big = bigint_to_value(mpz_class("100000000000000000000"));
  // A position may be an integer or a boolean, with true acting as 1, but None and floats are type
  // errors. A position of -1 is clamped to the start. Surplus arguments are ignored; that includes
  // the third one of sub, so both "b" are replaced despite the 1. The type of the text is checked
  // as well as the number of arguments.
  const mk::test_support::MethodCall cases[] = {
      {"search", {Value("abb"), Value(2)}, "<re.Match object; span=(2, 3), match='b'>"},
      {"search", {Value("abb"), Value(-1)}, "<re.Match object; span=(1, 2), match='b'>"},
      {"search", {Value("abb"), Value(true)}, "<re.Match object; span=(1, 2), match='b'>"},
      {"search", {Value("abb"), Value()}, "Type(\"an integer is required\")"},
      {"search", {Value("abb"), Value(1.0)}, "Type(\"an integer is required\")"},
      {"search", {Value("abb"), big}, "Unsupported(\"an integer beyond 64 bits\")"},
      {"search", {}, "Type(\"search()\")"},
      {"search", {Value(1)}, "Type(\"a str is required\")"},
      {"match", {}, "Type(\"match()\")"},
      {"match", {Value("ab"), Value(1), Value("ignored")}, "<re.Match object; span=(1, 2), match='b'>"},
      {"match", {Value("ab")}, "None"},
      {"split", {}, "Type(\"split()\")"},
      {"split", {Value("abcbd"), Value(1)}, "['a', 'cbd']"},
      {"split", {Value("abcbd"), Value("1")}, "Type(\"an integer is required\")"},
      {"split", {Value()}, "Type(\"a str is required\")"},
      {"sub", {Value("x")}, "Type(\"sub()\")"},
      {"sub", {Value("x"), Value(3)}, "Type(\"a str is required\")"},
      {"sub", {Value("x"), Value("abcb"), Value(1)}, "'axcx'"},
      {"fullmatch", {Value("b")}, "Unsupported(\"re.fullmatch\")"},
      {"findall", {Value("b")}, "Unsupported(\"re.findall\")"},
  };
  for (const auto& c : cases) EXPECT_EQ(call(p, c.name, c.args), c.want) << c.name;
}

TEST(PatternMethods, ReachedThroughMethodCalls) {
  Value p = compile("(b)");
  Value m = pattern_search(p, Value("ab")).value();
  // call_method picks the handler by the kind of its receiver. The same kind of failure is
  // therefore reported with "re." for a pattern and with "Match." for a match.
  EXPECT_EQ(repr_of(call_method(p, "sub", std::vector<Value>{Value("<\\1>"), Value("abc")})), "'a<b>c'");
  EXPECT_EQ(repr_of(call_method(p, "purge", {})), "Unsupported(\"re.purge\")");
  EXPECT_EQ(repr_of(call_method(m, "span", std::vector<Value>{Value(1)})), "(1, 2)");
  EXPECT_EQ(repr_of(call_method(m, "lastindex", {})), "Unsupported(\"Match.lastindex\")");
}

}  // namespace py::regex_cases
