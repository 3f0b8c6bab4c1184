// DOS services (INT 21h) on drives mapped to host folders.
//
// Every function stands for one DOS service and keeps its semantics. Paths are NUL-terminated
// texts in the OEM character set: an optional drive ("c:"), components separated by "\" (or "/"),
// relative to the drive's current directory unless they begin with a separator; "." and ".."
// components are resolved and ".." never leaves the root. Names are 8.3; lookups ignore case.
// The directory part of a path holds at most 64 characters after the drive (longer: error 3).
// Results are 0 or a DOS error code (DOSERR_...); nothing throws.
//
// Drive numbers follow each DOS function: select/get disk count A as 0; the functions that take
// a drive of "0 = current drive" (free space, current directory, IOCTL) count A as 1.
#pragma once

#include <cstddef>
#include <cstdint>

// DOS error codes.
constexpr int DOSERR_INVALID_FUNCTION = 1;
constexpr int DOSERR_FILE_NOT_FOUND = 2;
constexpr int DOSERR_PATH_NOT_FOUND = 3;
constexpr int DOSERR_TOO_MANY_OPEN_FILES = 4;
constexpr int DOSERR_ACCESS_DENIED = 5;
constexpr int DOSERR_INVALID_HANDLE = 6;
constexpr int DOSERR_INVALID_ACCESS = 12;
constexpr int DOSERR_INVALID_DRIVE = 15;
constexpr int DOSERR_CURRENT_DIRECTORY = 16;
constexpr int DOSERR_NOT_SAME_DEVICE = 17;
constexpr int DOSERR_NO_MORE_FILES = 18;
constexpr int DOSERR_WRITE_FAULT = 29;
constexpr int DOSERR_READ_FAULT = 30;
constexpr int DOSERR_NEGATIVE_SEEK = 131;

// File attribute bits.
constexpr uint8_t FA_NORMAL = 0x00;
constexpr uint8_t FA_RDONLY = 0x01;
constexpr uint8_t FA_HIDDEN = 0x02;
constexpr uint8_t FA_SYSTEM = 0x04;
constexpr uint8_t FA_LABEL = 0x08;
constexpr uint8_t FA_DIREC = 0x10;
constexpr uint8_t FA_ARCH = 0x20;

// Access modes of dosOpen (the low three bits of the DOS open mode; sharing bits are ignored).
constexpr uint8_t DOS_ACCESS_READ = 0;
constexpr uint8_t DOS_ACCESS_WRITE = 1;
constexpr uint8_t DOS_ACCESS_READWRITE = 2;

// Origins of dosSeek.
constexpr uint8_t DOS_SEEK_SET = 0;
constexpr uint8_t DOS_SEEK_CUR = 1;
constexpr uint8_t DOS_SEEK_END = 2;

// Device attribute bits of IOCTL 4409h (dosIoctlRemote).
constexpr uint16_t DOS_DEVATTR_GENERIC_IOCTL = 0x0040;
constexpr uint16_t DOS_DEVATTR_REMOVABLE_QUERY = 0x0800;
constexpr uint16_t DOS_DEVATTR_REMOTE = 0x1000;
constexpr uint16_t DOS_DEVATTR_SUBST = 0x8000;

// Bits of the BIOS equipment word.
constexpr uint16_t EQUIP_FLOPPY = 0x0001;
constexpr uint16_t EQUIP_COPROCESSOR = 0x0002;

// The kind of a drive (dosDriveKind): A and B are floppies, a host network file system is remote,
// tmpfs a RAM drive, other folders fixed. The IOCTL answers (removable, remote) follow from it.
enum DosDriveKind : uint8_t {
    DOS_DRIVE_NONE,
    DOS_DRIVE_FLOPPY,
    DOS_DRIVE_FIXED,
    DOS_DRIVE_REMOTE,
    DOS_DRIVE_RAM,
    DOS_DRIVE_SUBST,
};

// The 43-byte DOS find record (the disk transfer area of find first/next). The reserved bytes
// carry the search state between calls; the caller keeps them unchanged.
#pragma pack(push, 1)
struct DosFindData {
    uint8_t reserved[21];
    uint8_t attribute;  // DOS attribute byte of the entry
    uint16_t time;      // last-write time: bits 0-4 seconds/2, 5-10 minutes, 11-15 hours
    uint16_t date;      // last-write date: bits 0-4 day, 5-8 month, 9-15 years since 1980
    uint32_t size;      // size in bytes; 0xFFFFFFFF for files of 4 GiB or more (dosFoundSize)
    char name[13];      // "NAME.EXT", upper case, NUL-terminated
};
#pragma pack(pop)
static_assert(sizeof(DosFindData) == 43);
static_assert(offsetof(DosFindData, attribute) == 21);
static_assert(offsetof(DosFindData, time) == 22);
static_assert(offsetof(DosFindData, date) == 24);
static_assert(offsetof(DosFindData, size) == 26);
static_assert(offsetof(DosFindData, name) == 30);

