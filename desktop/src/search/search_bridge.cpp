/*
 * Turns the engine's JSON answers into rows for the side panel and records for the question box. A
 * query goes to search_capabilities, which returns the cached rows for a repeat and otherwise
 * searches, sorts and stores. A question goes from read_question to read_reader_response, which
 * builds a reading when the response names a capability and a list of closest capabilities when it
 * does not. Both paths make their rows with make_search_row. The one-entry cache is the state they
 * share, and its lock is not held while a search runs.
 */
#include "search/search_bridge.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <mutex>

#include "compute/answer_fields.h"
#include "data/catalog.h"
#include "json/decimal.h"
#include "json/reader.h"
#include "json/writer.h"
#include "lib/capability_search.h"
#include "lib/model.h"
#include "lib/question_answer.h"
#include "text/ascii.h"
#include "text/utf8.h"
#include "util/join.h"

namespace {

using mk::json::Value;
using mk::text::is_ascii_digit;

std::optional<mk::Outcome> outcome_of(const Value& response) { return mk::outcome_named(text_field(response, "outcome")); }

// Limits the alternatives of a reading and the rows of a closest list alike.
constexpr std::size_t kMaxRows = 6;
constexpr std::size_t kScoreHits = 20;

// The last search and its rows. A repeat must match the function, the query and the limit;
// `present` stays false until a first search has been stored.
struct SearchCache {
  std::mutex lock;
  bool present = false;
  FindCapabilities find = nullptr;
  std::string query;
  std::size_t limit = 0;
  std::vector<SearchRow> rows;
};

SearchCache& search_cache() {
  // Allocated once and never freed, so a call made while the process shuts down still finds a live
  // mutex.
  static SearchCache* cache = new SearchCache();
  return *cache;
}

std::string engine_search(std::string_view text, std::size_t limit) { return me::find_capabilities(text, limit); }

// A hit's score as a single-precision number; 0 when it is missing or not finite.
float score_of(const Value& hit) {
  const Value* v = hit.find("score");
  const mk::json::Number* n = v ? v->as_number() : nullptr;
  std::optional<double> x = n ? n->as_f64() : std::nullopt;
  if (!x || !std::isfinite(*x)) return 0.0f;
  // Casting a double beyond float's range is undefined, so such a score becomes an infinity and
  // still sorts to its end: 1e39 gives infinity, as the largest float is about 3.4e38.
  constexpr double kFloatMax = std::numeric_limits<float>::max();
  if (*x > kFloatMax) return std::numeric_limits<float>::infinity();
  if (*x < -kFloatMax) return -std::numeric_limits<float>::infinity();
  return static_cast<float>(*x);
}

mk::json::Array hits_of(const std::string& answer) {
  auto parsed = mk::json::parse(answer);
  if (!parsed || !parsed->as_array()) return {};
  return std::move(*parsed->as_array());
}

// Higher scores come first; ties go by model and then key, so equal scores give a repeatable
// order. The scores must not be NaN, which would break the strict ordering a sort needs; score_of
// turns NaN into 0.
bool ranks_before(const SearchRow& a, const SearchRow& b) {
  if (a.score > b.score) return true;
  if (a.score < b.score) return false;
  if (a.model != b.model) return a.model < b.model;
  return a.key < b.key;
}

std::vector<SearchRow> rows_of_search(std::string_view query, std::size_t limit, FindCapabilities find) {
  std::vector<SearchRow> rows;
  for (const Value& hit : hits_of(find(query, limit))) {
    const Value* key = hit.find("key");
    // A hit without a text key is dropped, since its row could not be identified.
    if (!key || !key->as_string()) continue;
    rows.push_back(make_search_row(kSearchModelId, *key->as_string(), text_field(hit, "name"), score_of(hit),
                                   text_field(hit, "topic")));
  }
  // Sorting comes before the cut, so when a search function returns too many hits, or returns them
  // unordered, the lowest ranked rows are the ones lost.
  std::stable_sort(rows.begin(), rows.end(), ranks_before);
  if (rows.size() > limit) rows.resize(limit);
  return rows;
}

// The score the search gives the key for the question, among its first 20 hits.
float question_score(std::string_view question, std::string_view key, FindCapabilities find) {
  // Calls the search function directly, so the panel's cache entry is neither read nor replaced. A
  // key outside these hits scores 0.
  for (const Value& hit : hits_of(find(question, kScoreHits))) {
    const Value* k = hit.find("key");
    if (k && k->as_string() && *k->as_string() == key) return score_of(hit);
  }
  return 0.0f;
}

std::string scalar_text(const Value& v) {
  if (const std::string* s = v.as_string()) return *s;
  return mk::json::to_text(v);
}

bool is_scalar(const Value& v) { return !v.is_array() && !v.is_object(); }

// Only a text is split into value and unit: "2 m" gives 2 and m, while a bare number keeps an
// empty unit. A list of scalars is joined with commas, and an empty list gives an empty value
// because all_of holds for no elements. An object, or a list with a nested list or object, is
// shown as its JSON text.
ReadInput read_input(const std::string& name, const Value& v) {
  if (v.is_null()) return {name, "", ""};
  if (const bool* b = v.as_bool()) return {name, *b ? "true" : "false", ""};
  if (const std::string* s = v.as_string()) return split_value_and_unit(name, *s);
  if (const mk::json::Array* items = v.as_array(); items && std::all_of(items->begin(), items->end(), is_scalar)) {
    std::string joined;
    for (std::size_t i = 0; i < items->size(); ++i) {
      if (i > 0) joined += ", ";
      joined += scalar_text((*items)[i]);
    }
    return {name, joined, ""};
  }
  return {name, mk::json::to_text(v), ""};
}

std::vector<ReadInput> inputs_of(const Value& response) {
  const Value* request = response.find("request");
  const Value* inputs = request ? request->find("inputs") : nullptr;
  // The request's inputs win; the response's own are used when those are missing or not an object.
  if (!inputs || !inputs->is_object()) inputs = response.find("inputs");
  std::vector<ReadInput> out;
  if (!inputs || !inputs->as_object()) return out;
  for (const mk::json::Member& m : *inputs->as_object()) out.push_back(read_input(m.key, m.value));
  return out;
}

// The rows of the reader's alternatives that name a capability, in order.
std::vector<SearchRow> alternative_rows(const Value& response) {
  std::vector<SearchRow> rows;
  const Value* list = response.find("alternatives");
  if (!list || !list->as_array()) return rows;
  for (const Value& element : *list->as_array()) {
    const Value* key = element.find("capability");
    if (!key || !key->as_string()) continue;
    rows.push_back(make_search_row(kSearchModelId, *key->as_string(), text_field(element, "name"), 0.0f, ""));
  }
  return rows;
}

bool same_capability(const SearchRow& a, const SearchRow& b) { return a.model == b.model && a.key == b.key; }

// The reader's message repeats its notes as one sentence ("... Read a = L - 0.4 m = 1.6 m: ...;
// w = .... Check the inputs ..."); the reading card shows each note on a line of its own, so
// that sentence leaves the message.
std::string without_notes(std::string message, const std::vector<std::string>& notes) {
  if (notes.empty()) return message;
  // The match must be exact, down to the separators and the full stop; otherwise the message stays
  // whole. The leading space is removed with the sentence, so no double space is left behind.
  const std::string sentence = " Read " + mk::joined(notes, "; ") + ".";
  const std::size_t at = message.find(sentence);
  if (at != std::string::npos) message.erase(at, sentence.size());
  return message;
}

// The place of the one value of the target's list an answer is solved for ("f_Hz[2]": 2), if so.
std::optional<std::size_t> place_in_list(const std::string& target, const Value& answer) {
  const std::string* solved = string_field(answer, "solved_for");
  // The 3 stands for two brackets and at least one digit, and the size test keeps the indexing
  // below in range. For target "f_Hz" and "f_Hz[2]", the sizes are 4 and 7, the bracket is at 4,
  // and the digits are the 7 - 4 - 2 = 1 character from position 5.
  if (!solved || solved->size() < target.size() + 3 || !solved->starts_with(target) || (*solved)[target.size()] != '[' ||
      solved->back() != ']')
    return std::nullopt;
  const std::string_view digits = std::string_view(*solved).substr(target.size() + 1, solved->size() - target.size() - 2);
  std::size_t place = 0;
  for (char c : digits) {
    // Testing the size before multiplying keeps the place at or below 10000009, so a long run of
    // digits cannot overflow.
    if (!is_ascii_digit(c) || place > 1000000) return std::nullopt;
    place = place * 10 + static_cast<std::size_t>(c - '0');
  }
  // Places count from 1, so "[0]" gives none.
  return place == 0 ? std::nullopt : std::optional<std::size_t>(place);
}

QuestionReading reading_of(std::string_view question, const std::string& key, const Value& response,
                           FindCapabilities find) {
  QuestionReading reading;
  reading.capability = make_search_row(kSearchModelId, key, text_field(response, "name"),
                                       question_score(question, key, find), "");
  reading.inputs = inputs_of(response);
  const Value* request = response.find("request");
  const Value* target = request ? request->find("target") : nullptr;
  if (target && target->as_string()) reading.target = *target->as_string();
  for (SearchRow& row : alternative_rows(response)) {
    if (reading.alternatives.size() == kMaxRows) break;
    // Repeats are skipped before they are counted, so a duplicate does not use up one of the six
    // places.
    bool repeated = same_capability(row, reading.capability);
    for (const SearchRow& kept : reading.alternatives) repeated = repeated || same_capability(row, kept);
    if (!repeated) reading.alternatives.push_back(std::move(row));
  }
  reading.outcome = outcome_of(response);
  const Value* answer = response.find("answer");
  // An ambiguous outcome counts as having no answer even if the response carries one. When this is
  // true, `answer` is not null, which the dereference below relies on.
  reading.has_answer = reading.outcome != mk::Outcome::Ambiguous && answer && !answer->is_null();
  if (reading.has_answer && reading.target) reading.target_place = place_in_list(*reading.target, *answer);
  reading.notes = text_items(response, "notes");
  reading.message = without_notes(text_field(response, "message"), reading.notes);
  reading.needs = text_items(response, "needs");
  return reading;
}

ClosestCapabilities closest_of(std::string_view question, const Value& response, FindCapabilities find) {
  ClosestCapabilities closest;
  closest.rows = alternative_rows(response);
  const Value* message = response.find("message");
  // The reader's message is used only for an ambiguous outcome; for other outcomes the general
  // advice below is shown.
  if (outcome_of(response) == mk::Outcome::Ambiguous && message && message->as_string()) {
    closest.message = *message->as_string();
  }
  // This fallback goes through the cache, so it can replace the entry of the panel's last query.
  if (closest.rows.empty()) closest.rows = search_capabilities(question, kMaxRows, find);
  if (closest.rows.size() > kMaxRows) closest.rows.resize(kMaxRows);
  if (closest.message.empty()) {
    closest.message =
        "No model reads this question. Try other words, use a worked example's wording, or search on the left.";
  }
  return closest;
}

// The length of the number at the start of the text: a sign, digits and points, and an
// exponent only after them; 0 when it holds no digit.
bool starts_with_white_space(std::string_view s) {
  if (s.empty()) return false;
  std::size_t i = 0;
  return mk::text::is_white_space(mk::text::next_code_point(s, i));
}

}  // namespace

