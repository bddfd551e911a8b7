// The text of a solve request: {"key": key, "inputs": {symbol: text, ...}}, the key, each
// symbol and each text written as JSON strings, the inputs in the order given.
#pragma once

#include <string>
#include <string_view>

#include "json/writer.h"

namespace me::test {

// `inputs` is a sequence of (symbol, text) pairs, each convertible to a string_view.
template <class Pairs>
std::string request_text(std::string_view key, const Pairs& inputs) {
  std::string text = "{\"key\":";
  mk::json::write_string(text, key);
  text += ",\"inputs\":{";
  bool first = true;
  for (const auto& [symbol, value] : inputs) {
    if (!first) text += ',';
    first = false;
    mk::json::write_string(text, symbol);
    text += ':';
    mk::json::write_string(text, value);
  }
  return text + "}}";
}

}  // namespace me::test
