// Dialog templates, modal and modeless dialogs and the dialog manager.
//
// Sections: dialog styles and ids · messages and dialog codes · the template format · dialogs ·
// the dialog manager's keyboard interface · controls of a dialog · dialog units.
//
// A dialog template is C++ data: a DialogTemplate whose controls are an array of
// DialogItemTemplate in tab order (the order of the array is the order of the controls). A module
// lists it as an RT_DIALOG resource whose data is the DialogTemplate (see DialogResource), and
// DialogBox(instance, MAKEINTRESOURCE(56), ...) finds it there by number or name.
//
// Positions and sizes are dialog units: x pixels = x * base width / 4, y pixels = y * base height
// / 8 (GetDialogBaseUnits). The size of the template is the size of the dialog's client area. The
// position is relative to the owner's client area (with DS_ABSALIGN: to the screen); a template
// with DS_CENTER has no position of its own and is centred over its owner (over the screen when
// it has none). Every dialog is moved, where needed, to lie on the screen.
#pragma once

#include <span>

#include "platform/win16/controls.h"
#include "platform/win16/module.h"
#include "platform/win16/types.h"
#include "platform/win16/user.h"

// ---------------------------------------------------------------------------------------------
// Dialog styles (the low bits of a template's style) and the standard ids

constexpr DWORD DS_ABSALIGN = 0x0001;    // the position is relative to the screen
constexpr DWORD DS_SYSMODAL = 0x0002;    // accepted; behaves as an application-modal dialog
constexpr DWORD DS_LOCALEDIT = 0x0020;   // accepted; no effect
constexpr DWORD DS_SETFONT = 0x0040;     // accepted; every dialog uses the system font
constexpr DWORD DS_MODALFRAME = 0x0080;  // the double dialog frame (WS_EX_DLGMODALFRAME)
constexpr DWORD DS_NOIDLEMSG = 0x0100;   // accepted; no WM_ENTERIDLE is sent anyway
// Our extension (the number Win32 gave it later): the template has no position; the dialog is
// centred over its owner.
constexpr DWORD DS_CENTER = 0x0800;

// Dialog results and the ids of the standard buttons.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDABORT = 3;
constexpr int IDRETRY = 4;
constexpr int IDIGNORE = 5;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

// ---------------------------------------------------------------------------------------------
// Messages and dialog codes

// DM_GETDEFID returns MAKELONG(id, DC_HASDEFID), or 0 when the dialog has no default button.
constexpr UINT DM_GETDEFID = WM_USER + 0;
// wParam: the id of the new default push button.
constexpr UINT DM_SETDEFID = WM_USER + 1;
constexpr WORD DC_HASDEFID = 0x534B;

// What a control answers to WM_GETDLGCODE (lParam: the MSG being handled, or 0).
constexpr LRESULT DLGC_WANTARROWS = 0x0001;   // the arrow keys
constexpr LRESULT DLGC_WANTTAB = 0x0002;      // Tab
constexpr LRESULT DLGC_WANTALLKEYS = 0x0004;  // every key (Enter and Esc too)
constexpr LRESULT DLGC_WANTMESSAGE = 0x0004;
constexpr LRESULT DLGC_HASSETSEL = 0x0008;        // EM_SETSEL selects the text when Tab arrives
constexpr LRESULT DLGC_DEFPUSHBUTTON = 0x0010;    // a push button drawn as the default one
constexpr LRESULT DLGC_UNDEFPUSHBUTTON = 0x0020;  // any other push button
constexpr LRESULT DLGC_RADIOBUTTON = 0x0040;
constexpr LRESULT DLGC_WANTCHARS = 0x0080;  // WM_CHAR (no access letters without Alt)
constexpr LRESULT DLGC_STATIC = 0x0100;     // a label: its access letter focuses the next control
constexpr LRESULT DLGC_BUTTON = 0x2000;     // a button that a click or its access letter presses

// ---------------------------------------------------------------------------------------------
// The template format

// One control. The window is created with WS_CHILD added to `style` (nothing else is added:
// WS_VISIBLE, WS_TABSTOP and WS_GROUP are as given; the dlg:: helpers below set the usual ones).
struct DialogItemTemplate {
    LPCSTR className = nullptr;  // "BUTTON", "STATIC", "EDIT", "LISTBOX" or a registered class
    WORD id = 0;
    LPCSTR text = nullptr;  // null = empty; an SS_ICON static: the icon's name or MAKEINTRESOURCE id
    int x = 0;
    int y = 0;
    int cx = 0;
    int cy = 0;
    DWORD style = 0;
    DWORD exStyle = 0;

    // The same control without some style bits: dlg::PushButton(...).without(WS_VISIBLE).
    constexpr DialogItemTemplate without(DWORD bits) const {
        DialogItemTemplate t = *this;
        t.style &= ~bits;
        return t;
    }
};