SearchRow make_search_row(std::string_view model_id, std::string_view key, std::string_view name, float score,
                          std::string_view topic) {
  SearchRow row;
  row.key = std::string(key);
  row.name = name.empty() ? std::string(key) : std::string(name);
  row.topic = std::string(topic);
  row.score = score;
  const IndexModel* model = catalog_model(model_id);
  // A model the catalog does not know is shown by its id, and the row keeps the name and topic it
  // was given.
  row.model_name = model ? model->display : std::string(model_id);
  if (model) {
    if (auto found = capability_topic(*model, key)) {
      row.name = found->entry->title;
      row.topic = found->topic->name;
    }
  }
  return row;
}

std::vector<SearchRow> search_capabilities(std::string_view query, std::size_t limit) {
  return search_capabilities(query, limit, engine_search);
}

std::vector<SearchRow> search_capabilities(std::string_view query, std::size_t limit, FindCapabilities find) {
  // Only leading white space is dropped, so "beam" and "beam " count as different queries for the
  // cache.
  query = mk::text::trim_start(query);
  if (query.empty()) return {};
  SearchCache& cache = search_cache();
  {
    std::lock_guard<std::mutex> hold(cache.lock);
    if (cache.present && cache.find == find && cache.query == query && cache.limit == limit) return cache.rows;
  }
  // Searching without the lock keeps other threads from waiting on it. Two threads may then run
  // the same search, and the last to finish leaves its rows in the cache.
  std::vector<SearchRow> rows = rows_of_search(query, limit, find);
  std::lock_guard<std::mutex> hold(cache.lock);
  cache.present = true;
  cache.find = find;
  cache.query = std::string(query);
  cache.limit = limit;
  cache.rows = rows;
  return rows;
}

