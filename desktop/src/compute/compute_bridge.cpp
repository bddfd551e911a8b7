#include "compute/compute_bridge.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "compute/answer_fields.h"
#include "data/model_pack.h"
#include "engine/solve_result.h"
#include "entries/solve_json.h"
#include "explain/explain.h"
#include "json/decimal.h"
#include "json/reader.h"
#include "json/writer.h"
#include "text/ascii.h"
#include "text/utf8.h"
#include "units/display_units.h"
#include "units/unit.h"

namespace {

using mk::json::Value;

bool equals_ascii_nocase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

// "+007" gives 7 and "-0" gives -0: the digits without their leading zeros, signed as written.
std::optional<Value> integer_value(std::string_view v) {
  const bool negative = !v.empty() && v[0] == '-';
  std::string_view digits = !v.empty() && (v[0] == '-' || v[0] == '+') ? v.substr(1) : v;
  if (digits.empty()) return std::nullopt;
  for (char c : digits) {
    if (!mk::text::is_ascii_digit(c)) return std::nullopt;
  }
  digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size()));
  std::string text = negative ? "-" : "";
  text += digits.empty() ? "0" : std::string(digits);
  return Value::number(mk::json::Number::from_text(std::move(text)));
}

// A decimal number of digits, sign, point and exponent that reads as a finite double.
std::optional<Value> decimal_value(std::string_view v) {
  for (char c : v) {
    if (!mk::text::is_ascii_digit(c) && c != '+' && c != '-' && c != '.' && c != 'e' && c != 'E') return std::nullopt;
  }
  std::string_view body = !v.empty() && (v[0] == '+' || v[0] == '-') ? v.substr(1) : v;
  if (body.empty() || !(body[0] == '.' || mk::text::is_ascii_digit(body[0]))) return std::nullopt;
  std::optional<double> x = mk::json::decimal_to_double(v);
  if (!x || !std::isfinite(*x)) return std::nullopt;
  return Value::real(*x);
}

// The unit sent with a row: none for a kind without a unit or a dimensionless one.
std::string row_unit(const FormRow& row) {
  if (!has_unit_box(row)) return {};
  return std::string(mk::text::trim(row.unit));
}

// The unit the explanation writes after a row's value: the one sent, or for numbers of a kind
// without a unit the display unit their words name ("segment lengths in mm").
std::string explained_unit(const FormRow& row) {
  if (has_unit_box(row)) return row_unit(row);
  const bool numbers = row.input_type == "number" || row.input_type == "integer" || row.input_type == "vector";
  return numbers ? mk::stated_unit(row.name, row.label) : std::string();
}

struct RawRow {
  std::string name;
  Value value;
  std::string unit;
};

std::vector<RawRow> raw_rows(const Value& answer, const CapabilityForm& form) {
  std::vector<RawRow> rows;
  const Value* values = answer.find("values");
  if (values && values->as_array() && !values->as_array()->empty()) {
    for (const Value& element : *values->as_array()) {
      const mk::json::Array* triple = element.as_array();
      RawRow row;
      if (triple && !triple->empty() && (*triple)[0].as_string()) row.name = *(*triple)[0].as_string();
      if (triple && triple->size() > 1) row.value = (*triple)[1];
      if (triple && triple->size() > 2 && (*triple)[2].as_string()) row.unit = *(*triple)[2].as_string();
      rows.push_back(std::move(row));
    }
    return rows;
  }
  const Value* value = answer.find("value");
  if (!value || value->is_null()) return rows;
  RawRow row;
  row.value = *value;
  row.unit = text_field(answer, "unit");
  if (const std::string* target = string_field(answer, "target")) {
    row.name = *target;
  } else {
    row.name = form.target.value_or("value");
  }
  rows.push_back(std::move(row));
  return rows;
}

// The pack's output of this symbol, or none.
const Output* pack_output(const CapData* cap, std::string_view symbol) {
  if (cap == nullptr) return nullptr;
  for (const Output& output : cap->outputs) {
    if (output.symbol == symbol) return &output;
  }
  return nullptr;
}

// A procedure's output is named by its own meaning, even where an input of the same symbol
// may be given instead ("tightening torque", not the input's "tightening torque (give F or
// T)"); a relation's solved symbol by its row's words.
std::string meaning_of(std::string_view name, const CapabilityForm& form, const CapData* cap) {
  const Output* output = pack_output(cap, name);
  if (output != nullptr && !form.relation) return output->meaning;
  if (const FormRow* row = find_row(form.rows, name)) return row->label;
  if (output != nullptr) return output->meaning;
  return {};
}

