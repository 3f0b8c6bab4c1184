// The search dialog.
#include "panels/list_search.h"

#include <algorithm>

#include "core/app_state.h"
#include "core/panel_messages.h"
#include "core/shared_ops.h"
#include "resources/dialogs.h"
#include "resources/help_ids.h"

namespace {

// Of the text only the first 9 characters are looked for.
constexpr int SEARCH_TEXT_LENGTH = 9;

// The dialog's top is level with the active panel's, and it stands to the left of the panel when
// there is room there, else to its right, kept on the screen.
void placeBesidePanel(HWND dialog) {
    if (!IsWindow(app.activePanel)) return;
    RECT panel, own, screen;
    GetWindowRect(app.activePanel, &panel);
    GetWindowRect(dialog, &own);
    GetWindowRect(GetDesktopWindow(), &screen);
    const int width = own.right - own.left;
    const int height = own.bottom - own.top;
    int left = panel.left - width;
    if (left < screen.left) left = std::max<int>(screen.left, std::min<int>(panel.right, screen.right - width));
    const int top = std::max<int>(screen.top, std::min<int>(panel.top, screen.bottom - height));
    MoveWindow(dialog, left, top, width, height, FALSE);
}

BOOL onInitDialog(HWND dialog) {
    placeBesidePanel(dialog);
    return TRUE;
}

// The cursor moves to the next entry after it whose name begins with the text.
void onTextChanged(HWND dialog) {
    char text[SEARCH_TEXT_LENGTH + 1] = {};
    if (GetDlgItemText(dialog, SEARCH_TEXT, text, sizeof text) == 0) return;
    // Names are kept in the file system's set.
    AnsiToOem(text, text);
    if (IsWindow(app.activePanel))
        SendMessage(app.activePanel, FLM_FINDENTRY, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(text));
}

BOOL onCommand(HWND dialog, int id, WORD notification) {
    switch (id) {
    case SEARCH_TEXT:
        if (notification == EN_CHANGE) onTextChanged(dialog);
        return TRUE;
    case IDOK: EndDialog(dialog, 1); return TRUE;
    case IDCANCEL: EndDialog(dialog, 0); return TRUE;
    case DIALOG_HELP: ShowHelpContext(dialog, SEARCH_HELP_CONTEXT); return TRUE;
    default: return FALSE;
    }
}

}  // namespace

BOOL FFFLPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG: return onInitDialog(dialog);
    case WM_COMMAND: return onCommand(dialog, static_cast<int>(LOWORD(wParam)), HIWORD(lParam));
    default: return FALSE;
    }
}

void SearchCommand(HWND owner) {
    if (!app.activePanelState) return;
    DialogBox(app.instance, MAKEINTRESOURCE(DIALOG_SEARCH), owner, FFFLPROC);
}
