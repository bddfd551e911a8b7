// The first stage of a capability fit: values written against a symbol ("L = 2 m"), lists, and
// the remaining numbers placed on numeric inputs by the words written around them. Each way of
// stating a value has its reader in a file of its own; this runs them in order.
#include "placement/fit_values.h"

#include <algorithm>
#include <functional>
#include <optional>

#include "num/number_text.h"
#include "pack/model.h"
#include "placement/counted_parts.h"
#include "placement/directed_values.h"
#include "placement/load_kinds.h"
#include "placement/positions.h"
#include "placement/segments.h"
#include "placement/signed_values.h"
#include "placement/tube_wall.h"
#include "placement/turning_points.h"
#include "placement/turning_senses.h"
#include "tokens/spelled_values.h"
#include "tokens/text_readers.h"
#include "words/reader_words.h"
#include "words/words.h"

namespace mk::ask {

void add_problem(FitState& s, std::string text) {
  std::vector<std::string>& problems = s.reading.problems;
  if (std::find(problems.begin(), problems.end(), text) == problems.end()) problems.push_back(std::move(text));
}

void place(FitState& s, const InputSpec& in, InputValue value, std::size_t at) {
  s.placement.placed.insert_or_assign(in.symbol, std::move(value));
  s.placement.value_at.insert_or_assign(in.symbol, at);
}

std::optional<InputValue> unitless_zero(const FitState& s, const Token& t, const InputSpec& in) {
  if (t.number != 0.0) return std::nullopt;
  const Kind* kind = find_kind(s.subject.model, in.kind);
  if (!kind || kind->unit.empty()) return std::nullopt;
  Dimension temperature;
  temperature.exp[4] = Rational{1, 1};
  if (kind->dim == temperature && !kind->difference) return std::nullopt;
  return InputValue::text(t.text + " " + kind->unit);
}

std::size_t input_index(const FitState& s, const InputSpec& in) {
  return static_cast<std::size_t>(&in - s.subject.procedure.inputs.data());
}

const Dimension* dimension_of(const FitState& s, const InputSpec& in) {
  const std::vector<InputSpec>& inputs = s.subject.procedure.inputs;
  const std::less<const InputSpec*> before;
  if (before(&in, inputs.data()) || !before(&in, inputs.data() + inputs.size()))  // another capability's
    return measured_dimension(s.subject.model, in.kind);
  const std::optional<Dimension>& dim = s.subject.texts.of(s.subject.procedure, in).dimension;
  return dim ? &*dim : nullptr;
}

const std::vector<std::size_t>& quantities_of(const FitState& s, const InputSpec& in) {
  static const std::vector<std::size_t> kNone;
  const auto* own = s.subject.input_quantities;
  const std::size_t i = input_index(s, in);
  return own && i < own->size() ? (*own)[i] : kNone;
}

LoadKind load_of(const FitState& s, const InputSpec& in) {
  const auto* loads = s.subject.input_loads;
  const std::size_t i = input_index(s, in);
  return loads && i < loads->size() ? (*loads)[i] : LoadKind::Unsaid;
}

bool receiving_part_of_no_fit(const FitState& s, const std::string& word) {
  const FitWords& fits = s.subject.index.words.fits;
  return fits.outside.contains(word) && !s.subject.texts.name_word_set.contains(word) &&
         !s.subject.texts.part_nouns.contains(word) &&
         std::ranges::none_of(s.subject.procedure.inputs,
                              [&](const InputSpec& in) { return input_words(s, in).contains(fits.interface); });
}

const std::vector<std::string>& parts_of(const FitState& s, const InputSpec& in) {
  static const std::vector<std::string> kNone;
  const auto* parts = s.subject.input_parts;
  const std::size_t i = input_index(s, in);
  return parts && i < parts->size() ? (*parts)[i] : kNone;
}

// "a hub (outer radius 75 mm) on a shaft (radius 40 mm)": a value said of one part of the capability
// goes to no input said of another part the question speaks of. The part is the nearest noun the
// value is said of that names one; "area" of "second moment of area" is no part the question
// speaks of.
bool said_of_another_part(const FitState& s, const std::vector<std::string>& subjects, const InputSpec& in) {
  for (const std::string& subject : subjects) {
    bool a_part = false;
    for (const InputSpec& other : s.subject.procedure.inputs)
      a_part = a_part || has_folded(parts_of(s, other), subject);
    if (!a_part) continue;
    const std::vector<std::string>& own = parts_of(s, in);
    if (has_folded(own, subject)) return false;
    return std::any_of(own.begin(), own.end(),
                       [&](const std::string& p) { return s.subject.phrases.subjects.contains(p); });
  }
  return false;
}

// "the coupling hub has an outer diameter of 80 mm" of a shaft's diameter: a round size said of a part
// another fits into is that part's.
bool size_of_a_receiving_part(const FitState& s, const std::vector<std::string>& subjects, const InputSpec& in) {
  const MeasureWords& m = s.subject.index.words.measures;
  const std::vector<std::string>& meaning = s.subject.texts.of(s.subject.procedure, in).meaning_words;
  if (std::ranges::none_of(meaning, [&](const std::string& w) { return m.names_diameter(w) || m.names_radius(w); }))
    return false;
  return std::ranges::any_of(subjects, [&](const std::string& subject) { return receiving_part_of_no_fit(s, subject); });
}

bool is_of(const std::vector<std::size_t>& quantities, std::optional<std::size_t> q) {
  return q && std::find(quantities.begin(), quantities.end(), *q) != quantities.end();
}

// "minimum stress 20 MPa" is no mean stress, nor an amplitude; a maximum is an amplitude only where
// the capability has no mean (the peak of a harmonic force), never a mean.
// Where the capability has a mean of the input's dimension (a fatigue check), a maximum or a
// minimum of it is no input of its own ("minimum stress 20 MPa" is no yield strength).
bool extreme_is_not(const FitState& s, int extreme, const InputSpec& in) {
  if (extreme == 0) return false;
  const ExtremeWords& words = s.subject.index.value_terms.extremes;
  const std::vector<std::size_t>& own = quantities_of(s, in);
  if (is_of(own, words.mean) || (extreme < 0 && is_of(own, words.amplitude))) return true;
  const Dimension* dim = dimension_of(s, in);
  for (const InputSpec& other : s.subject.procedure.inputs) {
    const Dimension* other_dim = dimension_of(s, other);
    if (is_of(quantities_of(s, other), words.mean) && dim && other_dim && *dim == *other_dim) return true;
  }
  return false;
}

// Whether the input is a quantity taken only by its name ("least radius of gyration") and the value
// at `value` is neither named so nor written against a symbol (its own, or a letter usual for it).
bool not_named_as_input(const FitState& s, const ValuePhrase& phrase, std::size_t value, const InputSpec& in) {
  const auto& t = s.subject.tokens;
  if (value >= 2 && t[value - 1].text == "=" && t[value - 2].kind == TokenKind::Word) return false;
  for (std::size_t q : quantities_of(s, in))
    if (s.subject.index.value_terms.quantities[q].named_only &&
        std::find(phrase.quantities.begin(), phrase.quantities.end(), q) == phrase.quantities.end())
      return true;
  return false;
}

PhraseAgreement agreement(const FitState& s, std::size_t value, const InputSpec& in) {
  const ValuePhrase& phrase = s.subject.phrases.of(value);
  if (said_of_another_part(s, phrase.subjects, in) || size_of_a_receiving_part(s, phrase.subjects, in) ||
      extreme_is_not(s, phrase.extreme, in) ||
      not_named_as_input(s, phrase, value, in))
    return {false, nullptr};
  if (phrase.quantities.empty() && phrase.load == LoadKind::Unsaid) return {};
  return phrase_agreement(s.subject.index.value_terms, phrase, quantities_of(s, in), load_of(s, in),
                          s.subject.phrases.said);
}

std::optional<std::string> another_load(const FitState& s, std::size_t value, const InputSpec& in) {
  const ValuePhrase& phrase = s.subject.phrases.of(value);
  if (phrase.load == LoadKind::Unsaid ||
      !phrase_agreement(s.subject.index.value_terms, phrase, {}, load_of(s, in), {}).other_load)
    return std::nullopt;
  const auto unit = read_unit_after(s.subject.tokens, value);
  return said_of_another_load(s.subject.tokens, phrase, value, unit ? unit->tokens : 0, in);
}

bool refuse_another_load(FitState& s, const InputSpec& in, std::size_t value) {
  std::optional<std::string> why = another_load(s, value, in);
  if (!why) return false;
  s.placement.refused.insert(in.symbol);
  ++s.reading.unread;
  s.reading.unplaced.push_back({std::move(*why), {in.symbol}});
  return true;
}

ScaledValue complement_value(FitState& s, const InputSpec& in, std::size_t value, double x, bool percent) {
  const double whole = percent ? 100.0 : 1.0;
  const double y = (whole - x) / whole;
  const std::string to = num::format_significant(y, 12);
  const ValuePhrase& phrase = s.subject.phrases.of(value);
  s.reading.notes.push_back(in.symbol + " = 1 - " + num::format_significant(x / whole, 12) + " = " + to +
                            ": the question gives '" + quoted_value(s.subject.tokens, phrase, value, percent ? 1 : 0) +
                            "'");
  return {to, y};
}

ScaledValue scaled_value(FitState& s, const InputSpec& in, std::size_t value, const QuantityRelation& relation,
                         double x, const std::string& unit_text) {
  if (relation.rule == RelationRule::Complement) return complement_value(s, in, value, x, false);
  const double y = x * relation.factor;
  const std::string unit = unit_text.empty() ? "" : " " + unit_text;
  const std::string from = num::format_significant(x, 12) + unit;
  const std::string to = num::format_significant(y, 12) + unit;
  const double f = relation.factor;
  std::string how = f == 0.5 ? from + " / 2" : f == 2.0 ? "2 x " + from : num::format_significant(f, 12) + " x " + from;
  const ValuePhrase& phrase = s.subject.phrases.of(value);
  const std::size_t span = unit_tokens_after(s.subject.tokens, value);
  std::string note = in.symbol + " = " + how + " = " + to + ": the question gives '" +
                     quoted_value(s.subject.tokens, phrase, value, span) + "'";
  for (const std::string& w : relation.when)
    if (s.subject.phrases.said.contains(w)) {
      note += " and says '" + w + "'";
      break;
    }
  s.reading.notes.push_back(std::move(note));
  return {to, y};
}

}  // namespace mk::ask
