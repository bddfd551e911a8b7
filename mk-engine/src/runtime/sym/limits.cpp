/*
 * Keeps one refusal mark per thread and the nested scopes that bound work and held bytes. A step
 * past a limit records its reason, the first one winning, and the computation runs on until the
 * scope's opener asks for the reason. Scopes save the mark, meter and limits when they open and
 * put them back when they close, so they must close in reverse order on their own thread. The
 * checked operations test the size and charge the work before they touch the accumulator.
 */
#include "sym/limits.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>

#include "sym/expr.h"

namespace sym {

namespace {
thread_local const char* refusal = nullptr;

constexpr const char* kRationalTooLarge = "an exact rational beyond 4194304 bits";

// A count of 64-bit words of an operand, the unit of work of exact arithmetic.
uint64_t words(const mpq_class& q) { return (bits_of(q.get_num()) + bits_of(q.get_den())) / 64 + 1; }
}  // namespace

namespace detail {
namespace {
// The reason naming a limit, one text per limit kept for the thread's life, so the pointer a
// mark holds stays valid.
const char* limit_text(const char* before, uint64_t limit, const char* after) {
  // A std::map does not move its entries, so pointers handed out earlier stay valid as texts for
  // other limits are added.
  thread_local std::map<std::pair<const char*, uint64_t>, std::string> texts;
  std::string& t = texts[{before, limit}];
  if (t.empty()) t = before + std::to_string(limit) + after;
  return t.c_str();
}
// The limits of the current scope, for its reasons.
thread_local uint64_t scope_work_limit = kMaxWorkSteps;
thread_local int64_t scope_held_limit = kMaxHeldBytes;
}  // namespace

void refuse_work() { refuse(limit_text("symbolic work beyond ", scope_work_limit, " steps")); }
void refuse_held() { refuse(limit_text("expressions held beyond ", uint64_t(scope_held_limit), " bytes")); }
}  // namespace detail

void refuse(const char* reason) {
  if (!refusal) refusal = reason;
}

Expr refused(const char* reason) {
  refuse(reason);
  return Expr::nan();
}

RefusalScope::RefusalScope(uint64_t work_steps, int64_t held_bytes)
    : outer_(refusal),
      outer_meter_(detail::meter),
      outer_work_steps_(detail::scope_work_limit),
      outer_held_bytes_(detail::scope_held_limit) {
  refusal = nullptr;
  detail::Meter& m = detail::meter;
  // The test keeps the unsigned subtraction from wrapping when the outer scope has already
  // overspent; with 0 left, the first step counted inside is refused.
  const uint64_t left = outer_meter_.work >= outer_meter_.work_limit ? 0 : outer_meter_.work_limit - outer_meter_.work;
  m.work = 0;
  m.work_limit = std::min(work_steps, left);
  // The held count is not reset, because outer nodes are still alive, so the new allowance is
  // added on top of it.
  m.held_limit = std::min(m.held + held_bytes, outer_meter_.held_limit);
  m.held_peak = m.held;
  // A reason names the tightest limit in force.
  detail::scope_work_limit = std::min(work_steps, outer_work_steps_);
  detail::scope_held_limit = std::min(held_bytes, outer_held_bytes_);
}

RefusalScope::~RefusalScope() {
  if (outer_) refusal = outer_;
  detail::Meter& m = detail::meter;
  const uint64_t inner = m.work;
  // The sum stops at UINT64_MAX instead of wrapping to a small count.
  m.work = outer_meter_.work + std::min(inner, UINT64_MAX - outer_meter_.work);
  m.work_limit = outer_meter_.work_limit;
  m.held_limit = outer_meter_.held_limit;
  m.held_peak = std::max(m.held_peak, outer_meter_.held_peak);
  detail::scope_work_limit = outer_work_steps_;
  detail::scope_held_limit = outer_held_bytes_;
}
const char* RefusalScope::reason() const { return refusal; }

bool checked_add(mpq_class& acc, const mpq_class& x) {
  // Bounds the cross products of a/b + c/d, plus one bit for the carry, ignoring any reduction:
  // 1/2 + 1/3 is estimated at 4 bits over 4, while 5/6 needs 3 over 3.
  const std::size_t num = std::max(bits_of(acc.get_num()) + bits_of(x.get_den()),
                                   bits_of(x.get_num()) + bits_of(acc.get_den())) + 1;
  const std::size_t den = bits_of(acc.get_den()) + bits_of(x.get_den());
  if (num > kMaxExactBits || den > kMaxExactBits) {
    refuse(kRationalTooLarge);
    return false;
  }
  if (!spend(words(acc) + words(x))) return false;
  acc += x;
  return true;
}

bool checked_mul(mpq_class& acc, const mpq_class& x) {
  if (bits_of(acc.get_num()) + bits_of(x.get_num()) > kMaxExactBits ||
      bits_of(acc.get_den()) + bits_of(x.get_den()) > kMaxExactBits) {
    refuse(kRationalTooLarge);
    return false;
  }
  if (!spend(words(acc) + words(x))) return false;
  acc *= x;
  return true;
}

}  // namespace sym
