// Dialog 69, the function bar's configuration: the two lists of rows with their pictures and
// menu texts, moving rows, FUNCMENU as "&Ok" writes it, the bar rebuilt in table order, and the
// pictures released again.
#include "core/bitmap_cache.h"
#include "core/settings.h"
#include "resources/dialogs.h"
#include "resources/menu.h"
#include "tools/function_bar.h"
#include "tools/function_menu_dialog.h"
#include "tools/icon_menu.h"
#include "tools_fixture.h"

namespace tools_test {
namespace {

// Runs the function bar's configuration dialog from a script and compares its lists, the saved
// FUNCMENU and the rebuilt bar. A test first calls loadBar, which writes zan.ini and makes the
// bar, then stores its callbacks in checks, and finally calls run, which returns only when the
// dialog has ended. The callbacks therefore do the looking and moving while the dialog is open,
// and results are mostly judged afterwards. The dialog and the tests share the bar, the menu and
// the picture library through app.
class FunctionMenu : public ToolsFixture {
protected:
    void SetUp() override {
        ToolsFixture::SetUp();
        WNDCLASS known;
        // A window class stays registered after a test ends, and registering it again would fail,
        // so it is done only when the class is not there yet.
        if (!GetClassInfo(app.instance, ICON_MENU_CLASS, &known)) {
            ASSERT_NE(RegisterIconMenuClass(app.instance), 0);
        }
        app.menuBar = LoadMenu(app.instance, MAKEINTRESOURCE(MENU_FRAME));
        ASSERT_TRUE(app.menuBar);
    }
    void TearDown() override {
        // This menu is not attached to a window here, so no window's destruction would free it.
        // The test on null covers a SetUp that stopped before loading it.
        if (app.menuBar) DestroyMenu(app.menuBar);
        ToolsFixture::TearDown();
    }
    // The bar of a saved FUNCMENU (the default without one), as start-up makes it.
    void loadBar(const char* funcmenu) {
        // Without a value the file is emptied, so a FUNCMENU left by an earlier round cannot hide
        // the default.
        settingsFiles.write("zan.ini", funcmenu ? std::string("[ZO Zod 3]\nFUNCMENU=") + funcmenu + "\n" : "");
        LoadFunctionBar(app.frame);
    }
    std::string funcmenu() const {
        char value[FUNCMENU_BUFFER_SIZE] = {};
        // The fallback "(none)" tells a missing key from one saved with an empty value.
        ReadSettingText(ZAN_SECTION, FUNCMENU_KEY, "(none)", value, sizeof value, STORE_PRIVATE);
        return value;
    }
    // Each item starts with its table row as two digits, so "04Change &directory..." gives 4. Only
    // those two characters are converted, so a digit in the text could not join the number.
    static std::vector<int> rows(int list) {
        std::vector<int> out;
        for (const std::string& item : listItems(dialog(), list)) out.push_back(std::stoi(item.substr(0, 2)));
        return out;
    }
    // Selects the item of table row `row` in `list` and moves it to the other list.
    static void move(int list, int row) {
        // The position is looked up anew for each move, because moving an item shifts those after
        // it. A row that is not listed fails the test but leaves only this function; the caller
        // goes on.
        const std::vector<int> listed = rows(list);
        const auto at = std::find(listed.begin(), listed.end(), row);
        ASSERT_NE(at, listed.end()) << row;
        // LB_SETCURSEL sends the dialog no selection notice, so the button press that follows has
        // to work from the list's current selection.
        SendDlgItemMessage(dialog(), list, LB_SETCURSEL, at - listed.begin(), 0);
        press(list == FUNCTION_AVAILABLE ? FUNCTION_ADD : FUNCTION_REMOVE);
    }
    // Moves every selected row to the available list.
    static void clearSelected() {
        // rows returns a copy made before the first move, so the loop is not disturbed as the list
        // empties.
        for (int row : rows(FUNCTION_SELECTED)) move(FUNCTION_SELECTED, row);
    }
    // Reads the commands from the bar's own memory: window word 0 holds the handle of its state,
    // which in turn holds the handle of the button array. Both are locked while read, and the
    // state is unlocked last because it supplies the array's handle. Without a bar the result is
    // empty.
    static std::vector<WORD> barCommands() {
        std::vector<WORD> commands;
        if (!app.functionBar) return commands;
        const HLOCAL handle = GetWindowWord(app.functionBar, 0);
        const auto* state = static_cast<const IconMenuState*>(LocalLock(handle));
        const auto* buttons = static_cast<const IconButton*>(LocalLock(state->buttons));
        for (int i = 0; i < state->count; ++i) commands.push_back(buttons[i].commandId);
        LocalUnlock(state->buttons);
        LocalUnlock(handle);
        return commands;
    }
    // The script is queued before the dialog opens, since the call blocks until it ends. The steps
    // must therefore end it themselves, with ESCAPE for 0 or an accepted "ok" for 1.
    int run(const std::string& steps) {
        checks["ok"] = [] { press(IDOK); };
        script(steps);
        return ModifyFunctionMenu(app.frame);
    }
};

TEST_F(FunctionMenu, TheListsHoldTheRowsOnAndOffTheBarWithTheirMenuTexts) {
    loadBar(nullptr);
    std::vector<std::string> available, selected;
    // The texts are copied while the dialog is up, since its lists are gone once run returns.
    checks["look"] = [&] {
        available = listItems(dialog(), FUNCTION_AVAILABLE);
        selected = listItems(dialog(), FUNCTION_SELECTED);
    };
    EXPECT_EQ(run("check look\nkey ESCAPE\n"), 0);
    // The default's 22 rows are selected; row 1 (command 27) has no text and is in neither list.
    std::vector<int> on, off;
    for (const std::string& s : selected) on.push_back(std::stoi(s.substr(0, 2)));
    for (const std::string& s : available) off.push_back(std::stoi(s.substr(0, 2)));
    EXPECT_EQ(on,
              (std::vector<int>{3, 9, 11, 12, 13, 14, 15, 16, 17, 19, 20, 21, 23, 27, 28, 29, 30, 36, 38, 39, 40, 41}));
    // These 19 rows and the 22 selected ones make 41 of the table's 42.
    EXPECT_EQ(off, (std::vector<int>{0, 2, 4, 5, 6, 7, 8, 10, 18, 22, 24, 25, 26, 31, 32, 33, 34, 35, 37}));
    // Menu texts as the menu has them, and the string-table texts of commands without an item.
    EXPECT_EQ(available[2], "04Change &directory...\tF2");
    EXPECT_EQ(selected[0], "03Change &fast");
    EXPECT_EQ(selected[1], "09Sortorder");
    EXPECT_EQ(selected[4], "13&Copy.....\tF5");
    EXPECT_EQ(available[7], "10Filter");
    EXPECT_EQ(selected[18], "38Change to Root");
    EXPECT_EQ(selected[21], "41Unselect All");
}

TEST_F(FunctionMenu, OkWritesTheSelectedRowsAndRebuildsTheBarInTableOrder) {
    struct Case {
        const char* what;
        const char* before;
        // Runs inside the open dialog, before "ok" is pressed.
        std::function<void()> change;
        const char* written;
        std::vector<WORD> buttons;
    } const cases[] = {
        {"the default written back", nullptr, [] {}, "AIPKLLHINAAD", {150, 152, 24,  17,  32,  33, 34, 35,
                                                                      36,  38,  39,  40,  48,  65, 66, 67,
                                                                      68,  81,  144, 145, 146, 147}},
        {"row 0 alone",
         nullptr,
         [] {
             // Emptying the selected list leaves no default row behind, so the written text shows
             // just the row added next.
             clearSelected();
             move(FUNCTION_AVAILABLE, 0);
         },
         "ABAAAAAAAAAA",
         {26}},
        {"row 41 alone",
         nullptr,
         [] {
             clearSelected();
             move(FUNCTION_AVAILABLE, 41);
         },
         "AAAAAAAAAAAC",
         {147}},
        // Row 1 is never listed: it keeps its bit whatever moves.
        {"row 1 kept", "ADAAAAAAAAAB", [] { move(FUNCTION_SELECTED, 0); }, "ACAAAAAAAAAB", {27, 146}},
        // Moved in another order, the buttons still follow the table.
        {"table order",
         "AAAAAAAAAAAB",
         [] {
             move(FUNCTION_AVAILABLE, 41);
             move(FUNCTION_AVAILABLE, 3);
             move(FUNCTION_AVAILABLE, 13);
         },
         "AICAAAAAAAAD",
         {150, 32, 146, 147}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        loadBar(k.before);
        // Kept from before the dialog, because "ok" replaces app.functionBar and the old window
        // must then be gone.
        const HWND oldBar = app.functionBar;
        checks["change"] = k.change;
        EXPECT_EQ(run("check change\ncheck ok\n"), 1) << "the dialog ended";
        EXPECT_EQ(funcmenu(), k.written);
        EXPECT_EQ(barCommands(), k.buttons);
        EXPECT_FALSE(IsWindow(oldBar));
        EXPECT_TRUE(IsWindowVisible(app.functionBar));
        EXPECT_EQ(GetParent(app.functionBar), app.frame);
    }
}

TEST_F(FunctionMenu, OkWithoutASelectedRowIsRefusedAndCancelChangesNothing) {
    loadBar("AIAAAAAAAAAA");
    const HWND bar = app.functionBar;
    // Starts false, so the expectation also fails if the "open" step never runs.
    bool stillOpen = false;
    checks["clear"] = [] { clearSelected(); };
    checks["open"] = [&] { stillOpen = IsWindow(dialog()) && GetWindowWord(dialog(), GWW_ID) == 0; };
    // The first "ok" is refused because the selected list is empty, so the dialog is still there
    // for the next check, and ESCAPE ends it with 0.
    EXPECT_EQ(run("check clear\ncheck ok\ncheck open\nkey ESCAPE\n"), 0);
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(funcmenu(), "AIAAAAAAAAAA");
    // The same window handle shows that the bar was left alone, not rebuilt with equal buttons.
    EXPECT_EQ(app.functionBar, bar);
    EXPECT_EQ(barCommands(), (std::vector<WORD>{150}));
}

TEST_F(FunctionMenu, ThePicturesOfRowsOffTheBarAreReleasedWhenTheDialogEnds) {
    // Row 0 (picture 22) is off the bar, row 3 (picture 47) on it.
    for (const char* ending : {"key ESCAPE\n", "check ok\n"}) {
        SCOPED_TRACE(ending);
        loadBar("AIAAAAAAAAAA");
        HBITMAP off, on;
        checks["pictures"] = [&] {
            // Painting the list at once makes it draw row 0 and so use picture 22 before the
            // dialog ends.
            UpdateWindow(GetDlgItem(dialog(), FUNCTION_AVAILABLE));
            off = GetBarBitmap(22);
            on = GetBarBitmap(47);
        };
        run(std::string("check pictures\n") + ending);
        BITMAP info;
        // GetObject returns 0 for a bitmap handle that has been deleted.
        EXPECT_EQ(GetObject(off, sizeof info, &info), 0) << "released";
        // Getting the same handle again means picture 47 stayed loaded, even after "ok" rebuilt
        // the bar that uses it.
        EXPECT_EQ(GetBarBitmap(47), on) << "kept";
    }
}

TEST_F(FunctionMenu, EachItemShowsItsPictureAndItsLabel) {
    loadBar(nullptr);
    std::vector<uint32_t> shown, picture;
    RECT item{};
    checks["look"] = [&] {
        const HWND list = GetDlgItem(dialog(), FUNCTION_SELECTED);
        UpdateWindow(list);
        SendMessage(list, LB_GETITEMRECT, 4, reinterpret_cast<LPARAM>(&item));  // row 13, "&Copy"
        // The picture sits one pixel in from the item's top left corner, and that margin is left
        // out of the comparison.
        const RECT at{item.left + 1, item.top + 1, item.left + 1 + functionButtonSize.cx,
                      item.top + 1 + functionButtonSize.cy};
        // Pixels are gathered line by line from the top, to match the order of bitmapPixels.
        for (int y = at.top; y < at.bottom; ++y)
            for (int x = at.left; x < at.right; ++x) shown.push_back(testsupport::clientPixel(list, x, y));
        picture = testsupport::bitmapPixels(GetBarBitmap(10));
    };
    run("check look\nkey ESCAPE\n");
    // The taller of picture and text line sets the height, plus one pixel above and one below: a
    // 20-pixel button with a line no taller gives 22.
    EXPECT_EQ(item.bottom - item.top, std::max<int>(functionButtonSize.cy, app.metrics.lineHeight) + 2);
    EXPECT_EQ(shown, picture);

    struct Label {
        const char* item;
        const char* label;
    } const labels[] = {
        {"13&Copy.....\tF5", "&Copy"},
        {"04Change &directory...\tF2", "Change &directory"},
        {"11&Reread\tCTRL-R", "&Reread"},
        {"38Change to Root", "Change to Root"},
    };
    // The label loses the two row digits, the shortcut from the tab on and the trailing dots, but
    // keeps the '&': "13&Copy.....\tF5" becomes "&Copy".
    for (const Label& l : labels) EXPECT_EQ(functionRowLabel(l.item), l.label);
}

TEST_F(FunctionMenu, WithoutTheTableBothListsAreEmptyAndOkChangesNothing) {
    loadBar("AIAAAAAAAAAA");
    // The library goes only after the bar was loaded, so a valid setting and a bar exist while the
    // dialog finds no table.
    FreeLibrary(app.bitmapLibrary);
    app.bitmapLibrary = HINSTANCE();
    // 99 cannot pass for an empty list, so a "look" step that never ran would be noticed.
    size_t items = 99;
    checks["look"] = [&] {
        items = listItems(dialog(), FUNCTION_AVAILABLE).size() + listItems(dialog(), FUNCTION_SELECTED).size();
    };
    // Unlike an emptied selection with the table present, "ok" is accepted here and ends the
    // dialog with 1, yet it must not overwrite the saved rows with an empty selection.
    EXPECT_EQ(run("check look\ncheck ok\n"), 1);
    EXPECT_EQ(items, 0u);
    EXPECT_EQ(funcmenu(), "AIAAAAAAAAAA");
}

}  // namespace
}  // namespace tools_test
