// The runtime's dynamic value, its errors and the result every fallible operation returns.
//
// A Value is 24 bytes: a kind tag and either an inline scalar (None, Bool, Int, Float,
// Complex) or a pointer to a shared payload with a non-atomic reference count. Values
// never leave the thread that made them.
#pragma once

#include <gmpxx.h>

#include <complex>
#include <concepts>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

namespace py {

// The variant order is the variant number and is relied on by every dispatch.
// End is not a value: it is the iteration end marker and the "argument absent" marker,
// and is never stored in a container.
enum class Kind : uint8_t {
  None, Bool, Int, BigInt, Float, Complex, Fraction, Str, List, Tuple, Dict, Set,
  Function, Pattern, Match, Sym, Poly, Mpf, End
};

// Base of every shared payload. The count is plain: values stay on their thread.
struct Shared {
  uint32_t refs = 1;
  Shared() = default;
  Shared(const Shared&) = delete;
  Shared& operator=(const Shared&) = delete;
  virtual ~Shared() = default;
};

struct ListData;
struct TupleData;
struct DictData;
struct SetData;
struct FunctionData;

class Value {
 public:
  Value() noexcept : kind_(Kind::None) { u_.i = 0; }
  Value(bool b) noexcept : kind_(Kind::Bool) { u_.i = 0; u_.b = b; }
  template <std::signed_integral I>
    requires(!std::same_as<I, bool> && sizeof(I) <= 8)
  Value(I i) noexcept : kind_(Kind::Int) { u_.i = i; }
  Value(double d) noexcept : kind_(Kind::Float) { u_.f = d; }
  Value(float d) noexcept : Value(double(d)) {}
  // Texts become Str values.
  Value(const char* s);
  Value(std::string_view s);
  Value(const std::string& s) : Value(std::string_view(s)) {}
  // No silent pointer-to-Bool conversions.
  template <class T>
  Value(T*) = delete;

  static Value complex(double re, double im) noexcept {
    Value v;
    v.kind_ = Kind::Complex;
    v.u_.c[0] = re;
    v.u_.c[1] = im;
    return v;
  }
  static Value end() noexcept {
    Value v;
    v.kind_ = Kind::End;
    return v;
  }
  // Wraps a freshly made payload (reference count 1) whose type matches `k`.
  static Value adopt(Kind k, Shared* p) noexcept {
    Value v;
    v.kind_ = k;
    v.u_.p = p;
    return v;
  }

  Value(const Value& o) noexcept : kind_(o.kind_), u_(o.u_) { retain(); }
  Value(Value&& o) noexcept : kind_(o.kind_), u_(o.u_) { o.kind_ = Kind::None; }
  Value& operator=(const Value& o) noexcept {
    if (this != &o) {
      o.retain();
      release();
      kind_ = o.kind_;
      u_ = o.u_;
    }
    return *this;
  }
  Value& operator=(Value&& o) noexcept {
    if (this != &o) {
      release();
      kind_ = o.kind_;
      u_ = o.u_;
      o.kind_ = Kind::None;
    }
    return *this;
  }
  ~Value() { release(); }

