/*
 * Turns JSON expression nodes into a tree of ExprNode values, or into a failure with a short
 * message. read_expr picks the node type by the key the object carries and hands operand lists to
 * read_expr_list, which calls read_expr again for each element, so the recursion goes as deep as
 * the tree. Function nodes end in read_call, which maps the function name to its code. A failure
 * at any depth is passed straight up, so a caller gets a whole tree or none.
 */
#include "expr/expr_node.h"

#include <string_view>

#include "num/constants.h"
#include "num/number_text.h"
#include "util/find.h"

namespace mk {

// The operands are pushed one at a time because a braced initializer list would copy both
// subtrees, where push_back moves them. The base ends up as child 0 and the exponent as child 1.
ExprNode ExprNode::power(ExprNode base, ExprNode exponent) {
  std::vector<ExprNode> parts;
  parts.reserve(2);
  parts.push_back(std::move(base));
  parts.push_back(std::move(exponent));
  return with_children(Kind::Power, std::move(parts));
}

namespace {

// The finite double of a JSON number, or none.
std::optional<double> finite_number(const json::Value* v) {
  return v ? json::finite_number(*v) : std::nullopt;
}

// Element k of a pair array as a finite number, else the fallback.
double pair_element(const json::Array& a, std::size_t k, double fallback) {
  return finite_number(&a[k]).value_or(fallback);
}

// The lookup compares names as written here, so "Abs" needs its capital letter. LambertW is absent
// because its code also depends on an argument.
constexpr Named<ExprFunc> kFunctions[] = {
    {"sin", ExprFunc::Sin},     {"cos", ExprFunc::Cos},     {"tan", ExprFunc::Tan},
    {"asin", ExprFunc::Asin},   {"acos", ExprFunc::Acos},   {"atan", ExprFunc::Atan},
    {"sinh", ExprFunc::Sinh},   {"cosh", ExprFunc::Cosh},   {"tanh", ExprFunc::Tanh},
    {"exp", ExprFunc::Exp},     {"expm1", ExprFunc::Expm1}, {"log", ExprFunc::Log},
    {"log1p", ExprFunc::Log1p}, {"Abs", ExprFunc::Abs},
};

OrError<ExprNode> read_call(const json::Value& f, const json::Value& a) {
  const std::string* name = f.as_string();
  if (name != nullptr && *name == "LambertW") {
    const json::Array* args = a.as_array();
    if (args == nullptr || args->empty() || args->size() > 2) return fail("bad LambertW arguments");
    ExprFunc code = ExprFunc::LambertW0;
    if (args->size() == 2) {
      // The branch has to be a plain number node: {"n": -1} gives LambertWm1, {"n": 0} gives
      // LambertW0, and {"n": 1} fails. With a single argument the code stays LambertW0.
      auto branch = (*args)[1].is_object() ? finite_number((*args)[1].find("n")) : std::nullopt;
      if (!branch) return fail("bad LambertW branch");
      if (*branch == -1.0) code = ExprFunc::LambertWm1;
      else if (*branch != 0.0) return fail("unsupported LambertW branch " + num::plain_decimal(*branch));
    }
    // The whole list is read, so a given branch stays in the tree as the second child of the call.
    auto list = read_expr_list(a);
    if (!list) return list.failure();
    return ExprNode::call(code, std::move(*list));
  }
  auto code = name != nullptr ? value_named(kFunctions, *name) : std::nullopt;
  if (!code) return fail("unsupported function " + (name != nullptr ? *name : std::string()));
  auto list = read_expr_list(a);
  if (!list) return list.failure();
  return ExprNode::call(*code, std::move(*list));
}

}  // namespace

// Keys are tested in a fixed order and the first match decides, so {"n": 2, "s": "x"} reads as the
// constant 2. A "k" that is not text or a "q" that is not an array is passed over and the later
// keys are tried, while a wrong type under "n", "c" or "s" fails at once.
OrError<ExprNode> read_expr(const json::Value& node) {
  if (!node.is_object()) return fail("an expression node must be an object");
  if (const json::Value* n = node.find("n")) {
    auto x = finite_number(n);
    if (!x) return fail("bad number");
    return ExprNode::constant(*x);
  }
  if (const json::Value* k = node.find("k"); k != nullptr && k->is_string()) {
    const std::string& name = *k->as_string();
    if (name == "e") return ExprNode::constant(num::kE);
    if (name == "pi") return ExprNode::constant(num::kPi);
    return fail("unknown constant " + name);
  }
  if (const json::Value* q = node.find("q"); q != nullptr && q->is_array()) {
    const json::Array& a = *q->as_array();
    if (a.size() < 2) return fail("bad ratio");
    // {"q": [1, 2]} becomes the ratio of 1 and 2. An element that is no finite number falls back
    // to 0 for the numerator and 1 for the denominator.
    return ExprNode::ratio(pair_element(a, 0, 0.0), pair_element(a, 1, 1.0));
  }
  if (const json::Value* c = node.find("c")) {
    if (!c->is_array()) return fail("bad complex");
    const json::Array& a = *c->as_array();
    if (a.size() < 2) return fail("bad complex");
    return ExprNode::complex(pair_element(a, 0, 0.0), pair_element(a, 1, 0.0));
  }
  if (const json::Value* s = node.find("s")) {
    if (!s->is_string()) return fail("bad symbol");
    return ExprNode::var(*s->as_string());
  }
  if (const json::Value* terms = node.find("+")) {
    auto list = read_expr_list(*terms);
    if (!list) return list.failure();
    return ExprNode::sum(std::move(*list));
  }
  if (const json::Value* factors = node.find("*")) {
    auto list = read_expr_list(*factors);
    if (!list) return list.failure();
    return ExprNode::product(std::move(*list));
  }
  if (const json::Value* parts = node.find("^")) {
    auto list = read_expr_list(*parts);
    if (!list) return list.failure();
    // The size check also keeps the two subtractions below from wrapping around on a short list.
    if (list->size() < 2) return fail("bad power");
    auto& l = *list;
    return ExprNode::power(std::move(l[l.size() - 2]), std::move(l[l.size() - 1]));
  }
  const json::Value* f = node.find("f");
  const json::Value* a = node.find("a");
  if (f == nullptr || a == nullptr) return fail("unknown expression node");
  return read_call(*f, *a);
}

// An empty array gives an empty vector, not a failure; callers that need a minimum number of
// operands check the size themselves.
OrError<std::vector<ExprNode>> read_expr_list(const json::Value& list) {
  const json::Array* a = list.as_array();
  if (a == nullptr) return fail("bad list");
  std::vector<ExprNode> nodes;
  nodes.reserve(a->size());
  for (const json::Value& e : *a) {
    auto n = read_expr(e);
    if (!n) return n.failure();
    nodes.push_back(std::move(*n));
  }
  return nodes;
}

}  // namespace mk
