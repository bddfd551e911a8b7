#pragma once
// The model record read from the distribution data: kinds, labels, procedures with their
// declared inputs and outputs, relations, and the question reader's raw forms and terms.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "expr/expr_node.h"
#include "json/value.h"
#include "pack/native.h"
#include "units/dimension.h"
#include "util/or_error.h"

namespace mk {

struct Kind {
  std::string name;
  std::string unit;  // the SI unit text
  Dimension dim;
  bool difference = false;  // a difference takes no unit offset
};

struct Label {
  std::string kind;
  std::string role;
};

struct Bound {
  double value = 0.0;
  std::string text;  // as written in messages
};

struct InputSpec {
  std::string symbol;
  std::string kind;
  std::string meaning;
  bool required = true;
  std::string type;
  std::vector<std::string> choices;
  std::optional<Bound> min;
  std::optional<Bound> max;
  std::optional<std::uint64_t> min_length;
  std::optional<std::uint64_t> max_length;
  // An angle that is a direction, the same after whole turns (the rotation of the axes, a crank's
  // angle), unlike an amount of turning (a rope's wrap): read within one turn of its unit.
  bool periodic = false;
};

struct OutputSpec {
  std::string symbol;
  std::string kind;
  std::string meaning;
  std::optional<ExprNode> expr;
};

struct Condition {
  std::string text;
  ExprNode diff;
  std::string op;
};

struct Equation {
  ExprNode lhs;
  ExprNode rhs;
};

struct Procedure {
  std::string key;
  std::string name;
  std::string method;
  std::string primary;
  std::vector<InputSpec> inputs;
  std::vector<OutputSpec> outputs;
  std::vector<Condition> conditions;
  std::vector<Equation> equations;
  std::vector<std::string> assumptions;
  std::string structured_example;
  std::string topic;
  std::vector<std::string> keywords;
  std::vector<std::string> templates;
  std::vector<std::string> questions;
  bool native = false;
};

struct SymbolDefault {
  double value = 0.0;
  std::string unit;
  std::optional<std::string> assumption;
  std::vector<std::string> unless;
};

struct RelationSymbol {
  std::string name;
  std::string kind;
  std::string role;  // "plain" when none is given
  std::string sign;  // "any" when none is given
  std::string desc;
  std::optional<SymbolDefault> default_value;
};

struct SolvedForm {
  std::vector<ExprNode> variants;
  std::vector<ExprNode> terms;
  std::vector<ExprNode> bounded_terms;
  ExprNode form;
  std::optional<ExprNode> alt;
};

struct Relation {
  std::string key;
  std::string name;
  std::string equation;
  std::string lhs;
  std::vector<RelationSymbol> symbols;  // in the order of "order"
  std::vector<std::string> assumptions;
  std::vector<std::string> requires_words;
  std::vector<std::string> excludes;
  bool dimensions_consistent = false;
  std::vector<std::pair<std::string, std::vector<SolvedForm>>> forms;  // by symbol name
  std::vector<ExprNode> residual_terms;
  std::vector<ExprNode> residual_bounded;
  std::string family;
  std::vector<std::string> examples;

  const std::vector<SolvedForm>* forms_for(std::string_view symbol) const;
};

struct Model {
  std::string model;
  std::string distribution;
  std::string version;
  std::vector<Relation> relations;
  std::vector<Procedure> procedures;
  std::vector<json::Value> forms;  // raw, for the question reader
  json::Value terms;               // raw, for the question reader
  std::unordered_map<std::string, Kind> kinds;
  std::unordered_map<std::string, Label> labels;
  NativeFn native_fn;  // empty until the model's accessor sets it
};

// Reads a distribution text into a model (with no native entry point), or says what is wrong.
OrError<Model> load_model(std::string_view distribution_text);

// The first procedure with exactly this key, or nullptr.
const Procedure* find_procedure(const std::vector<Procedure>& procedures, std::string_view key);
// The first relation with exactly this key, or nullptr.
const Relation* find_relation(const std::vector<Relation>& relations, std::string_view key);
// The procedure's first output with exactly this symbol, or nullptr.
const OutputSpec* find_output(const Procedure& procedure, std::string_view symbol);
// The model's kind of this name, or nullptr.
const Kind* find_kind(const Model& model, const std::string& name);

// Field readers of the distribution format.
std::string read_text_field(const json::Value& object, std::string_view key);
std::vector<std::string> read_text_list_field(const json::Value& object, std::string_view key);
OrError<std::vector<ExprNode>> read_expr_list_field(const json::Value* value);

}  // namespace mk
