// The EDIT control: a single-line edit field (a multi-line one is edit_multiline.cpp's).
//
// What it does: typing (WM_CHAR) with ES_UPPERCASE / ES_LOWERCASE, the text limit (EM_LIMITTEXT,
// 30000 at first; typing beyond it beeps and sends EN_MAXTEXT), ES_AUTOHSCROLL (the text scrolls
// by characters to keep the caret in view; without it the text may not grow beyond the field's
// width), ES_PASSWORD (shown as '*', never copied), ES_READONLY, ES_NOHIDESEL; Backspace,
// Delete, Left/Right/Home/End with Shift extending the selection and Ctrl moving by words; the
// mouse (click, Shift+click, drag with capture, double click on a word); Cut/Copy/Paste through
// the display's clipboard with Ctrl+X/C/V, Shift+Del, Ctrl+Ins and Shift+Ins and WM_CUT, WM_COPY,
// WM_PASTE, WM_CLEAR; undo of the last change (Ctrl+Z, WM_UNDO, EM_UNDO); EN_SETFOCUS,
// EN_KILLFOCUS, EN_UPDATE, EN_CHANGE, EN_MAXTEXT.
// What it does not: centred or right-aligned text.
//
// Every text that enters the field (typed, pasted, EM_REPLACESEL, WM_SETTEXT) takes the case of
// its style. A text change sends EN_UPDATE, repaints, then sends EN_CHANGE; WM_SETTEXT also
// sends both and clears the modified flag.
#include "platform/user/edit.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/display/display.h"
#include "platform/user/edit_common.h"
#include "platform/user/edit_multiline.h"
#include "platform/user/edit_text.h"
#include "platform/user/editlist_host.h"
#include "platform/user/hooks.h"
#include "platform/user/internal.h"
#include "platform/win16/dialog.h"

namespace user {

namespace {

using controls::notifyParent;

constexpr size_t kDefaultLimit = 30000;
constexpr size_t kLargestLimit = 65535;
constexpr int kMargin = 2;  // pixels between the client edge and the text, left and right
constexpr LRESULT kDialogCode = DLGC_WANTARROWS | DLGC_HASSETSEL | DLGC_WANTCHARS;

// Where an insertion comes from: the user's own typing or pasting beeps when it is cut.
enum class Source { User, Program };
// What a client x stands for: the nearest boundary between characters, or the character under it.
enum class Hit { Boundary, Character };

struct Edit : edit::EditCommon {
    using EditCommon::EditCommon;

    size_t limit = kDefaultLimit;
    size_t first = 0;  // the first character shown

    bool password() const { return (style & ES_PASSWORD) != 0; }
    std::string shown() const { return password() ? std::string(t.text.size(), '*') : t.text; }

    // --- layout
    std::vector<int> prefixWidths(const std::string& s) const;
    int clientWidth() const;
    int usableWidth() const { return std::max(1, clientWidth() - 2 * kMargin); }
    int textTop() const;
    bool fits(const std::string& text) const;
    size_t indexAt(int x, Hit hit) const;
    void keepCaretVisible();
    void placeCaret() override;
    void repaint() override;

    // --- changes
    bool insert(std::string text, Source source);
    void textChanged();
    void selectionChanged();
    void copy() override;
    void paste() override;
    void clear() override;
    void cut() override;
    void undo() override;

