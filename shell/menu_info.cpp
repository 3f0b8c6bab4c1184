// The menu-information line and the choice of its text on WM_MENUSELECT.
#include "shell/menu_info.h"

#include "resources/command_ids.h"
#include "shell/app_state.h"

namespace {

constexpr WORD kMenuClosed = 0xFFFF;
constexpr int kSystemMenuText = 256;
constexpr int kFirstPopupText = 257;  // + the popup's entry in the popup table
constexpr int kChangeFastText = 265;
constexpr int kInfoTextOffset = 256;  // a command's text is at its id + 256
constexpr int kMaxInfoText = 63;

}  // namespace

int menuSelectTextId(WPARAM item, WORD flags) {
    if (flags == kMenuClosed) return 0;
    if (flags & MF_SYSMENU) return kSystemMenuText;
    if (item >= CMD_FIRST_FIXED && item <= CMD_LAST_FIXED) return static_cast<int>(item) + kInfoTextOffset;
    if (item >= CMD_FIRST_SHORTCUT && item <= CMD_LAST_SHORTCUT) return kChangeFastText;
    // A popup: its handle in the popup table; when several entries match the last one counts.
    // An empty entry (no Change-fast popup) matches nothing.
    int text = 0;
    for (int i = 0; i < POPUP_COUNT; ++i)
        if (app.popupTable[i] && app.popupTable[i].value == item) text = kFirstPopupText + i;
    return text;
}

void ShowMenuInfo(HWND window, int textId) {
    if (!(app.options & OPTION_MENU_INFORMATION)) return;
    if (textId == MENU_INFO_REDRAW) textId = app.lastInfoText;
    else app.lastInfoText = static_cast<WORD>(textId);
    RECT client;
    GetClientRect(window, &client);
    const int lineHeight = app.metrics.lineHeight;
    HDC dc = GetDC(window);
    // The default black pen and white brush; the bottom edge falls outside the client area.
    Rectangle(dc, 0, client.bottom - lineHeight - 2, client.right, client.bottom + 1);
    if (textId != 0) {
        char text[kMaxInfoText + 1];
        const int length = LoadString(app.instance, static_cast<UINT>(textId), text, sizeof text);
        TextOut(dc, app.metrics.charWidth, client.bottom - lineHeight - 1, text, length);
    }
    ReleaseDC(window, dc);
}
