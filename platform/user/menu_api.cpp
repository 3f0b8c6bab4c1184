// The menu functions of the API: creating, loading, changing and asking menus, and windows'
// menu bars and system menus.
#include <algorithm>
#include <cstring>

#include "platform/user/internal.h"
#include "platform/user/menu_model.h"
#include "platform/user/menu_paint.h"
#include "platform/user/menu_track.h"

using namespace user;
using namespace user::menus;

namespace {

// Implements the menu calls as thin checks over the shared handle table. Each call turns its
// handle into a record through findMenu, or into a menu and index through findItem, and changes
// that record directly. New items pass through describeItem before a menu is touched, so a refused
// description leaves the menu as it was. A popup belongs to the item that names it: deleting or
// replacing the item frees the popup, while RemoveMenu hands it back to the caller. Changing items
// does not redraw a window's bar, except in HiliteMenuItem; SetMenu and DrawMenuBar bring the
// window up to date.
constexpr UINT kNotFound = static_cast<UINT>(-1);

// An item as AppendMenu, InsertMenu and ModifyMenu describe it; false when the description is
// one we do not build (bitmap and owner-drawn items, a popup that does not exist).
bool describeItem(UINT flags, UINT newItem, LPCSTR text, MenuItem& item) {
    if (flags & (MF_BITMAP | MF_OWNERDRAW)) return false;
    // The highlight is never taken from the caller here; ModifyMenu carries over the one the old
    // item had.
    item.flags = flags & kStoredFlags & ~MF_HILITE;
    if (flags & MF_POPUP) {
        // For a popup, newItem is a menu handle and not a command id, and only its low 16 bits
        // count. A handle that names no live menu refuses the whole item.
        item.popup = HMENU(static_cast<WORD>(newItem));
        if (!findMenu(item.popup)) return false;
    } else if (!(flags & MF_SEPARATOR)) {
        item.id = newItem;
    }
    if (!(flags & MF_SEPARATOR)) item.text = text ? text : "";
    return true;
}

// The state flags of an item for GetMenuState: a popup's item count goes in the high byte.
UINT stateOf(const MenuItem& it) {
    // Popup example: five items and flags 0x10 give 0x0510. The count is cut to eight bits, so 256
    // items read as 0, and flags above the low byte are dropped to make room for it. Other items
    // return their flags whole.
    UINT flags = it.flags;
    if (!(it.flags & MF_POPUP)) return flags;
    Menu* p = findMenu(it.popup);
    UINT count = p ? static_cast<UINT>(p->items.size()) : 0;
    return ((count & 0xFF) << 8) | (flags & 0xFF);
}

BOOL removeItem(HMENU menu, UINT item, UINT flags, bool destroyPopup) {
    ItemRef r = findItem(menu, item, flags);
    if (!r) return FALSE;
    // The handle is copied out first because the erase destroys the item that holds it. With
    // MF_BYCOMMAND, r.menu may be a popup nested below `menu`, so the erase must go through
    // r.menu.
    HMENU popup = (r.item().flags & MF_POPUP) ? r.item().popup : HMENU();
    r.menu->items.erase(r.menu->items.begin() + r.index);
    // This comes after the erase: r.menu is still alive while it is used, and no item is left
    // naming the freed popup.
    if (destroyPopup && popup) destroyMenu(popup);
    return TRUE;
}

}  // namespace

HMENU CreateMenu() { return createMenu(); }

// Bars and popups are the same kind of record, so a handle from either function can serve as both.
// A full handle table gives a null handle.
HMENU CreatePopupMenu() { return createMenu(); }

BOOL DestroyMenu(HMENU menu) {
    if (!findMenu(menu)) return FALSE;
    destroyMenu(menu);
    return TRUE;
}

BOOL IsMenu(HMENU menu) { return findMenu(menu) ? TRUE : FALSE; }

HMENU LoadMenu(HINSTANCE instance, LPCSTR name) {
    HRSRC res = FindResource(instance, name, RT_MENU);
    if (!res) return HMENU();
    HGLOBAL loaded = LoadResource(instance, res);
    const auto* items = static_cast<const MENUITEMTEMPLATE*>(LockResource(loaded));
    DWORD size = SizeofResource(instance, res);
    // The byte size becomes a number of whole entries, which stops the reader at the end of the
    // resource even if the closing MF_END is absent. Item texts are copied into the records, so
    // the resource can be released straight afterwards.
    HMENU menu = items ? loadTemplate(items, size / sizeof(MENUITEMTEMPLATE)) : HMENU();
    FreeResource(loaded);
    return menu;
}

