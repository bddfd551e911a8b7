// The program's window, opened and closed round after round while worker threads keep asking
// it for repaints, as computations and figure redraws do, from before its first frame until
// after it is gone. Each window is closed the way a window manager does (a WM_DELETE_WINDOW
// message over a display connection of another thread) at another moment, so the close falls
// before, during and after the requests in turn, and often while the window sleeps.
//
// The X server takes up its clients' connections in turn, so requests written on two
// connections may be handled in either order: on a loaded machine it now and then handles a
// request on one only after later ones on the other. Here every request the process writes
// on a connection other than the window's own (and the closing thread's) reaches the server
// late, so the window must never count on such a request being handled before its own
// requests: a message to the window handled after the window's destruction is an X error
// that ends the program with status 1 (Xlib's default handler).
// usage: morkat-close-under-repaints [rounds]   (needs an X display; a test runs it under Xvfb)
#include <SDL.h>
#include <SDL_syswm.h>
#include <dlfcn.h>
#include <imgui.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/uio.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "shell/gui_shell.h"

#include <X11/Xlib.h>

struct xcb_connection_t;

namespace {

using Clock = std::chrono::steady_clock;

// The workers ask seldom enough that the window often sleeps between their requests, and the
// close comes at any moment of the window's first 0.4 s after its first frame.
constexpr int kDefaultRounds = 12;
constexpr int kWorkers = 3;
// A worker waits up to this long between two requests: the window often sleeps between them.
constexpr int kLongestPauseMicroseconds = 200000;
// The close comes up to this long after the first frame.
constexpr int kLongestCloseDelayMicroseconds = 400000;
// How late a request on another connection reaches the server.
constexpr auto kLate = std::chrono::milliseconds(40);
// How long the workers go on asking once the window is gone.
constexpr auto kAfterClose = std::chrono::milliseconds(5);

std::atomic<xcb_connection_t*> g_window_connection{nullptr};
thread_local bool t_closing_thread = false;

// Requests held back on their way to the X server, each written a while after it was made,
// in order, by a thread of their own. They are written to a copy of the connection's
// descriptor, which stays open until every held request is written.
class LateRequests {
 public:
  LateRequests() : thread_([this] { deliver(); }) {}
  ~LateRequests() {
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    changed_.notify_all();
    thread_.join();
    for (const auto& [connection, fd] : copies_) close(fd);
  }

  void hold(xcb_connection_t* connection, int fd, std::string bytes) {
    std::lock_guard lock(mutex_);
    auto [copy, added] = copies_.try_emplace(connection, -1);
    if (added) copy->second = dup(fd);
    held_.push_back({copy->second, Clock::now() + kLate, std::move(bytes)});
    changed_.notify_all();
  }

  // Waits until every held request is written, then closes the copies of descriptors.
  void finish_round() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return held_.empty() && !writing_; });
    for (const auto& [connection, fd] : copies_) close(fd);
    copies_.clear();
  }

 private:
  struct Held {
    int fd;
    Clock::time_point due;
    std::string bytes;
  };

  void deliver() {
    std::unique_lock lock(mutex_);
    for (;;) {
      changed_.wait(lock, [this] { return stop_ || !held_.empty(); });
      if (held_.empty()) return;
      // Once the program stops, what is left goes at once.
      const Clock::time_point due = held_.front().due;
      changed_.wait_until(lock, due, [this] { return stop_; });
      Held next = std::move(held_.front());
      held_.pop_front();
      writing_ = true;
      lock.unlock();
      write_all(next.fd, next.bytes);
      lock.lock();
      writing_ = false;
      changed_.notify_all();
    }
  }

  // The connection's descriptor does not block: a full socket is waited for. A connection the
  // server has closed takes nothing more (and raises no SIGPIPE).
  static void write_all(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
      const ssize_t n = send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
      if (n > 0) {
        done += static_cast<std::size_t>(n);
      } else if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
        pollfd out{fd, POLLOUT, 0};
        poll(&out, 1, -1);
      } else {
        return;
      }
    }
  }

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Held> held_;
  std::map<xcb_connection_t*, int> copies_;
  bool writing_ = false;
  bool stop_ = false;
  std::thread thread_;
};

LateRequests* g_late = nullptr;

void ask_for_repaints(unsigned seed, const std::atomic<bool>& stop) {
  std::minstd_rand random(seed);
  std::uniform_int_distribution<int> pause(0, kLongestPauseMicroseconds);
  while (!stop.load()) {
    request_repaint();
    std::this_thread::sleep_for(std::chrono::microseconds(pause(random)));
  }
}

// Sends the window the message a window manager sends when its user closes it.
bool ask_to_close(::Window window) {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return false;
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  const bool sent = XSendEvent(display, window, False, NoEventMask, &event) != 0;
  XCloseDisplay(display);
  return sent;
}

