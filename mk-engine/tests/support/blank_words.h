#pragma once
// A test's row of words written as one text with single blanks between them ("one hundred and
// two"), cut into the words the readers of words in a row take.
#include <string_view>
#include <vector>

namespace mk::test_support {

inline std::vector<std::string_view> words_of(std::string_view text) {
  std::vector<std::string_view> out;
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = text.find(' ', start);
    if (end == std::string_view::npos) end = text.size();
    out.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

}  // namespace mk::test_support
