#pragma once
// A capability's input form: one row per declared input, in the engine's order, prefilled
// with the worked example of the model pack. The window edits the rows' value and unit
// texts; the compute bridge turns them into a solve request.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/model_pack.h"
#include "pack/model.h"
#include "units/unit.h"
#include "util/find.h"

struct FormRow {
  std::string name;       // the input's symbol
  std::string label;      // the words shown for it
  std::string unit_hint;  // the SI unit of the input's kind; empty when the kind is unknown
  std::string input_type; // "number" when the model leaves it empty
  std::vector<std::string> choices;
  std::string value;      // editable
  std::string unit;       // editable
  std::string example_value;
  std::string example_unit;
  bool required = false;
};

// The first of `rows` with this name, or none: one lookup for every list of named rows (a
// form's rows, the inputs read from a question, a relation's symbols, an answer's values).
template <class Row>
const Row* find_row(const std::vector<Row>& rows, std::string_view name) {
  return mk::find_by(rows, &Row::name, name);
}

// Whether the row's kind has a unit, so its value carries a unit box.
inline bool has_unit_box(const FormRow& row) { return !mk::is_unitless(row.unit_hint); }

struct CapabilityForm {
  std::string key;
  std::vector<FormRow> rows;
  std::optional<std::string> target;          // the input solved for; its row is not sent
  std::optional<std::string> target_default;  // the target as built
  // The output a question asked for, of a procedure: the answer leads with it.
  std::optional<std::string> asked;
  // The one value of that list output the question asked for ("the lowest natural frequency"),
  // from 1: the answer leads with it, before the whole list.
  std::optional<std::size_t> asked_place;
  std::string model = "mechanical_engineering";
  bool relation = false;
  bool from_question = false;  // the values are a question's, not the worked example's
};

// The form of a relation or procedure of the built-in model; none for any other key.
std::optional<CapabilityForm> build_form(std::string_view key);

// The same over a given model record and display data (none when the pack has no entry).
std::optional<CapabilityForm> build_form_of(const mk::Model& model, const CapData* cap, std::string_view key);

// The SI unit text of a kind of the model, or empty when the model has no such kind.
std::string kind_unit(const mk::Model& model, std::string_view kind);
