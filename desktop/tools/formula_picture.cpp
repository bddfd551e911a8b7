// Draws a handful of the pack's formulas and conditions (fractions, roots, sums with limits,
// accents, a matrix, a formula broken into lines) into an OpenGL window, saves the picture
// as a PNG and checks it: every formula drew ink, and no ink lies outside the box its layout
// reserved (grown by the 2 units the views' clip allows). The formulas are painted without
// that clip here, so a box that is too small shows up as ink outside it.
// usage: morkat-formula-picture <png file>    (needs a display; the tests run it under Xvfb)
#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>
#include <stb_image_write.h>

#include <GL/gl.h>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "data/model_pack.h"
#include "json/reader.h"
#include "math/formula_view.h"
#include "math/typeset.h"
#include "ui/font_set.h"

namespace {

constexpr int kWidth = 1000;
constexpr int kHeight = 1240;
constexpr ImU32 kPaper = IM_COL32(250, 250, 248, 255);
constexpr ImU32 kInk = IM_COL32(28, 30, 36, 255);
constexpr ImU32 kFrame = IM_COL32(150, 185, 255, 255);  // blue: never counted as ink
constexpr ImU32 kCaption = IM_COL32(40, 110, 60, 255);  // green captions: not ink either
constexpr float kMargin = 2.0f;                         // what the views' clip lets through

struct Sample {
  std::string caption;
  math::MathNode tree;
  bool condition = false;
  float room = 900.0f;
};

struct Drawn {
  std::string caption;
  ImVec2 min, max;  // the reserved box of one line
};

math::MathNode parse(const char* text) {
  auto v = mk::json::parse(text);
  return v.ok() ? *v : math::MathNode();
}

std::vector<Sample> samples() {
  std::vector<Sample> out;
  const ModelPack* pack = model_pack("mechanical_engineering");
  auto formula = [&](const char* key, float room = 900.0f) {
    const CapData* cap = pack ? find_capability(*pack, key) : nullptr;
    if (cap && cap->math) out.push_back({key, *cap->math, false, room});
  };
  auto condition = [&](const char* key, std::size_t i) {
    const CapData* cap = pack ? find_capability(*pack, key) : nullptr;
    if (cap && i < cap->cond_math.size() && cap->cond_math[i])
      out.push_back({std::string(key) + " (condition)", *cap->cond_math[i], true, 900.0f});
  };
  formula("cantilever_point_load");        // fractions and scripts
  formula("sdof_natural_frequency");       // roots
  formula("rayleigh_critical_speed");      // sums with limits
  formula("composite_section_properties"); // accents
  formula("principal_stresses_2d");        // delimiters around fractions, roots
  formula("shaft_diameter_de_goodman", 420.0f);  // shrunk to a narrow room
  formula("principal_stresses_2d", 330.0f);      // broken into lines at its wide spaces
  condition("bolt_preload_torque", 0);
  condition("cantilever_point_load", 0);
  out.push_back({"stiffness matrix",
                 parse(R"(["g",[["k","K"],["o","="],["f",["i","E"],["i","L"]],["m",[[["n","1"],["g",[["o","−"],)"
                       R"(["n","1"]]]],[["g",[["o","−"],["n","1"]]],["n","1"]]],"[","]"],["s",1.0],["m",[[["i","a"],)"
                       R"(["g",[["o","="],["f",["i","F"],["i","A"]]]]],[["i","b"],["g",[["o","="],["q",["i","x"],)"
                       R"(["n","3"]]]]]],"{","","rl"],["s",1.0],["d","‖","‖",["k","v"]],["s",0.28],)"
                       R"(["a","vec",["i","r"]],["s",0.28],["a","dot",["i","θ"]],["s",0.28],["a","ddot",["i","x"]],)"
                       R"(["s",0.28],["a","ring",["i","A"]],["s",0.28],["a","tilde",["i","n"]]]])"),
                 false, 900.0f});
  return out;
}

// Lays every sample out and paints it, recording the box of each line.
std::vector<Drawn> draw(const ui::FontSet& fonts, const std::vector<Sample>& list) {
  ImDrawList& dl = *ImGui::GetBackgroundDrawList();
  dl.AddRectFilled(ImVec2(0, 0), ImVec2(kWidth, kHeight), kPaper);
  const math::MathContext cx{fonts, kInk, kInk};
  const ui::Painter painter(dl, ImVec2(0, 0), ImVec2(kWidth, kHeight));
  std::vector<Drawn> drawn;
  float y = 14.0f;
  for (const Sample& s : list) {
    dl.AddText(fonts.font(FontFamily::Proportional, 14.0f), 14.0f, ImVec2(24, y), kCaption, s.caption.c_str());
    y += 26.0f;
    std::vector<math::MathBox> lines;
    if (s.condition) lines.push_back(math::condition_box(cx, s.tree, s.room));
    else lines = math::formula_lines(cx, s.tree, s.room);
    const float x = 40.0f;
    for (const math::MathBox& line : lines) {
      const ImVec2 min(x, y), max(x + std::min(line.width, s.room), y + line.ascent + line.descent + 4.0f);
      dl.AddRect(ImVec2(min.x - 6, min.y - 6), ImVec2(max.x + 6, max.y + 6), kFrame);
      math::paint_math_box(painter, line.items, kInk, ImVec2(min.x, min.y + 2.0f + line.ascent));
      drawn.push_back({s.caption, min, max});
      y = max.y + 14.0f;
    }
    y += 14.0f;
  }
  return drawn;
}

struct Pixels {
  int width = 0, height = 0;
  std::vector<unsigned char> rgba;  // rows top to bottom
  const unsigned char* at(int x, int y) const { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }
  // Dark and grey: the formula's own ink (captions are green, frames blue).
  bool ink(int x, int y) const {
    const unsigned char* p = at(x, y);
    const int lo = std::min({p[0], p[1], p[2]}), hi = std::max({p[0], p[1], p[2]});
    return hi - lo < 40 && (p[0] + p[1] + p[2]) / 3 < 190;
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

// The failures of one line's box: no ink inside, or ink outside within the frame around it.
int check(const Pixels& px, const Drawn& d) {
  int inside = 0, outside = 0;
  ImVec2 worst(0, 0);
  for (int y = static_cast<int>(d.min.y) - 5; y <= static_cast<int>(d.max.y) + 5; ++y) {
    for (int x = static_cast<int>(d.min.x) - 5; x <= static_cast<int>(d.max.x) + 5; ++x) {
      if (x < 0 || y < 0 || x >= px.width || y >= px.height || !px.ink(x, y)) continue;
      const float cx = x + 0.5f, cy = y + 0.5f;
      const bool in = cx >= d.min.x - kMargin && cx <= d.max.x + kMargin && cy >= d.min.y - kMargin &&
                      cy <= d.max.y + kMargin;
      in ? ++inside : ++outside;
      if (!in) worst = ImVec2(cx, cy);
    }
  }
  int failures = 0;
  if (inside < 20) {
    std::printf("FAIL %s: nothing drawn in its box\n", d.caption.c_str());
    ++failures;
  }
  if (outside > 0) {
    std::printf("FAIL %s: %d ink pixels outside its box (%.0f,%.0f)-(%.0f,%.0f), e.g. at (%.1f,%.1f)\n",
                d.caption.c_str(), outside, d.min.x, d.min.y, d.max.x, d.max.y, worst.x, worst.y);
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
  std::vector<Drawn> drawn;
  for (int frame = 0; frame < 2; ++frame) {
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    drawn = draw(fonts, list);
    ImGui::Render();
    glViewport(0, 0, kWidth, kHeight);
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
  }
  const Pixels px = read_back(w.window);
  SDL_GL_SwapWindow(w.window);
  const bool saved = stbi_write_png(argv[1], px.width, px.height, 4, px.rgba.data(), px.width * 4) != 0;

  int failures = list.size() < 10 ? 1 : 0;
  if (failures) std::printf("FAIL only %zu of 10 formulas found in the pack\n", list.size());
  for (const Drawn& d : drawn) failures += check(px, d);
  std::printf("%zu formulas, %zu lines, %d failures\n", list.size(), drawn.size(), failures);

  ImGui_ImplOpenGL3_Shutdown();
  ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext();
  if (!saved) std::printf("FAIL the picture could not be written to %s\n", argv[1]);
  return failures == 0 && saved ? 0 : 1;
}
