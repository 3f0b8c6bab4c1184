// Windows, messages, painting, input, timers, the non-client area and scroll bars.
//
// Sections: styles and constants · structures · window classes · windows · placement and
// geometry · focus, activation, capture · messages and the queue · input state · the cursor
// shown, the beep · timers · painting · carets · scroll bars · system metrics.
//
// Our window manager keeps every window in a table of 16-bit handles and draws into the one
// screen surface. Message parameters are packed as in Windows 3.x (see types.h).
#pragma once

#include "platform/win16/types.h"

using LONG_PTR = intptr_t;
using WNDENUMPROC = BOOL (*)(HWND, LPARAM);

// ---------------------------------------------------------------------------------------------
// Window styles
constexpr DWORD WS_OVERLAPPED = 0x00000000;
constexpr DWORD WS_POPUP = 0x80000000;
constexpr DWORD WS_CHILD = 0x40000000;
constexpr DWORD WS_MINIMIZE = 0x20000000;
constexpr DWORD WS_VISIBLE = 0x10000000;
constexpr DWORD WS_DISABLED = 0x08000000;
constexpr DWORD WS_CLIPSIBLINGS = 0x04000000;
constexpr DWORD WS_CLIPCHILDREN = 0x02000000;
constexpr DWORD WS_MAXIMIZE = 0x01000000;
constexpr DWORD WS_CAPTION = 0x00C00000;
constexpr DWORD WS_BORDER = 0x00800000;
constexpr DWORD WS_DLGFRAME = 0x00400000;
constexpr DWORD WS_VSCROLL = 0x00200000;
constexpr DWORD WS_HSCROLL = 0x00100000;
constexpr DWORD WS_SYSMENU = 0x00080000;
constexpr DWORD WS_THICKFRAME = 0x00040000;
constexpr DWORD WS_GROUP = 0x00020000;
constexpr DWORD WS_TABSTOP = 0x00010000;
constexpr DWORD WS_MINIMIZEBOX = 0x00020000;
constexpr DWORD WS_MAXIMIZEBOX = 0x00010000;
constexpr DWORD WS_TILED = WS_OVERLAPPED;
constexpr DWORD WS_ICONIC = WS_MINIMIZE;
constexpr DWORD WS_SIZEBOX = WS_THICKFRAME;
constexpr DWORD WS_CHILDWINDOW = WS_CHILD;
constexpr DWORD WS_OVERLAPPEDWINDOW =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
constexpr DWORD WS_TILEDWINDOW = WS_OVERLAPPEDWINDOW;
constexpr DWORD WS_POPUPWINDOW = WS_POPUP | WS_BORDER | WS_SYSMENU;

constexpr DWORD WS_EX_DLGMODALFRAME = 0x0001;
constexpr DWORD WS_EX_NOPARENTNOTIFY = 0x0004;
constexpr DWORD WS_EX_TOPMOST = 0x0008;
constexpr DWORD WS_EX_ACCEPTFILES = 0x0010;
constexpr DWORD WS_EX_TRANSPARENT = 0x0020;

// Class styles. CS_OWNDC, CS_CLASSDC, CS_PARENTDC, CS_SAVEBITS and the alignment styles are
// accepted and have no effect: every DC is a fresh screen DC.
constexpr UINT CS_VREDRAW = 0x0001;
constexpr UINT CS_HREDRAW = 0x0002;
constexpr UINT CS_DBLCLKS = 0x0008;
constexpr UINT CS_OWNDC = 0x0020;
constexpr UINT CS_CLASSDC = 0x0040;
constexpr UINT CS_PARENTDC = 0x0080;
constexpr UINT CS_NOCLOSE = 0x0200;
constexpr UINT CS_SAVEBITS = 0x0800;
constexpr UINT CS_BYTEALIGNCLIENT = 0x1000;
constexpr UINT CS_BYTEALIGNWINDOW = 0x2000;
constexpr UINT CS_GLOBALCLASS = 0x4000;

// A default position or size for CreateWindow (the 16-bit 0x8000).
constexpr int CW_USEDEFAULT = static_cast<int16_t>(0x8000);

