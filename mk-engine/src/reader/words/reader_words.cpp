#include "words/reader_words.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>

#include "words/reader_english.h"
#include "num/spelled_number.h"
#include "text/ascii.h"
#include "text/utf8.h"
#include "util/join.h"
#include "tokens/text_readers.h"
#include "units/display_units.h"
#include "words/kept_readings.h"
#include "words/words.h"

namespace mk::ask {
namespace {

constexpr std::size_t kMaxHeadWords = 8;
constexpr std::size_t kMaxComplementWords = 6;

constexpr std::array<std::string_view, 5> CLAUSE_MARKS = {":", ",", ";", ".", ")"};

bool starts_with_word(std::string_view text, std::string_view word) {
  text = text::trim(text);
  return text.starts_with(word) && (text.size() == word.size() || !text::is_alphabetic(text[word.size()]));
}

bool ends_with_word(std::string_view text, std::string_view word) {
  text = text::trim(text);
  return text.ends_with(word) &&
         (text.size() == word.size() || !text::is_alphabetic(text[text.size() - word.size() - 1]));
}

// The value a remark's "default ..." piece names ("0" of "default 0"), or empty.
std::string_view default_of(std::string_view remark) {
  for (std::string_view piece : cut_at(remark, ';'))
    if (starts_with_word(piece, "default")) return text::trim(text::trim(piece).substr(7));
  return {};
}

// Whether a part of a remark says what the default value stands for ("0 for square" beside
// "default 0"): its words describe the input left at its default, not a value to read.
bool names_the_default(std::string_view part, std::string_view value) {
  part = text::trim(part);
  return !value.empty() && part.starts_with(value) && starts_with_word(part.substr(value.size()), "for");
}

// A parenthesised remark without its pieces on what is taken when the input is not given:
// "default ...", "optional", what the input's absence stands for ("flat belt when absent") and
// what its default value stands for ("0 for square" of "0 for square, 14.5 deg for Acme;
// default 0").
std::string remark_without_default(std::string_view remark) {
  const std::string_view value = default_of(remark);
  std::string kept;
  for (std::string_view piece : cut_at(remark, ';')) {
    if (starts_with_word(piece, "default") || starts_with_word(piece, "optional") || ends_with_word(piece, "absent"))
      continue;
    std::string parts;
    for (std::string_view part : cut_at(piece, ',')) {
      if (names_the_default(part, value)) continue;
      if (!parts.empty()) parts += ',';
      parts += part;
    }
    if (text::trim(parts).empty()) continue;
    if (!kept.empty()) kept += ';';
    kept += parts;
  }
  return kept;
}

}  // namespace


bool is_lead_filler(const ModelWords& words, std::string_view word) {
  return in_word_list(word, LEAD_FILLER_WORDS) || words.lead_fillers.contains(word);
}

namespace {

// "3D", "2D": a count of dimensions written on its letter, which the tokens read as a number and a
// word, is one word of what a question asks.
std::optional<std::string> dimensions_word_at(const std::vector<Token>& tokens, std::size_t p) {
  if (p + 1 >= tokens.size() || tokens[p].kind != TokenKind::Number || tokens[p + 1].kind != TokenKind::Word)
    return std::nullopt;
  if ((tokens[p].text != "2" && tokens[p].text != "3") || tokens[p + 1].space_before || tokens[p + 1].lower != "d")
    return std::nullopt;
  return tokens[p].text + "d";
}

// The words of a remark in brackets opening at `open`, of at most `longest` words: where it
// closes, or `open` when the brackets hold anything else.
std::size_t remark_close(const std::vector<Token>& tokens, std::size_t open, std::size_t limit, std::size_t longest,
                         std::vector<std::string>* words) {
  std::size_t k = open + 1;
  for (std::size_t n = 0; n < longest && k < limit; ++n) {
    if (auto glued = dimensions_word_at(tokens, k); glued && k + 1 < limit) {
      if (words) words->push_back(*glued);
      k += 2;
    } else if (tokens[k].kind == TokenKind::Word) {
      if (words) words->push_back(tokens[k].text);
      ++k;
    } else {
      break;
    }
  }
  return k > open + 1 && k < limit && tokens[k].text == ")" ? k : open;
}

// `in_question`: the words are a question's, whose head may hold a remark ("Slider (piston)
// acceleration"); a capability's own texts keep theirs out of the head.
NounPhrase noun_phrase(const std::vector<Token>& tokens, std::size_t start, std::size_t stop,
                       const WordSet& lead_fillers, bool in_question) {
  NounPhrase np;
  const std::size_t limit = std::min(stop, tokens.size());
  std::size_t p = start;
  while (p < limit) {
    const Token& t = tokens[p];
    if (auto glued = in_question ? dimensions_word_at(tokens, p) : std::nullopt; glued && p + 1 < limit) {
      np.head.push_back(std::move(*glued));  // "3D max shear stress"
      p += 2;
      if (np.head.size() == kMaxHeadWords) break;
      continue;
    }
    if (t.kind != TokenKind::Word) {
      // "Slider (piston) acceleration": a remark of words inside the head restates it, and the head
      // goes on after it
      if (in_question && !np.head.empty() && t.text == "(") {
        constexpr std::size_t kLongestRemark = 3;
        std::vector<std::string> remark;
        const std::size_t close = remark_close(tokens, p, limit, kLongestRemark, &remark);
        if (close != p && close + 1 < limit && tokens[close + 1].kind == TokenKind::Word &&
            !in_word_list(tokens[close + 1].lower, CONNECTOR_WORDS)) {
          p = close + 1;
          continue;
        }
        // "Max shear stress (3D)?": a remark that closes the head may say which result is meant
        if (close != p) np.remark = std::move(remark);
      }

      if (!np.head.empty()) break;
      if (t.kind == TokenKind::Number || t.text == "'" || t.text == "%") {
        ++p;
        continue;
      }
      return np;
    }
    std::string w = bare_lower(t);
    if (np.head.empty() && (in_word_list(w, LEAD_FILLER_WORDS) || lead_fillers.contains(w))) {
      ++p;
      continue;
    }
    if (!np.head.empty() && in_word_list(w, CONNECTOR_WORDS)) break;
    // "Torque needed to raise it": a participle of need after the head closes it, as a connector does
    if (!np.head.empty() && in_word_list(w, NEED_PARTICIPLES)) break;
    np.head.push_back(std::move(w));
    ++p;
    if (np.head.size() == kMaxHeadWords) break;
  }
  if (p >= limit || !in_word_list(tokens[p].lower, COMPLEMENT_OPENERS)) return np;
  np.opener = tokens[p].lower;
  for (++p; p < limit && np.complement.size() < kMaxComplementWords; ++p) {
    const Token& t = tokens[p];
    if (auto glued = in_question ? dimensions_word_at(tokens, p) : std::nullopt; glued && p + 1 < limit) {
      np.complement.push_back(std::move(*glued));  // "in 3D"
      ++p;
      continue;
    }
    if (t.kind != TokenKind::Word) break;
    std::string w = bare_lower(t);
    if (in_word_list(w, COMPLEMENT_FILLER_WORDS)) continue;
    if (in_word_list(w, CONNECTOR_WORDS)) break;
    np.complement.push_back(std::move(w));
  }
  return np;
}

}  // namespace

NounPhrase read_noun_phrase(const std::vector<Token>& tokens, std::size_t start, std::size_t stop,
                            const WordSet& lead_fillers) {
  return noun_phrase(tokens, start, stop, lead_fillers, true);
}

NounPhrase read_noun_phrase(const std::vector<Token>& tokens, std::size_t start, std::size_t stop) {
  static const WordSet kNoWords;
  return noun_phrase(tokens, start, stop, kNoWords, false);
}

// Where a remark of words in parentheses that closes at `close` opens: its "(", or `close` when
// the token there closes no such remark.
std::size_t remark_opening(const std::vector<Token>& tokens, std::size_t close) {
  if (tokens[close].text != ")") return close;
  std::size_t i = close;
  while (i > 0 && (tokens[i - 1].kind == TokenKind::Word || dimensions_word_at(tokens, i - 1))) --i;
  return i > 0 && i < close && tokens[i - 1].text == "(" ? i - 1 : close;
}

// The clause of words just before a final "?", after a mark: its first token, or none.
namespace {

// Whether the tokens from `from` up to `to` are a unit alone, or "in" and a unit; a unit that
// plain numbers are shown in ("microstrain") counts.
bool only_a_unit(const std::vector<Token>& tokens, std::size_t from, std::size_t to) {
  if (from < to && tokens[from].lower == "in") ++from;
  if (from >= to) return false;
  if (from + 1 == to && tokens[from].kind == TokenKind::Word && unit_word(tokens[from].lower)) return true;
  const std::optional<UnitReading> unit = read_unit_after(tokens, from - 1);
  return unit && from + unit->tokens == to;
}

}  // namespace

std::optional<std::size_t> final_asked_clause(const std::vector<Token>& tokens) {
  std::size_t q = tokens.size();
  while (q > 0 && tokens[q - 1].kind == TokenKind::Symbol && tokens[q - 1].text != "?") --q;
  // "Maximum shear stress? Length 2 m, G = 80 GPa.": the data may follow the sentence that asks
  if (q == 0 || tokens[q - 1].text != "?")
    while (q > 0 && !(tokens[q - 1].text == "?" && q >= 2 && tokens[q - 2].kind == TokenKind::Word)) --q;
  if (q == 0 || tokens[q - 1].text != "?") return std::nullopt;
  std::size_t c = q - 1;
  const auto clause_start = [&] {
    while (c > 0) {
      if (tokens[c - 1].kind == TokenKind::Word) {
        --c;
      } else if (dimensions_word_at(tokens, c - 1)) {
        --c;  // "3D max shear stress?"
      } else if (const std::size_t open = remark_opening(tokens, c - 1); open != c - 1) {
        c = open;  // "by the maximum shear stress (Tresca) theory": a remark in words is of the clause
      } else {
        break;
      }
    }
  };
  clause_start();
  // "Max shear stress in the wire, Wahl-corrected?": a lone participle after a comma is said of the
  // clause before it
  if (c + 2 == q && c >= 2 && tokens[c - 1].text == "," && tokens[c].lower.ends_with("ed") &&
      tokens[c - 2].kind == TokenKind::Word) {
    c -= 1;
    clause_start();
  }
  // "Hoop stress at the outside, MPa?", "..., in mm?": the unit wanted after a comma is said of
  // the clause before it
  if (c >= 2 && tokens[c - 1].text == "," && tokens[c - 2].kind == TokenKind::Word && only_a_unit(tokens, c, q - 1)) {
    c -= 1;
    clause_start();
  }
  if (c == 0 || c == q - 1 || tokens[c - 1].kind != TokenKind::Symbol) return std::nullopt;
  if (!in_word_list(tokens[c - 1].text, CLAUSE_MARKS) && !is_arrow_end(tokens, c - 1)) return std::nullopt;
  return c;
}

std::string meaning_without_remarks(std::string_view meaning) {
  std::string plain;
  plain.reserve(meaning.size());
  int depth = 0;
  for (char c : meaning) {
    if (c == '(') ++depth;
    if (depth == 0) plain += c;
    if (c == ')' && depth > 0) --depth;
  }
  return plain;
}

std::string meaning_without_denials(std::string_view meaning) {
  std::string out;
  out.reserve(meaning.size());
  for (std::size_t i = 0; i < meaning.size();) {
    if (!text::is_ascii_letter(meaning[i])) {
      out += meaning[i++];
      continue;
    }
    std::size_t word_end = i;
    while (word_end < meaning.size() && text::is_ascii_letter(meaning[word_end])) ++word_end;
    if (!in_word_list(text::to_lower(meaning.substr(i, word_end - i)), DENIAL_WORDS)) {
      out.append(meaning.substr(i, word_end - i));
      i = word_end;
      continue;
    }
    while (i < meaning.size() && meaning[i] != ')' && meaning[i] != ';' && meaning[i] != ',') ++i;  // the denial's words
  }
  return out;
}

std::vector<Token> meaning_tokens(std::string_view meaning) { return tokenize(meaning_without_remarks(meaning)); }

std::string meaning_without_default(std::string_view meaning) {
  std::string out;
  std::size_t i = 0;
  while (i < meaning.size()) {
    const std::size_t open = meaning.find('(', i);
    const std::size_t close = open == std::string_view::npos ? open : meaning.find(')', open);
    if (close == std::string_view::npos) {
      out += meaning.substr(i);
      break;
    }
    out += meaning.substr(i, open - i);
    const std::string kept = remark_without_default(meaning.substr(open + 1, close - open - 1));
    if (!text::trim(kept).empty()) out += "(" + kept + ")";
    i = close + 1;
  }
  return out;
}

std::vector<std::string> folded_head(const std::vector<Token>& tokens) {
  std::vector<std::string> head = read_noun_phrase(tokens, 0, tokens.size()).head;
  for (std::string& w : head) w = fold_word(w);
  return head;
}

std::pair<std::size_t, std::size_t> find_question_verb(const std::vector<Token>& tokens) {
  // A verb that closes its sentence or clause ("What safety factor does distortion energy give?",
  // "What stress does sx = 100 MPa give, with ...") asks nothing after it: the question asks after
  // the verb before it.
  const auto closes_sentence = [&](std::size_t i) {
    return i + 1 >= tokens.size() || is_sentence_end(tokens[i + 1]) || tokens[i + 1].text == ",";
  };
  std::size_t verb = 0;
  bool found = false;
  for (std::size_t i = 0; i < tokens.size(); ++i)
    if (question_verb_at(tokens, i) && (!found || !closes_sentence(i))) verb = i, found = true;
  if (!found)
    if (const auto clause = final_asked_clause(tokens)) verb = *clause;
  std::size_t end = tokens.size();
  for (std::size_t i = verb + 1; i < tokens.size(); ++i)
    if (is_sentence_end(tokens[i])) {
      end = i;
      break;
    }
  return {verb, end};
}

bool is_arrow_end(const std::vector<Token>& tokens, std::size_t i) {
  return tokens[i].kind == TokenKind::Symbol && tokens[i].text == ">" && i > 0 && !tokens[i].space_before &&
         tokens[i - 1].text == "-";
}

std::optional<double> one_word_sense(const ModelWords& words, const std::string& word) {
  for (const PlaneSense& sense : words.plane.senses)
    for (const std::vector<std::string>& said : sense.said)
      if (said.size() == 1 && fold_word(said.front()) == word) return sense.degrees;
  return std::nullopt;
}

bool is_sentence_end(const Token& t) {
  return t.kind == TokenKind::Symbol && in_word_list(t.text, SENTENCE_END_MARKS);
}

namespace {

// "a 1 kg mass, which is free.", "4 screws which together must clamp it with 16 kN;", "the 20 degC
// value, which is what the arm sees": a "which", or a "what" right after a copula, inside a sentence
// that asks nothing joins a clause to a noun; so does a "which" after a noun's preposition anywhere.
bool joins_a_clause(const std::vector<Token>& tokens, std::size_t i) {
  if (i == 0 || is_sentence_end(tokens[i - 1])) return false;
  const bool relative_what = tokens[i].lower == "what" && in_word_list(tokens[i - 1].lower, COPULAS);
  if (tokens[i].lower != "which" && !relative_what) return false;
  // "What is the load at which a strut buckles?": a "which" after a noun's preposition is said of the
  // noun, in a question as in a statement
  if (tokens[i].lower == "which" && i >= 2 && in_word_list(tokens[i - 1].lower, PLACE_OPENERS) &&
      tokens[i - 2].kind == TokenKind::Word && !in_word_list(tokens[i - 2].lower, CONNECTOR_WORDS))
    return true;
  for (std::size_t k = i + 1; k < tokens.size(); ++k)
    if (is_sentence_end(tokens[k])) return tokens[k].text != "?";
  return true;
}

// "I need Ix for a rectangular section b = 100 mm": a request verb right after the one who asks, in
// the question's last sentence; "we want 15% transmissibility. Static deflection?" asks in the next.
bool asks_in_last_sentence(const std::vector<Token>& tokens, std::size_t i) {
  if (i == 0 || !in_word_list(tokens[i - 1].lower, ASKING_PERSONS)) return false;
  for (std::size_t p = i + 1; p + 1 < tokens.size(); ++p)
    if (is_sentence_end(tokens[p])) return false;
  return true;
}

}  // namespace

bool question_verb_at(const std::vector<Token>& tokens, std::size_t i) {
  if (i >= tokens.size() || tokens[i].kind != TokenKind::Word) return false;
  std::string_view w = tokens[i].lower;
  if (w.ends_with("'s")) w.remove_suffix(2);  // "what's"
  if (in_word_list(w, REQUEST_VERBS)) {
    // "What shaft diameter do I need ...?": the verb a question word's question closes with
    const bool inverted = i >= 2 && in_word_list(tokens[i - 1].lower, ASKING_PERSONS) &&
                          in_word_list(tokens[i - 2].lower, AUXILIARY_VERBS);
    return !inverted && asks_in_last_sentence(tokens, i);
  }
  if (!is_question_verb(w) || joins_a_clause(tokens, i)) return false;
  if (i > 0 && tokens[i - 1].lower == "to" && in_word_list(w, PURPOSE_VERBS)) return false;
  if (!in_word_list(w, NOUN_VERBS)) return true;
  const bool after_a_noun = i > 0 && tokens[i - 1].kind == TokenKind::Word &&
                            !in_word_list(tokens[i - 1].lower, CONNECTOR_WORDS) && tokens[i - 1].lower != "please";
  const bool of_follows = i + 1 < tokens.size() && tokens[i + 1].lower == "of";
  return !after_a_noun && !of_follows;
}

namespace {

NounPhrase read_asked_noun_phrase(const ModelWords& words, const std::vector<Token>& tokens) {
  if (tokens.empty()) return {};
  const auto [verb, end] = find_question_verb(tokens);
  std::size_t start;
  if (question_verb_at(tokens, verb)) {
    start = verb + 1;
  } else {
    const bool opens_with_word = tokens[verb].kind == TokenKind::Word || dimensions_word_at(tokens, verb);
    if (!opens_with_word || in_word_list(tokens[verb].lower, STATEMENT_OPENERS)) return {};
    start = verb;
  }
  return read_noun_phrase(tokens, start, end, words.lead_fillers);
}

}  // namespace

NounPhrase asked_phrase(const ModelWords& words, const std::vector<Token>& tokens) {
  return kept_for_question<NounPhrase>(&words, tokens, [&] { return read_asked_noun_phrase(words, tokens); });
}

std::optional<AskedByVerb> asked_by_verb(const ModelWords& words, const std::vector<std::string>& head) {
  // "how far does the wire stretch": the measure word before the auxiliary asks how much
  std::size_t aux = 0;
  while (aux < head.size() && aux < 2 && !in_word_list(head[aux], AUXILIARY_VERBS)) ++aux;
  if (aux + 2 > head.size() || !in_word_list(head[aux], AUXILIARY_VERBS)) return std::nullopt;
  const std::string& verb = head.back();
  const auto stands_in = words.asked.stand_ins.find(fold_word(verb));
  AskedByVerb asked;
  asked.quantity = stands_in != words.asked.stand_ins.end() && !stands_in->second.empty() ? stands_in->second.front() : verb;
  asked.of = joined(std::vector<std::string>(head.begin() + static_cast<std::ptrdiff_t>(aux) + 1, head.end() - 1), " ");
  return asked;
}

std::optional<int> count_of_several(const Token& t, bool figures) {
  std::optional<double> count;
  if (figures && t.kind == TokenKind::Number) count = t.number;
  if (t.kind == TokenKind::Word) {
    const std::string_view word = t.lower;
    if (const auto worded = num::read_worded_number(std::span(&word, 1)); worded && worded->words == 1) count = worded->value;
  }
  constexpr double kMostCounted = 1000.0;
  if (!count || !(*count >= 2.0) || *count != std::floor(*count) || *count > kMostCounted) return std::nullopt;
  return static_cast<int>(*count);
}

std::vector<std::string> question_words(const std::vector<Token>& tokens) {
  std::vector<std::string> out;
  out.reserve(tokens.size());  // about one word a token: hyphens add some, values and marks take some away
  for (const Token& t : tokens) {
    if (t.kind != TokenKind::Word) continue;
    if (t.lower.find('-') == std::string::npos) {  // most words are one piece
      if (std::string w = without_apostrophes(t.lower); !w.empty()) out.push_back(std::move(w));
      continue;
    }
    for (std::string_view piece : pieces_of(t.lower, '-')) {
      std::string w = without_apostrophes(piece);
      if (!w.empty()) out.push_back(std::move(w));
    }
  }
  return out;
}

std::vector<std::string> phrase_words(std::string_view text) {
  std::string lower = text::to_lower(text);
  for (char& c : lower)
    if (c == '-' || c == '_') c = ' ';
  return question_words(tokenize(lower));
}

const WordSet* loading_kind_of(const ModelWords& words, const std::string& word) {
  const auto kind = std::ranges::find_if(words.loading_kinds, [&](const WordSet& k) { return k.contains(word); });
  return kind == words.loading_kinds.end() ? nullptr : &*kind;
}

bool names_lengthwise_part(const ModelWords& words, const std::string& word) {
  return words.segments.nouns.contains(word) && !words.section_nouns.contains(word);
}

bool phrase_found(const std::vector<std::string>& phrase, const std::vector<std::string>& words) {
  if (phrase.empty() || phrase.size() > words.size()) return false;
  for (std::size_t s = 0; s + phrase.size() <= words.size(); ++s) {
    std::size_t k = 0;
    while (k < phrase.size() && same_word(words[s + k], phrase[k])) ++k;
    if (k == phrase.size()) return true;
  }
  return false;
}

std::vector<std::string> hyphen_parts(std::string_view word) {
  // the pieces cut_at gives, empty ones kept, read in place rather than gathered first
  std::vector<std::string> out;
  for (std::size_t from = 0;;) {
    const std::size_t dash = std::min(word.find('-', from), word.size());
    out.push_back(fold_word(word.substr(from, dash - from)));
    if (dash == word.size()) return out;
    from = dash + 1;
  }
}

WordSet distinctive_words(std::string_view text) {
  WordSet out;
  for (std::string& w : index_words(text))
    if (text::count_chars(w) >= 3 && w.find('-') == std::string::npos && !is_list_noun(w)) out.insert(std::move(w));
  return out;
}

void add_distinctive_word(WordSet& set, std::string_view word) {
  std::string f = fold_word(word);
  if (!is_stop_word(f) && !is_list_noun(f)) set.insert(std::move(f));
}

bool is_distinctive_word(std::string_view word, const WordSet& excluded) {
  return text::count_chars(word) >= 3 && !is_stop_word(word) && !is_list_noun(word) && !excluded.contains(word);
}

void add_index_words(WordSet& set, std::string_view text) {
  for (std::string& w : index_words(text)) set.insert(std::move(w));
}

void add_symbol_pieces(WordSet& set, std::string_view symbol) {
  const std::string lower = text::to_lower(symbol);
  for (std::string_view piece : pieces_of(lower, '_')) set.insert(fold_word(piece));
  // "tau_max" of "tau_max_MPa": the symbol written without its last pieces
  for (std::size_t cut = lower.find('_'); cut != std::string::npos; cut = lower.find('_', cut + 1))
    if (cut > 0) set.insert(lower.substr(0, cut));
}

std::string symbol_word(std::string_view symbol) { return fold_word(text::to_lower(symbol)); }

WordSet described_words(std::string_view meaning, std::string_view symbol) {
  WordSet set;
  add_index_words(set, meaning);
  add_symbol_pieces(set, symbol);
  return set;
}

WordSet input_words(const InputSpec& input) {
  const std::string meaning = meaning_without_default(input.meaning);
  WordSet set = described_words(meaning, input.symbol);
  // "normal stress sigma_x": the component its subscript names is a word of the input ("80 MPa in x")
  if (meaning.find('_') != std::string::npos)
    for (const std::string& w : index_words(meaning))
      if (w.find('_') != std::string::npos) add_symbol_pieces(set, w);
  // "fatigue strength fraction at 10^3 cycles": a word right after a number of the meaning is what
  // the condition the input is given at counts, not the input ("5000 cycles" is no fraction)
  const std::vector<Token> tokens = tokenize(meaning);
  std::vector<std::string> counted, elsewhere;
  for (std::size_t i = 0; i < tokens.size(); ++i)
    if (tokens[i].kind == TokenKind::Word)
      (i > 0 && tokens[i - 1].kind == TokenKind::Number ? counted : elsewhere).push_back(fold_word(bare_lower(tokens[i])));
  for (const std::string& w : counted)
    if (std::ranges::find(elsewhere, w) == elsewhere.end()) set.erase(w);
  return set;
}

namespace {

// The words of the quantity a word's Greek letter names: "tau" or "tau_xy" is a shear stress.
void add_symbol_quantity(const AskedWords& asked, WordSet& set, std::string_view word) {
  const std::string letter = fold_word(word.substr(0, word.find('_')));
  if (const auto it = asked.symbol_quantities.find(letter); it != asked.symbol_quantities.end())
    set.insert(it->second.begin(), it->second.end());
}

}  // namespace

WordSet output_words(const ModelWords& words, const OutputSpec& out, bool pieces) {
  WordSet set;
  add_index_words(set, meaning_without_denials(out.meaning));
  if (!words.asked.symbol_quantities.empty()) {
    const std::vector<std::string> meaning(set.begin(), set.end());
    for (const std::string& w : meaning) add_symbol_quantity(words.asked, set, w);
    const std::string symbol = text::to_lower(out.symbol);
    for (std::string_view piece : pieces_of(symbol, '_')) add_symbol_quantity(words.asked, set, piece);
  }
  if (pieces) add_symbol_pieces(set, out.symbol);
  set.insert(symbol_word(out.symbol));
  return set;
}

WordSet remark_only_words(const ModelWords& words, const OutputSpec& out) {
  OutputSpec plain = out;
  plain.meaning = meaning_without_remarks(out.meaning);
  const WordSet kept = output_words(words, plain, true);
  WordSet only;
  for (const std::string& w : output_words(words, out, true))
    if (!kept.contains(w)) only.insert(w);
  return only;
}

std::size_t count_common_words(const WordSet& a, const WordSet& b) {
  std::size_t n = 0;
  for (const std::string& w : a) n += b.contains(w) ? 1 : 0;
  return n;
}

bool doc_has_word(const QuestionIndex& index, std::size_t doc, std::string_view word) {
  // the word's postings are the fields that hold it: one lookup rather than one per field
  const auto where = index.postings.find(word);
  return where != index.postings.end() &&
         std::ranges::any_of(where->second, [&](const Posting& p) { return p.doc == doc; });
}

std::vector<std::string> word_forms(const ModelWords& words, std::string_view word) {
  std::vector<std::string> forms{std::string(word)};
  if (const auto same = words.same.find(word); same != words.same.end())
    forms.insert(forms.end(), same->second.begin(), same->second.end());
  if (word.size() >= 6 && word.ends_with("ly")) forms.emplace_back(word.substr(0, word.size() - 2));
  return forms;
}

bool has_word_form(const ModelWords& words, const WordSet& set, std::string_view word) {
  // the forms of word_forms, looked up as they are found rather than gathered first
  if (set.contains(word)) return true;
  if (const auto same = words.same.find(word); same != words.same.end())
    for (const std::string& f : same->second)
      if (set.contains(f)) return true;
  return word.size() >= 6 && word.ends_with("ly") && set.contains(word.substr(0, word.size() - 2));
}

bool doc_has_word_form(const QuestionIndex& index, std::size_t doc, std::string_view word) {
  // the forms of word_forms, looked up as they are found rather than gathered first
  if (doc_has_word(index, doc, word)) return true;
  if (const auto same = index.words.same.find(word); same != index.words.same.end())
    for (const std::string& f : same->second)
      if (doc_has_word(index, doc, f)) return true;
  return word.size() >= 6 && word.ends_with("ly") && doc_has_word(index, doc, word.substr(0, word.size() - 2));
}

bool is_rare(const QuestionIndex& index, std::string_view word, float threshold) {
  auto it = index.idf.find(word);
  return it != index.idf.end() && it->second >= threshold;
}

WordSet word_set(const std::vector<std::string>& words) { return WordSet(words.begin(), words.end()); }

bool names_support_of(const SupportWords& support, std::string_view word, std::string_view next) {
  const std::size_t dash = word.rfind('-');  // "fixed-end"
  if (dash != std::string_view::npos) word = word.substr(dash + 1);
  return support.places.contains(fold_word(word)) && support.results.contains(fold_word(next));
}

// The most words between "at" and the place it names ("at the left-hand end").
constexpr std::size_t kMaxWordsBeforePlace = 3;

bool asks_support_moment(const ModelWords& model_words, const std::vector<Token>& tokens) {
  const SupportWords& support = model_words.support;
  const std::vector<std::string> words = asked_words(model_words, tokens);
  for (std::size_t i = 0; i + 1 < words.size(); ++i)
    if (names_support_of(support, words[i], words[i + 1]) && fold_word(words[i + 1]) == support.moment) return true;
  // "the moment at the left end", "the moment at either support"
  for (std::size_t i = 0; i + 1 < tokens.size(); ++i) {
    if (fold_word(bare_lower(tokens[i])) != support.moment || (tokens[i + 1].lower != "at" && tokens[i + 1].lower != "on"))
      continue;
    for (std::size_t j = i + 2; j < tokens.size() && j <= i + kMaxWordsBeforePlace + 1; ++j)
      if (support.places.contains(fold_word(bare_lower(tokens[j])))) return true;
  }
  return false;
}

}  // namespace mk::ask
