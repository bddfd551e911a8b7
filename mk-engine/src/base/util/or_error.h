#pragma once
// A value or the text of why there is none. Used by the engine's readers, whose failures
// are sentences for the user or for the start-up check, never exceptions.
#include <string>
#include <utility>
#include <variant>

namespace mk {

struct Failure {
  std::string text;
};

inline Failure fail(std::string text) { return Failure{std::move(text)}; }

template <class T>
class OrError {
 public:
  OrError(T value) : v_(std::in_place_index<0>, std::move(value)) {}
  OrError(Failure f) : v_(std::in_place_index<1>, std::move(f.text)) {}

  bool ok() const { return v_.index() == 0; }
  explicit operator bool() const { return ok(); }
  T& value() { return std::get<0>(v_); }
  const T& value() const { return std::get<0>(v_); }
  T& operator*() { return value(); }
  const T& operator*() const { return value(); }
  T* operator->() { return &value(); }
  const T* operator->() const { return &value(); }
  const std::string& error() const { return std::get<1>(v_); }
  Failure failure() const { return Failure{error()}; }

 private:
  std::variant<T, std::string> v_;
};

}  // namespace mk
