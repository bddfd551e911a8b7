#include "sym/expr.h"

#include <algorithm>
#include <cstring>
#include <unordered_set>

#include "sym/limits.h"
#include "util/find.h"

namespace sym {

namespace detail {
struct Node {
  uint32_t refs = 1;
  uint32_t depth = 1;  // levels of nesting, leaves 1
  FuncKind func = FuncKind::Sin;
  uint64_t size = 1;       // the size of limits.h
  int64_t bytes = 0;       // what the node holds, counted while it lives
  mpq_class q;             // Rational
  std::string name;        // Symbol
  std::vector<Expr> kids;  // Add terms, Mul factors, Pow base and exponent, Func argument

  Node() = default;
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  ~Node() { hold(-bytes); }
};
}  // namespace detail

using detail::Node;

namespace {
// A heap block's bookkeeping, roughly.
constexpr int64_t kBlockOverhead = 16;

int64_t limb_bytes(const mpz_class& z) {
  const int64_t alloc = z.get_mpz_t()->_mp_alloc;
  return alloc > 0 ? alloc * int64_t(sizeof(mp_limb_t)) + kBlockOverhead : 0;
}

uint64_t words_of(const mpq_class& q) {
  return (bits_of(q.get_num()) + bits_of(q.get_den()) + 63) / 64;
}

// The bytes a finished node holds of its own: the node, its children's handles, digits and name.
int64_t node_bytes(const Node* n) {
  int64_t bytes = int64_t(sizeof(Node)) + kBlockOverhead + limb_bytes(n->q.get_num()) + limb_bytes(n->q.get_den());
  if (n->kids.capacity() > 0) bytes += int64_t(n->kids.capacity() * sizeof(Expr)) + kBlockOverhead;
  if (n->name.capacity() > 15) bytes += int64_t(n->name.capacity()) + kBlockOverhead;
  return bytes;
}

// Starts counting a finished leaf: its size, its steps of work and the bytes it holds. The
// leaf is built whatever the count says; a refusal only marks the thread.
void count_leaf(Node* n, uint64_t words) {
  n->size = 1 + words;
  n->bytes = node_bytes(n);
  spend(n->size);
  hold(n->bytes);
}
}  // namespace

namespace {
using F = FuncKind;
// In the order of FuncKind, so a kind's row is at its index.
constexpr mk::Named<FuncKind> kFuncs[kFuncKindCount] = {
    {"sin", F::Sin},   {"cos", F::Cos},   {"tan", F::Tan},   {"sec", F::Sec},   {"csc", F::Csc},
    {"cot", F::Cot},   {"asin", F::Asin}, {"acos", F::Acos}, {"atan", F::Atan}, {"sinh", F::Sinh},
    {"cosh", F::Cosh}, {"tanh", F::Tanh}, {"exp", F::Exp},   {"log", F::Log},   {"Abs", F::Abs},
};

constexpr bool rows_in_kind_order() {
  for (int k = 0; k < kFuncKindCount; ++k)
    if (int(kFuncs[k].value) != k) return false;
  return true;
}
static_assert(rows_in_kind_order());
}  // namespace

std::string_view func_name(FuncKind k) { return kFuncs[int(k)].name; }

std::optional<FuncKind> func_named(std::string_view name) { return mk::value_named(kFuncs, name); }

// ---- Handles --------------------------------------------------------------------------------
Expr Expr::rational(mpq_class q) {
  auto* n = new Node;
  n->q = std::move(q);
  count_leaf(n, words_of(n->q));
  return Expr(ExprKind::Rational, n);
}

Expr Expr::integer(long v) {
  // The few integers every constructor uses are shared per thread instead of allocated.
  if (v >= -1 && v <= 2) {
    thread_local const Expr small[] = {rational(mpq_class(-1)), rational(mpq_class(0)), rational(mpq_class(1)),
                                       rational(mpq_class(2))};
    return small[v + 1];
  }
  return rational(mpq_class(mpz_class(v)));
}

Expr Expr::symbol(std::string name) {
  auto* n = new Node;
  n->name = std::move(name);
  count_leaf(n, n->name.size() / 8);
  return Expr(ExprKind::Symbol, n);
}

uint32_t Expr::depth() const noexcept { return n_ ? n_->depth : 1; }
uint64_t Expr::size() const noexcept { return n_ ? n_->size : 1; }

Expr Expr::compound(ExprKind k, FuncKind f, std::vector<Expr> kids) {
  uint32_t deepest = 0;
  uint64_t size = 1;
  for (const Expr& kid : kids) {
    deepest = std::max(deepest, kid.depth());
    size += std::min(kid.size(), kMaxExprSize + 1);
  }
  // Every walk over an expression recurses once per level and visits every node of its size.
  if (deepest >= kMaxNesting) return refused("an expression nested beyond 2000 levels");
  if (size > kMaxExprSize) return refused("an expression beyond 1048576 nodes");
  if (!spend(1 + kids.size())) return Expr::nan();
  auto* n = new Node;
  n->depth = deepest + 1;
  n->size = size;
  n->func = f;
  n->kids = std::move(kids);
  n->bytes = node_bytes(n);
  if (!hold(n->bytes)) {
    delete n;  // gives its bytes back
    return Expr::nan();
  }
  return Expr(k, n);
}

Expr Expr::raw_add(std::vector<Expr> terms) { return compound(ExprKind::Add, FuncKind::Sin, std::move(terms)); }

Expr Expr::raw_mul(std::vector<Expr> factors) { return compound(ExprKind::Mul, FuncKind::Sin, std::move(factors)); }

Expr Expr::raw_pow(Expr base, Expr exponent) {
  std::vector<Expr> kids;
  kids.reserve(2);
  kids.push_back(std::move(base));
  kids.push_back(std::move(exponent));
  return compound(ExprKind::Pow, FuncKind::Sin, std::move(kids));
}

Expr Expr::raw_func(FuncKind k, Expr argument) {
  std::vector<Expr> kids;
  kids.push_back(std::move(argument));
  return compound(ExprKind::Func, k, std::move(kids));
}

Expr::Expr(const Expr& o) noexcept : n_(o.n_), k_(o.k_) {
  if (n_) ++n_->refs;
}

Expr& Expr::operator=(const Expr& o) noexcept {
  if (o.n_) ++o.n_->refs;
  Node* old = n_;
  n_ = o.n_;
  k_ = o.k_;
  if (old && --old->refs == 0) delete old;
  return *this;
}

Expr& Expr::operator=(Expr&& o) noexcept {
  if (this != &o) {
    Node* old = n_;
    n_ = o.n_;
    k_ = o.k_;
    o.n_ = nullptr;
    if (old && --old->refs == 0) delete old;
  }
  return *this;
}

Expr::~Expr() {
  if (n_ && --n_->refs == 0) delete n_;
}

bool Expr::is_rational_zero() const noexcept { return is_rational() && sgn(n_->q) == 0; }
bool Expr::is_rational_one() const noexcept { return is_rational() && n_->q == 1; }
bool Expr::is_integer() const noexcept { return is_rational() && n_->q.get_den() == 1; }
bool Expr::is_func(FuncKind k) const noexcept { return k_ == ExprKind::Func && n_->func == k; }
const mpq_class& Expr::rational() const noexcept { return n_->q; }
const std::string& Expr::name() const noexcept { return n_->name; }
std::span<const Expr> Expr::args() const noexcept { return n_->kids; }
const Expr& Expr::base() const noexcept { return n_->kids[0]; }
const Expr& Expr::exponent() const noexcept { return n_->kids[1]; }
FuncKind Expr::func() const noexcept { return n_->func; }
const Expr& Expr::arg() const noexcept { return n_->kids[0]; }

// ---- Order and equality ---------------------------------------------------------------------
namespace {
int sign_of(int c) { return (c > 0) - (c < 0); }

int names_cmp(const std::string& a, const std::string& b) {
  size_t n = std::min(a.size(), b.size());
  if (int c = n ? std::memcmp(a.data(), b.data(), n) : 0) return sign_of(c);
  return (a.size() > b.size()) - (a.size() < b.size());
}

int elements_cmp(std::span<const Expr> a, std::span<const Expr> b) {
  size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i)
    if (int c = expr_cmp(a[i], b[i])) return c;
  return (a.size() > b.size()) - (a.size() < b.size());
}
}  // namespace

