/*
 * Turns the engine's figures answer into drawn images: figures_request asks for the JSON,
 * read_figures_answer reads its elements in order, and render_figure bounds, recolours and
 * rasterizes each SVG.
 */
#include "render/figures_bridge.h"

#include "compute/answer_fields.h"
#include "entries/figures_json.h"
#include "json/reader.h"
#include "render/figure_attributes.h"

std::shared_ptr<const FigureImage> render_figure(std::string_view svg, bool dark, float scale) {
  if (svg.empty()) return nullptr;
  std::string bounded = bound_geometry(svg);
  // The theme is worked into the SVG text before rasterizing, so a change of theme needs a new
  // drawing.
  if (dark) bounded = dark_greys(std::move(bounded));
  std::optional<FigureImage> image = rasterize_svg(bounded, scale);
  if (!image) return nullptr;
  return std::make_shared<const FigureImage>(std::move(*image));
}

std::vector<ShownFigure> read_figures_answer(std::string_view answer, bool dark, float scale) {
  std::vector<ShownFigure> figures;
  auto parsed = mk::json::parse(answer);
  if (!parsed || !parsed->as_array()) return figures;
  for (const mk::json::Value& element : *parsed->as_array()) {
    ShownFigure figure;
    figure.svg = text_field(element, "svg");
    figure.slug = text_field(element, "slug");
    figure.title = text_field(element, "title");
    figure.caption = text_field(element, "caption");
    // The record keeps the SVG as the answer gave it; the bounded and recoloured text lives only
    // inside render_figure.
    figure.image = render_figure(figure.svg, dark, scale);
    figures.push_back(std::move(figure));
  }
  return figures;
}

std::vector<ShownFigure> figures_request(const mk::Model& (*model)(), std::string_view request, bool dark,
                                         float scale) {
  return read_figures_answer(mk::figures_json(model(), request), dark, scale);
}
