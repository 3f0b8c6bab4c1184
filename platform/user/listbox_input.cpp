// Keyboard, mouse and scroll-bar input of the LISTBOX control.
//
// Keys: Up/Left and Down/Right move by one row, Page Up/Down by a page less one row, Home and
// End to the ends; a typed character goes to the next item that begins with it (wrapping). A
// single-selection list selects where the caret goes; a multiple-selection list moves only the
// caret and toggles with Space; an extended-selection list selects the caret's item alone, a
// range from the anchor with Shift, and moves only the caret with Ctrl.
// Mouse: a press takes the focus and selects (toggles in a multiple-selection list; Shift and
// Ctrl as above in an extended one); dragging with the button down selects the row under the
// pointer (a range in an extended list), scrolling when the pointer leaves the list. When the
// button comes up, LBN_SELCHANGE goes out if the selection changed, and LBN_DBLCLK after a
// double click on an item.
#include <algorithm>

#include "platform/user/listbox_state.h"

namespace user::listbox {

namespace {

enum class Move { Plain, Extend, CaretOnly };

void moveByKey(ListBox& lb, int target, Move how) {
    target = std::clamp(target, 0, lb.count() - 1);
    int oldCaret = lb.caret;
    std::vector<int> flipped;
    switch (lb.kind) {
    case SelectionKind::Single:
        lb.selectOnly(target, flipped);
        lb.anchor = target;
        break;
    case SelectionKind::Multiple: break;
    case SelectionKind::Extended:
        if (how == Move::Extend) {
            lb.selectRange(lb.anchor, target, flipped);
        } else if (how == Move::Plain) {
            lb.selectOnly(target, flipped);
            lb.anchor = target;
        }
        break;
    }
    lb.caret = target;
    lb.commit(oldCaret, flipped);
    if (lb.destroyed) return;
    lb.ensureVisible(lb.caret);
    if (lb.destroyed) return;
    if (!flipped.empty() && lb.notifies()) controls::notifyParent(lb.hwnd, LBN_SELCHANGE);
}

void toggleCaretItem(ListBox& lb) {
    std::vector<int> flipped;
    lb.setSelected(lb.caret, !lb.items[lb.caret].selected, flipped);
    lb.anchor = lb.caret;
    lb.commit(lb.caret, flipped);
    if (!lb.destroyed && lb.notifies()) controls::notifyParent(lb.hwnd, LBN_SELCHANGE);
}

// The item under a point of a button press: -1 outside the items.
int itemAt(const ListBox& lb, POINT p) {
    if (p.y < 0) return -1;
    int i = lb.top + p.y / lb.itemHeight;
    return lb.items.valid(i) ? i : -1;
}

}  // namespace

void ListBox::onKeyDown(int vk) {
    if (count() == 0) return;
    bool shift = GetKeyState(VK_SHIFT) < 0, ctrl = GetKeyState(VK_CONTROL) < 0;
    int page = std::max(1, visibleRows() - 1);
    int target = caret;
    bool arrow = false;
    switch (vk) {
    case VK_UP:
    case VK_LEFT:
        target = caret - 1;
        arrow = true;
        break;
    case VK_DOWN:
    case VK_RIGHT:
        target = caret + 1;
        arrow = true;
        break;
    case VK_PRIOR: target = caret - page; break;
    case VK_NEXT: target = caret + page; break;
    case VK_HOME: target = 0; break;
    case VK_END: target = count() - 1; break;
    case VK_SPACE:
        if (!single()) toggleCaretItem(*this);
        return;
    default: return;
    }
    // With nothing selected, the first arrow selects the caret's own item.
    if (arrow && single() && current < 0) target = caret;
    moveByKey(*this, target, shift ? Move::Extend : ctrl ? Move::CaretOnly : Move::Plain);
}

void ListBox::onChar(BYTE ch) {
    if (ch < 0x20 || !items.hasStrings() || count() == 0) return;
    if (ch == ' ' && !single()) return;  // Space toggled on its key press
    char typed[2] = {static_cast<char>(ch), 0};
    int found = items.find(caret, typed, Match::Prefix);
    if (found >= 0) moveByKey(*this, found, Move::Plain);
}

void ListBox::onButtonDown(POINT p, WPARAM keys, Press press) {
    if (!focused) {
        SetFocus(hwnd);
        if (destroyed) return;
    }
    int i = itemAt(*this, p);
    pressVersion = selectionVersion;
    doubleClicked = press == Press::Double && i >= 0;
    tracking = true;
    SetCapture(hwnd);
    if (i < 0) return;
    int oldCaret = caret;
    std::vector<int> flipped;
    switch (kind) {
    case SelectionKind::Single:
        selectOnly(i, flipped);
        anchor = i;
        break;
    case SelectionKind::Multiple:
        setSelected(i, !items[i].selected, flipped);
        anchor = i;
        break;
    case SelectionKind::Extended:
        if (keys & MK_SHIFT) {
            selectRange(anchor, i, flipped);
        } else if (keys & MK_CONTROL) {
            setSelected(i, !items[i].selected, flipped);
            anchor = i;
        } else {
            selectOnly(i, flipped);
            anchor = i;
        }
        break;
    }
    caret = i;
    commit(oldCaret, flipped);
    if (!destroyed) ensureVisible(i);
}

void ListBox::onMouseMove(POINT p) {
    if (!tracking || count() == 0 || kind == SelectionKind::Multiple) return;
    int rows = visibleRows();
    int i = p.y < 0 ? top - 1 : p.y >= rows * itemHeight ? top + rows : top + p.y / itemHeight;
    i = std::clamp(i, 0, count() - 1);
    if (i == caret && (!single() || current == i)) return;
    int oldCaret = caret;
    std::vector<int> flipped;
    if (single()) {
        selectOnly(i, flipped);
        anchor = i;
    } else {
        selectRange(anchor, i, flipped);
    }
    caret = i;
    commit(oldCaret, flipped);
    if (!destroyed) ensureVisible(i);
}

void ListBox::onButtonUp() {
    if (!tracking) return;
    tracking = false;
    if (GetCapture() == hwnd) ReleaseCapture();
    bool changed = selectionVersion != pressVersion, twice = doubleClicked;
    doubleClicked = false;
    if (!notifies()) return;
    if (changed) controls::notifyParent(hwnd, LBN_SELCHANGE);
    if (!destroyed && twice) controls::notifyParent(hwnd, LBN_DBLCLK);
}

void ListBox::onVScroll(WPARAM code, int position) {
    int page = std::max(1, visibleRows() - 1);
    switch (code) {
    case SB_LINEUP: setTop(top - 1); break;
    case SB_LINEDOWN: setTop(top + 1); break;
    case SB_PAGEUP: setTop(top - page); break;
    case SB_PAGEDOWN: setTop(top + page); break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: setTop(position); break;
    case SB_TOP: setTop(0); break;
    case SB_BOTTOM: setTop(maxTop()); break;
    default: break;
    }
}

}  // namespace user::listbox