// ---------------------------------------------------------------------------------------------
// Messages
constexpr UINT WM_NULL = 0x0000;
constexpr UINT WM_CREATE = 0x0001;
constexpr UINT WM_DESTROY = 0x0002;
constexpr UINT WM_MOVE = 0x0003;
constexpr UINT WM_SIZE = 0x0005;
constexpr UINT WM_ACTIVATE = 0x0006;
constexpr UINT WM_SETFOCUS = 0x0007;
constexpr UINT WM_KILLFOCUS = 0x0008;
constexpr UINT WM_ENABLE = 0x000A;
constexpr UINT WM_SETREDRAW = 0x000B;
constexpr UINT WM_SETTEXT = 0x000C;
constexpr UINT WM_GETTEXT = 0x000D;
constexpr UINT WM_GETTEXTLENGTH = 0x000E;
constexpr UINT WM_PAINT = 0x000F;
constexpr UINT WM_CLOSE = 0x0010;
constexpr UINT WM_QUERYENDSESSION = 0x0011;
constexpr UINT WM_QUIT = 0x0012;
constexpr UINT WM_QUERYOPEN = 0x0013;
constexpr UINT WM_ERASEBKGND = 0x0014;
constexpr UINT WM_SYSCOLORCHANGE = 0x0015;
constexpr UINT WM_ENDSESSION = 0x0016;
constexpr UINT WM_SHOWWINDOW = 0x0018;
constexpr UINT WM_CTLCOLOR = 0x0019;
constexpr UINT WM_WININICHANGE = 0x001A;
constexpr UINT WM_ACTIVATEAPP = 0x001C;
constexpr UINT WM_FONTCHANGE = 0x001D;
constexpr UINT WM_TIMECHANGE = 0x001E;
constexpr UINT WM_CANCELMODE = 0x001F;
constexpr UINT WM_SETCURSOR = 0x0020;
constexpr UINT WM_MOUSEACTIVATE = 0x0021;
constexpr UINT WM_CHILDACTIVATE = 0x0022;
constexpr UINT WM_GETMINMAXINFO = 0x0024;
constexpr UINT WM_PAINTICON = 0x0026;
constexpr UINT WM_ICONERASEBKGND = 0x0027;
constexpr UINT WM_NEXTDLGCTL = 0x0028;
constexpr UINT WM_DRAWITEM = 0x002B;
constexpr UINT WM_MEASUREITEM = 0x002C;
constexpr UINT WM_DELETEITEM = 0x002D;
constexpr UINT WM_VKEYTOITEM = 0x002E;
constexpr UINT WM_CHARTOITEM = 0x002F;
constexpr UINT WM_SETFONT = 0x0030;
constexpr UINT WM_GETFONT = 0x0031;
constexpr UINT WM_QUERYDRAGICON = 0x0037;
constexpr UINT WM_COMPAREITEM = 0x0039;
constexpr UINT WM_WINDOWPOSCHANGING = 0x0046;
constexpr UINT WM_WINDOWPOSCHANGED = 0x0047;
constexpr UINT WM_NCCREATE = 0x0081;
constexpr UINT WM_NCDESTROY = 0x0082;
constexpr UINT WM_NCCALCSIZE = 0x0083;
constexpr UINT WM_NCHITTEST = 0x0084;
constexpr UINT WM_NCPAINT = 0x0085;
constexpr UINT WM_NCACTIVATE = 0x0086;
constexpr UINT WM_GETDLGCODE = 0x0087;
constexpr UINT WM_NCMOUSEMOVE = 0x00A0;
constexpr UINT WM_NCLBUTTONDOWN = 0x00A1;
constexpr UINT WM_NCLBUTTONUP = 0x00A2;
constexpr UINT WM_NCLBUTTONDBLCLK = 0x00A3;
constexpr UINT WM_NCRBUTTONDOWN = 0x00A4;
constexpr UINT WM_NCRBUTTONUP = 0x00A5;
constexpr UINT WM_NCRBUTTONDBLCLK = 0x00A6;
constexpr UINT WM_NCMBUTTONDOWN = 0x00A7;
constexpr UINT WM_NCMBUTTONUP = 0x00A8;
constexpr UINT WM_NCMBUTTONDBLCLK = 0x00A9;
constexpr UINT WM_KEYFIRST = 0x0100;
constexpr UINT WM_KEYDOWN = 0x0100;
constexpr UINT WM_KEYUP = 0x0101;
constexpr UINT WM_CHAR = 0x0102;
constexpr UINT WM_DEADCHAR = 0x0103;
constexpr UINT WM_SYSKEYDOWN = 0x0104;
constexpr UINT WM_SYSKEYUP = 0x0105;
constexpr UINT WM_SYSCHAR = 0x0106;
constexpr UINT WM_SYSDEADCHAR = 0x0107;
constexpr UINT WM_KEYLAST = 0x0108;
constexpr UINT WM_INITDIALOG = 0x0110;
constexpr UINT WM_COMMAND = 0x0111;
constexpr UINT WM_SYSCOMMAND = 0x0112;
constexpr UINT WM_TIMER = 0x0113;
constexpr UINT WM_HSCROLL = 0x0114;
constexpr UINT WM_VSCROLL = 0x0115;
constexpr UINT WM_INITMENU = 0x0116;
constexpr UINT WM_INITMENUPOPUP = 0x0117;
constexpr UINT WM_SYSTIMER = 0x0118;
constexpr UINT WM_MENUSELECT = 0x011F;
constexpr UINT WM_MENUCHAR = 0x0120;
constexpr UINT WM_ENTERIDLE = 0x0121;
constexpr UINT WM_MOUSEFIRST = 0x0200;
constexpr UINT WM_MOUSEMOVE = 0x0200;
constexpr UINT WM_LBUTTONDOWN = 0x0201;
constexpr UINT WM_LBUTTONUP = 0x0202;
constexpr UINT WM_LBUTTONDBLCLK = 0x0203;
constexpr UINT WM_RBUTTONDOWN = 0x0204;
constexpr UINT WM_RBUTTONUP = 0x0205;
constexpr UINT WM_RBUTTONDBLCLK = 0x0206;
constexpr UINT WM_MBUTTONDOWN = 0x0207;
constexpr UINT WM_MBUTTONUP = 0x0208;
constexpr UINT WM_MBUTTONDBLCLK = 0x0209;
constexpr UINT WM_MOUSELAST = 0x0209;
constexpr UINT WM_PARENTNOTIFY = 0x0210;
constexpr UINT WM_ENTERMENULOOP = 0x0211;
constexpr UINT WM_EXITMENULOOP = 0x0212;
constexpr UINT WM_DROPFILES = 0x0233;
constexpr UINT WM_CUT = 0x0300;
constexpr UINT WM_COPY = 0x0301;
constexpr UINT WM_PASTE = 0x0302;
constexpr UINT WM_CLEAR = 0x0303;
constexpr UINT WM_UNDO = 0x0304;
constexpr UINT WM_USER = 0x0400;

