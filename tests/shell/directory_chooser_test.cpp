// The directory chooser and the directory shortcuts in the running program: walking the tree,
// the shortcut buttons and what they write to section DSC, OK and Cancel, and the Change-fast
// popup built from what the chooser left.
#include <sys/wait.h>

#include <cstdio>

#include "core/shortcuts.h"
#include "platform/dos.h"
#include "recording_messages.h"
#include "resources/command_ids.h"
#include "resources/dialogs.h"
#include "resources/menu.h"
#include "resources/string_ids.h"
#include "running_program.h"

namespace shelltest {
namespace {

namespace fs = std::filesystem;

using testsupport::DumpedPanel;
using Lines = std::vector<std::string>;

// Drives the chooser dialog with scripted keys and compares three results: what its controls show,
// what section DSC of c:\zan.ini holds, and what the Change-fast popup lists. A test writes its
// settings first, then calls start(), registers named checks and passes a script to run(). A
// "check" step calls the matching lambda while the dialog is still open, so control contents are
// captured there. The file, the popup and the current directory are mostly read after run()
// returns, when later steps of the script have already taken effect.
class Chooser : public RunningProgram {
protected:
    void SetUp() override {
        RunningProgram::SetUp();
        // SHORTDIR has to name the same file that shortcuts() writes and that keys() and dsc()
        // read, otherwise the tests would look at a different section DSC from the program's.
        writeFile("win.ini", "[ZO Zod 3]\nSHORTDIR=c:\\zan.ini\nOPTIONS=136\n");
        drives.folder("dos/util");
        drives.folder("work");
        d = drives.map('d');
        fs::create_directories(d + "/data");
    }
    // The private file with these shortcuts ("name=path" lines).
    void shortcuts(const std::string& lines) { writeFile("c/zan.ini", "[DSC]\n" + lines); }

    // Check steps that select a line of a list of the chooser, and one that notes what the
    // chooser shows.
    void selecting(const std::string& name, int list, const std::string& line) {
        // The list and the line are captured by value because the lambda runs later, inside run().
        // LB_SELECTSTRING with -1 searches from the top and matches a prefix, so "gone" finds a
        // line that goes on with padding, a tab and the path.
        checks[name] = [list, line] {
            SendDlgItemMessage(GetActiveWindow(), list, LB_SELECTSTRING, WPARAM(-1),
                               reinterpret_cast<LPARAM>(line.c_str()));
        };
    }
    // One snapshot of the chooser. It holds copies, so a test can compare them after the dialog
    // has closed; a selection still at -1 means that no line was selected or that the check never
    // ran.
    struct Seen {
        std::string current;
        Lines lines;
        int selected = -1;
        std::string name;
    };
    void noting(const std::string& name, Seen& seen) {
        // The snapshot is captured by reference, so it must outlive the run() that performs the
        // check. Running the same check again overwrites it.
        checks[name] = [&seen] {
            seen.current = control(CHOOSER_CURRENT)["text"];
            seen.lines = listLines(CHOOSER_SHORTCUTS);
            seen.selected = listSelection(CHOOSER_SHORTCUTS);
            seen.name = control(CHOOSER_NAME)["text"];
        };
    }
    // The keys of section DSC, in the order of the file.
    static Lines keys() {
        // With a null key name the call returns all the keys of the section, each ended by a zero
        // and the list by one more. The loop steps from name to name and stops at the empty one,
        // so a missing section gives no lines.
        char list[1024];
        GetPrivateProfileString("DSC", nullptr, "", list, sizeof list, "c:\\zan.ini");
        Lines out;
        for (const char* k = list; *k; k += std::strlen(k) + 1) out.emplace_back(k);
        return out;
    }
    // A key that is absent comes back as "(none)", which the tests use to prove that a shortcut
    // was deleted or renamed.
    static std::string dsc(const char* name) { return privateValue("DSC", name); }
    // The items of the Change-fast popup, none when it is absent; it is always the File popup's
    // third item.
    static Lines changeFast() {
        // A null entry means that no popup exists. The same position in the File menu must then
        // hold the plain change-directory command, so the items below it do not shift.
        const HMENU popup = app.popupTable[POPUP_CHANGE_FAST];
        if (!popup) {
            EXPECT_EQ(GetMenuItemID(app.popupTable[POPUP_FILE], FILE_POS_CHANGE_FAST), CMD_CHANGE_DIRECTORY);
            return {};
        }
        EXPECT_EQ(GetSubMenu(app.popupTable[POPUP_FILE], FILE_POS_CHANGE_FAST), popup);
        char text[32];
        GetMenuString(app.popupTable[POPUP_FILE], FILE_POS_CHANGE_FAST, text, sizeof text, MF_BYPOSITION);
        EXPECT_STREQ(text, "Change &fast");
        // Command numbers follow the item order without gaps. Tests rely on this when they send
        // CMD_FIRST_SHORTCUT + 1 to choose the second item.
        for (int i = 0; i < GetMenuItemCount(popup); ++i)
            EXPECT_EQ(GetMenuItemID(popup, i), static_cast<UINT>(CMD_FIRST_SHORTCUT + i));
        return menuTexts(popup);
    }
    static std::string currentDirectory() {
        // Drive 0 asks for the current drive. The path comes back without drive letter or leading
        // backslash, so both are added below: disk 3 and "DATA" give "d:\DATA".
        char directory[80] = {};
        dosGetCurrentDirectory(0, directory);
        return std::string(1, static_cast<char>('a' + dosGetCurrentDisk())) + ":\\" + directory;
    }

