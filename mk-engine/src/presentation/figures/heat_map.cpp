/*
 * Lays out a table of numbers as square cells centred across a fixed width, with opacity following
 * magnitude and the class following sign. The grid's measures are worked out once, and both the
 * cells and their labels are placed from them. The drawing routine takes a table with its labels,
 * while the matrix figure picks the first suitable answer and feeds it through the same routine
 * with numbered rows and columns.
 */
#include "figures/heat_map.h"

#include <algorithm>
#include <cmath>

#include "figures/computed_series.h"
#include "figures/svg_number.h"
#include "figures/texts.h"
#include "num/number_text.h"

namespace mk::figures {

namespace {

struct Grid {
  double c, x0, fv, fl, largest;
  std::size_t sr, sc;
};

// The cell side is the smallest of the width share, the height share and 70. For 3 x 3 these are
// 131.3, 84.7 and 70, so the side is 70 and the left edge is 110 + (394 - 210) / 2 = 202. Columns
// are counted from the first row.
Grid grid_of(const NumberRows& rows, std::size_t nrows) {
  const std::size_t ncols = rows.empty() ? 0 : rows[0].size();
  Grid g{};
  g.c = std::min({394.0 / double(ncols), 254.0 / double(nrows), 70.0});
  g.x0 = 110 + (394 - g.c * double(ncols)) / 2;
  g.fv = std::min(14.0, std::max(8.0, 0.32 * g.c));
  g.fl = std::min(12.0, std::max(8.0, 0.6 * g.c));
  for (const auto& row : rows)
    for (double v : row)
      if (std::isfinite(v)) g.largest = std::max(g.largest, std::fabs(v));
  // Division rounded up, so that at most 16 labels are written on each side: 16 rows give step 1,
  // 17 give 2 and 40 give 3.
  g.sr = std::max<std::size_t>((nrows + 15) / 16, 1);
  g.sc = std::max<std::size_t>((ncols + 15) / 16, 1);
  return g;
}

}  // namespace

// nrows sets the scale while the cell loop follows rows, so the two counts have to agree. An empty
// table yields the headline alone.
std::string heat_map_svg(const NumberRows& rows, std::size_t nrows, const std::vector<std::string>& row_labels,
                         const std::vector<std::string>& column_labels, std::string_view headline) {
  std::string out;
  headline_svg(out, headline);
  if (rows.empty() || rows[0].empty() || nrows == 0) return out;
  const std::size_t ncols = rows[0].size();
  const Grid g = grid_of(rows, nrows);
  const bool numbers = nrows * ncols <= 144;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    for (std::size_t k = 0; k < rows[r].size(); ++k) {
      const double v = rows[r][k];
      const double x = g.x0 + double(k) * g.c, y = 52 + double(r) * g.c;
      if (!std::isfinite(v)) {
        out += "<rect class=\"mkp-f\" x=\"" + fixed1(x) + "\" y=\"" + fixed1(y) + "\" width=\"" + fixed1(g.c) +
               "\" height=\"" + fixed1(g.c) + "\"/>";
        continue;
      }
      // Opacity runs from 0.12 to 0.90, so small values still get some shade; half the largest
      // magnitude gets 0.51. A table of zeros takes 0.12, which avoids dividing by zero.
      const double opacity = g.largest > 0 ? 0.12 + 0.78 * std::fabs(v) / g.largest : 0.12;
      out += std::string("<rect class=\"") + (v < 0 ? "mkp-hn" : "mkp-hp") + "\" x=\"" + fixed1(x) + "\" y=\"" +
             fixed1(y) + "\" width=\"" + fixed1(g.c - 1) + "\" height=\"" + fixed1(g.c - 1) + "\" fill-opacity=\"" +
             fixed_number(opacity, 2) + "\"/>";
      if (numbers)
        out += "<text class=\"mkp-ht\" x=\"" + fixed1(x + g.c / 2) + "\" y=\"" + fixed1(y + g.c / 2 + 0.35 * g.fv) +
               "\" text-anchor=\"middle\" font-size=\"" + fixed_number(g.fv, 0) + "\">" +
               xml_escape(num::format_significant(v, 3)) + "</text>";
    }
  }
  for (std::size_t i = 0; i < row_labels.size(); i += g.sr)
    out += "<text class=\"mkp-lt\" x=\"" + fixed1(g.x0 - 5) + "\" y=\"" + fixed1(52 + (double(i) + 0.5) * g.c + 4) +
           "\" text-anchor=\"end\" font-size=\"" + fixed_number(g.fl, 0) + "\">" +
           xml_escape(truncate_chars(row_labels[i], 10)) + "</text>";
  // Characters allowed per column label, from the width between two labels: a side of 70 with step
  // 1 gives 9, cut to 8.
  const std::size_t tail = std::clamp<std::size_t>(std::size_t(g.c * double(g.sc) / 7.5), 2, 8);
  for (std::size_t j = 0; j < column_labels.size(); j += g.sc)
    out += "<text class=\"mkp-lt\" x=\"" + fixed1(g.x0 + (double(j) + 0.5) * g.c) + "\" y=\"" +
           fixed1(52 + double(nrows) * g.c + 15) + "\" text-anchor=\"middle\" font-size=\"" + fixed_number(g.fl, 0) +
           "\">" + xml_escape(tail_text(column_labels[j], tail)) + "</text>";
  return out;
}

std::optional<FigureDraft> matrix_heat_map_figure(const FigureContext& context) {
  for (const AnswerValue& a : context.answers) {
    if (a.name.find("edge") != std::string::npos) continue;
    const std::optional<NumberRows> rows = number_rows(a.value);
    // A 1 x 1 result is passed over, and the search goes on to the next answer.
    if (!rows || rows->size() * (*rows)[0].size() < 2) continue;
    const std::size_t nrows = rows->size(), ncols = (*rows)[0].size();
    std::vector<std::string> row_labels, column_labels;
    for (std::size_t i = 1; i <= nrows; ++i) row_labels.push_back(std::to_string(i));
    for (std::size_t j = 1; j <= ncols; ++j) column_labels.push_back(std::to_string(j));
    FigureDraft d;
    d.body = heat_map_svg(*rows, nrows, row_labels, column_labels, context.headline);
    const std::vector<std::string> words = title_forms(series_label_forms(context.answers, SeriesRef::output(a.name)));
    d.title = fitted_title([&](std::size_t level) {
      return computed_phrase(form_at(words, level)) + " (" + std::to_string(nrows) + " x " + std::to_string(ncols) + ")";
    });
    d.caption = "Each cell is one entry of " + a.name + " for your inputs (row by row; shade by size and sign).";
    return d;
  }
  return std::nullopt;
}

}  // namespace mk::figures
