// The ZIP reader on archives of the zip tool (checked against zipinfo) and on records written byte
// by byte: names from the central directory in its order, local headers with extra fields passed
// over, files that do not begin with a header, archives written as a stream or as ZIP64, UTF-8
// names, and files cut short at every length.
#include <algorithm>
#include <cctype>

#include "archive_builders.h"
#include "archive_fixture.h"

namespace archive_test {
namespace {

using archives::Built;
using archives::ZipBuilder;

std::string lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

class ZipReader : public ArchiveFixture {
protected:
    // The member lines zipinfo's names give, in zipinfo's order (the central directory's).
    std::vector<std::string> zipinfoLines(const std::string& archive) const {
        std::vector<std::string> lines;
        for (const std::string& name : outputOf("zipinfo -1 " + archive)) lines.push_back(" - " + lower(name));
        return lines;
    }
    // A few files and folders for the zip tool, mixed case as on a Linux disk.
    void someFiles() const {
        file("readme.txt", 40);
        file("SRC/MAIN.C", 300);
        file("SRC/UTIL.H", 20);
        folder("docs");
        file("B.BIN", 5000);
    }
};

TEST_F(ZipReader, ArchiveOfTheZipToolListsWhatZipinfoListsPassingOverLocalExtraFields) {
    someFiles();
    run("zip -q -r N.ZIP readme.txt SRC docs B.BIN");
    const std::string bytes = testsupport::readTextFile(c_ + "/N.ZIP");
    ASSERT_GT(bytes.size(), 30u);
    ASSERT_NE(bytes[28] | bytes[29], 0) << "the first local header carries an extra field";

    const Listing all = list("N.ZIP", "*.*");
    const std::vector<std::string> expected = zipinfoLines("N.ZIP");
    ASSERT_EQ(expected.size(), 6u);
    EXPECT_EQ(all.lines, expected);
    EXPECT_EQ(all.result, 6);
}

// The template is upper case; names are compared exactly as stored, a directory part included,
// split at the first ".".
TEST_F(ZipReader, NamesMatchExactlyAsStoredWithTheirDirectoryPart) {
    someFiles();
    run("zip -q -r N.ZIP readme.txt SRC docs B.BIN");
    const struct {
        const char* templ;
        std::vector<std::string> lines;
    } cases[] = {
        {"READ*.*", {}},
        {"*.TXT", {}},
        {"*.txt", memberLines({"readme.txt"})},
        {"*.C", memberLines({"src/main.c"})},
        {"MAIN.C", {}},
        {"SRC/MAIN.C", memberLines({"src/main.c"})},
        {"SRC/*.H", memberLines({"src/util.h"})},
        {"SRC?MAIN.C", memberLines({"src/main.c"})},
        {"*", memberLines({"src/", "docs/"})},  // no extension: the folders
        {"B.BIN", memberLines({"b.bin"})},
        {"NOTHING.*", {}},
    };
    for (const auto& k : cases) {
        const Listing listing = list("N.ZIP", k.templ);
        EXPECT_EQ(listing.lines, k.lines) << k.templ;
        EXPECT_EQ(listing.result, static_cast<int>(k.lines.size())) << k.templ;
    }
}

TEST_F(ZipReader, NamesComeFromTheCentralDirectoryInItsOrder) {
    ZipBuilder zip;
    for (const char* name : {"FIRST.TXT", "SECOND.TXT", "THIRD.TXT"}) {
        ZipBuilder::Member m;
        m.name = name;
        m.localName = std::string("LOCAL-") + name;
        m.localExtra = std::string("\x55\x54\x05\x00\x03\x01\x02\x03\x04", 9);
        zip.member(m);
    }
    write("ORDER.ZIP", zip.end({2, 0, 1}).bytes);
    const Listing listing = list("ORDER.ZIP", "*.*");
    EXPECT_EQ(listing.lines, memberLines({"third.txt", "first.txt", "second.txt"}));
    EXPECT_EQ(listing.result, 3);
}

TEST_F(ZipReader, AFileThatDoesNotBeginWithALocalOrCentralHeaderListsNothing) {
    someFiles();
    run("zip -q -r N.ZIP readme.txt SRC");
    const std::string zip = testsupport::readTextFile(c_ + "/N.ZIP");
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty file", ""},
        {"text", "PKZIP is a program\r\n"},
        {"a program before the archive", "MZ" + std::string(510, '\0') + zip},
        {"an empty archive: the end record alone", std::string("PK\x05\x06", 4) + std::string(18, '\0')},
        {"the marker of a spanned archive", std::string("PK\x07\x08", 4) + zip},
        {"PK and one byte", "PK\x03"},
    };
    for (const auto& k : cases) {
        write("FOREIGN.ZIP", k.bytes);
        const Listing listing = list("FOREIGN.ZIP", "*.*");
        EXPECT_EQ(listing.result, 0) << k.what;
        EXPECT_TRUE(listing.lines.empty()) << k.what;
    }
}

TEST_F(ZipReader, AFileBeginningWithTheCentralDirectoryListsIt) {
    const Built built = ZipBuilder().member("A.TXT").member("B.TXT").end();
    write("CENTRAL.ZIP", built.bytes.substr(built.listingStart));
    EXPECT_EQ(list("CENTRAL.ZIP", "*.*").lines, memberLines({"a.txt", "b.txt"}));
}

// The zip tool writes the sizes behind the data when its output is a pipe, and keeps them in a
// ZIP64 extra field with -fz; standard input as a member does both.
TEST_F(ZipReader, StreamedAndZip64ArchivesOfTheZipToolListWhatZipinfoLists) {
    someFiles();
    run("zip -q - readme.txt SRC/MAIN.C B.BIN | cat > S.ZIP");
    run("zip -q -fz Z.ZIP readme.txt SRC/MAIN.C B.BIN");
    run("echo from a pipe | zip -q - - | cat > P.ZIP");
    for (const char* archive : {"S.ZIP", "Z.ZIP", "P.ZIP"}) {
        const std::vector<std::string> expected = zipinfoLines(archive);
        ASSERT_FALSE(expected.empty()) << archive;
        const Listing listing = list(archive, "*.*");
        EXPECT_EQ(listing.lines, expected) << archive;
        EXPECT_EQ(listing.result, static_cast<int>(expected.size())) << archive;
    }
    EXPECT_EQ(list("S.ZIP", "*.C").lines, memberLines({"src/main.c"}));
}

TEST_F(ZipReader, AStreamedMemberAfterOthersListsTheWholeCentralDirectoryOnce) {
    ZipBuilder zip;
    zip.member("PLAIN.TXT", std::string(100, 'p'));
    ZipBuilder::Member streamed;
    streamed.name = "STREAMED.TXT";
    streamed.flags = 0x0008;
    zip.member(streamed);
    ZipBuilder::Member big;
    big.name = "ZIP64.DAT";
    big.zip64 = true;
    zip.member(big).member("LAST.TXT");
    write("MIXED.ZIP", zip.end({3, 0, 1, 2}).bytes);
    EXPECT_EQ(list("MIXED.ZIP", "*.*").lines, memberLines({"last.txt", "plain.txt", "streamed.txt", "zip64.dat"}));
}

// A crafted file whose end record leads back to a central header already listed.
TEST_F(ZipReader, TheEndRecordIsNotFollowedAfterACentralHeader) {
    const Built plain = ZipBuilder().member("A.TXT").end();
    ZipBuilder::Member streamed;
    streamed.name = "B.TXT";
    streamed.flags = 0x0008;
    const Built stream = ZipBuilder().member(streamed).end();
    std::string bytes = plain.bytes.substr(plain.listingStart, plain.headerEnds[0] - plain.listingStart);
    bytes += stream.bytes.substr(0, stream.listingStart);
    bytes += std::string("PK\x05\x06", 4) + std::string(18, '\0');  // the directory at offset 0
    write("BACK.ZIP", bytes);
    EXPECT_EQ(list("BACK.ZIP", "*.*").lines, memberLines({"a.txt"}));
}

TEST_F(ZipReader, TheEndRecordIsFoundBehindACommentAndNotInsideIt) {
    ZipBuilder::Member streamed;
    streamed.name = "STREAMED.TXT";
    streamed.flags = 0x0008;
    // The archive comment holds what looks like an end record pointing at the start of the file.
    std::string fake("PK\x05\x06", 4);
    fake += std::string(12, '\0') + std::string(4, '\0') + std::string(2, '\0');
    const Built built = ZipBuilder().member(streamed).member("OTHER.TXT").end({}, "comment " + fake + " end");
    write("COMMENT.ZIP", built.bytes);
    EXPECT_EQ(list("COMMENT.ZIP", "*.*").lines, memberLines({"streamed.txt", "other.txt"}));

    // Without its end record a streamed archive lists nothing: its sizes are nowhere else.
    write("NOEND.ZIP", built.bytes.substr(0, built.headerEnds.back()));
    const Listing cut = list("NOEND.ZIP", "*.*");
    EXPECT_EQ(cut.result, 0);
    EXPECT_TRUE(cut.lines.empty());
}

TEST_F(ZipReader, Utf8NamesAreShownInTheDisplaySetAndMatchedInTheFileSystemSet) {
    const struct {
        std::string stored;
        uint16_t flags;
        const char* templ;  // OEM, code page 437
        std::string shown;  // ANSI
    } cases[] = {
        {"\xC3\x84PFEL.TXT", 0x0800, "\x8E*.TXT", " - \xE4pfel.txt"},  // Ä is 0x8E in OEM, ä 0xE4 in ANSI
        {"\xC3\x84PFEL.TXT", 0x0800, "A*.*", ""},                      // matched as the letter it is
        {"\xE2\x82\xAC"
         "5.TXT",
         0x0800, "*.TXT",
         " - \x80"
         "5.txt"},                                                  // the euro sign is in ANSI
        {"\xCE\xA9MEGA.TXT", 0x0800, "*.TXT", " - _mega.txt"},      // omega is not
        {"BAD\xC3(\xFF.TXT", 0x0800, "*.TXT", " - bad_(_.txt"},     // not well-formed UTF-8
        {"\xE0\x80\xAF.TXT", 0x0800, "*.TXT", " - ___.txt"},        // an overlong "/"
        {"\xC3\x84PFEL.TXT", 0x0000, "*.TXT", " - _\xE4pfel.txt"},  // without the flag: OEM ├ and ä
    };
    for (const auto& k : cases) {
        ZipBuilder::Member m;
        m.name = k.stored;
        m.flags = k.flags;
        write("UTF8.ZIP", ZipBuilder().member(m).end().bytes);
        const Listing listing = list("UTF8.ZIP", k.templ);
        EXPECT_EQ(listing.lines, k.shown.empty() ? std::vector<std::string>{} : std::vector<std::string>{k.shown})
            << k.templ;
    }
}

TEST_F(ZipReader, CutShortAtEveryLengthListsTheMembersWhoseCentralHeadersAreWhole) {
    ZipBuilder zip;
    ZipBuilder::Member first;
    first.name = "FIRST.TXT";
    first.localExtra = std::string("\x55\x54\x05\x00\x03\x01\x02\x03\x04", 9);
    first.centralExtra = first.localExtra;
    first.comment = "a comment";
    zip.member(first).member("SRC/SECOND.C", std::string(40, 's')).member("THIRD", "");
    const Built built = zip.end();
    const std::vector<std::string> all = memberLines({"first.txt", "src/second.c", "third"});
    for (size_t length = 0; length <= built.bytes.size(); ++length) {
        write("CUT.ZIP", built.bytes.substr(0, length));
        const Listing listing = list("CUT.ZIP", "*.*");
        const size_t expected = built.listedWhenCutTo(length);
        ASSERT_EQ(listing.result, static_cast<int>(expected)) << "cut to " << length;
        ASSERT_EQ(listing.lines, std::vector<std::string>(all.begin(), all.begin() + expected)) << "cut to " << length;
    }
}

TEST_F(ZipReader, ArchiveOfTheZipToolCutShortListsAPrefixOfItsMembers) {
    someFiles();
    run("zip -q -r N.ZIP readme.txt SRC docs B.BIN");
    const std::string bytes = testsupport::readTextFile(c_ + "/N.ZIP");
    const std::vector<std::string> all = zipinfoLines("N.ZIP");
    expectEveryCutListsAPrefix(bytes, all, "CUT.ZIP");
}

}  // namespace
}  // namespace archive_test
