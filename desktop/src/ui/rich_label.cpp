/*
 * Turns styled sections into rows of positioned text runs and draws them as one item of the
 * toolkit. RowBuilder cuts each section into words with their trailing blanks and fills rows left
 * to right, carrying the open row from one section to the next. The layout then stacks the rows,
 * giving each piece a position relative to the label's corner. Drawing reserves the total size
 * first, and paints only if that rectangle is visible.
 */
#include "ui/rich_label.h"

#include <algorithm>
#include <cfloat>

#include "text/utf8.h"
#include "ui/region.h"

namespace ui {
namespace {

// The part of one section that lies in one row; x counts from the row's left edge.
struct Piece {
  std::size_t section;
  std::string text;
  float x, width;
};

struct Row {
  std::vector<Piece> pieces;
  float width = 0.0f;
};

class RowBuilder {
 public:
  // One row exists from the start because placing text uses rows_.back(). The wrap width is at
  // least 1, even for zero or negative input.
  RowBuilder(const FontSet& fonts, std::span<const TextSection> sections, float wrap)
      : fonts_(fonts), sections_(sections), wrap_(std::max(wrap, 1.0f)) {
    rows_.emplace_back();
  }

  void add_section(std::size_t s) {
    const std::string& text = sections_[s].text;
    std::size_t i = 0;
    while (i < text.size()) {
      if (text[i] == '\n') {
        // Two line feeds in a row leave an empty row between them.
        rows_.emplace_back();
        ++i;
        continue;
      }
      const std::size_t end = token_end(text, i);
      add_token(s, std::string_view(text).substr(i, end - i));
      i = end;
    }
  }

  // Call it last: the builder has no open row afterwards.
  std::vector<Row> take() { return std::move(rows_); }

 private:
  // A word with the blanks after it, or the blanks alone.
  static std::size_t token_end(const std::string& text, std::size_t i) {
    // For "ab  cd" from 0 the end is 4, so the next token starts at "cd".
    std::size_t j = i;
    while (j < text.size() && text[j] != ' ' && text[j] != '\n') ++j;
    while (j < text.size() && text[j] == ' ') ++j;
    return j;
  }

  float measure(std::size_t s, std::string_view text) const {
    const ImFont* font = fonts_.font(sections_[s].family, sections_[s].size);
    if (font == nullptr || text.empty()) return 0.0f;
    return font->CalcTextSizeA(sections_[s].size, FLT_MAX, 0.0f, text.data(), text.data() + text.size()).x;
  }

  void place(std::size_t s, std::string_view text) {
    Row& row = rows_.back();
    if (!row.pieces.empty() && row.pieces.back().section == s) {  // one run per section and row
      Piece& last = row.pieces.back();
      last.text += text;
      // The joined text is measured afresh, so the width is that of the single run later drawn.
      last.width = measure(s, last.text);
      row.width = last.x + last.width;
      return;
    }
    const float w = measure(s, text);
    row.pieces.push_back(Piece{s, std::string(text), row.width, w});
    row.width += w;
  }

  void add_token(std::size_t s, std::string_view token) {
    // For blanks alone the search gives npos, and adding 1 wraps it to 0, leaving an empty word.
    const std::size_t word_end = token.find_last_not_of(' ') + 1;
    const std::string_view word = token.substr(0, word_end);
    if (word.empty()) {  // blanks: kept inside a row, dropped at its start
      if (rows_.back().width > 0.0f) place(s, token);
      return;
    }
    const float word_width = measure(s, word);
    // Trailing blanks do not count here: with a wrap of 100, a row at 60 still takes a word of 40
    // whose blank ends at 105.
    if (rows_.back().width > 0.0f && rows_.back().width + word_width > wrap_) rows_.emplace_back();
    if (word_width > wrap_) {
      split_word(s, word);
      place(s, token.substr(word_end));
      return;
    }
    place(s, token);
  }

  // A word wider than a row, cut by characters into rows.
  void split_word(std::size_t s, std::string_view word) {
    while (!word.empty()) {
      std::size_t cut = 0, i = 0;
      while (i < word.size()) {
        std::size_t next = i;
        mk::text::next_code_point(word, next);
        // The first character is accepted without a width test, so each pass consumes something
        // and the loop ends. With characters 10 wide and a wrap of 25, five of them split into 2,
        // 2 and 1.
        if (cut > 0 && rows_.back().width + measure(s, word.substr(0, next)) > wrap_) break;
        cut = i = next;
      }
      place(s, word.substr(0, cut));
      word.remove_prefix(cut);
      if (!word.empty()) rows_.emplace_back();
    }
  }

  const FontSet& fonts_;
  std::span<const TextSection> sections_;
  float wrap_;
  std::vector<Row> rows_;
};

float aligned_top(VerticalAlign align, float row_top, float row_height, float size) {
  switch (align) {
    case VerticalAlign::Top:
      return row_top;
    case VerticalAlign::Bottom:
      return row_top + row_height - size;
    case VerticalAlign::Center:
      break;
  }
  // A section of size 14 in a row 20 high starts 3 below the row's top.
  return row_top + (row_height - size) / 2.0f;
}

}  // namespace

RichTextLayout layout_rich_text(const FontSet& fonts, std::span<const TextSection> sections, float wrap_width) {
  RowBuilder builder(fonts, sections, wrap_width);
  for (std::size_t s = 0; s < sections.size(); ++s) builder.add_section(s);
  RichTextLayout layout;
  float top = 0.0f;
  // A row without pieces takes the first section's size, so blank lines keep a height.
  const float empty_height = sections.empty() ? 0.0f : sections.front().size;
  for (const Row& row : builder.take()) {
    float height = row.pieces.empty() ? empty_height : 0.0f;
    for (const Piece& p : row.pieces) height = std::max(height, sections[p.section].size);
    for (const Piece& p : row.pieces) {
      const TextSection& section = sections[p.section];
      PlacedRun placed{layout_text_run(fonts, section.family, p.text, section.size, section.colour),
                       ImVec2(p.x, aligned_top(section.align, top, height, section.size))};
      layout.runs.push_back(std::move(placed));
    }
    layout.size.x = std::max(layout.size.x, row.width);
    top += height;
    ++layout.lines;
  }
  layout.size.y = top;
  return layout;
}

bool rich_label(const FontSet& fonts, std::span<const TextSection> sections, float wrap_width) {
  const RichTextLayout layout = layout_rich_text(fonts, sections, wrap_width);
  const ReservedRect rect = reserve_rect(layout.size);
  if (rect.visible) {
    const Painter painter = region_painter(rect.min, rect.max, 0.0f);
    for (const PlacedRun& placed : layout.runs) {
      painter.text(*placed.run, ImVec2(rect.min.x + placed.top_left.x, rect.min.y + placed.top_left.y));
    }
  }
  // This asks about the last item, the one reserve_rect made; no other item may be submitted in
  // between.
  return ImGui::IsItemHovered();
}

bool sized_label(const FontSet& fonts, std::string text, FontFamily family, float size, ImU32 colour,
                 float wrap_width) {
  // The span below points at this local, which outlives the call.
  const TextSection section{std::move(text), size, colour, VerticalAlign::Center, family};
  return rich_label(fonts, std::span<const TextSection>(&section, 1), wrap_width);
}

}  // namespace ui
