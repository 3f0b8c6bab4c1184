// The host facts behind the system information functions, separated from the host for tests.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace systeminfo {

// The MemAvailable figure of a /proc/meminfo text, in bytes; nothing when the line is missing or
// holds no number.
std::optional<uint64_t> memAvailableBytes(std::string_view meminfo);

// Bytes as GetFreeSpace reports them: capped to the largest 32-bit number.
uint32_t capTo32Bits(uint64_t bytes);

}  // namespace systeminfo
