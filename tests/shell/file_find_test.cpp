// File find in the running program: the dialog's fields, the drives and the attribute filters,
// the walk through directories and archives, the cancel, a full list, and the active panel taken
// to a found file.
#include <cstdlib>
#include <string>
#include <vector>

#include "commands_fixture.h"
#include "fat_images.h"
#include "platform/dos/drive_map.h"
#include "platform/kernel/winhelp_testing.h"
#include "platform/user/listbox.h"
#include "resources/command_ids.h"
#include "resources/dialogs.h"
#include "resources/help_ids.h"
#include "tools/file_find.h"

namespace shelltest {
namespace {

// The boxes as the dialog checks them when it opens: "Ar&chiv" and "Read&only".
constexpr int AS_OPENED = SEARCH_ARCHIVE_FLAG | SEARCH_READONLY;

// Opens file find. A run that ended leaves the program ready to quit until input comes: the
// script begins with some.
const std::string START = "move 630 470\ncheck open\n";

// A found line: the name padded to 13 characters, a TAB, the directory.
std::string line(std::string name, const std::string& directory) {
    name.resize(FOUND_NAME_WIDTH, ' ');
    return name + "\t" + directory;
}

// What the dialog showed once the search ended.
struct Found {
    std::vector<std::string> lines;
    std::string status;  // control 403
    std::string button;  // "Sear&ch", or "Cancel" while a search runs
    bool fieldsEnabled = false;
};

class FileFind : public Commands {
protected:
    // The program with one panel showing `path` on top.
    void startAt(const std::string& path = "c:\\") {
        writeFile("c/zan.ini", "[ZO Zod 3]\nCONFIRM=4\n[FL0]\nPATH=" + path + "\n[FL1]\nPATH=c:\\\n");
        start();
    }
    static HWND dialog() { return GetActiveWindow(); }
    // A click on button `id` of the dialog, posted so that the search runs in the dialog's loop.
    static void post(int id) {
        PostMessage(dialog(), WM_COMMAND, static_cast<WPARAM>(id),
                    MAKELPARAM(GetDlgItem(dialog(), id).value, BN_CLICKED));
    }
    // A press and release (a double press with `twice`) of the mouse on row `row` of the found list.
    static void clickFoundRow(int row, bool twice = false) {
        const HWND list = GetDlgItem(dialog(), FIND_FOUND_LIST);
        const LPARAM at = MAKELPARAM(4, row * static_cast<int>(SendMessage(list, LB_GETITEMHEIGHT, 0, 0)) + 2);
        PostMessage(list, WM_LBUTTONDOWN, MK_LBUTTON, at);
        PostMessage(list, WM_LBUTTONUP, 0, at);
        if (!twice) return;
        PostMessage(list, WM_LBUTTONDBLCLK, MK_LBUTTON, at);
        PostMessage(list, WM_LBUTTONUP, 0, at);
    }

    // Opens file find, enters `name` and `extension`, checks the boxes of `options`, selects the
    // drives `drives` ("" leaves the active panel's drive selected) and presses "Sear&ch". Then
    // the steps `during` run (while the search goes on), and once the dialog waits again what it
    // shows is taken and the steps `after` run (Escape ends the dialog).
    Found search(const std::string& name, const std::string& extension, int options = AS_OPENED,
                 const std::string& during = "", const std::string& after = "key ESCAPE\n",
                 const std::string& drives = "") {
        checks["open"] = [] { PostMessage(app.frame, WM_COMMAND, CMD_FILE_FIND, 0); };
        checks["fill"] = [=] {
            ASSERT_EQ(activeTemplate(), "53");
            SetDlgItemText(dialog(), FIND_NAME, name.c_str());
            SetDlgItemText(dialog(), FIND_EXTENSION, extension.c_str());
            for (int i = 0; i < FIND_BOX_COUNT; ++i) CheckDlgButton(dialog(), FIND_FIRST_BOX + i, (options >> i) & 1);
            if (!drives.empty()) {
                const HWND list = GetDlgItem(dialog(), FIND_DRIVES);
                SendMessage(list, LB_SETSEL, FALSE, -1);
                for (char drive : drives) {
                    const std::string prefix = std::string("[-") + drive;
                    const LRESULT index = SendMessage(list, LB_FINDSTRING, static_cast<WPARAM>(-1),
                                                      reinterpret_cast<LPARAM>(prefix.c_str()));
                    SendMessage(list, LB_SETSEL, TRUE, index);
                }
            }
            post(FIND_SEARCH);
        };
        Found found;
        checks["look"] = [&] {
            found.lines = listLines(FIND_FOUND_LIST);
            found.status = textOf(GetDlgItem(dialog(), FIND_STATUS));
            found.button = textOf(GetDlgItem(dialog(), FIND_SEARCH));
            found.fieldsEnabled = IsWindowEnabled(GetDlgItem(dialog(), FIND_NAME)) &&
                                  IsWindowEnabled(GetDlgItem(dialog(), IDOK)) &&
                                  IsWindowEnabled(GetDlgItem(dialog(), FIND_FIRST_BOX + 6));
        };
        run(START + "check fill\n" + during + "wait idle\ncheck look\n" + after);
        return found;
    }

