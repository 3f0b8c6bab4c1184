// TrackPopupMenu: a popup at a screen point, aligned about it and kept on the screen; the owner's
// messages and commands; the right button with TPM_RIGHTBUTTON.
#include "menu_test_support.h"

namespace menutest {
namespace {

using PopupMenu = MenuTest;

// TrackPopupMenu runs the menu's own message loop and returns only once the popup has closed, so
// each case queues its idle step before the call. The step measures the window while it is open
// and sends the Escape that lets the call return.
TEST_F(PopupMenu, ThePopupIsAlignedAboutThePointAndKeptOnTheScreen) {
    makeFrame();
    HMENU edit = GetSubMenu(menu, kEdit);
    struct Case {
        UINT flags;
        int x, y;
        const char* name;
    } cases[] = {
        {TPM_LEFTALIGN, 100, 80, "left"},
        {TPM_CENTERALIGN, 100, 80, "center"},
        {TPM_RIGHTALIGN, 300, 80, "right"},
        {TPM_LEFTALIGN, 630, 470, "off the corner"},
    };
    for (const Case& c : cases) {
        RECT r{};
        idleSteps.push_back([&] {
            GetWindowRect(popups().at(0), &r);
            tap(VK_ESCAPE);
        });
        EXPECT_TRUE(TrackPopupMenu(edit, c.flags, c.x, c.y, 0, frame, nullptr)) << c.name;
        int w = r.right - r.left, h = r.bottom - r.top;
        // The rectangle starts empty, so a step that never ran leaves w at 0 and fails here.
        EXPECT_GT(w, 20) << c.name;
        switch (c.flags) {
        case TPM_CENTERALIGN: EXPECT_EQ(r.left, c.x - w / 2) << c.name; break;
        case TPM_RIGHTALIGN: EXPECT_EQ(r.right, c.x) << c.name; break;
        default:
            // Both left-aligned cases land here. At x 630 a popup wider than 10 pixels would pass
            // the screen's 640, so its right edge is expected there instead of its left edge on
            // the point.
            if (c.x + w <= 640) EXPECT_EQ(r.left, c.x) << c.name;
            else EXPECT_EQ(r.right, 640) << c.name;
        }
        if (c.y + h <= 480) EXPECT_EQ(r.top, c.y) << c.name;
        else EXPECT_EQ(r.bottom, 480) << c.name;
    }
    EXPECT_TRUE(commands(frame).empty());
    EXPECT_TRUE(session.starvations().empty());
}

TEST_F(PopupMenu, TheOwnerGetsThePopupsMessagesAndTheCommandPosted) {
    makeFrame();
    HMENU file = GetSubMenu(menu, kFile);
    idleSteps.push_back([&] { clickAt(popupItem(popups().at(0), 4)); });
    EXPECT_TRUE(TrackPopupMenu(file, TPM_LEFTALIGN, 50, 50, 0, frame, nullptr));
    // Posted: the command arrives once the menu has closed.
    EXPECT_TRUE(commands(frame).empty());
    // No bar takes part, so WM_INITMENU carries the popup's own handle.
    EXPECT_EQ(received(frame, WM_INITMENU).at(0).wParam, file.value);
    EXPECT_EQ(received(frame, WM_INITMENUPOPUP).at(0).lParam, MAKELONG(0, 0));
    EXPECT_EQ(received(frame, WM_MENUSELECT).back().lParam, MAKELONG(0xFFFF, 0));
    pump();
    EXPECT_EQ(commands(frame), (std::vector<UINT>{12}));
    EXPECT_TRUE(session.starvations().empty());
}

TEST_F(PopupMenu, OnlyOneMenuAtATime) {
    makeFrame();
    BOOL nested = TRUE;
    // Runs inside the outer menu's loop; nested starts TRUE so that a step that never ran would
    // fail the test too.
    idleSteps.push_back([&] {
        nested = TrackPopupMenu(GetSubMenu(menu, kHelp), 0, 10, 10, 0, frame, nullptr);
        tap(VK_ESCAPE);
    });
    EXPECT_TRUE(TrackPopupMenu(GetSubMenu(menu, kEdit), 0, 10, 10, 0, frame, nullptr));
    EXPECT_FALSE(nested);
    // The menu above has closed by now, so it is the bad handle that makes this call fail, and no
    // idle step is needed for it.
    EXPECT_FALSE(TrackPopupMenu(HMENU(0x1234), 0, 10, 10, 0, frame, nullptr));
}

TEST_F(PopupMenu, TheRightButtonChoosesOnlyWithTpmRightButton) {
    makeFrame();
    HMENU edit = GetSubMenu(menu, kEdit);
    // Without TPM_RIGHTBUTTON a right click on an item does not choose it; one outside closes.
    idleSteps.push_back([&] { clickAt(popupItem(popups().at(0), 1), InputEvent::Right); });
    idleSteps.push_back([&] { clickAt(POINT{600, 450}, InputEvent::Right); });
    TrackPopupMenu(edit, TPM_LEFTALIGN, 100, 100, 0, frame, nullptr);
    // A chosen command is only posted, so the queue has to be emptied before an empty list proves
    // anything.
    pump();
    EXPECT_TRUE(commands(frame).empty());
    idleSteps.push_back([&] { clickAt(popupItem(popups().at(0), 1), InputEvent::Right); });
    TrackPopupMenu(edit, TPM_RIGHTBUTTON, 100, 100, 0, frame, nullptr);
    pump();
    EXPECT_EQ(commands(frame), (std::vector<UINT>{31}));
    EXPECT_TRUE(session.starvations().empty());
}

}  // namespace
}  // namespace menutest
