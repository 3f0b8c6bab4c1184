// The tools in the running program: the commands of the Special and File menus open their
// dialogs, the reports see the active panel, and the function bar's configuration lays the
// frame out again.
#include "core/settings.h"
#include "dumps.h"
#include "program_fixture.h"
#include "resources/command_ids.h"
#include "resources/dialogs.h"
#include "shell/win_main.h"
#include "tools/function_bar.h"

namespace shelltest {
namespace {

// Drives the running program with scripted keys and named checks. A test writes its files and
// settings, calls start(), which comes after them so that start-up finds them, and then hands
// run() a script whose check steps call the lambdas stored in checks. One check posts a command to
// the frame, the next reads or works the dialog it opened, and a key closes it. What the lambdas
// captured is compared once run() has returned.
class ToolCommands : public ProgramTest {
protected:
    void start() {
        // Registration goes first, since a window can be created only from a registered class.
        ASSERT_TRUE(RegisterWindowClasses(app.instance));
        ASSERT_TRUE(StartProgram(app.instance, SW_SHOWNORMAL, accelerators));
    }
    // The dialog in front: its template number and caption.
    static std::pair<std::string, std::string> frontDialog() {
        // #32770 is the system's window class for dialogs. With no active dialog the pair is
        // "(none)" and an empty caption, which matches none of the expected cases.
        for (const testsupport::DumpedWindow& w : testsupport::parseWindowDump(dumpText()))
            if (w["class"] == "#32770" && w["active"] == "1") return {w["template"], w["text"]};
        return {"(none)", ""};
    }
};

TEST_F(ToolCommands, EachCommandOpensItsDialog) {
    drives.file("a.txt", 10);
    writeFile("win.ini", "[ZO Zod 3]\nSHORTDIR=c:\\zan.ini\nOPTIONS=385\n");
    start();
    struct Case {
        WORD command;
        const char* dialog;
        const char* caption;
    } const cases[] = {
        {CMD_START, "62", "Start Programs"},
        {CMD_ALL_WINDOWS, "54", "Available Windows"},
        {CMD_DIRECTORY_INFO, "58", "Directory info"},
        {CMD_TREE_INFO, "58", "Tree info"},
        {CMD_DISK_INFO, "58", "Disk info"},
        {CMD_SYSTEM_INFO, "58", "System info"},
        {CMD_FUNCTIONS_MENU, "69", "Modify Function Menu"},
    };
    // Four of the commands share template 58, so only the caption tells their dialogs apart.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.caption);
        std::pair<std::string, std::string> shown;
        // Posted, not sent: PostMessage returns at once, so the script can go on to its next step
        // while the dialog is open.
        checks["post"] = [&] { PostMessage(app.frame, WM_COMMAND, k.command, 0); };
        checks["look"] = [&] { shown = frontDialog(); };
        run("check post\ncheck look\nkey ESCAPE\n");
        EXPECT_EQ(shown.first, k.dialog);
        EXPECT_EQ(shown.second, k.caption);
        EXPECT_EQ(app.lastInfoText, 0);
    }
}

TEST_F(ToolCommands, DirectoryInfoReportsTheActivePanel) {
    drives.file("sub/a.txt", 10);
    drives.file("sub/b.txt", 20);
    writeFile("c/zan.ini", "[FL0]\nPATH=c:\\sub\\\n[FL1]\nPATH=c:\\\n");
    writeFile("win.ini", "[ZO Zod 3]\nSHORTDIR=c:\\zan.ini\nOPTIONS=393\n");  // Save Directory on
    start();
    std::vector<std::string> lines;
    checks["post"] = [&] { PostMessage(app.frame, WM_COMMAND, CMD_DIRECTORY_INFO, 0); };
    checks["look"] = [&] {
        const HWND list = GetDlgItem(GetActiveWindow(), REPORT_LIST);
        for (int i = 0; i < 3; ++i) {
            // Zeroed for each line, so an index beyond the end of the list gives an empty string
            // and fails the comparison below.
            char text[80] = {};
            SendMessage(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text));
            lines.push_back(text);
        }
    };
    run("check post\ncheck look\nkey RETURN\n");
    EXPECT_EQ(lines, (std::vector<std::string>{"Directory", "c:\\sub\\", "Files\tr2"}));
}

TEST_F(ToolCommands, TheNewFunctionBarIsLaidOutWithTheFrame) {
    writeFile("win.ini", "[ZO Zod 3]\nSHORTDIR=c:\\zan.ini\nOPTIONS=256\n");  // the function bar alone
    start();
    ASSERT_TRUE(app.functionBar);
    const RECT before = placeOf(app.functionBar);
    checks["post"] = [&] { PostMessage(app.frame, WM_COMMAND, CMD_FUNCTIONS_MENU, 0); };
    checks["keep"] = [&] {
        const HWND dialog = GetActiveWindow();
        const HWND selected = GetDlgItem(dialog, FUNCTION_SELECTED);
        // Removes the second item until one is left. The items behind it move up, so index 1 stays
        // right, and SendMessage returns only when the removal has been handled, before the next
        // count.
        while (SendMessage(selected, LB_GETCOUNT, 0, 0) > 1) {
            SendMessage(selected, LB_SETCURSEL, 1, 0);
            SendMessage(dialog, WM_COMMAND, FUNCTION_REMOVE, 0);
        }
    };
    run("check post\ncheck keep\nkey RETURN\n");
    EXPECT_EQ(privateSetting("FUNCMENU"), "AIAAAAAAAAAA");
    ASSERT_TRUE(app.functionBar);
    EXPECT_TRUE(IsWindowVisible(app.functionBar));
    // One bar alone spans the frame's width from x -1; the MDI client begins below it.
    const RECT bar = placeOf(app.functionBar);
    EXPECT_EQ(bar.left, -1);
    EXPECT_EQ(bar.top, -1);
    // In a client area 640 wide the bar runs from -1 to 641, 642 in all, so its side edges lie
    // just outside the client.
    EXPECT_EQ(bar.right - bar.left, clientOf(app.frame).right + 2);
    EXPECT_EQ(bar.right - bar.left, before.right - before.left);
    EXPECT_EQ(placeOf(app.mdiClient).top, bar.bottom);
}

}  // namespace
}  // namespace shelltest
