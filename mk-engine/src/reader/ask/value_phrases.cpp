#include "ask/value_phrases.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <cmath>

#include "ask/context_words.h"
#include "ask/measure_words.h"
#include "ask/reader_words.h"
#include "ask/text_readers.h"
#include "ask/words.h"
#include "num/number_text.h"

namespace mk::ask {
namespace {

bool is_mark_token(const Token& t, std::string_view text) { return t.kind == TokenKind::Symbol && t.text == text; }

bool is_value(const std::vector<Token>& tokens, std::size_t i) {
  return tokens[i].kind == TokenKind::Number && !(i > 0 && is_mark_token(tokens[i - 1], "^"));
}

std::size_t unit_tokens_after(const std::vector<Token>& tokens, std::size_t value) {
  if (value + 1 < tokens.size() && is_mark_token(tokens[value + 1], "%")) return 1;
  const auto unit = read_unit_after(tokens, value);
  return unit ? unit->tokens : 0;
}

bool ends_clause(const Token& t) { return t.kind == TokenKind::Symbol && in_word_list(t.text, VALUE_END_MARKS); }

// A word that ends the words written after a value: a connector ("at", "of", "with"), "and".
bool ends_words_after(const Token& t) {
  return t.kind == TokenKind::Word && (in_word_list(t.lower, CONNECTOR_WORDS) || opens_next_value(t));
}

}  // namespace

std::size_t phrase_start(const std::vector<Token>& tokens, std::size_t value) {
  std::size_t p = value;
  while (p > 0) {
    const Token& t = tokens[p - 1];
    if (t.kind == TokenKind::Number || t.kind == TokenKind::List || ends_clause(t) || is_mark_token(t, ")")) break;
    if (t.kind == TokenKind::Word && t.lower == "and") break;
    if (is_mark_token(t, ":") && p != value) break;
    --p;
  }
  return p;
}

namespace {

// The position after the words written right after the value, and whether they end the value's
// clause there (a connector, a mark, the end): words that run on into the next value are its own.
std::pair<std::size_t, bool> phrase_end(const std::vector<Token>& tokens, std::size_t value) {
  std::size_t p = value + unit_tokens_after(tokens, value) + 1;
  while (p < tokens.size() && tokens[p].kind == TokenKind::Word && !ends_words_after(tokens[p])) ++p;
  if (p == tokens.size()) return {p, true};
  const Token& t = tokens[p];
  return {p, t.kind == TokenKind::Word || ends_clause(t) || is_mark_token(t, ")") || is_mark_token(t, "(") ||
                 (t.kind == TokenKind::Symbol && in_word_list(t.text, SENTENCE_END_MARKS))};
}

// Words that may stand between a quantity's name and its value: "modulus of rigidity of 80 GPa",
// "stroke = 120 mm", "the range is about 200 MPa".
bool leads_to_value(const Token& t) {
  static constexpr std::array<std::string_view, 13> kLinks = {
      "of", "is", "was", "be", "equal", "to", "the", "a", "an", "about", "approximately", "roughly", "around"};
  return t.kind == TokenKind::Symbol ? t.text == "=" || t.text == ":" || t.text == "(" : in_word_list(t.lower, kLinks);
}

// Words that ask for a result name it, not a stated value: the noun phrase after the question verb
// ("What is the polar moment of inertia of a 50 mm shaft?"), or the one a question opens with
// ("Steady-state amplitude of m = 10 kg, ...") unless the value follows the name at once
// ("Modulus of rigidity 80 GPa, ...", "Shear modulus G = 80 GPa").
bool names_asked_result(const std::vector<Token>& tokens, const QuantityHit& hit,
                        std::optional<std::size_t> next_value) {
  const auto [verb, end] = find_question_verb(tokens);
  const bool by_verb = question_verb_at(tokens, verb);
  if (by_verb && (hit.first <= verb || hit.first >= end)) return false;
  for (std::size_t p = by_verb ? verb + 1 : 0; p < hit.first; ++p) {
    const Token& t = tokens[p];
    if (t.kind != TokenKind::Word) return false;
    const std::string w = bare_lower(t);
    if (!in_word_list(w, LEAD_FILLER_WORDS) && in_word_list(w, CONNECTOR_WORDS)) return false;
  }
  if (by_verb || !next_value) return true;
  // the rest of the name ("peak-to-peak force"), a symbol written for it ("F0 ="), then only words
  // that lead to the value
  auto labels = [&](std::size_t p) {
    return tokens[p].kind == TokenKind::Word && p + 1 < tokens.size() &&
           (is_mark_token(tokens[p + 1], "=") || is_mark_token(tokens[p + 1], ":"));
  };
  std::size_t p = hit.last + 1;
  while (p < *next_value && tokens[p].kind == TokenKind::Word && !labels(p) &&
         !in_word_list(tokens[p].lower, CONNECTOR_WORDS))
    ++p;
  if (p < *next_value && labels(p)) ++p;
  for (; p < *next_value; ++p)
    if (!leads_to_value(tokens[p])) return true;
  return false;
}

constexpr std::array<std::string_view, 5> kSubjectVerbs = {"is", "are", "has", "have", "was"};

// The nouns a value may be said of, nearest first: the noun it stands in parentheses after ("shaft"
// of "a shaft (radius 30 mm)", "rotor" of "rotor 1 (J = 3 kg m^2)") or the owner a possessive names
// ("the hub's outer radius"); the subject of its clause ("the shaft is solid with radius 30 mm");
// the label its sentence is written under ("Shaft: solid, diameter 80 mm").
std::vector<std::string> subjects_of(const std::vector<Token>& tokens, std::size_t start, std::size_t value) {
  std::vector<std::string> out;
  for (std::size_t p = value; p > start && out.empty(); --p) {
    const Token& t = tokens[p - 1];
    if (t.kind == TokenKind::Word && t.lower.size() > 2 && t.lower.ends_with("'s"))
      out.push_back(fold_word(t.lower.substr(0, t.lower.size() - 2)));
    if (!is_mark_token(t, "(") || p < 2) continue;
    std::size_t noun = p - 2;
    if (tokens[noun].kind == TokenKind::Number && noun > 0) --noun;
    if (tokens[noun].kind == TokenKind::Word) out.push_back(fold_word(bare_lower(tokens[noun])));
  }
  std::size_t first = start;
  while (first < value && tokens[first].kind == TokenKind::Word && in_word_list(tokens[first].lower, ARTICLE_WORDS))
    ++first;
  if (first + 1 < value && tokens[first].kind == TokenKind::Word && tokens[first + 1].kind == TokenKind::Word &&
      in_word_list(tokens[first + 1].lower, kSubjectVerbs))
    out.push_back(fold_word(bare_lower(tokens[first])));
  std::size_t sentence = start;
  while (sentence > 0 && !(tokens[sentence - 1].kind == TokenKind::Symbol &&
                           in_word_list(tokens[sentence - 1].text, SENTENCE_END_MARKS)))
    --sentence;
  if (sentence + 2 < value && tokens[sentence].kind == TokenKind::Word && is_mark_token(tokens[sentence + 1], ":"))
    out.push_back(fold_word(bare_lower(tokens[sentence])));
  return out;
}

// "an 80 mm shaft", "a 50 mm solid steel shaft": the words right after the value, up to a connector,
// end in the noun of a round part and hold no measure word ("a 1.2 m long shaft" is a length).
std::string part_size(const ValueTerms& terms, const MeasureWords& measures, const std::vector<Token>& tokens,
                      std::size_t value) {
  const PartSizes& sizes = terms.part_sizes;
  if (sizes.nouns.empty()) return {};
  const std::size_t from = value + unit_tokens_after(tokens, value) + 1;
  const std::size_t end = phrase_end(tokens, value).first;
  if (end <= from) return {};
  for (std::size_t p = from; p < end; ++p)
    if (is_size_word(measures, fold_word(bare_lower(tokens[p])))) return {};
  return has_folded(sizes.nouns, fold_word(bare_lower(tokens[end - 1]))) ? sizes.size : std::string();
}

// +1 when the words bound to the value from before name it a maximum ("maximum stress 300 MPa",
// "smax = 300 MPa"), -1 a minimum, 0 neither or both.
int extreme_named(const ValueTerms& terms, const std::vector<Token>& tokens, std::size_t value) {
  bool high = false, low = false;
  for (std::size_t p = phrase_start(tokens, value); p < value; ++p) {
    high = high || names_one_of(tokens[p], terms.extremes.maximum);
    low = low || names_one_of(tokens[p], terms.extremes.minimum);
  }
  return high == low ? 0 : high ? 1 : -1;
}

}  // namespace

const ValuePhrase& ValuePhrases::of(std::size_t value) const {
  static const ValuePhrase kNone;
  return value < at.size() ? at[value] : kNone;
}

ValuePhrases read_value_phrases(const ValueTerms& terms, const MeasureWords& measures, const std::vector<Token>& tokens) {
  ValuePhrases out;
  out.at.resize(tokens.size());
  for (const WordPiece& piece : word_pieces(tokens, 0, tokens.size())) out.said.insert(piece.word);
  std::vector<std::size_t> values;
  for (std::size_t i = 0; i < tokens.size(); ++i)
    if (is_value(tokens, i)) values.push_back(i);
  for (std::size_t v : values) {
    out.at[v].subjects = subjects_of(tokens, phrase_start(tokens, v), v);
    for (const std::string& subject : out.at[v].subjects) out.subjects.insert(subject);
    out.at[v].part_size = part_size(terms, measures, tokens, v);
    out.at[v].extreme = extreme_named(terms, tokens, v);
  }
  for (const QuantityHit& hit : named_quantities(terms, tokens)) {
    const auto after = std::upper_bound(values.begin(), values.end(), hit.last);
    const auto next = after == values.end() ? std::nullopt : std::optional<std::size_t>(*after);
    if (names_asked_result(tokens, hit, next)) continue;
    std::optional<std::size_t> owner;
    if (after != values.begin()) {
      const std::size_t before = *std::prev(after);
      const auto [end, closes] = phrase_end(tokens, before);
      const bool right_after = hit.first == before + unit_tokens_after(tokens, before) + 1;
      if (right_after && hit.last < end && closes) owner = before;
    }
    if (!owner && after != values.end() && phrase_start(tokens, *after) <= hit.first) owner = *after;
    if (!owner) continue;
    ValuePhrase& phrase = out.at[*owner];
    if (phrase.quantities.empty()) phrase.first = hit.first, phrase.last = hit.last;
    phrase.first = std::min(phrase.first, hit.first);
    phrase.last = std::max(phrase.last, hit.last);
    if (std::find(phrase.quantities.begin(), phrase.quantities.end(), hit.quantity) == phrase.quantities.end())
      phrase.quantities.push_back(hit.quantity);
  }
  return out;
}

std::string quoted_value(const std::vector<Token>& tokens, const ValuePhrase& phrase, std::size_t value,
                         std::size_t span) {
  auto written = [&](std::size_t from, std::size_t to) {
    std::string out;
    for (std::size_t p = from; p <= to && p < tokens.size(); ++p) {
      if (!out.empty() && tokens[p].space_before) out += ' ';
      out += tokens[p].text;
    }
    return out;
  };
  const std::size_t value_end = value + span;
  if (phrase.quantities.empty()) return written(value, value_end);
  if (phrase.first > value) return written(value, phrase.last);
  return written(phrase.first, value_end);
}

PhraseAgreement phrase_agreement(const ValueTerms& terms, const ValuePhrase& phrase,
                                 const std::vector<std::size_t>& own, const WordSet& said) {
  PhraseAgreement agreement;
  for (std::size_t q : phrase.quantities) {
    if (std::find(own.begin(), own.end(), q) != own.end()) continue;
    const QuantityRelation* found = nullptr;
    for (std::size_t to : own) {
      const QuantityRelation* r = relation_between(terms, q, to);
      if (!r || r->rule != RelationRule::Scale) continue;
      const bool holds = r->when.empty() || std::any_of(r->when.begin(), r->when.end(),
                                                        [&](const std::string& w) { return said.contains(w); });
      if (holds) found = r;
    }
    if (!found) return {false, nullptr};
    agreement.relation = found;
  }
  return agreement;
}

std::vector<std::string> input_parts(const InputSpec& input) {
  const std::vector<Token> meaning = meaning_tokens(meaning_without_default(input.meaning));
  std::vector<std::string> parts;
  for (const std::string& w : read_noun_phrase(meaning, 0, meaning.size()).complement) {
    const std::string f = fold_word(w);
    if (!is_stop_word(f) && !is_list_noun(f)) parts.push_back(f);
  }
  return parts;
}

std::vector<std::size_t> input_quantities(const ValueTerms& terms, const InputSpec& input) {
  std::vector<std::size_t> own = quantities_in_text(terms, meaning_without_default(input.meaning));
  for (std::size_t q = 0; q < terms.quantities.size(); ++q)
    if (has_folded(terms.quantities[q].kinds, input.kind) && std::find(own.begin(), own.end(), q) == own.end())
      own.push_back(q);
  return own;
}

std::string named_as(const ValueTerms& terms, const ValuePhrase& phrase, const std::string& quoted) {
  std::string out = "'" + quoted + "' is the ";
  for (std::size_t k = 0; k < phrase.quantities.size(); ++k) {
    const NamedQuantity& q = terms.quantities[phrase.quantities[k]];
    if (k) out += " and the ";
    out += q.name;
    if (!q.symbol.empty()) out += " " + q.symbol;
  }
  return out;
}

bool names_one_of(const Token& t, const std::vector<std::string>& words) {
  if (t.kind != TokenKind::Word) return false;
  for (const std::string& w : token_pieces(t)) {
    if (has_folded(words, w)) return true;
    for (const std::string& word : words) {
      if (word.size() < 3 || w.size() <= word.size() || !w.ends_with(word)) continue;
      const std::string_view letter(w.data(), w.size() - word.size());
      if (letter.size() == 1 || !greek_name(letter).empty()) return true;
    }
  }
  return false;
}

std::string factor_words(double factor) {
  if (factor == 0.5) return "half";
  if (factor == 2.0) return "twice";
  return num::format_significant(factor, 12) + " x";
}

}  // namespace mk::ask
