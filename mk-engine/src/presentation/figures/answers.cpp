/*
 * Turns a solve's result into a flat list of answers, and writes a changed number back into the
 * request's inputs. answer_values builds the list from a procedure's outputs or a relation's
 * single value, and series_number picks a plotted number out of it. In the other direction,
 * inputs_with_number has candidate_text spell the number to suit the input, then inputs_with_text
 * puts that text into a copy, so the inputs passed in stay unchanged.
 */
#include "figures/answers.h"

#include <cmath>
#include <limits>

#include "figures/texts.h"
#include "num/number_text.h"
#include "num/saturate.h"
#include "util/find.h"

namespace mk::figures {

namespace {

std::string meaning_of(const Procedure& p, std::string_view symbol) {
  const OutputSpec* o = find_output(p, symbol);
  return o ? o->meaning : std::string();
}

std::string relation_meaning(const Model& model, std::string_view key, std::string_view symbol) {
  const Relation* r = find_relation(model.relations, key);
  const RelationSymbol* s = r ? find_by(r->symbols, &RelationSymbol::name, symbol) : nullptr;
  return s ? s->desc : std::string();
}

// x rounded half away from zero as a 64-bit integer, saturating; NaN gives 0.
std::int64_t rounded_integer(double x) {
  return num::saturated_int64(std::round(x));
}

std::string entry_text(const SweepCandidate& c, double x) {
  std::vector<double> values = c.values;
  // The caller must have checked that `entry` is set; an index past the end leaves the list as it
  // was.
  if (*c.entry < values.size()) values[*c.entry] = x;
  std::string out;
  if (c.row_length) {
    // Four values with row length 2 are joined as "a b; c d". A row length of 0 counts as 1, which
    // keeps the remainder below from dividing by zero.
    const std::size_t r = *c.row_length == 0 ? 1 : *c.row_length;
    for (std::size_t i = 0; i < values.size(); ++i) {
      if (i > 0) out += i % r == 0 ? "; " : " ";
      out += num::float_repr(values[i]);
    }
  } else {
    for (std::size_t i = 0; i < values.size(); ++i) out += (i > 0 ? ", " : "") + num::float_repr(values[i]);
  }
  return out;
}

std::string candidate_text(const SweepCandidate& c, double x) {
  if (c.source_text) {
    const std::string& s = *c.source_text;
    // Both ends are clamped so that from <= to <= size and substr cannot throw. In "M12 bolt" with
    // span 1 to 3, x = 15.6 is rounded to 16 and gives "M16 bolt".
    const std::size_t from = std::min<std::size_t>(c.span.first, s.size());
    const std::size_t to = std::min<std::size_t>(std::max<std::size_t>(c.span.second, from), s.size());
    return s.substr(0, from) + num::int_repr(rounded_integer(x)) + s.substr(to);
  }
  if (c.entry) return entry_text(c, x);
  if (c.integer) return num::int_repr(rounded_integer(x));
  std::string out = num::float_repr(x);
  if (!c.written_unit.empty()) out += " " + c.written_unit;
  return out;
}

}  // namespace

std::vector<AnswerValue> answer_values(const Model& model, std::string_view key, const SolveResult& result) {
  std::vector<AnswerValue> out;
  if (const Procedure* p = find_procedure(model.procedures, key)) {
    for (const OutputValue& v : result.values) out.push_back({v.name, v.unit, meaning_of(*p, v.name), v.value});
    return out;
  }
  if (result.value) {
    const std::string name = result.solved_for.value_or("");
    out.push_back({name, result.unit.value_or(""), relation_meaning(model, key, name), json::Value::real(*result.value)});
  }
  return out;
}

std::optional<double> series_number(const std::vector<AnswerValue>& answers, const SeriesRef& ref) {
  for (const AnswerValue& a : answers) {
    // The first answer of this name decides: if it holds no usable number, a later one of the same
    // name is not tried.
    if (a.name != ref.name) continue;
    if (!ref.index) return finite_number(a.value);
    const json::Array* items = a.value.as_array();
    if (items == nullptr || items->size() <= *ref.index) return std::nullopt;
    return finite_number((*items)[*ref.index]);
  }
  return std::nullopt;
}

RequestInputs inputs_with_number(const RequestInputs& inputs, const SweepCandidate& candidate, double x) {
  return inputs_with_text(inputs, candidate.input, candidate_text(candidate, x));
}

RequestInputs inputs_with_text(const RequestInputs& inputs, std::string_view name, std::string text) {
  RequestInputs out = inputs;
  // Several inputs may bear the name, so the text is passed on for each and not moved. A name that
  // matches none gives a plain copy.
  for (auto& [n, v] : out)
    if (n == name) v = InputValue::text(text);
  return out;
}

}  // namespace mk::figures
