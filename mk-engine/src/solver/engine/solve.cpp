/*
 * Answers a question about a capability key by finding the procedure or relation it names and
 * running it. Relations are handed to solve_relation; procedures are solved here. solve_procedure
 * reads the inputs into a ProcedureInputs value, checks target, required inputs, whole numbers and
 * conditions in that order, and then computes by the model's native function or by the procedure's
 * own expressions. Both roads end in procedure_result, which shows values only if the residual is
 * within tolerance. Steps that return an optional result use it for failure, and an empty one
 * means carry on.
 */
#include "engine/solve.h"

#include <cmath>

#include "coerce/coerce.h"
#include "engine/asked_output.h"
#include "coerce/input_texts.h"
#include "engine/eval.h"
#include "engine/quantity.h"
#include "engine/relation_solve.h"
#include "engine/result_builders.h"
#include "json/decimal.h"
#include "num/number_text.h"
#include "text/article.h"
#include "text/ascii.h"
#include "text/utf8.h"
#include "util/find.h"

namespace mk {
namespace {

const InputSpec* find_input(const Procedure& proc, std::string_view symbol) {
  return find_by(proc.inputs, &InputSpec::symbol, symbol);
}

SolveResult unknown_capability(std::string_view key) {
  std::string m = "unknown capability '";
  m += key;
  m += '\'';
  return new_result(Outcome::InvalidInput, std::move(m));
}

SolveResult not_an_input(const Procedure& proc, std::string_view name) {
  std::string m = "'";
  m += name;
  m += "' is not an input of ";
  m += proc.key;
  m += ". It takes: ";
  for (std::size_t i = 0; i < proc.inputs.size(); ++i) {
    if (i) m += ", ";
    m += proc.inputs[i].symbol;
    m += " (";
    m += proc.inputs[i].meaning;
    m += ')';
  }
  m += '.';
  return new_result(Outcome::InvalidInput, std::move(m));
}

// The standard decimal reader, with inf, infinity and nan in any letter case.
std::optional<double> read_decimal(std::string_view s) {
  if (auto word = json::non_finite_word(s)) return word;
  return json::decimal_to_double(s);
}

// Reads a decimal or a simple fraction after removing white space anywhere in the text, so "1 000"
// reads as 1000 and "3 / 4" as 0.75.
std::optional<double> read_plain_text(std::string_view raw) {
  std::string s;
  s.reserve(raw.size());
  for (std::size_t i = 0; i < raw.size();) {
    std::size_t start = i;
    // next_code_point moves i past the character, so start to i covers its bytes and multi-byte
    // characters are copied whole.
    char32_t c = text::next_code_point(raw, i);
    if (!text::is_white_space(c)) s.append(raw.substr(start, i - start));
  }
  if (auto slash = s.find('/'); slash != std::string::npos) {
    auto num = read_decimal(std::string_view(s).substr(0, slash));
    auto den = read_decimal(std::string_view(s).substr(slash + 1));
    // A zero denominator makes the text unreadable instead of giving an infinity.
    if (!num || !den || *den == 0.0) return std::nullopt;
    return *num / *den;
  }
  if (s.empty()) return std::nullopt;
  // Only the exponent letter may appear, which keeps the words that read_decimal accepts, such as
  // inf and nan, from counting as numbers here.
  for (char c : s) {
    if (text::is_ascii_letter(c) && c != 'e' && c != 'E') return std::nullopt;
  }
  return read_decimal(s);
}

SolveResult not_a_number(std::string_view name, const InputValue& raw) {
  return value_refused(name, "=", raw, "is not a number");
}

// Everything a procedure's solve has read so far.
struct ProcedureInputs {
  // Numbers and texts are kept twice: read supplies the checks and the records of the answer, args
  // is what the native function receives.
  ReadInputs read;
  NativeArgs args;

