// The grammar of expression texts in Python syntax: tokens, syntax trees and their
// weights. Only numbers, names, + - * / **, unary signs and calls of a plain name get
// nodes of their own; every other form the grammar knows becomes one Opaque node that
// keeps only its weight, so the converter can refuse it with a message of its own.
// A failure anywhere yields no tree and no message.
#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace symparse {

enum class TokenKind : uint8_t { Number, Name, StringLiteral, Op, End };

struct ExprToken {
  TokenKind kind;
  std::string_view text;  // a view into the tokenized text; empty for StringLiteral and End
};

// The tokens of a text, ending with exactly one End token; none when the text cannot be
// tokenized. The views point into `text`, which must outlive them.
std::optional<std::vector<ExprToken>> tokenize_expr(std::string_view text);

// Levels of nesting the grammar accepts, counted both in its own recursion (brackets, signs,
// powers, conditions) and in the tree it builds (a long chain of + or * nests to the left).
// Beyond it a text has no tree, so every walk over a tree stays shallow.
inline constexpr uint32_t kMaxSyntaxDepth = 600;

enum class SyntaxKind : uint8_t { IntLiteral, FloatLiteral, Constant, Name, BinaryOp, UnaryOp, Call, Opaque };

struct SyntaxNode;
using SyntaxPtr = std::unique_ptr<SyntaxNode>;

struct SyntaxNode {
  SyntaxKind kind;
  char op = 0;                  // BinaryOp: + - * / and ^ for the power; UnaryOp: + -
  uint64_t weight = 0;          // of the whole subtree, fixed when the node is built
  uint32_t depth = 1;           // levels of nodes, a leaf 1
  uint64_t keyword_weight = 0;  // Call
  double real = 0.0;            // FloatLiteral
  mpz_class integer;            // IntLiteral
  std::string name;             // Name, the callee of a Call
  SyntaxPtr left, right;        // BinaryOp operands; UnaryOp operand in `left`
  std::vector<SyntaxPtr> args;  // Call positional arguments

  ~SyntaxNode();
};

// The whole-text rule: one expression or a top-level tuple, then End.
SyntaxPtr parse_tokens(const std::vector<ExprToken>& tokens);
// The node of one Number token's text, or none.
SyntaxPtr parse_number_literal(std::string_view text);
// The weight of a tree: literals 1, names 2, operators their operands plus 2, calls 3 plus
// their arguments and keyword weight, Opaque nodes the weight they were built with.
uint64_t syntax_complexity(const SyntaxNode& node);

// tokenize_expr and parse_tokens in one step.
SyntaxPtr parse_text(std::string_view text);

}  // namespace symparse
