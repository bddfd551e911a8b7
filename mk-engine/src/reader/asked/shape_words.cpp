// The shape of a section as the question writes it, by its letter ("I-beam") or its words ("square"),
// held to the capability's own shape.
#include <algorithm>
#include <array>

#include "words/reader_english.h"
#include "asked/asked_output.h"
#include "asked/asked_words.h"
#include "asked/directions.h"
#include "asked/wanted_unit.h"
#include "placement/context_words.h"
#include "placement/fit_stage.h"
#include "placement/member_ends.h"
#include "placement/positions.h"
#include "text/ascii.h"
#include "text/utf8.h"
#include "units/unit.h"
#include "util/find.h"
#include "util/join.h"
#include "words/reader_words.h"
#include "words/words.h"

namespace mk::ask {

// The letter of a shape written before a hyphen ("i" of "I-beam", "t" of "T-section"), or empty.
std::string shape_letter(std::string_view lower_word) {
  const std::size_t dash = lower_word.find('-');
  if (dash == std::string_view::npos || dash == 0) return {};
  const std::string_view lead = lower_word.substr(0, dash);
  return text::count_chars(lead) == 1 ? std::string(lead) : std::string();
}
// The shape letter of a capability's name, lower-cased: a letter standing alone before a hyphen
// and a word ("i" of "a symmetric I-section") or in brackets ("c" of "channel (C) section"), or empty. Read from the text, not its tokens: it
// is asked of every candidate.
std::string own_shape_letter(const Procedure& p) {
  const std::string& n = p.name;
  for (std::size_t i = 0; i + 2 < n.size(); ++i)
    if (text::is_ascii_letter(n[i]) && n[i + 1] == '-' && text::is_ascii_letter(n[i + 2]) && (i == 0 || n[i - 1] == ' ' || n[i - 1] == '('))
      return std::string(1, static_cast<char>(n[i] | 0x20));
  // "a channel (C) section": the letter alone in brackets
  for (std::size_t i = 1; i + 1 < n.size(); ++i)
    if (n[i - 1] == '(' && text::is_ascii_letter(n[i]) && n[i + 1] == ')') return std::string(1, static_cast<char>(n[i] | 0x20));
  return {};
}


// The leading parts of the hyphenated words of a text ("i" of "I-section").
WordSet hyphen_leads(const std::vector<Token>& tokens) {
  WordSet leads;
  for (const Token& t : tokens)
    if (t.kind == TokenKind::Word && t.lower.find('-') != std::string::npos && t.lower.front() != '-')
      leads.insert(t.lower.substr(0, t.lower.find('-')));
  return leads;
}

namespace {

// Whether the word at `i` is a capital letter written alone before a noun ("I beam", "T section"),
// the shape letter a hyphen would join to it; "A beam" is an article's, and "I" after an auxiliary
// ("can I count on") the asking person's.
bool letter_before_noun(const ModelWords& words, const std::vector<Token>& t, std::size_t i) {
  const bool person = i > 0 && in_word_list(t[i].lower, ASKING_PERSONS) && in_word_list(t[i - 1].lower, AUXILIARY_VERBS);
  return t[i].kind == TokenKind::Word && t[i].text.size() == 1 && t[i].text[0] >= 'A' && t[i].text[0] <= 'Z' &&
         !in_word_list(t[i].lower, ARTICLE_WORDS) && !person && i + 1 < t.size() &&
         t[i + 1].kind == TokenKind::Word && !is_stop_word(t[i + 1].lower) && !words.verbs.contains(t[i + 1].lower);
}
}  // namespace

// The shape letters the question writes, lower-cased: before a hyphen ("I-beam") or alone before
// a noun ("I beam").
WordSet written_shape_letters(const FitState& s) {
  WordSet letters = hyphen_leads(s.asked.words);
  for (std::size_t i = 0; i < s.asked.words.size(); ++i)
    if (letter_before_noun(s.subject.index.words, s.asked.words, i)) letters.insert(s.asked.words[i].lower);
  return letters;
}

// Whether the question tells the capability from another by the letter of a shape, as its name
// does: "I-beam" or "I beam" for "I-section" beside a "channel (C) section".
bool said_by_shape_letter(const FitState& s, const CapabilityTexts& other) {
  const WordSet asked = written_shape_letters(s);
  if (asked.empty()) return false;
  const WordSet& theirs = other.name_hyphen_leads;
  for (const std::string& lead : s.subject.texts.name_hyphen_leads)
    if (text::count_chars(lead) == 1 && !theirs.contains(lead) && asked.contains(lead)) return true;
  return false;
}

namespace {

// "Z-section", "Z section": a shape letter the question writes before a section's noun that no
// capability's name gives, as written; empty when it writes none.
std::string unmodelled_shape_written(const FitState& s) {
  const std::vector<Token>& t = s.asked.words;
  const WordSet& nouns = s.subject.index.words.section_nouns;
  const auto given = [&](const std::string& letter) { return s.subject.index.section_letters.contains(letter); };
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (t[i].kind != TokenKind::Word) continue;
    const std::string lead = shape_letter(t[i].lower);
    if (!lead.empty() && nouns.contains(fold_word(t[i].lower.substr(t[i].lower.find('-') + 1))) && !given(lead))
      return t[i].text;
    if (letter_before_noun(s.subject.index.words, t, i) && nouns.contains(fold_word(t[i + 1].lower)) && !given(t[i].lower))
      return t[i].text + " " + t[i + 1].text;
  }
  return {};
}

// The first word of a shape that the words hold, folded; empty when they hold none.
std::string shape_said(const WordSet& words, const std::vector<std::string>& shape) {
  for (const std::string& w : shape)
    if (words.contains(fold_word(w))) return w;
  return {};
}

// A section of a shape its dimensions give: the capability's name gives it a shape by a letter or a
// word, and it takes no outline of any shape (a polygon's vertices, a composite's rectangles).
bool section_of_one_shape(const FitState& s) {
  if (s.subject.texts.shape_letter.empty() && !s.subject.texts.section_shape) return false;
  return std::ranges::none_of(s.subject.procedure.inputs,
                              [](const InputSpec& in) { return is_list_input(in) || in.type == "matrix"; });
}

// A shape the question's words say that no capability's name gives its section ("elliptical"),
// as said; empty when they say none.
std::string unmodelled_shape_said(const FitState& s, const WordSet& question_word_set) {
  const ModelWords& words = s.subject.index.words;
  for (const std::vector<std::string>& shape : words.section_shapes) {
    const std::string said = shape_said(question_word_set, shape);
    if (said.empty()) continue;
    if (!s.subject.index.section_shapes_given.contains(shape.front())) return said;
  }
  return {};
}

void deny_shape(FitState& s, const std::string& said) {
  s.reading.problems.push_back("the question says '" + said + "', a shape of section this capability does not take");
  s.reading.denied.push_back(s.reading.problems.back());
}

}  // namespace

