// The LZH reader on archives of jlha, whose first member is never "-lh1-", and on level-0 headers
// written byte by byte (checked against lhasa's listing): the first member's method decides,
// later members are listed whatever theirs, long names, and files cut short at every length.
#include <algorithm>
#include <cctype>
#include <sstream>

#include "archive_builders.h"
#include "archive_fixture.h"

namespace archive_test {
namespace {

using archives::Built;
using archives::LzhBuilder;

class LzhReader : public ArchiveFixture {
protected:
    // The names lhasa lists, as member lines (lhasa shows them lower case).
    std::vector<std::string> lhasaLines(const std::string& archive) const {
        std::vector<std::string> lines;
        bool inside = false;
        for (const std::string& text : outputOf("lhasa l " + archive)) {
            if (text.rfind("-----", 0) == 0) {
                if (inside) break;
                inside = true;
                continue;
            }
            if (!inside) continue;
            // "[generic]   6 100.0% Dec 25 19:09 a.txt": the name is the last word.
            const size_t blank = text.find_last_of(' ');
            lines.push_back(" - " + text.substr(blank + 1));
        }
        return lines;
    }
    // A level-0 archive whose first member is "-lh1-", then members of other methods and a folder.
    Built lh1First() const {
        return LzhBuilder()
            .member("-lh1-", "FIRST.TXT", 40)
            .member("-lh5-", "SECOND.TXT", 12)
            .member("-lh0-", "THIRD.C", 0)
            .member("-lhd-", "SRC\\", 0)
            .member("-lh1-", "SRC\\FOURTH.H", 3)
            .end();
    }
};

// jlha stores what does not shrink with -lh0- and compresses with -lh5-: neither is read.
TEST_F(LzhReader, ArchivesOfJlhaWhoseFirstMemberIsNotLh1ListNothing) {
    file("A.TXT", 6);
    testsupport::writeTextFile(c_ + "/C.TXT", std::string(9000, 'c'));
    run("jlha c0 STORED.LZH A.TXT C.TXT");  // level 0, first member -lh0-
    run("jlha c0 PACKED.LZH C.TXT A.TXT");  // level 0, first member -lh5-
    run("jlha c2 LEVEL2.LZH C.TXT A.TXT");  // level 2
    const struct {
        const char* archive;
        const char* firstMethod;  // at offset 2, where a level-0 or level-2 header has it
    } cases[] = {{"STORED.LZH", "-lh0-"}, {"PACKED.LZH", "-lh5-"}, {"LEVEL2.LZH", "-lh5-"}};
    for (const auto& k : cases) {
        ASSERT_EQ(testsupport::readTextFile(c_ + "/" + k.archive).substr(2, 5), k.firstMethod) << k.archive;
        ASSERT_EQ(lhasaLines(k.archive).size(), 2u) << k.archive;
        const Listing listing = list(k.archive, "*.*");
        EXPECT_EQ(listing.result, 0) << k.archive;
        EXPECT_TRUE(listing.lines.empty()) << k.archive;
    }
}

TEST_F(LzhReader, AFirstMemberOfLh1ListsEveryMemberWhateverItsMethod) {
    const Built built = lh1First();
    write("LH1.LZH", built.bytes);
    const std::vector<std::string> expected =
        memberLines({"first.txt", "second.txt", "third.c", "src\\", "src\\fourth.h"});
    EXPECT_EQ(lhasaLines("LH1.LZH").size(), expected.size()) << "lhasa reads the headers as written";
    const Listing listing = list("LH1.LZH", "*.*");
    EXPECT_EQ(listing.lines, expected);
    EXPECT_EQ(listing.result, 5);
    EXPECT_EQ(list("LH1.LZH", "SRC\\*.H").lines, memberLines({"src\\fourth.h"}));
    EXPECT_EQ(list("LH1.LZH", "*.TXT").lines, memberLines({"first.txt", "second.txt"}));
    EXPECT_EQ(list("LH1.LZH", "first.*").result, 0);
}

TEST_F(LzhReader, ALaterMemberOfLh1DoesNotMakeTheArchiveReadable) {
    for (const char* first : {"-lh0-", "-lh5-", "-lzs-", "-LH1-"}) {
        write("LATER.LZH", LzhBuilder().member(first, "FIRST.TXT").member("-lh1-", "SECOND.TXT").end().bytes);
        const Listing listing = list("LATER.LZH", "*.*");
        EXPECT_EQ(listing.result, 0) << first;
        EXPECT_TRUE(listing.lines.empty()) << first;
    }
}

TEST_F(LzhReader, ALongNameIsMatchedWholeAndShownCutTo124Characters) {
    const std::string name = std::string(200, 'N') + ".TXT";
    write("LONG.LZH", LzhBuilder().member("-lh1-", "SHORT.DOC").member("-lh1-", name).end().bytes);
    const std::string shown = " - " + std::string(MEMBER_NAME_SHOWN, 'n');
    EXPECT_EQ(list("LONG.LZH", "*.TXT").lines, std::vector<std::string>{shown});
    EXPECT_EQ(list("LONG.LZH", "*.DOC").lines, memberLines({"short.doc"}));
    EXPECT_EQ(list("LONG.LZH", "NNNNNNNN.TXT").result, 0);
}

TEST_F(LzhReader, CutShortAtEveryLengthListsTheMembersWhoseHeadersAreWhole) {
    const Built built = lh1First();
    const std::vector<std::string> all = memberLines({"first.txt", "second.txt", "third.c", "src\\", "src\\fourth.h"});
    for (size_t length = 0; length <= built.bytes.size(); ++length) {
        write("CUT.LZH", built.bytes.substr(0, length));
        const Listing listing = list("CUT.LZH", "*.*");
        // Shorter than the first method, the file is no LZH archive of the kind read.
        const size_t expected = length < 7 ? 0 : built.listedWhenCutTo(length);
        ASSERT_EQ(listing.result, static_cast<int>(expected)) << "cut to " << length;
        ASSERT_EQ(listing.lines, std::vector<std::string>(all.begin(), all.begin() + expected)) << "cut to " << length;
    }
}

}  // namespace
}  // namespace archive_test
