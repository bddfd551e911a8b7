// Solve requests through solve_json with the built-in model, and their answers read back.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "json/reader.h"
#include "lib/model.h"
#include "lib/solve_json.h"
#include "support/request_text.h"
#include "support/solve_client.h"
#include "pack/native.h"
#include "procedures/dispatch.h"

namespace me::test {

// {"key": key, "inputs": {symbol: text, ...}}; the texts carry their units.
inline std::string request(const std::string& key,
                           const std::vector<std::pair<std::string, std::string>>& inputs) {
  return request_text(key, inputs);
}

using Expected = std::vector<std::pair<const char*, double>>;

// The answer is SOLVED with exactly these outputs, in this order, to the last bit.
inline void expect_solves(const std::string& req, const Expected& expected) {
  SCOPED_TRACE(req);
  Response r = solve(req);
  ASSERT_EQ(r.outcome, "SOLVED") << r.message;
  ASSERT_EQ(r.values.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(r.values[i].first, expected[i].first);
    ASSERT_TRUE(r.values[i].second.is_number()) << expected[i].first;
    EXPECT_EQ(*r.values[i].second.as_number()->as_f64(), expected[i].second) << expected[i].first;
  }
}

// The answer is INVALID_INPUT with exactly this message.
inline void expect_refused(const std::string& req, const std::string& message) {
  SCOPED_TRACE(req);
  Response r = solve(req);
  EXPECT_EQ(r.outcome, "INVALID_INPUT");
  EXPECT_EQ(r.message, message);
}

// The outputs by name, as numbers, of a solved answer.
inline std::vector<double> numbers(const Response& r) {
  std::vector<double> xs;
  for (const auto& [name, v] : r.values) xs.push_back(v.is_number() ? *v.as_number()->as_f64() : 0.0 / 0.0);
  return xs;
}

}  // namespace me::test
