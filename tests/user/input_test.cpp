// Mouse input: double clicks, disabled windows, key flags, parent notification, the wheel and
// the cursor.
#include "user_test_support.h"

namespace usertest {
namespace {

using Input = UserTest;

struct ClickCase {
    const char* cls;
    // Time between the end of the first click and the start of the second, on the test display's
    // clock.
    uint32_t gapMs;
    // Horizontal distance in pixels between the two clicks.
    int dx;
    int expectedDblClicks;
};

TEST_F(Input, DoubleClicksOnlyForClassesThatAskQuicklyAndClose) {
    // A gap of 500 ms with a shift of 2 pixels still pairs, while 600 ms or 5 pixels is too much.
    // The plain class gets two ordinary presses however quick they are.
    const ClickCase cases[] = {
        {"RecDbl", 100, 0, 1}, {"Rec", 100, 0, 0}, {"RecDbl", 600, 0, 0}, {"RecDbl", 100, 5, 0}, {"RecDbl", 500, 2, 1},
    };
    for (const ClickCase& k : cases) {
        HWND h = topLevel("d", 0, 0, 300, 300, WS_POPUP | WS_VISIBLE, k.cls);
        pump();
        messageLog().clear();
        click(100, 100);
        display().advance(k.gapMs);
        click(100 + k.dx, 100);
        EXPECT_EQ(countOf(h, WM_LBUTTONDBLCLK), k.expectedDblClicks) << k.cls << " " << k.gapMs << " " << k.dx;
        // The double-click message replaces the second press and does not follow it: a pair gives
        // 2 - 1 = 1 button-down, two separate clicks give 2.
        EXPECT_EQ(countOf(h, WM_LBUTTONDOWN), 2 - k.expectedDblClicks);
        DestroyWindow(h);
        // The next case presses at the same spot, so the clock moves well past the double-click
        // time to keep its first click from pairing with this one.
        display().advance(1000);
    }
    // A third quick press starts a new pair.
    HWND h = topLevel("t", 0, 0, 300, 300, WS_POPUP | WS_VISIBLE, "RecDbl");
    pump();
    messageLog().clear();
    // The clock stands still between the presses, so the messages are down, double click, down.
    // The third does not pair with the second, because a finished pair is forgotten.
    for (int i = 0; i < 3; ++i) click(50, 50);
    EXPECT_EQ(countOf(h, WM_LBUTTONDBLCLK), 1);
    EXPECT_EQ(countOf(h, WM_LBUTTONDOWN), 2);
}

TEST_F(Input, DisabledWindowsGetNoInputAndBeep) {
    HWND frame = topLevel("Frame", 0, 0, 300, 300);
    HWND kid = child(frame, 1, 20, 20, 100, 100);
    HWND dialog = CreateWindow("Rec", "Dialog", WS_POPUP | WS_CAPTION | WS_VISIBLE, 350, 50, 200, 150, frame, HMENU(),
                               HINSTANCE(), nullptr);
    EnableWindow(frame, FALSE);  // as a modal dialog does with its owner
    pump();
    messageLog().clear();
    // The child is itself enabled, but a disabled frame shuts off its children as well, so neither
    // window may see the press.
    click(60, 70);  // on the child of the disabled frame
    key('A', true, 'a');
    pump();
    EXPECT_EQ(countOf(kid, WM_LBUTTONDOWN) + countOf(frame, WM_LBUTTONDOWN) + countOf(frame, WM_NCLBUTTONDOWN), 0);
    EXPECT_EQ(countOf(frame, WM_KEYDOWN) + countOf(kid, WM_KEYDOWN), 0);
    // One beep, from the click. The key causes none, since it goes to the active dialog.
    EXPECT_EQ(display().beeps(), (std::vector<unsigned>{0}));
    EXPECT_EQ(GetActiveWindow(), dialog);
    EXPECT_EQ(countOf(dialog, WM_KEYDOWN), 1);

    // A disabled child leaves the click to its enabled parent.
    EnableWindow(frame, TRUE);
    // The frame has to be enabled again first, or the click would be refused for the frame's sake
    // and not the child's.
    EnableWindow(kid, FALSE);
    messageLog().clear();
    click(60, 70);
    EXPECT_EQ(countOf(kid, WM_LBUTTONDOWN), 0);
    EXPECT_EQ(countOf(frame, WM_LBUTTONDOWN), 1);
    // Clearing the message log does not clear the beeps, so a size of 1 means that this click
    // added none.
    EXPECT_EQ(display().beeps().size(), 1u);
}

TEST_F(Input, ButtonMessagesCarryKeyFlagsAndNotifyParents) {
    HWND frame = topLevel("Frame", 0, 0, 300, 300);
    HWND kid = child(frame, 9, 20, 20, 100, 100);
    pump();
    messageLog().clear();
    // Shift is pressed and not released, so it is still down when the button event arrives and
    // shows up as MK_SHIFT.
    key(VK_SHIFT, true);
    push(InputEvent::Type::MouseMove, 40, 70);
    push(InputEvent::Type::ButtonDown, 40, 70, InputEvent::Right);
    pump();
    WPARAM flags = 0;
    POINT at{};
    for (const Logged& l : messageLog())
        if (l.hwnd == kid && l.message == WM_RBUTTONDOWN) flags = l.wParam, at = MAKEPOINT(l.lParam);
    EXPECT_EQ(flags, MK_RBUTTON | MK_SHIFT);
    POINT expect{40, 70};
    // The event was pushed in screen coordinates but the message carries client coordinates of the
    // child, so the expected point is converted the same way.
    ScreenToClient(kid, &expect);
    EXPECT_EQ(at, expect);
    bool notified = false;
    // The parent learns of the press through WM_PARENTNOTIFY, whose wParam is the child's button
    // message itself.
    for (const Logged& l : messageLog())
        if (l.hwnd == frame && l.message == WM_PARENTNOTIFY && l.wParam == WM_RBUTTONDOWN) notified = true;
    EXPECT_TRUE(notified);
}

TEST_F(Input, TheWheelScrollsTheNearestWindowWithAVerticalBar) {
    // The scroll bar belongs to the outer window, while the pointer will be over the inner child,
    // which has none. The wheel has to climb from the child to its parent.
    HWND list = topLevel("List", 0, 0, 300, 300, WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_VSCROLL);
    HWND inner = child(list, 1, 10, 10, 100, 100);
    pump();
    messageLog().clear();
    InputEvent e;
    e.type = InputEvent::Type::Wheel;
    e.x = 50;
    e.y = 60;
    e.wheel = -1;  // towards the user
    display().push(e);
    pump();
    std::vector<WPARAM> codes;
    for (const Logged& l : messageLog())
        if (l.message == WM_VSCROLL) {
            EXPECT_EQ(l.hwnd, list);
            codes.push_back(l.wParam);
        }
    // One notch becomes three line steps and a closing SB_ENDSCROLL, the same sequence that a
    // scroll-bar user would produce, so list code needs no wheel handling.
    EXPECT_EQ(codes, (std::vector<WPARAM>{SB_LINEDOWN, SB_LINEDOWN, SB_LINEDOWN, SB_ENDSCROLL}));
    EXPECT_EQ(countOf(inner, WM_VSCROLL), 0);
}

TEST_F(Input, TheCursorComesFromTheClassOrTheFrame) {
    // Covers x 100 to 399 and y 100 to 299. So 101 is on the left border and (399, 299) is the
    // very last pixel of the lower right corner.
    HWND h = topLevel("c", 100, 100, 300, 200);
    pump();
    push(InputEvent::Type::MouseMove, 200, 200);
    pump();
    EXPECT_EQ(display().cursorId(), 32512);  // the class cursor, IDC_ARROW
    push(InputEvent::Type::MouseMove, 101, 200);
    pump();
    EXPECT_EQ(display().cursorId(), 32644);  // IDC_SIZEWE on the left edge
    push(InputEvent::Type::MouseMove, 399, 299);
    pump();
    EXPECT_EQ(display().cursorId(), 32642);  // IDC_SIZENWSE in the corner
    (void)h;
}

}  // namespace
}  // namespace usertest
