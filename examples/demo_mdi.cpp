// The demo's MDI frame. The frame lays out its own client area, as ZAN's frame does: the MDI
// client above a one-line strip that explains the menu item under the pointer (WM_MENUSELECT).
// Documents paint a few lines in their colour; the View popup's Colour items carry a check mark
// for the active document's colour (set on WM_MDIACTIVATE), and a right click in a document
// opens the Colour popup at the pointer (TrackPopupMenu).
#include "examples/demo_mdi.h"

#include <cstdio>
#include <iterator>
#include <string>

namespace {

// Builds an MDI frame from a menu and accelerator table held in code, and routes its commands
// through frameProc and onCommand to the MDI client and the documents. The handles and the status
// text live in the single g_demo, which createMdiDemo fills step by step while the window
// procedures may already be reading it. A document's colour is an index in its extra word:
// WM_CREATE stores it, setColour changes it, paintDocument draws with it and checkColour mirrors
// it in the menu. Messages that the frame and the documents do not handle must reach DefFrameProc
// and DefMDIChildProc, which supply the MDI behaviour.
enum Command : UINT {
    kNew = 100,
    kClose,
    kExit,
    kStatusLine = 110,
    kZoom,
    kBlack = 120,
    kRed,
    kBlue,
    kCascade = 130,
    kTile,
    kTileHorizontally,
    kArrange,
    kAbout = 140,
};

// A flat list in which a popup's items follow it directly and MF_END marks the last item of each
// level. "&Colour" carries both flags: it is the last item of View and opens a level of its own.
// Other code finds the popups by position (File 0, View 1, Window 2, and Colour 3 within View), so
// moving an entry means changing those numbers too.
const MENUITEMTEMPLATE kMenu[] = {
    {MF_POPUP, 0, "&File"},
    {0, kNew, "&New document\tCtrl+N"},
    {0, kClose, "&Close document\tCtrl+F4"},
    {MF_SEPARATOR, 0, nullptr},
    {MF_END, kExit, "E&xit"},
    {MF_POPUP, 0, "&View"},
    {MF_CHECKED, kStatusLine, "&Status line"},
    {MF_GRAYED, kZoom, "&Zoom"},
    {MF_SEPARATOR, 0, nullptr},
    {MF_POPUP | MF_END, 0, "&Colour"},
    {0, kBlack, "&Black"},
    {0, kRed, "&Red"},
    {MF_END, kBlue, "B&lue"},
    {MF_POPUP, 0, "&Window"},
    {0, kCascade, "&Cascade\tShift+F5"},
    {0, kTile, "&Tile\tShift+F4"},
    {0, kTileHorizontally, "Tile &horizontally"},
    {MF_END, kArrange, "&Arrange icons"},
    {MF_POPUP | MF_END, 0, "\b&Help"},
    {MF_END, kAbout, "&About the demo..."},
};

// Ctrl+F4 is missing here although the menu names it, because TranslateMDISysAccel handles that
// key.
const ACCEL kKeys[] = {
    {FVIRTKEY | FCONTROL, 'N', kNew},
    {FVIRTKEY | FSHIFT, VK_F5, kCascade},
    {FVIRTKEY | FSHIFT, VK_F4, kTile},
};

// Indexed by a document's colour word, in the same order as kBlack, kRed and kBlue.
const COLORREF kColours[] = {RGB(0, 0, 0), RGB(192, 0, 0), RGB(0, 0, 192)};

struct Demo {
    HINSTANCE module;
    HWND frame;
    HWND client;
    HMENU menu;
    HMENU viewPopup;
    HMENU colourPopup;
    HACCEL keys;
    // Counts the documents ever opened and is not lowered on closing, so titles do not repeat.
    int documents = 0;
    // Must agree with the MF_CHECKED that the Status line item starts with.
    bool statusLine = true;
    std::string info;
};

Demo g_demo;

constexpr int kInfoHeight = 20;

// ----- the menu-information line

std::string infoFor(WPARAM item, UINT flags) {
    // These flags announce that the menu has closed, so the line is cleared.
    if (flags == 0xFFFF) return "";
    // Tested before MF_POPUP, since the system menu can be reported with both flags set.
    if (flags & MF_SYSMENU) return "System menu: move, size, minimise, maximise or close";
    if (flags & MF_POPUP) {
        // For a popup `item` holds the menu's handle and not a command id, hence the comparison
        // with handles.
        HMENU popup(static_cast<WORD>(item));
        if (popup == GetSubMenu(g_demo.menu, 0)) return "Documents and the end of the demo";
        if (popup == g_demo.viewPopup) return "What the frame shows";
        if (popup == g_demo.colourPopup) return "The colour of the active document's text";
        if (popup == GetSubMenu(g_demo.menu, 2)) return "Arrange the documents, or pick one";
        // Help is the one popup left after the four comparisons.
        return "About this demo";
    }
    switch (item) {
    case kNew: return "Open another document";
    case kClose: return "Close the active document";
    case kExit: return "End the demo";
    case kStatusLine: return "Show or hide this line";
    case kZoom: return "Not available: grayed items cannot be chosen";
    case kBlack:
    case kRed:
    case kBlue: return "Paint the active document's text in this colour";
    case kCascade: return "Overlap the documents, each a caption lower";
    case kTile: return "Documents side by side";
    case kTileHorizontally: return "Documents one above the other";
    case kArrange: return "Line the icons up at the bottom";
    case kAbout: return "Who made this";
    // Ids from 4096 upwards are the document entries in the Window menu; createMdiDemo sets that
    // start as idFirstChild.
    default: return item >= 4096 ? "Activate this document" : "";
    }
}

// Draws the strip at once through a DC of its own, outside WM_PAINT, so a new text shows while a
// menu is still open. The fill covers the whole strip and so removes the previous text.
void paintInfo(HWND frame) {
    if (!g_demo.statusLine) return;
    RECT r;
    GetClientRect(frame, &r);
    HDC dc = GetDC(frame);
    RECT strip{0, r.bottom - kInfoHeight, r.right, r.bottom};
    FillRect(dc, &strip, HBRUSH(COLOR_BTNFACE + 1));
    RECT line{0, strip.top, r.right, strip.top + 1};
    FillRect(dc, &line, HBRUSH(COLOR_WINDOWFRAME + 1));
    SetBkMode(dc, TRANSPARENT);
    TextOut(dc, 6, strip.top + 2, g_demo.info.c_str(), -1);
    ReleaseDC(frame, dc);
}

void setInfo(HWND frame, const std::string& text) {
    // An unchanged text is not drawn again, which avoids flicker when the same item is reported
    // repeatedly.
    if (text == g_demo.info) return;
    // Kept even while the strip is hidden; paintInfo then returns without drawing.
    g_demo.info = text;
    paintInfo(frame);
}

// ----- documents

int colourOf(HWND doc) { return GetWindowWord(doc, 0); }

// Checks the item of the document's colour and unchecks the other two; a null `doc` unchecks all
// three.
void checkColour(HWND doc) {
    for (int i = 0; i < 3; ++i)
        CheckMenuItem(g_demo.colourPopup, kBlack + i,
                      MF_BYCOMMAND | ((doc && colourOf(doc) == i) ? MF_CHECKED : MF_UNCHECKED));
}

HWND newDocument(bool minimised) {
    char title[32];
    std::snprintf(title, sizeof title, "Document %d", ++g_demo.documents);
    MDICREATESTRUCT mcs;
    mcs.szClass = "DemoDocument";
    mcs.szTitle = title;
    mcs.hOwner = g_demo.module;
    mcs.x = mcs.y = mcs.cx = mcs.cy = CW_USEDEFAULT;
    mcs.style = minimised ? WS_MINIMIZE : 0;
    // The starting colour goes round with the number: document 1 gets 1 (red), document 2 gets 2
    // (blue), document 3 gets 0 (black).
    mcs.lParam = g_demo.documents % 3;
    // SendMessage returns after the document has been created, so `mcs` and `title` may live on
    // this function's stack while WM_CREATE reads them.
    return HWND(static_cast<WORD>(SendMessage(g_demo.client, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&mcs))));
}

