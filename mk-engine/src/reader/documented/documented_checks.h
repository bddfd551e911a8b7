#pragma once
// A form's checks restate its question with one value changed; a value slot stays only when a
// check confirms it and none refutes it.
#include <string>
#include <vector>

#include "documented/documented_question.h"
#include "json/value.h"
#include "pack/model.h"

namespace mk::ask {

struct SlotEntry {
  std::string name;  // the input the slot reads
  Slotted slotted;
};
using SlotMap = std::vector<SlotEntry>;

// Only the first this many checks of a form count.
inline constexpr std::size_t kMaxChecks = 32;

// `relation` is the relation the form's key names, or nullptr for a procedure's form.
void apply_checks(SlotMap& slots, const json::Array& checks, const json::Object& form_inputs,
                  const std::vector<Token>& tokens, const std::string& key, const Relation* relation,
                  const Model& model);

// Whether two stated values say the same: relation values by their "si" numbers, others by
// numbers within 1e-6, lists element by element, texts token by token.
bool values_agree(const json::Value& a, const json::Value& b, bool relation);

}  // namespace mk::ask
