/*
 * Draws finished truth values as SVG text, either as a table with one line per row number or as a
 * Karnaugh grid. Both renderers build up one string, headline first, then labels and cells, and
 * share the same box for a present value. A row number's bits are the variables' values with the
 * first variable in the highest bit, so a value's index, the printed digits and the ring must all
 * follow that order. Values missing from the input leave a mark or an empty box instead of a
 * number.
 */
#include <algorithm>
#include <cmath>

#include "figures/svg_number.h"
#include "figures/texts.h"
#include "figures/truth_table.h"
#include "num/number_text.h"

namespace mk::figures {

namespace {

// A present value's box with its number, or an absent one's mark.
std::string value_cell(double x, double y, double w, double h, double tx, double ty, const std::string& font,
                       double v) {
  return std::string("<rect class=\"") + (v == 0 ? "mkp-b4" : "mkp-b") + "\" x=\"" + fixed1(x) + "\" y=\"" +
         fixed1(y) + "\" width=\"" + fixed1(w) + "\" height=\"" + fixed1(h) + "\"/><text class=\"mkp-bt\" x=\"" +
         fixed1(tx) + "\" y=\"" + fixed1(ty) + "\" text-anchor=\"middle\" font-size=\"" + font + "\">" +
         xml_escape(sig4(v)) + "</text>";
}

// Gray code of j, highest digit first, so neighbouring headings differ in one digit: with two
// digits, j = 0, 1, 2, 3 gives 00, 01, 11, 10. Zero digits give an empty string.
std::string gray_digits(std::size_t j, std::size_t digits) {
  const std::size_t g = j ^ (j >> 1);
  std::string out;
  for (std::size_t d = digits; d-- > 0;) out += char('0' + ((g >> d) & 1));
  return out;
}

std::string spaced_names(const std::vector<std::string>& names, std::size_t from, std::size_t to) {
  std::string out;
  for (std::size_t i = from; i < to; ++i) out += (i > from ? " " : "") + names[i];
  return out;
}

}  // namespace

std::string truth_table_svg(const std::vector<std::string>& variables, const std::vector<TruthColumn>& columns,
                            std::optional<std::size_t> ring, std::string_view headline) {
  const std::size_t v = variables.size(), a = columns.size(), rows = std::size_t(1) << v;
  // The extra line is the header. Three variables need 9 lines, where 300 / 9 = 33.3 is capped at
  // 24; four need 17, which shrinks them to about 17.6.
  const double h = std::min(300.0 / double(rows + 1), 24.0);
  const double w = std::min(440.0 / double(v + a), 72.0);
  // Centres the table in a band 300 high that starts at 34, below the headline.
  const double top = (300 - h * double(rows + 1)) / 2 + 34;
  const double left = (520 - double(v + a) * w) / 2;
  const std::string font = num::plain_decimal(std::clamp(0.72 * h, 8.0, 14.0));
  // Characters that fit a column: a width of 72 allows 10, and narrow columns still keep 3.
  const std::size_t name_chars = std::max<std::size_t>(std::size_t(std::floor(w / 6.8)), 3);
  // The text goes in as it is, so a caller must escape anything that is not a fixed literal, as
  // the header loop does.
  const auto centred = [&](const char* cls, double x, double y, const std::string& text) {
    return std::string("<text class=\"") + cls + "\" x=\"" + fixed1(x) + "\" y=\"" + fixed1(y) +
           "\" text-anchor=\"middle\" font-size=\"" + font + "\">" + text + "</text>";
  };
  std::string out;
  headline_svg(out, headline);
  for (std::size_t c = 0; c < v + a; ++c) {
    const std::string& name = c < v ? variables[c] : columns[c - v].name;
    out += centred("mkp-bt", left + (double(c) + 0.5) * w, top + 0.72 * h, xml_escape(truncate_chars(name, name_chars)));
  }
  out += "<line class=\"mkp-g\" x1=\"" + fixed1(left + double(v) * w) + "\" y1=\"" + fixed1(top) + "\" x2=\"" +
         fixed1(left + double(v) * w) + "\" y2=\"" + fixed1(top + h * double(rows + 1)) +
         "\"/><line class=\"mkp-g\" x1=\"" + fixed1(left) + "\" y1=\"" + fixed1(top + h) + "\" x2=\"" +
         fixed1(left + double(v + a) * w) + "\" y2=\"" + fixed1(top + h) + "\"/>";
  for (std::size_t r = 0; r < rows; ++r) {
    const double y = top + double(r + 1) * h, base = y + 0.72 * h;
    for (std::size_t i = 0; i < v; ++i)
      out += centred("mkp-t", left + (double(i) + 0.5) * w, base, (r >> (v - 1 - i)) & 1 ? "1" : "0");
    for (std::size_t c = 0; c < a; ++c) {
      const double x = left + double(v + c) * w;
      // A column with fewer values than rows reads as absent instead of out of bounds. The
      // reference keeps the conditional's temporary alive for the rest of the loop body.
      const auto& value = r < columns[c].values.size() ? columns[c].values[r] : std::nullopt;
      out += value ? value_cell(x + 3, y + 1, w - 6, h - 2, x + w / 2, base, font, *value)
                   : centred("mkp-t", x + w / 2, base, "-");
    }
    if (ring && *ring == r)
      out += "<rect class=\"mkp-k\" x=\"" + fixed1(left - 2) + "\" y=\"" + fixed1(y) + "\" width=\"" +
             fixed1(double(v + a) * w + 4) + "\" height=\"" + fixed1(h) + "\"/>";
  }
  return out;
}

std::string karnaugh_map_svg(const std::vector<std::string>& variables, const std::vector<std::optional<double>>& values,
                             std::optional<std::size_t> ring, std::string_view headline) {
  // The first half of the variables, rounded down, labels the rows and the rest the columns: five
  // variables give 4 rows by 8 columns.
  const std::size_t v = variables.size(), rv = v / 2, cv = v - rv;
  const std::size_t rows = std::size_t(1) << rv, columns = std::size_t(1) << cv;
  const double s = std::min({380.0 / double(columns), 240.0 / double(rows), 48.0});
  const double f = std::clamp(0.4 * s, 8.0, 14.0);
  const std::string font = num::plain_decimal(f);
  const double left = (380 - double(columns) * s) / 2 + 120;
  std::string out;
  headline_svg(out, headline);
  out += "<text class=\"mkp-l\" x=\"" + fixed1(left + double(columns) * s / 2) + "\" y=\"48\" text-anchor=\"middle\">" +
         xml_escape(spaced_names(variables, rv, v)) + "</text><text class=\"mkp-l\" x=\"" + fixed1(left - 40) +
         "\" y=\"68.0\" text-anchor=\"end\">" + xml_escape(spaced_names(variables, 0, rv)) + "</text>";
  for (std::size_t j = 0; j < columns; ++j)
    out += "<text class=\"mkp-lt\" x=\"" + fixed1(left + (double(j) + 0.5) * s) + "\" y=\"68.0\" text-anchor=\"middle\">" +
           gray_digits(j, cv) + "</text>";
  for (std::size_t i = 0; i < rows; ++i) {
    out += "<text class=\"mkp-lt\" x=\"" + fixed1(left - 6) + "\" y=\"" + fixed1(74 + double(i) * s + s / 2 + 4) +
           "\" text-anchor=\"end\">" + gray_digits(i, rv) + "</text>";
    for (std::size_t j = 0; j < columns; ++j) {
      const double x = left + double(j) * s, y = 74 + double(i) * s;
      // Turns the grid position back into a row number by Gray-coding both halves and joining
      // them. With three column variables, i = 2 and j = 3 become 11 and 010, so the cell shows
      // row 26.
      const std::size_t row = ((i ^ (i >> 1)) << cv) | (j ^ (j >> 1));
      const auto& value = row < values.size() ? values[row] : std::nullopt;
      if (value)
        out += value_cell(x, y, s - 2, s - 2, x + s / 2 - 1, y + s / 2 + 0.35 * f, font, *value);
      else
        out += "<rect class=\"mkp-f\" x=\"" + fixed1(x) + "\" y=\"" + fixed1(y) + "\" width=\"" + fixed1(s - 2) +
               "\" height=\"" + fixed1(s - 2) + "\"/>";
      // Compared with the decoded row number, not the grid position, because the ring uses the
      // same numbering as the values.
      if (ring && *ring == row)
        out += "<rect class=\"mkp-k\" x=\"" + fixed1(x - 2) + "\" y=\"" + fixed1(y - 2) + "\" width=\"" + fixed1(s + 2) +
               "\" height=\"" + fixed1(s + 2) + "\"/>";
    }
  }
  return out;
}

}  // namespace mk::figures
