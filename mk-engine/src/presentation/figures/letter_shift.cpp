/*
 * Charts how far each letter moves between a text input and a text answer. Both are stripped to
 * ASCII letters and paired by position, so the first input and answer whose letter counts agree
 * are used.
 */
#include "figures/letter_shift.h"

#include <string>
#include <vector>

#include "figures/bar_rows.h"
#include "figures/texts.h"
#include "text/ascii.h"

namespace mk::figures {

namespace {

using text::ascii_upper;

// The caption spells out 40 itself, so both change together.
constexpr std::size_t kMaxBars = 40;

std::string ascii_letters(std::string_view text) {
  std::string out;
  for (char c : text)
    if (text::is_ascii_letter(c)) out += c;
  return out;
}

FigureDraft shift_figure(const FigureContext& ctx, const std::string& input_name, const std::string& in,
                         const std::string& output_name, const std::string& out) {
  const std::size_t bars = std::min(in.size(), kMaxBars);
  std::vector<std::string> categories;
  BarSeries shifts;
  for (std::size_t i = 0; i < bars; ++i) {
    categories.push_back(std::string{in[i], out[i]});
    // Adding 26 brings negative remainders into 0 to 25: Z to C is -23, which becomes 3, and D to
    // A is -3, which becomes 23.
    shifts.values.push_back(double(((ascii_upper(out[i]) - ascii_upper(in[i])) % 26 + 26) % 26));
  }
  FigureDraft d;
  d.body = bar_rows_svg(categories, {shifts}, {}, "Letter (in, out)", "Shift in the alphabet", ctx.headline);
  d.title = "How far each letter of " + input_name + " moves";
  d.caption = "For each letter of " + input_name + " and the same position of " + output_name +
              ": how many places along the alphabet (A to Z, wrapping round) it moved" +
              (in.size() > kMaxBars ? " (first 40 letters)" : "") + ".";
  return d;
}

}  // namespace

std::optional<FigureDraft> letter_shift_figure(const FigureContext& context) {
  for (const auto& [name, value] : context.request_inputs) {
    if (!declared_as_text(context, name)) continue;
    const std::optional<std::string> text = input_value_text(value);
    // A text input without readable text ends the search, while one that merely has no matching
    // answer lets the next be tried.
    if (!text) return std::nullopt;
    const std::string in = ascii_letters(*text);
    const std::size_t n = in.size();
    for (const AnswerValue& a : context.answers) {
      const std::string* s = a.value.as_string();
      if (s == nullptr) continue;
      const std::string out = ascii_letters(*s);
      // Equal lengths let shift_figure read out[i] for each i.
      if (out.size() != n || n < 2 || n > 400) continue;
      return shift_figure(context, name, in, a.name, out);
    }
  }
  return std::nullopt;
}

}  // namespace mk::figures
