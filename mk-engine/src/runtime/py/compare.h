// Equality, ordering, identity, containment, subscripts, item assignment and slices.
#pragma once

#include <optional>
#include <vector>

#include "py/value.h"

namespace py {

enum class Ordering : uint8_t { Less, Equal, Greater, Unordered };

// a == b; never fails.
bool value_eq(const Value& a, const Value& b);
// The sort order of a and b; an error where they have none (never Unordered).
Result<Ordering> value_cmp(const Value& a, const Value& b);
// a < b and a <= b; both count work. a > b is op_lt(b, a), a >= b is op_le(b, a).
Result<bool> op_lt(const Value& a, const Value& b);
Result<bool> op_le(const Value& a, const Value& b);
inline Result<bool> op_gt(const Value& a, const Value& b) { return op_lt(b, a); }
inline Result<bool> op_ge(const Value& a, const Value& b) { return op_le(b, a); }
// a is b.
bool op_is(const Value& a, const Value& b);
// item in container.
Result<bool> op_contains(const Value& container, const Value& item);
// container[index].
PyResult op_getitem(const Value& container, const Value& index);
// container[index] = value; the value is taken over.
Status op_setitem(const Value& container, const Value& index, Value value);
// container[start:stop], step 1; absent bounds are the ends.
PyResult get_slice(const Value& container, std::optional<int64_t> start,
                   std::optional<int64_t> stop);
// Every element of set a equals some element of set b.
bool is_subset(const Value& a, const Value& b);
// v without later duplicates (by value_eq), first occurrences in order.
std::vector<Value> unique_values(std::vector<Value> v);

// Comparison steps shared with the operators.
Ordering mpf_compare(const Value& a, const Value& b);
Result<Ordering> exact_compare(const Value& a, const Value& b);

}  // namespace py
