#pragma once
// Room in the process's address space (what ulimit -v bounds): a check made before work
// whose libraries stop the process, rather than fail, when an allocation is refused.
#include <cstddef>

// Whether `bytes` of address space can be reserved at once now; nothing stays reserved.
bool can_reserve_address_space(std::size_t bytes);
