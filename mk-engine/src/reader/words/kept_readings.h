#pragma once
// The model's own texts (meanings, choices, names) are read again for every capability fitted to a
// question: what a reading gives of each short text is kept, per thread, and copied out. The store
// is emptied when full, so texts read from questions never make it grow without end.
#include <cstddef>
#include <string>
#include <string_view>

#include "words/word_set.h"

namespace mk::ask {

inline constexpr std::size_t kKeptTexts = 4096;
inline constexpr std::size_t kLongestKeptText = 256;

// `read(text)`, kept for the next call with the same short text. Each reading (each `Read`) keeps
// its own store.
template <class Result, class Read>
Result kept_reading(std::string_view text, const Read& read) {
  if (text.size() > kLongestKeptText) return read(text);
  thread_local WordMap<Result> kept;
  if (const auto it = kept.find(text); it != kept.end()) return it->second;
  Result result = read(text);
  if (kept.size() >= kKeptTexts) kept.clear();
  kept.emplace(std::string(text), result);
  return result;
}

}  // namespace mk::ask
