#pragma once
// How the window's thread sleeps until its next event, and how other threads wake it.
#include <SDL.h>

// On X11 the window's thread waits on its own connection to the display and on a counter
// other threads wake it by. SDL's own wait is not used there: it has another thread's event,
// or the window thread's own (the close itself), wake a waiting thread by a message sent to
// the window over a second connection to the X server, and the server may handle that
// message after the window's destruction on the first connection, an X error that ends the
// program once the window is closed. Other displays wait as SDL does.
class EventWait {
 public:
  explicit EventWait(SDL_Window* window);
  ~EventWait();
  EventWait(const EventWait&) = delete;
  EventWait& operator=(const EventWait&) = delete;

  // Takes the next waiting event; without one, sleeps until one comes. False on an error.
  bool next(SDL_Event& event);

  // Wakes a sleeping next() after an event was pushed; safe from any thread.
  void wake();

 private:
  int display_fd_ = -1;  // the X server's connection; -1 when SDL waits
  int wake_fd_ = -1;
};
