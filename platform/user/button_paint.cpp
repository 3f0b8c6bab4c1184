// Painting of the BUTTON control in the Windows 3.1 look.
//
// Push buttons: a black frame with cut corners (two pixels thick on the default button), a grey
// face lit white from the top left and shaded from the bottom right; pressed, the face is flat
// with a shadow line at the top left and the text moves one pixel down and right. Check boxes: a
// black square, an X when checked, grey when indeterminate. Radio buttons: a ring, a dot when
// checked. Pressed check boxes and radio buttons have a thicker outline. Group boxes: a black
// frame with the text in its top line. Disabled buttons have grey text; the focus is a dotted
// rectangle around the text.
#include <algorithm>
#include <string>

#include "platform/user/dialog_internal.h"

namespace dialogs {

namespace {

constexpr int kBoxSize = 13;  // check box square and radio circle
constexpr int kTextGap = 5;   // between the box and the text

void fill(HDC dc, const RECT& r, int color) {
    if (r.right > r.left && r.bottom > r.top) FillRect(dc, &r, HBRUSH(color + 1));
}
void hline(HDC dc, int x0, int x1, int y, int color) { fill(dc, RECT{x0, y, x1, y + 1}, color); }
void vline(HDC dc, int x, int y0, int y1, int color) { fill(dc, RECT{x, y0, x + 1, y1}, color); }

// Draws the pixels marked 'X' of a picture given as rows of text.
void drawPattern(HDC dc, int x, int y, const char* const* rows, int count, int color) {
    COLORREF c = GetSysColor(color);
    for (int r = 0; r < count; ++r)
        for (int i = 0; rows[r][i]; ++i)
            if (rows[r][i] == 'X') SetPixel(dc, x + i, y + r, c);
}

struct Look {
    std::string text;
    bool enabled = true;
    bool pushed = false;
    bool focus = false;
    WORD check = 0;
    DWORD style = 0;
    RECT client{};
};

Look lookOf(HWND b, WORD state) {
    Look l;
    l.text = windowText(b);
    l.enabled = IsWindowEnabled(b) != FALSE;
    l.pushed = (state & kButtonPushed) != 0;
    l.focus = (state & kButtonFocus) != 0;
    l.check = state & kButtonCheckMask;
    l.style = static_cast<DWORD>(GetWindowLong(b, GWL_STYLE));
    GetClientRect(b, &l.client);
    return l;
}

// The text (access letter underlined) placed in `r` by the DT_ alignment, centred vertically and
// cut at the sides of `r`; returns the part of `r` the text takes.
RECT drawLabel(HDC dc, const std::string& text, const RECT& r, UINT align, COLORREF color) {
    UINT format = align | DT_SINGLELINE;
    RECT extent{0, 0, 0, 0};
    DrawText(dc, text.c_str(), -1, &extent, format | DT_CALCRECT);
    int w = extent.right - extent.left, h = extent.bottom - extent.top;
    int x = r.left;
    if (align & DT_CENTER) x = r.left + (r.right - r.left - w) / 2;
    else if (align & DT_RIGHT) x = r.right - w;
    int y = r.top + (r.bottom - r.top - h) / 2;
    RECT line{r.left, y, r.right, y + h};
    RECT at{std::max<int>(x, r.left), y, std::min<int>(x + w, r.right), y + h};
    if (text.empty()) return at;
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, color);
    DrawText(dc, text.c_str(), -1, &line, format);
    return at;
}

void drawFocus(HDC dc, RECT around, const RECT& limit) {
    InflateRect(&around, 2, 1);
    IntersectRect(&around, &around, &limit);
    if (!IsRectEmpty(&around)) DrawFocusRect(dc, &around);
}

COLORREF textColor(HDC dc, const Look& l) { return l.enabled ? GetTextColor(dc) : GetSysColor(COLOR_GRAYTEXT); }

void paintPushButton(HWND b, HDC dc, const Look& l) {
    const RECT& r = l.client;
    FillRect(dc, &r, controlBrush(b, dc, CTLCOLOR_BTN));
    int w = r.right, h = r.bottom;
    if (w < 6 || h < 6) return;
    // The black frame; its corner pixels keep the background (the rounded look).
    hline(dc, 1, w - 1, 0, COLOR_WINDOWFRAME);
    hline(dc, 1, w - 1, h - 1, COLOR_WINDOWFRAME);
    vline(dc, 0, 1, h - 1, COLOR_WINDOWFRAME);
    vline(dc, w - 1, 1, h - 1, COLOR_WINDOWFRAME);
    int b0 = 1;
    if (buttonKind(l.style) == BS_DEFPUSHBUTTON) {
        RECT inner{1, 1, w - 1, h - 1};
        FrameRect(dc, &inner, HBRUSH(COLOR_WINDOWFRAME + 1));
        b0 = 2;
    }
    RECT face{b0, b0, w - b0, h - b0};
    fill(dc, face, COLOR_BTNFACE);
    int shift = 0;
    if (l.pushed) {
        hline(dc, face.left, face.right, face.top, COLOR_BTNSHADOW);
        vline(dc, face.left, face.top, face.bottom, COLOR_BTNSHADOW);
        shift = 1;
    } else {
        for (int i = 0; i < 2; ++i) {
            hline(dc, face.left, face.right - i, face.top + i, COLOR_BTNHIGHLIGHT);
            vline(dc, face.left + i, face.top, face.bottom - i, COLOR_BTNHIGHLIGHT);
            hline(dc, face.left + i, face.right, face.bottom - 1 - i, COLOR_BTNSHADOW);
            vline(dc, face.right - 1 - i, face.top + i, face.bottom, COLOR_BTNSHADOW);
        }
    }
    RECT textArea{face.left + 2 + shift, face.top + 1 + shift, face.right - 2 + shift, face.bottom - 1 + shift};
    COLORREF color = GetSysColor(l.enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT);
    RECT text = drawLabel(dc, l.text, textArea, DT_CENTER, color);
    if (l.focus) drawFocus(dc, text, RECT{face.left + 2, face.top + 2, face.right - 2, face.bottom - 2});
}

void paintCheckBox(HDC dc, int x, int y, const Look& l, bool threeState) {
    RECT box{x, y, x + kBoxSize, y + kBoxSize};
    fill(dc, box, COLOR_WINDOW);
    FrameRect(dc, &box, HBRUSH(COLOR_WINDOWFRAME + 1));
    if (l.pushed) {
        RECT inner = box;
        InflateRect(&inner, -1, -1);
        FrameRect(dc, &inner, HBRUSH(COLOR_WINDOWFRAME + 1));
    }
    WORD check = threeState ? l.check : (l.check ? 1 : 0);
    if (check == BST_INDETERMINATE) {
        RECT inner = box;
        InflateRect(&inner, -2, -2);
        fill(dc, inner, COLOR_BTNFACE);
    }
    if (check) {
        int color = check == BST_INDETERMINATE ? COLOR_BTNSHADOW : COLOR_WINDOWTEXT;
        COLORREF c = GetSysColor(color);
        for (int i = 2; i < kBoxSize - 2; ++i) {
            SetPixel(dc, x + i, y + i, c);
            SetPixel(dc, x + kBoxSize - 1 - i, y + i, c);
        }
    }
}

void paintRadio(HDC dc, int x, int y, const Look& l) {
    static const char* const ring[] = {
        "....XXXXX....", "..XX.....XX..", ".X.........X.", ".X.........X.", "X...........X",
        "X...........X", "X...........X", "X...........X", "X...........X", ".X.........X.",
        ".X.........X.", "..XX.....XX..", "....XXXXX....",
    };
    static const char* const disc[] = {
        "....XXXXX....", "..XXXXXXXXX..", ".XXXXXXXXXXX.", ".XXXXXXXXXXX.", "XXXXXXXXXXXXX",
        "XXXXXXXXXXXXX", "XXXXXXXXXXXXX", "XXXXXXXXXXXXX", "XXXXXXXXXXXXX", ".XXXXXXXXXXX.",
        ".XXXXXXXXXXX.", "..XXXXXXXXX..", "....XXXXX....",
    };
    static const char* const thick[] = {
        ".............", "....XXXXX....", "..XX.....XX..", "..X.......X..", ".X.........X.",
        ".X.........X.", ".X.........X.", ".X.........X.", ".X.........X.", "..X.......X..",
        "..XX.....XX..", "....XXXXX....", ".............",
    };
    static const char* const dot[] = {".XXX.", "XXXXX", "XXXXX", "XXXXX", ".XXX."};
    drawPattern(dc, x, y, disc, kBoxSize, COLOR_WINDOW);
    drawPattern(dc, x, y, ring, kBoxSize, COLOR_WINDOWFRAME);
    if (l.pushed) drawPattern(dc, x, y, thick, kBoxSize, COLOR_WINDOWFRAME);
    if (l.check) drawPattern(dc, x + 4, y + 4, dot, 5, COLOR_WINDOWTEXT);
}

// Check boxes and radio buttons: the box at the left (BS_LEFTTEXT: at the right), the text beside.
void paintCheckable(HWND b, HDC dc, const Look& l) {
    const RECT& r = l.client;
    FillRect(dc, &r, controlBrush(b, dc, CTLCOLOR_BTN));
    DWORD kind = buttonKind(l.style);
    bool leftText = (l.style & BS_LEFTTEXT) != 0;
    int boxX = leftText ? r.right - kBoxSize : 0;
    int boxY = (r.bottom - kBoxSize) / 2;
    if (kind == BS_RADIOBUTTON || kind == BS_AUTORADIOBUTTON) paintRadio(dc, boxX, boxY, l);
    else paintCheckBox(dc, boxX, boxY, l, kind == BS_3STATE || kind == BS_AUTO3STATE);
    RECT textArea = leftText ? RECT{0, 0, boxX - kTextGap, r.bottom} : RECT{kBoxSize + kTextGap, 0, r.right, r.bottom};
    RECT text = drawLabel(dc, l.text, textArea, leftText ? DT_RIGHT : DT_LEFT, textColor(dc, l));
    if (l.focus && !l.text.empty()) drawFocus(dc, text, r);
}

// The group box paints its frame and text only; what lies inside belongs to the dialog.
void paintGroupBox(HWND b, HDC dc, const Look& l) {
    const RECT& r = l.client;
    HBRUSH brush = controlBrush(b, dc, CTLCOLOR_BTN);
    TEXTMETRIC tm;
    GetTextMetrics(dc, &tm);
    RECT frame{0, tm.tmHeight / 2, r.right, r.bottom};
    FrameRect(dc, &frame, HBRUSH(COLOR_WINDOWFRAME + 1));
    if (l.text.empty()) return;
    RECT extent{0, 0, 0, 0};
    DrawText(dc, l.text.c_str(), -1, &extent, DT_SINGLELINE | DT_CALCRECT);
    int x = tm.tmAveCharWidth;
    RECT behind{x - 2, 0, std::min<int>(r.right - 1, x + extent.right + 2), tm.tmHeight};
    FillRect(dc, &behind, brush);
    drawLabel(dc, l.text, RECT{x, 0, x + extent.right, tm.tmHeight}, DT_LEFT, textColor(dc, l));
}

}  // namespace

void paintButton(HWND b, HDC dc, WORD state) {
    Look l = lookOf(b, state);
    switch (buttonKind(l.style)) {
    case BS_PUSHBUTTON:
    case BS_DEFPUSHBUTTON: paintPushButton(b, dc, l); break;
    case BS_GROUPBOX: paintGroupBox(b, dc, l); break;
    default: paintCheckable(b, dc, l); break;
    }
}

}  // namespace dialogs
