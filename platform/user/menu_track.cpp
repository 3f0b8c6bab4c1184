// The menu loop. One Tracker runs while a menu is open: a nested loop (ModalScope) that takes
// the mouse (capture) and the keyboard, opens popups as windows of the class "#32768" and tells
// the owner what happens (WM_INITMENU, WM_INITMENUPOPUP, WM_MENUSELECT, WM_MENUCHAR,
// WM_ENTERIDLE). The choice is posted when the menu has closed: WM_COMMAND to the owner, or
// WM_SYSCOMMAND to the window a system menu belongs to.
//
// Sections: geometry and hit testing · the bar's slots · popup levels · mouse · keyboard ·
// the loop · entry points · the popup window class.
//
// The bar's "slots" are the system-menu box (when the window has one) followed by the bar's
// items; Left and Right move through them in a ring, as in Windows.
#include "platform/user/menu_track.h"

#include <algorithm>
#include <cstdio>

#include "platform/automation.h"
#include "platform/user/internal.h"
#include "platform/user/menu_layout.h"
#include "platform/user/menu_model.h"
#include "platform/user/menu_paint.h"
#include "platform/user/modal.h"
#include "platform/win16/charset.h"
#include "platform/win16/gdi.h"

namespace user::menus {

namespace {

// Both are negative so that they cannot collide with bar positions, which count from 0.
constexpr int kNoSlot = -2;
constexpr int kSysSlot = -1;
// What WM_MENUSELECT passes on from an item. MF_HILITE, MF_MOUSESELECT and MF_SYSMENU are added by
// the code that reports the selection.
constexpr UINT kReportedFlags = MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_POPUP | MF_BITMAP | MF_OWNERDRAW | MF_HELP;

// Right and bottom edges are outside, so a point on the border of two adjoining items hits just
// one.
bool inRect(const RECT& r, POINT p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

bool isSystem(HMENU menu) {
    Menu* m = findMenu(menu);
    return m && m->system;
}

// Grayed items can be selected and are reported to the owner; they just cannot be chosen, which is
// what enabled() decides.
bool selectable(const MenuItem& it) { return !(it.flags & MF_SEPARATOR); }
bool enabled(const MenuItem& it) { return !(it.flags & (MF_GRAYED | MF_DISABLED)); }

// One open popup. The layout is taken when it opens and is in client coordinates, whose origin
// lies one border pixel inside `screen`.
struct Level {
    HMENU menu;
    HWND window;
    RECT screen{};  // the popup window, border included
    PopupLayout layout;
    int selected = -1;
};

enum class HitKind { None, Slot, Item };
// For a Slot only `slot` counts, for an Item `level` and `index`; index -1 means inside a popup
// but on no item, such as its border. Unused fields keep their defaults so that == compares
// reliably.
struct Hit {
    HitKind kind = HitKind::None;
    int slot = kNoSlot;
    size_t level = 0;
    int index = -1;
    bool operator==(const Hit& o) const {
        return kind == o.kind && slot == o.slot && level == o.level && index == o.index;
    }
};

enum class Placement { Below, Right, At };

class Tracker;
// Set from start() to finish(). The entry points refuse to begin while it is set, so an owner that
// asks for a menu while handling a menu message does not nest a second loop.
Tracker* activeTracker = nullptr;

// The state of one open menu. Call start() first, then select a slot or open a popup, and end with
// runAndFinish(). Handlers never leave the loop themselves: they set done_, and finish() undoes
// everything and posts the choice.
class Tracker {
public:
    // `barWindow`: the top-level window whose menu bar is tracked (0: none). `sysWindow`: the
    // window whose system menu is a slot (0: none). With neither, a popup is tracked on its own.
    Tracker(HWND owner, HWND barWindow, HWND sysWindow) : owner_(owner), barWindow_(barWindow), sysWindow_(sysWindow) {
        // A window may have no system menu even though it was named as sysWindow; then it gets no
        // slot.
        if (sysWindow_) sysMenu_ = systemMenuOf(sysWindow_, true);
        if (sysMenu_) slots_.push_back(kSysSlot);
        if (Menu* b = findMenu(barMenu()))
            for (size_t i = 0; i < b->items.size(); ++i) slots_.push_back(static_cast<int>(i));
        popupMode_ = !barWindow_ && !sysWindow_;
    }
    Tracker(const Tracker&) = delete;
    Tracker& operator=(const Tracker&) = delete;

    HMENU sysMenu() const { return sysMenu_; }
    // Asked anew each time, since the owner can replace the window's menu while handling a
    // message.
    HMENU barMenu() const { return barWindow_ ? GetMenu(barWindow_) : HMENU(); }
    bool hasSlot(int slot) const { return std::find(slots_.begin(), slots_.end(), slot) != slots_.end(); }
    // Falls back to the system box when the bar has no items, and to kNoSlot when there is nothing
    // at all.
    int firstBarSlot() const {
        for (int s : slots_)
            if (s >= 0) return s;
        return slots_.empty() ? kNoSlot : slots_.front();
    }

    // Before the first action: capture, WM_ENTERMENULOOP and WM_INITMENU (`initMenu`).
    void start(HMENU initMenu) {
        // Set before the first message goes out, because the owner's handlers already run inside
        // the sends below.
        activeTracker = this;
        capture_ = owner_;
        SetCapture(capture_);
        // The button may already be down when the menu opens; its release must then count as the
        // end of a press. A negative key state means down, and the right button counts only if
        // setRightButton() was called before.
        buttonDown_ = GetKeyState(VK_LBUTTON) < 0 || (rightButton_ && GetKeyState(VK_RBUTTON) < 0);
        SendMessage(owner_, WM_ENTERMENULOOP, popupMode_ ? TRUE : FALSE, 0);
        if (initMenu) SendMessage(owner_, WM_INITMENU, initMenu.value, 0);
    }

    void setRightButton(bool on) { rightButton_ = on; }
    // Records the press that opened the menu, which the loop itself never sees. It has to follow
    // start(), which sets buttonDown_ from the key state. Without it, the next press on the system
    // box would not count as the second of a double click.
    void setPressed(POINT p) {
        buttonDown_ = true;
        pressHit_ = hitTest(p);
        lastSysPress_ = GetMessageTime();
        sysPressed_ = pressHit_.kind == HitKind::Slot && pressHit_.slot == kSysSlot;
    }

    // ----- the bar's slots

    MenuItem* slotItem(int slot) {
        if (slot < 0) return nullptr;
        Menu* b = findMenu(barMenu());
        if (!b || static_cast<size_t>(slot) >= b->items.size()) return nullptr;
        return &b->items[static_cast<size_t>(slot)];
    }

    HMENU slotPopup(int slot) {
        if (slot == kSysSlot) return sysMenu_;
        MenuItem* it = slotItem(slot);
        // A grayed or disabled popup counts as none: its title can be selected but does not drop.
        return (it && (it->flags & MF_POPUP) && enabled(*it)) ? it->popup : HMENU();
    }

    bool slotRect(int slot, RECT& r) {
        if (slot == kSysSlot) return systemBoxRect(sysWindow_, r);
        RECT bar;
        std::vector<RECT> items;
        if (!barGeometry(barWindow_, bar, items) || slot < 0 || static_cast<size_t>(slot) >= items.size()) return false;
        r = items[static_cast<size_t>(slot)];
        return true;
    }

    void hiliteSlot(int slot, bool on) {
        if (slot == kSysSlot) {
            hiliteSystemBox(sysWindow_, on);
        } else if (MenuItem* it = slotItem(slot)) {
            // The highlight lives in the menu item itself, where painting finds it, and must be
            // taken off again before the menu closes. For kNoSlot there is no item and nothing
            // happens.
            it->flags = on ? (it->flags | MF_HILITE) : (it->flags & ~MF_HILITE);
            repaintBar(barWindow_);
        }
    }

    void reportSlot(int slot, bool mouse) {
        // WM_MENUSELECT carries the command, or the popup's handle for a popup, in wParam; lParam
        // holds the flags in its low word and the menu containing the item in its high word.
        UINT how = MF_HILITE | (mouse ? MF_MOUSESELECT : 0);
        if (slot == kSysSlot) {
            SendMessage(owner_, WM_MENUSELECT, sysMenu_.value,
                        MAKELONG(static_cast<WORD>(MF_POPUP | MF_SYSMENU | how), sysMenu_.value));
            return;
        }
        MenuItem* it = slotItem(slot);
        if (!it) return;
        UINT flags = (it->flags & kReportedFlags) | how;
        WPARAM item = it->id;
        if (it->flags & MF_POPUP) {
            item = it->popup.value;
            if (isSystem(it->popup)) flags |= MF_SYSMENU;
        }
        SendMessage(owner_, WM_MENUSELECT, item, MAKELONG(static_cast<WORD>(flags), barMenu().value));
    }

    void selectSlot(int slot, bool drop, bool selectFirst, bool mouse) {
        // The slot is already selected, so only its popup opens or closes; the highlight is
        // untouched and the owner gets no second WM_MENUSELECT for the slot.
        if (slot == slot_) {
            if (drop && levels_.empty()) dropSlot(selectFirst, mouse);
            if (!drop && !levels_.empty()) closeFrom(0);
            return;
        }
        // Popups of the old slot go first, while slot_ still names the title they belong to.
        closeFrom(0);
        hiliteSlot(slot_, false);
        slot_ = slot;
        hiliteSlot(slot_, true);
        reportSlot(slot_, mouse);
        if (drop && !done_) dropSlot(selectFirst, mouse);
    }

    void dropSlot(bool selectFirst, bool mouse) {
        HMENU popup = slotPopup(slot_);
        RECT anchor;
        if (!popup || !slotRect(slot_, anchor)) return;
        bool sys = isSystem(popup);
        // Graying comes before WM_INITMENUPOPUP so that the owner has the last word on the item
        // states.
        if (sys) updateSystemMenu(findMenu(popup)->systemOwner, popup);
        WORD position = slot_ == kSysSlot ? 0 : static_cast<WORD>(slot_);
        // Sent before openLevel() measures the popup: owners often fill or change it now, and the
        // layout must include that.
        SendMessage(owner_, WM_INITMENUPOPUP, popup.value, MAKELONG(position, sys ? 1 : 0));
        if (done_ || !openLevel(popup, anchor, Placement::Below)) return;
        if (selectFirst) selectItem(0, nextSelectable(0, -1, 1), mouse);
    }

    void moveSlot(int dir) {
        if (slots_.size() < 2) return;
        // The new slot takes over the state of the old: an open popup leads to the next popup with
        // its first item selected, a bare title to a bare title.
        bool drop = !levels_.empty();
        auto it = std::find(slots_.begin(), slots_.end(), slot_);
        int i = it == slots_.end() ? 0 : static_cast<int>(it - slots_.begin());
        int n = static_cast<int>(slots_.size());
        // Adding n keeps the remainder positive. With three slots, going left from index 0 gives
        // (-1 % 3 + 3) % 3 = 2, the last one.
        selectSlot(slots_[static_cast<size_t>(((i + dir) % n + n) % n)], drop, drop, false);
    }

    void chooseSlot(int slot) {
        MenuItem* it = slotItem(slot);
        if (!it || (it->flags & (MF_POPUP | MF_SEPARATOR)) || !enabled(*it)) return;
        choose(owner_, it->id, false);
    }

    // ----- popup levels

    bool openLevel(HMENU popup, const RECT& anchor, Placement how, UINT align = TPM_LEFTALIGN) {
        Menu* m = findMenu(popup);
        if (!m) return false;
        // Highlights left in the menu would otherwise show as a second selected item, since Level
        // starts with none.
        for (MenuItem& it : m->items) it.flags &= ~MF_HILITE;
        Level level;
        level.menu = popup;
        level.layout = layoutPopup(m);
        // One border pixel on each side.
        int w = level.layout.width + 2, h = level.layout.height + 2;
        POINT p = place(w, h, anchor, how, align);
        level.screen = RECT{p.x, p.y, p.x + w, p.y + h};
        level.window = CreateWindowEx(WS_EX_TOPMOST, "#32768", "", WS_POPUP | WS_BORDER, p.x, p.y, w, h, HWND(),
                                      HMENU(), HINSTANCE(), nullptr);
        if (!level.window) return false;
        // The window procedure finds its menu in this word, so it has to be set before the window
        // is shown and painted.
        SetWindowWord(level.window, 0, popup.value);
        // Shown without activation, so the owner's window stays the active one.
        ShowWindow(level.window, SW_SHOWNA);
        UpdateWindow(level.window);
        levels_.push_back(level);
        return true;
    }

    POINT place(int w, int h, const RECT& anchor, Placement how, UINT align) const {
        int sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
        int x = anchor.left, y = anchor.bottom;
        switch (how) {
        case Placement::Below:
            // No room below, so it goes above the title: on a screen 480 high, a title from 440 to
            // 460 and a popup of 100 would reach 560, so y becomes 340.
            if (y + h > sh) y = anchor.top - h;
            break;
        case Placement::Right:
            // Beside the parent popup, overlapping its border; to its left when the screen ends.
            x = anchor.right;
            // One pixel up makes up for the popup's own border, putting its first item level with
            // the item that opened it.
            y = anchor.top - 1;
            if (x + w > sw) x = anchor.left - w + 1;
            break;
        case Placement::At:
            x = anchor.left;
            y = anchor.top;
            if (align & TPM_CENTERALIGN) x -= w / 2;
            else if (align & TPM_RIGHTALIGN) x -= w;
            break;
        }
        // The lower limit is applied last, so a popup larger than the screen starts at 0 and keeps
        // its top-left part visible.
        x = std::max(0, std::min(x, sw - w));
        y = std::max(0, std::min(y, sh - h));
        return POINT{x, y};
    }

    // Closes the popup at `level` and all deeper ones, deepest first; closeFrom(0) closes all, and
    // a level that is not open does nothing.
    void closeFrom(size_t level) {
        while (levels_.size() > level) {
            Level l = levels_.back();
            // Taken off the list before its window is destroyed, so no code that runs meanwhile
            // finds a level with a dead window.
            levels_.pop_back();
            if (Menu* m = findMenu(l.menu))
                for (MenuItem& it : m->items) it.flags &= ~MF_HILITE;
            DestroyWindow(l.window);
        }
    }

    MenuItem* levelItem(size_t level, int index) {
        if (level >= levels_.size() || index < 0) return nullptr;
        Menu* m = findMenu(levels_[level].menu);
        if (!m || static_cast<size_t>(index) >= m->items.size()) return nullptr;
        return &m->items[static_cast<size_t>(index)];
    }

    // There is no range check here, unlike in invalidateItem(): the index must be one of the
    // level's laid-out items.
    RECT itemScreenRect(size_t level, int index) const {
        const Level& l = levels_[level];
        RECT r = l.layout.items[static_cast<size_t>(index)];
        OffsetRect(&r, l.screen.left + 1, l.screen.top + 1);
        return r;
    }

    void invalidateItem(size_t level, int index) {
        const Level& l = levels_[level];
        if (index < 0 || static_cast<size_t>(index) >= l.layout.items.size()) return;
        InvalidateRect(l.window, &l.layout.items[static_cast<size_t>(index)], FALSE);
    }

    void selectItem(size_t level, int index, bool mouse) {
        if (level >= levels_.size()) return;
        // Deeper popups hang from the selected item, so they close when the selection moves, also
        // when it moves onto a separator.
        if (levels_.size() > level + 1 && levels_[level].selected != index) closeFrom(level + 1);
        Level& l = levels_[level];
        MenuItem* item = levelItem(level, index);
        // A separator counts as no item: the old selection is cleared and nothing takes its place.
        if (item && !selectable(*item)) item = nullptr, index = -1;
        // The same selection again does nothing, so small mouse moves within an item do not flood
        // the owner with messages.
        if (l.selected == index) return;
        if (MenuItem* old = levelItem(level, l.selected)) old->flags &= ~MF_HILITE;
        invalidateItem(level, l.selected);
        l.selected = index;
        HWND window = l.window;
        HMENU menu = l.menu;
        if (item) {
            item->flags |= MF_HILITE;
            invalidateItem(level, index);
            UINT flags = (item->flags & kReportedFlags) | MF_HILITE | (mouse ? MF_MOUSESELECT : 0);
            WPARAM id = item->id;
            if (item->flags & MF_POPUP) {
                id = item->popup.value;
                if (isSystem(item->popup)) flags |= MF_SYSMENU;
            }
            if (isSystem(menu)) flags |= MF_SYSMENU;
            // The highlight is painted before the owner hears of it, so a slow handler does not
            // hold up the display. Clearing the selection, below, sends no WM_MENUSELECT.
            UpdateWindow(window);
            SendMessage(owner_, WM_MENUSELECT, id, MAKELONG(static_cast<WORD>(flags), menu.value));
        } else {
            UpdateWindow(window);
        }
    }

    void dropItem(size_t level, bool selectFirst, bool mouse) {
        if (level >= levels_.size()) return;
        int index = levels_[level].selected;
        MenuItem* item = levelItem(level, index);
        if (!item || !(item->flags & MF_POPUP) || !enabled(*item)) return;
        HMENU popup = item->popup;
        // The popup is open already; opening it again would flicker and send a second
        // WM_INITMENUPOPUP.
        if (levels_.size() > level + 1 && levels_[level + 1].menu == popup) return;
        closeFrom(level + 1);
        RECT anchor = itemScreenRect(level, index);
        bool sys = isSystem(popup);
        if (sys) updateSystemMenu(findMenu(popup)->systemOwner, popup);
        SendMessage(owner_, WM_INITMENUPOPUP, popup.value, MAKELONG(static_cast<WORD>(index), sys ? 1 : 0));
        if (done_ || !openLevel(popup, anchor, Placement::Right)) return;
        if (selectFirst) selectItem(level + 1, nextSelectable(level + 1, -1, 1), mouse);
    }

    int nextSelectable(size_t level, int from, int dir) {
        Menu* m = level < levels_.size() ? findMenu(levels_[level].menu) : nullptr;
        if (!m || m->items.empty()) return -1;
        int n = static_cast<int>(m->items.size());
        // With nothing selected it starts just outside the list: down from -1 reaches item 0, up
        // from n reaches item n - 1.
        int i = from < 0 ? (dir > 0 ? -1 : n) : from;
        // At most one full round, ending on the starting item itself, so a menu of separators
        // gives -1 instead of looping forever.
        for (int step = 0; step < n; ++step) {
            i = ((i + dir) % n + n) % n;
            if (selectable(m->items[static_cast<size_t>(i)])) return i;
        }
        return -1;
    }

    // Chooses an item of an open popup: a command ends the menu, a popup opens.
    void activate(size_t level, int index, bool mouse) {
        // Selecting sends a message during which the owner may alter the menu, so the item is
        // looked up only afterwards.
        selectItem(level, index, mouse);
        MenuItem* item = levelItem(level, index);
        if (!item || !selectable(*item)) return;
        if (item->flags & MF_POPUP) {
            // From the keyboard the new popup starts with its first item selected; with the mouse
            // the pointer decides.
            dropItem(level, !mouse, mouse);
            return;
        }
        if (!enabled(*item)) return;
        Menu* m = findMenu(levels_[level].menu);
        // The menu holding the item decides the target: a child's system menu opened from its
        // frame's bar sends its command to the child, not to the frame.
        if (m->system) choose(m->systemOwner, item->id, true);
        else choose(owner_, item->id, false);
    }

    // Only notes the choice. It is posted in finish(), when the popups are gone and the capture is
    // released.
    void choose(HWND target, UINT id, bool system) {
        choice_ = Choice{true, system, target, id};
        done_ = true;
    }

    // ----- hit testing

    Hit hitTest(POINT p) {
        // Deepest popup first, because a nested popup can overlap its parent and lies on top.
        // Popups are likewise tested before the bar they may cover.
        for (size_t i = levels_.size(); i-- > 0;) {
            const Level& l = levels_[i];
            if (!inRect(l.screen, p)) continue;
            Hit h{HitKind::Item, kNoSlot, i, -1};
            POINT c{p.x - l.screen.left - 1, p.y - l.screen.top - 1};
            for (size_t k = 0; k < l.layout.items.size(); ++k)
                if (inRect(l.layout.items[k], c)) h.index = static_cast<int>(k);
            return h;
        }
        RECT r;
        if (sysMenu_ && systemBoxRect(sysWindow_, r) && inRect(r, p)) return Hit{HitKind::Slot, kSysSlot};
        RECT bar;
        std::vector<RECT> items;
        if (barWindow_ && barGeometry(barWindow_, bar, items))
            for (size_t k = 0; k < items.size(); ++k)
                if (inRect(items[k], p)) return Hit{HitKind::Slot, static_cast<int>(k)};
        return Hit{};
    }

    // ----- mouse

    void onMove(POINT p) {
        Hit h = hitTest(p);
        // Remembers that the pointer left the place of the press, which onRelease() needs to tell
        // a drag from a click.
        if (buttonDown_ && !(h == pressHit_)) dragged_ = true;
        switch (h.kind) {
        case HitKind::Item: {
            // On a border or between items the selection stays as it is.
            if (h.index < 0) return;
            if (levels_[h.level].selected != h.index) {
                selectItem(h.level, h.index, true);
                dropItem(h.level, false, true);
            } else if (levels_.size() > h.level + 1) {
                // Back on the item that opened the next popup: nothing is selected in that one.
                closeFrom(h.level + 2);
                selectItem(h.level + 1, -1, true);
            }
            return;
        }
        case HitKind::Slot:
            // Without a button held or a popup open, moving over the bar changes nothing.
            if (h.slot != slot_ && (buttonDown_ || !levels_.empty())) selectSlot(h.slot, true, false, true);
            else if (h.slot == slot_ && !levels_.empty()) {
                closeFrom(1);
                selectItem(0, -1, true);
            }
            return;
        case HitKind::None:
            // Outside everything only the deepest popup loses its selection; the items that lead
            // to it stay highlighted.
            if (!levels_.empty()) selectItem(levels_.size() - 1, -1, true);
            return;
        }
    }

    void onPress(POINT p) {
        Hit h = hitTest(p);
        bool wasDown = buttonDown_;
        buttonDown_ = true;
        dragged_ = false;
        closeOnRelease_ = false;
        pressHit_ = h;
        switch (h.kind) {
        case HitKind::None: done_ = true; return;
        case HitKind::Slot:
            if (h.slot == kSysSlot) {
                // A second press on the system-menu box soon after the first closes the window.
                DWORD t = GetMessageTime();
                // The unsigned difference stays right when the message time wraps round. A press
                // that arrives while the button already counts as down is not taken for a second
                // click.
                if (sysPressed_ && !wasDown && t - lastSysPress_ <= GetDoubleClickTime()) {
                    choose(sysWindow_, SC_CLOSE, true);
                    return;
                }
                sysPressed_ = true;
                lastSysPress_ = t;
            } else {
                sysPressed_ = false;
            }
            // Pressing the title of an open popup closes the menu only on release, so a drag from
            // there into the popup still works.
            if (h.slot == slot_ && !levels_.empty()) closeOnRelease_ = true;
            else selectSlot(h.slot, true, false, true);
            return;
        case HitKind::Item:
            sysPressed_ = false;
            if (h.index >= 0) {
                selectItem(h.level, h.index, true);
                dropItem(h.level, false, true);
            }
            return;
        }
    }

    void onRelease(POINT p) {
        Hit h = hitTest(p);
        buttonDown_ = false;
        bool closing = closeOnRelease_;
        closeOnRelease_ = false;
        switch (h.kind) {
        case HitKind::Item:
            if (h.index >= 0) activate(h.level, h.index, true);
            return;
        case HitKind::Slot:
            if (closing) done_ = true;
            else if (h.slot >= 0 && !slotPopup(h.slot)) chooseSlot(h.slot);
            return;
        case HitKind::None:
            // A release outside ends the menu only after a drag. If the button was held while a
            // popup was opened beside the pointer, releasing it without moving onto anything
            // leaves the popup open.
            if (dragged_) done_ = true;
            return;
        }
    }

    void onMouse(const MSG& msg) {
        switch (msg.message) {
        case WM_MOUSEMOVE: onMove(msg.pt); break;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK: onPress(msg.pt); break;
        case WM_LBUTTONUP: onRelease(msg.pt); break;
        case WM_RBUTTONDOWN:
        case WM_RBUTTONDBLCLK:
            // With rightButton_ the right button works just like the left. Otherwise a right press
            // matters only outside the menu, where it closes it.
            if (rightButton_) onPress(msg.pt);
            else if (hitTest(msg.pt).kind == HitKind::None) done_ = true;
            break;
        case WM_RBUTTONUP:
            if (rightButton_) onRelease(msg.pt);
            break;
        // Non-client mouse messages end up here and are dropped, so no title bar or frame reacts
        // while a menu is open.
        default: break;
        }
    }

    // ----- keyboard

    // Escape closes the deepest popup; on a menu bar the title stays selected when the last one
    // closes, without a bar the menu ends.
    void onEscape() {
        if (levels_.size() > 1 || (levels_.size() == 1 && barWindow_)) closeFrom(levels_.size() - 1);
        else done_ = true;
    }

    void onLeft() {
        // Two or more popups: step back one level. With a single popup or none, Left moves along
        // the bar, which a popup tracked on its own does not have.
        if (levels_.size() >= 2) closeFrom(levels_.size() - 1);
        else if (!popupMode_) moveSlot(-1);
    }

    void onRight() {
        if (!levels_.empty()) {
            size_t d = levels_.size() - 1;
            MenuItem* it = levelItem(d, levels_[d].selected);
            if (it && (it->flags & MF_POPUP) && enabled(*it)) {
                dropItem(d, true, false);
                return;
            }
        }
        if (!popupMode_) moveSlot(1);
    }

    void onVertical(int dir) {
        if (levels_.empty()) {
            // Up and Down both open the selected title's popup with its first item selected.
            if (slot_ != kNoSlot) dropSlot(true, false);
            return;
        }
        size_t d = levels_.size() - 1;
        int i = nextSelectable(d, levels_[d].selected, dir);
        if (i >= 0) selectItem(d, i, false);
    }

    void onEnter() {
        if (levels_.empty()) {
            // A title without a usable popup is treated as a command, and chooseSlot() ignores it
            // if it is grayed.
            if (slotPopup(slot_)) dropSlot(true, false);
            else chooseSlot(slot_);
            return;
        }
        size_t d = levels_.size() - 1;
        if (levels_[d].selected >= 0) activate(d, levels_[d].selected, false);
    }

    // The slot a character chooses on the bar: an access letter, Space for the system menu,
    // minus for a merged MDI child's system menu.
    int slotForKey(int key) {
        if (key == ' ' && hasSlot(kSysSlot)) return kSysSlot;
        Menu* b = findMenu(barMenu());
        if (!b) return kNoSlot;
        for (size_t i = 0; i < b->items.size(); ++i) {
            const MenuItem& it = b->items[i];
            if ((key == '-' && it.glyph == Glyph::ChildSystemBox) ||
                (it.glyph == Glyph::None && accessKey(it.text) == key))
                return static_cast<int>(i);
        }
        return kNoSlot;
    }

    void actOnSlot(int slot) {
        if (slotPopup(slot)) selectSlot(slot, true, true, false);
        else if (slotItem(slot)) {
            // Selected first so that the owner gets its WM_MENUSELECT even for a command that is
            // chosen at once.
            selectSlot(slot, false, false, false);
            chooseSlot(slot);
        }
    }

    // WM_MENUCHAR for a character no item takes: 2 in the high word chooses the item in the low
    // word, 1 closes the menu, 0 beeps.
    void menuChar(int ch, HMENU menu, UINT flags) {
        // The owner receives the character as typed, not the upper-case form used for matching.
        LRESULT r =
            SendMessage(owner_, WM_MENUCHAR, static_cast<WPARAM>(ch), MAKELONG(static_cast<WORD>(flags), menu.value));
        if (done_) return;
        switch (HIWORD(r)) {
        case 2:
            // The low word is a position, on the bar when no popup is open, otherwise in the
            // deepest popup.
            if (levels_.empty()) actOnSlot(LOWORD(r));
            else activate(levels_.size() - 1, LOWORD(r), false);
            break;
        case 1: done_ = true; break;
        default: MessageBeep(0); break;
        }
    }

    void onChar(int ch) {
        // Control characters, such as those that Ctrl combinations produce, choose nothing. This
        // also keeps 0 out, which accessKey() returns for items without an access letter.
        if (ch < ' ') return;
        char up[2] = {static_cast<char>(ch), 0};
        AnsiUpper(up);
        // Through unsigned char so that letters above 127 stay positive: the byte 0xC9 gives 201,
        // not -55.
        int key = static_cast<unsigned char>(up[0]);
        if (levels_.empty()) {
            int slot = slotForKey(key);
            if (slot != kNoSlot) actOnSlot(slot);
            else menuChar(ch, barMenu() ? barMenu() : sysMenu_, barMenu() ? 0 : MF_SYSMENU);
            return;
        }
        size_t d = levels_.size() - 1;
        Menu* m = findMenu(levels_[d].menu);
        // Filled in ascending order, which the upper_bound below relies on. Grayed items count
        // too, so they take their share of the turns.
        std::vector<int> matches;
        for (size_t i = 0; m && i < m->items.size(); ++i)
            if (selectable(m->items[i]) && accessKey(m->items[i].text) == key) matches.push_back(static_cast<int>(i));
        if (matches.size() == 1) {
            activate(d, matches[0], false);
        } else if (!matches.empty()) {
            // Several items share the letter: each press selects the next one.
            auto next = std::upper_bound(matches.begin(), matches.end(), levels_[d].selected);
            selectItem(d, next == matches.end() ? matches.front() : *next, false);
        } else {
            menuChar(ch, levels_[d].menu, MF_POPUP | (isSystem(levels_[d].menu) ? MF_SYSMENU : 0));
        }
    }

    void onKey(MSG& msg) {
        switch (msg.message) {
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN: {
            int vk = static_cast<int>(msg.wParam);
            // Bit 30 says the key was already down. Without this test, an Alt held since before
            // the menu opened would count as pressed anew and its release would close the menu.
            bool repeat = (msg.lParam & (1 << 30)) != 0;
            // Alt and F10 close the menu when they are released, so that the release is not
            // taken for a new press of the menu key.
            if (vk == VK_MENU || vk == VK_F10) {
                if (!repeat) keyToClose_ = vk;
                return;
            }
            // Any other key pressed in between cancels the close, so Alt with a letter works
            // without ending the menu on Alt's release.
            keyToClose_ = 0;
            switch (vk) {
            case VK_ESCAPE: onEscape(); break;
            case VK_LEFT: onLeft(); break;
            case VK_RIGHT: onRight(); break;
            case VK_UP: onVertical(-1); break;
            case VK_DOWN: onVertical(1); break;
            case VK_RETURN: onEnter(); break;
            // Turns the key into a WM_CHAR or WM_SYSCHAR, which comes back through the loop to
            // onChar().
            default: TranslateMessage(&msg); break;
            }
            return;
        }
        case WM_KEYUP:
        case WM_SYSKEYUP:
            if (keyToClose_ && static_cast<int>(msg.wParam) == keyToClose_) done_ = true;
            keyToClose_ = 0;
            return;
        case WM_CHAR:
        case WM_SYSCHAR: onChar(static_cast<int>(msg.wParam)); return;
        default: return;
        }
    }

    // ----- the loop

    static bool isMouse(UINT m) { return m >= WM_MOUSEFIRST && m <= WM_MOUSELAST; }
    static bool isNcMouse(UINT m) { return m >= WM_NCMOUSEMOVE && m <= WM_NCMBUTTONDBLCLK; }
    static bool isKey(UINT m) { return m >= WM_KEYFIRST && m <= WM_KEYLAST; }

    void run() {
        // Held for the whole loop, and left before finish() runs.
        ModalScope scope(owner_, "menu of " + describeWindow(owner_));
        bool idleSent = false;
        MSG msg;
        while (!done_) {
            // Checked on each pass because a dispatched message may have destroyed the owner or
            // taken the capture. The menu then closes without a choice.
            if (!IsWindow(owner_) || GetCapture() != capture_) break;
            // WM_ENTERIDLE goes out once when the queue runs dry, and again only after mouse or
            // keyboard input. Then the loop starts over, so the conditions above are checked after
            // the owner's handler.
            if (!idleSent && !PeekMessage(&msg, HWND(), 0, 0, PM_NOREMOVE)) {
                idleSent = true;
                HWND popup = levels_.empty() ? owner_ : levels_.back().window;
                SendMessage(owner_, WM_ENTERIDLE, MSGF_MENU, popup.value);
                continue;
            }
            // WM_QUIT was meant for the loop outside. It is kept here and posted again by
            // finish(), or the program would go on running.
            if (!GetMessage(&msg, HWND(), 0, 0)) {
                quit_ = true;
                quitCode_ = static_cast<int>(msg.wParam);
                break;
            }
            // Input is handled here and not dispatched, so no window sees it; other messages are
            // delivered as usual, so painting and timers go on.
            if (isMouse(msg.message) || isNcMouse(msg.message)) {
                idleSent = false;
                onMouse(msg);
            } else if (isKey(msg.message)) {
                idleSent = false;
                onKey(msg);
            } else {
                TranslateMessage(&msg);
                DispatchMessage(&msg);
            }
        }
    }

    void finish() {
        // Popups go while the menus still exist to have their highlights cleared; the owner hears
        // of the end only after the screen and capture are restored.
        closeFrom(0);
        hiliteSlot(slot_, false);
        slot_ = kNoSlot;
        // Whoever has taken the capture in the meantime keeps it.
        if (GetCapture() == capture_) ReleaseCapture();
        // Cleared before the closing messages, so the owner may open another menu from them.
        activeTracker = nullptr;
        if (IsWindow(owner_)) {
            // The flags 0xFFFF with menu 0 tell the owner that the menu has closed.
            SendMessage(owner_, WM_MENUSELECT, 0, MAKELONG(0xFFFF, 0));
            SendMessage(owner_, WM_EXITMENULOOP, popupMode_ ? TRUE : FALSE, 0);
        }
        // The target is checked again because the messages above may have destroyed it.
        if (choice_.made && IsWindow(choice_.target))
            PostMessage(choice_.target, choice_.system ? WM_SYSCOMMAND : WM_COMMAND, choice_.id, 0);
        if (quit_) PostQuitMessage(quitCode_);
    }

    bool done() const { return done_; }
    void end() { done_ = true; }

    void runAndFinish() {
        // Skips the loop when there was nothing to open, but finish() still runs to balance
        // start().
        if (!done_) run();
        finish();
    }

private:
    struct Choice {
        bool made = false;
        bool system = false;
        HWND target;
        UINT id = 0;
    };

    HWND owner_;
    HWND barWindow_;
    HWND sysWindow_;
    HMENU sysMenu_;
    HWND capture_;
    // The ring for Left and Right, built once: kSysSlot first if there is one, then the bar
    // positions.
    std::vector<int> slots_;
    int slot_ = kNoSlot;
    // Outermost popup first. Each one after it was opened from the selected item of the one
    // before.
    std::vector<Level> levels_;
    bool popupMode_ = false;
    bool rightButton_ = false;
    bool buttonDown_ = false;
    bool dragged_ = false;
    bool closeOnRelease_ = false;
    bool sysPressed_ = false;
    DWORD lastSysPress_ = 0;
    Hit pressHit_;
    // The Alt or F10 key whose release will close the menu; 0 when none is armed.
    int keyToClose_ = 0;
    bool done_ = false;
    bool quit_ = false;
    int quitCode_ = 0;
    Choice choice_;
};

// ----- entry points

bool barShown(HWND window) {
    RECT bar;
    std::vector<RECT> items;
    return barGeometry(window, bar, items);
}

HWND topOf(HWND window) {
    Window* t = topLevelOf(findWindow(window));
    return t ? t->handle : window;
}

// The bar of `top` with the given slot selected (and dropped, with its first item selected).
void trackBarSlot(HWND top, int slot, bool drop) {
    Tracker t(top, top, (GetWindowLong(top, GWL_STYLE) & WS_SYSMENU) ? top : HWND());
    t.start(GetMenu(top));
    // Alt alone selects the first item of the bar, or the system-menu box of an empty bar.
    if (slot >= 0 && !t.slotItem(slot)) slot = t.sysMenu() ? kSysSlot : kNoSlot;
    // No system menu to select, so the first bar item stands in for it.
    if (slot == kSysSlot && !t.sysMenu()) slot = t.firstBarSlot();
    if (slot != kNoSlot) t.selectSlot(slot, drop, drop, false);
    else t.end();
    t.runAndFinish();
}

// A window's system menu on its own (a child window's, or a window that shows no menu bar).
void trackSystemOnly(HWND window, bool drop, const POINT* press) {
    Tracker t(window, HWND(), window);
    // Left before start(), so there is no capture or message to undo.
    if (!t.sysMenu()) return;
    t.start(t.sysMenu());
    if (press) t.setPressed(*press);
    t.selectSlot(kSysSlot, drop, drop && !press, press != nullptr);
    t.runAndFinish();
}

void trackByMouse(HWND window, WPARAM command, POINT p) {
    // The low four bits of the command carry the hit-test code of the spot that was pressed.
    bool sysBox = (command & 0x000F) == HTSYSMENU;
    // A child's box, or that of a window without a visible bar, is tracked alone; otherwise the
    // box is one slot of the whole bar.
    if (sysBox && (isChildStyle(findWindow(window)) || !barShown(window))) {
        trackSystemOnly(window, true, &p);
        return;
    }
    HWND top = topOf(window);
    Tracker t(top, top, (GetWindowLong(top, GWL_STYLE) & WS_SYSMENU) ? top : HWND());
    t.start(GetMenu(top));
    t.setPressed(p);
    Hit h = t.hitTest(p);
    if (h.kind == HitKind::Slot) t.selectSlot(h.slot, true, false, true);
    else t.end();
    t.runAndFinish();
}

int barSlotForKey(HWND top, int key) {
    Menu* b = findMenu(GetMenu(top));
    if (!b) return kNoSlot;
    for (size_t i = 0; i < b->items.size(); ++i) {
        const MenuItem& it = b->items[i];
        // Looks up the letter before any menu is open. Minus is reserved for the merged child's
        // box and is never matched as an access letter here, unlike in slotForKey().
        if ((key == '-' && it.glyph == Glyph::ChildSystemBox) ||
            (it.glyph == Glyph::None && key != '-' && accessKey(it.text) == key))
            return static_cast<int>(i);
    }
    return kNoSlot;
}

void trackByKey(HWND window, int ch) {
    Window* w = findWindow(window);
    HWND top = topOf(window);
    bool child = isChildStyle(w);
    bool hasBar = barShown(top);
    // A maximised child falls through, because its system box is then an item of the frame's bar
    // and is found there.
    if (ch == '-' && child && (w->style & WS_SYSMENU) && !(w->style & WS_MAXIMIZE)) {
        trackSystemOnly(window, true, nullptr);
        return;
    }
    if (IsIconic(top) || (!hasBar && (ch == 0 || ch == ' '))) {
        // Without a bar only the system menu is left. Alt alone (ch is 0) just selects its box;
        // Space or another character drops it.
        if (GetWindowLong(top, GWL_STYLE) & WS_SYSMENU) trackSystemOnly(top, ch != 0, nullptr);
        else if (ch) MessageBeep(0);
        return;
    }
    if (ch == 0) {
        trackBarSlot(top, 0, false);
        return;
    }
    if (ch == ' ') {
        trackBarSlot(top, kSysSlot, true);
        return;
    }
    char up[2] = {static_cast<char>(ch), 0};
    AnsiUpper(up);
    int slot = hasBar ? barSlotForKey(top, static_cast<unsigned char>(up[0])) : kNoSlot;
    // No item takes the letter, so the owner is asked before a menu loop starts: 1 drops the key
    // silently, 2 names a bar position.
    if (slot == kNoSlot && hasBar) {
        LRESULT r = SendMessage(top, WM_MENUCHAR, static_cast<WPARAM>(ch), MAKELONG(0, GetMenu(top).value));
        if (HIWORD(r) == 1) return;
        if (HIWORD(r) == 2) slot = LOWORD(r);
    }
    // Fetched after the message, since its handler may have replaced the menu; the position it
    // returned can also be out of range.
    Menu* b = findMenu(GetMenu(top));
    if (slot == kNoSlot || !b || static_cast<size_t>(slot) >= b->items.size()) {
        MessageBeep(0);
        return;
    }
    const MenuItem& it = b->items[static_cast<size_t>(slot)];
    if (!(it.flags & MF_POPUP)) {
        // A command on the bar itself is chosen at once.
        if (enabled(it)) PostMessage(top, WM_COMMAND, it.id, 0);
        return;
    }
    trackBarSlot(top, slot, true);
}

void paintPopupWindow(HWND hwnd) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    Menu* m = findMenu(HMENU(GetWindowWord(hwnd, 0)));
    RECT client;
    GetClientRect(hwnd, &client);
    // Measures the menu itself instead of using the Level, because openLevel() has the window
    // painted before the level is on the list.
    if (m) paintPopup(dc, m, layoutPopup(m), ps.rcPaint);
    else FillRect(dc, &client, HBRUSH(COLOR_MENU + 1));
    EndPaint(hwnd, &ps);
}

}  // namespace

void trackMenuHook(HWND window, WPARAM command, LPARAM lParam) {
    if (activeTracker) return;
    Window* w = findWindow(window);
    if (!w || !enabledForInput(w)) return;
    // Masks off the hit code: 0xF093 becomes 0xF090, SC_MOUSEMENU. For the keyboard, the low byte
    // of lParam is the character, 0 for Alt alone.
    if ((command & 0xFFF0) == SC_MOUSEMENU) trackByMouse(window, command, MAKEPOINT(lParam));
    else trackByKey(window, static_cast<int>(lParam & 0xFF));
}

bool trackPopup(HMENU menu, UINT flags, int x, int y, HWND owner) {
    if (activeTracker || !findMenu(menu) || !IsWindow(owner)) return false;
    Tracker t(owner, HWND(), HWND());
    // Has to come before start(), which looks at the right button only when this is set.
    t.setRightButton((flags & TPM_RIGHTBUTTON) != 0);
    t.start(menu);
    SendMessage(owner, WM_INITMENUPOPUP, menu.value, MAKELONG(0, isSystem(menu) ? 1 : 0));
    // The anchor is a single point with no size, so the popup is aligned to (x, y) itself. True is
    // returned once tracking has begun, whether or not anything was chosen.
    if (!t.done() && !t.openLevel(menu, RECT{x, y, x, y}, Placement::At, flags)) t.end();
    t.runAndFinish();
    return true;
}

LRESULT popupMenuProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    // A click on a popup must not activate it and take the activation from the owner.
    case WM_MOUSEACTIVATE: return MA_NOACTIVATE;
    // The border counts as client area too, so the window never offers sizing or moving.
    case WM_NCHITTEST: return HTCLIENT;
    case WM_ERASEBKGND: return 1;  // the items cover the whole client area
    case WM_PAINT: paintPopupWindow(hwnd); return 0;
    default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

std::string dumpPopupMenu(HWND hwnd) {
    HMENU menu = HMENU(GetWindowWord(hwnd, 0));
    Menu* m = findMenu(menu);
    char hex[8];
    std::snprintf(hex, sizeof hex, "%04x", menu.value);
    std::string out = std::string("menu=") + hex;
    if (!m) return out;
    int selected = -1;
    std::string items;
    for (size_t i = 0; i < m->items.size(); ++i) {
        const MenuItem& it = m->items[i];
        // Read from the highlight flags, not from the Tracker, so the dump shows what is painted;
        // -1 when no item is highlighted.
        if (it.flags & MF_HILITE) selected = static_cast<int>(i);
        if (!items.empty()) items += ",";
        if (it.flags & MF_SEPARATOR) {
            items += "-";
            continue;
        }
        items += quoteForDump(it.text);
        if (it.flags & MF_CHECKED) items += "[checked]";
        if (it.flags & MF_GRAYED) items += "[grayed]";
        if (it.flags & MF_POPUP) items += "[popup]";
    }
    return out + " selected=" + std::to_string(selected) + " items=" + items;
}

}  // namespace user::menus
