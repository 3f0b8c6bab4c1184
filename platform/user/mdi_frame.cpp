// The MDI frame and children: a maximised child merged into the frame (its system-menu box and
// restore box on the frame's menu bar, its title in the frame's caption), the window list of
// the window menu, DefFrameProc, DefMDIChildProc and TranslateMDISysAccel.
#include <algorithm>

#include "platform/user/internal.h"
#include "platform/user/mdi_client.h"
#include "platform/user/menu_model.h"

namespace user::mdi {

namespace {

// Shows a maximised child in the frame's caption and menu bar, keeps the list of children at the
// end of the window menu, and gives frames and children their default message handling.
// syncMaximized compares a child's real state with the client's record and calls mergeFrame or
// unmergeFrame on a change; DefMDIChildProc calls it after default handling that may have resized
// the child. List entries carry the children's ids, so choosing one arrives as WM_COMMAND in
// frameCommand, which activates that child. The list is patched in place while intactList
// recognises it and rebuilt otherwise.
std::string textOf(HWND h) {
    Window* w = findWindow(h);
    return w ? w->text : std::string();
}

// Sets the frame's caption without passing through its procedure (which would take the composed
// text for the frame's own title).
void setFrameCaption(HWND frame, const std::string& text) {
    DefWindowProc(frame, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

std::string composedTitle(const ClientState& c, HWND child) { return c.frameTitle + " - [" + textOf(child) + "]"; }

void removeMergedItems(HMENU menu) {
    menus::Menu* m = menus::findMenu(menu);
    if (!m) return;
    // The glyph marks what mergeFrame inserted, so the boxes are found even if other items were
    // added around them.
    auto merged = [](const menus::MenuItem& it) { return it.glyph != menus::Glyph::None; };
    m->items.erase(std::remove_if(m->items.begin(), m->items.end(), merged), m->items.end());
}

void mergeFrame(HWND client, HWND child) {
    ClientState* c = clientState(client);
    if (!c) return;
    HWND frame = GetParent(client);
    // Boxes of an earlier merge go first; switching from one maximised child to another would
    // otherwise leave two sets on the bar.
    if (c->mergedMenu) removeMergedItems(c->mergedMenu);
    c->mergedMenu = HMENU();
    // Saved only on the first merge. When the merge passes from A to B the caption already reads
    // "Frame - [A]", and saving that would give "Frame - [A] - [B]".
    if (!c->titleSaved) {
        c->frameTitle = textOf(frame);
        c->titleSaved = true;
    }
    HMENU bar = GetMenu(frame);
    // A frame without a menu bar gets only the composed caption, and mergedMenu stays null.
    if (menus::Menu* m = menus::findMenu(bar)) {
        menus::MenuItem box;
        box.flags = MF_POPUP | MF_BITMAP;
        box.popup = menus::systemMenuOf(child, true);
        box.glyph = menus::Glyph::ChildSystemBox;
        // The box goes to the front because frameMenuChar opens item 0 for the minus key. A child
        // without a system menu gets no box.
        if (box.popup) m->items.insert(m->items.begin(), box);
        menus::MenuItem restore;
        restore.flags = MF_BITMAP | MF_HELP;
        // This id lies in the system command range, which frameCommand forwards to the maximised
        // child.
        restore.id = SC_RESTORE;
        restore.glyph = menus::Glyph::RestoreBox;
        m->items.push_back(restore);
        c->mergedMenu = bar;
    }
    setFrameCaption(frame, composedTitle(*c, child));
    DrawMenuBar(frame);
}

std::string listLabel(size_t index, HWND child) {
    // Index 0 gives "&1 Title", index 8 gives "&9 Title" and index 9 gives "10 Title".
    std::string number = std::to_string(index + 1);
    // The first nine entries have their digit as access letter.
    return (index < 9 ? "&" + number : number) + " " + textOf(child);
}

// The window menu when the list stands at its end as it was put there: a separator and `listed`
// entries with the ids from the first one on. Null when the menu is gone or was changed around
// the list; the list is then built anew.
menus::Menu* intactList(const ClientState& c) {
    menus::Menu* m = menus::findMenu(c.windowMenu);
    if (!m || !c.listShown) return nullptr;
    const size_t n = m->items.size(), listed = static_cast<size_t>(c.listed);
    // The length is tested first, so the index cannot wrap. With 10 items and 3 entries listed,
    // the separator must stand at 6 and the entries at 7 to 9.
    if (n < listed + 1 || !(m->items[n - listed - 1].flags & MF_SEPARATOR)) return nullptr;
    // Only the first and last ids are compared, so the check costs the same for a long list: with
    // first id 100 and 3 entries they must be 100 and 102.
    if (listed > 0 && (m->items[n - listed].id != c.firstId || m->items[n - 1].id != c.firstId + listed - 1))
        return nullptr;
    return m;
}

// The window list's entry of a listed child (its id gives its place), or null.
menus::MenuItem* entryOf(const ClientState& c, HWND child) {
    menus::Menu* m = intactList(c);
    Window* w = findWindow(child);
    if (!m || !w || w->id < c.firstId || w->id - c.firstId >= static_cast<UINT>(c.listed)) return nullptr;
    // Counts from the end of the menu: 10 items, 3 listed, first id 100 and child id 101 give 10 -
    // 3 + 1 = 8. The pointer holds only until the menu's items change.
    menus::MenuItem& item = m->items[m->items.size() - static_cast<size_t>(c.listed) + (w->id - c.firstId)];
    // intactList does not look at the entries in the middle, so the id found here is compared as
    // well.
    return item.id == w->id ? &item : nullptr;
}

menus::MenuItem listItem(const ClientState& c, size_t index, HWND child) {
    menus::MenuItem item;
    // The check mark comes from the record, so c.active must be up to date before entries are
    // built.
    item.flags = child == c.active ? MF_CHECKED : 0;
    item.id = c.firstId + static_cast<UINT>(index);
    item.text = listLabel(index, child);
    return item;
}

}  // namespace

void unmergeFrame(HWND client) {
    ClientState* c = clientState(client);
    if (!c) return;
    HWND frame = GetParent(client);
    if (c->mergedMenu) removeMergedItems(c->mergedMenu);
    c->mergedMenu = HMENU();
    // The flag makes a second call harmless: the saved title is put back once and does not
    // overwrite a caption set later.
    if (c->titleSaved) {
        c->titleSaved = false;
        setFrameCaption(frame, c->frameTitle);
    }
    DrawMenuBar(frame);
}

void syncMaximized(HWND client, HWND child) {
    ClientState* c = clientState(client);
    if (!c || !isListed(*c, child)) return;
    // The window's real state decides, so this may be called after any change of size; when
    // nothing changed, only a scroll update is scheduled.
    bool zoomed = IsZoomed(child) != FALSE;
    if (zoomed && c->maximized != child) {
        HWND other = c->maximized;
        // Recorded before the other child is restored. The WM_SIZE that causes can come back here
        // for the other child, which is then neither zoomed nor the recorded one, so the new merge
        // is left alone.
        c->maximized = child;
        mergeFrame(client, child);
        if (IsWindow(other) && IsZoomed(other)) ShowWindow(other, SW_SHOWNOACTIVATE);
    } else if (!zoomed && c->maximized == child) {
        c->maximized = HWND();
        unmergeFrame(client);
    }
    scheduleScrollUpdate(client);
}

void childTitleChanged(HWND client, HWND child) {
    ClientState* c = clientState(client);
    if (!c || !isListed(*c, child)) return;
    // Only the merged child's title is part of the frame's caption; the other children change just
    // their list entry.
    if (c->maximized == child && c->titleSaved) setFrameCaption(GetParent(client), composedTitle(*c, child));
    menus::MenuItem* item = entryOf(*c, child);
    Window* w = findWindow(child);
    if (!item || !w) return rebuildWindowList(client);
    item->text = listLabel(w->id - c->firstId, child);
}

void removeWindowList(HWND client) {
    ClientState* c = clientState(client);
    if (!c) return;
    if (menus::Menu* m = intactList(*c)) {
        // Drops the entries and their separator in one step: 10 items with 3 listed leave 6.
        m->items.resize(m->items.size() - static_cast<size_t>(c->listed) - 1);
    } else if (IsMenu(c->windowMenu)) {
        HMENU menu = c->windowMenu;
        // In a menu that was changed around, the entries are deleted by id wherever they now
        // stand; then the last item goes too if it is a separator and the list was shown.
        for (int i = 0; i < c->listed; ++i) DeleteMenu(menu, c->firstId + static_cast<UINT>(i), MF_BYCOMMAND);
        int n = GetMenuItemCount(menu);
        if (c->listShown && n > 0 && (GetMenuState(menu, static_cast<UINT>(n - 1), MF_BYPOSITION) & MF_SEPARATOR))
            DeleteMenu(menu, static_cast<UINT>(n - 1), MF_BYPOSITION);
    }
    // Reset even when the menu is gone, so that the next rebuild counts from zero.
    c->listed = 0;
    c->listShown = false;
}

void rebuildWindowList(HWND client) {
    removeWindowList(client);
    ClientState* c = clientState(client);
    if (!c) return;
    menus::Menu* m = menus::findMenu(c->windowMenu);
    if (!m) return;
    std::vector<HWND> children;
    for (HWND h : c->children)
        if (IsWindow(h)) children.push_back(h);
    // With no children the menu gets no separator either, and listShown stays false.
    if (children.empty()) return;
    menus::MenuItem separator;
    separator.flags = MF_SEPARATOR;
    m->items.push_back(separator);
    c->listShown = true;
    for (size_t i = 0; i < children.size(); ++i) {
        m->items.push_back(listItem(*c, i, children[i]));
        c->listed++;
    }
}

void windowListAdded(HWND client, HWND child) {
    ClientState* c = clientState(client);
    if (!c || !isListed(*c, child)) return;
    menus::Menu* m = intactList(*c);
    Window* w = findWindow(child);
    // The new child must carry the next id: with first id 100 and 3 entries listed, 103. The first
    // child takes the rebuild as well, since there is no list yet and the separator has to be
    // added.
    if (!m || !w || w->id != c->firstId + static_cast<UINT>(c->listed)) return rebuildWindowList(client);
    m->items.push_back(listItem(*c, static_cast<size_t>(c->listed), child));
    c->listed++;
}

void windowListActivated(HWND client, HWND old, HWND now) {
    ClientState* c = clientState(client);
    if (!c) return;
    // Either handle may be null or no longer listed, as on the first activation or after a
    // destruction, and is then skipped.
    for (HWND h : {old, now}) {
        if (!h || !isListed(*c, h)) continue;
        menus::MenuItem* item = entryOf(*c, h);
        if (!item) return rebuildWindowList(client);
        // Compared with the record and not with `now`, so the mark stays right if a procedure
        // activated another child in the meantime.
        item->flags = h == c->active ? item->flags | MF_CHECKED : item->flags & ~MF_CHECKED;
    }
}

}  // namespace user::mdi

using namespace user;
using namespace user::mdi;

namespace {

// ----- DefFrameProc

LRESULT frameCommand(HWND frame, HWND client, WPARAM wParam, LPARAM lParam) {
    ClientState* c = clientState(client);
    UINT id = LOWORD(wParam);
    // With first id 100 and three children, the ids 100 to 102 belong to the list; the offset from
    // the first id is the place in the record.
    if (c && id >= c->firstId && id < c->firstId + c->children.size()) {
        HWND child = c->children[id - c->firstId];
        // An icon is restored before it is activated, so choosing it from the list opens it.
        if (IsIconic(child)) SendMessage(child, WM_SYSCOMMAND, SC_RESTORE, 0);
        SendMessage(client, WM_MDIACTIVATE, child.value, 0);
        return 0;
    }
    // The maximised child's menu on the frame's bar (its restore box) commands the child.
    if (c && id >= 0xF000 && IsWindow(c->maximized)) {
        SendMessage(c->maximized, WM_SYSCOMMAND, id, lParam);
        return 0;
    }
    return DefWindowProc(frame, WM_COMMAND, wParam, lParam);
}

LRESULT frameSetText(HWND frame, HWND client, LPCSTR text) {
    ClientState* c = clientState(client);
    // With no child merged, the text is simply the frame's caption. During a merge the new title
    // is stored, and unmergeFrame later puts that one back.
    if (!c || !c->titleSaved || !IsWindow(c->maximized))
        return DefWindowProc(frame, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
    // While a child is merged the caption shows both titles; the frame's own one is kept apart.
    c->frameTitle = text ? text : "";
    std::string shown = c->frameTitle + " - [" + textOf(c->maximized) + "]";
    DefWindowProc(frame, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(shown.c_str()));
    return TRUE;
}

LRESULT frameNcActivate(HWND frame, HWND client, WPARAM wParam, LPARAM lParam) {
    // The active child's caption follows the frame's.
    if (ClientState* c = clientState(client); c && IsWindow(c->active))
        SendMessage(c->active, WM_NCACTIVATE, wParam, 0);
    return DefWindowProc(frame, WM_NCACTIVATE, wParam, lParam);
}

LRESULT frameMenuChar(HWND frame, HWND client, WPARAM wParam, LPARAM lParam) {
    // Minus opens the merged child's system menu, the first item of the bar.
    ClientState* c = clientState(client);
    // A high word of 2 tells the menu to choose the item whose position is in the low word, here
    // 0. The menu handle is compared so that minus in another menu keeps its default meaning.
    if (c && wParam == '-' && c->mergedMenu && HMENU(HIWORD(lParam)) == c->mergedMenu) return MAKELONG(0, 2);
    return DefWindowProc(frame, WM_MENUCHAR, wParam, lParam);
}

// ----- DefMDIChildProc

HWND clientOf(HWND child) { return GetParent(child); }

LRESULT childSysCommand(HWND child, WPARAM wParam, LPARAM lParam) {
    HWND client = clientOf(child);
    // Windows uses the low four bits of a system command itself: sizing by an edge can arrive as
    // 0xF002, which the mask turns into SC_SIZE, 0xF000.
    switch (wParam & 0xFFF0) {
    case SC_NEXTWINDOW: SendMessage(client, WM_MDINEXT, child.value, 0); return 0;
    case SC_PREVWINDOW: SendMessage(client, WM_MDINEXT, child.value, 1); return 0;
    case SC_MOVE:
    case SC_SIZE:
        if (IsZoomed(child)) return 0;  // a maximised child stays where it is
        break;
    case SC_MAXIMIZE:
    case SC_RESTORE: {
        LRESULT r = DefWindowProc(child, WM_SYSCOMMAND, wParam, lParam);
        // Follows the default handling, because syncMaximized reads the state the window has now.
        // Activation comes last, when the record already agrees with that state.
        syncMaximized(client, child);
        activateChild(client, child);
        return r;
    }
    case SC_MINIMIZE: {
        // A minimised child stays active: its icon's title shows it.
        LRESULT r = DefWindowProc(child, WM_SYSCOMMAND, wParam, lParam);
        syncMaximized(client, child);
        return r;
    }
    default: break;
    }
    return DefWindowProc(child, WM_SYSCOMMAND, wParam, lParam);
}

// A maximised child fills the client with its frame and caption outside it.
void childMinMaxInfo(HWND child, MINMAXINFO* info) {
    Window* w = findWindow(child);
    Window* p = w ? findWindow(w->parent) : nullptr;
    if (!w || !p || !info) return;
    Window probe;
    probe.handle = w->handle;
    probe.style = w->style & ~(WS_MINIMIZE | WS_MAXIMIZE | WS_VSCROLL | WS_HSCROLL);
    probe.exStyle = w->exStyle;
    RECT outer{0, 0, 1000, 1000};
    RECT inner = ncLayout(&probe, outer).client;
    int cw = p->client.right - p->client.left, ch = p->client.bottom - p->client.top;
    // Moves the frame out past the client's top left corner. With insets of 4 left, right and
    // bottom and 23 at the top, a 600 by 400 client gives position (-4, -23) and size 608 by 427.
    info->ptMaxPosition = POINT{-inner.left, -inner.top};
    info->ptMaxSize =
        POINT{cw + inner.left + (outer.right - inner.right), ch + inner.top + (outer.bottom - inner.bottom)};
    // The tracking limit is only ever raised, so that it is not smaller than the maximised size.
    info->ptMaxTrackSize =
        POINT{std::max(info->ptMaxTrackSize.x, info->ptMaxSize.x), std::max(info->ptMaxTrackSize.y, info->ptMaxSize.y)};
}

}  // namespace

LRESULT DefFrameProc(HWND frame, HWND client, UINT message, WPARAM wParam, LPARAM lParam) {
    // Before the client exists and after it is gone, the frame behaves like an ordinary window.
    if (!client || !clientState(client)) return DefWindowProc(frame, message, wParam, lParam);
    switch (message) {
    case WM_COMMAND: return frameCommand(frame, client, wParam, lParam);
    case WM_SETTEXT: return frameSetText(frame, client, reinterpret_cast<LPCSTR>(lParam));
    case WM_NCACTIVATE: return frameNcActivate(frame, client, wParam, lParam);
    case WM_MENUCHAR: return frameMenuChar(frame, client, wParam, lParam);
    // The client passes the focus on to its active child in turn.
    case WM_SETFOCUS: SetFocus(client); return 0;
    case WM_SIZE:
        // The client fills the frame's whole client area. Minimising is skipped, so the client
        // keeps its size while the frame is an icon.
        if (wParam != SIZE_MINIMIZED) MoveWindow(client, 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE);
        return 0;
    default: return DefWindowProc(frame, message, wParam, lParam);
    }
}

LRESULT DefMDIChildProc(HWND child, UINT message, WPARAM wParam, LPARAM lParam) {
    HWND client = clientOf(child);
    switch (message) {
    // Closing goes through the client, which takes the child out of its record before destroying
    // it and then activates the next one.
    case WM_CLOSE: SendMessage(client, WM_MDIDESTROY, child.value, 0); return 0;
    case WM_SYSCOMMAND: return childSysCommand(child, wParam, lParam);
    case WM_CHILDACTIVATE: activateChild(client, child); return 0;
    case WM_SETFOCUS: activateChild(client, child); return DefWindowProc(child, message, wParam, lParam);
    case WM_SIZE: {
        LRESULT r = DefWindowProc(child, message, wParam, lParam);
        // Catches changes made by a plain ShowWindow as well as those from a system command. The
        // default handling runs first.
        syncMaximized(client, child);
        return r;
    }
    case WM_MOVE: scheduleScrollUpdate(client); return DefWindowProc(child, message, wParam, lParam);
    case WM_GETMINMAXINFO: childMinMaxInfo(child, reinterpret_cast<MINMAXINFO*>(lParam)); return 0;
    case WM_SETTEXT: {
        LRESULT r = DefWindowProc(child, message, wParam, lParam);
        // The default handling must have stored the new text by now, because the list entry and
        // the caption are composed from the window's text.
        childTitleChanged(client, child);
        return r;
    }
    case WM_MENUSELECT: return SendMessage(GetParent(client), message, wParam, lParam);
    case WM_MENUCHAR:
        // A letter the child's system menu does not know goes to the frame's menu bar.
        PostMessage(GetParent(client), WM_SYSCOMMAND, SC_KEYMENU, static_cast<LPARAM>(wParam));
        // A high word of 1 closes the child's menu. The key is posted and not sent, so the frame
        // handles it after this menu has returned.
        return MAKELONG(0, 1);
    default: return DefWindowProc(child, message, wParam, lParam);
    }
}

BOOL TranslateMDISysAccel(HWND client, const MSG* msg) {
    if (!msg || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN)) return FALSE;
    ClientState* c = clientState(client);
    // With no active child, or a disabled one, the key is left to the caller.
    if (!c || !IsWindow(c->active) || !IsWindowEnabled(c->active)) return FALSE;
    // GetKeyState is negative while a key is down.
    bool ctrl = GetKeyState(VK_CONTROL) < 0, alt = GetKeyState(VK_MENU) < 0, shift = GetKeyState(VK_SHIFT) < 0;
    int vk = static_cast<int>(msg->wParam);
    WPARAM command = 0;
    LPARAM param = 0;
    // Ctrl without Alt is required, so Alt+F4 stays with the frame.
    if (ctrl && !alt && vk == VK_F4) {
        command = SC_CLOSE;
    } else if (ctrl && !alt && (vk == VK_F6 || vk == VK_TAB)) {
        command = shift ? SC_PREVWINDOW : SC_NEXTWINDOW;
    } else if (alt && !ctrl && (vk == VK_SUBTRACT || vk == VK_OEM_MINUS)) {
        command = SC_KEYMENU;
        param = '-';
    } else {
        return FALSE;
    }
    // The keys become system commands for the active child: childSysCommand turns next and
    // previous into WM_MDINEXT, and the rest gets default handling. TRUE tells the caller the
    // message is used up.
    SendMessage(c->active, WM_SYSCOMMAND, command, param);
    return TRUE;
}
