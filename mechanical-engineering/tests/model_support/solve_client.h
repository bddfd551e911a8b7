// Solve requests through the engine's JSON entry with the built-in model, and their
// answers read back from the response text.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "entries/solve_json.h"
#include "json/reader.h"
#include "lib/model.h"

namespace me::test {

struct Response {
  std::string outcome;
  std::string message;
  std::optional<double> value;                                  // the primary output
  std::string unit;                                             // the primary output's unit
  std::vector<std::pair<std::string, mk::json::Value>> values;  // name and value, in order
};

inline Response solve(const std::string& request) {
  const std::string text = mk::solve_json(get_model(), request);
  auto parsed = mk::json::parse(text);
  EXPECT_TRUE(parsed.ok()) << text;
  Response r;
  if (!parsed.ok()) return r;
  const mk::json::Value& response = *parsed;
  r.outcome = *response.find("outcome")->as_string();
  r.message = *response.find("message")->as_string();
  if (const mk::json::Value* v = response.find("value"); v && v->is_number())
    r.value = *v->as_number()->as_f64();
  if (const mk::json::Value* u = response.find("unit"); u && u->is_string()) r.unit = *u->as_string();
  if (const mk::json::Value* values = response.find("values"))
    for (const mk::json::Value& triple : *values->as_array()) {
      const mk::json::Array& t = *triple.as_array();
      r.values.emplace_back(*t[0].as_string(), t[1]);
    }
  return r;
}

}  // namespace me::test
