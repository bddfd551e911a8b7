// Thread sizes: "an M12 bolt" names the nominal diameter of the bolt.
#include <optional>
#include <string>
#include <string_view>

#include "ask/context_words.h"
#include "ask/fit_values.h"
#include "ask/reader_words.h"
#include "ask/text_readers.h"
#include "ask/words.h"
#include "json/decimal.h"

namespace mk::ask {
namespace {

// The nominal diameter in mm that an ISO metric thread size names ("M12", "M8x1.25"), or none.
std::optional<std::string> metric_thread_size(const Token& t) {
  if (t.kind != TokenKind::Word || t.text.size() < 2 || t.text[0] != 'M') return std::nullopt;
  std::string_view size(t.text);
  size.remove_prefix(1);
  if (const std::size_t x = size.find_first_of("xX"); x != std::string_view::npos) size = size.substr(0, x);
  if (size.empty() || size.front() < '1' || size.front() > '9') return std::nullopt;
  for (char c : size)
    if (!((c >= '0' && c <= '9') || c == '.')) return std::nullopt;
  const auto mm = json::decimal_to_double(size);
  if (!mm || *mm > 200.0) return std::nullopt;
  return std::string(size);
}

// The input a thread size gives: a length described as the nominal (bolt, major) diameter.
const InputSpec* nominal_diameter_input(const FitState& s) {
  const InputSpec* found = nullptr;
  for (const InputSpec* in : free_number_inputs(s.procedure.inputs, s.placed)) {
    const WordSet words = word_set(index_words(in->meaning));
    if (!words.contains("diameter") || !measured_dimension(s.model, in->kind)) continue;
    if (!words.contains("nominal") && !words.contains("bolt") && !words.contains("major")) continue;
    if (found) return nullptr;
    found = in;
  }
  return found;
}

}  // namespace

// "an M12 bolt": the thread size names the nominal diameter, 12 mm.
void read_thread_sizes(FitState& s) {
  for (std::size_t i = 0; i < s.tokens.size(); ++i) {
    const auto mm = s.used[i] ? std::nullopt : metric_thread_size(s.tokens[i]);
    if (!mm) continue;
    const InputSpec* in = nominal_diameter_input(s);
    if (!in) return;
    s.used[i] = true;
    std::string written = s.tokens[i].text;
    // "M10x1.5": the pitch's decimals are cut off as a number of their own
    if (i + 1 < s.tokens.size() && !s.tokens[i + 1].space_before && s.tokens[i + 1].kind == TokenKind::Number &&
        s.tokens[i + 1].text.starts_with(".") && written.find_first_of("xX") != std::string::npos) {
      written += s.tokens[i + 1].text;
      s.used[i + 1] = true;
    }
    place(s, *in, InputValue::text(*mm + " mm"), i);
    s.reading.notes.push_back(in->symbol + " = " + *mm + " mm, the nominal diameter of an " + written + " thread");
  }
}

}  // namespace mk::ask