    // --- messages
    LRESULT onCreate(const CREATESTRUCT* cs);
    void onPaint();
    void onChar(BYTE ch);
    void onKeyDown(int vk);
    void onButtonDown(POINT p, bool extend);
    void onDoubleClick(POINT p);
    void onMouseMove(POINT p);
    LRESULT onSetText(LPCSTR text);
    LRESULT onSetSel(WPARAM noScroll, LPARAM range);
    LRESULT onReplaceSel(LPCSTR text);
    void onSetFont(HFONT newFont, bool redraw);
    void setLimit(WPARAM characters) {
        limit = characters ? std::min<size_t>(characters, kLargestLimit) : kLargestLimit;
    }
};

// ---------------------------------------------------------------------------------------------
// Layout

std::vector<int> Edit::prefixWidths(const std::string& s) const {
    std::vector<int> w(s.size() + 1, 0);
    HDC ic = CreateIC("DISPLAY", nullptr, nullptr, nullptr);
    if (font) SelectObject(ic, font);
    int charWidth[256];
    std::fill(std::begin(charWidth), std::end(charWidth), -1);
    for (size_t i = 0; i < s.size(); ++i) {
        auto c = static_cast<unsigned char>(s[i]);
        if (charWidth[c] < 0) charWidth[c] = LOWORD(GetTextExtent(ic, &s[i], 1));
        w[i + 1] = w[i] + charWidth[c];
    }
    DeleteDC(ic);
    return w;
}

int Edit::clientWidth() const {
    RECT r;
    GetClientRect(hwnd, &r);
    return r.right - r.left;
}

int Edit::textTop() const {
    RECT r;
    GetClientRect(hwnd, &r);
    return std::max(0, (r.bottom - r.top - fontHeight) / 2);
}

bool Edit::fits(const std::string& text) const {
    std::string s = password() ? std::string(text.size(), '*') : text;
    return prefixWidths(s).back() < usableWidth();
}

size_t Edit::indexAt(int x, Hit hit) const {
    std::vector<int> w = prefixWidths(shown());
    int tx = x - kMargin + w[std::min(first, t.text.size())];
    size_t n = t.text.size();
    for (size_t i = 0; i < n; ++i) {
        int split = hit == Hit::Boundary ? w[i] + (w[i + 1] - w[i]) / 2 : w[i + 1];
        if (tx < split) return i;
    }
    return n;
}

void Edit::keepCaretVisible() {
    size_t n = t.text.size();
    if (!(style & ES_AUTOHSCROLL)) {
        first = 0;
        return;
    }
    std::vector<int> w = prefixWidths(shown());
    int usable = usableWidth();
    first = std::min(first, n);
    size_t caret = t.caret;
    if (caret < first) {
        first = caret;
        while (first > 0 && w[caret] - w[first - 1] <= usable / 4) --first;
    } else if (w[caret] - w[first] >= usable) {
        while (first < caret && w[caret] - w[first] > usable * 3 / 4) ++first;
    }
    if (w[n] < usable) first = 0;  // all of it fits
}

void Edit::placeCaret() {
    if (!focused) return;
    std::vector<int> w = prefixWidths(shown());
    int x = kMargin + w[t.caret] - w[std::min(first, t.text.size())];
    SetCaretPos(std::clamp(x, 0, std::max(0, clientWidth() - 1)), textTop());
}

void Edit::repaint() {
    keepCaretVisible();
    InvalidateRect(hwnd, nullptr, FALSE);
    UpdateWindow(hwnd);
    placeCaret();
}

// ---------------------------------------------------------------------------------------------
// Changes

// Puts `text` in place of the selection, cut where the limit or (without ES_AUTOHSCROLL) the
// field's width ends; a cut sends EN_MAXTEXT (and beeps for the user). Returns whether the text
// changed.
bool Edit::insert(std::string text, Source source) {
    edit::applyCase(text, style);
    size_t kept = t.text.size() - (t.selEnd() - t.selStart());
    bool cut = false;
    if (kept + text.size() > limit) {
        text.resize(limit > kept ? limit - kept : 0);
        cut = true;
    }
    if (!(style & ES_AUTOHSCROLL)) {
        auto candidate = [&](size_t count) {
            edit::EditText c = t;
            c.replaceSelection(std::string_view(text).substr(0, count));
            return c.text;
        };
        if (!fits(candidate(text.size()))) {
            size_t count = text.size();
            while (count > 0 && !fits(candidate(count))) --count;
            text.resize(count);
            cut = true;
        }
    }
    bool changed = !text.empty() || t.hasSelection();
    if (changed) t.replaceSelection(text);
    if (cut) {
        if (source == Source::User) MessageBeep(0);
        HWND h = hwnd;
        notifyParent(h, EN_MAXTEXT);
        if (destroyed) return false;
    }
    return changed;
}

// After the text changed: EN_UPDATE before it shows, EN_CHANGE after.
void Edit::textChanged() {
    modified = true;
    notifyParent(hwnd, EN_UPDATE);
    if (destroyed) return;
    repaint();
    notifyParent(hwnd, EN_CHANGE);
}

void Edit::selectionChanged() { repaint(); }

void Edit::copy() {
    if (!t.hasSelection() || password()) return;
    if (Display* d = currentDisplay()) d->setClipboardText(t.selection());
}

void Edit::paste() {
    if (readOnly()) return;
    Display* d = currentDisplay();
    if (!d) return;
    if (insert(edit::firstLine(d->clipboardText()), Source::User) && !destroyed) textChanged();
}

void Edit::clear() {
    if (readOnly() || !t.hasSelection()) return;
    t.replaceSelection({});
    textChanged();
}

void Edit::cut() {
    if (readOnly() || password()) return;
    copy();
    clear();
}

void Edit::undo() {
    if (!readOnly() && t.undo()) textChanged();
}

// ---------------------------------------------------------------------------------------------
// Messages

LRESULT Edit::onCreate(const CREATESTRUCT* cs) {
    style = static_cast<DWORD>(cs->style);
    t.text = cs->lpszName ? cs->lpszName : "";
    edit::applyCase(t.text, style);
    fontHeight = controls::fontMetrics(font).tmHeight;
    return 0;
}

void Edit::onPaint() {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    RECT client;
    GetClientRect(hwnd, &client);
    HBRUSH back = controls::controlColors(hwnd, dc, CTLCOLOR_EDIT);
    if (destroyed) {
        EndPaint(hwnd, &ps);
        return;
    }
    COLORREF textColor = IsWindowEnabled(hwnd) ? GetTextColor(dc) : GetSysColor(COLOR_GRAYTEXT);
    FillRect(dc, &client, back);
    if (font) SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);

