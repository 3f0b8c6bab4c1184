// Menus and accelerators: menu bars, popup and system menus, menu templates, the menu loop,
// accelerator tables.
//
// Sections: item flags · templates and tables · creating and destroying · items · state ·
// windows' menus · popup menus · accelerators.
//
// Our menus live in their own table of 16-bit handles (not windows). A menu bar is drawn in its
// window's non-client area; an open popup is a window of the class "#32768" on the screen. While
// a menu is open a nested loop runs (see platform/user/modal.h): the owner gets WM_INITMENU,
// WM_INITMENUPOPUP, WM_MENUSELECT and WM_ENTERIDLE with the Windows 3.x parameters, and a choice
// is posted as WM_COMMAND (WM_SYSCOMMAND from a system menu) when the menu has closed.
#pragma once

#include <cstddef>

#include "platform/win16/module.h"
#include "platform/win16/types.h"

// ---------------------------------------------------------------------------------------------
// Item flags (AppendMenu, InsertMenu, ModifyMenu, GetMenuState, WM_MENUSELECT)
constexpr UINT MF_INSERT = 0x0000;
constexpr UINT MF_CHANGE = 0x0080;
constexpr UINT MF_APPEND = 0x0100;
constexpr UINT MF_DELETE = 0x0200;
constexpr UINT MF_REMOVE = 0x1000;
constexpr UINT MF_BYCOMMAND = 0x0000;
constexpr UINT MF_BYPOSITION = 0x0400;
constexpr UINT MF_SEPARATOR = 0x0800;
constexpr UINT MF_ENABLED = 0x0000;
constexpr UINT MF_GRAYED = 0x0001;
constexpr UINT MF_DISABLED = 0x0002;
constexpr UINT MF_UNCHECKED = 0x0000;
constexpr UINT MF_CHECKED = 0x0008;
constexpr UINT MF_USECHECKBITMAPS = 0x0200;
constexpr UINT MF_STRING = 0x0000;
constexpr UINT MF_BITMAP = 0x0004;
constexpr UINT MF_OWNERDRAW = 0x0100;
constexpr UINT MF_POPUP = 0x0010;
constexpr UINT MF_MENUBARBREAK = 0x0020;
constexpr UINT MF_MENUBREAK = 0x0040;
constexpr UINT MF_UNHILITE = 0x0000;
constexpr UINT MF_HILITE = 0x0080;
constexpr UINT MF_SYSMENU = 0x2000;
constexpr UINT MF_HELP = 0x4000;
constexpr UINT MF_MOUSESELECT = 0x8000;
// Templates only: the last item of its level (the same bit as MF_HILITE).
constexpr UINT MF_END = 0x0080;

// TrackPopupMenu
constexpr UINT TPM_LEFTBUTTON = 0x0000;
constexpr UINT TPM_RIGHTBUTTON = 0x0002;
constexpr UINT TPM_LEFTALIGN = 0x0000;
constexpr UINT TPM_CENTERALIGN = 0x0004;
constexpr UINT TPM_RIGHTALIGN = 0x0008;

// WM_ENTERIDLE: wParam when a menu waits (lParam is the open popup's window, or the owner).
constexpr WPARAM MSGF_DIALOGBOX = 0;
constexpr WPARAM MSGF_MENU = 2;

// ---------------------------------------------------------------------------------------------
// Templates and tables

// One entry of a menu template. A template is a flat list: the items of a popup follow the
// popup's own entry, and MF_END marks the last item of each level (the menu bar's last popup
// carries it too). A text beginning with "\b" right-aligns the item, and those after it, on a
// menu bar, as MF_HELP does; the text after "\t" is shown right-aligned as the key hint.
struct MENUITEMTEMPLATE {
    UINT mtOption = 0;  // MF_POPUP, MF_SEPARATOR, MF_GRAYED, MF_DISABLED, MF_CHECKED, MF_HELP, MF_END
    UINT mtID = 0;      // the command; not used by popups and separators
    LPCSTR mtString = nullptr;
};

// Accelerator rows. Without FVIRTKEY the key is a typed character (WM_CHAR; WM_SYSCHAR with
// FALT), and FSHIFT/FCONTROL are not looked at.
constexpr BYTE FVIRTKEY = 0x01;
constexpr BYTE FNOINVERT = 0x02;
constexpr BYTE FSHIFT = 0x04;
constexpr BYTE FCONTROL = 0x08;
constexpr BYTE FALT = 0x10;

struct ACCEL {
    BYTE fVirt = 0;
    WORD key = 0;
    WORD cmd = 0;
};

// The resource entries of a menu template (RT_MENU) and of an accelerator table (RT_ACCELERATOR),
// to list among a module's resources. The data stays owned by the caller.
inline ResourceEntry MenuResource(WORD id, const MENUITEMTEMPLATE* items, size_t count) {
    return ResourceEntry{RT_MENU, MAKEINTRESOURCE(id), items, static_cast<DWORD>(count * sizeof(MENUITEMTEMPLATE))};
}
inline ResourceEntry AcceleratorResource(WORD id, const ACCEL* rows, size_t count) {
    return ResourceEntry{RT_ACCELERATOR, MAKEINTRESOURCE(id), rows, static_cast<DWORD>(count * sizeof(ACCEL))};
}

// ---------------------------------------------------------------------------------------------
// Creating and destroying

