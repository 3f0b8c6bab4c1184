// Placement: WM_SIZE kinds, minimise/maximise/restore, moving and sizing by mouse and keyboard,
// the caption boxes, coordinates and window-from-point.
#include "user_test_support.h"

namespace usertest {
namespace {

using Placement = UserTest;

std::vector<WPARAM> sizeKinds(HWND h) {
    std::vector<WPARAM> kinds;
    for (const Logged& l : messageLog())
        if (l.hwnd == h && l.message == WM_SIZE) kinds.push_back(l.wParam);
    return kinds;
}

RECT windowRect(HWND h) {
    RECT r;
    GetWindowRect(h, &r);
    return r;
}

TEST_F(Placement, MinimiseMaximiseRestoreSendTheirSizeKinds) {
    HWND f = topLevel("Frame", 50, 40, 300, 200);
    HWND other = topLevel("Other", 400, 40, 200, 200);
    RECT normal = windowRect(f);
    messageLog().clear();
    ShowWindow(f, SW_SHOWMAXIMIZED);
    EXPECT_TRUE(IsZoomed(f));
    EXPECT_EQ(GetActiveWindow(), f);
    // Maximised, the sizing frame lies just outside the screen.
    EXPECT_EQ(windowRect(f), (RECT{-4, -4, 644, 484}));
    ShowWindow(f, SW_MINIMIZE);
    EXPECT_TRUE(IsIconic(f));
    EXPECT_FALSE(IsZoomed(f));
    EXPECT_EQ(GetActiveWindow(), other);  // SW_MINIMIZE activates the next window
    RECT icon = windowRect(f);
    EXPECT_EQ(icon.right - icon.left, 32);
    EXPECT_GT(icon.top, 400);  // the icon rows are at the bottom of the screen
    HWND title = HWND();
    for (HWND h = GetTopWindow(HWND()); h; h = GetWindow(h, GW_HWNDNEXT))
        if (GetWindow(h, GW_OWNER) == f) title = h;
    ASSERT_TRUE(title);
    EXPECT_TRUE(IsWindowVisible(title));
    EXPECT_GE(windowRect(title).top, icon.bottom);
    EXPECT_EQ(GetWindowTextLength(title), 0);  // it shows the owner's title but has none of its own
    // Restoring a window minimised from maximised maximises it again; restoring then gives the
    // normal placement back.
    ShowWindow(f, SW_RESTORE);
    EXPECT_TRUE(IsZoomed(f));
    EXPECT_FALSE(IsWindow(title));
    ShowWindow(f, SW_RESTORE);
    EXPECT_EQ(windowRect(f), normal);
    EXPECT_EQ(sizeKinds(f), (std::vector<WPARAM>{SIZE_MAXIMIZED, SIZE_MINIMIZED, SIZE_MAXIMIZED, SIZE_RESTORED}));

    messageLog().clear();
    ShowWindow(f, SW_SHOWMINNOACTIVE);
    EXPECT_EQ(GetActiveWindow(), f);  // the active window stays active, as an icon
    EXPECT_EQ(sizeKinds(f), (std::vector<WPARAM>{SIZE_MINIMIZED}));
}

TEST_F(Placement, MaximisedWindowsFollowTheHostWindow) {
    HWND f = topLevel("Frame", 50, 40, 300, 200);
    ShowWindow(f, SW_SHOWMAXIMIZED);
    pump();
    display().hostResize(800, 600);
    pump();
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 800);
    EXPECT_EQ(screenSurface().width, 800);
    EXPECT_EQ(windowRect(f), (RECT{-4, -4, 804, 604}));
}

TEST_F(Placement, WindowPosChangingCanAlterTheMove) {
    HWND h = topLevel("w", 0, 0, 200, 100, WS_POPUP | WS_VISIBLE);
    answers()[h.value] = [](HWND, UINT m, WPARAM, LPARAM l) -> std::optional<LRESULT> {
        if (m == WM_WINDOWPOSCHANGING) reinterpret_cast<WINDOWPOS*>(l)->x = 77;
        return std::nullopt;
    };
    messageLog().clear();
    MoveWindow(h, 10, 20, 150, 100, TRUE);
    EXPECT_EQ(windowRect(h), (RECT{77, 20, 227, 120}));
    EXPECT_EQ(trace({{h.value, "W"}}, {WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED, WM_SIZE, WM_MOVE}),
              (std::vector<std::string>{"W WINDOWPOSCHANGING 0", "W WINDOWPOSCHANGED 0", "W SIZE 0", "W MOVE 0"}));
    messageLog().clear();
    SetWindowPos(h, HWND(), 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_EQ(countOf(h, WM_SIZE) + countOf(h, WM_MOVE), 0);  // nothing changed, nothing said
}

TEST_F(Placement, CoordinatesAndWindowFromPoint) {
    HWND f = topLevel("f", 100, 50, 300, 200);
    HWND c = child(f, 1, 10, 20, 100, 80);
    HWND g = child(c, 2, 5, 5, 20, 20);
    POINT p{0, 0};
    ClientToScreen(g, &p);
    EXPECT_EQ(p, (POINT{100 + 5 + 10 + 5, 50 + 24 + 20 + 5}));
    ScreenToClient(c, &p);
    EXPECT_EQ(p, (POINT{5, 5}));
    POINT pts[1] = {{1, 1}};
    MapWindowPoints(g, f, pts, 1);
    EXPECT_EQ(pts[0], (POINT{16, 26}));

    EXPECT_EQ(WindowFromPoint(POINT{100 + 5 + 10 + 6, 50 + 24 + 20 + 6}), g);
    EXPECT_EQ(WindowFromPoint(POINT{100 + 5 + 10 + 50, 50 + 24 + 20 + 50}), c);
    EXPECT_EQ(WindowFromPoint(POINT{600, 400}), GetDesktopWindow());
    EnableWindow(g, FALSE);
    EXPECT_EQ(WindowFromPoint(POINT{100 + 5 + 10 + 6, 50 + 24 + 20 + 6}), c);  // a disabled child counts as its parent
    ShowWindow(c, SW_HIDE);
    EXPECT_EQ(WindowFromPoint(POINT{100 + 5 + 10 + 50, 50 + 24 + 20 + 50}), f);
    EXPECT_EQ(ChildWindowFromPoint(f, POINT{50, 50}), c);  // hidden children count here, as in Windows
    EXPECT_EQ(ChildWindowFromPoint(f, POINT{250, 150}), f);
    EXPECT_FALSE(ChildWindowFromPoint(f, POINT{-5, 0}));
}

TEST_F(Placement, DraggingTheCaptionMovesAndTheFrameSizes) {
    HWND h = topLevel("Drag me", 100, 100, 300, 200);
    pump();
    push(InputEvent::Type::MouseMove, 250, 110);
    push(InputEvent::Type::ButtonDown, 250, 110);
    push(InputEvent::Type::MouseMove, 290, 160);
    push(InputEvent::Type::ButtonUp, 290, 160);
    pump();
    EXPECT_EQ(windowRect(h), (RECT{140, 150, 440, 350}));
    // The bottom-right corner, then far too small: the minimum tracking size holds.
    push(InputEvent::Type::MouseMove, 439, 349);
    push(InputEvent::Type::ButtonDown, 439, 349);
    push(InputEvent::Type::MouseMove, 469, 379);
    push(InputEvent::Type::ButtonUp, 469, 379);
    pump();
    EXPECT_EQ(windowRect(h), (RECT{140, 150, 470, 380}));
    push(InputEvent::Type::MouseMove, 141, 250);  // the left edge
    push(InputEvent::Type::ButtonDown, 141, 250);
    push(InputEvent::Type::MouseMove, 600, 250);
    push(InputEvent::Type::ButtonUp, 600, 250);
    pump();
    EXPECT_EQ(windowRect(h), (RECT{470 - GetSystemMetrics(SM_CXMINTRACK), 150, 470, 380}));
    EXPECT_EQ(GetCapture(), HWND());
}

TEST_F(Placement, KeyboardMoveWithArrowsAndEscapeCancels) {
    HWND h = topLevel("Keys", 100, 100, 200, 150);
    pump();
    PostMessage(h, WM_SYSCOMMAND, SC_MOVE, 0);
    key(VK_RIGHT, true);
    key(VK_RIGHT, true);
    key(VK_DOWN, true);
    key(VK_RETURN, true);
    pump();
    EXPECT_EQ(windowRect(h), (RECT{116, 108, 316, 258}));
    PostMessage(h, WM_SYSCOMMAND, SC_SIZE, 0);
    key(VK_LEFT, true);  // chooses the left edge and moves it
    key(VK_ESCAPE, true);
    pump();
    EXPECT_EQ(windowRect(h), (RECT{116, 108, 316, 258}));
}

TEST_F(Placement, CaptionBoxesAndDoubleClicks) {
    HWND h = topLevel("Boxes", 100, 100, 300, 200);
    pump();
    // Pressing the maximise box and leaving it before the release does nothing.
    push(InputEvent::Type::MouseMove, 390, 110);
    push(InputEvent::Type::ButtonDown, 390, 110);
    push(InputEvent::Type::MouseMove, 250, 110);
    push(InputEvent::Type::ButtonUp, 250, 110);
    pump();
    EXPECT_FALSE(IsZoomed(h));
    display().advance(1000);  // so that the next press is not a double click
    click(390, 110);
    EXPECT_TRUE(IsZoomed(h));
    RECT r = windowRect(h);
    click(r.right - 4 - 1 - 9, r.top + 4 + 1 + 9);  // the restore box, now at the top right
    EXPECT_FALSE(IsZoomed(h));
    display().advance(1000);
    push(InputEvent::Type::MouseMove, 250, 110);
    for (int i = 0; i < 2; ++i) {
        push(InputEvent::Type::ButtonDown, 250, 110);
        push(InputEvent::Type::ButtonUp, 250, 110);
    }
    pump();
    EXPECT_TRUE(IsZoomed(h));  // a double click on the caption maximises
    ShowWindow(h, SW_RESTORE);
    display().advance(1000);
    click(370, 110);
    EXPECT_TRUE(IsIconic(h));
    r = windowRect(h);
    push(InputEvent::Type::MouseMove, r.left + 10, r.top + 10);
    for (int i = 0; i < 2; ++i) {
        push(InputEvent::Type::ButtonDown, r.left + 10, r.top + 10);
        push(InputEvent::Type::ButtonUp, r.left + 10, r.top + 10);
    }
    pump();
    EXPECT_FALSE(IsIconic(h));  // a double click on the icon restores
    EXPECT_EQ(windowRect(h), (RECT{100, 100, 400, 300}));
}

TEST_F(Placement, HostMinimiseRestoreAndQuitReachTheFrame) {
    HWND f = topLevel("Frame", 0, 0, 300, 200);
    pump();
    push(InputEvent::Type::Minimize);
    pump();
    EXPECT_TRUE(IsIconic(f));
    EXPECT_TRUE(display().minimized());
    push(InputEvent::Type::Restore);
    pump();
    EXPECT_FALSE(IsIconic(f));
    EXPECT_FALSE(display().minimized());
    ShowWindow(f, SW_SHOWMINNOACTIVE);
    EXPECT_TRUE(display().minimized());  // minimising the frame minimises the host window
    ShowWindow(f, SW_RESTORE);
    messageLog().clear();
    push(InputEvent::Type::Quit);
    pump();
    EXPECT_EQ(countOf(f, WM_CLOSE), 1);
    EXPECT_FALSE(IsWindow(f));  // DefWindowProc destroys on WM_CLOSE
}

}  // namespace
}  // namespace usertest