// Each step of a comparison counts as work; once an entry's work is spent the rest of a
// comparison is skipped (answering equal), as the refused entry's result is dropped anyway.
int expr_cmp(const Expr& a, const Expr& b) {
  if (a.kind() != b.kind()) return a.kind() < b.kind() ? -1 : 1;
  if (a.same_node(b) || !spend(1)) return 0;
  switch (a.kind()) {
    case ExprKind::Rational: return sign_of(cmp(a.rational(), b.rational()));
    case ExprKind::Symbol: return names_cmp(a.name(), b.name());
    case ExprKind::Add:
    case ExprKind::Mul: return elements_cmp(a.args(), b.args());
    case ExprKind::Pow:
      if (int c = expr_cmp(a.base(), b.base())) return c;
      return expr_cmp(a.exponent(), b.exponent());
    case ExprKind::Func:
      if (a.func() != b.func()) return a.func() < b.func() ? -1 : 1;
      return expr_cmp(a.arg(), b.arg());
    default: return 0;  // Pi, E, Zoo, Nan
  }
}

bool expr_eq(const Expr& a, const Expr& b) {
  // Equal structures have equal sizes, so most unequal pairs part at once.
  if (a.kind() != b.kind() || a.size() != b.size()) return false;
  if (a.same_node(b) || !spend(1)) return true;
  switch (a.kind()) {
    case ExprKind::Rational: return a.rational() == b.rational();
    case ExprKind::Symbol: return a.name() == b.name();
    case ExprKind::Add:
    case ExprKind::Mul:
      return std::equal(a.args().begin(), a.args().end(), b.args().begin(), b.args().end(), expr_eq);
    case ExprKind::Pow: return expr_eq(a.base(), b.base()) && expr_eq(a.exponent(), b.exponent());
    case ExprKind::Func: return a.func() == b.func() && expr_eq(a.arg(), b.arg());
    default: return true;
  }
}

