// A record built once, on first use, by whichever thread asks first, and never freed.
// Later readers take the fast path: one acquire load, no lock. A build that throws
// leaves the record unbuilt, so a later caller builds it again (std::call_once is not
// used: it does not promise that retry everywhere).
#pragma once

#include <atomic>
#include <mutex>

namespace me {

template <class T>
class OnceRecord {
 public:
  constexpr OnceRecord() = default;
  OnceRecord(const OnceRecord&) = delete;
  OnceRecord& operator=(const OnceRecord&) = delete;

  // The record, built by `build()` (which returns a T) if it is not built yet. Callers
  // that arrive while another thread builds wait for it.
  template <class Build>
  const T& get(Build&& build) {
    if (const T* p = built_.load(std::memory_order_acquire)) return *p;
    std::lock_guard<std::mutex> lock(building_);
    if (const T* p = built_.load(std::memory_order_relaxed)) return *p;
    T* p = new T(build());  // never freed: readers keep references until the process ends
    built_.store(p, std::memory_order_release);
    return *p;
  }

  bool is_built() const { return built_.load(std::memory_order_acquire) != nullptr; }

 private:
  std::atomic<const T*> built_{nullptr};
  std::mutex building_;
};

}  // namespace me
