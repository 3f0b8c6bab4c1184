// The options dialog and the at-once effects of a changed option.
#include "shell/options_dialog.h"

#include "core/app_state.h"
#include "core/bar_messages.h"
#include "core/shared_ops.h"
#include "panels/panel_window.h"
#include "resources/command_ids.h"
#include "resources/dialogs.h"
#include "resources/help_ids.h"
#include "shell/dialog_helpers.h"
#include "shell/frame_window.h"
#include "tools/drive_bar.h"
#include "tools/function_bar.h"

namespace {

// The bits the dialog does not show, which OK keeps (Frame Maximised among them).
constexpr OptionBits kKeptBits = 0xF000;

BOOL onInitDialog(HWND dialog) {
    checkBoxesFromBits(dialog, OPTIONS_FIRST_BOX, OPTIONS_BOX_COUNT, app.options);
    ShowWindow(GetDlgItem(dialog, OPTIONS_REREAD_ALL), SW_HIDE);
    ShowWindow(GetDlgItem(dialog, OPTIONS_CONFIRMATION), SW_HIDE);
    return TRUE;
}

void onOk(HWND dialog) {
    app.options = static_cast<OptionBits>(bitsFromBoxes(dialog, OPTIONS_FIRST_BOX, OPTIONS_BOX_COUNT) |
                                          (app.options & kKeptBits));
    EndDialog(dialog, 1);
}

BOOL onCommand(HWND dialog, int id) {
    switch (id) {
    case IDOK: onOk(dialog); return TRUE;
    case IDCANCEL: EndDialog(dialog, 0); return TRUE;
    case DIALOG_HELP: ShowHelpContext(dialog, OPTIONS_HELP_CONTEXT); return TRUE;
    default: return FALSE;
    }
}

void switchAutoShow(HWND frame, bool on) {
    if (on) startAutoShowTimer(frame);
    else KillTimer(frame, AUTO_SHOW_TIMER);
}

// A drive bar made while the panels exist marks the active panel's drive, as activating the
// panel did for the bar made at start-up.
void markActiveDrive() {
    LockedPanelState state(app.activePanelState);
    if (state && app.driveBar && state->drive >= 'a' && state->drive <= 'z')
        SendMessage(app.driveBar, ICM_MARK, driveCommand(state->drive - 'a' + 1), 0);
}

void switchDriveBar(HWND frame, bool on) {
    if (app.driveBar) DestroyWindow(app.driveBar);
    app.driveBar = HWND();
    if (!on) return;
    if (CreateDriveBar(frame)) {
        ShowWindow(app.driveBar, SW_SHOW);
        markActiveDrive();
    }
}

void switchFunctionBar(HWND frame, bool on) {
    if (app.functionBar) DestroyWindow(app.functionBar);
    app.functionBar = HWND();
    if (on) {
        LoadFunctionBar(frame);
        if (app.functionBar) ShowWindow(app.functionBar, SW_SHOW);
    }
    EnableMenuItem(app.menuBar, CMD_FUNCTIONS_MENU, MF_BYCOMMAND | (on ? MF_ENABLED : MF_GRAYED));
}

// The frame's layout for its present size, and the frame repainted so that the menu-information
// line is drawn or removed.
void layOutAgain(HWND frame) {
    RECT client;
    GetClientRect(frame, &client);
    const WPARAM kind = (app.options & OPTION_FRAME_MAXIMISED) ? SIZE_MAXIMIZED : SIZE_RESTORED;
    SendMessage(frame, WM_SIZE, kind, MAKELPARAM(static_cast<WORD>(client.right), static_cast<WORD>(client.bottom)));
    InvalidateRect(frame, nullptr, TRUE);
}

}  // namespace

BOOL OPTIONPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG: return onInitDialog(dialog);
    case WM_COMMAND: return onCommand(dialog, LOWORD(wParam));
    default: return FALSE;
    }
}

int OptionsCommand(HWND frame) {
    const OptionBits before = app.options;
    if (DialogBox(app.instance, MAKEINTRESOURCE(DIALOG_OPTIONS), frame, OPTIONPROC) != 1) return 0;
    const OptionBits changed = before ^ app.options;
    const bool layoutChanged = (changed & (OPTION_MENU_INFORMATION | OPTION_DRIVE_MENU | OPTION_FUNCTION_MENU)) != 0;
    if (changed & OPTION_AUTO_SHOW) switchAutoShow(frame, (app.options & OPTION_AUTO_SHOW) != 0);
    if (changed & OPTION_DRIVE_MENU) switchDriveBar(frame, (app.options & OPTION_DRIVE_MENU) != 0);
    if (changed & OPTION_FUNCTION_MENU) switchFunctionBar(frame, (app.options & OPTION_FUNCTION_MENU) != 0);
    if (layoutChanged) layOutAgain(frame);
    return 1;
}
