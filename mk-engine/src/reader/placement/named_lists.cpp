// Inputs named in a list and their values listed in the same order: "sx, sy and sz of 70, 40 and
// -10 MPa", "normal stresses in x, y and z of 100, 50 and -30 MPa respectively", "stresses of 100, 50
// and -30 MPa in x, y and z respectively". Each name is an input's symbol, or the subscript that
// tells it from its kin (the "x" of sx), and the unit written after the last value is each one's.
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "words/reader_english.h"
#include "placement/fit_values.h"
#include "text/utf8.h"
#include "tokens/text_readers.h"
#include "words/reader_words.h"
#include "words/words.h"

namespace mk::ask {
namespace {

// Words that may stand between the names and their values: "of", "=", "are", "respectively".
bool links_names_to_values(const Token& t) {
  if (t.kind == TokenKind::Symbol) return t.text == "=" || t.text == ":";
  return t.kind == TokenKind::Word && in_word_list(t.lower, NAME_VALUE_LINKS);
}

// Words that may stand between the values and their names after them: "in", "along", "for".
bool opens_names_after(const Token& t) {
  return t.kind == TokenKind::Word && in_word_list(t.lower, NAMES_AFTER_OPENERS);
}

// The next item of a run written "a, b and c" or "a, b, and c": the position after the joint, or
// none where the run ends. `last` says an "and" was stepped over, so the run ends with that item.
struct Joint {
  std::size_t next;
  bool last;
};
std::optional<Joint> joint_after(const std::vector<Token>& t, std::size_t end) {
  std::size_t p = end;
  const bool comma = p < t.size() && t[p].text == ",";
  if (comma) ++p;
  const bool conjunction = p < t.size() && t[p].kind == TokenKind::Word && t[p].lower == "and";
  if (conjunction) ++p;
  if ((!comma && !conjunction) || p >= t.size()) return std::nullopt;
  return Joint{p, conjunction};
}

// A run of word names from `at`: "sx, sy and sz", "x, y and z".
std::vector<std::size_t> name_run(const std::vector<Token>& t, std::size_t at) {
  std::vector<std::size_t> names;
  for (std::size_t p = at; p < t.size() && t[p].kind == TokenKind::Word;) {
    names.push_back(p);
    const auto joint = joint_after(t, p + 1);
    if (!joint || t[joint->next].kind != TokenKind::Word) break;
    if (joint->last) {
      names.push_back(joint->next);
      break;
    }
    p = joint->next;
  }
  return names;
}

struct ListedValue {
  std::size_t token;
  std::optional<UnitReading> unit;  // its own, or the one written after the last value
};

// A run of numbers from `at`: "70, 40 and -10 MPa", "100 MPa, 50 MPa and -30 MPa"; each takes the
// unit written after it, or else the one written after the last.
std::vector<ListedValue> value_run(const FitState& s, std::size_t at) {
  const auto& t = s.subject.tokens;
  std::vector<ListedValue> values;
  for (std::size_t p = at; p < t.size() && t[p].kind == TokenKind::Number && !s.placement.used[p];) {
    values.push_back({p, read_unit_after(t, p)});
    const std::size_t end = p + 1 + (values.back().unit ? values.back().unit->tokens : 0);
    const auto joint = joint_after(t, end);
    if (!joint || t[joint->next].kind != TokenKind::Number) break;
    p = joint->next;
    if (joint->last) {
      if (!s.placement.used[p]) values.push_back({p, read_unit_after(t, p)});
      break;
    }
  }
  if (values.size() < 2 || !values.back().unit) return values;
  for (ListedValue& v : values)
    if (!v.unit) v.unit = values.back().unit;
  return values;
}

// The token after the run: past the last value and the unit written after it.
std::size_t run_end(const FitState& s, const std::vector<ListedValue>& values) {
  const std::size_t last = values.back().token;
  const auto unit = read_unit_after(s.subject.tokens, last);
  return last + 1 + (unit ? unit->tokens : 0);
}

// The run of values that ends right before `end` with as many values as the names: "of 100, 50 and
// -30 MPa" before "in x, y and z".
std::vector<ListedValue> value_run_before(const FitState& s, std::size_t end, std::size_t count) {
  constexpr std::size_t kMaxRunTokens = 40;
  for (std::size_t r = end; r > 0 && end - r < kMaxRunTokens; --r) {
    if (s.subject.tokens[r - 1].kind != TokenKind::Number) continue;
    std::vector<ListedValue> values = value_run(s, r - 1);
    if (values.size() == count && run_end(s, values) == end) return values;
  }
  return {};
}

// Whether the input takes the value by its unit: a unit of its kind's dimension, or none for a
// plain input.
bool takes_unit(const FitState& s, const InputSpec& in, const ListedValue& v) {
  if (const Dimension* dim = dimension_of(s, in)) return v.unit && v.unit->unit.dim == *dim;
  return !v.unit || is_dimensionless(v.unit->unit.dim);
}

bool is_free_number_input(const FitState& s, const InputSpec& in) {
  return is_number_input(in) && !s.placement.placed.contains(in.symbol) && !s.placement.refused.contains(in.symbol);
}

// The inputs a run of subscripts names ("x, y and z" of sx, sy and sz): one stem whose input with
// each subscript is free and takes its value.
std::optional<std::vector<const InputSpec*>> by_subscripts(const FitState& s, const std::vector<std::size_t>& names,
                                                           const std::vector<ListedValue>& values) {
  std::optional<std::vector<const InputSpec*>> found;
  for (const InputSpec& first : s.subject.procedure.inputs) {
    const std::string symbol = text::to_lower(first.symbol);
    const std::string& letter = s.subject.tokens[names[0]].lower;
    if (symbol.size() <= letter.size() || !symbol.ends_with(letter)) continue;
    const std::string stem = symbol.substr(0, symbol.size() - letter.size());
    std::vector<const InputSpec*> inputs;
    for (std::size_t k = 0; k < names.size(); ++k) {
      const std::string wanted = stem + s.subject.tokens[names[k]].lower;
      for (const InputSpec& in : s.subject.procedure.inputs)
        if (text::to_lower(in.symbol) == wanted && is_free_number_input(s, in) && takes_unit(s, in, values[k]))
          inputs.push_back(&in);
    }
    if (inputs.size() != names.size()) continue;
    if (found && *found != inputs) return std::nullopt;  // two stems: which is not clear
    found = std::move(inputs);
  }
  return found;
}

// The inputs a run of words names with the noun after them ("outer and inner diameters" of D and
// d): for each word, the one free input whose meaning holds that word and the noun.
std::optional<std::vector<const InputSpec*>> by_meanings(const FitState& s, const std::vector<std::size_t>& names,
                                                         const std::string& noun,
                                                         const std::vector<ListedValue>& values) {
  if (noun.empty()) return std::nullopt;
  std::vector<const InputSpec*> inputs;
  for (std::size_t k = 0; k < names.size(); ++k) {
    const std::string word = fold_word(bare_lower(s.subject.tokens[names[k]]));
    const InputSpec* found = nullptr;
    for (const InputSpec& in : s.subject.procedure.inputs) {
      if (!is_free_number_input(s, in) || !takes_unit(s, in, values[k])) continue;
      WordSet meaning;
      for (const Token& t : meaning_tokens(in.meaning))
        if (t.kind == TokenKind::Word) meaning.insert(fold_word(bare_lower(t)));
      if (!meaning.contains(word) || !meaning.contains(noun)) continue;
      if (found) return std::nullopt;
      found = &in;
    }
    if (!found || std::find(inputs.begin(), inputs.end(), found) != inputs.end()) return std::nullopt;
    inputs.push_back(found);
  }
  return inputs;
}

// The inputs the names are, as symbols ("sx, sy and sz"), as subscripts ("x, y and z") or as words
// of their meanings before the noun they share ("outer and inner diameters").
std::optional<std::vector<const InputSpec*>> named_inputs(const FitState& s, const std::vector<std::size_t>& names,
                                                          const std::string& noun,
                                                          const std::vector<ListedValue>& values) {
  std::vector<const InputSpec*> inputs;
  for (std::size_t k = 0; k < names.size(); ++k) {
    const InputSpec* in = input_written_as(s, s.subject.tokens[names[k]]);
    if (!in || !is_free_number_input(s, *in) || !takes_unit(s, *in, values[k])) break;
    if (std::find(inputs.begin(), inputs.end(), in) != inputs.end()) return std::nullopt;
    inputs.push_back(in);
  }
  if (inputs.size() == names.size()) return inputs;
  if (auto by_subscript = by_subscripts(s, names, values)) return by_subscript;
  return by_meanings(s, names, noun, values);
}

// The noun the names share, written right after them ("outer and inner diameters of ..."): folded,
// and the position after it; empty where none is written.
constexpr std::size_t kMaxNounWords = 2;

std::pair<std::string, std::size_t> shared_noun(const std::vector<Token>& t, std::size_t p) {
  std::string noun;
  for (std::size_t k = 0; k < kMaxNounWords && p < t.size() && t[p].kind == TokenKind::Word &&
                          !links_names_to_values(t[p]) && !in_word_list(t[p].lower, CONNECTOR_WORDS);
       ++k, ++p)
    noun = fold_word(bare_lower(t[p]));
  return {noun, p};
}

void place_listed(FitState& s, const std::vector<std::size_t>& names, const std::vector<const InputSpec*>& inputs,
                  const std::vector<ListedValue>& values) {
  for (std::size_t k = 0; k < inputs.size(); ++k) {
    const ListedValue& v = values[k];
    const Token& t = s.subject.tokens[v.token];
    const bool measured = measured_dimension(s.subject.model, inputs[k]->kind) != nullptr;
    place(s, *inputs[k], measured ? InputValue::text(t.text + " " + v.unit->text) : InputValue::real(t.number),
          v.token);
    s.placement.used[v.token] = true;
    const bool own_unit = read_unit_after(s.subject.tokens, v.token).has_value();
    for (std::size_t u = 1; own_unit && u <= v.unit->tokens; ++u) s.placement.used[v.token + u] = true;
    s.placement.used[names[k]] = true;
  }
}

}  // namespace

void read_named_lists(FitState& s) {
  const auto& t = s.subject.tokens;
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (t[i].kind != TokenKind::Word || s.placement.used[i]) continue;
    // a word with no other name joined to it starts no run: most words are passed over here
    if (const auto joint = joint_after(t, i + 1); !joint || t[joint->next].kind != TokenKind::Word) continue;
    const std::vector<std::size_t> names = name_run(t, i);
    if (names.size() < 2) continue;
    auto [noun, p] = shared_noun(t, names.back() + 1);
    while (p < t.size() && links_names_to_values(t[p])) ++p;
    std::vector<ListedValue> values = value_run(s, p);
    if (values.size() != names.size()) {
      // "of 100, 50 and -30 MPa in x, y and z": the values before the names
      std::size_t q = names.front();
      while (q > 0 && opens_names_after(t[q - 1])) --q;
      if (q == names.front()) continue;
      values = value_run_before(s, q, names.size());
      if (values.empty()) continue;
    }
    if (auto inputs = named_inputs(s, names, noun, values)) {
      place_listed(s, names, *inputs, values);
      i = names.back();
    }
  }
}

}  // namespace mk::ask
