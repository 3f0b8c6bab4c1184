// A modeless dialog kept alive by an idle loop of its own (PeekMessage, IsDialogMessage, one step
// of work when nothing waits) while the other windows are disabled: the way a long operation
// shows its progress window with a working Cancel button.
#include "dialog_test_support.h"

namespace dialogtest {
namespace {

const DialogItemTemplate kProgressItems[] = {
    dlg::LText("Copy", 403, 4, 4, 100, 8),
    dlg::LText("F", 401, 4, 14, 100, 8),
    dlg::PushButton("&Pause", 300, 10, 28, 40, 14),
    dlg::PushButton("&Cancel", IDCANCEL, 60, 28, 40, 14),
};
const DialogTemplate kProgress{
    WS_POPUP | WS_CAPTION | DS_MODALFRAME | DS_CENTER | WS_VISIBLE, 0, 0, 110, 48, "Progress", kProgressItems};

using Modeless = DialogTest;

TEST_F(Modeless, AProgressWindowWorksInsideAnIdleLoopWhileTheOthersAreDisabled) {
    HWND frame = topLevel("Frame", 0, 0, 640, 480);
    bool keepGoing = true;
    int pauses = 0;
    record().handler = [&](HWND h, UINT m, WPARAM w, LPARAM) -> std::optional<BOOL> {
        if (m == WM_INITDIALOG) {
            SetFocus(GetDlgItem(h, IDCANCEL));
            return FALSE;
        }
        if (m == WM_COMMAND && w == 300) ++pauses;
        if (m == WM_COMMAND && w == IDCANCEL) {
            EnableWindow(frame, TRUE);
            DestroyWindow(h);
            keepGoing = false;
        }
        return m == WM_COMMAND ? std::optional<BOOL>(TRUE) : std::nullopt;
    };
    HWND progress = CreateDialogIndirect(HINSTANCE(), &kProgress, frame, testDialogProc);
    ASSERT_TRUE(progress);
    EnableWindow(frame, FALSE);
    int steps = 0;
    int stepsAtFirstCheck = 0;
    checks["running"] = [&] {
        stepsAtFirstCheck = steps;
        EXPECT_TRUE(IsWindowVisible(progress));
        EXPECT_EQ(GetActiveWindow(), progress);
        EXPECT_EQ(GetFocus(), GetDlgItem(progress, IDCANCEL));
        EXPECT_FALSE(IsWindowEnabled(frame));
        usertest::messageLog().clear();
    };
    checks["frame"] = [&] {
        EXPECT_EQ(usertest::countOf(frame, WM_LBUTTONDOWN), 0) << "the disabled frame takes no input";
        EXPECT_GT(steps, stepsAtFirstCheck) << "work goes on between the steps of the script";
        EXPECT_EQ(GetFocus(), GetDlgItem(progress, 300)) << "Tab moved to Pause";
    };
    // "wait" lets virtual time pass without input: the loop does its work meanwhile.
    script("wait 10\ncheck running\nclick 20 300\nkey TAB\nwait 10\ncheck frame\nkey RETURN\nkey alt+c\n");

    while (keepGoing && steps < 100000) {
        MSG msg;
        if (PeekMessage(&msg, HWND(), 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) break;
            if (!IsWindow(progress) || !IsDialogMessage(progress, &msg)) {
                TranslateMessage(&msg);
                DispatchMessage(&msg);
            }
        } else {
            ++steps;
            SetDlgItemText(progress, 401, ("file " + std::to_string(steps)).c_str());
        }
    }
    EXPECT_FALSE(keepGoing) << "Cancel ended the loop";
    EXPECT_EQ(pauses, 1);
    EXPECT_FALSE(IsWindow(progress));
    EXPECT_TRUE(IsWindowEnabled(frame));
    EXPECT_EQ(GetActiveWindow(), frame);
    EXPECT_EQ(checksRun.size(), 2u);
    EXPECT_TRUE(session.starvations().empty());
}

}  // namespace
}  // namespace dialogtest
