// The syntactic level of expression texts: recursive descent over the Python expression
// grammar, loosest level first.
#include <algorithm>
#include <initializer_list>

#include "symparse/syntax.h"

namespace symparse {

// The grammar refuses trees deeper than kMaxSyntaxDepth, so plain recursion suffices here.
SyntaxNode::~SyntaxNode() = default;

namespace {

// Choosing by length first means a name is compared only with keywords as long as itself. Case
// matters: True is a keyword and true is not.
bool is_keyword(std::string_view s) {
  switch (s.size()) {
    case 2: return s == "as" || s == "if" || s == "in" || s == "is" || s == "or";
    case 3: return s == "and" || s == "def" || s == "del" || s == "for" || s == "not" || s == "try";
    case 4: return s == "None" || s == "True" || s == "elif" || s == "else" || s == "from" || s == "pass" || s == "with";
    case 5:
      return s == "False" || s == "async" || s == "await" || s == "break" || s == "class" || s == "raise" ||
             s == "while" || s == "yield";
    case 6: return s == "assert" || s == "except" || s == "global" || s == "import" || s == "lambda" || s == "return";
    case 7: return s == "finally";
    case 8: return s == "continue" || s == "nonlocal";
    default: return false;
  }
}

// Byte comparison of short texts, without a library call per token.
inline bool same_text(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i]) return false;
  return true;
}

// Weights add up from the leaves while the tree is built: a number counts 1, a name 2 and a binary
// operator 2 more than its operands, so 2*x weighs 1 + 2 + 2 = 5.
SyntaxPtr node(SyntaxKind k, uint64_t weight) {
  auto n = std::make_unique<SyntaxNode>();
  n->kind = k;
  n->weight = weight;
  return n;
}
// Stands for syntax that is valid but has no meaning as a formula. The parts are discarded and
// only their weight is kept, so the text still counts as read and the conversion refuses it later.
SyntaxPtr opaque(uint64_t weight) { return node(SyntaxKind::Opaque, weight); }

// The node once its depth is known, or none when it nests beyond the grammar's limit.
SyntaxPtr within_depth(SyntaxPtr n) { return n->depth > kMaxSyntaxDepth ? nullptr : std::move(n); }

// Each method consumes the tokens of its construct and returns a node, or null when the text does
// not fit; null is handed up to the caller, with no second attempt. The token list must end with
// an End token, since cur() reads without a bounds check.
class Parser {
 public:
  explicit Parser(const std::vector<ExprToken>& t) : t_(t) {}

  // One level of the parser's own recursion: every cycle of the grammar passes through
  // test, not_test or factor. Deeper than kMaxSyntaxDepth levels the text has no tree.
  class Level {
   public:
    // Counting in the constructor and destructor keeps the level right on every early return.
    explicit Level(Parser& p) : p_(p) { ++p_.levels_; }
    ~Level() { --p_.levels_; }
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;
    bool too_deep() const { return p_.levels_ > kMaxSyntaxDepth; }

   private:
    Parser& p_;
  };

  // Accepts one expression or a bare tuple, including a trailing comma: "x," is a tuple and
  // becomes opaque.
  SyntaxPtr whole() {
    if (at_end()) return nullptr;
    SyntaxPtr first = expression();
    if (!first) return nullptr;
    if (is_op(",")) {
      uint64_t w = first->weight;
      while (accept_op(",")) {
        if (at_end()) break;
        SyntaxPtr more = expression();
        if (!more) return nullptr;
        w += more->weight;
      }
      first = opaque(w + 2);
    }
    // Tokens left over mean the text as a whole is no expression, so "x y" has no tree.
    return at_end() ? std::move(first) : nullptr;
  }

  // Used where a starred item or := may stand. Places that call test() directly, such as call
  // arguments, refuse an unparenthesised :=.
  SyntaxPtr expression() {
    if (accept_op("*")) {
      SyntaxPtr inner = binary_level(0);
      return inner ? opaque(inner->weight + 2) : nullptr;
    }
    SyntaxPtr left = test();
    if (!left || !accept_op(":=")) return left;
    SyntaxPtr right = test();
    return right ? opaque(left->weight + right->weight + 1) : nullptr;
  }