  Kind kind() const noexcept { return kind_; }
  bool is(Kind k) const noexcept { return kind_ == k; }
  bool is_none() const noexcept { return kind_ == Kind::None; }
  bool is_bool() const noexcept { return kind_ == Kind::Bool; }
  bool is_int() const noexcept { return kind_ == Kind::Int; }
  bool is_bigint() const noexcept { return kind_ == Kind::BigInt; }
  bool is_float() const noexcept { return kind_ == Kind::Float; }
  bool is_complex() const noexcept { return kind_ == Kind::Complex; }
  bool is_fraction() const noexcept { return kind_ == Kind::Fraction; }
  bool is_str() const noexcept { return kind_ == Kind::Str; }
  bool is_list() const noexcept { return kind_ == Kind::List; }
  bool is_tuple() const noexcept { return kind_ == Kind::Tuple; }
  bool is_dict() const noexcept { return kind_ == Kind::Dict; }
  bool is_set() const noexcept { return kind_ == Kind::Set; }
  bool is_function() const noexcept { return kind_ == Kind::Function; }
  bool is_pattern() const noexcept { return kind_ == Kind::Pattern; }
  bool is_match() const noexcept { return kind_ == Kind::Match; }
  bool is_sym() const noexcept { return kind_ == Kind::Sym; }
  bool is_poly() const noexcept { return kind_ == Kind::Poly; }
  bool is_mpf() const noexcept { return kind_ == Kind::Mpf; }
  bool is_end() const noexcept { return kind_ == Kind::End; }
  // Bool or Int: usable as a 64-bit integer.
  bool is_small_int() const noexcept { return kind_ == Kind::Bool || kind_ == Kind::Int; }
  // Bool, Int or Float.
  bool is_plain_number() const noexcept { return is_small_int() || kind_ == Kind::Float; }

  // Inline scalars; each requires the matching kind.
  bool as_bool() const noexcept { return u_.b; }
  int64_t as_int() const noexcept { return u_.i; }
  // Bool or Int as an integer.
  int64_t small_int() const noexcept { return kind_ == Kind::Bool ? int64_t(u_.b) : u_.i; }
  double as_float() const noexcept { return u_.f; }
  double re() const noexcept { return u_.c[0]; }
  double im() const noexcept { return u_.c[1]; }
  std::complex<double> as_complex() const noexcept { return {u_.c[0], u_.c[1]}; }

  // Shared payloads; each requires the matching kind.
  const mpz_class& bigint() const noexcept;
  const mpq_class& fraction() const noexcept;
  std::string_view str() const noexcept;
  std::span<const Value> tuple() const noexcept;
  ListData& list() const noexcept;
  DictData& dict() const noexcept;
  SetData& set() const noexcept;
  const FunctionData& function() const noexcept;
  // Any payload by its type (Pattern, Match, Sym, Poly, Mpf payloads live in their modules).
  template <class T>
  T& payload() const noexcept { return *static_cast<T*>(u_.p); }
  // The shared payload, or null for an inline value; identity of shared values.
  Shared* shared() const noexcept { return holds_payload() ? u_.p : nullptr; }

 private:
  bool holds_payload() const noexcept {
    constexpr uint32_t inline_kinds = (1u << unsigned(Kind::None)) | (1u << unsigned(Kind::Bool)) |
                                      (1u << unsigned(Kind::Int)) | (1u << unsigned(Kind::Float)) |
                                      (1u << unsigned(Kind::Complex)) | (1u << unsigned(Kind::End));
    return ((inline_kinds >> unsigned(kind_)) & 1u) == 0;
  }
// GCC 12 cannot see that an inline value never reaches the payload branch.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Warray-bounds"
  void retain() const noexcept {
    if (holds_payload()) ++u_.p->refs;
  }
  void release() noexcept {
    if (holds_payload() && --u_.p->refs == 0) delete u_.p;
  }
#pragma GCC diagnostic pop

  Kind kind_;
  union {
    bool b;
    int64_t i;
    double f;
    double c[2];
    Shared* p;
  } u_;
};

// ---- Borrow state of the mutable containers -------------------------------------------
// Free, read by any number of steps, or written by one. No runtime operation holds a
// borrow across a call into another, so a conflict is a program defect (see borrow_conflict).
class BorrowState {
 public:
  void begin_read() {
    if (n_ < 0) borrow_conflict();
    ++n_;
  }
  void end_read() noexcept { --n_; }
  void begin_write() {
    if (n_ != 0) borrow_conflict();
    n_ = -1;
    ++writes_;
  }
  void end_write() noexcept { n_ = 0; }
  // How many writes have begun: a record kept beside the contents (a key index) is
  // current while this count is the one it was made at.
  uint32_t writes() const noexcept { return writes_; }
  bool free() const noexcept { return n_ == 0; }

