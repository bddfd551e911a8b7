#include "ask/choice_words.h"

#include <algorithm>
#include <array>
#include <utility>

#include "ask/context_words.h"
#include "ask/reader_words.h"
#include "ask/text_readers.h"
#include "ask/words.h"
#include "units/unit.h"

namespace mk::ask {
namespace {

enum class EndCondition { None, Fixed, Pinned, Free };

EndCondition end_condition(std::string_view w) {
  static constexpr std::array<std::string_view, 6> FIXED = {"fixed", "clamped", "built", "encastre", "encastred",
                                                            "embedded"};
  static constexpr std::array<std::string_view, 5> PINNED = {"pinned", "pin", "hinged", "hinge", "simply"};
  if (in_word_list(w, FIXED)) return EndCondition::Fixed;
  if (in_word_list(w, PINNED)) return EndCondition::Pinned;
  if (w == "free") return EndCondition::Free;
  return EndCondition::None;
}

// Words that name an end of a member, or the other one.
constexpr std::array<std::string_view, 12> END_WORDS = {"end",  "ends", "base",  "top",   "bottom",  "foot",
                                                        "head", "other", "support", "supports", "one", "ended"};
constexpr std::array<std::string_view, 4> BOTH_WORDS = {"both", "each", "either", "two"};

constexpr std::size_t kEndWordsAfter = 4;
constexpr std::size_t kEndWordsBefore = 3;

// How many ends the condition word at `i` is said of: 2 for "pinned at both ends", "both ends
// fixed", "pin-ended" or "fixed ends"; 1 for "fixed at the base", "free at the other"; else 0.
std::size_t ends_said(const std::vector<std::string>& w, std::size_t i) {
  if (i + 1 < w.size() && (w[i + 1] == "ended" || w[i + 1] == "ends")) return 2;
  const std::size_t from = i >= kEndWordsBefore ? i - kEndWordsBefore : 0;
  const std::size_t to = std::min(w.size(), i + 1 + kEndWordsAfter);
  for (std::size_t k = from; k + 1 < to; ++k)
    if (k != i && in_word_list(w[k], BOTH_WORDS) && (w[k + 1] == "ends" || w[k + 1] == "end")) return 2;
  for (std::size_t k = from; k < to; ++k)
    if (k != i && in_word_list(w[k], END_WORDS)) return 1;
  return 0;
}

using EndPair = std::pair<EndCondition, EndCondition>;

EndPair ordered(EndCondition a, EndCondition b) { return a <= b ? EndPair{a, b} : EndPair{b, a}; }

// The end conditions the question says of the member's two ends, when it says exactly two.
std::optional<EndPair> ends_in_words(const std::vector<std::string>& w) {
  std::vector<EndCondition> said;
  for (std::size_t i = 0; i < w.size(); ++i) {
    const EndCondition c = end_condition(w[i]);
    if (c == EndCondition::None) continue;
    for (std::size_t n = ends_said(w, i); n > 0; --n) said.push_back(c);
  }
  if (said.empty() && std::find(w.begin(), w.end(), "cantilever") != w.end())
    return ordered(EndCondition::Fixed, EndCondition::Free);
  if (said.size() != 2) return std::nullopt;
  return ordered(said[0], said[1]);
}

// The two end conditions a choice names: "fixed-free", "pinned-pinned", "simply-supported",
// "cantilever".
std::optional<EndPair> choice_ends(std::string_view choice) {
  const std::vector<std::string> parts = phrase_words(choice);
  if (parts.size() == 1 && parts[0] == "cantilever") return ordered(EndCondition::Fixed, EndCondition::Free);
  if (parts.size() == 2 && parts[0] == "simply" && parts[1] == "supported")
    return ordered(EndCondition::Pinned, EndCondition::Pinned);
  if (parts.size() != 2) return std::nullopt;
  const EndCondition a = end_condition(parts[0]), b = end_condition(parts[1]);
  if (a == EndCondition::None || b == EndCondition::None) return std::nullopt;
  return ordered(a, b);
}

// A one-word choice said in another form of the word ("spherical" for sphere).
bool said_in_another_form(const ModelWords& model_words, std::string_view choice,
                          const std::vector<std::string>& words) {
  if (choice.find_first_of(" -_") != std::string_view::npos) return false;
  for (const std::string& w : words)
    for (const std::string& form : word_forms(model_words, fold_word(w)))
      if (form == choice) return true;
  return false;
}

// Words that say a member does not turn.
constexpr std::array<std::string_view, 6> HELD_WORDS = {"fixed", "stationary", "held", "locked", "clamped", "still"};
// Words of a speed's meaning that say nothing of whose speed it is.
constexpr std::array<std::string_view, 8> SPEED_WORDS = {"speed", "signed", "rpm", "rad", "or", "rotational",
                                                         "angular", "velocity"};

constexpr std::size_t kHeldWordsAfter = 3;

Dimension rotation_speed() {
  auto rpm = parse_unit("rpm");
  return rpm.ok() ? rpm->dim : Dimension{};
}

bool is_held_word(const Token& t) { return t.kind == TokenKind::Word && in_word_list(bare_lower(t), HELD_WORDS); }

// "the fixed ring", "the ring is held fixed": a held word just before the member, or among the
// words just after it with no mark between.
bool held_near(const std::vector<Token>& t, std::size_t i) {
  if (i > 0 && is_held_word(t[i - 1])) return true;
  for (std::size_t k = i + 1; k < std::min(t.size(), i + 1 + kHeldWordsAfter) && t[k].kind == TokenKind::Word; ++k)
    if (is_held_word(t[k])) return true;
  return false;
}

}  // namespace

std::optional<std::string> choice_said_otherwise(const ModelWords& model_words, const InputSpec& input, const std::vector<std::string>& words) {
  const std::string* found = nullptr;
  std::size_t count = 0;
  const std::optional<EndPair> ends = ends_in_words(words);
  for (const std::string& choice : input.choices) {
    const std::optional<EndPair> own = choice_ends(choice);
    if ((ends && own && *own == *ends) || said_in_another_form(model_words, choice, words)) {
      found = &choice;
      ++count;
    }
  }
  if (count != 1) return std::nullopt;
  return *found;
}

void read_held_members(FitState& s) {
  for (const InputSpec* in : free_number_inputs(s.procedure.inputs, s.placed)) {
    const Dimension* dim = measured_dimension(s.model, in->kind);
    if (in->required || !dim || !(*dim == rotation_speed())) continue;
    std::vector<std::string> member;
    for (const std::string& w : index_words(meaning_without_default(in->meaning)))
      if (!in_word_list(w, SPEED_WORDS)) member.push_back(w);
    const std::vector<Token>& t = s.tokens;
    for (std::size_t i = 0; i < t.size(); ++i) {
      if (t[i].kind != TokenKind::Word) continue;
      const std::string f = fold_word(bare_lower(t[i]));
      if (std::find(member.begin(), member.end(), f) == member.end() || !held_near(t, i)) continue;
      s.placed.insert_or_assign(in->symbol, InputValue::text("0 rpm"));
      s.reading.notes.push_back(in->symbol + " = 0 rpm: the " + t[i].text + " is held still");
      break;
    }
  }
}

namespace {

// The words after "undamped" that make it name a result ("the undamped natural frequency"), not
// the system the question is about.
constexpr std::array<std::string_view, 2> RESULT_AFTER_UNDAMPED = {"natural", "frequency"};

// Whether the question says the system it is about has no damping: "an undamped isolator", "an
// undamped spring-mass system".
bool says_undamped(const std::vector<Token>& t) {
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (t[i].kind != TokenKind::Word || bare_lower(t[i]) != "undamped") continue;
    const bool names_result = i + 1 < t.size() && t[i + 1].kind == TokenKind::Word &&
                              in_word_list(bare_lower(t[i + 1]), RESULT_AFTER_UNDAMPED);
    if (!names_result) return true;
  }
  return false;
}

// Whether an output of the capability is an undamped result, which the word may name instead.
bool gives_undamped_result(const Procedure& p) {
  for (const OutputSpec& o : p.outputs)
    for (const std::string& w : index_words(o.meaning))
      if (w == "undamped") return true;
  return false;
}

}  // namespace

void read_undamped(FitState& s) {
  if (!says_undamped(s.tokens) || gives_undamped_result(s.procedure)) return;
  for (const InputSpec* in : free_number_inputs(s.procedure.inputs, s.placed)) {
    const std::vector<std::string> words = index_words(meaning_without_default(in->meaning));
    if (std::find(words.begin(), words.end(), "damping") == words.end()) continue;
    const Kind* kind = find_kind(s.model, in->kind);
    const std::string unit = kind && !kind->unit.empty() ? " " + kind->unit : std::string();
    s.placed.insert_or_assign(in->symbol, unit.empty() ? InputValue::real(0.0) : InputValue::text("0" + unit));
    s.reading.notes.push_back(in->symbol + " = 0" + unit + ": the question says undamped");
  }
}

}  // namespace mk::ask
