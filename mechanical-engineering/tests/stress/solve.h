// Solving a capability of the built-in model through the engine's JSON entry, and
// comparing the answer with a table row.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <iomanip>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "json/reader.h"
#include "lib/model.h"
#include "lib/solve_json.h"
#include "support/request_text.h"
#include "support/solve_client.h"

namespace me::test {

// One input: its symbol and its text as the user writes it ("50 MPa", "0.3", "300, 500").
using Inputs = std::vector<std::pair<const char*, const char*>>;

inline std::string request(const char* key, const Inputs& inputs) { return request_text(key, inputs); }

inline Response solve(const char* key, const Inputs& inputs) { return solve(request(key, inputs)); }

// An expected output: a number, or a list of numbers.
struct Out {
  Out(const char* n, double x) : name(n), numbers{x} {}
  Out(const char* n, std::initializer_list<double> xs) : name(n), numbers(xs), is_list(true) {}
  const char* name;
  std::vector<double> numbers;
  bool is_list = false;
};

struct Solves {
  const char* key;
  Inputs inputs;
  std::vector<Out> outputs;  // every output, in the capability's order
};

inline void expect_number(const mk::json::Value& v, double expected, const std::string& what) {
  ASSERT_TRUE(v.is_number()) << what;
  EXPECT_EQ(*v.as_number()->as_f64(), expected) << what;
}

inline void expect_solves(const Solves& row) {
  SCOPED_TRACE(request(row.key, row.inputs));
  Response r = solve(row.key, row.inputs);
  ASSERT_EQ(r.outcome, "SOLVED") << r.message;
  ASSERT_EQ(r.values.size(), row.outputs.size());
  for (std::size_t i = 0; i < r.values.size(); ++i) {
    const auto& [name, value] = r.values[i];
    const Out& want = row.outputs[i];
    EXPECT_EQ(name, want.name);
    if (!want.is_list) {
      expect_number(value, want.numbers[0], name);
      continue;
    }
    const mk::json::Array* list = value.as_array();
    ASSERT_NE(list, nullptr) << name;
    ASSERT_EQ(list->size(), want.numbers.size()) << name;
    for (std::size_t k = 0; k < list->size(); ++k)
      expect_number((*list)[k], want.numbers[k], name + "[" + std::to_string(k) + "]");
  }
}

struct Refuses {
  const char* key;
  Inputs inputs;
  const char* message = nullptr;  // the whole INVALID_INPUT message
};

inline void expect_refuses(const Refuses& row) {
  SCOPED_TRACE(request(row.key, row.inputs));
  Response r = solve(row.key, row.inputs);
  EXPECT_EQ(r.outcome, "INVALID_INPUT");
  EXPECT_EQ(r.message, row.message);
}

}  // namespace me::test
