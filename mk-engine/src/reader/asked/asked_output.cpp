#include "asked/asked_output.h"

#include <algorithm>
#include <array>
#include <utility>

#include "ask/reader_english.h"
#include "asked/asked_clause.h"
#include "asked/directions.h"
#include "placement/positions.h"
#include "placement/segments.h"
#include "text/utf8.h"
#include "words/reader_words.h"
#include "words/words.h"

namespace mk::ask {
namespace {

bool is_asked_term(std::string_view w) { return !is_stop_word(w) && !is_list_noun(w); }

// The words the model says an abbreviation stands for ("fos": factor, safety), or none.
const std::vector<std::string>* abbreviation_of(const ModelWords& words, std::string_view written) {
  for (const Abbreviation& a : words.abbreviations)
    if (a.written == written) return &a.words;
  return nullptr;
}

std::vector<std::string> asked_terms(const ModelWords& words, const std::vector<Token>& tokens) {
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
    for (std::string_view piece : split_pieces(a, '-'))
      if (std::string p = fold_word(piece); is_asked_term(p)) out.push_back(std::move(p));
  }
  return out;
}

// Whether the word is the key, or the key with a unit prefix.
bool is_quantity_word(std::string_view word, std::string_view key) {
  if (word == key) return true;
  for (std::string_view prefix : UNIT_PREFIXES)
    if (word.size() == prefix.size() + key.size() && word.starts_with(prefix) && word.ends_with(key)) return true;
  return false;
}

// Whether the set holds the word, or the word with a unit prefix.
bool holds_quantity_word(const WordSet& set, std::string_view key) {
  if (set.contains(key)) return true;
  // The sets are a result's few words: going through them once costs less than hashing the key
  // with every prefix.
  return std::ranges::any_of(set, [&](const std::string& w) { return is_quantity_word(w, key); });
}

// `head` is the capability's name head (capability_name_head).
std::optional<std::string> by_capability_name(const Procedure& p, const std::vector<std::string>& head,
                                              std::string_view key) {
  if (head.empty() || head.back() != key || p.outputs.empty()) return std::nullopt;
  if (find_output(p, p.primary)) return p.primary;
  if (p.outputs.size() == 1) return p.outputs[0].symbol;
  return std::nullopt;
}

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
namespace {

std::vector<std::string> closest_by_words(const ModelWords& words, const Procedure& p,
                                          const std::vector<std::string>& named, const std::vector<std::string>& terms,
                                          bool plain_meaning) {
  const auto said = [&](const std::string& w) {
    return said_in(words, terms, w) || (plain_meaning && words.asked.unsaid_qualifiers.contains(w));
  };
  std::vector<std::string> closest;
  std::pair<bool, std::size_t> fewest{false, 0};
  for (const std::string& symbol : named) {
    const OutputSpec* out = find_output(p, symbol);
    const std::vector<Token> tokens = meaning_tokens(out ? out->meaning : std::string());
    std::pair<bool, std::size_t> beyond{false, 0};
    for (const std::string& w : folded_head(tokens)) beyond.first = beyond.first || !said(w);
    for (const std::string& w : index_words(meaning_without_remarks(out ? out->meaning : std::string())))
      beyond.second += said(w) ? 0 : 1;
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
                                       const std::vector<std::string>& terms) {
  const std::vector<std::string> closest = closest_by_words(words, p, named, terms, false);
  // "the section modulus" of an elastic and a plastic one: the name alone means the elastic
  return closest.size() > 1 ? closest_by_words(words, p, closest, terms, true) : closest;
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

}  // namespace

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

// Where the question says the asked result is: the words after its noun ("at the left support",
// "at A", "at the outer surface"), as a set and in their order.
struct Place {
  WordSet words;
  // folded, without stop words or point letters; an empty entry where such words stood between
  // two kept ones ("section of diameter"), so only words written together qualify each other
  std::vector<std::string> in_order;
  void add(std::string word, bool after_gap) {
    if (after_gap && !in_order.empty() && !in_order.back().empty()) in_order.emplace_back();
    words.insert(word);
    in_order.push_back(std::move(word));
  }
};

// The words of a place from its opener ("at", "on", ...) up to the first value or the words that
// describe the object; point letters go in upper case into the set alone.
// A question's place may name a result by the model's abbreviation; a meaning's (no `words`) does not.
void read_place(const ModelWords* words, const std::vector<Token>& tokens, std::size_t i, std::size_t end,
                Place& place) {
  bool gap = false;
  for (; i < end && i < tokens.size(); ++i) {
    const Token& t = tokens[i];
    // "the right part", "segment 2": the part as a result's meaning names it, "part 2"
    if (const PartNamed named = words ? part_named_at(words->segments, tokens, i) : PartNamed{};
        named.part != 0 && !words->segments.meaning_noun.empty()) {
      place.add(words->segments.meaning_noun, gap);
      place.add(std::to_string(named.part), false);
      gap = false;
      i += named.length - 1;
      continue;
    }
    if (is_part_label(tokens, i)) {  // "part 1"
      place.add(t.text, gap);
      gap = false;
      continue;
    }
    if (t.kind == TokenKind::Number || t.kind == TokenKind::List || t.text == "=") break;
    if (t.kind != TokenKind::Word) {
      if (t.text == "," || t.text == ";") break;
      gap = true;
      continue;
    }
    if (in_word_list(bare_lower(t), PLACE_ENDS)) break;
    if (const std::vector<std::string>* full = words ? abbreviated_words(*words, t) : nullptr) {  // "MSS theory"
      for (const std::string& w : *full) place.add(fold_word(w), std::exchange(gap, false));
      continue;
    }
    if (auto letter = point_letter(t)) {
      place.words.insert(std::move(*letter));
      gap = true;
      continue;
    }
    const std::string lower = bare_lower(t);
    for (std::string_view piece : split_pieces(lower, '-')) {
      std::string w = fold_word(piece);
      if (is_stop_word(w)) {
        gap = true;
        continue;
      }
      place.add(std::move(w), gap);
      gap = false;
    }
  }
}

// The position after the head words of the phrase read from `from` (the asked noun and its
// qualifiers).
std::size_t head_end(const ModelWords& words, const std::vector<Token>& tokens, std::size_t from, std::size_t end) {
  const NounPhrase np = read_noun_phrase(tokens, from, end, words.lead_fillers);
  std::size_t i = from;
  for (std::size_t seen = 0; i < end && i < tokens.size() && seen < np.head.size(); ++i)
    if (tokens[i].kind == TokenKind::Word && !is_lead_filler(words, bare_lower(tokens[i]))) ++seen;
  return i;
}

// The place said after the asked noun, if the noun is followed by a place opener.
Place asked_place(const ModelWords& words, const std::vector<Token>& tokens, std::size_t from, std::size_t end) {
  const std::size_t i = head_end(words, tokens, from, end);
  Place place;
  if (i < end && i < tokens.size() && tokens[i].kind == TokenKind::Word && in_word_list(tokens[i].lower, PLACE_OPENERS))
    read_place(&words, tokens, i + 1, end, place);
  return place;
}

}  // namespace

std::vector<std::string> meaning_place(const OutputSpec& out) {
  const std::vector<Token> tokens = meaning_tokens(out.meaning);
  for (std::size_t i = 0; i < tokens.size(); ++i)
    if (tokens[i].kind == TokenKind::Word && in_word_list(tokens[i].lower, PLACE_OPENERS)) {
      Place place;
      read_place(nullptr, tokens, i + 1, tokens.size(), place);
      return place.in_order;
    }
  return {};
}

namespace {

// Whether two places name the same thing told apart by another word before it: "the inner
// surface" is not "the outer surface", "the right support" not "the left support". A word the
// output's place writes further before it still agrees ("the horizontal axis" is "the horizontal
// centroidal axis").
bool places_differ(const std::vector<std::string>& asked, const std::vector<std::string>& own) {
  for (std::size_t i = 1; i < asked.size(); ++i)
    for (std::size_t j = 1; j < own.size(); ++j) {
      if (own[j].empty() || own[j] != asked[i] || own[j - 1].empty() || asked[i - 1].empty()) continue;
      const auto before = own.begin() + static_cast<std::ptrdiff_t>(j);
      if (std::find(own.begin(), before, asked[i - 1]) == before) return true;
    }
  return false;
}

bool is_ascii_alnum(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

}  // namespace

// The words of an output's meaning and the letters of the points it names ("support A", "at r").
WordSet output_place_words(const ModelWords& model_words, const OutputSpec& out) {
  WordSet words = output_words(model_words, out, false);
  const std::string& m = out.meaning;
  for (std::size_t i = 0; i < m.size(); ++i) {
    const bool alone = (i == 0 || !is_ascii_alnum(m[i - 1])) && (i + 1 == m.size() || !is_ascii_alnum(m[i + 1]));
    if (!alone || !is_ascii_alnum(m[i]) || m[i] == 'a' || (m[i] >= '0' && m[i] <= '9')) continue;
    words.insert(std::string(1, static_cast<char>(m[i] & ~0x20)));
  }
  return words;
}

WordSet place_held_words(const ModelWords& words, const OutputSpec& out) {
  WordSet held = output_place_words(words, out);
  for (const std::string& w : remark_only_words(words, out)) held.erase(w);  // "(... of a circle)"
  for (std::string& w : meaning_place(out))
    if (!w.empty()) held.insert(std::move(w));  // "part 1"
  return held;
}

namespace {

class OutputWordSets {
 public:
  OutputWordSets(const QuestionIndex& index, const Procedure& p)
      : words_(index.words),
        p_(p),
        texts_(index.texts_of(p)),
        sets_(p.outputs.size()),
        described_(p.outputs.size()),
        place_held_(p.outputs.size()),
        places_(p.outputs.size()),
        nouns_(p.outputs.size()) {}
  const WordSet& of(const OutputSpec& o) {
    if (texts_) return texts_->of(p_, o).named_by;
    std::optional<WordSet>& set = sets_[position(o)];
    if (!set) set = output_words(words_, o, true);
    return *set;
  }

