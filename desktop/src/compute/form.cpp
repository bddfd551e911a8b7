#include "compute/form.h"

#include "compute/quantity_unit.h"
#include "data/model_pack.h"
#include "lib/model.h"
#include "text/ascii.h"

namespace {

// The example pair when the pack has one; else an empty value and the kind's SI unit.
void prefill(FormRow& row, const CapData* cap) {
  const ExampleValue* example = cap ? example_value(*cap, row.name) : nullptr;
  row.value = example ? example->first : std::string();
  row.unit = example && !example->second.empty() ? example->second : row.unit_hint;
  row.example_value = row.value;
  row.example_unit = row.unit;
}

FormRow procedure_row(const mk::Model& model, const mk::InputSpec& input, const CapData* cap) {
  FormRow row;
  row.name = input.symbol;
  row.unit_hint = kind_unit(model, input.kind);
  // Beside its unit box a label gives no unit of its own: the box shows the one the value is in.
  row.label = has_unit_box(row) ? without_bracketed_unit(input.meaning) : input.meaning;
  row.input_type = input.type.empty() ? "number" : input.type;
  row.choices = input.choices;
  row.required = input.required;
  prefill(row, cap);
  return row;
}

FormRow relation_row(const mk::Model& model, const mk::RelationSymbol& symbol, const CapData* cap) {
  FormRow row;
  row.name = symbol.name;
  row.label = symbol.desc.empty() ? mk::text::with_blanks(symbol.kind) : symbol.desc;
  row.unit_hint = kind_unit(model, symbol.kind);
  row.input_type = "number";
  row.required = !symbol.default_value.has_value();
  prefill(row, cap);
  return row;
}

// The pack's target when it names one of the relation's symbols, else its left-hand side.
std::string relation_target(const mk::Relation& relation, const CapData* cap) {
  if (cap && cap->target && find_row(relation.symbols, *cap->target)) return *cap->target;
  return relation.lhs;
}

}  // namespace

std::string kind_unit(const mk::Model& model, std::string_view kind) {
  auto it = model.kinds.find(std::string(kind));
  return it == model.kinds.end() ? std::string() : it->second.unit;
}

std::optional<CapabilityForm> build_form(std::string_view key) {
  me::ensure_model();
  const ModelPack* pack = model_pack("mechanical_engineering");
  return build_form_of(me::get_model(), pack ? find_capability(*pack, key) : nullptr, key);
}

std::optional<CapabilityForm> build_form_of(const mk::Model& model, const CapData* cap, std::string_view key) {
  CapabilityForm form;
  form.key = std::string(key);
  if (const mk::Relation* relation = mk::find_relation(model.relations, key)) {
    form.relation = true;
    for (const mk::RelationSymbol& s : relation->symbols) form.rows.push_back(relation_row(model, s, cap));
    form.target = relation_target(*relation, cap);
  } else if (const mk::Procedure* procedure = mk::find_procedure(model.procedures, key)) {
    for (const mk::InputSpec& input : procedure->inputs) form.rows.push_back(procedure_row(model, input, cap));
  } else {
    return std::nullopt;
  }
  form.target_default = form.target;
  return form;
}
