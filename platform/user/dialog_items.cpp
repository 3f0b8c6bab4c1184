// The controls of a dialog by id: texts, numbers, check states; the colours controls ask their
// parent for.
#include <cctype>
#include <string>

#include "platform/user/dialog_internal.h"

namespace dialogs {

// The parent chooses the colours first. The control's handle travels in the low word of lParam and
// the kind of control in the high word.
HBRUSH controlBrush(HWND control, HDC dc, WORD kind) {
    HWND parent = GetParent(control);
    LPARAM lParam = MAKELONG(control.value, kind);
    LRESULT brush = parent ? SendMessage(parent, WM_CTLCOLOR, dc.value, lParam) : 0;
    if (!brush) brush = DefWindowProc(parent ? parent : control, WM_CTLCOLOR, dc.value, lParam);
    return HBRUSH(static_cast<WORD>(brush));
}

}  // namespace dialogs

HWND GetDlgItem(HWND dialog, int id) {
    // Ids are compared as 16-bit values, so -1 finds a control with id 65535. Among duplicates the
    // first child wins.
    for (HWND c = GetWindow(dialog, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
        if (GetDlgCtrlID(c) == static_cast<int>(static_cast<WORD>(id))) return c;
    return HWND();
}

int GetDlgCtrlID(HWND control) {
    // Only a child window keeps an id in this word; for other windows it belongs to the menu.
    if (!(GetWindowLong(control, GWL_STYLE) & WS_CHILD)) return 0;
    return GetWindowWord(control, GWW_ID);
}

LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam) {
    HWND control = GetDlgItem(dialog, id);
    return control ? SendMessage(control, message, wParam, lParam) : 0;
}

void SetDlgItemText(HWND dialog, int id, LPCSTR text) {
    if (HWND control = GetDlgItem(dialog, id)) SetWindowText(control, text);
}

int GetDlgItemText(HWND dialog, int id, LPSTR buffer, int size) {
    HWND control = GetDlgItem(dialog, id);
    if (!control) {
        // A missing control leaves an empty string, not the buffer's old contents.
        if (buffer && size > 0) buffer[0] = 0;
        return 0;
    }
    return GetWindowText(control, buffer, size);
}

void SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned) {
    // The value is cut to 16 bits: 40000 is written as -25536 when signed and as 40000 when not.
    std::string text =
        isSigned ? std::to_string(static_cast<int16_t>(value)) : std::to_string(static_cast<uint16_t>(value));
    SetDlgItemText(dialog, id, text.c_str());
}

UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned) {
    // Every early return below leaves this FALSE, which tells a failure from a real 0.
    if (translated) *translated = FALSE;
    std::string text = dialogs::windowText(GetDlgItem(dialog, id));
    const char* p = text.c_str();
    while (*p == ' ') ++p;
    bool negative = false;
    if (*p == '-' && isSigned) {
        negative = true;
        ++p;
    }
    if (!std::isdigit(static_cast<unsigned char>(*p))) return 0;
    long value = 0;
    for (; std::isdigit(static_cast<unsigned char>(*p)); ++p) {
        value = value * 10 + (*p - '0');
        // Stopping here also keeps a long row of digits from overflowing `value`.
        if (value > 65535) return 0;
    }
    while (*p == ' ') ++p;
    // Anything but spaces after the number rejects the whole text: "12a" fails.
    if (*p) return 0;
    if (negative) value = -value;
    // The sign is applied before the range check, so "-32768" passes while a signed "32768" fails.
    if (isSigned ? (value < -32768 || value > 32767) : value > 65535) return 0;
    if (translated) *translated = TRUE;
    return static_cast<UINT>(static_cast<int>(value));
}

void CheckDlgButton(HWND dialog, int id, UINT check) { SendDlgItemMessage(dialog, id, BM_SETCHECK, check, 0); }

UINT IsDlgButtonChecked(HWND dialog, int id) {
    return static_cast<UINT>(SendDlgItemMessage(dialog, id, BM_GETCHECK, 0, 0));
}

void CheckRadioButton(HWND dialog, int first, int last, int check) {
    // Ids without a control are skipped, and a `check` outside the range clears the whole group.
    for (int id = first; id <= last; ++id) CheckDlgButton(dialog, id, id == check ? BST_CHECKED : BST_UNCHECKED);
}
