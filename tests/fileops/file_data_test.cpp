// The copy buffer and the copy and the move of one file, on temporary drives.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "dos_times.h"
#include "file_size_limit.h"
#include "fileops/file_data.h"
#include "platform/dos.h"
#include "temp_drives.h"
#include "temp_folders.h"

namespace {

namespace fs = std::filesystem;
using testsupport::readTextFile;

// Runs the copy buffer and the one-file copy and move on two temporary DOS drives. Each test names
// files by DOS path for the call and by host path, under c_ and d_, for the check of what is on
// disk. SetUp allocates the one buffer that copy() and move() hand on to the code under test.
// TearDown releases it and takes back any planned allocation failure, so a test that stops early
// does not pass its failures on to the next one.
class FileData : public testsupport::DriveFixture {
protected:
    void SetUp() override {
        DriveFixture::SetUp();
        d_ = drives.map('d');
        ASSERT_TRUE(AllocCopyBuffer(buffer_));
    }
    void TearDown() override {
        FreeCopyBuffer(buffer_);
        SetAllocationFailure(0);
        DriveFixture::TearDown();
    }
    int copy(const char* from, const char* to) { return CopyFileData(from, to, buffer_.data, buffer_.size); }
    int move(const char* from, const char* to) { return MoveFileData(from, to, buffer_.data, buffer_.size); }
    static std::pair<uint16_t, uint16_t> stamp(const char* path) {
        uint16_t handle = 0, date = 0, time = 0;
        // EXPECT is used because ASSERT returns without a value and so cannot stand in a function
        // that returns a pair.
        EXPECT_EQ(dosOpen(path, DOS_ACCESS_READ, handle), 0) << path;
        dosGetFileDateTime(handle, date, time);
        dosClose(handle);
        return {date, time};
    }