void paintDocument(HWND doc) {
    static const char* const lines[] = {
        "Ctrl+F6 and Ctrl+Tab: the next document",
        "Ctrl+F4: close it    Alt+minus: its menu",
        "Right click: the Colour menu",
        "The Window menu lists every document.",
    };
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(doc, &ps);
    SetBkMode(dc, TRANSPARENT);
    // The remainder keeps the index inside the three-entry table whatever the word holds.
    SetTextColor(dc, kColours[colourOf(doc) % 3]);
    char title[64];
    GetWindowText(doc, title, sizeof title);
    TextOut(dc, 8, 6, title, -1);
    for (int i = 0; i < 4; ++i) TextOut(dc, 8, 30 + 18 * i, lines[i], -1);
    EndPaint(doc, &ps);
}

LRESULT documentProc(HWND doc, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE: {
        // For an MDI child lpCreateParams points to the MDICREATESTRUCT given to WM_MDICREATE, and
        // its lParam is the colour chosen in newDocument.
        auto* mcs = static_cast<const MDICREATESTRUCT*>(reinterpret_cast<CREATESTRUCT*>(lParam)->lpCreateParams);
        SetWindowWord(doc, 0, static_cast<WORD>(mcs->lParam));
        return 0;
    }
    case WM_PAINT: paintDocument(doc); return 0;
    case WM_MDIACTIVATE:
        // A nonzero wParam means this document is being activated; the one losing the activation
        // leaves the check marks alone.
        if (wParam) checkColour(doc);
        return 0;
    case WM_RBUTTONUP: {
        POINT p = MAKEPOINT(lParam);
        // The message gives client coordinates, while TrackPopupMenu expects screen coordinates.
        ClientToScreen(doc, &p);
        // The frame is the owner, so the choice arrives there as WM_COMMAND and takes the same way
        // through setColour as one from the menu bar.
        TrackPopupMenu(g_demo.colourPopup, TPM_LEFTALIGN | TPM_RIGHTBUTTON, p.x, p.y, 0, g_demo.frame, nullptr);
        return 0;
    }
    default: return DefMDIChildProc(doc, message, wParam, lParam);
    }
}

