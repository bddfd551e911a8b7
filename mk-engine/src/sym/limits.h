// The sizes beyond which the algebra refuses work instead of doing it, and how a refusal
// reaches the runtime.
//
// The constructors cannot fail, so work that would pass one of these sizes answers nan and
// marks the calling thread with the reason; nan absorbs every later step, so the refused
// computation ends quickly. Every runtime entry opens a RefusalScope and turns a mark into
// the Unsupported error.
#pragma once

#include <gmpxx.h>

#include <cstddef>
#include <cstdint>

#include "py/exact_arith.h"

namespace sym {

// An exact rational's numerator or denominator, in bits: the runtime's exact-integer ceiling.
// An exact power that would pass it is left unevaluated.
inline constexpr std::size_t kMaxExactBits = py::arith::kExactBitCeiling;
// Term products formed by one expansion.
inline constexpr uint64_t kMaxExpansionProducts = uint64_t{1} << 20;
// Coefficient products formed by one polynomial product, power or conversion.
inline constexpr uint64_t kMaxPolynomialProducts = uint64_t{1} << 22;
// Levels of nesting of an expression (every walk recurses once per level).
inline constexpr uint32_t kMaxNesting = 2000;
// Repetitions of one derivative that has not become 0, and the size of a derivative.
inline constexpr uint64_t kMaxDerivativeRepetitions = 1000;
inline constexpr uint64_t kMaxDerivativeNodes = uint64_t{1} << 20;

// Marks the thread with the first reason since the current scope opened (a fixed text).
void refuse(const char* reason);
// Marks the thread and answers nan: the constructors' way out.
class Expr;
Expr refused(const char* reason);

// Opens a fresh mark for one entry. On close the enclosing scope's mark comes back, or, when
// it had none, takes the reason met inside: work refused in a nested entry was refused for
// the enclosing one too.
class RefusalScope {
 public:
  RefusalScope();
  ~RefusalScope();
  RefusalScope(const RefusalScope&) = delete;
  RefusalScope& operator=(const RefusalScope&) = delete;
  // The first reason met since this scope opened, or null.
  const char* reason() const;

 private:
  const char* outer_;
};

inline std::size_t bits_of(const mpz_class& n) { return sgn(n) == 0 ? 0 : mpz_sizeinbase(n.get_mpz_t(), 2); }

// acc += x and acc *= x, refused (acc unchanged, false) when the result could pass kMaxExactBits.
bool checked_add(mpq_class& acc, const mpq_class& x);
bool checked_mul(mpq_class& acc, const mpq_class& x);

}  // namespace sym
