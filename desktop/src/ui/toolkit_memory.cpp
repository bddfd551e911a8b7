/*
 * Adapts malloc and free to the toolkit's allocator signatures, throwing when memory runs out.
 */
#include "ui/toolkit_memory.h"

#include <cstdlib>
#include <new>

#include <imgui.h>

namespace ui {

void* checked_toolkit_alloc(std::size_t size, void*) {
  void* block = std::malloc(size);
  // A null result for zero bytes is allowed by malloc, not a failure.
  if (block == nullptr && size != 0) throw std::bad_alloc();
  return block;
}

void checked_toolkit_free(void* block, void*) { std::free(block); }

void use_checked_toolkit_memory() { ImGui::SetAllocatorFunctions(checked_toolkit_alloc, checked_toolkit_free); }

}  // namespace ui
