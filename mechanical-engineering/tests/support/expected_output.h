// One expected output of a solve, by name: a number, or a text when text is set.
#pragma once

#include <vector>

namespace me::test {

struct ExpectedOutput {
  ExpectedOutput(const char* n, double x) : name(n), number(x) {}
  ExpectedOutput(const char* n, const char* s) : name(n), text(s) {}
  const char* name;
  double number = 0.0;
  const char* text = nullptr;
};
using Expected = std::vector<ExpectedOutput>;

}  // namespace me::test
