// The built-in functions that compiled procedures call directly, with every argument
// already evaluated: keyword arguments arrive as flags or separate arguments, an absent
// optional argument as the end marker.
#pragma once

#include <span>
#include <vector>

#include "py/value.h"

namespace py {

// Calls a Function value with positional arguments; anything else is not callable.
PyResult call_value(const Value& callee, std::span<const Value> args);

PyResult builtin_abs(const Value& x);
PyResult builtin_int(const Value& x);
PyResult builtin_float(const Value& x);
PyResult builtin_len(const Value& x);
// sum(iterable, start): start is the end marker when absent (then 0).
PyResult builtin_sum(const Value& iterable, Value start = Value::end());
PyResult builtin_zip(std::span<const Value> iterables);
PyResult builtin_sorted(const Value& iterable, bool reverse = false);
PyResult builtin_sorted_key(const Value& iterable, const Value& key, bool reverse = false);

enum class Extreme { Min, Max };
// min(...) or max(...): one argument is an iterable of items, two or more are the items.
PyResult builtin_min_max(std::span<const Value> args, Extreme which);
PyResult builtin_max_key(const Value& iterable, const Value& key);
PyResult builtin_enumerate(const Value& iterable);
// dict(source, **keywords); source may be the end marker (no positional argument).
PyResult builtin_dict(const Value& source, std::vector<DictItem> keywords = {});
PyResult builtin_set(const Value& iterable);

// The inverse of the normal distribution function (NormalDist(mu, sigma).inv_cdf(p)).
PyResult normal_inv_cdf(const Value& p, double mu = 0.0, double sigma = 1.0);

// An integral finite double as an Int, or a BigInt when it lies beyond 64 bits.
Value float_to_int(double integral);

}  // namespace py