namespace usertest {
namespace {

// The host window's title read "ZAN" whatever the frame showed.
TEST_F(Placement, TheHostWindowsTitleFollowsTheMainWindowsCaption) {
    HWND f = topLevel("Kestrel - c:\\docs\\*.*", 0, 0, 300, 200);
    pump();
    EXPECT_EQ(display().title(), "Kestrel - c:\\docs\\*.*");
    SetWindowText(f, "Kestrel - d:\\caf\xE9\\*.*");
    pump();
    EXPECT_EQ(display().title(), "Kestrel - d:\\caf\xE9\\*.*");
    // A window the frame owns (a dialog, a message box) on top does not take the title.
    HWND box = CreateWindow("Rec", "End session?", WS_POPUP | WS_CAPTION | WS_VISIBLE, 50, 50, 100, 80, f, HMENU(),
                            HINSTANCE(), nullptr);
    ASSERT_TRUE(box);
    pump();
    EXPECT_EQ(display().title(), "Kestrel - d:\\caf\xE9\\*.*");
    DestroyWindow(box);
    // Nor does a window without a caption; with no main window left the title stays.
    topLevel("", 10, 10, 50, 50, WS_POPUP | WS_VISIBLE);
    pump();
    EXPECT_EQ(display().title(), "Kestrel - d:\\caf\xE9\\*.*");
}

TEST_F(Placement, ABoxLooksPressedOnlyWhileHeldOverIt) {
    HWND h = topLevel("Press", 100, 100, 300, 200);
    pump();
    const int boxLeft = 100 + 277, boxTop = 100 + 5;  // the maximise box's top-left pixel
    ASSERT_EQ(pixel(boxLeft, boxTop), sys(COLOR_BTNHIGHLIGHT));
    push(InputEvent::Type::MouseMove, 390, 110);
    push(InputEvent::Type::ButtonDown, 390, 110);
    std::vector<uint32_t> seen;
    int step = 0;
    display().setFeeder([&] {
        seen.push_back(pixel(boxLeft, boxTop));
        if (step++ == 0) push(InputEvent::Type::MouseMove, 250, 110);  // off the box
        else push(InputEvent::Type::ButtonUp, 250, 110);
        return step < 2;
    });
    pump();
    EXPECT_EQ(seen, (std::vector<uint32_t>{sys(COLOR_BTNSHADOW), sys(COLOR_BTNHIGHLIGHT)}));
    EXPECT_EQ(pixel(boxLeft, boxTop), sys(COLOR_BTNHIGHLIGHT));
    EXPECT_FALSE(IsZoomed(h));
}

}  // namespace
}  // namespace usertest
