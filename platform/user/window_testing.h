// Test hooks of the window manager: how much work it did, and fewer windows than it can make.
#pragma once

#include <cstddef>
#include <cstdint>

namespace user::testing {

// How often a window was looked up by its handle so far: the measure of the window manager's
// work that a test compares between runs of different sizes.
uint64_t windowLookups();

// At most `count` windows exist at a time from now on (0: as many as there are handles), so a
// test reaches the end of the window table without making 65,000 windows.
void limitWindows(size_t count);

}  // namespace user::testing
