// The EDIT and LISTBOX controls: styles, messages, notifications and owner-draw records.
//
// Our EDIT class is a single-line edit field or, with ES_MULTILINE, a multi-line one; our LISTBOX class is a
// single-column list with fixed-height rows, plain or owner-drawn. Both talk to their parent as Windows 3.x controls
// do: notifications in WM_COMMAND (wParam = control id, lParam = MAKELONG(control, code)), colours through WM_CTLCOLOR,
// owner drawing through WM_MEASUREITEM and WM_DRAWITEM (declared in user.h). Messages are numbered as in Windows 3.x
// (WM_USER based), not as in Win32.
#pragma once

#include "platform/win16/controls.h"
#include "platform/win16/user.h"

// ---------------------------------------------------------------------------------------------
// Edit styles (the text starts at the left).
constexpr DWORD ES_LEFT = 0x0000;
constexpr DWORD ES_MULTILINE = 0x0004;  // lines end at "\r\n"; without ES_AUTOHSCROLL words wrap
constexpr DWORD ES_UPPERCASE = 0x0008;
constexpr DWORD ES_LOWERCASE = 0x0010;
constexpr DWORD ES_PASSWORD = 0x0020;
constexpr DWORD ES_AUTOVSCROLL = 0x0040;
constexpr DWORD ES_AUTOHSCROLL = 0x0080;
constexpr DWORD ES_NOHIDESEL = 0x0100;
constexpr DWORD ES_READONLY = 0x0800;
constexpr DWORD ES_WANTRETURN = 0x1000;

// Edit messages.
constexpr UINT EM_GETSEL = 0x0400;  // WM_USER + 0: MAKELONG(start, end)
constexpr UINT EM_SETSEL = 0x0401;  // lParam MAKELONG(start, end); end -1 = to the end
constexpr UINT EM_GETMODIFY = 0x0408;
constexpr UINT EM_SETMODIFY = 0x0409;
constexpr UINT EM_REPLACESEL = 0x0412;  // lParam: the new text
constexpr UINT EM_LIMITTEXT = 0x0415;   // wParam: characters the user may enter, 0 = 65535
// Multi-line fields: their text may pass 64 KiB, so EM_SETSEL takes the start in wParam and the
// end in lParam (-1 as above) and EM_GETSEL also stores them in the DWORDs wParam and lParam point
// to (when not null), as the 32-bit edit control does.
constexpr UINT EM_LINESCROLL = 0x0406;  // lParam MAKELONG(lines down, characters right), negative back
constexpr UINT EM_GETLINECOUNT = 0x040A;
constexpr UINT EM_LINEINDEX = 0x040B;   // wParam line (-1: the caret's): its first character, -1 past the end
constexpr UINT EM_LINELENGTH = 0x0411;  // wParam a character (-1: the selection's lines): its line's length
constexpr UINT EM_CANUNDO = 0x0416;
constexpr UINT EM_UNDO = 0x0417;          // takes back the last change (again: brings it back)
constexpr UINT EM_LINEFROMCHAR = 0x0419;  // wParam a character (-1: the caret's): its line
constexpr UINT EM_EMPTYUNDOBUFFER = 0x041D;
constexpr UINT EM_GETFIRSTVISIBLELINE = 0x041E;
constexpr UINT EM_SETREADONLY = 0x041F;  // wParam TRUE/FALSE

// Edit notifications (the high word of WM_COMMAND's lParam).
constexpr WORD EN_SETFOCUS = 0x0100;
constexpr WORD EN_KILLFOCUS = 0x0200;
constexpr WORD EN_CHANGE = 0x0300;   // after the text changed and was shown
constexpr WORD EN_UPDATE = 0x0400;   // after the text changed, before it is shown
constexpr WORD EN_MAXTEXT = 0x0501;  // an insertion was cut at the limit or the field's width

// ---------------------------------------------------------------------------------------------
// List box styles (one column of rows of one height; the scroll bar hides when not needed).
constexpr DWORD LBS_NOTIFY = 0x0001;
constexpr DWORD LBS_SORT = 0x0002;
constexpr DWORD LBS_NOREDRAW = 0x0004;
constexpr DWORD LBS_MULTIPLESEL = 0x0008;
constexpr DWORD LBS_OWNERDRAWFIXED = 0x0010;
constexpr DWORD LBS_HASSTRINGS = 0x0040;
constexpr DWORD LBS_USETABSTOPS = 0x0080;
constexpr DWORD LBS_NOINTEGRALHEIGHT = 0x0100;
constexpr DWORD LBS_EXTENDEDSEL = 0x0800;
constexpr DWORD LBS_STANDARD = LBS_NOTIFY | LBS_SORT | WS_VSCROLL | WS_BORDER;

