#pragma once
// A JSON text a test writes, read into a value. A text that does not read fails the test,
// naming the text and the reader's message, and gives null.
#include <gtest/gtest.h>

#include <string_view>

#include "json/reader.h"
#include "json/value.h"

namespace mk::test_support {

inline json::Value json_of(std::string_view text) {
  auto r = json::parse(text);
  EXPECT_TRUE(r.ok()) << text << ": " << (r.ok() ? "" : r.error());
  return r.ok() ? *r : json::Value();
}

}  // namespace mk::test_support
