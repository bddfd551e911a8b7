#pragma once
// The desktop's side of the engine's capability search and question reader: search rows
// for the side panel (behind a one-entry cache, since the panel asks every frame), and a
// question read either as one capability with its inputs or as the closest capabilities.
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/solve_result.h"
#include "json/value.h"

inline constexpr std::string_view kSearchModelId = "mechanical_engineering";

// The question box's hint: "Ask in words, e.g. " and one of the model's own documented
// questions, one that it answers, so the first question a new user tries is answered.
inline constexpr const char* kQuestionHint =
    "Ask in words, e.g. Cantilever with end load: L = 2 m, P = 5 kN, E = 200 GPa, I = 8e-6 m^4";
inline constexpr std::string_view kQuestionHintLead = "Ask in words, e.g. ";

struct SearchRow {
  std::string key;
  std::string name;
  std::string topic;
  std::string model_name;
  std::string_view model = kSearchModelId;  // static text
  float score = 0.0f;                       // 0 for rows that come from no search
};

struct ReadInput {
  std::string name;
  std::string value;
  std::string unit;
};

struct QuestionReading {
  SearchRow capability;
  std::vector<ReadInput> inputs;
  std::vector<SearchRow> alternatives;  // at most 6, never the capability itself
  std::optional<mk::Outcome> outcome;  // none when the reader's answer names none it writes
  std::string message;                // without the sentence that repeats the notes
  std::vector<std::string> notes;     // how a value was taken other than as written, one each
  std::vector<std::string> needs;
  std::optional<std::string> target;
  // The place from 1 of the one value of the target's list the answer is for ("f_Hz[1]"), if any.
  std::optional<std::size_t> target_place;
  bool has_answer = false;
};

struct ClosestCapabilities {
  std::string message;
  std::vector<SearchRow> rows;  // at most 6
};

using QuestionAnswer = std::variant<QuestionReading, ClosestCapabilities>;

// The engine's search: a JSON array text of hits for a text, best first.
using FindCapabilities = std::string (*)(std::string_view text, std::size_t limit);

// A row named and placed by the family catalog when it lists the key; otherwise by the
// given name (the key when empty) and topic.
SearchRow make_search_row(std::string_view model_id, std::string_view key, std::string_view name, float score,
                          std::string_view topic);

// The rows for a query, best first, at most `limit`; a query of only white space gives none.
std::vector<SearchRow> search_capabilities(std::string_view query, std::size_t limit);
// The same over a given search function (the cache remembers which one answered).
std::vector<SearchRow> search_capabilities(std::string_view query, std::size_t limit, FindCapabilities find);

// A question through the engine's question reader.
QuestionAnswer read_question(std::string_view question);
// The reader's response for the trimmed question read into the desktop's records; `find`
// scores the capability read and finds rows when the reader names none.
QuestionAnswer read_reader_response(std::string_view trimmed_question, const mk::json::Value& response,
                                    FindCapabilities find);

// "200 GPa" gives the value 200 and the unit GPa: a number as the engine reads one at the start
// of a quantity, a blank, then the unit; a text without a number and a blank before the rest is
// all value.
ReadInput split_value_and_unit(std::string_view name, std::string_view text);

SearchRow clone_search_hit(const SearchRow& row);
std::vector<SearchRow> clone_search_hits(const std::vector<SearchRow>& rows);
