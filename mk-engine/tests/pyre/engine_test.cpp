// The pattern translation, the compiled forms and the engine walk, below the value layer.
#include <gtest/gtest.h>

#include "pyre/compile.h"
#include "pyre/positions.h"
#include "pyre/replace.h"
#include "pyre/translate.h"

namespace pyre::engine_cases {

namespace {

// Folds both outcomes into one string, so a table row can expect a translation or a failure in the
// same column. The "error: " prefix keeps a failure message from being taken for translated text.
std::string translated(std::string_view text, bool multi_line = false) {
  auto r = translate_pattern(text, multi_line);
  if (auto* e = std::get_if<TranslateError>(&r)) return "error: " + e->message;
  return std::get<std::string>(r);
}

// EXPECT_TRUE records a failure with the pattern text but does not stop. If compile_forms gave an
// error, the std::get below then throws and ends the test.
CompiledForms compiled(std::string_view text, int64_t flags = 0) {
  auto r = compile_forms(text, flags);
  EXPECT_TRUE(std::holds_alternative<CompiledForms>(r)) << text;
  return std::get<CompiledForms>(std::move(r));
}

// The whole-match span of a search, or (-1, -1) for no match.
std::pair<long, long> found(const Regex& re, std::string_view text, size_t from = 0) {
  // search has three outcomes: spans, an engine error or no match. Entry 0 of the spans is the
  // whole match, with offsets in bytes.
  auto r = re.search(text, from);
  if (auto* s = std::get_if<Spans>(&r)) return {long((*s)[0].start), long((*s)[0].end)};
  // An engine error also falls through to (-1, -1), so without this check it would pass for an
  // ordinary non-match.
  EXPECT_FALSE(std::holds_alternative<EngineError>(r));
  return {-1, -1};
}

}  // namespace

TEST(PatternTranslation, RewritesPythonSyntax) {
  // Each row pairs a Python pattern with its expected translation. A brace stays a quantifier only
  // if it holds at least one number in a valid form: "{,3}" gains an explicit 0 as lower bound,
  // while "{x}", "{}", "{,}" and an unclosed "{2" are escaped to literals. In "a{2}}" the first
  // closing brace ends the quantifier, so just the second is escaped. Inside a class, "$" and "{"
  // pass through, but a leading "]" and a nested "[" gain a backslash.
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"a$", "a(?:\\z|(?=\\n\\z))"},
      {"[$]", "[$]"},
      {"\\Z", "\\z"},
      {"[\\Z]", "[\\Z]"},
      {"\\d\\(\\]", "\\d\\(\\]"},
      {"[]a]", "[\\]a]"},
      {"[^]]", "[^\\]]"},
      {"[a[b]", "[a\\[b]"},
      {"a{2}", "a{2}"},
      {"a{2,}", "a{2,}"},
      {"a{2,3}", "a{2,3}"},
      {"a{,3}", "a{0,3}"},
      {"a{x}", "a\\{x\\}"},
      {"a{}", "a\\{\\}"},
      {"a{,}", "a\\{,\\}"},
      {"a{2", "a\\{2"},
      {"a{2}}", "a{2}\\}"},
      {"[{]", "[{]"},
      {"\\", "error: bad escape (end of pattern)"},
      {"ab\\", "error: bad escape (end of pattern)"},
      {"é$", "é(?:\\z|(?=\\n\\z))"},
  };
  for (const auto& c : cases) EXPECT_EQ(translated(c.in), c.out) << c.in;
  // With multi_line set, "$" is left alone, since there it has to match before each line break and
  // not just at the end of the text.
  EXPECT_EQ(translated("a$", true), "a$");
}

// The bits map to letters as 2 to i, 8 to m, 16 to s and 64 to x. 74 is 64 + 8 + 2 and so gives
// "(?imx)". No flags give an empty prefix, not an empty group.
TEST(PatternTranslation, FlagsPrefix) {
  EXPECT_EQ(flags_prefix(0), "");
  EXPECT_EQ(flags_prefix(74), "(?imx)");
  EXPECT_EQ(flags_prefix(2 | 8 | 16 | 64), "(?imsx)");
}

