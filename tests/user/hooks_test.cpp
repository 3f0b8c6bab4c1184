// What later parts of the platform build on: the menu-bar hooks, child windows with a caption
// (the shape of MDI children), and foreign windows.
#include "user_test_support.h"

#include "platform/user/hooks.h"
#include "platform/user/internal.h"

namespace usertest {
namespace {

class Hooks : public UserTest {
protected:
    // The hooks outlive a single test, and their lambdas capture locals of the test body by
    // reference. Resetting them keeps the next test from calling into variables that are gone.
    void TearDown() override { userHooks() = UserHooks{}; }
};

TEST_F(Hooks, TheMenuBarHookSetsItsHeightAndPaintsIt) {
    std::vector<RECT> painted;
    // Menu 5 stands for a bar of two rows, 2 * 19 = 38 pixels, so the client area starts at 24 +
    // 38 = 62.
    userHooks().menuBarHeight = [](HWND, HMENU menu, int) { return menu == HMENU(5) ? 2 * 19 : 19; };
    userHooks().paintMenuBar = [&](HWND, HMENU, HDC dc, const RECT& r) {
        painted.push_back(r);
        FillRect(dc, &r, HBRUSH(GetStockObject(BLACK_BRUSH)));
    };
    HWND h = CreateWindow("Rec", "Menu", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200, HWND(), HMENU(5),
                          HINSTANCE(), nullptr);
    pump();
    POINT o{0, 0};
    ClientToScreen(h, &o);
    EXPECT_EQ(o.y, 24 + 38);
    ASSERT_FALSE(painted.empty());
    // The hook's rectangle is one pixel shorter than the height it asked for: rows 24 to 60 are
    // the hook's to paint, and row 61 is kept for the separating line checked below. Left and
    // right leave out 5 pixels of border, 300 - 5 = 295.
    EXPECT_EQ(painted.back(), (RECT{5, 24, 295, 24 + 37}));
    EXPECT_EQ(pixel(100, 40), 0u);
    EXPECT_EQ(pixel(100, 24 + 37), sys(COLOR_WINDOWFRAME));  // the line under the bar
}

TEST_F(Hooks, MenuCommandsAndClassMenusGoThroughTheHooks) {
    std::vector<WPARAM> commands;
    std::vector<HMENU> destroyed;
    userHooks().trackMenu = [&](HWND, WPARAM cmd, LPARAM) { commands.push_back(cmd); };
    // Resource 1 becomes handle 901, a value that can be recognised when the window gives it back.
    // A name that is a string, not an integer resource, yields no menu.
    userHooks().loadMenu = [](HINSTANCE, LPCSTR name) {
        return IS_INTRESOURCE(name) ? HMENU(900 + LOWORD(reinterpret_cast<uintptr_t>(name))) : HMENU();
    };
    userHooks().destroyMenu = [&](HMENU m) { destroyed.push_back(m); };
    WNDCLASS wc;
    wc.lpfnWndProc = recordingProc;
    wc.lpszMenuName = MAKEINTRESOURCE(1);
    wc.lpszClassName = "WithMenu";
    ASSERT_TRUE(RegisterClass(&wc));
    // The null menu argument makes the window fall back on the menu named by its class, which is
    // loaded through the hook.
    HWND h = CreateWindow("WithMenu", "m", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200, HWND(), HMENU(),
                          HINSTANCE(), nullptr);
    pump();
    click(100, 30);  // on the menu bar
    display().advance(1000);
    click(12, 12);  // on the system-menu box
    // The low four bits of a system command carry the hit-test code. A click on the bar leaves
    // them zero, while the system-menu box adds HTSYSMENU: 0xF090 | 3 = 0xF093.
    EXPECT_EQ(commands, (std::vector<WPARAM>{SC_MOUSEMENU, SC_MOUSEMENU | HTSYSMENU}));
    DestroyWindow(h);
    // A menu loaded for the window is destroyed with it, exactly once.
    EXPECT_EQ(destroyed, (std::vector<HMENU>{HMENU(901)}));
}

TEST_F(Hooks, ChildrenWithACaptionComeForwardAndMinimiseIntoTheirParent) {
    HWND frame = topLevel("Frame", 0, 0, 500, 400, WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPCHILDREN);
    DWORD style = WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW | WS_CLIPSIBLINGS;
    HWND a = child(frame, 1, 10, 10, 200, 150, style);
    HWND b = child(frame, 2, 60, 60, 200, 150, style);
    // Puts B in front first, so that finding A at the front after the click proves that the click
    // moved it.
    BringWindowToTop(b);
    pump();
    ASSERT_EQ(GetWindow(frame, GW_CHILD), b);
    messageLog().clear();
    // In frame coordinates y = 20 falls inside A, which spans 10 to 160, and above B, whose top is
    // at 60, so the press cannot land on B.
    POINT p{100, 10 + 10};  // the caption of `a`, left of `b`
    ClientToScreen(frame, &p);
    click(p.x, p.y);
    EXPECT_EQ(GetWindow(frame, GW_CHILD), a);
    EXPECT_EQ(countOf(a, WM_CHILDACTIVATE), 1);
    EXPECT_GE(countOf(a, WM_MOUSEACTIVATE), 1);  // asked on every click in a child window

    ShowWindow(a, SW_MINIMIZE);
    RECT icon, client;
    GetWindowRect(a, &icon);
    GetClientRect(frame, &client);
    POINT bottom{0, client.bottom};
    ClientToScreen(frame, &bottom);
    // The icon sits in the bottom row of the parent's client area: less than one icon spacing
    // above the lower edge, and not touching it.
    EXPECT_GT(icon.top, bottom.y - GetSystemMetrics(SM_CYICONSPACING));
    EXPECT_LT(icon.bottom, bottom.y);
    HWND title = HWND();
    // The icon's title is a window of its own among the frame's children, so it is found by its
    // owner. It exists only while the child is minimised, as the last check shows.
    for (HWND h = GetWindow(frame, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT))
        if (GetWindow(h, GW_OWNER) == a) title = h;
    ASSERT_TRUE(title);  // a child of the frame, owned by the icon
    EXPECT_EQ(GetParent(title), frame);
    ShowWindow(a, SW_RESTORE);
    EXPECT_FALSE(IsWindow(title));
}

TEST_F(Hooks, ForeignWindowsHaveTitlesButNoPixels) {
    HWND mine = topLevel("Mine", 0, 0, 200, 200);
    HWND other = user::createForeignWindow("xterm - notes.txt");
    pump();
    char text[64];
    EXPECT_EQ(GetWindowText(other, text, sizeof text), 17);
    EXPECT_STREQ(text, "xterm - notes.txt");
    EXPECT_TRUE(IsWindowVisible(other));
    EXPECT_FALSE(IsIconic(other));
    std::vector<HWND> all;
    EnumWindows(
        [](HWND h, LPARAM l) {
            // The callback must convert to a plain function pointer and so cannot capture; the
            // vector travels through the LPARAM instead. Returning TRUE keeps the enumeration
            // going.
            reinterpret_cast<std::vector<HWND>*>(l)->push_back(h);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&all));
    EXPECT_NE(std::find(all.begin(), all.end(), other), all.end());
    // The foreign window was created later, yet the point still belongs to the local one: foreign
    // windows are listed and have text but do not take part in hit testing.
    EXPECT_EQ(WindowFromPoint(POINT{100, 100}), mine);
    EXPECT_EQ(SendMessage(other, WM_USER, 0, 0), 0);
    EXPECT_TRUE(DestroyWindow(other));
    EXPECT_FALSE(IsWindow(other));
}

}  // namespace
}  // namespace usertest
