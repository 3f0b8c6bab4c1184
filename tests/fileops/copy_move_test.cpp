// The copy and move engine on temporary drives, through a recording user side: what it works on,
// where the target text sends the files, the questions and their answers, and the faults.
#include <sys/stat.h>

#include "copy_fixture.h"
#include "core/message_service.h"
#include "core/operation_word.h"
#include "file_size_limit.h"
#include "fileops/progress_window.h"
#include "resources/string_ids.h"

namespace copytest {
namespace {

using testsupport::RecordingUser;

// Also checks the first step of every dialog-driven run: the target dialog opens with the other
// panel's directory as its text. Since no target is set here, the recording user confirms that
// proposal, which is why b.txt lands in c:\dst\.
TEST_F(CopyMoveTest, WithNothingSelectedTheCursorFileIsCopiedButNeverADirectoryOrTheParent) {
    file("src/a.txt", 3);
    file("src/b.txt", 4);
    folder("src/sub");
    folder("dst");
    showPanels("c:\\src\\", "c:\\dst\\");
    cursorOn("b.txt");
    EXPECT_EQ(run(CMD_COPY), 1);
    EXPECT_EQ(read(onC("dst/b.txt")), "xxxx");
    EXPECT_FALSE(exists(onC("dst/a.txt")));
    EXPECT_EQ(user.events.front(), "target 32 c:\\dst\\");

    // Both names must end the run before the target dialog, so the event list stays empty, not
    // merely free of questions. front() in the failure text is evaluated only when the expectation
    // fails, that is, when the list has an entry to show.
    for (const char* name : {"sub", ".."}) {
        user.events.clear();
        cursorOn(name);
        EXPECT_EQ(run(CMD_COPY), 0) << name;
        EXPECT_TRUE(user.events.empty()) << name << ": " << user.events.front();
    }
    // Selected directories are the tree operations' business.
    select({"sub"});
    EXPECT_EQ(run(CMD_RENAME), 0);
    EXPECT_TRUE(user.events.empty());
    EXPECT_TRUE(fs::is_directory(onC("src/sub")));
}

TEST_F(CopyMoveTest, SelectedFilesAreCopiedInListOrderAndDeselectedOneByOne) {
    file("src/a.txt", 1);
    file("src/b.txt", 2);
    file("src/c.txt", 3);
    folder("dst");
    showPanels("c:\\src\\", "c:\\dst\\");
    select({"a.txt", "c.txt"});
    EXPECT_EQ(run(CMD_COPY), 1);
    // The exact order matters: one idle comes before each file and one more after the last, so two
    // files give three idles. Other tests rely on this when they pick a fixed event index or
    // cancel at a given idle. b.txt never appears because it is not selected.
    EXPECT_EQ(user.events, (std::vector<std::string>{"target 32 c:\\dst\\", "open 32 0 source-and-target", "idle",
                                                     "show c:\\src\\a.txt -> c:\\dst\\a.txt", "idle",
                                                     "show c:\\src\\c.txt -> c:\\dst\\c.txt", "idle", "close"}));
    EXPECT_EQ(read(onC("dst/c.txt")), "xxx");
    EXPECT_FALSE(exists(onC("dst/b.txt")));
    EXPECT_TRUE(selected().empty());
    // The panel keeps a count beside the marks on its entries, and both have to reach zero
    // together.
    EXPECT_EQ(source.selectedCount, 0);
    // The copy is marked for the backup, the source stays as it was.
    EXPECT_TRUE(attributes("c:\\dst\\a.txt") & FA_ARCH);
    EXPECT_EQ(read(onC("src/a.txt")), "x");
}

// Each case runs with its own panels, selection and user, and passes only if the expected files
// exist and no question came up. The text is resolved against the source directory and its drive,
// so a path without a drive letter goes to C.
TEST_F(CopyMoveTest, TheTargetTextNamesADirectoryANewNameOrATemplate) {
    file("src/a.txt", 1);
    file("src/b.doc", 2);
    folder("dst");
    struct Case {
        const char* text;
        std::vector<const char*> selection;
        std::vector<std::string> made;  // host paths on C
    } const cases[] = {
        {"c:\\dst", {"a.txt", "b.doc"}, {"dst/a.txt", "dst/b.doc"}},
        {"c:\\dst\\", {"a.txt"}, {"dst/a.txt"}},
        // One file, a name that does not exist: the new name.
        {"c:\\dst\\new.txt", {"a.txt"}, {"dst/new.txt"}},
        {"\\dst\\*.bak", {"a.txt", "b.doc"}, {"dst/a.bak", "dst/b.bak"}},
        // Relative to the source directory, which is current.
        {"..\\dst\\x*.*", {"b.doc"}, {"dst/x.doc"}},
        // A single file into directories that do not exist yet: made without a question.
        {"c:\\new\\deep\\one.txt", {"a.txt"}, {"new/deep/one.txt"}},
    };
    for (const Case& k : cases) {
        // A target left by the case before would bring up the file-exists question: a.txt is made
        // by the first case and again by the second. It could also make a check for existence pass
        // without a copy.
        fs::remove_all(onC("dst"));
        fs::remove_all(onC("new"));
        folder("dst");
        showPanels("c:\\src\\", "c:\\dst\\");
        // Marks from separate calls add up, so the first case enters the run with both files
        // selected.
        for (const char* name : k.selection) select({name});
        user = RecordingUser();
        user.confirmTarget(k.text);
        EXPECT_EQ(run(CMD_COPY), 1) << k.text;
        for (const std::string& made : k.made) EXPECT_TRUE(exists(onC(made))) << k.text << ": " << made;
        EXPECT_EQ(user.asked(), std::vector<int>{}) << k.text;
    }
}

// The answer to the create question decides the path taken: Yes makes the directory and copies, No
// ends in the invalid-path notice. An existing file as the target of two sources ends there too,
// and a drive that is not present gets that notice at once.
TEST_F(CopyMoveTest, SeveralFilesToAMissingNameAskToCreateItAndNeverGoOntoOneFile) {
    file("src/a.txt", 1);
    file("src/b.txt", 2);
    file("dst/one.txt", 5);
    struct Case {
        const char* text;
        int answer;
        std::vector<int> asked;
        bool copied;
    } const cases[] = {
        {"c:\\dst\\more", MESSAGE_YES, {MSG_CREATE_DIRECTORY_QUERY}, true},
        {"c:\\dst\\less", MESSAGE_NO, {MSG_CREATE_DIRECTORY_QUERY, MSG_INVALID_PATH}, false},
        {"c:\\dst\\one.txt", MESSAGE_OK, {MSG_MULTIPLE_TO_ONE, MSG_INVALID_PATH}, false},
        {"q:\\dst\\", MESSAGE_OK, {MSG_INVALID_PATH}, false},
    };
    for (const Case& k : cases) {
        showPanels("c:\\src\\", "c:\\dst\\");
        select({"a.txt", "b.txt"});
        user = RecordingUser();
        user.confirmTarget(k.text);
        // Only the first question gets a scripted answer. Where a second one follows, as after No,
        // the recording user replies by itself.
        user.answer({k.answer});
        EXPECT_EQ(run(CMD_COPY), k.copied ? 1 : 0) << k.text;
        EXPECT_EQ(user.asked(), k.asked) << k.text;
        // Entry 0 is the target dialog, so entry 1 is the first question, asked before any
        // progress window opens. The create question carries the typed text, the others carry a
        // dash. In these lists the word owner marks questions asked while no progress window is
        // open.
        EXPECT_EQ(user.events[1], std::string("ask ") + std::to_string(k.asked[0]) + " " +
                                      (k.asked[0] == MSG_CREATE_DIRECTORY_QUERY ? k.text : "-") + " owner")
            << k.text;
    }
    EXPECT_EQ(read(onC("dst/more/b.txt")), "xx");
    EXPECT_FALSE(exists(onC("dst/less")));
    EXPECT_EQ(read(onC("dst/one.txt")), "xxxxx");
}

TEST_F(CopyMoveTest, InItsOwnDirectoryATemplateMakesNewFilesAndTheSameNamesAreRefused) {
    file("src/a.txt", 1);
    file("src/b.txt", 2);
    showPanels("c:\\src\\", "c:\\src\\");
    select({"a.txt", "b.txt"});
    user.confirmTarget("*.bak");
    EXPECT_EQ(run(CMD_COPY), 1);
    EXPECT_EQ(read(onC("src/b.bak")), "xx");
    EXPECT_EQ(read(onC("src/b.txt")), "xx");

    // *.* onto the own directory: refused at once, before the progress window.
    for (const char* text : {"*.*", "c:\\src\\", "."}) {
        user = RecordingUser();
        select({"a.txt"});
        user.confirmTarget(text);
        EXPECT_EQ(run(CMD_COPY), 0) << text;
        // The question has to be the last event. Had the progress window been opened, a close
        // would follow it.
        EXPECT_EQ(user.events.back(), "ask 135 - owner") << text;
    }
    // A template that gives one file its own name: that file is refused, the next one goes on.
    user = RecordingUser();
    showPanels("c:\\src\\", "c:\\src\\");
    select({"a.txt", "b.txt"});
    // With a.* both sources map to a.txt: a.txt onto itself, which is refused, and b.txt onto the
    // existing a.txt, which brings the replace question. No leaves that one alone too, so nothing
    // is copied and the run returns 0.
    user.confirmTarget("a.*");
    user.answer({MESSAGE_OK, MESSAGE_NO});
    EXPECT_EQ(run(CMD_COPY), 0);
    EXPECT_EQ(user.asked(), (std::vector<int>{MSG_FILES_ONTO_THEMSELVES, MSG_FILE_EXISTS}));
    // One x is the old content; two would mean that b.txt had replaced it.
    EXPECT_EQ(read(onC("src/a.txt")), "x");
}

TEST_F(CopyMoveTest, AMoveWithinOneDriveRenamesAndAcrossDrivesCopiesKeepingDateAndTime) {
    file("src/a.txt", 7);
    file("src/b.txt", 2);
    folder("dst");
    drives.touch("src/a.txt", 1991, 12, 24, 17, 4);
    ASSERT_EQ(dosSetAttributes("c:\\src\\a.txt", FA_HIDDEN), 0);
    const auto before = stamp("c:\\src\\a.txt");
    struct stat original {};
    // The inode number is kept to tell a rename from a copy followed by a delete: only a rename
    // leaves the file with the same inode.
    ASSERT_EQ(::stat(onC("src/a.txt").c_str(), &original), 0);

    // Rename in place: one file, a new name, the source directory.
    showPanels("c:\\src\\", "c:\\src\\");
    select({"b.txt"});
    user.confirmTarget("c.txt");
    EXPECT_EQ(run(CMD_RENAME), 1);
    EXPECT_FALSE(exists(onC("src/b.txt")));
    EXPECT_EQ(read(onC("src/c.txt")), "xx");

    // Within the drive: the same file under the new path.
    showPanels("c:\\src\\", "c:\\dst\\");
    select({"a.txt"});
    user = RecordingUser();
    EXPECT_EQ(run(CMD_RENAME), 1);
    struct stat moved {};
    ASSERT_EQ(::stat(onC("dst/a.txt").c_str(), &moved), 0);
    EXPECT_EQ(moved.st_ino, original.st_ino);
    EXPECT_FALSE(exists(onC("src/a.txt")));

    // To drive D: a copy with the date and time and the attributes, no archive bit added; the
    // source is gone after it.
    showPanels("c:\\dst\\", "d:\\");
    select({"a.txt"});
    EXPECT_EQ(run(CMD_RENAME), 1);
    EXPECT_EQ(read(onD("a.txt")), "xxxxxxx");
    EXPECT_FALSE(exists(onC("dst/a.txt")));
    EXPECT_EQ(stamp("d:\\a.txt"), before);
    // Compared as a whole and not by mask, so an added archive bit would fail here. A plain copy
    // does get that bit, as the copy in list order shows.
    EXPECT_EQ(attributes("d:\\a.txt"), FA_HIDDEN);
}

TEST_F(CopyMoveTest, AllAnswersAQuestionForTheRestOfTheOperationOnly) {
    for (const char* name : {"a.txt", "b.txt", "c.txt"}) {
        file(std::string("src/") + name, 1);
        file(std::string("dst/") + name, 5);
    }
    showPanels("c:\\src\\", "c:\\dst\\");
    select({"a.txt", "b.txt", "c.txt"});
    // One answer serves three existing targets. If All did not carry over to b.txt and c.txt,
    // asked() would hold more than one number.
    user.answer({MESSAGE_ALL});
    EXPECT_EQ(run(CMD_COPY), 1);
    EXPECT_EQ(user.asked(), std::vector<int>{MSG_FILE_EXISTS});
    // Entries 0 to 3 are the target dialog, the opening, the first idle and the show for a.txt.
    // The question names the target file, not the source.
    EXPECT_EQ(user.events[4], "ask 116 c:\\dst\\a.txt");
    EXPECT_EQ(read(onC("dst/c.txt")), "x");

    // The next operation asks again; No skips that file, Cancel ends the operation.
    user = RecordingUser();
    showPanels("c:\\src\\", "c:\\dst\\");
    // The sources grow to two bytes while the targets hold one from the first run, so a file that
    // was replaced by mistake reads xx.
    file("src/a.txt", 2);
    file("src/b.txt", 2);
    select({"a.txt", "b.txt", "c.txt"});
    // No belongs to a.txt and Cancel to b.txt, so c.txt is never reached and only two questions
    // are recorded for three files.
    user.answer({MESSAGE_NO, MESSAGE_CANCEL});
    EXPECT_EQ(run(CMD_COPY), 0);
    EXPECT_EQ(user.asked(), (std::vector<int>{MSG_FILE_EXISTS, MSG_FILE_EXISTS}));
    EXPECT_EQ(read(onC("dst/a.txt")), "x");
    EXPECT_EQ(read(onC("dst/b.txt")), "x");
    // Skipped files and those behind the cancel keep their marks, and the next run starts from
    // this same selection without a new select.
    EXPECT_EQ(selected(), (std::vector<std::string>{"a.txt", "b.txt", "c.txt"}));
    // Without the confirmation nothing is asked.
    user = RecordingUser();
    EXPECT_EQ(run(CMD_COPY, 0), 1);
    EXPECT_TRUE(user.asked().empty());
    EXPECT_EQ(read(onC("dst/b.txt")), "xx");
}

TEST_F(CopyMoveTest, ReadOnlyTargetsAndSourcesAreAskedAboutAndKeepTheirAttributes) {
    file("src/a.txt", 1);
    file("dst/a.txt", 5);
    ASSERT_EQ(dosSetAttributes("c:\\dst\\a.txt", FA_RDONLY), 0);
    showPanels("c:\\src\\", "c:\\dst\\");
    select({"a.txt"});
    // The order is fixed: first whether to replace the file at all, then whether its read-only
    // mark may be overridden.
    user.answer({MESSAGE_YES, MESSAGE_YES});
    EXPECT_EQ(run(CMD_COPY, CONFIRM_REPLACE | CONFIRM_DELETE_READONLY), 1);
    EXPECT_EQ(user.asked(), (std::vector<int>{MSG_FILE_EXISTS, MSG_OVERWRITE_READONLY}));
    EXPECT_EQ(read(onC("dst/a.txt")), "x");
    // The replaced file's read-only mark does not pass to the copy; the archive bit is the only
    // one left.
    EXPECT_EQ(attributes("c:\\dst\\a.txt"), FA_ARCH);

    // A read-only source moved: asked (112); No leaves both files as they were.
    file("src/r.txt", 3);
    file("dst/r.txt", 4);
    ASSERT_EQ(dosSetAttributes("c:\\src\\r.txt", FA_RDONLY), 0);
    showPanels("c:\\src\\", "c:\\dst\\");
    select({"r.txt"});
    user = RecordingUser();
    // The replace question is already answered Yes when No comes for the read-only source, so the
    // target must not have been touched by then. Its four bytes prove it.
    user.answer({MESSAGE_YES, MESSAGE_NO});
    EXPECT_EQ(run(CMD_RENAME, CONFIRM_REPLACE | CONFIRM_DELETE_READONLY), 0);
    EXPECT_EQ(user.asked(), (std::vector<int>{MSG_FILE_EXISTS, MSG_DELETE_READONLY}));
    EXPECT_EQ(read(onC("dst/r.txt")), "xxxx");
    EXPECT_EQ(attributes("c:\\src\\r.txt"), FA_RDONLY);
    // Yes moves it, and it stays read-only where it went.
    user = RecordingUser();
    user.answer({MESSAGE_YES, MESSAGE_YES});
    // r.txt is still selected after the No, so the same move can simply be run again.
    EXPECT_EQ(run(CMD_RENAME, CONFIRM_REPLACE | CONFIRM_DELETE_READONLY), 1);
    EXPECT_EQ(read(onC("dst/r.txt")), "xxx");
    EXPECT_EQ(attributes("c:\\dst\\r.txt") & FA_RDONLY, FA_RDONLY);
    EXPECT_FALSE(exists(onC("src/r.txt")));
}

TEST_F(CopyMoveTest, CancelInTheProgressWindowStopsAfterTheCurrentFile) {
    for (const char* name : {"a.txt", "b.txt", "c.txt", "d.txt"}) file(std::string("src/") + name, 1);
    folder("dst");
    showPanels("c:\\src\\", "c:\\dst\\");
    select({"a.txt", "b.txt", "c.txt", "d.txt"});
    // The first idle comes before a.txt, the second before b.txt and the third before c.txt. Two
    // files are therefore finished, and the other two keep their marks and make up the count of 2.
    user.cancelAtIdle(3);
    EXPECT_EQ(run(CMD_COPY), 1);
    EXPECT_TRUE(exists(onC("dst/b.txt")));
    EXPECT_FALSE(exists(onC("dst/c.txt")));
    EXPECT_EQ(selected(), (std::vector<std::string>{"c.txt", "d.txt"}));
    EXPECT_EQ(source.selectedCount, 2);
    EXPECT_EQ(user.events.back(), "close");
}

TEST_F(CopyMoveTest, AFileThatFailsIsReportedAndTheNextOneGoesOn) {
    file("src/a.txt", 1);
    file("src/b.txt", 2);
    file("src/c.txt", 3);
    folder("dst");
    folder("dst/b.txt");  // a directory where the copy would go
    showPanels("c:\\src\\", "c:\\dst\\");
    select({"a.txt", "b.txt", "c.txt"});
    // This has to come after showPanels: the panel still lists a.txt and lets it be selected, and
    // the failure then appears only when the copy is tried.
    fs::remove(onC("src/a.txt"));  // gone since the panel read its directory
    EXPECT_EQ(run(CMD_COPY), 1);
    EXPECT_EQ(user.asked(), (std::vector<int>{MSG_CANNOT_COPY_FILE, MSG_CANNOT_COPY_FILE}));
    // A failure names the source path, while the replace question names the target.
    EXPECT_EQ(user.events[4], "ask 117 c:\\src\\a.txt");
    EXPECT_EQ(read(onC("dst/c.txt")), "xxx");
    EXPECT_EQ(selected(), (std::vector<std::string>{"a.txt", "b.txt"}));

    // Cancel after a failure ends the operation there.
    user = RecordingUser();
    showPanels("c:\\src\\", "c:\\dst\\");
    select({"b.txt", "c.txt"});
    user.answer({MESSAGE_CANCEL});
    // The first run made this copy, so it has to go before its absence can show that c.txt was
    // never reached.
    fs::remove(onC("dst/c.txt"));
    // The result is 1 although this run copies no file. A copy that was tried and failed is
    // reported differently from files refused by a question, which give 0, so 1 does not mean that
    // a file arrived.
    EXPECT_EQ(run(CMD_COPY), 1);
    EXPECT_FALSE(exists(onC("dst/c.txt")));
}

TEST_F(CopyMoveTest, ANameTheTargetCannotHoldFailsThatFileAndIsNeverCut) {
    file("src/a.txt", 1);
    // A directory 60 characters long: its path and a name go beyond what DOS keeps.
    const std::string deep = "d1234567/d1234567/d1234567/d1234567/d1234567/d1234567/d123";
    folder(deep);
    show(source, "c:\\src\\");
    show(target, "c:\\src\\");
    struct Case {
        const char* text;
    } const cases[] = {
        {"c:\\src\\toolongname.txt"},
        {"c:\\src\\*.text"},
        {"c:\\d1234567\\d1234567\\d1234567\\d1234567\\d1234567\\d1234567\\d123\\a12345678.txt"},
    };
    for (const Case& k : cases) {
        user = RecordingUser();
        select({"a.txt"});
        user.confirmTarget(k.text);
        run(CMD_COPY);
        EXPECT_EQ(user.asked(), std::vector<int>{MSG_CANNOT_COPY_FILE}) << k.text;
    }
    EXPECT_EQ(fs::directory_entry(onC("src")).exists(), true);
    size_t files = 0;
    // Counting every regular file on the drive also finds a copy made under a shortened name or in
    // another directory, which a check for the typed name would miss.
    for (const auto& e : fs::recursive_directory_iterator(c_)) files += e.is_regular_file();
    EXPECT_EQ(files, 1u) << "only a.txt";
}

// Both commands run in both directions, four runs in all. Opening the target for writing would
// empty the very file being read, and a move could then remove the only content, so the test for
// the same file has to come before either step.
TEST_F(CopyMoveTest, ASymbolicLinkIsNeverCopiedOntoTheFileItStandsFor) {
    file("src/a.txt", 6);
    folder("dst");
    fs::create_symlink("../src/a.txt", onC("dst/a.txt"));
    for (const WORD command : {CMD_COPY, CMD_RENAME}) {
        // The file onto its link, then the link onto its file.
        for (const auto& [from, to] : {std::pair{"c:\\src\\", "c:\\dst\\"}, std::pair{"c:\\dst\\", "c:\\src\\"}}) {
            user = RecordingUser();
            showPanels(from, to);
            select({"a.txt"});
            EXPECT_EQ(run(command), 0) << from;
            EXPECT_EQ(user.asked(), std::vector<int>{MSG_FILES_ONTO_THEMSELVES}) << from;
            EXPECT_EQ(read(onC("src/a.txt")), "xxxxxx") << from;
            EXPECT_TRUE(fs::is_symlink(onC("dst/a.txt"))) << from;
        }
    }
    // A hard link likewise.
    fs::remove(onC("dst/a.txt"));
    fs::create_hard_link(onC("src/a.txt"), onC("dst/a.txt"));
    user = RecordingUser();
    showPanels("c:\\src\\", "c:\\dst\\");
    select({"a.txt"});
    EXPECT_EQ(run(CMD_COPY), 0);
    EXPECT_EQ(read(onC("dst/a.txt")), "xxxxxx");
}

TEST_F(CopyMoveTest, AFullDiskFailsTheCopyAndLeavesNoPartOfTheTarget) {
    file("src/a.txt", 100);
    file("src/big.dat", 50000);
    file("src/c.txt", 200);
    showPanels("c:\\src\\", "d:\\");
    for (const WORD command : {CMD_COPY, CMD_RENAME}) {
        select({"a.txt", "big.dat", "c.txt"});
        // The size limit plays the full disk: big.dat with 50000 bytes goes beyond 20000, while
        // the files of 100 and 200 bytes fit. The callback hands back a single int, so the list of
        // questions is reduced to 1 for as expected and 2 for anything else.
        const int asked = testsupport::runWithFileSizeLimit(20000, [&] {
            run(command);
            const std::vector<int> numbers = user.asked();
            return numbers == std::vector<int>{MSG_CANNOT_COPY_FILE} ? 1 : 2;
        });
        EXPECT_EQ(asked, 1) << command << ": only big.dat failed, with 117";
        EXPECT_FALSE(exists(onD("big.dat"))) << command;
        // This matters most for the move, where the source may be deleted only after its copy is
        // complete.
        EXPECT_EQ(fs::file_size(onC("src/big.dat")), 50000u) << command << ": the source is whole";
        EXPECT_TRUE(exists(onD("c.txt"))) << command;
        // Copies left on D would bring up the replace question in the next round and break the
        // check for a single failure. The sources are written again because a move takes them
        // away.
        fs::remove(onD("a.txt"));
        fs::remove(onD("c.txt"));
        file("src/a.txt", 100);
        file("src/c.txt", 200);
        showPanels("c:\\src\\", "d:\\");
    }
}

TEST_F(CopyMoveTest, WithoutACopyBufferNothingIsCopied) {
    file("src/a.txt", 1);
    folder("dst");
    showPanels("c:\\src\\", "c:\\dst\\");
    select({"a.txt"});
    SetAllocationFailure(1, 10);
    // The flag is combined with the command and skips the target dialog, so the target is the
    // other panel's directory and no target event is recorded.
    EXPECT_EQ(run(CMD_COPY | OPERATION_NO_TARGET_DIALOG), 0);
    // The window opens before the buffer is requested, so the failing path has to close it again.
    // No idle or show appears because no file is begun.
    EXPECT_EQ(user.events, (std::vector<std::string>{"open 32 0 source-and-target", "ask 1 -", "close"}));
    EXPECT_FALSE(exists(onC("dst/a.txt")));
    EXPECT_EQ(selected(), std::vector<std::string>{"a.txt"});
}

TEST_F(CopyMoveTest, ACancelledTargetDialogEndsTheOperationBeforeItBegins) {
    file("src/a.txt", 1);
    folder("dst");
    showPanels("c:\\src\\", "c:\\dst\\");
    select({"a.txt"});
    user.cancelTarget();
    EXPECT_EQ(run(CMD_RENAME), 0);
    // A single event shows that neither the progress window nor a question followed. The rename
    // dialog is recorded with 33, the copy dialog with 32.
    EXPECT_EQ(user.events, std::vector<std::string>{"target 33 c:\\dst\\"});
    EXPECT_TRUE(exists(onC("src/a.txt")));
}

}  // namespace
}  // namespace copytest
