// Standard controls: buttons and statics; the message box; directory lists of dialogs.
//
// (The EDIT and LISTBOX controls are declared in editlist.h.)
//
// Both control classes draw in the Windows 3.1 look and ask their parent for their colours with
// WM_CTLCOLOR (CTLCOLOR_BTN, CTLCOLOR_STATIC): the brush returned paints the background, the
// DC's text and background colours are those the parent set. A parent that answers 0 gets
// DefWindowProc's colours. Notifications come as WM_COMMAND with wParam = the control's id and
// lParam = MAKELONG(control, code).
#pragma once

#include "platform/win16/types.h"
#include "platform/win16/user.h"

// ---------------------------------------------------------------------------------------------
// BUTTON

// Button styles (the low four bits are the kind of button).
constexpr DWORD BS_PUSHBUTTON = 0x00;
constexpr DWORD BS_DEFPUSHBUTTON = 0x01;
constexpr DWORD BS_CHECKBOX = 0x02;
constexpr DWORD BS_AUTOCHECKBOX = 0x03;
constexpr DWORD BS_RADIOBUTTON = 0x04;
constexpr DWORD BS_3STATE = 0x05;
constexpr DWORD BS_AUTO3STATE = 0x06;
constexpr DWORD BS_GROUPBOX = 0x07;
constexpr DWORD BS_AUTORADIOBUTTON = 0x09;
constexpr DWORD BS_LEFTTEXT = 0x20;  // check boxes and radio buttons: the text left of the box

// BM_GETCHECK: 0 unchecked, 1 checked, 2 indeterminate (3-state buttons).
constexpr UINT BM_GETCHECK = WM_USER + 0;
// wParam: the new check state; check boxes and radio buttons repaint when it changes.
constexpr UINT BM_SETCHECK = WM_USER + 1;
// The check state with BST_PUSHED while the button is held down and BST_FOCUS while it has the
// focus.
constexpr UINT BM_GETSTATE = WM_USER + 2;
// wParam TRUE: the pressed look; FALSE: the normal one.
constexpr UINT BM_SETSTATE = WM_USER + 3;
// wParam: the new kind of button (BS_PUSHBUTTON, BS_DEFPUSHBUTTON, ...); lParam TRUE repaints.
constexpr UINT BM_SETSTYLE = WM_USER + 4;

constexpr UINT BST_UNCHECKED = 0x0000;
constexpr UINT BST_CHECKED = 0x0001;
constexpr UINT BST_INDETERMINATE = 0x0002;
constexpr UINT BST_PUSHED = 0x0004;
constexpr UINT BST_FOCUS = 0x0008;

// The notification of a click (mouse released on the button, Space released, an access letter);
// auto buttons change their check state first.
constexpr WORD BN_CLICKED = 0;

// ---------------------------------------------------------------------------------------------
// STATIC

constexpr DWORD SS_LEFT = 0x00;  // word-wrapped text, left aligned
constexpr DWORD SS_CENTER = 0x01;
constexpr DWORD SS_RIGHT = 0x02;
constexpr DWORD SS_ICON = 0x03;  // the text names an icon: "#20" (a number) or a name; the
                                 // module's icon, else the system icon of that number (IDI_)
constexpr DWORD SS_BLACKRECT = 0x04;
constexpr DWORD SS_GRAYRECT = 0x05;
constexpr DWORD SS_WHITERECT = 0x06;
constexpr DWORD SS_BLACKFRAME = 0x07;
constexpr DWORD SS_GRAYFRAME = 0x08;
constexpr DWORD SS_WHITEFRAME = 0x09;
constexpr DWORD SS_SIMPLE = 0x0B;          // one line, left aligned, no wrapping
constexpr DWORD SS_LEFTNOWORDWRAP = 0x0C;  // left aligned lines, cut at the right edge
constexpr DWORD SS_NOPREFIX = 0x80;        // "&" is shown as it is

// wParam: the icon to show (an SS_ICON static); returns the previous one.
constexpr UINT STM_SETICON = WM_USER + 0;
constexpr UINT STM_GETICON = WM_USER + 1;

// ---------------------------------------------------------------------------------------------
// The message box

