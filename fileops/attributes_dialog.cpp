// The attribute dialog.
#include "fileops/attributes_dialog.h"

#include "core/app_state.h"
#include "core/listing_format.h"
#include "core/locked_entries.h"
#include "core/message_service.h"
#include "core/shared_ops.h"
#include "fileops/change_attributes.h"
#include "fileops/date_time_text.h"
#include "resources/dialogs.h"
#include "resources/help_ids.h"
#include "resources/string_ids.h"

namespace {

// A date or a time is typed in at most 15 characters.
constexpr int TYPED_TEXT_LIMIT = 15;

// A date and a time apply to files only: not when directories are selected, nor when the entry
// under the cursor is no file (even with files selected).
bool datesApply(const PanelState& state) {
    if (state.selectedCount != 0 && state.selectionKind == KIND_DIRECTORY) return false;
    const LockedEntries entries(state);
    return entries.get() && state.cursorIndex < state.entryCount && entries.get()[state.cursorIndex].kind == KIND_FILE;
}

BOOL onInitDialog(HWND dialog) {
    SendDlgItemMessage(dialog, ATTRIBUTES_DATE, EM_LIMITTEXT, TYPED_TEXT_LIMIT, 0);
    SendDlgItemMessage(dialog, ATTRIBUTES_TIME, EM_LIMITTEXT, TYPED_TEXT_LIMIT, 0);
    const LockedState state(app.activePanelState);
    if (!state.get() || !datesApply(*state.get())) {
        EnableWindow(GetDlgItem(dialog, ATTRIBUTES_CHANGE_DATE), FALSE);
        EnableWindow(GetDlgItem(dialog, ATTRIBUTES_CHANGE_TIME), FALSE);
    }
    return TRUE;
}

// Checking a "Current" box writes today's date or the present time into its field; unchecking
// it leaves the field as it is.
void onCurrentDate(HWND dialog) {
    if (!IsDlgButtonChecked(dialog, ATTRIBUTES_CURRENT_DATE)) return;
    unsigned day, month, year;
    CurrentDate(day, month, year);
    char text[TYPED_DATE_SIZE];
    SetDlgItemText(dialog, ATTRIBUTES_DATE, FormatTypedDate(day, month, year, text));
}

void onCurrentTime(HWND dialog) {
    if (!IsDlgButtonChecked(dialog, ATTRIBUTES_CURRENT_TIME)) return;
    unsigned hour, minute, second;
    CurrentTime(hour, minute, second);
    char text[TIME_TEXT_SIZE];
    SetDlgItemText(dialog, ATTRIBUTES_TIME, formatTime(hour, minute, second, 3, text));
}

// A rejected text: the message, and the field again with its text selected.
void reject(HWND dialog, int message, int field) {
    ShowMessage(dialog, message, nullptr);
    SetFocus(GetDlgItem(dialog, field));
    SelectEditText(dialog, field);
}

bool checked(HWND dialog, int id) { return IsDlgButtonChecked(dialog, id) != 0; }

// What the boxes and the fields ask for; false (the text rejected, the dialog kept open) when a
// date or a time does not read.
bool readChange(HWND dialog, AttributeChange& change) {
    if (checked(dialog, ATTRIBUTES_CHANGE_FLAGS)) {
        BYTE attributes = 0;
        if (checked(dialog, ATTRIBUTES_ARCHIVE)) attributes |= FA_ARCH;
        if (checked(dialog, ATTRIBUTES_HIDDEN)) attributes |= FA_HIDDEN;
        if (checked(dialog, ATTRIBUTES_SYSTEM)) attributes |= FA_SYSTEM;
        if (checked(dialog, ATTRIBUTES_READONLY)) attributes |= FA_RDONLY;
        change.attributes = attributes;
    }
    char text[TYPED_TEXT_LIMIT + 1];
    if (checked(dialog, ATTRIBUTES_CHANGE_DATE)) {
        GetDlgItemText(dialog, ATTRIBUTES_DATE, text, sizeof text);
        unsigned day, month, year;
        if (!ParseDate(text, day, month, year)) {
            reject(dialog, MSG_ILLEGAL_DATE, ATTRIBUTES_DATE);
            return false;
        }
        change.date = DosDateWord(day, month, year);
    }
    if (checked(dialog, ATTRIBUTES_CHANGE_TIME)) {
        GetDlgItemText(dialog, ATTRIBUTES_TIME, text, sizeof text);
        unsigned hour, minute, second;
        if (!ParseTime(text, hour, minute, second)) {
            reject(dialog, MSG_ILLEGAL_TIME, ATTRIBUTES_TIME);
            return false;
        }
        change.time = DosTimeWord(hour, minute, second);
    }
    return true;
}

void onChange(HWND dialog) {
    AttributeChange change;
    if (!readChange(dialog, change)) return;
    {
        const LockedState state(app.activePanelState);
        if (state.get()) ApplyAttributesDateTime(dialog, *state.get(), change);
    }
    EndDialog(dialog, 1);
}

BOOL onCommand(HWND dialog, int id, WORD notification) {
    switch (id) {
    case ATTRIBUTES_CURRENT_DATE:
        if (notification == BN_CLICKED) onCurrentDate(dialog);
        return TRUE;
    case ATTRIBUTES_CURRENT_TIME:
        if (notification == BN_CLICKED) onCurrentTime(dialog);
        return TRUE;
    case IDOK: onChange(dialog); return TRUE;
    case IDCANCEL: EndDialog(dialog, 0); return TRUE;
    case DIALOG_HELP: ShowHelpContext(dialog, ATTRIBUTES_HELP_CONTEXT); return TRUE;
    default: return FALSE;
    }
}

}  // namespace

BOOL CHGATTRPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG: return onInitDialog(dialog);
    case WM_COMMAND: return onCommand(dialog, static_cast<int>(LOWORD(wParam)), HIWORD(lParam));
    default: return FALSE;
    }
}

int ChangeAttributesCommand(HWND owner) {
    {
        const LockedState state(app.activePanelState);
        if (!state.get() || state.get()->entryCount == 0) return 0;
    }
    return DialogBox(app.instance, MAKEINTRESOURCE(DIALOG_ATTRIBUTES), owner, CHGATTRPROC) == 1 ? 1 : 0;
}
