// The EDIT control with ES_MULTILINE: a field of many lines, such as a text editor's.
//
// What it does beside what the single-line field does (with whose text model, words, case and
// clipboard it shares the code): lines that end at "\r\n" (Enter inserts one), word wrap without
// ES_AUTOHSCROLL, tabs to stops eight average characters apart, both window scroll bars
// (WS_VSCROLL, WS_HSCROLL) kept in step with the view, Up/Down/PageUp/PageDown keeping the
// caret's column, Ctrl+Home/Ctrl+End, the mouse placing the caret on any line (a drag beyond the
// edges scrolls), undo of the last change (Ctrl+Z, WM_UNDO, EM_UNDO; typing in a row is one
// change), the EM_ line messages of editlist.h. Control bytes (other than tab and the "\r\n" of a
// line end) are shown as their caret letter on an inverted cell ("^A" as an inverted A, DEL as an
// inverted ?), so that nothing in the text is invisible. The text may be as long as memory
// allows; the line index keeps the changed lines only, so typing in a file of many megabytes
// stays quick.
// What it does not: ES_CENTER, ES_RIGHT, ES_PASSWORD, EM_GETLINE, EM_SETHANDLE.
#include "platform/user/edit_multiline.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

#include "platform/display/display.h"
#include "platform/user/edit_common.h"
#include "platform/user/edit_lines.h"
#include "platform/user/edit_text.h"
#include "platform/user/editlist_host.h"
#include "platform/user/internal.h"
#include "platform/win16/dialog.h"

namespace user {

namespace {

using controls::notifyParent;

constexpr int kMargin = 2;    // pixels between the client edge and the text, left
constexpr int kTabChars = 8;  // average characters between two tab stops
constexpr LRESULT kDialogCode = DLGC_WANTARROWS | DLGC_HASSETSEL | DLGC_WANTCHARS | DLGC_WANTALLKEYS;

bool isControlByte(unsigned char c) { return (c < 0x20 && c != '\t') || c == 0x7F; }
char controlLetter(unsigned char c) { return c == 0x7F ? '?' : static_cast<char>('@' + c); }

struct MultiEdit : edit::EditCommon {
    using EditCommon::EditCommon;

    edit::EditLines lines;
    edit::CharWidths widths{};
    size_t limit = static_cast<size_t>(-1);
    size_t top = 0;   // the first line shown
    int xOffset = 0;  // pixels of the lines scrolled out at the left
    int goalX = -1;   // the column Up and Down keep, -1 for the caret's own
    int aveWidth = 8;

    bool wraps() const { return !(style & ES_AUTOHSCROLL) && !(style & WS_HSCROLL); }

    // --- layout
    RECT client() const;
    int wrapWidth() const { return wraps() ? std::max(1, static_cast<int>(client().right) - 2 * kMargin) : 0; }
    size_t visibleLines() const;
    void measureFont();
    void relayout();
    int advance(int x, unsigned char c) const;
    int xOf(size_t pos) const;
    size_t indexAt(size_t line, int x) const;
    size_t positionAt(POINT p) const;
    void updateScrollBars();
    void keepCaretVisible();
    void placeCaret() override;
    void repaint() override;
    void scrollTo(size_t newTop, int newX);

    // --- changes
    bool insert(std::string text);
    void applyChange(size_t at, size_t removed, size_t inserted);
    void textChanged();
    void copy() override;
    void paste() override;
    void clear() override;
    void cut() override;
    void undo() override;
    void moveCaret(size_t to, bool extend, bool keepGoal = false);

