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

  constexpr explicit NamesByLength(const std::array<std::string_view, N>& names) {
    std::array<std::size_t, N> order{};
    for (std::size_t i = 0; i < N; ++i) order[i] = i;
    // By length, then by position, so the first of a name given twice is found.
    std::sort(order.begin(), order.end(), [&names](std::size_t a, std::size_t b) {
      return names[a].size() != names[b].size() ? names[a].size() < names[b].size() : a < b;
    });
    for (std::size_t k = 0; k < N; ++k) {
      position_[k] = order[k];
      length_[k] = names[order[k]].size();
      first_[k] = names[order[k]].empty() ? '\0' : names[order[k]].front();
      sorted_[k] = names[order[k]];
    }
    for (std::size_t size = 0, k = 0; size < kIndexedSizes; ++size) {
      while (k < N && length_[k] < size) ++k;
      first_of_size_[size] = k;
    }
  }

  // The position of `name` among the names given, or npos.
  constexpr std::size_t find(std::string_view name) const {
    // The lengths and first letters stand side by side, so a name is looked for without reading
    // the names' own text until one of its length and first letter is met.
    const std::size_t from =
        name.size() < kIndexedSizes
            ? first_of_size_[name.size()]
            : static_cast<std::size_t>(std::lower_bound(length_.begin(), length_.end(), name.size()) - length_.begin());
    const char first = name.empty() ? '\0' : name.front();
    for (std::size_t k = from; k < N && length_[k] == name.size(); ++k)
      if (first_[k] == first && sorted_[k] == name) return position_[k];
    return npos;
  }

 private:
  // Names shorter than this are found from where their length starts, without a search.
  static constexpr std::size_t kIndexedSizes = 32;
  std::array<std::size_t, kIndexedSizes> first_of_size_{};  // the first place of a name this long or longer
  // In order of length, then of position among the names given.
  std::array<std::size_t, N> length_{};
  std::array<char, N> first_{};
  std::array<std::size_t, N> position_{};
  std::array<std::string_view, N> sorted_{};
};

}  // namespace mk
