/*
 * Turns the embedded catalog text into model records and answers lookups over them. load_catalog
 * hands the text to a CatalogReader, which descends from models through topics to capability
 * entries, extending a path at each level so that the first error can say where it lies. catalog()
 * does this on first use and then shares one vector that nothing changes afterwards, so pointers
 * into it stay usable. The window title and the application id are derived from the built-in
 * model's entry and id.
 */
#include "data/catalog.h"

#include <array>
#include <mutex>

#include "data/builtin_models.h"
#include "data/fatal.h"
#include "data/record_reader.h"
#include "embed/embed.h"

MK_EMBEDDED(mk_family_catalog)

namespace {

using mk::json::Value;

// Reads the records of the catalog by the strict rules: listed keys matched exactly, a
// listed key at most once, required keys present, values of the listed type; keys not
// listed are dropped. The first error ends the reading; it names the place of the value at
// fault by its path from the top of the text ("/0/topics/1/caps/2/0").
class CatalogReader {
 public:
  bool models(const Value& root, std::vector<IndexModel>& out) {
    if (!sequence(root, "", "a sequence of struct IndexModel", &CatalogReader::read_model, out)) return false;
    // The filter runs after the whole sequence is read, so a fault in the entry of a model that is
    // not built in still fails the catalog.
    std::erase_if(out, [](const IndexModel& model) { return !is_builtin_model(model.id); });
    return true;
  }

  const std::string& error() const { return error_; }

 private:
  template <std::size_t N>
  using Fields = std::array<const Value*, N>;

  // Finds the listed keys of an object; every one of them is required here.
  template <std::size_t N>
  bool fields(const Value& node, const std::string& at, std::string_view record,
              const std::array<std::string_view, N>& names, Fields<N>& found) {
    const mk::json::Object* object = node.as_object();
    if (!object) return wrong_type(node, at, std::string(record));
    // Duplicates are looked for before missing keys, so a record with both faults reports the
    // duplicate.
    if (auto twice = find_listed_keys(*object, names, found)) {
      const std::string& key = (*object)[*twice].key;
      return fail(at + "/" + key, "duplicate field `" + key + "`");
    }
    for (std::size_t f = 0; f < N; ++f) {
      if (!found[f]) return fail(at, "missing field `" + std::string(names[f]) + "`");
    }
    return true;
  }

  // Every item of a sequence read by `read`, in order; the first that cannot be read ends it.
  template <class Record>
  bool sequence(const Value& node, const std::string& at, const char* expected,
                bool (CatalogReader::*read)(const Value&, const std::string&, Record&), std::vector<Record>& out) {
    const mk::json::Array* items = node.as_array();
    if (!items) return wrong_type(node, at, expected);
    for (std::size_t i = 0; i < items->size(); ++i) {
      Record record;
      // Records read before the failing one stay in `out`, so the returned flag must be checked
      // before the list is used. For item 1 of "/0/topics" the path handed down is "/0/topics/1".
      if (!(this->*read)((*items)[i], at + "/" + std::to_string(i), record)) return false;
      out.push_back(std::move(record));
    }
    return true;
  }

  bool read_string(const Value& node, const std::string& at, std::string& out) {
    // Nothing is converted: a version written as the number 2 is an error, not the text "2".
    if (!node.is_string()) return wrong_type(node, at, "a string");
    out = *node.as_string();
    return true;
  }

  bool read_model(const Value& node, const std::string& at, IndexModel& model) {
    // Positions in `f` follow this list, so a change of order here means renumbering the reads
    // below. The reads also run in this order and stop at the first failure, so with two bad
    // values the one listed earlier is reported, wherever it stands in the text.
    static constexpr std::array<std::string_view, 6> kNames = {"id", "display", "field", "summary", "version", "topics"};
    Fields<6> f{};
    if (!fields(node, at, "struct IndexModel", kNames, f)) return false;
    if (!read_string(*f[0], at + "/id", model.id) || !read_string(*f[1], at + "/display", model.display) ||
        !read_string(*f[2], at + "/field", model.field) || !read_string(*f[3], at + "/summary", model.summary) ||
        !read_string(*f[4], at + "/version", model.version)) {
      return false;
    }
    return sequence(*f[5], at + "/topics", "a sequence of struct IndexTopic", &CatalogReader::read_topic, model.topics);
  }

