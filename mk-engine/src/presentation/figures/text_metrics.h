#pragma once
// How wide a figure's texts are drawn. The window renders figures with the DejaVu faces
// (sans for the proportional classes, sans mono for the monospace ones, the bold face for
// weight 600), so texts are measured with those faces' own advance widths; labels are cut
// and placed by these widths, never by a count of characters.
#include <string>
#include <string_view>

namespace mk::figures {

enum class FigureFont { Sans, SansBold, Mono };

struct TextStyle {
  FigureFont font;
  double size;  // px
};

// The text classes of the style sheet.
inline constexpr TextStyle kTickStyle{FigureFont::Mono, 14};      // mkp-t
inline constexpr TextStyle kAxisStyle{FigureFont::SansBold, 15};  // mkp-l
inline constexpr TextStyle kMarkStyle{FigureFont::Mono, 15};      // mkp-mt
inline constexpr TextStyle kBarStyle{FigureFont::SansBold, 13};   // mkp-bt
inline constexpr TextStyle kLightStyle{FigureFont::Sans, 13};     // mkp-lt
inline constexpr TextStyle kValueStyle{FigureFont::Mono, 13};     // mkp-vt

// Above and below the baseline, as parts of the size: the tallest letters and digits
// (DejaVu's ascender, 0.76 em) and the deepest descender (0.24 em).
inline constexpr double kTextAscent = 0.76, kTextDescent = 0.24;

// Where a text is drawn: the box from its left end to its right end and from the top of its
// tallest letters to the bottom of its descenders.
struct TextBox {
  double x0, y0, x1, y1;
  bool overlaps(const TextBox& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

// The advance width of a plain (unescaped) UTF-8 text in px. A character the faces do not
// hold counts one em, as wide as any of theirs.
double text_width(std::string_view text, TextStyle style);

// The text when it fits the width; else its longest head that fits with "..." after it.
std::string fit_width(std::string_view text, TextStyle style, double width);

// A label cut to the width keeping what tells it apart: a trailing parenthetical (a unit,
// "(MPa)") and a trailing entry number (", entry 3", "[2]") stay whole, and the cut falls in
// the part before them.
std::string fit_label(std::string_view text, TextStyle style, double width);

}  // namespace mk::figures
