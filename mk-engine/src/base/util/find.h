#pragma once
// The lookup every list of named records shares: the first element whose member equals a key.
#include <cstddef>
#include <iterator>
#include <optional>
#include <string_view>

namespace mk {

// The first element of `items` whose `member` equals `key`, or nullptr.
template <class Items, class Member, class Key>
auto find_by(Items& items, Member member, const Key& key) -> decltype(&*std::begin(items)) {
  for (auto& item : items)
    if (item.*member == key) return &item;
  return nullptr;
}

// A row of a constant name table. Tables of these are `constexpr` arrays, never filled at
// run time; a name compares by its length first and then by its bytes.
template <class T>
struct Named {
  std::string_view name;
  T value;
};

// The value of the row named `name`, or none.
template <class T, std::size_t N>
std::optional<T> value_named(const Named<T> (&rows)[N], std::string_view name) {
  if (const Named<T>* row = find_by(rows, &Named<T>::name, name)) return row->value;
  return std::nullopt;
}

}  // namespace mk