  // described_words of the output's meaning without remarks.
  const WordSet& described(const OutputSpec& o) {
    if (texts_) return texts_->of(p_, o).described;
    std::optional<WordSet>& set = described_[position(o)];
    if (!set) set = described_words(meaning_without_remarks(o.meaning), o.symbol);
    return *set;
  }
  // place_held_words and meaning_place of the output.
  const WordSet& place_held(const OutputSpec& o) {
    if (texts_) return texts_->of(p_, o).place_held;
    std::optional<WordSet>& set = place_held_[position(o)];
    if (!set) set = place_held_words(words_, o);
    return *set;
  }
  const std::vector<std::string>& place(const OutputSpec& o) {
    if (texts_) return texts_->of(p_, o).place;
    std::optional<std::vector<std::string>>& place = places_[position(o)];
    if (!place) place = meaning_place(o);
    return *place;
  }
  const WordSet& object() {
    if (texts_) return texts_->object_words;
    if (!object_) object_ = object_words(p_);
    return *object_;
  }
  const std::vector<std::string>& name_head() {
    if (texts_) return texts_->name_head;
    if (!name_head_) name_head_ = capability_name_head(p_);
    return *name_head_;
  }
  bool names_capability(std::string_view key) { return names_the_capability(name_head(), key); }