// An empty menu bar.
HMENU CreateMenu();
// An empty popup menu.
HMENU CreatePopupMenu();
// Destroys the menu and, with it, every popup its items open. FALSE for an unknown handle.
BOOL DestroyMenu(HMENU menu);
// Whether the handle names a menu that exists.
BOOL IsMenu(HMENU menu);
// Builds a menu from the instance's RT_MENU resource (a MENUITEMTEMPLATE list); 0 when there is
// none or its data does not form a complete template.
HMENU LoadMenu(HINSTANCE instance, LPCSTR name);
// Builds a menu from a template whose top level ends with an MF_END item.
HMENU LoadMenuIndirect(const MENUITEMTEMPLATE* items);

// ---------------------------------------------------------------------------------------------
// Items. `item` is a position (MF_BYPOSITION, from 0, separators counted) or a command id
// (MF_BYCOMMAND, found in the menu or any popup below it). With MF_POPUP, `newItem` is the
// popup's handle (cast to UINT).

// Adds an item at the end.
BOOL AppendMenu(HMENU menu, UINT flags, UINT newItem, LPCSTR text);
// Adds an item before `item` (by position: -1 or a position past the end appends).
BOOL InsertMenu(HMENU menu, UINT item, UINT flags, UINT newItem, LPCSTR text);
// Replaces an item; a popup it opened is destroyed unless the new item opens the same one.
BOOL ModifyMenu(HMENU menu, UINT item, UINT flags, UINT newItem, LPCSTR text);
// Removes an item and destroys the popup it opened.
BOOL DeleteMenu(HMENU menu, UINT item, UINT flags);
// Removes an item; a popup it opened stays alive.
BOOL RemoveMenu(HMENU menu, UINT item, UINT flags);
// The popup of the item at `position`, or 0.
HMENU GetSubMenu(HMENU menu, int position);
// The number of items, or -1 for an unknown menu.
int GetMenuItemCount(HMENU menu);
// The command of the item at `position`; -1 (as UINT) for a popup or a missing item.
UINT GetMenuItemID(HMENU menu, int position);
// Copies the item's text (cut to size - 1 characters); returns its length, 0 when not found.
int GetMenuString(HMENU menu, UINT item, LPSTR buffer, int size, UINT flags);

// ---------------------------------------------------------------------------------------------
// State

// The item's flags (MF_GRAYED, MF_DISABLED, MF_CHECKED, MF_POPUP, MF_SEPARATOR, MF_HILITE, ...);
// for a popup the high byte holds the number of its items. -1 (as UINT) when not found.
UINT GetMenuState(HMENU menu, UINT item, UINT flags);
// Sets or clears the check mark (MF_CHECKED / MF_UNCHECKED); returns the previous state, or -1.
int CheckMenuItem(HMENU menu, UINT item, UINT flags);
// MF_ENABLED, MF_GRAYED or MF_DISABLED; returns the previous state, or -1.
int EnableMenuItem(HMENU menu, UINT item, UINT flags);
// Highlights (MF_HILITE) or un-highlights an item of the window's menu bar and redraws the bar.
BOOL HiliteMenuItem(HWND window, HMENU menu, UINT item, UINT flags);

// ---------------------------------------------------------------------------------------------
// Windows' menus

// The menu bar of a top-level window (0 for child windows).
HMENU GetMenu(HWND window);
// Gives a top-level window a new menu bar (0 removes it) and lays out its frame again. The old
// menu is not destroyed.
BOOL SetMenu(HWND window, HMENU menu);
// Redraws the window's menu bar (its frame is laid out again when the bar needs more or fewer rows).
void DrawMenuBar(HWND window);
// The window's own copy of the system menu, made on first use (Restore, Move, Size, Minimize,
// Maximize, Close; an MDI child also has Next). With `revert` the copy is destroyed and 0 is
// returned. 0 for a window without WS_SYSMENU.
HMENU GetSystemMenu(HWND window, BOOL revert);

// ---------------------------------------------------------------------------------------------
// Popup menus

// Shows a popup menu at a screen point (TPM_LEFTALIGN, TPM_CENTERALIGN or TPM_RIGHTALIGN about
// x; its top at y) and runs the menu loop until it closes; `owner` gets the menu messages and the
// WM_COMMAND of the choice, posted. TPM_RIGHTBUTTON lets the right button choose too. `reserved`
// and `rect` are not used. Returns FALSE when the menu cannot be shown (another menu is open).
BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int reserved, HWND owner, const RECT* rect);

// ---------------------------------------------------------------------------------------------
// Accelerators

// Loads the instance's RT_ACCELERATOR resource (an ACCEL array) into a new table; 0 when there
// is none.
HACCEL LoadAccelerators(HINSTANCE instance, LPCSTR name);
// Our extension: frees a table loaded by LoadAccelerators.
BOOL DestroyAcceleratorTable(HACCEL table);
// Matches a key message against the table: WM_KEYDOWN/WM_SYSKEYDOWN against virtual-key rows with
// exactly the Shift, Ctrl and Alt state of the row (GetKeyState), WM_CHAR/WM_SYSCHAR against
// typed-character rows. On a match the window gets WM_INITMENU and WM_INITMENUPOPUP when the
// command is an item of its menu, the item's popup title is shown highlighted on the menu bar
// while the command runs (not with FNOINVERT), and WM_COMMAND (id, MAKELONG(0, 1)) is sent
// unless the item is grayed or disabled; returns TRUE. A disabled window gets nothing (FALSE).
int TranslateAccelerator(HWND window, HACCEL table, const MSG* msg);
