#pragma once
// The SVG document every figure is: one 520 x 340 picture with a fixed embedded style sheet.
// Figure kinds write drafts (inner elements, title, caption); push_figure wraps them.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mk::figures {

// What a figure kind returns for a figure it can draw.
struct FigureDraft {
  std::string title;    // plain
  std::string body;     // SVG elements, user texts already escaped; may hold "CLIPID"
  std::string caption;  // plain
};

struct Figure {
  std::string slug;
  std::string title;  // plain
  std::string svg;
  std::string caption;  // plain, the draft's caption with the caption tail
};

struct LegendItem {
  std::string label;   // plain
  std::string cls;     // a style class such as "mkp-b2"
  bool curve = false;  // the swatch is a short stroke of a curve's class, not a filled box
};

inline constexpr std::size_t kMaxFigures = 4;

// The style sheet held by every figure's style element.
std::string_view figure_style_sheet();

// Whether an attribute of the body holds "nan" or "inf": a coordinate computed from numbers
// too large for the drawing.
bool has_non_finite_number(std::string_view body);

// Wraps a draft into the next figure of the list; does nothing for an absent draft or once the
// list holds four figures. `key` is the capability key with hyphens for underscores.
void push_figure(std::string_view caption_tail, std::string_view key, std::vector<Figure>& figures,
                 std::optional<FigureDraft> draft);

std::string xml_escape(std::string_view text);
void headline_svg(std::string& out, std::string_view headline);
// Up to `most` entries in the row above the plot, the last item rightmost; empty labels take no
// place. Labels too long to share the row are cut alike.
void legend_svg(std::string& out, const std::vector<LegendItem>& items, std::size_t most = 4);

// The class of series i among four: base, base2, base3, base4 (the fifth takes base again).
std::string series_class(std::string_view base, std::size_t i);

}  // namespace mk::figures
