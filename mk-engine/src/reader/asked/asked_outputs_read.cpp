// Which output or outputs of a capability a question asks for: the target, several asked at once
// and the one the answer leads with, the place asked, and whether it names any output at all.
#include <algorithm>
#include <array>
#include <utility>

#include "words/reader_english.h"
#include "asked/asked_clause.h"
#include "asked/asked_output.h"
#include "asked/asked_words.h"
#include "asked/directions.h"
#include "asked/output_naming.h"
#include "placement/positions.h"
#include "placement/segments.h"
#include "text/utf8.h"
#include "tokens/text_readers.h"
#include "util/join.h"
#include "words/kept_readings.h"
#include "words/reader_words.h"
#include "words/words.h"

namespace mk::ask {

namespace {

// "What torque does end B carry?": the one result whose meaning has the point's capital letter the
// asked words name, where each other result's has another.
std::optional<std::string> told_by_point_label(const Procedure& p, const std::vector<std::string>& named,
                                               const std::vector<Token>& asked, OutputWordSets& sets) {
  std::optional<std::string> found;
  for (std::size_t i = 0; i < asked.size(); ++i) {
    const Token& t = asked[i];
    if (t.kind != TokenKind::Word || t.text.size() != 1 || t.text[0] < 'A' || t.text[0] > 'Z') continue;
    if (i == 0 || is_sentence_end(asked[i - 1]) || asked[i - 1].text == ":") continue;  // "A cantilever ..."
    for (const std::string& symbol : named) {
      const OutputSpec* out = find_output(p, symbol);
      if (!out) return std::nullopt;
      if (std::ranges::none_of(sets.meaning(*out), [&](const Token& m) { return m.text == t.text; })) continue;
      if (found && *found != symbol) return std::nullopt;
      found = symbol;
    }
  }
  return found;
}

// "fixed at one end ... What reaction does the prop take?": the words of the asked sentence tell
// alike results apart before the rest of the question's words do.
std::vector<std::string> narrowed_by_asked_words_first(const ModelWords& words, const Procedure& p,
                                                       const std::vector<std::string>& named,
                                                       const std::vector<std::string>& terms,
                                                       const std::vector<Token>& clause,
                                                       const std::vector<Token>& question, OutputWordSets& sets) {
  const auto [from, end] = asked_span(clause);
  const std::vector<Token> asked(clause.begin() + static_cast<std::ptrdiff_t>(std::min(from, clause.size())),
                                 clause.begin() + static_cast<std::ptrdiff_t>(std::min(end, clause.size())));
  if (std::vector<std::string> told = narrowed_by_question(words, p, named, terms, asked, sets); told.size() == 1)
    return told;
  if (std::optional<std::string> labelled = told_by_point_label(p, named, asked, sets)) return {*labelled};
  return narrowed_by_question(words, p, named, terms, question, sets);
}

// "Tightening torque for an M16 bolt with K = 0.2 and a preload of 30 kN?": a part after "and"
// that is a noun and its value ("a preload of 30 kN", "preload 30 kN") states that value; "the
// slope at 2 m" and "the second moment of area of a section of diameter 50 mm" ask.
bool part_states_a_value(const std::vector<Token>& part) {
  std::size_t j = 1;
  while (j < part.size() && part[j].kind != TokenKind::Number) ++j;
  if (j == part.size() || j == 1) return false;
  const auto value_token = [](const Token& t) { return t.kind == TokenKind::Number || is_unit_word(t.text); };
  if (!std::all_of(part.begin() + static_cast<std::ptrdiff_t>(j), part.end(), value_token)) return false;
  std::size_t k = j;
  while (k > 1 && (part[k - 1].lower == "of" || part[k - 1].lower == "is" || part[k - 1].text == "=")) --k;
  const auto plain_word = [](const Token& t) {
    return t.kind == TokenKind::Word && !in_word_list(t.lower, CONNECTOR_WORDS);
  };
  return k > 1 && text::count_chars(part[k - 1].lower) >= kWordChars && !is_stop_word(part[k - 1].lower) &&
         std::all_of(part.begin() + 1, part.begin() + static_cast<std::ptrdiff_t>(k), plain_word);
}

}  // namespace

std::optional<std::string> find_asked_output(const QuestionIndex& index, const Procedure& p,
                                             const std::vector<Token>& tokens) {
  return find_asked_output(index, p, tokens, tokens);
}

std::optional<std::string> find_asked_output(const QuestionIndex& index, const Procedure& p,
                                             const std::vector<Token>& tokens, const std::vector<Token>& question) {
  const ModelWords& words = index.words;
  std::vector<std::string> asked = asked_terms(words, tokens);
  const auto [from, end] = asked_span(tokens);
  OutputWordSets sets(index, p);
  if (!key_term(asked)) {
    // "Where is the maximum deflection?": an asked word that is no quantity's may stand in for
    // one, which the words after it then tell apart.
    asked = stand_in_terms(words, p, tokens, from, end, sets);
    if (!key_term(asked)) return by_sentence_words(words, p, tokens);
  }
  const NamedOutputs found = name_outputs(words, p, tokens, from, end, asked, sets);
  if (found.outputs.empty()) return std::nullopt;
  const std::vector<std::string>& terms = found.terms;
  std::vector<std::string> named =
      told_apart(words, p, narrowed_by_direction(words, p, found.outputs, tokens, from, end), terms, found.place, sets);
  if (named.size() > 1) named = closest_named(words, p, named, terms, sets);
  // "fixed at one end ... what reaction does the prop take?": the asked clause's own words tell the
  // results apart before the rest of the question's do
  if (named.size() > 1) named = narrowed_by_asked_words_first(words, p, named, terms, tokens, question, sets);
  if (named.size() == 1) return named[0];
  // On a further tie, the main result when it is among them.
  if (std::find(named.begin(), named.end(), p.primary) != named.end()) return p.primary;
  return std::nullopt;
}

namespace {

std::pair<std::size_t, std::size_t> read_asked_place_tokens(const ModelWords& words, const std::vector<Token>& tokens) {
  const auto [from, end] = asked_span(tokens);
  const std::size_t i = head_end(words, tokens, from, end);
  if (i < end && i < tokens.size() && tokens[i].kind == TokenKind::Word && in_word_list(tokens[i].lower, PLACE_OPENERS))
    return {i + 1, std::min(end, tokens.size())};
  return {0, 0};
}

}  // namespace

std::pair<std::size_t, std::size_t> asked_place_tokens(const ModelWords& words, const std::vector<Token>& tokens) {
  return kept_for_question<std::pair<std::size_t, std::size_t>>(&words, tokens,
                                                                [&] { return read_asked_place_tokens(words, tokens); });
}

std::vector<std::string> asked_place_words(const ModelWords& words, const std::vector<Token>& tokens) {
  return kept_for_question<std::vector<std::string>>(&words, tokens, [&] {
    const auto [from, end] = asked_span(tokens);
    return asked_place(words, tokens, from, end).in_order;
  });
}

std::vector<std::vector<std::string>> asked_parts(const QuestionIndex& index, const Procedure& p,
                                                  const std::vector<Token>& tokens) {
  const ModelWords& words = index.words;
  const auto [verb, end] = find_question_verb(tokens);
  const Token what{"what", "what", 0.0, true, TokenKind::Word};
  std::vector<std::vector<std::string>> parts;
  OutputWordSets sets(index, p);
  std::size_t from = question_verb_at(tokens, verb) ? verb + 1 : verb;
  for (std::size_t i = from; i <= end && i <= tokens.size(); ++i) {
    if (i < end && i < tokens.size() && !same_word(tokens[i].lower, "and") && !same_word(tokens[i].text, ",")) continue;
    std::vector<Token> part{what};
    part.insert(part.end(), tokens.begin() + static_cast<std::ptrdiff_t>(from),
                tokens.begin() + static_cast<std::ptrdiff_t>(std::min(i, tokens.size())));
    const bool after_and = from > 0 && from - 1 < tokens.size() && tokens[from - 1].lower == "and";
    from = i + 1;
    if (after_and && !parts.empty() && part_states_a_value(part)) break;
    const std::vector<std::string> terms = asked_terms(words, part);
    const std::string* key = key_term(terms);
    const NamedOutputs found = name_outputs(words, p, part, 1, part.size(), terms, sets);
    // Outputs named equally are told apart by their symbol or by where the part says the result
    // is ("the reaction at A"); those still alike are all asked ("the reactions").
    std::vector<std::string> named = told_apart(
        words, p, narrowed_by_direction(words, p, found.outputs, part, 1, part.size()), found.terms, found.place, sets);
    // A part that asks for what the capability's name says it gives ("the stresses" of a plane
    // stress transformation) asks for all its outputs.
    if (key && named.empty() && sets.names_capability(*key))
      for (const OutputSpec& o : p.outputs) named.push_back(o.symbol);
    if (named.empty()) break;
    parts.push_back(std::move(named));
  }
  return parts;
}

std::vector<std::string> all_asked(const std::vector<std::vector<std::string>>& parts) {
  std::vector<std::string> out;
  for (const std::vector<std::string>& part : parts)
    for (const std::string& symbol : part)
      if (std::find(out.begin(), out.end(), symbol) == out.end()) out.push_back(symbol);
  return out;
}

std::vector<std::string> find_asked_outputs(const QuestionIndex& index, const Procedure& p,
                                            const std::vector<Token>& tokens) {
  return all_asked(asked_parts(index, p, tokens));
}

std::string several_results_not_told(const std::vector<std::string>& outputs) {
  return "the question names several results (" + joined(outputs, ", ") + "), and this reader does not tell which one it asks for";
}

int part_of_output(const SegmentWords& segments, const OutputSpec& out) {
  const std::vector<Token> t = tokenize(out.meaning);
  for (std::size_t i = 0; i < t.size(); ++i)
    if (const PartNamed named = part_named_at(segments, t, i); named.part != 0) return named.part;
  return 0;
}

bool each_of_another_part(const SegmentWords& segments, const Procedure& p, const std::vector<std::string>& symbols) {
  std::vector<int> parts;
  for (const std::string& symbol : symbols) {
    const OutputSpec* out = find_output(p, symbol);
    const int part = out ? part_of_output(segments, *out) : 0;
    if (part == 0 || std::ranges::find(parts, part) != parts.end()) return false;
    parts.push_back(part);
  }
  return parts.size() >= 2;
}

std::optional<std::string> leading_output(const QuestionIndex& index, const Procedure& p,
                                          const std::vector<Token>& tokens, const std::vector<std::vector<std::string>>& parts) {
  const ModelWords& words = index.words;
  const std::vector<std::string> several = all_asked(parts);
  if (several.empty()) return std::nullopt;
  if (parts.size() >= 2 || asked_in_plural(words, tokens)) return several.front();
  // One name that fits several alike ("displacement": x and x in mm): the main result when it
  // is one of them, as the answer shows it first; else, unless the name is one of the
  // capability's own name ("Rectangular section: ..."), the one whose meaning fits most closely,
  // or, when they differ only in where they are ("the section modulus": about x, about y), the
  // first of them, so the answer leads with a result of the name asked. Outputs the words before
  // their noun tell apart ("major", "minor" principal second moment) are not guessed. A name that
  // fits every output by the capability's own name ("Four-bar linkage: ...") asks for none of them;
  // one of a result's ("the bending stress": in Pa and in MPa) leads with the main one.
  const std::vector<std::string> terms = asked_terms(words, tokens);
  const std::string* key = key_term(terms);
  OutputWordSets sets(index, p);
  const bool names_capability = !key || sets.names_capability(*key);
  const bool primary_named = std::find(several.begin(), several.end(), p.primary) != several.end();
  const OutputSpec* primary = find_output(p, p.primary);
  // The main result named by a word of its own ("the bending stress" of the Lewis bending stress).
  if (primary_named && key && primary && holds_quantity_word(sets.of(*primary), *key)) return p.primary;
  if (several.size() == p.outputs.size() && names_capability) return std::nullopt;
  if (primary_named) return p.primary;
  if (names_capability) return std::nullopt;
  const std::vector<std::string> closest = closest_named(words, p, several, terms, sets);
  if (closest.size() == 1) return closest.front();
  const auto head_of = [&](const std::string& symbol) {
    const OutputSpec* out = find_output(p, symbol);
    return out ? sets.head(*out) : std::vector<std::string>{};
  };
  const std::vector<std::string> first = head_of(closest.front());
  for (const std::string& symbol : closest)
    if (head_of(symbol) != first) return std::nullopt;
  return closest.front();
}

std::optional<std::string> told_by_question(const QuestionIndex& index, const Procedure& p, const std::vector<Token>& tokens,
                                            const std::vector<std::vector<std::string>>& parts,
                                            const std::vector<Token>& question) {
  const ModelWords& words = index.words;
  if (parts.size() != 1 || parts[0].size() < 2 || asked_in_plural(words, tokens)) return std::nullopt;
  // "the fixed end moment" names the moment at a support, whatever else the question says of the
  // load ("a point load at midspan"): the asked words tell it (find_asked_output)
  if (asks_support_moment(words, tokens)) return std::nullopt;
  OutputWordSets sets(index, p);
  const std::vector<std::string> one =
      narrowed_by_asked_words_first(words, p, parts[0], asked_terms(words, tokens), tokens, question, sets);
  if (one.size() == 1) return one[0];
  return std::nullopt;
}

bool asks_by_capability_name(const ModelWords& words, const Procedure& p, const std::vector<Token>& tokens) {
  const std::vector<std::string> terms = asked_terms(words, tokens);
  const std::string* key = key_term(terms);
  return key && names_the_capability(p, *key);
}

bool narrows_the_capability_name(const ModelWords& words, const Procedure& p, const std::vector<Token>& tokens,
                                 const std::vector<std::string>& asked) {
  const std::vector<std::string> name = index_words(p.name);
  for (const std::string& term : asked_terms(words, tokens)) {
    if (std::ranges::find(name, term) != name.end()) continue;
    for (const std::string& symbol : asked)
      if (const OutputSpec* o = find_output(p, symbol)) {
        const std::vector<std::string> meaning = index_words(meaning_without_remarks(o->meaning));
        if (std::ranges::find(meaning, term) != meaning.end()) return true;
      }
  }
  return false;
}

bool names_no_output(const QuestionIndex& index, const Procedure& p, const std::vector<Token>& tokens) {
  const ModelWords& words = index.words;
  const std::vector<std::string> terms = asked_terms(words, tokens);
  const std::string* key = key_term(terms);
  OutputWordSets sets(index, p);
  if (!key) {
    const auto [from, end] = asked_span(tokens);
    return stand_in_terms(words, p, tokens, from, end, sets).empty();
  }
  if (!best_named_outputs(words, p, terms, *key, sets).empty()) return false;
  // "piston speed?": a key that stands in for a result ("speed": velocity) names what that result
  // names; so does a word before it in words that state no value ("clamp force?": "clamp" stands
  // in for the preload; "total clamp force 160 kN" states one).
  const bool states_a_value =
      std::ranges::any_of(tokens, [](const Token& t) { return t.kind == TokenKind::Number || t.kind == TokenKind::List; });
  const std::size_t k = static_cast<std::size_t>(key - terms.data());
  for (std::size_t i = k + 1; i-- > (states_a_value ? k : 0);) {
    const std::vector<std::string>* results = stand_ins_of(words, terms[i]);
    if (!results) continue;
    std::vector<std::string> with = terms;
    for (const std::string& result : *results) {
      with[i] = result;
      if (!best_named_outputs(words, p, with, result, sets).empty()) return false;
    }
  }
  return true;
}

}  // namespace mk::ask
