/*
 * Draws up to two charts of how the first answer series responds when a genotype typed as letters
 * is varied. Text inputs are split into letter pairs, and the work goes ahead when at least two
 * qualify and all spell the same genes in the same order. The bar chart is tried first and spends
 * from the shared solve budget, so the crossed grid works with what is left. Both reuse the known
 * answer for the genotypes as entered and solve the model again for the others.
 */
#include "figures/genotype.h"

#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "figures/answers.h"
#include "figures/bar_rows.h"
#include "figures/heat_map.h"
#include "figures/texts.h"
#include "text/ascii.h"
#include "text/utf8.h"

namespace mk::figures {

namespace {

using text::is_ascii_letter;
using text::ascii_upper;
using text::ascii_lower;

// The pairs joined together give back the trimmed text, and there is at least one pair, so
// pairs[0] can be read.
struct GenotypeInput {
  std::string name;
  std::string text;  // trimmed
  std::vector<std::string> pairs;
};

// Accepts 2 to 16 characters, that is one to eight pairs, each pair being one ASCII letter twice
// in either case. "AaBb" gives {"Aa", "Bb"}; "AB" and "Aab" give nothing.
std::optional<std::vector<std::string>> genotype_pairs(std::string_view text) {
  if (text.size() < 2 || text.size() > 16 || text.size() % 2 != 0) return std::nullopt;
  std::vector<std::string> pairs;
  for (std::size_t i = 0; i < text.size(); i += 2) {
    if (!is_ascii_letter(text[i]) || !is_ascii_letter(text[i + 1]) || ascii_lower(text[i]) != ascii_lower(text[i + 1]))
      return std::nullopt;
    pairs.emplace_back(text.substr(i, 2));
  }
  return pairs;
}

// Case is dropped so that inputs can be compared by gene: "AaBb" and "aabb" both give "ab", while
// "BbAa" gives "ba" and does not match.
std::string gene_letters(const GenotypeInput& g) {
  std::string out;
  for (const std::string& p : g.pairs) out += ascii_lower(p[0]);
  return out;
}

// Both letters upper, the mixed form as written (or upper then lower), both letters lower.
std::array<std::string, 3> genotypes_of(const std::string& pair) {
  // "aA" gives AA, aA, aa and "AA" gives AA, Aa, aa. The pair as entered is therefore exactly one
  // of the three, which the solve counts in gene_bars and cross_grid depend on.
  const char u = ascii_upper(pair[0]), l = ascii_lower(pair[0]);
  const std::string mixed = pair[0] != pair[1] ? pair : std::string{u, l};
  return {std::string{u, u}, mixed, std::string{l, l}};
}

std::string with_gene(const GenotypeInput& g, std::size_t gene, const std::string& genotype) {
  std::string out;
  for (std::size_t i = 0; i < g.pairs.size(); ++i) out += i == gene ? genotype : g.pairs[i];
  return out;
}

std::vector<GenotypeInput> genotype_inputs(const FigureContext& ctx) {
  std::vector<GenotypeInput> out;
  for (const TextInput& t : text_inputs(ctx)) {
    const std::string trimmed(text::trim(t.text));
    if (auto pairs = genotype_pairs(trimmed)) out.push_back({t.name, trimmed, std::move(*pairs)});
  }
  return out;
}

struct Texts {
  LabelForms label;
  std::vector<std::string> title_words;
  std::string bare, series, value;
};

// Empty when the solve gives no result or the first series has no number in it; ctx.series must
// not be empty.
std::optional<double> solved_value(SolveBudget& b, const FigureContext& ctx, const RequestInputs& inputs) {
  const auto r = sweep_solve(b, inputs);
  if (!r) return std::nullopt;
  return series_number(answer_values(*b.model, b.key, *r), ctx.series[0]);
}

std::optional<FigureDraft> gene_bars(SolveBudget& b, const FigureContext& ctx, const GenotypeInput& g,
                                     std::optional<double> u, const Texts& t) {
  // One of the three genotypes of each gene is the entered one, so two solves per gene are needed:
  // 4 for "AaBb". Checking first avoids spending solves on a chart that cannot be completed.
  if (solves_left(b) < 2 * g.pairs.size()) return std::nullopt;
  std::vector<std::string> categories;
  BarSeries bars;
  std::vector<std::size_t> highlighted;
  std::size_t present = 0;
  for (std::size_t i = 0; i < g.pairs.size(); ++i) {
    for (const std::string& genotype : genotypes_of(g.pairs[i])) {
      std::optional<double> v;
      if (genotype == g.pairs[i]) {
        v = u;
        // Taken before the push below, so the size is the index this bar is about to get.
        highlighted.push_back(categories.size());
      } else {
        v = solved_value(b, ctx, inputs_with_text(ctx.request_inputs, g.name, with_gene(g, i, genotype)));
      }
      categories.push_back(genotype);
      bars.values.push_back(v);
      present += v.has_value();
    }
  }
  // A failed solve keeps its place among the categories without a value; fewer than two values
  // leave nothing to compare.
  if (present < 2) return std::nullopt;
  FigureDraft d;
  d.body = bar_rows_svg(categories, {bars}, highlighted, "Genotype of one gene of " + g.name, t.label, ctx.headline);
  d.title = fitted_title([&](std::size_t level) {
    return capitalize_first(form_at(t.title_words, level)) + " for each genotype of each gene of " + g.name;
  });
  d.caption = "Each bar: " + phrase_in_sentence(t.bare) + " with one gene of " + g.name +
              " changed to the genotype under it, every other gene and input as you entered them. Highlighted: your " +
              g.name + " = " + g.text + ", which gives " + t.series + " = " + t.value + ".";
  return d;
}

std::optional<FigureDraft> cross_grid(SolveBudget& b, const FigureContext& ctx, const GenotypeInput& p,
                                      const GenotypeInput& q, std::optional<double> u, const Texts& t) {
  // Nine cells less the one for the genotypes as entered.
  if (solves_left(b) < 8) return std::nullopt;
  const auto rows = genotypes_of(p.pairs[0]), columns = genotypes_of(q.pairs[0]);
  // Cells start as NaN, so a failed solve stays non-finite and heat_map_svg draws it as an empty
  // frame.
  NumberRows table(3, std::vector<double>(3, NAN));
  std::size_t finite = 0;
  for (std::size_t r = 0; r < 3; ++r) {
    for (std::size_t c = 0; c < 3; ++c) {
      std::optional<double> v;
      if (rows[r] == p.pairs[0] && columns[c] == q.pairs[0]) {
        v = u;
      } else {
        const RequestInputs in = inputs_with_text(inputs_with_text(ctx.request_inputs, p.name, with_gene(p, 0, rows[r])),
                                                  q.name, with_gene(q, 0, columns[c]));
        v = solved_value(b, ctx, in);
      }
      if (v) table[r][c] = *v, finite += std::isfinite(*v);
    }
  }
  if (finite < 4) return std::nullopt;
  std::vector<std::string> row_labels, column_labels;
  for (const auto& g : rows) row_labels.push_back(p.name + " " + g);
  for (const auto& g : columns) column_labels.push_back(q.name + " " + g);
  FigureDraft d;
  d.body = heat_map_svg(table, 3, row_labels, column_labels, ctx.headline);
  d.title = fitted_title([&](std::size_t level) {
    return capitalize_first(form_at(t.title_words, level)) + " for every genotype of the first gene of " + p.name +
           " and " + q.name;
  });
  d.caption = "Each cell: " + phrase_in_sentence(t.bare) + " with the first gene of " + p.name + " (row) and of " +
              q.name + " (column) as labelled, every other gene and input as you entered them (your " + p.name +
              " = " + p.text + ", " + q.name + " = " + q.text + "; " + t.series + " = " + t.value + ").";
  return d;
}

}  // namespace

std::vector<FigureDraft> genotype_figures(SolveBudget& budget, const FigureContext& context) {
  std::vector<FigureDraft> out;
  if (context.series.empty()) return out;
  const std::vector<GenotypeInput> inputs = genotype_inputs(context);
  if (inputs.size() < 2) return out;
  for (const GenotypeInput& g : inputs)
    if (gene_letters(g) != gene_letters(inputs[0])) return out;
  const SeriesRef& series = context.series[0];
  const std::optional<double> u = series_number(context.answers, series);
  Texts t;
  t.label = series_label_forms(context.answers, series);
  t.title_words = title_forms(t.label);
  t.bare = label_words(t.label);
  // The index counts from 0 but is shown from 1: index 0 of x reads x[1].
  t.series = series.index ? series.name + "[" + std::to_string(*series.index + 1) + "]" : series.name;
  t.value = u ? value_text(*u, answer_unit(context.answers, series.name)) : std::string();
  if (auto d = gene_bars(budget, context, inputs.back(), u, t)) out.push_back(std::move(*d));
  if (auto d = cross_grid(budget, context, inputs[0], inputs[1], u, t)) out.push_back(std::move(*d));
  return out;
}

}  // namespace mk::figures