    // Sets the DOS attributes of a file or directory of drive C.
    static void attributes(const std::string& dosPath, BYTE attributes) {
        ASSERT_EQ(dosSetAttributes(("c:\\" + dosPath).c_str(), attributes), 0) << dosPath;
    }
    // A ZIP archive `archive` on drive C of the files `members` (made in drive C's root and
    // removed again), by the zip tool.
    void zip(const std::string& archive, const std::vector<std::string>& members) const {
        std::string names;
        for (const std::string& member : members) {
            file(member, 5);
            names += " '" + member + "'";
        }
        const std::string command = "cd '" + c + "' && zip -q '" + archive + "'" + names + " && rm" + names;
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }
    // The current directory of drive `drive` (1 = A), as DOS gives it.
    static std::string currentDirectory(int drive) {
        char text[64] = {};
        dosGetCurrentDirectory(drive, text);
        return text;
    }
};

TEST_F(FileFind, TheTemplateFindsFilesInEveryDirectoryDepthFirstAndCountsTheLines) {
    file("readme.txt");
    file("notes");
    file("docs/a.txt");
    file("docs/sub/b.txt");
    file("docs/c.doc");
    file("games/d.txt");
    startAt();
    struct Case {
        const char* name;
        const char* extension;
        std::vector<std::string> lines;
    } const cases[] = {
        // A directory's files come before its subdirectories.
        {"*",
         "txt",
         {line("readme.txt", "c:\\"), line("a.txt", "c:\\docs\\"), line("b.txt", "c:\\docs\\sub\\"),
          line("d.txt", "c:\\games\\")}},
        // "*" alone: the files without an extension; "*" and "*": every file.
        {"*", "", {line("notes", "c:\\")}},
        {"*",
         "*",
         {line("notes", "c:\\"), line("readme.txt", "c:\\"), line("zan.ini", "c:\\"), line("a.txt", "c:\\docs\\"),
          line("c.doc", "c:\\docs\\"), line("b.txt", "c:\\docs\\sub\\"), line("d.txt", "c:\\games\\")}},
        // Typed in lower case, compared without regard to case.
        {"read?e", "TXT", {line("readme.txt", "c:\\")}},
        {"nothing", "", {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.name) + "." + k.extension);
        const Found found = search(k.name, k.extension);
        EXPECT_EQ(found.lines, k.lines);
        EXPECT_EQ(found.status, std::to_string(k.lines.size()) + " Files");
        EXPECT_EQ(found.button, "Sear&ch");
        EXPECT_TRUE(found.fieldsEnabled);
    }
}

TEST_F(FileFind, AnEmptyNameSearchesNothingAndNoDriveFindsNoFile) {
    file("a.txt");
    startAt();
    const Found empty = search("", "txt");
    EXPECT_TRUE(empty.lines.empty());
    EXPECT_EQ(empty.status, "") << "no search ran";
    checks["none"] = [] { SendDlgItemMessage(dialog(), FIND_DRIVES, LB_SETSEL, FALSE, -1); };
    checks["search"] = [] {
        SetDlgItemText(dialog(), FIND_NAME, "*");
        post(FIND_SEARCH);
    };
    std::string status;
    checks["status"] = [&] { status = textOf(GetDlgItem(dialog(), FIND_STATUS)); };
    run(START + "check none\ncheck search\nwait idle\ncheck status\nkey ESCAPE\n");
    EXPECT_EQ(status, "0 Files");
}

TEST_F(FileFind, ADotTypedAfterTheNameGoesOnInTheExtensionFieldAndHelpKeepsTheDialog) {
    startAt();
    std::string name, extension, longName;
    bool inExtension = false;
    checks["open"] = [] { PostMessage(app.frame, WM_COMMAND, CMD_FILE_FIND, 0); };
    checks["look"] = [&] {
        name = textOf(GetDlgItem(dialog(), FIND_NAME));
        extension = textOf(GetDlgItem(dialog(), FIND_EXTENSION));
        inExtension = GetFocus() == GetDlgItem(dialog(), FIND_EXTENSION);
    };
    checks["long"] = [&] { longName = textOf(GetDlgItem(dialog(), FIND_NAME)); };
    checks["help"] = [] { post(DIALOG_HELP); };
    std::string afterHelp;
    checks["after"] = [&] { afterHelp = activeTemplate(); };
    winhelp::testing::clearRequests();
    // A text longer than a name part keeps its dot, so that nothing typed is lost.
    run(START + "type read.\ntype me\ncheck look\nkey shift+TAB\nkey HOME\ntype abcdef.\ncheck long\n" +
        "check help\nwait idle\ncheck after\nkey ESCAPE\n");
    EXPECT_EQ(name, "read");
    EXPECT_EQ(extension, "me");
    EXPECT_TRUE(inExtension);
    EXPECT_EQ(longName, "abcdef.read");
    ASSERT_EQ(winhelp::testing::requests().size(), 1u);
    EXPECT_EQ(winhelp::testing::requests()[0].command, static_cast<UINT>(HELP_CONTEXT));
    EXPECT_EQ(winhelp::testing::requests()[0].data, FILE_FIND_HELP_CONTEXT);
    EXPECT_EQ(afterHelp, "53");
}

TEST_F(FileFind, TheAttributeBoxesChooseTheFilesListed) {
    const struct {
        const char* name;
        BYTE attributes;
    } files[] = {
        {"arch.txt", FA_ARCH},    {"hid.txt", FA_HIDDEN}, {"hidarch.txt", FA_HIDDEN | FA_ARCH},
        {"plain.txt", FA_NORMAL}, {"ro.txt", FA_RDONLY},  {"roarch.txt", FA_RDONLY | FA_ARCH},
        {"sys.txt", FA_SYSTEM},
    };
    for (const auto& f : files) {
        file(f.name);
        attributes(f.name, f.attributes);
    }
    startAt();
    struct Case {
        int options;
        std::vector<std::string> names;
    } const cases[] = {
        // Hidden and system files are not found at all; files with neither read-only nor archive
        // always are.
        {AS_OPENED, {"arch.txt", "plain.txt", "ro.txt", "roarch.txt"}},
        {0, {"plain.txt"}},
        {SEARCH_READONLY, {"plain.txt", "ro.txt"}},
        {SEARCH_ARCHIVE_FLAG, {"arch.txt", "plain.txt"}},
        {AS_OPENED | SEARCH_HIDDEN, {"arch.txt", "hid.txt", "hidarch.txt", "plain.txt", "ro.txt", "roarch.txt"}},
        {SEARCH_SYSTEM, {"plain.txt", "sys.txt"}},
        // Exactly: every checked attribute.
        {AS_OPENED | SEARCH_EXACTLY, {"roarch.txt"}},
        {SEARCH_HIDDEN | SEARCH_ARCHIVE_FLAG | SEARCH_EXACTLY, {"hidarch.txt"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.options);
        std::vector<std::string> expected;
        for (const std::string& name : k.names) expected.push_back(line(name, "c:\\"));
        EXPECT_EQ(search("*", "txt", k.options).lines, expected);
    }
}

TEST_F(FileFind, DirectoriesAreNeverListedButHiddenAndSystemOnesAreSearched) {
    drives.folder("match.txt");
    file("secret/in.txt");
    file("kernel/core.txt");
    startAt();
    attributes("secret", FA_HIDDEN);
    attributes("kernel", FA_SYSTEM);
    EXPECT_EQ(search("*", "txt").lines,
              (std::vector<std::string>{line("core.txt", "c:\\kernel\\"), line("in.txt", "c:\\secret\\")}));
}

TEST_F(FileFind, ArchivesAreLookedIntoWithTheirMatchingMembersBehindTheirLines) {
    zip("PACK.ZIP", {"README.TXT", "MAIN.C"});
    zip("hid.zip", {"INNER.TXT"});
    attributes("hid.zip", FA_HIDDEN | FA_ARCH);
    startAt();
    struct Case {
        const char* name;
        const char* extension;
        int options;
        std::vector<std::string> lines;
    } const cases[] = {
        // An archive whose own name matches is listed twice: as a file, and heading its members.
        {"*",
         "*",
         AS_OPENED | SEARCH_ARCHIVES,
         {line("pack.zip", "c:\\"), line("zan.ini", "c:\\"), line("pack.zip", "c:\\"), " - readme.txt", " - main.c"}},
        {"*", "txt", AS_OPENED | SEARCH_ARCHIVES, {line("pack.zip", "c:\\"), " - readme.txt"}},
        // A hidden archive is looked into only with "&Hidden".
        {"*",
         "txt",
         AS_OPENED | SEARCH_ARCHIVES | SEARCH_HIDDEN,
         {line("hid.zip", "c:\\"), " - inner.txt", line("pack.zip", "c:\\"), " - readme.txt"}},
        // An archive without a matching member keeps no line; without the box none is opened.
        {"*", "h", AS_OPENED | SEARCH_ARCHIVES, {}},
        {"*", "txt", AS_OPENED, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.name) + "." + k.extension + " " + std::to_string(k.options));
        const Found found = search(k.name, k.extension, k.options);
        EXPECT_EQ(found.lines, k.lines);
        EXPECT_EQ(found.status, std::to_string(k.lines.size()) + " Files");
    }
}

TEST_F(FileFind, EveryChosenDriveIsSearchedAndEachKeepsItsCurrentDirectory) {
    file("docs/a.txt");
    file("b.txt");
    const std::string d = drives.map('d');
    std::filesystem::create_directories(d + "/deep");
    std::ofstream(d + "/deep/c.txt") << "c";
    startAt("c:\\docs\\");
    ASSERT_EQ(dosChangeDirectory("d:\\deep"), 0);
    EXPECT_EQ(
        search("*", "txt", AS_OPENED, "", "key ESCAPE\n", "cd").lines,
        (std::vector<std::string>{line("b.txt", "c:\\"), line("a.txt", "c:\\docs\\"), line("c.txt", "d:\\deep\\")}));
    // From each drive's current directory.
    EXPECT_EQ(search("*", "txt", AS_OPENED | SEARCH_FROM_CURRENT, "", "key ESCAPE\n", "cd").lines,
              (std::vector<std::string>{line("a.txt", "c:\\docs\\"), line("c.txt", "d:\\deep\\")}));
    EXPECT_EQ(currentDirectory(3), "DOCS");
    EXPECT_EQ(currentDirectory(4), "DEEP");
    EXPECT_EQ(dosGetCurrentDisk(), 2) << "the active panel's drive is current again";
}

// A drive that shows a FAT image is searched as every other: its directories depth first, a file
// with a long name by its 8.3 name.
TEST_F(FileFind, ADriveOnADiskImageIsSearched) {
    const testsupport::FatImage image = testsupport::makeFatImage(drives.makeFolder() + "/disk.img", 1440);
    image.mtools("mmd", "::/DOCS ::/DOCS/DEEP");
    image.put("::/README.TXT", "r");
    image.put("::/DOCS/DEEP/Long file name.txt", "l");
    image.put("::/DOCS/OTHER.DOC", "o");
    std::string error;
    ASSERT_TRUE(dosMapDrive('d', "image:" + image.path, &error)) << error;
    startAt();
    EXPECT_EQ(search("*", "txt", AS_OPENED, "", "key ESCAPE\n", "d").lines,
              (std::vector<std::string>{line("readme.txt", "d:\\"), line("longfi~1.txt", "d:\\docs\\deep\\")}));
}

TEST_F(FileFind, ChangeDirTakesTheActivePanelToTheFileWithItsCursorOnIt) {
    // The directory "notebook" comes before the file "note" and begins with its name.
    file("docs/note");
    drives.folder("docs/notebook");
    file("docs/zz.txt");
    zip("docs/pack.zip", {"NOTE"});
    startAt();
    // A member line does nothing: the dialog stays.
    std::string afterMember;
    checks["member"] = [&] {
        SendDlgItemMessage(dialog(), FIND_FOUND_LIST, LB_SETCURSEL, 2, 0);
        post(FIND_CHANGE_DIR);
    };
    checks["still"] = [&] { afterMember = activeTemplate(); };
    const Found found = search("note", "", AS_OPENED | SEARCH_ARCHIVES, "",
                               "check member\nwait idle\ncheck still\nkey ESCAPE\ndump panels\n");
    ASSERT_EQ(found.lines,
              (std::vector<std::string>{line("note", "c:\\docs\\"), line("pack.zip", "c:\\docs\\"), " - note"}));
    EXPECT_EQ(afterMember, "53");

    struct Case {
        const char* how;
        std::string steps;
    } const cases[] = {
        {"Change Dir", "check pick\nwait idle\ndump panels\n"},
        {"double click", "check twice\nwait idle\ndump panels\n"},
    };
    checks["pick"] = [] {
        SendDlgItemMessage(dialog(), FIND_FOUND_LIST, LB_SETCURSEL, 0, 0);
        post(FIND_CHANGE_DIR);
    };
    checks["twice"] = [] { clickFoundRow(0, true); };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.how);
        SendMessage(app.activePanel, FLM_REREAD, 0, 0);
        std::vector<std::vector<DumpedPanel>> dumps;
        checks["open"] = [] { PostMessage(app.frame, WM_COMMAND, CMD_FILE_FIND, 0); };
        checks["fill"] = [] {
            SetDlgItemText(dialog(), FIND_NAME, "note");
            post(FIND_SEARCH);
        };
        dumps = run(START + "check fill\nwait idle\n" + k.steps);
        ASSERT_EQ(dumps.size(), 1u);
        const DumpedPanel& panel = active(dumps[0]);
        EXPECT_EQ(panel["path"], "\\docs\\");
        const int cursor = std::stoi(panel["cursor"]);
        ASSERT_LT(cursor, static_cast<int>(panel.entries.size()));
        EXPECT_EQ(panel.entries[static_cast<size_t>(cursor)].at("name"), "note");
        EXPECT_EQ(panel.entries[static_cast<size_t>(cursor)].at("kind"), "file");
        EXPECT_EQ(currentDirectory(3), "DOCS");
        // Back to the root for the next case.
        run("key HOME\nkey RETURN\n");
    }
}