QuestionAnswer read_question(std::string_view question) {
  std::string_view trimmed = mk::text::trim(question);
  // A blank question is answered here, before the model or the reader is called.
  if (trimmed.empty()) return ClosestCapabilities{"Type a question, e.g. one of the worked examples.", {}};
  me::ensure_model();
  return read_reader_response(trimmed, me::answer_question(trimmed), engine_search);
}

QuestionAnswer read_reader_response(std::string_view trimmed_question, const Value& response,
                                    FindCapabilities find) {
  const Value* key = response.find("capability");
  if (key && key->as_string()) return reading_of(trimmed_question, *key->as_string(), response, find);
  return closest_of(trimmed_question, response, find);
}

ReadInput split_value_and_unit(std::string_view name, std::string_view text) {
  std::string_view s = mk::text::trim(text);
  const std::size_t n = mk::json::leading_decimal_length(s);
  std::string_view rest = s.substr(n);
  // "200 GPa" has a number of length 3 and the rest " GPa", so it splits; "5kN" has no blank after
  // the number and stays whole as the value.
  if (n > 0 && starts_with_white_space(rest) && !mk::text::trim(rest).empty()) {
    return {std::string(name), std::string(s.substr(0, n)), std::string(mk::text::trim(rest))};
  }
  return {std::string(name), std::string(s), ""};
}

SearchRow clone_search_hit(const SearchRow& row) { return row; }
std::vector<SearchRow> clone_search_hits(const std::vector<SearchRow>& rows) { return rows; }
