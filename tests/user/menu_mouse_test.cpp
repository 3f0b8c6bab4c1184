// Menus used with the mouse: a press on the bar opens its popup, a drag goes through the
// popups, a release on an item chooses it, a click outside closes the menu; the messages the
// owner gets on the way.
#include "menu_test_support.h"

namespace menutest {
namespace {

using MenuMouse = MenuTest;

TEST_F(MenuMouse, ClickOnTheBarOpensThePopupAndAClickOnAnItemChoosesIt) {
    makeFrame();
    size_t open = 0;
    HMENU shown;
    clickAt(barPoint(kFile));
    idleSteps.push_back([&] {
        open = popups().size();
        shown = popupMenu(popups().at(0));
        clickAt(popupItem(popups().at(0), 0));
    });
    pump();
    EXPECT_EQ(open, 1u);
    EXPECT_EQ(shown, GetSubMenu(menu, kFile));
    EXPECT_EQ(commands(frame), (std::vector<UINT>{10}));
    EXPECT_EQ(received(frame, WM_COMMAND).at(0).lParam, 0);
    EXPECT_TRUE(popups().empty());
    EXPECT_TRUE(session.starvations().empty());
}

TEST_F(MenuMouse, OnePressDraggedThroughNestedPopupsChoosesWhereItIsReleased) {
    makeFrame();
    POINT file = barPoint(kFile);
    press(file.x, file.y);
    idleSteps.push_back([&] {
        POINT recent = popupItem(popups().at(0), 3);
        move(recent.x, recent.y);
    });
    idleSteps.push_back([&] {
        ASSERT_EQ(popups().size(), 2u);  // the nested popup opened on the way
        POINT two = popupItem(popups().at(1), 1);
        release(two.x, two.y);
    });
    pump();
    EXPECT_EQ(commands(frame), (std::vector<UINT>{21}));
    EXPECT_TRUE(session.starvations().empty());
}

TEST_F(MenuMouse, GrayedItemsAndSeparatorsAreNotChosen) {
    makeFrame();
    clickAt(barPoint(kFile));
    size_t stillOpen = 0;
    idleSteps.push_back([&] {
        clickAt(popupItem(popups().at(0), 1));  // "&Save", grayed
        clickAt(popupItem(popups().at(0), 2));  // the separator
    });
    idleSteps.push_back([&] {
        stillOpen = popups().size();
        tap(VK_ESCAPE);
        tap(VK_ESCAPE);
    });
    pump();
    EXPECT_EQ(stillOpen, 1u);
    EXPECT_TRUE(commands(frame).empty());
    EXPECT_TRUE(session.starvations().empty());
}

TEST_F(MenuMouse, AClickOutsideOrOnTheOpenTitleClosesWithoutACommand) {
    makeFrame();
    for (int round = 0; round < 2; ++round) {
        display().advance(1000);  // no double click with the press before
        size_t opened = 0;
        clickAt(barPoint(kEdit));
        idleSteps.push_back([&, round] {
            opened = popups().size();
            if (round == 0) clickAt(POINT{600, 400});  // on the desktop
            else clickAt(barPoint(kEdit));
        });
        messageLog().clear();
        pump();
        EXPECT_EQ(opened, 1u) << round;
        EXPECT_TRUE(popups().empty()) << round;
        EXPECT_TRUE(commands(frame).empty()) << round;
        // The press that closed the menu does not reach the window under it: the frame saw only
        // the press that opened the menu.
        EXPECT_EQ(received(frame, WM_NCLBUTTONDOWN).size(), 1u) << round;
    }
    EXPECT_TRUE(session.starvations().empty());
}

TEST_F(MenuMouse, ACommandOnTheBarIsChosenByItsRelease) {
    makeFrame();
    clickAt(barPoint(kGo));
    pump();
    EXPECT_EQ(commands(frame), (std::vector<UINT>{40}));
    // Moving along the bar with the button down opens each popup in turn.
    POINT file = barPoint(kFile), help = barPoint(kHelp);
    press(file.x, file.y);
    std::vector<HMENU> seen;
    idleSteps.push_back([&] {
        seen.push_back(popupMenu(popups().at(0)));
        move(help.x, help.y);
    });
    idleSteps.push_back([&] {
        seen.push_back(popupMenu(popups().at(0)));
        release(help.x, help.y);
    });
    idleSteps.push_back([&] { clickAt(popupItem(popups().at(0), 0)); });
    pump();
    EXPECT_EQ(seen, (std::vector<HMENU>{GetSubMenu(menu, kFile), GetSubMenu(menu, kHelp)}));
    EXPECT_EQ(commands(frame), (std::vector<UINT>{40, 50}));
    EXPECT_TRUE(session.starvations().empty());
}

// WM_MENUSELECT in the Windows 3.x form: wParam the item's id or the popup's handle, lParam
// MAKELONG(flags, the menu holding the item), and (0, MAKELONG(0xFFFF, 0)) when the menu closes.
TEST_F(MenuMouse, TheOwnerHearsInitMenuPopupAndMenuSelectAsIn3x) {
    makeFrame();
    HMENU file = GetSubMenu(menu, kFile), recent = GetSubMenu(file, 3);
    POINT p = barPoint(kFile);
    press(p.x, p.y);
    idleSteps.push_back([&] {
        POINT open = popupItem(popups().at(0), 0);
        move(open.x, open.y);
    });
    idleSteps.push_back([&] {
        POINT r = popupItem(popups().at(0), 3);
        move(r.x, r.y);
    });
    idleSteps.push_back([&] { release(600, 400); });  // dragged off: the menu closes
    pump();
    EXPECT_TRUE(commands(frame).empty());

    auto init = received(frame, WM_INITMENU);
    ASSERT_EQ(init.size(), 1u);
    EXPECT_EQ(init[0].wParam, menu.value);
    auto popupsInit = received(frame, WM_INITMENUPOPUP);
    ASSERT_EQ(popupsInit.size(), 2u);
    EXPECT_EQ(popupsInit[0].wParam, file.value);
    EXPECT_EQ(popupsInit[0].lParam, MAKELONG(kFile, 0));
    EXPECT_EQ(popupsInit[1].wParam, recent.value);
    EXPECT_EQ(popupsInit[1].lParam, MAKELONG(3, 0));

    auto select = received(frame, WM_MENUSELECT);
    ASSERT_EQ(select.size(), 4u);
    struct Expected {
        WPARAM item;
        UINT flags;
        HMENU holder;
    } expected[] = {
        {file.value, MF_POPUP | MF_HILITE | MF_MOUSESELECT, menu},
        {10, MF_HILITE | MF_MOUSESELECT, file},
        {recent.value, MF_POPUP | MF_HILITE | MF_MOUSESELECT, file},
    };
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(select[i].wParam, expected[i].item) << i;
        EXPECT_EQ(LOWORD(select[i].lParam), expected[i].flags) << i;
        EXPECT_EQ(HIWORD(select[i].lParam), expected[i].holder.value) << i;
    }
    EXPECT_EQ(select.back().wParam, 0u);
    EXPECT_EQ(select.back().lParam, MAKELONG(0xFFFF, 0));
    EXPECT_EQ(LOWORD(received(frame, WM_ENTERIDLE).at(0).wParam), MSGF_MENU);
}

TEST_F(MenuMouse, TheSystemMenuBoxOpensTheSystemMenuWhoseCommandsAreSystemCommands) {
    makeFrame();
    HMENU sys = GetSystemMenu(frame, FALSE);
    ASSERT_TRUE(sys);
    RECT frameRect;
    GetWindowRect(frame, &frameRect);
    POINT box{frameRect.left + 12, frameRect.top + 14};  // the system-menu box in the caption
    clickAt(box);
    HMENU shown;
    idleSteps.push_back([&] {
        shown = popupMenu(popups().at(0));
        // "&Close" is the item after the separator that follows Maximize.
        clickAt(popupItem(popups().at(0), 6));
    });
    pump();
    EXPECT_EQ(shown, sys);
    auto select = received(frame, WM_MENUSELECT);
    ASSERT_FALSE(select.empty());
    EXPECT_EQ(select[0].wParam, sys.value);
    EXPECT_TRUE(LOWORD(select[0].lParam) & MF_SYSMENU);
    EXPECT_EQ(received(frame, WM_INITMENUPOPUP).at(0).lParam, MAKELONG(0, 1));
    auto sysCommands = received(frame, WM_SYSCOMMAND);
    ASSERT_FALSE(sysCommands.empty());
    EXPECT_EQ(sysCommands.back().wParam, SC_CLOSE);
    EXPECT_TRUE(commands(frame).empty());
    EXPECT_FALSE(IsWindow(frame));  // DefWindowProc closed it
}

TEST_F(MenuMouse, ADoubleClickOnTheSystemMenuBoxClosesTheWindow) {
    makeFrame();
    RECT r;
    GetWindowRect(frame, &r);
    POINT box{r.left + 12, r.top + 14};
    clickAt(box);
    clickAt(box);
    pump();
    EXPECT_FALSE(IsWindow(frame));
    EXPECT_TRUE(session.starvations().empty());
}

}  // namespace
}  // namespace menutest
