// The choice of the menu-information line's text on WM_MENUSELECT.
#include "shell/menu_select.h"

#include "core/app_state.h"
#include "resources/command_ids.h"

namespace {

constexpr WORD kMenuClosed = 0xFFFF;
constexpr int kSystemMenuText = 256;
constexpr int kFirstPopupText = 257;  // + the popup's entry in the popup table
constexpr int kChangeFastText = 265;
constexpr int kInfoTextOffset = 256;  // a command's text is at its id + 256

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