// A dialog. `style` holds window styles (WS_POPUP, WS_CAPTION, WS_SYSMENU, WS_VISIBLE for a
// modeless dialog that shows itself) and DS_ styles. A modal dialog is shown whether or not it
// has WS_VISIBLE.
struct DialogTemplate {
    DWORD style = 0;
    int x = 0;
    int y = 0;
    int cx = 0;
    int cy = 0;
    LPCSTR caption = nullptr;
    std::span<const DialogItemTemplate> items;
};

// The resource entry of a dialog template, to list among a module's resources.
inline ResourceEntry DialogResource(WORD id, const DialogTemplate& dialog) {
    return ResourceEntry{RT_DIALOG, MAKEINTRESOURCE(id), &dialog, static_cast<DWORD>(sizeof(DialogTemplate))};
}

// Controls as the statements of a resource script write them: text, id, position and size, and
// styles added to the statement's usual ones (all have WS_CHILD | WS_VISIBLE).
namespace dlg {

constexpr DWORD kVisibleChild = WS_CHILD | WS_VISIBLE;

constexpr DialogItemTemplate Control(LPCSTR text, WORD id, LPCSTR className, DWORD style, int x, int y, int cx,
                                     int cy) {
    return DialogItemTemplate{className, id, text, x, y, cx, cy, kVisibleChild | style, 0};
}
// Labels: SS_LEFT, SS_CENTER, SS_RIGHT with WS_GROUP.
constexpr DialogItemTemplate LText(LPCSTR text, WORD id, int x, int y, int cx, int cy, DWORD style = 0) {
    return Control(text, id, "STATIC", SS_LEFT | WS_GROUP | style, x, y, cx, cy);
}
constexpr DialogItemTemplate CText(LPCSTR text, WORD id, int x, int y, int cx, int cy, DWORD style = 0) {
    return Control(text, id, "STATIC", SS_CENTER | WS_GROUP | style, x, y, cx, cy);
}
constexpr DialogItemTemplate RText(LPCSTR text, WORD id, int x, int y, int cx, int cy, DWORD style = 0) {
    return Control(text, id, "STATIC", SS_RIGHT | WS_GROUP | style, x, y, cx, cy);
}
// An icon static; its size comes from the icon (32 x 32 pixels).
constexpr DialogItemTemplate Icon(LPCSTR icon, WORD id, int x, int y, DWORD style = 0) {
    return Control(icon, id, "STATIC", SS_ICON | style, x, y, 0, 0);
}
constexpr DialogItemTemplate PushButton(LPCSTR text, WORD id, int x, int y, int cx, int cy, DWORD style = 0) {
    return Control(text, id, "BUTTON", BS_PUSHBUTTON | WS_TABSTOP | style, x, y, cx, cy);
}
constexpr DialogItemTemplate DefPushButton(LPCSTR text, WORD id, int x, int y, int cx, int cy, DWORD style = 0) {
    return Control(text, id, "BUTTON", BS_DEFPUSHBUTTON | WS_TABSTOP | style, x, y, cx, cy);
}
constexpr DialogItemTemplate CheckBox(LPCSTR text, WORD id, int x, int y, int cx, int cy, DWORD style = 0) {
    return Control(text, id, "BUTTON", BS_CHECKBOX | WS_TABSTOP | style, x, y, cx, cy);
}
constexpr DialogItemTemplate AutoCheckBox(LPCSTR text, WORD id, int x, int y, int cx, int cy, DWORD style = 0) {
    return Control(text, id, "BUTTON", BS_AUTOCHECKBOX | WS_TABSTOP | style, x, y, cx, cy);
}
// Radio buttons have no tab stop of their own: give the first of a group WS_GROUP | WS_TABSTOP.
constexpr DialogItemTemplate RadioButton(LPCSTR text, WORD id, int x, int y, int cx, int cy, DWORD style = 0) {
    return Control(text, id, "BUTTON", BS_RADIOBUTTON | style, x, y, cx, cy);
}
constexpr DialogItemTemplate AutoRadioButton(LPCSTR text, WORD id, int x, int y, int cx, int cy, DWORD style = 0) {
    return Control(text, id, "BUTTON", BS_AUTORADIOBUTTON | style, x, y, cx, cy);
}
constexpr DialogItemTemplate GroupBox(LPCSTR text, WORD id, int x, int y, int cx, int cy, DWORD style = 0) {
    return Control(text, id, "BUTTON", BS_GROUPBOX | style, x, y, cx, cy);
}
// An edit field with a border (ES_LEFT is 0).
constexpr DialogItemTemplate EditText(WORD id, int x, int y, int cx, int cy, DWORD style = 0) {
    return Control(nullptr, id, "EDIT", WS_BORDER | WS_TABSTOP | style, x, y, cx, cy);
}
// A list box with LBS_NOTIFY (0x0001), a border and a vertical scroll bar.
constexpr DialogItemTemplate ListBox(WORD id, int x, int y, int cx, int cy, DWORD style = 0) {
    return Control(nullptr, id, "LISTBOX", 0x0001 | WS_BORDER | WS_VSCROLL | style, x, y, cx, cy);
}

}  // namespace dlg

// ---------------------------------------------------------------------------------------------
// Dialogs

