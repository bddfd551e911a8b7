#include "figures/document.h"

#include "figures/svg_number.h"
#include "figures/text_metrics.h"
#include "figures/texts.h"
#include "text/replace.h"

namespace mk::figures {

std::string_view figure_style_sheet() {
  return ".mkp-g{stroke:#8a879455;stroke-width:1}.mkp-f{fill:none;stroke:#8a8794}"
         ".mkp-t{fill:#55525f;font-family:ui-monospace,Menlo,Consolas,monospace;font-size:14px}"
         ".mkp-l{fill:#4a4756;font-size:15px;font-weight:600}"
         ".mkp-c{fill:none;stroke:#e0306f;stroke-width:2.6;stroke-linejoin:round;stroke-linecap:round}"
         ".mkp-c2,.mkp-c3,.mkp-c4{fill:none;stroke-width:2.4;stroke-linejoin:round;stroke-linecap:round}"
         ".mkp-c2{stroke:#18a874}.mkp-c3{stroke:#7a5cf0}.mkp-c4{stroke:#8a8794;stroke-width:1.8}"
         ".mkp-m{fill:#18a874;stroke:#8a8794;stroke-width:1}"
         ".mkp-mt{fill:#06553a;font-family:ui-monospace,Menlo,Consolas,monospace;font-size:15px;font-weight:600}"
         ".mkp-d{fill:#e0306f}.mkp-d2{fill:#18a874}.mkp-d3{fill:#7a5cf0}.mkp-d4{fill:#8a8794}"
         ".mkp-b{fill:#e0306f99}.mkp-b2{fill:#18a87499}.mkp-b3{fill:#7a5cf099}.mkp-b4{fill:#8a879473}"
         ".mkp-s{fill:#e0306f40}.mkp-s2{fill:#18a87440}.mkp-s3{fill:#7a5cf040}.mkp-s4{fill:#8a879440}"
         ".mkp-bt{fill:#4a4756;font-size:13px;font-weight:600}.mkp-lt{fill:#4a4756;font-size:13px}"
         ".mkp-k{fill:none;stroke:#8a8794;stroke-width:2}"
         ".mkp-n{fill:#8a879433;stroke:#8a8794;stroke-width:1.5}.mkp-nf{fill:#e0306f40;stroke:#e0306f;stroke-width:2}"
         ".mkp-vt{fill:#06553a;font-family:ui-monospace,Menlo,Consolas,monospace;font-size:13px}"
         ".mkp-hp{fill:#e0306f}.mkp-hn{fill:#7a5cf0}"
         ".mkp-ht{fill:#4a4756;font-family:ui-monospace,Menlo,Consolas,monospace}";
}

bool has_non_finite_number(std::string_view body) {
  // Attribute values only: the texts between elements may say anything.
  bool in_tag = false, in_value = false;
  for (std::size_t i = 0; i < body.size(); ++i) {
    const char c = body[i];
    if (!in_tag) {
      in_tag = c == '<';
    } else if (c == '"') {
      in_value = !in_value;
    } else if (in_value) {
      const std::string_view rest = body.substr(i, 3);
      if (rest.size() == 3) {
        const auto lower = [](char ch) { return char(ch | 0x20); };
        const std::string three{lower(rest[0]), lower(rest[1]), lower(rest[2])};
        if (three == "nan" || three == "inf") return true;
      }
    } else if (c == '>') {
      in_tag = false;
    }
  }
  return false;
}

void push_figure(std::string_view caption_tail, std::string_view key, std::vector<Figure>& figures,
                 std::optional<FigureDraft> draft) {
  // A figure with a coordinate that is no finite number cannot be drawn: it is left out.
  if (!draft || has_non_finite_number(draft->body)) return;
  std::string caption = draft->caption;
  caption += caption_tail;
  if (figures.size() >= kMaxFigures) return;
  const std::string number = std::to_string(figures.size() + 1);
  const std::string id = "mkr-" + std::string(key) + "-" + number;
  std::string svg;
  svg.reserve(figure_style_sheet().size() + draft->body.size() + 512);
  svg += "<svg class=\"mkp\" viewBox=\"0 0 520 340\" role=\"img\" aria-labelledby=\"" + id +
         "-t\" aria-describedby=\"" + id +
         "-d\" xmlns=\"http://www.w3.org/2000/svg\" font-family=\"system-ui, sans-serif\" "
         "font-size=\"12\" width=\"520\" height=\"340\"><style>";
  svg += figure_style_sheet();
  svg += "</style><title id=\"" + id + "-t\">" + xml_escape(draft->title) + "</title>";
  svg += "<desc id=\"" + id + "-d\">" + xml_escape(caption) + "</desc>";
  text::replace_all(draft->body, "CLIPID", id + "-k");
  svg += draft->body;
  svg += "</svg>";
  figures.push_back(Figure{std::string(key) + "-live-" + number, std::move(draft->title), std::move(svg),
                           std::move(caption)});
}

std::string xml_escape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

// The headline runs from x = 96 to 2 px short of the canvas's right edge.
constexpr double kHeadlineRoom = 520 - 2 - 96;
// A legend label is at most this wide, and the legend row keeps right of the plot's left edge;
// labels that must share a crowded row keep at least the narrower width.
constexpr double kLegendLabelRoom = 150, kLeastLegendLabelRoom = 40;

void headline_svg(std::string& out, std::string_view headline) {
  if (headline.empty()) return;
  // A headline of two answers too wide for its row keeps the first whole rather than cut both.
  if (const std::size_t second = headline.find(";  ");
      second != std::string_view::npos && text_width(headline, kMarkStyle) > kHeadlineRoom)
    headline = headline.substr(0, second);
  out += "<text class=\"mkp-mt\" x=\"96\" y=\"20\">";
  out += xml_escape(fit_width(headline, kMarkStyle, kHeadlineRoom));
  out += "</text>";
}

namespace {

// An entry takes its label's width and this much for its swatch and the gap before the next;
// the row runs along the plot's width.
constexpr double kLegendEntryExtra = 22, kLegendLeft = 96, kLegendRight = 504;

double legend_row_width(const std::vector<const LegendItem*>& items, double room) {
  double width = 0;
  for (const LegendItem* item : items)
    width += text_width(fit_label(item->label, kLightStyle, room), kLightStyle) + kLegendEntryExtra;
  return width;
}

}  // namespace

void legend_svg(std::string& out, const std::vector<LegendItem>& items, std::size_t most) {
  std::vector<const LegendItem*> shown;  // the last `most` labelled items, right to left
  for (auto it = items.rbegin(); it != items.rend() && shown.size() < most; ++it)
    if (!it->label.empty()) shown.push_back(&*it);
  double room = kLegendLabelRoom;
  while (room > kLeastLegendLabelRoom && legend_row_width(shown, room) > kLegendRight - kLegendLeft) room -= 2;
  double x = kLegendRight;
  for (const LegendItem* item : shown) {
    const std::string label = fit_label(item->label, kLightStyle, room);
    const double step = text_width(label, kLightStyle) + kLegendEntryExtra;
    if (x - step < kLegendLeft) break;
    x -= step;
    if (item->curve)
      out += "<line class=\"" + item->cls + "\" x1=\"" + fixed1(x) + "\" y1=\"33\" x2=\"" + fixed1(x + 12) +
             "\" y2=\"33\"/>";
    else
      out += "<rect class=\"" + item->cls + "\" x=\"" + fixed1(x) + "\" y=\"28\" width=\"12\" height=\"10\"/>";
    out += "<text class=\"mkp-lt\" x=\"" + fixed1(x + 16) + "\" y=\"37\">" + xml_escape(label) + "</text>";
  }
}

std::string series_class(std::string_view base, std::size_t i) {
  std::string out(base);
  if (i % 4 != 0) out += char('1' + i % 4);
  return out;
}

}  // namespace mk::figures
