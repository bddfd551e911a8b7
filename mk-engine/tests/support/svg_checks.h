#pragma once
// Small readers for checking SVG texts in tests.
#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "figures/document.h"
#include "json/reader.h"
#include "json/value.h"
#include "support/json_of.h"
#include "support/matches.h"
#include "support/well_formed_xml.h"

namespace mk::figures::testing {

inline std::size_t count_of(std::string_view text, std::string_view part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + part.size())) ++n;
  return n;
}

// Every element that opens with "<tag " in order.
inline std::vector<std::string> elements(const std::string& svg, const std::string& tag) {
  std::vector<std::string> out;
  for (const auto& m : test_support::regex_matches(svg, "<" + tag + " [^>]*>")) out.push_back(m.str());
  return out;
}

// The value of one attribute of an element text.
inline std::string attr(const std::string& element, const std::string& name) {
  const std::string key = " " + name + "=\"";
  const std::size_t at = element.find(key);
  if (at == std::string::npos) return {};
  const std::size_t start = at + key.size();
  return element.substr(start, element.find('"', start) - start);
}

// The texts of every text element in order.
inline std::vector<std::string> texts(const std::string& svg) {
  std::vector<std::string> out;
  for (const auto& m : test_support::regex_matches(svg, "<text [^>]*>([^<]*)</text>")) out.push_back(m[1]);
  return out;
}

// A figure kind drew a figure, and its body is well-formed markup.
inline ::testing::AssertionResult drawn(const std::optional<FigureDraft>& d) {
  if (!d) return ::testing::AssertionFailure() << "no figure";
  if (!well_formed(d->body)) return ::testing::AssertionFailure() << "malformed body: " << d->body;
  return ::testing::AssertionSuccess();
}

using test_support::json_of;

}  // namespace mk::figures::testing
