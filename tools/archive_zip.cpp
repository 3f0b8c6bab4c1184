// The ZIP reader: walks the records from the start of the file, passing over every local header
// with its name, extra field and data, and lists the names of the central directory's headers.
// A local header that does not carry the size of its data (the data was written as a stream and
// its sizes follow it, or ZIP64 keeps them in the extra field) cannot be passed over: then the
// central directory is found through the end record instead, and the walk lists it from there.
#include <cstddef>
#include <cstdint>

#include "tools/archive_file.h"
#include "tools/archive_members.h"
#include "tools/member_lines.h"
#include "tools/zip_end_record.h"

namespace {

#pragma pack(push, 1)
struct ZipSignature {
    char p, k;
    uint16_t record;
};
// A local file header behind its signature.
struct ZipLocalHeader {
    uint16_t versionNeeded;
    uint16_t flags;
    uint16_t method;
    uint16_t time;
    uint16_t date;
    uint32_t crc;
    uint32_t compressedSize;
    uint32_t uncompressedSize;
    uint16_t nameLength;
    uint16_t extraLength;
};
// A central directory file header behind its signature.
struct ZipCentralHeader {
    uint16_t versionMadeBy;
    uint16_t versionNeeded;
    uint16_t flags;
    uint16_t method;
    uint16_t time;
    uint16_t date;
    uint32_t crc;
    uint32_t compressedSize;
    uint32_t uncompressedSize;
    uint16_t nameLength;
    uint16_t extraLength;
    uint16_t commentLength;
    uint16_t startDisk;
    uint16_t internalAttributes;
    uint32_t externalAttributes;
    uint32_t localHeaderOffset;
};
#pragma pack(pop)
static_assert(sizeof(ZipSignature) == 4);
static_assert(sizeof(ZipLocalHeader) == 26);
static_assert(offsetof(ZipLocalHeader, compressedSize) == 14);
static_assert(offsetof(ZipLocalHeader, nameLength) == 22);
static_assert(offsetof(ZipLocalHeader, extraLength) == 24);
static_assert(sizeof(ZipCentralHeader) == 42);
static_assert(offsetof(ZipCentralHeader, nameLength) == 24);
static_assert(offsetof(ZipCentralHeader, extraLength) == 26);
static_assert(offsetof(ZipCentralHeader, commentLength) == 28);

constexpr uint16_t LOCAL_FILE_HEADER = 0x0403;
constexpr uint16_t CENTRAL_FILE_HEADER = 0x0201;
// General-purpose flags.
constexpr uint16_t FLAG_SIZES_FOLLOW_DATA = 0x0008;
constexpr uint16_t FLAG_UTF8_NAME = 0x0800;
// A size kept in the ZIP64 extra field.
constexpr uint32_t ZIP64_SIZE = 0xFFFFFFFF;

bool carriesDataSize(const ZipLocalHeader& header) {
    return !(header.flags & FLAG_SIZES_FOLLOW_DATA) && header.compressedSize != ZIP64_SIZE;
}

// Reads the central header behind its signature and its name, offers the name and moves behind
// the header's extra field and comment. False when the walk ends.
bool listCentralHeader(ArchiveFile& archive, MemberLines& lines, char* name) {
    ZipCentralHeader header;
    if (!archive.read(&header, sizeof header) || !archive.read(name, header.nameLength)) return false;
    name[header.nameLength] = '\0';
    const MemberName form = header.flags & FLAG_UTF8_NAME ? MemberName::UTF8 : MemberName::OEM;
    return lines.offer(name, form) && archive.skip(uint64_t{header.extraLength} + header.commentLength);
}

}  // namespace

int ReadZipMembers(HWND dialog, LPCSTR fileName, LPCSTR templ, LPSTR line) {
    ArchiveFile archive(fileName);
    if (!archive.isOpen()) return 1;
    MemberLines lines(dialog, templ, line);
    char scratch[ZIP_SCRATCH_SIZE];  // a name, or the tail of the file with the end record
    bool centralMet = false;         // a central header was read, or the end record was followed
    ZipSignature signature;
    while (archive.read(&signature, sizeof signature) && signature.p == 'P' && signature.k == 'K') {
        if (signature.record == CENTRAL_FILE_HEADER) {
            centralMet = true;
            if (!listCentralHeader(archive, lines, scratch)) break;
            continue;
        }
        if (signature.record != LOCAL_FILE_HEADER) break;
        ZipLocalHeader header;
        if (!archive.read(&header, sizeof header)) break;
        if (!carriesDataSize(header)) {
            // Only the end record leads on. It is followed once, and only before anything was
            // listed, so that the walk never goes back to what it has listed.
            if (centralMet || !seekToCentralDirectory(archive, scratch)) break;
            centralMet = true;
            continue;
        }
        if (!archive.skip(uint64_t{header.nameLength} + header.extraLength + header.compressedSize)) break;
    }
    return lines.count();
}
