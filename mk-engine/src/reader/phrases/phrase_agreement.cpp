// How a value's phrase goes with an input: the quantities it names held to those the input is, the
// load it says held to the input's, the parts of the capability its inputs are said of, and the
// value quoted with its phrase.
#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <cmath>

#include "words/reader_english.h"
#include "num/number_text.h"
#include "phrases/measure_words.h"
#include "phrases/phrase_words.h"
#include "phrases/value_phrases.h"
#include "placement/context_words.h"
#include "text/utf8.h"
#include "tokens/text_readers.h"
#include "words/reader_words.h"
#include "words/words.h"

namespace mk::ask {

// The value's last token is `value + span`. With a quantity named, the quote stretches to the
// phrase on whichever side it stands, or from its first to its last word when it stands on both.
std::string quoted_value(const std::vector<Token>& tokens, const ValuePhrase& phrase, std::size_t value,
                         std::size_t span) {
  // "1.1 MPa (absolute)", "range of 700 MPa (peak to peak)": a parenthesis the quote opens, it closes
  auto written = [&](std::size_t from, std::size_t to) {
    int open = 0;
    // In "1.1 MPa (absolute" the count ends at 1, and since the next token is ")" the quote takes
    // one token more. A parenthesis already closed inside the range counts back to 0 and adds
    // nothing.
    for (std::size_t p = from; p <= to; ++p) open += tokens[p].text == "(" ? 1 : tokens[p].text == ")" ? -1 : 0;
    const bool closes = open > 0 && to + 1 < tokens.size() && tokens[to + 1].text == ")";
    return text_of(tokens, from, to + (closes ? 2 : 1));
  };
  const std::size_t value_end = value + span;
  if (phrase.quantities.empty()) return written(value, value_end);
  if (phrase.first > value) return written(value, phrase.last);
  if (phrase.last > value) return written(phrase.first, phrase.last);
  return written(phrase.first, value_end);
}

PhraseAgreement phrase_agreement(const ValueTerms& terms, const ValuePhrase& phrase,
                                 const std::vector<std::size_t>& own, LoadKind own_load, const WordSet& said) {
  PhraseAgreement agreement;
  // Loads clash only when both sides say one; an Unsaid on either side passes. The third field
  // tells this refusal from the one below for an unrelated quantity.
  if (phrase.load != LoadKind::Unsaid && own_load != LoadKind::Unsaid && phrase.load != own_load)
    return {false, nullptr, true};
  // Each quantity the phrase names must be the input's own or tied to one by a relation that
  // holds; a single failure refuses the whole phrase.
  for (std::size_t q : phrase.quantities) {
    if (std::find(own.begin(), own.end(), q) != own.end()) continue;
    const QuantityRelation* found = nullptr;
    for (std::size_t to : own) {
      const QuantityRelation* r = relation_between(terms, q, to);
      if (!r || (r->rule != RelationRule::Scale && r->rule != RelationRule::Complement)) continue;
      // A relation without `when` words holds unconditionally; otherwise one of them among the
      // said words is enough.
      const bool holds = r->when.empty() || std::any_of(r->when.begin(), r->when.end(),
                                                        [&](const std::string& w) { return said.contains(w); });
      // The search goes on after a match, so the last holding relation in the order of `own` wins.
      if (holds) found = r;
    }
    if (!found) return {false, nullptr};
    agreement.relation = found;
  }
  return agreement;
}

LoadKind input_load(const LoadWords& loads, const InputSpec& input) {
  LoadKind out = LoadKind::Unsaid;
  // The default is cut off first, so that its words are not read as the input's load. Taking the
  // maximum makes the order of LoadKind a ranking, as in token_loads.
  for (LoadKind k : token_loads(loads, tokenize(text::to_lower(meaning_without_default(input.meaning)))))
    out = std::max(out, k);
  return out;
}

// Call this only when the phrase says a load: `load_word` is 0 otherwise, and the quote would
// stretch back to the first token.
std::string said_of_another_load(const std::vector<Token>& tokens, const ValuePhrase& phrase, std::size_t value,
                                 std::size_t span, const InputSpec& input) {
  // The load word may stand on either side: value 5 with span 1 gives tokens 5 to 8 for a load
  // word at 8, and 2 to 6 for one at 2.
  std::size_t first = std::min(value, phrase.load_word), last = std::max(value + span, phrase.load_word);
  // "6 kN/m (triangular)": the parenthesis the words stand in is closed
  if (last + 1 < tokens.size() && is_mark_token(tokens[last + 1], ")"))
    for (std::size_t p = first; p <= last; ++p)
      if (is_mark_token(tokens[p], "(")) {
        ++last;
        break;
      }
  std::string quoted;
  for (std::size_t p = first; p <= last && p < tokens.size(); ++p) {
    if (!quoted.empty() && tokens[p].space_before) quoted += ' ';
    quoted += tokens[p].text;
  }
  return "'" + quoted + "' says '" + tokens[phrase.load_word].text + "', and " + input.symbol + " is the " +
         meaning_without_default(input.meaning);
}

std::vector<std::string> input_parts(const InputSpec& input) {
  const std::vector<Token> meaning = meaning_tokens(meaning_without_default(input.meaning));
  std::vector<std::string> parts;
  for (const std::string& w : read_noun_phrase(meaning, 0, meaning.size()).complement) {
    // The words are returned folded, the form in which the filters test them.
    const std::string f = fold_word(w);
    if (!is_stop_word(f) && !is_list_noun(f)) parts.push_back(f);
  }
  return parts;
}

std::vector<std::size_t> input_quantities(const ValueTerms& terms, const InputSpec& input) {
  std::vector<std::size_t> own = quantities_in_text(terms, meaning_without_default(input.meaning));
  // Quantities of the input's kind come after those its meaning names, without repeats.
  for (std::size_t q = 0; q < terms.quantities.size(); ++q)
    if (has_folded(terms.quantities[q].kinds, input.kind) && std::find(own.begin(), own.end(), q) == own.end())
      own.push_back(q);
  return own;
}

std::string quantities_named(const ValueTerms& terms, const ValuePhrase& phrase) {
  if (!phrase.compound.empty()) return "the " + phrase.compound;
  std::string out;
  for (std::size_t k = 0; k < phrase.quantities.size(); ++k) {
    const NamedQuantity& q = terms.quantities[phrase.quantities[k]];
    // A stroke with symbol S and a force without one give "the stroke S and the force".
    out += (k ? " and the " : "the ") + q.name;
    if (!q.symbol.empty()) out += " " + q.symbol;
  }
  return out;
}

std::string named_as(const std::string& quoted, const std::string& named) { return "'" + quoted + "' is " + named; }

std::string named_as(const ValueTerms& terms, const ValuePhrase& phrase, const std::string& quoted) {
  return named_as(quoted, quantities_named(terms, phrase));
}

// Unlike input_quantities, this leaves out quantities that match by the input's kind alone.
bool meaning_names_one_of(const ValueTerms& terms, const InputSpec& input, const std::vector<std::size_t>& quantities) {
  const std::vector<std::size_t> own = quantities_in_text(terms, meaning_without_default(input.meaning));
  return std::ranges::any_of(quantities, [&](std::size_t q) { return std::ranges::find(own, q) != own.end(); });
}

bool names_one_of(const Token& t, const std::vector<std::string>& words) {
  return t.kind == TokenKind::Word && names_one_of(token_pieces(t), words);
}

bool names_one_of(const std::vector<std::string>& pieces, const std::vector<std::string>& words) {
  for (const std::string& w : pieces) {
    if (has_folded(words, w)) return true;
    for (const std::string& word : words) {
      // "smax" matches "max" because one letter is left over, while "climax" leaves "cli" and does
      // not. Words under three bytes match only whole.
      if (word.size() < 3 || w.size() <= word.size() || !w.ends_with(word)) continue;
      const std::string_view letter(w.data(), w.size() - word.size());
      if (letter.size() == 1 || !greek_name(letter).empty()) return true;
    }
  }
  return false;
}

std::string factor_words(double factor) {
  // The comparisons are exact, so a computed factor a rounding error away from 2 is written in
  // digits.
  if (factor == 0.5) return "half";
  if (factor == 2.0) return "twice";
  return num::format_significant(factor, 12) + " x";
}

}  // namespace mk::ask