// WM_ACTIVATE states; WM_MOUSEACTIVATE results.
constexpr WPARAM WA_INACTIVE = 0;
constexpr WPARAM WA_ACTIVE = 1;
constexpr WPARAM WA_CLICKACTIVE = 2;
constexpr LRESULT MA_ACTIVATE = 1;
constexpr LRESULT MA_ACTIVATEANDEAT = 2;
constexpr LRESULT MA_NOACTIVATE = 3;
constexpr LRESULT MA_NOACTIVATEANDEAT = 4;

// WM_SIZE kinds.
constexpr WPARAM SIZE_RESTORED = 0;
constexpr WPARAM SIZE_MINIMIZED = 1;
constexpr WPARAM SIZE_MAXIMIZED = 2;
constexpr WPARAM SIZE_MAXSHOW = 3;
constexpr WPARAM SIZE_MAXHIDE = 4;

// WM_SHOWWINDOW status (lParam) when the show comes from another window.
constexpr LPARAM SW_PARENTCLOSING = 1;
constexpr LPARAM SW_OTHERZOOM = 2;
constexpr LPARAM SW_PARENTOPENING = 3;
constexpr LPARAM SW_OTHERUNZOOM = 4;

// Mouse key flags (wParam of mouse messages).
constexpr WPARAM MK_LBUTTON = 0x0001;
constexpr WPARAM MK_RBUTTON = 0x0002;
constexpr WPARAM MK_SHIFT = 0x0004;
constexpr WPARAM MK_CONTROL = 0x0008;
constexpr WPARAM MK_MBUTTON = 0x0010;

// WM_NCHITTEST results.
constexpr LRESULT HTERROR = -2;
constexpr LRESULT HTTRANSPARENT = -1;
constexpr LRESULT HTNOWHERE = 0;
constexpr LRESULT HTCLIENT = 1;
constexpr LRESULT HTCAPTION = 2;
constexpr LRESULT HTSYSMENU = 3;
constexpr LRESULT HTGROWBOX = 4;
constexpr LRESULT HTSIZE = HTGROWBOX;
constexpr LRESULT HTMENU = 5;
constexpr LRESULT HTHSCROLL = 6;
constexpr LRESULT HTVSCROLL = 7;
constexpr LRESULT HTMINBUTTON = 8;
constexpr LRESULT HTREDUCE = HTMINBUTTON;
constexpr LRESULT HTMAXBUTTON = 9;
constexpr LRESULT HTZOOM = HTMAXBUTTON;
constexpr LRESULT HTLEFT = 10;
constexpr LRESULT HTRIGHT = 11;
constexpr LRESULT HTTOP = 12;
constexpr LRESULT HTTOPLEFT = 13;
constexpr LRESULT HTTOPRIGHT = 14;
constexpr LRESULT HTBOTTOM = 15;
constexpr LRESULT HTBOTTOMLEFT = 16;
constexpr LRESULT HTBOTTOMRIGHT = 17;
constexpr LRESULT HTBORDER = 18;

// WM_SYSCOMMAND commands (the low four bits of wParam are the system's own).
constexpr WPARAM SC_SIZE = 0xF000;
constexpr WPARAM SC_MOVE = 0xF010;
constexpr WPARAM SC_MINIMIZE = 0xF020;
constexpr WPARAM SC_MAXIMIZE = 0xF030;
constexpr WPARAM SC_NEXTWINDOW = 0xF040;
constexpr WPARAM SC_PREVWINDOW = 0xF050;
constexpr WPARAM SC_CLOSE = 0xF060;
constexpr WPARAM SC_VSCROLL = 0xF070;
constexpr WPARAM SC_HSCROLL = 0xF080;
constexpr WPARAM SC_MOUSEMENU = 0xF090;
constexpr WPARAM SC_KEYMENU = 0xF100;
constexpr WPARAM SC_ARRANGE = 0xF110;
constexpr WPARAM SC_RESTORE = 0xF120;
constexpr WPARAM SC_TASKLIST = 0xF130;
constexpr WPARAM SC_ICON = SC_MINIMIZE;
constexpr WPARAM SC_ZOOM = SC_MAXIMIZE;

// WM_CTLCOLOR kinds (HIWORD of lParam; LOWORD is the control).
constexpr WORD CTLCOLOR_MSGBOX = 0;
constexpr WORD CTLCOLOR_EDIT = 1;
constexpr WORD CTLCOLOR_LISTBOX = 2;
constexpr WORD CTLCOLOR_BTN = 3;
constexpr WORD CTLCOLOR_DLG = 4;
constexpr WORD CTLCOLOR_SCROLLBAR = 5;
constexpr WORD CTLCOLOR_STATIC = 6;

// ---------------------------------------------------------------------------------------------
// ShowWindow, SetWindowPos, GetWindow
constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_NORMAL = 1;
constexpr int SW_SHOWMINIMIZED = 2;
constexpr int SW_SHOWMAXIMIZED = 3;
constexpr int SW_MAXIMIZE = 3;
constexpr int SW_SHOWNOACTIVATE = 4;
constexpr int SW_SHOW = 5;
constexpr int SW_MINIMIZE = 6;
constexpr int SW_SHOWMINNOACTIVE = 7;
constexpr int SW_SHOWNA = 8;
constexpr int SW_RESTORE = 9;

