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
#include "support/solve_client.h"
#include "support/solve_rows.h"

namespace me::test {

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
