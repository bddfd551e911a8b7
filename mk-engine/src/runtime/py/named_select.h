// The compiled selection of a fixed name set: a switch on the name's length picks the few
// names of that length, and find_in compares their bytes.
#pragma once

#include <initializer_list>
#include <optional>
#include <string_view>

namespace py {

template <class T>
struct Named {
  std::string_view name;
  T value;
};

template <class T>
std::optional<T> find_in(std::string_view name, std::initializer_list<Named<T>> names) {
  for (const Named<T>& n : names)
    if (n.name == name) return n.value;
  return std::nullopt;
}

}  // namespace py
