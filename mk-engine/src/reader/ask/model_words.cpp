#include "ask/model_words.h"

#include <algorithm>
#include <bit>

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

// Each side's bit, by the side's name; at most as many sides as a mask holds bits.
WordMap<unsigned> side_bits(const json::Value* sides) {
  WordMap<unsigned> out;
  if (const json::Object* o = sides ? sides->as_object() : nullptr)
    for (const json::Member& m : *o)
      if (out.size() < 32) out.emplace(m.key, 1u << out.size());
  return out;
}

unsigned bits_of(const WordMap<unsigned>& bits, const std::vector<std::string>& names) {
  unsigned out = 0;
  for (const std::string& name : names)
    if (const auto it = bits.find(name); it != bits.end()) out |= it->second;
  return out;
}

PointWords point_words(const json::Value* p) {
  PointWords out;
  const json::Value* sides = under(p, "sides");
  const WordMap<unsigned> bits = side_bits(sides);
  if (const json::Object* o = sides ? sides->as_object() : nullptr)
    for (const json::Member& m : *o)
      if (const auto bit = bits.find(m.key); bit != bits.end())
        for (const std::string& word : texts(&m.value)) out.sides[word] |= bit->second;
  out.opposite.assign(bits.size(), 0u);
  for (const std::vector<std::string>& pair : text_rows(under(p, "opposite"))) {
    if (pair.size() != 2) continue;
    const unsigned a = bits_of(bits, {pair[0]}), b = bits_of(bits, {pair[1]});
    if (a == 0 || b == 0) continue;
    out.opposite[static_cast<std::size_t>(std::countr_zero(a))] |= b;
    out.opposite[static_cast<std::size_t>(std::countr_zero(b))] |= a;
  }
  out.axes = bits_of(bits, texts(under(p, "axes")));
  for (const std::string& name : texts(under(p, "labels"))) out.labels.push_back(bits_of(bits, {name}));
  out.generic = listed_words(under(p, "generic"));
  out.heads = listed_words(under(p, "heads"));
  out.beside = listed_words(under(p, "beside"));
  const json::Value* lone = under(p, "lone_support");
  out.lone_support = bits_of(bits, {text_at(lone, "side")});
  out.support = text_at(lone, "word");
  const json::Value* span = under(p, "span");
  out.span_kind = text_at(span, "kind");
  out.span_nouns = listed_words(under(span, "nouns"));
  const json::Value* middle = under(p, "middle");
  out.middle = listed_words(under(middle, "words"));
  for (const std::vector<std::string>& pair : text_rows(under(middle, "split")))
    if (pair.size() == 2) out.middle_split.emplace_back(pair[0], pair[1]);
  out.centre = listed_words(under(middle, "centre"));
  out.centre_of = listed_words(under(middle, "of"));
  return out;
}

// Each condition's number, from 1, and the words that name it.
EndWords end_words(const json::Value* e) {
  EndWords out;
  WordMap<int> numbers;
  const json::Value* conditions = under(e, "conditions");
  if (const json::Object* o = conditions ? conditions->as_object() : nullptr)
    for (const json::Member& m : *o) {
      const int number = static_cast<int>(numbers.size()) + 1;
      numbers.emplace(m.key, number);
      for (const std::string& word : texts(&m.value)) out.conditions.emplace(word, number);
    }
  const auto pairs = [&](const json::Value* named) {
    WordMap<std::pair<int, int>> found;
    if (const json::Object* o = named ? named->as_object() : nullptr)
      for (const json::Member& m : *o) {
        const std::vector<std::string> two = texts(&m.value);
        if (two.size() != 2 || !numbers.contains(two[0]) || !numbers.contains(two[1])) continue;
        found.emplace(m.key, std::pair{numbers.at(two[0]), numbers.at(two[1])});
      }
    return found;
  };
  out.nouns = listed_words(under(e, "nouns"));
  out.both_after = listed_words(under(e, "both_after"));
  out.both_noun = listed_words(under(e, "both_noun"));
  out.members = pairs(under(e, "members"));
  out.choices = pairs(under(e, "choices"));
  return out;
}

}  // namespace

unsigned PointWords::side_of(std::string_view word) const {
  if (const auto it = sides.find(word); it != sides.end()) return it->second;
  if (word.size() == 1 && word[0] >= 'a' && static_cast<std::size_t>(word[0] - 'a') < labels.size())
    return labels[static_cast<std::size_t>(word[0] - 'a')];
  return 0;
}

unsigned PointWords::opposite_of(unsigned sides) const {
  unsigned out = 0;
  for (std::size_t k = 0; k < opposite.size(); ++k)
    if (sides & (1u << k)) out |= opposite[k];
  return out;
}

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
  out.points = point_words(under(words, "points"));
  out.ends = end_words(under(words, "ends"));
  const json::Value* held = under(words, "held");
  out.held = {listed_words(under(held, "words")), listed_words(under(held, "speed")), text_at(held, "unit")};
  const json::Value* vibration = under(words, "vibration");
  out.vibration = {text_at(vibration, "undamped"),        listed_words(under(vibration, "undamped_results")),
                   text_at(vibration, "damping"),         texts(under(vibration, "frequency_stems")),
                   texts(under(vibration, "every_mode")), texts(under(vibration, "lowest"))};
  out.lead_fillers = listed_words(under(words, "lead_fillers"));
  const json::Value* support = under(words, "support");
  out.support = {listed_words(under(support, "places")), listed_words(under(support, "results")),
                 text_at(support, "moment"), text_at(support, "moment_qualifier")};
  for (std::vector<std::string>& row : text_rows(under(words, "abbreviations")))
    if (row.size() >= 2) out.abbreviations.push_back({row.front(), std::vector<std::string>(row.begin() + 1, row.end())});
  const json::Value* threads = under(words, "threads");
  out.threads = {text_at(threads, "prefix"), text_at(threads, "unit"), text_at(threads, "note"),
                 number_at(threads, "largest"), listed_words(under(threads, "inputs"))};
  out.loads = {listed_words(under(loads, "uniform")), listed_words(under(loads, "spread")),
               listed_words(under(loads, "varying"))};
  return out;
}

}  // namespace mk::ask