 private:
  const ExprToken& cur() const { return t_[i_]; }
  bool at_end() const { return cur().kind == TokenKind::End; }
  void advance() {
    // The index never moves past End, so cur() stays valid however often a method tries to
    // advance.
    if (!at_end()) ++i_;
  }
  bool is_op(std::string_view s) const { return cur().kind == TokenKind::Op && same_text(cur().text, s); }
  bool is_word(std::string_view s) const { return cur().kind == TokenKind::Name && same_text(cur().text, s); }
  bool accept_op(std::string_view s) {
    if (!is_op(s)) return false;
    advance();
    return true;
  }
  bool accept_word(std::string_view s) {
    if (!is_word(s)) return false;
    advance();
    return true;
  }

  // The condition is read by or_test, so it cannot itself be an unparenthesised conditional, while
  // the else part returns to test: a if b else c if d else e groups as a if b else (c if d else
  // e).
  SyntaxPtr test() {
    const Level level(*this);
    if (level.too_deep()) return nullptr;
    if (accept_word("lambda")) return lambda();
    SyntaxPtr value = or_test();
    if (!value || !accept_word("if")) return value;
    SyntaxPtr cond = or_test();
    if (!cond || !accept_word("else")) return nullptr;
    SyntaxPtr alt = test();
    return alt ? opaque(value->weight + cond->weight + alt->weight + 1) : nullptr;
  }

  // Parameter names and marks are taken in any order and only the names are counted: lambda x, y:
  // x weighs 2 for the body, 2 * 2 for the names and 2 more, 8 in all.
  SyntaxPtr lambda() {
    uint64_t names = 0;
    for (;;) {
      if (cur().kind == TokenKind::Name) {
        if (is_keyword(cur().text)) return nullptr;
        ++names;
        advance();
      } else if (is_op(",") || is_op("*") || is_op("/") || is_op("=") || is_op("**")) {
        advance();
      } else if (accept_op(":")) {
        break;
      } else {
        return nullptr;
      }
    }
    SyntaxPtr body = test();
    return body ? opaque(body->weight + 2 * names + 2) : nullptr;
  }

  SyntaxPtr or_test() { return keyword_level("or", &Parser::and_test); }
  SyntaxPtr and_test() { return keyword_level("and", &Parser::not_test); }

  // Without the word, the first operand is returned untouched, which is how a plain formula passes
  // through these levels. A chain forms one node, not nested pairs: x or y or z weighs 2 + 2 + 2 +
  // 2 = 8.
  SyntaxPtr keyword_level(std::string_view word, SyntaxPtr (Parser::*next)()) {
    SyntaxPtr first = (this->*next)();
    if (!first || !is_word(word)) return first;
    uint64_t w = first->weight;
    while (accept_word(word)) {
      SyntaxPtr more = (this->*next)();
      if (!more) return nullptr;
      w += more->weight;
    }
    return opaque(w + 2);
  }

  // Reads either a negation or a chain of comparisons. x < y < z is one node with two operators
  // and weighs 2 + 6 + 1 = 9.
  SyntaxPtr not_test() {
    const Level level(*this);
    if (level.too_deep()) return nullptr;
    if (accept_word("not")) {
      SyntaxPtr inner = not_test();
      return inner ? opaque(inner->weight + 2) : nullptr;
    }
    SyntaxPtr first = binary_level(0);
    if (!first) return nullptr;
    uint64_t operators = 0, w = first->weight;
    for (;;) {
      if (cur().kind == TokenKind::Op && (cur().text == "<" || cur().text == ">" || cur().text == "==" ||
                                          cur().text == ">=" || cur().text == "<=" || cur().text == "!=")) {
        advance();
      } else if (accept_word("in")) {
      } else if (accept_word("not")) {
        // After an operand, not is only valid as the first half of not in.
        if (!accept_word("in")) return nullptr;
      } else if (accept_word("is")) {
        // The result is ignored on purpose: is and is not count as one operator either way.
        accept_word("not");
      } else {
        break;
      }
      SyntaxPtr more = binary_level(0);
      if (!more) return nullptr;
      ++operators;
      w += more->weight;
    }
    return operators == 0 ? std::move(first) : opaque(operators + w + 1);
  }

