// Test hook of the disk services: a drive's allocation unit, which a host folder takes from its
// file system, set to what a test needs (a 2048-byte cluster, a 64 KiB one).
#pragma once

#include <cstdint>

namespace dos::testing {

// From now on drive `letter` (either case) reports `bytes` as its allocation unit, in the 64-bit
// and the 16-bit free-space calls; 0 gives it its volume's own again.
void setAllocationUnit(char letter, uint32_t bytes);

}  // namespace dos::testing
