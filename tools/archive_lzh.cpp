// The LZH reader for level-0 headers. Only an archive whose first member is stored with method
// "-lh1-" is read; then every header is taken as 22 + name length + 2 bytes long, so that moving
// forward by the compressed size plus 2 from behind a header's CRC passes over the data and over
// the next header's size and checksum bytes to its method field.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "tools/archive_file.h"
#include "tools/archive_members.h"
#include "tools/member_lines.h"

namespace {

// The first bytes of the file: the header size, the checksum and the first member's method.
constexpr size_t LEAD_SIZE = 7;
constexpr char FIRST_METHOD[] = "-lh1-";
// Where the walk starts: the first header's method field.
constexpr uint32_t FIRST_METHOD_OFFSET = 2;
// Behind a header's name: its CRC, and the next header's size and checksum bytes.
constexpr uint32_t CRC_SIZE = 2;
constexpr uint32_t NEXT_HEADER_LEAD = 2;

// The part of a header from its method field to its name length.
#pragma pack(push, 1)
struct LzhHeaderBlock {
    char method[5];  // only the first member's is tested
    uint32_t compressedSize;
    uint8_t sizeTimeDateAttributeLevel[10];  // read, not used
    uint8_t nameLength;
};
#pragma pack(pop)
static_assert(sizeof(LzhHeaderBlock) == 20);
static_assert(offsetof(LzhHeaderBlock, compressedSize) == 5);
static_assert(offsetof(LzhHeaderBlock, nameLength) == 19);

}  // namespace

int ReadLzhMembers(HWND dialog, LPCSTR fileName, LPCSTR templ, LPSTR line) {
    ArchiveFile archive(fileName);
    if (!archive.isOpen()) return 1;
    char lead[LEAD_SIZE];
    if (!archive.read(lead, sizeof lead) || std::memcmp(lead + 2, FIRST_METHOD, 5) != 0) return 0;
    if (!archive.seekTo(FIRST_METHOD_OFFSET)) return 0;
    MemberLines lines(dialog, templ, line);
    LzhHeaderBlock block;
    while (archive.read(&block, sizeof block)) {
        char name[256];
        char crc[CRC_SIZE];
        if (!archive.read(name, block.nameLength) || !archive.read(crc, sizeof crc)) break;
        name[block.nameLength] = '\0';
        if (!lines.offer(name, MemberName::OEM)) break;
        if (!archive.skip(uint64_t{block.compressedSize} + NEXT_HEADER_LEAD)) break;
    }
    return lines.count();
}
