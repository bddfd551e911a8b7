#include "shell/gui_shell.h"

#include "shell/gui_shell_fonts.h"
#include "shell/gui_shell_wait.h"
#include "shell/window_frame.h"

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <GL/gl.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <mutex>
#include <utility>
#include <vector>

namespace {

// Repaint requests reach the window only while it is open. Other threads ask under the
// lock, and the window's thread closes the door under it before the window and SDL are
// torn down: no request is then half way through SDL, and none starts later.
struct RepaintDoor {
  std::mutex mutex;
  Uint32 event_type = 0;  // 0 while closed
  EventWait* wait = nullptr;
};
RepaintDoor g_repaints;

// Keeps the door open from its creation until close() or its end.
class OpenRepaints {
 public:
  // `event_type` is SDL's type of a repaint event; the door stays closed without one.
  OpenRepaints(Uint32 event_type, EventWait& wait) {
    if (event_type == 0 || event_type == static_cast<Uint32>(-1)) return;
    std::lock_guard lock(g_repaints.mutex);
    g_repaints.event_type = event_type;
    g_repaints.wait = &wait;
  }
  ~OpenRepaints() { close(); }
  OpenRepaints(const OpenRepaints&) = delete;
  OpenRepaints& operator=(const OpenRepaints&) = delete;

  // Waits for a request under way to end, and turns away every later one.
  void close() {
    std::lock_guard lock(g_repaints.mutex);
    g_repaints.event_type = 0;
    g_repaints.wait = nullptr;
  }
};

struct Backdrop {
  ImVec2 min, max;  // clipped
  ImU32 colour;
};
std::vector<Backdrop> g_backdrops;  // this frame's, window thread only

// The toolkit settles hover, focus and layout over a few frames after an event; after
// that the loop sleeps until the next input, resize or repaint request.
constexpr int kFramesAfterInput = 3;

// SDL takes the application id from these variables when it creates the window
// (WM_CLASS on X11, the app id on Wayland).
void set_application_id(const std::string& app_name, const std::string& app_id) {
  setenv("SDL_VIDEO_X11_WMCLASS", app_id.c_str(), 1);
  setenv("SDL_VIDEO_WAYLAND_WMCLASS", app_id.c_str(), 1);
  SDL_SetHint(SDL_HINT_APP_NAME, app_name.c_str());
}

// A desktop tool, not a game: the screen saver may run and the compositor stays on.
void behave_as_desktop_window() {
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
}

void set_icon(SDL_Window* window, const std::optional<RgbaImage>& icon) {
  if (!icon || icon->width <= 0 || icon->height <= 0) return;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<unsigned char*>(icon->pixels.data()), icon->width, icon->height, 32, icon->width * 4,
      SDL_PIXELFORMAT_RGBA32);
  if (!surface) return;
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}

// Only real displays: SDL would otherwise fall back to an off-screen driver and "open" a
// window nobody sees. Wayland is tried first when a session names it, and at all only
// when its socket can be found, since its client library complains on standard error.
void choose_video_drivers() {
  if (std::getenv("SDL_VIDEODRIVER")) return;
  const bool wayland_named = std::getenv("WAYLAND_DISPLAY") || std::getenv("WAYLAND_SOCKET");
  const char* drivers = wayland_named ? "wayland,x11" : (std::getenv("XDG_RUNTIME_DIR") ? "x11,wayland" : "x11");
  SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers);
}

// Mesa keeps compiled shaders in a cache under the user's home; the program saves
// nothing, so that cache stays off unless the user asks for it.
void keep_driver_caches_off() { setenv("MESA_SHADER_CACHE_DISABLE", "true", 0); }

// Mesa's software rasteriser compiles each shader to machine code at its first draw, and
// optimising that code is most of the start-up's cost. The window's shaders are a texture
// lookup times a colour: unoptimised, they compile in a fraction of the time and draw a
// frame as fast. A user's own setting is kept; other drivers ignore the variable.
void compile_shaders_quickly() { setenv("GALLIVM_PERF", "nopt", 0); }

// OpenGL 3.2 core first, then 3.0, which is all some drivers offer.
struct GlVersion {
  int major, minor, profile;
  const char* glsl;
};
constexpr GlVersion kGlVersions[] = {
    {3, 2, SDL_GL_CONTEXT_PROFILE_CORE, "#version 150"},
    {3, 0, 0, "#version 130"},
};

struct Window {
  SDL_Window* window = nullptr;
  SDL_GLContext gl = nullptr;
  const char* glsl = nullptr;
  ~Window() {
    if (gl) SDL_GL_DeleteContext(gl);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
  }
};