    std::string s = shown();
    std::vector<int> w = prefixWidths(s);
    size_t n = s.size(), from = std::min(first, n);
    int x0 = kMargin - w[from], y = textTop();
    bool showSelection = t.hasSelection() && (focused || (style & ES_NOHIDESEL));
    size_t selFrom = showSelection ? std::max(t.selStart(), from) : n;
    size_t selTo = showSelection ? std::max(t.selEnd(), from) : n;
    auto run = [&](size_t a, size_t b, COLORREF color) {
        if (b <= a) return;
        SetTextColor(dc, color);
        TextOut(dc, x0 + w[a], y, s.data() + a, static_cast<int>(b - a));
    };
    run(from, selFrom, textColor);
    if (selTo > selFrom) {
        RECT band{x0 + w[selFrom], y, x0 + w[selTo], y + fontHeight};
        FillRect(dc, &band, HBRUSH(COLOR_HIGHLIGHT + 1));
        run(selFrom, selTo, GetSysColor(COLOR_HIGHLIGHTTEXT));
    }
    run(selTo, n, textColor);
    EndPaint(hwnd, &ps);
}

void Edit::onChar(BYTE ch) {
    switch (ch) {
    case 3: copy(); return;    // Ctrl+C
    case 22: paste(); return;  // Ctrl+V
    case 24: cut(); return;    // Ctrl+X
    case 26: undo(); return;   // Ctrl+Z
    case 8:                    // Backspace
        if (!readOnly() && t.deleteBackward()) textChanged();
        return;
    default: break;
    }
    if (ch < 0x20 || ch == 0x7F) return;  // Tab, Enter, Escape and other controls are the dialog's
    if (readOnly()) {
        MessageBeep(0);
        return;
    }
    if (insert(std::string(1, static_cast<char>(ch)), Source::User) && !destroyed) textChanged();
}

void Edit::onKeyDown(int vk) {
    bool shift = GetKeyState(VK_SHIFT) < 0, ctrl = GetKeyState(VK_CONTROL) < 0;
    const std::string& s = t.text;
    switch (vk) {
    case VK_LEFT: {
        size_t to = ctrl                           ? edit::previousWordStart(s, t.caret)
                    : (!shift && t.hasSelection()) ? t.selStart()
                                                   : (t.caret > 0 ? t.caret - 1 : 0);
        t.moveCaret(to, shift);
        selectionChanged();
        return;
    }
    case VK_RIGHT: {
        size_t to = ctrl                           ? edit::nextWordStart(s, t.caret)
                    : (!shift && t.hasSelection()) ? t.selEnd()
                                                   : std::min(t.caret + 1, s.size());
        t.moveCaret(to, shift);
        selectionChanged();
        return;
    }
    case VK_HOME:
        t.moveCaret(0, shift);
        selectionChanged();
        return;
    case VK_END:
        t.moveCaret(s.size(), shift);
        selectionChanged();
        return;
    case VK_DELETE:
        if (shift) cut();
        else if (!readOnly() && t.deleteForward()) textChanged();
        return;
    case VK_INSERT:
        if (ctrl) copy();
        else if (shift) paste();
        return;
    default: return;
    }
}

void Edit::onButtonDown(POINT p, bool extend) {
    if (!focused) {
        SetFocus(hwnd);
        if (destroyed) return;
    }
    t.moveCaret(indexAt(p.x, Hit::Boundary), extend);
    tracking = true;
    SetCapture(hwnd);
    selectionChanged();
}

void Edit::onDoubleClick(POINT p) {
    auto [a, b] = edit::wordAt(t.text, indexAt(p.x, Hit::Character));
    t.anchor = a;
    t.caret = b;
    selectionChanged();
}

void Edit::onMouseMove(POINT p) {
    if (!tracking) return;
    // Beyond the edges the text scrolls a little per move, not all at once.
    int x = std::clamp(p.x, -kMargin * 4, clientWidth() + kMargin * 4);
    size_t to = indexAt(x, Hit::Boundary);
    if (to == t.caret) return;
    t.moveCaret(to, true);
    selectionChanged();
}

LRESULT Edit::onSetText(LPCSTR text) {
    std::string s = text ? text : "";
    edit::applyCase(s, style);
    t.reset(std::move(s));
    first = 0;
    notifyParent(hwnd, EN_UPDATE);
    if (destroyed) return TRUE;
    repaint();
    notifyParent(hwnd, EN_CHANGE);
    if (!destroyed) modified = false;
    return TRUE;
}

LRESULT Edit::onSetSel(WPARAM noScroll, LPARAM range) {
    t.select(controls::indexParam(LOWORD(range)), controls::indexParam(HIWORD(range)));
    if (noScroll) {
        InvalidateRect(hwnd, nullptr, FALSE);
        UpdateWindow(hwnd);
        placeCaret();
    } else {
        selectionChanged();
    }
    return TRUE;
}

LRESULT Edit::onReplaceSel(LPCSTR text) {
    if (insert(text ? text : "", Source::Program) && !destroyed) textChanged();
    return 0;
}

void Edit::onSetFont(HFONT newFont, bool redraw) {
    font = newFont;
    fontHeight = controls::fontMetrics(font).tmHeight;
    if (focused) {
        CreateCaret(hwnd, HBITMAP(), 0, fontHeight);
        ShowCaret(hwnd);
    }
    keepCaretVisible();
    placeCaret();
    if (redraw) InvalidateRect(hwnd, nullptr, TRUE);
}

LRESULT handle(Edit& e, UINT message, WPARAM wParam, LPARAM lParam) {
    HWND h = e.hwnd;
    if (LRESULT result; e.handleCommon(message, wParam, lParam, result)) return result;
    switch (message) {
    case WM_CREATE: return e.onCreate(reinterpret_cast<const CREATESTRUCT*>(lParam));
    case WM_PAINT: e.onPaint(); return 0;
    case WM_SIZE: e.repaint(); return 0;
    case WM_GETDLGCODE: return kDialogCode;
    case WM_CHAR: e.onChar(static_cast<BYTE>(wParam)); return 0;
    case WM_KEYDOWN: e.onKeyDown(static_cast<int>(wParam)); return 0;
    case WM_LBUTTONDOWN: e.onButtonDown(MAKEPOINT(lParam), (wParam & MK_SHIFT) != 0); return 0;
    case WM_LBUTTONDBLCLK: e.onDoubleClick(MAKEPOINT(lParam)); return 0;
    case WM_MOUSEMOVE: e.onMouseMove(MAKEPOINT(lParam)); return 0;
    case WM_SETTEXT: return e.onSetText(reinterpret_cast<LPCSTR>(lParam));
    case WM_SETFONT: e.onSetFont(HFONT(static_cast<WORD>(wParam)), lParam != 0); return 0;
    case EM_GETSEL: return MAKELONG(static_cast<WORD>(e.t.selStart()), static_cast<WORD>(e.t.selEnd()));
    case EM_SETSEL: return e.onSetSel(wParam, lParam);
    case EM_REPLACESEL: return e.onReplaceSel(reinterpret_cast<LPCSTR>(lParam));
    case EM_LIMITTEXT: e.setLimit(wParam); return 0;
    default: return DefWindowProc(h, message, wParam, lParam);
    }
}

// Whether the field has many lines: the style it is created with decides it for its life.
bool multiline(HWND hwnd, UINT message, LPARAM lParam) {
    DWORD style = message == WM_NCCREATE ? static_cast<DWORD>(reinterpret_cast<const CREATESTRUCT*>(lParam)->style)
                                         : static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE));
    return (style & ES_MULTILINE) != 0;
}

