// The ARC reader on archives of the arc tool (checked against "arc l") and on headers written byte
// by byte: method 0 ending the archive, names filling their field, letters of the OEM set, control
// characters, and files cut short at every length.
#include <algorithm>
#include <cctype>
#include <sstream>

#include "archive_builders.h"
#include "archive_fixture.h"

namespace archive_test {
namespace {

using archives::ArcBuilder;
using archives::Built;

class ArcReader : public ArchiveFixture {
protected:
    // Three members (stored, squeezed, and one whose name is lower case on the disk) in T.ARC.
    void arcOfThree() const {
        file("A.TXT", 6);
        testsupport::writeTextFile(c_ + "/C.TXT", std::string(9000, 'c') + "some text to squeeze");
        file("lower.txt", 2);
        run("arc a T.ARC lower.txt A.TXT C.TXT");
    }
    // The member lines of "arc l": the names between its two rules, lower case.
    std::vector<std::string> arcListLines(const std::string& archive) const {
        std::vector<std::string> lines;
        bool inside = false;
        for (const std::string& text : outputOf("arc l " + archive + " </dev/null")) {
            if (text.find("====") != std::string::npos) {
                if (inside) break;
                inside = true;
                continue;
            }
            if (!inside) continue;
            std::string name;
            std::istringstream(text) >> name;
            for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            lines.push_back(" - " + name);
        }
        return lines;
    }
};

TEST_F(ArcReader, ArchiveOfTheArcToolListsWhatArcLists) {
    arcOfThree();
    const std::vector<std::string> expected = arcListLines("T.ARC");
    ASSERT_EQ(expected.size(), 3u);
    const Listing listing = list("T.ARC", "*.*");
    EXPECT_EQ(listing.lines, expected);
    EXPECT_EQ(listing.result, 3);
}

TEST_F(ArcReader, NamesMatchTheTemplateExactlyAsStored) {
    arcOfThree();
    const struct {
        const char* templ;
        std::vector<std::string> lines;
    } cases[] = {
        {"LOWER.*", {}},
        {"lower.*", memberLines({"lower.txt"})},
        {"C.TXT", memberLines({"c.txt"})},
        {"?.TXT", memberLines({"a.txt", "c.txt"})},
        {"*", {}},
    };
    for (const auto& k : cases) {
        const Listing listing = list("T.ARC", k.templ);
        EXPECT_EQ(listing.lines, k.lines) << k.templ;
        EXPECT_EQ(listing.result, static_cast<int>(k.lines.size())) << k.templ;
    }
}

TEST_F(ArcReader, MethodZeroEndsTheArchive) {
    // arc leaves the end marker alone when the last member is deleted.
    file("A.TXT", 6);
    run("arc a E.ARC A.TXT && arc d E.ARC A.TXT");
    ASSERT_EQ(testsupport::readTextFile(c_ + "/E.ARC"), std::string("\x1A\x00", 2));
    const Listing empty = list("E.ARC", "*.*");
    EXPECT_EQ(empty.result, 0);
    EXPECT_TRUE(empty.lines.empty());

    // What follows an end marker is not listed.
    std::string bytes = ArcBuilder().member("FIRST.TXT").end().bytes;
    bytes += ArcBuilder().member("LATER.TXT").end().bytes;
    write("TWO.ARC", bytes);
    EXPECT_EQ(list("TWO.ARC", "*.*").lines, memberLines({"first.txt"}));
}

TEST_F(ArcReader, NamesAreShownLowerCaseInTheDisplaySet) {
    const struct {
        std::string stored;  // OEM, code page 437
        std::string shown;   // ANSI
    } cases[] = {
        {"ABCDEFGHIJKLM", " - abcdefghijklm"},  // fills the field: no NUL behind it
        {"\x8EPFEL.TXT", " - \xE4pfel.txt"},    // OEM Ä, ANSI ä
        {"\x99L.\x9A", " - \xF6l.\xFC"},        // Ö and Ü
        {"A\tB\x01\x7F.TXT", " - a?b??.txt"},   // control characters
    };
    for (const auto& k : cases) {
        write("OEM.ARC", ArcBuilder().member(k.stored).end().bytes);
        EXPECT_EQ(list("OEM.ARC", "*.*").lines, std::vector<std::string>{k.shown}) << k.stored;
    }
}

// A DOS seek moves at most 2 GiB - 1 at once.
TEST_F(ArcReader, AMemberOfMoreThanTwoGigabytesIsPassedOver) {
    const uint32_t huge = 0x90000000;
    std::string bytes = ArcBuilder().member("HUGE.DAT", 0).end().bytes.substr(0, 29);
    bytes[15] = 0, bytes[16] = 0, bytes[17] = 0, bytes[18] = static_cast<char>(0x90);  // the compressed size
    write("HUGE.ARC", bytes);
    {
        std::ofstream out(c_ + "/HUGE.ARC", std::ios::binary | std::ios::in | std::ios::out);
        out.seekp(29 + static_cast<std::streamoff>(huge));
        out << ArcBuilder().member("AFTER.TXT", 3).end().bytes;
        if (!out) GTEST_SKIP() << "the temporary file system holds no sparse file of 2.4 GB";
    }
    EXPECT_EQ(list("HUGE.ARC", "*.*").lines, memberLines({"huge.dat", "after.txt"}));
}

TEST_F(ArcReader, CutShortAtEveryLengthListsTheMembersWhoseHeadersAreWhole) {
    const Built built = ArcBuilder().member("FIRST.TXT", 30).member("SECOND.C", 0).member("THIRD", 5, 8).end();
    const std::vector<std::string> all = memberLines({"first.txt", "second.c", "third"});
    for (size_t length = 0; length <= built.bytes.size(); ++length) {
        write("CUT.ARC", built.bytes.substr(0, length));
        const Listing listing = list("CUT.ARC", "*.*");
        const size_t expected = built.listedWhenCutTo(length);
        ASSERT_EQ(listing.result, static_cast<int>(expected)) << "cut to " << length;
        ASSERT_EQ(listing.lines, std::vector<std::string>(all.begin(), all.begin() + expected)) << "cut to " << length;
    }
}

TEST_F(ArcReader, ArchiveOfTheArcToolCutShortListsAPrefixOfItsMembers) {
    arcOfThree();
    const std::string bytes = testsupport::readTextFile(c_ + "/T.ARC");
    const std::vector<std::string> all = arcListLines("T.ARC");
    expectEveryCutListsAPrefix(bytes, all, "CUT.ARC");
}

}  // namespace
}  // namespace archive_test
