#pragma once
// The solver as the layers above it see it: solving a capability (solve.h), its result
// (solve_result.h), and the few rules of the solver that readers and figures apply themselves.
// Above the solver, a source includes these three headers of the module and no other
// (tools/check_layers.py holds it to that).
#include <string>
#include <string_view>
#include <vector>

#include "engine/solve.h"
#include "engine/solve_result.h"
#include "pack/model.h"
#include "units/unit.h"

namespace mk {

// A result of only an outcome and its message.
SolveResult new_result(Outcome outcome, std::string message);

// The SI unit text of a kind; empty for "number", for an unknown kind and without kinds.
std::string kind_unit_text(const Model& model, std::string_view kind);

// A number written in a unit, in SI units of its kind: the unit's scale, and its offset unless
// the kind is a difference (a temperature rise in degrees Celsius is as many kelvin). (Not
// "si_value": the C library's <signal.h> takes that name for a macro.)
double value_in_si(const Kind& kind, double number, const Unit& unit);

// The relation's symbol of this name; none when it has no such symbol.
const RelationSymbol* find_symbol(const std::vector<RelationSymbol>& symbols, std::string_view name);

}  // namespace mk