LRESULT editProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (multiline(hwnd, message, lParam)) return multilineEditProc(hwnd, message, wParam, lParam);
    if (message == WM_NCCREATE) {
        controls::attachState(hwnd, std::make_unique<Edit>(hwnd));
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
    return controls::dispatchControl<Edit>(hwnd, message, wParam, lParam,
                                           [&](Edit& e) { return handle(e, message, wParam, lParam); });
}

// "dump windows": the selection and the modified flag (the text is the window's text).
std::string dumpEdit(HWND hwnd) {
    if (GetWindowLong(hwnd, GWL_STYLE) & ES_MULTILINE) return dumpMultilineEdit(hwnd);
    auto* e = static_cast<Edit*>(controls::findState(hwnd));
    if (!e) return {};
    char line[64];
    std::snprintf(line, sizeof line, "sel=%zu,%zu modified=%d", e->t.selStart(), e->t.selEnd(), e->modified ? 1 : 0);
    return line;
}

}  // namespace

void registerEditClass() {
    WNDCLASS wc;
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = editProc;
    wc.hCursor = LoadCursor(HINSTANCE(), IDC_IBEAM);
    wc.lpszClassName = "EDIT";
    registerClassInternal(wc);
    registerDumpHook("EDIT", dumpEdit);
}

}  // namespace user