// Runs a modal dialog: creates it from the module's RT_DIALOG template (hidden), sends
// WM_INITDIALOG, disables the owner's top-level window, shows the dialog and runs a nested loop
// (headless: "dialog N waited for input" when the script runs out) until EndDialog; then enables
// the owner again and destroys the dialog. Returns the EndDialog result, or -1 when the template
// is missing or a control cannot be created. A null owner is allowed.
int DialogBox(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc);
// The same; WM_INITDIALOG gets `param` in lParam.
int DialogBoxParam(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc, LPARAM param);
// DialogBox from a template in memory (our form of the indirect call).
int DialogBoxIndirect(HINSTANCE instance, const DialogTemplate* dialog, HWND owner, DLGPROC proc);
int DialogBoxIndirectParam(HINSTANCE instance, const DialogTemplate* dialog, HWND owner, DLGPROC proc, LPARAM param);

// Creates a modeless dialog (owned by the owner's top-level window): the controls, WM_INITDIALOG,
// then the show when the template has WS_VISIBLE. Returns 0 when the template is missing or a
// control cannot be created. Its keyboard interface works when the loop passes its messages
// through IsDialogMessage; it is ended with DestroyWindow.
HWND CreateDialog(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc);
HWND CreateDialogParam(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc, LPARAM param);
HWND CreateDialogIndirect(HINSTANCE instance, const DialogTemplate* dialog, HWND owner, DLGPROC proc);
HWND CreateDialogIndirectParam(HINSTANCE instance, const DialogTemplate* dialog, HWND owner, DLGPROC proc,
                               LPARAM param);

// Ends a modal dialog with `result`: the owner is enabled again and the dialog hidden at once; the
// dialog's loop then ends and DialogBox returns the result. For a modeless dialog it only hides it.
void EndDialog(HWND dialog, int result);

// The default procedure of dialogs, the window procedure of the dialog class: the dialog
// procedure sees each message first; a FALSE from it gets the default behaviour (focus kept and
// restored across activation, the background in the CTLCOLOR_DLG brush, Close as IDCANCEL,
// DM_GETDEFID, DM_SETDEFID, WM_NEXTDLGCTL). Dialog procedures return TRUE for a message they
// handled; for WM_CTLCOLOR, WM_INITDIALOG, WM_VKEYTOITEM, WM_CHARTOITEM, WM_COMPAREITEM and
// WM_QUERYDRAGICON their value is the result.
LRESULT DefDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// ---------------------------------------------------------------------------------------------
// The dialog manager's keyboard interface

// Handles a message for the dialog or one of its controls and returns TRUE; FALSE when the
// message belongs to another window. Keys: Tab and Shift+Tab move over the WS_TABSTOP controls
// (an edit gets all its text selected), arrows move inside a WS_GROUP group (a radio button that
// gets the focus this way is clicked), Enter presses the focused push button or the default one
// (DM_GETDEFID, IDOK when there is none), Esc presses IDCANCEL, a control's access letter ("&x"
// in its text) with Alt, or without when the focused control does not want characters, clicks a
// button or moves the focus to the control after a label. Hidden and disabled controls are
// skipped; controls asked through WM_GETDLGCODE keep the keys they want. Everything else is
// translated and dispatched.
BOOL IsDialogMessage(HWND dialog, MSG* msg);
// The next (or previous) control with WS_TABSTOP after `control` that is visible and enabled,
// wrapping around; with a null `control` the first (or last). `control` itself when no other.
HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous);
// The next (or previous) visible and enabled control of `control`'s group (a group runs from a
// control with WS_GROUP to the next one), wrapping inside the group.
HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous);

// ---------------------------------------------------------------------------------------------
// Controls of a dialog

// The child with the control id, 0 when there is none.
HWND GetDlgItem(HWND dialog, int id);
int GetDlgCtrlID(HWND control);
LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam);
void SetDlgItemText(HWND dialog, int id, LPCSTR text);
int GetDlgItemText(HWND dialog, int id, LPSTR buffer, int size);
// Sets the text to the decimal number (a 16-bit value, as in Windows 3.x: signed -32768...32767,
// unsigned 0...65535).
void SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned);
// Reads a decimal number: blanks around it are allowed, a '-' only when signed. `translated`
// (may be null) is FALSE and the result 0 for an empty text, any other character or a number
// outside the 16-bit range; a negative result comes as (UINT)(int)value.
UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned);
// BM_SETCHECK / BM_GETCHECK of the control (0 unchecked, 1 checked, 2 indeterminate).
void CheckDlgButton(HWND dialog, int id, UINT check);
UINT IsDlgButtonChecked(HWND dialog, int id);
// Checks `check` and unchecks every other button with an id from `first` to `last`.
void CheckRadioButton(HWND dialog, int first, int last, int check);

// ---------------------------------------------------------------------------------------------
// Dialog units

// The system font's average character width (LOWORD) and character height (HIWORD).
DWORD GetDialogBaseUnits();
// Converts a rectangle in dialog units to pixels.
void MapDialogRect(HWND dialog, RECT* rect);
