#include "placement/turning_senses.h"

#include <algorithm>

#include "phrases/value_phrases.h"
#include "tokens/text_readers.h"
#include "words/words.h"

namespace mk::ask {
namespace {

constexpr std::size_t kSenseWordsAfter = 3;  // "25 degrees clockwise from x": the words after a value that may turn it

std::string joined_word(const Token& t) { return t.kind == TokenKind::Word ? without_char(bare_lower(t), '-') : ""; }

std::optional<bool> sense_named(const TurningSenses& senses, const std::string& word) {
  if (word.empty()) return std::nullopt;
  if (std::ranges::find(senses.one, word) != senses.one.end()) return false;
  if (std::ranges::find(senses.other, word) != senses.other.end()) return true;
  return std::nullopt;
}

const std::string& sense_name(const TurningSenses& senses, bool other) {
  return other ? senses.other.front() : senses.one.front();
}

// The tokens bound to the value at `value`: its phrase before it ("a clockwise rotation of"), unless
// it is written against a symbol, and a few words after its unit ("clockwise from x"). Words before
// a symbol are not its value's: in "rotated 20 deg clockwise with sx = 80 MPa" they are the angle's.
std::pair<std::size_t, std::size_t> bound_tokens(const std::vector<Token>& t, std::size_t value) {
  const bool by_symbol = value > 0 && t[value - 1].kind == TokenKind::Symbol &&
                         (t[value - 1].text == "=" || t[value - 1].text == ":");
  const std::size_t first = by_symbol ? value : phrase_start(t, value);
  const auto unit = read_unit_after(t, value);
  std::size_t end = value + 1 + (unit ? unit->tokens : 0);
  // "30 deg (clockwise)": a word in parentheses right after the value is its own
  if (end + 1 < t.size() && t[end].kind == TokenKind::Symbol && t[end].text == "(") ++end;
  for (std::size_t taken = 0; end < t.size() && taken < kSenseWordsAfter; ++end, ++taken)
    if (t[end].kind != TokenKind::Word || t[end].lower == "and") break;
  return {first, end};
}

// What a sense word is said of: the placed inputs whose value's words hold it.
std::vector<const InputSpec*> holders_of(const FitState& s, const SenseWord& word) {
  std::vector<const InputSpec*> inputs;
  for (const InputSpec& in : s.subject.procedure.inputs) {
    const auto placed = s.placement.placed_at(in.symbol);
    if (!placed) continue;
    const auto [first, end] = bound_tokens(s.subject.tokens, placed->token);
    if (word.first >= first && word.first < end) inputs.push_back(&in);
  }
  return inputs;
}

std::size_t last_of_value(const std::vector<Token>& t, std::size_t value) {
  const auto unit = read_unit_after(t, value);
  return value + (unit ? unit->tokens : 0);
}

// The value with the sense word said of it, as written: "25 degrees clockwise", "30 deg (clockwise)".
std::string said_text(const FitState& s, const SenseWord& word, std::size_t value) {
  const std::vector<Token>& t = s.subject.tokens;
  std::size_t last = std::max(word.last, last_of_value(t, value));
  const std::size_t first = std::min(word.first, value);
  const bool opened = std::any_of(t.begin() + static_cast<std::ptrdiff_t>(first),
                                  t.begin() + static_cast<std::ptrdiff_t>(last),
                                  [](const Token& x) { return x.kind == TokenKind::Symbol && x.text == "("; });
  if (opened && last + 1 < t.size() && t[last + 1].kind == TokenKind::Symbol && t[last + 1].text == ")") ++last;
  return text_of(t, first, last + 1);
}

// The input stays empty, though its value was written: the reading says why.
void leave_empty(FitState& s, const InputSpec& in, std::string why) {
  s.placement.placed.erase(in.symbol);
  if (!s.placement.refused.insert(in.symbol).second) return;
  ++s.reading.unread;
  s.reading.unplaced.push_back({std::move(why), {in.symbol}});
}

// The value of `in`, measured positive in the sense `own`, said in a sense by `word`.
void read_said_sense(FitState& s, const InputSpec& in, bool own, const SenseWord& word) {
  if (word.other == own) return;  // "30 deg counterclockwise" of a counterclockwise angle: as it is
  const TurningSenses& senses = s.subject.index.value_terms.senses;
  const std::string said = said_text(s, word, s.placement.value_at.at(in.symbol));
  const std::string measured = ", and " + in.symbol + " is " + sense_name(senses, own) + " positive";
  const auto x = written_quantity(s.placement.placed.at(in.symbol));
  if (!x) {
    leave_empty(s, in, "'" + said + "' is said " + sense_name(senses, word.other) + measured +
                           ": the reader does not turn each value of a list");
  } else if (x->number < 0.0) {
    leave_empty(s, in, "'" + said + "' is a negative value said " + sense_name(senses, word.other) + measured +
                           ": its sign is not read");
  } else if (x->number > 0.0 && x->unit.offset == 0.0) {
    const std::string turned = x->with(-x->si());
    s.reading.notes.push_back(in.symbol + " = " + turned + ": the question gives '" + said + "'" + measured);
    s.placement.placed.at(in.symbol) = InputValue::text(turned);
  } else if (x->number != 0.0) {
    leave_empty(s, in, "'" + said + "' is said " + sense_name(senses, word.other) + measured +
                           ": its sign is not read");
  }
}

// A sense word written with values none of which, or more than one, is measured in a sense: the
// reader does not read it of them, so they stay empty.
void refuse_held_word(FitState& s, const SenseWord& word, const std::vector<const InputSpec*>& holders) {
  const std::string written = text_of(s.subject.tokens, word.first, word.last + 1);
  std::string symbols;
  for (const InputSpec* in : holders) symbols += (symbols.empty() ? "" : " or ") + in->symbol;
  for (const InputSpec* in : holders) {
    const std::string said = said_text(s, word, s.placement.value_at.at(in->symbol));
    leave_empty(s, *in, holders.size() == 1
                            ? "'" + said + "': the reader does not read '" + written + "' of " + in->symbol +
                                  ", the " + in->meaning
                            : "'" + written + "' may be said of " + symbols + ": the reader cannot tell which");
  }
}

// A sense word tied to no stated value: an input measured in the other sense cannot take a value
// of either sign.
void refuse_loose_word(FitState& s, const SenseWord& word) {
  const TurningSenses& senses = s.subject.index.value_terms.senses;
  const std::string written = text_of(s.subject.tokens, word.first, word.last + 1);
  for (const InputSpec& in : s.subject.procedure.inputs) {
    const auto own = input_sense(senses, in);
    if (!own || *own == word.other) continue;  // a word of the input's own sense says how it is measured
    const std::string measured = in.symbol + " is " + sense_name(senses, *own) + " positive";
    if (const auto placed = s.placement.placed_at(in.symbol)) {
      const std::size_t at = placed->token;
      // "20 degrees and 110 degrees": a list gathered from several values leaves each of them unread
      const json::Array* list = placed->value.as_json() ? placed->value.as_json()->as_array() : nullptr;
      const std::size_t others = list && list->size() > 1 ? list->size() - 1 : 0;
      const std::string more = others == 0 ? "" : " and " + std::to_string(others) + " more value(s)";
      leave_empty(s, in,
                  "'" + text_of(s.subject.tokens, at, last_of_value(s.subject.tokens, at) + 1) + "'" + more +
                      " of " + in.symbol + ": the reader does not tie the word '" + written + "' to " +
                      (others == 0 ? "it" : "them") + ", and " + measured + ", so " +
                      (others == 0 ? "its sign is" : "their signs are") + " not read");
      s.reading.unread += others;
      continue;
    }
    const std::string why = "the reader does not tie the word '" + written + "' to a value of " + in.symbol +
                            ", and " + measured + ": its sign is not read";
    if (std::ranges::find(s.reading.problems, why) == s.reading.problems.end()) s.reading.problems.push_back(why);
  }
}

}  // namespace

std::vector<SenseWord> sense_words(const TurningSenses& senses, const std::vector<Token>& tokens) {
  std::vector<SenseWord> words;
  for (std::size_t p = 0; p < tokens.size(); ++p) {
    const std::string word = joined_word(tokens[p]);
    if (word.empty()) continue;
    if (p + 1 < tokens.size()) {
      const std::string next = joined_word(tokens[p + 1]);
      if (const auto two = next.empty() ? std::nullopt : sense_named(senses, word + next)) {
        words.push_back({*two, p, p + 1});
        ++p;
        continue;
      }
    }
    if (const auto one = sense_named(senses, word)) words.push_back({*one, p, p});
  }
  return words;
}

const std::vector<SenseWord>& said_sense_words(const TurningSenses& senses, const ValuePhrases& phrases,
                                               const std::vector<Token>& tokens) {
  if (!phrases.sense_words) phrases.sense_words = sense_words(senses, tokens);
  return *phrases.sense_words;
}

std::optional<bool> meaning_sense(const TurningSenses& senses, const std::string& meaning) {
  std::optional<bool> own;
  for (const SenseWord& w : sense_words(senses, tokenize(meaning))) {
    if (own && *own != w.other) return std::nullopt;
    own = w.other;
  }
  return own;
}

bool has_turning_input(const TurningSenses& senses, const Procedure& procedure) {
  return std::ranges::any_of(procedure.inputs,
                             [&](const InputSpec& in) { return input_sense(senses, in).has_value(); });
}

void read_turning_senses(FitState& s) {
  const TurningSenses& senses = s.subject.index.value_terms.senses;
  if (senses.one.empty() || senses.other.empty()) return;
  const std::vector<SenseWord>& words = said_sense_words(senses, s.subject.phrases, s.subject.tokens);
  if (words.empty()) return;
  std::vector<std::pair<const InputSpec*, bool>> turned;  // each input with the sense said of it
  for (const SenseWord& word : words) {
    if (s.placement.used[word.first]) continue;  // read with a value already ("45 deg clockwise from +x" of a force)
    const std::vector<const InputSpec*> holders = holders_of(s, word);
    if (holders.empty()) {
      refuse_loose_word(s, word);
      continue;
    }
    const auto own = holders.size() == 1 ? input_sense(senses, *holders.front()) : std::nullopt;
    if (!own) {
      refuse_held_word(s, word, holders);
      continue;
    }
    const InputSpec& in = *holders.front();
    const auto before = std::ranges::find_if(turned, [&](const auto& t) { return t.first == &in; });
    if (before != turned.end()) {
      if (before->second != word.other)
        leave_empty(s, in, "the value of " + in.symbol + " is said both " + senses.one.front() + " and " +
                               senses.other.front() + ": its sign is not read");
      continue;
    }
    turned.emplace_back(&in, word.other);
    read_said_sense(s, in, *own, word);
  }
}

}  // namespace mk::ask
