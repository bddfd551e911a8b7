// Every formula and condition of the pack, typeset as the window sets them in the narrowest
// page it allows (a 760 x 520 window), and a sample of every accent, drawn into an OpenGL
// window page by page; the pages are saved as one PNG and checked:
// - every formula drew ink, and no ink lies outside the box its layout reserved (grown by
//   the 2 units the views' clip allows): such ink is what the window would cut off. The
//   formulas are painted without that clip here, so a box too small shows up.
// - every accent drew ink of its own, clear of every other stroke: not hidden in its letter,
//   not run into a script or a bracket beside it. Accents are found by laying each formula
//   out a second time with other accent names (which moves nothing else) and painted red.
// usage: morkat-formula-picture <png file>    (needs a display; the tests run it under Xvfb)
#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>
#include <stb_image_write.h>

#include <GL/gl.h>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "data/model_pack.h"
#include "json/reader.h"
#include "json/writer.h"
#include "math/formula_view.h"
#include "math/typeset.h"
#include "ui/font_set.h"
#include "ui/rich_label.h"

namespace {

constexpr int kWidth = 1000;
constexpr int kHeight = 1240;
constexpr ImU32 kPaper = IM_COL32(250, 250, 248, 255);
constexpr ImU32 kInk = IM_COL32(28, 30, 36, 255);
constexpr ImU32 kAccentInk = IM_COL32(215, 25, 25, 255);  // accents, told apart from the rest
constexpr ImU32 kFrame = IM_COL32(150, 185, 255, 255);     // blue: never counted as ink
constexpr ImU32 kCaption = IM_COL32(40, 110, 60, 255);     // green captions: not ink either
constexpr float kMargin = 2.0f;                            // what the views' clip lets through
// The room of a formula and of a condition in a 760-wide window with the side panel at its
// first width: 760 - 330 (side panel) - 2 x 20 (page margins) - 14 (scroll bar) - 14 (column
// gap) - 2 x 16 (card) = 330, less 2 x 14 for the formula box, less the bullet's 16 for a
// condition.
constexpr float kFormulaRoom = 302.0f;
constexpr float kConditionRoom = 314.0f;
constexpr float kColumnWidth = 460.0f;
constexpr float kCaptionHeight = 22.0f;

struct Sample {
  std::string caption;
  math::MathNode tree;
  bool condition = false;
  float room = kFormulaRoom;
  std::vector<ui::TextSection> text;  // what the window shows when the tree cannot be set
};

// One line as laid out: a typeset line (each item marked when it belongs to an accent), or
// the text shown in place of the formula.
struct Block {
  std::vector<math::MathItem> items;
  std::vector<bool> accent;
  float width = 0.0f, ascent = 0.0f, descent = 0.0f;
  std::optional<ui::RichTextLayout> text;
  float height() const { return text ? text->size.y : ascent + descent + 4.0f; }
};

struct Placed {
  std::string caption;
  Block block;
  int page = 0;
  ImVec2 min, max;  // the reserved box
  bool first_of_sample = false;
};

math::MathNode parse(const char* text) {
  auto v = mk::json::parse(text);
  return v.ok() ? *v : math::MathNode();
}

std::vector<ui::TextSection> condition_text(const mk::json::Value& condition) {
  const std::string* text = condition.as_string();
  return {ui::TextSection{text ? *text : mk::json::to_text(condition), ui::kInterfaceTextSize, kInk,
                          ui::VerticalAlign::Center, FontFamily::Proportional}};
}

std::vector<Sample> samples() {
  std::vector<Sample> out;
  const ModelPack* pack = model_pack("mechanical_engineering");
  if (pack == nullptr) return out;
  for (const auto& [key, cap] : pack->caps) {
    if (cap.math) out.push_back({key, *cap.math, false, kFormulaRoom, math::plain_run_sections(cap.eq, kInk)});
    for (std::size_t i = 0; i < cap.cond_math.size() && i < cap.conditions.size(); ++i) {
      if (!cap.cond_math[i] || math::check_math_node(*cap.cond_math[i])) continue;
      out.push_back({key + " (condition " + std::to_string(i + 1) + ")", *cap.cond_math[i], true, kConditionRoom,
                     condition_text(cap.conditions[i])});
    }
  }
  out.push_back({"every accent, a matrix, delimiters",
                 parse(R"(["g",[["k","K"],["o","="],["f",["i","E"],["i","L"]],["m",[[["n","1"],["g",[["o","−"],)"
                       R"(["n","1"]]]],[["g",[["o","−"],["n","1"]]],["n","1"]]],"[","]"],["s",1.0],["m",[[["i","a"],)"
                       R"(["g",[["o","="],["f",["i","F"],["i","A"]]]]],[["i","b"],["g",[["o","="],["q",["i","x"],)"
                       R"(["n","3"]]]]]],"{","","rl"],["s",1.0],["d","‖","‖",["k","v"]],["s",0.28],)"
                       R"(["a","vec",["i","r"]],["s",0.28],["a","dot",["i","θ"]],["s",0.28],["a","ddot",["i","x"]],)"
                       R"(["s",0.28],["a","ring",["i","A"]],["s",0.28],["a","tilde",["i","n"]],["s",0.28],)"
                       R"T(["^",["a","bar",["i","y"]],["n","2"]],["s",0.28],["d","(",")",["a","hat",["i","f"]]]]])T"),
                 false, 900.0f, {}});
  return out;
}

// The accent names swapped for others with as many items and another shape: laid out again,
// only the accents' items differ.
void swap_accents(math::MathNode& node) {
  mk::json::Array* a = node.as_array();
  if (a == nullptr) return;
  if (math::node_kind(node) == "a" && a->size() > 1) {
    const std::string_view name = math::node_text(node, 1);
    const char* other = name == "bar" ? "hat" : name == "vec" ? "ddot" : name == "ddot" ? "vec" : "bar";
    (*a)[1] = mk::json::Value::string(other);
  }
  for (std::size_t i = 1; i < a->size(); ++i) swap_accents((*a)[i]);
}

bool same_item(const math::MathItem& a, const math::MathItem& b) {
  if (a.index() != b.index()) return false;
  auto near = [](ImVec2 p, ImVec2 q) { return std::abs(p.x - q.x) < 1e-3f && std::abs(p.y - q.y) < 1e-3f; };
  if (auto* r = std::get_if<math::RectItem>(&a)) return near(r->min, std::get<math::RectItem>(b).min);
  if (auto* d = std::get_if<math::DotItem>(&a)) return near(d->centre, std::get<math::DotItem>(b).centre);
  if (auto* g = std::get_if<math::RingItem>(&a)) return near(g->centre, std::get<math::RingItem>(b).centre);
  if (auto* p = std::get_if<math::PolylineItem>(&a)) {
    const auto& q = std::get<math::PolylineItem>(b);
    return p->points.size() == q.points.size() && std::equal(p->points.begin(), p->points.end(), q.points.begin(), near);
  }
  return true;  // text: accents never are
}

std::vector<math::MathBox> lines_of(const math::MathContext& cx, const Sample& s, const math::MathNode& tree) {
  return s.condition ? math::condition_lines(cx, tree, s.room) : math::formula_lines(cx, tree, s.room);
}

std::vector<Block> blocks_of(const ui::FontSet& fonts, const Sample& s) {
  const math::MathContext cx{fonts, kInk, kInk};
  std::vector<math::MathBox> lines = lines_of(cx, s, s.tree);
  std::vector<Block> blocks;
  if (lines.empty()) {
    Block b;
    b.text = ui::layout_rich_text(fonts, s.text, s.room);
    blocks.push_back(std::move(b));
    return blocks;
  }
  math::MathNode swapped = s.tree;
  swap_accents(swapped);
  const std::vector<math::MathBox> other = lines_of(cx, s, swapped);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    Block b;
    b.width = lines[i].width, b.ascent = lines[i].ascent, b.descent = lines[i].descent;
    b.items = std::move(lines[i].items);
    const bool comparable = other.size() == lines.size() && other[i].items.size() == b.items.size();
    for (std::size_t k = 0; k < b.items.size(); ++k) b.accent.push_back(comparable && !same_item(b.items[k], other[i].items[k]));
    blocks.push_back(std::move(b));
  }
  return blocks;
}

// Every sample's lines placed on pages of two columns, each sample under its caption.
std::vector<Placed> place(const ui::FontSet& fonts, const std::vector<Sample>& list) {
  std::vector<Placed> placed;
  int page = 0, column = 0;
  float y = 14.0f;
  for (const Sample& s : list) {
    std::vector<Block> blocks = blocks_of(fonts, s);
    float height = kCaptionHeight;
    for (const Block& b : blocks) height += b.height() + 14.0f;
    const float width = std::max(s.room, kColumnWidth);
    if (y + height > kHeight - 10.0f || (width > kColumnWidth && column > 0)) {
      y = 14.0f;
      if (++column > 1 || width > kColumnWidth) column = 0, ++page;
    }
    const float x = 30.0f + static_cast<float>(column) * (kColumnWidth + 40.0f);
    y += kCaptionHeight;
    bool first = true;
    for (Block& b : blocks) {
      const float w = b.text ? b.text->size.x : std::min(b.width, s.room);
      Placed p{s.caption, std::move(b), page, ImVec2(x, y), ImVec2(x + w, y), first};
      p.max.y = y + p.block.height();
      y = p.max.y + 14.0f;
      first = false;
      placed.push_back(std::move(p));
    }
    if (width > kColumnWidth) column = 1;  // a wide sample takes the whole page's width
    y += 6.0f;
  }
  return placed;
}

void draw(const ui::FontSet& fonts, const std::vector<Placed>& placed, int page) {
  ImDrawList& dl = *ImGui::GetBackgroundDrawList();
  dl.AddRectFilled(ImVec2(0, 0), ImVec2(kWidth, kHeight), kPaper);
  const ui::Painter painter(dl, ImVec2(0, 0), ImVec2(kWidth, kHeight));
  for (const Placed& p : placed) {
    if (p.page != page) continue;
    if (p.first_of_sample) {
      dl.AddText(fonts.font(FontFamily::Proportional, 13.0f), 13.0f, ImVec2(p.min.x - 10, p.min.y - kCaptionHeight + 2),
                 kCaption, p.caption.c_str());
    }
    dl.AddRect(ImVec2(p.min.x - 6, p.min.y - 6), ImVec2(p.max.x + 6, p.max.y + 6), kFrame);
    if (p.block.text) {
      for (const ui::PlacedRun& r : p.block.text->runs) {
        painter.text(*r.run, ImVec2(p.min.x + r.top_left.x, p.min.y + r.top_left.y));
      }
      continue;
    }
    const ImVec2 origin(p.min.x, p.min.y + 2.0f + p.block.ascent);
    for (std::size_t k = 0; k < p.block.items.size(); ++k) {
      const ImU32 colour = p.block.accent[k] ? kAccentInk : kInk;
      math::paint_math_box(painter, std::span(&p.block.items[k], 1), colour, origin);
    }
  }
}

struct Pixels {
  int width = 0, height = 0;
  std::vector<unsigned char> rgba;  // rows top to bottom
  const unsigned char* at(int x, int y) const { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }
  bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  // Dark and grey: the formula's own ink (captions are green, frames blue).
  bool ink(int x, int y) const {
    const unsigned char* p = at(x, y);
    const int lo = std::min({p[0], p[1], p[2]}), hi = std::max({p[0], p[1], p[2]});
    return hi - lo < 40 && (p[0] + p[1] + p[2]) / 3 < 190;
  }
  // Strongly red: an accent's ink.
  bool accent(int x, int y) const {
    const unsigned char* p = at(x, y);
    return p[0] - std::max(p[1], p[2]) > 70;
  }
};

Pixels read_back(SDL_Window* window) {
  Pixels px;
  SDL_GL_GetDrawableSize(window, &px.width, &px.height);
  px.rgba.resize(static_cast<std::size_t>(px.width) * px.height * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, px.width, px.height, GL_RGBA, GL_UNSIGNED_BYTE, px.rgba.data());
  std::vector<unsigned char> row(static_cast<std::size_t>(px.width) * 4);
  for (int y = 0; y < px.height / 2; ++y) {  // OpenGL's rows run bottom to top
    unsigned char* a = &px.rgba[static_cast<std::size_t>(y) * px.width * 4];
    unsigned char* b = &px.rgba[static_cast<std::size_t>(px.height - 1 - y) * px.width * 4];
    std::copy(a, a + row.size(), row.data());
    std::copy(b, b + row.size(), a);
    std::copy(row.begin(), row.end(), b);
  }
  return px;
}

// The failures of one line's box: no ink inside, ink outside within the frame around it,
// and for a line with accents: no accent ink, or accent ink touching other ink.
int check(const Pixels& px, const Placed& d) {
  int inside = 0, outside = 0, accent = 0, touching = 0;
  ImVec2 worst(0, 0), touch(0, 0);
  for (int y = static_cast<int>(d.min.y) - 5; y <= static_cast<int>(d.max.y) + 5; ++y) {
    for (int x = static_cast<int>(d.min.x) - 5; x <= static_cast<int>(d.max.x) + 5; ++x) {
      if (!px.inside(x, y)) continue;
      const bool red = px.accent(x, y);
      if (!red && !px.ink(x, y)) continue;
      const float cx = x + 0.5f, cy = y + 0.5f;
      const bool in = cx >= d.min.x - kMargin && cx <= d.max.x + kMargin && cy >= d.min.y - kMargin &&
                      cy <= d.max.y + kMargin;
      in ? ++inside : ++outside;
      if (!in) worst = ImVec2(cx, cy);
      if (!red) continue;
      ++accent;
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          if (px.inside(x + dx, y + dy) && px.ink(x + dx, y + dy)) ++touching, touch = ImVec2(cx, cy);
        }
      }
    }
  }
  int failures = 0;
  auto fail = [&](const char* what) {
    std::printf("FAIL %s (page %d): %s\n", d.caption.c_str(), d.page + 1, what);
    ++failures;
  };
  if (inside < 20) fail("nothing drawn in its box");
  if (outside > 0) {
    std::printf("FAIL %s (page %d): %d ink pixels outside its box (%.0f,%.0f)-(%.0f,%.0f), e.g. at (%.1f,%.1f)\n",
                d.caption.c_str(), d.page + 1, outside, d.min.x, d.min.y, d.max.x, d.max.y, worst.x, worst.y);
    ++failures;
  }
  const bool has_accent = std::find(d.block.accent.begin(), d.block.accent.end(), true) != d.block.accent.end();
  if (has_accent && accent < 3) fail("an accent drew nothing of its own");
  if (touching > 0) {
    std::printf("FAIL %s (page %d): an accent touches other ink at (%.1f,%.1f)\n", d.caption.c_str(), d.page + 1,
                touch.x, touch.y);
    ++failures;
  }
  return failures;
}

