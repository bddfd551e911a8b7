#pragma once
// The program's one fatal condition: data built into it is not what it must be.
// Thrown only where built-in data is first read; the thread's entry reports it and stops.
#include <stdexcept>
#include <string>

class FatalError : public std::runtime_error {
 public:
  explicit FatalError(const std::string& message) : std::runtime_error(message) {}
};
