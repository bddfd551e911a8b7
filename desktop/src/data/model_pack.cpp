/*
 * Turns the JSON text of a pack into a ModelPack and keeps one per built-in model until the
 * process ends. A request by id is turned into a table index, and the first request for that index
 * parses its text through read_json_records, which hands the root to PackReader. Reading goes down
 * from the pack to its capabilities and explanations; a step that fails stores its message and
 * returns false, and its callers stop there and pass the false up. The lookups at the end return
 * pointers into the pack's maps, so the pack must outlive them.
 */
#include "data/model_pack.h"

#include <array>
#include <memory>
#include <mutex>

#include "data/builtin_models.h"
#include "data/record_reader.h"

using mk::json::Value;

namespace {

// A subtree the records keep as a JSON value (formula trees, conditions). In an object a
// key written twice keeps its later value.
Value kept_value(const Value& node) {
  // The text was parsed with every member kept, so a repeated key is still in the tree here.
  // Merging changes the value, hence the copy of the const node.
  Value kept = node;
  mk::json::merge_repeated_keys_within(kept);
  return kept;
}

// Reads the records of a pack by the strict rules: listed keys matched exactly, a listed
// key at most once, required keys present, values of the listed type; keys not listed
// are read over and dropped. The first fault ends the reading with its description.
class PackReader {
 public:
  // Fills `out` as it goes, so a late fault leaves it partly filled; read_json_records then resets
  // it.
  bool pack(const Value& root, ModelPack& out) {
    static constexpr std::array<std::string_view, 6> kNames = {"id", "dist", "display", "version", "caps", "explain"};
    Fields<6> f{};
    // The list holds positions in kNames: id, display and caps must be present, dist, version and
    // explain may be absent. `required` has to run second, since `fields` fills f.
    if (!fields(root, "struct ModelPack", kNames, f) || !required(f, kNames, {0, 2, 4})) return false;
    if (!read_string(f[0], out.id) || !read_string(f[1], out.dist) || !read_string(f[2], out.display) ||
        !read_string(f[3], out.version)) {
      return false;
    }
    // caps is dereferenced without a test because `required` has checked position 4; explain is
    // optional and needs its own test.
    return read_map(*f[4], "struct CapData", out.caps, &PackReader::cap) &&
           (!f[5] || read_map(*f[5], "struct Explain", out.explain, &PackReader::explanation));
  }

  const std::string& error() const { return error_; }

 private:
  template <std::size_t N>
  using Fields = std::array<const Value*, N>;
  template <std::size_t N>
  using Names = std::array<std::string_view, N>;

  // Finds the listed keys of an object; a listed key given twice is a fault.
  template <std::size_t N>
  bool fields(const Value& node, std::string_view record, const Names<N>& names, Fields<N>& found) {
    // The pointers put in `found` lead into the parsed tree, so whatever must outlast the reading
    // has to be copied out of them.
    const mk::json::Object* object = node.as_object();
    if (!object) return wrong_type(node, record);
    if (auto twice = find_listed_keys(*object, names, found)) return fail("duplicate field `" + (*object)[*twice].key + "`");
    return true;
  }

  // Tests presence only: a key given as null has a pointer and passes here, and is left to the
  // reader of that field. The first missing key in the order of `which` is the one reported.
  template <std::size_t N>
  bool required(const Fields<N>& found, const Names<N>& names, std::initializer_list<std::size_t> which) {
    for (std::size_t f : which) {
      if (!found[f]) return fail("missing field `" + std::string(names[f]) + "`");
    }
    return true;
  }

  // An optional text field: absent leaves the text empty.
  bool read_string(const Value* node, std::string& out) {
    if (!node) return true;
    // A null is present but is no string, so it is a fault here, unlike in read_optional_string.
    if (!node->is_string()) return wrong_type(*node, "a string");
    out = *node->as_string();
    return true;
  }

  // A text that may also be null: absent or null is none.
  bool read_optional_string(const Value* node, std::optional<std::string>& out) {
    if (!node || node->is_null()) return true;
    if (!node->is_string()) return wrong_type(*node, "a string or null");
    out = *node->as_string();
    return true;
  }

  // An object of records by key; a key given twice keeps the later record.
  template <class Record>
  bool read_map(const Value& node, std::string_view record, std::unordered_map<std::string, Record>& out,
                bool (PackReader::*read)(const Value&, Record&)) {
    const mk::json::Object* object = node.as_object();
    if (!object) return wrong_type(node, "a map of " + std::string(record));
    for (const mk::json::Member& member : *object) {
      // A fresh record for each member: with a repeated key the later record replaces the earlier
      // one whole, and no field of the earlier one shows through.
      Record r;
      // A bad record ends the reading even when a later member with the same key would have
      // replaced it.
      if (!(this->*read)(member.value, r)) return false;
      out.insert_or_assign(member.key, std::move(r));
    }
    return true;
  }

