// The records behind menu handles: menus, their items, the handle table, item lookup, templates
// and the system menus of windows. Platform-internal.
#pragma once

#include <string>
#include <vector>

#include "platform/win16/menu.h"
#include "platform/win16/user.h"

namespace user::menus {

// The platform's own pictures that a menu bar item may show instead of a text: the system-menu
// box and the restore box of a maximised MDI child, merged into its frame's menu bar.
enum class Glyph { None, ChildSystemBox, RestoreBox };

struct MenuItem {
    UINT flags = 0;  // kind and state: MF_POPUP, MF_SEPARATOR, MF_BITMAP, MF_GRAYED, MF_DISABLED, MF_CHECKED,
                     // MF_HILITE, MF_HELP, breaks
    UINT id = 0;     // the command (0 for separators and popups)
    HMENU popup;     // what an MF_POPUP item opens
    std::string text;
    Glyph glyph = Glyph::None;
};

struct Menu {
    HMENU handle;
    std::vector<MenuItem> items;
    // A system menu belongs to a window: its commands are WM_SYSCOMMAND to that window and its
    // items report MF_SYSMENU.
    HWND systemOwner;
    bool system = false;
};

// The item flags that describe the item rather than how it was inserted.
constexpr UINT kStoredFlags = MF_POPUP | MF_SEPARATOR | MF_BITMAP | MF_OWNERDRAW | MF_GRAYED | MF_DISABLED |
                              MF_CHECKED | MF_HILITE | MF_HELP | MF_MENUBREAK | MF_MENUBARBREAK;

Menu* findMenu(HMENU handle);
// A new empty menu; 0 when the table is full.
HMENU createMenu();
// Destroys a menu and the popups below it (each once, even when shared).
void destroyMenu(HMENU handle);

// An item found by position or by command (depth-first through popups, as Windows searches).
struct ItemRef {
    Menu* menu = nullptr;
    int index = -1;
    explicit operator bool() const { return menu != nullptr; }
    MenuItem& item() const { return menu->items[static_cast<size_t>(index)]; }
};
ItemRef findItem(HMENU menu, UINT item, UINT flags);
// The top-level position in `bar` of the popup holding command `id` (or of the bar item with that
// id), -1 when the command is not in the menu.
int barPositionOf(HMENU bar, UINT id);

// Builds a menu from a template of at most `count` entries; 0 for an incomplete template.
HMENU loadTemplate(const MENUITEMTEMPLATE* items, size_t count);

// The window's own system menu, made on first use when `create`; 0 without WS_SYSMENU.
// System menus of windows that no longer exist are destroyed on the way.
HMENU systemMenuOf(HWND window, bool create);
// Destroys the window's system menu copy.
void revertSystemMenu(HWND window);
// Grays the system commands that do not apply to the window's present state (Restore when it is
// neither minimised nor maximised, Maximize when it is maximised, Size without a sizing frame...).
void updateSystemMenu(HWND window, HMENU menu);

// Menu text: the label (before "\t", without a leading "\b"), the key hint (after "\t"), the
// label with its "&" prefixes removed, and the access letter after "&" in upper case (0 = none).
std::string itemLabel(const std::string& text);
std::string itemHint(const std::string& text);
std::string withoutPrefixes(const std::string& label);
int accessKey(const std::string& text);
// Whether a menu bar item goes to the right end of the bar (MF_HELP or a text beginning "\b").
bool rightAligned(const MenuItem& item);

}  // namespace user::menus
