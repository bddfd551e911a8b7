#include "placement/choice_words.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "placement/context_words.h"
#include "placement/member_ends.h"
#include "text/utf8.h"
#include "tokens/text_readers.h"
#include "units/unit.h"
#include "words/reader_english.h"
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

std::optional<JoinedState> state_joined_to_choice(const std::vector<Token>& tokens, const InputSpec& input,
                                                  std::string_view choice) {
  const auto spelled = [](std::string_view text) {
    std::string out = text::to_lower(text);
    std::ranges::replace(out, ' ', '-');
    return out;
  };
  const std::string written = spelled(choice);
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    if (tokens[i].kind != TokenKind::Word || tokens[i].lower != written) continue;
    std::size_t k = i + 1;
    bool joined = false;  // "and", "then" or ", then": a comma alone lists other things
    while (k < tokens.size() && (in_word_list(tokens[k].lower, STATE_JOINTS) || tokens[k].text == ",")) {
      joined = joined || tokens[k].kind == TokenKind::Word;
      ++k;
    }
    // a participle that says another state ("shot-peened", "electroless-nickel plated"), one word
    // before it at most, unless the input offers it
    constexpr std::size_t kWordsBeforeState = 1;
    for (std::size_t p = k; joined && p < tokens.size() && p <= k + kWordsBeforeState && tokens[p].kind == TokenKind::Word; ++p) {
      const std::string& next = tokens[p].lower;
      if (!next.ends_with("ed")) continue;
      if (std::ranges::any_of(input.choices, [&](const std::string& c) { return spelled(c) == next; })) break;
      return JoinedState{text_of(tokens, i, p + 1), text_of(tokens, k, p + 1)};
    }
  }
  return std::nullopt;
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

void take_numbers_naming_choices(FitState& s) {
  const std::vector<Token>& t = s.subject.tokens;
  const auto joined = [&](std::size_t p) {
    return p + 2 < t.size() && t[p + 1].text == "/" && !t[p + 1].space_before && t[p + 2].kind == TokenKind::Number &&
           !t[p + 2].space_before;
  };
  for (std::size_t k = 0; k < t.size(); ++k) {
    if (t[k].kind != TokenKind::Number || s.placement.used[k] || !joined(k)) continue;
    std::size_t last = k;
    std::string written = t[k].text;
    while (joined(last)) {
      written += "/" + t[last + 2].text;
      last += 2;
    }
    const bool names_a_choice = std::ranges::any_of(s.subject.procedure.inputs, [&](const InputSpec& in) {
      return !in.choices.empty() && in.meaning.find("(" + written + ")") != std::string::npos;
    });
    if (names_a_choice)
      for (std::size_t p = k; p <= last; ++p) s.placement.used[p] = true;
    k = last;
  }
}

