// Every worked example's figures as the window shows them, and those of a few pages with other
// inputs, in both themes: each text inside the canvas, apart from the others and readable on
// what it stands on, every coordinate a finite number, the marked point's label clear of the
// curves, legends off the data, a category of one colour on a page, and quantities named by their
// plain words with a unit once. Texts are measured with the advance widths of the faces the
// renderer draws them with, and those widths are held against the renderer's own drawing.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "compute/compute_bridge.h"
#include "compute/form.h"
#include "data/model_pack.h"
#include "entries/figures_json.h"
#include "figures/document.h"
#include "figures/texts.h"
#include "json/reader.h"
#include "render/figure_attributes.h"
#include "render/svg_render.h"
#include "support/figure_layout.h"
#include "support/figure_values.h"
#include "text/utf8.h"
#include "units/display_units.h"
#include "units/unit.h"

namespace figure_layout_test {

using mk::figures::FigureFont;
using mk::figures::TextStyle;
using mk::figures::testing::Colour;
using mk::figures::testing::colour_of;

// The cards the figures stand on in the light and the dark window.
const Colour kLightCard = colour_of("#ffffff");
const Colour kDarkCard = colour_of("#1d1c25");

struct ExampleFigure {
  std::string key;
  std::string page;  // the capability and the inputs changed from its worked example
  std::string title;
  std::string svg;
  std::string caption;
  std::string request;           // the solve request the figures answer
  std::vector<ValueRow> answer;  // its answer's values
};

using ChangedInputs = std::vector<std::pair<std::string, std::string>>;

// Pages beyond the worked examples, whose figures show what theirs do not: a damped system past
// critical damping (its regimes met in another order by each sweep, and a grid of them), and a
// section under axial force alone (one stress over it).
const std::pair<const char*, ChangedInputs> kMorePages[] = {
    {"damped_sdof_parameters", {{"c", "500"}}},
    {"combined_axial_and_bending_stress", {{"N", "50000"}, {"Mx", "0"}, {"My", "0"}}},
};

void add_page_figures(std::vector<ExampleFigure>& out, const std::string& key, const ChangedInputs& changed) {
  std::optional<CapabilityForm> form = build_form(key);
  if (!form) return;
  std::string page = key;
  for (const auto& [name, value] : changed) {
    for (FormRow& row : form->rows)
      if (row.name == name) row.value = value;
    page += " " + name + "=" + value;
  }
  const ComputeAnswer answer = compute_request(BUILTIN_MODELS[0], *form);
  if (!answer.result.solved()) return;
  auto parsed = mk::json::parse(mk::figures_json(BUILTIN_MODELS[0].model(), answer.request));
  if (!parsed.ok() || !parsed->as_array()) return;
  for (const mk::json::Value& f : *parsed->as_array()) {
    const mk::json::Object& o = *f.as_object();
    out.push_back({key, page, *o[1].value.as_string(), *o[2].value.as_string(), *o[3].value.as_string(),
                   answer.request, answer.result.rows});
  }
}

std::vector<ExampleFigure> worked_example_figures() {
  std::vector<ExampleFigure> out;
  const ModelPack& pack = *model_pack("mechanical_engineering");
  for (const auto& [key, cap] : pack.caps) add_page_figures(out, key, {});
  for (const auto& [key, changed] : kMorePages) add_page_figures(out, key, changed);
  return out;
}

TEST(WorkedExampleFigures, EveryTextFitsApartAndReadsInBothThemes) {
  const std::vector<ExampleFigure> figures = worked_example_figures();
  std::size_t faults = 0;
  for (const ExampleFigure& f : figures) {
    for (bool dark : {false, true}) {
      const std::string svg = dark ? dark_greys(f.svg) : f.svg;
      for (const std::string& fault : mk::figures::testing::figure_layout(svg, dark ? kDarkCard : kLightCard).faults) {
        ADD_FAILURE() << f.page << " \"" << f.title << "\"" << (dark ? " (dark)" : "") << ": " << fault;
        ++faults;
      }
    }
  }
  EXPECT_EQ(faults, 0u);
}

// Two figures of one answer never share a title: sibling sweeps of a list's entries keep the
// entry number that tells them apart.
TEST(WorkedExampleFigures, TitlesOfOneAnswerDiffer) {
  std::map<std::string, std::set<std::string>> titles;
  for (const ExampleFigure& f : worked_example_figures())
    EXPECT_TRUE(titles[f.page].insert(f.title).second) << f.page << ": \"" << f.title << "\" twice";
}

// A category ("yes", "underdamped") has one colour in every figure of a page, whichever figure
// shows it first, in both themes.
TEST(WorkedExampleFigures, ACategoryKeepsItsColourOnAPage) {
  using mk::figures::testing::Colour;
  for (bool dark : {false, true}) {
    std::map<std::string, std::map<std::string, std::pair<Colour, std::string>>> seen;  // page, label: colour, title
    for (const ExampleFigure& f : worked_example_figures()) {
      const std::string svg = dark ? dark_greys(f.svg) : f.svg;
      const auto elements = mk::figures::testing::svg_elements(svg);
      for (const auto& entry : mk::figures::testing::legend_entries(elements, mk::figures::testing::style_rules(svg))) {
        const auto [at, fresh] = seen[f.page].try_emplace(entry.label, entry.colour, f.title);
        const Colour& first = at->second.first;
        const bool same = std::fabs(first.r - entry.colour.r) + std::fabs(first.g - entry.colour.g) +
                              std::fabs(first.b - entry.colour.b) < 0.02;
        EXPECT_TRUE(fresh || same) << f.page << (dark ? " (dark)" : "") << ": '" << entry.label << "' in \""
                                   << f.title << "\" is not coloured as in \"" << at->second.second << "\"";
      }
    }
  }
}

// The request's inputs as texts, in its order.
std::vector<std::pair<std::string, std::string>> request_texts(const std::string& request) {
  std::vector<std::pair<std::string, std::string>> out;
  auto parsed = mk::json::parse(request);
  const mk::json::Value* inputs = parsed.ok() ? parsed->find("inputs") : nullptr;
  if (inputs == nullptr || !inputs->as_object()) return out;
  for (const mk::json::Member& m : *inputs->as_object())
    if (const std::string* s = m.value.as_string()) out.emplace_back(m.key, *s);
  return out;
}

const mk::InputSpec* input_spec(const std::string& key, std::string_view name) {
  const mk::Procedure* p = mk::find_procedure(BUILTIN_MODELS[0].model().procedures, key);
  if (p == nullptr) return nullptr;
  for (const mk::InputSpec& in : p->inputs)
    if (in.symbol == name) return &in;
  return nullptr;
}

// The SI unit of an input's kind; empty for a plain number.
std::string kind_unit(const mk::InputSpec& in) {
  const auto& kinds = BUILTIN_MODELS[0].model().kinds;
  const auto k = kinds.find(in.kind);
  return k == kinds.end() || mk::is_unitless(k->second.unit) ? std::string() : k->second.unit;
}

// What has a unit in one figure: an input of a kind with one or whose words name one, an
// answer given with one or whose words name one.
mk::figures::testing::FigureQuantities quantities_of(const ExampleFigure& f) {
  mk::figures::testing::FigureQuantities q;
  q.has_unit = [&f](const std::string& name) {
    if (const mk::InputSpec* in = input_spec(f.key, name)) return !kind_unit(*in).empty() || !mk::stated_unit(name, in->meaning).empty();
    for (const ValueRow& r : f.answer)
      if (r.name == name) return !mk::is_unitless(r.unit) || !mk::stated_unit(name, r.meaning).empty();
    return false;
  };
  q.is_unit = [](const std::string& word) {
    return !word.empty() && (mk::parse_unit(word).ok() || mk::unit_word(word).has_value());
  };
  q.output_named = [&f](std::string_view words) {
    std::string w = mk::text::ascii_lower(words);
    if (w.ends_with("...")) w.resize(w.size() - 3);
    for (const ValueRow& r : f.answer)
      if (mk::text::ascii_lower(r.meaning.empty() ? r.name : r.meaning).starts_with(w)) return r.name;
    return std::string();
  };
  return q;
}

// Every value a caption, a headline or a marked label states for a quantity with a unit is
// written with it ("RA = 3e+04 N at P = 60000 N"); the user's own inputs are left as typed.
TEST(WorkedExampleFigures, EveryValueOfAQuantityWithAUnitCarriesIt) {
  std::size_t faults = 0;
  for (const ExampleFigure& f : worked_example_figures()) {
    const auto q = quantities_of(f);
    std::vector<std::string> texts{f.caption.substr(0, f.caption.find(" Your inputs: "))};
    for (const auto& e : mk::figures::testing::svg_elements(f.svg))
      if (e.tag == "text" && e.attr("class") == "mkp-mt") texts.push_back(e.text);
    for (const std::string& text : texts)
      for (const std::string& fault : mk::figures::testing::unitless_values(text, q)) {
        ADD_FAILURE() << f.page << " \"" << f.title << "\": " << fault;
        ++faults;
      }
  }
  EXPECT_EQ(faults, 0u);
}

// The numbers of a list or matrix text, row by row.
std::vector<double> list_numbers(std::string_view text) {
  std::vector<double> out;
  std::string s(text);
  for (char& c : s) c = c == ',' || c == ';' ? ' ' : c;
  const char* at = s.c_str();
  for (char* end = nullptr;; at = end) {
    const double x = std::strtod(at, &end);
    if (end == at) break;
    out.push_back(x);
  }
  return out;
}

// An input entered as 0 is swept over a range of the size of the inputs of its kind beside it
// (a stress beside stresses of 100 MPa over about 100 MPa), never over 1 of its unit beside
// inputs a hundred times larger; an entry of a list likewise beside the list's other entries.
TEST(WorkedExampleFigures, ZeroInputsSweepOverTheirKindsRange) {
  using mk::figures::testing::ZeroSweep;
  for (const ExampleFigure& f : worked_example_figures()) {
    const auto range = mk::figures::testing::swept_range(f.caption);
    if (!range) continue;
    const std::string name = mk::figures::testing::swept_name(f.caption);
    const std::string base = name.substr(0, name.find('['));
    const auto inputs = request_texts(f.request);
    const auto own = std::find_if(inputs.begin(), inputs.end(), [&](const auto& in) { return in.first == base; });
    const mk::InputSpec* spec = input_spec(f.key, base);
    if (own == inputs.end() || spec == nullptr) continue;
    ZeroSweep z{name, range->first, range->second, 0};
    if (base != name) {  // "vertices[1,1]": row and column, or "loads[2]"
      const std::vector<double> all = list_numbers(own->second);
      const std::vector<double> first_row = list_numbers(own->second.substr(0, own->second.find(';')));
      const std::vector<double> place = list_numbers(name.substr(base.size() + 1));
      const std::size_t at = place.size() == 2 ? std::size_t(place[0] - 1) * first_row.size() + std::size_t(place[1] - 1)
                                               : std::size_t(place.at(0) - 1);
      if (at >= all.size() || all[at] != 0) continue;
      for (double x : all) z.kin = std::max(z.kin, std::fabs(x));
    } else {
      const std::string unit = kind_unit(*spec);
      const auto entered = mk::split_quantity(mk::InputValue::text(own->second), unit);
      if (unit.empty() || !entered || entered->number != 0) continue;
      const auto own_unit = mk::parse_unit(entered->unit);
      if (!own_unit.ok()) continue;
      for (const auto& [other, text] : inputs) {
        const mk::InputSpec* s = input_spec(f.key, other);
        const auto value = mk::split_quantity(mk::InputValue::text(text), unit);
        if (s == nullptr || s->kind != spec->kind || !value) continue;
        if (const auto u = mk::parse_unit(value->unit); u.ok())
          z.kin = std::max(z.kin, std::fabs(value->number) * u->scale / own_unit->scale);
      }
    }
    if (const auto fault = mk::figures::testing::narrow_zero_sweep(z)) ADD_FAILURE() << f.page << " \"" << f.title << "\": " << *fault;
  }
}

// The quantities of a capability, each with the unit a figure shows it in: its kind's, else the
// one its name or meaning states.
std::vector<mk::figures::testing::KnownQuantity> quantities_of(const std::string& key) {
  std::vector<mk::figures::testing::KnownQuantity> out;
  const mk::Model& model = BUILTIN_MODELS[0].model();
  const mk::Procedure* p = mk::find_procedure(model.procedures, key);
  if (p == nullptr) return out;
  const auto add = [&](const std::string& name, const std::string& kind, const std::string& meaning) {
    const auto k = model.kinds.find(kind);
    const std::string unit = k == model.kinds.end() || mk::is_unitless(k->second.unit)
                                 ? mk::stated_unit(name, meaning)
                                 : k->second.unit;
    out.push_back({name, meaning, unit});
  };
  for (const mk::InputSpec& in : p->inputs) add(in.symbol, in.kind, in.meaning);
  for (const mk::OutputSpec& o : p->outputs) add(o.symbol, o.kind, o.meaning);
  return out;
}

// An axis that stands for a quantity with a unit shows that unit, whether the label names the
// quantity ("Ix (mm^4)") or is a generic one over it ("Value (rad/s)" over omega[1] and
// omega[2], "Second column (mm)" of the vertices).
TEST(WorkedExampleFigures, AxesShowTheUnitOfTheirQuantity) {
  for (const ExampleFigure& f : worked_example_figures())
    for (const std::string& fault : mk::figures::testing::axes_without_units(f.svg, quantities_of(f.key)))
      ADD_FAILURE() << f.page << " \"" << f.title << "\": " << fault;
}

// Every text a figure shows (its title, caption, axis labels, legends, notes) names a quantity by
// its plain words: no input's hint ("(e.g. 4 mm)", "(rpm or rad/s)") or remark ("(tension
// positive)") of the capability's words, and no unit written twice.
TEST(WorkedExampleFigures, TextsNameQuantitiesByTheirPlainWords) {
  std::size_t faults = 0;
  for (const ExampleFigure& f : worked_example_figures()) {
    std::vector<std::string> asides;
    for (const auto& q : quantities_of(f.key))
      for (std::string& aside : mk::figures::testing::asides_of(q.meaning)) asides.push_back(std::move(aside));
    const auto elements = mk::figures::testing::svg_elements(f.svg);
    std::vector<std::string> texts = mk::figures::testing::axis_labels(elements);
    texts.push_back(f.title);
    texts.push_back(f.caption);
    for (const auto& e : elements)
      if (e.tag == "text" && e.attr("class") != "mkp-l") texts.push_back(e.text);
    for (const std::string& text : texts)
      for (const std::string& fault : mk::figures::testing::quantity_text_faults(text, asides)) {
        ADD_FAILURE() << f.page << " \"" << f.title << "\": " << fault;
        ++faults;
      }
  }
  EXPECT_EQ(faults, 0u);
}

// Columns [first, last] holding ink.
std::pair<int, int> ink_columns(const FigureImage& image) {
  int first = -1, last = -1;
  for (std::uint32_t y = 0; y < image.height; ++y)
    for (std::uint32_t x = 0; x < image.width; ++x) {
      if (image.pixels[(static_cast<std::size_t>(y) * image.width + x) * 4 + 3] == 0) continue;
      if (first < 0 || static_cast<int>(x) < first) first = static_cast<int>(x);
      last = std::max(last, static_cast<int>(x));
    }
  return {first, last};
}

// A text drawn from x = 10 ends where its measured width says, give or take a side bearing.
TEST(FigureTextWidths, MatchTheRenderersDrawing) {
  struct Case {
    const char* cls;
    TextStyle style;
  };
  const Case cases[] = {{"mkp-t", mk::figures::kTickStyle},   {"mkp-l", mk::figures::kAxisStyle},
                        {"mkp-mt", mk::figures::kMarkStyle},  {"mkp-bt", mk::figures::kBarStyle},
                        {"mkp-lt", mk::figures::kLightStyle}, {"mkp-vt", mk::figures::kValueStyle}};
  const std::string style = "<style>" + std::string(mk::figures::figure_style_sheet()) + "</style>";
  for (const Case& c : cases) {
    for (const char* text : {"Deflection at the tip (mm)", "1.234e+08", "WWWW iiii", "σ_max = 120 MPa"}) {
      const std::string svg =
          "<svg class=\"mkp\" viewBox=\"0 0 520 40\" xmlns=\"http://www.w3.org/2000/svg\" font-family=\"system-ui, "
          "sans-serif\" font-size=\"12\" width=\"520\" height=\"40\">" + style + "<text class=\"" + c.cls +
          "\" x=\"10\" y=\"28\">" + text + "</text></svg>";
      const std::optional<FigureImage> image = rasterize_svg(svg, 1.0f);
      ASSERT_TRUE(image);
      const auto [first, last] = ink_columns(*image);
      const double end = 10 + mk::figures::text_width(text, c.style);
      EXPECT_NEAR(last + 1, end, 0.2 * c.style.size) << c.cls << " " << text;
      EXPECT_LE(last + 1, end + 1.5) << c.cls << " " << text;
    }
  }
}

}  // namespace figure_layout_test