// Disk free space as function 36h reports it (16-bit fields, clamped as DOS did for big disks).
struct DosDiskFree {
    uint16_t sectorsPerCluster;
    uint16_t availableClusters;
    uint16_t bytesPerSector;
    uint16_t totalClusters;
};

// The unclamped size and free space of a drive, and its allocation unit: the bytes of one
// cluster, of which every file takes whole ones (the host file system's block size).
struct DosDiskSpace {
    uint64_t totalBytes;
    uint64_t freeBytes;
    uint32_t clusterBytes;
};

struct DosDate {
    uint16_t year;      // 1980-2107
    uint8_t month;      // 1-12
    uint8_t day;        // 1-31
    uint8_t dayOfWeek;  // 0 = Sunday
};

struct DosTime {
    uint8_t hour;
    uint8_t minute;
    uint8_t second;
    uint8_t hundredths;
};

// 0Eh: makes drive `drive` (0 = A) current when it exists (otherwise nothing changes); returns
// the number of drive letters (the highest mapped drive's number, at least 5), as LASTDRIVE does.
int dosSelectDisk(int drive);
// 19h: the current drive, 0 = A.
int dosGetCurrentDisk();
// 36h: cluster geometry and free space of `drive` (0 = current, 1 = A); clusters are clamped to
// 65535 so that the byte counts stay below 2 GiB. 0 or 15.
int dosGetDiskFree(int drive, DosDiskFree& info);
// Extension of 36h: the full 64-bit size and free bytes of `drive` (0 = current, 1 = A) and its
// true cluster size (36h scales sectors per cluster up until the cluster count fits). 0 or 15.
int dosGetDiskSpace(int drive, DosDiskSpace& space);

// 39h: creates a directory; 5 when the name exists, 3 when the parent is missing or a name is
// not a DOS name.
int dosMakeDirectory(const char* path);
// 3Ah: removes an empty directory; 5 when it is not empty or is the root, 16 when it is the
// current directory of its drive.
int dosRemoveDirectory(const char* path);
// 3Bh: makes the directory the current directory of its drive (not the current drive).
int dosChangeDirectory(const char* path);
// 47h: the current directory of `drive` (0 = current, 1 = A) into `buffer` (64 bytes), without
// drive and leading backslash, upper case ("" for the root). 0 or 15.
int dosGetCurrentDirectory(int drive, char* buffer);