    std::string d;
};

// Both spellings become "work", so the second New meets an existing key. The recorder must exist
// before run(): it collects the message, and the script has no key to close a box.
TEST_F(Chooser, NewStoresWorkInLowerCaseAndRefusesWorkInCapitals) {
    start();
    testsupport::RecordingMessages messages;
    Seen seen;
    noting("seen", seen);
    run("key F2\nkey alt+M\ntype Work\nkey alt+N\ncheck seen\n"
        "key alt+M\ntype WORK\nkey alt+N\nkey alt+O\n");
    // A list line is the name padded with blanks to eight characters, a tab and the path. The
    // message text carries the same padding, while the key in the file is the bare name.
    EXPECT_EQ(seen.lines, (Lines{"work    \tc:\\"}));
    EXPECT_EQ(seen.selected, 0);
    EXPECT_NE(readFile("c/zan.ini").find("[DSC]\nwork=c:\\\n"), std::string::npos) << readFile("c/zan.ini");
    EXPECT_EQ(keys(), (Lines{"work"}));
    ASSERT_EQ(messages.numbers(), (std::vector<int>{MSG_SHORTCUT_EXISTS}));
    EXPECT_EQ(messages.calls()[0].text, "work    ");
    EXPECT_EQ(changeFast(), (Lines{"work"}));
}

// Eight characters fill the name column completely, so no blank stands between the name and the
// tab. Each button has to find the end of the name without relying on one.
TEST_F(Chooser, AnEightCharacterNameGoesThroughEveryButtonLikeAShorterOne) {
    shortcuts("alpha=c:\\work\n");
    start();
    std::map<std::string, Seen> seen;
    // References to the elements of a std::map stay valid while others are inserted, so each check
    // can safely keep the one it is given here.
    for (const char* step : {"made", "renamed", "moved", "chosen", "deleted"}) noting(step, seen[step]);
    selecting("dos", CHOOSER_DIRECTORIES, "[dos]");
    selecting("util", CHOOSER_DIRECTORIES, "[util]");
    selecting("drive-d", CHOOSER_DIRECTORIES, "[-d-]");
    run("key F2\ncheck dos\nkey alt+I\n"
        "key alt+M\ntype abcdefgh\nkey alt+N\ncheck made\n"
        "key alt+M\ntype bcdefghi\nkey alt+H\ncheck renamed\n"
        "check util\nkey alt+I\nkey alt+A\ncheck moved\n"
        "check drive-d\nkey alt+I\nkey alt+R\ncheck chosen\n"
        "key alt+E\ncheck deleted\nkey ESCAPE\n");
    // Five snapshots and three selections make eight. The count is asserted first, because a check
    // that never ran would leave its snapshot empty and the later failures hard to read.
    ASSERT_EQ(checksRun.size(), 8u);

    EXPECT_EQ(seen["made"].lines, (Lines{"abcdefgh\tc:\\dos", "alpha   \tc:\\work"}));
    EXPECT_EQ(seen["made"].selected, 0);

    // The new name sorts after "alpha", so the line moves from index 0 to 1 and the selection has
    // to move with it.
    EXPECT_EQ(seen["renamed"].lines, (Lines{"alpha   \tc:\\work", "bcdefghi\tc:\\dos"}));
    EXPECT_EQ(seen["renamed"].selected, 1);
    EXPECT_EQ(keys(), (Lines{"alpha"})) << "after the last step";

    EXPECT_EQ(seen["moved"].current, "c:\\dos\\util");
    EXPECT_EQ(seen["moved"].lines, (Lines{"alpha   \tc:\\work", "bcdefghi\tc:\\dos\\util"}));
    EXPECT_EQ(seen["moved"].selected, 1);

    // Away to drive d, and back with the shortcut.
    EXPECT_EQ(seen["chosen"].current, "c:\\dos\\util");

    // The deleted line was the last one, so the selection falls back to the line that remains, now
    // at index 0.
    EXPECT_EQ(seen["deleted"].lines, (Lines{"alpha   \tc:\\work"}));
    EXPECT_EQ(seen["deleted"].selected, 0);
    EXPECT_EQ(dsc("bcdefghi"), "(none)");
    EXPECT_EQ(dsc("alpha"), "c:\\work");
}

TEST_F(Chooser, EachButtonWritesTheSettingsFileAtOnce) {
    shortcuts("alpha=c:\\work\n");
    start();
    std::map<std::string, Lines> keysAt;
    std::map<std::string, std::string> pathAt;
    for (const char* step : {"made", "renamed", "moved", "deleted"}) {
        // The step name is captured by value because the loop variable is gone when the check
        // runs; the two maps outlive run() and are captured by reference. Reading the file here,
        // with the dialog open, shows that no button waits for OK or Cancel.
        checks[step] = [&, step] {
            keysAt[step] = keys();
            pathAt[step] = dsc("abcdefgh") + "|" + dsc("bcdefghi");
        };
    }
    selecting("dos", CHOOSER_DIRECTORIES, "[dos]");
    run("key F2\nkey alt+M\ntype abcdefgh\nkey alt+N\ncheck made\n"
        "key alt+M\ntype bcdefghi\nkey alt+H\ncheck renamed\n"
        "check dos\nkey alt+I\nkey alt+A\ncheck moved\n"
        "key alt+E\ncheck deleted\nkey ESCAPE\n");
    // The file keeps the order in which keys were added, so "abcdefgh" comes after "alpha"
    // although the sorted list shows it first.
    EXPECT_EQ(keysAt["made"], (Lines{"alpha", "abcdefgh"}));
    EXPECT_EQ(pathAt["made"], "c:\\|(none)");
    EXPECT_EQ(keysAt["renamed"], (Lines{"alpha", "bcdefghi"}));
    EXPECT_EQ(pathAt["renamed"], "(none)|c:\\");
    EXPECT_EQ(pathAt["moved"], "(none)|c:\\dos");
    EXPECT_EQ(keysAt["deleted"], (Lines{"alpha"}));
}

// Deleting "one" leaves "three" at index 0 as the new first line. Deleting "two" from the end
// leaves "three" as the new last line, again at index 0.
TEST_F(Chooser, DeletingTheFirstOrTheLastOfThreeSelectsTheNewFirstOrLast) {
    shortcuts("one=c:\\dos\nthree=c:\\work\ntwo=c:\\\n");
    start();
    Seen first, last;
    noting("first", first);
    noting("last", last);
    std::string picked;
    checks["picked"] = [&] { picked = control(CHOOSER_NAME)["text"]; };
    // The list is sorted: one, three, two. The first is selected when the chooser opens.
    run("key F2\nkey alt+E\ncheck first\nkey alt+S\nkey END\ncheck picked\nkey alt+E\ncheck last\nkey ESCAPE\n");
    EXPECT_EQ(first.lines, (Lines{"three   \tc:\\work", "two     \tc:\\"}));
    EXPECT_EQ(first.selected, 0);
    EXPECT_EQ(picked, "two") << "a selected line's name goes into the name field";
    EXPECT_EQ(last.lines, (Lines{"three   \tc:\\work"}));
    EXPECT_EQ(last.selected, 0);
    EXPECT_EQ(keys(), (Lines{"three"}));
}

TEST_F(Chooser, CancelAfterWalkingToAnotherDriveGoesBackAndOkKeepsTheDirectoryForThePanel) {
    writeFile("c/zan.ini", "[FL0]\nPATH=c:\\dos\\\n[FL1]\nPATH=c:\\\n");
    start();
    std::string walked, walkedCurrent;
    // The text in the dialog and the program's real current directory are noted together, since
    // walking changes both. Cancel therefore has to restore the drive as well as the directory.
    checks["walked"] = [&] {
        walked = control(CHOOSER_CURRENT)["text"];
        walkedCurrent = currentDirectory();
    };
    selecting("drive-d", CHOOSER_DIRECTORIES, "[-d-]");
    selecting("data", CHOOSER_DIRECTORIES, "[data]");
    auto dumps =
        run("key F2\ncheck drive-d\nkey alt+I\ncheck data\nkey alt+I\ncheck walked\nkey ESCAPE\ndump panels\n");
    EXPECT_EQ(walked, "d:\\data");
    // The DOS call reports names in capitals while the chooser shows them in lower case, so the
    // two expectations differ only in case.
    EXPECT_EQ(walkedCurrent, "d:\\DATA");
    EXPECT_EQ(currentDirectory(), "c:\\DOS");
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(activeOf(dumps[0])["title"], "c:\\dos\\*.*");

    // A double click in the list walks too; OK gives the active panel the directory.
    checks["double-click"] = [&, this] {
        const HWND list = GetDlgItem(GetActiveWindow(), CHOOSER_DIRECTORIES);
        // The item's rectangle is in the list's own coordinates, so a point just inside it is
        // converted to the screen, where mouse events are placed.
        const int index =
            static_cast<int>(SendMessage(list, LB_FINDSTRINGEXACT, WPARAM(-1), reinterpret_cast<LPARAM>("[util]")));
        RECT item;
        SendMessage(list, LB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&item));
        POINT at{item.left + 4, item.top + 2};
        ClientToScreen(list, &at);
        InputEvent e;
        // The events are only queued here. The script's "wait 10" gives the program time to handle
        // both clicks before "walked" reads the result.
        for (InputEvent::Type type :
             {InputEvent::Type::MouseMove, InputEvent::Type::ButtonDown, InputEvent::Type::ButtonUp,
              InputEvent::Type::ButtonDown, InputEvent::Type::ButtonUp}) {
            e.type = type;
            e.x = at.x;
            e.y = at.y;
            e.button = InputEvent::Left;
            display().push(e);
        }
    };
    dumps = run("key F2\ncheck double-click\nwait 10\ncheck walked\nkey RETURN\ndump panels\n");
    EXPECT_EQ(walked, "c:\\dos\\util");
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(activeOf(dumps[0])["drive"], "c");
    EXPECT_EQ(activeOf(dumps[0])["path"], "\\dos\\util\\");
    EXPECT_EQ(currentDirectory(), "c:\\DOS\\UTIL");
}

// The popup follows the order of the file, but the chooser sorts its list. The first alt+E
// therefore deletes "dos", although "work" stands first in the file.
TEST_F(Chooser, ThePopupListsWhatTheChooserLeftAfterOkAndAfterCancel) {
    shortcuts("work=c:\\work\ndos=c:\\dos\n");
    start();
    EXPECT_EQ(changeFast(), (Lines{"work", "dos"})) << "at start-up, in the order of the file";
    // Cancel keeps what the buttons did: dos deleted, tmp made.
    run("key F2\nkey alt+E\nkey alt+M\ntype tmp\nkey alt+N\nkey ESCAPE\n");
    EXPECT_EQ(changeFast(), (Lines{"work", "tmp"}));
    // All deleted, OK: no popup.
    run("key F2\nkey alt+E\nkey alt+E\nkey alt+O\n");
    EXPECT_EQ(keys(), Lines{});
    EXPECT_EQ(changeFast(), Lines{});
    // The File menu keeps its fifteen entries, since the plain command takes the place of the
    // popup.
    EXPECT_EQ(GetMenuItemCount(app.popupTable[POPUP_FILE]), 15);
}

TEST_F(Chooser, ChangeFastChangesTheActivePanelAtOnceAndAGoneDirectoryIsReported) {
    shortcuts("data=d:\\data\ngone=c:\\gone\nwork=c:\\work\n");
    fs::create_directories(c + "/gone");
    start();
    testsupport::RecordingMessages messages;
    // Shift+F2 opens the popup at the mouse; its first item is chosen.
    RECT popup{};
    // "#32768" is the window class of menus, so this finds the open popup, whose top left corner
    // must be at the mouse position.
    checks["popup"] = [&] { popup = testsupport::windowRect(FindWindow("#32768", nullptr)); };
    auto dumps = run("move 300 200\nkey shift+F2\ncheck popup\nkey DOWN\nkey RETURN\ndump panels\n");
    EXPECT_EQ(popup.left, 300);
    EXPECT_EQ(popup.top, 200);
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(activeOf(dumps[0])["title"], "d:\\data\\*.*");
    EXPECT_TRUE(messages.calls().empty());

    // The directory of "gone" is removed: the chooser stays where it is, the popup says so.
    fs::remove(c + "/gone");
    Seen seen;
    noting("seen", seen);
    selecting("gone", CHOOSER_SHORTCUTS, "gone");
    run("key F2\ncheck gone\nkey alt+R\ncheck seen\nkey ESCAPE\n");
    EXPECT_EQ(seen.current, "d:\\data");
    // The items are data, gone and work in file order, so +1 chooses "gone" and +2, further down,
    // "work".
    SendMessage(app.frame, WM_COMMAND, CMD_FIRST_SHORTCUT + 1, 0);
    // Exactly one message after both attempts shows that the chooser's alt+R reported nothing and
    // that only the menu command did.
    EXPECT_EQ(messages.numbers(), (std::vector<int>{MSG_INVALID_PATH}));
    dumps = run("dump panels\n");
    EXPECT_EQ(activeOf(dumps[0])["title"], "d:\\data\\*.*");
    EXPECT_EQ(currentDirectory(), "d:\\DATA");

    // A shortcut taken out of the file by hand while the popup still lists it.
    WritePrivateProfileString("DSC", "work", nullptr, "c:\\zan.ini");
    // The popup was built before the key was removed and still offers it. The path is looked up
    // when the item is chosen, so the missing key is noticed then and reported by name.
    SendMessage(app.frame, WM_COMMAND, CMD_FIRST_SHORTCUT + 2, 0);
    ASSERT_EQ(messages.numbers().size(), 2u);
    EXPECT_EQ(messages.calls()[1].number, MSG_SHORTCUT_NOT_FOUND);
    EXPECT_EQ(messages.calls()[1].text, "work");
}

TEST_F(Chooser, TwentyFiveShortcutsOfEightCharactersAreAllListedAndNoMoreAreMade) {
    std::string lines;
    Lines names;
    for (int i = 1; i <= MAX_SHORTCUTS; ++i) {
        char name[16];
        // Five letters and three digits make exactly eight characters. The leading zeros also make
        // the sorted order equal the numeric one, so index 24 must be short025.
        std::snprintf(name, sizeof name, "short%03d", i);
        names.emplace_back(name);
        lines += std::string(name) + "=c:\\work\n";
    }
    shortcuts(lines);
    start();
    testsupport::RecordingMessages messages;
    EXPECT_EQ(changeFast(), names);
    Seen seen;
    noting("seen", seen);
    // "another" would be the twenty-sixth shortcut; it is refused with a message, and the file and
    // the popup stay as they were.
    run("key F2\ncheck seen\nkey alt+M\ntype another\nkey alt+N\nkey ESCAPE\n");
    ASSERT_EQ(seen.lines.size(), 25u);
    EXPECT_EQ(seen.lines[24], "short025\tc:\\work");
    EXPECT_EQ(messages.numbers(), (std::vector<int>{MSG_ONLY_25_SHORTCUTS}));
    EXPECT_EQ(keys(), names);
    EXPECT_EQ(changeFast(), names);
}

// The long key begins with the same eight letters that "dos" is renamed to. If names were cut to
// eight characters somewhere, the rename or the delete would hit the wrong key.
TEST_F(Chooser, AKeyLongerThanEightCharactersIsNeitherListedNorTouched) {
    shortcuts("verylongname=c:\\work\ndos=c:\\dos\n");
    start();
    EXPECT_EQ(changeFast(), (Lines{"dos"}));
    Seen seen;
    noting("seen", seen);
    // dos renamed to verylong, then deleted: the longer key stays as it was.
    run("key F2\ncheck seen\nkey alt+M\ntype verylong\nkey alt+H\nkey alt+E\nkey alt+O\n");
    EXPECT_EQ(seen.lines, (Lines{"dos     \tc:\\dos"}));
    EXPECT_EQ(keys(), (Lines{"verylongname"}));
    EXPECT_EQ(dsc("verylongname"), "c:\\work");
    EXPECT_EQ(changeFast(), Lines{});
}

TEST_F(Chooser, ANameWithABlankKeepsItsWholeNameAndADirectoryTooLongIsRefused) {
    shortcuts("zz=c:\\\n");
    start();
    testsupport::RecordingMessages messages;
    std::string picked;
    checks["picked"] = [&] { picked = control(CHOOSER_NAME)["text"]; };
    // The new line is already selected after alt+N, so END and HOME leave it and return, and that
    // change of selection fills the name field.
    run("key F2\nkey alt+M\ntype my work\nkey alt+N\nkey alt+S\nkey END\nkey HOME\ncheck picked\n"
        "key alt+E\nkey ESCAPE\n");
    // The line reads "my work" plus one blank of padding. Only the padding may be removed;
    // stopping at the first blank would give "my" and miss the key on deletion.
    EXPECT_EQ(picked, "my work");
    EXPECT_EQ(keys(), Lines{"zz"}) << "deleted under its whole name";

    // A directory path longer than a shortcut holds would be stored cut to another one.
    const std::string longPath = "c:\\" + std::string(61, 'a');
    // The path has 3 + 61 = 64 characters. It is written straight into the field that shows the
    // current directory, so no such directory has to exist on the drive.
    checks["deep"] = [&] { SetDlgItemText(GetActiveWindow(), CHOOSER_CURRENT, longPath.c_str()); };
    run("key F2\ncheck deep\nkey alt+M\ntype deep\nkey alt+N\nkey ESCAPE\n");
    EXPECT_EQ(messages.numbers(), (std::vector<int>{MSG_INVALID_PATH}));
    EXPECT_EQ(keys(), Lines{"zz"});
}

// The real program, twice: the shortcuts made in the first run are the popup of the second,
// whose item changes the panel's directory.
TEST_F(Chooser, ShortcutsMadeInOneRunAreThePopupOfTheNext) {
    // Starts the built program as a separate process, so nothing passes from one run to the next
    // except the files. Both runs share the same win.ini and drive directories, and so the same
    // section DSC.
    auto runProgram = [&](const std::string& steps) {
        writeFile("script", steps);
        const std::string command = std::string(ZAN30E_PROGRAM) + " --headless --win-ini " + dir +
                                    "/win.ini --drive c=" + c + " --drive d=" + d + " --script " + dir + "/script 2>&1";
        std::string out;
        FILE* pipe = popen(command.c_str(), "r");
        char buffer[4096];
        size_t n;
        while (pipe && (n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
        // If the pipe could not be opened the value is -1, so that fails the comparison just as a
        // nonzero exit status does, and the captured output is shown.
        EXPECT_EQ(pipe ? WEXITSTATUS(pclose(pipe)) : -1, 0) << out;
        return out;
    };
    // Cancel keeps the shortcuts made, and the panel's directory.
    runProgram(
        "key F2\nkey alt+M\ntype root\nkey alt+N\nkey alt+D\nkey DOWN\nkey DOWN\nkey alt+I\nkey alt+M\n"
        "type dosdir\nkey alt+N\nkey ESCAPE\nkey alt+F4\nkey RETURN\n");
    // File, its third item, the popup opened, its second item chosen.
    const std::string out = runProgram(
        "key alt+F\nkey DOWN\nkey DOWN\nkey RIGHT\ndump windows\nkey DOWN\nkey RETURN\n"
        "dump panels\n");
    // The open menus: the File popup with Change fast, and Change fast with the two names.
    EXPECT_NE(out.find("\"Change &fast\"[popup]"), std::string::npos) << out;
    // RIGHT opens the popup with its first item selected, so the single DOWN that follows reaches
    // "dosdir".
    EXPECT_NE(out.find("selected=0 items=\"root\",\"dosdir\"\n"), std::string::npos) << out;
    // The parser expects an end marker after a dump. The program's output has none here, so one is
    // appended to close the last dump.
    const auto dumps = testsupport::parsePanelDumps(out + "end panels\n", "end panels");
    ASSERT_EQ(dumps.size(), 1u) << out;
    EXPECT_EQ(activeOf(dumps[0])["title"], "c:\\dos\\*.*");
}

}  // namespace
}  // namespace shelltest
