// Which reader reads a file: the kind by the extension of its name, and the results for files
// that cannot be opened (a missing file, a folder, a symbolic link, a FIFO).
#include <sys/stat.h>
#include <unistd.h>

#include "archive_builders.h"
#include "archive_fixture.h"

namespace archive_test {
namespace {

using archives::ArcBuilder;
using archives::LzhBuilder;
using archives::ZipBuilder;

class ArchiveKind : public ArchiveFixture {};

TEST_F(ArchiveKind, IsTheExtensionBehindTheFirstDotComparedWithThePatternsCaseSensitively) {
    const struct {
        const char* name;
        int kind;
    } cases[] = {
        {"OLD.ARC", ARCHIVE_ARC},  {"OLD.LZH", ARCHIVE_LZH},   {"NEW.ZIP", ARCHIVE_ZIP},   {".ZIP", ARCHIVE_ZIP},
        {"NEW.zip", ARCHIVE_NONE}, {"NEW.ZI", ARCHIVE_NONE},   {"NEW.ZIPX", ARCHIVE_NONE}, {"ZIP", ARCHIVE_NONE},
        {"A.B.ZIP", ARCHIVE_NONE}, {"NEW.ZIP ", ARCHIVE_NONE}, {"", ARCHIVE_NONE},
    };
    for (const auto& k : cases) EXPECT_EQ(ArchiveKindOf(k.name), k.kind) << '"' << k.name << '"';
}

TEST_F(ArchiveKind, EachKindGoesToItsReaderAndAnyOtherNameListsNothing) {
    write("A.ARC", ArcBuilder().member("IN.ARC").end().bytes);
    write("A.LZH", LzhBuilder().member("-lh1-", "IN.LZH").end().bytes);
    write("A.ZIP", ZipBuilder().member("IN.ZIP").end().bytes);
    write("A.TXT", ZipBuilder().member("IN.ZIP").end().bytes);
    const struct {
        const char* archive;
        std::vector<std::string> lines;
    } cases[] = {
        {"A.ARC", memberLines({"in.arc"})},
        {"A.LZH", memberLines({"in.lzh"})},
        {"A.ZIP", memberLines({"in.zip"})},
        {"A.TXT", {}},
    };
    for (const auto& k : cases) {
        const Listing listing = list(k.archive, "IN.*");
        EXPECT_EQ(listing.lines, k.lines) << k.archive;
        EXPECT_EQ(listing.result, static_cast<int>(k.lines.size())) << k.archive;
    }
}

// A file that cannot be opened keeps its own line in the found list: the result is 1. The DOS
// services open no folder, no FIFO and nothing a symbolic link leads to outside the drive.
TEST_F(ArchiveKind, AnArchiveThatCannotBeOpenedGivesOneAndNoLines) {
    const std::string outside = makeFolder() + "/OUTSIDE.ZIP";
    testsupport::writeTextFile(outside, ZipBuilder().member("IN.TXT").end().bytes);
    folder("FOLDER.ZIP");
    ASSERT_EQ(mkfifo((c_ + "/FIFO.ZIP").c_str(), 0600), 0);
    ASSERT_EQ(symlink(outside.c_str(), (c_ + "/OUT.ZIP").c_str()), 0);
    ASSERT_EQ(symlink((c_ + "/FIFO.ZIP").c_str(), (c_ + "/TOFIFO.ZIP").c_str()), 0);
    ASSERT_EQ(symlink("/dev/zero", (c_ + "/DEVICE.ZIP").c_str()), 0);
    for (Reader reader : {ReadArcMembers, ReadLzhMembers, ReadZipMembers}) {
        for (const char* name : {"MISSING.ZIP", "FOLDER.ZIP", "FIFO.ZIP", "OUT.ZIP", "TOFIFO.ZIP", "DEVICE.ZIP"}) {
            const Listing listing = list(reader, name, "*.*");
            EXPECT_EQ(listing.result, 1) << name;
            EXPECT_TRUE(listing.lines.empty()) << name;
        }
    }
}

// A symbolic link to an archive on the same drive is read as that archive, as every DOS service
// opens it.
TEST_F(ArchiveKind, ALinkToAnArchiveOnTheDriveIsReadAsThatArchive) {
    write("REAL.ZIP", ZipBuilder().member("IN.TXT").end().bytes);
    ASSERT_EQ(symlink("REAL.ZIP", (c_ + "/LINK.ZIP").c_str()), 0);
    EXPECT_EQ(list("LINK.ZIP", "*.*").lines, memberLines({"in.txt"}));
}

}  // namespace
}  // namespace archive_test
