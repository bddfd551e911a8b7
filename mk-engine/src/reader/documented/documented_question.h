#pragma once
// One worked question of the model held as a pattern of tokens, in which the tokens that carry
// a stated value are slots read back into input values by their rules.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "json/value.h"
#include "tokens/token.h"

namespace mk::ask {

namespace slot {
struct Plain {
  bool integer;  // the stated number was an integer literal
  bool operator==(const Plain&) const = default;
};
struct Percent {
  bool operator==(const Percent&) const = default;
};
struct WithUnit {
  std::string unit;
  bool negate = false;
  bool operator==(const WithUnit&) const = default;
};
struct Converted {
  std::string unit;
  bool operator==(const Converted&) const = default;
};
struct ListElement {
  std::size_t index;
  bool integer;
  bool operator==(const ListElement&) const = default;
};
struct ListArray {
  bool operator==(const ListArray&) const = default;
};
struct ListText {
  bool bracketed;
  bool operator==(const ListText&) const = default;
};
}  // namespace slot

// How a slot's token is read back, in this variant order.
using Slot = std::variant<slot::Plain, slot::Percent, slot::WithUnit, slot::Converted, slot::ListElement,
                          slot::ListArray, slot::ListText>;

struct Slotted {
  Slot slot;
  std::size_t position;  // into the documented question's tokens
  bool operator==(const Slotted&) const = default;
};

struct DocumentedInput {
  std::string name;
  std::variant<json::Value, Slotted> source;  // a fixed value, or a slot

  const json::Value* fixed() const { return std::get_if<json::Value>(&source); }
  const Slotted* slotted() const { return std::get_if<Slotted>(&source); }
};

struct DocumentedQuestion {
  std::vector<Token> tokens;   // the form's question, trimmed
  std::vector<bool> unit_mask; // tokens that write a slot's unit, compared exactly
  std::string outcome;
  std::string key;             // empty unless the outcome is "SOLVED"
  std::vector<DocumentedInput> inputs;
  std::optional<std::string> target;
};

}  // namespace mk::ask
