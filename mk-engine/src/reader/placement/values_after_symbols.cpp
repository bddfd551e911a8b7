// A value written after a symbol without "=": "Se 300 MPa" of a capability that takes no Se, left
// unplaced and quoted with its symbol, and "E of 210 GPa", the value of the input written so.
#include <algorithm>
#include <optional>
#include <vector>

#include "phrases/measure_words.h"
#include "placement/counted_parts.h"
#include "placement/fit_values.h"
#include "placement/run_units.h"
#include "placement/segments.h"
#include "placement/symbol_inputs.h"
#include "placement/value_gate.h"
#include "text/utf8.h"
#include "tokens/text_readers.h"
#include "util/find.h"
#include "words/reader_words.h"
#include "words/words.h"

namespace mk::ask {

// "Se 300 MPa" read by a capability that takes no Se: a number written right after the symbol of
// another capability's input is that input's value, never one of this capability's by its unit.
// Only symbols that could be no word of the language are so read: two letters, or a capital, a digit
// or a mark among them ("Se", "sx", "C10", "tau_allow"; "pairs 3" is a count).
bool could_be_a_word(const Token& name) {
  if (text::count_chars(name.text) < 3) return false;
  return std::ranges::all_of(name.text, [](char c) { return c >= 'a' && c <= 'z'; });
}

void read_values_after_other_symbols(FitState& s) {
  for (std::size_t i = 0; i + 1 < s.subject.tokens.size(); ++i) {
    const Token& name = s.subject.tokens[i];
    if (name.kind != TokenKind::Word || s.placement.used[i] || s.placement.used[i + 1] ||
        s.subject.tokens[i + 1].kind != TokenKind::Number)
      continue;
    if (text::count_chars(name.text) < 2 || could_be_a_word(name) || is_greek_letter_name(name.lower) ||
        is_stop_word(name.lower) || !s.subject.index.number_symbols.contains(name.lower))
      continue;
    const SymbolMatch match = input_by_symbol(s.subject.index, s.subject.procedure, name);
    if (match.input || !match.case_blind.empty() ||
        find_by(s.subject.procedure.outputs, &OutputSpec::symbol, name.text))
      continue;
    if (input_by_sized_symbol(s, name)) continue;
    if (std::ranges::any_of(s.subject.index.words.stated_symbols,
                            [&](const Abbreviation& a) { return a.written == name.text; }))
      continue;
    const std::size_t v = i + 1;
    for (std::size_t k = i; k <= v + unit_tokens_after(s.subject.tokens, v); ++k) s.placement.used[k] = true;
    ++s.reading.unread;
    s.reading.unplaced.push_back(another_inputs_value(s, name, i, v));
  }
}

// "E of 210 GPa": an input's symbol, in its own case, and "of" before the number; "Sy 300 MPa, sx
// 120 MPa, sy -60 MPa": where two inputs' symbols differ only in case, a number written right after
// one of them, in its own case. Either is that input's value.
void read_values_after_own_symbols(FitState& s) {
  for (std::size_t i = 0; i + 1 < s.subject.tokens.size(); ++i) {
    const Token& name = s.subject.tokens[i];
    if (name.kind != TokenKind::Word || s.placement.used[i] || s.placement.used[i + 1]) continue;
    const InputSpec* in = find_by(s.subject.procedure.inputs, &InputSpec::symbol, name.text);
    if (!in || s.placement.placed.contains(in->symbol)) continue;
    const bool cased_apart = std::ranges::any_of(s.subject.procedure.inputs, [&](const InputSpec& other) {
      return &other != in && text::to_lower(other.symbol) == name.lower;
    });
    const bool of =
        s.subject.tokens[i + 1].lower == "of" && i + 2 < s.subject.tokens.size() && !s.placement.used[i + 2];
    const std::size_t v = of ? i + 2 : i + 1;
    if (s.subject.tokens[v].kind != TokenKind::Number || !(of || cased_apart)) continue;
    auto value = value_against_symbol(s, *in, v);
    if (!value || !agreement(s, v, *in).fits) continue;
    place(s, *in, std::move(*value), v);
    for (std::size_t k = i; k <= v + unit_tokens_after(s.subject.tokens, v); ++k) s.placement.used[k] = true;
  }
}

}  // namespace mk::ask
