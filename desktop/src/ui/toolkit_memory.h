#pragma once
// The toolkit's memory: Dear ImGui takes its blocks through the allocation functions a
// program gives it and writes through what they return without a check, so a block it
// cannot have must end its work as an exception, never as a null pointer.
#include <cstddef>

namespace ui {

// A block of `size` bytes from malloc; std::bad_alloc when there is none.
void* checked_toolkit_alloc(std::size_t size, void* user_data);
void checked_toolkit_free(void* block, void* user_data);

// Makes the toolkit allocate through the two functions above. Their blocks are malloc's,
// so blocks the toolkit took before are freed as before.
void use_checked_toolkit_memory();

}  // namespace ui
