/*
 * Marks refused work and checks exact rational arithmetic before it is done. The first reason
 * stays on the thread until a scope clears or replaces it. A scope saves the mark and the meter
 * when it opens and merges them back when it closes, so scopes must close in the reverse order of
 * opening.
 */
#include "sym/limits.h"

#include <algorithm>

#include "sym/expr.h"

namespace sym {

namespace {
thread_local const char* refusal = nullptr;

constexpr const char* kRationalTooLarge = "an exact rational beyond 4194304 bits";

// A count of 64-bit words of an operand, the unit of work of exact arithmetic.
uint64_t words(const mpq_class& q) { return (bits_of(q.get_num()) + bits_of(q.get_den())) / 64 + 1; }
}  // namespace

namespace detail {
void refuse_work() { refuse("symbolic work beyond 8388608 steps"); }
void refuse_held() { refuse("expressions held beyond 67108864 bytes"); }
}  // namespace detail

void refuse(const char* reason) {
  if (!refusal) refusal = reason;
}

Expr refused(const char* reason) {
  refuse(reason);
  return Expr::nan();
}

RefusalScope::RefusalScope() : outer_(refusal), outer_meter_(detail::meter) {
  refusal = nullptr;
  detail::Meter& m = detail::meter;
  // An outer scope already at its limit leaves 0; the plain subtraction would wrap round to a huge
  // allowance.
  const uint64_t left = outer_meter_.work >= outer_meter_.work_limit ? 0 : outer_meter_.work_limit - outer_meter_.work;
  m.work = 0;
  m.work_limit = std::min(kMaxWorkSteps, left);
  // What is held carries over into the scope, so the allowance counts from there, capped by the
  // outer limit.
  m.held_limit = std::min(m.held + kMaxHeldBytes, outer_meter_.held_limit);
  m.held_peak = m.held;
}

RefusalScope::~RefusalScope() {
  if (outer_) refusal = outer_;
  detail::Meter& m = detail::meter;
  const uint64_t inner = m.work;
  // The inner work is charged to the outer scope, stopping at UINT64_MAX instead of wrapping.
  m.work = outer_meter_.work + std::min(inner, UINT64_MAX - outer_meter_.work);
  m.work_limit = outer_meter_.work_limit;
  m.held_limit = outer_meter_.held_limit;
  m.held_peak = std::max(m.held_peak, outer_meter_.held_peak);
}
const char* RefusalScope::reason() const { return refusal; }

bool checked_add(mpq_class& acc, const mpq_class& x) {
  // a/b + c/d is (ad + cb)/(bd): a product has at most the sum of its factors' bits, and the
  // addition may carry one more.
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
