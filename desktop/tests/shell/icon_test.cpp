/*
 * Checks that the window's icon decodes to one full RGBA image, and that bytes which are no
 * complete image give an empty optional.
 */
#include "shell/icon.h"

#include <gtest/gtest.h>

#include <algorithm>

TEST(WindowIcon, DecodesTo256By256Rgba) {
  const auto icon = window_icon();
  ASSERT_TRUE(icon.has_value());
  EXPECT_EQ(icon->width, 256);
  EXPECT_EQ(icon->height, 256);
  ASSERT_EQ(icon->pixels.size(), 256u * 256u * 4u);
  // Rounded corners are transparent, the middle is opaque.
  EXPECT_EQ(icon->pixels[3], 0);
  EXPECT_EQ(icon->pixels[(128 * 256 + 128) * 4 + 3], 255);
}

TEST(WindowIcon, BytesThatAreNotAnImageGiveNone) {
  EXPECT_FALSE(decode_png("").has_value());
  EXPECT_FALSE(decode_png("not a picture at all").has_value());
  // A PNG signature and a header chunk cut off before its data; the length is given because the
  // bytes contain NULs.
  EXPECT_FALSE(decode_png(std::string_view("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)).has_value());
}