  // Throws RuntimeDefect; caught at the worker boundary like any unexpected stop.
  [[noreturn]] static void borrow_conflict();

 private:
  int32_t n_ = 0;
  uint32_t writes_ = 0;
};

// The one exception the runtime may raise: a defect in the program itself, never bad input.
struct RuntimeDefect : std::exception {
  const char* what() const noexcept override { return "runtime defect: conflicting borrow"; }
};

// Scoped borrows. Hold them for one step only.
template <class Data>
class ReadBorrow {
 public:
  explicit ReadBorrow(Data& d) : d_(d) { d_.borrow.begin_read(); }
  ~ReadBorrow() { d_.borrow.end_read(); }
  ReadBorrow(const ReadBorrow&) = delete;
  ReadBorrow& operator=(const ReadBorrow&) = delete;
  const auto& items() const noexcept { return d_.items; }
  const auto* operator->() const noexcept { return &d_.items; }

 private:
  Data& d_;
};

template <class Data>
class WriteBorrow {
 public:
  explicit WriteBorrow(Data& d) : d_(d) { d_.borrow.begin_write(); }
  ~WriteBorrow() { d_.borrow.end_write(); }
  WriteBorrow(const WriteBorrow&) = delete;
  WriteBorrow& operator=(const WriteBorrow&) = delete;
  auto& items() const noexcept { return d_.items; }
  auto* operator->() const noexcept { return &d_.items; }

 private:
  Data& d_;
};

// ---- Payloads ---------------------------------------------------------------------------
struct BigIntData : Shared {
  mpz_class v;  // never within the signed 64-bit range
  explicit BigIntData(mpz_class x) : v(std::move(x)) {}
};

struct FractionData : Shared {
  mpq_class v;  // lowest terms, positive denominator
  explicit FractionData(mpq_class x) : v(std::move(x)) {}
};

// The text's bytes follow the record in the same allocation.
struct StrData final : Shared {
  static StrData* make(std::string_view utf8);
  std::string_view text() const noexcept {
    return {reinterpret_cast<const char*>(this + 1), size};
  }
  static void operator delete(void* p) { ::operator delete(p); }

 private:
  explicit StrData(size_t n) : size(n) {}
  size_t size;  // bytes, valid UTF-8
};

struct ListData : Shared {
  BorrowState borrow;
  std::vector<Value> items;
  explicit ListData(std::vector<Value> x) : items(std::move(x)) {}
};

struct TupleData : Shared {
  std::vector<Value> items;
  explicit TupleData(std::vector<Value> x) : items(std::move(x)) {}
};

using DictItem = std::pair<Value, Value>;

// Where the keys of a dict (or the elements of a set) sit in their insertion-ordered
// vector, by hash; built and kept by py/key_index.h once the container grows past a
// handful of entries. The vector stays the one record of the contents and their order.
struct KeyIndex {
  std::unordered_multimap<std::size_t, uint32_t> positions;
  std::size_t covered = 0;        // entries [0, covered) are in positions
  uint64_t made_at = UINT64_MAX;  // the container's write count it is current for
  bool unhashable = false;        // a key without a hash: lookups scan
};

struct DictData : Shared {
  BorrowState borrow;
  std::vector<DictItem> items;  // insertion order, each key once by value_eq
  KeyIndex index;
  explicit DictData(std::vector<DictItem> x) : items(std::move(x)) {}
};

struct SetData : Shared {
  BorrowState borrow;
  std::vector<Value> items;  // insertion order, each element once by value_eq
  KeyIndex index;
  explicit SetData(std::vector<Value> x) : items(std::move(x)) {}
};

// ---- Errors -----------------------------------------------------------------------------
enum class ErrorKind : uint8_t { Value, ZeroDivision, Overflow, Type, Key, Index, Unsupported, Other };

struct PyError {
  ErrorKind kind;
  std::string message;  // empty for ZeroDivision, Overflow and Index

