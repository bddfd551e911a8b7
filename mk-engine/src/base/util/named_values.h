#pragma once
// Names mapped to values in the order they were first set. A solve holds a handful of them,
// so a flat list searched in order beats hashing and keeps copies cheap.
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "util/find.h"

namespace mk {

template <class V>
class NamedValues {
 public:
  const V* find(std::string_view name) const {
    const auto* e = find_by(entries_, &Entry::first, name);
    return e != nullptr ? &e->second : nullptr;
  }
  bool contains(std::string_view name) const { return find(name) != nullptr; }
  // Sets a value; a name already present keeps its place. True when the name is new.
  template <class Name>
  bool set(Name&& name, V value) {
    if (auto* e = find_by(entries_, &Entry::first, name)) {
      e->second = std::move(value);
      return false;
    }
    entries_.emplace_back(std::string(std::forward<Name>(name)), std::move(value));
    return true;
  }
  void reserve(std::size_t n) { entries_.reserve(n); }
  std::size_t size() const { return entries_.size(); }
  const auto& entries() const { return entries_; }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  using Entry = std::pair<std::string, V>;
  std::vector<Entry> entries_;
};

}  // namespace mk
