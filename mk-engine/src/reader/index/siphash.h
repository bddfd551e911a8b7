#pragma once
// SipHash-1-3 (one compression round per block, three finalisation rounds) with 128-bit key.
#include <cstdint>
#include <string_view>

namespace mk::ask {

std::uint64_t siphash13(std::string_view bytes, std::uint64_t k0 = 0, std::uint64_t k1 = 0);

// The same construction with other round counts; SipHash-2-4 is the reference's own test.
std::uint64_t siphash(std::string_view bytes, std::uint64_t k0, std::uint64_t k1, int c_rounds, int d_rounds);

}  // namespace mk::ask
