#pragma once
// A capability for tests of the re-solving figure kinds: its answers are computed by a function
// of the request's inputs, and the budget solves it instead of the engine's solver.
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "figures/answers.h"
#include "figures/solve_budget.h"
#include "figures/texts.h"

namespace mk::figures::testing {

// A clock that stands still: the budget's quarter second never runs out, however busy the machine.
inline ClockFn stopped_clock() {
  return [] { return std::chrono::steady_clock::time_point{}; };
}

struct Capability {
  using Answer = std::function<std::optional<std::vector<OutputValue>>(const RequestInputs&)>;
  Model model;
  Answer answer;
  std::size_t solves = 0;

  explicit Capability(std::vector<OutputSpec> outputs) {
    Procedure p;
    p.key = "k";
    p.outputs = std::move(outputs);
    model.procedures.push_back(p);
  }

  SolveResult solve(const RequestInputs& inputs) {
    ++solves;
    SolveResult r;
    const auto values = answer(inputs);
    r.outcome = values ? Outcome::Solved : Outcome::InvalidInput;
    if (values) r.values = *values;
    return r;
  }

  SolveBudget budget(std::uint64_t count = 400) {
    SolveBudget b = make_solve_budget(model, "k", std::nullopt, count, std::nullopt);
    take_cached_first_solve(b, 100);
    set_budget_clock(b, stopped_clock());
    b.solver = [this](const Model&, std::string_view, const RequestInputs& in, const std::optional<std::string>&) {
      return solve(in);
    };
    return b;
  }

  // The context of a first solve of these inputs; the declared inputs are given as (name, type, choices).
  FigureContext context(RequestInputs inputs, std::vector<FigureInput> declared = {}) {
    FigureContext ctx;
    ctx.request_inputs = std::move(inputs);
    ctx.inputs = std::move(declared);
    ctx.answers = answer_values(model, "k", solve(ctx.request_inputs));
    ctx.headline = "headline";
    solves = 0;
    return ctx;
  }
};

inline std::string text_of(const RequestInputs& inputs, std::string_view name) {
  for (const auto& [n, v] : inputs)
    if (n == name) return input_value_text(v).value_or("");
  return {};
}

inline double number_of(const RequestInputs& inputs, std::string_view name) {
  return std::strtod(text_of(inputs, name).c_str(), nullptr);
}

inline FigureInput declared(std::string name, std::string type, std::string meaning = "",
                            std::vector<std::string> choices = {}) {
  FigureInput f;
  f.name = std::move(name);
  f.type = std::move(type);
  f.meaning = std::move(meaning);
  f.choices = std::move(choices);
  return f;
}

// The context of a first solve of these inputs, each declared a text input.
inline FigureContext text_context(Capability& cap, RequestInputs inputs) {
  std::vector<FigureInput> text_inputs;
  for (const auto& [name, value] : inputs) text_inputs.push_back(declared(name, "text"));
  return cap.context(std::move(inputs), std::move(text_inputs));
}

inline OutputValue number_output(std::string name, double x, std::string unit = "mm") {
  return OutputValue{std::move(name), json::Value::real(x), std::move(unit)};
}

}  // namespace mk::figures::testing
