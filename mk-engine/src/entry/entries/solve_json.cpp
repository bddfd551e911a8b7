/*
 * Answers a JSON solve request with a JSON response and remembers the last solved one for its
 * thread. solve_json bounds and parses the text, reads key, inputs and target, runs the solver and
 * writes the response. A solved result is then kept with the request parts that produced it, and
 * any other solver outcome clears what was kept. reuse_last_solved hands the kept result to a
 * later caller on the same thread whose request has the same canonical text, as solve_request_json
 * writes it.
 */
#include "entries/solve_json.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/solver.h"
#include "json/reader.h"
#include "json/writer.h"
#include "py/value.h"

namespace mk {
namespace {

// The request is kept as its three read parts; its canonical text is only written when a later
// request on this thread asks for it.
struct Kept {
  SolveResult result;
  json::Value key, inputs, target;
  // How far the work counter moved during the solve, handed back on reuse in place of solving
  // again.
  std::uint64_t work = 0;
};
// One slot per thread, so no lock is needed, and a solve is found again only from the thread that
// ran it.
thread_local std::optional<Kept> last_solved;

// Moves the first member of that name out, leaving the object with an emptied value, so it must
// run after the last read of that member. An absent member gives a default value, as in
// solve_request_json, so the two texts agree.
json::Value take_member(json::Value& object, std::string_view key) {
  if (json::Object* o = object.as_object())
    for (auto& m : *o)
      if (m.key == key) return std::move(m.value);
  return json::Value();
}

// The three members come in a fixed order and other members are left out, so requests differing
// only in spacing or in the order of these members compare equal.
std::string canonical_text(const json::Value& key, const json::Value& inputs, const json::Value& target) {
  std::string out = "{\"key\":";
  json::write(out, key);
  out += ",\"inputs\":";
  json::write(out, inputs);
  out += ",\"target\":";
  json::write(out, target);
  out += '}';
  return out;
}

// One element of an "inputs" array: [name, value, ...]; anything else gives the empty name or null.
std::pair<std::string, InputValue> input_pair(const json::Value& element) {
  std::string name;
  json::Value value;
  if (const json::Array* a = element.as_array()) {
    if (!a->empty())
      if (const std::string* s = (*a)[0].as_string()) name = *s;
    // Elements after the second are ignored: ["m", 3, "x"] reads as the name "m" and the value 3.
    if (a->size() >= 2) value = (*a)[1];
  }
  return {std::move(name), input_from_json(value)};
}

void write_optional_text(std::string& out, const std::optional<std::string>& text) {
  if (text)
    json::write_string(out, *text);
  else
    out += "null";
}

// One row of a list of named values: ["name",value] or, with a unit, ["name",value,"unit"].
template <class WriteValue>
void write_named_row(std::string& out, std::string_view name, WriteValue write_value,
                     const std::string* unit = nullptr) {
  out += '[';
  json::write_string(out, name);
  out += ',';
  write_value();
  if (unit != nullptr) {
    out += ',';
    json::write_string(out, *unit);
  }
  out += ']';
}

void write_texts(std::string& out, const std::vector<std::string>& texts) {
  json::write_array(out, texts, [&](const std::string& t) { json::write_string(out, t); });
}

}  // namespace

// Keeps the inputs in request order, repeated array names included, and silently drops those past
// `most`. A malformed array element still takes a place. A value that is neither object nor array
// gives an empty list.
InputList read_request_inputs(const json::Value* inputs, std::size_t most) {
  InputList list;
  if (!inputs) return list;
  if (const json::Object* o = inputs->as_object()) {
    list.reserve(std::min(o->size(), most));
    for (const auto& m : *o) {
      if (list.size() >= most) break;
      list.emplace_back(m.key, input_from_json(m.value));
    }
  } else if (const json::Array* a = inputs->as_array()) {
    list.reserve(std::min(a->size(), most));
    for (const auto& e : *a) {
      if (list.size() >= most) break;
      list.push_back(input_pair(e));
    }
  }
  return list;
}

std::optional<std::string> request_text_member(const json::Value& request, std::string_view key) {
  if (const json::Value* v = request.find(key))
    if (const std::string* s = v->as_string()) return *s;
  return std::nullopt;
}

std::string solve_response_json(const SolveResult& r) {
  std::string out;
  out.reserve(512);
  out += "{\"outcome\":";
  json::write_string(out, outcome_text(r.outcome));
  json::write_text_member(out, "message", r.message);
  json::write_key(out, "value");
  // JSON has no way to write infinity or NaN, so those become null, as a missing value does.
  if (r.value && std::isfinite(*r.value))
    json::write_double(out, *r.value);
  else
    out += "null";
  json::write_key(out, "unit");
  write_optional_text(out, r.unit);
  if (r.solved_for) json::write_text_member(out, "solved_for", *r.solved_for);
  // From here on, empty or absent parts are left out of the response, while "value" and "unit" are
  // always present, as null if need be.
  if (!r.si.empty()) {
    json::write_key(out, "si");
    json::write_array(out, r.si, [&](const auto& si) {
      write_named_row(out, si.first, [&] { json::write_double(out, si.second); });
    });
  }
  if (!r.values.empty()) {
    json::write_key(out, "values");
    json::write_array(out, r.values, [&](const OutputValue& v) {
      write_named_row(out, v.name, [&] { json::write(out, v.value); }, &v.unit);
    });
  }
  if (r.target) json::write_text_member(out, "target", *r.target);
  if (!r.phrase.empty()) json::write_text_member(out, "phrase", r.phrase);
  if (!r.assumptions.empty()) {
    json::write_key(out, "assumptions");
    write_texts(out, r.assumptions);
  }
  if (!r.name.empty()) json::write_text_member(out, "name", r.name);
  if (!r.equation.empty()) json::write_text_member(out, "equation", r.equation);
  out += '}';
  return out;
}

std::string solve_request_json(const json::Value& request) {
  // Static because the lambda returns a reference to it, which must outlive the call.
  static const json::Value null;
  auto member = [&](std::string_view key) -> const json::Value& {
    const json::Value* v = request.find(key);
    return v ? *v : null;
  };
  return canonical_text(member("key"), member("inputs"), member("target"));
}

json::BoundedRead read_request(std::string_view text) {
  // Checked before parsing, so an oversized text costs no parse. The flag lets solve_json answer
  // it as invalid input, not as text that is not JSON.
  if (text.size() > kMostRequestBytes)
    return {fail("the request is too large: " + std::to_string(text.size()) + " bytes, and the limit is " +
                 std::to_string(kMostRequestBytes) + " bytes (256 KiB)"),
            true};
  json::BoundedRead read = json::parse_bounded(text, kMostRequestValues);
  // The new message is built in full from the parser's error before the assignment replaces that
  // error.
  if (read.beyond_bound)
    read.value = fail("the request is too large: " + read.value.error() + ", and the limit is " +
                      std::to_string(kMostRequestValues) + " values (numbers, texts, lists and objects)");
  return read;
}

std::string solve_json(const Model& model, std::string_view request) {
  json::BoundedRead parsed = read_request(request);
  if (parsed.beyond_bound) {
    last_solved.reset();
    return solve_response_json(new_result(Outcome::InvalidInput, parsed.value.error() + "."));
  }
  if (!parsed.value) {
    std::string out = "{\"outcome\":";
    json::write_string(out, outcome_text(Outcome::UnrecognizedFormat));
    json::write_text_member(out, "message", "not a JSON request: " + parsed.value.error());
    out += '}';
    return out;
  }
  // Not const, because its members are moved into the kept solve at the end.
  json::Value& req = *parsed.value;
  InputList inputs = read_request_inputs(req.find("inputs"));
  const std::string key = request_text_member(req, "key").value_or("");
  const std::optional<std::string> target = request_text_member(req, "target");

  // The counter runs on across solves, so only the difference belongs to this one: 500 before and
  // 620 after give 120.
  std::uint64_t before = py::work_counter();
  SolveResult result = solve(model, key, inputs, target);
  std::uint64_t work = py::work_counter() - before;

  // Must be written before the result is moved into last_solved below.
  std::string response = solve_response_json(result);
  // Key, inputs and target are moved out of the request only now, when the solver and the response
  // are done with them.
  if (result.outcome == Outcome::Solved)
    last_solved = Kept{std::move(result), take_member(req, "key"), take_member(req, "inputs"),
                       take_member(req, "target"), work};
  else
    last_solved.reset();
  return response;
}

bool reuse_last_solved(std::string_view request, SolveResult& result, std::uint64_t& work) {
  // An exact text comparison, so `request` has to come from solve_request_json; a client's raw
  // text could differ by a single space. On false, result and work are left untouched.
  if (!last_solved || canonical_text(last_solved->key, last_solved->inputs, last_solved->target) != request)
    return false;
  // A copy, so the kept solve can serve further requests.
  result = clone_solve_result(last_solved->result);
  work = last_solved->work;
  return true;
}

}  // namespace mk
