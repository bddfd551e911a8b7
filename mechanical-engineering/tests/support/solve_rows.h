// Table rows of solve requests by key and inputs text: those that solve to exact outputs,
// and those refused with an exact message.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/expected_output.h"
#include "support/solve_client.h"

namespace me::test {

// {"key": key, "inputs": {inputs}}: `inputs` is the members' JSON text, units in the texts.
inline std::string request(const char* key, const std::string& inputs) {
  return std::string(R"({"key":")") + key + R"(","inputs":{)" + inputs + "}}";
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
  ASSERT_EQ(r.values.size(), row.values.size());
  for (std::size_t i = 0; i < r.values.size(); ++i) {
    EXPECT_EQ(r.values[i].first, row.values[i].name);
    if (row.values[i].text) {
      ASSERT_TRUE(r.values[i].second.as_string()) << row.values[i].name;
      EXPECT_EQ(*r.values[i].second.as_string(), row.values[i].text);
      continue;
    }
    ASSERT_TRUE(r.values[i].second.is_number()) << row.values[i].name;
    EXPECT_EQ(*r.values[i].second.as_number()->as_f64(), row.values[i].number) << row.values[i].name;
    if (r.values[i].first == row.primary) {
      EXPECT_EQ(r.value, row.values[i].number);
    }
  }
}

struct RequestRefusal {
  const char* key;
  std::string inputs;
  const char* message;
};

// The answer is INVALID_INPUT with exactly this message.
inline void expect_refused(const RequestRefusal& row) {
  SCOPED_TRACE(request(row.key, row.inputs));
  Response r = solve(request(row.key, row.inputs));
  EXPECT_EQ(r.outcome, "INVALID_INPUT");
  EXPECT_EQ(r.message, row.message);
}

}  // namespace me::test
