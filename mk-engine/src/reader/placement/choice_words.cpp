#include "placement/choice_words.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "placement/context_words.h"
#include "placement/member_ends.h"
#include "tokens/text_readers.h"
#include "units/unit.h"
#include "words/reader_words.h"
#include "words/words.h"

namespace mk::ask {
namespace {

// A one-word choice said in another form of the word ("spherical" for sphere).
bool said_in_another_form(const ModelWords& model_words, std::string_view choice,
                          const std::vector<std::string>& words) {
  if (choice.find_first_of(" -_") != std::string_view::npos) return false;
  for (const std::string& w : words) {
    for (const std::string& form : word_forms(model_words, fold_word(w)))
      if (form == choice) return true;
    if (const auto noun = model_words.choice_nouns.find(fold_word(w)); noun != model_words.choice_nouns.end())
      if (std::ranges::find(noun->second, choice) != noun->second.end()) return true;
  }
  return false;
}

constexpr std::size_t kHeldWordsAfter = 3;

bool is_held_word(const HeldWords& h, const Token& t) {
  return t.kind == TokenKind::Word && h.held.contains(bare_lower(t));
}

// "the fixed ring", "the ring is held fixed": a held word just before the member, or among the
// words just after it with no mark between.
bool held_near(const HeldWords& h, const std::vector<Token>& t, std::size_t i) {
  if (i > 0 && is_held_word(h, t[i - 1])) return true;
  for (std::size_t k = i + 1; k < std::min(t.size(), i + 1 + kHeldWordsAfter) && t[k].kind == TokenKind::Word; ++k)
    if (is_held_word(h, t[k])) return true;
  return false;
}

}  // namespace

void check_member_ends(FitState& s, const std::optional<EndPair>& said) {
  const std::optional<EndPair> named = s.index.ends_of(s.procedure.key);
  if (!named) return;
  const EndWords& e = s.index.words.ends;
  const EndPair& own = *named;
  if (!said || *said == own) return;
  s.reading.problems.push_back("the question holds the member's ends " + ends_text(e, *said) + ", and this capability's are " +
                               ends_text(e, own));
  s.reading.denied.push_back(s.reading.problems.back());
}

std::optional<std::string> choice_said_otherwise(const ModelWords& model_words, const InputSpec& input, const std::vector<std::string>& words) {
  const std::string* found = nullptr;
  std::size_t count = 0;
  const EndWords& e = model_words.ends;
  const std::optional<EndPair> ends = member_ends(e, words);
  for (const std::string& choice : input.choices) {
    if (names_other_ends(e, ends, choice)) continue;
    const std::optional<EndPair> own = choice_ends(e, choice);
    if ((ends && own && *own == *ends) || said_in_another_form(model_words, choice, words)) {
      found = &choice;
      ++count;
    }
  }
  if (count != 1) return std::nullopt;
  return *found;
}

void read_held_members(FitState& s) {
  const HeldWords& h = s.index.words.held;
  const auto speed_unit = parse_unit(h.unit);
  if (h.unit.empty() || !speed_unit.ok()) return;
  const std::string zero = "0 " + h.unit;
  for (const InputSpec* in : free_number_inputs(s.procedure.inputs, s.placed)) {
    const Dimension* dim = measured_dimension(s.model, in->kind);
    if (in->required || !dim || !(*dim == speed_unit->dim)) continue;
    std::vector<std::string> member;
    for (const std::string& w : index_words(meaning_without_default(in->meaning)))
      if (!h.speed.contains(w)) member.push_back(w);
    const std::vector<Token>& t = s.tokens;
    for (std::size_t i = 0; i < t.size(); ++i) {
      if (t[i].kind != TokenKind::Word) continue;
      const std::string f = fold_word(bare_lower(t[i]));
      if (std::find(member.begin(), member.end(), f) == member.end() || !held_near(h, t, i)) continue;
      s.placed.insert_or_assign(in->symbol, InputValue::text(zero));
      s.reading.notes.push_back(in->symbol + " = " + zero + ": the " + t[i].text + " is held still");
      break;
    }
  }
}

namespace {

// Whether the question says the system it is about has no damping: "an undamped isolator", "an
// undamped spring-mass system"; not when the word names a result ("the undamped natural frequency").
bool says_undamped(const VibrationWords& v, const std::vector<Token>& t) {
  if (v.undamped.empty()) return false;
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (t[i].kind != TokenKind::Word || bare_lower(t[i]) != v.undamped) continue;
    const bool names_result = i + 1 < t.size() && t[i + 1].kind == TokenKind::Word &&
                              v.undamped_results.contains(bare_lower(t[i + 1]));
    if (!names_result) return true;
  }
  return false;
}

// Whether an output of the capability is an undamped result, which the word may name instead.
bool gives_undamped_result(const VibrationWords& v, const Procedure& p) {
  for (const OutputSpec& o : p.outputs)
    for (const std::string& w : index_words(o.meaning))
      if (w == v.undamped) return true;
  return false;
}

}  // namespace