struct Window {
  SDL_Window* window = nullptr;
  SDL_GLContext gl = nullptr;
  ~Window() {
    if (gl) SDL_GL_DeleteContext(gl);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
  }
};

const char* open_window(Window& w) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return SDL_GetError();
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  w.window = SDL_CreateWindow("formula picture", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight,
                              SDL_WINDOW_OPENGL);
  if (!w.window) return SDL_GetError();
  const std::pair<int, int> versions[] = {{3, 2}, {3, 0}};
  for (const auto& [major, minor] : versions) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, major == 3 && minor == 2 ? SDL_GL_CONTEXT_PROFILE_CORE : 0);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, major);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, minor);
    if ((w.gl = SDL_GL_CreateContext(w.window))) break;
  }
  if (!w.gl) return SDL_GetError();
  SDL_GL_MakeCurrent(w.window, w.gl);
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <png file>\n", argv[0]);
    return 2;
  }
  Window w;
  if (const char* error = open_window(w)) {
    std::fprintf(stderr, "no window: %s\n", error);
    return 2;
  }
  ImGui::CreateContext();
  ImGui::GetIO().IniFilename = nullptr;
  const ui::FontSet fonts = ui::FontSet::install(*ImGui::GetIO().Fonts);
  ImGui_ImplSDL2_InitForOpenGL(w.window, w.gl);
  ImGui_ImplOpenGL3_Init(nullptr);

  const std::vector<Sample> list = samples();
  int failures = 0;
  if (list.size() < 150) {
    std::printf("FAIL only %zu formulas and conditions found in the pack\n", list.size());
    ++failures;
  }
  // The pack's trees are laid out once the font atlas exists: inside the first frame.
  std::vector<Placed> placed;
  Pixels all;
  for (int page = 0; page == 0 || (!placed.empty() && page <= placed.back().page); ++page) {
    // The first page takes a frame more: the toolkit's font texture comes with the first.
    for (int frame = page == 0 ? 0 : 1; frame < 2; ++frame) {
      ImGui_ImplOpenGL3_NewFrame();
      ImGui_ImplSDL2_NewFrame();
      ImGui::NewFrame();
      if (placed.empty()) placed = place(fonts, list);
      draw(fonts, placed, page);
      ImGui::Render();
      glViewport(0, 0, kWidth, kHeight);
      glClearColor(1, 1, 1, 1);
      glClear(GL_COLOR_BUFFER_BIT);
      ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    }
    const Pixels px = read_back(w.window);
    SDL_GL_SwapWindow(w.window);
    for (const Placed& p : placed) {
      if (p.page == page) failures += check(px, p);
    }
    all.width = px.width;
    all.height += px.height;
    all.rgba.reserve(px.rgba.size() * static_cast<std::size_t>(placed.empty() ? 1 : placed.back().page + 1));
    all.rgba.insert(all.rgba.end(), px.rgba.begin(), px.rgba.end());
  }
  stbi_write_png_compression_level = 1;  // a picture to look at: written fast, not small
  const bool saved = stbi_write_png(argv[1], all.width, all.height, 4, all.rgba.data(), all.width * 4) != 0;
  std::printf("%zu formulas and conditions, %zu lines on %d pages, %d failures\n", list.size(), placed.size(),
              placed.empty() ? 0 : placed.back().page + 1, failures);

  ImGui_ImplOpenGL3_Shutdown();
  ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext();
  if (!saved) std::printf("FAIL the picture could not be written to %s\n", argv[1]);
  return failures == 0 && saved ? 0 : 1;
}