// ----- the frame

void layout(int width, int height) {
    // The client gets what the strip leaves: a height of 300 gives it 280 with the strip shown and
    // 300 without.
    int info = g_demo.statusLine ? kInfoHeight : 0;
    MoveWindow(g_demo.client, 0, 0, width, height - info, TRUE);
}

void setColour(int colour) {
    // The low word of the answer is the document's handle; the high word tells whether it is
    // maximised and is dropped here.
    HWND doc(LOWORD(SendMessage(g_demo.client, WM_MDIGETACTIVE, 0, 0)));
    if (!doc) return;
    SetWindowWord(doc, 0, static_cast<WORD>(colour));
    // Changing the colour activates nothing, so the check mark has to be moved here as well.
    checkColour(doc);
    InvalidateRect(doc, nullptr, TRUE);
}

void toggleStatusLine(HWND frame) {
    // Flipped first, because the check mark, layout and paintInfo all read the new value.
    g_demo.statusLine = !g_demo.statusLine;
    CheckMenuItem(g_demo.viewPopup, kStatusLine, MF_BYCOMMAND | (g_demo.statusLine ? MF_CHECKED : MF_UNCHECKED));
    RECT r;
    GetClientRect(frame, &r);
    layout(r.right, r.bottom);
    InvalidateRect(frame, nullptr, TRUE);
}

LRESULT onCommand(HWND frame, WPARAM id, LPARAM lParam) {
    HWND active(LOWORD(SendMessage(g_demo.client, WM_MDIGETACTIVE, 0, 0)));
    switch (id) {
    case kNew: newDocument(false); break;
    case kClose:
        if (active) SendMessage(active, WM_CLOSE, 0, 0);
        break;
    // Posted as a system command, so the close begins after this handler has returned and then
    // reaches WM_CLOSE in frameProc.
    case kExit: PostMessage(frame, WM_SYSCOMMAND, SC_CLOSE, 0); break;
    case kStatusLine: toggleStatusLine(frame); break;
    case kBlack:
    case kRed:
    // The ids are consecutive, so the difference is the colour index: kRed gives 121 - 120 = 1.
    case kBlue: setColour(static_cast<int>(id - kBlack)); break;
    case kCascade: SendMessage(g_demo.client, WM_MDICASCADE, 0, 0); break;
    case kTile: SendMessage(g_demo.client, WM_MDITILE, MDITILE_VERTICAL, 0); break;
    case kTileHorizontally: SendMessage(g_demo.client, WM_MDITILE, MDITILE_HORIZONTAL, 0); break;
    case kArrange: SendMessage(g_demo.client, WM_MDIICONARRANGE, 0, 0); break;
    case kAbout:
        MessageBox(frame, "Menus, accelerators and MDI on ZAN's platform layer.", "About the demo", MB_OK);
        break;
    // Document entries of the Window menu end up here, and DefFrameProc activates the chosen one.
    // This path returns without clearing the info line.
    default: return DefFrameProc(frame, g_demo.client, WM_COMMAND, id, lParam);
    }
    setInfo(frame, "");
    return 0;
}

