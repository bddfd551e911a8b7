/*
 * Dispatches method calls on Sym and Poly receivers by name and runs the chosen operation. The two
 * call_ functions are the entries: each switches on the length of the name before comparing text,
 * and a name without a match falls out of the switch to an Unsupported error. Sym methods either
 * work on the expression under within_algebra_limits or hand over to sympy_call, which sets up
 * that scope itself. Poly methods work on the coefficient list.
 */
#include "pysym/methods.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "py/convert.h"
#include "pysym/symbolic_values.h"

namespace py {

namespace {

PyResult sym_has(const Value& sym, std::span<const Value> args) {
  return within_algebra_limits([&]() -> PyResult {
    // An argument that is not a Sym is skipped, so a plain number or string never matches; no
    // arguments answer false.
    for (const Value& a : args)
      if (a.is_sym() && expr_has(sym_expr(sym), sym_expr(a))) return Value(true);
    return Value(false);
  });
}

Result<SubsPairs> subs_pairs(std::span<const Value> args) {
  if (args.empty()) return type_error(".subs() missing an argument");
  if (args.size() == 1) {
    if (!args[0].is_dict()) return error_from_text("subs() arguments");
    // The borrow lasts until the result is built, so it covers the whole read of the items.
    ReadBorrow<DictData> pairs(args[0].dict());
    return subs_pairs_from_dict(pairs.items());
  }
  MK_TRY(name, variable_name_of(args[0]));
  MK_TRY(replacement, value_to_expr(args[1]));
  SubsPairs out;
  out.emplace_back(std::move(name), std::move(replacement));
  return out;
}

PyResult sym_subs(const Value& sym, std::span<const Value> args) {
  MK_TRY(pairs, subs_pairs(args));
  return within_algebra_limits([&]() -> PyResult { return expr_to_value(sym::subs_expr(sym_expr(sym), pairs)); });
}

// The receiver becomes the first argument: (x**3).diff(x, 2) runs as diff(x**3, x, 2), with the
// same repetition counts and errors.
PyResult sym_diff(const Value& sym, std::span<const Value> args) {
  std::vector<Value> call_args;
  call_args.reserve(args.size() + 1);
  call_args.push_back(sym);
  call_args.insert(call_args.end(), args.begin(), args.end());
  return sympy_call("diff", call_args);
}

PyResult poly_eval(const sym::Poly& p, std::span<const Value> args) {
  if (args.empty()) return eval_needs_point_error();
  const Value& x = args[0];
  if (!x.is_float()) {
    if (auto q = value_to_rational(x); q && q->is_rational())
      return within_algebra_limits([&]() -> PyResult { return expr_to_value(poly_eval_exact(p.coeffs, q->rational())); });
  }
  // Floats and values that are not exactly rational are evaluated by Horner's rule from the
  // highest power down: coefficients 1, 2, 3 at 2.0 give 3, 8, then 17. No coefficients give 0.0.
  MK_TRY(xd, value_to_float(x));
  double sum = 0.0;
  for (size_t i = p.coeffs.size(); i-- > 0;) {
    sum = sum * xd;
    sum = sum + rational_to_double(p.coeffs[i]);
  }
  return Value(sum);
}

}  // namespace

PyResult call_sym_method(const Value& sym, std::string_view name, std::span<const Value> args) {
  switch (name.size()) {
    case 3:
      if (name == "has") return sym_has(sym, args);
      break;
    case 4:
      if (name == "subs") return sym_subs(sym, args);
      if (name == "diff") return sym_diff(sym, args);
      break;
    case 5:
      if (name == "evalf") return sympy_call("N", std::span<const Value>(&sym, 1));
      break;
    case 6:
      if (name == "expand")
        return within_algebra_limits([&]() -> PyResult { return expr_to_value(sym::expand_expr(sym_expr(sym))); });
      break;
  }
  return unsupported_error("expression method ." + std::string(name));
}

PyResult call_poly_method(const Value& poly, std::string_view name, std::span<const Value> args) {
  const sym::Poly& p = poly_of(poly);
  // This test comes first because the code below reads only the rational coefficients, which
  // irrational_poly leaves empty.
  if (p.irrational) {
    if (name == "degree") return Value(int64_t(p.irrational->size()) - 1);
    return unsupported_error("method ." + std::string(name) + " of a polynomial with irrational coefficients");
  }
  switch (name.size()) {
    case 4:
      if (name == "diff") return poly_to_value(poly_diff(p));
      if (name == "eval") return poly_eval(p, args);
      break;
    case 5:
      if (name == "monic") return poly_to_value(poly_monic(p));
      break;
    case 6:
      if (name == "degree") {
        // The zero polynomial has no coefficients; its degree is a float, while the others are
        // integers.
        if (p.coeffs.empty()) return Value(-std::numeric_limits<double>::infinity());
        return Value(int64_t(p.coeffs.size()) - 1);
      }
      break;
  }
  return unsupported_error("polynomial method ." + std::string(name));
}

}  // namespace py
