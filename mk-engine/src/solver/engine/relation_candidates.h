#pragma once
// The pieces of solving a relation for one unknown: matching given names to its symbols,
// finding and checking the unknown's candidate values from the solved forms, the relation's
// residual, and the texts that explain why no single value can be given.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/value_map.h"
#include "engine/solve_result.h"
#include "engine/solver.h"
#include "pack/model.h"

namespace mk {

struct CandidateOutcome {
  enum class Kind : std::uint8_t { Found, InputSign, RejectedBySign, NoValue, Several, OutOfRange, Unreliable, SignImpossible };

  Kind kind = Kind::NoValue;
  std::string name;            // the input (InputSign) or the target (all others but Found)
  double value = 0.0;          // Found, InputSign
  double error = 0.0;          // Found: the error estimate, may be +infinity
  std::vector<double> values;  // RejectedBySign: the rejected values; Several: the admissible ones
  double exponent = 0.0;       // OutOfRange, SignImpossible: the decimal exponent
  double sign = 1.0;           // SignImpossible
};

// A symbol's text in messages: its desc, else its kind with blanks.
std::string symbol_description(const RelationSymbol& symbol);
std::string sign_phrase(std::string_view sign);

std::optional<std::string> match_relation_symbol(const std::vector<RelationSymbol>& symbols, const Model& model,
                                                 std::string_view given);
CandidateOutcome check_candidate(const Relation& relation, std::string_view target, const ValueMap& values);
// The relative residual and its relative bound.
std::optional<std::pair<double, double>> relation_residual(const Relation& relation, const ValueMap& values);
// Shown texts are the quantities as the user gave them, by symbol name.
std::string admissibility_message(const std::vector<RelationSymbol>& symbols, const Model& model,
                                  const CandidateOutcome& outcome,
                                  const std::vector<std::pair<std::string, std::string>>& shown);

std::vector<std::string> names_except_target(const std::vector<std::string>& names, std::string_view target);
std::vector<InputRecord> build_input_records(const std::vector<std::string>& names, const Relation& relation,
                                             const Model& model, const ValueMap& values,
                                             const std::vector<std::pair<std::string, std::string>>& shown);
std::vector<std::string> texts_with_blanks(const std::vector<std::string>& texts);
std::vector<std::string> format_values(const std::vector<double>& values);
std::string format_with_unit(double value, std::string_view unit);
// name='... unit' for every symbol but the target.
std::vector<std::string> example_arguments(const Relation& relation, const Model& model, std::string_view target);
// The unit text of a symbol's kind; empty when the kind is unknown.
std::string symbol_unit(const Model& model, const RelationSymbol& symbol);

}  // namespace mk
