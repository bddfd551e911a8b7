#pragma once
// Regular expressions in tests, through the engine's own regex engine: std::regex would
// cost every test file that includes it seconds of compiling.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "pyre/engine.h"

namespace mk::test_support {

// One match in a text the caller keeps alive: group 0 is the whole match.
struct Match {
  std::string_view text;
  pyre::Spans spans;

  bool matched(std::size_t group) const { return spans[group].took_part(); }
  std::string str(std::size_t group = 0) const {
    if (!matched(group)) return {};
    return std::string(text.substr(spans[group].start, spans[group].end - spans[group].start));
  }
  std::string operator[](std::size_t group) const { return str(group); }
  std::string prefix() const { return std::string(text.substr(0, spans[0].start)); }
  std::string suffix() const { return std::string(text.substr(spans[0].end)); }
};

inline std::vector<Match> regex_matches(std::string_view text, std::string_view pattern,
                                        pyre::Anchor anchor = pyre::Anchor::None) {
  auto compiled = pyre::Regex::compile(pattern, anchor);
  if (const auto* error = std::get_if<pyre::EngineError>(&compiled)) {
    ADD_FAILURE() << "bad pattern " << pattern << ": " << error->message;
    return {};
  }
  auto all = std::get<pyre::Regex>(compiled).find_all(text);
  if (const auto* error = std::get_if<pyre::EngineError>(&all)) {
    ADD_FAILURE() << "pattern " << pattern << ": " << error->message;
    return {};
  }
  std::vector<Match> out;
  for (pyre::Spans& spans : std::get<std::vector<pyre::Spans>>(all)) out.push_back({text, std::move(spans)});
  return out;
}

// Whether the pattern matches somewhere in the text.
inline bool regex_search(std::string_view text, std::string_view pattern) {
  return !regex_matches(text, pattern).empty();
}

// Whether the pattern matches the whole text.
inline bool regex_match(std::string_view text, std::string_view pattern) {
  return !regex_matches(text, pattern, pyre::Anchor::StartAndEnd).empty();
}

}  // namespace mk::test_support
