#include "asked/asked_output.h"

#include <algorithm>
#include <array>
#include <utility>

#include "words/reader_english.h"
#include "asked/asked_clause.h"
#include "asked/directions.h"
#include "placement/positions.h"
#include "placement/segments.h"
#include "text/utf8.h"
#include "tokens/text_readers.h"
#include "units/unit_names.h"
#include "words/kept_readings.h"
#include "words/reader_words.h"
#include "words/words.h"
#include "asked/output_naming.h"

namespace mk::ask {
namespace {

bool is_asked_term(std::string_view w) { return !is_stop_word(w) && !is_list_noun(w); }

// The words the model says an abbreviation stands for ("fos": factor, safety), or none.
const std::vector<std::string>* abbreviation_of(const ModelWords& words, std::string_view written) {
  for (const Abbreviation& a : words.abbreviations)
    if (a.written == written) return &a.words;
  return nullptr;
}
std::vector<std::string> read_asked_terms(const ModelWords& words, const std::vector<Token>& tokens) {
  std::vector<std::string> out;
  for (const std::string& a : asked_words(words, tokens)) {
    if (const std::vector<std::string>* full = abbreviation_of(words, a)) {  // "What is the FoS?"
      for (const std::string& w : *full)
        if (std::string f = fold_word(w); is_asked_term(f)) out.push_back(std::move(f));
      continue;
    }
    std::string f = fold_word(a);
    if (is_asked_term(f)) out.push_back(std::move(f));
    if (a.find('-') == std::string::npos) continue;
    for (std::string_view piece : pieces_of(a, '-'))
      if (std::string p = fold_word(piece); is_asked_term(p)) out.push_back(std::move(p));
  }
  return out;
}

}  // namespace

std::vector<std::string> asked_terms(const ModelWords& words, const std::vector<Token>& tokens) {
  return kept_for_question<std::vector<std::string>>(&words, tokens, [&] { return read_asked_terms(words, tokens); });
}


// Whether the word is the key, or the key with a unit prefix.
bool is_quantity_word(std::string_view word, std::string_view key) {
  if (same_word(word, key)) return true;
  if (word.size() <= key.size() || !same_word(word.substr(word.size() - key.size()), key)) return false;
  return in_word_list(word.substr(0, word.size() - key.size()), UNIT_PREFIXES);
}



// Whether the set holds the word, or the word with a unit prefix.
bool holds_quantity_word(const WordSet& set, std::string_view key) {
  if (set.contains(key)) return true;
  // The sets are a result's few words: going through them once costs less than hashing the key
  // with every prefix.
  return std::ranges::any_of(set, [&](const std::string& w) { return is_quantity_word(w, key); });
}
namespace {

// `head` is the capability's name head (capability_name_head).
std::optional<std::string> by_capability_name(const Procedure& p, const std::vector<std::string>& head,
                                              std::string_view key) {
  if (head.empty() || head.back() != key || p.outputs.empty()) return std::nullopt;
  if (find_output(p, p.primary)) return p.primary;
  if (p.outputs.size() == 1) return p.outputs[0].symbol;
  return std::nullopt;
}
}  // namespace

// Whether a word is one of the head words of the capability's name.
bool names_the_capability(const std::vector<std::string>& head, std::string_view key) {
  return std::find(head.begin(), head.end(), key) != head.end();
}

bool names_the_capability(const Procedure& p, std::string_view key) {
  return names_the_capability(capability_name_head(p), key);
}

// Without a usable asked term: the words of the asked sentence against each output's short form.
std::optional<std::string> by_sentence_words(const ModelWords& model_words, const Procedure& p,
                                             const std::vector<Token>& tokens) {
  const auto [verb, end] = find_question_verb(tokens);
  WordSet words;
  for (std::size_t i = verb; i < end && i < tokens.size(); ++i) {
    if (tokens[i].kind != TokenKind::Word) continue;
    std::string w = fold_word(bare_lower(tokens[i]));
    if (is_asked_term(w)) words.insert(std::move(w));
  }
  if (p.outputs.empty()) return std::nullopt;
  std::vector<std::pair<std::size_t, const std::string*>> counts;
  for (const OutputSpec& o : p.outputs) counts.emplace_back(count_common_words(words, output_words(model_words, o, false)), &o.symbol);
  if (counts.size() == 1) return counts[0].first > 0 ? std::optional(*counts[0].second) : std::nullopt;
  std::stable_sort(counts.begin(), counts.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  if (counts[0].first > 0 && counts[0].first > counts[1].first) return *counts[0].second;
  return std::nullopt;
}
namespace {

// Whether one of the asked terms is the word in one of its forms ("largest" for "larger").
bool said_in(const ModelWords& words, const std::vector<std::string>& terms, std::string_view word) {
  if (std::find(terms.begin(), terms.end(), word) != terms.end()) return true;
  for (const std::string& form : word_forms(words, word))
    if (std::find(terms.begin(), terms.end(), form) != terms.end()) return true;
  return false;
}

// Of outputs the asked words name equally, those whose meaning says least beyond them ("natural
// frequency" is the natural frequency, not the natural circular frequency); its remarks in
// parentheses say nothing of which quantity it is.
// One whose noun is said whole comes first: "the second moment of area" is the second moment, not
// the polar one, whatever the rest of their meanings say of where each is taken.

std::vector<std::string> closest_by_words(const ModelWords& words, const Procedure& p,
                                          const std::vector<std::string>& named, const std::vector<std::string>& terms,
                                          bool plain_meaning, OutputWordSets& sets) {
  static const std::vector<std::string> kNoWords;
  const auto said = [&](const std::string& w) {
    return said_in(words, terms, w) || (plain_meaning && words.asked.unsaid_qualifiers.contains(w));
  };
  std::vector<std::string> closest;
  std::pair<bool, std::size_t> fewest{false, 0};
  for (const std::string& symbol : named) {
    const OutputSpec* out = find_output(p, symbol);
    std::pair<bool, std::size_t> beyond{false, 0};
    for (const std::string& w : out ? sets.head(*out) : kNoWords) beyond.first = beyond.first || !said(w);
    for (const std::string& w : out ? sets.unremarked_words(*out) : kNoWords) beyond.second += said(w) ? 0 : 1;
    if (closest.empty() || beyond < fewest) {
      closest = {symbol};
      fewest = beyond;
    } else if (beyond == fewest) {
      closest.push_back(symbol);
    }
  }
  return closest;
}
}  // namespace


std::vector<std::string> closest_named(const ModelWords& words, const Procedure& p, const std::vector<std::string>& named,
                                       const std::vector<std::string>& terms, OutputWordSets& sets) {
  const std::vector<std::string> closest = closest_by_words(words, p, named, terms, false, sets);
  // "the section modulus" of an elastic and a plastic one: the name alone means the elastic
  return closest.size() > 1 ? closest_by_words(words, p, closest, terms, true, sets) : closest;
}

// A point named by its letter ("at A", "end B") as a word of its own: upper case, so no folded
// word meets it. A lower-case "a" is the article; another lower-case letter is its capital.
std::optional<std::string> point_letter(const Token& t) {
  if (t.text.size() != 1 || !((t.text[0] >= 'A' && t.text[0] <= 'Z') || (t.text[0] >= 'b' && t.text[0] <= 'z')))
    return std::nullopt;
  return std::string(1, static_cast<char>(t.text[0] & ~0x20));
}

// The words a word stands for, when the model knows it as an abbreviation ("MSS": maximum shear
// stress); none for any other word.
const std::vector<std::string>* abbreviated_words(const ModelWords& words, const Token& t) {
  return t.kind == TokenKind::Word ? abbreviation_of(words, t.lower) : nullptr;
}


WordSet object_words(const Procedure& p) {
  WordSet object;
  add_index_words(object, meaning_without_remarks(p.name));
  return object;
}

std::vector<std::string> capability_name_head(const Procedure& p) { return folded_head(tokenize(p.name)); }

bool is_part_label(const std::vector<Token>& tokens, std::size_t i) {
  const Token& t = tokens[i];
  if (t.kind != TokenKind::Number || i == 0 || tokens[i - 1].kind != TokenKind::Word) return false;
  if (t.text.empty() || t.text.size() > 2 || t.text.find_first_not_of("0123456789") != std::string::npos) return false;
  const std::string before = bare_lower(tokens[i - 1]);
  if (is_stop_word(fold_word(before)) || in_word_list(before, CONNECTOR_WORDS)) return false;  // "at 90 %"
  return i + 1 >= tokens.size() || (tokens[i + 1].kind != TokenKind::Number && tokens[i + 1].text != "%");
}
namespace {

// Of outputs named equally, the one whose whole symbol is written among the asked words ("T1?"
// is the tension T1, not the tension ratio T1/T2 that also names it), when there is one.
// A symbol that is a plain word ("ranges", "damage") is told by its meaning, not by its spelling.
std::vector<std::string> narrowed_by_symbol(const std::vector<std::string>& named, const std::vector<std::string>& terms) {
  const auto plain_word = [](const std::string& symbol) {
    return symbol.size() >= 2 && std::all_of(symbol.begin(), symbol.end(), [](char c) { return c >= 'a' && c <= 'z'; });
  };
  for (const std::string& symbol : named)
    if (!plain_word(symbol) && std::find(terms.begin(), terms.end(), symbol_word(symbol)) != terms.end()) return {symbol};
  return named;
}

// The place with the label of each end a side word names: "the right support" is the support at
// B, as the outputs name it ("reaction at B").
Place with_end_labels(const PointWords& points, Place place, const std::vector<std::string>& terms) {
  std::vector<std::string> labels;
  for (const std::string& w : place.words)
    if (std::string label = end_label(points, w); !label.empty()) labels.push_back(std::move(label));
  for (const std::string& w : terms)
    if (std::string label = end_label(points, w); !label.empty()) labels.push_back(std::move(label));
  place.words.insert(labels.begin(), labels.end());
  return place;
}
}  // namespace

// Outputs named equally, told apart by their symbol written whole, then by where the question
// says the result is.
// "the hoop stress at the outside": the result on the side said that the asked words name as
// closely as the closest one ("hoop stress at r"), not one they name less ("at the bore" of a
// radial stress).
std::vector<std::string> on_the_side_said_as_closely(const ModelWords& words, const Procedure& p,
                                                     std::vector<std::string> named,
                                                     const std::vector<std::string>& terms, const WordSet& said,
                                                     OutputWordSets& sets) {
  const std::vector<std::string> closest = closest_named(words, p, named, terms, sets);
  if (closest.empty()) return named;
  const WordSet no_words;
  const auto words_held = [&](const std::string& symbol) {
    const OutputSpec* out = find_output(p, symbol);
    const WordSet& meaning = out ? sets.meaning_words(*out) : no_words;
    WordSet held;
    for (const std::string& w : said)
      if (has_word_form(words, meaning, w)) held.insert(w);
    return held;
  };
  const WordSet closest_held = words_held(closest.front());
  std::vector<std::string> as_close = named;
  std::erase_if(as_close, [&](const std::string& symbol) {
    const WordSet held = words_held(symbol);
    return std::ranges::any_of(closest_held, [&](const std::string& w) { return !held.contains(w); });
  });
  std::vector<std::string> sided = on_the_side_said(words.measures, p, as_close, said);
  return sided.size() < as_close.size() ? sided : named;
}

namespace {

// Whether an output's meaning gives it for each part of a member ("normal stress of each segment").
bool given_for_each_part(const SegmentWords& segments, const OutputSpec& out) {
  const std::vector<Token> t = tokenize(out.meaning);
  for (std::size_t k = 1; k < t.size(); ++k)
    if (in_word_list(t[k - 1].lower, ALL_OF_WORDS) && is_part_noun(segments, t[k])) return true;
  return false;
}

// "the stress in segment 2": of results named alike, those given for each part, where the place
// names one part ("part 2") and some are.
std::vector<std::string> of_each_part_where_one_is_asked(const ModelWords& words, const Procedure& p,
                                                         std::vector<std::string> named, const Place& place) {
  if (named.size() < 2 || !place.words.contains(words.segments.meaning_noun)) return named;
  const auto for_each = [&](const std::string& symbol) {
    const OutputSpec* out = find_output(p, symbol);
    return out && given_for_each_part(words.segments, *out);
  };
  if (std::ranges::any_of(named, for_each)) std::erase_if(named, [&](const std::string& s) { return !for_each(s); });
  return named;
}

}  // namespace

std::vector<std::string> told_apart(const ModelWords& words, const Procedure& p, std::vector<std::string> named,
                                    const std::vector<std::string>& terms, const Place& place, OutputWordSets& sets) {
  if (named.size() < 2) return named;
  named = narrowed_by_symbol(named, terms);
  if (!place.words.empty()) {  // "at the surface"
    WordSet said = place.words;
    said.insert(terms.begin(), terms.end());
    named = outside_unless_side_said(words.measures, p, std::move(named), said);
    named = on_the_side_said_as_closely(words, p, std::move(named), terms, said, sets);
  }
  named = narrowed_by_place(words, p, std::move(named), with_end_labels(words.points, place, terms), sets);
  return of_each_part_where_one_is_asked(words, p, std::move(named), place);
}

// The start and end of the words that name the asked quantity.
std::pair<std::size_t, std::size_t> asked_span(const std::vector<Token>& tokens) {
  const auto [verb, end] = find_question_verb(tokens);
  return {question_verb_at(tokens, verb) ? verb + 1 : verb, end};
}

// Whether the asked noun is written in the plural ("the reactions"): it asks for all the outputs
// it names.
bool asked_in_plural(const ModelWords& model_words, const std::vector<Token>& tokens) {
  const std::vector<std::string> words = asked_words(model_words, tokens);
  for (auto it = words.rbegin(); it != words.rend(); ++it) {
    if (text::count_chars(*it) < 2) continue;
    // "how many hours": a unit counted is plural whatever is asked
    if (unit_symbol_named(*it).has_value()) return false;
    return fold_word(*it) != *it;
  }
  return false;
}

// The key term: the only asked term, else the last one of at least two characters.
const std::string* key_term(const std::vector<std::string>& terms) {
  if (terms.size() == 1) return &terms[0];
  for (auto it = terms.rbegin(); it != terms.rend(); ++it)
    if (text::count_chars(*it) >= 2) return &*it;
  return nullptr;
}
namespace {

// The words of each output of a capability (output_words with its symbol's pieces) and the noun
// each is named by, as the index holds them; for a capability the index does not hold, read here
// once per reading of the asked words and only for the outputs looked at.

// Whether the output's words say the opposite of an asked word ("tensile" of "compressive").
bool says_opposite(const ModelWords& words, const WordSet& output, const std::vector<std::string>& terms) {
  for (const std::string& t : terms)
    if (const auto it = words.asked.opposites.find(t); it != words.asked.opposites.end())
      for (const std::string& opposite : it->second)
        if (output.contains(opposite) && !output.contains(t)) return true;
  return false;
}
}  // namespace

// The outputs named by the key term that hold the most asked terms, in output order.
std::vector<std::string> best_named_outputs(const ModelWords& words, const Procedure& p,
                                            const std::vector<std::string>& terms, const std::string& key,
                                            OutputWordSets& sets) {
  std::vector<const OutputSpec*> candidates;
  for (const OutputSpec& o : p.outputs)
    if (sets.names(o, key)) candidates.push_back(&o);
  if (candidates.empty())
    for (const OutputSpec& o : p.outputs) candidates.push_back(&o);

  // each term's forms ("largest": "larger", ...), read for the first output the key names
  std::vector<std::vector<std::string>> forms;
  std::size_t best = 0;
  std::vector<std::string> answer;
  for (const OutputSpec* o : candidates) {
    const WordSet& set = sets.of(*o);
    if (!holds_quantity_word(set, key) || says_opposite(words, set, terms)) continue;
    if (forms.size() != terms.size())
      for (const std::string& t : terms) forms.push_back(asked_forms(words, t));
    std::size_t count = 0;
    for (const std::vector<std::string>& f : forms)
      count += std::any_of(f.begin(), f.end(), [&](const std::string& w) { return holds_quantity_word(set, w); }) ? 1 : 0;
    if (answer.empty() || count > best) {
      best = count;
      answer = {o->symbol};
    } else if (count == best) {
      answer.push_back(o->symbol);
    }
  }
  return answer;
}

// The results a word stands in for ("sag": deflection), none for most words.
const std::vector<std::string>* stand_ins_of(const ModelWords& words, std::string_view term) {
  const auto it = words.asked.stand_ins.find(term);
  return it == words.asked.stand_ins.end() ? nullptr : &it->second;
}
namespace {

// The nouns a measure word asked for stands in for ("how high": the height), none for most words.
const std::vector<std::string>* measure_nouns_of(const ModelWords& words, std::string_view term) {
  const auto it = words.measures.nouns_of.find(term);
  return it == words.measures.nouns_of.end() ? nullptr : &it->second;
}


// The folded words of the tokens [from, to), cut at hyphens, stop words left out.
std::vector<std::string> asked_words_between(const std::vector<Token>& tokens, std::size_t from, std::size_t to) {
  std::vector<std::string> out;
  for (std::size_t i = from; i < to && i < tokens.size(); ++i)
    if (tokens[i].kind == TokenKind::Word)
      for (std::string_view piece : pieces_of(tokens[i].lower, '-'))
        if (std::string w = fold_word(without_apostrophes(piece)); !is_stop_word(w)) out.push_back(std::move(w));
  return out;
}

// The folded words of the asked clause after its head, stop words left out ("what load does the
// prop carry": prop, carry).
std::vector<std::string> words_after_head(const ModelWords& words, const std::vector<Token>& tokens, std::size_t from,
                                          std::size_t end) {
  return asked_words_between(tokens, head_end(words, tokens, from, end), end);
}

// The same from the end of the head, up to the first value, mark or word that goes on to describe
// the object ("where", "with", ...): the words said of the asked result itself ("does the tight
// side carry").
std::vector<std::string> words_said_after(const std::vector<Token>& tokens, std::size_t head, std::size_t end) {
  return asked_words_between(tokens, head, said_of_result_end(tokens, head, end, PLACE_ENDS));
}
}  // namespace

// Without an asked term ("where is the maximum deflection"), the words of the asked clause after
// its head and, last, the first result a head word stands in for that names an output (the
// position), as the asked terms; none when no such result names one.
std::vector<std::string> stand_in_terms(const ModelWords& words, const Procedure& p, const std::vector<Token>& tokens,
                                        std::size_t from, std::size_t end, OutputWordSets& sets) {
  for (const std::string& w : read_noun_phrase(tokens, from, end, words.lead_fillers).head)
    if (const std::vector<std::string>* results = stand_ins_of(words, fold_word(w)))
      for (const std::string& result : *results) {
        std::vector<std::string> terms = words_after_head(words, tokens, from, end);
        terms.push_back(result);
        if (!best_named_outputs(words, p, terms, result, sets).empty()) return terms;
      }
  return {};
}
namespace {

// How many of the words held by the output, each in one of its forms.
std::size_t held_count(const WordSet& set, const std::vector<std::vector<std::string>>& forms) {
  std::size_t n = 0;
  for (const std::vector<std::string>& f : forms)
    n += std::any_of(f.begin(), f.end(), [&](const std::string& w) { return holds_quantity_word(set, w); }) ? 1 : 0;
  return n;
}

// The outputs the key names by their noun, unless the other words of the asked clause (its other
// terms, its place, the words after its head) are held more by a result the key names otherwise:
// by its words or its symbol ("the axial stress": the uniform axial part, sigma_axial), or by the
// name of its kind ("what force does the tight side carry": the tight-side tension).
std::vector<std::string> told_by_other_words(const ModelWords& words, const Procedure& p, const NamedOutputs& named,
                                             const std::string& key, const std::vector<std::string>& after_head,
                                             OutputWordSets& sets) {
  std::vector<const OutputSpec*> wider;
  for (const OutputSpec& o : p.outputs)
    if (!sets.names(o, key) && (o.kind == key || holds_quantity_word(sets.of(o), key))) wider.push_back(&o);
  if (wider.empty()) return named.outputs;
  const WordSet& object = sets.object();  // "in a solid shaft"
  std::vector<std::vector<std::string>> forms;
  const auto add = [&](const std::string& w) {
    if (w != key && text::count_chars(w) >= 2 && !has_word_form(words, object, w))
      forms.push_back(asked_forms(words, w));
  };
  for (const std::string& w : named.terms)
    if (w != key) forms.push_back(asked_forms(words, w));
  std::for_each(named.place.in_order.begin(), named.place.in_order.end(), add);
  std::for_each(after_head.begin(), after_head.end(), add);
  // a remark on a meaning ("(0 when the circle is a point)") says nothing of which result it is
  std::size_t by_noun = 0;
  for (const std::string& symbol : named.outputs)
    if (const OutputSpec* o = find_output(p, symbol)) by_noun = std::max(by_noun, held_count(sets.described(*o), forms));
  std::size_t best = by_noun;
  std::vector<std::string> told;
  for (const OutputSpec* o : wider) {
    const std::size_t n = held_count(sets.described(*o), forms);
    if (n > best) told.clear(), best = n;
    if (n == best && n > by_noun) told.push_back(o->symbol);
  }
  return told.empty() ? named.outputs : told;
}

// "What tightening torque gives each bolt its share as preload?": the words right after "what" or
// "which", up to the first that names no result, are the asked result; the words after them say
// what it does. None when those words name no result of the capability.
std::optional<std::vector<std::string>> named_right_after_what(const ModelWords& words, const Procedure& p,
                                                               const std::vector<Token>& tokens, std::size_t from,
                                                               std::size_t end, OutputWordSets& sets) {
  if (from == 0 || from >= tokens.size() || (tokens[from - 1].lower != "what" && tokens[from - 1].lower != "which"))
    return std::nullopt;
  std::vector<std::string> run;
  std::optional<std::string> key;
  for (std::size_t i = from; i < end && i < tokens.size() && tokens[i].kind == TokenKind::Word; ++i) {
    const std::string w = fold_word(bare_lower(tokens[i]));
    if (is_stop_word(w)) break;
    const bool names = std::ranges::any_of(p.outputs, [&](const OutputSpec& o) { return sets.names(o, w); });
    const bool said = std::ranges::any_of(p.outputs, [&](const OutputSpec& o) { return sets.of(o).contains(w); });
    if (!names && !said) break;
    run.push_back(w);
    if (names) key = w;
  }
  // only a result a main verb follows ("what torque gives ..."): after "does" or "is" the words go on
  // to say which result ("what force does the tight side carry"), as does a word that stands in for others
  const std::size_t after = from + run.size();
  if (!key || after >= end || in_word_list(tokens[after].lower, AUXILIARY_VERBS) || stand_ins_of(words, *key))
    return std::nullopt;
  std::vector<std::string> named = best_named_outputs(words, p, run, *key, sets);
  if (named.empty()) return std::nullopt;
  return named;
}
}  // namespace

// The outputs the asked words name. The key term names them; when it names none, a result it
// stands in for ("the midspan sag": deflection); else an earlier asked word, or a result it stands
// in for ("the restraining moment develops": moment); else a word of the clause after the asked
// words that stands in for a result ("what load does the prop carry": reaction), whose words then
// say where the result is.
namespace {

// "how much does the bolt stretch": the words between the auxiliary and the verb that asks, which
// name what the asked result is of.
WordSet subject_of_asking_verb(const ModelWords& words, const std::vector<Token>& tokens, std::size_t from,
                               std::size_t head) {
  std::vector<std::string> head_words;
  for (std::size_t i = from; i < std::min(head, tokens.size()); ++i)
    if (tokens[i].kind == TokenKind::Word) head_words.push_back(tokens[i].lower);
  WordSet subject;
  // "is" opens a noun ("what is the deflection halfway along"); "does" a verb at the end
  if (std::ranges::none_of(head_words, [](const std::string& w) { return in_word_list(w, DO_VERBS); })) return subject;
  if (const std::optional<AskedByVerb> by_verb = asked_by_verb(words, head_words))
    for (const Token& t : tokenize(by_verb->of))
      if (t.kind == TokenKind::Word) subject.insert(fold_word(bare_lower(t)));
  return subject;
}

// Where the head of the asked words ends, and the place said after it.
struct HeadAndPlace {
  std::size_t head;
  Place place;
};

// The same asked words are read for every capability fitted: kept for the question.
HeadAndPlace head_and_place(const ModelWords& words, const std::vector<Token>& tokens, std::size_t from, std::size_t end) {
  return kept_for_question<HeadAndPlace>(&words, tokens, {from, end}, [&] {
    const std::size_t head = head_end(words, tokens, from, end);
    return HeadAndPlace{head, asked_place_after_head(words, tokens, from, head, end)};
  });
}

}  // namespace

NamedOutputs name_outputs(const ModelWords& words, const Procedure& p, const std::vector<Token>& tokens, std::size_t from,
                   std::size_t end, const std::vector<std::string>& terms, OutputWordSets& sets) {
  HeadAndPlace read = head_and_place(words, tokens, from, end);
  const std::size_t head = read.head;
  NamedOutputs out{{}, terms, std::move(read.place)};
  const std::string* key = key_term(terms);
  if (!key) return out;
  if (auto named = named_right_after_what(words, p, tokens, from, end, sets)) {
    out.outputs = std::move(*named);
    return out;
  }
  out.outputs = best_named_outputs(words, p, terms, *key, sets);
  // "what load does support B carry": a word of where a result is ("the deflection under the load")
  // does not ask for it; the words after the asked ones may still stand in for one
  const bool verb_after = head < end && head < tokens.size() && in_word_list(tokens[head].lower, AUXILIARY_VERBS);
  const bool by_place_only = verb_after && !out.outputs.empty() && std::ranges::all_of(out.outputs, [&](const std::string& symbol) {
    const OutputSpec* o = find_output(p, symbol);
    return o && sets.names_by_its_place_only(*o, *key);
  });
  if (by_place_only) out.outputs.clear();
  if (!out.outputs.empty()) {
    out.outputs = told_by_other_words(words, p, out, *key, words_said_after(tokens, head, end), sets);
    return out;
  }
  if (auto primary = by_capability_name(p, sets.name_head(), *key)) {
    out.outputs = {std::move(*primary)};
    return out;
  }
  // The words after the asked head tell apart the results a stand-in names alike ("at what
  // distance from A is the deflection greatest": the position of the largest deflection).
  const std::vector<std::string> after_head = asked_words_between(tokens, head, end);
  const auto by_results = [&](std::vector<std::string> with, std::size_t at, const std::vector<std::string>* results) {
    if (results)
      for (const std::string& result : *results) {
        with[at] = result;
        std::vector<std::string> named = best_named_outputs(words, p, with, result, sets);
        if (named.empty()) continue;
        if (named.size() > 1) {
          std::vector<std::string> told = with;
          told.insert(told.end(), after_head.begin(), after_head.end());
          if (std::vector<std::string> fewer = best_named_outputs(words, p, told, result, sets);
              !fewer.empty() && fewer.size() < named.size()) {
            named = std::move(fewer);
            with = std::move(told);
          }
        }
        out.outputs = std::move(named);
        out.terms = std::move(with);
        return true;
      }
    return false;
  };
  const auto by_stand_in = [&](std::vector<std::string> with, std::size_t at, std::string_view word) {
    return by_results(std::move(with), at, stand_ins_of(words, word));
  };
  const std::size_t k = static_cast<std::size_t>(key - terms.data());
  if (by_stand_in(terms, k, *key) || by_results(terms, k, measure_nouns_of(words, *key))) return out;
  // "how much does the bolt stretch": the words before the verb say what it is of, not what is asked
  const WordSet subject = subject_of_asking_verb(words, tokens, from, head);
  for (std::size_t i = k; i-- > 0;) {
    if (text::count_chars(terms[i]) < 2 || subject.contains(terms[i])) continue;
    if (std::vector<std::string> named = best_named_outputs(words, p, terms, terms[i], sets); !named.empty()) {
      out.outputs = std::move(named);
      return out;
    }
    if (by_stand_in(terms, i, terms[i])) return out;
  }
  const std::vector<std::string>& after = after_head;
  for (const std::string& w : after) {
    std::vector<std::string> with = terms;
    with.push_back(w);
    if (!by_stand_in(with, with.size() - 1, w)) continue;
    for (const std::string& a : after) {
      out.place.words.insert(a);
      out.place.in_order.push_back(a);
    }
    return out;
  }
  return out;
}


std::vector<std::string> asked_forms(const ModelWords& words, std::string_view term) {
  std::vector<std::string> forms = word_forms(words, term);
  if (const std::vector<std::string>* results = stand_ins_of(words, term))
    forms.insert(forms.end(), results->begin(), results->end());
  return forms;
}

bool names_the_end_of(const ModelWords& words, const OutputSpec& out, std::string_view word) {
  const std::string label = end_label(words.points, word);
  return !label.empty() && output_place_words(words, out).contains(label);
}
namespace {


// The folded words of the question that label no stated value: the runs of words that stand
// before anything but a number or an "=" ("By the maximum shear stress theory, ..."), with the
// results' words their words stand in for.
WordSet words_of_no_value(const ModelWords& words, const std::vector<Token>& question) {
  WordSet out;
  std::vector<std::string> run;
  // "a 12 kN load 1.5 m from the left end", "a 300 mm outer radius": words right after a value are
  // that value's
  bool after_a_value = false;
  const auto end_run = [&](bool labels_a_value) {
    if (!labels_a_value && !after_a_value) out.insert(run.begin(), run.end());
    run.clear();
    after_a_value = false;
  };
  // "theta = [0, 90, 225] deg": a unit written apart from its value is the value's too
  const auto right_after_a_value = [&](std::size_t i) {
    for (std::size_t k = i; k-- > 0 && i - k <= 3;)
      if (question[k].kind == TokenKind::Number) {
        const auto unit = read_unit_after(question, k);
        return k + 1 + (unit ? unit->tokens : 0) == i || (unit && k + 1 == i);
      }
    return false;
  };
  // "250 N at 210 deg (angles from +x, counterclockwise)": a remark in brackets right after a value
  // says how the values are given
  bool in_remark = false;
  for (std::size_t i = 0; i < question.size(); ++i) {
    const Token& t = question[i];
    if (t.text == "(" && i > 0 && question[i - 1].kind == TokenKind::Number) in_remark = true;
    if (in_remark) {
      in_remark = t.text != ")";
      continue;
    }
    if (t.kind == TokenKind::Word) {
      if (run.empty() && right_after_a_value(i)) after_a_value = true;
      if (const std::vector<std::string>* full = abbreviated_words(words, t))  // "by MSS"
        for (const std::string& w : *full) run.push_back(fold_word(w));
      for (std::string_view piece : pieces_of(t.lower, '-')) {
        std::string w = fold_word(without_apostrophes(piece));
        // "lets the load down": a short word may stand in for a result's word
        if (const std::vector<std::string>* results = stand_ins_of(words, w))
          run.insert(run.end(), results->begin(), results->end());
        if (!is_stop_word(w)) run.push_back(std::move(w));
      }
      continue;
    }
    end_run(t.kind == TokenKind::Number || t.text == "=");
  }
  end_run(false);
  return out;
}
}  // namespace

// Of outputs the asked words name alike, the one whose own words (those the others' meanings lack)
// the question says most, outside the words of its values ("by the maximum shear stress theory,
// what is the factor of safety": the safety factor by maximum shear); all of them when that tells
// none apart.
std::vector<std::string> narrowed_by_question(const ModelWords& words, const Procedure& p,
                                              const std::vector<std::string>& named, const std::vector<std::string>& terms,
                                              const std::vector<Token>& question, OutputWordSets& sets) {
  static const WordSet kNoWords;
  std::vector<const WordSet*> meanings;
  for (const std::string& symbol : named) {
    const OutputSpec* out = find_output(p, symbol);
    meanings.push_back(out ? &sets.of(*out) : &kNoWords);  // "Tresca": n_tresca
  }
  WordSet said = words_of_no_value(words, question);
  // "brittle" of a brittle material's safety factors; a result's symbol names it all the same
  // ("Tresca" of n_tresca, though the capability's name says it too)
  const WordSet& object = sets.object();
  WordSet symbols;
  for (const std::string& symbol : named) add_symbol_pieces(symbols, symbol);
  std::erase_if(said, [&](const std::string& w) { return has_word_form(words, object, w) && !symbols.contains(w); });
  for (const std::string& t : terms)
    for (const std::string& form : asked_forms(words, t)) said.erase(form);  // the asked words named them alike
  std::vector<std::size_t> counts;
  for (std::size_t i = 0; i < named.size(); ++i) {
    std::size_t n = 0;
    for (const std::string& w : *meanings[i]) {
      const bool shared = std::all_of(meanings.begin(), meanings.end(), [&](const WordSet* m) { return m->contains(w); });
      if (!shared && text::count_chars(w) >= 3 && has_word_form(words, said, w)) ++n;
    }
    counts.push_back(n);
  }
  const auto most = std::max_element(counts.begin(), counts.end());
  if (*most == 0 || std::count(counts.begin(), counts.end(), *most) > 1) return named;
  return {named[static_cast<std::size_t>(most - counts.begin())]};
}
namespace {



bool holds_one_of(const WordSet& words, const WordSet& side) {
  return std::ranges::any_of(side, [&](const std::string& w) { return words.contains(w); });
}
}  // namespace


bool says_a_side(const MeasureWords& m, const WordSet& words) {
  return holds_one_of(words, m.inner) || holds_one_of(words, m.outer);
}

int one_side_named(const MeasureWords& m, const WordSet& words) {
  const bool inner = holds_one_of(words, m.inner), outer = holds_one_of(words, m.outer);
  return inner == outer ? 0 : outer ? 1 : -1;
}

int output_side(const MeasureWords& m, const OutputSpec& out) { return output_side(m, index_words(out.meaning)); }

int output_side(const MeasureWords& m, const std::vector<std::string>& meaning_words) {
  const WordSet meaning = word_set(meaning_words);
  return holds_one_of(meaning, m.inner) ? -1 : holds_one_of(meaning, m.outer) ? 1 : 0;
}

std::vector<std::string> on_the_side_said(const MeasureWords& m, const Procedure& p, std::vector<std::string> named,
                                          const WordSet& said) {
  const int side = one_side_named(m, said);
  if (named.size() < 2 || side == 0) return named;
  const auto on_side = [&](const std::string& symbol) {
    const OutputSpec* out = find_output(p, symbol);
    return out && output_side(m, *out) == side;
  };
  if (std::ranges::any_of(named, on_side)) std::erase_if(named, [&](const std::string& s) { return !on_side(s); });
  return named;
}

std::vector<std::string> outside_unless_side_said(const MeasureWords& m, const Procedure& p,
                                                  std::vector<std::string> named, const WordSet& said) {
  if (named.size() < 2) return named;
  const auto side_of = [&](const std::string& symbol) {
    const OutputSpec* out = find_output(p, symbol);
    return out ? output_side(m, *out) : 0;
  };
  // "at the outside", "on the inside surface": the side said, whichever word says it; results on
  // the other side are left out
  if (const int side = one_side_named(m, said); side != 0) {
    std::erase_if(named, [&](const std::string& s) { return side_of(s) == -side; });
    return named;
  }
  if (says_a_side(m, said)) return named;
  if (std::ranges::none_of(named, [&](const std::string& s) { return side_of(s) > 0; })) return named;
  std::erase_if(named, [&](const std::string& s) { return side_of(s) < 0; });
  return named;
}

}  // namespace mk::ask