  bool cap(const Value& node, CapData& cap) {
    static constexpr Names<11> kNames = {"name",     "kind", "purpose",   "eq",      "conditions", "outputs",
                                         "question", "math", "cond_math", "example", "target"};
    Fields<11> f{};
    // Only name is required. The numbers used with f below are positions in kNames, so a key
    // inserted in the middle would shift all that follow it.
    if (!fields(node, "struct CapData", kNames, f) || !required(f, kNames, {0})) return false;
    if (!read_string(f[0], cap.name) || !read_string(f[1], cap.kind) || !read_string(f[2], cap.purpose) ||
        !read_string(f[6], cap.question) || !read_optional_string(f[10], cap.target)) {
      return false;
    }
    // Absent and null both leave math empty. The nodes are not checked here; formula_view runs
    // check_math_node before it lays the tree out.
    if (f[7] && !f[7]->is_null()) cap.math = kept_value(*f[7]);
    return eq_runs(f[3], cap.eq) && any_values(f[4], cap.conditions) && outputs(f[5], cap.outputs) &&
           cond_trees(f[8], cap.cond_math) && example(f[9], cap.example);
  }

  bool eq_runs(const Value* node, std::vector<EqRun>& out) {
    if (!node) return true;
    if (!node->is_array()) return wrong_type(*node, "a sequence of (text, style)");
    for (const Value& item : *node->as_array()) {
      EqRun run;
      // `tuple` must come first: it proves that the item is an array of exactly two elements,
      // which both accesses after it rely on.
      if (!tuple(item, 2) || !read_string(&(*item.as_array())[0], run.text) || !style((*item.as_array())[1], run.style))
        return false;
      out.push_back(std::move(run));
    }
    return true;
  }

  // A style is a JSON integer from 0 to 255 written without fraction or exponent.
  bool style(const Value& node, std::uint8_t& out) {
    if (!node.is_number()) return wrong_type(node, "u8");
    const std::string& text = *node.as_number()->text();
    std::string_view digits = text;
    // The number is judged by its text and not by its value, so 1.0 and 1e0 are refused although
    // they equal 1.
    bool negative = !digits.empty() && digits.front() == '-';
    if (negative) digits.remove_prefix(1);
    // The limit of three digits also keeps std::stoi far from overflow.
    bool integral = !digits.empty() && digits.size() <= 3 && digits.find_first_not_of("0123456789") == std::string_view::npos;
    int value = integral ? std::stoi(std::string(digits)) : -1;
    // For example 255 passes, 256 is integral but too large, 1000 has too many digits, and -1 is
    // negative and not zero; -0 passes as 0.
    if (!integral || value > 255 || (negative && value != 0)) return fail("invalid value: " + text + ", expected u8");
    out = static_cast<std::uint8_t>(value);
    return true;
  }

  bool any_values(const Value* node, std::vector<Value>& out) {
    if (!node) return true;
    if (!node->is_array()) return wrong_type(*node, "a sequence");
    for (const Value& item : *node->as_array()) out.push_back(kept_value(item));
    return true;
  }

  bool cond_trees(const Value* node, std::vector<std::optional<Value>>& out) {
    if (!node) return true;
    if (!node->is_array()) return wrong_type(*node, "a sequence");
    // A null keeps its place as an empty entry, because the trees are matched to the conditions by
    // position and dropping one would shift those after it. The two lengths are not compared here,
    // so a user of the list must bound its index.
    for (const Value& item : *node->as_array())
      out.push_back(item.is_null() ? std::nullopt : std::optional<Value>(kept_value(item)));
    return true;
  }

  bool outputs(const Value* node, std::vector<Output>& out) {
    if (!node) return true;
    if (!node->is_array()) return wrong_type(*node, "a sequence of struct Output");
    static constexpr Names<3> kNames = {"symbol", "meaning", "unit"};
    for (const Value& item : *node->as_array()) {
      Fields<3> f{};
      Output o;
      // Nothing is required of an output: {} is accepted and gives three empty texts.
      if (!fields(item, "struct Output", kNames, f) || !read_string(f[0], o.symbol) ||
          !read_string(f[1], o.meaning) || !read_string(f[2], o.unit)) {
        return false;
      }
      out.push_back(std::move(o));
    }
    return true;
  }