// 3Ch: creates or truncates a file with `attributes` (read-only, hidden, system, archive) and
// opens it for reading and writing. 3 path not found or bad name, 4 no handle, 5 denied.
int dosCreate(const char* path, uint8_t attributes, uint16_t& handle);
// 3Dh: opens an existing file with `mode` (DOS_ACCESS_...). 2, 3, 4, 5 (read-only file opened for
// writing, a directory, a file of 4 GiB or more), 12 bad access code.
int dosOpen(const char* path, uint8_t mode, uint16_t& handle);
// 3Eh: closes a handle. 0, 6, or 29 when data written to it could not be stored (the handle is
// closed all the same).
int dosClose(uint16_t handle);
// 3Fh: reads up to `count` bytes at the file position; `transferred` 0 at the end of the file.
int dosRead(uint16_t handle, void* buffer, uint16_t count, uint16_t& transferred);
// 40h: writes `count` bytes at the file position; fewer are written when the disk is full. A
// write of 0 bytes truncates (or extends) the file at the file position.
int dosWrite(uint16_t handle, const void* buffer, uint16_t count, uint16_t& transferred);
// 41h: deletes a file (a symbolic link itself, never its target); 5 for a read-only file or a
// directory, 2 when it does not exist.
int dosDelete(const char* path);
// 42h: moves the file position by `offset` from `origin` (DOS_SEEK_...) and reports the new
// position; a position before the start gives 131, one beyond 4 GiB - 1 gives 1.
int dosSeek(uint16_t handle, int32_t offset, uint8_t origin, uint32_t& position);
// Extension (as the long-name services of later DOS versions): the host name of the entry `path`
// names, in the display's (ANSI) character set with "_" for each character it lacks, into
// `buffer` (`size` bytes, cut to fit); `aliased` tells whether the entry's DOS name is an alias
// (the host name is no DOS name, or another entry holds its DOS form). 0, 2, 3 or 15.
int dosGetLongName(const char* path, char* buffer, size_t size, bool& aliased);
// 4300h: the attribute byte of a file or directory.
int dosGetAttributes(const char* path, uint8_t& attributes);
// 4301h: sets read-only, hidden, system and archive; 5 for the directory or label bit on a file,
// and when a bit the host folder cannot keep is to be set.
int dosSetAttributes(const char* path, uint8_t attributes);
// 56h: renames or moves a file or directory within one drive; 17 across drives, 5 when the new
// name exists or is not a DOS name, 2 or 3 when the old one is missing.
int dosRename(const char* oldPath, const char* newPath);
// Extension: `same` tells whether the two paths name one host file: two DOS names of one file,
// such as a symbolic link inside the drive and the file it stands for, a hard link, or one folder
// mapped as two drives. 0, or 2 when `path` names no file. A second path that names nothing, or
// a link that stands for no file, is another file. On a disk image a file has one path only.
int dosSameFile(const char* path, const char* other, bool& same);
// Extension: `inside` tells whether directory `inner` is directory `outer` or lies below it on the
// host, also when they are reached through two drives (one folder mapped twice, or one drive's
// folder inside another's). 0, or 3 when either names no directory.
int dosDirectoryWithin(const char* outer, const char* inner, bool& inside);
// Extension: `length` is at least the length of the longest directory path in the tree at
// `directory` (given without a final backslash) as a walk of its subdirectories forms them, and
// exact where the host names are DOS names. 0, 3 when it is no directory, 5 when a directory below
// cannot be read.
int dosLongestDirectoryPath(const char* directory, size_t& length);
// Extension of 3Dh: opens the file only when `path` is the one name it has; 5 for a symbolic link
// and for a file with other (hard) links, whose content would change under those names too.
int dosOpenSoleName(const char* path, uint8_t mode, uint16_t& handle);
// 68h: writes what the handle holds and the file's data through to the disk (fdatasync). 0, 6, or
// 29 when the data could not be stored.
int dosCommitFile(uint16_t handle);
// 5700h: last-write date and time of an open file, DOS packed.
int dosGetFileDateTime(uint16_t handle, uint16_t& date, uint16_t& time);
// 5701h: sets them; they also survive writes made before the handle is closed.
int dosSetFileDateTime(uint16_t handle, uint16_t date, uint16_t time);

// 4408h: `answer` 0 when `drive` (0 = current, 1 = A) has removable media, 1 when fixed. 0 or 15.
int dosIoctlRemovable(int drive, uint16_t& answer);
// 4409h: the device attribute word of `drive` (0 = current, 1 = A): DOS_DEVATTR_REMOTE for a
// network drive, DOS_DEVATTR_REMOVABLE_QUERY alone for a RAM drive. 0 or 15.
int dosIoctlRemote(int drive, uint16_t& attributes);
// The kind of the drive of `letter` (either case); DOS_DRIVE_NONE when it is not mapped.
DosDriveKind dosDriveKind(char letter);
// The mapped drives, bit 0 = A.
uint32_t dosMappedDrives();

// 4Eh: starts a search for `searchPath` (a path whose last component may hold "*" and "?") and
// delivers the first match. `attributes` adds hidden, system and directory entries to the normal
// ones; exactly FA_LABEL finds only the volume label. "." and ".." come first in a subdirectory,
// then the entries in DOS name order. 2, 3, 15, or 18 when nothing matches.
int dosFindFirst(const char* searchPath, uint8_t attributes, DosFindData& data);
// As dosFindFirst with FA_DIREC added, but the search delivers directories only (with "." and
// ".."), as a walk looking for subdirectories wants: the files are passed over without their
// details being read. dosFindNext goes on with it.
int dosFindFirstDirectory(const char* searchPath, uint8_t attributes, DosFindData& data);
// 4Fh: the next match of the search held in `data`; 18 when there is none (the search then ends).
int dosFindNext(DosFindData& data);
// Extension of 4Eh/4Fh: the full size of the entry last delivered into `data`, which the reserved
// bytes carry (up to 2^48 - 1) where the size field stops at 0xFFFFFFFF.
uint64_t dosFoundSize(const DosFindData& data);

// 2Ah: today's date (local time).
void dosGetDate(DosDate& date);
// 2Ch: the time of day (local time).
void dosGetTime(DosTime& time);
// INT 11h: the BIOS equipment word: floppies only when drive a: or b: is mapped, a coprocessor,
// 80x25 colour video, no serial ports or printers.
uint16_t biosEquipmentList();
