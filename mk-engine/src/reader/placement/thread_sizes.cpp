// Thread sizes: "an M12 bolt" names the nominal diameter of the bolt.
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "json/decimal.h"
#include "placement/context_words.h"
#include "placement/fit_values.h"
#include "tokens/text_readers.h"
#include "words/reader_words.h"
#include "words/words.h"

namespace mk::ask {
namespace {

// The size, in the threads' unit, that a thread's name ("M12", "M8x1.25") says, or none.
std::optional<std::string> thread_size(const ThreadWords& threads, const Token& t) {
  if (threads.prefix.empty() || t.kind != TokenKind::Word || t.text.size() <= threads.prefix.size() ||
      !t.text.starts_with(threads.prefix))
    return std::nullopt;
  std::string_view size(t.text);
  size.remove_prefix(threads.prefix.size());
  if (const std::size_t x = size.find_first_of("xX"); x != std::string_view::npos) size = size.substr(0, x);
  if (size.empty() || size.front() < '1' || size.front() > '9') return std::nullopt;
  for (char c : size)
    if (!((c >= '0' && c <= '9') || c == '.')) return std::nullopt;
  const auto number = json::decimal_to_double(size);
  if (!number || *number > threads.largest) return std::nullopt;
  return std::string(size);
}

// The input a thread size gives: a length described as the diameter, by a word of the threads'
// inputs ("nominal", "bolt", "major").
const InputSpec* nominal_diameter_input(const FitState& s) {
  const ThreadWords& threads = s.subject.index.words.threads;
  const InputSpec* found = nullptr;
  for (const InputSpec* in : free_number_inputs(s.subject.procedure.inputs, s.placement.placed)) {
    const WordSet words = word_set(index_words(in->meaning));
    if (!words.contains(s.subject.index.words.measures.diameter) || !dimension_of(s, *in))
      continue;
    if (std::none_of(words.begin(), words.end(), [&](const std::string& w) { return threads.inputs.contains(w); }))
      continue;
    if (found) return nullptr;
    found = in;
  }
  return found;
}

// The note on a size read from a thread's name: the threads' note with the name in place of "{}".
std::string thread_note(const ThreadWords& threads, const std::string& written) {
  std::string note = threads.note;
  if (const std::size_t at = note.find("{}"); at != std::string::npos) note.replace(at, 2, written);
  return note;
}

}  // namespace

// "an M12 bolt": the thread size names the nominal diameter, 12 mm.
void read_thread_sizes(FitState& s) {
  const ThreadWords& threads = s.subject.index.words.threads;
  for (std::size_t i = 0; i < s.subject.tokens.size(); ++i) {
    const auto number = s.placement.used[i] ? std::nullopt : thread_size(threads, s.subject.tokens[i]);
    if (!number) continue;
    const InputSpec* in = nominal_diameter_input(s);
    if (!in) return;
    s.placement.used[i] = true;
    std::string written = s.subject.tokens[i].text;
    // "M10x1.5": the pitch's decimals are cut off as a number of their own
    if (i + 1 < s.subject.tokens.size() && !s.subject.tokens[i + 1].space_before &&
        s.subject.tokens[i + 1].kind == TokenKind::Number && s.subject.tokens[i + 1].text.starts_with(".") &&
        written.find_first_of("xX") != std::string::npos) {
      written += s.subject.tokens[i + 1].text;
      s.placement.used[i + 1] = true;
    }
    const std::string size = *number + " " + threads.unit;
    place(s, *in, InputValue::text(size), i);
    s.reading.notes.push_back(in->symbol + " = " + size + ", " + thread_note(threads, written));
  }
}

}  // namespace mk::ask