// ---- Symbols --------------------------------------------------------------------------------
namespace {
// The names listed so far are also kept in a set, so a walk costs the size of x whatever the
// number of distinct names.
void collect_symbols(const Expr& x, std::vector<std::string>& names, std::unordered_set<std::string>& seen) {
  switch (x.kind()) {
    case ExprKind::Symbol:
      if (seen.insert(x.name()).second) names.push_back(x.name());
      return;
    case ExprKind::Add:
    case ExprKind::Mul:
      for (const Expr& a : x.args()) collect_symbols(a, names, seen);
      return;
    case ExprKind::Pow:
      collect_symbols(x.base(), names, seen);
      collect_symbols(x.exponent(), names, seen);
      return;
    case ExprKind::Func: collect_symbols(x.arg(), names, seen); return;
    default: return;
  }
}
}  // namespace

void free_symbols(const Expr& x, std::vector<std::string>& names) {
  std::unordered_set<std::string> seen(names.begin(), names.end());
  collect_symbols(x, names, seen);
}

bool has_symbol(const Expr& x, std::string_view name) {
  return any_node(x, [name](const Expr& n) { return n.kind() == ExprKind::Symbol && n.name() == name; });
}

bool is_constant_expr(const Expr& x) {
  return !any_node(x, [](const Expr& n) { return n.kind() == ExprKind::Symbol; });
}

// ---- Coefficients and signs -----------------------------------------------------------------
mpq_class rational_from_ints(int64_t n, uint64_t d) {
  mpq_class q{mpz_class(long(n)), mpz_class(static_cast<unsigned long>(d))};
  q.canonicalize();
  return q;
}

std::pair<mpq_class, Expr> split_coefficient(const Expr& term) {
  if (term.is_rational()) return {term.rational(), Expr::integer(1)};
  if (term.is(ExprKind::Mul) && term.args()[0].is_rational()) {
    std::span<const Expr> rest = term.args().subspan(1);
    if (rest.size() == 1) return {term.args()[0].rational(), rest[0]};
    return {term.args()[0].rational(), Expr::raw_mul(std::vector<Expr>(rest.begin(), rest.end()))};
  }
  return {mpq_class(1), term};
}

namespace {
// The coefficient's sign without building the rest.
int coefficient_sign(const Expr& x) {
  if (x.is_rational()) return sgn(x.rational());
  if (x.is(ExprKind::Mul) && x.args()[0].is_rational()) return sgn(x.args()[0].rational());
  return 1;
}
}  // namespace

bool has_negative_sign(const Expr& x) {
  if (coefficient_sign(x) < 0) return true;
  if (x.is(ExprKind::Add))
    for (const Expr& t : x.args())
      if (!t.is_rational()) return coefficient_sign(t) < 0;
  return false;
}

}  // namespace sym
