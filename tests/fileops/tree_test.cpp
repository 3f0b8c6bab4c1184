// The tree operations on temporary drives, through a recording user side: copy and move of
// selected directories and of the panel's own directory, templates, the questions and their
// scope, the target rules, the tree delete, and the faults that must lose nothing.
#include <unistd.h>

#include "copy_fixture.h"
#include "core/message_service.h"
#include "core/operation_word.h"
#include "file_size_limit.h"
#include "fileops/copy_move_tree.h"
#include "fileops/delete_tree.h"
#include "resources/string_ids.h"

namespace copytest {
namespace {

using testsupport::RecordingUser;

// Runs tree copy, move and delete on a small source tree and compares the disk and the recorded
// questions afterwards. A test points the panels at directories, selects entries, and scripts the
// target text and the answers; tree() and deleteTrees() then run the operation with that state. An
// empty selection means the panel's own directory for copy and move. The selection and the
// recorder carry over between runs, so a second run in a test shows the panel again and starts
// with a new RecordingUser.
class TreeTest : public CopyMoveTest {
protected:
    void SetUp() override {
        CopyMoveTest::SetUp();
        file("src/one/a.txt", 1);
        file("src/one/b.doc", 2);
        file("src/one/deep/c.txt", 3);
        file("src/two/d.txt", 4);
        folder("src/two/empty");
        file("src/top.txt", 5);
    }
    // By default only replacing a file is asked about; a test that needs other questions passes
    // its own bits.
    int tree(WORD command, ConfirmBits confirmations = CONFIRM_REPLACE) {
        return CopyMoveTreeWith(user, source, target, command, confirmations);
    }
    int deleteTrees(ConfirmBits confirmations) { return DeleteTreesWith(user, source, confirmations); }
    // Every file and directory below a host folder, relative to it, in order.
    static std::vector<std::string> contents(const std::string& folder) {
        std::vector<std::string> out;
        for (const auto& e : fs::recursive_directory_iterator(folder))
            out.push_back(fs::relative(e.path(), folder).string() + (e.is_directory() ? "/" : ""));
        // The order of a directory iteration is not specified, so the list is sorted before it is
        // compared. Directories carry a slash, which makes empty ones visible too.
        std::sort(out.begin(), out.end());
        return out;
    }
};

TEST_F(TreeTest, CopyTreeOfSelectedDirectoriesMakesEachInTheTargetWithHiddenAndSystemFiles) {
    // A plain directory search leaves out hidden and system files, so a copy that forgot to ask
    // for them would lose these two.
    ASSERT_EQ(dosSetAttributes("c:\\src\\one\\a.txt", FA_HIDDEN), 0);
    ASSERT_EQ(dosSetAttributes("c:\\src\\two\\d.txt", FA_SYSTEM), 0);
    drives.touch("src/one/deep/c.txt", 1991, 12, 24, 17, 4);
    const auto stamped = stamp("c:\\src\\one\\deep\\c.txt");
    showPanels("c:\\src\\", "d:\\");
    select({"one", "two"});
    user.confirmTarget("d:\\backup");
    EXPECT_EQ(tree(CMD_COPY_TREE), TREE_COPIED);
    // The event holds the command and the proposal, which is the target panel's directory.
    EXPECT_EQ(user.events.front(), "target 35 d:\\");
    EXPECT_EQ(user.events[1], "open 35 0 source-and-target");
    EXPECT_EQ(contents(onD("backup")), (std::vector<std::string>{"one/", "one/a.txt", "one/b.doc", "one/deep/",
                                                                 "one/deep/c.txt", "two/", "two/d.txt", "two/empty/"}));
    // The source had the hidden attribute alone; the copy keeps it and gains the archive
    // attribute, as a newly written file does.
    EXPECT_EQ(attributes("d:\\backup\\one\\a.txt"), FA_HIDDEN | FA_ARCH);
    EXPECT_EQ(attributes("d:\\backup\\two\\d.txt"), FA_SYSTEM | FA_ARCH);
    EXPECT_EQ(stamp("d:\\backup\\one\\deep\\c.txt"), stamped);
    EXPECT_EQ(read(onC("src/one/deep/c.txt")), "xxx");
    EXPECT_TRUE(user.asked().empty());
}

TEST_F(TreeTest, TheCurrentDirectoryGoesIntoTheTargetItselfAndATemplateStillMakesEveryDirectory) {
    showPanels("c:\\src\\", "d:\\");
    user.confirmTarget("d:\\only\\*.txt");
    EXPECT_EQ(tree(CMD_COPY_TREE), TREE_COPIED);
    // The command passed is the same as for selected directories, but with nothing selected the
    // dialog is opened with 46, not 35.
    EXPECT_EQ(user.events.front(), "target 46 d:\\");
    // There is no src level: the content goes straight into the target. The file b.doc does not
    // match and is missing, while two/empty is made although it holds no file.
    EXPECT_EQ(contents(onD("only")), (std::vector<std::string>{"one/", "one/a.txt", "one/deep/", "one/deep/c.txt",
                                                               "top.txt", "two/", "two/d.txt", "two/empty/"}));
    // A move with the template moves the .txt files and leaves every source directory.
    user = RecordingUser();
    user.confirmTarget("d:\\moved\\*.txt");
    EXPECT_EQ(tree(CMD_MOVE_TREE), TREE_MOVED);
    EXPECT_EQ(user.events.front(), "target 47 d:\\");
    // Here b.doc stays behind, and so do directories the move has emptied, such as one/deep.
    EXPECT_EQ(contents(onC("src")), (std::vector<std::string>{"one/", "one/b.doc", "one/deep/", "two/", "two/empty/"}));
    EXPECT_TRUE(exists(onD("moved/one/deep/c.txt")));
}

TEST_F(TreeTest, MoveTreeWithAllFilesRemovesTheEmptiedSourcesButKeepsThePanelsOwnDirectory) {
    // A hidden directory must be found by the search as well, or the source could not be emptied
    // and removed.
    ASSERT_EQ(dosSetAttributes("c:\\src\\one\\deep", FA_HIDDEN), 0);
    showPanels("c:\\src\\", "c:\\dst\\");
    select({"one"});
    user.confirmTarget("c:\\dst\\");
    EXPECT_EQ(tree(CMD_MOVE_TREE), TREE_MOVED);
    EXPECT_FALSE(exists(onC("src/one")));
    EXPECT_EQ(contents(onC("dst")),
              (std::vector<std::string>{"one/", "one/a.txt", "one/b.doc", "one/deep/", "one/deep/c.txt"}));
    EXPECT_EQ(attributes("c:\\dst\\one\\deep"), FA_DIREC | FA_HIDDEN) << "the directory keeps its attributes";

    // Nothing selected, across drives: the panel's directory is emptied and kept.
    show(source, "c:\\src\\");
    user = RecordingUser();
    user.confirmTarget("d:\\");
    EXPECT_EQ(tree(CMD_MOVE_TREE), TREE_MOVED);
    // Listing a missing folder would throw, so this also shows that src itself still exists.
    EXPECT_TRUE(contents(onC("src")).empty());
    EXPECT_EQ(contents(onD("")), (std::vector<std::string>{"top.txt", "two/", "two/d.txt", "two/empty/"}));
}

TEST_F(TreeTest, ATargetInsideTheTreeIsRefusedAlsoThroughAnotherDriveOnTheSameFolder) {
    drives.mapFolder('e', c_);
    struct Case {
        std::vector<const char*> selection;
        const char* text;
    } const cases[] = {
        {{}, "c:\\src\\"},                 // the panel's own directory
        {{}, "c:\\src\\two\\new"},         // inside the panel's own directory
        {{"one"}, "c:\\src\\one\\deep"},   // inside the selected directory
        {{"one"}, "e:\\src\\one\\inner"},  // the same, through drive E
        {{}, "e:\\src\\"},                 // the own directory through drive E
    };
    for (const Case& k : cases) {
        show(source, "c:\\src\\");
        show(target, "d:\\");
        for (const char* name : k.selection) select({name});
        user = RecordingUser();
        user.confirmTarget(k.text);
        tree(CMD_COPY_TREE);
        // The refusal is the only question, so no file was reached.
        EXPECT_EQ(user.asked(), std::vector<int>{MSG_SUBTREE_ONTO_ITSELF}) << k.text;
    }
    EXPECT_FALSE(exists(onC("src/one/deep/one")));
    EXPECT_FALSE(exists(onC("src/one/inner/one")));
    // The target is resolved (and made) before it is compared: "new" is made, and stays empty.
    EXPECT_EQ(contents(onC("src/two")), (std::vector<std::string>{"d.txt", "empty/", "new/"}));
}

TEST_F(TreeTest, ATargetDirectoryLongerThanFiftyCharactersStopsTheTreeWith121) {
    // Counted as 3 for "d:\", 4 times 9 for the long names with their backslashes, and 3 for eee.
    const std::string deep = "d:\\aaaaaaaa\\bbbbbbbb\\cccccccc\\dddddddd\\eee";  // 42 characters
    folder("src/one/deep");
    showPanels("c:\\src\\", "d:\\");
    select({"one"});
    user.confirmTarget(deep);
    tree(CMD_COPY_TREE);
    // d:\...\eee\one is 46 characters and is made; ...\one\deep is 51 and stops the tree.
    EXPECT_EQ(user.asked(), std::vector<int>{MSG_CANNOT_CREATE_DIRECTORY});
    EXPECT_EQ(user.events[user.events.size() - 2], "ask 121 " + deep + "\\one\\deep\\ owner");
    // The files of "one" are copied before its subdirectory is tried, so they remain in the target
    // when the tree stops.
    EXPECT_TRUE(exists(onD("aaaaaaaa/bbbbbbbb/cccccccc/dddddddd/eee/one/b.doc")));

    // A move within the drive, which could rename the whole directory, keeps to the rule too.
    std::string onSameDrive = deep;
    // Same path on drive C, so that source and target share a drive.
    onSameDrive[0] = 'c';
    show(source, "c:\\src\\");
    select({"one"});
    user = RecordingUser();
    user.confirmTarget(onSameDrive);
    tree(CMD_MOVE_TREE);
    EXPECT_EQ(user.asked(), std::vector<int>{MSG_CANNOT_CREATE_DIRECTORY});
    EXPECT_TRUE(exists(onC("aaaaaaaa/bbbbbbbb/cccccccc/dddddddd/eee/one/b.doc")));
    // The move stops at deep just like the copy, and a file may leave the source only when it has
    // arrived.
    EXPECT_EQ(read(onC("src/one/deep/c.txt")), "xxx") << "what was not moved stays";
}

TEST_F(TreeTest, AllHoldsForTheRestOfACopyButOnlyForOneDirectoryOfAMove) {
    // Adding 4 skips "one/", so one/deep/c.txt becomes dst/one/deep/c.txt. The files in the way
    // have 9 bytes, which tells them from the sources of 1 to 3 bytes.
    for (const char* name : {"one/a.txt", "one/b.doc", "one/deep/c.txt"}) file(std::string("dst/one/") + (name + 4), 9);
    showPanels("c:\\src\\", "c:\\dst\\");
    select({"one"});
    // A single All has to serve for all three files, the one in the subdirectory included.
    user.answer({MESSAGE_ALL});
    tree(CMD_COPY_TREE);
    EXPECT_EQ(user.asked(), std::vector<int>{MSG_FILE_EXISTS});
    EXPECT_EQ(read(onC("dst/one/deep/c.txt")), "xxx");

    // The copy has replaced these files, so they are written again with 9 bytes for the move.
    for (const char* name : {"one/a.txt", "one/b.doc", "one/deep/c.txt"}) file(std::string("dst/one/") + (name + 4), 9);
    show(source, "c:\\src\\");
    select({"one"});
    user = RecordingUser();
    // All covers a.txt and b.doc in "one"; the second answer is for c.txt in deep, where the
    // question starts afresh.
    user.answer({MESSAGE_ALL, MESSAGE_YES});
    tree(CMD_MOVE_TREE);
    EXPECT_EQ(user.asked(), (std::vector<int>{MSG_FILE_EXISTS, MSG_FILE_EXISTS})) << "asked again in deep";
    EXPECT_EQ(read(onC("dst/one/deep/c.txt")), "xxx");
    EXPECT_FALSE(exists(onC("src/one")));
}

TEST_F(TreeTest, TreeDeleteAsksDeepestFirstAndNoEndsEverything) {
    showPanels("c:\\src\\", "c:\\src\\");
    select({"one", "two"});
    // The answers go to the count of two directories, then to one\deep, then to "one".
    user.answer({MESSAGE_OK, MESSAGE_YES, MESSAGE_NO});
    EXPECT_EQ(deleteTrees(CONFIRM_DIRECTORY_DELETE), 0);
    EXPECT_EQ(user.events[0], "ask 128 2 owner");
    std::vector<std::string> asked;
    for (const std::string& e : user.events)
        if (e.rfind("ask 129", 0) == 0) asked.push_back(e);
    EXPECT_EQ(asked, (std::vector<std::string>{"ask 129 c:\\src\\one\\deep\\", "ask 129 c:\\src\\one\\"}));
    EXPECT_FALSE(exists(onC("src/one/deep")));
    // A directory is asked about before its own files are deleted, so No keeps a.txt. It also ends
    // the run: "two" is not asked about at all.
    EXPECT_TRUE(exists(onC("src/one/a.txt")));
    EXPECT_TRUE(exists(onC("src/two/d.txt")));

    // Without the switch only the count is asked; files selected, or nothing: nothing happens.
    show(source, "c:\\src\\");
    select({"one", "two"});
    user = RecordingUser();
    // No answer is scripted here, and the recorder's own reply lets the delete go on.
    EXPECT_EQ(deleteTrees(0), 1);
    EXPECT_EQ(user.asked(), std::vector<int>{MSG_DELETE_TREES});
    EXPECT_EQ(contents(onC("src")), std::vector<std::string>{"top.txt"});
    show(source, "c:\\src\\");
    select({"top.txt"});
    user = RecordingUser();
    // A selected file is not a tree: the call returns 0 without even asking for the count.
    EXPECT_EQ(deleteTrees(0), 0);
    EXPECT_TRUE(user.events.empty());
}

TEST_F(TreeTest, TreeDeleteRemovesReadOnlyHiddenAndSystemFiles) {
    // DOS refuses to delete a read-only file, so its attributes have to be changed first; hidden
    // and system files must be found by the search to begin with.
    ASSERT_EQ(dosSetAttributes("c:\\src\\one\\a.txt", FA_RDONLY), 0);
    ASSERT_EQ(dosSetAttributes("c:\\src\\one\\b.doc", FA_HIDDEN | FA_SYSTEM), 0);
    ASSERT_EQ(dosSetAttributes("c:\\src\\one\\deep\\c.txt", FA_RDONLY | FA_HIDDEN | FA_ARCH), 0);
    show(source, "c:\\src\\");
    select({"one"});
    EXPECT_EQ(deleteTrees(0), 1);
    EXPECT_FALSE(exists(onC("src/one")));
    // The count is the only question: with no bits set, read-only files are deleted without one of
    // their own.
    EXPECT_EQ(user.asked(), std::vector<int>{MSG_DELETE_TREES});
}

TEST_F(TreeTest, TreeDeleteRemovesALinkAsALinkAndLeavesWhatItPointsTo) {
    // This folder lies outside the drives. A delete that followed a link would empty it.
    const std::string outside = makeFolder();
    write(outside + "/keep.txt", "outside");
    write(onC("inside.txt"), "inside");
    // A read-only target inside the drive keeps its mark: the link's removal does not lift it.
    ASSERT_EQ(::chmod(onC("inside.txt").c_str(), 0444), 0);
    ASSERT_EQ(::symlink((outside + "/keep.txt").c_str(), onC("src/one/out.lnk").c_str()), 0);
    // A link to a directory is the hardest case: it looks like a subdirectory, and walking into it
    // would delete keep.txt.
    ASSERT_EQ(::symlink(outside.c_str(), onC("src/one/dir.lnk").c_str()), 0);
    // A relative link is resolved from the folder that holds it: three levels up from src/one/deep
    // is the root of C.
    ASSERT_EQ(::symlink("../../../inside.txt", onC("src/one/deep/in.lnk").c_str()), 0);
    show(source, "c:\\src\\");
    select({"one"});
    EXPECT_EQ(deleteTrees(0), 1);
    EXPECT_FALSE(exists(onC("src/one")));
    EXPECT_EQ(read(outside + "/keep.txt"), "outside");
    EXPECT_EQ(read(onC("inside.txt")), "inside");
    struct stat st {};
    ASSERT_EQ(::stat(onC("inside.txt").c_str(), &st), 0);
    // The owner's write permission must still be off. Clearing read-only through the link would
    // have changed the file it points to.
    EXPECT_EQ(st.st_mode & S_IWUSR, 0u);
}

TEST_F(TreeTest, ACopyOntoAFullDiskStopsWithAMessageAndEverySourceStaysWhole) {
    // Three times the limit of 20000, while the other files stay far below it, so big.dat is the
    // only copy that can fail.
    file("src/one/big.dat", 60000);
    showPanels("c:\\src\\", "d:\\");
    select({"one"});
    // Used at the first message, so the tree stops at big.dat.
    user.answer({MESSAGE_CANCEL});
    // The callback has to return an int, so the comparison is turned into 1 for the expected
    // question and 2 for anything else.
    const int asked = testsupport::runWithFileSizeLimit(20000, [&] {
        tree(CMD_COPY_TREE);
        return user.asked() == std::vector<int>{MSG_CANNOT_COPY_FILE} ? 1 : 2;
    });
    EXPECT_EQ(asked, 1) << "117 at big.dat, then Cancel";
    // The part that did fit must not be left behind as if it were the file.
    EXPECT_FALSE(exists(onD("one/big.dat")));
    EXPECT_EQ(fs::file_size(onC("src/one/big.dat")), 60000u);
    EXPECT_EQ(read(onC("src/one/deep/c.txt")), "xxx");

    // A move across drives that fails midway leaves every file that was not completely copied.
    fs::remove_all(onD("one"));
    show(source, "c:\\src\\");
    select({"one"});
    // No Cancel is scripted this time, so the run does not depend on a stop at the first failure.
    user = RecordingUser();
    const int moved = testsupport::runWithFileSizeLimit(20000, [&] {
        tree(CMD_MOVE_TREE);
        return 0;
    });
    EXPECT_EQ(moved, 0);
    EXPECT_EQ(fs::file_size(onC("src/one/big.dat")), 60000u);
    EXPECT_FALSE(exists(onD("one/big.dat")));
    // Each small file must exist on exactly one side: on both it would not have been moved, on
    // neither it would be lost. The check does not depend on how far the move came.
    for (const char* name : {"a.txt", "b.doc", "deep/c.txt"})
        EXPECT_NE(exists(onC(std::string("src/one/") + name)), exists(onD(std::string("one/") + name))) << name;
}

}  // namespace
}  // namespace copytest
