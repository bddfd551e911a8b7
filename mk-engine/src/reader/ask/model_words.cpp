#include "ask/model_words.h"

#include <algorithm>

namespace mk::ask {
namespace {

const json::Value* under(const json::Value* object, std::string_view key) {
  return object ? object->find(key) : nullptr;
}

// The texts of a list, in order; anything else in it is passed over.
std::vector<std::string> texts(const json::Value* list) {
  std::vector<std::string> out;
  if (const json::Array* a = list ? list->as_array() : nullptr)
    for (const json::Value& e : *a)
      if (const std::string* t = e.as_string()) out.push_back(*t);
  return out;
}

WordSet listed_words(const json::Value* list) {
  const std::vector<std::string> words = texts(list);
  return WordSet(words.begin(), words.end());
}

// The lists of texts of a list of lists, in order.
std::vector<std::vector<std::string>> text_rows(const json::Value* list) {
  std::vector<std::vector<std::string>> out;
  if (const json::Array* a = list ? list->as_array() : nullptr)
    for (const json::Value& e : *a)
      if (e.as_array()) out.push_back(texts(&e));
  return out;
}

WordMap<std::vector<std::string>> same_words(const std::vector<std::vector<std::string>>& groups) {
  WordMap<std::vector<std::string>> out;
  for (const std::vector<std::string>& group : groups)
    for (const std::string& word : group)
      for (const std::string& other : group)
        if (other != word) out[word].push_back(other);
  return out;
}

std::string text_at(const json::Value* object, std::string_view key) {
  const json::Value* v = under(object, key);
  const std::string* t = v ? v->as_string() : nullptr;
  return t ? *t : std::string();
}

double number_at(const json::Value* object, std::string_view key) {
  const json::Value* v = under(object, key);
  return v ? json::finite_number(*v).value_or(0.0) : 0.0;
}

// "long": length, span: each row's first word and the words after it.
WordMap<std::vector<std::string>> rows_by_head(const json::Value* list) {
  WordMap<std::vector<std::string>> out;
  for (std::vector<std::string>& row : text_rows(list))
    if (!row.empty()) out.emplace(row.front(), std::vector<std::string>(row.begin() + 1, row.end()));
  return out;
}

MeasureWords measure_words(const json::Value* m) {
  return {rows_by_head(under(m, "words")),  listed_words(under(m, "nouns")),  listed_words(under(m, "counts")),
          text_at(m, "diameter"),           text_at(m, "radius"),             listed_words(under(m, "hollow")),
          listed_words(under(m, "outer")),  listed_words(under(m, "inner")),  listed_words(under(m, "wall"))};
}

// Whether the word is `noun` or a measure word standing for it.
bool names_noun(const MeasureWords& m, std::string_view word, const std::string& noun) {
  if (noun.empty()) return false;
  if (word == noun) return true;
  const auto it = m.nouns_of.find(word);
  return it != m.nouns_of.end() && std::find(it->second.begin(), it->second.end(), noun) != it->second.end();
}

}  // namespace

bool MeasureWords::names_diameter(std::string_view word) const { return names_noun(*this, word, diameter); }
bool MeasureWords::names_radius(std::string_view word) const { return names_noun(*this, word, radius); }

ModelWords read_model_words(const json::Value& terms) {
  const json::Value* words = terms.find("words");
  ModelWords out;
  const json::Value* loads = under(words, "loads");
  std::vector<std::vector<std::string>> same = text_rows(under(words, "same"));
  same.push_back(texts(under(loads, "uniform")));
  out.same = same_words(same);
  out.measures = measure_words(under(words, "measures"));
  const json::Value* threads = under(words, "threads");
  out.threads = {text_at(threads, "prefix"), text_at(threads, "unit"), text_at(threads, "note"),
                 number_at(threads, "largest"), listed_words(under(threads, "inputs"))};
  out.loads = {listed_words(under(loads, "uniform")), listed_words(under(loads, "spread")),
               listed_words(under(loads, "varying"))};
  return out;
}

}  // namespace mk::ask
