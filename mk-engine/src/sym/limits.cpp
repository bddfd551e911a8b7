#include "sym/limits.h"

#include <algorithm>

#include "sym/expr.h"

namespace sym {

namespace {
thread_local const char* refusal = nullptr;

constexpr const char* kRationalTooLarge = "an exact rational beyond 4194304 bits";
}  // namespace

void refuse(const char* reason) {
  if (!refusal) refusal = reason;
}

Expr refused(const char* reason) {
  refuse(reason);
  return Expr::nan();
}

RefusalScope::RefusalScope() : outer_(refusal) { refusal = nullptr; }
RefusalScope::~RefusalScope() {
  if (outer_) refusal = outer_;
}
const char* RefusalScope::reason() const { return refusal; }

bool checked_add(mpq_class& acc, const mpq_class& x) {
  const std::size_t num = std::max(bits_of(acc.get_num()) + bits_of(x.get_den()),
                                   bits_of(x.get_num()) + bits_of(acc.get_den())) + 1;
  const std::size_t den = bits_of(acc.get_den()) + bits_of(x.get_den());
  if (num > kMaxExactBits || den > kMaxExactBits) {
    refuse(kRationalTooLarge);
    return false;
  }
  acc += x;
  return true;
}

bool checked_mul(mpq_class& acc, const mpq_class& x) {
  if (bits_of(acc.get_num()) + bits_of(x.get_num()) > kMaxExactBits ||
      bits_of(acc.get_den()) + bits_of(x.get_den()) > kMaxExactBits) {
    refuse(kRationalTooLarge);
    return false;
  }
  acc *= x;
  return true;
}

}  // namespace sym
