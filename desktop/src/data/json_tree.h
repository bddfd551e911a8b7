#pragma once
// A JSON text read into a plain tree that remembers where each value stood, so the
// strict record readers can say where a field was wrong. Numbers keep their text.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct JsonNode {
  enum class Kind : unsigned char { Null, Bool, Number, String, Array, Object };
  Kind kind = Kind::Null;
  bool boolean = false;
  std::string text;                // a string's value or a number's text
  std::vector<std::string> keys;   // an object's keys, in the order of the text
  std::vector<JsonNode> items;     // an array's elements, or an object's values (parallel to keys)
  std::size_t offset = 0;          // byte offset in the text just after the value's first token
};

struct JsonTreeResult {
  bool ok = false;
  JsonNode root;
  std::string error;  // with its line and column when not ok
};

// Reads exactly one JSON value; only white space may follow it.
JsonTreeResult read_json_tree(std::string_view text);

// Reads a bundled text: its JSON tree, then its records by `(reader.*read)(root, out)`.
// Either fault leaves `out` empty and its description in `error`.
template <class Reader, class Records>
bool read_json_records(std::string_view text, Reader& reader, bool (Reader::*read)(const JsonNode&, Records&),
                       Records& out, std::string& error) {
  JsonTreeResult tree = read_json_tree(text);
  if (!tree.ok) {
    error = std::move(tree.error);
    return false;
  }
  if (!(reader.*read)(tree.root, out)) {
    out = Records{};
    error = reader.error();
    return false;
  }
  return true;
}

// "line {} column {}" of a byte offset, both counted from 1.
std::string text_position(std::string_view text, std::size_t offset);

// What a value is, as the readers' error messages name it.
std::string_view json_kind_name(JsonNode::Kind kind);

// The values of an object's listed keys, by position in `names` (nullptr where absent);
// keys not listed are passed over. A listed key that occurs twice is a fault: its member's
// index is given back. The caller has checked that the node is an object.
template <std::size_t N>
std::optional<std::size_t> find_listed_keys(const JsonNode& object, const std::array<std::string_view, N>& names,
                                            std::array<const JsonNode*, N>& found) {
  found.fill(nullptr);
  for (std::size_t i = 0; i < object.keys.size(); ++i) {
    for (std::size_t f = 0; f < N; ++f) {
      if (object.keys[i] != names[f]) continue;
      if (found[f]) return i;
      found[f] = &object.items[i];
    }
  }
  return std::nullopt;
}