// The X display connection of the window the shell draws into, or none off X11.
Display* current_display(::Window& window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  SDL_Window* shown = SDL_GL_GetCurrentWindow();
  if (shown == nullptr || !SDL_GetWindowWMInfo(shown, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
  window = info.info.x11.window;
  return info.info.x11.display;
}

xcb_connection_t* xcb_connection_of(Display* display) {
  using Get = xcb_connection_t* (*)(Display*);
  static const auto get = reinterpret_cast<Get>(dlsym(RTLD_DEFAULT, "XGetXCBConnection"));
  return get != nullptr ? get(display) : nullptr;
}

// One window: its workers, and the thread that closes it after a while.
class Round {
 public:
  explicit Round(unsigned seed) : random_(seed) {}

  // Opens the window and returns once it is closed; false unless it opened and was closed.
  bool run() {
    WindowOptions options;
    options.title = "MORKAT closing under repaints";
    options.app_id = "morkat-close-under-repaints";
    options.width = options.min_width = 480.0f;
    options.height = options.min_height = 320.0f;
    FontInstaller fonts = [](ImFontAtlas& atlas) { atlas.AddFontDefault(); };
    const auto error = run_gui_shell(options.title, options, fonts, [this] { return start(); });
    g_window_connection = nullptr;
    std::this_thread::sleep_for(kAfterClose);
    stop_ = true;
    for (std::thread& worker : workers_) worker.join();
    if (closer_.joinable()) closer_.join();
    g_late->finish_round();
    if (error) std::fprintf(stderr, "no window: %s\n", error->c_str());
    return !error && close_sent_;
  }

 private:
  FrameUpdate start() {
    for (int i = 0; i < kWorkers; ++i) {
      workers_.emplace_back(ask_for_repaints, static_cast<unsigned>(random_()), std::cref(stop_));
    }
    return [this] { frame(); };
  }

  void frame() {
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::Begin("round", nullptr, ImGuiWindowFlags_NoDecoration);
    ImGui::Text("frame %d", ++frames_);
    ImGui::End();
    if (closer_.joinable()) return;
    ::Window window = 0;
    Display* display = current_display(window);
    if (display != nullptr) g_window_connection = xcb_connection_of(display);
    const auto delay = std::chrono::microseconds(random_() % kLongestCloseDelayMicroseconds);
    closer_ = std::thread([this, window, delay] { close_after(window, delay); });
  }

  void close_after(::Window window, std::chrono::microseconds delay) {
    t_closing_thread = true;
    std::this_thread::sleep_for(delay);
    close_sent_ = window != 0 && g_window_connection.load() != nullptr && ask_to_close(window);
    if (close_sent_) return;
    // Ends the window's loop all the same, so that the round ends, as a failure.
    std::fprintf(stderr, "could not ask the window to close\n");
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
  }

  std::minstd_rand random_;
  std::atomic<bool> stop_{false};
  std::atomic<bool> close_sent_{false};
  int frames_ = 0;
  std::vector<std::thread> workers_;
  std::thread closer_;
};

}  // namespace

// Every request Xlib writes passes here, before the library's own function (the program's
// definition comes first). Requests on another connection than the window's are counted as
// written at once, as Xlib expects, and their bytes are held back.
extern "C" int xcb_writev(xcb_connection_t* connection, iovec* vector, int count, std::uint64_t requests) {
  using Write = int (*)(xcb_connection_t*, iovec*, int, std::uint64_t);
  using Descriptor = int (*)(xcb_connection_t*);
  static const auto real_write = reinterpret_cast<Write>(dlsym(RTLD_NEXT, "xcb_writev"));
  static const auto descriptor = reinterpret_cast<Descriptor>(dlsym(RTLD_DEFAULT, "xcb_get_file_descriptor"));
  const xcb_connection_t* window = g_window_connection.load();
  if (window == nullptr || connection == window || t_closing_thread || g_late == nullptr ||
      descriptor == nullptr) {
    return real_write(connection, vector, count, requests);
  }
  std::string bytes;
  for (int i = 0; i < count; ++i) bytes.append(static_cast<const char*>(vector[i].iov_base), vector[i].iov_len);
  const int counted = real_write(connection, vector, 0, requests);
  if (counted != 0) g_late->hold(connection, descriptor(connection), std::move(bytes));
  return counted;
}

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::atoi(argv[1]) : kDefaultRounds;
  LateRequests late;
  g_late = &late;
  std::random_device seeds;
  for (int round = 1; round <= rounds; ++round) {
    if (!Round(seeds()).run()) {
      std::fprintf(stderr, "round %d did not end with its window closed\n", round);
      return 2;
    }
  }
  g_late = nullptr;
  std::printf("%d windows closed while their workers asked for repaints\n", rounds);
  return 0;
}
