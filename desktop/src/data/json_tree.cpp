/*
 * Parses a JSON text into a tree of JsonNode values. RapidJSON's reader sends events to
 * TreeBuilder, which keeps the open containers on a stack: a scalar joins the innermost one at
 * once, while an object or array joins its parent only when it closes. A value finished with the
 * stack empty becomes the root, which is taken out after a successful parse.
 */
#include "data/json_tree.h"

#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

namespace {

// The built-in texts nest at most 16 deep; anything far deeper is not ours.
constexpr std::size_t kMaxDepth = 256;

class TreeBuilder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, TreeBuilder> {
 public:
  explicit TreeBuilder(const rapidjson::MemoryStream& stream) : stream_(stream) {}

  bool Null() { return add(JsonNode::Kind::Null); }
  bool Bool(bool b) {
    JsonNode* n = add_node(JsonNode::Kind::Bool);
    if (n) n->boolean = b;
    return n != nullptr;
  }
  bool RawNumber(const char* s, rapidjson::SizeType len, bool) { return add_text(JsonNode::Kind::Number, s, len); }
  bool String(const char* s, rapidjson::SizeType len, bool) { return add_text(JsonNode::Kind::String, s, len); }
  bool StartObject() { return open(JsonNode::Kind::Object); }
  bool Key(const char* s, rapidjson::SizeType len, bool) {
    // The key's value arrives in a later event, so keys[i] names items[i]; a repeated key is kept
    // twice.
    stack_.back().keys.emplace_back(s, len);
    return true;
  }
  bool EndObject(rapidjson::SizeType) { return close(); }
  bool StartArray() { return open(JsonNode::Kind::Array); }
  bool EndArray(rapidjson::SizeType) { return close(); }

  JsonNode take_root() { return std::move(root_); }
  bool too_deep() const { return too_deep_; }

 private:
  JsonNode* add_node(JsonNode::Kind kind) {
    JsonNode node;
    node.kind = kind;
    // The offset is the reader's position when the event fires: just past a scalar, or just past
    // an opening bracket.
    node.offset = stream_.Tell();
    if (stack_.empty()) {
      root_ = std::move(node);
      return &root_;
    }
    stack_.back().items.push_back(std::move(node));
    // This pointer holds only until the list grows again, so callers fill the node in immediately.
    return &stack_.back().items.back();
  }
  bool add(JsonNode::Kind kind) { return add_node(kind) != nullptr; }
  bool add_text(JsonNode::Kind kind, const char* s, rapidjson::SizeType len) {
    JsonNode* n = add_node(kind);
    n->text.assign(s, len);
    return true;
  }
  bool open(JsonNode::Kind kind) {
    // The 257th nested container stops the parse; the flag tells this apart from a syntax error.
    if (stack_.size() >= kMaxDepth) {
      too_deep_ = true;
      return false;
    }
    JsonNode node;
    node.kind = kind;
    node.offset = stream_.Tell();
    stack_.push_back(std::move(node));
    return true;
  }
  bool close() {
    JsonNode done = std::move(stack_.back());
    stack_.pop_back();
    if (stack_.empty()) {
      root_ = std::move(done);
    } else {
      stack_.back().items.push_back(std::move(done));
    }
    return true;
  }

  // A reference, because a copied stream would not advance with the reader and every offset would
  // be the same.
  const rapidjson::MemoryStream& stream_;
  std::vector<JsonNode> stack_;
  JsonNode root_;
  bool too_deep_ = false;
};

}  // namespace

std::string text_position(std::string_view text, std::size_t offset) {
  std::size_t line = 1, column = 1;
  for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return "line " + std::to_string(line) + " column " + std::to_string(column);
}

std::string_view json_kind_name(JsonNode::Kind kind) {
  switch (kind) {
    case JsonNode::Kind::Null: return "null";
    case JsonNode::Kind::Bool: return "boolean";
    case JsonNode::Kind::Number: return "number";
    case JsonNode::Kind::String: return "string";
    case JsonNode::Kind::Array: return "sequence";
    case JsonNode::Kind::Object: return "map";
  }
  return "value";
}

JsonTreeResult read_json_tree(std::string_view text) {
  rapidjson::MemoryStream stream(text.data(), text.size());
  TreeBuilder builder(stream);
  rapidjson::Reader reader;
  // Numbers reach RawNumber as written, so 1.50 keeps its last zero; invalid UTF-8 fails the
  // parse.
  constexpr unsigned kFlags = rapidjson::kParseNumbersAsStringsFlag | rapidjson::kParseValidateEncodingFlag;
  rapidjson::ParseResult parsed = reader.Parse<kFlags>(stream, builder);
  JsonTreeResult result;
  if (!parsed) {
    std::string what = builder.too_deep() ? "nesting too deep" : rapidjson::GetParseError_En(parsed.Code());
    result.error = what + " at " + text_position(text, parsed.Offset());
    return result;
  }
  result.ok = true;
  result.root = builder.take_root();
  return result;
}
