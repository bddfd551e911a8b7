#pragma once
// Quantity name -> SI value, for the formula evaluators. Solves hold a handful of quantities,
// so a flat list searched in order beats hashing and keeps copies cheap.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mk {

class ValueMap {
 public:
  const double* find(std::string_view name) const {
    for (const auto& [n, v] : entries_)
      if (n == name) return &v;
    return nullptr;
  }
  bool contains(std::string_view name) const { return find(name) != nullptr; }
  // Sets a value; a name already present keeps its place. True when the name is new.
  bool set(std::string_view name, double value) {
    for (auto& [n, v] : entries_)
      if (n == name) {
        v = value;
        return false;
      }
    entries_.emplace_back(std::string(name), value);
    return true;
  }
  void reserve(std::size_t n) { entries_.reserve(n); }
  std::size_t size() const { return entries_.size(); }
  const std::vector<std::pair<std::string, double>>& entries() const { return entries_; }

 private:
  std::vector<std::pair<std::string, double>> entries_;
};

}  // namespace mk
