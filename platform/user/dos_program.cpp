// DOS programs by their content. A DOS .exe begins with the MZ header: the bytes of the last
// 512-byte page at 2, the number of pages at 4, the header's size in 16-byte paragraphs at 8; a
// Windows program keeps a small DOS program of that kind in front of its real header, whose file
// offset is at 0x3C when the relocation table starts at 0x40 or later (0x18).
#include "platform/user/dos_program.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>

#include "platform/kernel/command_line.h"

namespace user {
namespace {

constexpr size_t kMzHeaderSize = 28;
constexpr size_t kNewHeaderOffset = 0x3C;
constexpr uint16_t kRelocationsOfNewHeader = 0x40;
constexpr size_t kPage = 512;

uint16_t word(const unsigned char* bytes, size_t at) { return static_cast<uint16_t>(bytes[at] | bytes[at + 1] << 8); }

bool hostExecutableHead(const unsigned char* head, size_t got) {
    return (got >= 4 && std::memcmp(head,
                                    "\x7f"
                                    "ELF",
                                    4) == 0) ||
           (got >= 2 && head[0] == '#' && head[1] == '!');
}

bool mzSignature(const unsigned char* head, size_t got) {
    return got >= 2 && ((head[0] == 'M' && head[1] == 'Z') || (head[0] == 'Z' && head[1] == 'M'));
}

// The header of a Windows or OS/2 program behind the DOS stub.
bool newExecutableBehind(int fd, const unsigned char* head, size_t got, uint64_t fileSize) {
    if (got < kNewHeaderOffset + 4 || word(head, 0x18) < kRelocationsOfNewHeader) return false;
    const uint32_t offset = static_cast<uint32_t>(head[0x3C] | head[0x3D] << 8 | head[0x3E] << 16) |
                            static_cast<uint32_t>(head[0x3F]) << 24;
    unsigned char signature[2] = {};
    if (offset + sizeof signature > fileSize || ::pread(fd, signature, sizeof signature, offset) != 2) return false;
    static const char* const kinds[] = {"NE", "PE", "LE", "LX"};
    for (const char* kind : kinds)
        if (std::memcmp(signature, kind, 2) == 0) return true;
    return false;
}

// An MZ image that DOS would load: its pages hold at least its header and fit the file.
bool dosImage(const unsigned char* head, size_t got, uint64_t fileSize) {
    if (!mzSignature(head, got) || got < kMzHeaderSize) return false;
    const uint16_t lastPage = word(head, 2), pages = word(head, 4), paragraphs = word(head, 8);
    if (pages == 0 || lastPage >= kPage) return false;
    const uint64_t image = (uint64_t(pages) - 1) * kPage + (lastPage ? lastPage : kPage);
    return uint64_t(paragraphs) * 16 >= kMzHeaderSize && uint64_t(paragraphs) * 16 <= image && image <= fileSize;
}

}  // namespace

DosProgramKind dosProgramKind(std::string_view fileName, int fd) {
    const std::string ext = cmdline::dosExtension(fileName);
    if (ext != "exe" && ext != "com" && ext != "bat") return DosProgramKind::None;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return DosProgramKind::None;
    unsigned char head[64] = {};
    const ssize_t read = ::pread(fd, head, sizeof head, 0);
    if (read < 0) return DosProgramKind::None;
    const size_t got = static_cast<size_t>(read);
    if (ext == "bat") return DosProgramKind::Batch;
    if (hostExecutableHead(head, got)) return DosProgramKind::None;
    const uint64_t size = static_cast<uint64_t>(st.st_size);
    if (mzSignature(head, got)) {
        // A .com file may hold an MZ image too: DOS then loads it as one.
        if (!dosImage(head, got, size) || newExecutableBehind(fd, head, got, size)) return DosProgramKind::None;
        return DosProgramKind::Program;
    }
    return ext == "com" ? DosProgramKind::Program : DosProgramKind::None;
}

}  // namespace user