LRESULT frameProc(HWND frame, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_SIZE:
        // WM_SIZE can arrive while the frame is being created, before the client exists. A
        // minimised frame has no useful area to lay out.
        if (wParam != SIZE_MINIMIZED && g_demo.client) layout(LOWORD(lParam), HIWORD(lParam));
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        // The empty BeginPaint and EndPaint pair validates the update region, without which
        // WM_PAINT would keep coming. The strip is drawn afterwards because paintInfo uses its own
        // DC, which is not clipped to that region.
        BeginPaint(frame, &ps);
        EndPaint(frame, &ps);
        paintInfo(frame);
        return 0;
    }
    case WM_MENUSELECT: setInfo(frame, infoFor(wParam, LOWORD(lParam))); return 0;
    case WM_COMMAND: return onCommand(frame, wParam, lParam);
    case WM_CLOSE: PostQuitMessage(0); return 0;  // as the demo's other windows: closing ends the demo
    default: return DefFrameProc(frame, g_demo.client, message, wParam, lParam);
    }
}

// One WNDCLASS serves both classes: the second registration changes the fields that differ and
// keeps the style, cursor and module of the first.
bool registerClasses() {
    WNDCLASS wc;
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = frameProc;
    wc.hIcon = LoadIcon(HINSTANCE(), IDI_APPLICATION);
    wc.hCursor = LoadCursor(HINSTANCE(), IDC_ARROW);
    wc.hbrBackground = HBRUSH(COLOR_BTNFACE + 1);
    wc.hInstance = g_demo.module;
    // The frame's menu comes from resource 1 of the module, so CreateWindow can be given an empty
    // menu handle.
    wc.lpszMenuName = MAKEINTRESOURCE(1);
    wc.lpszClassName = "DemoFrame";
    if (!RegisterClass(&wc)) return false;
    wc.lpfnWndProc = documentProc;
    wc.cbWndExtra = 2;  // the text colour
    wc.hIcon = LoadIcon(HINSTANCE(), IDI_ASTERISK);
    wc.hbrBackground = HBRUSH(COLOR_WINDOW + 1);
    wc.lpszMenuName = nullptr;
    wc.lpszClassName = "DemoDocument";
    return RegisterClass(&wc) != 0;
}

}  // namespace

HWND createMdiDemo() {
    // Static, so the table is still there after this function returns. The numbers 1 and 2 are
    // those used by MAKEINTRESOURCE for the menu and the accelerators.
    static const ResourceEntry resources[] = {MenuResource(1, kMenu, std::size(kMenu)),
                                              AcceleratorResource(2, kKeys, std::size(kKeys))};
    g_demo.module = RegisterModule("MDIDEMO", resources, std::size(resources));
    // The module must be registered and stored first, since registerClasses puts it into the
    // window classes.
    if (!g_demo.module || !registerClasses()) return HWND();
    HWND frame = CreateWindow("DemoFrame", "MDI demo", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 60, 40, 540, 400, HWND(),
                              HMENU(), g_demo.module, nullptr);
    if (!frame) return HWND();
    g_demo.frame = frame;
    g_demo.menu = GetMenu(frame);
    // The popups are fetched before any document is created, because activating a document already
    // sets check marks in the Colour popup.
    g_demo.viewPopup = GetSubMenu(g_demo.menu, 1);
    g_demo.colourPopup = GetSubMenu(g_demo.viewPopup, 3);
    g_demo.keys = LoadAccelerators(g_demo.module, MAKEINTRESOURCE(2));
    CLIENTCREATESTRUCT ccs;
    ccs.hWindowMenu = GetSubMenu(g_demo.menu, 2);
    // Lies above every command id of the menu, so document entries cannot collide with commands.
    ccs.idFirstChild = 4096;
    RECT r;
    GetClientRect(frame, &r);
    // Sized for a visible strip, which matches the initial statusLine. `ccs` hands over the Window
    // popup, where the client lists the documents.
    g_demo.client = CreateWindow("MDIClient", "", WS_CHILD | WS_CLIPCHILDREN | WS_VSCROLL | WS_HSCROLL, 0, 0, r.right,
                                 r.bottom - kInfoHeight, frame, HMENU(1), g_demo.module, &ccs);
    if (!g_demo.client) return HWND();
    ShowWindow(frame, SW_SHOWNORMAL);
    ShowWindow(g_demo.client, SW_SHOW);
    // The first document starts as an icon, the next two as normal windows, which the cascade
    // below then arranges.
    newDocument(true);
    newDocument(false);
    newDocument(false);
    SendMessage(g_demo.client, WM_MDICASCADE, 0, 0);
    UpdateWindow(frame);
    return frame;
}

bool translateMdiDemo(MSG* msg) {
    // Only while the frame is the active window: the demo's other windows have keys of their own.
    if (!g_demo.frame || GetActiveWindow() != g_demo.frame) return false;
    // The MDI keys are tried first; the accelerator table is consulted when they did not use the
    // message.
    return TranslateMDISysAccel(g_demo.client, msg) || TranslateAccelerator(g_demo.frame, g_demo.keys, msg);
}
