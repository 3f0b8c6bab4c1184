// What the dialog manager, the button and static controls, the message box and the directory
// lists share. Platform-internal.
#pragma once

#include <memory>
#include <string>

#include "platform/win16/dialog.h"
#include "platform/win16/gdi.h"

namespace dialogs {

// The class names of the dialog manager's windows.
inline constexpr const char* kDialogClass = "#32770";
inline constexpr const char* kButtonClass = "BUTTON";
inline constexpr const char* kStaticClass = "STATIC";

// The dialog manager's click of a button (an access letter, an arrow onto a radio button): as a
// release of the mouse over it. The number Win32 gave BM_CLICK; not part of our API.
constexpr UINT kButtonClick = 0x00F5;

// One dialog's record, from its creation until its window is destroyed (a modal loop keeps its
// own reference, so the result outlives the window).
struct DialogState {
    DLGPROC proc = nullptr;
    LPARAM param = 0;
    std::string description;   // "dialog 56", for failure messages
    std::string templateName;  // "56", "ABOUT"; empty for a template in memory
    bool modal = false;
    bool ended = false;
    int result = 0;
    HWND disabledOwner;         // the owner a modal dialog disabled, until EndDialog enables it again
    WORD defId = 0;             // the default push button's id (DM_GETDEFID), 0 = none
    HWND focusSave;             // the control that had the focus when the dialog was deactivated
    bool initializing = false;  // WM_INITDIALOG runs: its own SetFocus calls are not undone
};

// The record of a dialog window, or null.
std::shared_ptr<DialogState> dialogState(HWND dialog);
void attachDialogState(HWND dialog, std::shared_ptr<DialogState> state);
void releaseDialogState(HWND dialog);

// Creates a dialog from a template: the window (hidden), its controls, WM_INITDIALOG and the
// focus it asks for. Returns 0 (and destroys what was made) when a control cannot be created.
HWND createDialog(HINSTANCE instance, const DialogTemplate& dialog, HWND owner, std::shared_ptr<DialogState> state);
// Runs a modal dialog made by createDialog until it ends; returns its result (0 when the run's
// input ended first).
int runModalDialog(HWND dialog, const std::shared_ptr<DialogState>& state);
// The template of a resource, or null.
const DialogTemplate* findDialogTemplate(HINSTANCE instance, LPCSTR name);
// "56" for MAKEINTRESOURCE(56), the name otherwise.
std::string resourceName(LPCSTR name);

// The control's answer to WM_GETDLGCODE (0 for a window that is gone).
LRESULT dialogCode(HWND control, const MSG* msg = nullptr);
// The direct child of `dialog` that holds `window` (itself when it is one), or 0.
HWND dialogChildOf(HWND dialog, HWND window);
// Whether the keyboard may go to the control: WS_VISIBLE set and WS_DISABLED clear.
bool takesKeyboard(HWND control);
// Moves the focus to a control as the dialog manager does: an edit gets all its text selected
// (DLGC_HASSETSEL); the default push button follows.
void setDialogFocus(HWND dialog, HWND control);
// Draws the push button that has the focus as the default one, or, when the focus is elsewhere,
// the dialog's default button (DM_GETDEFID); every other push button is drawn plain.
void updateDefaultButton(HWND dialog, HWND focus);
// The focus the dialog takes back when it is activated: the saved control, else the first tab stop.
void restoreDialogFocus(HWND dialog);

// The brush a control paints its background with: the parent's answer to WM_CTLCOLOR (or
// DefWindowProc's when the parent answers 0), with the text colours set in `dc`.
HBRUSH controlBrush(HWND control, HDC dc, WORD kind);
// The letter after the first single "&" of a text, upper case; 0 when there is none.
char accessLetter(const std::string& text);
// The window text of a control.
std::string windowText(HWND window);

// The BUTTON control keeps its state in its first window word.
constexpr WORD kButtonCheckMask = 0x0003;  // BST_UNCHECKED, BST_CHECKED, BST_INDETERMINATE
constexpr WORD kButtonPushed = 0x0004;     // drawn pressed (BST_PUSHED)
constexpr WORD kButtonFocus = 0x0008;      // has the focus (BST_FOCUS)
constexpr WORD kButtonMouseDown = 0x0010;  // the mouse holds it (captured)
constexpr WORD kButtonSpaceDown = 0x0020;  // the space bar holds it
// The kind of a button: the low four bits of its style.
inline DWORD buttonKind(DWORD style) { return style & 0x0F; }
// Paints the whole button in its state (button_paint.cpp).
void paintButton(HWND button, HDC dc, WORD state);

// Registration of the classes and dump hooks (dialog_create.cpp, button.cpp, static.cpp).
void registerButtonClass();
void registerStaticClass();

}  // namespace dialogs
