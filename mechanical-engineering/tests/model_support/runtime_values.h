// Small builders and readers of runtime values for the tests.
#pragma once

#include <cmath>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "procedures/runtime.h"

namespace me::test {

// Builds runtime values, compares them strictly and prints them for failure messages. The short
// builders fix the kind of a value, which matters because identical compares kinds before
// contents. EXPECT_IDENTICAL joins identical and show, both of which recurse through lists, tuples
// and dicts, and err turns a result into an error that can be compared.
inline Value I(int64_t n) { return Value(n); }
inline Value F(double x) { return Value(x); }
inline Value S(const char* s) { return py::new_str(s); }
inline Value L(std::initializer_list<Value> xs) { return py::new_list(std::vector<Value>(xs)); }
inline Value T(std::initializer_list<Value> xs) { return py::new_tuple(std::vector<Value>(xs)); }
// The element type decides the kind: int64_t elements become Int values and double elements Float
// values.
template <class T>
Value list_of(std::initializer_list<T> xs) {
  std::vector<Value> v;
  for (const T& x : xs) v.emplace_back(x);
  return py::new_list(std::move(v));
}
template <class T>
Value list_of_rows(std::initializer_list<std::initializer_list<T>> rows) {
  std::vector<Value> v;
  for (auto r : rows) v.push_back(list_of(r));
  return py::new_list(std::move(v));
}
inline Value FL(std::initializer_list<double> xs) { return list_of(xs); }
// For lists already held in a vector, such as the expected lists of a table row.
inline Value FL(const std::vector<double>& xs) { return py::new_list(std::vector<Value>(xs.begin(), xs.end())); }
inline Value Rows(std::initializer_list<std::initializer_list<double>> rows) { return list_of_rows(rows); }
// Not interchangeable with Rows: an Int 1 and a Float 1.0 are different to identical.
inline Value IntRows(std::initializer_list<std::initializer_list<int64_t>> rows) { return list_of_rows(rows); }

inline constexpr double kInf = std::numeric_limits<double>::infinity();
inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The value must be a list or a tuple, as anything else is read as a tuple. The reference points
// into the value's payload and must not outlive it.
inline const std::vector<Value>& items(const Value& v) {
  return v.is_list() ? v.list().items : v.payload<py::TupleData>().items;
}

// Same kind and, for floats, the same bits (so -0.0 differs from 0.0 and NaN equals NaN).
inline bool identical(const Value& a, const Value& b) {
  // Keeps Int 1, Float 1.0 and True apart, and a list apart from a tuple with the same elements.
  if (a.kind() != b.kind()) return false;
  switch (a.kind()) {
    case py::Kind::Float: {
      double x = a.as_float(), y = b.as_float();
      return std::memcmp(&x, &y, sizeof x) == 0;
    }
    case py::Kind::Bool: return a.as_bool() == b.as_bool();
    case py::Kind::Int: return a.as_int() == b.as_int();
    case py::Kind::Str: return a.str() == b.str();
    case py::Kind::None: return true;
    case py::Kind::List:
    case py::Kind::Tuple: {
      auto& x = items(a);
      auto& y = items(b);
      if (x.size() != y.size()) return false;
      for (size_t i = 0; i < x.size(); ++i)
        if (!identical(x[i], y[i])) return false;
      return true;
    }
    // Entries are compared by position, so two dicts with the same entries in a different order
    // are not identical.
    case py::Kind::Dict: {
      auto& x = a.dict().items;
      auto& y = b.dict().items;
      if (x.size() != y.size()) return false;
      for (size_t i = 0; i < x.size(); ++i)
        if (!identical(x[i].first, y[i].first) || !identical(x[i].second, y[i].second)) return false;
      return true;
    }
    // Other kinds are equal only when both values refer to the same shared object.
    default: return a.shared() == b.shared();
  }
}

inline std::string show(const Value& v) {
  if (v.is_float()) {
    char b[40];
    // Seventeen significant digits tell any two different finite doubles apart, and the longest
    // such text, about 24 characters, fits the buffer.
    std::snprintf(b, sizeof b, "%.17g", v.as_float());
    return b;
  }
  // The suffix separates an Int from a Float, since 25000.0 prints as 25000 and the Int as 25000i.
  if (v.is_int()) return std::to_string(v.as_int()) + "i";
  if (v.is_bool()) return v.as_bool() ? "True" : "False";
  if (v.is_none()) return "None";
  if (v.is_str()) return "'" + std::string(v.str()) + "'";
  if (v.is_list() || v.is_tuple()) {
    std::string s = v.is_list() ? "[" : "(";
    for (auto& x : items(v)) s += show(x) + ", ";
    return s + (v.is_list() ? "]" : ")");
  }
  if (v.is_dict()) {
    std::string s = "{";
    for (auto& [k, x] : v.dict().items) s += show(k) + ": " + show(x) + ", ";
    return s + "}";
  }
  return "<value>";
}

// The error of a result; a result that holds a value gives an Other error naming it.
inline PyError err(const PyResult& r) {
  if (r.ok()) return py::other_error("<no error: " + show(r.value()) + ">");
  return r.error();
}

// Evaluates each argument once and keeps the values for the message. The do-while makes it a
// single statement, which the unbraced if and else branches in expect_outputs rely on.
#define EXPECT_IDENTICAL(actual, expected)                                              \
  do {                                                                                  \
    const ::py::Value a_ = (actual);                                                   \
    const ::py::Value e_ = (expected);                                                 \
    EXPECT_TRUE(::me::test::identical(a_, e_))                                          \
        << "actual " << ::me::test::show(a_) << "\nexpected " << ::me::test::show(e_); \
  } while (0)

}  // namespace me::test