  // `unit` is the SI unit text of the input's kind, empty for a plain number.
  void store_number(const std::string& name, double si, std::string_view unit) {
    // A unit is added only when set returns true, which keeps units in step with the entries of
    // numbers; procedure_result pairs them by index. The views point at text owned by the model's
    // kinds, so the model must outlive them.
    if (read.numbers.set(name, si)) read.units.push_back(unit);
    args.set(name, CoercedValue::number(si));
  }
  void store_text(const std::string& name, const std::string& text) {
    for (auto& [n, t] : read.texts)
      if (n == name) {
        t = text;
        return;
      }
    read.texts.emplace_back(name, text);
  }
};

// Reads one number input; an answer when it cannot be read.
std::optional<SolveResult> read_number_input(const Model& model, const InputSpec& spec, const std::string& name,
                                             const InputValue& raw, ProcedureInputs& in) {
  // A kind that the model does not list falls through to the plain number reader below, and the
  // value is then stored without a unit.
  if (spec.kind != "number") {
    if (const Kind* kind = find_kind(model, spec.kind)) {
      auto q = read_quantity(*kind, raw, name, spec.periodic);
      if (auto* failed = std::get_if<SolveResult>(&q)) return std::move(*failed);
      in.store_number(name, std::get<QuantityRead>(q).si, kind->unit);
      return std::nullopt;
    }
  }
  auto x = read_plain_number(raw);
  if (!x) return not_a_number(name, raw);
  if (!std::isfinite(*x)) return not_finite_result(name, raw);
  in.store_number(name, *x, std::string_view());
  return std::nullopt;
}

// What a typed input holds, as a message names it: an edges input holds a list of edges.
std::string type_noun(const std::string& type) { return type == "edges" ? "list of edges" : type; }

std::optional<SolveResult> read_typed_input(const Procedure& proc, const InputSpec& spec, const std::string& name,
                                            const InputValue& raw, ProcedureInputs& in) {
  // Without a native function only choice inputs are accepted; other types are refused before any
  // attempt to read them.
  if (spec.type != "choice" && !proc.native)
    return new_result(Outcome::InvalidInput,
                      name + ": " + text::with_article(spec.type + " input") + " is not supported by this build.");
  auto coerced = coerce_input(spec, raw);
  if (!coerced.ok()) {
    const CoerceError& e = coerced.error();
    // An error of kind Message brings its own wording and lacks only the period; for the others
    // the text is built from the expected type and the raw input.
    if (e.kind == CoerceError::Kind::Message) return new_result(Outcome::InvalidInput, e.message + ".");
    return new_result(Outcome::InvalidInput,
                      name + ": expected " + text::with_article(type_noun(spec.type)) + ", got " + input_repr(raw) + ".");
  }
  // The text is copied out first, because the next statement moves the coerced value away.
  if (const std::string* t = coerced.value().as_text()) in.store_text(name, *t);
  in.args.set(name, std::move(coerced.value()));
  return std::nullopt;
}

std::optional<SolveResult> read_inputs(const Model& model, const Procedure& proc, const InputList& inputs,
                                       ProcedureInputs& in) {
  for (const auto& [name, raw] : inputs) {
    const InputSpec* spec = find_input(proc, name);
    if (!spec) return not_an_input(proc, name);
    std::optional<SolveResult> failed = spec->type.empty() || spec->type == "number"
                                            ? read_number_input(model, *spec, name, raw, in)
                                            : read_typed_input(proc, *spec, name, raw, in);
    if (failed) return failed;
  }
  return std::nullopt;
}

// Collects all missing required inputs so that one answer asks for them together. It looks in
// args, which holds numbers, texts and other typed values alike.
std::optional<SolveResult> missing_inputs(const Procedure& proc, const NativeArgs& args) {
  std::string symbols, meanings;
  for (const auto& spec : proc.inputs) {
    if (!spec.required || args.contains(spec.symbol)) continue;
    if (!symbols.empty()) {
      symbols += ", ";
      meanings += "; ";
    }
    symbols += spec.symbol;
    meanings += spec.meaning;
  }
  if (symbols.empty()) return std::nullopt;
  return new_result(Outcome::NeedsInput, proc.key + " needs " + symbols + " (" + meanings +
                                              "). Example: " + proc.structured_example + ".");
}

// An integer input that was not given is skipped. 3.0 passes and 2.5 is refused; the negated
// comparison would refuse NaN too.
std::optional<std::string> first_fractional_integer(const Procedure& proc, const ValueMap& numbers) {
  for (const auto& spec : proc.inputs) {
    if (spec.kind != "integer") continue;
    const double* x = numbers.find(spec.symbol);
    if (x && !(*x == std::trunc(*x))) return spec.symbol + " must be a whole number";
  }
  return std::nullopt;
}

// Judges a condition by the sign of its diff expression: a diff of -2 satisfies <, <= and != but
// not >.
bool condition_holds(const Condition& c, const ValueMap& numbers) {
  // v stays NaN when diff cannot be evaluated or is not practically real, and then each comparison
  // below is false, != included.
  double v = std::nan("");
  if (auto z = eval_complex(c.diff, numbers); z && is_practically_real(*z)) v = z->re;
  const std::string& op = c.op;
  if (op == ">") return v > 0.0;
  if (op == "<") return v < 0.0;
  if (op == ">=") return v >= 0.0;
  if (op == "<=") return v <= 0.0;
  // Differences up to 1e-12 count as equal, so rounding noise does not satisfy the condition.
  if (op == "!=") return std::fabs(v) > 1e-12;
  return false;
}

SolveResult native_road(const Model& model, const Procedure& proc, std::string_view lead, std::string_view key,
                        ProcedureInputs& in) {
  if (!model.native_fn) return internal_error_result();
  NativeOutcome out = model.native_fn(key, in.args);
  switch (out.kind) {
    case NativeOutcome::Kind::NotHandled: return internal_error_result();
    case NativeOutcome::Kind::Invalid: return invalid_input_result(proc, lead, in.read.si, out.message);
    case NativeOutcome::Kind::Solved: break;
  }
  auto outputs = collect_outputs(std::move(out.outputs), proc, model);
  // With a residual over the tolerance these questions are skipped, and procedure_result reports
  // the failed check instead.
  if (out.residual <= kResidualTolerance) {
    // Asked before the lookup of the lead, so that an output lacking for want of an input leads to
    // a request for it and not to an internal error.
    if (auto needs = asked_output_needs_input(proc, lead, outputs, in.args)) return std::move(*needs);
    if (!find_value(outputs, lead)) return internal_error_result();
  }
  return procedure_result(proc, lead, std::move(outputs), std::move(in.read), out.residual, model);
}

// The relative disagreement of the two sides of an equation.
double equation_residual(const Equation& eq, const ValueMap& values) {
  auto lhs = eval_complex(eq.lhs, values);
  auto rhs = eval_complex(eq.rhs, values);
  // A side that cannot be evaluated gives a residual that no tolerance admits.
  if (!lhs || !rhs) return HUGE_VAL;
  double diff = modulus({lhs->re - rhs->re, lhs->im - rhs->im});
  // The floor of 1 avoids dividing by zero and makes the measure absolute for small sides: 1000
  // against 1000.001 gives about 5e-7, while 0.1 against 0.2 gives 0.1.
  return diff / std::fmax(modulus(*lhs) + modulus(*rhs), 1.0);
}

SolveResult non_native_road(const Model& model, const Procedure& proc, std::string_view lead, ProcedureInputs& in) {
  std::vector<OutputValue> outputs;
  // Outputs are added to this copy for the equation check only. The expressions are evaluated on
  // the inputs alone, so one output cannot refer to another.
  ValueMap check = in.read.numbers;
  for (const auto& out : proc.outputs) {
    if (!out.expr) return internal_error_result();
    auto z = eval_complex(*out.expr, in.read.numbers);
    if (!z || !std::isfinite(z->re) || !std::isfinite(z->im)) return internal_error_result();
    if (!is_practically_real(*z))
      return invalid_input_result(proc, lead, in.read.si, out.symbol + " has no real value for these inputs");
    // Zero or a value below the smallest normal double may be an underflow. The logarithm of the
    // magnitude tells: a true result of 1e-400 arrives as 0, but its logarithm of -400 leads to a
    // refusal.
    if (z->re == 0.0 || std::fabs(z->re) < 2.2250738585072014e-308) {
      auto mag = log10_magnitude(*out.expr, in.read.numbers);
      if (mag && std::isfinite(*mag) && *mag < -307.0)
        return invalid_input_result(proc, lead, in.read.si, num::below_smallest_number(out.symbol, *mag));
    }
    // Adding 0.0 turns a negative zero into a plain zero.
    double x = z->re + 0.0;
    outputs.push_back(OutputValue{out.symbol, json::Value::real(x), kind_unit_text(model, out.kind)});
    check.set(out.symbol, x);
  }
  // The worst equation decides; a procedure without equations keeps 0 and passes.
  double residual = 0.0;
  for (const auto& eq : proc.equations) {
    double r = equation_residual(eq, check);
    if (!std::isnan(r)) residual = std::fmax(residual, r);
  }
  return procedure_result(proc, lead, std::move(outputs), std::move(in.read), residual, model);
}

// A target that is one of the procedure's outputs is the output the answer leads with; a target
// that names none is refused once the inputs are read.
SolveResult solve_procedure(const Model& model, std::string_view key, const InputList& inputs,
                            const std::optional<std::string>& target) {
  const Procedure* proc = find_procedure(model.procedures, key);
  if (!proc) return unknown_capability(key);
  const std::string_view lead = answered_output(*proc, target);
  ProcedureInputs in;
  in.read.numbers.reserve(inputs.size());
  if (auto failed = read_inputs(model, *proc, inputs, in)) return std::move(*failed);
  if (auto failed = unknown_target(*proc, target)) return std::move(*failed);
  if (auto failed = missing_inputs(*proc, in.args)) return std::move(*failed);
  // Set before the refusals below, which report it, and before either road moves in.read into the
  // result.
  in.read.si = in.read.numbers.entries();  // in the order first given
  if (auto sentence = first_fractional_integer(*proc, in.read.numbers))
    return invalid_input_result(*proc, lead, in.read.si, *sentence);
  for (const auto& c : proc->conditions)
    if (!condition_holds(c, in.read.numbers))
      return invalid_input_result(*proc, lead, in.read.si, "the condition " + c.text + " does not hold for these inputs");
  return proc->native ? native_road(model, *proc, lead, key, in) : non_native_road(model, *proc, lead, in);
}

}  // namespace

// JSON true and false count as 1 and 0; other JSON values are not numbers. Integers beyond 2^53
// may be rounded by the conversion to double.
std::optional<double> read_plain_number(const InputValue& raw) {
  switch (raw.kind()) {
    case InputValue::Kind::Text: return read_plain_text(*raw.as_text());
    case InputValue::Kind::Int: return static_cast<double>(*raw.as_int());
    case InputValue::Kind::Float: return *raw.as_float();
    case InputValue::Kind::Json:
      if (const bool* b = raw.as_json()->as_bool()) return *b ? 1.0 : 0.0;
      return std::nullopt;
  }
  return std::nullopt;
}

SolveResult solve(const Model& model, std::string_view key, const InputList& inputs,
                  const std::optional<std::string>& target) {
  // Procedures are looked up first, so a key that names both a procedure and a relation is solved
  // as the procedure.
  if (find_procedure(model.procedures, key)) return solve_procedure(model, key, inputs, target);
  if (const Relation* rel = find_relation(model.relations, key)) return solve_relation(model, *rel, inputs, target);
  return unknown_capability(key);
}

}  // namespace mk
