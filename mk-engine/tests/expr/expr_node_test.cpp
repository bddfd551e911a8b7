/*
 * Checks how JSON objects are read into expression trees. The key of an object selects the kind of
 * node, and operands are read recursively, so an error deep inside a sum comes back unchanged as
 * the error of the whole expression. Accepted texts are compared with trees built through the node
 * constructors, and rejected ones by their exact message. Several cases record how lenient the
 * reader is with odd but usable shapes.
 */
#include <gtest/gtest.h>

#include "expr/expr_node.h"
#include "json/reader.h"

namespace mk {
namespace {

OrError<ExprNode> read(std::string_view text) { return read_expr(*json::parse(text)); }

// Reports a failed read but does not stop the test, which is why a default node is returned
// instead of dereferencing an error.
ExprNode ok(std::string_view text) {
  auto n = read(text);
  EXPECT_TRUE(n.ok()) << text << ": " << (n.ok() ? "" : n.error());
  return n.ok() ? *n : ExprNode{};
}

TEST(ReadExpr, Nodes) {
  // Where keys compete, a usable n or s wins over q, and s over +; a k that is not text is passed
  // over. In a ratio an unusable numerator becomes 0 and an unusable denominator 1, so [2, "x"]
  // reads as 2/1. A power takes the last two of its operands: of 1, x and 2 it keeps x^2.
  const ExprNode x = ExprNode::var("x");
  struct Case {
    const char* text;
    ExprNode node;
  } cases[] = {
      {R"({"n": 2.5})", ExprNode::constant(2.5)},
      {R"({"k": "e"})", ExprNode::constant(2.718281828459045)},
      {R"({"k": "pi"})", ExprNode::constant(3.141592653589793)},
      {R"({"k": 5, "s": "x"})", x},
      {R"({"q": [1, 3]})", ExprNode::ratio(1, 3)},
      {R"({"q": [2, "x"]})", ExprNode::ratio(2, 1)},
      {R"({"q": [1e999, 2, 9]})", ExprNode::ratio(0, 2)},
      {R"({"q": 7, "n": 1})", ExprNode::constant(1)},
      {R"({"q": 7, "s": "x"})", x},
      {R"({"c": [1, null]})", ExprNode::complex(1, 0)},
      {R"({"s": "x", "+": 3})", x},
      {R"({"+": []})", ExprNode::sum({})},
      {R"({"*": [{"n": -1}, {"s": "x"}]})", ExprNode::product({ExprNode::constant(-1), x})},
      {R"({"^": [{"s": "x"}, {"q": [1, 3]}]})", ExprNode::power(x, ExprNode::ratio(1, 3))},
      {R"({"^": [{"n": 1}, {"s": "x"}, {"n": 2}]})", ExprNode::power(x, ExprNode::constant(2))},
      {R"({"f": "sin", "a": [{"s": "x"}]})", ExprNode::call(ExprFunc::Sin, {x})},
      {R"({"f": "Abs", "a": []})", ExprNode::call(ExprFunc::Abs, {})},
      {R"({"f": "log1p", "a": [{"s": "x"}, {"s": "x"}]})", ExprNode::call(ExprFunc::Log1p, {x, x})},
      {R"({"f": "LambertW", "a": [{"s": "x"}]})", ExprNode::call(ExprFunc::LambertW0, {x})},
      {R"({"f": "LambertW", "a": [{"s": "x"}, {"n": -1}]})",
       ExprNode::call(ExprFunc::LambertWm1, {x, ExprNode::constant(-1)})},
      {R"({"f": "LambertW", "a": [{"s": "x"}, {"n": -0.0}]})",
       ExprNode::call(ExprFunc::LambertW0, {x, ExprNode::constant(-0.0)})},
  };
  // LambertW chooses its function from the optional second argument: absent or zero, including
  // -0.0, gives LambertW0, and -1 gives LambertWm1. The branch argument stays among the node's
  // arguments.
  for (const Case& c : cases) EXPECT_EQ(ok(c.text), c.node) << c.text;
  const char* names[] = {"sin", "cos", "tan", "asin", "acos", "atan", "exp", "expm1",
                         "log", "log1p", "Abs", "sinh", "cosh", "tanh"};
  // The loop index is cast to ExprFunc, so the names must stand in the enum's order, starting at
  // value 0. The bound 14 is the length of the list and has to grow with it.
  for (int i = 0; i < 14; ++i) {
    const std::string text = std::string(R"({"f": ")") + names[i] + R"(", "a": []})";
    EXPECT_EQ(ok(text).func, static_cast<ExprFunc>(i)) << names[i];
  }
}

TEST(ReadExpr, Errors) {
  struct Case {
    const char* text;
    const char* error;
  } cases[] = {
      {R"({"n": "3"})", "bad number"},
      {R"({"n": 1e999})", "bad number"},
      {R"({"k": "E"})", "unknown constant E"},
      {R"({"c": 7})", "bad complex"},
      {R"({"c": [1]})", "bad complex"},
      {R"({"q": [2]})", "bad ratio"},
      {R"({"s": 1})", "bad symbol"},
      {R"({"+": {}})", "bad list"},
      {R"({"*": [1]})", "an expression node must be an object"},
      {R"({"+": [{"n": 1}, {"k": "tau"}]})", "unknown constant tau"},
      {R"({"^": [{"n": 2}]})", "bad power"},
      {R"({"^": 2})", "bad list"},
      {R"({"f": "Sin", "a": []})", "unsupported function Sin"},
      {R"({"f": 3, "a": []})", "unsupported function "},
      {R"({"f": "sin"})", "unknown expression node"},
      {R"({"a": []})", "unknown expression node"},
      {R"({"f": "sin", "a": 1})", "bad list"},
      {R"({"f": "LambertW", "a": [{"s": "x"}, {"n": 1}]})", "unsupported LambertW branch 1"},
      {R"({"f": "LambertW", "a": [{"s": "x"}, {"n": 0.5}]})", "unsupported LambertW branch 0.5"},
      {R"({"f": "LambertW", "a": [{"s": "x"}, {"n": -2}]})", "unsupported LambertW branch -2"},
      {R"({"f": "LambertW", "a": [{"s": "x"}, {"n": 1e20}]})", "unsupported LambertW branch 100000000000000000000"},
      {R"({"f": "LambertW", "a": [{"s": "x"}, {"n": 1e-7}]})", "unsupported LambertW branch 0.0000001"},
      {R"({"f": "LambertW", "a": [{"s": "x"}, {"s": "k"}]})", "bad LambertW branch"},
      {R"({"f": "LambertW", "a": [{"s": "x"}, 1]})", "bad LambertW branch"},
      {R"({"f": "LambertW", "a": []})", "bad LambertW arguments"},
      {R"({"f": "LambertW", "a": [1, 2, 3]})", "bad LambertW arguments"},
      {R"({"f": "LambertW", "a": [1]})", "an expression node must be an object"},
      {R"({})", "unknown expression node"},
      {R"([1, 2])", "an expression node must be an object"},
      {R"(null)", "an expression node must be an object"},
  };
  // The LambertW cases also fix the order of checks: the argument count comes before the arguments
  // themselves, so [1, 2, 3] gives "bad LambertW arguments" while [1] gets as far as the node
  // error. Branch numbers appear in messages without an exponent, as in 0.0000001 for 1e-7.
  for (const Case& c : cases) {
    auto n = read(c.text);
    // Stops here on an unexpected success, since there would be no error to read on the next line.
    ASSERT_FALSE(n.ok()) << c.text;
    EXPECT_EQ(n.error(), c.error) << c.text;
  }
}

TEST(ReadExprList, ArraysOnly) {
  EXPECT_EQ(read_expr_list(*json::parse("{}")).error(), "bad list");
  // One bad element fails the whole list, and its own message is passed on.
  EXPECT_EQ(read_expr_list(*json::parse(R"([{"n": 1}, {"n": "x"}])")).error(), "bad number");
  EXPECT_TRUE(read_expr_list(*json::parse("[]"))->empty());
  EXPECT_EQ(read_expr_list(*json::parse(R"([{"n": 1}, {"s": "y"}])"))->size(), 2u);
}

}  // namespace
}  // namespace mk
