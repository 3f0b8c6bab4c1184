// The display options dialog.
#include "shell/display_options_dialog.h"

#include "core/app_state.h"
#include "core/listing_records.h"
#include "core/panel_messages.h"
#include "core/shared_ops.h"
#include "panels/panel_window.h"
#include "resources/dialogs.h"
#include "resources/help_ids.h"
#include "shell/dialog_helpers.h"

namespace {

// Edits a panel's display word, with app.dialogCommand as the channel between
// DisplayOptionsCommand and the dialog procedure. The command loads it from the active panel, the
// dialog shows it as boxes and stores the new word before it ends, and the dialog's result decides
// which panels receive it through setDisplay. Cancel stores nothing.
BOOL onInitDialog(HWND dialog) {
    checkBoxesFromBits(dialog, DISPLAY_FIRST_BOX, DISPLAY_BOX_COUNT, app.dialogCommand);
    return TRUE;
}

void endWithNewWord(HWND dialog, int result) {
    app.dialogCommand =
        static_cast<WORD>(bitsFromBoxes(dialog, DISPLAY_FIRST_BOX, DISPLAY_BOX_COUNT) | DISPLAY_WORD_FOCUS_SHOWN);
    EndDialog(dialog, result);
}

BOOL onCommand(HWND dialog, int id) {
    switch (id) {
    case IDOK: endWithNewWord(dialog, DISPLAY_CHANGE_ACTIVE); return TRUE;
    case DISPLAY_CHANGE_ALL: endWithNewWord(dialog, DISPLAY_CHANGE_EVERY); return TRUE;
    case IDCANCEL: EndDialog(dialog, 0); return TRUE;
    case DIALOG_HELP: ShowHelpContext(dialog, DISPLAY_OPTIONS_HELP_CONTEXT); return TRUE;
    default: return FALSE;
    }
}

// Gives a panel the new display options. Its focus frame stays as it is: an inactive panel
// would otherwise draw the frame of an active one.
void setDisplay(HWND panel, WORD word) {
    BYTE focus;
    {
        // The lock ends with this block, before the panel is sent the message and works on its own
        // state.
        LockedPanelState state(panel);
        if (!state) return;
        focus = state->stateFlags & FOCUS_SHOWN;
    }
    // The stored word has the focus bit set, so it is masked out and replaced by the panel's own:
    // an inactive panel contributes 0 and stays without the frame.
    SendMessage(panel, FLM_SETDISPLAY, MAKEWORD(LOBYTE(word), (HIBYTE(word) & ~FOCUS_SHOWN) | focus), 0);
}

}  // namespace

BOOL DISPOPTPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG: return onInitDialog(dialog);
    case WM_COMMAND: return onCommand(dialog, LOWORD(wParam));
    default: return FALSE;
    }
}

int DisplayOptionsCommand(HWND frame) {
    {
        LockedPanelState state(app.activePanelState);
        if (!state) return 0;
        app.dialogCommand = displayWord(*state.get());
    }
    const int result = DialogBox(app.instance, MAKEINTRESOURCE(DIALOG_DISPLAY_OPTIONS), frame, DISPOPTPROC);
    if (result == DISPLAY_CHANGE_ACTIVE) {
        setDisplay(app.activePanel, app.dialogCommand);
    } else if (result == DISPLAY_CHANGE_EVERY) {
        for (HWND panel : PanelWindows()) setDisplay(panel, app.dialogCommand);
    } else {
        // Reached after Cancel (0) and when the dialog could not be made (-1).
        return 0;
    }
    return 1;
}
