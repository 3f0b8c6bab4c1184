// The ARC reader: one 29-byte header per member from the start of the file, each followed by the
// member's compressed data; a method byte of 0 marks the end of the archive.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "tools/archive_file.h"
#include "tools/archive_members.h"
#include "tools/member_lines.h"

namespace {

#pragma pack(push, 1)
struct ArcHeader {
    uint8_t marker;  // not examined
    uint8_t method;  // 0: the end of the archive
    char name[13];   // NUL-terminated (a name that fills the field ends with it)
    uint32_t compressedSize;
    uint8_t dateTimeCrcLength[10];  // read with the header, not used
};
#pragma pack(pop)
static_assert(sizeof(ArcHeader) == 29);
static_assert(offsetof(ArcHeader, name) == 2);
static_assert(offsetof(ArcHeader, compressedSize) == 15);

}  // namespace

int ReadArcMembers(HWND dialog, LPCSTR fileName, LPCSTR templ, LPSTR line) {
    ArchiveFile archive(fileName);
    if (!archive.isOpen()) return 1;
    MemberLines lines(dialog, templ, line);
    ArcHeader header;
    while (archive.read(&header, sizeof header) && header.method != 0) {
        char name[sizeof header.name + 1] = {};
        std::memcpy(name, header.name, sizeof header.name);
        if (!lines.offer(name, MemberName::ARC_OEM)) break;
        if (!archive.skip(header.compressedSize)) break;
    }
    return lines.count();
}