  bool read_topic(const Value& node, const std::string& at, IndexTopic& topic) {
    static constexpr std::array<std::string_view, 2> kNames = {"name", "caps"};
    Fields<2> f{};
    if (!fields(node, at, "struct IndexTopic", kNames, f)) return false;
    return read_string(*f[0], at + "/name", topic.name) &&
           sequence(*f[1], at + "/caps", "a sequence of (key, title, kind)", &CatalogReader::read_entry, topic.caps);
  }

  bool read_entry(const Value& node, const std::string& at, CapabilityEntry& entry) {
    const mk::json::Array* items = node.as_array();
    if (!items) return wrong_type(node, at, "a tuple of size 3");
    // An entry is positional, key then title then kind, so a two-item array fails with "invalid
    // length 2, expected a tuple of size 3" instead of leaving the kind empty.
    if (items->size() != 3) {
      return fail(at, "invalid length " + std::to_string(items->size()) + ", expected a tuple of size 3");
    }
    return read_string((*items)[0], at + "/0", entry.key) && read_string((*items)[1], at + "/1", entry.title) &&
           read_string((*items)[2], at + "/2", entry.kind);
  }

  bool wrong_type(const Value& node, const std::string& at, const std::string& expected) {
    return fail(at, invalid_type(node, expected));
  }

  // Returning false lets a reader record the error and give up in one statement. The root's path
  // is empty, hence the words used in its place.
  bool fail(const std::string& at, const std::string& message) {
    error_ = message + " at " + (at.empty() ? std::string("the top") : at);
    return false;
  }

  std::string error_;
};

}  // namespace

CatalogRead load_catalog(std::string_view text) {
  CatalogRead result;
  CatalogReader reader;
  result.ok = read_json_records(text, reader, &CatalogReader::models, result.models, result.error);
  return result;
}

const std::vector<IndexModel>& catalog() {
  static std::once_flag once;
  static std::vector<IndexModel> models;
  // A throw leaves the guard open, so a later caller would read the text again.
  std::call_once(once, [] {
    CatalogRead read = load_catalog(mk_family_catalog());
    if (!read.ok) throw FatalError("the bundled index is valid: " + read.error);
    models = std::move(read.models);
  });
  return models;
}

const IndexModel* find_model(const std::vector<IndexModel>& models, std::string_view id) {
  for (const IndexModel& model : models) {
    if (model.id == id) return &model;
  }
  return nullptr;
}

const IndexModel* catalog_model(std::string_view id) { return find_model(catalog(), id); }

// Both pointers in the result point into `model`, so it must outlive them and its topics must not
// change meanwhile.
std::optional<TopicEntry> capability_topic(const IndexModel& model, std::string_view key) {
  for (const IndexTopic& topic : model.topics) {
    for (const CapabilityEntry& entry : topic.caps) {
      if (entry.key == key) return TopicEntry{&topic, &entry};
    }
  }
  return std::nullopt;
}

// The entries are not copied: the pointers last only as long as the model's own lists stay
// unchanged.
std::vector<const CapabilityEntry*> listed_capabilities(const IndexModel& model) {
  std::vector<const CapabilityEntry*> entries;
  for (const IndexTopic& topic : model.topics) {
    for (const CapabilityEntry& entry : topic.caps) entries.push_back(&entry);
  }
  return entries;
}

std::size_t capability_count(const IndexModel& model) {
  std::size_t n = 0;
  for (const IndexTopic& topic : model.topics) n += topic.caps.size();
  return n;
}

std::string window_title_of(const IndexModel* model) { return model ? "MORKAT " + model->display : "MORKAT"; }

std::string window_title() { return window_title_of(catalog_model("mechanical_engineering")); }

std::string app_name() {
  std::string name(BUILTIN_MODELS[0].id);
  for (char& c : name) {
    // Underscores become hyphens, so "mechanical_engineering" gives
    // "morkat-mechanical-engineering".
    if (c == '_') c = '-';
  }
  return "morkat-" + name;
}
