// Menu records: the handle table, item lookup, templates, system menus and menu text.
#include "platform/user/menu_model.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>

#include "platform/user/internal.h"
#include "platform/win16/charset.h"

namespace user::menus {

namespace {

// Menu handles come from a range of their own, away from the command ids programs use (below
// 0x1400 and from 0xF000), because WM_MENUSELECT's wParam carries either an item's id or a popup's
// handle and programs tell them apart by value.
constexpr uint16_t kFirstHandle = 0x6000;
constexpr uint16_t kLastHandle = 0xBFFF;
// Both ends are included: 0xBFFF - 0x6000 + 1 gives 24576 slots.
constexpr size_t kTableSize = kLastHandle - kFirstHandle + 1;
constexpr int kMaxDepth = 32;  // popups below popups; deeper (or cyclic) structures are not followed

// Owns every menu; the slot index is the handle minus kFirstHandle. The vector is never resized
// and each record has its own allocation, so a Menu pointer stays valid while other menus come and
// go, until its own slot is reset.
struct MenuTable {
    std::vector<std::unique_ptr<Menu>> menus = std::vector<std::unique_ptr<Menu>>(kTableSize);
    uint16_t next = kFirstHandle;
    std::map<WORD, HMENU> systemMenus;  // window handle -> its own system menu
};

MenuTable& table() {
    static MenuTable t;
    return t;
}

// Searches depth first in item order, so a match inside a popup wins over one in a later sibling.
// A popup item itself never matches, and the result names the menu that directly holds the item.
ItemRef findByCommand(Menu* m, UINT id, int depth) {
    if (!m || depth > kMaxDepth) return {};
    for (size_t i = 0; i < m->items.size(); ++i) {
        const MenuItem& it = m->items[i];
        if (it.flags & MF_POPUP) {
            if (ItemRef r = findByCommand(findMenu(it.popup), id, depth + 1)) return r;
        } else if (!(it.flags & MF_SEPARATOR) && it.id == id) {
            return ItemRef{m, static_cast<int>(i)};
        }
    }
    return {};
}

void collect(HMENU h, std::set<WORD>& seen, int depth) {
    Menu* m = findMenu(h);
    // A handle already in `seen` ends the descent, which stops cycles and lets a popup reached by
    // two paths be collected once.
    if (!m || depth > kMaxDepth || !seen.insert(h.value).second) return;
    for (const MenuItem& it : m->items)
        if (it.flags & MF_POPUP) collect(it.popup, seen, depth + 1);
}

// Reads one level of a template from `pos`; returns the position after it, or `count` + 1 when
// the level does not end inside the template.
size_t readLevel(Menu* m, const MENUITEMTEMPLATE* items, size_t pos, size_t count, int depth) {
    while (pos < count) {
        const MENUITEMTEMPLATE& t = items[pos++];
        // MF_END only marks the last entry of a level in the template; it is tested on the
        // template entry further down and not kept in the item.
        UINT flags = t.mtOption & ~MF_END & kStoredFlags;
        MenuItem item;
        item.flags = flags & ~MF_HILITE;
        item.text = (t.mtString && !(flags & MF_SEPARATOR)) ? t.mtString : "";
        if (flags & MF_POPUP) {
            HMENU popup = createMenu();
            Menu* pm = findMenu(popup);
            // The new popup is not attached to `m` yet, so it must be freed here; the caller's
            // cleanup would not reach it.
            if (!pm || depth >= kMaxDepth) {
                destroyMenu(popup);
                return count + 1;
            }
            // A popup's entries follow it directly. For File (popup), Open, Exit (end), Help
            // (end), the nested call starts at 1 and returns 3, and this level goes on with Help
            // and returns 4.
            pos = readLevel(pm, items, pos, count, depth + 1);
            item.popup = popup;
            m->items.push_back(std::move(item));  // owned by `m` from here on, so a failure frees it too
            if (pos > count) return pos;
        } else {
            if (!(flags & MF_SEPARATOR)) item.id = t.mtID;
            m->items.push_back(std::move(item));
        }
        // Tested after the nested level has been read, because MF_END on a popup entry closes the
        // level the popup stands in, not the popup's own.
        if (t.mtOption & MF_END) return pos;
    }
    return count + 1;
}

// The handle must name a live menu; buildSystemMenu makes sure of that before its first call.
void addItem(HMENU menu, UINT flags, UINT id, const char* text) {
    Menu* m = findMenu(menu);
    MenuItem it;
    it.flags = flags;
    it.id = (flags & MF_SEPARATOR) ? 0 : id;
    it.text = text ? text : "";
    m->items.push_back(std::move(it));
}

// Frees the system menus of windows that are gone or being destroyed. systemMenuOf runs this
// before each lookup, so entries of dead windows do not pile up.
void sweepSystemMenus() {
    auto& sm = table().systemMenus;
    for (auto it = sm.begin(); it != sm.end();) {
        Window* w = findWindow(HWND(it->first));
        if (w && !w->destroying) {
            ++it;
            continue;
        }
        destroyMenu(it->second);
        it = sm.erase(it);
    }
}

HMENU buildSystemMenu(HWND window) {
    Window* w = findWindow(window);
    HMENU h = createMenu();
    Menu* m = findMenu(h);
    if (!m || !w) return h;
    m->system = true;
    m->systemOwner = window;
    bool child = isChildStyle(w);
    // Any one of these styles brings in all the sizing commands. With only WS_MINIMIZEBOX, Size
    // and Maximize are present too, and updateSystemMenu greys them.
    bool sizable = (w->style & (WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX)) != 0;
    if (sizable) addItem(h, 0, SC_RESTORE, "&Restore");
    addItem(h, 0, SC_MOVE, "&Move");
    if (sizable) {
        addItem(h, 0, SC_SIZE, "&Size");
        addItem(h, 0, SC_MINIMIZE, "Mi&nimize");
        addItem(h, 0, SC_MAXIMIZE, "Ma&ximize");
    }
    addItem(h, MF_SEPARATOR, 0, nullptr);
    addItem(h, 0, SC_CLOSE, child ? "&Close\tCtrl+F4" : "&Close\tAlt+F4");
    if (child) {
        addItem(h, MF_SEPARATOR, 0, nullptr);
        addItem(h, 0, SC_NEXTWINDOW, "Nex&t\tCtrl+F6");
    }
    return h;
}

// Looks at the top level only. An id that is not there is passed over, which covers windows built
// without the sizing commands and menus a program has cut down.
void setEnabled(Menu* m, UINT id, bool enabled) {
    for (MenuItem& it : m->items)
        if (!(it.flags & (MF_POPUP | MF_SEPARATOR)) && it.id == id)
            it.flags = (it.flags & ~(MF_GRAYED | MF_DISABLED)) | (enabled ? 0 : MF_GRAYED);
}

}  // namespace

// Null, out-of-range and freed handles all give a null pointer, so callers need this one test
// only.
Menu* findMenu(HMENU handle) {
    if (handle.value < kFirstHandle || handle.value > kLastHandle) return nullptr;
    return table().menus[handle.value - kFirstHandle].get();
}

HMENU createMenu() {
    auto& t = table();
    // The search goes on from the last handle given out and wraps from 0xBFFF to 0x6000, so a
    // freed handle is not normally reused at once. After one full turn without a free slot the
    // result is a null handle.
    for (size_t tries = 0; tries < kTableSize; ++tries) {
        uint16_t h = t.next;
        t.next = h == kLastHandle ? kFirstHandle : static_cast<uint16_t>(h + 1);
        auto& slot = t.menus[h - kFirstHandle];
        if (slot) continue;
        slot = std::make_unique<Menu>();
        slot->handle = HMENU(h);
        return HMENU(h);
    }
    return HMENU();
}

void destroyMenu(HMENU handle) {
    std::set<WORD> seen;
    // The whole tree is collected before anything is freed, because the walk reads the items of
    // menus that are about to go. A popup taken out with RemoveMenu is no longer reachable and
    // survives; a dead handle collects nothing.
    collect(handle, seen, 0);
    for (WORD h : seen) table().menus[h - kFirstHandle].reset();
}

ItemRef findItem(HMENU menu, UINT item, UINT flags) {
    Menu* m = findMenu(menu);
    if (!m) return {};
    if (flags & MF_BYPOSITION) {
        // Positions are 16-bit in Windows 3.x: 0xFFFF and -1 both mean "none".
        if (item >= m->items.size()) return {};
        return ItemRef{m, static_cast<int>(item)};
    }
    // By command, nested popups are searched as well, so the menu in the result can differ from
    // the one passed in. By position, only the given menu counts.
    return findByCommand(m, item, 0);
}

int barPositionOf(HMENU bar, UINT id) {
    Menu* m = findMenu(bar);
    if (!m) return -1;
    for (size_t i = 0; i < m->items.size(); ++i) {
        const MenuItem& it = m->items[i];
        if (it.flags & MF_POPUP) {
            // The answer is the bar item to open: an id two popups below the first bar item gives
            // 0. The depth starts at 1 because the popup already lies one level below the bar.
            if (findByCommand(findMenu(it.popup), id, 1)) return static_cast<int>(i);
        } else if (!(it.flags & MF_SEPARATOR) && it.id == id) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

HMENU loadTemplate(const MENUITEMTEMPLATE* items, size_t count) {
    if (!items) return HMENU();
    HMENU h = createMenu();
    Menu* m = findMenu(h);
    if (!m) return HMENU();
    // A result equal to `count` means the template ended exactly at its last entry and is valid;
    // only a greater one is a failure. Popups read so far are attached to `m`, so destroying `h`
    // frees the partial tree.
    if (readLevel(m, items, 0, count, 0) > count) {
        destroyMenu(h);
        return HMENU();
    }
    return h;
}

HMENU systemMenuOf(HWND window, bool create) {
    sweepSystemMenus();
    Window* w = findWindow(window);
    if (!w || !(w->style & WS_SYSMENU)) return HMENU();
    auto& sm = table().systemMenus;
    auto it = sm.find(window.value);
    // The stored handle is checked because a program can destroy the menu itself through
    // DestroyMenu; in that case a new one is built and replaces the entry.
    if (it != sm.end() && findMenu(it->second)) return it->second;
    if (!create) return HMENU();
    HMENU h = buildSystemMenu(window);
    if (h) sm[window.value] = h;
    return h;
}

void revertSystemMenu(HWND window) {
    auto& sm = table().systemMenus;
    auto it = sm.find(window.value);
    if (it == sm.end()) return;
    destroyMenu(it->second);
    sm.erase(it);
}

void updateSystemMenu(HWND window, HMENU menu) {
    Window* w = findWindow(window);
    Menu* m = findMenu(menu);
    if (!w || !m) return;
    bool minimized = (w->style & WS_MINIMIZE) != 0, maximized = (w->style & WS_MAXIMIZE) != 0;
    // A maximised window can be restored but not moved, sized or maximised; a minimised one can be
    // moved but not sized or minimised. The style bits then decide whether the remaining size
    // commands apply at all.
    bool normal = !minimized && !maximized;
    setEnabled(m, SC_RESTORE, !normal);
    setEnabled(m, SC_MOVE, !maximized);
    setEnabled(m, SC_SIZE, normal && (w->style & WS_THICKFRAME));
    setEnabled(m, SC_MINIMIZE, !minimized && (w->style & WS_MINIMIZEBOX));
    setEnabled(m, SC_MAXIMIZE, !maximized && (w->style & WS_MAXIMIZEBOX));
    setEnabled(m, SC_CLOSE, !(w->cls && (w->cls->style & CS_NOCLOSE)));
}

std::string itemLabel(const std::string& text) {
    // "\bHelp\tF1" gives "Help". Without a tab, find returns npos and substr takes the whole text.
    std::string label = text.substr(0, text.find('\t'));
    if (!label.empty() && label[0] == '\b') label.erase(0, 1);
    return label;
}

std::string itemHint(const std::string& text) {
    size_t tab = text.find('\t');
    return tab == std::string::npos ? std::string() : text.substr(tab + 1);
}

std::string withoutPrefixes(const std::string& label) {
    std::string out;
    for (size_t i = 0; i < label.size(); ++i) {
        // "Save && E&xit" becomes "Save & Exit". An "&" at the very end has nothing to mark and is
        // dropped.
        if (label[i] == '&' && i + 1 < label.size()) ++i;  // "&x" shows x underlined, "&&" shows "&"
        else if (label[i] == '&') continue;
        out += label[i];
    }
    return out;
}

int accessKey(const std::string& text) {
    std::string label = itemLabel(text);
    // Stopping one short of the end keeps label[i + 1] in range. In "Save && E&xit" the doubled
    // pair is skipped and the result is 'X'; 0 means there is no access key.
    for (size_t i = 0; i + 1 < label.size(); ++i) {
        if (label[i] != '&') continue;
        if (label[i + 1] == '&') {
            ++i;
            continue;
        }
        // AnsiUpper works on a string, so the character gets a terminator. The unsigned cast below
        // keeps characters above 0x7F from turning negative.
        char c[2] = {label[i + 1], 0};
        AnsiUpper(c);
        return static_cast<unsigned char>(c[0]);
    }
    return 0;
}

bool rightAligned(const MenuItem& item) {
    // Either mark is enough. The leading "\b" stays in the stored text and is removed by itemLabel
    // when the label is needed.
    return (item.flags & MF_HELP) || (!item.text.empty() && item.text[0] == '\b');
}

}  // namespace user::menus