  // The levels bit-or, bit-xor, bit-and, shift, arith and term, by index; past them, factor.
  SyntaxPtr binary_level(int level) {
    static const std::initializer_list<std::string_view> kOps[] = {
        {"|"}, {"^"}, {"&"}, {"<<", ">>"}, {"+", "-"}, {"*", "/", "//", "%", "@"}};
    // Level 6 lies past the last row of kOps, so this test must come before the table is indexed.
    if (level == 6) return factor();
    // Both operands are read one level tighter and the loop folds them to the left, so 8-3-2
    // becomes (8-3)-2 and 1+2*x keeps the product together.
    SyntaxPtr left = binary_level(level + 1);
    // left turns null when the new node is too deep, which ends the loop and returns the failure.
    while (left && cur().kind == TokenKind::Op) {
      std::string_view op;
      for (std::string_view o : kOps[level])
        if (same_text(cur().text, o)) op = o;
      if (op.empty()) break;
      advance();
      SyntaxPtr right = binary_level(level + 1);
      if (!right) return nullptr;
      const uint64_t w = left->weight + right->weight + 2;
      // Only these four reach the conversion as operators. The rest, including // with its two
      // characters and ^ as bitwise xor, become opaque with the same weight.
      if (op.size() == 1 && (op[0] == '+' || op[0] == '-' || op[0] == '*' || op[0] == '/')) {
        // A chain grows to the left without recursing, so the tree's depth is checked too.
        SyntaxPtr n = node(SyntaxKind::BinaryOp, w);
        n->depth = std::max(left->depth, right->depth) + 1;
        n->op = op[0];
        n->left = std::move(left);
        n->right = std::move(right);
        left = within_depth(std::move(n));
      } else {
        left = opaque(w);
      }
    }
    return left;
  }

  // A sign binds looser than **, so -x**2 is -(x**2). The exponent is read by factor again, which
  // permits 2**-1 and groups x**y**z as x**(y**z).
  SyntaxPtr factor() {
    const Level level(*this);
    if (level.too_deep()) return nullptr;
    if (is_op("+") || is_op("-")) {
      // Copied before advance(), after which cur() is already the next token.
      const char op = cur().text[0];
      advance();
      SyntaxPtr inner = factor();
      if (!inner) return nullptr;
      SyntaxPtr n = node(SyntaxKind::UnaryOp, inner->weight + 2);
      n->depth = inner->depth + 1;
      n->op = op;
      n->left = std::move(inner);
      return within_depth(std::move(n));
    }
    if (accept_op("~")) {
      SyntaxPtr inner = factor();
      return inner ? opaque(inner->weight + 2) : nullptr;
    }
    if (is_word("await")) return nullptr;
    SyntaxPtr base = primary();
    if (!base || !accept_op("**")) return base;
    SyntaxPtr exponent = factor();
    if (!exponent) return nullptr;
    SyntaxPtr n = node(SyntaxKind::BinaryOp, base->weight + exponent->weight + 2);
    n->depth = std::max(base->depth, exponent->depth) + 1;
    // Power is stored as '^' because op holds a single character. It cannot be confused with a
    // typed ^, which never yields a BinaryOp.
    n->op = '^';
    n->left = std::move(base);
    n->right = std::move(exponent);
    return within_depth(std::move(n));
  }

  // Calls, subscripts and attributes may follow each other in any number; each round wraps what
  // was read so far, so f(x)[0] is a subscript of a call.
  SyntaxPtr primary() {
    SyntaxPtr p = atom();
    while (p) {
      if (accept_op("(")) {
        p = call(std::move(p));
      } else if (accept_op("[")) {
        p = subscript(std::move(p));
      } else if (accept_op(".")) {
        // After the point an ordinary name is required; a keyword there makes the text unreadable.
        if (cur().kind != TokenKind::Name || is_keyword(cur().text)) return nullptr;
        advance();
        p = opaque(p->weight + 2);
      } else {
        break;
      }
    }
    return p;
  }

