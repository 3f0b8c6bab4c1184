// The file list inside real panels, driven through the program's message loop and accelerators:
// the short-info line follows the selection, Enter moves the panel, a right click activates it.
#include <algorithm>

#include "panel_fixture.h"
#include "panels/file_list_internal.h"

namespace panel_test {
namespace {

// Scripts run through the frame's message loop and accelerators, so keys and clicks reach the list
// as a user's would. The helpers turn a list row into a screen click and read the strip's state
// back from its pixels.
class ListInPanel : public PanelFixture {
protected:
    // Whether the short-info strip under the list shows red text.
    bool shortInfoShown(HWND panel) {
        // Pending paints have to be delivered first, or the scan would read the strip as it was
        // before the change.
        session.pump();
        const RECT client = clientRect(panel);
        for (int y = client.bottom - app.metrics.lineHeight - 1; y < client.bottom; ++y)
            for (int x = 0; x < client.right; ++x)
                if (pixel(panel, x, y) == 0xFF0000) return true;
        return false;
    }
    static HWND listOf(HWND panel) { return panelList(panel); }
    static std::string at(const char* verb, HWND list, int row) {
        // The middle of the row, counted from the top of the window: with a line height of 16, row
        // 1 gives y = 16 + 8 = 24. Scripts take screen coordinates, hence the conversion.
        POINT p{20, row * app.metrics.lineHeight + app.metrics.lineHeight / 2};
        ClientToScreen(list, &p);
        return std::string(verb) + " " + std::to_string(p.x) + " " + std::to_string(p.y) + "\n";
    }
};

TEST_F(ListInPanel, SelectionChangesFromKeysAndClicksRedrawTheShortInfoLine) {
    file("one", 1000);
    file("two", 234);
    // Written before the panel opens, because opening restores it from section 0.
    writeSettings("[FL0]\nDISPOPT=255\n");
    const HWND panel = openPanel();
    ASSERT_FALSE(shortInfoShown(panel));
    runScript("key SPACE\n");
    EXPECT_EQ(view(panel).state.selectedCount, 1);
    EXPECT_TRUE(shortInfoShown(panel));
    // UP leaves the cursor on the first entry, so the second SPACE takes back the selection the
    // first one made.
    runScript("key UP\nkey SPACE\n");
    EXPECT_EQ(view(panel).state.selectedCount, 0);
    EXPECT_FALSE(shortInfoShown(panel));
    runScript(at("click", listOf(panel), 1));
    EXPECT_EQ(view(panel).cursorName(), "two");
    EXPECT_EQ(view(panel).state.selectedCount, 1);
    EXPECT_TRUE(shortInfoShown(panel));
    runScript("keydown SHIFT\nkey UP\nkeyup SHIFT\n");
    EXPECT_EQ(view(panel).state.selectedCount, 0);
    EXPECT_FALSE(shortInfoShown(panel));
}

TEST_F(ListInPanel, EnterTakesThePanelIntoADirectoryAndBackOntoIt) {
    folder("alpha/beta");
    file("zed");
    const HWND panel = openPanel();
    runScript("type a\nkey RETURN\n");
    EXPECT_EQ(view(panel).path(), "c:\\alpha\\");
    EXPECT_EQ(titleOf(panel), "c:\\alpha\\*.*");
    EXPECT_EQ(currentDirectory(), "c:\\ALPHA");
    // The cursor stands on the parent entry after entering, so Enter alone leads back.
    runScript("key RETURN\n");
    EXPECT_EQ(view(panel).path(), "c:\\");
    EXPECT_EQ(view(panel).cursorName(), "alpha");
    EXPECT_EQ(currentDirectory(), "c:\\");
}

TEST_F(ListInPanel, ARightClickOnTheTargetsListMakesItActiveAndTheOtherTheTarget) {
    file("a");
    file("b");
    const HWND first = openPanel();
    const HWND second = openPanel();
    ASSERT_EQ(app.activePanel, second);
    ASSERT_EQ(app.targetPanel, first);
    // Tiling uncovers the first panel; the click goes to a screen position, which the second panel
    // could otherwise cover.
    SendMessage(app.mdiClient, WM_MDITILE, MDITILE_VERTICAL, 0);
    session.pump();
    runScript(at("rclick", listOf(first), 1));
    EXPECT_EQ(app.activePanel, first);
    EXPECT_EQ(app.targetPanel, second);
    EXPECT_EQ(view(first).cursorName(), "b");
    // The right click moves the cursor to row 1 but selects nothing.
    EXPECT_EQ(view(first).state.selectedCount, 0);
    EXPECT_NE(view(first).state.stateFlags & FOCUS_SHOWN, 0);
    EXPECT_EQ(view(second).state.stateFlags & FOCUS_SHOWN, 0);
}

}  // namespace
}  // namespace panel_test
