// The choice of the menu-information line's text on WM_MENUSELECT.
#include "shell/menu_select.h"

#include "core/app_state.h"
#include "resources/command_ids.h"
#include "resources/string_ids.h"

namespace {

constexpr WORD kMenuClosed = 0xFFFF;

}  // namespace

int menuSelectTextId(WPARAM item, WORD flags) {
    if (flags == kMenuClosed) return 0;
    if (flags & MF_SYSMENU) return INFO_SYSTEM_MENU;
    if (item >= CMD_FIRST_FIXED && item <= CMD_LAST_FIXED)
        return static_cast<int>(commandInfoText(static_cast<UINT>(item)));
    if (item >= CMD_FIRST_SHORTCUT && item <= CMD_LAST_SHORTCUT) return INFO_CHANGE_FAST;
    // A popup: its handle in the popup table; when several entries match the last one counts.
    // An empty entry (no Change-fast popup) matches nothing.
    int text = 0;
    for (int i = 0; i < POPUP_COUNT; ++i)
        if (app.popupTable[i] && app.popupTable[i].value == item) text = static_cast<int>(INFO_FIRST_POPUP) + i;
    return text;
}
