// Every capability's worked example as the solve request the window's worker sends: each value
// a text, read from the procedure's structured example "solve('key', L='2 m', n=3)".
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "lib/model.h"
#include "model_support/request_text.h"

namespace me::test {

struct WorkedExample {
  std::string key;
  std::string request;  // the solve request text
};

// The request of one structured example; an empty text when it does not read.
inline std::string worked_example_request(std::string_view example) {
  const auto skip_blanks = [&](std::size_t& i) {
    while (i < example.size() && example[i] == ' ') ++i;
  };
  const auto quoted = [&](std::size_t& i, std::string& out) {
    if (i >= example.size() || example[i] != '\'') return false;
    const std::size_t end = example.find('\'', i + 1);
    if (end == std::string_view::npos) return false;
    out = std::string(example.substr(i + 1, end - i - 1));
    i = end + 1;
    return true;
  };
  std::size_t i = example.find('(');
  std::string key;
  if (i == std::string_view::npos || !quoted(++i, key)) return {};
  std::vector<std::pair<std::string, std::string>> inputs;
  while (true) {
    skip_blanks(i);
    if (i >= example.size() || example[i] == ')') break;
    if (example[i] != ',') return {};
    ++i;
    skip_blanks(i);
    const std::size_t eq = example.find('=', i);
    if (eq == std::string_view::npos) return {};
    std::string name(example.substr(i, eq - i));
    i = eq + 1;
    std::string value;
    if (!quoted(i, value)) {
      const std::size_t end = example.find_first_of(",)", i);
      if (end == std::string_view::npos) return {};
      value = std::string(example.substr(i, end - i));
      i = end;
    }
    inputs.emplace_back(std::move(name), std::move(value));
  }
  return request_text(key, inputs);
}

inline std::vector<WorkedExample> worked_examples() {
  std::vector<WorkedExample> out;
  for (const mk::Procedure& p : get_model().procedures)
    out.push_back({p.key, worked_example_request(p.structured_example)});
  return out;
}

}  // namespace me::test
