// The confirmation options dialog.
#include "shell/confirmations_dialog.h"

#include "core/app_state.h"
#include "core/shared_ops.h"
#include "resources/dialogs.h"
#include "resources/help_ids.h"
#include "shell/dialog_helpers.h"

namespace {

// The word app.confirmations is the only state kept here: its bits fill the boxes when the dialog
// opens, and OK rebuilds the word from them. Cancel never writes it, so the earlier choices stay
// in force.
BOOL onInitDialog(HWND dialog) {
    checkBoxesFromBits(dialog, CONFIRM_FIRST_BOX, CONFIRM_BOX_COUNT, app.confirmations);
    return TRUE;
}

void onOk(HWND dialog) {
    app.confirmations = bitsFromBoxes(dialog, CONFIRM_FIRST_BOX, CONFIRM_BOX_COUNT);
    EndDialog(dialog, 1);
}

BOOL onCommand(HWND dialog, int id) {
    switch (id) {
    case IDOK: onOk(dialog); return TRUE;
    case IDCANCEL: EndDialog(dialog, 0); return TRUE;
    case DIALOG_HELP: ShowHelpContext(dialog, CONFIRMATIONS_HELP_CONTEXT); return TRUE;
    default: return FALSE;
    }
}

}  // namespace

BOOL CONFIRMOPTPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG: return onInitDialog(dialog);
    case WM_COMMAND: return onCommand(dialog, LOWORD(wParam));
    default: return FALSE;
    }
}

int ConfirmationsCommand(HWND frame) {
    // DialogBox also returns -1 when the dialog cannot be made; comparing with 1 folds that into
    // the same 0 as Cancel.
    return DialogBox(app.instance, MAKEINTRESOURCE(DIALOG_CONFIRMATIONS), frame, CONFIRMOPTPROC) == 1 ? 1 : 0;
}
