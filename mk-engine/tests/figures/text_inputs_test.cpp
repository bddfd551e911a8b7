/*
 * Checks the figures drawn from text inputs: a curve or grid over growing prefixes of the user's
 * text, and bars and a grid over changed genotypes of two parents. The figure tests build a
 * Capability whose answer is simple arithmetic on the texts, wrap it in a context and pass that
 * with a SolveBudget to prefix_figure or genotype_figures. They then compare titles, captions and
 * markup, and in places the number of solves spent. The first two tests call the helpers that
 * choose prefix lengths, row labels and eligible inputs, with no solver involved.
 */
#include <gtest/gtest.h>

#include "fake_capability.h"
#include "figures/genotype.h"
#include "figures/prefix.h"
#include "support/svg_checks.h"

namespace mk::figures::text_inputs_cases {

using testing::Capability;
using testing::count_of;
using testing::declared;
using testing::number_output;
using testing::text_of;

TEST(PrefixLengths, Spread) {
  // The second argument caps how many lengths come back. For 10 letters and a cap of 4 the step is
  // 9 / 3 = 3, giving 1, 4, 7 and 10; a cap of 1 keeps just the full length. The parentheses round
  // the vectors stop the commas inside the braces from splitting the macro's arguments.
  EXPECT_EQ(prefix_lengths(5, 40), (std::vector<std::size_t>{1, 2, 3, 4, 5}));
  EXPECT_EQ(prefix_lengths(10, 4), (std::vector<std::size_t>{1, 4, 7, 10}));
  EXPECT_EQ(prefix_lengths(10, 1), (std::vector<std::size_t>{10}));
  const auto hundred = prefix_lengths(100, 40);
  ASSERT_EQ(hundred.size(), 40u);
  EXPECT_EQ(hundred.front(), 1u);
  EXPECT_EQ(hundred[1], 3u);  // floor(99 / 39) + 1
  EXPECT_EQ(hundred.back(), 100u);
  // The eight-letter prefix shows as two dots and its last four letters, while those of up to five
  // letters appear whole.
  EXPECT_EQ(prefix_row_labels({1, 3, 5, 8}, "hellowor"),
            (std::vector<std::string>{"h", "hel", "hello", "..owor"}));
}

TEST(PrefixSources, WhichTextsQualify) {
  FigureContext ctx;
  // Only "a b" and "wörd" pass: two letters are too few, and a digit or a hyphen rules a text out,
  // while a space or an accented letter does not. Each text doubles as the name of its input.
  for (const char* t : {"ab", "abc1", "sea-level", "a b", "wörd"}) {
    ctx.inputs.push_back(declared(t, "text"));
    ctx.request_inputs.emplace_back(t, InputValue::text(t));
  }
  ctx.inputs.push_back(declared("long", "text"));
  // 401 letters are over the accepted length, so this input is left out as well.
  ctx.request_inputs.emplace_back("long", InputValue::text(std::string(401, 'a')));
  const auto sources = text_input_prefixes(ctx);
  ASSERT_EQ(sources.size(), 2u);
  EXPECT_EQ(sources[0].text, "a b");
  // The size is kept in bytes: "ö" takes two in UTF-8, so four letters make 5.
  EXPECT_EQ(sources[1].bytes, 5u);
}

// The context of a first solve of these text inputs, whose figures show `output`.
FigureContext text_context(Capability& cap, RequestInputs inputs, std::string output) {
  // The shared helper does the setup; the series is then replaced so that the figures follow the
  // named output.
  FigureContext ctx = testing::text_context(cap, std::move(inputs));
  ctx.series = {SeriesRef::output(std::move(output))};
  return ctx;
}

Capability word_score() {
  Capability cap({OutputSpec{"score", "1", "Word score", std::nullopt}});
  cap.answer = [](const RequestInputs& in) -> std::optional<std::vector<OutputValue>> {
    const std::string a = text_of(in, "a"), b = text_of(in, "b");
    // Letters of a count ten and letters of b count one, so different short prefixes get different
    // scores: "hello" alone gives 50, and "hello" with "world" gives 55.
    return std::vector<OutputValue>{number_output("score", double(a.size() * 10 + b.size()), "1")};
  };
  return cap;
}

TEST(PrefixCurve, OneTextInput) {
  Capability cap = word_score();
  const FigureContext ctx = text_context(cap, {{"a", InputValue::text("hello")}}, "score");
  SolveBudget b = cap.budget(40);
  const auto d = prefix_figure(b, ctx);
  ASSERT_TRUE(testing::drawn(d));
  // Five points take four solves, because the score of the full text is known from the first
  // solve.
  EXPECT_EQ(cap.solves, 4u);
  EXPECT_EQ(d->title, "Word score for growing prefixes of a");
  EXPECT_EQ(d->caption, "Word score for the first 1, 2, ... letters of a; the last point is your full input (score = 50).");
  EXPECT_EQ(count_of(d->body, "r=\"3\""), 5u);
  EXPECT_NE(d->body.find(">your full input</text>"), std::string::npos);
  // A single solve can't cover the four shorter prefixes, so no figure comes back.
  SolveBudget one = cap.budget(1);
  EXPECT_FALSE(prefix_figure(one, ctx));
}

TEST(PrefixCurve, EqualValuesNoCurve) {
  Capability cap({OutputSpec{"score", "1", "", std::nullopt}});
  cap.answer = [](const RequestInputs&) -> std::optional<std::vector<OutputValue>> {
    // The score ignores the text, which would make the curve flat.
    return std::vector<OutputValue>{number_output("score", 1, "1")};
  };
  const FigureContext ctx = text_context(cap, {{"a", InputValue::text("hello")}}, "score");
  SolveBudget b = cap.budget();
  EXPECT_FALSE(prefix_figure(b, ctx));
}

TEST(PrefixGrid, TwoTextInputs) {
  Capability cap = word_score();
  const FigureContext ctx =
      text_context(cap, {{"a", InputValue::text("hello")}, {"b", InputValue::text("world")}}, "score");
  // A budget of 8 is refused although the nine-cell grid below runs the solver only 8 times, the
  // full-input cell being known already.
  SolveBudget eight = cap.budget(8);
  EXPECT_FALSE(prefix_figure(eight, ctx));
  SolveBudget nine = cap.budget(9);
  const auto d = prefix_figure(nine, ctx);
  ASSERT_TRUE(testing::drawn(d));
  EXPECT_EQ(cap.solves, 8u);
  EXPECT_EQ(count_of(d->body, "mkp-hp"), 9u);
  EXPECT_EQ(d->title, "Word score for the prefixes of a and b");
  EXPECT_EQ(d->caption,
            "Each cell: word score for the first letters of a (row, its last letters shown) and of b (column); the "
            "bottom-right cell is your full input.");
}

// The context of a first solve of the cross of these parents' genotypes.
FigureContext parents(Capability& cap, std::string mother, std::string father) {
  return text_context(
      cap, {{"mother", InputValue::text(std::move(mother))}, {"father", InputValue::text(std::move(father))}}, "p");
}

Capability cross() {
  Capability cap({OutputSpec{"p", "1", "Probability of the trait", std::nullopt}});
  cap.answer = [](const RequestInputs& in) -> std::optional<std::vector<OutputValue>> {
    const std::string a = text_of(in, "mother"), b = text_of(in, "father");
    double upper = 0;
    // Counts the capitals of both parents. Two genes each give at most 8, which keeps p between 0
    // and 1; AaBb with aaBb has 3 capitals, so p = 3 / 8 = 0.375.
    for (char c : a + b) upper += c >= 'A' && c <= 'Z';
    return std::vector<OutputValue>{number_output("p", upper / 8, "1")};
  };
  return cap;
}

TEST(Genotype, BarsAndGrid) {
  Capability cap = cross();
  // The spaces round the mother's text must not count: the caption checked below shows it as AaBb.
  const FigureContext ctx = parents(cap, " AaBb ", "aaBb");
  SolveBudget b = cap.budget();
  const auto figures = genotype_figures(b, ctx);
  ASSERT_EQ(figures.size(), 2u);
  for (const auto& f : figures) EXPECT_TRUE(testing::well_formed(f.body)) << f.body;
  const std::string& bars = figures[0].body;
  for (const char* g : {">AA<", ">Aa<", ">aa<", ">BB<", ">Bb<", ">bb<"}) EXPECT_NE(bars.find(g), std::string::npos) << g;
  EXPECT_EQ(count_of(bars, "<rect class=\"mkp-b\""), 2u);  // "aa" and "Bb", the father's own
  EXPECT_EQ(figures[0].title, "Probability of the trait for each genotype of each gene of father");
  EXPECT_EQ(figures[0].caption,
            "Each bar: probability of the trait with one gene of father changed to the genotype under it, every other "
            "gene and input as you entered them. Highlighted: your father = aaBb, which gives p = 0.375.");
  EXPECT_EQ(figures[1].title, "Probability of the trait for every genotype of the first gene of mother and father");
  EXPECT_NE(figures[1].caption.find("(your mother = AaBb, father = aaBb; p = 0.375)."), std::string::npos);
  EXPECT_NE(figures[1].body.find(">mother AA</text>"), std::string::npos);
  // The bars are two genes with three genotypes each, 6 less the father's own 2. The grid has 3 by
  // 3 cells, less the one for the parents as entered.
  EXPECT_EQ(cap.solves, 4u + 8u);
}

TEST(Genotype, WhatReadsAsAGenotype) {
  Capability cap = cross();
  // In turn: an inner space, two different letters in a pair, an odd count, 17 letters, and a gene
  // C that the mother lacks. One readable parent is not enough for a figure.
  for (const char* other : {"A a", "Ab", "AaB", "AaAaAaAaAaAaAaAaA", "AaCc"}) {
    const FigureContext ctx = parents(cap, "AaBb", other);
    SolveBudget b = cap.budget();
    EXPECT_TRUE(genotype_figures(b, ctx).empty()) << other;
  }
}

TEST(Genotype, TightBudgets) {
  Capability cap = cross();
  const FigureContext ctx = parents(cap, "AaBb", "aaBb");
  // The bars need four solves, and with three there is no partial figure.
  SolveBudget three = cap.budget(3);
  EXPECT_TRUE(genotype_figures(three, ctx).empty());
  SolveBudget eleven = cap.budget(11);  // four for the bars leave seven: no grid
  const auto figures = genotype_figures(eleven, ctx);
  ASSERT_EQ(figures.size(), 1u);
  EXPECT_NE(figures[0].title.find("each gene"), std::string::npos);
}

}  // namespace mk::figures::text_inputs_cases
