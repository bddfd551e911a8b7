#pragma once
// Threads the program starts: each with a 64 MiB stack (deep solves and layouts need it)
// and no name.
#include <cstddef>
#include <functional>
#include <vector>

inline constexpr std::size_t kThreadStackBytes = std::size_t{64} << 20;

// Starts `body` on a detached thread; false when the thread cannot be started.
bool start_detached_thread(std::function<void()> body);

// Lowers the calling thread's scheduling priority: work that only uses spare processor time
// (it yields to the window's thread and the font build whenever they are running).
void yield_to_other_threads();

// Runs `here` on the calling thread while each job of `beside` runs on a thread of its own,
// and waits for every one; a job whose thread cannot be started runs on the calling thread
// after `here`.
void run_together(const std::function<void()>& here, const std::vector<std::function<void()>>& beside);

// Runs `body` on `count` threads at once and waits for every one; gives how many started.
// Each thread receives its index.
std::size_t run_scoped_threads(std::size_t count, const std::function<void(std::size_t)>& body);