bool create_gl_context(Window& w) {
  for (const GlVersion& version : kGlVersions) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, version.profile);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, version.major);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, version.minor);
    w.gl = SDL_GL_CreateContext(w.window);
    if (w.gl) {
      w.glsl = version.glsl;
      return true;
    }
  }
  return false;
}

// The window's frame on the first display: inside its usable area (the screen less its
// panels), or the window's size centred when the display cannot say.
ScreenRect window_frame(const WindowOptions& options) {
  const int width = static_cast<int>(std::lround(options.width));
  const int height = static_cast<int>(std::lround(options.height));
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0)
    return {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height};
  return opening_frame(width, height, static_cast<int>(std::lround(options.min_width)),
                       static_cast<int>(std::lround(options.min_height)), {usable.x, usable.y, usable.w, usable.h});
}

std::optional<std::string> open_window(const WindowOptions& options, Window& w) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  // The toolkit clips with scissors: no stencil, and no buffer for one.
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
  auto flags = static_cast<SDL_WindowFlags>(SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  const ScreenRect frame = window_frame(options);
  w.window = SDL_CreateWindow(options.title.c_str(), frame.x, frame.y, frame.width, frame.height, flags);
  if (!w.window) return std::string(SDL_GetError());
  SDL_SetWindowMinimumSize(w.window, static_cast<int>(std::lround(options.min_width)),
                           static_cast<int>(std::lround(options.min_height)));
  set_icon(w.window, options.icon);
  if (!create_gl_context(w)) return std::string(SDL_GetError());
  SDL_GL_MakeCurrent(w.window, w.gl);
  SDL_GL_SetSwapInterval(1);
  return std::nullopt;
}

// What a batch of events asks of the next frame.
struct EventBatch {
  bool any = false;
  // The window was shown, uncovered, resized, or a worker has news (a texture it
  // brings may reuse a freed one's name): the frame is drawn even when it looks the same.
  bool must_draw = false;
};

// What the event loop reads events with.
struct EventSource {
  SDL_Window* window;
  EventWait& wait;
  Uint32 repaint_event;
};

// Handles every waiting event; false once the window is closed.
bool handle_events(const EventSource& source, bool wait, EventBatch& batch) {
  SDL_Event event;
  bool got = wait ? source.wait.next(event) : SDL_PollEvent(&event) != 0;
  while (got) {
    batch.any = true;
    if (event.type == SDL_WINDOWEVENT || event.type == source.repaint_event) batch.must_draw = true;
    ImGui_ImplSDL2_ProcessEvent(&event);
    if (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) {
      // The modifiers held at this key, not at the end of the batch the event came in.
      ImGuiIO& io = ImGui::GetIO();
      const Uint16 mod = event.key.keysym.mod;
      io.KeyCtrl = (mod & KMOD_CTRL) != 0;
      io.KeyShift = (mod & KMOD_SHIFT) != 0;
      io.KeyAlt = (mod & KMOD_ALT) != 0;
      io.KeySuper = (mod & KMOD_GUI) != 0;
    }
    if (event.type == SDL_QUIT) return false;
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE &&
        event.window.windowID == SDL_GetWindowID(source.window)) {
      return false;
    }
    // The toolkit reads keys as held or not at each frame: a press and its release in one
    // batch would never be seen, so a press ends the batch and gets a frame of its own. A
    // character typed ends it too: the text box takes it in its own frame, before a key
    // pressed right after it (Tab, which lets go of the box) is seen.
    if (event.type == SDL_KEYDOWN || event.type == SDL_TEXTINPUT) break;
    got = SDL_PollEvent(&event) != 0;
  }
  return true;
}

// The draw lists of the last frame put on screen, byte for byte. A frame whose lists are
// the same would put the same pixels there: the software rasteriser's work (nearly all of
// a frame's cost) and the buffer swap are skipped.
class DrawnFrame {
 public:
  // True when `data` draws something else than the last frame drawn; remembers it then.
  bool differs(const ImDrawData& data) {
    next_.clear();
    put(data.DisplayPos);
    put(data.DisplaySize);
    put(data.FramebufferScale);
    for (const Backdrop& b : g_backdrops) put(b);
    for (int i = 0; i < data.CmdListsCount; ++i) {
      const ImDrawList& list = *data.CmdLists[i];
      for (const ImDrawCmd& cmd : list.CmdBuffer) {
        put(cmd.ClipRect);
        put(cmd.TextureId);
        put(cmd.VtxOffset);
        put(cmd.IdxOffset);
        put(cmd.ElemCount);
        put(cmd.UserCallback);
      }
      append(list.VtxBuffer.Data, list.VtxBuffer.size_in_bytes());
      append(list.IdxBuffer.Data, list.IdxBuffer.size_in_bytes());
    }
    if (next_ == last_) return false;
    std::swap(next_, last_);
    return true;
  }

