#include "procedures/checked.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "num/number_text.h"
#include "procedures/residual.h"
#include "procedures/runtime.h"

namespace me {
namespace {

constexpr double kThreshold = 1e-9;

bool debug_enabled() { return std::getenv("MK_DEBUG") != nullptr; }

// One whole line, written in one call so lines of concurrent calls do not interleave.
void debug_line(const std::string& text) {
  std::string line = text + "\n";
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
}

// What the user reads when a finite input drives the arithmetic out of the double range:
// a result beyond the largest double (Overflow), or a divisor that fell to zero below
// the smallest one (ZeroDivision; every procedure refuses a zero input before it divides).
constexpr const char* kBeyondRange = "the inputs give a value beyond the range of numbers";

bool beyond_range(const PyError& e) {
  return e.kind == py::ErrorKind::Overflow || e.kind == py::ErrorKind::ZeroDivision;
}

// Where a numeric output lies: among the normal doubles (or zero), beyond them, or below
// the smallest normal double, where a value keeps too few digits to be shown.
enum class Reach { Normal, Beyond, Below };

// The reach of an output, at any depth of a list: the first number outside the normal
// doubles decides; `tiny` is then that number.
Reach reach_of(const Value& v, double& tiny) {
  if (v.is_float()) {
    const double x = v.as_float();
    if (!std::isfinite(x)) return Reach::Beyond;
    if (x != 0.0 && std::fabs(x) < std::numeric_limits<double>::min()) {
      tiny = x;
      return Reach::Below;
    }
  }
  if (v.is_list())
    for (const Value& e : v.list().items)
      if (Reach r = reach_of(e, tiny); r != Reach::Normal) return r;
  return Reach::Normal;
}

// The sentence refusing the first output that is not a finite normal number, if any.
std::optional<std::string> out_of_range(const Value& dict) {
  for (const py::DictItem& item : dict.dict().items) {
    double tiny = 0.0;
    switch (reach_of(item.second, tiny)) {
      case Reach::Normal: continue;
      case Reach::Beyond:
        return "the inputs give a value of " + std::string(py::value_str(item.first)) + " beyond the range of numbers";
      case Reach::Below: return num::below_smallest_number(py::value_str(item.first), std::log10(std::fabs(tiny)));
    }
  }
  return std::nullopt;
}

std::vector<mk::NativeOutput> outputs_of(const Value& dict) {
  std::vector<mk::NativeOutput> out;
  py::ReadBorrow<py::DictData> items(dict.dict());
  out.reserve(items.items().size());
  for (const auto& [k, v] : items.items())
    out.push_back({py::value_str(k), py::value_to_json(v)});
  return out;
}

// The second run's arguments: every supplied entry, as a new value, keyed by its symbol.
Value argument_dict(const mk::NativeArgs& args) {
  std::vector<py::DictItem> pairs;
  for (const auto& [symbol, coerced] : args)
    pairs.emplace_back(py::new_str(symbol), py::value_from_input(coerced));
  return py::new_dict(std::move(pairs));
}

// Reads the inputs back (required by subscript, optional by "get" with the default) and
// runs the compute function again.
PyResult second_run(const ProcedureEntry& procedure, const Value& arg_dict) {
  std::vector<Value> inputs;
  for (const InputDecl& input : procedure.inputs()) {
    Value key = py::new_str(input.symbol);
    if (input.required()) {
      MK_TRY(v, py::op_getitem(arg_dict, key));
      inputs.push_back(std::move(v));
    } else {
      Value get_args[2] = {key, input.default_value()};
      MK_TRY(v, py::call_method(arg_dict, "get", get_args));
      inputs.push_back(std::move(v));
    }
  }
  if (!procedure.compute) return py::other_error("procedure not built");
  return procedure.compute(inputs);
}

// The largest residual over the second run's outputs; +inf when the run failed (other
// than by a runtime limit) or produced a name the first run lacks.
PyResult self_check(const ProcedureEntry& procedure, const Value& arg_dict, const Value& first) {
  PyResult second = second_run(procedure, arg_dict);
  if (!second.ok()) {
    if (second.error().kind == py::ErrorKind::Unsupported) return std::move(second).error();
    return Value(kInf);
  }
  Value res(0.0);
  MK_TRY(items, py::call_method(second.value(), "items", {}));
  MK_TRY(iteration, py::iter_value(items));
  for (const Value& item : iteration) {
    MK_TRY(pair, py::value_to_vec(item));
    MK_TRY(known, py::op_contains(first, pair[0]));
    if (!known) return Value(kInf);
    MK_TRY(before, py::op_getitem(first, pair[0]));
    MK_TRY(r, value_residual(before, pair[1]));
    if (r.is_float() && std::isnan(r.as_float())) return Value(kInf);
    Value both[2] = {res, r};
    MK_TRY(larger, py::builtin_min_max(both, py::Extreme::Max));
    res = std::move(larger);
  }
  return res;
}

double residual_of(PyResult checked) {
  if (checked.ok()) {
    auto r = py::value_to_float(checked.value());
    if (r.ok()) return *r;
    checked = std::move(r).error();
  }
  if (debug_enabled()) debug_line("check error: " + error_debug_fmt(checked.error()));
  return std::numeric_limits<double>::quiet_NaN();
}

}  // namespace

mk::NativeOutcome checked_call(const ProcedureEntry& procedure, PyResult result,
                               const mk::NativeArgs& args) {
  if (!result.ok()) {
    if (result.error().kind == py::ErrorKind::Value)
      return mk::NativeOutcome::invalid(std::move(result).error().message);
    if (beyond_range(result.error())) return mk::NativeOutcome::invalid(kBeyondRange);
    if (debug_enabled()) debug_line("internal error: " + error_debug_fmt(result.error()));
    return mk::NativeOutcome::not_handled();
  }
  const Value& first = result.value();
  if (!first.is_dict()) return mk::NativeOutcome::not_handled();
  if (std::optional<std::string> sentence = out_of_range(first)) return mk::NativeOutcome::invalid(*sentence);

  std::vector<mk::NativeOutput> outputs = outputs_of(first);
  Value arg_dict = argument_dict(args);
  double residual = residual_of(self_check(procedure, arg_dict, first));
  const bool debug = debug_enabled();
  if (debug && !(residual <= kThreshold))
    debug_line("check failed: residual " + num::plain_decimal(residual));
  return mk::NativeOutcome::solved(std::move(outputs), residual);
}

#define MK_DEFINE_CHECKED(key, ...)                                                   \
  mk::NativeOutcome checked_##key(PyResult result, const mk::NativeArgs& args) {      \
    return checked_call(*find_procedure_entry(#key), std::move(result), args);        \
  }
MK_PROCEDURE_LIST(MK_DEFINE_CHECKED)
#undef MK_DEFINE_CHECKED

}  // namespace me
