// The procedure table: for each capability key its declared inputs in reading order
// (required, or optional with a default) and its compute function. The one list in
// procedure_list.h drives the native entry point and the checked-call instances.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>
#include <tuple>
#include <utility>

#include "procedures/runtime.h"

namespace me {

enum class InputDefault : uint8_t { Required, None, Float, Int };

struct InputDecl {
  std::string_view symbol;
  InputDefault dflt = InputDefault::Required;
  double float_default = 0.0;
  int64_t int_default = 0;

  bool required() const { return dflt == InputDefault::Required; }
  // The value an absent optional input takes.
  Value default_value() const {
    switch (dflt) {
      case InputDefault::Float: return Value(float_default);
      case InputDefault::Int: return Value(int_default);
      default: return Value();
    }
  }
};

constexpr InputDecl req(std::string_view s) { return {s, InputDefault::Required, 0.0, 0}; }
constexpr InputDecl opt_none(std::string_view s) { return {s, InputDefault::None, 0.0, 0}; }
constexpr InputDecl opt_float(std::string_view s, double x) { return {s, InputDefault::Float, x, 0}; }
constexpr InputDecl opt_int(std::string_view s, int64_t n) { return {s, InputDefault::Int, 0.0, n}; }

// A compute function as the table calls it: the input values in reading order, taken over.
using ComputeFn = PyResult (*)(std::span<Value> inputs);

namespace detail {
template <class F>
struct Arity;
template <class... A>
struct Arity<PyResult (*)(A...)> : std::integral_constant<std::size_t, sizeof...(A)> {};

template <auto F, std::size_t... I>
PyResult call_spread(std::span<Value> v, std::index_sequence<I...>) {
  return F(std::move(v[I])...);
}
}  // namespace detail

// Adapts a compute function written with one Value parameter per input, such as
// `PyResult cantilever_udl(Value L, Value w, Value E, Value I)`.
template <auto F>
PyResult compute_spread(std::span<Value> v) {
  constexpr std::size_t n = detail::Arity<decltype(F)>::value;
  if (v.size() != n) return py::type_error("wrong number of inputs");
  return detail::call_spread<F>(v, std::make_index_sequence<n>{});
}

inline constexpr std::size_t kMaxInputs = 10;

struct ProcedureEntry {
  std::string_view key;
  ComputeFn compute;  // null while the procedure is not built
  std::array<InputDecl, kMaxInputs> input_slots{};
  uint8_t input_count = 0;

  constexpr ProcedureEntry(std::string_view k, ComputeFn fn, std::initializer_list<InputDecl> ins)
      : key(k), compute(fn) {
    for (const InputDecl& d : ins) input_slots[input_count++] = d;
  }
  std::span<const InputDecl> inputs() const { return {input_slots.data(), input_count}; }
};

// Every row of the table, in ascending key order.
std::span<const ProcedureEntry> procedure_table();

// The row of a key, matched by length and then byte for byte; null for an unknown key.
const ProcedureEntry* find_procedure_entry(std::string_view key);

}  // namespace me