constexpr UINT SWP_NOSIZE = 0x0001;
constexpr UINT SWP_NOMOVE = 0x0002;
constexpr UINT SWP_NOZORDER = 0x0004;
constexpr UINT SWP_NOREDRAW = 0x0008;
constexpr UINT SWP_NOACTIVATE = 0x0010;
constexpr UINT SWP_FRAMECHANGED = 0x0020;
constexpr UINT SWP_DRAWFRAME = SWP_FRAMECHANGED;
constexpr UINT SWP_SHOWWINDOW = 0x0040;
constexpr UINT SWP_HIDEWINDOW = 0x0080;
constexpr UINT SWP_NOCOPYBITS = 0x0100;
constexpr UINT SWP_NOOWNERZORDER = 0x0200;

constexpr HWND HWND_TOP = HWND(0);
constexpr HWND HWND_BOTTOM = HWND(1);
constexpr HWND HWND_TOPMOST = HWND(0xFFFF);
constexpr HWND HWND_NOTOPMOST = HWND(0xFFFE);
// PostMessage / SendMessage to every top-level window.
constexpr HWND HWND_BROADCAST = HWND(0xFFFF);

constexpr UINT GW_HWNDFIRST = 0;
constexpr UINT GW_HWNDLAST = 1;
constexpr UINT GW_HWNDNEXT = 2;
constexpr UINT GW_HWNDPREV = 3;
constexpr UINT GW_OWNER = 4;
constexpr UINT GW_CHILD = 5;

// Window words and longs (negative offsets); non-negative offsets address the extra bytes.
constexpr int GWL_WNDPROC = -4;
constexpr int GWW_HINSTANCE = -6;
constexpr int GWW_HWNDPARENT = -8;
constexpr int GWW_ID = -12;
constexpr int GWL_STYLE = -16;
constexpr int GWL_EXSTYLE = -20;

// Class words and longs.
constexpr int GCL_MENUNAME = -8;
constexpr int GCW_HBRBACKGROUND = -10;
constexpr int GCW_HCURSOR = -12;
constexpr int GCW_HICON = -14;
constexpr int GCW_HMODULE = -16;
constexpr int GCW_CBWNDEXTRA = -18;
constexpr int GCW_CBCLSEXTRA = -20;
constexpr int GCL_WNDPROC = -24;
constexpr int GCW_STYLE = -26;

// PeekMessage options.
constexpr UINT PM_NOREMOVE = 0x0000;
constexpr UINT PM_REMOVE = 0x0001;
constexpr UINT PM_NOYIELD = 0x0002;

// ---------------------------------------------------------------------------------------------
// Virtual keys
constexpr int VK_LBUTTON = 0x01;
constexpr int VK_RBUTTON = 0x02;
constexpr int VK_CANCEL = 0x03;
constexpr int VK_MBUTTON = 0x04;
constexpr int VK_BACK = 0x08;
constexpr int VK_TAB = 0x09;
constexpr int VK_CLEAR = 0x0C;
constexpr int VK_RETURN = 0x0D;
constexpr int VK_SHIFT = 0x10;
constexpr int VK_CONTROL = 0x11;
constexpr int VK_MENU = 0x12;
constexpr int VK_PAUSE = 0x13;
constexpr int VK_CAPITAL = 0x14;
constexpr int VK_ESCAPE = 0x1B;
constexpr int VK_SPACE = 0x20;
constexpr int VK_PRIOR = 0x21;
constexpr int VK_NEXT = 0x22;
constexpr int VK_END = 0x23;
constexpr int VK_HOME = 0x24;
constexpr int VK_LEFT = 0x25;
constexpr int VK_UP = 0x26;
constexpr int VK_RIGHT = 0x27;
constexpr int VK_DOWN = 0x28;
constexpr int VK_SELECT = 0x29;
constexpr int VK_PRINT = 0x2A;
constexpr int VK_EXECUTE = 0x2B;
constexpr int VK_SNAPSHOT = 0x2C;
constexpr int VK_INSERT = 0x2D;
constexpr int VK_DELETE = 0x2E;
constexpr int VK_HELP = 0x2F;
// '0'...'9' and 'A'...'Z' are their own virtual keys.
constexpr int VK_NUMPAD0 = 0x60;
constexpr int VK_NUMPAD1 = 0x61;
constexpr int VK_NUMPAD2 = 0x62;
constexpr int VK_NUMPAD3 = 0x63;
constexpr int VK_NUMPAD4 = 0x64;
constexpr int VK_NUMPAD5 = 0x65;
constexpr int VK_NUMPAD6 = 0x66;
constexpr int VK_NUMPAD7 = 0x67;
constexpr int VK_NUMPAD8 = 0x68;
constexpr int VK_NUMPAD9 = 0x69;
constexpr int VK_MULTIPLY = 0x6A;
constexpr int VK_ADD = 0x6B;
constexpr int VK_SEPARATOR = 0x6C;
constexpr int VK_SUBTRACT = 0x6D;
constexpr int VK_DECIMAL = 0x6E;
constexpr int VK_DIVIDE = 0x6F;
constexpr int VK_F1 = 0x70;
constexpr int VK_F2 = 0x71;
constexpr int VK_F3 = 0x72;
constexpr int VK_F4 = 0x73;
constexpr int VK_F5 = 0x74;
constexpr int VK_F6 = 0x75;
constexpr int VK_F7 = 0x76;
constexpr int VK_F8 = 0x77;
constexpr int VK_F9 = 0x78;
constexpr int VK_F10 = 0x79;
constexpr int VK_F11 = 0x7A;
constexpr int VK_F12 = 0x7B;
constexpr int VK_NUMLOCK = 0x90;
constexpr int VK_SCROLL = 0x91;
// US layout punctuation keys.
constexpr int VK_OEM_1 = 0xBA;       // ; :
constexpr int VK_OEM_PLUS = 0xBB;    // = +
constexpr int VK_OEM_COMMA = 0xBC;   // , <
constexpr int VK_OEM_MINUS = 0xBD;   // - _
constexpr int VK_OEM_PERIOD = 0xBE;  // . >
constexpr int VK_OEM_2 = 0xBF;       // / ?
constexpr int VK_OEM_3 = 0xC0;       // ` ~
constexpr int VK_OEM_4 = 0xDB;       // [ {
constexpr int VK_OEM_5 = 0xDC;       // \ |
constexpr int VK_OEM_6 = 0xDD;       // ] }
constexpr int VK_OEM_7 = 0xDE;       // ' "