    CopyBuffer buffer_;
    std::string d_;
};

TEST_F(FileData, TheBufferIsTheLargestOfTenSizesThatCanBeHad) {
    FreeCopyBuffer(buffer_);
    for (int failures = 0; failures < 10; ++failures) {
        // With 3 failures the requests for 10240, 9216 and 8192 bytes fail and the fourth gives
        // 7168, which is 10240 - 3 * 1024. Round 0 plans no failure.
        SetAllocationFailure(failures > 0 ? 1 : 0, failures);
        CopyBuffer buffer;
        ASSERT_TRUE(AllocCopyBuffer(buffer)) << failures;
        EXPECT_EQ(buffer.size, 10240u - 1024u * static_cast<UINT>(failures));
        const auto* bytes = static_cast<const unsigned char*>(buffer.data);
        EXPECT_TRUE(std::all_of(bytes, bytes + buffer.size, [](unsigned char b) { return b == 0; }));
        FreeCopyBuffer(buffer);
        EXPECT_EQ(buffer.data, nullptr);
    }
    // Ten failures use up every size down to 1024, so no buffer is left to give and the size stays
    // 0.
    SetAllocationFailure(1, 10);
    CopyBuffer none;
    EXPECT_FALSE(AllocCopyBuffer(none));
    EXPECT_EQ(none.size, 0u);
}

TEST_F(FileData, ACopyCarriesTheBytesAndTheDateAndTimeInBlocksOfTheBuffer) {
    // Not a multiple of the block: the last block is short.
    const std::string content = std::string(3 * 10240 + 17, 'q') + "end";
    // 30740 bytes: three full blocks of 10240 and a last one of 20.
    testsupport::writeTextFile(c_ + "/a.dat", content);
    drives.touch("a.dat", 2001, 2, 3, 4, 5);
    EXPECT_EQ(copy("c:\\a.dat", "d:\\b.dat"), FILE_DATA_DONE);
    EXPECT_EQ(readTextFile(d_ + "/b.dat"), content);
    EXPECT_EQ(stamp("d:\\b.dat"), stamp("c:\\a.dat"));
    // Compared with the date set above as well, since two stamps could be equal and both wrong.
    EXPECT_EQ(stamp("d:\\b.dat").first, testsupport::dosDate(2001, 2, 3));
    // An existing target is replaced.
    testsupport::writeTextFile(c_ + "/small", "s");
    // One byte replaces 30740, so a tail of the old content would show here.
    EXPECT_EQ(copy("c:\\small", "d:\\b.dat"), FILE_DATA_DONE);
    EXPECT_EQ(readTextFile(d_ + "/b.dat"), "s");
}

TEST_F(FileData, ACopyThatCannotBeginOrEndSaysWhyAndLeavesNoTarget) {
    file("a.txt", 10);
    file("ro.txt", 3);
    testsupport::writeTextFile(d_ + "/ro.txt", "keep");
    ASSERT_EQ(dosSetAttributes("d:\\ro.txt", FA_RDONLY), 0);
    EXPECT_EQ(copy("c:\\missing.txt", "d:\\x.txt"), FILE_DATA_SOURCE_FAILED);
    EXPECT_EQ(copy("c:\\a.txt", "d:\\nowhere\\x.txt"), FILE_DATA_TARGET_FAILED);
    // The read-only target refuses to be opened for writing, and its content must survive the
    // attempt.
    EXPECT_EQ(copy("c:\\ro.txt", "d:\\ro.txt"), FILE_DATA_TARGET_FAILED);
    EXPECT_EQ(readTextFile(d_ + "/ro.txt"), "keep");
    EXPECT_FALSE(fs::exists(d_ + "/x.txt"));

    file("big.dat", 40000);
    // The limit falls in the second block: 10240 bytes fit, 20480 do not. The copy has then begun,
    // and its partial target must be removed.
    const int result = testsupport::runWithFileSizeLimit(15000, [&] { return copy("c:\\big.dat", "d:\\big.dat"); });
    EXPECT_EQ(result, FILE_DATA_INCOMPLETE);
    EXPECT_FALSE(fs::exists(d_ + "/big.dat"));
}

TEST_F(FileData, AMoveRenamesOnOneDriveAndCopiesToAnotherDeletingOnlyAfterACompleteCopy) {
    file("a.txt", 5);
    folder("sub");
    EXPECT_EQ(move("c:\\a.txt", "c:\\sub\\b.txt"), FILE_DATA_DONE);
    EXPECT_EQ(readTextFile(c_ + "/sub/b.txt"), "xxxxx");
    // Without a drive letter the target is on the source's drive.
    EXPECT_EQ(move("c:\\sub\\b.txt", "\\c.txt"), FILE_DATA_DONE);
    EXPECT_TRUE(fs::exists(c_ + "/c.txt"));
    file("taken.txt", 1);
    // A move within a drive is a rename, and a rename does not replace an existing file as a copy
    // does.
    EXPECT_EQ(move("c:\\c.txt", "c:\\taken.txt"), FILE_DATA_RENAME_REFUSED);
    EXPECT_TRUE(fs::exists(c_ + "/c.txt"));

    // Another drive, written in capitals: the file is copied and then deleted at the source.
    EXPECT_EQ(move("c:\\c.txt", "D:\\c.txt"), FILE_DATA_DONE);
    EXPECT_EQ(readTextFile(d_ + "/c.txt"), "xxxxx");
    EXPECT_FALSE(fs::exists(c_ + "/c.txt"));

    file("big.dat", 40000);
    // The source may go only after its last byte is written, so a move cut off at 15000 leaves all
    // 40000 bytes in place.
    const int result = testsupport::runWithFileSizeLimit(15000, [&] { return move("c:\\big.dat", "d:\\big.dat"); });
    EXPECT_EQ(result, FILE_DATA_INCOMPLETE);
    EXPECT_EQ(fs::file_size(c_ + "/big.dat"), 40000u);
    EXPECT_FALSE(fs::exists(d_ + "/big.dat"));
}

}  // namespace
