// The built-ins over iterables: sum, zip, sorted, min, max, enumerate, dict and set.
#include <algorithm>
#include <cmath>
#include <optional>

#include "py/builtins.h"
#include "py/compare.h"
#include "py/convert.h"
#include "py/operators.h"

namespace py {
namespace {

// Bools count here because Python's True and False add as 1 and 0. builtin_sum uses this test to
// decide how long it can stay in exact integer arithmetic.
bool is_exact_integer(const Value& v) {
  return v.is_bool() || v.is_int() || v.is_bigint();
}

// These are the kinds compensated_sum is given. One item of another kind, such as a Fraction,
// sends the rest of a sum through op_add instead.
bool is_float_summable(const Value& v) {
  return is_exact_integer(v) || v.is_float() || v.is_mpf();
}

// Doubles summed with Neumaier's compensation; the compensation is added only when it is
// a finite non-zero, so it never spoils an infinite or overflowed sum.
PyResult compensated_sum(const Value& start, std::span<const Value> items) {
  // The running sum s starts from the start value and c collects the low bits each addition loses.
  // With start 0 and items 1e16, 1.0, -1e16, s goes 1e16, 1e16, 0 while c becomes 1, so the result
  // is 1 where plain addition gives 0.
  MK_TRY(s, value_to_float(start));
  double c = 0.0;
  for (const Value& item : items) {
    MK_TRY(x, value_to_float(item));
    const double t = s + x;
    // The lost part is recovered exactly only by subtracting from the larger operand first, so the
    // branch picks whichever of s and x has the greater magnitude.
    if (std::fabs(x) <= std::fabs(s))
      c += (s - t) + x;
    else
      c += (x - t) + s;
    s = t;
  }
  // Once s is infinite, the subtractions above can make c a NaN; the finite test then returns s as
  // it stands.
  return Value(c != 0.0 && std::isfinite(c) ? s + c : s);
}

// A stable sort whose less-than test may fail: a failed test counts as "not less", and
// the last failure is reported once the sort is done.
template <class T, class Less>
class FallibleSort {
 public:
  explicit FallibleSort(Less less) : less_(std::move(less)) {}

  void sort(std::vector<T>& v) {
    // Short inputs are sorted in place by insertion, which needs no extra buffer; from 21 items
    // on, merging keeps the number of comparisons near n log n. Both are stable, so the switch
    // does not change the order of equal items.
    if (v.size() <= 20)
      insertion_sort(v);
    else
      merge_sort(v, 0, v.size());
  }
  std::optional<PyError>& error() { return error_; }

 private:
  // The sort has no early exit: after a failure it goes on with "not less", and a later failure
  // replaces the stored one. The order left behind means nothing when error() is set.
  bool less(const T& a, const T& b) {
    Result<bool> r = less_(a, b);
    if (r.ok()) return r.value();
    error_ = std::move(r).error();
    return false;
  }

  void insertion_sort(std::vector<T>& v) {
    // An item moves left only past items it is strictly less than, so equal ones keep their input
    // order.
    for (size_t i = 1; i < v.size(); ++i)
      for (size_t j = i; j > 0 && less(v[j], v[j - 1]); --j) std::swap(v[j], v[j - 1]);
  }

  void merge_sort(std::vector<T>& v, size_t lo, size_t hi) {
    if (hi - lo < 2) return;
    const size_t mid = lo + (hi - lo) / 2;
    merge_sort(v, lo, mid);
    merge_sort(v, mid, hi);
    std::vector<T> merged;
    merged.reserve(hi - lo);
    size_t i = lo, j = mid;
    while (i < mid && j < hi) {
      // The right half's item is taken only when strictly less. On a tie the left one goes first,
      // which is what makes the merge stable.
      if (less(v[j], v[i]))
        merged.push_back(std::move(v[j++]));
      else
        merged.push_back(std::move(v[i++]));
    }
    while (i < mid) merged.push_back(std::move(v[i++]));
    while (j < hi) merged.push_back(std::move(v[j++]));
    // The slots from lo to hi were moved from while merging, so the merged items must be put back
    // before the caller compares them again.
    std::move(merged.begin(), merged.end(), v.begin() + lo);
  }