// ---------------------------------------------------------------------------------------------
// Scroll bars
constexpr int SB_HORZ = 0;
constexpr int SB_VERT = 1;
constexpr int SB_CTL = 2;
constexpr int SB_BOTH = 3;

constexpr WPARAM SB_LINEUP = 0;
constexpr WPARAM SB_LINELEFT = 0;
constexpr WPARAM SB_LINEDOWN = 1;
constexpr WPARAM SB_LINERIGHT = 1;
constexpr WPARAM SB_PAGEUP = 2;
constexpr WPARAM SB_PAGELEFT = 2;
constexpr WPARAM SB_PAGEDOWN = 3;
constexpr WPARAM SB_PAGERIGHT = 3;
constexpr WPARAM SB_THUMBPOSITION = 4;
constexpr WPARAM SB_THUMBTRACK = 5;
constexpr WPARAM SB_TOP = 6;
constexpr WPARAM SB_LEFT = 6;
constexpr WPARAM SB_BOTTOM = 7;
constexpr WPARAM SB_RIGHT = 7;
constexpr WPARAM SB_ENDSCROLL = 8;

// ---------------------------------------------------------------------------------------------
// System metrics
constexpr int SM_CXSCREEN = 0;
constexpr int SM_CYSCREEN = 1;
constexpr int SM_CXVSCROLL = 2;
constexpr int SM_CYHSCROLL = 3;
constexpr int SM_CYCAPTION = 4;
constexpr int SM_CXBORDER = 5;
constexpr int SM_CYBORDER = 6;
constexpr int SM_CXDLGFRAME = 7;
constexpr int SM_CYDLGFRAME = 8;
constexpr int SM_CYVTHUMB = 9;
constexpr int SM_CXHTHUMB = 10;
constexpr int SM_CXICON = 11;
constexpr int SM_CYICON = 12;
constexpr int SM_CXCURSOR = 13;
constexpr int SM_CYCURSOR = 14;
constexpr int SM_CYMENU = 15;
constexpr int SM_CXFULLSCREEN = 16;
constexpr int SM_CYFULLSCREEN = 17;
constexpr int SM_CYKANJIWINDOW = 18;
constexpr int SM_MOUSEPRESENT = 19;
constexpr int SM_CYVSCROLL = 20;
constexpr int SM_CXHSCROLL = 21;
constexpr int SM_DEBUG = 22;
constexpr int SM_SWAPBUTTON = 23;
constexpr int SM_CXMIN = 28;
constexpr int SM_CYMIN = 29;
constexpr int SM_CXSIZE = 30;
constexpr int SM_CYSIZE = 31;
constexpr int SM_CXFRAME = 32;
constexpr int SM_CYFRAME = 33;
constexpr int SM_CXMINTRACK = 34;
constexpr int SM_CYMINTRACK = 35;
constexpr int SM_CXDOUBLECLK = 36;
constexpr int SM_CYDOUBLECLK = 37;
constexpr int SM_CXICONSPACING = 38;
constexpr int SM_CYICONSPACING = 39;
constexpr int SM_MENUDROPALIGNMENT = 40;
constexpr int SM_PENWINDOWS = 41;
constexpr int SM_DBCSENABLED = 42;
constexpr int SM_CMOUSEBUTTONS = 43;

// ---------------------------------------------------------------------------------------------
// Structures

struct WNDCLASS {
    UINT style = 0;
    WNDPROC lpfnWndProc = nullptr;
    int cbClsExtra = 0;
    int cbWndExtra = 0;
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    // A brush handle, or a system colour index + 1 (COLOR_WINDOW + 1).
    HBRUSH hbrBackground;
    LPCSTR lpszMenuName = nullptr;
    LPCSTR lpszClassName = nullptr;
};

struct CREATESTRUCT {
    LPVOID lpCreateParams = nullptr;
    HINSTANCE hInstance;
    HMENU hMenu;
    HWND hwndParent;
    int cy = 0;
    int cx = 0;
    int y = 0;
    int x = 0;
    LONG style = 0;
    LPCSTR lpszName = nullptr;
    LPCSTR lpszClass = nullptr;
    DWORD dwExStyle = 0;
};

struct PAINTSTRUCT {
    HDC hdc;
    BOOL fErase = FALSE;  // the background still needs erasing (WM_ERASEBKGND returned 0)
    RECT rcPaint;         // the area to paint, client coordinates
    BOOL fRestore = FALSE;
    BOOL fIncUpdate = FALSE;
    BYTE rgbReserved[16] = {};
};

struct MINMAXINFO {
    POINT ptReserved;
    POINT ptMaxSize;
    POINT ptMaxPosition;
    POINT ptMinTrackSize;
    POINT ptMaxTrackSize;
};

struct WINDOWPOS {
    HWND hwnd;
    HWND hwndInsertAfter;
    int x = 0;
    int y = 0;
    int cx = 0;
    int cy = 0;
    UINT flags = 0;
};

