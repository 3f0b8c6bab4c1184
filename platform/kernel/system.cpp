// System information: a fixed Windows 3.10 / DOS 5.0 identity and the host's available memory.
#include "platform/win16/system.h"

#include <unistd.h>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>

#include "platform/kernel/system_info.h"

namespace systeminfo {

// Answers system queries with constant version and flag words and with a live figure for free
// memory. GetFreeSpace64 reads /proc/meminfo and hands the text to memAvailableBytes, falling back
// to page counts from sysconf; GetFreeSpace passes the same figure through capTo32Bits. The parser
// and the cap turn a number too large for its type into that type's largest value instead of
// letting it wrap.
std::optional<uint64_t> memAvailableBytes(std::string_view meminfo) {
    constexpr std::string_view kLabel = "MemAvailable:";
    size_t pos = 0;
    while (pos < meminfo.size()) {
        size_t end = meminfo.find('\n', pos);
        if (end == std::string_view::npos) end = meminfo.size();
        std::string_view line = meminfo.substr(pos, end - pos);
        // Stepping on before the label test lets `continue` reach the next line; after a last line
        // without LF, pos is size + 1 and the loop ends.
        pos = end + 1;
        if (!line.starts_with(kLabel)) continue;
        line.remove_prefix(kLabel.size());
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
        uint64_t kib = 0;
        size_t digits = 0;
        for (; digits < line.size() && line[digits] >= '0' && line[digits] <= '9'; ++digits) {
            const uint64_t d = static_cast<uint64_t>(line[digits] - '0');
            // Tested before multiplying: kib * 10 + d fits exactly when kib is at most (max - d) /
            // 10.
            if (kib > (std::numeric_limits<uint64_t>::max() - d) / 10) return std::numeric_limits<uint64_t>::max();
            kib = kib * 10 + d;
        }
        if (digits == 0) return std::nullopt;
        if (kib > std::numeric_limits<uint64_t>::max() / 1024) return std::numeric_limits<uint64_t>::max();
        // "MemAvailable: 2048 kB" gives 2048 * 1024 = 2097152; the unit after the digits is not
        // read.
        return kib * 1024;
    }
    return std::nullopt;
}

uint32_t capTo32Bits(uint64_t bytes) {
    return bytes > std::numeric_limits<uint32_t>::max() ? std::numeric_limits<uint32_t>::max()
                                                        : static_cast<uint32_t>(bytes);
}

}  // namespace systeminfo

// Windows 3.10 on DOS 5.0.
DWORD GetVersion() { return 0x05000A03; }

// Protected, 386 enhanced mode on an 80486 with a coprocessor.
DWORD GetWinFlags() { return WF_PMODE | WF_CPU486 | WF_ENHANCED | WF_80x87; }

// The host's available memory, capped to 32 bits.
DWORD GetFreeSpace(UINT flags) { return systeminfo::capTo32Bits(GetFreeSpace64(flags)); }

// The host's available memory; free physical pages when the kernel gives no MemAvailable.
uint64_t GetFreeSpace64(UINT) {
    std::ifstream in("/proc/meminfo");
    std::ostringstream text;
    text << in.rdbuf();
    if (const std::optional<uint64_t> bytes = systeminfo::memAvailableBytes(text.str())) return *bytes;
    const long pages = ::sysconf(_SC_AVPHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    // sysconf reports failure as -1, which the casts below would turn into a huge number.
    if (pages <= 0 || pageSize <= 0) return 0;
    return static_cast<uint64_t>(pages) * static_cast<uint64_t>(pageSize);
}
