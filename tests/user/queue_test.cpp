// The message queue: order and filters, WM_PAINT and WM_TIMER synthesis, timers on the virtual
// clock, key messages and TranslateMessage, key state.
#include "user_test_support.h"

#include "platform/user/hooks.h"

namespace usertest {
namespace {

using Queue = UserTest;

// The three messages are made ready in the reverse of the expected order: the timer falls due
// first (20 ms on a 10 ms period), then the window is invalidated, then a message is posted.
// PeekMessage must therefore rank them by kind and not by age.
TEST_F(Queue, PostedThenPaintThenTimer) {
    HWND h = topLevel("q", 0, 0, 200, 200);
    pump();
    ASSERT_NE(SetTimer(h, 5, 10, nullptr), 0u);
    display().advance(20);
    InvalidateRect(h, nullptr, FALSE);
    PostMessage(h, WM_USER + 1, 0, 0);
    MSG m;
    std::vector<UINT> order;
    while (PeekMessage(&m, HWND(), 0, 0, PM_REMOVE)) {
        order.push_back(m.message);
        // WM_PAINT has to be dispatched: recordingProc hands it to DefWindowProc, which validates
        // the window. Left invalid, the window would give WM_PAINT again and again and the timer's
        // turn would not come.
        DispatchMessage(&m);
        if (m.message == WM_TIMER) break;
    }
    EXPECT_EQ(order, (std::vector<UINT>{WM_USER + 1, WM_PAINT, WM_TIMER}));
}

TEST_F(Queue, FiltersAndNoRemove) {
    // Without WS_VISIBLE the windows need no painting, so the unfiltered GetMessage calls below
    // meet just the posted messages. Their wParam values 1, 2 and 3 tell them apart.
    HWND a = topLevel("a", 0, 0, 10, 10, WS_POPUP), b = topLevel("b", 0, 0, 10, 10, WS_POPUP);
    PostMessage(a, WM_USER, 1, 0);
    PostMessage(b, WM_USER + 5, 2, 0);
    PostMessage(a, WM_USER + 9, 3, 0);
    MSG m;
    ASSERT_TRUE(PeekMessage(&m, b, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(m.wParam, 2u);
    // The range 6 to 10 above WM_USER skips a's first message (+0) and b's (+5) and takes the
    // third (+9), although it is the youngest.
    ASSERT_TRUE(PeekMessage(&m, HWND(), WM_USER + 6, WM_USER + 10, PM_REMOVE));
    EXPECT_EQ(m.wParam, 3u);
    // Window a still has its WM_USER message waiting, but that lies below the range, so window and
    // range together match nothing.
    EXPECT_FALSE(PeekMessage(&m, a, WM_USER + 6, WM_USER + 10, PM_REMOVE));
    ASSERT_TRUE(GetMessage(&m, HWND(), 0, 0));
    EXPECT_EQ(m.wParam, 1u);
    ASSERT_TRUE(GetMessage(&m, HWND(), 0, 0));
    EXPECT_EQ(m.wParam, 2u);  // still there after PM_NOREMOVE
    // GetMessage returns 0 for WM_QUIT, which ends a message loop, and hands over the exit code in
    // wParam.
    PostQuitMessage(7);
    EXPECT_FALSE(GetMessage(&m, HWND(), 0, 0));
    EXPECT_EQ(m.message, WM_QUIT);
    EXPECT_EQ(m.wParam, 7u);
    // No window has this handle: posting reports failure and sending returns 0.
    EXPECT_FALSE(PostMessage(HWND(0x4321), WM_USER, 0, 0));
    EXPECT_EQ(SendMessage(HWND(0x4321), WM_USER, 0, 0), 0);
}

TEST_F(Queue, TimersRunOnTheVirtualClockAndCoalesce) {
    HWND h = topLevel("t", 0, 0, 10, 10, WS_POPUP);
    ASSERT_EQ(SetTimer(h, 3, 100, nullptr), 3u);
    session.wait(350);
    // With a period of 100 ms, a wait of 350 ms passes the due times 100, 200 and 300.
    EXPECT_EQ(countOf(h, WM_TIMER), 3);
    // A long stretch without taking messages gives one WM_TIMER, not one per period.
    messageLog().clear();
    // Unlike wait(), advance() only moves the clock here; messages are taken in pump(), after ten
    // periods have gone by.
    display().advance(1000);
    pump();
    EXPECT_EQ(countOf(h, WM_TIMER), 1);
    ASSERT_TRUE(KillTimer(h, 3));
    EXPECT_FALSE(KillTimer(h, 3));
    session.wait(500);
    EXPECT_EQ(countOf(h, WM_TIMER), 1);

    // These are static because a lambda used as a plain callback pointer cannot capture locals.
    static int calls;
    static HWND callWindow;
    // With no window the id passed in is not used as the timer's name; the returned id is the one
    // KillTimer needs.
    UINT id = SetTimer(HWND(), 0, 50, [](HWND w, UINT m, UINT, DWORD) {
        if (m == WM_TIMER) ++calls, callWindow = w;
    });
    ASSERT_NE(id, 0u);
    session.wait(120);
    // The period of 50 ms falls due at 50 and 100 within the 120 ms.
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(callWindow);
    EXPECT_TRUE(KillTimer(HWND(), id));
}

TEST_F(Queue, SixteenTimersAtMost) {
    HWND h = topLevel("t", 0, 0, 10, 10, WS_POPUP);
    // Ids 1 to 16 fill the limit, so the next new id gets 0, the failure value.
    for (UINT i = 1; i <= 16; ++i) ASSERT_EQ(SetTimer(h, i, 1000, nullptr), i);
    EXPECT_EQ(SetTimer(h, 17, 1000, nullptr), 0u);
    EXPECT_EQ(SetTimer(h, 5, 500, nullptr), 5u);  // restarting one is not a new timer
    // This frees one place, so id 17, refused above, is now accepted.
    KillTimer(h, 1);
    EXPECT_EQ(SetTimer(h, 17, 1000, nullptr), 17u);
    DestroyWindow(h);  // a window's timers go with it
    HWND other = topLevel("o", 0, 0, 10, 10, WS_POPUP);
    // The destroyed window held sixteen timers, ids 2 to 17. If they still counted against the
    // limit, the first call here would return 0.
    for (UINT i = 1; i <= 16; ++i) EXPECT_EQ(SetTimer(other, i, 1000, nullptr), i);
}

// One key press with its modifiers and the character message it should make. When none should
// come, expected and code are both 0, the values the test starts from.
struct TranslateCase {
    int vk;
    uint8_t ch;  // as the display reports it
    bool ctrl, alt;
    UINT expected;  // WM_CHAR, WM_SYSCHAR or 0
    WPARAM code;
};

// The rows cover characters taken from the display ('a' or 'A' for the same key) and characters
// that follow from the key itself: Escape and Tab give 27 and 9 although the display reports 0.
// Ctrl with a letter gives its place in the alphabet, so Ctrl+A is 1 and Ctrl+Z is 26, while
// Ctrl+5 gives nothing.
TEST_F(Queue, TranslateMessageMakesTheCharactersWindowsMakes) {
    const TranslateCase cases[] = {
        {'A', 'a', false, false, WM_CHAR, 'a'},
        {'A', 'A', false, false, WM_CHAR, 'A'},
        {'A', 0, true, false, WM_CHAR, 1},
        {'Z', 26, true, false, WM_CHAR, 26},
        {VK_RETURN, 13, false, false, WM_CHAR, 13},
        {VK_ESCAPE, 0, false, false, WM_CHAR, 27},
        {VK_BACK, 8, false, false, WM_CHAR, 8},
        {VK_TAB, 0, false, false, WM_CHAR, 9},
        {'F', 'f', false, true, WM_SYSCHAR, 'f'},
        {VK_F5, 0, false, false, 0, 0},
        {'5', '5', true, false, 0, 0},
        {VK_SPACE, ' ', false, false, WM_CHAR, ' '},
    };
    HWND h = topLevel("k", 0, 0, 100, 100);
    pump();
    // The plain cases need the focus: without it, keys go to the active window as system keys and
    // would not make WM_CHAR.
    ASSERT_EQ(GetFocus(), h);
    for (const TranslateCase& c : cases) {
        messageLog().clear();
        // Modifiers go down before the key and up after it, so the key is translated while they
        // are held and the next case starts with them released.
        if (c.ctrl) key(VK_CONTROL, true);
        if (c.alt) key(VK_MENU, true);
        key(c.vk, true, c.ch);
        key(c.vk, false);
        if (c.alt) key(VK_MENU, false);
        if (c.ctrl) key(VK_CONTROL, false);
        pump();
        UINT got = 0;
        WPARAM code = 0;
        // A case that makes no character message leaves both values at 0, which is what its row
        // expects.
        for (const Logged& l : messageLog())
            if (l.message == WM_CHAR || l.message == WM_SYSCHAR) got = l.message, code = l.wParam;
        EXPECT_EQ(got, c.expected) << "vk " << c.vk;
        EXPECT_EQ(code, c.code) << "vk " << c.vk;
    }
}

TEST_F(Queue, KeyMessagesCarryWindowsKeyData) {
    HWND h = topLevel("k", 0, 0, 100, 100);
    pump();
    messageLog().clear();
    // The event is built by hand because key() does not set the extended flag. Pushing it twice
    // with no key-up between makes the second a repeat.
    InputEvent e;
    e.type = InputEvent::Type::KeyDown;
    e.vk = VK_DELETE;
    e.extended = true;
    display().push(e);
    display().push(e);  // auto-repeat
    key(VK_DELETE, false);
    key(VK_MENU, true);
    key('X', true, 'x');
    pump();
    std::vector<Logged> keys;
    // The range from WM_KEYDOWN to WM_SYSKEYUP also holds the character messages that translation
    // adds. They are left out so that five key events give five entries.
    for (const Logged& l : messageLog())
        if (l.hwnd == h && l.message >= WM_KEYDOWN && l.message <= WM_SYSKEYUP && l.message != WM_CHAR &&
            l.message != WM_SYSCHAR)
            keys.push_back(l);
    ASSERT_EQ(keys.size(), 5u);
    auto bits = [](const Logged& l) { return static_cast<DWORD>(l.lParam); };
    EXPECT_EQ(keys[0].message, WM_KEYDOWN);
    EXPECT_EQ(bits(keys[0]), 0x01000001u);  // repeat count 1, extended
    // 0x41000001 is bit 30 (key was already down), bit 24 (extended) and a repeat count of 1. The
    // key-up below has bits 31 and 30 set and bit 24 clear, which gives 0xC0000001.
    EXPECT_EQ(bits(keys[1]), 0x41000001u);  // previous state down
    EXPECT_EQ(keys[2].message, WM_KEYUP);
    EXPECT_EQ(bits(keys[2]), 0xC0000001u);      // released (this key-up came without the extended flag)
    EXPECT_EQ(keys[3].message, WM_SYSKEYDOWN);  // Alt itself
    EXPECT_EQ(keys[4].message, WM_SYSKEYDOWN);
    // Bit 29 says that Alt is held. With 'x' as 0x78 the whole value is 0x20780001.
    EXPECT_EQ(bits(keys[4]), 0x20000001u | ('x' << 16));  // Alt held, the typed character in bits 16-23
}

TEST_F(Queue, KeysGoToTheFocusOrAsSystemKeysToTheActiveWindow) {
    HWND f = topLevel("f", 0, 0, 200, 200);
    HWND c = child(f, 1, 0, 0, 50, 50);
    pump();
    SetFocus(c);
    messageLog().clear();
    key('Q', true, 'q');
    pump();
    EXPECT_EQ(countOf(c, WM_KEYDOWN), 1);
    // With no focus window the key falls to the active window f, and it arrives as WM_SYSKEYDOWN
    // although Alt is up.
    SetFocus(HWND());
    messageLog().clear();
    key('Q', true, 'q');
    pump();
    EXPECT_EQ(countOf(f, WM_SYSKEYDOWN), 1);
    EXPECT_EQ(countOf(c, WM_KEYDOWN), 0);
}

TEST_F(Queue, KeyStateFollowsTheMessagesTaken) {
    topLevel("k", 0, 0, 100, 100);
    pump();
    EXPECT_EQ(GetKeyState(VK_SHIFT), 0);
    key(VK_SHIFT, true);
    pump();
    // The high bit means the key is down and makes the result negative; the low bit flips with
    // each press. The first press sets it to 1 and the second, below, returns it to 0.
    EXPECT_LT(GetKeyState(VK_SHIFT), 0);
    EXPECT_EQ(GetKeyState(VK_SHIFT) & 1, 1);
    EXPECT_LT(GetAsyncKeyState(VK_SHIFT), 0);
    key(VK_SHIFT, false);
    key(VK_SHIFT, true);
    key(VK_SHIFT, false);
    pump();
    EXPECT_EQ(GetKeyState(VK_SHIFT), 0);  // up, toggled twice
}

// A busy loop that looks for input between its steps (a copy between two files) and changes the
// screen each time is shown at most once per interval; the loop that waits next shows the rest.
TEST_F(Queue, ABusyLoopIsShownAtMostOncePerIntervalAndTheWaitShowsTheLastPicture) {
    HWND h = topLevel("busy", 0, 0, 100, 100, WS_POPUP | WS_VISIBLE);
    pump();
    // Moves the clock well past the picture shown for the new window, so that the first busy step
    // may be shown at once.
    display().advance(100);
    // Each step dirties the window and empties the queue. PeekMessage returns when nothing is left
    // and the clock stands still, so all the steps of one call fall at the same moment.
    auto busySteps = [&](int steps) {
        for (int i = 0; i < steps; ++i) {
            InvalidateRect(h, nullptr, TRUE);
            MSG m;
            while (PeekMessage(&m, HWND(), 0, 0, PM_REMOVE)) DispatchMessage(&m);
        }
    };
    const int before = display().presentCount();
    busySteps(50);
    EXPECT_EQ(display().presentCount(), before + 1) << "once at the first step, then not until time passed";
    // 30 ms is enough for a new interval, so the next fifty steps add one picture.
    display().advance(30);
    busySteps(50);
    EXPECT_EQ(display().presentCount(), before + 2);
    // This change comes in the same interval as the last picture. The GetMessage loop below shows
    // it when it has to wait, then ends because no input will come.
    InvalidateRect(h, nullptr, TRUE);
    MSG m;
    while (GetMessage(&m, HWND(), 0, 0)) DispatchMessage(&m);
    EXPECT_EQ(display().presentCount(), before + 3);
}

TEST_F(Queue, GetMessageEndsTheMainLoopWhenInputIsExhausted) {
    topLevel("m", 0, 0, 100, 100);
    MSG m;
    int taken = 0;
    // A headless session has no user to wait for, so GetMessage returns 0 when nothing more can
    // arrive, with wParam 0 as the exit code, and the session records where it starved.
    while (GetMessage(&m, HWND(), 0, 0)) {
        DispatchMessage(&m);
        ++taken;
    }
    EXPECT_GT(taken, 0);  // the paint of the new window first
    EXPECT_EQ(m.wParam, 0u);
    ASSERT_EQ(session.starvations().size(), 1u);
    EXPECT_EQ(session.starvations()[0], "main loop waited for input");
}

}  // namespace
}  // namespace usertest

namespace usertest {
namespace {

TEST_F(Queue, SystemKeysReachTheMenuHookAndAltF4Closes) {
    std::vector<std::pair<WPARAM, LPARAM>> menuCalls;
    // The low four bits of a system command are reserved for the system's own use, so they are
    // masked off before the comparison with SC_KEYMENU.
    userHooks().trackMenu = [&](HWND, WPARAM cmd, LPARAM l) { menuCalls.emplace_back(cmd & 0xFFF0, l); };
    HWND f = topLevel("f", 0, 0, 200, 200);
    HWND c = child(f, 1, 0, 0, 50, 50);
    pump();
    SetFocus(c);  // the keys reach the frame's menu from a child too
    key(VK_MENU, true);
    key(VK_MENU, false);  // Alt alone
    key(VK_F10, true);
    key(VK_F10, false);
    key(VK_MENU, true);
    key('F', true, 'f');  // Alt+F
    key('F', false);
    key(VK_MENU, false);  // not alone any more: no second menu
    pump();
    // In order: Alt pressed and released alone, F10, and Alt+F with its character in lParam.
    EXPECT_EQ(menuCalls, (std::vector<std::pair<WPARAM, LPARAM>>{{SC_KEYMENU, 0}, {SC_KEYMENU, 0}, {SC_KEYMENU, 'f'}}));
    // Alt+F4 is typed while the child has the focus, yet it is the top-level window that closes.
    key(VK_MENU, true);
    key(VK_F4, true);
    pump();
    EXPECT_FALSE(IsWindow(f));
    // The hook refers to the local menuCalls, so it must be removed before the test returns.
    userHooks().trackMenu = nullptr;
}

}  // namespace
}  // namespace usertest
