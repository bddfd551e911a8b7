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

}  // namespace

ModelWords read_model_words(const json::Value& terms) {
  const json::Value* words = terms.find("words");
  ModelWords out;
  const json::Value* loads = under(words, "loads");
  std::vector<std::vector<std::string>> same = text_rows(under(words, "same"));
  same.push_back(texts(under(loads, "uniform")));
  out.same = same_words(same);
  out.loads = {listed_words(under(loads, "uniform")), listed_words(under(loads, "spread")),
               listed_words(under(loads, "varying"))};
  return out;
}

}  // namespace mk::ask