  // Starts after the opening parenthesis. The weights of keyword, unpacked and positional
  // arguments are kept apart because they decide what kind of node results.
  SyntaxPtr call(SyntaxPtr callee) {
    std::vector<SyntaxPtr> positional;
    uint64_t keyword_w = 0, unpack_w = 0, positional_w = 0;
    // Set by a keyword argument or by **, after which a plain positional argument is an error; a *
    // argument is still allowed.
    bool positional_closed = false;
    while (!accept_op(")")) {
      // Looks one token ahead, since a name starts both a keyword argument and an ordinary
      // expression; only a following = tells them apart.
      if (cur().kind == TokenKind::Name && i_ + 1 < t_.size() && t_[i_ + 1].kind == TokenKind::Op &&
          t_[i_ + 1].text == "=") {
        advance();
        advance();
        SyntaxPtr value = test();
        if (!value) return nullptr;
        keyword_w += value->weight + 1;
        positional_closed = true;
      } else if (accept_op("*")) {
        SyntaxPtr value = test();
        if (!value) return nullptr;
        unpack_w += value->weight + 2;
      } else if (accept_op("**")) {
        SyntaxPtr value = test();
        if (!value) return nullptr;
        unpack_w += value->weight + 1;
        positional_closed = true;
      } else {
        if (positional_closed) return nullptr;
        SyntaxPtr value = test();
        if (!value) return nullptr;
        // A generator argument, as in f(x for x in y), counts as unpacking, so the call cannot
        // become a Call node.
        if (is_word("for")) {
          SyntaxPtr comp = comprehension(std::move(value));
          if (!comp) return nullptr;
          unpack_w += comp->weight;
        } else {
          positional_w += value->weight;
          positional.push_back(std::move(value));
        }
      }
      // A comma may stand before the closing parenthesis, so sin(x,) reads like sin(x).
      if (!is_op(")") && !accept_op(",")) return nullptr;
    }
    // Only a plain name called without unpacking keeps its structure. Parentheses leave no node,
    // so (sin)(x) qualifies too.
    if (unpack_w == 0 && callee->kind == SyntaxKind::Name) {
      // The 3 is the callee's weight of 2 plus 1 for the call, as in the opaque case below: sin(x)
      // weighs 3 + 2 = 5.
      SyntaxPtr n = node(SyntaxKind::Call, 3 + positional_w + keyword_w);
      for (const SyntaxPtr& arg : positional) n->depth = std::max(n->depth, arg->depth + 1);
      n->name = std::move(callee->name);
      n->args = std::move(positional);
      // Tells the conversion that keyword arguments were present, although their values are
      // dropped here.
      n->keyword_weight = keyword_w;
      return within_depth(std::move(n));
    }
    return opaque(keyword_w + unpack_w + positional_w + callee->weight + 1);
  }

  SyntaxPtr subscript(SyntaxPtr target) {
    uint64_t w = target->weight + 2;
    while (!accept_op("]")) {
      // Slice parts may be left out, as in x[1:], x[:2] or x[::2]; a comma, colon or closing
      // bracket in their place shows that.
      const auto part_absent = [this] { return is_op(",") || is_op(":") || is_op("]"); };
      if (!is_op(":")) {
        SyntaxPtr index = test();
        if (!index) return nullptr;
        w += index->weight;
      }
      if (accept_op(":")) {
        w += 1;
        if (!part_absent()) {
          SyntaxPtr upper = test();
          if (!upper) return nullptr;
          w += upper->weight;
        }
        // When a second colon stands here it is consumed even if no step follows it.
        if (accept_op(":") && !part_absent()) {
          SyntaxPtr step = test();
          if (!step) return nullptr;
          w += step->weight;
        }
      }
      if (!is_op("]") && !accept_op(",")) return nullptr;
    }
    return opaque(w);
  }

  // Called with the current token at for, after the element has been read. The closing bracket is
  // left to the caller, which knows its kind.
  SyntaxPtr comprehension(SyntaxPtr element) {
    uint64_t w = element->weight + 1;
    while (accept_word("for")) {
      // The target is read below the comparison level; otherwise x in y would be taken as a
      // comparison and the in needed next would be gone.
      SyntaxPtr target = binary_level(0);
      if (!target || !accept_word("in")) return nullptr;
      // or_test stops before an if, so the filter is not mistaken for the start of a conditional
      // expression.
      SyntaxPtr iterable = or_test();
      if (!iterable) return nullptr;
      w += target->weight + iterable->weight + 1;
      while (accept_word("if")) {
        SyntaxPtr cond = or_test();
        if (!cond) return nullptr;
        w += cond->weight;
      }
    }
    return opaque(w);
  }