struct WINDOWPLACEMENT {
    UINT length = sizeof(WINDOWPLACEMENT);
    UINT flags = 0;
    UINT showCmd = 0;
    POINT ptMinPosition;
    POINT ptMaxPosition;
    RECT rcNormalPosition;
};

// ---------------------------------------------------------------------------------------------
// Window classes

// Registers a class of this program; fails (0) when the name is taken or the class is malformed.
// Returns a non-zero atom.
WORD RegisterClass(const WNDCLASS* wc);
// Removes a class no window uses any more.
BOOL UnregisterClass(LPCSTR className, HINSTANCE instance);
// Copies a class's registration; fails when no class has the name.
BOOL GetClassInfo(HINSTANCE instance, LPCSTR className, WNDCLASS* wc);
// The class name of a window, cut to the buffer; returns its length.
int GetClassName(HWND hwnd, LPSTR buffer, int size);
// A class value (GCW_...) or a word of the class's extra bytes; 0 outside them.
WORD GetClassWord(HWND hwnd, int index);
// Sets a class value or extra word for every window of the class; returns the old one.
WORD SetClassWord(HWND hwnd, int index, WORD value);
// GCL_WNDPROC, GCL_MENUNAME (a menu number) or 32 bits of the class's extra bytes.
LONG_PTR GetClassLong(HWND hwnd, int index);
// Sets the class procedure or 32 extra bits; returns the old value.
LONG_PTR SetClassLong(HWND hwnd, int index, LONG_PTR value);

// ---------------------------------------------------------------------------------------------
// Windows

// Creates a window: WM_GETMINMAXINFO (sizable top-level windows), WM_NCCREATE, WM_NCCALCSIZE,
// WM_CREATE, WM_SIZE, WM_MOVE, WM_PARENTNOTIFY, then the show for WS_VISIBLE. A 0 from
// WM_NCCREATE or a -1 from WM_CREATE destroys the window and the call returns 0. An overlapped
// or popup window given a parent is owned by that parent's top-level window; CW_USEDEFAULT
// positions of overlapped windows cascade over the screen. New top-level windows go in front,
// new children behind their siblings (creation order is tab order).
HWND CreateWindow(LPCSTR className, LPCSTR title, DWORD style, int x, int y, int width, int height, HWND parent,
                  HMENU menuOrId, HINSTANCE instance, LPVOID param);
// CreateWindow with extended styles (WS_EX_DLGMODALFRAME, WS_EX_NOPARENTNOTIFY, WS_EX_TOPMOST).
HWND CreateWindowEx(DWORD exStyle, LPCSTR className, LPCSTR title, DWORD style, int x, int y, int width, int height,
                    HWND parent, HMENU menuOrId, HINSTANCE instance, LPVOID param);
// Destroys the window, its owned windows and its children: WM_DESTROY goes to the window first and
// then to its children, WM_NCDESTROY to the children first; focus, capture and activation move away.
BOOL DestroyWindow(HWND hwnd);
// The handle names a window that exists (handles are not reused soon after a window is gone).
BOOL IsWindow(HWND hwnd);
// `hwnd` is a descendant of `parent` through child windows.
BOOL IsChild(HWND parent, HWND hwnd);
// The parent of a child window, the owner of any other window.
HWND GetParent(HWND hwnd);
// Moves a child window to another parent (0 = the desktop); returns the old parent.
HWND SetParent(HWND child, HWND newParent);
// The desktop window: the whole screen, parent of every top-level window.
HWND GetDesktopWindow();
// A window in z-order relation to `hwnd` (GW_HWNDFIRST ... GW_CHILD, front to back), or its owner.
HWND GetWindow(HWND hwnd, UINT relation);
// The front child of `parent` (0 = the front top-level window).
HWND GetTopWindow(HWND parent);
// The same as GetWindow with GW_HWNDNEXT or GW_HWNDPREV.
HWND GetNextWindow(HWND hwnd, UINT direction);
// Calls `proc` for every top-level window in z-order until it returns FALSE.
BOOL EnumWindows(WNDENUMPROC proc, LPARAM lParam);
// Calls `proc` for every descendant of `parent`, depth-first in z-order, until it returns FALSE.
BOOL EnumChildWindows(HWND parent, WNDENUMPROC proc, LPARAM lParam);
// The first top-level window with the class and title given (a null pointer matches any).
HWND FindWindow(LPCSTR className, LPCSTR title);

