#pragma once
// A capability's worked example as a formula check sees it: the value of each symbol of its
// formulas in SI (an input, an output the engine computed, or a value its method defines)
// and the engine's outputs, found by the spellings a formula gives them ("τ_max" for
// `tau_max_MPa`, "φ" for `twist_rad`).
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/model_pack.h"
#include "pack/model.h"

namespace worked_example {

const mk::Model& model();

// What a formula check found: formulas whose value agrees with the engine, ones that
// disagree, and ones it could not evaluate.
struct Verdict {
  std::vector<std::string> agree;     // "key: output"
  std::vector<std::string> disagree;  // "key: output: shown x, computed y"
  std::vector<std::string> unread;    // "key: name: why"
};

bool same_value(double shown, double computed);

// The texts one to a line, indented, for a failure message.
std::string lines(const std::vector<std::string>& texts);

// One capability: its symbols' values in SI and the engine's answer to its worked example.
class Capability {
 public:
  Capability(std::string key, const CapData& cap, const mk::Procedure& proc);

  // The model symbol a formula's symbol stands for among `symbols`, or "".
  std::string model_symbol(const std::string& name, const std::vector<std::string>& symbols) const;
  std::vector<std::string> output_symbols() const;
  // The engine's value of an output, in SI; none without a number.
  std::optional<double> output(const std::string& symbol) const;
  // A symbol of a formula's right side: an input, else an output other than `except`, else
  // one the method defines.
  std::optional<double> value_of(const std::string& name, const std::string& except) const;
  // The same without the values the method defines.
  std::optional<double> given_or_computed(const std::string& name, const std::string& except) const;

 private:
  void solve();

  std::string key_;
  const CapData& cap_;
  std::map<std::string, double> inputs_;
  std::map<std::string, double> outputs_;  // in SI
};

}  // namespace worked_example
