/*
 * Turns a raw input into an SI number for its kind, or into a result that tells the user why it
 * cannot be read.
 */
#include "engine/quantity.h"

#include "engine/outcome.h"
#include "units/unit.h"

namespace mk {

std::variant<QuantityRead, SolveResult> read_quantity(const Kind& kind, const InputValue& raw, std::string_view name) {
  auto q = split_quantity(raw, kind.unit);
  if (!q) return unreadable_quantity_result(raw, kind, name);
  auto unit = parse_unit(q->unit);
  if (!unit) return unreadable_quantity_result(raw, kind, name);
  if (!(unit->dim == kind.dim)) {
    std::string m(name);
    m += " is a ";
    m += with_blanks(kind.name);
    m += ": its unit must be like ";
    m += kind.unit;
    m += ", not '";
    m += q->unit;
    m += "'.";
    return new_result(outcome::kInvalidInput, std::move(m));
  }
  double si = unit->scale * q->number;
  // With scale 1 and offset 273.15, a reading of 20 becomes 293.15, while a difference of 20 stays
  // 20.
  if (!kind.difference) si = unit->offset + si;
  // Compares addresses, not letters: a unit the input spells just like the kind's own still counts
  // as given.
  bool bare = q->unit.data() == kind.unit.data();
  return QuantityRead{si, q->number, bare ? std::string_view() : q->unit};
}

}  // namespace mk