  Less less_;
  std::optional<PyError> error_;
};

// Empty on success. On an error the vector still holds its items but in no useful order, so
// callers return the error and drop it.
template <class T, class Less>
std::optional<PyError> fallible_sort(std::vector<T>& v, Less less) {
  FallibleSort<T, Less> sorter(std::move(less));
  sorter.sort(v);
  return std::move(sorter.error());
}

Result<bool> cmp_is(const Value& a, const Value& b, Ordering wanted) {
  MK_TRY(order, value_cmp(a, b));
  return order == wanted;
}

PyResult empty_sequence() { return value_error("min() arg is an empty sequence"); }

Status store_pair(const Value& dict, const Value& key, const Value& value) {
  return op_setitem(dict, key, value);
}

}  // namespace

PyResult builtin_sum(const Value& iterable, Value start) {
  MK_TRY(items, value_to_vec(iterable));
  Value acc = start.is_end() ? Value(int64_t(0)) : std::move(start);
  size_t i = 0;
  // Integers are added exactly for as long as both the total and the next item are integers. For
  // 1, 2, 0.5 the loop stops at i = 2 with acc = 3, and the float path then gives 3.5.
  while (i < items.size() && (acc.is_int() || acc.is_bigint()) && is_exact_integer(items[i])) {
    MK_TRY_SET(acc, op_add(acc, items[i]));
    ++i;
  }
  if (i == items.size()) return acc;
  const std::span<const Value> rest(items.data() + i, items.size() - i);
  // The whole remainder is checked before any of it is summed, since compensated_sum works in
  // doubles and would lose the type of other values.
  if (is_float_summable(acc) && std::all_of(rest.begin(), rest.end(), is_float_summable))
    return compensated_sum(acc, rest);
  for (const Value& item : rest) MK_TRY_SET(acc, op_add(acc, item));
  return acc;
}

PyResult builtin_zip(std::span<const Value> iterables) {
  std::vector<std::vector<Value>> columns;
  columns.reserve(iterables.size());
  // SIZE_MAX is the neutral start for the minimum below. With no iterables nothing would lower it,
  // and the reserve would ask for an impossible size, hence 0.
  size_t rows = iterables.empty() ? 0 : SIZE_MAX;
  for (const Value& it : iterables) {
    MK_TRY(items, value_to_vec(it));
    // The shortest column sets the row count: lengths 3 and 2 give two rows, and the third item is
    // dropped.
    rows = std::min(rows, items.size());
    columns.push_back(std::move(items));
  }
  std::vector<Value> out;
  out.reserve(rows);
  for (size_t r = 0; r < rows; ++r) {
    std::vector<Value> row;
    row.reserve(columns.size());
    for (const auto& column : columns) row.push_back(column[r]);
    out.push_back(new_tuple(std::move(row)));
  }
  return new_list(std::move(out));
}

PyResult builtin_sorted(const Value& iterable, bool reverse) {
  MK_TRY(items, value_to_vec(iterable));
  auto less = [](const Value& a, const Value& b) { return cmp_is(a, b, Ordering::Less); };
  if (auto error = fallible_sort(items, less)) return std::move(*error);
  if (reverse) std::reverse(items.begin(), items.end());
  return new_list(std::move(items));
}

PyResult builtin_sorted_key(const Value& iterable, const Value& key, bool reverse) {
  MK_TRY(items, value_to_vec(iterable));
  std::vector<std::pair<Value, Value>> keyed;
  keyed.reserve(items.size());
  for (Value& item : items) {
    // The key function runs once per item, before the sort, and must see the item before the next
    // line moves it away.
    MK_TRY(k, call_value(key, std::span<const Value>(&item, 1)));
    keyed.emplace_back(std::move(k), std::move(item));
  }
  // Descending order is had by asking for Greater rather than by reversing the result, so items
  // with equal keys keep their input order either way.
  const Ordering wanted = reverse ? Ordering::Greater : Ordering::Less;
  auto less = [wanted](const std::pair<Value, Value>& a, const std::pair<Value, Value>& b) {
    return cmp_is(a.first, b.first, wanted);
  };
  if (auto error = fallible_sort(keyed, less)) return std::move(*error);
  std::vector<Value> out;
  out.reserve(keyed.size());
  for (auto& [k, item] : keyed) out.push_back(std::move(item));
  return new_list(std::move(out));
}

PyResult builtin_min_max(std::span<const Value> args, Extreme which) {
  std::vector<Value> items;
  if (args.size() == 1) {
    MK_TRY_SET(items, value_to_vec(args[0]));
  } else {
    items.assign(args.begin(), args.end());
  }
  if (items.empty()) return empty_sequence();
  size_t best = 0;
  for (size_t i = 1; i < items.size(); ++i) {
    // Both tests are strict, so a tie keeps the earlier item: the minimum of 3, 1, 1 is the one at
    // index 1.
    MK_TRY(better, which == Extreme::Max ? op_lt(items[best], items[i]) : op_lt(items[i], items[best]));
    if (better) best = i;
  }
  return std::move(items[best]);
}

PyResult builtin_max_key(const Value& iterable, const Value& key) {
  MK_TRY(items, value_to_vec(iterable));
  if (items.empty()) return empty_sequence();
  size_t best = 0;
  // The first item's key is worked out ahead of the loop, so each key is computed once and the
  // best one is kept for later comparisons.
  MK_TRY(best_key, call_value(key, std::span<const Value>(&items[0], 1)));
  for (size_t i = 1; i < items.size(); ++i) {
    MK_TRY(k, call_value(key, std::span<const Value>(&items[i], 1)));
    MK_TRY(better, op_lt(best_key, k));
    if (better) {
      best = i;
      best_key = std::move(k);
    }
  }
  return std::move(items[best]);
}

PyResult builtin_enumerate(const Value& iterable) {
  MK_TRY(items, value_to_vec(iterable));
  std::vector<Value> out;
  out.reserve(items.size());
  for (size_t i = 0; i < items.size(); ++i)
    out.push_back(new_tuple({Value(int64_t(i)), std::move(items[i])}));
  return new_list(std::move(out));
}

PyResult builtin_dict(const Value& source, std::vector<DictItem> keywords) {
  Value out = new_dict({});
  if (source.is_dict()) {
    // The pairs are copied out so that the read borrow, a temporary, ends with this statement and
    // is not held while items are stored.
    std::vector<DictItem> pairs = ReadBorrow(source.dict()).items();
    for (const auto& [k, v] : pairs) MK_CHECK(store_pair(out, k, v));
  } else if (!source.is_end()) {
    MK_TRY(items, value_to_vec(source));
    for (const Value& item : items) {
      MK_TRY(pair, value_to_vec(item));
      if (pair.size() != 2) return value_error("dictionary update sequence element has the wrong length");
      MK_CHECK(store_pair(out, pair[0], pair[1]));
    }
  }
  // Keywords are stored last, so for a key also found in the source the keyword's value is the
  // later write.
  for (const auto& [k, v] : keywords) MK_CHECK(store_pair(out, k, v));
  return out;
}

PyResult builtin_set(const Value& iterable) {
  MK_TRY(items, value_to_vec(iterable));
  return new_set(unique_values(std::move(items)));
}

}  // namespace py
