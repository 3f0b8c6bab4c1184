// Activation, focus and capture, with the message order of Windows.
#include "user_test_support.h"

namespace usertest {
namespace {

using Focus = UserTest;

// The second argument of trace(): it picks the messages that enter a trace, so the exact
// comparisons below see this activation group and not the positioning or painting messages that
// come with it.
const std::vector<UINT> kActivation = {WM_ACTIVATEAPP, WM_NCACTIVATE, WM_ACTIVATE, WM_KILLFOCUS, WM_SETFOCUS};

// Trace entries read as window name, message name without WM_, and wParam. With no earlier active
// window there is nobody to send a KILLFOCUS to, and SETFOCUS carries 0 because no window lost the
// focus.
TEST_F(Focus, ActivationMessagesComeInWindowsOrder) {
    HWND a = topLevel("A", 0, 0, 200, 200);
    auto first = trace({{a.value, "A"}}, kActivation);
    EXPECT_EQ(first, (std::vector<std::string>{"A ACTIVATEAPP 1", "A NCACTIVATE 1", "A ACTIVATE 1", "A SETFOCUS 0"}));
    EXPECT_EQ(GetActiveWindow(), a);
    EXPECT_EQ(GetFocus(), a);

    // WS_OVERLAPPEDWINDOW does not contain WS_VISIBLE, so B is created hidden and A stays active.
    // The switch therefore happens in SetActiveWindow, after the log is cleared, and its return
    // value names A as the window that was active before.
    HWND b = topLevel("B", 50, 50, 200, 200, WS_OVERLAPPEDWINDOW);
    messageLog().clear();
    EXPECT_EQ(SetActiveWindow(b), a);
    auto second = trace({{a.value, "A"}, {b.value, "B"}}, kActivation);
    // ACTIVATEAPP is missing because both windows belong to the same application. The old window
    // is told first in each pair, and the focus moves only after both ACTIVATE messages. KILLFOCUS
    // names the window that gains the focus, SETFOCUS the one that loses it.
    std::vector<std::string> expected = {"A NCACTIVATE 0",
                                         "A ACTIVATE 0",
                                         "B NCACTIVATE 1",
                                         "B ACTIVATE 1",
                                         "A KILLFOCUS " + std::to_string(b.value),
                                         "B SETFOCUS " + std::to_string(a.value)};
    EXPECT_EQ(second, expected);
    // WM_ACTIVATE: lParam = MAKELONG(the other window, minimised flag).
    for (const Logged& l : messageLog())
        if (l.message == WM_ACTIVATE) {
            // Both messages point at their counterpart: the one sent to A holds B, the one sent to
            // B holds A.
            EXPECT_EQ(LOWORD(l.lParam), (l.hwnd == a ? b : a).value);
        }
    EXPECT_EQ(GetTopWindow(HWND()), b);  // activation brings the window to the front
}

TEST_F(Focus, SetFocusActivatesTheTopLevelWindowFirst) {
    HWND a = topLevel("A", 0, 0, 200, 200);
    HWND b = topLevel("B", 50, 50, 200, 200);
    HWND ca = child(a, 1, 10, 10, 50, 50);
    ASSERT_EQ(GetActiveWindow(), b);
    messageLog().clear();
    // The return value is the focus window from before the call. That is B, although A holds the
    // focus for a moment while it is being activated.
    EXPECT_EQ(SetFocus(ca), b);
    EXPECT_EQ(GetActiveWindow(), a);
    EXPECT_EQ(GetFocus(), ca);
    // Just the two ends of the trace are compared, since A's own SETFOCUS falls in between.
    auto t = trace({{a.value, "A"}, {b.value, "B"}, {ca.value, "C"}}, {WM_ACTIVATE, WM_SETFOCUS});
    EXPECT_EQ(t.front(), "B ACTIVATE 0");
    EXPECT_EQ(t.back(), "C SETFOCUS " + std::to_string(a.value));  // A had it in between (DefWindowProc)
}

TEST_F(Focus, DestroyingAndHidingMoveFocusAndActivationAway) {
    HWND frame = topLevel("Frame", 0, 0, 300, 300);
    // For a WS_POPUP window the parent argument names an owner, not a parent. Destroying the
    // dialog can therefore hand activation back to the frame, while the button, a real child,
    // hands its focus to the dialog.
    HWND dialog = CreateWindow("Rec", "Dialog", WS_POPUP | WS_CAPTION | WS_VISIBLE, 50, 50, 100, 100, frame, HMENU(),
                               HINSTANCE(), nullptr);
    HWND button = child(dialog, 1, 5, 5, 20, 20);
    SetFocus(button);
    ASSERT_EQ(GetActiveWindow(), dialog);
    DestroyWindow(button);
    EXPECT_EQ(GetFocus(), dialog);  // the parent takes the focus of a destroyed child
    DestroyWindow(dialog);
    EXPECT_EQ(GetActiveWindow(), frame);  // the owner is active again
    EXPECT_EQ(GetFocus(), frame);

    HWND other = topLevel("Other", 20, 20, 100, 100);
    ASSERT_EQ(GetActiveWindow(), other);
    // This window has no owner to fall back on, so activation passes to the frame, the remaining
    // visible top-level window. Once the frame is hidden too, no candidate is left and both the
    // active window and the focus become null.
    ShowWindow(other, SW_HIDE);
    EXPECT_EQ(GetActiveWindow(), frame);
    ShowWindow(frame, SW_HIDE);
    EXPECT_FALSE(GetActiveWindow());
    EXPECT_FALSE(GetFocus());
    EXPECT_EQ(countOf(frame, WM_ACTIVATEAPP), 2);  // on when it first came, off when nothing was left
}

TEST_F(Focus, DisablingAWindowTakesItsFocusAndTellsIt) {
    HWND a = topLevel("A", 0, 0, 200, 200);
    HWND c = child(a, 1, 0, 0, 50, 50);
    SetFocus(c);
    messageLog().clear();
    // EnableWindow returns whether the window was disabled before the call, hence FALSE here and
    // TRUE when it is enabled again. Disabling the parent also takes the focus from its child.
    EXPECT_FALSE(EnableWindow(a, FALSE));
    EXPECT_FALSE(IsWindowEnabled(a));
    EXPECT_FALSE(GetFocus());
    // KILLFOCUS carries 0 because no other window receives the focus, and it arrives before the
    // parent hears ENABLE.
    EXPECT_EQ(trace({{a.value, "A"}, {c.value, "C"}}, {WM_KILLFOCUS, WM_ENABLE}),
              (std::vector<std::string>{"C KILLFOCUS 0", "A ENABLE 0"}));
    EXPECT_TRUE(EnableWindow(a, TRUE));
    // The log was not cleared in between, so this counts both the disabling and the enabling
    // message.
    EXPECT_EQ(countOf(a, WM_ENABLE), 2);
}

TEST_F(Focus, ClickActivatesThroughMouseActivate) {
    HWND a = topLevel("A", 0, 0, 200, 200);
    HWND b = topLevel("B", 300, 0, 200, 200);
    pump();
    ASSERT_EQ(GetActiveWindow(), b);
    messageLog().clear();
    click(100, 100);
    EXPECT_EQ(GetActiveWindow(), a);
    auto t = trace({{a.value, "A"}}, {WM_MOUSEACTIVATE, WM_ACTIVATE, WM_LBUTTONDOWN});
    // MOUSEACTIVATE carries the top-level window under the pointer, ACTIVATE 2 is WA_CLICKACTIVE
    // as opposed to the 1 of a programmatic switch, and LBUTTONDOWN 1 is MK_LBUTTON. The press is
    // delivered only after activation.
    EXPECT_EQ(
        t, (std::vector<std::string>{"A MOUSEACTIVATE " + std::to_string(a.value), "A ACTIVATE 2", "A LBUTTONDOWN 1"}));

    // A window that answers "no activation, eat the click" gets neither.
    answers()[b.value] = [](HWND, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (m == WM_MOUSEACTIVATE) return MA_NOACTIVATEANDEAT;
        return std::nullopt;
    };
    messageLog().clear();
    click(400, 100);
    EXPECT_EQ(GetActiveWindow(), a);
    EXPECT_EQ(countOf(b, WM_LBUTTONDOWN), 0);
    // Eating the click drops the press alone. The release still arrives, so a window can see a
    // button-up without a matching button-down.
    EXPECT_EQ(countOf(b, WM_LBUTTONUP), 1);
}

TEST_F(Focus, CaptureTakesEveryMouseMessageInItsClientCoordinates) {
    HWND a = topLevel("A", 0, 0, 200, 200);
    HWND c = child(a, 1, 20, 30, 50, 50);
    HWND b = topLevel("B", 300, 0, 200, 200);
    pump();
    EXPECT_FALSE(SetCapture(c));
    EXPECT_EQ(GetCapture(), c);
    messageLog().clear();
    push(InputEvent::Type::MouseMove, 400, 100);  // over B
    push(InputEvent::Type::ButtonDown, 400, 100);
    pump();
    // No WM_NCHITTEST either: under capture the window below the pointer is not asked at all.
    EXPECT_EQ(countOf(b, WM_MOUSEMOVE) + countOf(b, WM_LBUTTONDOWN) + countOf(b, WM_NCHITTEST), 0);
    ASSERT_EQ(countOf(c, WM_LBUTTONDOWN), 1);
    POINT origin{0, 0};
    ClientToScreen(c, &origin);
    for (const Logged& l : messageLog()) {
        if (l.hwnd != c || l.message != WM_LBUTTONDOWN) continue;
        POINT p = MAKEPOINT(l.lParam);
        // The frame's border and caption shift the child's origin, so it is looked up, not
        // assumed. The result lies far beyond the child's width of 50, which is right for captured
        // input.
        EXPECT_EQ(p.x, 400 - origin.x);
        EXPECT_EQ(p.y, 100 - origin.y);
        EXPECT_EQ(l.wParam, MK_LBUTTON);
    }
    // Destroying the capturing window ends the capture, so the release goes by position again and
    // reaches B, although the press went to the child.
    DestroyWindow(c);
    EXPECT_FALSE(GetCapture());
    push(InputEvent::Type::ButtonUp, 400, 100);
    pump();
    EXPECT_EQ(countOf(b, WM_LBUTTONUP), 1);
}

}  // namespace
}  // namespace usertest