  // Type("a number is required"); ZeroDivision. The multi-line form puts the quoted
  // message on its own indented line followed by a comma.
  std::string debug_text() const;
  std::string debug_text_multiline() const;
  bool operator==(const PyError&) const = default;
};

inline PyError value_error(std::string m) { return {ErrorKind::Value, std::move(m)}; }
inline PyError zero_division_error() { return {ErrorKind::ZeroDivision, {}}; }
inline PyError overflow_error() { return {ErrorKind::Overflow, {}}; }
inline PyError type_error(std::string m) { return {ErrorKind::Type, std::move(m)}; }
inline PyError unsupported_operand(const char* op) { return type_error(std::string("unsupported operand for ") + op); }
inline PyError key_error(std::string m) { return {ErrorKind::Key, std::move(m)}; }
inline PyError index_error() { return {ErrorKind::Index, {}}; }
inline PyError unsupported_error(std::string m) { return {ErrorKind::Unsupported, std::move(m)}; }
inline PyError other_error(std::string m) { return {ErrorKind::Other, std::move(m)}; }

const char* error_kind_name(ErrorKind k);
// Prints the debug text (test failure messages, diagnostics).
std::ostream& operator<<(std::ostream& out, const PyError& e);

// ---- Results ----------------------------------------------------------------------------
// A value of T or the PyError that stopped its computation. Never thrown.
template <class T>
class [[nodiscard]] Result {
 public:
  Result(const T& v) : v_(std::in_place_index<0>, v) {}
  Result(T&& v) : v_(std::in_place_index<0>, std::move(v)) {}
  template <class U>
    requires(!std::same_as<std::remove_cvref_t<U>, T> &&
             !std::same_as<std::remove_cvref_t<U>, PyError> &&
             !std::same_as<std::remove_cvref_t<U>, Result> && std::constructible_from<T, U>)
  Result(U&& u) : v_(std::in_place_index<0>, T(std::forward<U>(u))) {}
  Result(PyError e) : v_(std::in_place_index<1>, std::move(e)) {}

  bool ok() const noexcept { return v_.index() == 0; }
  T& value() & { return *std::get_if<0>(&v_); }
  const T& value() const& { return *std::get_if<0>(&v_); }
  T&& value() && { return std::move(*std::get_if<0>(&v_)); }
  const PyError& error() const& { return *std::get_if<1>(&v_); }
  PyError&& error() && { return std::move(*std::get_if<1>(&v_)); }
  T& operator*() & { return value(); }
  const T& operator*() const& { return value(); }
  T* operator->() { return &value(); }
  const T* operator->() const { return &value(); }

 private:
  std::variant<T, PyError> v_;
};

// Success without a value, or an error.
template <>
class [[nodiscard]] Result<void> {
 public:
  Result() = default;
  Result(PyError e) : e_(std::move(e)) {}
  bool ok() const noexcept { return !e_; }
  const PyError& error() const& { return *e_; }
  PyError&& error() && { return std::move(*e_); }
  void value() const noexcept {}

