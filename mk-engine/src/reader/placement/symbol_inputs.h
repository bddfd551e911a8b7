#pragma once
// Which input a symbol written in a question is, and the value written against it, as the readers of
// values written against a symbol share them (symbol_values.cpp, values_after_symbols.cpp).
#include <cstddef>
#include <optional>
#include <vector>

#include "index/question_index.h"
#include "placement/fit_stage.h"
#include "tokens/token.h"

namespace mk::ask {

// The input written as the symbol: the one spelt exactly so, else the only one spelt so in
// another case ("l = 2 m" for L). Two inputs that differ only in case ("D" and "d", "Sy" and
// "sy") are told apart by their case; a symbol written in a third case fits neither of them.
struct SymbolMatch {
  const InputSpec* input = nullptr;
  std::vector<const InputSpec*> case_blind;
};

SymbolMatch input_by_symbol(const QuestionIndex& index, const Procedure& p, const Token& name);
std::optional<InputValue> value_against_symbol(FitState& s, const InputSpec& in, std::size_t v);
// "G = 80 GPa" for a capability that takes no G: the value as written, named by its words or by the
// quantity its symbol stands for in the unit written ("'G = 80 GPa' is the shear modulus G"), with
// the inputs of the capability its unit could be.
UnplacedValue another_inputs_value(const FitState& s, const Token& name, std::size_t i, std::size_t v);
// "ri = 40 mm", "r_o = 80 mm", "Do = 60 mm": the initials of a size and a side make a symbol of that
// side's size, which is the one input whose meaning names that size and that side.
const InputSpec* input_by_sized_symbol(const FitState& s, const Token& name);

}  // namespace mk::ask