// GWW_HINSTANCE, GWW_HWNDPARENT, GWW_ID or a word of the window's extra bytes; 0 outside them.
WORD GetWindowWord(HWND hwnd, int index);
// Sets one of them; returns the old value.
WORD SetWindowWord(HWND hwnd, int index, WORD value);
// GWL_STYLE, GWL_EXSTYLE, GWL_WNDPROC or 32 bits of the extra bytes. A changed style takes
// effect on the frame at the next SetWindowPos with SWP_FRAMECHANGED.
LONG_PTR GetWindowLong(HWND hwnd, int index);
// Sets one of them (GWL_WNDPROC subclasses the window); returns the old value.
LONG_PTR SetWindowLong(HWND hwnd, int index, LONG_PTR value);
// Calls a window procedure (the one a subclass replaced).
LRESULT CallWindowProc(WNDPROC proc, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// The default behaviour of every message.
LRESULT DefWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// Sets the text through WM_SETTEXT (a caption repaints).
BOOL SetWindowText(HWND hwnd, LPCSTR text);
// The text through WM_GETTEXT, cut to the buffer; returns its length.
int GetWindowText(HWND hwnd, LPSTR buffer, int size);
// The text's length through WM_GETTEXTLENGTH.
int GetWindowTextLength(HWND hwnd);

// ---------------------------------------------------------------------------------------------
// Placement and geometry

// Shows, hides, minimises, maximises or restores (SW_...), sending WM_SHOWWINDOW, WM_SIZE and
// WM_MOVE; returns whether the window was visible before.
BOOL ShowWindow(HWND hwnd, int command);
// Moves and sizes a window without activating it or changing its z-order.
BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint);
// Position, size, z-order and visibility in one step (WM_WINDOWPOSCHANGING may change them);
// activates the window unless SWP_NOACTIVATE. Uncovered areas and the window itself repaint.
BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags);
// Puts the window in front of its siblings (a top-level window with its owned windows).
BOOL BringWindowToTop(HWND hwnd);
// The show state, the icon position and the normal (restored) rectangle.
BOOL GetWindowPlacement(HWND hwnd, WINDOWPLACEMENT* placement);
// Sets the normal rectangle and icon position, then shows the window as `showCmd` says.
BOOL SetWindowPlacement(HWND hwnd, const WINDOWPLACEMENT* placement);
// Moves the minimised children of `parent` (0 = the desktop's top-level windows) into the icon
// rows at its bottom, left to right; returns the height of one row.
UINT ArrangeIconicWindows(HWND parent);
// The client rectangle: (0, 0, width, height).
void GetClientRect(HWND hwnd, RECT* rect);
// The window rectangle in screen coordinates.
void GetWindowRect(HWND hwnd, RECT* rect);
// Client coordinates of the window to screen coordinates.
void ClientToScreen(HWND hwnd, POINT* point);
// Screen coordinates to client coordinates of the window.
void ScreenToClient(HWND hwnd, POINT* point);
// Converts points from the client coordinates of `from` to those of `to` (0 = the screen).
void MapWindowPoints(HWND from, HWND to, POINT* points, UINT count);
// The deepest visible window under a screen point (a disabled child counts as its parent).
HWND WindowFromPoint(POINT point);
// The child of `parent` under a point in its client coordinates (hidden and disabled children
// count), `parent` itself when no child is there, 0 when the point is outside `parent`.
HWND ChildWindowFromPoint(HWND parent, POINT point);
// The window and all its ancestors have WS_VISIBLE.
BOOL IsWindowVisible(HWND hwnd);
// The window is minimised (shown as an icon).
BOOL IsIconic(HWND hwnd);
// The window is maximised.
BOOL IsZoomed(HWND hwnd);
// Enables or disables mouse and keyboard input (WM_ENABLE); returns whether it was disabled.
// A click on a disabled top-level window beeps; a disabled child leaves clicks to its parent.
BOOL EnableWindow(HWND hwnd, BOOL enable);
// The window itself is not disabled.
BOOL IsWindowEnabled(HWND hwnd);

// ---------------------------------------------------------------------------------------------
// Focus, activation, capture

// Gives the keyboard focus (WM_KILLFOCUS, WM_SETFOCUS), activating the window's top-level window
// first; returns the old focus window.
HWND SetFocus(HWND hwnd);
// The window with the keyboard focus (0: keys go to the active window as system keys).
HWND GetFocus();
// Activates a top-level window (WM_NCACTIVATE, WM_ACTIVATE, WM_ACTIVATEAPP); returns the old one.
HWND SetActiveWindow(HWND hwnd);
// The active top-level window.
HWND GetActiveWindow();
// Sends every mouse message to `hwnd`, in its client coordinates; returns the old capture.
HWND SetCapture(HWND hwnd);
// Mouse messages go to the window under the pointer again.
void ReleaseCapture();
// The window holding the mouse capture.
HWND GetCapture();

// ---------------------------------------------------------------------------------------------
// Messages and the queue

// Takes the next message, waiting for one: posted messages, then input, then WM_PAINT, then
// WM_TIMER. Returns FALSE for WM_QUIT. A headless run whose script is exhausted ends here: the
// main loop gets WM_QUIT with code 0, a nested loop fails the run (see platform/user/modal.h).
BOOL GetMessage(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax);
// Looks for a message without waiting (PM_REMOVE takes it, PM_NOREMOVE leaves it).
BOOL PeekMessage(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT flags);
// Queues a message (HWND_BROADCAST: for every top-level window); FALSE for a window that is gone.
BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// Calls the window's procedure at once; 0 when the window does not exist.
LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// Queues WM_QUIT with the exit code.
void PostQuitMessage(int exitCode);
// Calls the procedure of the message's window (a WM_TIMER with a TIMERPROC in lParam calls that).
LRESULT DispatchMessage(const MSG* msg);
// Posts WM_CHAR (WM_SYSCHAR with Alt) for a key-down that types a character. Our key messages
// carry the typed ANSI character in lParam bits 16-23, where Windows keeps the scan code; Ctrl+A
// ... Z make 1 ... 26, Enter 13, Esc 27, Backspace 8, Tab 9. Returns whether it posted one.
BOOL TranslateMessage(const MSG* msg);
// Returns when a message is available.
BOOL WaitMessage();
// Always FALSE: there is one task, so no message comes from another one.
BOOL InSendMessage();
// The cursor position (screen, MAKELONG(x, y)) when the last message was taken.
DWORD GetMessagePos();
// The time of the last message taken (GetTickCount's clock).
LONG GetMessageTime();

// ---------------------------------------------------------------------------------------------
// Input state

