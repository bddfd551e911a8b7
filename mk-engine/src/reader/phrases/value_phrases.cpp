#include "phrases/value_phrases.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <cmath>

#include "words/reader_english.h"
#include "num/number_text.h"
#include "phrases/measure_words.h"
#include "placement/context_words.h"
#include "text/utf8.h"
#include "tokens/text_readers.h"
#include "words/reader_words.h"
#include "words/words.h"
#include "phrases/phrase_words.h"

namespace mk::ask {

bool is_mark_token(const Token& t, std::string_view text) { return t.kind == TokenKind::Symbol && t.text == text; }
bool is_stated_number(const std::vector<Token>& tokens, std::size_t i) {
  return tokens[i].kind == TokenKind::Number && !(i > 0 && is_mark_token(tokens[i - 1], "^"));
}

namespace {

bool ends_clause(const Token& t) { return t.kind == TokenKind::Symbol && in_word_list(t.text, VALUE_END_MARKS); }

// A word that ends the words written after a value: a connector ("at", "of", "with"), "and".
bool ends_words_after(const Token& t) {
  return t.kind == TokenKind::Word && (in_word_list(t.lower, CONNECTOR_WORDS) || opens_next_value(t));
}
}  // namespace


bool ends_a_value(const std::vector<Token>& tokens, std::size_t at) {
  for (std::size_t q = at + 1; q > 0; --q) {
    const Token& t = tokens[q - 1];
    if (is_stated_number(tokens, q - 1) || t.kind == TokenKind::List)
      return q - 1 + unit_or_percent_tokens_after(tokens, q - 1) == at;
    if (t.kind != TokenKind::Word && t.kind != TokenKind::Symbol) return false;
    if (ends_clause(t)) return false;
  }
  return false;
}

bool within_a_unit(const std::vector<Token>& tokens, std::size_t at) {
  for (std::size_t q = at; q > 0; --q) {
    const Token& t = tokens[q - 1];
    if (is_stated_number(tokens, q - 1)) return q - 1 + unit_or_percent_tokens_after(tokens, q - 1) >= at;
    if ((t.kind != TokenKind::Word && t.kind != TokenKind::Symbol) || ends_clause(t)) return false;
  }
  return false;
}

std::size_t phrase_start(const std::vector<Token>& tokens, std::size_t value) {
  std::size_t p = value;
  while (p > 0) {
    const Token& t = tokens[p - 1];
    if (t.kind == TokenKind::Number || t.kind == TokenKind::List || ends_clause(t) || is_mark_token(t, ")")) break;
    if (t.kind == TokenKind::Word && t.lower == "and") break;
    if (is_mark_token(t, ":") && p != value) break;
    // "1.2 kN peak to peak at 50 rad/s": the unit of the value before is no word of this one's
    if (t.kind == TokenKind::Word && ends_a_value(tokens, p - 1)) break;
    --p;
  }
  return p;
}

// The position after the words written right after the value, and whether they end the value's
// clause there (a connector, a mark, the end): words that run on into the next value are its own.
namespace {

// Whether a number stands from `from` to the end of its sentence.
bool number_in_sentence_from(const std::vector<Token>& tokens, std::size_t from) {
  for (std::size_t p = from; p < tokens.size() && !is_sentence_end(tokens[p]); ++p)
    if (tokens[p].kind == TokenKind::Number || tokens[p].kind == TokenKind::List) return true;
  return false;
}

}  // namespace

std::pair<std::size_t, bool> phrase_end(const std::vector<Token>& tokens, std::size_t value) {
  std::size_t p = value + unit_or_percent_tokens_after(tokens, value) + 1;
  // "an 18-tooth pinion": a hyphen joins the number to the words after it
  if (p == value + 1 && p + 1 < tokens.size() && is_mark_token(tokens[p], "-") && !tokens[p].space_before &&
      tokens[p + 1].kind == TokenKind::Word && !tokens[p + 1].space_before)
    ++p;
  while (p < tokens.size() && tokens[p].kind == TokenKind::Word && !ends_words_after(tokens[p])) ++p;
  if (p == tokens.size()) return {p, true};
  const Token& t = tokens[p];
  // "0.6 bar vacuum: membrane stress?": a colon that opens no value but the question
  if (is_mark_token(t, ":")) return {p, !number_in_sentence_from(tokens, p + 1)};
  return {p, t.kind == TokenKind::Word || ends_clause(t) || is_mark_token(t, ")") || is_mark_token(t, "(") ||
                 (t.kind == TokenKind::Symbol && in_word_list(t.text, SENTENCE_END_MARKS))};
}

// A dash written apart between a name and its value, as a label's: "Stress range - 240 MPa".
bool is_label_dash(const Token& t) {
  static constexpr std::array<std::string_view, 3> kDashes = {"-", "\u2013", "\u2014"};
  return t.kind == TokenKind::Symbol && t.space_before && in_word_list(t.text, kDashes);
}

// Words that may stand between a quantity's name and its value: "modulus of rigidity of 80 GPa",
// "stroke = 120 mm", "the range is about 200 MPa", "stroke - 120 mm".
bool leads_to_value(const Token& t) {
  if (is_label_dash(t)) return true;
  return t.kind == TokenKind::Symbol ? t.text == "=" || t.text == ":" || t.text == "("
                                     : in_word_list(t.lower, VALUE_LINKS);
}

namespace {

// "Range of stress 200 MPa, ...", "Stroke of the piston 120 mm": the name goes on in a complement of
// plain nouns, and then only words that lead to the value stand before it. A symbol in the
// complement ("amplitude of F0 = ...") is what the complement names, so it is no such case.
template <class Labels>
bool states_through_complement(const std::vector<Token>& tokens, std::size_t p, std::size_t value,
                               const Labels& labels, const WordSet& symbols) {
  if (p >= value || tokens[p].kind != TokenKind::Word || !in_word_list(tokens[p].lower, COMPLEMENT_OPENERS))
    return false;
  // "Maximum shear stress for sx 140 MPa": a symbol written right before the value is what it is
  const Token& before = tokens[value - 1];
  if (before.kind == TokenKind::Word && text::count_chars(before.text) >= 2 &&
      symbols.contains(before.lower))
    return false;
  std::size_t q = p + 1, nouns = 0;
  for (; q < value && tokens[q].kind == TokenKind::Word && !labels(q); ++q) {
    const bool article = in_word_list(tokens[q].lower, ARTICLE_WORDS);
    if (!article && (leads_to_value(tokens[q]) || in_word_list(tokens[q].lower, CONNECTOR_WORDS))) break;
    nouns += article ? 0 : 1;
  }
  // "Range of stress: 200 MPa": a colon after the complement's last noun ends the label it writes
  if (q < value && tokens[q].kind == TokenKind::Word && q + 1 < value && is_mark_token(tokens[q + 1], ":") &&
      !in_word_list(tokens[q].lower, ARTICLE_WORDS) && !in_word_list(tokens[q].lower, CONNECTOR_WORDS))
    ++q, ++nouns;
  if (nouns == 0) return false;
  for (; q < value; ++q)
    if (!leads_to_value(tokens[q]) || in_word_list(tokens[q].lower, ARTICLE_WORDS)) return false;
  return true;
}

// "Bending stress range on the shaft is 300 MPa.": a sentence that states, not asks, opens with the
// name of its value and links them by "is"; only words that lead to a value follow the verb.
bool states_by_copula(const std::vector<Token>& tokens, std::size_t p, std::size_t value) {
  std::size_t end = value;
  while (end < tokens.size() && !(tokens[end].kind == TokenKind::Symbol && in_word_list(tokens[end].text, SENTENCE_END_MARKS)))
    ++end;
  if (end == tokens.size() || tokens[end].text != ".") return false;
  std::size_t verb = value;
  while (verb > p && leads_to_value(tokens[verb - 1]) && !in_word_list(tokens[verb - 1].lower, COPULAS)) --verb;
  if (verb == p || !in_word_list(tokens[verb - 1].lower, COPULAS)) return false;
  for (std::size_t q = p; q + 1 < verb; ++q)
    if (tokens[q].kind != TokenKind::Word) return false;
  return true;
}

// Words that ask for a result name it, not a stated value: the noun phrases after the question verb
// ("What is the polar moment of inertia of a 50 mm shaft?", "What are the area and ..."), or the one a question opens with
// ("Steady-state amplitude of m = 10 kg, ...") unless the value follows the name at once
// ("Modulus of rigidity 80 GPa, ...", "Shear modulus G = 80 GPa").
// "What fatigue strength does the S-N line give at 20000 cycles?": a name after "what" or "which",
// right before the auxiliary verb of a question whose verb comes at its end, is the asked one.
bool asked_before_auxiliary(const std::vector<Token>& tokens, const QuantityHit& hit) {
  const std::size_t after = hit.last + 1;
  if (after >= tokens.size() || tokens[after].kind != TokenKind::Word ||
      !in_word_list(tokens[after].lower, AUXILIARY_VERBS))
    return false;
  for (std::size_t p = hit.first; p > 0; --p) {
    const Token& t = tokens[p - 1];
    if (t.kind != TokenKind::Word) return false;
    if (t.lower == "what" || t.lower == "which") return true;
    if (in_word_list(t.lower, CONNECTOR_WORDS)) return false;
  }
  return false;
}

bool names_asked_result(const std::vector<Token>& tokens, const QuantityHit& hit,
                        std::optional<std::size_t> next_value, const WordSet& symbols) {
  if (asked_before_auxiliary(tokens, hit)) return true;
  // "... f = 0.86. Fatigue strength at 200 000 cycles?": the name that opens the sentence that asks,
  // with where it is asked after it (not "Natural frequency 8 Hz, ...: transmissibility?")
  const bool place_follows = hit.last + 1 < tokens.size() && in_word_list(tokens[hit.last + 1].lower, PLACE_OPENERS);
  if (place_follows && (hit.first == 0 || is_sentence_end(tokens[hit.first - 1])))
    for (std::size_t p = hit.last + 1; p < tokens.size(); ++p)
      if (is_sentence_end(tokens[p])) {
        if (tokens[p].text == "?") return true;
        break;
      }
  const auto [verb, end] = find_question_verb(tokens);
  const bool by_verb = question_verb_at(tokens, verb);
  if (by_verb && (hit.first <= verb || hit.first >= end)) return false;
  for (std::size_t p = by_verb ? verb + 1 : 0; p < hit.first; ++p) {
    const Token& t = tokens[p];
    if (t.kind != TokenKind::Word) return false;
    const std::string w = bare_lower(t);
    if (by_verb && w == "and") continue;  // "What are the area and the second moment of area of ..."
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
  if (states_through_complement(tokens, p, *next_value, labels, symbols)) return false;
  if (states_by_copula(tokens, p, *next_value)) return false;
  for (; p < *next_value; ++p)
    if (!leads_to_value(tokens[p])) return true;
  return false;
}

// Whether the words of the hit, written after the value, are said of it: "2 kN peak to peak at
// 30 rad/s", "0.05 mm interference measured on the diameter", "600 N, peak to peak". They stand
// right after its unit (past an article, a filler, a comma or an opening parenthesis), and the value's
// clause ends after them and the nouns they qualify: a connector, a mark or the end of the question,
// not a value they name ("..., peak-to-peak force 600 N").
constexpr std::size_t kMaxQualifiedNouns = 3;

bool said_after(const PhraseForms& forms, const std::vector<Token>& tokens, std::size_t value, const QuantityHit& hit) {
  auto passed_over = [&](const Token& t) {
    if (is_mark_token(t, ",") || is_mark_token(t, "(")) return true;
    return t.kind == TokenKind::Word &&
           (in_word_list(t.lower, ARTICLE_WORDS) || has_folded(forms.fillers, fold_word(bare_lower(t))));
  };
  std::size_t p = value + unit_or_percent_tokens_after(tokens, value) + 1;
  while (p < hit.first && passed_over(tokens[p])) ++p;
  if (p != hit.first) return false;
  // the nouns the words qualify ("500 N peak to peak harmonic force at 50 rad/s")
  std::size_t end = hit.last + 1;
  for (std::size_t nouns = 0; end < tokens.size() && nouns < kMaxQualifiedNouns && tokens[end].kind == TokenKind::Word &&
                              !ends_words_after(tokens[end]) && !leads_to_value(tokens[end]);
       ++nouns)
    ++end;
  if (end == tokens.size()) return true;
  const Token& t = tokens[end];
  if (t.kind == TokenKind::Word) return ends_words_after(t);
  return ends_clause(t) || is_mark_token(t, ")") || is_mark_token(t, "(") ||
         (t.kind == TokenKind::Symbol && in_word_list(t.text, SENTENCE_END_MARKS));
}

// "380 MPa measured on polished specimens": the words of what a value was measured on, right after its
// unit, are its own, unless they name a quantity a relation reads ("measured on the diameter").
std::vector<WordPiece> measured_on(const PhraseForms& forms, const std::vector<Token>& tokens, std::size_t value,
                                   const std::vector<bool>& in_phrase) {
  std::size_t p = value + unit_or_percent_tokens_after(tokens, value) + 1;
  if (p + 2 >= tokens.size() || tokens[p].kind != TokenKind::Word ||
      !has_folded(forms.fillers, fold_word(bare_lower(tokens[p]))) || !has_folded(forms.inverting, tokens[p + 1].lower))
    return {};
  constexpr std::size_t kLongestMeasuredOn = 5;
  std::size_t end = p + 2;
  while (end < tokens.size() && end < p + 2 + kLongestMeasuredOn && tokens[end].kind == TokenKind::Word &&
         !ends_words_after(tokens[end]) && !in_phrase[end])
    ++end;
  if (end < tokens.size() && in_phrase[end]) return {};
  std::vector<WordPiece> out;
  for (WordPiece& piece : word_pieces(tokens, p + 2, end))
    if (!is_stop_word(piece.word)) out.push_back(std::move(piece));
  return out;
}

// Whether the value is written right after "=" ("mu = 0.3").
bool written_after_equals(const std::vector<Token>& tokens, std::size_t value) {
  return value > 0 && tokens[value - 1].kind == TokenKind::Symbol && tokens[value - 1].text == "=";
}

// Whether the hit names the value after it: "modulus of rigidity 80 GPa", "the diameter interference
// is 0.05 mm", "polar moment of inertia of the round bar 1.6e-5 m^4", "peak-to-peak force F0 = 600 N".
// Between them stand only words that lead to a value and the nouns of a complement the hit opens
// with "of", "in" or "for"; another connector ("at 30 rad/s"), a mark or another quantity's words
// ("... about a mean stress of 50 MPa") end the hit's words before the value.
bool labels_next(const std::vector<Token>& tokens, const std::vector<bool>& in_phrase, const QuantityHit& hit,
                 std::size_t value) {
  for (std::size_t p = hit.last + 1; p < value; ++p) {
    const Token& t = tokens[p];
    if (in_phrase[p]) return false;
    if (leads_to_value(t)) continue;
    if (t.kind != TokenKind::Word) return false;
    if (in_word_list(t.lower, CONNECTOR_WORDS) && !in_word_list(t.lower, COMPLEMENT_OPENERS)) return false;
  }
  return true;
}

// Whether a measure noun of the value's own follows it: "25 mm in radius", "2 m long".
bool own_measure_after(const MeasureWords& measures, const std::vector<Token>& tokens, std::size_t value) {
  const std::string noun = word_after_value(tokens, value + unit_or_percent_tokens_after(tokens, value) + 1);
  return !noun.empty() && (noun == measures.radius || noun == measures.diameter || measures.nouns_of.contains(noun));
}

// "tight side tension with slack side 400 N": another quantity's words nearer the value name it,
// and the farther words are said of something else (here the asked result).
bool named_between(const std::vector<bool>& in_phrase, std::size_t after, std::size_t value) {
  for (std::size_t p = after + 1; p < value; ++p)
    if (in_phrase[p]) return true;
  return false;
}

// "the amplitude of a 30 kg mass": a value written after an article and before a noun sizes that
// noun, so the quantity named before them is the noun's, not the value's.
bool sizes_a_noun(const std::vector<Token>& tokens, const QuantityHit& hit, std::size_t value) {
  if (value == 0 || value <= hit.last + 1) return false;
  const Token& before = tokens[value - 1];
  if (before.kind != TokenKind::Word || !in_word_list(before.lower, ARTICLE_WORDS)) return false;
  const std::size_t noun = value + unit_or_percent_tokens_after(tokens, value) + 1;
  return noun < tokens.size() && tokens[noun].kind == TokenKind::Word && !ends_words_after(tokens[noun]);
}

// "Second moment of area of a rectangle 40 mm x 80 mm": a quantity's words name no value whose unit
// measures another dimension than its kinds do; they name what is asked of the part it sizes.
bool measured_otherwise(const NamedQuantity& quantity, const std::vector<Token>& tokens, std::size_t value) {
  if (quantity.dimensions.empty()) return false;
  const auto unit = read_unit_after(tokens, value);
  if (!unit || is_dimensionless(unit->unit.dim)) return false;
  return std::ranges::find(quantity.dimensions, unit->unit.dim) == quantity.dimensions.end();
}

// The words right before a value, back to its phrase's start ("interference" of "interference
// 0.1 mm diametral"), and those right after its unit up to a mark, a value or a connector other than
// the words a phrase turns about ("diametral", "on the diameter").
constexpr std::size_t kMaxSplitWords = 4;
// "the interference, measured on the diameter, is 0.04 mm": words set off by commas inside the
// words before a value, read as theirs; at most this many words in all.
constexpr std::size_t kMaxAsideWords = 7;

// Where the words before a value start when words set off by two commas stand among them.
std::size_t start_past_asides(const std::vector<Token>& tokens, std::size_t value) {
  std::size_t from = phrase_start(tokens, value);
  if (from < 2 || !is_mark_token(tokens[from - 1], ",")) return from;
  std::size_t q = from - 1;
  while (q > 0 && tokens[q - 1].kind == TokenKind::Word) --q;
  if (q == from - 1 || q < 2 || !is_mark_token(tokens[q - 1], ",") || tokens[q - 2].kind != TokenKind::Word ||
      ends_a_value(tokens, q - 2))
    return from;
  // only words that lead to the value follow the aside: "..., is 0.04 mm"
  for (std::size_t p = from; p < value; ++p)
    if (!leads_to_value(tokens[p])) return from;
  return phrase_start(tokens, q - 1);
}

std::vector<std::size_t> words_before_value(const std::vector<Token>& tokens, std::size_t value) {
  std::vector<std::size_t> out;
  const std::size_t start = start_past_asides(tokens, value);
  const std::size_t most = start == phrase_start(tokens, value) ? kMaxSplitWords : kMaxAsideWords;
  for (std::size_t p = value; p > start && out.size() < most; --p) {
    const Token& t = tokens[p - 1];
    if (is_mark_token(t, "=") || is_mark_token(t, ":") || (most == kMaxAsideWords && is_mark_token(t, ","))) continue;
    if (t.kind != TokenKind::Word) break;
    // "an interference of 0.04 mm measured on the diameter": the words that lead to the value
    if (out.empty() && leads_to_value(t)) continue;
    out.insert(out.begin(), p - 1);
  }
  return out;
}

std::vector<std::size_t> words_after_unit(const ValueTerms& terms, const std::vector<Token>& tokens,
                                          std::size_t value) {
  std::vector<std::size_t> out;
  for (std::size_t p = value + unit_or_percent_tokens_after(tokens, value) + 1;
       p < tokens.size() && tokens[p].kind == TokenKind::Word && out.size() < kMaxSplitWords; ++p) {
    const Token& t = tokens[p];
    if (ends_words_after(t) && !has_folded(terms.forms.inverting, t.lower)) break;
    out.push_back(p);
  }
  return out;
}

// "interference 0.1 mm diametral", "interference 0.05 mm on the diameter": a quantity's phrase
// written on both sides of its value names the value when no longer phrase names it already.
void read_split_phrase(const ValueTerms& terms, const std::vector<Token>& tokens, std::size_t value,
                       ValuePhrase& phrase) {
  const std::vector<std::size_t> before = words_before_value(tokens, value);
  const std::vector<std::size_t> after = words_after_unit(terms, tokens, value);
  const std::size_t named = phrase.quantities.empty() ? 0 : phrase.last - phrase.first + 1;
  if (!before.empty() && start_past_asides(tokens, value) != phrase_start(tokens, value)) {
    // the words before it, asides and all, name it on their own
    std::vector<Token> joined;
    for (std::size_t p : before) joined.push_back(tokens[p]);
    for (const QuantityHit& hit : named_quantities(terms, joined)) {
      if (hit.last - hit.first + 1 <= named) continue;
      phrase.quantities = {hit.quantity};
      phrase.first = before[hit.first];
      phrase.last = before[hit.last];
      phrase.compound.clear();
      return;
    }
  }
  if (before.empty() || after.empty()) return;
  for (const bool after_first : {false, true}) {
    std::vector<std::size_t> order = after_first ? after : before;
    const std::vector<std::size_t>& rest = after_first ? before : after;
    const std::size_t joint = order.size();
    order.insert(order.end(), rest.begin(), rest.end());
    std::vector<Token> joined;
    for (std::size_t p : order) joined.push_back(tokens[p]);
    for (const QuantityHit& hit : named_quantities(terms, joined)) {
      if (hit.first >= joint || hit.last < joint) continue;  // not on both sides
      if (hit.last - hit.first + 1 <= named) continue;
      phrase.quantities = {hit.quantity};
      phrase.first = std::min(order[hit.first], order[hit.last]);
      phrase.last = std::max(order[hit.first], order[hit.last]);
      phrase.compound.clear();
      return;
    }
  }
}

// The words from `first` to `last` in lower case, as the question writes them.
std::string words_written(const std::vector<Token>& tokens, std::size_t first, std::size_t last) {
  std::string out;
  for (std::size_t p = first; p <= last && p < tokens.size(); ++p)
    out += (out.empty() ? "" : " ") + tokens[p].lower;
  return out;
}

// The nouns a value may be said of, nearest first: the noun it stands in parentheses after ("shaft"
// of "a shaft (radius 30 mm)", "rotor" of "rotor 1 (J = 3 kg m^2)") or the owner a possessive names
// ("the hub's outer radius"); the subject of its clause ("the shaft is solid with radius 30 mm");
// the label its sentence is written under ("Shaft: solid, diameter 80 mm").
// The most words a subject's noun stands in from the start of its phrase ("the coupling hub has").
constexpr std::size_t kSubjectWords = 2;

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
  // "the hub has", "the coupling hub has": the noun right before the verb, a word or two in
  for (std::size_t noun = first; noun < first + kSubjectWords && noun + 1 < value && tokens[noun].kind == TokenKind::Word;
       ++noun)
    if (tokens[noun + 1].kind == TokenKind::Word && in_word_list(tokens[noun + 1].lower, SUBJECT_VERBS)) {
      out.push_back(fold_word(bare_lower(tokens[noun])));
      break;
    }
  std::size_t sentence = start;
  while (sentence > 0 && !(tokens[sentence - 1].kind == TokenKind::Symbol &&
                           in_word_list(tokens[sentence - 1].text, SENTENCE_END_MARKS)))
    --sentence;
  if (sentence + 2 < value && tokens[sentence].kind == TokenKind::Word && is_mark_token(tokens[sentence + 1], ":"))
    out.push_back(fold_word(bare_lower(tokens[sentence])));
  return out;
}

// "an 80 mm shaft", "a 50 mm solid steel shaft", "a 4 m simply supported beam carries ...": the
// first noun of a part in the words right after the value, up to a connector, when those words hold
// no measure word ("a 1.2 m long shaft" is a length); or the part named right before it.
std::string part_size(const ValueTerms& terms, const ModelWords& words, const std::vector<Token>& tokens,
                      std::size_t value) {
  if (terms.part_sizes.empty()) return {};
  const MeasureWords& measures = words.measures;
  const std::size_t from = value + unit_or_percent_tokens_after(tokens, value) + 1;
  const std::size_t end = phrase_end(tokens, value).first;
  for (std::size_t p = from; p < end; ++p)
    if (is_size_word(measures, fold_word(bare_lower(tokens[p])))) return {};
  const auto size_of_part = [&](const Token& t) -> std::string {
    const std::string word = fold_word(bare_lower(t));
    for (const PartSizes& sizes : terms.part_sizes)
      if (has_folded(sizes.nouns, word)) return sizes.size;
    return {};
  };
  for (std::size_t p = from; p < end; ++p)
    if (std::string size = size_of_part(tokens[p]); !size.empty()) return size;
  // "on a solid steel shaft of 50 mm": the part named right before "of" and the value; or right
  // before the value, when a mark closes it past words that say nothing of what it is ("shaft 100 mm,
  // hub ...", "shaft 75 mm solid, hub ..."): "the shaft 100 mm from the bearing" is a distance.
  if (value >= 2 && tokens[value - 1].lower == "of" && tokens[value - 2].kind == TokenKind::Word)
    return size_of_part(tokens[value - 2]);
  std::size_t mark = from;
  while (mark < end && tokens[mark].kind == TokenKind::Word && words.neutral.contains(fold_word(bare_lower(tokens[mark]))))
    ++mark;
  const bool closed = mark >= tokens.size() || tokens[mark].kind == TokenKind::Symbol;
  if (value >= 1 && closed && tokens[value - 1].kind == TokenKind::Word) return size_of_part(tokens[value - 1]);
  return {};
}

// +1 when the words bound to the value from before name it a maximum ("maximum stress 300 MPa",
// "smax = 300 MPa"), -1 a minimum, 0 neither or both.
// "peak" of "160 MPa peak to peak" is a word of the range, no maximum: the words of a quantity's
// phrase (`in_phrase`, one per token) name no extreme.
int extreme_named(const ValueTerms& terms, const std::vector<Token>& tokens, std::size_t value,
                  const std::vector<bool>& in_phrase) {
  bool high = false, low = false;
  for (std::size_t p = phrase_start(tokens, value); p < value; ++p) {
    if (in_phrase[p]) continue;
    high = high || names_one_of(tokens[p], terms.extremes.maximum);
    low = low || names_one_of(tokens[p], terms.extremes.minimum);
  }
  return high == low ? 0 : high ? 1 : -1;
}
}  // namespace

// What each token says of how a load lies: whole ("non-uniform"), by its pieces ("linearly" of
// "linearly-varying"), or with the words after it ("linear load").
std::vector<LoadKind> token_loads(const LoadWords& loads, const std::vector<Token>& tokens) {
  std::vector<LoadKind> out(tokens.size(), LoadKind::Unsaid);
  if (loads.uniform.empty() && loads.varying.empty() && loads.point.empty() && loads.phrases.empty()) return out;
  std::vector<std::string> folded(tokens.size());
  for (std::size_t p = 0; p < tokens.size(); ++p)
    if (tokens[p].kind == TokenKind::Word) folded[p] = fold_word(bare_lower(tokens[p]));
  const auto entry_at = [&](const std::vector<std::string>& entry, std::size_t p) {
    if (p + entry.size() > tokens.size()) return false;
    for (std::size_t k = 0; k < entry.size(); ++k)
      if (tokens[p + k].kind != TokenKind::Word || folded[p + k] != entry[k]) return false;
    return true;
  };
  for (std::size_t p = 0; p < tokens.size(); ++p) {
    if (tokens[p].kind != TokenKind::Word) continue;
    out[p] = loads.kind_said(folded[p]);
    if (tokens[p].lower.find_first_of("-_") != std::string::npos)
      for (const std::string& piece : token_pieces(tokens[p])) out[p] = std::max(out[p], loads.kind_said(piece));
    for (const auto& [entry, kind] : loads.phrases)
      if (kind > out[p] && entry_at(entry, p)) out[p] = kind;
  }
  return out;
}
namespace {

struct LoadSaid {
  LoadKind kind = LoadKind::Unsaid;
  std::size_t word = 0;
};

LoadSaid load_in(const std::vector<LoadKind>& said, std::size_t from, std::size_t to) {
  LoadSaid out;
  for (std::size_t p = from; p < to && p < said.size(); ++p)
    if (said[p] > out.kind) out = {said[p], p};
  return out;
}

// The words written right after a value and its unit, past a comma or an opening parenthesis, up
// to a connector, a mark or another value: "6 kN/m triangular", "6 kN/m (triangular)", "6 kN/m,
// linearly varying".
std::size_t words_after_end(const std::vector<Token>& tokens, std::size_t from) {
  std::size_t p = from;
  while (p < tokens.size() && tokens[p].kind == TokenKind::Word && !ends_words_after(tokens[p])) ++p;
  return p;
}

// The most words ("in total") between a value and the comma that sets off a clause of how it lies.
constexpr std::size_t kWordsBeforeLoadClause = 3;

// The most tokens a unit written after a number takes that a value's end is looked back over.
constexpr std::size_t kLongestUnit = 16;

// The value whose number and unit end right before `p`, if one does ("2 kN/m" of "2 kN/m and 6 kN/m").
std::optional<std::size_t> value_ending_before(const std::vector<Token>& tokens, std::size_t p) {
  for (std::size_t q = p; q > 0 && p - q <= kLongestUnit; --q) {
    const std::size_t v = q - 1;
    if (tokens[v].kind == TokenKind::Number || tokens[v].kind == TokenKind::List)
      return v + unit_or_percent_tokens_after(tokens, v) + 1 == p ? std::optional<std::size_t>(v) : std::nullopt;
  }
  return std::nullopt;
}

// "2 kN/m to 6 kN/m", "0 at A to 9 kN/m": the words between the value before and this one run to it.
bool opens_range_to(const std::vector<Token>& tokens, std::size_t from, std::size_t value) {
  for (std::size_t p = from; p < value; ++p)
    if (tokens[p].kind == TokenKind::Word && tokens[p].lower == "to") return true;
  return false;
}

// How the words bound to the value say its load lies: those before it back to where its phrase
// starts, else those written right after it, else those of the label it is written under
// ("triangular load: w = 6 kN/m") or before a parenthesis it follows, else, where the value before it opens a range to it ("from 0 at
// A to 9 kN/m at B", "between 2 and 6 kN/m"), that value's.
LoadSaid value_load(const std::vector<Token>& tokens, const std::vector<LoadKind>& said, std::size_t value) {
  std::size_t v = value;
  for (std::size_t looked = 0; looked < tokens.size(); ++looked) {
    const std::size_t start = phrase_start(tokens, v);
    if (const LoadSaid before = load_in(said, start, v); before.kind != LoadKind::Unsaid) return before;
    if (v == value) {
      std::size_t after = v + unit_or_percent_tokens_after(tokens, v) + 1;
      if (after < tokens.size() && (is_mark_token(tokens[after], ",") || is_mark_token(tokens[after], "("))) ++after;
      if (const LoadSaid own = load_in(said, after, words_after_end(tokens, after)); own.kind != LoadKind::Unsaid) return own;
      // "6 kN in total, distributed uniformly over its length": a clause set off after the value
      // that opens with how a load lies says it of the value
      std::size_t comma = after;
      while (comma < tokens.size() && comma < after + kWordsBeforeLoadClause && tokens[comma].kind == TokenKind::Word) ++comma;
      if (comma + 1 < said.size() && is_mark_token(tokens[comma], ",") && said[comma + 1] != LoadKind::Unsaid)
        return {said[comma + 1], comma + 1};
    }
    if (start == 0) return {};
    const Token& edge = tokens[start - 1];
    if (is_mark_token(edge, ":") && start >= 2) {
      const std::size_t label = phrase_start(tokens, start - 1);
      return load_in(said, label, start - 1);
    }
    // "a uniformly varying load (UVL) of 6 kN/m": the words before the parenthesis and in it
    if (is_mark_token(edge, ")")) {
      std::size_t open = start - 1;
      while (open > 0 && !is_mark_token(tokens[open], "(") && !ends_clause(tokens[open])) --open;
      return is_mark_token(tokens[open], "(") ? load_in(said, phrase_start(tokens, open), start - 1) : LoadSaid{};
    }
    std::optional<std::size_t> opening;
    if (edge.kind == TokenKind::Word && edge.lower == "and" && start == v)
      opening = value_ending_before(tokens, start - 1);
    else if (opens_range_to(tokens, start, v))
      opening = value_ending_before(tokens, start);
    if (!opening) return {};
    v = *opening;
  }
  return {};
}

// Whether a unit of measure is written after the value: "30 kN/m", not "90 %".
bool has_unit_of_measure(const std::vector<Token>& tokens, std::size_t value) {
  const auto unit = read_unit_after(tokens, value);
  return unit && !is_dimensionless(unit->unit.dim);
}

// "the load ranges from 100 N to 400 N": a word of a quantity that is a verb of cycling, before the
// span it cycles over, names no quantity.
bool says_cycling_span(const ValueTerms& terms, const std::vector<Token>& tokens, const QuantityHit& hit) {
  const std::size_t after = hit.last + 1;
  return hit.first == hit.last && after < tokens.size() &&
         (tokens[after].lower == "from" || tokens[after].lower == "between") &&
         names_one_of(tokens[hit.first], terms.extremes.cycling);
}


// The tokens [first, end) of the sentence holding the question verb, or else of the last that closes
// with "?"; all of them where no sentence asks.
std::pair<std::size_t, std::size_t> asking_sentence(const std::vector<Token>& tokens) {
  const auto [verb, verb_end] = find_question_verb(tokens);
  std::size_t first = 0, end = tokens.size();
  if (question_verb_at(tokens, verb)) {
    first = verb;
    end = verb_end;
  } else {
    const auto mark = std::ranges::find_if(tokens.rbegin(), tokens.rend(), [](const Token& t) {
      return t.kind == TokenKind::Symbol && t.text == "?";
    });
    if (mark == tokens.rend()) return {0, tokens.size()};
    end = static_cast<std::size_t>(tokens.rend() - mark) - 1;
    first = end;
  }
  while (first > 0 && !is_sentence_end(tokens[first - 1])) --first;
  return {first, end};
}

// "two springs in series, 20 kN/m and 30 kN/m": a value written with its unit right after another of
// that unit's dimension, only "and" or a comma between them, is listed with it. The first value's
// token, or `value` when there is none, or when the first is written against a symbol ("sx = 80 MPa").
std::size_t value_listed_before(const std::vector<Token>& tokens, std::size_t value) {
  constexpr std::size_t kLongestUnit = 4;
  const std::optional<UnitReading> own = read_unit_after(tokens, value);
  if (!own || is_dimensionless(own->unit.dim)) return value;
  std::size_t p = value;
  while (p > 0 && (is_mark_token(tokens[p - 1], ",") || tokens[p - 1].lower == "and")) --p;
  if (p == value || p < 2) return value;
  for (std::size_t q = p - 1; q-- > 0 && q + kLongestUnit + 1 >= p;) {
    if (tokens[q].kind != TokenKind::Number) continue;
    const std::optional<UnitReading> unit = read_unit_after(tokens, q);
    if (!unit || q + unit->tokens + 1 != p || !(unit->unit.dim == own->unit.dim) || written_after_equals(tokens, q))
      return value;
    return q;
  }
  return value;
}

}  // namespace

const ValuePhrase& ValuePhrases::of(std::size_t value) const {
  static const ValuePhrase kNone;
  return value < at.size() ? at[value] : kNone;
}

ValuePhrases read_value_phrases(const ValueTerms& terms, const ModelWords& words, const WordSet& symbols,
                                const WordSet& quantity_words, const std::vector<Token>& tokens) {
  const MeasureWords& measures = words.measures;
  ValuePhrases out;
  out.at.resize(tokens.size());
  out.asking_sentence = asking_sentence(tokens);
  out.pieces.reserve(tokens.size());
  for (const Token& t : tokens) out.pieces.push_back(t.kind == TokenKind::Word ? token_pieces(t) : std::vector<std::string>());
  out.folded.reserve(tokens.size());
  for (const Token& t : tokens) out.folded.push_back(t.kind == TokenKind::Word ? fold_word(bare_lower(t)) : std::string());
  for (const WordPiece& piece : word_pieces(tokens, 0, tokens.size())) out.said.insert(piece.word);
  std::vector<std::size_t> values;
  for (std::size_t i = 0; i < tokens.size(); ++i)
    if (is_stated_number(tokens, i)) values.push_back(i);
  const std::vector<QuantityHit> hits = named_quantities(terms, tokens);
  std::vector<bool> in_phrase(tokens.size(), false);
  for (const QuantityHit& hit : hits)
    for (std::size_t p = hit.first; p <= hit.last; ++p) in_phrase[p] = true;
  for (std::size_t v : values) {
    out.at[v].subjects = subjects_of(tokens, phrase_start(tokens, v), v);
    for (const std::string& subject : out.at[v].subjects) out.subjects.insert(subject);
    out.at[v].part_size = part_size(terms, words, tokens, v);
    out.at[v].extreme = extreme_named(terms, tokens, v, in_phrase);
    out.at[v].own = own_words(words, quantity_words, terms.forms.fillers, tokens, v);
    for (WordPiece& piece : measured_on(terms.forms, tokens, v, in_phrase)) out.at[v].own.push_back(std::move(piece));
    // "flange 140 mm wide and 16 mm thick, 200 mm deep overall": a size said of the whole is not the part's
    const bool of_the_whole = std::ranges::any_of(out.at[v].own, [&](const WordPiece& piece) {
      return std::ranges::find(terms.shared.whole, piece.word) != terms.shared.whole.end();
    });
    const std::size_t listed = size_listed_before(words, tokens, v);
    if (listed != v && !of_the_whole)
      for (const WordPiece& piece : out.at[listed].own)
        if (piece.token < listed) out.at[v].own.push_back(piece);
    // a value of no words of its own listed after another is said with the other's words
    if (const std::size_t first = value_listed_before(tokens, v); first != v && out.at[v].own.empty())
      for (const WordPiece& piece : out.at[first].own)
        if (piece.token < first) out.at[v].own.push_back(piece);
  }
  const std::vector<LoadKind> loads = token_loads(words.loads, tokens);
  for (std::size_t v = 0; v < tokens.size(); ++v)
    if (is_stated_number(tokens, v) || tokens[v].kind == TokenKind::List) {
      const LoadSaid load = value_load(tokens, loads, v);
      out.at[v].load = load.kind;
      out.at[v].load_word = load.word;
    }
  // the quantities and words before a list written in brackets are the list's ("stress amplitudes = [60, 35] MPa")
  for (std::size_t i = 0; i < tokens.size(); ++i)
    if (tokens[i].kind == TokenKind::List) {
      values.insert(std::upper_bound(values.begin(), values.end(), i), i);
      out.at[i].own = own_words(words, quantity_words, terms.forms.fillers, tokens, i);
    }
  for (const QuantityHit& hit : hits) {
    const auto after = std::upper_bound(values.begin(), values.end(), hit.last);
    const auto next = after == values.end() ? std::nullopt : std::optional<std::size_t>(*after);
    if (names_asked_result(tokens, hit, next, symbols) || says_cycling_span(terms, tokens, hit)) continue;
    // "mu = 0.3, the slack end is held with 500 N": a value written against a symbol is named by it
    const bool after_previous = after != values.begin() && !written_after_equals(tokens, *std::prev(after)) &&
                                said_after(terms.forms, tokens, *std::prev(after), hit);
    // "Polar moment of inertia of a bar 25 mm in radius?": a value its own measure noun follows is
    // named by it, and the quantity before it is the asked one; "a 200 mm stroke, rod 350 mm long"
    // names the value before it
    if (next && hit.last < *next && own_measure_after(measures, tokens, *next) && !after_previous) continue;
    std::optional<std::size_t> owner;
    // "540 MPa as the fatigue strength at 1000 cycles", "145 MPa is the shear yield strength": a
    // quantity the words after a value say it is names that value
    if (after != values.begin())
      if (const std::size_t before = *std::prev(after); std::ranges::any_of(out.at[before].own, [&](const WordPiece& piece) {
            return piece.token == hit.first && piece.token > before;
          }))
        owner = before;
    const bool labels = !owner && next && labels_next(tokens, in_phrase, hit, *next) &&
                        !(after_previous && own_measure_after(measures, tokens, *next));
    if (!owner && labels && !sizes_a_noun(tokens, hit, *next))
      owner = *next;
    else if (!owner && !labels && after_previous)
      owner = *std::prev(after);
    else if (!owner && !labels && next && phrase_start(tokens, *next) <= hit.first && !sizes_a_noun(tokens, hit, *next) &&
             !named_between(in_phrase, hit.last, *next))
      owner = *next;
    // "the steel's rotating-beam endurance limit, 310 MPa": a value set apart by a comma alone names
    // the quantity its own words hold
    if (!owner && next && hit.last + 2 == *next && tokens[hit.last + 1].text == "," &&
        std::ranges::any_of(out.at[*next].own, [&](const WordPiece& piece) { return piece.token == hit.last; }))
      owner = *next;
    if (!owner || (terms.quantities[hit.quantity].plain && has_unit_of_measure(tokens, *owner))) continue;
    if (measured_otherwise(terms.quantities[hit.quantity], tokens, *owner)) {
      for (const WordPiece& piece : word_pieces(tokens, hit.first, hit.last + 1))
        out.at[*owner].not_named.push_back(piece.word);
      continue;
    }
    ValuePhrase& phrase = out.at[*owner];
    if (phrase.quantities.empty()) phrase.first = hit.first, phrase.last = hit.last;
    phrase.first = std::min(phrase.first, hit.first);
    phrase.last = std::max(phrase.last, hit.last);
    if (std::find(phrase.quantities.begin(), phrase.quantities.end(), hit.quantity) == phrase.quantities.end())
      phrase.quantities.push_back(hit.quantity);
    if (hit.compound) phrase.compound = words_written(tokens, hit.first, hit.last);
  }
  for (std::size_t v : values) read_split_phrase(terms, tokens, v, out.at[v]);
  return out;
}

}  // namespace mk::ask