  // Whether the key names the output: its noun or a piece of its symbol.
  bool names(const OutputSpec& o, std::string_view key) {
    if (texts_) {
      const OutputTexts& texts = texts_->of(p_, o);
      return (!texts.noun.empty() && is_quantity_word(texts.noun, key)) || texts.symbol_pieces.contains(key);
    }
    std::optional<std::string>& noun = nouns_[position(o)];
    if (!noun) noun = named_noun(p_, meaning_tokens(o.meaning));
    if (!noun->empty() && is_quantity_word(*noun, key)) return true;
    WordSet pieces;
    add_symbol_pieces(pieces, o.symbol);
    return pieces.contains(key);
  }

 private:
  std::size_t position(const OutputSpec& o) const { return static_cast<std::size_t>(&o - p_.outputs.data()); }
  const ModelWords& words_;
  const Procedure& p_;
  const CapabilityTexts* texts_;
  std::vector<std::optional<WordSet>> sets_, described_, place_held_;
  std::vector<std::optional<std::vector<std::string>>> places_;
  std::optional<WordSet> object_;
  std::optional<std::vector<std::string>> name_head_;
  std::vector<std::optional<std::string>> nouns_;
};

// Of outputs the asked words name equally, those whose meaning holds most of the place words,
// when that tells some apart; otherwise all of them. An output at a place the question tells apart
// from its own ("the inner surface" for the hoop stress at the outer surface) is left out first.
std::vector<std::string> narrowed_by_place(const ModelWords& words, const Procedure& p, std::vector<std::string> named,
                                           const Place& place, OutputWordSets& sets) {
  if (named.size() < 2 || place.words.empty()) return named;
  std::vector<std::string> agreeing = named;
  std::erase_if(agreeing, [&](const std::string& symbol) {
    const OutputSpec* out = find_output(p, symbol);
    return out && places_differ(place.in_order, sets.place(*out));
  });
  if (!agreeing.empty()) named = std::move(agreeing);
  // Words that name the capability's own object ("of a solid circular section") say which thing
  // the result is of, not where on it; a remark on an output may name the object too. Only when
  // no other place word tells the results apart does such a word place one ("under the load"); a
// remark never does.
  const WordSet& object = sets.object();
  static const WordSet kNoWords;
  const auto held_counts = [&](bool skip_object) {
    std::vector<std::size_t> counts;
    for (const std::string& symbol : named) {
      const OutputSpec* out = find_output(p, symbol);
      const WordSet& held = out ? sets.place_held(*out) : kNoWords;
      std::size_t n = 0;
      for (const std::string& w : place.words) {
        if (skip_object && has_word_form(words, object, w)) continue;
        const std::vector<std::string> forms = asked_forms(words, w);  // "to lift the load": raise
        n += std::any_of(forms.begin(), forms.end(), [&](const std::string& f) { return held.contains(f); }) ? 1 : 0;
      }
      counts.push_back(n);
    }
    return counts;
  };
  std::vector<std::size_t> counts = held_counts(true);
  if (*std::max_element(counts.begin(), counts.end()) == 0) counts = held_counts(false);
  const std::size_t most = *std::max_element(counts.begin(), counts.end());
  if (most == 0) return named;
  std::vector<std::string> kept;
  for (std::size_t i = 0; i < named.size(); ++i)
    if (counts[i] == most) kept.push_back(named[i]);
  return kept;
}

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

// Outputs named equally, told apart by their symbol written whole, then by where the question
// says the result is.
std::vector<std::string> told_apart(const ModelWords& words, const Procedure& p, std::vector<std::string> named,
                                    const std::vector<std::string>& terms, const Place& place, OutputWordSets& sets) {
  if (named.size() < 2) return named;
  named = narrowed_by_symbol(named, terms);
  if (!place.words.empty()) {  // "at the surface"
    WordSet said = place.words;
    said.insert(terms.begin(), terms.end());
    named = outside_unless_side_said(words.measures, p, std::move(named), said);
  }
  return narrowed_by_place(words, p, std::move(named), with_end_labels(words.points, place, terms), sets);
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
  for (auto it = words.rbegin(); it != words.rend(); ++it)
    if (text::count_chars(*it) >= 2) return fold_word(*it) != *it;
  return false;
}

// The key term: the only asked term, else the last one of at least two characters.
const std::string* key_term(const std::vector<std::string>& terms) {
  if (terms.size() == 1) return &terms[0];
  for (auto it = terms.rbegin(); it != terms.rend(); ++it)
    if (text::count_chars(*it) >= 2) return &*it;
  return nullptr;
}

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

// The outputs named by the key term that hold the most asked terms, in output order.
std::vector<std::string> best_named_outputs(const ModelWords& words, const Procedure& p,
                                            const std::vector<std::string>& terms, const std::string& key,
                                            OutputWordSets& sets) {
  std::vector<const OutputSpec*> candidates;
  for (const OutputSpec& o : p.outputs)
    if (sets.names(o, key)) candidates.push_back(&o);
  if (candidates.empty())
    for (const OutputSpec& o : p.outputs) candidates.push_back(&o);

  std::vector<std::vector<std::string>> forms;  // each term's forms ("largest": "larger", ...)
  for (const std::string& t : terms) forms.push_back(asked_forms(words, t));
  std::size_t best = 0;
  std::vector<std::string> answer;
  for (const OutputSpec* o : candidates) {
    const WordSet& set = sets.of(*o);
    if (!holds_quantity_word(set, key) || says_opposite(words, set, terms)) continue;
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

// The nouns a measure word asked for stands in for ("how high": the height), none for most words.
const std::vector<std::string>* measure_nouns_of(const ModelWords& words, std::string_view term) {
  const auto it = words.measures.nouns_of.find(term);
  return it == words.measures.nouns_of.end() ? nullptr : &it->second;
}

// The outputs the asked words name, the asked terms that name them (a stand-in replaced by the
// result word it names) and where the question says the result is.
struct NamedOutputs {
  std::vector<std::string> outputs;
  std::vector<std::string> terms;
  Place place;
};

// The folded words of the tokens [from, to), cut at hyphens, stop words left out.
std::vector<std::string> asked_words_between(const std::vector<Token>& tokens, std::size_t from, std::size_t to) {
  std::vector<std::string> out;
  for (std::size_t i = from; i < to && i < tokens.size(); ++i)
    if (tokens[i].kind == TokenKind::Word)
      for (std::string_view piece : split_pieces(tokens[i].lower, '-'))
        if (std::string w = fold_word(without_apostrophes(piece)); !is_stop_word(w)) out.push_back(std::move(w));
  return out;
}

// The folded words of the asked clause after its head, stop words left out ("what load does the
// prop carry": prop, carry).
std::vector<std::string> words_after_head(const ModelWords& words, const std::vector<Token>& tokens, std::size_t from,
                                          std::size_t end) {
  return asked_words_between(tokens, head_end(words, tokens, from, end), end);
}

// The same, up to the first value, mark or word that goes on to describe the object ("where",
// "with", ...): the words said of the asked result itself ("does the tight side carry").
std::vector<std::string> words_said_after_head(const ModelWords& words, const std::vector<Token>& tokens,
                                               std::size_t from, std::size_t end) {
  const std::size_t head = head_end(words, tokens, from, end);
  return asked_words_between(tokens, head, said_of_result_end(tokens, head, end, PLACE_ENDS));
}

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

// The outputs the asked words name. The key term names them; when it names none, a result it
// stands in for ("the midspan sag": deflection); else an earlier asked word, or a result it stands
// in for ("the restraining moment develops": moment); else a word of the clause after the asked
// words that stands in for a result ("what load does the prop carry": reaction), whose words then
// say where the result is.
NamedOutputs name_outputs(const ModelWords& words, const Procedure& p, const std::vector<Token>& tokens, std::size_t from,
                   std::size_t end, const std::vector<std::string>& terms, OutputWordSets& sets) {
  NamedOutputs out{{}, terms, asked_place(words, tokens, from, end)};
  const std::string* key = key_term(terms);
  if (!key) return out;
  if (auto named = named_right_after_what(words, p, tokens, from, end, sets)) {
    out.outputs = std::move(*named);
    return out;
  }
  out.outputs = best_named_outputs(words, p, terms, *key, sets);
  if (!out.outputs.empty()) {
    out.outputs = told_by_other_words(words, p, out, *key, words_said_after_head(words, tokens, from, end), sets);
    return out;
  }
  if (auto primary = by_capability_name(p, sets.name_head(), *key)) {
    out.outputs = {std::move(*primary)};
    return out;
  }
  // The words after the asked head tell apart the results a stand-in names alike ("at what
  // distance from A is the deflection greatest": the position of the largest deflection).
  const std::vector<std::string> after_head = words_after_head(words, tokens, from, end);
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
  for (std::size_t i = k; i-- > 0;) {
    if (text::count_chars(terms[i]) < 2) continue;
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

}  // namespace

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
  const auto end_run = [&](bool labels_a_value) {
    if (!labels_a_value) out.insert(run.begin(), run.end());
    run.clear();
  };
  for (const Token& t : question) {
    if (t.kind == TokenKind::Word) {
      if (const std::vector<std::string>* full = abbreviated_words(words, t))  // "by MSS"
        for (const std::string& w : *full) run.push_back(fold_word(w));
      for (std::string_view piece : split_pieces(t.lower, '-')) {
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

}  // namespace

namespace {

bool holds_one_of(const WordSet& words, const WordSet& side) {
  return std::ranges::any_of(side, [&](const std::string& w) { return words.contains(w); });
}

}  // namespace

bool says_a_side(const MeasureWords& m, const WordSet& words) {
  return holds_one_of(words, m.inner) || holds_one_of(words, m.outer);
}

int output_side(const MeasureWords& m, const OutputSpec& out) { return output_side(m, index_words(out.meaning)); }

int output_side(const MeasureWords& m, const std::vector<std::string>& meaning_words) {
  const WordSet meaning = word_set(meaning_words);
  return holds_one_of(meaning, m.inner) ? -1 : holds_one_of(meaning, m.outer) ? 1 : 0;
}

std::vector<std::string> outside_unless_side_said(const MeasureWords& m, const Procedure& p,
                                                  std::vector<std::string> named, const WordSet& said) {
  if (named.size() < 2 || says_a_side(m, said)) return named;
  const auto side_of = [&](const std::string& symbol) {
    const OutputSpec* out = find_output(p, symbol);
    return out ? output_side(m, *out) : 0;
  };
  if (std::ranges::none_of(named, [&](const std::string& s) { return side_of(s) > 0; })) return named;
  std::erase_if(named, [&](const std::string& s) { return side_of(s) < 0; });
  return named;
}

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
  if (named.size() > 1) named = closest_named(words, p, named, terms);
  if (named.size() > 1) named = narrowed_by_question(words, p, named, terms, question, sets);
  if (named.size() == 1) return named[0];
  // On a further tie, the main result when it is among them.
  if (std::find(named.begin(), named.end(), p.primary) != named.end()) return p.primary;
  return std::nullopt;
}

std::pair<std::size_t, std::size_t> asked_place_tokens(const ModelWords& words, const std::vector<Token>& tokens) {
  const auto [from, end] = asked_span(tokens);
  const std::size_t i = head_end(words, tokens, from, end);
  if (i < end && i < tokens.size() && tokens[i].kind == TokenKind::Word && in_word_list(tokens[i].lower, PLACE_OPENERS))
    return {i + 1, std::min(end, tokens.size())};
  return {0, 0};
}

std::vector<std::string> asked_place_words(const ModelWords& words, const std::vector<Token>& tokens) {
  const auto [from, end] = asked_span(tokens);
  return asked_place(words, tokens, from, end).in_order;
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
    if (i < end && i < tokens.size() && tokens[i].lower != "and" && tokens[i].text != ",") continue;
    std::vector<Token> part{what};
    part.insert(part.end(), tokens.begin() + static_cast<std::ptrdiff_t>(from),
                tokens.begin() + static_cast<std::ptrdiff_t>(std::min(i, tokens.size())));
    from = i + 1;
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
  const std::vector<std::string> closest = closest_named(words, p, several, terms);
  if (closest.size() == 1) return closest.front();
  const auto head_of = [&](const std::string& symbol) {
    const OutputSpec* out = find_output(p, symbol);
    return out ? folded_head(meaning_tokens(out->meaning)) : std::vector<std::string>{};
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
  OutputWordSets sets(index, p);
  const std::vector<std::string> one = narrowed_by_question(words, p, parts[0], asked_terms(words, tokens), question, sets);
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
