// The About box.
#include "shell/about_dialog.h"

#include "core/app_state.h"
#include "resources/dialogs.h"
#include "shell/picture_dialog.h"

namespace {

// Shows a modal box whose closing commands first run a second modal dialog over it; that DialogBox
// call returns only once the picture has ended, so EndDialog comes after it.
void showPictureAndEnd(HWND dialog) {
    DialogBox(app.instance, MAKEINTRESOURCE(DIALOG_PICTURE), dialog, AUTORDLG);
    EndDialog(dialog, 1);
}

}  // namespace

BOOL ABOUT(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    // TRUE lets Windows set the initial focus.
    case WM_INITDIALOG: return TRUE;
    case WM_COMMAND:
        // Escape arrives as IDCANCEL.
        if (LOWORD(wParam) != IDOK && LOWORD(wParam) != IDCANCEL) return FALSE;
        showPictureAndEnd(dialog);
        return TRUE;
    default: return FALSE;
    }
}

void AboutCommand(HWND frame) { DialogBox(app.instance, MAKEINTRESOURCE(DIALOG_ABOUT), frame, ABOUT); }