std::string shown_text(const Value& v) {
  if (v.is_null()) return "none";
  if (const bool* b = v.as_bool()) return *b ? "true" : "false";
  if (auto text = mk::explain::explain_value_text(v)) return *text;
  return mk::json::to_text(v);
}

std::string exact_text(const Value& v) {
  if (const std::string* s = v.as_string()) return *s;
  return mk::json::to_text(v);
}

ValueRow value_row(const RawRow& raw, const CapabilityForm& form, const CapData* cap) {
  ValueRow row;
  row.name = raw.name;
  row.meaning = meaning_of(raw.name, form, cap);
  row.text = shown_text(raw.value);
  row.exact = exact_text(raw.value);
  row.unit = mk::is_unitless(raw.unit) ? std::string() : raw.unit;
  return row;
}

std::string phrase_of(const Value& answer) {
  std::string name = text_field(answer, "name");
  const std::string* equation = string_field(answer, "equation");
  if (equation && !equation->empty() && *equation != name) return name + ": " + *equation;
  return name;
}

// The unit an output is explained with: the engine's, or for a plain number the display unit
// its meaning names ("hoop stress at the bore, MPa").
std::string explained_unit(const RawRow& row, const CapData* cap) {
  if (!mk::is_unitless(row.unit)) return row.unit;
  const Output* output = pack_output(cap, row.name);
  return output ? mk::stated_unit(row.name, output->meaning) : std::string();
}

// What this solve leaves out on purpose: the optional inputs left blank, and the outputs the
// capability gives only with one of them; a blank input the solve answers is not left out.
// The sentences that speak of them are not explained.
std::vector<std::string> left_out(const CapabilityForm& form, const CapData* cap, const std::vector<RawRow>& raw) {
  std::vector<std::string> names;
  for (const FormRow& row : form.rows) {
    const bool target = form.target && *form.target == row.name;
    if (!row.required && !target && mk::text::trim(row.value).empty()) names.push_back(row.name);
  }
  if (cap) {
    for (const Output& output : cap->outputs) names.push_back(output.symbol);
  }
  std::erase_if(names, [&](const std::string& name) { return find_row(raw, name) != nullptr; });
  return names;
}

// The standard template, then the short one; the first that fills completely.
std::optional<std::string> explanation_of(const Explain& templates, const CapabilityForm& form, const CapData* cap,
                                          const std::vector<RawRow>& raw, const Value& explained_inputs) {
  Value outputs = Value::object();
  for (const RawRow& row : raw) {
    Value entry = Value::object();
    entry.set("value", row.value);
    entry.set("unit", Value::string(explained_unit(row, cap)));
    outputs.set(row.name, std::move(entry));
  }
  Value values = Value::object();
  values.set("inputs", explained_inputs);
  values.set("outputs", std::move(outputs));
  const std::vector<std::string> missing = left_out(form, cap, raw);
  for (const std::optional<std::string>* text : {&templates.standard, &templates.short_}) {
    if (!*text) continue;
    const std::string kept = mk::explain::without_sentences_naming(**text, missing);
    if (kept.empty()) continue;
    if (auto filled = mk::explain::fill_explanation(kept, values)) return filled;
  }
  return std::nullopt;
}

// The form's required rows left blank (the target's aside), named in words: "L (length of
// the cantilever)". The solver's own sentence names them in call syntax.
std::vector<std::string> blank_required_rows(const CapabilityForm& form) {
  std::vector<std::string> named;
  for (const FormRow& row : form.rows) {
    if (!row.required || (form.target && *form.target == row.name) || !mk::text::trim(row.value).empty()) continue;
    named.push_back(row.label.empty() ? row.name : row.name + " (" + row.label + ")");
  }
  return named;
}

std::string missing_values_message(const std::vector<std::string>& named) {
  std::string list;
  for (std::size_t i = 0; i < named.size(); ++i) {
    if (i > 0) list += i + 1 == named.size() ? " and " : ", ";
    list += named[i];
  }
  return named.size() == 1 ? "This needs a value for " + list + ". Fill it in, then press Compute."
                           : "This needs values for " + list + ". Fill them in, then press Compute.";
}

// The output a question asked for first, the others in the capability's order.
void lead_with_asked(std::vector<ValueRow>& rows, const CapabilityForm& form) {
  if (!form.asked) return;
  const auto asked = std::find_if(rows.begin(), rows.end(), [&](const ValueRow& r) { return r.name == *form.asked; });
  if (asked != rows.end()) std::rotate(rows.begin(), asked, asked + 1);
}

