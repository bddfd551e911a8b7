#include "response/reader_response.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "documented/documented_match.h"
#include "entries/solve_json.h"
#include "json/reader.h"
#include "util/find.h"
#include "util/join.h"

namespace mk::ask {
namespace {

json::Value text_array(const std::vector<std::string>& texts) {
  json::Array a;
  a.reserve(texts.size());
  for (const std::string& t : texts) a.push_back(json::Value::string(t));
  return json::Value::array(std::move(a));
}

// A needed input, with its choices when it is a choice: "ends (one of pinned-pinned, fixed-free)".
std::string needed_input(const Procedure* procedure, const std::string& symbol) {
  const InputSpec* in = procedure ? find_by(procedure->inputs, &InputSpec::symbol, symbol) : nullptr;
  if (!in || in->type != "choice" || in->choices.empty()) return symbol;
  return symbol + " (one of " + joined(in->choices, ", ") + ")";
}

// The needed inputs that a stated value left unplaced could be: the question may well give them,
// so the message names the values instead of saying the inputs are missing.
std::vector<std::string> needs_a_stated_value_may_fill(const CandidateReading& reading) {
  std::vector<std::string> out;
  for (const std::string& symbol : reading.needs)
    for (const UnplacedValue& u : reading.unplaced)
      if (std::find(u.could_be.begin(), u.could_be.end(), symbol) != u.could_be.end()) {
        out.push_back(symbol);
        break;
      }
  return out;
}

std::string incomplete_message(const std::string& name, const Procedure* procedure, const CandidateReading& reading) {
  std::vector<std::string> explanations;
  const std::vector<std::string> maybe_stated = needs_a_stated_value_may_fill(reading);
  std::vector<std::string> needed;
  for (const std::string& symbol : reading.needs)
    if (std::find(maybe_stated.begin(), maybe_stated.end(), symbol) == maybe_stated.end())
      needed.push_back(needed_input(procedure, symbol));
  if (!needed.empty()) explanations.push_back("it needs: " + joined(needed, ", "));
  if (reading.unread != 0) {
    std::string unread = std::to_string(reading.unread) + " stated value(s) could not be placed";
    std::vector<std::string> written;
    for (const UnplacedValue& u : reading.unplaced) written.push_back(u.written);
    if (!written.empty()) unread += " (" + joined(written, ", ") + ")";
    if (!maybe_stated.empty()) unread += ", so no value is read for " + joined(maybe_stated, ", ");
    explanations.push_back(unread);
  }
  explanations.insert(explanations.end(), reading.problems.begin(), reading.problems.end());
  const std::string read = reading.notes.empty() ? "" : " Read " + joined(reading.notes, "; ") + ".";
  return "This looks like " + name + ", but the question could not be read completely (" +
         joined(explanations, "; ") + ")." + read + " Check the inputs and solve it from the form.";
}

// The capability's name, and how any value was taken other than as written ("Read a = L - 0.4 m =
// 1.6 m, ...").
std::string solved_message(const std::string& name, const CandidateReading& reading) {
  if (reading.notes.empty()) return name + ".";
  return name + ". Read " + joined(reading.notes, "; ") + ".";
}

std::string unclear_message(const std::string& name, const CandidateReading& reading) {
  const std::string read = reading.notes.empty() ? "" : " Read " + joined(reading.notes, "; ") + ".";
  return "This looks like " + name + ", but the question is not clear (" + joined(reading.problems, "; ") + ")." +
         read + " Check the inputs and solve it from the form.";
}

// The answer to one value of a list output ("the lowest natural frequency"): led by that value,
// named by the output and its place in the list; refused when the list is shorter.
// Values of one list that differ by no more than this part of their size are the same value, worked
// out along other paths.
constexpr double kSameValueTolerance = 1e-9;

// "over an interior support" of four or more supports: the interior ones' value where they all give the
// same one (a symmetric beam), and no answer where they differ, since the question does not say which.
SolveResult with_any_interior_element(SolveResult result, const std::string& name, const json::Array& items) {
  const std::string& listed = *result.solved_for;
  const std::optional<double> first = items.size() >= 3 ? json::finite_number(items[1]) : std::nullopt;
  for (std::size_t k = 1; first && k + 1 < items.size(); ++k) {
    const std::optional<double> value = json::finite_number(items[k]);
    if (!value || std::abs(*value - *first) > kSameValueTolerance * std::max(std::abs(*first), 1.0)) {
      SolveResult refused;
      refused.outcome = Outcome::Ambiguous;
      refused.message = name + ": the question asks for " + listed + " at an interior support without saying which, " +
                        "and the interior supports' values differ.";
      return refused;
    }
  }
  if (!first) return result;
  result.value = *first;
  result.solved_for = listed + "[2]";
  return result;
}

SolveResult with_element_asked(SolveResult result, const std::string& name, int element) {
  if (result.outcome != Outcome::Solved || !result.solved_for) return result;
  const std::string& listed = *result.solved_for;
  for (const OutputValue& v : result.values) {
    const json::Array* items = v.name == listed ? v.value.as_array() : nullptr;
    if (!items || items->empty()) continue;
    if (element == kAnyInteriorElement) return with_any_interior_element(std::move(result), name, *items);
    const std::size_t place = element == kLastElement ? items->size() : static_cast<std::size_t>(element);
    if (place == 0 || place > items->size()) {
      SolveResult refused;
      refused.outcome = Outcome::InvalidInput;
      refused.message = name + ": the question asks for value " + std::to_string(place) + " of " + listed +
                        ", which has only " + std::to_string(items->size()) + " values.";
      return refused;
    }
    result.value = json::finite_number((*items)[place - 1]);
    result.solved_for = listed + "[" + std::to_string(place) + "]";
    return result;
  }
  return result;
}

}  // namespace

json::Value outcome_value(Outcome outcome) { return json::Value::string(std::string(outcome_text(outcome))); }

json::Value reader_response(Outcome outcome, std::string_view message) {
  json::Value r = json::Value::object();
  r.set("outcome", outcome_value(outcome));
  r.set("capability", json::Value::null());
  r.set("inputs", json::Value::object());
  r.set("target", json::Value::null());
  r.set("message", json::Value::string(std::string(message)));
  return r;
}

std::pair<std::string, std::string> find_capability(const Model& model, std::string_view key) {
  if (const Relation* r = find_relation(model.relations, key)) return {r->name, "formula"};
  if (const Procedure* p = find_procedure(model.procedures, key)) return {p->name, "procedure"};
  return {};
}

json::Array alternatives_list(const Model& model, const std::vector<std::string>& keys) {
  json::Array out;
  out.reserve(keys.size());
  for (const std::string& key : keys) {
    json::Value entry = json::Value::object();
    entry.set("capability", json::Value::string(key));
    entry.set("name", json::Value::string(find_capability(model, key).first));
    out.push_back(std::move(entry));
  }
  return out;
}

InputValue clone_input_value(const InputValue& value) { return value; }

InputList clone_named_inputs(const InputList& inputs) {
  InputList out;
  out.reserve(inputs.size());
  for (const auto& [symbol, value] : inputs) out.emplace_back(symbol, clone_input_value(value));
  return out;
}

json::Value answer_object(const SolveResult& result) {
  auto parsed = json::parse(solve_response_json(result));
  return parsed.ok() ? std::move(*parsed) : json::Value::object();
}

json::Value build_answer(const Model& model, const CandidateReading& reading, std::string_view reading_name,
                         json::Array alternatives) {
  auto [name, kind] = find_capability(model, reading.key);
  json::Value inputs = json::Value::object();
  for (const auto& [symbol, value] : reading.inputs) inputs.set(symbol, input_value_to_json(value));
  const json::Value target =
      reading.target ? json::Value::string(*reading.target) : json::Value::null();

  // The request carries what is asked for a procedure too: its answer then leads with that
  // output, and the request sent again gives the same answer.
  json::Value request = json::Value::object();
  request.set("key", json::Value::string(reading.key));
  request.set("inputs", inputs);
  request.set("target", target);

  json::Value r = json::Value::object();
  r.set("capability", json::Value::string(reading.key));
  r.set("name", json::Value::string(name));
  r.set("kind", json::Value::string(kind));
  r.set("inputs", std::move(inputs));
  r.set("target", target);
  r.set("request", std::move(request));
  r.set("reading", json::Value::string(std::string(reading_name)));
  if (!reading.notes.empty()) r.set("notes", text_array(reading.notes));
  if (!alternatives.empty()) r.set("alternatives", json::Value::array(std::move(alternatives)));

  if (!reading.complete()) {
    // A value is missing only when an input lacks one or a stated value found no input; a
    // reading that holds every value but doubts the rest (what is asked, a word it cannot
    // place) is a question that is not clear.
    const bool lacks_value = !reading.needs.empty() || reading.unread != 0;
    r.set("outcome", outcome_value(lacks_value ? Outcome::NeedsInput : Outcome::UnrecognizedFormat));
    r.set("needs", text_array(reading.needs));
    r.set("message", json::Value::string(lacks_value
                                             ? incomplete_message(name, find_procedure(model.procedures, reading.key), reading)
                                             : unclear_message(name, reading)));
    return r;
  }
  SolveResult result = solve(model, reading.key, reading.inputs, reading.target);
  if (reading.element) result = with_element_asked(std::move(result), name, *reading.element);
  r.set("outcome", outcome_value(result.outcome));
  r.set("message", json::Value::string(result.outcome == Outcome::Solved ? solved_message(name, reading) : result.message));
  r.set("answer", answer_object(result));
  return r;
}

void make_ambiguous(json::Value& response, std::string message) {
  response.set("outcome", outcome_value(Outcome::Ambiguous));
  if (json::Object* o = response.as_object())
    if (!o->empty() && o->back().key == "answer") o->pop_back();
  response.set("message", json::Value::string(std::move(message)));
}

}  // namespace mk::ask
