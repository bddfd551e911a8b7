#pragma once
// The model pack: what the window shows of each capability of a built-in model (title,
// purpose, formula as text runs and as a tree, conditions, outputs, documented question,
// worked example) and its explanation templates. Read once per model, on first use, and
// shared read-only afterwards. A pack text that cannot be read is the empty pack.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "json/value.h"

// One run of a formula's plain text: style 0 plain, 1 raised, 2 lowered.
struct EqRun {
  std::string text;
  std::uint8_t style = 0;
};

struct Output {
  std::string symbol;
  std::string meaning;
  std::string unit;  // empty where the symbol's suffix names the display unit
};

// A worked-example value: its text and its unit text (empty: the kind's SI unit).
using ExampleValue = std::pair<std::string, std::string>;

struct CapData {
  std::string name;
  std::string kind;
  std::string purpose;
  std::vector<EqRun> eq;
  std::vector<mk::json::Value> conditions;
  std::vector<Output> outputs;
  std::string question;
  std::optional<mk::json::Value> math;                  // a formula tree
  std::vector<std::optional<mk::json::Value>> cond_math;  // by position of the conditions
  std::unordered_map<std::string, ExampleValue> example;
  std::optional<std::string> target;
};

// The two explanation templates of a capability. `short` is a keyword, hence `short_`.
struct Explain {
  std::optional<std::string> short_;
  std::optional<std::string> standard;
};

struct ModelPack {
  std::string id;
  std::string dist;
  std::string display;
  std::string version;
  std::unordered_map<std::string, CapData> caps;
  std::unordered_map<std::string, Explain> explain;
};

struct ModelPackRead {
  bool ok = false;
  ModelPack pack;     // empty unless ok
  std::string error;  // what was wrong, for tests and diagnostics; the program drops it
};

// Reads a pack text by the record rules: the first fault gives the empty pack.
ModelPackRead read_model_pack_text(std::string_view text);
// The same, with the fault dropped silently.
ModelPack read_model_pack(std::string_view text);

// The pack of BUILTIN_MODELS[index], read by read_model_pack.
ModelPack load_model_pack(std::size_t index);

// The pack of the built-in model with this id, read on its first request; none for an id
// that is not built in (its pack is then never read).
const ModelPack* model_pack(std::string_view model_id);

// Lookups by exact key; none when absent.
const CapData* find_capability(const ModelPack& pack, std::string_view key);
const Explain* find_explanation(const ModelPack& pack, std::string_view key);
const ExampleValue* example_value(const CapData& cap, std::string_view symbol);