 private:
  std::optional<PyError> e_;
};

using PyResult = Result<Value>;
using Status = Result<void>;

#define MK_CAT2_(a, b) a##b
#define MK_CAT_(a, b) MK_CAT2_(a, b)

// MK_TRY(x, expr): declares x as the value of expr, or returns expr's error from the caller.
#define MK_TRY(var, expr)                                                     \
  auto MK_CAT_(mk_try_, __LINE__) = (expr);                                   \
  if (!MK_CAT_(mk_try_, __LINE__).ok())                                       \
    return std::move(MK_CAT_(mk_try_, __LINE__)).error();                     \
  auto var = std::move(MK_CAT_(mk_try_, __LINE__)).value()

// MK_TRY_SET(x, expr): assigns expr's value to an existing x, or returns its error.
#define MK_TRY_SET(var, expr)                                                 \
  do {                                                                        \
    auto mk_try_r_ = (expr);                                                  \
    if (!mk_try_r_.ok()) return std::move(mk_try_r_).error();                 \
    var = std::move(mk_try_r_).value();                                       \
  } while (0)

// MK_CHECK(expr): returns expr's error from the caller; its value, if any, is dropped.
#define MK_CHECK(expr)                                                        \
  do {                                                                        \
    auto mk_check_r_ = (expr);                                                \
    if (!mk_check_r_.ok()) return std::move(mk_check_r_).error();             \
  } while (0)

// MK_GET(expr): expression form; the value of expr, or return its error from the caller.
#define MK_GET(expr)                                                          \
  ({                                                                          \
    auto mk_get_r_ = (expr);                                                  \
    if (!mk_get_r_.ok()) return std::move(mk_get_r_).error();                 \
    std::move(mk_get_r_).value();                                             \
  })

// ---- Functions --------------------------------------------------------------------------
// A callable with its captured values. Arguments are borrowed.
using Callable = std::function<PyResult(std::span<const Value>)>;

struct FunctionData : Shared {
  Callable call;
  explicit FunctionData(Callable c) : call(std::move(c)) {}
};

// ---- Construction, copying, truth ------------------------------------------------------
Value new_str(std::string_view utf8);
inline Value new_str(const char* utf8) { return new_str(std::string_view(utf8)); }
Value new_tuple(std::vector<Value> items);
Value new_list(std::vector<Value> items);
Value new_dict(std::vector<DictItem> pairs);  // caller supplies distinct keys
Value new_set(std::vector<Value> items);      // caller supplies distinct elements
Value new_float_list(std::span<const double> xs);
Value new_function(Callable call);
// A Fraction in lowest terms; stays a Fraction even with denominator 1. Requires a
// non-zero denominator.
Value new_fraction(mpq_class q);
// An Int when the integer fits in 64 bits, else a BigInt.
Value bigint_to_value(const mpz_class& n);
Value bigint_to_value(mpz_class&& n);

inline Value value_clone(const Value& v) { return v; }
// Python's name of a value's type: NoneType, bool, int (also for BigInt), float, complex,
// Fraction, str, list, tuple, dict, set, function, re.Pattern, re.Match, Expr, Poly, mpf.
const char* type_name(Kind k);
inline const char* type_name(const Value& v) { return type_name(v.kind()); }
bool value_truth(const Value& v);

// ---- Work budget ------------------------------------------------------------------------
// One per thread. The counter only grows; the limit bounds it; the refused flag records
// that the budget stopped an operation.
struct WorkLimit {
  uint64_t limit = UINT64_MAX;
  uint64_t counter = 0;
  bool refused = false;
};

inline thread_local WorkLimit work_limit;

inline uint64_t work_counter() noexcept { return work_limit.counter; }
inline void set_work_limit(uint64_t limit) noexcept { work_limit.limit = limit; }
inline bool take_work_refused() noexcept {
  bool r = work_limit.refused;
  work_limit.refused = false;
  return r;
}
// At the very start of every counted operation.
inline Status work_check() {
  if (++work_limit.counter > work_limit.limit) [[unlikely]] {
    work_limit.refused = true;
    return unsupported_error("work limit");
  }
  return {};
}

// ---- Inline accessors -------------------------------------------------------------------
inline const mpz_class& Value::bigint() const noexcept { return payload<BigIntData>().v; }
inline const mpq_class& Value::fraction() const noexcept { return payload<FractionData>().v; }
inline std::string_view Value::str() const noexcept { return payload<StrData>().text(); }
inline std::span<const Value> Value::tuple() const noexcept { return payload<TupleData>().items; }
inline ListData& Value::list() const noexcept { return payload<ListData>(); }
inline DictData& Value::dict() const noexcept { return payload<DictData>(); }
inline SetData& Value::set() const noexcept { return payload<SetData>(); }
inline const FunctionData& Value::function() const noexcept { return payload<FunctionData>(); }

}  // namespace py
