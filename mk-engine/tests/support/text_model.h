#pragma once
// A test model written as a distribution text. Every test of a file stands on its model, so
// a text that does not load ends the program with the loader's message.
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "pack/model.h"

namespace mk::test_support {

inline Model load_text_model(const char* what, std::string_view text) {
  OrError<Model> loaded = load_model(text);
  if (!loaded.ok()) {
    std::fprintf(stderr, "%s: %s\n", what, loaded.error().c_str());
    std::abort();
  }
  return std::move(*loaded);
}

}  // namespace mk::test_support
