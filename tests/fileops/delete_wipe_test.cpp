// Delete and wipe of a panel's selection on temporary drives, through a recording user side: the
// questions and their answers, what is removed and what stays, and the notices.
#include <unistd.h>

#include "copy_fixture.h"
#include "core/message_service.h"
#include "fileops/delete_files.h"
#include "fileops/file_data.h"
#include "fileops/wipe.h"
#include "resources/string_ids.h"

namespace copytest {
namespace {

using testsupport::RecordingUser;

// Every test starts with three files, an empty directory and a full one in c:\src. The panel is
// not shown here, so a test has to call show after its own changes to the disk; entries removed
// later stay listed until the next show.
class DeleteTest : public CopyMoveTest {
protected:
    void SetUp() override {
        CopyMoveTest::SetUp();
        file("src/a.txt", 1);
        file("src/b.txt", 2);
        file("src/c.txt", 3);
        folder("src/empty");
        file("src/full/inner.txt", 1);
    }
    int remove(ConfirmBits confirmations) { return DeleteSelectionWith(user, source, confirmations); }
    // The result is the number of files wiped, so a file that was refused or skipped does not
    // count.
    int wipe(ConfirmBits confirmations = 0) { return WipeSelectionWith(user, source, confirmations); }
};

// A single cursor entry takes a shorter path than a selection: no count question and no progress
// window. A failure is still reported when no confirmation is switched on, as the full directory
// shows.
TEST_F(DeleteTest, WithoutASelectionTheCursorEntryGoesAskedOnlyWhenDeleteIsConfirmed) {
    show(source, "c:\\src\\");
    cursorOn("b.txt");
    remove(0);
    EXPECT_FALSE(exists(onC("src/b.txt")));
    EXPECT_EQ(user.events, std::vector<std::string>{}) << "no question, no progress window";

    cursorOn("c.txt");
    user.answer({MESSAGE_NO});
    remove(CONFIRM_DELETE);
    EXPECT_EQ(user.events, std::vector<std::string>{"ask 132 c:\\src\\c.txt owner"});
    EXPECT_TRUE(exists(onC("src/c.txt")));

    // An empty directory is removed; a full one fails with 120 and stays; ".." is never taken.
    cursorOn("empty");
    remove(0);
    EXPECT_FALSE(exists(onC("src/empty")));
    user = RecordingUser();
    cursorOn("full");
    remove(0);
    EXPECT_EQ(user.events, std::vector<std::string>{"ask 120 c:\\src\\full owner"});
    EXPECT_TRUE(exists(onC("src/full/inner.txt")));
    user = RecordingUser();
    cursorOn("..");
    // Delete is confirmed here on purpose: if the parent entry were taken, a question would be
    // recorded and the empty list would fail.
    remove(CONFIRM_DELETE);
    EXPECT_TRUE(user.events.empty());
}

TEST_F(DeleteTest, ASelectionIsAskedForByItsCountOrEntryByEntryWithAll) {
    show(source, "c:\\src\\");
    select({"a.txt", "b.txt"});
    user.answer({MESSAGE_CANCEL});
    // The count question comes even with all confirmations off, and Cancel there ends the run
    // before the progress window opens.
    remove(0);
    EXPECT_EQ(user.events, std::vector<std::string>{"ask 118 2 owner"});
    EXPECT_TRUE(exists(onC("src/a.txt")));

    user = RecordingUser();
    // No new select is needed, because the cancelled run left both marks in place.
    remove(0);
    // As with a copy, there is one idle before each entry and one after the last. The equals sign
    // stands where a copy shows its target path.
    EXPECT_EQ(user.events, (std::vector<std::string>{"ask 118 2 owner", "open 34 45 source-only", "idle",
                                                     "show c:\\src\\a.txt -> =", "idle",
                                                     "show c:\\src\\b.txt -> =", "idle", "close"}));
    EXPECT_FALSE(exists(onC("src/a.txt")));
    EXPECT_FALSE(exists(onC("src/b.txt")));

    // Delete confirmed: no count question; No skips one entry, All goes on without asking more.
    file("src/a.txt", 1);
    file("src/b.txt", 2);
    show(source, "c:\\src\\");
    select({"a.txt", "b.txt", "c.txt"});
    user = RecordingUser();
    // No belongs to a.txt. All is given at b.txt and covers b.txt and c.txt, so three entries
    // bring only two questions.
    user.answer({MESSAGE_NO, MESSAGE_ALL});
    remove(CONFIRM_DELETE);
    EXPECT_EQ(user.asked(), (std::vector<int>{MSG_DELETE_ENTRY, MSG_DELETE_ENTRY}));
    EXPECT_TRUE(exists(onC("src/a.txt")));
    EXPECT_FALSE(exists(onC("src/b.txt")));
    EXPECT_FALSE(exists(onC("src/c.txt")));
}

TEST_F(DeleteTest, DirectoriesAreRemovedWhenEmptyAndAFullOneFailsWith120) {
    show(source, "c:\\src\\");
    select({"empty", "full"});
    // The first OK accepts the count, the second acknowledges the notice for the full directory. A
    // selection of directories has its own question, 123, where files get 118.
    user.answer({MESSAGE_OK, MESSAGE_OK});
    remove(0);
    EXPECT_EQ(user.events.front(), "ask 123 2 owner");
    EXPECT_EQ(user.events[1], "open 34 44 source-only");
    EXPECT_EQ(user.asked(), (std::vector<int>{MSG_DELETE_DIRECTORIES, MSG_CANNOT_DELETE_DIRECTORY}));
    EXPECT_FALSE(exists(onC("src/empty")));
    EXPECT_TRUE(exists(onC("src/full/inner.txt")));
}

TEST_F(DeleteTest, AReadOnlyFileIsAskedAboutOnlyWhenThatIsConfirmed) {
    ASSERT_EQ(dosSetAttributes("c:\\src\\a.txt", FA_RDONLY), 0);
    ASSERT_EQ(dosSetAttributes("c:\\src\\b.txt", FA_RDONLY), 0);
    show(source, "c:\\src\\");
    cursorOn("a.txt");
    // The mark alone brings no question; only the confirmation bit does. Without it a read-only
    // file is deleted like any other.
    remove(0);
    EXPECT_FALSE(exists(onC("src/a.txt")));
    EXPECT_TRUE(user.events.empty());

    cursorOn("b.txt");
    user.answer({MESSAGE_NO});
    remove(CONFIRM_DELETE_READONLY);
    EXPECT_EQ(user.events, std::vector<std::string>{"ask 112 c:\\src\\b.txt owner"});
    EXPECT_EQ(attributes("c:\\src\\b.txt") & FA_RDONLY, FA_RDONLY) << "left as it was";
}

// Attributes set through a link's name reach the file it points to. A delete that cleared the
// read-only mark by that name would therefore change a.txt, which has to keep it.
TEST_F(DeleteTest, ALinkToAReadOnlyFileGoesAsALinkAndTheFileKeepsItsMark) {
    ASSERT_EQ(dosSetAttributes("c:\\src\\a.txt", FA_RDONLY), 0);
    ASSERT_EQ(::symlink("a.txt", onC("src/ro.lnk").c_str()), 0);
    show(source, "c:\\src\\");
    cursorOn("ro.lnk");
    remove(0);
    EXPECT_FALSE(fs::is_symlink(onC("src/ro.lnk")));
    EXPECT_TRUE(exists(onC("src/a.txt")));
    EXPECT_EQ(attributes("c:\\src\\a.txt") & FA_RDONLY, FA_RDONLY);
}

TEST_F(DeleteTest, AFileThatVanishedFailsWith119AndCancelThereEndsTheSelection) {
    show(source, "c:\\src\\");
    select({"a.txt", "b.txt"});
    // The file goes after it was selected, so the run still tries it and fails. The Cancel
    // scripted second answers that failure and keeps b.txt from being reached.
    fs::remove(onC("src/a.txt"));
    user.answer({MESSAGE_OK, MESSAGE_CANCEL});
    remove(0);
    EXPECT_EQ(user.asked(), (std::vector<int>{MSG_DELETE_FILES, MSG_CANNOT_DELETE_FILE}));
    EXPECT_TRUE(exists(onC("src/b.txt")));
}

// Reads the file back through the host at the moment before it is cut to length 0.
std::string seenBeforeTheCut;
// These are globals because the observer is a plain function and cannot capture the fixture. The
// folder has to be set before the observer is installed.
std::string hostFolderOfC;
void readBackBeforeTheCut(const char* path) {
    // Cuts the three characters of the drive and root, so c:\src\x becomes src\x, and the loop
    // below turns the backslashes round. This holds only for full paths on drive C.
    std::string host = hostFolderOfC + "/" + (std::string(path).substr(3));
    for (char& ch : host)
        if (ch == '\\') ch = '/';
    seenBeforeTheCut = testsupport::readTextFile(host);
}

TEST_F(DeleteTest, WipeFileOverwritesEveryByteWithZerosBeforeTheFileIsCutAndDeleted) {
    write(onC("src/secret.txt"), std::string(25000, 'S'));
    CopyBuffer buffer;
    ASSERT_TRUE(AllocCopyBuffer(buffer));
    hostFolderOfC = c_;
    SetWipeObserver(readBackBeforeTheCut);
    EXPECT_EQ(WipeFile("c:\\src\\secret.txt", buffer.data, buffer.size, "00000000.000"), 0);
    // The observer is taken out before the second WipeFile, which would otherwise overwrite what
    // was seen here.
    SetWipeObserver(nullptr);
    // The full length of 25000 counts as much as the zeros: it shows that the file was overwritten
    // in place and not yet cut when it was read back.
    EXPECT_EQ(seenBeforeTheCut, std::string(25000, '\0'));
    EXPECT_FALSE(exists(onC("src/secret.txt")));
    // Checks the neutral name as well, since a file renamed but not deleted would be left under
    // it.
    EXPECT_FALSE(exists(onC("src/00000000.000")));

    // A file of the neutral name exists: the wiped file goes under its own name, the other stays.
    write(onC("src/00000000.000"), "keep");
    write(onC("src/two.txt"), "gone");
    EXPECT_EQ(WipeFile("c:\\src\\two.txt", buffer.data, buffer.size, "00000000.000"), 0);
    EXPECT_FALSE(exists(onC("src/two.txt")));
    EXPECT_EQ(read(onC("src/00000000.000")), "keep");
    FreeCopyBuffer(buffer);
}

// Zeros written through either name would destroy content that is still reachable elsewhere:
// target.txt behind the symbolic link, other.txt beside the hard link. WipeFile reports the
// refusal with a result other than 0.
TEST_F(DeleteTest, WipeFileRefusesALinkAndAFileWithOtherNamesAndLeavesTheirContent) {
    write(onC("src/target.txt"), "precious");
    ASSERT_EQ(::symlink("target.txt", onC("src/link.txt").c_str()), 0);
    write(onC("src/hard.txt"), "shared");
    ASSERT_EQ(::link(onC("src/hard.txt").c_str(), onC("src/other.txt").c_str()), 0);
    CopyBuffer buffer;
    ASSERT_TRUE(AllocCopyBuffer(buffer));
    EXPECT_NE(WipeFile("c:\\src\\link.txt", buffer.data, buffer.size, "00000000.000"), 0);
    EXPECT_NE(WipeFile("c:\\src\\hard.txt", buffer.data, buffer.size, "00000000.000"), 0);
    FreeCopyBuffer(buffer);
    EXPECT_EQ(read(onC("src/target.txt")), "precious");
    EXPECT_EQ(read(onC("src/other.txt")), "shared");
    EXPECT_TRUE(exists(onC("src/link.txt")));
    EXPECT_TRUE(exists(onC("src/hard.txt")));
}

TEST_F(DeleteTest, WipeAsksForTheCountAndForEveryFileAndRefusesDirectories) {
    ASSERT_EQ(dosSetAttributes("c:\\src\\c.txt", FA_RDONLY), 0);
    show(source, "c:\\src\\");
    select({"a.txt", "b.txt", "c.txt"});
    // a: No; b: Yes; c (read-only, confirmed): All, then Yes.
    user.answer({MESSAGE_OK, MESSAGE_NO, MESSAGE_YES, MESSAGE_ALL, MESSAGE_YES});
    EXPECT_EQ(wipe(CONFIRM_DELETE_READONLY), 2);
    // No opening or closing is recorded, so wiping runs without the progress window. For c.txt the
    // read-only question comes before the wipe question.
    EXPECT_EQ(user.events, (std::vector<std::string>{"ask 124 3 owner", "ask 125 c:\\src\\a.txt owner",
                                                     "ask 125 c:\\src\\b.txt owner", "ask 112 c:\\src\\c.txt owner",
                                                     "ask 125 c:\\src\\c.txt owner"}));
    EXPECT_TRUE(exists(onC("src/a.txt")));
    EXPECT_FALSE(exists(onC("src/b.txt")));
    EXPECT_FALSE(exists(onC("src/c.txt")));

    user = RecordingUser();
    show(source, "c:\\src\\");
    select({"empty"});
    EXPECT_EQ(wipe(), 0);
    // A selected directory is refused with 136 and no count question before it.
    EXPECT_EQ(user.events, std::vector<std::string>{"ask 136 - owner"});

    // The cursor on a directory: the count question names one file, and nothing is wiped.
    user = RecordingUser();
    show(source, "c:\\src\\");
    cursorOn("empty");
    EXPECT_EQ(wipe(), 0);
    // Here the count question is the only event: no wipe question and no 136 follow it, unlike the
    // selected directory above.
    EXPECT_EQ(user.events, std::vector<std::string>{"ask 124 1 owner"});
    EXPECT_TRUE(exists(onC("src/empty")));
}

}  // namespace
}  // namespace copytest
