// Test support for dialogs and their controls: a fixture that runs scripts of input (with
// "check NAME" steps that call back into the test) while a dialog's loop runs, a dialog procedure
// that records its commands, and an edit-like control for the dialog manager's keyboard rules.
#pragma once

#include <memory>
#include <optional>
#include <sstream>

#include "scripts.h"
#include "user_test_support.h"

namespace dialogtest {

using usertest::UserTest;

// Messages the test dialog procedure saw, and the test's own answers.
struct ProcRecord {
    std::vector<WORD> commands;  // WM_COMMAND ids, in order
    std::vector<LPARAM> commandParams;
    HWND initFocusParam;  // wParam of WM_INITDIALOG
    LPARAM initParam = 0;
    BOOL initResult = TRUE;  // what WM_INITDIALOG returns
    // Called first; a value is the procedure's answer.
    std::function<std::optional<BOOL>(HWND, UINT, WPARAM, LPARAM)> handler;
};

inline ProcRecord& record() {
    static ProcRecord r;
    return r;
}

// Records commands; IDOK and IDCANCEL end the dialog with their id.
inline BOOL testDialogProc(HWND h, UINT m, WPARAM w, LPARAM l) {
    ProcRecord& r = record();
    if (r.handler)
        if (std::optional<BOOL> answer = r.handler(h, m, w, l)) return *answer;
    switch (m) {
    case WM_INITDIALOG:
        r.initFocusParam = HWND(static_cast<WORD>(w));
        r.initParam = l;
        return r.initResult;
    case WM_COMMAND:
        r.commands.push_back(static_cast<WORD>(w));
        r.commandParams.push_back(l);
        if (w == IDOK || w == IDCANCEL) EndDialog(h, static_cast<int>(w));
        return TRUE;
    default: return FALSE;
    }
}

// "TestEdit": wants characters and arrows, selects its text on EM_SETSEL (WM_USER + 1), and
// records what it was sent.
struct EditRecord {
    std::vector<std::pair<WORD, LPARAM>> setSel;  // (control, lParam)
    std::string typed;
};

inline EditRecord& editRecord() {
    static EditRecord r;
    return r;
}

inline LRESULT testEditProc(HWND h, UINT m, WPARAM w, LPARAM l) {
    switch (m) {
    case WM_GETDLGCODE: return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
    case WM_USER + 1: editRecord().setSel.push_back({h.value, l}); return 0;
    case WM_CHAR: editRecord().typed += static_cast<char>(w); return 0;
    default: return DefWindowProc(h, m, w, l);
    }
}

class DialogTest : public UserTest {
protected:
    testsupport::ScriptedInput input;
    std::unique_ptr<ScriptRunner>& runner = input.runner;
    std::ostringstream& scriptOutput = input.output;
    std::map<std::string, std::function<void()>>& checks = input.checks;
    std::vector<std::string>& checksRun = input.ran;

    void SetUp() override {
        UserTest::SetUp();
        record() = ProcRecord{};
        editRecord() = EditRecord{};
        WNDCLASS wc;
        wc.lpfnWndProc = testEditProc;
        wc.lpszClassName = "TestEdit";
        RegisterClass(&wc);
        input.installChecks();
    }

    void TearDown() override { input.expectNoFailedStep(); }

    // Feeds the script's steps as the program goes idle, from now on (inside dialog loops too).
    void script(const std::string& text) { input.start(text); }

    // The screen rectangle of a dialog's control and its centre.
    static POINT centreOf(HWND control) {
        RECT r;
        GetWindowRect(control, &r);
        return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
    // Queues a click on the control's centre (from a "check" step: the script goes on after it).
    void clickOn(HWND control) {
        POINT p = centreOf(control);
        push(InputEvent::Type::MouseMove, p.x, p.y);
        push(InputEvent::Type::ButtonDown, p.x, p.y);
        push(InputEvent::Type::ButtonUp, p.x, p.y);
        // A posted message makes the program busy, so the script's next step waits for the click.
        PostMessage(control, WM_NULL, 0, 0);
    }
    static DWORD styleOf(HWND w) { return static_cast<DWORD>(GetWindowLong(w, GWL_STYLE)); }
};

}  // namespace dialogtest
