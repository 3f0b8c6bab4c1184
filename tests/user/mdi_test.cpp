// MDI children: creation, ids and the window list, activation with the Windows 3.x parameters,
// cycling, closing (and refusing to), click activation, DefFrameProc's window-list commands.
#include "mdi_test_support.h"

#include <cstdio>
#include <sstream>

namespace mditest {
namespace {

using Mdi = MdiTest;

// The child's WM_CREATE finds the MDICREATESTRUCT, and its lParam, in lpCreateParams.
LRESULT docWithParamProc(HWND h, UINT m, WPARAM w, LPARAM l) {
    if (m == WM_CREATE) {
        auto* mcs = static_cast<const MDICREATESTRUCT*>(reinterpret_cast<CREATESTRUCT*>(l)->lpCreateParams);
        SetWindowLong(h, 0, static_cast<LONG>(mcs->lParam));
    }
    return childProc(h, m, w, l);
}

TEST_F(Mdi, CreatedChildrenAreNumberedListedAndTheNewestIsActive) {
    makeMdi();
    WNDCLASS wc;
    wc.lpfnWndProc = docWithParamProc;
    wc.cbWndExtra = 4;
    wc.lpszClassName = "DocWithParam";
    RegisterClass(&wc);
    HWND a = newChild("A");
    HWND b = newChild("B");
    messageLog().clear();
    HWND c = newChild("C", 1306, 0, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, "DocWithParam");
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(GetWindowLong(c, 0), 1306);
    EXPECT_EQ(GetParent(c), client);

    EXPECT_EQ(GetWindowWord(a, GWW_ID), kFirstChild);
    EXPECT_EQ(GetWindowWord(b, GWW_ID), kFirstChild + 1);
    EXPECT_EQ(GetWindowWord(c, GWW_ID), kFirstChild + 2);
    EXPECT_EQ(active(), c);
    EXPECT_EQ(GetFocus(), c);
    EXPECT_EQ(windowList(), (std::vector<std::string>{"-", "&1 A", "&2 B", "&3 C*"}));
    // WM_MDIACTIVATE: wParam TRUE for the child that becomes active, lParam MAKELONG(activated,
    // deactivated) for both.
    auto toB = received(b, WM_MDIACTIVATE), toC = received(c, WM_MDIACTIVATE);
    ASSERT_EQ(toB.size(), 1u);
    ASSERT_EQ(toC.size(), 1u);
    EXPECT_EQ(toB[0].wParam, static_cast<WPARAM>(FALSE));
    EXPECT_EQ(toC[0].wParam, static_cast<WPARAM>(TRUE));
    EXPECT_EQ(toB[0].lParam, MAKELONG(c.value, b.value));
    EXPECT_EQ(toC[0].lParam, MAKELONG(c.value, b.value));
    std::string name = messageName(WM_MDIACTIVATE);
    EXPECT_EQ(trace({{b.value, "B"}, {c.value, "C"}}, {WM_MDIACTIVATE}),
              (std::vector<std::string>{"B " + name + " 0", "C " + name + " 1"}));

    // A class that does not exist: no child and nothing listed.
    EXPECT_FALSE(newChild("X", 0, 0, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, "NoSuchClass"));
    EXPECT_EQ(windowList().size(), 4u);
    EXPECT_EQ(active(), c);
}

TEST_F(Mdi, DestroyingRenumbersTheListAndActivatesTheNextChild) {
    makeMdi();
    HWND a = newChild("A"), b = newChild("B"), c = newChild("C");
    SendMessage(client, WM_MDIDESTROY, b.value, 0);
    pump();
    EXPECT_FALSE(IsWindow(b));
    EXPECT_EQ(GetWindowWord(c, GWW_ID), kFirstChild + 1);
    EXPECT_EQ(windowList(), (std::vector<std::string>{"-", "&1 A", "&2 C*"}));
    EXPECT_EQ(active(), c);

    messageLog().clear();
    SendMessage(client, WM_MDIDESTROY, c.value, 0);
    pump();
    EXPECT_EQ(active(), a);
    auto toA = received(a, WM_MDIACTIVATE);
    ASSERT_EQ(toA.size(), 1u);
    EXPECT_EQ(toA[0].wParam, static_cast<WPARAM>(TRUE));
    EXPECT_EQ(LOWORD(toA[0].lParam), a.value);
    EXPECT_EQ(windowList(), (std::vector<std::string>{"-", "&1 A*"}));

    SendMessage(client, WM_MDIDESTROY, a.value, 0);
    pump();
    EXPECT_TRUE(windowList().empty());  // the separator goes with the last entry
    EXPECT_EQ(GetMenuItemCount(windowMenu), 3);
    EXPECT_EQ(SendMessage(client, WM_MDIGETACTIVE, 0, 0), 0);
}

TEST_F(Mdi, AWindowListCommandActivatesItsChildThroughDefFrameProc) {
    makeMdi();
    HWND a = newChild("A"), b = newChild("B");
    SendMessage(frame, WM_COMMAND, kFirstChild, 0);
    pump();
    EXPECT_EQ(active(), a);
    EXPECT_EQ(unowned().front(), a);  // in front of its siblings
    EXPECT_EQ(windowList(), (std::vector<std::string>{"-", "&1 A*", "&2 B"}));
    // An icon chosen from the list is restored too.
    SendMessage(b, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    SendMessage(frame, WM_COMMAND, kFirstChild + 1, 0);
    pump();
    EXPECT_EQ(active(), b);
    EXPECT_FALSE(IsIconic(b));
    // Other commands go on to DefWindowProc untouched.
    SendMessage(frame, WM_COMMAND, kFirstChild + 7, 0);
    EXPECT_EQ(active(), b);
}

TEST_F(Mdi, CtrlF6VisitsEveryChildInTurnAndShiftCtrlF6GoesBack) {
    makeMdi();
    HWND a = newChild("A"), b = newChild("B"), c = newChild("C");
    std::vector<HWND> visited;
    for (int i = 0; i < 3; ++i) {
        ctrlKey(i == 1 ? VK_TAB : VK_F6);  // Ctrl+Tab does the same
        visited.push_back(active());
    }
    EXPECT_EQ(visited, (std::vector<HWND>{b, a, c}));
    ctrlKey(VK_F6);
    EXPECT_EQ(active(), b);
    ctrlKey(VK_F6, true);
    EXPECT_EQ(active(), c);
    ctrlKey(VK_F6, true);
    EXPECT_EQ(active(), a);
    EXPECT_EQ(GetFocus(), a);
    // Without the MDI keys in the loop, Ctrl+F6 is an ordinary key for the focus.
    key(VK_CONTROL, true);
    key(VK_F6, true);
    key(VK_F6, false);
    key(VK_CONTROL, false);
    pump();
    EXPECT_EQ(active(), a);
    EXPECT_FALSE(received(a, WM_KEYDOWN).empty());
}

TEST_F(Mdi, CtrlF4ClosesTheActiveChildUnlessItRefuses) {
    makeMdi();
    HWND a = newChild("A"), b = newChild("B");
    answers()[b.value] = [](HWND, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (m == WM_CLOSE) return 0;  // refuses, as a program keeping its last windows does
        return std::nullopt;
    };
    ctrlKey(VK_F4);
    EXPECT_TRUE(IsWindow(b));
    EXPECT_EQ(countOf(b, WM_CLOSE), 1);
    answers().erase(b.value);
    ctrlKey(VK_F4);
    EXPECT_FALSE(IsWindow(b));
    EXPECT_EQ(active(), a);
    // The system menu's Close does the same.
    SendMessage(a, WM_SYSCOMMAND, SC_CLOSE, 0);
    pump();
    EXPECT_FALSE(IsWindow(a));
    EXPECT_TRUE(windowList().empty());
}

TEST_F(Mdi, PressingInAChildOrOnItsCaptionActivatesIt) {
    makeMdi();
    HWND a = newChild("A", 0, 0, 10, 10, 200, 150);
    HWND b = newChild("B", 0, 0, 300, 10, 200, 150);
    HWND inside = CreateWindow("Rec", "", WS_CHILD | WS_VISIBLE, 10, 10, 50, 50, a, HMENU(1), HINSTANCE(), nullptr);
    ASSERT_EQ(active(), b);
    RECT r;
    GetWindowRect(inside, &r);
    click(r.left + 5, r.top + 5);
    EXPECT_EQ(active(), a);
    EXPECT_EQ(GetFocus(), a);
    EXPECT_EQ(countOf(inside, WM_LBUTTONDOWN), 1);  // the press itself goes on to the control
    GetWindowRect(b, &r);
    click(r.left + 60, r.top + 12);  // B's caption
    EXPECT_EQ(active(), b);
    EXPECT_EQ(windowList(), (std::vector<std::string>{"-", "&1 A", "&2 B*"}));
}

TEST_F(Mdi, AChildsNewTitleReachesTheWindowList) {
    makeMdi();
    HWND a = newChild("A");
    SetWindowText(a, "C:\\DOS\\*.*");
    EXPECT_EQ(windowList(), (std::vector<std::string>{"-",
                                                      "&1 C:\\DOS\\*.*"
                                                      "*"}));
    // Past nine entries the numbers lose their access letter.
    for (int i = 0; i < 9; ++i) newChild("N");
    EXPECT_EQ(windowList().back(), "10 N*");
}

TEST_F(Mdi, SetMenuMovesTheWindowListAndTheMergedBoxes) {
    makeMdi();
    HWND a = newChild("A");
    SendMessage(client, WM_MDIMAXIMIZE, a.value, 0);
    pump();
    HMENU other = CreateMenu(), list = CreatePopupMenu();
    AppendMenu(list, MF_STRING, 90, "&Tile");
    AppendMenu(other, MF_POPUP, static_cast<UINT>(list.value), "&Windows");
    HMENU old(static_cast<WORD>(SendMessage(client, WM_MDISETMENU, FALSE, MAKELONG(other.value, list.value))));
    EXPECT_EQ(old, menu);
    EXPECT_EQ(GetMenu(frame), other);
    EXPECT_EQ(GetMenuItemCount(menu), 2);        // the old bar lost the boxes
    EXPECT_EQ(GetMenuItemCount(windowMenu), 3);  // and the old window menu its list
    EXPECT_EQ(GetSubMenu(other, 0), GetSystemMenu(a, FALSE));
    EXPECT_EQ(GetMenuItemID(other, GetMenuItemCount(other) - 1), SC_RESTORE);
    EXPECT_EQ(GetMenuItemCount(list), 3);  // "&Tile", a separator, "&1 A"
    EXPECT_EQ(GetMenuItemID(list, 2), kFirstChild);
}

TEST_F(Mdi, DefFrameProcFitsTheClientAndPassesTheFocusOn) {
    makeMdi();
    HWND a = newChild("A");
    MoveWindow(frame, 0, 0, 500, 300, TRUE);
    RECT fr, cr;
    GetClientRect(frame, &fr);
    GetClientRect(client, &cr);
    EXPECT_EQ(cr, fr);
    SetFocus(frame);
    EXPECT_EQ(GetFocus(), a);  // frame -> client -> active child
    // Minimising the frame leaves the client as it was.
    ShowWindow(frame, SW_MINIMIZE);
    RECT after;
    GetClientRect(client, &after);
    EXPECT_EQ(after, cr);
}

TEST_F(Mdi, TheWindowDumpShowsTheActiveChildAndOpenMenus) {
    makeMdi();
    HWND a = newChild("A");
    std::string dump;
    altWith('W', 'w');
    idleSteps.push_back([&] {
        std::ostringstream out;
        dumpWindows(out);
        dump = out.str();
        tap(VK_ESCAPE);
        tap(VK_ESCAPE);
    });
    pump();
    char expected[64];
    std::snprintf(expected, sizeof expected, "activeChild=%04x maximizedChild=0000 children=1", a.value);
    EXPECT_NE(dump.find(expected), std::string::npos) << dump;
    EXPECT_NE(dump.find("class=\"#32768\""), std::string::npos) << dump;
    EXPECT_NE(dump.find("selected=0 items=\"&Cascade\",\"&Tile\",\"&Arrange icons\",-,\"&1 A\"[checked]"),
              std::string::npos)
        << dump;
}

}  // namespace
}  // namespace mditest