TEST(CompiledForms, Errors) {
  // Flag errors and syntax errors differ in kind as well as in text: just the syntax messages
  // carry the "re.error: " prefix.
  struct Case {
    const char* text;
    int64_t flags;
    CompileError::Kind kind;
    const char* message;
  } cases[] = {
      {"a", 1, CompileError::BadFlags, "re flags 1"},
      {"a", 32, CompileError::BadFlags, "re flags 32"},
      {"a\\", 0, CompileError::Syntax, "re.error: bad escape (end of pattern)"},
      {"(", 0, CompileError::Syntax, "re.error: missing closing parenthesis"},
  };
  for (const auto& c : cases) {
    auto r = compile_forms(c.text, c.flags);
    auto* e = std::get_if<CompileError>(&r);
    // The next lines dereference e, so a null pointer has to end the test here. That also skips
    // the remaining rows.
    ASSERT_NE(e, nullptr) << c.text;
    EXPECT_EQ(e->kind, c.kind);
    EXPECT_EQ(e->message, c.message);
  }
}

TEST(CompiledForms, GroupsAndNames) {
  // group_count counts capturing groups whether named or not, and leaves out the "(?:x)" group, so
  // it is 3. Group 2 has no name and is absent from named_groups, which is why the list goes from
  // 1 to 3.
  auto p = compiled("(?P<year>\\d+)-(\\d+)-(?P<day>\\d+)(?:x)?");
  EXPECT_EQ(p.group_count, 3u);
  NamedGroups want{{"year", 1}, {"day", 3}};
  EXPECT_EQ(p.named_groups, want);
  // The name table is sorted by name; the record lists groups in order.
  auto q = compiled("(?P<z>a)(?P<a>b)");
  NamedGroups want_q{{"z", 1}, {"a", 2}};
  EXPECT_EQ(q.named_groups, want_q);
}

TEST(CompiledForms, DollarEndsTextOrBeforeFinalLineBreak) {
  auto p = compiled("a$");
  EXPECT_EQ(found(p.search, "a").first, 0);
  EXPECT_EQ(found(p.search, "a\n").first, 0);
  // Two line breaks follow the "a", and the plain "$" accepts just the position before the last
  // one, so the position right after "a" does not qualify.
  EXPECT_EQ(found(p.search, "a\n\n").first, -1);
  EXPECT_EQ(found(p.search, "a\nb").first, -1);
  // Flag 8 turns on multi-line mode, where "$" also matches before a line break in the middle of
  // the text. Both inputs that failed above now match at 0.
  auto m = compiled("a$", 8);
  EXPECT_EQ(found(m.search, "a\nb").first, 0);
  EXPECT_EQ(found(m.search, "a\n\n").first, 0);
  // "\\Z" accepts the very end of the text and nothing else, so even a single final line break
  // defeats it.
  auto z = compiled("a\\Z");
  EXPECT_EQ(found(z.search, "a\n").first, -1);
  EXPECT_EQ(found(z.search, "ba").first, 1);
}

TEST(CompiledForms, ClassesAndBraces) {
  auto cls = compiled("[]a]+");
  // A "]" right after the opening bracket is a member of the class, so the class holds "]" and
  // "a", and the full form covers all three bytes.
  EXPECT_EQ(found(cls.full, "]a]"), std::make_pair(0L, 3L));
  auto neg = compiled("[^]]");
  EXPECT_EQ(found(neg.search, "]]x"), std::make_pair(2L, 3L));
  auto nested = compiled("[a[b]+");
  EXPECT_EQ(found(nested.full, "a[b"), std::make_pair(0L, 3L));
  // "{,3}" means zero to three repeats: three letters fit the full form and a fourth makes it
  // fail.
  EXPECT_EQ(found(compiled("a{,3}").full, "aaa").second, 3);
  EXPECT_EQ(found(compiled("a{,3}").full, "aaaa").first, -1);
  // From here on the braces are not quantifiers, so the pattern has to match its own text
  // character by character.
  EXPECT_EQ(found(compiled("a{x}").full, "a{x}").second, 4);
  EXPECT_EQ(found(compiled("a{}").full, "a{}").second, 3);
  EXPECT_EQ(found(compiled("a{,}").full, "a{,}").second, 4);
  EXPECT_EQ(found(compiled("a{2").full, "a{2").second, 3);
}

// The match form has to begin at the given offset but may stop early: "aab" gives (0, 2). The full
// form must also reach the end of the text, so the same input fails there.
TEST(CompiledForms, AnchoredForms) {
  auto p = compiled("a+");
  EXPECT_EQ(found(p.match, "baa").first, -1);
  EXPECT_EQ(found(p.match, "aab"), std::make_pair(0L, 2L));
  EXPECT_EQ(found(p.full, "aab").first, -1);
  EXPECT_EQ(found(p.full, "aa"), std::make_pair(0L, 2L));
  // The end form takes a start offset and its match has to reach the end of the text. From 1,
  // "baa" gives (1, 3); in "aab" the trailing "b" rules out a match.
  EXPECT_EQ(found(p.end, "baa", 1), std::make_pair(1L, 3L));
  EXPECT_EQ(found(p.end, "aab", 0).first, -1);
}