constexpr UINT MB_OK = 0x0000;
constexpr UINT MB_OKCANCEL = 0x0001;
constexpr UINT MB_ABORTRETRYIGNORE = 0x0002;
constexpr UINT MB_YESNOCANCEL = 0x0003;
constexpr UINT MB_YESNO = 0x0004;
constexpr UINT MB_RETRYCANCEL = 0x0005;
constexpr UINT MB_ICONHAND = 0x0010;
constexpr UINT MB_ICONSTOP = MB_ICONHAND;
constexpr UINT MB_ICONQUESTION = 0x0020;
constexpr UINT MB_ICONEXCLAMATION = 0x0030;
constexpr UINT MB_ICONASTERISK = 0x0040;
constexpr UINT MB_ICONINFORMATION = MB_ICONASTERISK;
constexpr UINT MB_DEFBUTTON1 = 0x0000;
constexpr UINT MB_DEFBUTTON2 = 0x0100;
constexpr UINT MB_DEFBUTTON3 = 0x0200;
constexpr UINT MB_APPLMODAL = 0x0000;
constexpr UINT MB_SYSTEMMODAL = 0x1000;  // accepted; behaves as MB_APPLMODAL
constexpr UINT MB_TASKMODAL = 0x2000;    // with a null owner every top-level window is disabled
constexpr UINT MB_TYPEMASK = 0x000F;
constexpr UINT MB_ICONMASK = 0x00F0;
constexpr UINT MB_DEFMASK = 0x0F00;
constexpr UINT MB_MODEMASK = 0x3000;

// Shows the standard message box: the text word-wrapped beside the icon of the style, the
// buttons of the style under it with the MB_DEFBUTTONn default, the caption (null: "Error"). It
// beeps with the style's icon type (MessageBeep), disables the owner's top-level window (a null
// owner is allowed) and runs a nested loop (headless: "message box "CAPTION" waited for input").
// Returns the id of the button pressed (IDOK, IDCANCEL, IDABORT, IDRETRY, IDIGNORE, IDYES,
// IDNO); Esc and Close give IDCANCEL where a Cancel button exists, IDOK for MB_OK and nothing
// otherwise. Returns 0 when the box cannot be made.
int MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type);

// ---------------------------------------------------------------------------------------------
// Directory lists

// The kinds of entries DlgDirList lists (DDL_READWRITE: the ordinary files).
constexpr UINT DDL_READWRITE = 0x0000;
constexpr UINT DDL_READONLY = 0x0001;
constexpr UINT DDL_HIDDEN = 0x0002;
constexpr UINT DDL_SYSTEM = 0x0004;
constexpr UINT DDL_DIRECTORY = 0x0010;
constexpr UINT DDL_ARCHIVE = 0x0020;
constexpr UINT DDL_POSTMSGS = 0x2000;  // accepted; the list is filled at once
constexpr UINT DDL_DRIVES = 0x4000;
constexpr UINT DDL_EXCLUSIVE = 0x8000;  // only the kinds asked for (without it: ordinary files too)

// Makes the drive and directory of `pathSpec` current and fills the list box `listId` with what
// matches its file pattern: the files (hidden and system ones when asked for), then "[..]" and
// "[name]" for the subdirectories (DDL_DIRECTORY; all of them, whatever the pattern), then
// "[-c-]" for every drive (DDL_DRIVES), names in lower case and in the ANSI set. The static
// `staticId` (when not 0) shows the current drive and directory in lower case ("c:\windows").
// `pathSpec` is an ANSI text: a pattern ("*.txt"), a directory with a pattern ("c:\dos\*.exe",
// "..\*.*"), a drive with a pattern ("a:*.*"), or a drive or directory alone ("c:", "c:\dos"),
// which lists it with "*.*" (a last part without wildcards is a directory unless it names a
// file). With listId 0 only the drive and directory change.
// Returns FALSE and changes nothing when the drive or the directory does not exist or the list
// box is missing. On success the pattern alone is written back into `pathSpec` when it fits in
// the text that was there.
int DlgDirList(HWND dialog, LPSTR pathSpec, int listId, int staticId, UINT fileType);
// Copies the selected entry of the list box `listId` into `buffer` (at least 128 bytes, as in
// Windows): a directory as "name\" ("..\" for "[..]"), a drive as "c:", a file as its name.
// Returns TRUE for a directory or a drive, FALSE for a file; with nothing selected FALSE and an
// empty buffer.
BOOL DlgDirSelect(HWND dialog, LPSTR buffer, int listId);
