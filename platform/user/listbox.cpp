// The LISTBOX control: the window procedure, the LB_ messages and the selection.
//
// What it does: one column of rows of one height; LBS_NOTIFY, LBS_SORT (without regard to
// case), LBS_USETABSTOPS (LB_SETTABSTOPS in dialog units, by default every 32), LBS_MULTIPLESEL,
// LBS_EXTENDEDSEL, LBS_OWNERDRAWFIXED with or without LBS_HASSTRINGS (WM_MEASUREITEM once while
// it is created, WM_DRAWITEM with ODA_DRAWENTIRE, ODA_SELECT and ODA_FOCUS), LBS_NOINTEGRALHEIGHT
// (without it the window shrinks to whole rows), LBS_NOREDRAW and WM_SETREDRAW, WS_VSCROLL (the
// bar shows only while rows are hidden); the keyboard and the mouse (listbox_input.cpp); LB_DIR
// (listbox_dir.cpp); a storage limit: an item that does not fit answers LB_ERRSPACE and sends
// LBN_ERRSPACE.
// What it does not: several columns, rows of different heights, WM_COMPAREITEM (a sorted
// owner-drawn list without strings appends), WM_DELETEITEM, LBS_WANTKEYBOARDINPUT.
//
// LBN_SELCHANGE and LBN_DBLCLK go to the parent only with LBS_NOTIFY and only for what the user
// did; LBN_SETFOCUS, LBN_KILLFOCUS and LBN_ERRSPACE always.
#include "platform/user/listbox.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "platform/automation.h"
#include "platform/user/hooks.h"
#include "platform/user/internal.h"
#include "platform/user/listbox_state.h"
#include "platform/win16/dialog.h"

