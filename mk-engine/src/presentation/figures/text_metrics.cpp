/*
 * Measures UTF-8 text in pixels and cuts it to a given width. A style's font picks a `Face`,
 * `advance` looks each code point up in that face's runs, and `text_width` scales the sum by the
 * size. `fit_width` and `fit_label` both return a text that already fits unchanged, and
 * `fit_label` hands the cutting itself to `fit_width`.
 */
#include "figures/text_metrics.h"

#include <cstddef>
#include <cstdint>
#include <span>

#include "figures/texts.h"
#include "text/utf8.h"

namespace mk::figures {

namespace {

// Covers the code points from `first` to `first + count - 1`, whose widths lie together from index
// `at` of the face's width table. With first 65, count 26 and at 10, code point 67 reads
// widths[12].
struct AdvanceRun {
  char32_t first;
  std::uint16_t count;
  std::uint16_t at;
};

#include "figures/font_advances.inc"

struct Face {
  std::span<const AdvanceRun> runs;
  const std::uint16_t* widths;
  double units_per_em;
};

Face face_of(FigureFont font) {
  switch (font) {
    case FigureFont::SansBold: return {kSansBoldRuns, kSansBoldWidths, kSansBoldUnitsPerEm};
    case FigureFont::Mono: return {kSansMonoRuns, kSansMonoWidths, kSansMonoUnitsPerEm};
    case FigureFont::Sans: break;
  }
  return {kSansRuns, kSansWidths, kSansUnitsPerEm};
}

// Advance of one character in ems.
double advance(const Face& face, char32_t c) {
  for (const AdvanceRun& run : face.runs)
    if (c >= run.first && c - run.first < run.count) return face.widths[run.at + (c - run.first)] / face.units_per_em;
  return 1.0;
}

}  // namespace

double text_width(std::string_view text, TextStyle style) {
  const Face face = face_of(style.font);
  double ems = 0;
  for (std::size_t pos = 0; pos < text.size();) ems += advance(face, text::next_code_point(text, pos));
  return ems * style.size;
}

std::string fit_width(std::string_view text, TextStyle style, double width) {
  if (text_width(text, style) <= width) return std::string(text);
  const double room = width - text_width("...", style);
  const Face face = face_of(style.font);
  double used = 0;
  std::size_t end = 0;
  // `end` moves only after a character has fitted, so the cut falls between whole code points. If
  // not even the first one fits, the result is a bare "...".
  for (std::size_t pos = 0; pos < text.size();) {
    used += advance(face, text::next_code_point(text, pos)) * style.size;
    if (used > room) break;
    end = pos;
  }
  std::string_view head = text.substr(0, end);
  while (head.ends_with(' ')) head.remove_suffix(1);
  return std::string(head) + "...";
}

std::string fit_label(std::string_view text, TextStyle style, double width) {
  if (text_width(text, style) <= width) return std::string(text);
  const std::size_t tail_at = distinguishing_tail(text);
  const std::string_view tail = text.substr(tail_at);
  const double head_room = width - text_width(tail, style);
  // The head must have room for at least one wide letter and the dots; otherwise the tail is given
  // up and the whole text is cut from its end.
  if (tail.empty() || head_room < text_width("M...", style)) return fit_width(text, style, width);
  return fit_width(text.substr(0, tail_at), style, head_room) + std::string(tail);
}

}  // namespace mk::figures
