// The sizes beyond which the algebra refuses work instead of doing it, and how a refusal
// reaches the runtime.
//
// The constructors cannot fail, so work that would pass one of these sizes answers nan and
// marks the calling thread with the reason; nan absorbs every later step, so the refused
// computation ends quickly. Every runtime entry opens a RefusalScope and turns a mark into
// the Unsupported error.
#pragma once

#include <gmpxx.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "py/exact_arith.h"

namespace sym {

// An exact rational's numerator or denominator, in bits: the runtime's exact-integer ceiling.
// An exact power that would pass it is left unevaluated.
inline constexpr std::size_t kMaxExactBits = py::arith::kExactBitCeiling;
// Levels of nesting of an expression (every walk recurses once per level).
inline constexpr uint32_t kMaxNesting = 2000;
// Repetitions of one derivative that has not become 0.
inline constexpr uint64_t kMaxDerivativeRepetitions = 1000;

// The size of an expression, kept on each node: its nodes counted as a tree, a shared
// subtree as often as it occurs (printing, comparing and every walk visit each occurrence),
// and one more for each 64-bit word of a rational's digits or of a name. Printing, comparing
// and walking cost at most this much, whoever asks.
inline constexpr uint64_t kMaxExprSize = uint64_t{1} << 20;

// Within one entry (a RefusalScope): the steps of work (a node built counts one plus its
// children, each step of a comparison one, exact arithmetic one per word of its operands),
// and the bytes held by the expression nodes built and still alive, each counted once
// however often it is shared. Together they keep an entry within about a second and 200 MB.
inline constexpr uint64_t kMaxWorkSteps = uint64_t{1} << 23;
inline constexpr int64_t kMaxHeldBytes = int64_t{64} << 20;
// The steps one operand of a canonical sum or product counts (its map entry, list slots and
// comparisons), beyond the nodes it builds.
inline constexpr uint64_t kConstructorSteps = 8;

namespace detail {
struct Meter {
  uint64_t work = 0;                     // steps since the current scope opened
  uint64_t work_limit = UINT64_MAX;      // none outside a scope
  int64_t held = 0;                      // bytes of the nodes alive on this thread
  int64_t held_peak = 0;                 // the most held since the current scope opened
  int64_t held_limit = INT64_MAX;        // none outside a scope
};
inline thread_local Meter meter;
void refuse_work();
void refuse_held();
}  // namespace detail

// Counts steps of work; false (the thread marked) once the entry's steps are spent.
inline bool spend(uint64_t steps) {
  detail::Meter& m = detail::meter;
  m.work += steps;
  if (m.work <= m.work_limit) [[likely]]
    return true;
  detail::refuse_work();
  return false;
}
// Whether the current entry has spent its work or holds more than it may (the thread then
// is marked): a loop that builds many expressions stops here rather than build nan after nan.
inline bool over_limits() {
  const detail::Meter& m = detail::meter;
  return m.work > m.work_limit || m.held > m.held_limit;
}
// Counts bytes taken (positive) or given back (negative) by a node; false (the thread
// marked) once the entry holds more than it may.
inline bool hold(int64_t bytes) {
  detail::Meter& m = detail::meter;
  m.held += bytes;
  if (bytes <= 0) return true;
  m.held_peak = std::max(m.held_peak, m.held);
  if (m.held <= m.held_limit) [[likely]]
    return true;
  detail::refuse_held();
  return false;
}
// The steps of work done since the current scope opened.
inline uint64_t work_done() { return detail::meter.work; }
// The bytes held by expression nodes alive on this thread, and the most they came to since
// the current scope opened.
inline int64_t held_bytes() { return detail::meter.held; }
inline int64_t held_peak() { return detail::meter.held_peak; }

// Marks the thread with the first reason since the current scope opened (a fixed text).
void refuse(const char* reason);
// Marks the thread and answers nan: the constructors' way out.
class Expr;
Expr refused(const char* reason);

// Opens a fresh mark for one entry. On close the enclosing scope's mark comes back, or, when
// it had none, takes the reason met inside: work refused in a nested entry was refused for
// the enclosing one too. A scope also opens a fresh count of work, within what the enclosing
// scope has left, and bounds the bytes held; on close its work adds to the enclosing scope's.
class RefusalScope {
 public:
  RefusalScope() : RefusalScope(kMaxWorkSteps, kMaxHeldBytes) {}
  // With other limits than the entry's own (tests reach them with less work); an entry
  // opened within keeps to what this scope has left.
  RefusalScope(uint64_t work_steps, int64_t held_bytes);
  ~RefusalScope();
  RefusalScope(const RefusalScope&) = delete;
  RefusalScope& operator=(const RefusalScope&) = delete;
  // The first reason met since this scope opened, or null.
  const char* reason() const;

 private:
  const char* outer_;
  detail::Meter outer_meter_;
  uint64_t outer_work_steps_;
  int64_t outer_held_bytes_;
};

inline std::size_t bits_of(const mpz_class& n) { return sgn(n) == 0 ? 0 : mpz_sizeinbase(n.get_mpz_t(), 2); }

// acc += x and acc *= x, refused (acc unchanged, false) when the result could pass kMaxExactBits.
bool checked_add(mpq_class& acc, const mpq_class& x);
bool checked_mul(mpq_class& acc, const mpq_class& x);

}  // namespace sym