void read_held_members(FitState& s) {
  const HeldWords& h = s.subject.index.words.held;
  const auto speed_unit = parse_unit(h.unit);
  if (h.unit.empty() || !speed_unit.ok()) return;
  const std::string zero = "0 " + h.unit;
  for (const InputSpec* in : free_number_inputs(s.subject.procedure.inputs, s.placement.placed)) {
    const Dimension* dim = dimension_of(s, *in);
    if (in->required || !dim || !(*dim == speed_unit->dim)) continue;
    std::vector<std::string> member;
    for (const std::string& w : index_words(meaning_without_default(in->meaning)))
      if (!h.speed.contains(w)) member.push_back(w);
    const std::vector<Token>& t = s.subject.tokens;
    for (std::size_t i = 0; i < t.size(); ++i) {
      if (t[i].kind != TokenKind::Word) continue;
      const std::string f = fold_word(bare_lower(t[i]));
      if (std::find(member.begin(), member.end(), f) == member.end() || !held_near(h, t, i)) continue;
      s.placement.placed.insert_or_assign(in->symbol, InputValue::text(zero));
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

void read_undamped(FitState& s) {
  const VibrationWords& v = s.subject.index.words.vibration;
  if (!says_undamped(v, s.subject.tokens) || gives_undamped_result(v, s.subject.procedure)) return;
  for (const InputSpec* in : free_number_inputs(s.subject.procedure.inputs, s.placement.placed)) {
    const std::vector<std::string> words = index_words(meaning_without_default(in->meaning));
    if (std::find(words.begin(), words.end(), v.damping) == words.end()) continue;
    const Kind* kind = find_kind(s.subject.model, in->kind);
    const std::string unit = kind && !kind->unit.empty() ? " " + kind->unit : std::string();
    s.placement.placed.insert_or_assign(in->symbol,
                                        unit.empty() ? InputValue::real(0.0) : InputValue::text("0" + unit));
    s.reading.notes.push_back(in->symbol + " = 0" + unit + ": the question says " + v.undamped);
  }
}

namespace {

// Whether a word right after `after`, one word between them allowed, is one `names` holds true of
// ("the 2nd bending mode", "three natural frequencies").
template <class Names>
bool named_right_after(const std::vector<Token>& t, std::size_t after, const Names& names) {
  constexpr std::size_t kWordsBetween = 1;
  for (std::size_t k = after; k < t.size() && k <= after + kWordsBetween && t[k].kind == TokenKind::Word; ++k)
    if (names(bare_lower(t[k]))) return true;
  return false;
}

struct ModePlace {
  int place;
  std::string written;  // the order word as the question writes it ("2nd", "third")
};

// The place of the mode an order word names right before a singular mode noun ("the 2nd bending
// mode"): 1 for "first", 2 for "second"; none where no such words are. "The first three modes" is no
// one mode.
std::optional<ModePlace> mode_place_said(const VibrationWords& v, const std::vector<Token>& t) {
  const auto one_mode = [&](const std::string& noun) { return v.mode_nouns.contains(noun) && fold_word(noun) == noun; };
  for (std::size_t i = 0; i < t.size(); ++i) {
    // "2nd" is read as the number 2 and the word "nd"
    const bool numbered = t[i].kind == TokenKind::Number && i + 1 < t.size() && t[i + 1].kind == TokenKind::Word;
    if (t[i].kind != TokenKind::Word && !numbered) continue;
    const std::string written = numbered ? t[i].text + t[i + 1].lower : bare_lower(t[i]);
    const auto order = std::ranges::find_if(v.mode_order, [&](const WordSet& o) { return o.contains(written); });
    if (order != v.mode_order.end() && named_right_after(t, numbered ? i + 2 : i + 1, one_mode))
      return ModePlace{static_cast<int>(order - v.mode_order.begin()) + 1, written};
  }
  return std::nullopt;
}

// The count of modes the question asks for at once, where it asks for more than one: "the first three
// natural frequencies", "the lowest 2 modes"; none otherwise.
std::optional<int> modes_counted(const VibrationWords& v, const std::vector<Token>& t) {
  const auto several_modes = [&](const std::string& w) {
    if (fold_word(w) == w) return false;  // a plural only: "three natural frequencies"
    return v.mode_nouns.contains(w) ||
           std::ranges::any_of(v.frequency_stems, [&](const std::string& stem) { return w.starts_with(stem); });
  };
  for (std::size_t i = 0; i + 1 < t.size(); ++i)
    if (const std::optional<int> count = count_of_several(t[i], true); count && named_right_after(t, i + 1, several_modes))
      return count;
  return std::nullopt;
}

}  // namespace

void read_mode_number(FitState& s) {
  const VibrationWords& v = s.subject.index.words.vibration;
  for (const InputSpec& in : s.subject.procedure.inputs) {
    if (in.type != "integer" || s.placement.placed.contains(in.symbol)) continue;
    const std::vector<std::string> words = index_words(meaning_without_default(in.meaning));
    if (std::ranges::none_of(words, [&](const std::string& w) { return v.mode_nouns.contains(w); })) continue;
    if (const std::optional<int> count = modes_counted(v, s.subject.tokens)) {
      const std::string name(text::trim_end(meaning_without_remarks(in.meaning)));  // "mode number"
      s.reading.problems.push_back("the question asks for " + std::to_string(*count) +
                                   " modes at once, and this capability gives one mode's results, by its " + name +
                                   " " + in.symbol);
      return;
    }
    const std::optional<ModePlace> mode = mode_place_said(v, s.subject.tokens);
    if (!mode) return;
    s.placement.placed.insert_or_assign(in.symbol, InputValue::integer(mode->place));
    s.reading.notes.push_back(in.symbol + " = " + std::to_string(mode->place) + ": the question asks of mode " +
                              std::to_string(mode->place));
    s.reading.words_read.push_back(mode->written);  // "the third mode's frequency": the word is read
    return;
  }
}

}  // namespace mk::ask
