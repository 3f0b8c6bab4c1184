/*
 * Checks the handle calls of the DOS file layer (create, open, read, write, seek, close) together
 * with attributes, deletion and time stamps. A typical test acts through a path on drive c: and
 * then looks at the same file below root() with host calls, or prepares the host file first and
 * looks at it through DOS. Calls return 0 or a DOSERR code and hand their results back through
 * reference arguments, so a handle or count means something only after a 0. Preparatory steps use
 * ASSERT, because later steps build on the handle, position or content they leave behind.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "dos_fixture.h"
#include "platform/dos/host_details.h"

namespace {

using namespace dostest;

class DosFiles : public DosTest {};

// One handle is used up to the first close, so each step starts from the position the one before
// it left. Inserting a read, write or seek in the middle changes the numbers expected further
// down.
TEST_F(DosFiles, CreateWriteSeekReadAndTruncate) {
    uint16_t handle = 0;
    ASSERT_EQ(dosCreate("c:\\Data.Bin", FA_NORMAL, handle), 0);
    EXPECT_GE(handle, 5);
    uint16_t count = 0;
    ASSERT_EQ(dosWrite(handle, "hello world", 11, count), 0);
    EXPECT_EQ(count, 11);
    uint32_t position = 0;
    // The offset is signed and counts from the end: 11 - 5 = 6, which leaves the five bytes of
    // "world". The read then asks for 16 and gets 5, and that short read is still a success.
    ASSERT_EQ(dosSeek(handle, -5, DOS_SEEK_END, position), 0);
    EXPECT_EQ(position, 6u);
    char buffer[16] = {};
    ASSERT_EQ(dosRead(handle, buffer, sizeof buffer, count), 0);
    EXPECT_EQ(std::string(buffer, count), "world");
    // Reading at the end is no error: the call returns 0 and the count of 0 tells the caller to
    // stop.
    ASSERT_EQ(dosRead(handle, buffer, sizeof buffer, count), 0);
    EXPECT_EQ(count, 0);  // end of file
    // A write of 0 bytes cuts the file at the position, and extends it when beyond the end.
    ASSERT_EQ(dosSeek(handle, 5, DOS_SEEK_SET, position), 0);
    ASSERT_EQ(dosWrite(handle, "", 0, count), 0);
    ASSERT_EQ(dosSeek(handle, 0, DOS_SEEK_END, position), 0);
    EXPECT_EQ(position, 5u);
    // 5 + 3 = 8 lies beyond the end, which a seek accepts. The empty write that follows turns the
    // position into the new length, so three zero bytes appear after "hello".
    ASSERT_EQ(dosSeek(handle, 3, DOS_SEEK_CUR, position), 0);
    ASSERT_EQ(dosWrite(handle, "", 0, count), 0);
    // 8 - 9 would be -1, before the start of the file. The next call fails for another reason: 3
    // is none of the three seek origins.
    EXPECT_EQ(dosSeek(handle, -9, DOS_SEEK_CUR, position), DOSERR_NEGATIVE_SEEK);
    EXPECT_EQ(dosSeek(handle, 0, 3, position), DOSERR_INVALID_FUNCTION);
    ASSERT_EQ(dosClose(handle), 0);
    // The explicit length 8 keeps the zero bytes in the expected string; built from the literal
    // alone it would end after "hello".
    EXPECT_EQ(readHostFile(root() / "data.bin"), std::string("hello\0\0\0", 8));  // created lower case
    EXPECT_EQ(dosClose(handle), DOSERR_INVALID_HANDLE);

    // Creating an existing file truncates it.
    ASSERT_EQ(dosCreate("c:\\DATA.BIN", FA_NORMAL, handle), 0);
    dosClose(handle);
    EXPECT_EQ(readHostFile(root() / "data.bin"), "");
    // The second create spelled the name in capitals, yet a single host file remains: the existing
    // one was found regardless of case and reused.
    EXPECT_EQ(hostNames(root()), std::set<std::string>{"data.bin"});
}

// Two handles are open on the same file at once, so the test also shows that they have separate
// positions and that a write through one is seen by the other.
TEST_F(DosFiles, AccessModesAreEnforced) {
    writeHostFile(root() / "file.txt", "abc");
    uint16_t reader = 0;
    uint16_t writer = 0;
    uint16_t count = 0;
    char buffer[4];
    ASSERT_EQ(dosOpen("c:\\file.txt", DOS_ACCESS_READ, reader), 0);
    EXPECT_EQ(dosWrite(reader, "x", 1, count), DOSERR_ACCESS_DENIED);
    EXPECT_EQ(dosWrite(reader, "", 0, count), DOSERR_ACCESS_DENIED);         // no truncation either
    ASSERT_EQ(dosOpen("c:\\file.txt", DOS_ACCESS_WRITE | 0x40, writer), 0);  // sharing bits ignored
    EXPECT_NE(reader, writer);
    EXPECT_EQ(dosRead(writer, buffer, 4, count), DOSERR_ACCESS_DENIED);
    // Opening for writing did not empty the file, so "X" replaces just the first of the three
    // bytes. The reader still stands at 0 because its refused writes moved nothing, and it gets
    // "Xbc", 3 bytes of the 4 asked for.
    ASSERT_EQ(dosWrite(writer, "X", 1, count), 0);
    ASSERT_EQ(dosRead(reader, buffer, 4, count), 0);
    EXPECT_EQ(std::string(buffer, count), "Xbc");
    EXPECT_EQ(dosOpen("c:\\file.txt", 3, reader), DOSERR_INVALID_ACCESS);
    EXPECT_EQ(dosRead(0, buffer, 1, count), DOSERR_INVALID_HANDLE);  // standard devices are absent
    EXPECT_EQ(dosRead(255, buffer, 1, count), DOSERR_INVALID_HANDLE);
}

TEST_F(DosFiles, ReadOnlyFilesRefuseWritingAndDeleting) {
    ASSERT_EQ(writeDosFile("c:\\ro.txt", "keep", FA_RDONLY), 0);  // the creating handle may write
    EXPECT_EQ(readHostFile(root() / "ro.txt"), "keep");
    // The read-only mark is held in the host file's permissions, as a missing owner write bit.
    EXPECT_EQ(fs::status(root() / "ro.txt").permissions() & fs::perms::owner_write, fs::perms::none);
    uint16_t handle = 0;
    EXPECT_EQ(dosOpen("c:\\ro.txt", DOS_ACCESS_WRITE, handle), DOSERR_ACCESS_DENIED);
    EXPECT_EQ(dosOpen("c:\\ro.txt", DOS_ACCESS_READWRITE, handle), DOSERR_ACCESS_DENIED);
    // Creating over an existing file would empty it, so the mark has to stop this call as well as
    // the two opens above.
    EXPECT_EQ(dosCreate("c:\\ro.txt", FA_NORMAL, handle), DOSERR_ACCESS_DENIED);
    EXPECT_EQ(dosDelete("c:\\ro.txt"), DOSERR_ACCESS_DENIED);
    EXPECT_EQ(readDosFile("c:\\ro.txt"), "keep");
    // A link shows its target's mark but is removed as a link: the target keeps its content and
    // its mark. A special file carries no mark.
    fs::create_symlink("ro.txt", root() / "ro.lnk");
    uint8_t attributes = 0;
    ASSERT_EQ(dosGetAttributes("c:\\ro.lnk", attributes), 0);
    EXPECT_TRUE(attributes & FA_RDONLY);
    EXPECT_EQ(dosDelete("c:\\ro.lnk"), 0);
    // is_symlink examines the link itself, whereas exists would follow it to ro.txt and say
    // nothing about the removal.
    EXPECT_FALSE(fs::is_symlink(root() / "ro.lnk"));
    EXPECT_EQ(readDosFile("c:\\ro.txt"), "keep");
    EXPECT_EQ(fs::status(root() / "ro.txt").permissions() & fs::perms::owner_write, fs::perms::none);
    // Mode 0444 has no owner write bit, which on a regular file means read-only. The pipe can be
    // deleted all the same.
    ASSERT_EQ(::mkfifo((root() / "pipe").c_str(), 0444), 0);
    EXPECT_EQ(dosDelete("c:\\pipe"), 0);
    ASSERT_EQ(dosSetAttributes("c:\\ro.txt", FA_NORMAL), 0);
    EXPECT_EQ(dosDelete("c:\\ro.txt"), 0);
    EXPECT_FALSE(fs::exists(root() / "ro.txt"));
}

TEST_F(DosFiles, OpenAndCreateErrors) {
    fs::create_directory(root() / "dir");
    uint16_t handle = 0;
    // The results expected for one path. The open runs before the create, which is why missing.txt
    // can be absent for the first and made by the second.
    struct Case {
        const char* path;
        int open;
        int create;
    };
    // A name that cannot be a DOS file name gives "file not found" on open but "path not found" on
    // create. A missing directory gives "path not found" for both, and an existing directory or
    // the root denies access to both.
    const Case cases[] = {
        {"c:\\missing.txt", DOSERR_FILE_NOT_FOUND, 0},
        {"c:\\nodir\\file.txt", DOSERR_PATH_NOT_FOUND, DOSERR_PATH_NOT_FOUND},
        {"c:\\dir", DOSERR_ACCESS_DENIED, DOSERR_ACCESS_DENIED},
        {"c:\\", DOSERR_ACCESS_DENIED, DOSERR_ACCESS_DENIED},
        {"c:\\longfilename.txt", DOSERR_FILE_NOT_FOUND, DOSERR_PATH_NOT_FOUND},
        {"c:\\a+b.txt", DOSERR_FILE_NOT_FOUND, DOSERR_PATH_NOT_FOUND},
        {"c:\\a.b.c", DOSERR_FILE_NOT_FOUND, DOSERR_PATH_NOT_FOUND},
        {"c:\\*.txt", DOSERR_FILE_NOT_FOUND, DOSERR_PATH_NOT_FOUND},
        {"c:\\with space", DOSERR_FILE_NOT_FOUND, DOSERR_PATH_NOT_FOUND},
        {"x:\\file.txt", DOSERR_INVALID_DRIVE, DOSERR_INVALID_DRIVE},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(dosOpen(c.path, DOS_ACCESS_READ, handle), c.open) << c.path;
        const int created = dosCreate(c.path, FA_NORMAL, handle);
        EXPECT_EQ(created, c.create) << c.path;
        // A successful create leaves a handle open, which has to be given back.
        if (created == 0) dosClose(handle);
    }
    // Refused names were never made on the host.
    EXPECT_EQ(hostNames(root()), (std::set<std::string>{"dir", "missing.txt"}));
    // Labels and directories cannot be made through the file call, even under a valid name that is
    // still free.
    EXPECT_EQ(dosCreate("c:\\label", FA_LABEL, handle), DOSERR_ACCESS_DENIED);
    EXPECT_EQ(dosCreate("c:\\adir", FA_DIREC, handle), DOSERR_ACCESS_DENIED);
}

TEST_F(DosFiles, SpecialHostFilesAreListedButNeverOpened) {
    // Opening a pipe would wait for a writer forever.
    ASSERT_EQ(::mkfifo((root() / "pipe").c_str(), 0644), 0);
    // The pipe is shown like an ordinary file of size 0.
    EXPECT_EQ(findAll("c:\\*.*", FA_NORMAL), (std::vector<Found>{{"PIPE", FA_ARCH, 0}}));
    uint16_t handle = 0;
    EXPECT_EQ(dosOpen("c:\\pipe", DOS_ACCESS_READ, handle), DOSERR_ACCESS_DENIED);
    EXPECT_EQ(dosOpen("c:\\pipe", DOS_ACCESS_WRITE, handle), DOSERR_ACCESS_DENIED);
    EXPECT_EQ(dosCreate("c:\\pipe", FA_NORMAL, handle), DOSERR_ACCESS_DENIED);
    EXPECT_EQ(dosDelete("c:\\pipe"), 0);
}

TEST_F(DosFiles, HandlesRunOutAndComeBack) {
    writeHostFile(root() / "f.txt", "f");
    std::vector<uint16_t> handles;
    uint16_t handle = 0;
    int error = 0;
    while ((error = dosOpen("c:\\f.txt", DOS_ACCESS_READ, handle)) == 0) handles.push_back(handle);
    EXPECT_EQ(error, DOSERR_TOO_MANY_OPEN_FILES);
    // 254 - 5 + 1 = 250, as numbers below 5 are not given out.
    EXPECT_EQ(handles.size(), 250u);  // 5 to 254
    EXPECT_EQ(dosCreate("c:\\new.txt", FA_NORMAL, handle), DOSERR_TOO_MANY_OPEN_FILES);
    // With no handle free, create has to fail before it touches the host, or an empty file would
    // stay behind.
    EXPECT_FALSE(fs::exists(root() / "new.txt"));
    // A handle from the middle is freed, so that getting the same number back shows the gap is
    // filled.
    ASSERT_EQ(dosClose(handles[10]), 0);
    ASSERT_EQ(dosOpen("c:\\f.txt", DOS_ACCESS_READ, handle), 0);
    EXPECT_EQ(handle, handles[10]);  // the lowest free handle is given out
}

// A file of 5 GB was listed as 4294967295 bytes: the search now carries its true size beside the
// 32-bit field, which stops at 0xFFFFFFFF.
TEST_F(DosFiles, FilesOfFourGibibytesAreListedWithTheirSizeButNeverOpened) {
    const fs::path big = root() / "big.img";
    {
        const int fd = ::open(big.c_str(), O_CREAT | O_WRONLY, 0644);
        ASSERT_GE(fd, 0);
        // ftruncate sets the length without writing data, so the file takes up hardly any disk
        // space where sparse files are supported. The descriptor is closed before the result is
        // examined, so skipping the test leaves nothing open.
        const int truncated = ::ftruncate(fd, off_t(5000000000));
        ::close(fd);
        if (truncated != 0) GTEST_SKIP() << "the temporary file system holds no 5 GB sparse file";
    }
    writeHostFile(root() / "small.txt", "abc");
    EXPECT_EQ(findAll("c:\\*.*", FA_NORMAL),
              (std::vector<Found>{{"BIG.IMG", FA_ARCH, 5000000000u}, {"SMALL.TXT", FA_ARCH, 3}}));
    DosFindData data{};
    ASSERT_EQ(dosFindFirst("c:\\big.img", FA_NORMAL, data), 0);
    const uint32_t field = data.size;  // a copy: the record is packed
    EXPECT_EQ(field, 0xFFFFFFFFu);
    // 4 GiB is 4294967296, one more than a 32-bit size or position can express, and so the
    // smallest size that must be refused.
    fs::resize_file(big, uintmax_t(4) << 30);
    // A change from outside leaves the directory's stamps as they were: it is seen by the next
    // search after input arrived (the user asking again), as the program sees it.
    dos::noteHostChange();
    EXPECT_EQ(findAll("c:\\big.img", FA_NORMAL)[0].size, uint64_t(4) << 30);
    uint16_t handle = 0;
    EXPECT_EQ(dosOpen("c:\\big.img", DOS_ACCESS_READ, handle), DOSERR_ACCESS_DENIED);
    EXPECT_EQ(dosOpen("c:\\big.img", DOS_ACCESS_WRITE, handle), DOSERR_ACCESS_DENIED);
    EXPECT_EQ(fs::file_size(big), uintmax_t(4) << 30);
    // One byte less is the largest DOS file.
    fs::resize_file(big, (uintmax_t(4) << 30) - 1);
    ASSERT_EQ(dosOpen("c:\\big.img", DOS_ACCESS_READWRITE, handle), 0);
    uint32_t position = 0;
    ASSERT_EQ(dosSeek(handle, 0, DOS_SEEK_END, position), 0);
    EXPECT_EQ(position, 0xFFFFFFFFu);
    uint16_t count = 0;
    ASSERT_EQ(dosWrite(handle, "xy", 2, count), 0);
    // A full file is reported as a successful write of 0 bytes, so a caller has to compare the
    // count with what it asked for.
    EXPECT_EQ(count, 0);  // nothing fits beyond 4 GiB - 1
    // One step further would be 0x100000000, which does not fit the 32-bit position.
    EXPECT_EQ(dosSeek(handle, 1, DOS_SEEK_CUR, position), DOSERR_INVALID_FUNCTION);
    dosClose(handle);
    EXPECT_EQ(fs::file_size(big), (uintmax_t(4) << 30) - 1);
}

TEST_F(DosFiles, DateAndTimeRoundTripThroughTheHandle) {
    // A DOS date holds the years since 1980 from bit 9, the month from bit 5 and the day below:
    // 5632 + 384 + 24 = 6040. The time holds hours from bit 11, minutes from bit 5 and seconds in
    // steps of two, so 16 stands for 32 seconds.
    const uint16_t date = ((1991 - 1980) << 9) | (12 << 5) | 24;
    const uint16_t time = (17 << 11) | (5 << 5) | 16;
    writeHostFile(root() / "file.txt", "abc");
    uint16_t handle = 0;
    ASSERT_EQ(dosOpen("c:\\file.txt", DOS_ACCESS_READ, handle), 0);  // a reading handle may set them
    ASSERT_EQ(dosSetFileDateTime(handle, date, time), 0);
    uint16_t gotDate = 0;
    uint16_t gotTime = 0;
    ASSERT_EQ(dosGetFileDateTime(handle, gotDate, gotTime), 0);
    EXPECT_EQ(gotDate, date);
    EXPECT_EQ(gotTime, time);
    dosClose(handle);
    DosFindData data{};
    ASSERT_EQ(dosFindFirst("c:\\file.txt", FA_NORMAL, data), 0);
    // The unary plus makes a copy of the packed field, since EXPECT_EQ takes its arguments by
    // reference.
    EXPECT_EQ(+data.date, date);
    EXPECT_EQ(+data.time, time);

    // As the copy engine does it: write, set the source's date, write the rest, close.
    ASSERT_EQ(dosCreate("c:\\copy.txt", FA_NORMAL, handle), 0);
    uint16_t count = 0;
    ASSERT_EQ(dosWrite(handle, "part one ", 9, count), 0);
    ASSERT_EQ(dosSetFileDateTime(handle, date, time), 0);
    // A write normally gives a host file a new modification time. The date set before it must
    // nevertheless be the one found after the close.
    ASSERT_EQ(dosWrite(handle, "part two", 8, count), 0);
    ASSERT_EQ(dosClose(handle), 0);
    ASSERT_EQ(dosFindFirst("c:\\copy.txt", FA_NORMAL, data), 0);
    EXPECT_EQ(+data.date, date);
    EXPECT_EQ(+data.time, time);
    // 9 + 8 bytes: setting the date did not move the position, so the second part follows the
    // first.
    EXPECT_EQ(+data.size, 17u);
    EXPECT_EQ(dosSetFileDateTime(200, date, time), DOSERR_INVALID_HANDLE);
}

}  // namespace
