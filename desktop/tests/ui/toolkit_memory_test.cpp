// The toolkit's allocations: a block that cannot be had ends the toolkit's work as an
// exception instead of a null pointer it would write through.
#include "ui/toolkit_memory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <new>

#include <imgui.h>

namespace toolkit_memory_test {

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TOOLKIT_MEMORY_TEST_UNDER_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define TOOLKIT_MEMORY_TEST_UNDER_ASAN 1
#endif

TEST(ToolkitMemory, ABlockThatCannotBeHadThrows) {
#ifdef TOOLKIT_MEMORY_TEST_UNDER_ASAN
  GTEST_SKIP() << "AddressSanitizer stops the process at an allocation it cannot make";
#endif
  ui::use_checked_toolkit_memory();
  EXPECT_THROW(IM_ALLOC(std::numeric_limits<std::size_t>::max() / 2), std::bad_alloc);
  void* block = IM_ALLOC(64);
  ASSERT_NE(block, nullptr);
  std::memset(block, 0, 64);
  IM_FREE(block);
}

}  // namespace toolkit_memory_test
