/*
 * Tests for room by mapping the whole size in one piece without access.
 */
#include "selftest/address_space.h"

#include <sys/mman.h>

bool can_reserve_address_space(std::size_t bytes) {
  void* p = mmap(nullptr, bytes, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (p == MAP_FAILED) return false;
  munmap(p, bytes);
  return true;
}
