// The inputs a question was read with, compared by what they mean: a quantity text by its SI
// value ("8e6 mm^4" is "8e-6 m^4"), a list written as a text of numbers ("150, 60, 40") as that
// list, numbers within 1e-9 of each other.
#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "json/reader.h"
#include "json/value.h"
#include "json/writer.h"
#include "units/unit.h"

namespace me::test {

inline double json_number(const mk::json::Value& v) {
  const auto x = v.as_number() ? v.as_number()->as_f64() : std::nullopt;
  return x.value_or(std::nan(""));
}

// The value a reader's answer gives one output (an entry of its "values"), or none.
inline const mk::json::Value* answer_output(const mk::json::Value& response, std::string_view output) {
  const mk::json::Value* answer = response.find("answer");
  const mk::json::Value* values = answer ? answer->find("values") : nullptr;
  if (!values || !values->as_array()) return nullptr;
  for (const mk::json::Value& row : *values->as_array()) {
    const auto* cells = row.as_array();
    if (cells && cells->size() >= 2 && (*cells)[0].as_string() && *(*cells)[0].as_string() == output)
      return &(*cells)[1];
  }
  return nullptr;
}

// A quantity text as its SI number, a text of numbers as a list; any other value as it stands.
inline mk::json::Value input_meaning(const mk::json::Value& v) {
  const std::string* text = v.as_string();
  if (!text) return v;
  if (text->find(',') != std::string::npos) {
    auto list = mk::json::parse("[" + *text + "]");
    if (list.ok()) return *list;
  }
  const auto q = mk::split_quantity(mk::InputValue::text(*text), "");
  if (!q || q->unit.empty()) return v;
  auto unit = mk::parse_unit(q->unit);
  if (!unit.ok()) return v;
  return mk::json::Value::real(q->number * unit->scale + unit->offset);
}

// A text of numbers as a list of them ("90" as [90]), for comparing with a list.
inline mk::json::Value as_list(const mk::json::Value& v) {
  const std::string* text = v.as_string();
  if (!text) return v;
  auto list = mk::json::parse("[" + *text + "]");
  return list.ok() ? *list : v;
}

inline bool same_input(const mk::json::Value& a, const mk::json::Value& b) {
  mk::json::Value x = input_meaning(a), y = input_meaning(b);
  if (x.is_array() && y.is_string()) y = as_list(y);
  if (y.is_array() && x.is_string()) x = as_list(x);
  if (x.is_number() && y.is_number()) {
    const double nx = json_number(x), ny = json_number(y);
    return std::fabs(nx - ny) <= 1e-9 * std::max({std::fabs(nx), std::fabs(ny), 1e-300});
  }
  if (const auto* ax = x.as_array()) {
    const auto* ay = y.as_array();
    if (!ay || ax->size() != ay->size()) return false;
    for (std::size_t i = 0; i < ax->size(); ++i)
      if (!same_input((*ax)[i], (*ay)[i])) return false;
    return true;
  }
  return x == y;
}

// Empty when the inputs read are the expected ones (two JSON objects), else what differs.
inline std::string input_difference(const mk::json::Value& read, const mk::json::Value& expected) {
  const auto* r = read.as_object();
  const auto* e = expected.as_object();
  if (!r || !e) return " no inputs object;";
  std::string out;
  for (const auto& m : *e) {
    const mk::json::Value* got = read.find(m.key);
    if (!got)
      out += " " + m.key + " missing;";
    else if (!same_input(*got, m.value))
      out += " " + m.key + " read as " + mk::json::to_text(*got) + ";";
  }
  for (const auto& m : *r)
    if (!expected.find(m.key)) out += " " + m.key + " not expected (" + mk::json::to_text(m.value) + ");";
  return out;
}

}  // namespace me::test