namespace {

struct ZeroSaid {
  const StatedZero* zero;
  std::size_t first, count;  // tokens
};

// A phrase's place for the value it is said with ("internal pressure {} only").
constexpr std::string_view kValueSlot = "{}";

// The tokens the phrase spans at `at`, its value slot a number and its unit; 0 where it does not stand.
std::size_t phrase_length_at(const std::vector<std::string>& phrase, const std::vector<Token>& t, std::size_t at) {
  std::size_t p = at;
  for (const std::string& word : phrase) {
    if (p >= t.size()) return 0;
    if (word == kValueSlot) {
      if (t[p].kind != TokenKind::Number) return 0;
      const auto unit = read_unit_after(t, p);
      p += 1 + (unit ? unit->tokens : 0);
      continue;
    }
    if (t[p].kind != TokenKind::Word || t[p].lower != word) return 0;
    ++p;
  }
  return p - at;
}

// The longest phrase that stands at `at`: "fully reversed bending moment" is more than "fully reversed".
std::optional<ZeroSaid> zero_said_at(const ModelWords& words, const std::vector<Token>& t, std::size_t at) {
  if (t[at].kind != TokenKind::Word || !words.zero_first_words.contains(t[at].lower)) return std::nullopt;
  std::optional<ZeroSaid> longest;
  for (const StatedZero& zero : words.stated_zeros)
    for (const std::vector<std::string>& phrase : zero.phrases) {
      if (phrase.empty() || phrase.front() != t[at].lower) continue;  // it stands elsewhere, if anywhere
      if (const std::size_t n = phrase_length_at(phrase, t, at); n != 0 && (!longest || n > longest->count))
        longest = ZeroSaid{&zero, at, n};
    }
  return longest;
}

std::vector<ZeroSaid> zeros_said(const ModelWords& words, const std::vector<Token>& t) {
  std::vector<ZeroSaid> out;
  for (std::size_t i = 0; i < t.size(); ++i)
    if (const auto said = zero_said_at(words, t, i)) {
      out.push_back(*said);
      i += said->count - 1;
    }
  return out;
}

}  // namespace

namespace {

// Whether the words said are those of a zero of the input, by any row of the model's zeros: "no
// damping" is no damping coefficient and no damping ratio alike. A shorter phrase of the input's at
// the same place says it too: "fully reversed bending stress" has no mean stress.
bool zero_of(const ModelWords& words, const ZeroSaid& said, const std::vector<Token>& t,
             const std::vector<std::string>& input) {
  for (const StatedZero& zero : words.stated_zeros) {
    if (zero.input != input) continue;
    for (const std::vector<std::string>& phrase : zero.phrases)
      if (const std::size_t n = phrase_length_at(phrase, t, said.first); n != 0 && n <= said.count) return true;
  }
  return false;
}

}  // namespace

void read_stated_zeros(FitState& s) {
  for (const ZeroSaid& said : zeros_said(s.index.words, s.tokens))
    for (const InputSpec* in : free_number_inputs(s.procedure.inputs, s.placed)) {
      if (!zero_of(s.index.words, said, s.tokens, phrase_words(meaning_without_default(in->meaning)))) continue;
      const Kind* kind = find_kind(s.model, in->kind);
      const std::string unit = kind && !kind->unit.empty() ? " " + kind->unit : std::string();
      s.placed.insert_or_assign(in->symbol, unit.empty() ? InputValue::real(0.0) : InputValue::text("0" + unit));
      s.said_zero.insert(in->symbol);
      std::string written;
      for (std::size_t p = said.first; p < said.first + said.count; ++p)
        written += (written.empty() ? "" : " ") + s.tokens[p].text;
      s.reading.notes.push_back(in->symbol + " = 0" + unit + ": the question says '" + written + "'");
    }
}

std::vector<Token> without_stated_zeros(const ModelWords& words, const std::vector<Token>& tokens) {
  const std::vector<ZeroSaid> said = zeros_said(words, tokens);
  if (said.empty()) return tokens;
  std::vector<Token> out;
  std::size_t next = 0;
  for (const ZeroSaid& z : said) {
    out.insert(out.end(), tokens.begin() + static_cast<std::ptrdiff_t>(next),
               tokens.begin() + static_cast<std::ptrdiff_t>(z.first));
    next = z.first + z.count;
  }
  out.insert(out.end(), tokens.begin() + static_cast<std::ptrdiff_t>(next), tokens.end());
  return out;
}

WordSet stated_zero_words(const ModelWords& words, const std::vector<Token>& tokens) {
  WordSet out;
  for (const ZeroSaid& z : zeros_said(words, tokens))
    for (std::size_t p = z.first; p < z.first + z.count; ++p) out.insert(fold_word(tokens[p].lower));
  return out;
}

void blank_as_comma(Token& t) {
  t.kind = TokenKind::Symbol;
  t.text = t.lower = ",";
}

std::vector<Token> with_stated_zeros_blanked(const ModelWords& words, std::vector<Token> tokens) {
  for (const ZeroSaid& z : zeros_said(words, tokens))
    for (std::size_t p = z.first; p < z.first + z.count; ++p) blank_as_comma(tokens[p]);
  return tokens;
}

void read_undamped(FitState& s) {
  const VibrationWords& v = s.index.words.vibration;
  if (!says_undamped(v, s.tokens) || gives_undamped_result(v, s.procedure)) return;
  for (const InputSpec* in : free_number_inputs(s.procedure.inputs, s.placed)) {
    const std::vector<std::string> words = index_words(meaning_without_default(in->meaning));
    if (std::find(words.begin(), words.end(), v.damping) == words.end()) continue;
    const Kind* kind = find_kind(s.model, in->kind);
    const std::string unit = kind && !kind->unit.empty() ? " " + kind->unit : std::string();
    s.placed.insert_or_assign(in->symbol, unit.empty() ? InputValue::real(0.0) : InputValue::text("0" + unit));
    s.reading.notes.push_back(in->symbol + " = 0" + unit + ": the question says " + v.undamped);
  }
}

}  // namespace mk::ask