const std::vector<std::string>* own_section_shape(const ModelWords& words, const WordSet& name_words) {
  if (!std::ranges::any_of(words.section_nouns, [&](const std::string& noun) { return name_words.contains(noun); }))
    return nullptr;
  for (const std::vector<std::string>& shape : words.section_shapes)
    if (!shape_said(name_words, shape).empty()) return &shape;
  return nullptr;
}

// "I-beam" asked of the T-section, or of the box section beside it: the question writes before a
// hyphen the shape letter of another capability's name, where this capability's name has a shape
// letter of its own, or none but the same topic as the other (an I-beam cantilever is a beam). A
// shape letter no capability gives ("Z-section") is no shape of a section of one shape.
void check_shape_letter(FitState& s) {
  const std::string& own = s.subject.texts.shape_letter;
  if (section_of_one_shape(s))
    if (const std::string written = unmodelled_shape_written(s); !written.empty()) return deny_shape(s, written);
  for (const std::string& lead : written_shape_letters(s)) {
    if (text::count_chars(lead) != 1 || lead == own) continue;
    for (const Procedure& other : s.subject.model.procedures)
      if (own_shape_letter(other) == lead && (!own.empty() || other.topic == s.subject.procedure.topic)) {
        s.reading.problems.push_back("the question names the shape of another capability (" + other.name + ")");
        return;
      }
  }
}

// "a square bar" read by a capability of a circular section: the capability's name gives its
// section a shape, and the question names another shape and not that one; or a shape no
// capability's section has ("an elliptical section"), whatever shape the capability's is.
void check_section_shape(FitState& s, const WordSet& question_word_set) {
  const ModelWords& words = s.subject.index.words;
  const std::optional<std::size_t>& own_shape = s.subject.texts.section_shape;
  const std::vector<std::string>* own = own_shape ? &words.section_shapes[*own_shape] : nullptr;
  if (!own) {
    if (section_of_one_shape(s))
      if (const std::string said = unmodelled_shape_said(s, question_word_set); !said.empty()) deny_shape(s, said);
    return;
  }
  if (!shape_said(question_word_set, *own).empty()) return;
  for (const std::vector<std::string>& shape : words.section_shapes)
    if (const std::string said = shape_said(question_word_set, shape); &shape != own && !said.empty())
      return deny_shape(s, said);
}

bool names_own_shape(const FitState& s) {
  const std::string& own = s.subject.texts.shape_letter;
  if (own.empty()) return false;
  return written_shape_letters(s).contains(own);
}

}  // namespace mk::ask