 private:
  template <class T>
  void put(const T& value) {
    append(&value, sizeof value);
  }
  void append(const void* bytes, std::size_t size) {
    const auto* first = static_cast<const unsigned char*>(bytes);
    next_.insert(next_.end(), first, first + size);
  }

  std::vector<unsigned char> last_, next_;
};

void clear_in(ImVec4 colour) {
  glClearColor(colour.x, colour.y, colour.z, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
}

void clear_backdrops(const ImGuiIO& io) {
  clear_in(ImGui::GetStyle().Colors[ImGuiCol_WindowBg]);
  const ImVec2 scale = io.DisplayFramebufferScale;
  const float height = io.DisplaySize.y * scale.y;
  glEnable(GL_SCISSOR_TEST);
  for (const Backdrop& b : g_backdrops) {
    const int x0 = static_cast<int>(std::lround(b.min.x * scale.x));
    const int x1 = static_cast<int>(std::lround(b.max.x * scale.x));
    const int y0 = static_cast<int>(std::lround(height - b.max.y * scale.y));
    const int y1 = static_cast<int>(std::lround(height - b.min.y * scale.y));
    glScissor(x0, y0, x1 - x0, y1 - y0);
    clear_in(ImGui::ColorConvertU32ToFloat4(b.colour));
  }
  glDisable(GL_SCISSOR_TEST);
}

void draw_frame(SDL_Window* window, const FrameUpdate& update, DrawnFrame& drawn, bool must_draw) {
  ImGui_ImplOpenGL3_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  ImGui::NewFrame();
  g_backdrops.clear();
  if (update) update();
  ImGui::Render();
  const ImDrawData& data = *ImGui::GetDrawData();
  if (!drawn.differs(data) && !must_draw) return;
  ImGuiIO& io = ImGui::GetIO();
  glViewport(0, 0, static_cast<int>(io.DisplaySize.x * io.DisplayFramebufferScale.x),
             static_cast<int>(io.DisplaySize.y * io.DisplayFramebufferScale.y));
  clear_backdrops(io);
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
  SDL_GL_SwapWindow(window);
}

}  // namespace

std::optional<std::string> run_gui_shell(const std::string& app_name, const WindowOptions& options,
                                         FontInstaller install_fonts, AppCreator create_app) {
  map_large_toolkit_blocks();
  FontAtlasBuild fonts(std::move(install_fonts));
  set_application_id(app_name, options.app_id);
  choose_video_drivers();
  keep_driver_caches_off();
  compile_shaders_quickly();
  behave_as_desktop_window();
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::string error = SDL_GetError();
    SDL_Quit();
    return error;
  }
  Window w;
  if (auto error = open_window(options, w)) return error;
  EventWait wait(w.window);
  const EventSource events{w.window, wait, SDL_RegisterEvents(1)};
  OpenRepaints repaints(events.repaint_event, wait);

  IMGUI_CHECKVERSION();
  ImGui::CreateContext(&fonts.wait());
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // the program saves nothing
  io.LogFilename = nullptr;
  ImGui_ImplSDL2_InitForOpenGL(w.window, w.gl);
  ImGui_ImplOpenGL3_Init(w.glsl);
  create_renderer_objects(*io.Fonts);

  FrameUpdate update = create_app ? create_app() : FrameUpdate{};
  int eager_frames = kFramesAfterInput;
  DrawnFrame drawn;
  for (;;) {
    EventBatch batch;
    if (!handle_events(events, eager_frames == 0, batch)) break;
    eager_frames = batch.any ? kFramesAfterInput : (eager_frames > 0 ? eager_frames - 1 : 0);
    draw_frame(w.window, update, drawn, batch.must_draw);
  }
  repaints.close();
  update = nullptr;
  release_font_texture();
  ImGui_ImplOpenGL3_Shutdown();
  ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext();
  return std::nullopt;
}

void fill_backdrop(ImVec2 min, ImVec2 max, ImVec2 clip_min, ImVec2 clip_max, ImU32 colour) {
  const ImVec2 a(std::max(min.x, clip_min.x), std::max(min.y, clip_min.y));
  const ImVec2 b(std::min(max.x, clip_max.x), std::min(max.y, clip_max.y));
  if (a.x < b.x && a.y < b.y) g_backdrops.push_back(Backdrop{a, b, colour});
}

void request_repaint() {
  std::lock_guard lock(g_repaints.mutex);
  if (g_repaints.event_type == 0) return;
  SDL_Event event{};
  event.type = g_repaints.event_type;
  SDL_PushEvent(&event);
  g_repaints.wait->wake();
}
