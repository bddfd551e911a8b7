#pragma once
// A compiled selection over a fixed set of names: the names are ordered by length when
// compiled, so a name is compared byte for byte only with the names of its own length.
// Nothing about the set (how many names, the shortest or the longest) is written by hand.
#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace mk {

template <std::size_t N>
class NamesByLength {
 public:
  static constexpr std::size_t npos = N;

  constexpr explicit NamesByLength(const std::array<std::string_view, N>& names) : names_(names) {
    for (std::size_t i = 0; i < N; ++i) order_[i] = i;
    // By length, then by position, so the first of a name given twice is found.
    std::sort(order_.begin(), order_.end(), [this](std::size_t a, std::size_t b) {
      return names_[a].size() != names_[b].size() ? names_[a].size() < names_[b].size() : a < b;
    });
  }

  // The position of `name` among the names given, or npos.
  constexpr std::size_t find(std::string_view name) const {
    const auto shorter = [this](std::size_t i, std::size_t length) { return names_[i].size() < length; };
    for (auto it = std::lower_bound(order_.begin(), order_.end(), name.size(), shorter);
         it != order_.end() && names_[*it].size() == name.size(); ++it)
      // the first letters first: most names of a length differ there, which spares comparing the rest
      if ((name.empty() || names_[*it].front() == name.front()) && names_[*it] == name) return *it;
    return npos;
  }

 private:
  std::array<std::string_view, N> names_{};
  std::array<std::size_t, N> order_{};
};

}  // namespace mk