    // --- messages
    LRESULT onCreate(const CREATESTRUCT* cs);
    void onPaint();
    void paintLine(HDC dc, size_t line, int y, COLORREF textColor, bool showSelection);
    void onChar(BYTE ch);
    void onKeyDown(int vk);
    void onButtonDown(POINT p, bool extend);
    void onDoubleClick(POINT p);
    void onMouseMove(POINT p);
    void onScroll(int bar, WPARAM code, int pos);
    LRESULT onSetText(LPCSTR text);
    LRESULT onGetSel(WPARAM startOut, LPARAM endOut) const;
    LRESULT onSetSel(WPARAM start, LPARAM end);
    LRESULT onLineScroll(LPARAM amounts);
    LRESULT onLineLength(WPARAM pos) const;
    void onSetFont(HFONT newFont, bool redraw);
};

// ---------------------------------------------------------------------------------------------
// Layout

RECT MultiEdit::client() const {
    RECT r;
    GetClientRect(hwnd, &r);
    return r;
}

size_t MultiEdit::visibleLines() const {
    return static_cast<size_t>(std::max(1, static_cast<int>(client().bottom) / std::max(1, fontHeight)));
}

// The widths of all bytes in the field's font; a control byte is as wide as its letter's cell.
void MultiEdit::measureFont() {
    HDC ic = CreateIC("DISPLAY", nullptr, nullptr, nullptr);
    if (font) SelectObject(ic, font);
    TEXTMETRIC tm;
    GetTextMetrics(ic, &tm);
    fontHeight = tm.tmHeight;
    aveWidth = std::max(1, static_cast<int>(tm.tmAveCharWidth));
    for (int c = 0; c < 256; ++c) {
        char ch = static_cast<char>(c);
        if (isControlByte(static_cast<unsigned char>(c))) ch = controlLetter(static_cast<unsigned char>(c));
        widths[c] = LOWORD(GetTextExtent(ic, &ch, 1)) + (ch != static_cast<char>(c) ? 2 : 0);
    }
    widths[static_cast<int>('\t')] = aveWidth * kTabChars;  // the distance of the tab stops
    DeleteDC(ic);
}

void MultiEdit::relayout() {
    lines.build(t.text, widths, wrapWidth());
    top = std::min(top, lines.count() - 1);
}

int MultiEdit::advance(int x, unsigned char c) const {
    if (c == '\t') return (x / widths[c] + 1) * widths[c];
    return x + widths[c];
}

// The x of a position within its line, from the line's start (without margin and scrolling).
int MultiEdit::xOf(size_t pos) const {
    size_t from = lines.start(lines.lineOf(pos));
    int x = 0;
    for (size_t i = from; i < pos; ++i) x = advance(x, static_cast<unsigned char>(t.text[i]));
    return x;
}

// The boundary between characters of `line` nearest to the line's x.
size_t MultiEdit::indexAt(size_t line, int x) const {
    size_t from = lines.start(line), to = lines.end(line, t.text);
    int cx = 0;
    for (size_t i = from; i < to; ++i) {
        int next = advance(cx, static_cast<unsigned char>(t.text[i]));
        if (x < cx + (next - cx) / 2) return i;
        cx = next;
    }
    return to;
}

size_t MultiEdit::positionAt(POINT p) const {
    int row = p.y < 0 ? -1 : p.y / std::max(1, fontHeight);
    size_t line = row < 0 ? (top > 0 ? top - 1 : 0) : std::min(top + static_cast<size_t>(row), lines.count() - 1);
    return indexAt(line, p.x - kMargin + xOffset);
}

void MultiEdit::updateScrollBars() {
    // The bars stay shown (a range of at least one): hiding one would change the client area
    // and with it the lines the user sees.
    if (style & WS_VSCROLL) {
        size_t last = lines.count() > visibleLines() ? lines.count() - visibleLines() : 0;
        int range = static_cast<int>(std::max<size_t>(std::max(last, top), 1));
        SetScrollRange(hwnd, SB_VERT, 0, range, FALSE);
        SetScrollPos(hwnd, SB_VERT, static_cast<int>(top), TRUE);
    }
    if (style & WS_HSCROLL) {
        int width = std::max(lines.widest(), xOffset + 1);
        SetScrollRange(hwnd, SB_HORZ, 0, std::max(1, width / aveWidth), FALSE);
        SetScrollPos(hwnd, SB_HORZ, xOffset / aveWidth, TRUE);
    }
}

void MultiEdit::keepCaretVisible() {
    size_t line = lines.lineOf(t.caret);
    size_t shown = visibleLines();
    if (line < top) top = line;
    else if (line >= top + shown) top = line - shown + 1;
    if (!wraps()) {
        int x = xOf(t.caret), usable = std::max(1, static_cast<int>(client().right) - 2 * kMargin);
        if (x < xOffset) xOffset = std::max(0, x - usable / 4);
        else if (x >= xOffset + usable) xOffset = x - usable * 3 / 4;
    } else {
        xOffset = 0;
    }
}

void MultiEdit::placeCaret() {
    if (!focused) return;
    size_t line = lines.lineOf(t.caret);
    if (line < top || line >= top + visibleLines() + 1) {
        SetCaretPos(-100, -100);  // scrolled out of the view
        return;
    }
    int x = kMargin + xOf(t.caret) - xOffset;
    SetCaretPos(x, static_cast<int>(line - top) * fontHeight);
}

void MultiEdit::repaint() {
    keepCaretVisible();
    updateScrollBars();
    InvalidateRect(hwnd, nullptr, FALSE);
    UpdateWindow(hwnd);
    placeCaret();
}

// Scrolls the view without moving the caret.
void MultiEdit::scrollTo(size_t newTop, int newX) {
    size_t last = lines.count() > visibleLines() ? lines.count() - visibleLines() : 0;
    newTop = std::min(newTop, last);
    newX = std::clamp(newX, 0, std::max(0, lines.widest()));
    if (wraps()) newX = 0;
    if (newTop == top && newX == xOffset) return;
    top = newTop;
    xOffset = newX;
    updateScrollBars();
    InvalidateRect(hwnd, nullptr, FALSE);
    UpdateWindow(hwnd);
    placeCaret();
}

// ---------------------------------------------------------------------------------------------
// Changes

// The text changed at `at`: `removed` characters gave way to `inserted` ones.
void MultiEdit::applyChange(size_t at, size_t removed, size_t inserted) {
    lines.update(t.text, at, removed, inserted, widths, wrapWidth());
}

// Puts `text` in place of the selection, cut at the limit (EN_MAXTEXT and a beep). Returns
// whether the text changed.
bool MultiEdit::insert(std::string text) {
    edit::applyCase(text, style);
    size_t kept = t.text.size() - (t.selEnd() - t.selStart());
    bool cut = false;
    if (kept + text.size() > limit) {
        text.resize(limit > kept ? limit - kept : 0);
        if (text.size() && text.back() == '\r') text.pop_back();  // never half a line end
        cut = true;
    }
    bool changed = !text.empty() || t.hasSelection();
    if (changed) {
        size_t at = t.selStart(), removed = t.selEnd() - at;
        t.replaceSelection(text);
        applyChange(at, removed, text.size());
    }
    if (cut) {
        MessageBeep(0);
        notifyParent(hwnd, EN_MAXTEXT);
        if (destroyed) return false;
    }
    return changed;
}

void MultiEdit::textChanged() {
    modified = true;
    goalX = -1;
    notifyParent(hwnd, EN_UPDATE);
    if (destroyed) return;
    repaint();
    notifyParent(hwnd, EN_CHANGE);
}

void MultiEdit::copy() {
    if (!t.hasSelection()) return;
    if (Display* d = currentDisplay()) d->setClipboardText(t.selection());
}

void MultiEdit::paste() {
    if (readOnly()) return;
    Display* d = currentDisplay();
    if (!d) return;
    // Host texts end their lines with "\n" alone; the field's lines end with "\r\n".
    std::string in = d->clipboardText(), text;
    text.reserve(in.size());
    for (size_t i = 0; i < in.size(); ++i) {
        if (in[i] == '\n' && (i == 0 || in[i - 1] != '\r')) text += '\r';
        text += in[i];
    }
    if (insert(std::move(text)) && !destroyed) textChanged();
}

void MultiEdit::clear() {
    if (readOnly() || !t.hasSelection()) return;
    size_t at = t.selStart(), removed = t.selEnd() - at;
    t.replaceSelection({});
    applyChange(at, removed, 0);
    textChanged();
}

void MultiEdit::cut() {
    if (readOnly()) return;
    copy();
    clear();
}

void MultiEdit::undo() {
    if (readOnly() || !t.canUndo) return;
    const edit::Change& last = t.last;
    size_t at = last.at, removed = last.inserted.size(), inserted = last.removed.size();
    t.undo();
    applyChange(at, removed, inserted);
    textChanged();
}

void MultiEdit::moveCaret(size_t to, bool extend, bool keepGoal) {
    if (!keepGoal) goalX = -1;
    t.moveCaret(to, extend);
    repaint();
}

// ---------------------------------------------------------------------------------------------
// Messages

LRESULT MultiEdit::onCreate(const CREATESTRUCT* cs) {
    style = static_cast<DWORD>(cs->style);
    std::string text = cs->lpszName ? cs->lpszName : "";
    edit::applyCase(text, style);
    t.reset(std::move(text));
    measureFont();
    relayout();
    updateScrollBars();
    return 0;
}

// One line at `y`: runs of plain characters, tabs and control bytes, selected or not.
void MultiEdit::paintLine(HDC dc, size_t line, int y, COLORREF textColor, bool showSelection) {
    const std::string& s = t.text;
    size_t from = lines.start(line), to = lines.end(line, s);
    size_t selFrom = showSelection ? t.selStart() : 0, selTo = showSelection ? t.selEnd() : 0;
    int x = 0;
    size_t i = from;
    const int x0 = kMargin - xOffset;
    const int right = client().right;
    while (i < to && x0 + x < right) {
        auto c = static_cast<unsigned char>(s[i]);
        bool selected = i >= selFrom && i < selTo;
        size_t j = i + 1;
        int endX = advance(x, c);
        if (c != '\t' && !isControlByte(c)) {
            while (j < to && (j >= selFrom && j < selTo) == selected) {
                auto d = static_cast<unsigned char>(s[j]);
                if (d == '\t' || isControlByte(d)) break;
                endX = advance(endX, d);
                ++j;
            }
        }
        if (x0 + endX > 0) {
            RECT cell{x0 + x, y, x0 + endX, y + fontHeight};
            if (selected) FillRect(dc, &cell, HBRUSH(COLOR_HIGHLIGHT + 1));
            if (isControlByte(c)) {
                // An inverted cell with the byte's caret letter.
                RECT box{cell.left, cell.top + 1, cell.right - 1, cell.bottom - 1};
                FillRect(dc, &box, HBRUSH(selected ? COLOR_HIGHLIGHTTEXT + 1 : COLOR_WINDOWTEXT + 1));
                char letter = controlLetter(c);
                SetTextColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
                TextOut(dc, cell.left + 1, y, &letter, 1);
            } else if (c != '\t') {
                SetTextColor(dc, selected ? GetSysColor(COLOR_HIGHLIGHTTEXT) : textColor);
                TextOut(dc, cell.left, y, s.data() + i, static_cast<int>(j - i));
            }
        }
        x = endX;
        i = j;
    }
    // A selected line end shows as a narrow band behind the line.
    if (showSelection && to < s.size() && to >= selFrom && to < selTo && x0 + x < right) {
        RECT band{x0 + x, y, x0 + x + aveWidth / 2 + 1, y + fontHeight};
        FillRect(dc, &band, HBRUSH(COLOR_HIGHLIGHT + 1));
    }
}

void MultiEdit::onPaint() {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    HBRUSH back = controls::controlColors(hwnd, dc, CTLCOLOR_EDIT);
    if (destroyed) {
        EndPaint(hwnd, &ps);
        return;
    }
    COLORREF textColor = IsWindowEnabled(hwnd) ? GetTextColor(dc) : GetSysColor(COLOR_GRAYTEXT);
    FillRect(dc, &ps.rcPaint, back);
    if (font) SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    bool showSelection = t.hasSelection() && (focused || (style & ES_NOHIDESEL));
    // Only the rows of the update area.
    int h = std::max(1, fontHeight);
    size_t firstRow = static_cast<size_t>(std::max(0, static_cast<int>(ps.rcPaint.top)) / h);
    size_t lastRow = static_cast<size_t>(std::max(0, static_cast<int>(ps.rcPaint.bottom) - 1) / h);
    for (size_t row = firstRow; row <= lastRow && top + row < lines.count(); ++row)
        paintLine(dc, top + row, static_cast<int>(row) * h, textColor, showSelection);
    EndPaint(hwnd, &ps);
}

void MultiEdit::onChar(BYTE ch) {
    switch (ch) {
    case 3: copy(); return;    // Ctrl+C
    case 22: paste(); return;  // Ctrl+V
    case 24: cut(); return;    // Ctrl+X
    case 26: undo(); return;   // Ctrl+Z
    case 8:                    // Backspace
        if (readOnly()) return;
        if (size_t before = t.text.size(); t.deleteBackward()) {
            applyChange(t.caret, before - t.text.size(), 0);  // the caret stands where it was removed
            textChanged();
        }
        return;
    case '\r':
        if (readOnly()) return;
        if (insert("\r\n") && !destroyed) textChanged();
        return;
    case '\t': break;
    default:
        if (ch < 0x20 || ch == 0x7F) return;  // Escape and other controls are not text
        break;
    }
    if (readOnly()) {
        MessageBeep(0);
        return;
    }
    if (insert(std::string(1, static_cast<char>(ch))) && !destroyed) textChanged();
}

void MultiEdit::onKeyDown(int vk) {
    bool shift = GetKeyState(VK_SHIFT) < 0, ctrl = GetKeyState(VK_CONTROL) < 0;
    const std::string& s = t.text;
    size_t line = lines.lineOf(t.caret);
    // Up, Down and the page keys keep the column the caret had when the first of them came.
    auto toLine = [&](size_t target) {
        if (goalX < 0) goalX = xOf(t.caret);
        moveCaret(indexAt(target, goalX), shift, true);
    };
    size_t page = std::max<size_t>(1, visibleLines() - 1);
    switch (vk) {
    case VK_LEFT: {
        size_t to = ctrl                                                     ? edit::previousWordStart(s, t.caret)
                    : (!shift && t.hasSelection())                           ? t.selStart()
                    : t.caret >= 2 && s.compare(t.caret - 2, 2, "\r\n") == 0 ? t.caret - 2
                                                                             : (t.caret > 0 ? t.caret - 1 : 0);
        moveCaret(to, shift);
        return;
    }
    case VK_RIGHT: {
        size_t to = ctrl                                 ? edit::nextWordStart(s, t.caret)
                    : (!shift && t.hasSelection())       ? t.selEnd()
                    : s.compare(t.caret, 2, "\r\n") == 0 ? t.caret + 2
                                                         : std::min(t.caret + 1, s.size());
        moveCaret(to, shift);
        return;
    }
    case VK_UP:
        if (line > 0) toLine(line - 1);
        return;
    case VK_DOWN:
        if (line + 1 < lines.count()) toLine(line + 1);
        return;
    case VK_PRIOR: {
        size_t target = line > page ? line - page : 0;
        scrollTo(top > page ? top - page : 0, xOffset);
        toLine(target);
        return;
    }
    case VK_NEXT: {
        size_t target = std::min(line + page, lines.count() - 1);
        scrollTo(top + page, xOffset);
        toLine(target);
        return;
    }
    case VK_HOME: moveCaret(ctrl ? 0 : lines.start(line), shift); return;
    case VK_END: moveCaret(ctrl ? s.size() : lines.end(line, s), shift); return;
    case VK_DELETE:
        if (shift) {
            cut();
        } else if (!readOnly()) {
            size_t before = s.size(), at = t.selStart();
            if (t.deleteForward()) {
                applyChange(at, before - t.text.size(), 0);
                textChanged();
            }
        }
        return;
    case VK_INSERT:
        if (ctrl) copy();
        else if (shift) paste();
        return;
    default: return;
    }
}

void MultiEdit::onButtonDown(POINT p, bool extend) {
    if (!focused) {
        SetFocus(hwnd);
        if (destroyed) return;
    }
    tracking = true;
    SetCapture(hwnd);
    moveCaret(positionAt(p), extend);
}

void MultiEdit::onDoubleClick(POINT p) {
    auto [a, b] = edit::wordAt(t.text, positionAt(p));
    t.anchor = a;
    t.caret = b;
    repaint();
}

void MultiEdit::onMouseMove(POINT p) {
    if (!tracking) return;
    // Beyond the edges the view scrolls a line or a few characters per move.
    RECT r = client();
    p.x = std::clamp(p.x, -aveWidth * 2, static_cast<int>(r.right) + aveWidth * 2);
    p.y = std::clamp(p.y, -1, static_cast<int>(r.bottom));
    size_t to = positionAt(p);
    if (to == t.caret) return;
    moveCaret(to, true);
}

void MultiEdit::onScroll(int bar, WPARAM code, int pos) {
    bool vertical = bar == SB_VERT;
    int page = vertical ? static_cast<int>(std::max<size_t>(1, visibleLines() - 1))
                        : std::max(1, static_cast<int>(client().right) / aveWidth - 1);
    int now = vertical ? static_cast<int>(top) : xOffset / aveWidth;
    int to = now;
    switch (code) {
    case SB_LINEUP: to = now - 1; break;
    case SB_LINEDOWN: to = now + 1; break;
    case SB_PAGEUP: to = now - page; break;
    case SB_PAGEDOWN: to = now + page; break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: to = pos; break;
    case SB_TOP: to = 0; break;
    case SB_BOTTOM: to = vertical ? static_cast<int>(lines.count()) : lines.widest() / aveWidth; break;
    default: return;
    }
    to = std::max(0, to);
    if (vertical) scrollTo(static_cast<size_t>(to), xOffset);
    else scrollTo(top, to * aveWidth);
}

LRESULT MultiEdit::onSetText(LPCSTR text) {
    std::string s = text ? text : "";
    edit::applyCase(s, style);
    t.reset(std::move(s));
    top = 0;
    xOffset = 0;
    goalX = -1;
    relayout();
    notifyParent(hwnd, EN_UPDATE);
    if (destroyed) return TRUE;
    repaint();
    notifyParent(hwnd, EN_CHANGE);
    if (!destroyed) modified = false;
    return TRUE;
}

LRESULT MultiEdit::onGetSel(WPARAM startOut, LPARAM endOut) const {
    if (auto* start = reinterpret_cast<DWORD*>(startOut)) *start = static_cast<DWORD>(t.selStart());
    if (auto* end = reinterpret_cast<DWORD*>(endOut)) *end = static_cast<DWORD>(t.selEnd());
    return MAKELONG(static_cast<WORD>(std::min<size_t>(t.selStart(), 0xFFFF)),
                    static_cast<WORD>(std::min<size_t>(t.selEnd(), 0xFFFF)));
}

LRESULT MultiEdit::onSetSel(WPARAM start, LPARAM end) {
    auto asInt = [](uintptr_t v) {
        auto signedValue = static_cast<intptr_t>(v);
        return signedValue < 0 ? -1 : static_cast<int>(std::min<intptr_t>(signedValue, 0x7FFFFFFF));
    };
    t.select(asInt(start), asInt(static_cast<uintptr_t>(end)));
    goalX = -1;
    repaint();
    return TRUE;
}

LRESULT MultiEdit::onLineScroll(LPARAM amounts) {
    auto down = static_cast<int16_t>(LOWORD(amounts)), right = static_cast<int16_t>(HIWORD(amounts));
    long newTop = static_cast<long>(top) + down;
    scrollTo(static_cast<size_t>(std::max(0L, newTop)), std::max(0, xOffset + right * aveWidth));
    return TRUE;
}

LRESULT MultiEdit::onLineLength(WPARAM pos) const {
    if (static_cast<intptr_t>(pos) < 0) {
        // The characters of the selection's lines that are not selected.
        size_t first = lines.lineOf(t.selStart()), last = lines.lineOf(t.selEnd());
        return static_cast<LRESULT>((t.selStart() - lines.start(first)) + (lines.end(last, t.text) - t.selEnd()));
    }
    size_t line = lines.lineOf(std::min<size_t>(pos, t.text.size()));
    return static_cast<LRESULT>(lines.end(line, t.text) - lines.start(line));
}

void MultiEdit::onSetFont(HFONT newFont, bool redraw) {
    font = newFont;
    measureFont();
    relayout();
    if (focused) {
        CreateCaret(hwnd, HBITMAP(), 0, fontHeight);
        ShowCaret(hwnd);
    }
    keepCaretVisible();
    updateScrollBars();
    placeCaret();
    if (redraw) InvalidateRect(hwnd, nullptr, TRUE);
}

LRESULT handle(MultiEdit& e, UINT message, WPARAM wParam, LPARAM lParam) {
    HWND h = e.hwnd;
    if (LRESULT result; e.handleCommon(message, wParam, lParam, result)) return result;
    switch (message) {
    case WM_CREATE: return e.onCreate(reinterpret_cast<const CREATESTRUCT*>(lParam));
    case WM_PAINT: e.onPaint(); return 0;
    case WM_SIZE:
        if (e.wraps()) e.relayout();
        e.repaint();
        return 0;
    case WM_GETDLGCODE: return kDialogCode;
    case WM_CHAR: e.onChar(static_cast<BYTE>(wParam)); return 0;
    case WM_KEYDOWN: e.onKeyDown(static_cast<int>(wParam)); return 0;
    case WM_LBUTTONDOWN: e.onButtonDown(MAKEPOINT(lParam), (wParam & MK_SHIFT) != 0); return 0;
    case WM_LBUTTONDBLCLK: e.onDoubleClick(MAKEPOINT(lParam)); return 0;
    case WM_MOUSEMOVE: e.onMouseMove(MAKEPOINT(lParam)); return 0;
    case WM_VSCROLL: e.onScroll(SB_VERT, wParam, static_cast<int16_t>(LOWORD(lParam))); return 0;
    case WM_HSCROLL: e.onScroll(SB_HORZ, wParam, static_cast<int16_t>(LOWORD(lParam))); return 0;
    case WM_SETTEXT: return e.onSetText(reinterpret_cast<LPCSTR>(lParam));
    case WM_SETFONT: e.onSetFont(HFONT(static_cast<WORD>(wParam)), lParam != 0); return 0;
    case EM_GETSEL: return e.onGetSel(wParam, lParam);
    case EM_SETSEL: return e.onSetSel(wParam, lParam);
    case EM_REPLACESEL:
        if (e.insert(lParam ? reinterpret_cast<LPCSTR>(lParam) : "") && !e.destroyed) e.textChanged();
        return 0;
    case EM_LIMITTEXT: e.limit = wParam ? static_cast<size_t>(wParam) : static_cast<size_t>(-1); return 0;
    case EM_SETREADONLY: e.style = wParam ? (e.style | ES_READONLY) : (e.style & ~ES_READONLY); return TRUE;
    case EM_GETLINECOUNT: return static_cast<LRESULT>(e.lines.count());
    case EM_GETFIRSTVISIBLELINE: return static_cast<LRESULT>(e.top);
    case EM_LINEFROMCHAR: {
        size_t pos = static_cast<intptr_t>(wParam) < 0 ? e.t.caret : std::min<size_t>(wParam, e.t.text.size());
        return static_cast<LRESULT>(e.lines.lineOf(pos));
    }
    case EM_LINEINDEX: {
        size_t line = static_cast<intptr_t>(wParam) < 0 ? e.lines.lineOf(e.t.caret) : static_cast<size_t>(wParam);
        return line < e.lines.count() ? static_cast<LRESULT>(e.lines.start(line)) : -1;
    }
    case EM_LINELENGTH: return e.onLineLength(wParam);
    case EM_LINESCROLL: return e.onLineScroll(lParam);
    default: return DefWindowProc(h, message, wParam, lParam);
    }
}

}  // namespace

LRESULT multilineEditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        controls::attachState(hwnd, std::make_unique<MultiEdit>(hwnd));
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
    return controls::dispatchControl<MultiEdit>(hwnd, message, wParam, lParam,
                                                [&](MultiEdit& e) { return handle(e, message, wParam, lParam); });
}

std::string dumpMultilineEdit(HWND hwnd) {
    auto* e = dynamic_cast<MultiEdit*>(controls::findState(hwnd));
    if (!e) return {};
    char line[128];
    std::snprintf(line, sizeof line, "sel=%zu,%zu modified=%d lines=%zu top=%zu", e->t.selStart(), e->t.selEnd(),
                  e->modified ? 1 : 0, e->lines.count(), e->top);
    return line;
}

}  // namespace user