namespace user {

namespace {

using controls::indexParam;
using controls::notifyParent;
using listbox::ListBox;
using listbox::ListItem;
using listbox::ListItems;
using listbox::Match;
using listbox::Placement;
using listbox::Press;
using listbox::SelectionKind;

// The dialog manager asks for these flags through WM_GETDLGCODE; they keep arrow keys and typed
// characters coming to the list instead of being used for dialog navigation.
constexpr LRESULT kDialogCode = DLGC_WANTARROWS | DLGC_WANTCHARS;
// Upper bound for a row height from the font, WM_MEASUREITEM or LB_SETITEMHEIGHT. The lower bound
// is 1 wherever a height is clamped or checked, because onSize divides by it.
constexpr int kMaxItemHeight = 255;

// One limit shared by the whole process. A list picks it up in onCreate, so it has to be set
// before the list is created.
size_t& storageLimit() {
    static size_t limit = ListItems::kDefaultLimit;
    return limit;
}

LRESULT onCreate(ListBox& lb, const CREATESTRUCT* cs) {
    lb.style = static_cast<DWORD>(cs->style);
    // Extended selection wins when both multiple-selection styles are set.
    if (lb.style & LBS_EXTENDEDSEL) lb.kind = SelectionKind::Extended;
    else if (lb.style & LBS_MULTIPLESEL) lb.kind = SelectionKind::Multiple;
    bool strings = !lb.ownerDraw() || (lb.style & LBS_HASSTRINGS);
    lb.items = ListItems(strings, storageLimit());
    lb.redraw = !(lb.style & LBS_NOREDRAW);
    // The font height is also the default offered in WM_MEASUREITEM below, so a parent that leaves
    // the structure alone gets rows of that height.
    lb.fontHeight = lb.itemHeight = controls::fontMetrics(lb.font).tmHeight;
    if (lb.ownerDraw()) {
        RECT r;
        GetClientRect(lb.hwnd, &r);
        MEASUREITEMSTRUCT mis;
        mis.CtlType = ODT_LISTBOX;
        mis.CtlID = static_cast<UINT>(lb.id());
        mis.itemWidth = static_cast<UINT>(r.right - r.left);
        mis.itemHeight = static_cast<UINT>(lb.itemHeight);
        if (HWND parent = GetParent(lb.hwnd))
            SendMessage(parent, WM_MEASUREITEM, mis.CtlID, reinterpret_cast<LPARAM>(&mis));
        // The parent's handler may destroy the list while it is being measured. Answering -1 to
        // WM_CREATE makes the creation fail.
        if (lb.destroyed) return -1;
        // An answer of 0 becomes 1 and an answer of 300 becomes 255.
        lb.itemHeight = std::clamp(static_cast<int>(mis.itemHeight), 1, kMaxItemHeight);
    }
    // The bar hides until rows are hidden; the WM_SIZE that follows creation fits the height.
    lb.wantsScrollBar = (lb.style & WS_VSCROLL) != 0;
    // Changing the scroll range can show or hide the bar and so resize the client area; the flag
    // makes a WM_SIZE sent from inside the call return at once from onSize.
    lb.resizing = true;
    if (lb.wantsScrollBar) SetScrollRange(lb.hwnd, SB_VERT, 0, 0, FALSE);
    lb.resizing = false;
    return 0;
}

// Without LBS_NOINTEGRALHEIGHT the window keeps to whole rows.
void onSize(ListBox& lb) {
    // WM_SIZE caused by the list's own SetWindowPos or scroll bar update ends here; the outer call
    // finishes the work.
    if (lb.resizing) return;
    int height = lb.clientHeight(), rest = height % lb.itemHeight;
    // With 16-pixel rows a client height of 100 leaves a rest of 4, so the window shrinks to 96,
    // six whole rows. A client area lower than one row is left alone, as cutting off the rest
    // would reduce it to nothing.
    if (!(lb.style & LBS_NOINTEGRALHEIGHT) && rest != 0 && height > lb.itemHeight) {
        RECT w;
        GetWindowRect(lb.hwnd, &w);
        lb.resizing = true;
        // The frame keeps its thickness, so taking the rest off the window height takes the same
        // amount off the client height.
        SetWindowPos(lb.hwnd, HWND(), 0, 0, w.right - w.left, w.bottom - w.top - rest,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        lb.resizing = false;
        if (lb.destroyed) return;
    }
    // Set again for the second half: updating the bar may change the client size and send another
    // WM_SIZE.
    lb.resizing = true;
    // A taller window shows more rows, so the last permitted top row may now lie above the current
    // one.
    if (lb.top > lb.maxTop()) lb.top = lb.maxTop();
    lb.updateScrollBar();
    lb.resizing = false;
    InvalidateRect(lb.hwnd, nullptr, FALSE);
}

enum class Focus { Gained, Lost };

// Drawing the focus, ending a press and notifying the parent can each run code outside the list,
// so `destroyed` is tested between the steps before `lb` is used again.
void onFocus(ListBox& lb, Focus change) {
    bool focused = change == Focus::Gained;
    lb.focused = focused;
    lb.showFocus();
    if (lb.destroyed) return;
    // Losing the focus in the middle of a mouse press ends the press as a button release would,
    // and does so before the parent hears LBN_KILLFOCUS.
    if (!focused && lb.tracking) lb.onButtonUp();
    if (lb.destroyed) return;
    notifyParent(lb.hwnd, focused ? LBN_SETFOCUS : LBN_KILLFOCUS);
}

void onSetFont(ListBox& lb, HFONT font, bool redraw) {
    lb.font = font;
    lb.fontHeight = controls::fontMetrics(font).tmHeight;
    // Owner-drawn rows keep the height agreed through WM_MEASUREITEM or LB_SETITEMHEIGHT; a new
    // font changes only the rows the list draws itself.
    if (!lb.ownerDraw()) lb.itemHeight = std::clamp(lb.fontHeight, 1, kMaxItemHeight);
    lb.updateScrollBar();
    if (redraw) lb.invalidateAll();
}

void onSetRedraw(ListBox& lb, bool on) {
    lb.redraw = on;
    if (!on) return;
    // Switching redraw back on brings the bar and all rows up to date with whatever changed in the
    // meantime.
    lb.updateScrollBar();
    lb.invalidateAll();
}

// LB_SETTABSTOPS: dialog units of the system font (4 per average character width).
LRESULT setTabStops(ListBox& lb, WPARAM count, const int* units) {
    int base = controls::fontMetrics(HFONT()).tmAveCharWidth;
    lb.tabStops.clear();
    // Multiplying before dividing keeps the precision: 32 units at an average width of 7 give 32 *
    // 7 / 4 = 56 pixels. A null array or a count of 0 leaves no stops set.
    for (WPARAM i = 0; units && i < count; ++i) lb.tabStops.push_back(units[i] * base / 4);
    lb.invalidateAll();
    return TRUE;
}

// Answers the number of items left, or LB_ERR for an invalid index.
LRESULT deleteItem(ListBox& lb, int index) {
    if (!lb.items.valid(index)) return LB_ERR;
    lb.items.erase(index);
    int n = lb.count();
    // Deleting the selected item leaves no selection (-1). An item further down moves up with its
    // row: after deleting 2, a selection on 5 is on 4.
    if (lb.current == index) lb.current = -1;
    else if (lb.current > index) lb.current--;
    // Unlike `current`, the caret and the anchor always name a row: deleting the last of four
    // items with the caret on 3 moves it to 2. In an emptied list both become 0; the inner max
    // keeps the upper bound from dropping below the lower one, which std::clamp does not allow.
    auto follow = [&](int& at) {
        if (at > index) at--;
        at = std::clamp(at, 0, std::max(0, n - 1));
    };
    follow(lb.caret);
    follow(lb.anchor);
    // When the top row has to move, every visible row shifts and all are repainted; otherwise the
    // rows above the deleted one are unchanged.
    if (lb.top > lb.maxTop()) {
        lb.top = lb.maxTop();
        lb.invalidateAll();
    } else {
        lb.invalidateFrom(index);
    }
    lb.updateScrollBar();
    return n;
}

void resetContent(ListBox& lb) {
    lb.items.clear();
    lb.current = -1;
    lb.caret = lb.anchor = lb.top = 0;
    lb.invalidateAll();
    lb.updateScrollBar();
}

// For single selection only. An index of -1 clears the selection and answers LB_ERR although it
// succeeded; the caret and the anchor then stay where they were.
LRESULT setCurSel(ListBox& lb, int index) {
    if (!lb.single()) return LB_ERR;
    if (index != -1 && !lb.items.valid(index)) return LB_ERR;
    int oldCaret = lb.caret;
    std::vector<int> flipped;
    lb.selectOnly(index, flipped);
    if (index >= 0) lb.caret = lb.anchor = index;
    lb.commit(oldCaret, flipped);
    // The repaint in commit may have led to the list's destruction, so the flag is tested before
    // scrolling.
    if (lb.destroyed || index < 0) return LB_ERR;
    lb.ensureVisible(index);
    return index;
}

// For multiple selection only; -1 applies the state to all rows. The caret does not move, which is
// why commit gets the present caret as the old one.
LRESULT setSel(ListBox& lb, bool on, int index) {
    if (lb.single()) return LB_ERR;
    std::vector<int> flipped;
    if (index == -1) lb.selectAll(on, flipped);
    else if (lb.items.valid(index)) lb.setSelected(index, on, flipped);
    else return LB_ERR;
    lb.commit(lb.caret, flipped);
    return LB_OKAY;
}

LRESULT setCaretIndex(ListBox& lb, int index) {
    if (!lb.items.valid(index)) return LB_ERR;
    int oldCaret = lb.caret;
    lb.caret = index;
    // No row flipped, so commit only shows the caret's move and leaves the selection version
    // alone.
    lb.commit(oldCaret, {});
    if (!lb.destroyed) lb.ensureVisible(index);
    return LB_OKAY;
}

LRESULT getSel(const ListBox& lb, int index) {
    return lb.items.valid(index) ? (lb.items[index].selected ? 1 : 0) : LB_ERR;
}

LRESULT getSelCount(const ListBox& lb) {
    if (lb.single()) return LB_ERR;
    int n = 0;
    for (int i = 0; i < lb.count(); ++i) n += lb.items[i].selected;
    return n;
}

// `room` is the number of ints `out` can hold. Filling stops there, and the answer is the number
// written, 0 for a null array.
LRESULT getSelItems(const ListBox& lb, WPARAM room, int* out) {
    if (lb.single()) return LB_ERR;
    int n = 0;
    for (int i = 0; out && i < lb.count() && static_cast<WPARAM>(n) < room; ++i)
        if (lb.items[i].selected) out[n++] = i;
    return n;
}

// With strings `what` is a pointer to text; without them it is the item value itself and `match`
// plays no part, so LB_FINDSTRING and LB_FINDSTRINGEXACT do the same.
LRESULT findItem(const ListBox& lb, int start, LPARAM what, Match match) {
    int i = lb.items.hasStrings() ? lb.items.find(start, what ? reinterpret_cast<LPCSTR>(what) : "", match)
                                  : lb.items.findData(start, what);
    return i < 0 ? LB_ERR : i;
}

LRESULT selectString(ListBox& lb, int start, LPARAM what) {
    LRESULT i = findItem(lb, start, what, Match::Prefix);
    if (i < 0) return LB_ERR;
    int index = static_cast<int>(i);
    // Single selection replaces the old choice through setCurSel. In a multiple-selection list the
    // found row is added, the other rows keep their state and the anchor stays put.
    if (lb.single()) return setCurSel(lb, index);
    std::vector<int> flipped;
    int oldCaret = lb.caret;
    lb.setSelected(index, true, flipped);
    lb.caret = index;
    lb.commit(oldCaret, flipped);
    if (!lb.destroyed) lb.ensureVisible(index);
    return index;
}

// The caller's buffer must hold the text and its terminating null, or four bytes for a list
// without strings. The answer leaves out the null: "abc" copies 4 bytes and returns 3. A null
// buffer just asks for the length.
LRESULT getText(const ListBox& lb, int index, LPSTR buffer) {
    if (!lb.items.valid(index)) return LB_ERR;
    const ListItem& it = lb.items[index];
    if (!lb.items.hasStrings()) {
        // Without strings the item is its 32-bit value.
        auto value = static_cast<DWORD>(it.data);
        if (buffer) std::memcpy(buffer, &value, sizeof value);
        return sizeof value;
    }
    if (buffer) std::memcpy(buffer, it.text.c_str(), it.text.size() + 1);
    return static_cast<LRESULT>(it.text.size());
}

LRESULT getTextLength(const ListBox& lb, int index) {
    if (!lb.items.valid(index)) return LB_ERR;
    return lb.items.hasStrings() ? static_cast<LRESULT>(lb.items[index].text.size())
                                 : static_cast<LRESULT>(sizeof(DWORD));
}

LRESULT getItemRect(const ListBox& lb, int index, RECT* r) {
    if (!lb.items.valid(index) || !r) return LB_ERR;
    *r = lb.itemRect(index);
    return LB_OKAY;
}

LRESULT getItemData(const ListBox& lb, int index) { return lb.items.valid(index) ? lb.items[index].data : LB_ERR; }

// In a list without strings this value is the item itself, so changing it also changes what
// LB_GETTEXT returns and what the find messages match.
LRESULT setItemData(ListBox& lb, int index, LPARAM data) {
    if (!lb.items.valid(index)) return LB_ERR;
    lb.items[index].data = data;
    return LB_OKAY;
}

LRESULT setItemHeight(ListBox& lb, int height) {
    // Unlike the height measured at creation, a height out of range is refused, not clamped.
    if (height < 1 || height > kMaxItemHeight) return LB_ERR;
    lb.itemHeight = height;
    // Lower rows let more of them fit, which can bring the last permitted top row above the
    // current one.
    if (lb.top > lb.maxTop()) lb.top = lb.maxTop();
    lb.updateScrollBar();
    lb.invalidateAll();
    return LB_OKAY;
}

LRESULT setTopIndex(ListBox& lb, int index) {
    if (!lb.items.valid(index)) return LB_ERR;
    lb.setTop(index);
    return LB_OKAY;
}

LRESULT handle(ListBox& lb, UINT message, WPARAM wParam, LPARAM lParam) {
    HWND h = lb.hwnd;
    switch (message) {
    case WM_CREATE: return onCreate(lb, reinterpret_cast<const CREATESTRUCT*>(lParam));
    case WM_SIZE: onSize(lb); return 0;
    case WM_PAINT: lb.paint(); return 0;
    case WM_ERASEBKGND: return 1;  // WM_PAINT fills with the WM_CTLCOLOR brush
    case WM_ENABLE: lb.invalidateAll(); return 0;
    case WM_SETFOCUS: onFocus(lb, Focus::Gained); return 0;
    case WM_KILLFOCUS: onFocus(lb, Focus::Lost); return 0;
    case WM_SETFONT: onSetFont(lb, HFONT(static_cast<WORD>(wParam)), lParam != 0); return 0;
    case WM_GETFONT: return lb.font.value;
    case WM_SETREDRAW: onSetRedraw(lb, wParam != 0); return 0;
    case WM_GETDLGCODE: return kDialogCode;
    case WM_KEYDOWN: lb.onKeyDown(static_cast<int>(wParam)); return 0;
    case WM_CHAR: lb.onChar(static_cast<BYTE>(wParam)); return 0;
    case WM_LBUTTONDOWN: lb.onButtonDown(MAKEPOINT(lParam), wParam, Press::Single); return 0;
    case WM_LBUTTONDBLCLK: lb.onButtonDown(MAKEPOINT(lParam), wParam, Press::Double); return 0;
    case WM_MOUSEMOVE: lb.onMouseMove(MAKEPOINT(lParam)); return 0;
    case WM_LBUTTONUP: lb.onButtonUp(); return 0;
    // A cancelled mode ends a press in the same way as releasing the button.
    case WM_CANCELMODE: lb.onButtonUp(); return 0;
    case WM_VSCROLL: lb.onVScroll(wParam, static_cast<int16_t>(LOWORD(lParam))); return 0;

    // The index -1 means append; with LBS_SORT addItem replaces it by the sorted position.
    case LB_ADDSTRING: return lb.addItem(lParam, -1, (lb.style & LBS_SORT) ? Placement::Sorted : Placement::AtIndex);
    // An explicit insertion ignores LBS_SORT; -1 appends.
    case LB_INSERTSTRING: return lb.addItem(lParam, indexParam(wParam), Placement::AtIndex);
    case LB_DELETESTRING: return deleteItem(lb, indexParam(wParam));
    case LB_RESETCONTENT: resetContent(lb); return 0;
    case LB_GETCOUNT: return lb.count();
    case LB_GETTEXT: return getText(lb, indexParam(wParam), reinterpret_cast<LPSTR>(lParam));
    case LB_GETTEXTLEN: return getTextLength(lb, indexParam(wParam));
    case LB_SETCURSEL: return setCurSel(lb, indexParam(wParam));
    // A multiple-selection list has no single current item, so it answers its caret row.
    case LB_GETCURSEL: return lb.single() ? (lb.current >= 0 ? lb.current : LB_ERR) : lb.caret;
    // Here the state is in wParam and the index in lParam, the reverse of where the other messages
    // carry their index.
    case LB_SETSEL: return setSel(lb, wParam != 0, indexParam(static_cast<uintptr_t>(lParam)));
    case LB_GETSEL: return getSel(lb, indexParam(wParam));
    case LB_GETSELCOUNT: return getSelCount(lb);
    case LB_GETSELITEMS: return getSelItems(lb, wParam, reinterpret_cast<int*>(lParam));
    case LB_FINDSTRING: return findItem(lb, indexParam(wParam), lParam, Match::Prefix);
    case LB_FINDSTRINGEXACT: return findItem(lb, indexParam(wParam), lParam, Match::Exact);
    case LB_SELECTSTRING: return selectString(lb, indexParam(wParam), lParam);
    case LB_DIR: return lb.listDirectory(static_cast<UINT>(wParam), reinterpret_cast<LPCSTR>(lParam));
    case LB_SETTABSTOPS: return setTabStops(lb, wParam, reinterpret_cast<const int*>(lParam));
    case LB_GETITEMDATA: return getItemData(lb, indexParam(wParam));
    case LB_SETITEMDATA: return setItemData(lb, indexParam(wParam), lParam);
    case LB_GETTOPINDEX: return lb.top;
    case LB_SETTOPINDEX: return setTopIndex(lb, indexParam(wParam));
    case LB_GETITEMRECT: return getItemRect(lb, indexParam(wParam), reinterpret_cast<RECT*>(lParam));
    case LB_GETITEMHEIGHT: return lb.itemHeight;
    // The item index in wParam is ignored, as all rows share one height.
    case LB_SETITEMHEIGHT: return setItemHeight(lb, LOWORD(lParam));
    case LB_GETCARETINDEX: return lb.caret;
    case LB_SETCARETINDEX: return setCaretIndex(lb, indexParam(wParam));
    case WM_NCDESTROY:
        // The window may be destroyed while a press still holds the mouse capture.
        if (GetCapture() == h) ReleaseCapture();
        return DefWindowProc(h, message, wParam, lParam);
    default: return DefWindowProc(h, message, wParam, lParam);
    }
}

LRESULT listBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // The state is attached before WM_CREATE arrives, so onCreate already finds its ListBox; every
    // other message reaches handle through dispatchControl.
    if (message == WM_NCCREATE) {
        controls::attachState(hwnd, std::make_unique<ListBox>(hwnd));
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
    return controls::dispatchControl<ListBox>(hwnd, message, wParam, lParam,
                                              [&](ListBox& lb) { return handle(lb, message, wParam, lParam); });
}

// "dump windows": the list's state on the window's line, then one line per item:
//   count=3 cursel=1 caret=1 top=0            (multiple selection: selcount=2 instead of cursel)
//     item=0 sel=0 text="[-a-]"               (lists without strings: data=1234 instead of text)
std::string dumpListBox(HWND hwnd) {
    auto* lb = static_cast<ListBox*>(controls::findState(hwnd));
    if (!lb) return {};
    std::string out = "count=" + std::to_string(lb->count());
    if (lb->single()) out += " cursel=" + std::to_string(lb->current);
    else out += " selcount=" + std::to_string(getSelCount(*lb));
    out += " caret=" + std::to_string(lb->caret) + " top=" + std::to_string(lb->top);
    // Item lines go one level deeper than the window's own line.
    int depth = 1;
    // Counts the child levels above the list: one directly inside a top-level window gives depth
    // 2, and so an indent of 6 spaces.
    for (HWND w = hwnd; (GetWindowLong(w, GWL_STYLE) & WS_CHILD) && GetParent(w); w = GetParent(w)) ++depth;
    std::string indent(static_cast<size_t>(depth) * 2 + 2, ' ');
    for (int i = 0; i < lb->count(); ++i) {
        const ListItem& it = lb->items[i];
        out += "\n" + indent + "item=" + std::to_string(i) + " sel=" + (it.selected ? "1" : "0");
        out += lb->items.hasStrings() ? " text=" + quoteForDump(it.text) : " data=" + std::to_string(it.data);
    }
    return out;
}

}  // namespace

namespace listbox {

// The selection functions below all change rows through this one. A row already in the wanted
// state is not recorded, so `flipped` holds just the real changes for commit to show.
void ListBox::setSelected(int index, bool on, std::vector<int>& flipped) {
    if (!items.valid(index) || items[index].selected == on) return;
    items[index].selected = on;
    flipped.push_back(index);
    if (single()) current = on ? index : -1;
}

void ListBox::selectOnly(int index, std::vector<int>& flipped) {
    if (single()) {
        // The old row must be cleared first, since clearing sets `current` to -1 and selecting
        // then sets it to the new row. Going from 2 to 5 flips both and ends with 5; the other
        // order would end with -1.
        if (current >= 0 && current != index) setSelected(current, false, flipped);
        if (index >= 0) setSelected(index, true, flipped);
        return;
    }
    // An index of -1 matches no row and so clears them all.
    for (int i = 0; i < count(); ++i) setSelected(i, i == index, flipped);
}

// The ends may come in either order: from 6 to 3 selects rows 3 to 6. Rows outside the range lose
// their selection.
void ListBox::selectRange(int from, int to, std::vector<int>& flipped) {
    int lo = std::min(from, to), hi = std::max(from, to);
    for (int i = 0; i < count(); ++i) setSelected(i, i >= lo && i <= hi, flipped);
}

void ListBox::selectAll(bool on, std::vector<int>& flipped) {
    for (int i = 0; i < count(); ++i) setSelected(i, on, flipped);
}

// Last step of a selection change, called once the flags and the caret have their new values.
// Showing the change may end in the list's destruction, so callers that go on using the list test
// `destroyed` afterwards.
void ListBox::commit(int oldCaret, const std::vector<int>& flipped) {
    if (!flipped.empty()) ++selectionVersion;
    showChange(oldCaret, flipped);
}

LRESULT ListBox::addItem(LPARAM value, int index, Placement placement) {
    ListItem item;
    if (items.hasStrings()) item.text = value ? reinterpret_cast<LPCSTR>(value) : "";
    else item.data = value;
    int n = count();
    // A negative index appends. An index equal to the count is valid and also appends; anything
    // larger is an error.
    int at = index < 0 ? n : index;
    if (at > n) return LB_ERR;
    if (placement == Placement::Sorted && items.hasStrings()) at = items.sortedPosition(item.text);
    // The caret and the anchor stay with their item when it is selected or when the new item
    // goes before it; on an unselected item they keep their place (a list filled in sorted order
    // keeps its caret on the first row).
    auto follows = [&](int mark) { return at < mark || (at == mark && items.valid(mark) && items[mark].selected); };
    // Decided before the insertion, because afterwards items[mark] may be a different item. With
    // the caret on 1, inserting at 1 moves it to 2 if that row is selected and leaves it on 1 if
    // not.
    bool caretMoves = follows(caret), anchorMoves = follows(anchor);
    // On failure the caret, anchor and selection have not been touched yet, so the parent is
    // notified while the list is still as it was.
    if (!items.insert(at, std::move(item))) {
        notifyParent(hwnd, LBN_ERRSPACE);
        return LB_ERRSPACE;
    }
    // The selected item is pushed down by an insertion at its own index too. Without a selection,
    // -1 is below any position and stays.
    if (current >= at) current++;
    if (n > 0 && caretMoves) caret++;
    if (n > 0 && anchorMoves) anchor++;
    invalidateFrom(at);
    updateScrollBar();
    return at;
}

}  // namespace listbox

void registerListBoxClass() {
    WNDCLASS wc;
    // Without CS_DBLCLKS the second press of a double click would arrive as another
    // WM_LBUTTONDOWN, and Press::Double would not occur.
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = listBoxProc;
    wc.hCursor = LoadCursor(HINSTANCE(), IDC_ARROW);
    wc.lpszClassName = "LISTBOX";
    registerClassInternal(wc);
    registerDumpHook("LISTBOX", dumpListBox);
}

// Passing 0 restores the default limit.
void setListBoxStorageLimit(size_t bytes) { storageLimit() = bytes ? bytes : ListItems::kDefaultLimit; }

}  // namespace user
