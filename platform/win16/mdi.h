// The multiple-document interface: the MDI client window, the frame and child procedures.
//
// The client class is "MDIClient" (class names compare without regard to case, so "mdiClient"
// finds it). Its children are the MDI children; a minimised child shows as its class icon in the
// bottom rows of the client, with its title in a small window owned by the child. A maximised
// child fills the client and merges into the frame: its system-menu box opens the menu bar, its
// restore box ends it, and the frame's caption reads "Frame - [Child]".
#pragma once

#include "platform/win16/types.h"

// ---------------------------------------------------------------------------------------------
// Messages to the MDI client (WM_MDIACTIVATE also reaches the children, see below)
constexpr UINT WM_MDICREATE = 0x0220;    // lParam MDICREATESTRUCT*; returns the child, 0 on failure
constexpr UINT WM_MDIDESTROY = 0x0221;   // wParam the child
constexpr UINT WM_MDIACTIVATE = 0x0222;  // wParam the child to activate
constexpr UINT WM_MDIRESTORE = 0x0223;   // wParam the child
constexpr UINT WM_MDINEXT = 0x0224;      // wParam the child (0 = the active one), lParam 0 next / non-zero previous
constexpr UINT WM_MDIMAXIMIZE = 0x0225;  // wParam the child
constexpr UINT WM_MDITILE = 0x0226;      // wParam MDITILE_ flags
constexpr UINT WM_MDICASCADE = 0x0227;   // wParam MDITILE_SKIPDISABLED or 0
constexpr UINT WM_MDIICONARRANGE = 0x0228;
constexpr UINT WM_MDIGETACTIVE = 0x0229;  // returns MAKELONG(active child, 1 when it is maximised)
constexpr UINT WM_MDISETMENU = 0x0230;    // wParam TRUE = only refresh the window list; lParam MAKELONG(frame menu,
                                          // window menu), 0 = keep; returns the old frame menu

// A child gets WM_MDIACTIVATE with wParam TRUE when it becomes active (FALSE when it stops being
// active) and lParam MAKELONG(activated child, deactivated child), as in Windows 3.x.

constexpr WPARAM MDITILE_VERTICAL = 0x0000;    // side by side, in rows
constexpr WPARAM MDITILE_HORIZONTAL = 0x0001;  // one above the other, in columns
constexpr WPARAM MDITILE_SKIPDISABLED = 0x0002;

// The creation parameter of the MDI client (CreateWindow's last argument): the popup that lists
// the children (0 = none) and the command id of the first child.
struct CLIENTCREATESTRUCT {
    HMENU hWindowMenu;
    UINT idFirstChild = 0;
};

// WM_MDICREATE's parameter. The child's CREATESTRUCT.lpCreateParams points to this record, so
// its WM_CREATE finds `lParam` here. CW_USEDEFAULT position and size place the child at the next
// cascade position.
struct MDICREATESTRUCT {
    LPCSTR szClass = nullptr;
    LPCSTR szTitle = nullptr;
    HINSTANCE hOwner;
    int x = 0;
    int y = 0;
    int cx = 0;
    int cy = 0;
    LONG style = 0;  // WS_MINIMIZE, WS_MAXIMIZE, WS_HSCROLL, WS_VSCROLL count; the frame styles are always given
    LPARAM lParam = 0;
};

// ---------------------------------------------------------------------------------------------
// Procedures

// The frame's default procedure: WM_COMMAND of a window-list entry activates that child (and
// restores it when it is an icon), system commands from a maximised child's menu go to the child,
// WM_SIZE moves the client over the frame's client area, WM_SETFOCUS passes the focus to the
// client, WM_NCACTIVATE is shown on the active child's caption too. The rest goes to
// DefWindowProc. `client` may be 0.
LRESULT DefFrameProc(HWND frame, HWND client, UINT message, WPARAM wParam, LPARAM lParam);
// An MDI child's default procedure: WM_CLOSE asks the client to destroy the child (a child that
// handles WM_CLOSE itself may refuse), system commands minimise, maximise, restore, close and
// move to the next child inside the client, WM_CHILDACTIVATE and WM_SETFOCUS activate it,
// WM_SIZE keeps the maximised child merged into the frame, WM_SETTEXT updates the window list
// and the frame's caption, WM_MENUSELECT goes on to the frame, WM_MENUCHAR passes a letter the
// child's system menu does not know to the frame's menu bar.
LRESULT DefMDIChildProc(HWND child, UINT message, WPARAM wParam, LPARAM lParam);
// The MDI keys of a key message for the client's active child: Ctrl+F4 closes it, Ctrl+F6 and
// Ctrl+Tab activate the next child, Shift+Ctrl+F6 and Shift+Ctrl+Tab the previous one, Alt+minus
// opens its system menu. Returns TRUE when the message was such a key.
BOOL TranslateMDISysAccel(HWND client, const MSG* msg);
