/*
 * Runs callables on POSIX threads. Each start goes through start_thread, which passes the body to
 * run_job in a heap-allocated Job. The callers differ in who waits: the detached start lets go at
 * once, while the other two join their threads before returning, which is what lets those jobs
 * refer to the caller's data.
 */
#include "shell/threads.h"

#include <pthread.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <memory>
#include <vector>

namespace {

struct Job {
  std::function<void()> body;
};

void* run_job(void* arg) {
  // The new thread owns the job from here and frees it once the body returns.
  std::unique_ptr<Job> job(static_cast<Job*>(arg));
  job->body();
  return nullptr;
}

// A joinable thread with the program's stack size, or false.
bool start_thread(pthread_t& thread, std::function<void()> body) {
  pthread_attr_t attr;
  if (pthread_attr_init(&attr) != 0) return false;
  pthread_attr_setstacksize(&attr, kThreadStackBytes);
  auto job = std::make_unique<Job>(Job{std::move(body)});
  const bool started = pthread_create(&thread, &attr, run_job, job.get()) == 0;
  pthread_attr_destroy(&attr);
  // Gives up the pointer without touching the job, which the new thread may already have freed;
  // after a failed start the job is freed here.
  if (started) job.release();
  return started;
}

}  // namespace

void yield_to_other_threads() {
  // On Linux a nice value belongs to a thread, named by its thread id.
  constexpr int kSpareTimeNice = 10;
  setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), kSpareTimeNice);
}

bool start_detached_thread(std::function<void()> body) {
  pthread_t thread;
  if (!start_thread(thread, std::move(body))) return false;
  pthread_detach(thread);
  return true;
}

std::size_t run_scoped_threads(std::size_t count, const std::function<void(std::size_t)>& body) {
  std::vector<pthread_t> threads;
  for (std::size_t i = 0; i < count; ++i) {
    pthread_t thread;
    // A failed start skips its index: with count 4 and index 2 failing, bodies 0, 1 and 3 run and
    // the result is 3.
    if (start_thread(thread, [&body, i] { body(i); })) threads.push_back(thread);
  }
  for (pthread_t thread : threads) pthread_join(thread, nullptr);
  return threads.size();
}

void run_together(const std::function<void()>& here, const std::vector<std::function<void()>>& beside) {
  std::vector<pthread_t> threads;
  std::vector<const std::function<void()>*> left;
  for (const std::function<void()>& job : beside) {
    pthread_t thread;
    if (start_thread(thread, job)) {
      threads.push_back(thread);
    } else {
      left.push_back(&job);
    }
  }
  here();
  for (const std::function<void()>* job : left) (*job)();
  for (pthread_t thread : threads) pthread_join(thread, nullptr);
}
