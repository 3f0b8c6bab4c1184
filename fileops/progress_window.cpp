// The progress window, the idle loop and the main windows' state during an operation.
#include "fileops/progress_window.h"

#include "core/app_state.h"
#include "core/operation_word.h"
#include "core/shared_ops.h"
#include "resources/command_ids.h"
#include "resources/dialogs.h"
#include "resources/string_ids.h"

namespace {

// Cleared by the Cancel button; the running operation tests it before each step.
bool continueFlag = false;

// How the window is to be opened; read by WM_INITDIALOG.
struct ProgressSetup {
    // 0 leaves the heading of the dialog as it is.
    UINT heading;
    ProgressLines lines;
};

bool isMove(WORD command) {
    return command == CMD_RENAME || command == CMD_MOVE_TREE || command == OPERATION_MOVE_CURRENT_DIRECTORY;
}

BOOL onInitDialog(HWND dialog, const ProgressSetup& setup) {
    // The command comes from app.dialogCommand, which OpenProgressWindow has to set before it
    // creates the window. For a move, the heading passed in is ignored.
    if (isMove(app.dialogCommand)) LoadDialogText(dialog, PROGRESS_HEADING, STR_RENAME_MOVE);
    else if (setup.heading != 0) LoadDialogText(dialog, PROGRESS_HEADING, setup.heading);
    if (setup.lines == ProgressLines::SourceOnly) {
        SetDlgItemText(dialog, PROGRESS_TO, "");
        SetDlgItemText(dialog, PROGRESS_TARGET, "");
    }
    // A cancelled operation leaves the flag cleared, so each new window has to set it again.
    continueFlag = true;
    SetFocus(GetDlgItem(dialog, IDCANCEL));
    return FALSE;  // the focus is set
}

void onCancel(HWND dialog) {
    // The main windows are enabled before the dialog goes; otherwise Windows would find them
    // disabled and could activate another program's window.
    EnableMainWindows(TRUE);
    DestroyWindow(dialog);
    // With the handle cleared, ShowProgressPaths does nothing and CloseProgressWindow does not
    // destroy the window a second time.
    if (app.progressDialog == dialog) app.progressDialog = HWND();
    continueFlag = false;
}

void showPath(int control, const char* oemPath) {
    if (oemPath == nullptr) return;
    char shown[SHARED_TEXT_SIZE];
    // OemToAnsi is given no buffer size, so the path and its terminator must fit in
    // SHARED_TEXT_SIZE.
    OemToAnsi(oemPath, shown);
    SetDlgItemText(app.progressDialog, control, shown);
}

}  // namespace

BOOL COPYINGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG: return onInitDialog(dialog, *reinterpret_cast<const ProgressSetup*>(lParam));
    case WM_COMMAND:
        if (LOWORD(wParam) != IDCANCEL) return FALSE;
        onCancel(dialog);
        return TRUE;
    default: return FALSE;
    }
}

void OpenProgressWindow(HWND owner, WORD command, UINT heading, ProgressLines lines) {
    if (app.progressDialog) CloseProgressWindow();
    app.dialogCommand = command;
    // A local is enough, because CreateDialogParam sends WM_INITDIALOG before it returns and the
    // setup is not read later.
    const ProgressSetup setup{heading, lines};
    app.progressDialog = CreateDialogParam(app.instance, MAKEINTRESOURCE(DIALOG_PROGRESS), owner, COPYINGPROC,
                                           reinterpret_cast<LPARAM>(&setup));
    // Without a window there is no Cancel button: the operation still runs to its end.
    if (!app.progressDialog) continueFlag = true;
    // This happens even when no window could be created, so every open needs a CloseProgressWindow
    // to enable the main windows again.
    EnableMainWindows(FALSE);
}

void ShowProgressPaths(const char* source, const char* target) {
    if (!app.progressDialog) return;
    showPath(PROGRESS_SOURCE, source);
    showPath(PROGRESS_TARGET, target);
}

void CloseProgressWindow() {
    // Done whether or not a window is left, since creation may have failed or Cancel may have
    // removed it.
    EnableMainWindows(TRUE);
    if (app.progressDialog) {
        const HWND dialog = app.progressDialog;
        // Cleared first, so that code running during the destruction no longer sees the window.
        app.progressDialog = HWND();
        DestroyWindow(dialog);
    }
}

bool ProgressContinues() { return continueFlag; }

bool TakeWaitingMessages() {
    MSG msg;
    // The flag is tested before each message: a Cancel handled in the body ends the loop at once
    // and leaves the remaining messages queued.
    while (continueFlag && PeekMessage(&msg, HWND(), 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            // PeekMessage has removed the quit message, so it is posted again for the outer
            // message loop, and the operation ends as if cancelled.
            PostQuitMessage(static_cast<int>(msg.wParam));
            continueFlag = false;
            break;
        }
        // IsDialogMessage has already processed what it accepts, such as Tab or Esc in the dialog;
        // dispatching it again would handle it twice.
        if (app.progressDialog && IsDialogMessage(app.progressDialog, &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    return continueFlag;
}

void EnableMainWindows(BOOL enable) {
    for (HWND panel : PanelWindows()) EnableWindow(panel, enable);
    if (app.mdiClient) EnableWindow(app.mdiClient, enable);
    if (app.frame) EnableWindow(app.frame, enable);
}
