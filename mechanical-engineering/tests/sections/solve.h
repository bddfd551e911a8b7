// Solve requests through solve_json with the built-in model, and their answers read back.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "entries/solve_json.h"
#include "json/reader.h"
#include "lib/model.h"
#include "model_support/request_text.h"
#include "model_support/solve_client.h"
#include "model_support/solve_rows.h"
#include "pack/native.h"
#include "procedures/dispatch.h"

namespace me::test {

// {"key": key, "inputs": {symbol: text, ...}}; the texts carry their units.
inline std::string request(const std::string& key,
                           const std::vector<std::pair<std::string, std::string>>& inputs) {
  return request_text(key, inputs);
}

}  // namespace me::test
