// Read-ahead and write-behind of the DOS file handles: what a program reads and writes in small
// blocks arrives as written, handles on one file see each other's data, and a failure to store
// data always reaches the caller at a write or at the close.
#include <gtest/gtest.h>

#include <numeric>
#include <string>

#include "dos_fixture.h"
#include "file_size_limit.h"

namespace {

using namespace dostest;

class DosBuffers : public DosTest {
protected:
    static std::string pattern(size_t size, int seed = 0) {
        std::string s(size, '\0');
        for (size_t i = 0; i < size; ++i) s[i] = static_cast<char>((i * 31 + static_cast<size_t>(seed) * 7) % 251);
        return s;
    }
    static uint32_t seek(uint16_t handle, int32_t offset, uint8_t origin = DOS_SEEK_SET) {
        uint32_t at = 0;
        EXPECT_EQ(dosSeek(handle, offset, origin, at), 0);
        return at;
    }
    static uint16_t write(uint16_t handle, const std::string& data) {
        uint16_t done = 0;
        EXPECT_EQ(dosWrite(handle, data.data(), static_cast<uint16_t>(data.size()), done), 0);
        return done;
    }
    static std::string read(uint16_t handle, uint16_t count) {
        std::string data(count, '\0');
        uint16_t done = 0;
        EXPECT_EQ(dosRead(handle, data.data(), count, done), 0);
        data.resize(done);
        return data;
    }
};

TEST_F(DosBuffers, SmallBlocksInAndOutArriveAsWrittenWhereverTheyGo) {
    const std::string content = pattern(1000000);
    writeHostFile(root() / "source.dat", content);
    uint16_t from = 0, to = 0;
    ASSERT_EQ(dosOpen("c:\\source.dat", DOS_ACCESS_READ, from), 0);
    ASSERT_EQ(dosCreate("c:\\target.dat", FA_NORMAL, to), 0);
    // A copy in blocks of 10240 bytes, as the copy engine makes it.
    for (std::string block; !(block = read(from, 10240)).empty();) ASSERT_EQ(write(to, block), block.size());
    EXPECT_EQ(seek(to, 0, DOS_SEEK_END), content.size()) << "the size counts what is still held";
    EXPECT_EQ(dosClose(from), 0);
    EXPECT_EQ(dosClose(to), 0);
    EXPECT_EQ(readHostFile(root() / "target.dat"), content);

    // Writes here and there on one handle, reads in between.
    uint16_t h = 0;
    ASSERT_EQ(dosOpen("c:\\target.dat", DOS_ACCESS_READWRITE, h), 0);
    std::string expected = content;
    const std::pair<uint32_t, size_t> edits[] = {{10, 5000}, {700000, 300}, {5, 20}, {999990, 10}, {400000, 60000}};
    int seed = 1;
    for (const auto& [at, size] : edits) {
        const std::string data = pattern(size, seed++);
        seek(h, static_cast<int32_t>(at));
        ASSERT_EQ(write(h, data), size);
        expected.replace(at, size, data);
        seek(h, static_cast<int32_t>(at > 100 ? at - 100 : 0));
        EXPECT_EQ(read(h, 50), expected.substr(at > 100 ? at - 100 : 0, 50));
    }
    // Past the end: the file grows; a write of nothing cuts it at the position.
    seek(h, 0, DOS_SEEK_END);
    ASSERT_EQ(write(h, "tail"), 4u);
    expected += "tail";
    seek(h, 2000);
    EXPECT_EQ(read(h, 4), expected.substr(2000, 4));
    seek(h, 600000);
    ASSERT_EQ(write(h, pattern(100, 9)), 100u);
    ASSERT_EQ(write(h, ""), 0u);
    expected = expected.substr(0, 600000) + pattern(100, 9);
    EXPECT_EQ(seek(h, 0, DOS_SEEK_END), expected.size());
    EXPECT_EQ(dosClose(h), 0);
    EXPECT_EQ(readHostFile(root() / "target.dat"), expected);
}

TEST_F(DosBuffers, HandlesOnOneFileSeeEachOthersData) {
    writeHostFile(root() / "shared.dat", pattern(300000));
    fs::create_hard_link(root() / "shared.dat", root() / "linked.dat");
    uint16_t a = 0, b = 0;
    ASSERT_EQ(dosOpen("c:\\shared.dat", DOS_ACCESS_READWRITE, a), 0);
    ASSERT_EQ(dosOpen("c:\\linked.dat", DOS_ACCESS_READWRITE, b), 0);
    // b reads ahead; a writes into what b read ahead; b reads the new data.
    EXPECT_EQ(read(b, 10), pattern(300000).substr(0, 10));
    seek(a, 20);
    ASSERT_EQ(write(a, "written by a"), 12u);
    seek(b, 20);
    EXPECT_EQ(read(b, 12), "written by a");
    // a holds a write; b measures and reads the file with it.
    seek(a, 0, DOS_SEEK_END);
    ASSERT_EQ(write(a, "appended"), 8u);
    EXPECT_EQ(seek(b, 0, DOS_SEEK_END), 300008u);
    seek(b, 300000);
    EXPECT_EQ(read(b, 100), "appended");
    EXPECT_EQ(dosClose(a), 0);
    EXPECT_EQ(dosClose(b), 0);
}

TEST_F(DosBuffers, BlocksOfClosedHandlesServeTheNextOnesWithNothingOfTheirOldData) {
    writeHostFile(root() / "long.dat", pattern(200000, 1));
    writeHostFile(root() / "short.dat", "short");
    for (int round = 0; round < 3; ++round) {
        uint16_t from = 0, to = 0;
        ASSERT_EQ(dosOpen("c:\\long.dat", DOS_ACCESS_READ, from), 0);
        ASSERT_EQ(dosCreate("c:\\copy.dat", FA_NORMAL, to), 0);
        for (std::string block; !(block = read(from, 10240)).empty();) ASSERT_EQ(write(to, block), block.size());
        EXPECT_EQ(dosClose(from), 0);
        EXPECT_EQ(dosClose(to), 0);
        // The next handles get those blocks: a short file reads as itself, a short write stays short.
        ASSERT_EQ(dosOpen("c:\\short.dat", DOS_ACCESS_READ, from), 0);
        EXPECT_EQ(read(from, 1000), "short");
        ASSERT_EQ(dosCreate("c:\\small.dat", FA_NORMAL, to), 0);
        ASSERT_EQ(write(to, "small"), 5u);
        EXPECT_EQ(dosClose(from), 0);
        EXPECT_EQ(dosClose(to), 0);
        EXPECT_EQ(readHostFile(root() / "copy.dat"), pattern(200000, 1));
        EXPECT_EQ(readHostFile(root() / "small.dat"), "small");
    }
}

TEST_F(DosBuffers, ADateSetAfterHeldWritesStaysAfterTheClose) {
    uint16_t h = 0;
    ASSERT_EQ(dosCreate("c:\\dated.dat", FA_NORMAL, h), 0);
    ASSERT_EQ(write(h, pattern(5000)), 5000u);
    const uint16_t date = (11 << 9) | (3 << 5) | 4, time = (10 << 11) | (20 << 5);
    ASSERT_EQ(dosSetFileDateTime(h, date, time), 0);
    EXPECT_EQ(dosClose(h), 0);
    ASSERT_EQ(dosOpen("c:\\dated.dat", DOS_ACCESS_READ, h), 0);
    uint16_t gotDate = 0, gotTime = 0;
    EXPECT_EQ(dosGetFileDateTime(h, gotDate, gotTime), 0);
    EXPECT_EQ(gotDate, date);
    EXPECT_EQ(gotTime, time);
    dosClose(h);
}

TEST_F(DosBuffers, AFailureToStoreReachesAWriteOrTheCloseAndNothingIsReportedStoredThatIsNot) {
    for (const size_t limit : {size_t(100000), size_t(5000), size_t(300000)}) {
        // In a child process whose files may not grow beyond `limit`: 400 blocks of 1000 bytes.
        const int outcome = testsupport::runWithFileSizeLimit(limit, [] {
            uint16_t h = 0;
            if (dosCreate("c:\\full.dat", FA_NORMAL, h) != 0) return 9;
            const std::string block(1000, 'f');
            bool shortWrite = false;
            for (int i = 0; i < 400; ++i) {
                uint16_t done = 0;
                if (dosWrite(h, block.data(), 1000, done) != 0 || done < 1000) shortWrite = true;
            }
            const int closed = dosClose(h);
            // 1: the failure was reported at a write, 2: at the close, 3: never (a fault).
            if (shortWrite) return 1;
            return closed == DOSERR_WRITE_FAULT ? 2 : 3;
        });
        EXPECT_TRUE(outcome == 1 || outcome == 2) << limit << ": " << outcome;
        EXPECT_LE(fs::file_size(root() / "full.dat"), limit);
        fs::remove(root() / "full.dat");
    }
}

}  // namespace
