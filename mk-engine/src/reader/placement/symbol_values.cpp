// Values written against a symbol: "L = 2 m", "E1 = E2 = 200 GPa", "A = 600 mm^2" said of one
// part of a member, and a symbol whose case leaves it doubtful which input it is.
#include <algorithm>
#include <optional>
#include <vector>

#include "phrases/measure_words.h"
#include "placement/counted_parts.h"
#include "placement/fit_values.h"
#include "placement/run_units.h"
#include "placement/segments.h"
#include "placement/value_gate.h"
#include "text/utf8.h"
#include "tokens/text_readers.h"
#include "util/find.h"
#include "words/reader_words.h"
#include "words/words.h"
#include "placement/symbol_inputs.h"

namespace mk::ask {
namespace {

// A symbol of a letter and a subscript is written in the case of its meaning throughout the
// model: "sy" is a normal stress and "Sy" a yield strength, "kf" the Marin factor and "Kf" the
// notch factor. Written as some input of the model spells it, it is that quantity and no input
// spelt in another case takes it. A lone letter's case is often habit ("l = 2 m", "e = 200 GPa"),
// and the unit written with it tells such quantities apart.
bool spelt_as_another_input(const QuestionIndex& index, const Token& name) {
  if (text::count_chars(name.text) < 2) return false;
  const auto it = index.symbol_spellings.find(name.lower);
  return it != index.symbol_spellings.end() && std::ranges::find(it->second, name.text) != it->second.end();
}
}  // namespace

SymbolMatch input_by_symbol(const QuestionIndex& index, const Procedure& p, const Token& name) {
  SymbolMatch m;
  for (const InputSpec& in : p.inputs) {
    if (in.symbol == name.text) {
      m.input = &in;
      return m;
    }
    if (text::to_lower(in.symbol) == name.lower) m.case_blind.push_back(&in);
  }
  if (!m.case_blind.empty() && spelt_as_another_input(index, name)) return {};
  if (m.case_blind.size() == 1) m.input = m.case_blind[0];
  if (m.input || !m.case_blind.empty()) return m;
  // "σx", "τ_xy", "ω": the symbol as the page typesets it; "p_i", "N_a": its subscript written
  // after "_". Only an input spelt exactly so: "σy" is the stress sy, never the strength Sy. A
  // subscript keeps its case first ("sigma_A" is sA).
  std::vector<std::string> spellings = greek_symbol_spellings(name.text);
  for (std::string& spelt : greek_symbol_spellings(name.lower)) spellings.push_back(std::move(spelt));
  if (name.text.find('_') != std::string::npos) spellings.push_back(without_char(name.text, '_'));
  for (const std::string& spelt : spellings)
    if (const InputSpec* in = find_by(p.inputs, &InputSpec::symbol, spelt)) {
      m.input = in;
      return m;
    }
  return m;
}
namespace {

// "SY = -200 MPa": a symbol written in a case no input has, which the model spells in two cases
// (the strength Sy and the stress sy), fits the one input of its letters a capability has only
// while its value could be that input's. A negative value is a signed stress's, never a
// strength's, limit's or factor's; the spellings are then named so the question can say which.
std::optional<std::string> doubtful_case(const QuestionIndex& index, const InputSpec& in, const Token& name,
                                         const Token& value) {
  if (in.symbol == name.text || text::count_chars(name.text) < 2) return std::nullopt;
  if (value.kind != TokenKind::Number || !(value.number < 0.0)) return std::nullopt;
  const auto it = index.symbol_spellings.find(name.lower);
  if (it == index.symbol_spellings.end() || it->second.size() < 2) return std::nullopt;
  return "'" + name.text + "' could be " + it->second[0] + " or " + it->second[1] + ": write the symbol in its own case";
}

bool ends_word_value(const std::vector<Token>& tokens, std::size_t v) {
  return v + 1 >= tokens.size() || ends_value_words(tokens[v + 1]);
}


std::optional<InputValue> number_against_symbol(FitState& s, const InputSpec& in, std::size_t v) {
  const Token& t = s.subject.tokens[v];
  auto u = read_unit_after(s.subject.tokens, v);
  if (!u) u = unit_for_run(s.subject.tokens, v);
  if (!u) u = unit_after_symbol_chain(s, v);
  if (const Dimension* dim = dimension_of(s, in)) {
    if (u && u->unit.dim == *dim) {
      for (std::size_t k = 1; k <= u->tokens; ++k) s.placement.used[v + k] = true;
      return InputValue::text(t.text + " " + u->text);
    }
    if (!u)
      if (auto zero = unitless_zero(s, t, in)) return zero;
    add_problem(s, in.symbol + " needs a unit of its kind");
    return std::nullopt;
  }
  if (u && !is_dimensionless(u->unit.dim)) {
    if (auto x = in_stated_unit(s.placement.stated_units[input_index(s, in)], t.number, *u)) {
      for (std::size_t k = 1; k <= u->tokens; ++k) s.placement.used[v + k] = true;
      return InputValue::real(*x);
    }
    add_problem(s, in.symbol + " is a pure number, but a unit is written after it");
    return std::nullopt;
  }
  if (v + 1 < s.subject.tokens.size() && s.subject.tokens[v + 1].text == "%") {
    s.placement.used[v + 1] = true;
    return InputValue::real(t.number / 100.0);
  }
  return InputValue::real(t.number);
}

bool is_one_of_choices(const InputSpec& in, std::string_view lower) {
  return std::ranges::any_of(in.choices, [&](const std::string& c) { return text::to_lower(c) == lower; });
}
}  // namespace

std::optional<InputValue> value_against_symbol(FitState& s, const InputSpec& in, std::size_t v) {
  const Token& t = s.subject.tokens[v];
  switch (t.kind) {
    case TokenKind::Number:
      if (!is_number_input(in)) return std::nullopt;
      return number_against_symbol(s, in, v);
    case TokenKind::Word:
      if (!is_word_input(in)) return std::nullopt;
      if (ends_word_value(s.subject.tokens, v)) return InputValue::text(t.text);
      // "crossed branch: output angle?": a heading before the words that ask, no choice written
      if (v > 0 && s.subject.tokens[v - 1].text == ":" && !is_one_of_choices(in, t.lower)) return std::nullopt;
      add_problem(s, in.symbol + " is written as an expression this reader does not read");
      return std::nullopt;
    case TokenKind::List:
      if (is_number_input(in)) return std::nullopt;
      if (auto list = read_list_value(t.text)) return InputValue::json(std::move(*list));
      // Rows written as "[0 0; 4 0; 2 3]" or members as "[1-2, 2-3]": the solver reads the text
      // by the input's type, as it reads the documented forms.
      if (is_list_input(in) && t.text.size() >= 2 && t.text.front() == '[' && t.text.back() == ']')
        return InputValue::text(t.text.substr(1, t.text.size() - 2));
      return std::nullopt;
    case TokenKind::Symbol: return std::nullopt;
  }
  return std::nullopt;
}
namespace {

// Whether the word is the symbol of an input of some capability, as written or as the page
// typesets it.
// `symbols` is the index's input_symbols or its number_symbols.
bool is_some_input_symbol(const WordSet& symbols, const Token& name) {
  if (symbols.contains(name.lower)) return true;
  for (const std::string& spelt : greek_symbol_spellings(name.lower))
    if (symbols.contains(spelt)) return true;
  return false;
}

// The inputs numbered after a symbol the capability does not have: E1 and E2 of "E".
std::vector<const InputSpec*> numbered_inputs(const Procedure& p, const Token& name) {
  std::vector<const InputSpec*> out;
  for (const InputSpec& in : p.inputs) {
    const std::string lower = text::to_lower(in.symbol);
    if (is_number_input(in) && lower.size() == name.lower.size() + 1 && lower.starts_with(name.lower) &&
        lower.back() >= '1' && lower.back() <= '9')
      out.push_back(&in);
  }
  return out;
}

// Whether the sentence holding the token says its value is shared by the parts ("both are steel
// with E = 200 GPa", "the same G throughout").
bool says_shared(const std::vector<Token>& tokens, std::size_t at) {
  auto ends = [&](std::size_t p) {
    const Token& t = tokens[p];
    return t.kind == TokenKind::Symbol && (t.text == "." || t.text == ";" || t.text == "?" || t.text == "!");
  };
  std::size_t first = at, last = at;
  while (first > 0 && !ends(first - 1)) --first;
  while (last + 1 < tokens.size() && !ends(last + 1)) ++last;
  for (std::size_t p = first; p <= last; ++p)
    if (tokens[p].kind == TokenKind::Word &&
        (tokens[p].lower == "both" || tokens[p].lower == "same" || tokens[p].lower == "throughout"))
      return true;
  return false;
}

// How many times the question writes a value against the symbol.
std::size_t times_written(const std::vector<Token>& tokens, const Token& name) {
  std::size_t n = 0;
  for (std::size_t i = 0; i + 1 < tokens.size(); ++i)
    n += tokens[i].kind == TokenKind::Word && tokens[i].lower == name.lower &&
         (tokens[i + 1].text == "=" || tokens[i + 1].text == ":");
  return n;
}

// "rotor 1 (J = 3 kg*m^2)": a symbol the capability has only numbered, written in parentheses after
// the thing it numbers, is the input of that number; the number names the thing and is no value.
bool read_apposed_value(FitState& s, const std::vector<const InputSpec*>& inputs, std::size_t i) {
  const auto& t = s.subject.tokens;
  if (i < 3 || t[i - 1].text != "(" || t[i - 2].kind != TokenKind::Number || t[i - 3].kind != TokenKind::Word)
    return false;
  const InputSpec* in = nullptr;
  for (const InputSpec* numbered : inputs)
    if (numbered->symbol.back() - '0' == t[i - 2].number) in = numbered;
  if (!in || s.placement.placed.contains(in->symbol)) return false;
  auto value = value_against_symbol(s, *in, i + 2);
  if (!value) return false;
  place(s, *in, std::move(*value), i + 2);
  s.placement.used[i - 2] = s.placement.used[i] = s.placement.used[i + 1] = s.placement.used[i + 2] = true;
  return true;
}

// A symbol the capability has only numbered by part: "A = 600 mm^2" said of part 1 is A1; the one
// value the question gives both parts ("both are steel with E = 200 GPa") is the value of each.
bool read_shared_value(FitState& s, const Token& name, std::size_t i) {
  std::vector<const InputSpec*> inputs = numbered_inputs(s.subject.procedure, name);
  if (inputs.size() < 2) return false;
  const bool shared = times_written(s.subject.tokens, name) == 1 && says_shared(s.subject.tokens, i);
  const int segment = question_segment_scopes(s)[i];
  if (!shared && segment == 0) return read_apposed_value(s, inputs, i);
  if (!shared) {
    std::erase_if(inputs, [&](const InputSpec* in) {
      return s.placement.input_segments[input_index(s, *in)] != segment;
    });
    if (inputs.size() != 1) return false;
  }
  for (const InputSpec* in : inputs)
    if (s.placement.placed.contains(in->symbol)) return false;
  auto value = value_against_symbol(s, *inputs[0], i + 2);
  if (!value) return false;
  std::string symbols;
  for (const InputSpec* in : inputs) {
    place(s, *in, *value, i + 2);
    symbols += in->symbol + " = ";
  }
  if (inputs.size() >= 2) {
    const std::string* written = value->as_text();
    s.reading.notes.push_back(symbols + (written ? *written : s.subject.tokens[i + 2].text) +
                              ": the question gives one " + name.text + " for both parts");
  }
  s.placement.used[i] = s.placement.used[i + 1] = s.placement.used[i + 2] = true;
  return true;
}

// "E1 = E2 = 200 GPa": the value at the end of a chain of symbols set equal, from the token
// after the first "=".
std::size_t chained_value(const std::vector<Token>& t, std::size_t v) {
  while (v + 2 < t.size() && t[v].kind == TokenKind::Word && t[v + 1].text == "=" &&
         (t[v + 2].kind == TokenKind::Number || t[v + 2].kind == TokenKind::Word))
    v += 2;
  return v;
}

// How many tokens a value written against a symbol may take when it is no number ("n/a", "inf mm").
constexpr std::size_t kMaxUnreadTokens = 4;

bool opens_group(const Token& t) { return t.text == "(" || t.text == "[" || t.text == "{"; }

bool ends_written_value(const Token& t) {
  return ends_value_words(t) || (t.kind == TokenKind::Symbol && in_word_list(t.text, SENTENCE_END_MARKS));
}

// "a = unknown", "I = ?", "t = n/a", "r = inf mm", "t = -", "I = ...": what is written against the
// symbol of a numeric input where its number belongs, when that is no number. An output's symbol so
// written ("F = ?" of a capability that gives F or T) asks for it and is not read here; neither is
// what follows ":", which is as often a label as a value ("Shaft: solid"), unless it is "?".
struct WrittenValue {
  std::string text;
  std::size_t last;  // its last token
};

// What is written after the symbol at `i` where a number belongs, when that is a word or a mark.
std::optional<WrittenValue> written_instead(const FitState& s, std::size_t i, std::size_t v) {
  const Token& t = s.subject.tokens[v];
  const bool by_equals = s.subject.tokens[i + 1].text == "=";
  const bool mark = t.kind == TokenKind::Symbol && (t.text == "?" || (by_equals && !opens_group(t)));
  if (!mark && (t.kind != TokenKind::Word || !by_equals)) return std::nullopt;
  WrittenValue written{t.text, v};
  // a mark repeated ("...", "--") is written as one
  for (std::size_t k = v + 1;
       mark && k < s.subject.tokens.size() && s.subject.tokens[k].text == t.text && !s.subject.tokens[k].space_before;
       ++k)
    written.text += t.text, written.last = k;
  if (malformed_number(t))  // "L = 2..5 m": its unit is part of what was written
    if (const auto unit = read_unit_after(s.subject.tokens, v))
      for (std::size_t k = v + 1; k <= v + unit->tokens; ++k)
        written.text += (s.subject.tokens[k].space_before ? " " : "") + s.subject.tokens[k].text, written.last = k;
  for (std::size_t k = v + 1; k < s.subject.tokens.size() && k <= v + kMaxUnreadTokens && !mark; ++k) {
    const Token& next = s.subject.tokens[k];
    if (ends_written_value(next) || next.kind == TokenKind::Number || next.kind == TokenKind::List) break;
    if (next.kind == TokenKind::Word && in_word_list(next.lower, CONNECTOR_WORDS)) break;
    if (k + 1 < s.subject.tokens.size() && (s.subject.tokens[k + 1].text == "=" || s.subject.tokens[k + 1].text == ":"))
      break;
    written.text += (next.space_before ? " " : "") + next.text;
    written.last = k;
  }
  return written;
}

// "F = ?" of a capability that gives F or T asks for F; "F = n/a" or "F = inf" states a value that is
// no number, output or not.
std::optional<WrittenValue> not_a_number(const FitState& s, const InputSpec& in, std::size_t i, std::size_t v) {
  if (!is_number_input(in)) return std::nullopt;
  std::optional<WrittenValue> written = written_instead(s, i, v);
  if (written && written->text == "?" && find_by(s.subject.procedure.outputs, &OutputSpec::symbol, in.symbol))
    return std::nullopt;
  return written;
}

// "theta = inf deg" read by a capability that takes no theta: what is written against the symbol of
// another capability's numeric input is still a stated value, which this reading cannot place. An
// output of this capability so written ("F = ?") asks for it.
std::optional<WrittenValue> anothers_not_a_number(const FitState& s, const Token& name, std::size_t i) {
  bool numeric = s.subject.index.number_symbols.contains(name.lower);
  for (const std::string& spelt : greek_symbol_spellings(name.lower))
    numeric = numeric || s.subject.index.number_symbols.contains(text::to_lower(spelt));
  if (!numeric) return std::nullopt;
  for (const OutputSpec& out : s.subject.procedure.outputs)
    if (text::to_lower(out.symbol) == name.lower) return std::nullopt;
  std::optional<WrittenValue> written = written_instead(s, i, i + 2);
  // "n = ?" of a capability that gives n_von_mises and n_tresca: the first part of an output's symbol
  // asks, as "n?" does
  const auto heads_an_output = [&](const OutputSpec& out) { return text::to_lower(out.symbol).starts_with(name.lower + "_"); };
  if (written && written->text == "?" && std::ranges::any_of(s.subject.procedure.outputs, heads_an_output))
    return std::nullopt;
  return written;
}

// The input is stated, so it is neither missing nor given a default: the reading leaves it empty
// and says what was written instead of a number.
void refuse_unread_value(FitState& s, const InputSpec& in, std::size_t i, const WrittenValue& written) {
  s.placement.refused.insert(in.symbol);
  for (std::size_t k = i; k <= written.last; ++k) s.placement.used[k] = true;
  ++s.reading.unread;
  const std::string why = i + 2 < s.subject.tokens.size() ? no_number_said(s.subject.tokens[i + 2]) : "is not a number";
  s.reading.unplaced.push_back({in.symbol + " = " + written.text + ", which " + why, {in.symbol}});
}

// "modulus of rigidity E = 77 GPa" for Young's modulus, "w = 6 kN/m (triangular)" for a uniform
// load: the words name another quantity than the symbol's input, and no relation the model states
// joins them, or say another kind of load, so the input stays empty and the reading quotes them.
void refuse_named_value(FitState& s, const InputSpec& in, std::size_t i, std::size_t v) {
  const std::size_t span = unit_tokens_after(s.subject.tokens, v);
  for (std::size_t k = i; k <= v + span; ++k) s.placement.used[k] = true;
  if (refuse_another_load(s, in, v)) return;
  const ValuePhrase& phrase = s.subject.phrases.of(v);
  s.placement.refused.insert(in.symbol);
  ++s.reading.unread;
  s.reading.unplaced.push_back(
      {named_as(s.subject.index.value_terms, phrase, quoted_value(s.subject.tokens, phrase, v, span)), {in.symbol}});
}

// "static load rating C0 = 25 kN" for the dynamic rating: a word of the label the input does not
// have keeps the value off it, and the reading quotes the word.
void refuse_unknown_word(FitState& s, const InputSpec& in, std::size_t i, std::size_t v, const WordPiece& word) {
  const std::size_t span = unit_tokens_after(s.subject.tokens, v);
  for (std::size_t k = i; k <= v + span; ++k) s.placement.used[k] = true;
  s.placement.refused.insert(in.symbol);
  ++s.reading.unread;
  s.reading.unplaced.push_back({word_not_read(s, v, span, word, in), {in.symbol}});
}

// Whether the quantity is of a kind the unit measures: a symbol names the quantity it usually stands
// for only then ("G = 80 GPa" the shear modulus; "r = 25 mm" no crank radius, for "r" is as often
// any other radius).
bool measured_by(const Model& model, const NamedQuantity& q, const std::optional<UnitReading>& unit) {
  if (!unit) return false;
  return std::ranges::any_of(q.kinds, [&](const std::string& kind) {
    const Dimension* dim = measured_dimension(model, kind);
    return dim && *dim == unit->unit.dim;
  });
}
}  // namespace

// "G = 80 GPa" for a capability that takes no G: the value as written, named by its words or by the
// quantity its symbol stands for in the unit written ("'G = 80 GPa' is the shear modulus G"), with
// the inputs of the capability its unit could be.
UnplacedValue another_inputs_value(const FitState& s, const Token& name, std::size_t i, std::size_t v) {
  const std::size_t span = unit_tokens_after(s.subject.tokens, v);
  std::string written;
  for (std::size_t k = i, end = v + written_unit_tokens(s.subject.tokens, v, span); k <= end; ++k)
    written += (k > i && s.subject.tokens[k].space_before ? " " : "") + s.subject.tokens[k].text;
  UnplacedValue u{written, {}};
  const ValueTerms& terms = s.subject.index.value_terms;
  const ValuePhrase& phrase = s.subject.phrases.of(v);
  const auto unit = read_unit_after(s.subject.tokens, v);
  if (!phrase.quantities.empty()) {
    u.quoted = phrase.first > v ? written : quoted_value(s.subject.tokens, phrase, v, span);
    u.named = quantities_named(terms, phrase);
    u.token = v, u.quantities = phrase.quantities;
  } else {
    for (std::size_t k = 0; k < terms.quantities.size(); ++k) {
      const NamedQuantity& q = terms.quantities[k];
      if (!q.symbol.empty() && q.symbol == name.text && measured_by(s.subject.model, q, unit)) {
        u.quoted = written;
        u.named = "the " + q.name + " " + q.symbol;
        u.token = v, u.quantities = {k};
        break;
      }
    }
  }
  if (u.token) u.written = named_as(u.quoted, u.named);
  for (const InputSpec& in : s.subject.procedure.inputs) {
    const Dimension* dim = dimension_of(s, in);
    if (is_number_input(in) && unit && dim && unit->unit.dim == *dim && !s.placement.placed.contains(in.symbol))
      u.could_be.push_back(in.symbol);
  }
  return u;
}
namespace {

// "peak-to-peak force F0 = 600 N": the value of the input through the relation its words give.
InputValue related_value(FitState& s, const InputSpec& in, std::size_t v, const QuantityRelation& relation,
                         InputValue value) {
  if (const auto q = written_quantity(value)) {
    const ScaledValue scaled = scaled_value(s, in, v, relation, q->number, q->unit_text);
    return q->unit_text.empty() ? InputValue::real(scaled.number) : InputValue::text(scaled.text);
  }
  return value;
}
}  // namespace

// "ri = 40 mm", "r_o = 80 mm", "Do = 60 mm": the initials of a size and a side make a symbol of that
// side's size, which is the one input whose meaning names that size and that side.
const InputSpec* input_by_sized_symbol(const FitState& s, const Token& name) {
  const MeasureWords& m = s.subject.index.words.measures;
  const std::vector<std::string> said = sized_symbol_words(m, name);
  if (said.size() != 2) return nullptr;
  const std::string* size = &said[1];
  const auto side = std::ranges::find_if(m.symbol_sides, [&](const std::vector<std::string>& words) {
    return !words.empty() && words.front() == said[0];
  });
  if (side == m.symbol_sides.end()) return nullptr;
  const InputSpec* found = nullptr;
  for (const InputSpec& in : s.subject.procedure.inputs) {
    if (!is_number_input(in)) continue;
    const std::vector<std::string>& words = s.subject.texts.of(s.subject.procedure, in).plain_words;
    const auto holds = [&](const std::string& w) { return std::ranges::find(words, w) != words.end(); };
    if (!holds(*size) || std::ranges::none_of(*side, holds)) continue;
    if (found) return nullptr;
    found = &in;
  }
  return found;
}
namespace {

bool written_against_own_symbol(const std::vector<Token>& tokens, const InputSpec& in) {
  for (std::size_t k = 0; k + 1 < tokens.size(); ++k)
    if (tokens[k].text == in.symbol && (tokens[k + 1].text == "=" || tokens[k + 1].text == ":")) return true;
  return false;
}

// The most words before a symbol read as the name written with it.
constexpr std::size_t kMaxSymbolNameWords = 5;

// "equivalent load P = 3 kN" read by a capability whose equivalent load is F: a symbol it does not
// take, written after words that name one of its empty inputs of the value's unit, is the question's
// own letter for that input. The input whose meaning holds most of those words, if only one does.
const InputSpec* input_named_before_symbol(const FitState& s, std::size_t i) {
  const auto unit = read_unit_after(s.subject.tokens, i + 2);
  if (!unit || s.subject.tokens[i + 2].kind != TokenKind::Number) return nullptr;
  std::vector<std::string> name;
  for (std::size_t p = i; p > 0 && i - p < kMaxSymbolNameWords; --p) {
    const Token& w = s.subject.tokens[p - 1];
    if (w.kind != TokenKind::Word || s.placement.used[p - 1] || in_word_list(w.lower, CONNECTOR_WORDS)) break;
    if (const std::string f = fold_word(bare_lower(w)); !is_stop_word(f)) name.push_back(f);
  }
  const InputSpec* best = nullptr;
  std::size_t most = 0;
  bool tied = false;
  for (const InputSpec& in : s.subject.procedure.inputs) {
    const Dimension* dim = is_number_input(in) ? dimension_of(s, in) : nullptr;
    if (!dim || !(*dim == unit->unit.dim) || s.placement.placed.contains(in.symbol)) continue;
    if (written_against_own_symbol(s.subject.tokens, in)) continue;  // "C = 35 kN" later in the question
    const WordSet& words = input_words(s, in);
    const auto held = static_cast<std::size_t>(
        std::ranges::count_if(name, [&](const std::string& w) { return words.contains(w); }));
    if (held == 0 || held < most) continue;
    tied = held == most;
    most = held;
    best = &in;
  }
  return tied ? nullptr : best;
}

// "mu = 0.1" of a screw whose thread and collar have a friction coefficient each: an optional input
// none of whose own words (those no rival holds: "collar") the question says is not what it gives.
bool optional_and_unsaid(const FitState& s, const InputSpec& in, const std::vector<const InputSpec*>& rivals) {
  if (in.required) return false;
  for (const std::string& w : input_words(s, in)) {
    const bool shared = std::ranges::any_of(rivals, [&](const InputSpec* r) { return r != &in && input_words(s, *r).contains(w); });
    if (!shared && !is_stop_word(w) && s.subject.phrases.said.contains(w)) return false;
  }
  return true;
}

// "W = 2 kN" read by a capability whose load is P, "P = 4 kN" by one whose equivalent load is F: a
// letter the model lists as a usual one for a quantity, which the capability does not take, is the
// one empty input of the value's unit whose meaning holds most of that quantity's words ("mu =
// 0.25" of a friction coefficient f: no unit, a plain number).
const InputSpec* input_of_usual_letter(const FitState& s, std::size_t i) {
  const auto unit = read_unit_after(s.subject.tokens, i + 2);
  if (s.subject.tokens[i + 2].kind != TokenKind::Number) return nullptr;
  std::vector<const InputSpec*> best;
  std::size_t most = 0;
  for (const Abbreviation& letter : s.subject.index.words.stated_symbols) {
    if (letter.written != s.subject.tokens[i].text) continue;
    for (const InputSpec& in : s.subject.procedure.inputs) {
      const Dimension* dim = is_number_input(in) ? dimension_of(s, in) : nullptr;
      const bool same_measure = unit ? dim && *dim == unit->unit.dim : is_number_input(in) && !dim;
      if (!same_measure || s.placement.placed.contains(in.symbol)) continue;
      if (written_against_own_symbol(s.subject.tokens, in)) continue;
      const WordSet& words = input_words(s, in);
      const auto held = static_cast<std::size_t>(
          std::ranges::count_if(letter.words, [&](const std::string& w) { return words.contains(w); }));
      if (held == 0 || held < most || std::ranges::find(best, &in) != best.end()) continue;
      if (held > most) best.clear();
      most = held;
      best.push_back(&in);
    }
  }
  if (best.size() > 1) std::erase_if(best, [&](const InputSpec* in) { return optional_and_unsaid(s, *in, best); });
  return best.size() == 1 ? best.front() : nullptr;
}

// "d = 1 m" of a vessel whose size is its inner radius: a symbol of a size and a side the capability
// does not take is read as the words it stands for ("diameter") with the numbers placed by their
// words, where an input of the value's unit is a size of either kind.
bool sized_by_its_words(const FitState& s, const Token& name, std::size_t i) {
  const MeasureWords& m = s.subject.index.words.measures;
  if (s.subject.tokens[i + 2].kind != TokenKind::Number || sized_symbol_words(m, name).empty()) return false;
  const auto unit = read_unit_after(s.subject.tokens, i + 2);
  if (!unit) return false;
  return std::ranges::any_of(s.subject.procedure.inputs, [&](const InputSpec& in) {
    const Dimension* dim = is_number_input(in) ? dimension_of(s, in) : nullptr;
    if (!dim || !(*dim == unit->unit.dim) || s.placement.placed.contains(in.symbol)) return false;
    const std::vector<std::string>& words = s.subject.texts.of(s.subject.procedure, in).plain_words;
    return std::ranges::any_of(m.symbol_sizes, [&](const std::string& size) {
      return std::ranges::find(words, size) != words.end();
    });
  });
}
}  // namespace


std::optional<UnitReading> unit_after_symbol_chain(const FitState& s, std::size_t v) {
  constexpr std::size_t kMaxChain = 12;
  const auto& t = s.subject.tokens;
  // the chain opens with the symbol the number at `v` is written against
  std::size_t before = v;
  if (before > 0 && (t[before - 1].text == "=" || t[before - 1].text == ":")) --before;
  if (before == 0 || t[before - 1].kind != TokenKind::Word) return std::nullopt;
  const InputSpec* first = input_written_as(s, t[before - 1]);
  if (!first || !is_number_input(*first)) return std::nullopt;
  std::vector<const InputSpec*> named{first};
  for (std::size_t links = 0; links < kMaxChain; ++links) {
    std::size_t p = v + 1;
    if (p < t.size() && t[p].text == ",") ++p;
    if (p < t.size() && t[p].lower == "and") ++p;
    if (p == v + 1 || p + 1 >= t.size() || t[p].kind != TokenKind::Word) return std::nullopt;
    const InputSpec* in = input_written_as(s, t[p]);
    if (!in || !is_number_input(*in)) return std::nullopt;
    named.push_back(in);
    ++p;
    if (t[p].text == "=" || t[p].text == ":") ++p;
    if (p >= t.size() || t[p].kind != TokenKind::Number) return std::nullopt;
    if (auto unit = read_unit_after(t, p)) {
      // every symbol of the chain is of the unit's kind
      const bool same = std::ranges::all_of(named, [&](const InputSpec* n) {
        const Dimension* dim = dimension_of(s, *n);
        return dim && *dim == unit->unit.dim;
      });
      if (!same) return std::nullopt;
      unit->tokens = 0;
      return unit;
    }
    v = p;
  }
  return std::nullopt;
}

const InputSpec* input_written_as(const FitState& s, const Token& name) {
  return input_by_symbol(s.subject.index, s.subject.procedure, name).input;
}

void read_symbol_values(FitState& s) {
  const std::size_t n = s.subject.tokens.size();
  if (n < 3) return;
  const std::vector<bool> by_relation = s.placement.used;  // values read with another by a relation
  for (std::size_t i = 0; i + 2 < n; ++i) {
    const Token& name = s.subject.tokens[i];
    if (name.kind != TokenKind::Word || (s.subject.tokens[i + 1].text != "=" && s.subject.tokens[i + 1].text != ":"))
      continue;
    if (by_relation[i + 2]) continue;
    const SymbolMatch match = input_by_symbol(s.subject.index, s.subject.procedure, name);
    const InputSpec* in = match.input;
    if (!in && match.case_blind.empty()) in = input_by_sized_symbol(s, name);
    const bool names_output = find_by(s.subject.procedure.outputs, &OutputSpec::symbol, name.text) != nullptr;
    bool named_before = false;
    if (!in && match.case_blind.empty() && !names_output) {
      in = input_named_before_symbol(s, i);
      named_before = in != nullptr;
    }
    bool usual_letter = false;
    if (!in && match.case_blind.empty() && !names_output) {
      in = input_of_usual_letter(s, i);
      usual_letter = in != nullptr;
    }
    if (match.case_blind.size() >= 2 && !in) {
      add_problem(s, "'" + name.text + "' could be " + match.case_blind[0]->symbol + " or " +
                         match.case_blind[1]->symbol + ": write the symbol in its own case");
      s.placement.used[i] = s.placement.used[i + 1] = s.placement.used[i + 2] = true;
      continue;
    }
    if (in)
      if (auto doubt = doubtful_case(s.subject.index, *in, name, s.subject.tokens[i + 2])) {
        add_problem(s, std::move(*doubt));
        s.placement.used[i] = s.placement.used[i + 1] = s.placement.used[i + 2] = true;
        continue;
      }
    if (!in && read_shared_value(s, name, i)) continue;
    if (!in && sized_by_its_words(s, name, i)) continue;
    if (!in) {
      const TokenKind k = s.subject.tokens[i + 2].kind;
      // "load: 20 kN" is no value of a choice named "load": only a symbol that takes a number is
      // another capability's, before a number
      const bool anothers = k == TokenKind::Number   ? is_some_input_symbol(s.subject.index.number_symbols, name)
                            : k == TokenKind::List ? is_some_input_symbol(s.subject.index.input_symbols, name)
                                                   : false;
      if (anothers) {
        s.placement.used[i + 2] = true;
        ++s.reading.unread;
        s.reading.unplaced.push_back(k == TokenKind::Number ? another_inputs_value(s, name, i, i + 2)
                                                            : UnplacedValue{text_of(s.subject.tokens, i, i + 3), {}});
      } else if (auto written = anothers_not_a_number(s, name, i)) {
        for (std::size_t k = i; k <= written->last; ++k) s.placement.used[k] = true;
        ++s.reading.unread;
        s.reading.unplaced.push_back(
            {name.text + " = " + written->text + ", which " + no_number_said(s.subject.tokens[i + 2]), {}});
      }
      continue;
    }
    const std::size_t v = chained_value(s.subject.tokens, i + 2);
    if (auto written = not_a_number(s, *in, i, v)) {
      refuse_unread_value(s, *in, i, *written);
      continue;
    }
    // "static load rating C0 = 25 kN": a symbol of no input, named by words the input does not have;
    // "I = 2.5e7 mm^4 about the strong axis", "shear Sy = 180 MPa": words that qualify it the input does not have
    if (const WordPiece* word = named_before ? word_not_of_input(s, v, *in, i) : qualifier_not_of_symbol(s, i, v, *in)) {
      refuse_unknown_word(s, *in, i, v, *word);
      continue;
    }
    auto value = value_against_symbol(s, *in, v);
    if (!value) continue;
    const PhraseAgreement agreed = agreement(s, v, *in);
    if (!agreed.fits) {
      refuse_named_value(s, *in, i, v);
      continue;
    }
    if (agreed.relation) value = related_value(s, *in, v, *agreed.relation, std::move(*value));
    if (s.placement.placed.contains(in->symbol)) add_problem(s, in->symbol + " is given twice");
    if (usual_letter) {
      std::string written = s.subject.tokens[v].text;
      for (std::size_t k = v + 1; k <= v + unit_tokens_after(s.subject.tokens, v); ++k)
        written += " " + s.subject.tokens[k].text;
      s.reading.notes.push_back(in->symbol + " = " + written + ": the question writes it as " + name.text);
    }
    place(s, *in, std::move(*value), v);
    for (std::size_t k = i; k <= v; ++k) s.placement.used[k] = true;
  }
}

}  // namespace mk::ask