  SyntaxPtr atom() {
    // Refers to the token in the list, not to the position, so it stays the same token after
    // advance().
    const ExprToken& tok = cur();
    switch (tok.kind) {
      case TokenKind::Name: {
        if (tok.text == "True" || tok.text == "False" || tok.text == "None") {
          advance();
          return node(SyntaxKind::Constant, 1);
        }
        if (is_keyword(tok.text)) return nullptr;
        SyntaxPtr n = node(SyntaxKind::Name, 2);
        n->name = std::string(tok.text);
        advance();
        return n;
      }
      // Neighbouring string literals join into one constant, so they weigh 1 together.
      case TokenKind::StringLiteral:
        while (cur().kind == TokenKind::StringLiteral) advance();
        return node(SyntaxKind::Constant, 1);
      case TokenKind::Number: {
        SyntaxPtr n = parse_number_literal(tok.text);
        if (n) advance();
        return n;
      }
      case TokenKind::Op:
        if (accept_op("...")) return node(SyntaxKind::Constant, 1);
        if (accept_op("(")) return parenthesised();
        if (accept_op("[")) return list_display();
        if (accept_op("{")) return brace_display();
        return nullptr;
      case TokenKind::End: return nullptr;
    }
    return nullptr;
  }

  // A single expression in parentheses is returned as it is, without extra weight, so (x) and x
  // give the same tree. An empty pair, a tuple and a generator become opaque.
  SyntaxPtr parenthesised() {
    if (accept_op(")")) return opaque(2);
    SyntaxPtr first = expression();
    if (!first) return nullptr;
    if (is_word("for")) {
      SyntaxPtr comp = comprehension(std::move(first));
      return comp && accept_op(")") ? std::move(comp) : nullptr;
    }
    if (accept_op(")")) return first;
    uint64_t w = first->weight;
    while (accept_op(",")) {
      // Allows the trailing comma, so (x,) is a one-element tuple.
      if (is_op(")")) break;
      SyntaxPtr more = expression();
      if (!more) return nullptr;
      w += more->weight;
    }
    return accept_op(")") ? opaque(w + 2) : nullptr;
  }

  // An empty list weighs 2 and [1, x] weighs 1 + 2 + 2 = 5. A for after an item turns it into a
  // comprehension, which must then end the list.
  SyntaxPtr list_display() {
    uint64_t w = 0;
    while (!accept_op("]")) {
      SyntaxPtr item = expression();
      if (!item) return nullptr;
      if (is_word("for")) {
        SyntaxPtr comp = comprehension(std::move(item));
        if (!comp || !accept_op("]")) return nullptr;
        return opaque(w + comp->weight + 2);
      }
      w += item->weight;
      if (!is_op("]") && !accept_op(",")) return nullptr;
    }
    return opaque(w + 2);
  }

  // Sets and dictionaries share this path, since both end up opaque and only the weight matters:
  // {1: x} weighs 1 + 2 + 1 = 4.
  SyntaxPtr brace_display() {
    uint64_t w = 0;
    while (!accept_op("}")) {
      // The mark is optional and adds no weight, so the result is not used.
      accept_op("**");
      SyntaxPtr item = expression();
      if (!item) return nullptr;
      uint64_t item_w = item->weight;
      if (accept_op(":")) {
        SyntaxPtr value = test();
        if (!value) return nullptr;
        item_w += value->weight;
      }
      if (is_word("for")) {
        // comprehension() takes one element, so a key and its value are first merged into a single
        // node with their combined weight.
        SyntaxPtr element = opaque(item_w);
        SyntaxPtr comp = comprehension(std::move(element));
        if (!comp || !accept_op("}")) return nullptr;
        return opaque(w + comp->weight + 1);
      }
      w += item_w;
      if (!is_op("}") && !accept_op(",")) return nullptr;
    }
    return opaque(w + 1);
  }

  // Borrowed, so the token list must outlive the parser.
  const std::vector<ExprToken>& t_;
  size_t i_ = 0;
  uint32_t levels_ = 0;
};

}  // namespace

SyntaxPtr parse_tokens(const std::vector<ExprToken>& tokens) {
  // whole() reads the first token at once, so an empty list has to be turned away before it.
  if (tokens.empty()) return nullptr;
  return Parser(tokens).whole();
}

// The sum was completed during parsing, so no walk over the tree is needed.
uint64_t syntax_complexity(const SyntaxNode& node) { return node.weight; }

SyntaxPtr parse_text(std::string_view text) {
  // The token list ends with this function. The tree may outlive it because nodes hold their names
  // as strings of their own.
  auto tokens = tokenize_expr(text);
  return tokens ? parse_tokens(*tokens) : nullptr;
}

}  // namespace symparse
