#pragma once
// Solving a relation for whichever of its quantities is not given.
#include <optional>
#include <string>

#include "engine/solve.h"
#include "pack/model.h"

namespace mk {

SolveResult solve_relation(const Model& model, const Relation& relation, const InputList& inputs,
                           const std::optional<std::string>& target);

}  // namespace mk
