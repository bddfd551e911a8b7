// Table rows of solve requests by key and inputs text: those that solve to exact outputs,
// and those refused with an exact message.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "support/expected_output.h"
#include "support/solve_client.h"

namespace me::test {

// {"key": key, "inputs": {inputs}}: `inputs` is the members' JSON text, units in the texts.
inline std::string request(const char* key, const std::string& inputs) {
  return std::string(R"({"key":")") + key + R"(","inputs":{)" + inputs + "}}";
}

inline void expect_number(const mk::json::Value& v, double expected, const std::string& what) {
  ASSERT_TRUE(v.is_number()) << what;
  EXPECT_EQ(*v.as_number()->as_f64(), expected) << what;
}

// The answer's outputs are exactly these, in this order, to the last bit.
inline void expect_answer_outputs(const Response& r, const Expected& expected) {
  ASSERT_EQ(r.values.size(), expected.size());
  for (std::size_t i = 0; i < r.values.size(); ++i) {
    const auto& [name, value] = r.values[i];
    const ExpectedOutput& want = expected[i];
    EXPECT_EQ(name, want.name);
    if (want.text) {
      ASSERT_TRUE(value.as_string()) << name;
      EXPECT_EQ(*value.as_string(), want.text);
      continue;
    }
    if (!want.is_list) {
      expect_number(value, want.number, name);
      continue;
    }
    const mk::json::Array* list = value.as_array();
    ASSERT_NE(list, nullptr) << name;
    ASSERT_EQ(list->size(), want.list.size()) << name;
    for (std::size_t k = 0; k < list->size(); ++k)
      expect_number((*list)[k], want.list[k], name + "[" + std::to_string(k) + "]");
  }
}

// The request is answered INVALID_INPUT with exactly this message.
inline void expect_refused(const std::string& request_text, const std::string& message) {
  SCOPED_TRACE(request_text);
  Response r = solve(request_text);
  EXPECT_EQ(r.outcome, "INVALID_INPUT");
  EXPECT_EQ(r.message, message);
}

struct RequestSolves {
  const char* key;
  std::string inputs;
  Expected values;
  const char* primary;  // the output the answer's value repeats
};

// The answer is SOLVED with exactly these outputs, in this order, to the last bit.
inline void expect_solves(const RequestSolves& row) {
  SCOPED_TRACE(request(row.key, row.inputs));
  Response r = solve(request(row.key, row.inputs));
  ASSERT_EQ(r.outcome, "SOLVED") << r.message;
  expect_answer_outputs(r, row.values);
  for (const ExpectedOutput& want : row.values)
    if (row.primary && std::string_view(want.name) == row.primary) {
      EXPECT_EQ(r.value, want.number);
    }
}

struct RequestRefusal {
  const char* key;
  std::string inputs;
  const char* message;
};

// The answer is INVALID_INPUT with exactly this message.
inline void expect_refused(const RequestRefusal& row) { expect_refused(request(row.key, row.inputs), row.message); }

}  // namespace me::test