// In verbose mode a "#" comment runs to the end of its line. Anything a form adds directly after
// the pattern on that line would be swallowed by the comment, so this pattern has to be tried in
// the wrapped forms too.
TEST(CompiledForms, VerboseCommentAtTheEndCompilesInEveryForm) {
  auto p = compiled("a+  # some a's", 64);
  EXPECT_EQ(found(p.full, "aaa"), std::make_pair(0L, 3L));
  EXPECT_EQ(found(p.match, "aab"), std::make_pair(0L, 2L));
}

TEST(CompiledForms, UnicodeAwareAndBacktrackingFeatures) {
  // Offsets are bytes and "é" takes two, so the digit is at 2 to 3. For the same reason the five
  // letters of "héllo" end at 6.
  EXPECT_EQ(found(compiled("\\d").search, "é1"), std::make_pair(2L, 3L));
  EXPECT_EQ(found(compiled("\\w+").full, "héllo").second, 6);
  EXPECT_EQ(found(compiled("(?i)É").search, "é").first, 0);
  EXPECT_EQ(found(compiled("(\\w)\\1").search, "abccd"), std::make_pair(2L, 4L));
  EXPECT_EQ(found(compiled("(?P<c>\\w)(?P=c)").search, "abccd"), std::make_pair(2L, 4L));
  // The lookahead tests the next character without consuming it. The first "a" is followed by "c",
  // so the match is the second one, and its span leaves out the "b".
  EXPECT_EQ(found(compiled("a(?=b)").search, "acab"), std::make_pair(2L, 3L));
  EXPECT_EQ(found(compiled("(?<=a)b").search, "bab"), std::make_pair(2L, 3L));
  EXPECT_EQ(found(compiled("(?s)a.b").search, "a\nb").first, 0);
  EXPECT_EQ(found(compiled("a.b").search, "a\nb").first, -1);
  EXPECT_EQ(found(compiled("(?m)^b").search, "a\nb").first, 2);
}

TEST(CompiledForms, RunawayBacktrackingIsAnEngineError) {
  // The 40 letters can be divided among the repeats of the nested group in 2^39 ways, and none of
  // them is followed by "b" or "c". The engine must give up with an error, which is a different
  // answer from "no match".
  auto p = compiled("(a+)+(?:b|c)");
  auto r = p.search.search(std::string(40, 'a'), 0);
  EXPECT_TRUE(std::holds_alternative<EngineError>(r));
}

TEST(FindAll, EmptyMatchesBetweenAndAfterOthers) {
  // Keeps just the whole-match span of each result. std::get throws if find_all returned an error,
  // so that cannot look like an empty list.
  auto spans = [](std::string_view pattern, std::string_view text) {
    auto r = compiled(pattern).search.find_all(text);
    std::vector<std::pair<size_t, size_t>> out;
    for (const auto& m : std::get<std::vector<Spans>>(r)) out.emplace_back(m[0].start, m[0].end);
    return out;
  };
  using V = std::vector<std::pair<size_t, size_t>>;
  // An empty match may directly follow a non-empty one: after (1, 3) the walk still reports (3, 3)
  // at the end of the text.
  EXPECT_EQ(spans("x*", "axx"), (V{{0, 0}, {1, 3}, {3, 3}}));
  EXPECT_EQ(spans("x*", "abxd"), (V{{0, 0}, {1, 1}, {2, 3}, {3, 3}, {4, 4}}));
  // After an empty match the walk moves on by a whole character. "é" is two bytes, so the next
  // position is 2; stopping at 1 would cut the character in half.
  EXPECT_EQ(spans("", "é"), (V{{0, 0}, {2, 2}}));
  EXPECT_EQ(spans(",", "a,b,,c"), (V{{1, 2}, {3, 4}, {4, 5}}));
  EXPECT_EQ(spans("\\b", "ab cd"), (V{{0, 0}, {2, 2}, {3, 3}, {5, 5}}));
  EXPECT_TRUE(spans("z", "abc").empty());
}