TEST_F(FileFind, CancelStopsALongSearchAndKeepsTheLinesFoundSoFar) {
    for (int i = 0; i < 60; ++i) file("dir" + std::to_string(100 + i) + "/f.txt");
    startAt();
    // The search looks for input between two steps: each mouse move is taken at one of them.
    std::string moves;
    for (int i = 0; i < 20; ++i) moves += "move 630 470\n";
    struct Case {
        const char* how;
        std::function<void()> cancel;
    } const cases[] = {
        {"the Cancel button", [] { post(FIND_SEARCH); }},
        {"a selection in the found list", [] { clickFoundRow(0); }},
        {"Escape", [] { PostMessage(dialog(), WM_COMMAND, IDCANCEL, 0); }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.how);
        std::string button;
        checks["running"] = [&] { button = textOf(GetDlgItem(dialog(), FIND_SEARCH)); };
        checks["cancel"] = k.cancel;
        std::string front;
        checks["front"] = [&] { front = activeTemplate(); };
        const Found found =
            search("*", "txt", AS_OPENED, moves + "check running\ncheck cancel\n", "check front\nkey ESCAPE\n");
        EXPECT_EQ(button, "Cancel");
        EXPECT_GT(found.lines.size(), 0u);
        EXPECT_LT(found.lines.size(), 60u);
        EXPECT_EQ(found.status, std::to_string(found.lines.size()) + " Files");
        EXPECT_EQ(found.button, "Sear&ch");
        EXPECT_TRUE(found.fieldsEnabled);
        EXPECT_EQ(front, "53") << "the dialog stays after the cancel";
    }
}