// The caller must supply a properly ended template. Dividing the largest size_t by the entry size
// also keeps `count` + 1, the failure value of readLevel, from wrapping to 0.
HMENU LoadMenuIndirect(const MENUITEMTEMPLATE* items) {
    // Without a size the template ends where its top level ends.
    return loadTemplate(items, static_cast<size_t>(-1) / sizeof(MENUITEMTEMPLATE));
}

BOOL AppendMenu(HMENU menu, UINT flags, UINT newItem, LPCSTR text) {
    Menu* m = findMenu(menu);
    MenuItem item;
    if (!m || !describeItem(flags, newItem, text, item)) return FALSE;
    m->items.push_back(std::move(item));
    return TRUE;
}

BOOL InsertMenu(HMENU menu, UINT position, UINT flags, UINT newItem, LPCSTR text) {
    Menu* m = findMenu(menu);
    MenuItem item;
    if (!m || !describeItem(flags, newItem, text, item)) return FALSE;
    if (flags & MF_BYPOSITION) {
        // In a menu of three items, position 1 inserts before the second, while 0xFFFF, 3 and 10
        // all append at index 3.
        size_t at =
            std::min<size_t>(static_cast<WORD>(position) == 0xFFFF ? m->items.size() : position, m->items.size());
        m->items.insert(m->items.begin() + static_cast<long>(at), std::move(item));
        return TRUE;
    }
    // Here `position` is a command id. The new item goes before the match, in whichever nested
    // popup holds it; an id that is not found inserts nothing.
    ItemRef r = findItem(menu, position, MF_BYCOMMAND);
    if (!r) return FALSE;
    r.menu->items.insert(r.menu->items.begin() + r.index, std::move(item));
    return TRUE;
}

BOOL ModifyMenu(HMENU menu, UINT position, UINT flags, UINT newItem, LPCSTR text) {
    ItemRef r = findItem(menu, position, flags);
    MenuItem item;
    if (!r || !describeItem(flags, newItem, text, item)) return FALSE;
    MenuItem& old = r.item();
    // The old popup must be remembered now, since the assignment below overwrites the item in
    // place.
    HMENU oldPopup = (old.flags & MF_POPUP) ? old.popup : HMENU();
    // Everything except the highlight is replaced, so a check mark or grey state that is not
    // passed again in `flags` is lost.
    item.flags |= old.flags & MF_HILITE;
    old = std::move(item);
    // Passing the same popup again, for instance to change only its title, must not free it. Any
    // other new content leaves the old popup without an owner.
    if (oldPopup && oldPopup != old.popup) destroyMenu(oldPopup);
    return TRUE;
}

BOOL DeleteMenu(HMENU menu, UINT position, UINT flags) { return removeItem(menu, position, flags, true); }

BOOL RemoveMenu(HMENU menu, UINT position, UINT flags) { return removeItem(menu, position, flags, false); }

HMENU GetSubMenu(HMENU menu, int position) {
    // A negative position becomes a very large unsigned one, which findItem rejects like any index
    // past the end.
    ItemRef r = findItem(menu, static_cast<UINT>(position), MF_BYPOSITION);
    return (r && (r.item().flags & MF_POPUP)) ? r.item().popup : HMENU();
}

int GetMenuItemCount(HMENU menu) {
    Menu* m = findMenu(menu);
    return m ? static_cast<int>(m->items.size()) : -1;
}

UINT GetMenuItemID(HMENU menu, int position) {
    ItemRef r = findItem(menu, static_cast<UINT>(position), MF_BYPOSITION);
    if (!r || (r.item().flags & MF_POPUP)) return kNotFound;
    return r.item().id;
}