TEST(Positions, CharactersAndBytes) {
  std::string_view t = "aé€b";  // 1 + 2 + 3 + 1 bytes
  EXPECT_EQ(char_count(t), 4u);
  // Byte 3 is where the third character starts, so two characters lie before it. byte_offset_of is
  // the reverse: character 2 maps back to byte 3.
  EXPECT_EQ(chars_before(t, 3), 2u);
  EXPECT_EQ(chars_before(t, 6), 3u);
  // Character positions outside the text are clamped: negative ones to 0, and those past the end
  // to the byte length, 7.
  EXPECT_EQ(byte_offset_of(t, -5), 0u);
  EXPECT_EQ(byte_offset_of(t, 2), 3u);
  EXPECT_EQ(byte_offset_of(t, 3), 6u);
  EXPECT_EQ(byte_offset_of(t, 4), 7u);
  EXPECT_EQ(byte_offset_of(t, 99), 7u);
}

TEST(Replace, SplitPieces) {
  // All matches are collected first, and split_pieces alone applies maxsplit. A piece is optional:
  // a group that took no part in its match is shown as "<None>", which keeps it distinct from an
  // empty string.
  auto split = [](std::string_view pattern, std::string_view text, int64_t maxsplit) {
    auto p = compiled(pattern);
    auto all = std::get<std::vector<Spans>>(p.search.find_all(text));
    std::vector<std::string> out;
    for (auto& piece : split_pieces(text, all, maxsplit)) out.push_back(piece ? std::string(*piece) : "<None>");
    return out;
  };
  using V = std::vector<std::string>;
  EXPECT_EQ(split("[;,]\\s*", "a, b;c", 0), (V{"a", "b", "c"}));
  EXPECT_EQ(split("(,)", "a,b", 0), (V{"a", ",", "b"}));
  EXPECT_EQ(split(",", "a,b,c", 1), (V{"a", "b,c"}));
  // Both 0 and -1 split at each match; just the positive limit above leaves a rest unsplit.
  EXPECT_EQ(split(",", "a,b,c", -1), (V{"a", "b", "c"}));
  // Captured groups are inserted between the pieces, one entry per group. Here ";" matched through
  // group 2, so group 1 contributes the unset entry.
  EXPECT_EQ(split("(,)|(;)", "a;b", 0), (V{"a", "<None>", ";", "b"}));
  // Empty text without a match still yields one piece, the empty string.
  EXPECT_EQ(split("x", "", 0), (V{""}));
}

TEST(Replace, Templates) {
  // On "a1b" group 1, also named x, holds "1", and the optional group 2 is unset, which the
  // template rows render as nothing.
  auto p = compiled("(?P<x>\\d)(z)?");
  std::string_view text = "a1b";
  auto spans = std::get<Spans>(p.search.search(text, 0));
  // "\\12" is read as group 12, not as group 1 followed by "2". An unknown escape is an error if a
  // letter follows the backslash; before "." or "é" the backslash is kept. Text in "\\g<...>" that
  // is not a usable number is looked up as a name, which covers "-1" and the number too large to
  // hold.
  struct Case {
    const char* tmpl;
    const char* out;  // or the error text
  } cases[] = {
      {"[\\1]", "[1]"},
      {"\\g<x>", "1"},
      {"\\g<1>", "1"},
      {"\\g<+1>", "1"},
      {"\\g<0>|\\0", "1|1"},
      {"<\\2>", "<>"},
      {"\\g<x", "missing >"},
      {"\\q", "bad escape \\q"},
      {"\\b", "bad escape \\b"},
      {"\\.", "\\."},
      {"\\é", "\\é"},
      {"end\\", "end\\"},
      {"\\\\\\n\\t", "\\\n\t"},
      {"\\3", "invalid group reference 3"},
      {"\\12", "invalid group reference 12"},
      {"\\g<7>", "invalid group reference 7"},
      {"\\g<y>", "unknown group name 'y'"},
      {"\\g<>", "unknown group name ''"},
      {"\\g<->", "unknown group name '-'"},
      {"\\g<-1>", "unknown group name '-1'"},
      {"\\g<99999999999999999999>", "unknown group name '99999999999999999999'"},
  };
  for (const auto& c : cases) {
    // append_template adds to the string it is given, so each row needs a fresh one. On an error
    // the returned message is compared and whatever was appended is ignored.
    std::string out;
    auto err = append_template(out, c.tmpl, text, spans, p.named_groups);
    EXPECT_EQ(err ? *err : out, c.out) << c.tmpl;
  }
}

}  // namespace pyre::engine_cases