TEST_F(FileFind, AFullListStopsTheSearchWithMessageFourAndKeepsItsLines) {
    for (int i = 0; i < 40; ++i) file("f" + std::to_string(100 + i) + ".txt");
    zip("pack.zip", {"M1.TXT", "M2.TXT", "M3.TXT", "M4.TXT", "M5.TXT", "M6.TXT", "M7.TXT", "M8.TXT", "M9.TXT"});
    startAt();
    // A line costs the list 8 bytes and its text with the NUL: a file's line 26, a member's 18.
    struct Case {
        const char* what;
        int options;
        size_t storage;
        size_t lines;
        const char* last;
    } const cases[] = {
        {"file lines", AS_OPENED, 300, 11, "f110.txt     \tc:\\"},
        // The 40 files, the archive and four of its nine members fit; the reader's fifth is refused.
        {"member lines", AS_OPENED | SEARCH_ARCHIVES, 40 * 26 + 26 + 4 * 18, 45, " - m4.txt"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        std::string box;
        checks["box"] = [&] { box = activeWindowTexts(); };
        user::setListBoxStorageLimit(k.storage);
        // The message comes when the drive's walk has stopped; the dialog waits again after it.
        const Found found = search("*", "txt", k.options, "wait idle\ncheck box\nkey RETURN\n");
        user::setListBoxStorageLimit(0);
        EXPECT_NE(box.find("Could not display all items"), std::string::npos) << box;
        ASSERT_EQ(found.lines.size(), k.lines);
        EXPECT_EQ(found.lines.back(), k.last);
        EXPECT_EQ(found.status, std::to_string(k.lines) + " Files");
        EXPECT_EQ(found.button, "Sear&ch");
    }
}

}  // namespace
}  // namespace shelltest
