/*
 * Pins down which JSON trees count as formulas, the exact complaint for those that do not, when a
 * fraction keeps its bar, and how loose nodes become a group. Raw JSON goes through parse into a
 * MathNode; check hands that to math::check_math_node and reduces the outcome to one string, so a
 * table row needs just a tree and its expected answer. The tests share no state and can run in any
 * order.
 */
#include "math/formula_tree.h"

#include <gtest/gtest.h>

#include "json/writer.h"
#include "support/json_of.h"

namespace formula_tree_test {

using math::MathNode;

MathNode parse(std::string_view text) { return mk::test_support::json_of(text); }

// The checker returns an empty optional for a well-formed tree. Mapping that to "ok" lets passing
// and failing trees be compared in the same way, and a surprise failure shows its message in the
// test output.
std::string check(std::string_view text) {
  const auto error = math::check_math_node(parse(text));
  return error ? *error : "ok";
}

TEST(CheckMathNode, WellFormedTreesPass) {
  // Several rows fix what the checker tolerates: trailing extras on i, t, f, q and m, null limits
  // on L, an accent name it has never heard of, and a matrix with no rows or with an empty row.
  // The tolerance is per node kind, since an accent with one argument too many is refused in the
  // next test.
  const char* trees[] = {
      R"(["g",[["i","T"],["o","="],["i","K"],["_",["i","F"],["g",[["i","i"]]]],["s",0.17],["i","d"]]])",
      R"(["g",[]])",
      R"(["s",1])",
      R"(["s",0.28])",
      R"(["s",-0.2])",
      R"(["i","x","extra"])",
      R"(["f",["n","1"],["n","2"],0])",
      R"(["f",["n","1"],["n","2"],0.0])",
      R"(["f",["n","1"],["n","2"],"0",{"more":1}])",
      R"(["q",["n","2"]])",
      R"(["q",["n","2"],["n","3"]])",
      R"(["q",["n","2"],["n","3"],"ignored"])",
      R"(["L","∑",null,null])",
      R"(["L","∑",["i","i"],["i","n"]])",
      R"(["a","hat",["i","x"]])",
      R"(["a","anything",["i","x"]])",
      R"T(["d","(",")",["i","x"]])T",
      R"(["d","","|",["i","x"]])",
      R"T(["m",[[["n","1"],["n","2"]],[["n","3"]]],"(",")"])T",
      R"(["m",[],"","","rl"])",
      R"(["m",[[]],"[","]",5])",
      R"(["^_",["i","S"],["i","e"],["r","′"]])",
      R"(["^",["i","f"],["g",[["r","′"],["n","2"]]]])",
      R"(["t","prose",1,2])",
      R"(["k","F"])",
  };
  for (const char* tree : trees) EXPECT_EQ(check(tree), "ok") << tree;
}

TEST(CheckMathNode, MalformedTreesGiveTheirFault) {
  // The rows also fix the order of the checks. A delimiter node tests its two texts before its
  // body, so a bad text hides the bad body 5, while a matrix visits its cells before its delimiter
  // texts, so the unknown node x is reported ahead of the two 5s. Values written back lose their
  // spacing, but a number keeps its spelling, as 1.50 does.
  const std::pair<const char*, const char*> cases[] = {
      // not a node at all: the value is written back as compact JSON
      {"[]", "not a node: []"},
      {"5", "not a node: 5"},
      {"1.50", "not a node: 1.50"},
      {"null", "not a node: null"},
      {R"("x")", R"(not a node: "x")"},
      {R"({"g": [ ] })", R"(not a node: {"g":[]})"},
      {R"([1,["i","x"]])", R"(not a node: [1,["i","x"]])"},
      {R"([null])", "not a node: [null]"},
      // groups and spaces
      {R"(["g"])", "g: row"},
      {R"(["g","x"])", "g: row"},
      {R"(["g",{}])", "g: row"},
      {R"(["s","1"])", "s: em"},
      {R"(["s"])", "s: em"},
      {R"(["s",null])", "s: em"},
      {R"(["s",1e999])", "s: em"},
      // leaves
      {R"(["i"])", "i: text"},
      {R"(["i",5])", "i: text"},
      {R"(["t",null])", "t: text"},
      {R"(["o",["o","="]])", "o: text"},
      // arguments counted and typed
      {R"(["q"])", "unknown node q with 0 arguments"},
      {R"(["f",["n","1"]])", "unknown node f with 1 arguments"},
      {R"(["L",5,null,null])", "L: text"},
      {R"(["L","∑",null])", "unknown node L with 2 arguments"},
      {R"(["L","∑",5,null])", "not a node: 5"},
      {R"(["a",1,["i","x"]])", "a: text"},
      {R"(["a","hat",["i","x"],1])", "unknown node a with 3 arguments"},
      {R"T(["d","(",1,["i","x"]])T", "d: text"},
      {R"T(["d",1,")",5])T", "d: text"},
      {R"T(["d","(",")",5])T", "not a node: 5"},
      {R"(["^",["i","x"]])", "unknown node ^ with 1 arguments"},
      {R"(["_",["i","x"],["i","y"],["i","z"]])", "unknown node _ with 3 arguments"},
      {R"(["^_",["i","S"],["i","e"]])", "unknown node ^_ with 2 arguments"},
      {R"(["_^",["i","S"],["i","e"],["i","f"]])", "unknown node _^ with 3 arguments"},
      {R"(["x"])", "unknown node x with 0 arguments"},
      {R"(["",1])", "unknown node  with 1 arguments"},
      {R"(["∑",["i","x"]])", "unknown node ∑ with 1 arguments"},
      // matrices: rows first, then the delimiter texts
      {R"T(["m",["x"],"(",")"])T", "m: row"},
      {R"T(["m",[["n","1"]],"(",")"])T", R"(not a node: "n")"},
      {R"T(["m","x","(",")"])T", "m: rows"},
      {R"T(["m",[],"(",5])T", "m: text"},
      {R"T(["m",[],"("])T", "unknown node m with 2 arguments"},
      {R"(["m",[[["x"]]],5,5])", "unknown node x with 0 arguments"},
      // the first fault in depth-first order wins
      {R"(["g",[["x"],["s"]]])", "unknown node x with 0 arguments"},
      {R"(["f",["g",[["i","a"],["s","1"]]],["i"]])", "s: em"},
      {R"(["^_",["i","S"],["i","e"],["q"]])", "unknown node q with 0 arguments"},
  };
  for (const auto& [tree, error] : cases) EXPECT_EQ(check(tree), error) << tree;
}

TEST(CheckMathNode, DeepTreesAreCheckedWithoutTrouble) {
  // Builds 400 nested superscripts, each the exponent of the one outside it, with a single number
  // leaf at the bottom. The parser and the checker both have to get through that depth.
  std::string deep;
  for (int i = 0; i < 400; ++i) deep += R"(["^",["i","x"],)";
  deep += R"(["n","2"])";
  for (int i = 0; i < 400; ++i) deep += "]";
  EXPECT_EQ(check(deep), "ok");
  // The 9 is the length of the leaf being replaced. That leaf occurs once, because the other
  // leaves are ["i","x"], so the fault sits at the deepest level and its message must come back up
  // through all 400.
  deep.replace(deep.find(R"(["n","2"])"), 9, R"(["n",2])");
  EXPECT_EQ(check(deep), "n: text");
}

TEST(FractionBar, LeftOutOnlyForTheIntegerZero) {
  // What counts is the type of the third argument as well as its value: -0 is still an integer and
  // drops the bar, while 0.0 and 0e0 are reals and keep it.
  const std::pair<const char*, bool> cases[] = {
      {R"(["f",["n","1"],["n","2"]])", true},      {R"(["f",["n","1"],["n","2"],0])", false},
      {R"(["f",["n","1"],["n","2"],-0])", false},  {R"(["f",["n","1"],["n","2"],0.0])", true},
      {R"(["f",["n","1"],["n","2"],"0"])", true},  {R"(["f",["n","1"],["n","2"],null])", true},
      {R"(["f",["n","1"],["n","2"],1])", true},    {R"(["f",["n","1"],["n","2"],0e0])", true},
  };
  for (const auto& [tree, bar] : cases) EXPECT_EQ(math::fraction_has_bar(parse(tree)), bar) << tree;
  // The same rule must hold for a tree changed in memory, where there is no source spelling to
  // look at. The array is edited in place, so built itself changes between the two expectations.
  MathNode built = parse(R"(["f",["n","1"],["n","2"]])");
  built.as_array()->push_back(MathNode::integer(0));
  EXPECT_FALSE(math::fraction_has_bar(built));
  built.as_array()->back() = MathNode::real(0.0);
  EXPECT_TRUE(math::fraction_has_bar(built));
}

TEST(GroupNode, CopiesTheNodesIntoARow) {
  const std::vector<MathNode> nodes = {parse(R"(["n","2"])"), parse(R"(["s",0.28])"), parse(R"(["i","x"])")};
  const MathNode group = math::group_node(nodes);
  EXPECT_EQ(mk::json::to_text(group), R"(["g",[["n","2"],["s",0.28],["i","x"]]])");
  EXPECT_EQ(math::check_math_node(group), std::nullopt);
  // An empty list still gives a proper group with an empty row, which the checker accepts, and not
  // a bare ["g"], which it would refuse.
  EXPECT_EQ(mk::json::to_text(math::group_node({})), R"(["g",[]])");
}

}  // namespace formula_tree_test
