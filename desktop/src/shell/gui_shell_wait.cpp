#include "shell/gui_shell_wait.h"

#include <SDL_syswm.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>

namespace {

// The window's connection to its X server, or -1 off X11.
int x11_connection(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (window == nullptr || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return -1;
  return ConnectionNumber(info.info.x11.display);
}

}  // namespace

EventWait::EventWait(SDL_Window* window) {
  const int display = x11_connection(window);
  if (display < 0) return;
  wake_fd_ = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  if (wake_fd_ >= 0) display_fd_ = display;
}

EventWait::~EventWait() {
  if (wake_fd_ >= 0) close(wake_fd_);
}

bool EventWait::next(SDL_Event& event) {
  if (display_fd_ < 0) return SDL_WaitEvent(&event) != 0;
  for (;;) {
    // Pumping reads everything the server has sent and sends every buffered request: an
    // event that comes after it arrives on the connection, where the sleep below sees it.
    SDL_PumpEvents();
    const int taken = SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT);
    if (taken != 0) return taken > 0;
    pollfd waits[2] = {{display_fd_, POLLIN, 0}, {wake_fd_, POLLIN, 0}};
    // A signal ends the sleep as well; the next pump turns a quit signal into SDL's event.
    if (poll(waits, 2, -1) < 0 && errno != EINTR) return false;
    eventfd_t count = 0;
    if ((waits[1].revents & POLLIN) != 0) eventfd_read(wake_fd_, &count);
  }
}

void EventWait::wake() {
  if (wake_fd_ >= 0) eventfd_write(wake_fd_, 1);
}