// List box messages.
constexpr UINT LB_ADDSTRING = 0x0401;  // WM_USER + 1
constexpr UINT LB_INSERTSTRING = 0x0402;
constexpr UINT LB_DELETESTRING = 0x0403;
constexpr UINT LB_RESETCONTENT = 0x0405;
constexpr UINT LB_SETSEL = 0x0406;  // wParam TRUE/FALSE, lParam index (-1 = all)
constexpr UINT LB_SETCURSEL = 0x0407;
constexpr UINT LB_GETSEL = 0x0408;
constexpr UINT LB_GETCURSEL = 0x0409;
constexpr UINT LB_GETTEXT = 0x040A;
constexpr UINT LB_GETTEXTLEN = 0x040B;
constexpr UINT LB_GETCOUNT = 0x040C;
constexpr UINT LB_SELECTSTRING = 0x040D;
constexpr UINT LB_DIR = 0x040E;  // wParam DDL_ flags, lParam a path with wildcards
constexpr UINT LB_GETTOPINDEX = 0x040F;
constexpr UINT LB_FINDSTRING = 0x0410;  // wParam start (-1 = from the top), lParam prefix
constexpr UINT LB_GETSELCOUNT = 0x0411;
constexpr UINT LB_GETSELITEMS = 0x0412;  // wParam room, lParam int array
constexpr UINT LB_SETTABSTOPS = 0x0413;  // wParam count, lParam int array in dialog units
constexpr UINT LB_SETTOPINDEX = 0x0418;
constexpr UINT LB_GETITEMRECT = 0x0419;
constexpr UINT LB_GETITEMDATA = 0x041A;
constexpr UINT LB_SETITEMDATA = 0x041B;
constexpr UINT LB_SETCARETINDEX = 0x041F;
constexpr UINT LB_GETCARETINDEX = 0x0420;
constexpr UINT LB_SETITEMHEIGHT = 0x0421;  // lParam MAKELPARAM(height, 0)
constexpr UINT LB_GETITEMHEIGHT = 0x0422;
constexpr UINT LB_FINDSTRINGEXACT = 0x0423;

// List box results.
constexpr LRESULT LB_OKAY = 0;
constexpr LRESULT LB_ERR = -1;
constexpr LRESULT LB_ERRSPACE = -2;

// List box notifications (the high word of WM_COMMAND's lParam).
constexpr WORD LBN_ERRSPACE = static_cast<WORD>(-2);
constexpr WORD LBN_SELCHANGE = 1;
constexpr WORD LBN_DBLCLK = 2;
constexpr WORD LBN_SETFOCUS = 4;
constexpr WORD LBN_KILLFOCUS = 5;

// LB_DIR (and DlgDirList) attributes: the DDL_ constants of controls.h.

// ---------------------------------------------------------------------------------------------
// Owner drawing

// Control types.
constexpr UINT ODT_LISTBOX = 2;

// What to draw (itemAction).
constexpr UINT ODA_DRAWENTIRE = 0x0001;
constexpr UINT ODA_SELECT = 0x0002;
constexpr UINT ODA_FOCUS = 0x0004;

// The item's state after the action (itemState).
constexpr UINT ODS_SELECTED = 0x0001;
constexpr UINT ODS_DISABLED = 0x0004;
constexpr UINT ODS_FOCUS = 0x0010;

// WM_MEASUREITEM: lParam points to this record; the owner sets itemHeight. List boxes send it
// once, while they are created, with itemHeight preset to their font's height.
struct MEASUREITEMSTRUCT {
    UINT CtlType = 0;
    UINT CtlID = 0;
    UINT itemID = 0;
    UINT itemWidth = 0;
    UINT itemHeight = 0;
    LPARAM itemData = 0;
};

// WM_DRAWITEM: lParam points to this record. itemID is (UINT)-1 when an empty list box draws
// (or removes) its focus rectangle; rcItem is then the first row.
struct DRAWITEMSTRUCT {
    UINT CtlType = 0;
    UINT CtlID = 0;
    UINT itemID = 0;
    UINT itemAction = 0;
    UINT itemState = 0;
    HWND hwndItem;
    HDC hDC;
    RECT rcItem;
    LPARAM itemData = 0;
};
