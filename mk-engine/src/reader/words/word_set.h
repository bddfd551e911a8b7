#pragma once
// Sets and maps of words that are searched with a string_view.
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace mk::ask {

// The value std::hash<std::string_view> gives (the standard library's 64-bit hash of bytes), worked
// out inline: words are short, and the library's call reads a word's last bytes one at a time. The
// values are the library's, so each set keeps its buckets, and a loop over it its order.
struct WordHash {
  using is_transparent = void;
  [[gnu::always_inline]] std::size_t operator()(std::string_view s) const {
    constexpr std::uint64_t kMul = (std::uint64_t{0xc6a4a793} << 32) + 0x5bd1e995;
    constexpr std::uint64_t kSeed = 0xc70f6907;
    const char* p = s.data();
    std::uint64_t h = kSeed ^ (s.size() * kMul);
    for (const char* const blocks_end = p + (s.size() & ~std::size_t{7}); p != blocks_end; p += 8) {
      h ^= shift_mix(load<std::uint64_t>(p) * kMul) * kMul;
      h *= kMul;
    }
    if (const std::size_t rest = s.size() & 7; rest != 0) {
      h ^= last_bytes(p, rest);
      h *= kMul;
    }
    return shift_mix(shift_mix(h) * kMul);
  }

 private:
  static std::uint64_t shift_mix(std::uint64_t v) { return v ^ (v >> 47); }
  template <class Word>
  static std::uint64_t load(const char* p) {
    Word w;
    std::memcpy(&w, p, sizeof w);
    return w;
  }
  // The last `n` (1 to 7) bytes as one number, the first of them lowest (on a little-endian
  // machine), read as two loads that may overlap.
  [[gnu::always_inline]] static std::uint64_t last_bytes(const char* p, std::size_t n) {
    if (n >= 4) return load<std::uint32_t>(p) | load<std::uint32_t>(p + n - 4) << (8 * (n - 4));
    if (n >= 2) return load<std::uint16_t>(p) | load<std::uint16_t>(p + n - 2) << (8 * (n - 2));
    return static_cast<unsigned char>(p[0]);
  }
};
using WordSet = std::unordered_set<std::string, WordHash, std::equal_to<>>;
template <class T>
using WordMap = std::unordered_map<std::string, T, WordHash, std::equal_to<>>;

}  // namespace mk::ask
