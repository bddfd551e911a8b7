/*
 * Checks the keyed hash against fixed results, first with two and four rounds over prefixes of one
 * message, then through the one-three variant.
 */
#include <gtest/gtest.h>

#include <string>

#include "index/siphash.h"

namespace mk::ask::siphash_cases {

TEST(SipHash, ReferenceVectorsOfTwoFour) {
  // Key 00 01 .. 0f, message 00 01 .. (n-1).
  const std::pair<std::size_t, std::uint64_t> cases[] = {
      {0, 0x726fdb47dd0e0e31ULL}, {1, 0x74f839c593dc67fdULL}, {7, 0xab0200f58b01d137ULL},
      {8, 0x93f5f5799a932462ULL}, {15, 0xa129ca6149be45e5ULL}, {63, 0x958a324ceb064572ULL}};
  std::string message;
  for (int i = 0; i < 64; ++i) message += static_cast<char>(i);
  // The two key words are the bytes 00 to 0f read little-endian; lengths 7, 8 and 15 fall around
  // the 8-byte block boundaries.
  for (auto [n, expected] : cases)
    EXPECT_EQ(siphash(std::string_view(message).substr(0, n), 0x0706050403020100ULL, 0x0f0e0d0c0b0a0908ULL, 2, 4),
              expected)
        << n;
}

TEST(SipHash, OneThreeWithZeroKeys) {
  EXPECT_EQ(siphash13(""), 0xd1fba762150c532cULL);
  EXPECT_EQ(siphash13("siphash"), 0x8264ceeccb16bcbeULL);
}

}  // namespace mk::ask::siphash_cases