// The one value of the asked list the question asked for ("f_Hz[1]"), as a row of its own named
// by its place; none when the answer's list is shorter.
std::optional<ValueRow> asked_list_value(const std::vector<RawRow>& raw, const CapabilityForm& form, const CapData* cap) {
  if (!form.asked || !form.asked_place) return std::nullopt;
  const RawRow* listed = find_row(raw, *form.asked);
  const mk::json::Array* items = listed ? listed->value.as_array() : nullptr;
  const std::size_t place = *form.asked_place;
  if (!items || place == 0 || place > items->size()) return std::nullopt;
  ValueRow row = value_row(RawRow{*form.asked + "[" + std::to_string(place) + "]", (*items)[place - 1], listed->unit},
                           form, cap);
  row.meaning = "value " + std::to_string(place) + " of " + meaning_of(listed->name, form, cap);
  return row;
}

double elapsed_ms(std::chrono::steady_clock::time_point start) {
  auto elapsed = std::chrono::steady_clock::now() - start;
  if (elapsed.count() < 0) return 0.0;
  return std::chrono::duration<double, std::milli>(elapsed).count();
}

}  // namespace

Value explanation_input_value(std::string_view value, std::string_view input_type) {
  if (input_type == "boolean") {
    if (equals_ascii_nocase(value, "true")) return Value::boolean(true);
    if (equals_ascii_nocase(value, "false")) return Value::boolean(false);
  }
  if (auto integer = integer_value(value)) return *integer;
  if (auto decimal = decimal_value(value)) return *decimal;
  return Value::string(std::string(value));
}

SolveRequest build_solve_request(const CapabilityForm& form) {
  Value inputs = Value::object();
  Value explained = Value::object();
  for (const FormRow& row : form.rows) {
    if (form.target && *form.target == row.name) continue;
    std::string_view value = mk::text::trim(row.value);
    if (value.empty()) continue;
    std::string unit = row_unit(row);
    inputs.set(row.name, Value::string(unit.empty() ? std::string(value) : std::string(value) + " " + unit));
    Value entry = Value::object();
    entry.set("value", explanation_input_value(value, row.input_type));
    entry.set("unit", Value::string(explained_unit(row)));
    explained.set(row.name, std::move(entry));
  }
  Value request = Value::object();
  request.set("key", Value::string(form.key));
  request.set("inputs", std::move(inputs));
  const std::optional<std::string>& target = form.target ? form.target : form.asked;
  request.set("target", target ? Value::string(*target) : Value::null());
  return {mk::json::to_text(request), std::move(explained)};
}

ComputeResult read_solve_answer(std::string_view model_id, const CapabilityForm& form,
                                const Value& explained_inputs, std::string_view answer_text) {
  auto parsed = mk::json::parse(answer_text);
  const Value answer = parsed ? std::move(*parsed) : Value::null();

  ComputeResult result;
  const std::string* outcome = string_field(answer, "outcome");
  result.outcome = outcome ? mk::outcome_named(*outcome).value_or(mk::Outcome::InternalError) : mk::Outcome::InternalError;
  result.message = text_field(answer, "message");
  if (result.outcome == mk::Outcome::NeedsInput) {
    const std::vector<std::string> blank = blank_required_rows(form);
    if (!blank.empty()) result.message = missing_values_message(blank);
  }
  if (!result.solved()) return result;

  const ModelPack* pack = is_builtin_model(model_id) ? model_pack(model_id) : nullptr;
  const CapData* cap = pack ? find_capability(*pack, form.key) : nullptr;
  const Explain* templates = pack ? find_explanation(*pack, form.key) : nullptr;

  std::vector<RawRow> raw = raw_rows(answer, form);
  for (const RawRow& r : raw) result.rows.push_back(value_row(r, form, cap));
  lead_with_asked(result.rows, form);
  if (std::optional<ValueRow> one = asked_list_value(raw, form, cap)) result.rows.insert(result.rows.begin(), std::move(*one));
  result.phrase = phrase_of(answer);
  result.assumptions = text_items(answer, "assumptions");
  if (templates) result.explanation = explanation_of(*templates, form, cap, raw, explained_inputs);
  return result;
}

ComputeAnswer compute_request(const BuiltinModel& model, const CapabilityForm& form) {
  const mk::Model& engine_model = model.model();
  SolveRequest request = build_solve_request(form);
  const auto start = std::chrono::steady_clock::now();
  std::string answer = mk::solve_json(engine_model, request.text);
  const double ms = elapsed_ms(start);
  ComputeAnswer out{read_solve_answer(model.id, form, request.explained_inputs, answer), std::move(request.text)};
  out.result.ms = ms;
  return out;
}
