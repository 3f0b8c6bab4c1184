// The small shared operations.
#include "core/shared_ops.h"

#include <cstring>

#include "core/app_state.h"

// Small helpers over the Windows API for memory blocks, dialog controls, help, text case, panel
// windows and path prefixes. A block from AllocLockedLocal comes back locked, and FreeLockedLocal
// undoes that one lock before freeing it. PanelWindowOf searches the list that PanelWindows
// gathers from the MDI client.
void* AllocLockedLocal(UINT flags, UINT bytes, HLOCAL& handle) {
    handle = LocalAlloc(flags, bytes);
    if (!handle) return nullptr;
    void* data = LocalLock(handle);
    if (data == nullptr) {
        LocalFree(handle);
        handle = HLOCAL();
    }
    return data;
}

void FreeLockedLocal(HLOCAL handle) {
    if (!handle) return;
    LocalUnlock(handle);
    LocalFree(handle);
}

void LoadDialogText(HWND dialog, int id, UINT stringId) {
    char text[DIALOG_TEXT_LENGTH + 1] = {};
    LoadString(app.instance, stringId, text, sizeof text);
    SetDlgItemText(dialog, id, text);
}

int FirstCheckedButton(HWND dialog, int first, int last) {
    for (int id = first; id <= last; ++id)
        if (IsDlgButtonChecked(dialog, id)) return id;
    return -1;
}

void SelectEditText(HWND dialog, int id) { SendDlgItemMessage(dialog, id, EM_SETSEL, 0, MAKELPARAM(0, 0xFFFF)); }

void ShowHelp(HWND owner, UINT command, DWORD data) {
    if (WinHelp(owner, app.helpPath, command, data)) app.helpUsed = true;
}

// All three calls work in place; AnsiLower expects the display set, hence the conversion before
// and after it.
void lowerOemText(char* text) {
    OemToAnsi(text, text);
    AnsiLower(text);
    AnsiToOem(text, text);
}

std::vector<HWND> PanelWindows() {
    std::vector<HWND> panels;
    if (!app.mdiClient) return panels;
    for (HWND child = GetWindow(app.mdiClient, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        if (!GetWindow(child, GW_OWNER)) panels.push_back(child);
    return panels;
}

HWND PanelWindowOf(const PanelState& state) {
    for (HWND panel : PanelWindows()) {
        const HLOCAL handle(GetWindowWord(panel, PANEL_WORD_STATE));
        if (!handle) continue;
        // The block is locked just to learn its address; nothing is read through the pointer, so
        // it can be unlocked before the comparison. `state` must be the panel's own locked record,
        // since a copy would match no panel.
        const void* locked = LocalLock(handle);
        LocalUnlock(handle);
        if (locked == &state) return panel;
    }
    return HWND();
}

void RepaintPanel(HWND panel) {
    if (!IsWindow(panel)) return;
    InvalidateRect(panel, nullptr, TRUE);
    for (HWND child = GetWindow(panel, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        InvalidateRect(child, nullptr, TRUE);
}

int comparePrefix(const char* prefix, const char* text) {
    const size_t length = std::strlen(prefix);
    if (std::strncmp(prefix, text, length) != 0) return PREFIX_NONE;
    // Reading text[length] stays in bounds only because the first `length` characters matched. No
    // path separator is looked for: "c:\dos" against "c:\dosx" is PREFIX_PROPER too.
    return text[length] == '\0' ? PREFIX_EQUAL : PREFIX_PROPER;
}
