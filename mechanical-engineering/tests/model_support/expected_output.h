// One expected output of a solve, by name: a number, a text when text is set, or a list of
// numbers when is_list is set.
#pragma once

#include <initializer_list>
#include <vector>

namespace me::test {

struct ExpectedOutput {
  ExpectedOutput(const char* n, double x) : name(n), number(x) {}
  ExpectedOutput(const char* n, const char* s) : name(n), text(s) {}
  ExpectedOutput(const char* n, std::initializer_list<double> xs) : name(n), list(xs), is_list(true) {}
  const char* name;
  double number = 0.0;
  const char* text = nullptr;
  std::vector<double> list;
  bool is_list = false;
};
using Expected = std::vector<ExpectedOutput>;

}  // namespace me::test
