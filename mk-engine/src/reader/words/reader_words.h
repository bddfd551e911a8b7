#pragma once
// The small readers built on the question reader's word lists (words/reader_english.h): the noun
// phrase that names a quantity, the question verb and the asked words, and the word sets that tell
// one capability's texts from another's.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "words/reader_english.h"
#include "index/question_index.h"
#include "pack/model.h"
#include "tokens/token.h"
#include "words/words.h"

namespace mk::ask {

inline constexpr std::array<std::string_view, 4> SENTENCE_END_MARKS = {".", "?", "!", ";"};

inline bool is_list_noun(std::string_view w) { return in_word_list(w, LIST_NOUNS); }
inline bool is_question_verb(std::string_view w) { return in_word_list(w, QUESTION_VERBS); }

struct NounPhrase {
  std::vector<std::string> head;        // at most 8 words naming the quantity
  std::vector<std::string> complement;  // at most 6 words after "of", "in", "for", ...
  std::string opener;                   // the word the complement opens with, lower case
  std::vector<std::string> remark;      // the words, as written, of a remark in brackets closing the head: "(3D)"
};

// The noun phrase read from `start` up to, not including, min(stop, token count), passing over the
// model's lead fillers too.
NounPhrase read_noun_phrase(const std::vector<Token>& tokens, std::size_t start, std::size_t stop,
                            const WordSet& lead_fillers);
// ... of a capability's own text (a name, a meaning): the reader's lead fillers alone.
NounPhrase read_noun_phrase(const std::vector<Token>& tokens, std::size_t start, std::size_t stop);

// Whether a word is passed over before the words that name a quantity: one of the reader's lead
// fillers or of the model's.
bool is_lead_filler(const ModelWords& words, std::string_view word);

// A meaning without its parenthesised remarks ("damped natural frequency (0 if not
// underdamped)", "hoop (circumferential) stress").
std::string meaning_without_remarks(std::string_view meaning);
// An output's meaning without what it says the output is not: "(Ix + Iy; not the torsion
// constant)" keeps "(Ix + Iy; )".
std::string meaning_without_denials(std::string_view meaning);
// The tokens of an output's meaning without its remarks: "hoop (circumferential) stress" is
// read as "hoop stress".
std::vector<Token> meaning_tokens(std::string_view meaning);

// The folded head words of the noun phrase the tokens open with: those of a capability's name,
// or of an output's meaning_tokens.
std::vector<std::string> folded_head(const std::vector<Token>& tokens);

// (verb, end): the last question verb and the first sentence end after it. Without a question
// verb, a question that ends with a short clause of words and "?" after a mark ("E = 200 GPa:
// tip deflection?") asks that clause: (its first word, the "?"); otherwise (0, the first
// sentence end).
// Whether the token ends a sentence (".", "?", "!", ";").
bool is_sentence_end(const Token& token);
// The direction, in degrees, of the plane sense a folded word says alone ("upward": 90); none for
// other words.
std::optional<double> one_word_sense(const ModelWords& words, const std::string& word);
// Whether the token puts what comes before it at a place: "at", or "@" as typed.
inline bool is_at(const Token& token) { return token.lower == "at" || token.text == "@"; }
// Whether the token at `i` ends an arrow ("->", which "=>" and "→" are read as) that leads from a question's data to
// what it asks ("wall 5 mm -> hoop stress?").
bool is_arrow_end(const std::vector<Token>& tokens, std::size_t i);

std::pair<std::size_t, std::size_t> find_question_verb(const std::vector<Token>& tokens);

// Whether the token at `i` is a question verb.
bool question_verb_at(const std::vector<Token>& tokens, std::size_t i);

// The noun phrase that names the asked quantity: read after the question verb, else from the
// first word of a final asked clause that is no statement opener; empty when there is none.
NounPhrase asked_phrase(const ModelWords& words, const std::vector<Token>& tokens);

// "How much does the rod extend?": asked words that open with an auxiliary verb name no quantity
// in a noun; the quantity is what their last word, a verb, stands in for ("elongation", or the
// verb itself when it stands in for none), said of the words between ("the rod").
struct AskedByVerb {
  std::string quantity;
  std::string of;
};
std::optional<AskedByVerb> asked_by_verb(const ModelWords& words, const std::vector<std::string>& head);

// The head words of the phrase that names the asked quantity.
inline std::vector<std::string> asked_words(const ModelWords& words, const std::vector<Token>& tokens) {
  return asked_phrase(words, tokens).head;
}

// The lower-case word pieces of the Word tokens, cut at "-", apostrophes removed, not folded.
std::vector<std::string> question_words(const std::vector<Token>& tokens);

// A count of two or more, a whole number up to a thousand, that the token writes as one word
// ("three") or, with `figures`, in figures ("3"); none otherwise.
std::optional<int> count_of_several(const Token& t, bool figures);

// The word pieces of a text, "-" and "_" read as blanks.
std::vector<std::string> phrase_words(std::string_view text);

// Whether `phrase` stands in `words` as a run of consecutive entries (an empty phrase never does).
bool phrase_found(const std::vector<std::string>& phrase, const std::vector<std::string>& words);
// Whether the folded word names a lengthwise part of a member ("portion", "segment"), which a size
// measures along; a section is sized across.
bool names_lengthwise_part(const ModelWords& words, const std::string& word);
// The model's kind of loading the folded word is a word of ("torsion", "shear": the torsional one), or
// none.
const WordSet* loading_kind_of(const ModelWords& words, const std::string& word);

// The folded pieces of a word cut at every "-", empty pieces kept.
std::vector<std::string> hyphen_parts(std::string_view word);

WordSet distinctive_words(std::string_view text);
void add_distinctive_word(WordSet& set, std::string_view word);
// What filter_distinctive_words keeps: 3 characters or more, no stop word or list noun, not excluded.
bool is_distinctive_word(std::string_view word, const WordSet& excluded);

// Adds the index words of a text.
void add_index_words(WordSet& set, std::string_view text);

// Adds the folded pieces of a symbol, in lower case, cut at "_" ("sigma_max": "sigma", "max").
void add_symbol_pieces(WordSet& set, std::string_view symbol);

// The words that describe an input, an output or a relation's symbol: the index words of its
// meaning and the folded pieces of its symbol.
WordSet described_words(std::string_view meaning, std::string_view symbol);
WordSet input_words(const InputSpec& input);

// An input's meaning without its remarks on what is taken when it is not given ("(default 0:
// solid)"): those words describe the input's absence, not the input.
std::string meaning_without_default(std::string_view meaning);

// Whether the word names the support a reaction or a moment acts at, said just before that noun
// ("support reactions", "end reactions", "fixed end moment"): every reaction and end moment acts
// at a support, so the word adds no result of its own. `next` is the word after it.
bool names_support_of(const SupportWords& support, std::string_view word, std::string_view next);

// Whether the question asks for a moment at a support ("fixed end moment", "support moment"):
// the hogging one.
bool asks_support_moment(const ModelWords& words, const std::vector<Token>& tokens);

// A whole symbol as a word of a question: in lower case, folded ("Zx": "zx").
std::string symbol_word(std::string_view symbol);

// The words that name an output in a question: the index words of its meaning, the folded
// pieces of its symbol when `pieces`, its symbol_word, and the words of the quantity a Greek
// letter of its meaning or symbol names ("tau_x'y'": shear, stress).
WordSet output_words(const ModelWords& words, const OutputSpec& out, bool pieces);

// The words an output's meaning says only in its remarks in parentheses ("circle" of "polar second
// moment of area (torsion constant of a circle)"): they may name it, but say nothing more of which
// result it is.
WordSet remark_only_words(const ModelWords& words, const OutputSpec& out);

std::size_t count_common_words(const WordSet& a, const WordSet& b);

// Whether a field of the document holds the word, as the index's postings say.
bool doc_has_word(const QuestionIndex& index, std::size_t doc, std::string_view word);

// The forms of a folded word that name the same thing in a question: the word itself, the words
// the model says name the same thing ("largest" for "maximum", "disc" for "disk"), and an adverb
// without its "ly" ("uniformly", "uniform").
std::vector<std::string> word_forms(const ModelWords& words, std::string_view word);
bool has_word_form(const ModelWords& words, const WordSet& set, std::string_view word);
bool doc_has_word_form(const QuestionIndex& index, std::size_t doc, std::string_view word);

// A word whose idf entry reaches the threshold; a word outside the index is never rare.
bool is_rare(const QuestionIndex& index, std::string_view word, float threshold);

WordSet word_set(const std::vector<std::string>& words);

}  // namespace mk::ask
