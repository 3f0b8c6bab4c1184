// A maximised MDI child merged into the frame: its system-menu box opens the frame's menu bar,
// its restore box ends it, the frame's caption reads "Frame - [Child]"; restoring undoes all
// three, and the maximised state moves with activation, creation and destruction.
#include "mdi_test_support.h"

namespace mditest {
namespace {

using MdiMax = MdiTest;

struct Merge {
    std::string caption;
    int barItems;
    bool childBoxFirst;
    bool restoreBoxLast;
};

class MdiMerged : public MdiTest {
protected:
    Merge merge(HWND child) {
        Merge m;
        m.caption = titleOf(frame);
        m.barItems = GetMenuItemCount(menu);
        m.childBoxFirst = child && GetSubMenu(menu, 0) == GetSystemMenu(child, FALSE);
        m.restoreBoxLast = GetMenuItemID(menu, m.barItems - 1) == SC_RESTORE;
        return m;
    }
};

TEST_F(MdiMerged, MaximisingMergesTheChildAndRestoringUndoesIt) {
    makeMdi();
    newChild("A");
    HWND b = newChild("B");
    RECT frameClientBefore;
    GetClientRect(frame, &frameClientBefore);
    SendMessage(client, WM_MDIMAXIMIZE, b.value, 0);
    pump();
    ASSERT_TRUE(IsZoomed(b));
    Merge m = merge(b);
    EXPECT_EQ(m.caption, "Frame - [B]");
    EXPECT_EQ(m.barItems, 4);
    EXPECT_TRUE(m.childBoxFirst);
    EXPECT_TRUE(m.restoreBoxLast);
    EXPECT_EQ(SendMessage(client, WM_MDIGETACTIVE, 0, 0), MAKELONG(b.value, 1));
    // The child's client area is the MDI client's: its frame and caption lie outside.
    RECT cr, br;
    GetClientRect(client, &cr);
    GetClientRect(b, &br);
    EXPECT_EQ(br, cr);
    POINT bo{0, 0}, co{0, 0};
    ClientToScreen(b, &bo);
    ClientToScreen(client, &co);
    EXPECT_EQ(bo, co);
    // The merged title follows the child's title; the frame's own title is kept apart.
    SetWindowText(b, "Beta");
    EXPECT_EQ(titleOf(frame), "Frame - [Beta]");
    SetWindowText(frame, "Kestrel");
    EXPECT_EQ(titleOf(frame), "Kestrel - [Beta]");

    SendMessage(client, WM_MDIRESTORE, b.value, 0);
    pump();
    m = merge(HWND());
    EXPECT_EQ(m.caption, "Kestrel");
    EXPECT_EQ(m.barItems, 2);
    EXPECT_FALSE(m.restoreBoxLast);
    EXPECT_EQ(SendMessage(client, WM_MDIGETACTIVE, 0, 0), MAKELONG(b.value, 0));
}

TEST_F(MdiMerged, TheMaximisedStateMovesToTheActiveChildAndToNewChildren) {
    makeMdi();
    HWND a = newChild("A"), b = newChild("B");
    SendMessage(b, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    pump();
    // A new child opens maximised; the one before is restored.
    HWND c = newChild("C");
    EXPECT_TRUE(IsZoomed(c));
    EXPECT_FALSE(IsZoomed(b));
    EXPECT_EQ(titleOf(frame), "Frame - [C]");
    EXPECT_TRUE(merge(c).childBoxFirst);
    EXPECT_EQ(GetMenuItemCount(menu), 4);  // the boxes of one child only
    // Activating another child maximises it instead.
    ctrlKey(VK_F6);
    HWND now = active();
    EXPECT_NE(now, c);
    EXPECT_TRUE(IsZoomed(now));
    EXPECT_FALSE(IsZoomed(c));
    EXPECT_EQ(titleOf(frame), "Frame - [" + titleOf(now) + "]");
    // Destroying the maximised child maximises the next one.
    SendMessage(client, WM_MDIDESTROY, now.value, 0);
    pump();
    HWND next = active();
    ASSERT_TRUE(next);
    EXPECT_TRUE(IsZoomed(next));
    EXPECT_EQ(titleOf(frame), "Frame - [" + titleOf(next) + "]");
    EXPECT_TRUE(merge(next).childBoxFirst);
    EXPECT_EQ(GetMenuItemCount(menu), 4);
    // An icon that becomes active stays an icon; the maximised child is restored.
    HWND other;
    for (HWND h : {a, b, c})
        if (IsWindow(h) && h != next) other = h;
    ASSERT_TRUE(other);
    ShowWindow(other, SW_SHOWMINNOACTIVE);
    pump();
    ASSERT_EQ(active(), next);
    SendMessage(client, WM_MDIACTIVATE, other.value, 0);
    pump();
    EXPECT_EQ(active(), other);
    EXPECT_TRUE(IsIconic(other));
    EXPECT_FALSE(IsZoomed(next));
    EXPECT_EQ(titleOf(frame), "Frame");
    EXPECT_EQ(GetMenuItemCount(menu), 2);
}

TEST_F(MdiMerged, TheRestoreBoxOnTheBarRestoresTheChild) {
    makeMdi();
    HWND a = newChild("A");
    SendMessage(client, WM_MDIMAXIMIZE, a.value, 0);
    pump();
    clickAt(center(barItem(frame, GetMenuItemCount(menu) - 1)));
    pump();
    EXPECT_FALSE(IsZoomed(a));
    EXPECT_EQ(titleOf(frame), "Frame");
    EXPECT_EQ(GetMenuItemCount(menu), 2);
    // The click came to the frame as the command SC_RESTORE, which DefFrameProc gave the child.
    EXPECT_FALSE(received(frame, WM_COMMAND).empty());
    EXPECT_EQ(received(frame, WM_COMMAND).back().wParam, SC_RESTORE);
}

TEST_F(MdiMerged, TheChildsSystemMenuOpensFromTheBarWithAltMinus) {
    makeMdi();
    HWND a = newChild("A");
    HWND b = newChild("B");
    SendMessage(client, WM_MDIMAXIMIZE, b.value, 0);
    pump();
    HMENU sysB = GetSystemMenu(b, FALSE);
    HMENU shown;
    key(VK_MENU, true);
    key(VK_SUBTRACT, true, '-');
    key(VK_SUBTRACT, false);
    key(VK_MENU, false);
    idleSteps.push_back([&] {
        shown = popupMenu(popups().at(0));
        tap('C', 'c');  // "&Close"
    });
    runWithMdiKeys();
    pump();
    EXPECT_EQ(shown, sysB);
    EXPECT_FALSE(IsWindow(b));
    EXPECT_EQ(active(), a);
    EXPECT_TRUE(IsZoomed(a));  // the maximised state went to the next child
    EXPECT_TRUE(session.starvations().empty());
}

TEST_F(MdiMax, ANormalChildsSystemMenuOpensUnderItsBoxAndTellsTheFrame) {
    makeMdi();
    HWND a = newChild("A", 0, 0, 20, 20, 250, 150);
    HMENU sys = GetSystemMenu(a, FALSE);
    answerIdle(a);
    RECT box{}, popup{};
    key(VK_MENU, true);
    key(VK_SUBTRACT, true, '-');
    key(VK_SUBTRACT, false);
    key(VK_MENU, false);
    std::vector<UINT> items;
    idleSteps.push_back([&] {
        HWND p = popups().at(0);
        GetWindowRect(p, &popup);
        HMENU m = popupMenu(p);
        for (int i = 0; i < GetMenuItemCount(m); ++i) items.push_back(GetMenuItemID(m, i));
        tap('N', 'n');  // "Mi&nimize"
    });
    GetWindowRect(a, &box);
    runWithMdiKeys();
    pump();
    EXPECT_EQ(items, (std::vector<UINT>{SC_RESTORE, SC_MOVE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE, 0, SC_CLOSE, 0,
                                        SC_NEXTWINDOW}));
    // Under the child's system-menu box, at the child's left edge.
    EXPECT_GT(popup.top, box.top);
    EXPECT_LT(popup.top, box.top + 30);
    EXPECT_LT(std::abs(popup.left - box.left), 8);
    EXPECT_TRUE(IsIconic(a));
    // The frame hears the child's menu: its selections carry MF_SYSMENU, and the close.
    auto select = received(frame, WM_MENUSELECT);
    ASSERT_GE(select.size(), 2u);
    EXPECT_EQ(select.front().wParam, sys.value);
    EXPECT_TRUE(LOWORD(select.front().lParam) & MF_SYSMENU);
    EXPECT_EQ(select.back().lParam, MAKELONG(0xFFFF, 0));
    EXPECT_TRUE(session.starvations().empty());
}

}  // namespace
}  // namespace mditest