  bool example(const Value* node, std::unordered_map<std::string, ExampleValue>& out) {
    if (!node) return true;
    const mk::json::Object* object = node->as_object();
    if (!object) return wrong_type(*node, "a map of (value, unit)");
    for (const mk::json::Member& member : *object) {
      ExampleValue v;
      // Proves that the value is an array of two before the pointer from as_array is dereferenced
      // and indexed.
      if (!tuple(member.value, 2)) return false;
      const mk::json::Array& pair = *member.value.as_array();
      if (!read_string(&pair[0], v.first) || !read_string(&pair[1], v.second)) return false;
      out.insert_or_assign(member.key, std::move(v));
    }
    return true;
  }

  // Absent and null both give no template, whereas an empty string is kept as a template with
  // empty text.
  bool explanation(const Value& node, Explain& e) {
    static constexpr Names<2> kNames = {"short", "standard"};
    Fields<2> f{};
    return fields(node, "struct Explain", kNames, f) && read_optional_string(f[0], e.short_) &&
           read_optional_string(f[1], e.standard);
  }

  // An array of exactly `size` elements.
  bool tuple(const Value& node, std::size_t size) {
    std::string expected = "a tuple of size " + std::to_string(size);
    const mk::json::Array* items = node.as_array();
    if (!items) return wrong_type(node, expected);
    // With size 2, one element gives "invalid length 1, expected a tuple of size 2", and three
    // give "trailing elements: expected a tuple of size 2".
    if (items->size() < size) return fail("invalid length " + std::to_string(items->size()) + ", expected " + expected);
    if (items->size() > size) return fail("trailing elements: expected " + expected);
    return true;
  }

  bool wrong_type(const Value& node, std::string_view expected) {
    return fail(invalid_type(node, expected));
  }

  // Returns false so that a check can store its message and leave in one statement. Since reading
  // ends at the first false, the stored message is that of the first fault.
  bool fail(std::string message) {
    error_ = std::move(message);
    return false;
  }

  std::string error_;
};

}  // namespace

ModelPackRead read_model_pack_text(std::string_view text) {
  ModelPackRead result;
  PackReader reader;
  // The message is copied from the reader into the result, so nothing refers to the local reader
  // after the return.
  result.ok = read_json_records(text, reader, &PackReader::pack, result.pack, result.error);
  return result;
}

ModelPack read_model_pack(std::string_view text) { return read_model_pack_text(text).pack; }

// The index is not checked against the table; the caller must pass one below its size.
ModelPack load_model_pack(std::size_t index) { return read_model_pack(BUILTIN_MODELS[index].pack_json()); }

const ModelPack* model_pack(std::string_view model_id) {
  constexpr std::size_t kModels = std::size(BUILTIN_MODELS);
  const BuiltinModel* builtin = find_builtin_model(model_id);
  if (builtin == nullptr) return nullptr;
  // The subtraction gives the position only because find_builtin_model points into BUILTIN_MODELS
  // itself; a pointer to a copy of the entry would not do.
  const auto index = static_cast<std::size_t>(builtin - BUILTIN_MODELS);
  // Each model has its own flag beside its pack, so reading one does not hold up a request for
  // another. The cells stay where they were built, which keeps the returned pointers valid.
  struct Cell {
    std::once_flag once;
    ModelPack pack;
  };
  // Created on the first request and never freed: the packs live until the process ends.
  static Cell* const cells = new Cell[kModels];
  Cell& cell = cells[index];
  // Simultaneous first requests wait here until one of them has read the pack; after that it is
  // not written again and needs no lock. An unreadable text leaves the empty pack and still counts
  // as done, so it is not read a second time.
  std::call_once(cell.once, [&cell, index] { cell.pack = load_model_pack(index); });
  return &cell.pack;
}

// The map is keyed by std::string, so this and the lookups below copy the view into one for the
// search.
const CapData* find_capability(const ModelPack& pack, std::string_view key) {
  auto it = pack.caps.find(std::string(key));
  return it == pack.caps.end() ? nullptr : &it->second;
}

const Explain* find_explanation(const ModelPack& pack, std::string_view key) {
  auto it = pack.explain.find(std::string(key));
  return it == pack.explain.end() ? nullptr : &it->second;
}

const ExampleValue* example_value(const CapData& cap, std::string_view symbol) {
  auto it = cap.example.find(std::string(symbol));
  return it == cap.example.end() ? nullptr : &it->second;
}
