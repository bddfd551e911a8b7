#pragma once
// The family catalog: every model of the family with its topics and the key, title and
// kind of each capability. The program keeps only the entries of its built-in models.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct CapabilityEntry {
  std::string key;
  std::string title;
  std::string kind;
};

struct IndexTopic {
  std::string name;
  std::vector<CapabilityEntry> caps;
};

struct IndexModel {
  std::string id;
  std::string display;
  std::string field;
  std::string summary;
  std::string version;
  std::vector<IndexTopic> topics;
};

struct CatalogRead {
  bool ok = false;
  std::vector<IndexModel> models;  // the built-in models' entries, in the order of the text
  std::string error;               // the reader's description and where in the text it applies
};

// Reads a catalog text strictly and keeps the entries of the built-in models.
CatalogRead load_catalog(std::string_view text);

// The built-in catalog, read on first use under a once-only guard and kept read-only for
// the rest of the process. A catalog that cannot be read is fatal (FatalError).
const std::vector<IndexModel>& catalog();

// The first model of the list with this id, or none.
const IndexModel* find_model(const std::vector<IndexModel>& models, std::string_view id);

// The first model of the built-in catalog with this id, or none.
const IndexModel* catalog_model(std::string_view id);

// Every capability the model lists, topic by topic, in the catalog's order.
std::vector<const CapabilityEntry*> listed_capabilities(const IndexModel& model);

// The number of capabilities over all of the model's topics.
std::size_t capability_count(const IndexModel& model);

struct TopicEntry {
  const IndexTopic* topic;
  const CapabilityEntry* entry;
};

// The first topic of the model that lists the key, with that entry.
std::optional<TopicEntry> capability_topic(const IndexModel& model, std::string_view key);

// "MORKAT {}" with the catalog's display name of this program's model, or "MORKAT".
std::string window_title();
std::string window_title_of(const IndexModel* model);

// The window's application id, also the program name of the usage line.
std::string app_name();