int GetMenuString(HMENU menu, UINT item, LPSTR buffer, int size, UINT flags) {
    ItemRef r = findItem(menu, item, flags);
    if (!r) {
        if (buffer && size > 0) buffer[0] = 0;
        return 0;
    }
    const std::string& text = r.item().text;
    // Without a usable buffer the full length is returned, so a caller can ask for the size first;
    // the terminator is not counted.
    if (!buffer || size <= 0) return static_cast<int>(text.size());
    // One byte is kept for the terminator: "Hello" with size 5 stores "Hell" and returns 4.
    size_t n = std::min(text.size(), static_cast<size_t>(size - 1));
    std::memcpy(buffer, text.data(), n);
    buffer[n] = 0;
    return static_cast<int>(n);
}

UINT GetMenuState(HMENU menu, UINT item, UINT flags) {
    ItemRef r = findItem(menu, item, flags);
    return r ? stateOf(r.item()) : kNotFound;
}

int CheckMenuItem(HMENU menu, UINT item, UINT flags) {
    ItemRef r = findItem(menu, item, flags);
    if (!r) return -1;
    MenuItem& it = r.item();
    // The previous state is returned as MF_CHECKED or 0, which stays distinct from the -1 for a
    // missing item. `flags` carries both the lookup mode and the new state, so leaving out
    // MF_CHECKED clears the mark.
    int old = static_cast<int>(it.flags & MF_CHECKED);
    it.flags = (it.flags & ~MF_CHECKED) | (flags & MF_CHECKED);
    return old;
}

int EnableMenuItem(HMENU menu, UINT item, UINT flags) {
    ItemRef r = findItem(menu, item, flags);
    if (!r) return -1;
    MenuItem& it = r.item();
    int old = static_cast<int>(it.flags & (MF_GRAYED | MF_DISABLED));
    // Both bits are replaced together, so passing neither of them enables the item again.
    it.flags = (it.flags & ~(MF_GRAYED | MF_DISABLED)) | (flags & (MF_GRAYED | MF_DISABLED));
    return old;
}

BOOL HiliteMenuItem(HWND window, HMENU menu, UINT item, UINT flags) {
    Menu* m = findMenu(menu);
    if (!m) return FALSE;
    // Only the items of the bar itself are highlighted, so a command is looked up there alone.
    int index = -1;
    if (flags & MF_BYPOSITION) {
        if (item < m->items.size()) index = static_cast<int>(item);
    } else {
        for (size_t i = 0; i < m->items.size(); ++i)
            if (!(m->items[i].flags & (MF_POPUP | MF_SEPARATOR)) && m->items[i].id == item) index = static_cast<int>(i);
    }
    if (index < 0) return FALSE;
    MenuItem& it = m->items[static_cast<size_t>(index)];
    // Only this item changes: moving a highlight takes one call to clear the old item and another
    // to set the new one.
    it.flags = (it.flags & ~MF_HILITE) | (flags & MF_HILITE);
    if (GetMenu(window) == menu) repaintBar(window);
    return TRUE;
}

HMENU GetMenu(HWND window) {
    Window* w = findWindow(window);
    return (w && !isChildStyle(w)) ? w->menu : HMENU();
}

BOOL SetMenu(HWND window, HMENU menu) {
    Window* w = findWindow(window);
    if (!w || isChildStyle(w) || isDesktop(w) || w->foreign) return FALSE;
    if (menu && !findMenu(menu)) return FALSE;
    // The menu is stored before SetWindowPos because the frame is recalculated from it. A null
    // handle takes the bar away. The menu attached before is not destroyed and stays with the
    // caller.
    w->menu = menu;
    SetWindowPos(window, HWND(), 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    return TRUE;
}

void DrawMenuBar(HWND window) {
    Window* w = findWindow(window);
    if (!w || isChildStyle(w) || !w->menu) return;
    // A bar that needs another number of rows changes the client area: lay the frame out again.
    RECT client = defaultClientRect(w, w->rect);
    if (client != w->client) {
        SetWindowPos(window, HWND(), 0, 0, 0, 0,
                     SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        return;
    }
    repaintBar(window);
}

HMENU GetSystemMenu(HWND window, BOOL revert) {
    if (revert) {
        // The window's own copy is freed, so handles obtained earlier go dead. The next call
        // without `revert` builds a fresh standard menu.
        revertSystemMenu(window);
        return HMENU();
    }
    return systemMenuOf(window, true);
}

BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int reserved, HWND owner, const RECT* rect) {
    (void)reserved;
    (void)rect;
    return trackPopup(menu, flags, x, y, owner) ? TRUE : FALSE;
}
