/*
 * Decides equality, order and identity of runtime values, and builds membership tests, subscripts,
 * item assignment and slices on those decisions. A comparison walks a ladder of kinds, trying
 * plain numbers early and leaving Mpf, symbolic, complex and exact values to their own steps, so
 * the order of the tests decides which number form a mixed pair is compared in. value_eq turns a
 * failed conversion into false, while value_cmp reports an error for a pair without an order.
 * Containers are read under a ReadBorrow, and item assignment ends its lookup borrow before it
 * takes a WriteBorrow.
 */
#include "py/compare.h"

#include <algorithm>
#include <cmath>

#include "py/convert.h"
#include "py/key_index.h"
#include "py/text.h"
#include "pympf/mpf.h"
#include "pyre/regex_values.h"
#include "pysym/symbolic_values.h"
#include "text/utf8.h"

namespace py {

namespace {

// Uses < alone, so two values that are neither below the other come out Equal. A NaN would too,
// which is why double_order turns it away first.
template <class T>
Ordering order_of(const T& a, const T& b) {
  return a < b ? Ordering::Less : b < a ? Ordering::Greater : Ordering::Equal;
}

// Only the sign of c counts, because the comparison calls that feed it may return any magnitude.
Ordering order_of_cmp(int c) {
  return c < 0 ? Ordering::Less : c > 0 ? Ordering::Greater : Ordering::Equal;
}

bool is_exact_kind(const Value& v) { return v.is_bigint() || v.is_fraction(); }
bool is_real_kind(const Value& v) { return v.is_plain_number() || v.is_bigint(); }

// The length test comes first so that i is a valid index in both runs. Nested containers recurse
// through value_eq.
bool sequences_eq(std::span<const Value> a, std::span<const Value> b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (!value_eq(a[i], b[i])) return false;
  return true;
}

// Searches the pool from its start for each item, so the cost grows with the product of the two
// sizes. No items at all gives true.
bool each_in(std::span<const Value> items, std::span<const Value> pool) {
  for (const Value& x : items) {
    bool found = false;
    for (const Value& y : pool)
      if ((found = value_eq(x, y))) break;
    if (!found) return false;
  }
  return true;
}

// The two has_value tests must agree before either optional is dereferenced. The four-iterator
// std::equal also rejects irrational parts of different length.
bool polys_eq(const Poly& a, const Poly& b) {
  if (a.generator != b.generator || a.coeffs != b.coeffs) return false;
  if (a.irrational.has_value() != b.irrational.has_value()) return false;
  if (!a.irrational) return true;
  const auto& xa = *a.irrational;
  const auto& xb = *b.irrational;
  return std::equal(xa.begin(), xa.end(), xb.begin(), xb.end(), sym::expr_eq);
}

// Insertion order plays no part: {1: 2, 3: 4} equals {3: 4, 1: 2}. With equal sizes and distinct
// keys, finding each pair of a in b is enough, and no pass the other way is needed.
bool dicts_eq(DictData& a, DictData& b) {
  ReadBorrow ra(a), rb(b);
  if (ra->size() != rb->size()) return false;
  for (const auto& [k, v] : ra.items()) {
    bool found = false;
    for (const auto& [k2, v2] : rb.items())
      if ((found = value_eq(k, k2) && value_eq(v, v2))) break;
    if (!found) return false;
  }
  return true;
}

// Same-kind equality, decided by the left operand's kind; nullopt to go on.
std::optional<bool> same_kind_eq(const Value& a, const Value& b) {
  // A returned value is final, while a break leaves the pair to the later steps of value_eq. The
  // Mpf case therefore returns only true; an unequal result goes on down the ladder.
  switch (a.kind()) {
    case Kind::None:
      if (b.is_none()) return true;
      break;
    case Kind::Str:
      if (b.is_str()) return a.str() == b.str();
      break;
    case Kind::List:
      if (b.is_list()) {
        ReadBorrow ra(a.list()), rb(b.list());
        return sequences_eq(ra.items(), rb.items());
      }
      break;
    case Kind::Tuple:
      if (b.is_tuple()) return sequences_eq(a.tuple(), b.tuple());
      break;
    case Kind::Set:
      if (b.is_set()) {
        ReadBorrow ra(a.set()), rb(b.set());
        // Set elements are distinct, so equal sizes and containment in one direction already prove
        // equality.
        return ra->size() == rb->size() && each_in(ra.items(), rb.items());
      }
      break;
    case Kind::Poly:
      if (b.is_poly()) return polys_eq(poly_of(a), poly_of(b));
      break;
    case Kind::Mpf:
      if (mpf_compare(a, b) == Ordering::Equal) return true;
      break;
    default: break;
  }
  return std::nullopt;
}

// An empty result has two meanings: for NaN the flag stays untouched, for a kind without an exact
// value it is set. The caller must have dealt with infinities, since float_to_rational gives an
// error for them and value() is taken unchecked.
std::optional<mpq_class> exact_side(const Value& v, bool& unsupported) {
  if (v.is_float()) {
    if (std::isnan(v.as_float())) return std::nullopt;
    return std::move(float_to_rational(v.as_float())).value();
  }
  auto q = value_to_fraction(v);
  if (!q) unsupported = true;
  return q;
}

// Bool, Int or Float as a double.
double plain_to_double(const Value& v) {
  return v.is_float() ? v.as_float() : double(v.small_int());
}

Result<Ordering> double_order(double x, double y) {
  if (std::isnan(x) || std::isnan(y)) return unsupported_error("nan");
  return order_of(x, y);
}

Result<Ordering> sequence_cmp(const Value& a, const Value& b) {
  // The first unequal position decides, and if there is none the shorter sequence is Less: [1, 5]
  // is Greater than [1, 3, 9], and [1, 2] is Less than [1, 2, 3]. Testing value_eq first lets
  // equal elements without an order, such as two None, pass without an error.
  MK_TRY(xs, value_to_vec(a));
  MK_TRY(ys, value_to_vec(b));
  size_t n = std::min(xs.size(), ys.size());
  for (size_t i = 0; i < n; ++i)
    if (!value_eq(xs[i], ys[i])) return value_cmp(xs[i], ys[i]);
  return order_of(xs.size(), ys.size());
}

// Index reading for Str, List and Tuple: an integer, negative counting from the end.
Result<size_t> read_index(const Value& index, size_t length) {
  // With length 3, index -1 becomes 2, while -4 becomes -1 and fails, as does 3. Length 0 rejects
  // every index.
  MK_TRY(i, value_to_i64(index));
  if (i < 0) i += int64_t(length);
  if (i < 0 || uint64_t(i) >= length) return index_error();
  return size_t(i);
}

size_t clamp_bound(std::optional<int64_t> bound, size_t n, size_t absent) {
  // Out-of-range bounds are pulled in instead of failing. With n = 5, -2 gives 3, -9 gives 0 and 8
  // gives 5. The unsigned comparison is sound because negative values have already returned.
  if (!bound) return absent;
  int64_t b = *bound;
  if (b < 0) b += int64_t(n);
  if (b < 0) return 0;
  return uint64_t(b) > n ? n : size_t(b);
}

}  // namespace

Ordering mpf_compare(const Value& a, const Value& b) {
  // NaN has to be caught here because mpfr_cmp returns 0 for it, which would read as Equal.
  auto x = value_to_mpf(a);
  auto y = value_to_mpf(b);
  if (!x || !y || mpfr_nan_p(x->get()) || mpfr_nan_p(y->get())) return Ordering::Unordered;
  return order_of_cmp(mpfr_cmp(x->get(), y->get()));
}

Result<Ordering> exact_compare(const Value& a, const Value& b) {
  // An infinity has no rational form, so it is settled before exact_side runs. The calls in
  // value_eq and value_cmp pass at least one BigInt or Fraction, so both sides are not infinite
  // there.
  if (b.is_float() && std::isinf(b.as_float()))
    return b.as_float() > 0 ? Ordering::Less : Ordering::Greater;
  if (a.is_float() && std::isinf(a.as_float()))
    return a.as_float() > 0 ? Ordering::Greater : Ordering::Less;
  bool unsupported = false;
  auto x = exact_side(a, unsupported);
  if (unsupported) return unsupported_operand("<");
  auto y = exact_side(b, unsupported);
  if (unsupported) return unsupported_operand("<");
  // Unsupported kinds have returned by now, so a side without a value can only be NaN.
  if (!x || !y) return Ordering::Unordered;
  return order_of_cmp(cmp(*x, *y));
}

bool value_eq(const Value& a, const Value& b) {
  // Two integers are compared as integers, which keeps all 64 bits; once a Float takes part both
  // sides become doubles. NaN is then unequal even to itself.
  if (a.is_plain_number() && b.is_plain_number()) {
    if (a.is_small_int() && b.is_small_int()) return a.small_int() == b.small_int();
    return plain_to_double(a) == plain_to_double(b);
  }
  if (auto same = same_kind_eq(a, b)) return *same;
  // same_kind_eq looks at the left operand's kind, so an Mpf on the right needs its own test.
  if (b.is_mpf() && mpf_compare(a, b) == Ordering::Equal) return true;
  if (a.is_poly() || b.is_poly()) return false;
  // Both sides become exact expressions, a finite Float included. NaN, infinities and kinds
  // without such a form give none and count as unequal.
  if (a.is_sym() || b.is_sym()) {
    auto x = value_to_rational(a);
    auto y = value_to_rational(b);
    return x && y && expr_eq(*x, *y);
  }
  if (a.is_dict() && b.is_dict()) return dicts_eq(a.dict(), b.dict());
  if (a.is_complex() || b.is_complex()) {
    // A real operand reads as (x, 0), so 2 equals the complex 2+0j. If either side can't be read,
    // the pair falls through to the exact test.
    auto x = value_to_complex(a);
    auto y = value_to_complex(b);
    if (x && y) return x->real() == y->real() && x->imag() == y->imag();
  }
  if (is_exact_kind(a) || is_exact_kind(b)) {
    // An error from exact_compare, for example BigInt against Str, means unequal here.
    auto o = exact_compare(a, b);
    return o.ok() && *o == Ordering::Equal;
  }
  return false;
}

Result<Ordering> value_cmp(const Value& a, const Value& b) {
  if (a.is_small_int() && b.is_small_int()) return order_of(a.small_int(), b.small_int());
  // Mpf is tested before the symbolic and exact kinds, so a mixed pair with an Mpf is ordered in
  // that form. Unordered becomes an error to keep the promise that callers never see it.
  if (a.is_mpf() || b.is_mpf()) {
    Ordering o = mpf_compare(a, b);
    if (o == Ordering::Unordered) return unsupported_error("nan or not a number");
    return o;
  }
  if (a.is_sym() || b.is_sym()) {
    // Symbolic values are ordered by their doubles, so an expression without a numeric value
    // returns the conversion error.
    MK_TRY(x, value_to_float(a));
    MK_TRY(y, value_to_float(b));
    return double_order(x, y);
  }
  if (is_exact_kind(a) || is_exact_kind(b)) {
    MK_TRY(o, exact_compare(a, b));
    if (o == Ordering::Unordered) return unsupported_error("nan");
    return o;
  }
  if (!a.is_plain_number() || !b.is_plain_number()) {
    if (a.is_str() && b.is_str()) return order_of_cmp(a.str().compare(b.str()));
    if ((a.is_list() && b.is_list()) || (a.is_tuple() && b.is_tuple())) return sequence_cmp(a, b);
    return type_error("'<' not supported");
  }
  return double_order(plain_to_double(a), plain_to_double(b));
}

Result<bool> op_lt(const Value& a, const Value& b) {
  // Work is counted before any comparison, so a failing check ends the operator at once. Plain
  // numbers then take a short path on which NaN gives false; value_cmp would give an error.
  MK_CHECK(work_check());
  if (a.is_plain_number() && b.is_plain_number()) {
    if (a.is_small_int() && b.is_small_int()) return a.small_int() < b.small_int();
    return plain_to_double(a) < plain_to_double(b);
  }
  // For sets < means proper subset: {1} < {1, 2} holds, {1} < {1} does not. Sets where neither
  // contains the other are false in both directions.
  if (a.is_set() && b.is_set()) return is_subset(a, b) && !is_subset(b, a);
  if (a.is_set() || b.is_set()) return unsupported_operand("<");
  if (a.is_mpf() || b.is_mpf()) return mpf_compare(a, b) == Ordering::Less;
  if (is_real_kind(a) && is_real_kind(b) && (a.is_float() || b.is_float()) &&
      !a.is_bigint() && !b.is_bigint())
    return *value_to_float(a) < *value_to_float(b);
  MK_TRY(o, value_cmp(a, b));
  return o == Ordering::Less;
}

Result<bool> op_le(const Value& a, const Value& b) {
  MK_CHECK(work_check());
  if (a.is_plain_number() && b.is_plain_number()) {
    if (a.is_small_int() && b.is_small_int()) return a.small_int() <= b.small_int();
    return plain_to_double(a) <= plain_to_double(b);
  }
  if (a.is_set() && b.is_set()) return is_subset(a, b);
  if (a.is_set() || b.is_set()) return unsupported_operand("<=");
  auto real_or_mpf = [](const Value& v) { return is_real_kind(v) || v.is_mpf(); };
  if (real_or_mpf(a) && real_or_mpf(b) && (a.is_float() || b.is_float() || a.is_mpf() || b.is_mpf()) &&
      !a.is_bigint() && !b.is_bigint())
    return *value_to_float(a) <= *value_to_float(b);
  MK_TRY(o, value_cmp(a, b));
  return o == Ordering::Less || o == Ordering::Equal;
}

bool op_is(const Value& a, const Value& b) {
  if (a.kind() != b.kind()) return false;
  switch (a.kind()) {
    case Kind::None: return true;
    case Kind::Bool: return a.as_bool() == b.as_bool();
    // Equal integers count as identical only from -5 to 256, the range CPython keeps as shared
    // small objects: 256 is 256 holds, 257 is 257 does not.
    case Kind::Int: return a.as_int() == b.as_int() && a.as_int() >= -5 && a.as_int() <= 256;
    case Kind::Str:
    case Kind::List:
    case Kind::Tuple:
    case Kind::Dict:
    case Kind::Set: return a.shared() == b.shared();
    default: return false;
  }
}

Result<bool> op_contains(const Value& container, const Value& item) {
  // A Str is searched for a substring, not for one character, so "bc" is in "abcd".
  if (container.is_str()) {
    if (!item.is_str()) return type_error("a str is required");
    return container.str().find(item.str()) != std::string_view::npos;
  }
  if (container.is_dict()) {
    // The lookup reads the container directly, so the borrow has to stay alive for the whole call
    // although r isn't used again.
    ReadBorrow r(container.dict());
    return dict_key_position(container.dict(), item).has_value();
  }
  if (container.is_set()) {
    ReadBorrow r(container.set());
    return set_element_position(container.set(), item).has_value();
  }
  // The scan runs over a copy of the elements, so no borrow is held while they are compared.
  MK_TRY(items, value_to_vec(container));
  for (const Value& x : items)
    if (value_eq(x, item)) return true;
  return false;
}

PyResult op_getitem(const Value& container, const Value& index) {
  switch (container.kind()) {
    case Kind::Str: {
      // Indexes count characters, not bytes: in "aéb" index 2 is "b", although "é" takes two bytes
      // in UTF-8.
      auto chars = mk::text::split_chars(container.str());
      MK_TRY(i, read_index(index, chars.size()));
      return new_str(chars[i]);
    }
    case Kind::List: {
      ReadBorrow r(container.list());
      MK_TRY(i, read_index(index, r->size()));
      // The element is copied into the result before r goes out of scope.
      return r.items()[i];
    }
    case Kind::Tuple: {
      auto items = container.tuple();
      MK_TRY(i, read_index(index, items.size()));
      return items[i];
    }
    case Kind::Dict: {
      ReadBorrow r(container.dict());
      if (auto at = dict_key_position(container.dict(), index)) return r.items()[*at].second;
      return key_error(value_repr(index));
    }
    case Kind::Match: {
      const auto& m = container.payload<MatchData>();
      MK_TRY(g, match_group_index(m, index));
      return match_group_value(m, g);
    }
    default: return type_error("object is not subscriptable");
  }
}

Status op_setitem(const Value& container, const Value& index, Value value) {
  if (container.is_list()) {
    ListData& list = container.list();
    // The length is read under its own short borrow, and the index is checked before the write
    // borrow, so a bad index changes nothing.
    size_t length;
    {
      ReadBorrow r(list);
      length = r->size();
    }
    MK_TRY(i, read_index(index, length));
    Value old;
    {
      WriteBorrow w(list);
      old = std::exchange(w.items()[i], std::move(value));
    }
    return {};  // the old element is released after the borrow ends
  }
  if (container.is_dict()) {
    DictData& dict = container.dict();
    std::optional<size_t> at;
    {
      ReadBorrow r(dict);
      at = dict_key_position(dict, index);
    }
    // Declared outside the write block so that a replaced value is destroyed after the borrow has
    // ended, as in the list branch.
    Value old;
    // Must be read before the WriteBorrow below, because keep_index_after_append needs the count
    // from before this write.
    const uint32_t writes_before = dict.borrow.writes();
    {
      WriteBorrow w(dict);
      if (at)
        old = std::exchange(w.items()[*at].second, std::move(value));
      else
        w->emplace_back(index, std::move(value));
    }
    keep_index_after_append(dict.borrow, dict.index, writes_before);
    return {};
  }
  return type_error("object does not support item assignment");
}

PyResult get_slice(const Value& container, std::optional<int64_t> start,
                   std::optional<int64_t> stop) {
  // These are copies, so the slice can move elements out of them without touching the container.
  MK_TRY(items, value_to_vec(container));
  const size_t n = items.size();
  const size_t from = clamp_bound(start, n, 0);
  const size_t to = clamp_bound(stop, n, n);
  std::vector<Value> cut;
  // Crossed or equal bounds leave the cut empty; without this test assign would get a reversed
  // range.
  if (from < to)
    cut.assign(std::make_move_iterator(items.begin() + long(from)),
               std::make_move_iterator(items.begin() + long(to)));
  if (container.is_str()) {
    std::string text;
    for (const Value& ch : cut) text += text_of_str(ch);
    return new_str(std::move(text));
  }
  if (container.is_tuple()) return new_tuple(std::move(cut));
  return new_list(std::move(cut));
}

bool is_subset(const Value& a, const Value& b) {
  // Both operands must be sets; op_lt and op_le check that before calling.
  ReadBorrow ra(a.set()), rb(b.set());
  return each_in(ra.items(), rb.items());
}

std::vector<Value> unique_values(std::vector<Value> v) {
  std::vector<Value> kept;
  kept.reserve(v.size());
  // The index grows along with kept, and x is moved only after the search misses: [3, 1, 3] gives
  // [3, 1].
  KeyIndex index;
  for (Value& x : v)
    if (!growing_position(kept, index, x)) kept.push_back(std::move(x));
  return kept;
}

}  // namespace py
