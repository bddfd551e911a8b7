/*
 * Assembles the results that the solving code returns, from a bare outcome with a message to the
 * full answer of a procedure. The refusals and the internal error all start from new_result and
 * add what they know. For a computed procedure, collect_outputs first attaches units to the raw
 * outputs, and procedure_result then decides by the residual whether the values may be shown.
 */
#include "engine/result_builders.h"

#include <cmath>
#include <cstdint>

#include "coerce/input_texts.h"
#include "num/number_text.h"
#include "num/saturate.h"
#include "text/ascii.h"

namespace mk {

std::string whole_number_text(double x) {
  return num::int_repr(num::saturated_int64(x));
}

SolveResult new_result(Outcome outcome, std::string message) {
  SolveResult r;
  r.outcome = outcome;
  r.message = std::move(message);
  return r;
}

SolveResult unreadable_quantity_result(const InputValue& raw, const Kind& kind, std::string_view name) {
  std::string m = "cannot read ";
  m += name;
  m += '=';
  m += input_repr(raw);
  m += ": give a number and a unit of ";
  m += text::with_blanks(kind.name);
  m += " (e.g. '3 ";
  m += kind.unit;
  m += "').";
  return new_result(Outcome::InvalidInput, std::move(m));
}

// The sentence is passed without the procedure's name and without a final period; both are added
// here.
SolveResult invalid_input_result(const Procedure& proc, std::string_view lead, const SiList& si,
                                 std::string_view sentence) {
  std::string m = proc.name;
  m += ": ";
  m += sentence;
  m += '.';
  SolveResult r = new_result(Outcome::InvalidInput, std::move(m));
  r.si = si;
  r.solved_for = std::string(lead);
  return r;
}

SolveResult internal_error_result() {
  return new_result(Outcome::InternalError,
                    "Internal error: this is a defect in the engine, not a property of your question. "
                    "Please report it with the question.");
}

// A plain number and a kind the model does not know both give an empty unit.
std::string kind_unit_text(const Model& model, std::string_view kind) {
  if (kind == "number") return {};
  const Kind* k = find_kind(model, std::string(kind));
  return k != nullptr ? k->unit : std::string();
}

std::vector<OutputValue> collect_outputs(std::vector<NativeOutput> outputs, const Procedure& proc, const Model& model) {
  std::vector<OutputValue> out;
  out.reserve(outputs.size());
  for (auto& o : outputs) {
    // The lookup has to come before o.name is moved into the result. An output the procedure does
    // not declare is kept, without a unit.
    const OutputSpec* spec = find_output(proc, o.name);
    std::string unit = spec ? kind_unit_text(model, spec->kind) : std::string();
    out.push_back(OutputValue{std::move(o.name), std::move(o.value), std::move(unit)});
  }
  return out;
}

// The view returned points into asked or into proc, so both must outlive it.
std::string_view answered_output(const Procedure& proc, const std::optional<std::string>& asked) {
  if (asked && find_output(proc, *asked)) return *asked;
  return proc.primary;
}

SolveResult procedure_result(const Procedure& proc, std::string_view lead, std::vector<OutputValue> outputs,
                             ReadInputs inputs, double residual, const Model& model) {
  const OutputSpec* led = find_output(proc, lead);
  std::string lead_kind = led ? led->kind : std::string();
  // Read before outputs is moved into the result below.
  std::optional<double> lead_number;
  for (const auto& o : outputs)
    if (o.name == lead) {
      lead_number = finite_number(o.value);
      break;
    }

  // A NaN residual compares false and so counts as not solved.
  bool solved = residual <= kResidualTolerance;
  SolveResult r = solved ? new_result(Outcome::Solved, std::string())
                         : new_result(Outcome::InternalError,
                                      "I computed a value but it did not pass the checks, so I am not showing it.");
  if (solved) {
    r.value = lead_number;
    r.values = std::move(outputs);
  }
  r.unit = kind_unit_text(model, lead_kind);
  r.solved_for = std::string(lead);
  r.target = std::string(lead);
  r.si = std::move(inputs.si);
  r.phrase = proc.outputs.empty() ? std::string() : proc.outputs.front().meaning;
  r.name = proc.name;
  r.equation = proc.method;
  r.assumptions = proc.assumptions;

  r.input_records.reserve(inputs.numbers.size() + inputs.texts.size());
  const auto& numbers = inputs.numbers.entries();
  // Units are matched to numbers by position, so the two lists must be filled in step.
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    std::string_view unit = i < inputs.units.size() ? inputs.units[i] : std::string_view();
    r.input_records.push_back(InputRecord{numbers[i].first, std::string(unit), numbers[i].second, std::string()});
  }
  // Text inputs carry NaN in the number field of their record.
  for (const auto& [name, text] : inputs.texts)
    r.input_records.push_back(InputRecord{name, std::string(), std::nan(""), text});
  return r;
}

}  // namespace mk
