// Menus used with the keyboard: Alt and F10 select the bar, arrows move through items, popups
// and the system menu, Enter chooses, Escape closes one level, access letters with and without
// Alt; the system menu grayed by the window's state; running out of input inside a menu.
#include "menu_test_support.h"

namespace menutest {
namespace {

using MenuKeys = MenuTest;

// What is highlighted after each step: the selected bar title and the open popups' selections.
struct Seen {
    std::vector<HMENU> open;
    std::vector<UINT> selectedIds;
};

Seen look() {
    Seen s;
    for (HWND p : popups()) {
        HMENU m = popupMenu(p);
        s.open.push_back(m);
        for (int i = 0; i < GetMenuItemCount(m); ++i)
            if (GetMenuState(m, static_cast<UINT>(i), MF_BYPOSITION) & MF_HILITE)
                s.selectedIds.push_back(GetMenuItemID(m, i));
    }
    return s;
}

TEST_F(MenuKeys, AltSelectsTheBarAndArrowsEnterChooseAnItem) {
    makeFrame();
    HMENU file = GetSubMenu(menu, kFile);
    tap(VK_MENU);
    Seen afterAlt, afterDown, afterMoves;
    idleSteps.push_back([&] {
        afterAlt = look();
        tap(VK_DOWN);
    });
    idleSteps.push_back([&] {
        afterDown = look();
        tap(VK_DOWN);  // "&Save" (grayed, still selectable)
        tap(VK_DOWN);  // the separator is skipped: "&Recent"
        tap(VK_DOWN);  // "E&xit"
    });
    idleSteps.push_back([&] {
        afterMoves = look();
        tap(VK_RETURN);
    });
    pump();
    EXPECT_TRUE(afterAlt.open.empty());                                   // the title is selected, its popup not open
    EXPECT_EQ(GetMenuState(menu, kFile, MF_BYPOSITION) & MF_HILITE, 0u);  // no highlight left after the menu
    EXPECT_EQ(received(frame, WM_MENUSELECT).at(0).wParam, file.value);
    EXPECT_EQ(afterDown.open, (std::vector<HMENU>{file}));
    EXPECT_EQ(afterDown.selectedIds, (std::vector<UINT>{10}));
    EXPECT_EQ(afterMoves.selectedIds, (std::vector<UINT>{12}));
    EXPECT_EQ(commands(frame), (std::vector<UINT>{12}));
    EXPECT_TRUE(session.starvations().empty());
}

TEST_F(MenuKeys, AccessLettersWithAndWithoutAlt) {
    makeFrame();
    // Alt+E opens Edit with its first item selected; "c" (no Alt) chooses "&Cut".
    altWith('E', 'e');
    Seen opened;
    idleSteps.push_back([&] {
        opened = look();
        tap('C', 'c');
    });
    pump();
    EXPECT_EQ(opened.open, (std::vector<HMENU>{GetSubMenu(menu, kEdit)}));
    EXPECT_EQ(opened.selectedIds, (std::vector<UINT>{30}));
    // Alt+F, then Alt+R opens the nested popup and "t" chooses "&Two".
    altWith('F', 'f');
    idleSteps.push_back([&] { altWith('R', 'r'); });
    idleSteps.push_back([&] { tap('T', 't'); });
    pump();
    // Alt+G chooses the command on the bar at once.
    altWith('G', 'g');
    pump();
    EXPECT_EQ(commands(frame), (std::vector<UINT>{31, 21, 40}));
    EXPECT_TRUE(session.starvations().empty());
}

TEST_F(MenuKeys, EscapeClosesOneLevelAtATime) {
    makeFrame();
    std::vector<size_t> openCounts;
    std::vector<WPARAM> barTitle;
    altWith('F', 'f');
    idleSteps.push_back([&] { altWith('R', 'r'); });
    for (int i = 0; i < 3; ++i)
        idleSteps.push_back([&] {
            openCounts.push_back(popups().size());
            tap(VK_ESCAPE);
        });
    pump();
    // Two popups, then one; then none while File stays selected on the bar; then the menu ends.
    EXPECT_EQ(openCounts, (std::vector<size_t>{2, 1, 0}));
    auto select = received(frame, WM_MENUSELECT);
    EXPECT_EQ(select.back().lParam, MAKELONG(0xFFFF, 0));
    EXPECT_TRUE(commands(frame).empty());
    EXPECT_TRUE(session.starvations().empty());
}

TEST_F(MenuKeys, LeftAndRightMoveBetweenPopupsAndToTheSystemMenu) {
    makeFrame();
    HMENU sys = GetSystemMenu(frame, FALSE);
    std::vector<HMENU> shown;
    auto record = [&] { shown.push_back(popups().empty() ? HMENU() : popupMenu(popups().back())); };
    altWith('F', 'f');
    idleSteps.push_back([&] {
        record();
        tap(VK_RIGHT);  // File's first item opens nothing: on to Edit
    });
    idleSteps.push_back([&] {
        record();
        tap(VK_LEFT);
        tap(VK_LEFT);  // past File: the system menu
    });
    idleSteps.push_back([&] {
        record();
        tap(VK_LEFT);  // from the system menu round to the last title, Help
    });
    idleSteps.push_back([&] {
        record();
        tap(VK_ESCAPE);
        tap(VK_ESCAPE);
    });
    pump();
    EXPECT_EQ(shown,
              (std::vector<HMENU>{GetSubMenu(menu, kFile), GetSubMenu(menu, kEdit), sys, GetSubMenu(menu, kHelp)}));
    EXPECT_TRUE(session.starvations().empty());
}

TEST_F(MenuKeys, RightOpensANestedPopupAndLeftClosesIt) {
    makeFrame();
    std::vector<size_t> counts;
    altWith('F', 'f');
    idleSteps.push_back([&] {
        tap(VK_UP);
        tap(VK_UP);  // from "&Open" up around to "E&xit", then "&Recent"
        tap(VK_RIGHT);
    });
    idleSteps.push_back([&] {
        counts.push_back(popups().size());
        tap(VK_LEFT);
    });
    idleSteps.push_back([&] {
        counts.push_back(popups().size());
        tap(VK_RIGHT);
        tap(VK_DOWN);
        tap(VK_RETURN);
    });
    pump();
    EXPECT_EQ(counts, (std::vector<size_t>{2, 1}));
    EXPECT_EQ(commands(frame), (std::vector<UINT>{21}));
}

TEST_F(MenuKeys, F10SelectsTheBarAndClosesItAgain) {
    makeFrame();
    tap(VK_F10);
    size_t during = 9;
    bool selected = false;
    idleSteps.push_back([&] {
        during = popups().size();
        selected = (GetMenuState(menu, kFile, MF_BYPOSITION) & MF_HILITE) != 0;
        tap(VK_F10);
    });
    pump();
    EXPECT_EQ(during, 0u);
    EXPECT_TRUE(selected);
    // The release of the F10 that closed the menu does not open it again.
    EXPECT_EQ(received(frame, WM_INITMENU).size(), 1u);
    EXPECT_EQ(GetMenuState(menu, kFile, MF_BYPOSITION) & MF_HILITE, 0u);
    EXPECT_TRUE(session.starvations().empty());
}

TEST_F(MenuKeys, AnUnknownLetterAsksWithMenuCharAndItsAnswerCounts) {
    makeFrame();
    altWith('Q', 'q');
    pump();
    auto ask = received(frame, WM_MENUCHAR);
    ASSERT_EQ(ask.size(), 1u);
    EXPECT_EQ(ask[0].wParam, static_cast<WPARAM>('q'));
    EXPECT_EQ(HIWORD(ask[0].lParam), menu.value);
    EXPECT_EQ(display().beeps().size(), 1u);  // DefWindowProc's answer 0: a beep
    // An answer of MAKELONG(index, 2) takes the item at that index.
    auto previous = answers()[frame.value];
    answers()[frame.value] = [&](HWND h, UINT m, WPARAM w, LPARAM l) -> std::optional<LRESULT> {
        if (m == WM_MENUCHAR && w == 'z') return MAKELONG(kEdit, 2);
        return previous(h, m, w, l);
    };
    altWith('Z', 'z');
    idleSteps.push_back([&] { tap(VK_RETURN); });
    pump();
    EXPECT_EQ(commands(frame), (std::vector<UINT>{30}));
    EXPECT_EQ(display().beeps().size(), 1u);
}

TEST_F(MenuKeys, TheSystemMenuIsGrayedByTheWindowsState) {
    makeFrame();
    HMENU sys = GetSystemMenu(frame, FALSE);
    auto grayed = [&] {
        std::vector<UINT> out;
        for (UINT id : {SC_RESTORE, SC_MOVE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE, SC_CLOSE})
            if (GetMenuState(sys, id, MF_BYCOMMAND) & MF_GRAYED) out.push_back(id);
        return out;
    };
    std::vector<UINT> normal, zoomed;
    std::string closeText;
    altWith(VK_SPACE, ' ');
    idleSteps.push_back([&] {
        normal = grayed();
        char buffer[32];
        GetMenuString(sys, SC_CLOSE, buffer, sizeof buffer, MF_BYCOMMAND);
        closeText = buffer;
        tap(VK_RETURN);  // on "&Restore", grayed: nothing happens
        tap(VK_ESCAPE);
        tap(VK_ESCAPE);
    });
    pump();
    EXPECT_EQ(normal, (std::vector<UINT>{SC_RESTORE}));
    EXPECT_EQ(closeText, "&Close\tAlt+F4");
    EXPECT_TRUE(received(frame, WM_SYSCOMMAND).size() == 1);  // only the SC_KEYMENU that opened it

    ShowWindow(frame, SW_SHOWMAXIMIZED);
    pump();
    altWith(VK_SPACE, ' ');
    idleSteps.push_back([&] {
        zoomed = grayed();
        tap('R', 'r');  // "&Restore" is enabled now
    });
    pump();
    EXPECT_EQ(zoomed, (std::vector<UINT>{SC_MOVE, SC_SIZE, SC_MAXIMIZE}));
    EXPECT_FALSE(IsZoomed(frame));
    EXPECT_TRUE(session.starvations().empty());
}

TEST_F(MenuKeys, MoveFromTheSystemMenuMovesTheWindowByKeyboard) {
    makeFrame();
    RECT before, after;
    GetWindowRect(frame, &before);
    altWith(VK_SPACE, ' ');
    idleSteps.push_back([&] {
        tap('M', 'm');
        // Queued with it: the keys of the keyboard move that the posted SC_MOVE starts.
        for (int i = 0; i < 3; ++i) tap(VK_RIGHT);
        tap(VK_RETURN);
    });
    pump();
    GetWindowRect(frame, &after);
    EXPECT_GT(after.left, before.left);
    EXPECT_EQ(after.top, before.top);
    EXPECT_EQ(received(frame, WM_SYSCOMMAND).back().wParam, SC_MOVE);
    EXPECT_TRUE(session.starvations().empty());
}

TEST_F(MenuKeys, AWindowWithoutAMenuBarOpensItsSystemMenu) {
    HWND dialog = topLevel("Dialog", 10, 10, 200, 120, WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE);
    answerIdle(dialog);
    altWith(VK_SPACE, ' ');
    std::vector<UINT> items;
    idleSteps.push_back([&] {
        HMENU m = popupMenu(popups().at(0));
        for (int i = 0; i < GetMenuItemCount(m); ++i) items.push_back(GetMenuItemID(m, i));
        tap(VK_ESCAPE);
    });
    pump();
    // A window that cannot be sized, minimised or maximised: Move and Close only.
    EXPECT_EQ(items, (std::vector<UINT>{SC_MOVE, 0, SC_CLOSE}));
    EXPECT_TRUE(session.starvations().empty());
}

TEST_F(MenuKeys, InputEndingInsideAMenuFailsTheRunNamingTheMenu) {
    makeFrame();
    altWith('F', 'f');
    pump();
    ASSERT_EQ(session.starvations().size(), 1u);
    EXPECT_EQ(session.starvations()[0], "menu of Rec \"Frame\" waited for input");
    EXPECT_TRUE(popups().empty());  // the menu closed on the way out
}

}  // namespace
}  // namespace menutest
