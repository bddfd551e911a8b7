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
#include "support/solve_rows.h"

namespace me::test {

// One input: its symbol and its text as the user writes it ("50 MPa", "0.3", "300, 500").
using Inputs = std::vector<std::pair<const char*, const char*>>;

inline std::string request(const char* key, const Inputs& inputs) { return request_text(key, inputs); }

inline Response solve(const char* key, const Inputs& inputs) { return solve(request(key, inputs)); }

struct Solves {
  const char* key;
  Inputs inputs;
  Expected outputs;  // every output, in the capability's order
};

inline void expect_solves(const Solves& row) {
  SCOPED_TRACE(request(row.key, row.inputs));
  Response r = solve(row.key, row.inputs);
  ASSERT_EQ(r.outcome, "SOLVED") << r.message;
  expect_answer_outputs(r, row.outputs);
}

struct Refuses {
  const char* key;
  Inputs inputs;
  const char* message = nullptr;  // the whole INVALID_INPUT message
};

inline void expect_refuses(const Refuses& row) { expect_refused(request(row.key, row.inputs), row.message); }

}  // namespace me::test