// Bit 0x8000: the key is down; bit 0x0001: toggled (odd number of presses). The state follows the
// messages taken so far.
int16_t GetKeyState(int vk);
// 0x8000 while the key is down.
int16_t GetAsyncKeyState(int vk);
// Milliseconds of the display's clock (virtual in a headless run).
DWORD GetTickCount();
// The same as GetTickCount.
DWORD GetCurrentTime();
// The mouse position in screen coordinates.
void GetCursorPos(POINT* point);
// Sets the position the platform reports (the host pointer does not move).
void SetCursorPos(int x, int y);
// The longest time between the presses of a double click (500 ms unless set).
UINT GetDoubleClickTime();
// Sets it (0 = the default).
void SetDoubleClickTime(UINT ms);

// ---------------------------------------------------------------------------------------------
// The cursor shown, the beep

// Makes the cursor the one the display shows (0 hides it); returns the previous one.
HCURSOR SetCursor(HCURSOR cursor);
// The cursor set last.
HCURSOR GetCursor();
// Counts shows and hides; the cursor is visible while the count is 0 or more. Returns the count.
int ShowCursor(BOOL show);
// A short tone through the display (recorded by a headless display); `type` is a MessageBox icon
// type, 0, or 0xFFFF for the simple beep.
void MessageBeep(UINT type);

// ---------------------------------------------------------------------------------------------
// Timers

// Starts (or restarts) timer `id` of `hwnd`; with a null window the id is chosen here. Returns the
// timer's id, or 0 when all 16 timers are in use. WM_TIMER comes when nothing else waits and
// never more than one at a time for a timer.
UINT SetTimer(HWND hwnd, UINT id, UINT elapseMs, TIMERPROC proc);
// Stops a timer; FALSE when there is none.
BOOL KillTimer(HWND hwnd, UINT id);

// ---------------------------------------------------------------------------------------------
// Painting

// Adds a client rectangle (null = the whole client area; a null window = every window) to the
// update region; `erase` asks for WM_ERASEBKGND. Children are included unless the window has
// WS_CLIPCHILDREN. Only visible parts are kept: what is covered repaints when it is uncovered.
void InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase);
// Takes a client rectangle (null = all) out of the update region.
void ValidateRect(HWND hwnd, const RECT* rect);
// The bounds of the update region; returns whether it is not empty (`erase`: erase it now).
BOOL GetUpdateRect(HWND hwnd, RECT* rect, BOOL erase);
// Sends WM_PAINT now when the update region is not empty.
void UpdateWindow(HWND hwnd);
// A DC clipped to the update region and the visible region; sends WM_ERASEBKGND when asked for,
// hides the caret and validates the update region.
HDC BeginPaint(HWND hwnd, PAINTSTRUCT* ps);
// Releases the DC of BeginPaint and shows the caret again.
void EndPaint(HWND hwnd, const PAINTSTRUCT* ps);
// A DC on the client area, clipped to what is visible (0: the whole screen, unclipped).
HDC GetDC(HWND hwnd);
// A DC on the whole window, frame included, clipped to what is visible.
HDC GetWindowDC(HWND hwnd);
// Releases a DC of GetDC or GetWindowDC; returns 0 for a DC that is not one of them.
int ReleaseDC(HWND hwnd, HDC dc);
// Moves the visible pixels of the client area (or of `scroll`) by (dx, dy), inside `clip`;
// invalidates what was uncovered or could not be copied, moves the update region and, when
// `scroll` is null, the child windows.
void ScrollWindow(HWND hwnd, int dx, int dy, const RECT* scroll, const RECT* clip);

// ---------------------------------------------------------------------------------------------
// Carets (one for the whole screen, as in Windows)

// Gives the window the caret, hidden: `bitmap` 0 = solid, 1 = gray; a width or height of 0 takes
// the border width or height.
void CreateCaret(HWND hwnd, HBITMAP bitmap, int width, int height);
// Takes the caret off the screen and away from its window.
void DestroyCaret();
// Undoes one HideCaret (a new caret needs one); the caret shows and blinks when none is left.
void ShowCaret(HWND hwnd);
// Hides the caret of `hwnd` (0: whichever window has it); calls nest.
void HideCaret(HWND hwnd);
// Moves the caret (client coordinates of its window).
void SetCaretPos(int x, int y);
// The caret's position.
void GetCaretPos(POINT* point);
// Sets the time between two blinks (530 ms unless set).
void SetCaretBlinkTime(UINT ms);
// The time between two blinks.
UINT GetCaretBlinkTime();

// ---------------------------------------------------------------------------------------------
// Window scroll bars (SB_HORZ, SB_VERT); a window scroll bar sends WM_VSCROLL / WM_HSCROLL with
// wParam = code and lParam = MAKELONG(position, 0)

// Sets the range; a range of min == max hides the window's bar, any other shows it (the client
// area changes and WM_SIZE follows).
void SetScrollRange(HWND hwnd, int bar, int min, int max, BOOL redraw);
// The range (0..100 for a new window with the bar).
void GetScrollRange(HWND hwnd, int bar, int* min, int* max);
// Sets the thumb (clamped to the range) and returns the old position.
int SetScrollPos(HWND hwnd, int bar, int pos, BOOL redraw);
// The thumb's position.
int GetScrollPos(HWND hwnd, int bar);
// Shows or hides a window's bar (SB_BOTH: both) without changing its range.
void ShowScrollBar(HWND hwnd, int bar, BOOL show);

// ---------------------------------------------------------------------------------------------
// System metrics (Windows 3.1 on VGA; the screen size is the desktop's)

// One metric (SM_...); 0 for one we do not have.
int GetSystemMetrics(int index);
