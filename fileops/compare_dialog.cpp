// The compare dialog and the command Compare.
#include "fileops/compare_dialog.h"

#include "core/app_state.h"
#include "core/locked_entries.h"
#include "core/shared_ops.h"
#include "resources/dialogs.h"
#include "resources/help_ids.h"

namespace {

// The options travel back in app.dialogCommand: bit 0 the mode, bit 1 keep-old-selection, bits
// 2 and 3 the criterion.
constexpr WORD KEEP_BIT = 0x02;
constexpr int CRITERION_SHIFT = 2;

// Deselect with the keep box ticked and Older gives 1 | 2 | (2 << 2) = 11; unpackOptions takes 11
// apart into the same three values.
WORD packOptions(const CompareOptions& options) {
    return static_cast<WORD>(static_cast<WORD>(options.mode) | (options.keepOldSelection ? KEEP_BIT : 0) |
                             (static_cast<WORD>(options.criterion) << CRITERION_SHIFT));
}

CompareOptions unpackOptions(WORD packed) {
    CompareOptions options;
    // The masks drop higher bits, so both casts yield declared enumerators whatever the word
    // holds.
    options.mode = static_cast<CompareMode>(packed & 0x01);
    options.keepOldSelection = (packed & KEEP_BIT) != 0;
    options.criterion = static_cast<CompareCriterion>((packed >> CRITERION_SHIFT) & 0x03);
    return options;
}

BOOL onInitDialog(HWND dialog) {
    CheckRadioButton(dialog, COMPARE_SELECT, COMPARE_DESELECT, COMPARE_SELECT);
    CheckRadioButton(dialog, COMPARE_NAME, COMPARE_YOUNGER, COMPARE_NAME);
    return TRUE;
}

void onOk(HWND dialog) {
    CompareOptions options;
    // Anything but a checked Deselect button, no checked button included, counts as Select.
    options.mode = FirstCheckedButton(dialog, COMPARE_SELECT, COMPARE_DESELECT) == COMPARE_DESELECT
                       ? CompareMode::Deselect
                       : CompareMode::Select;
    options.keepOldSelection = IsDlgButtonChecked(dialog, COMPARE_KEEP) != 0;
    const int criterion = FirstCheckedButton(dialog, COMPARE_NAME, COMPARE_YOUNGER);
    // The cast needs the criterion buttons' ids to be consecutive and in the order of
    // CompareCriterion: COMPARE_NAME + 2 gives 2, Older. A negative result, no button checked,
    // falls back to Name.
    options.criterion = static_cast<CompareCriterion>(criterion < 0 ? 0 : criterion - COMPARE_NAME);
    // Stored before the dialog ends, because CompareDialog unpacks this word as soon as DialogBox
    // returns 1.
    app.dialogCommand = packOptions(options);
    EndDialog(dialog, 1);
}

BOOL onCommand(HWND dialog, int id) {
    switch (id) {
    case IDOK: onOk(dialog); return TRUE;
    case IDCANCEL: EndDialog(dialog, 0); return TRUE;
    case DIALOG_HELP: ShowHelpContext(dialog, COMPARE_HELP_CONTEXT); return TRUE;
    default: return FALSE;
    }
}

}  // namespace

BOOL COMPDIRPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG: return onInitDialog(dialog);
    case WM_COMMAND: return onCommand(dialog, static_cast<int>(LOWORD(wParam)));
    default: return FALSE;
    }
}

bool CompareDialog(HWND owner, CompareOptions& options) {
    // Comparing with 1 also covers DialogBox's -1 when the dialog cannot be created; `options` is
    // then left as the caller had it.
    if (DialogBox(app.instance, MAKEINTRESOURCE(DIALOG_COMPARE), owner, COMPDIRPROC) != 1) return false;
    options = unpackOptions(app.dialogCommand);
    return true;
}

void CompareCommand(HWND owner) {
    CompareOptions options;
    // The panels are tested first, so the dialog does not even open when one is missing.
    if (!app.activePanelState || !app.targetPanelState || !CompareDialog(owner, options)) return;
    int changed = 0;
    {
        // Both locks last only for this block, so they have ended before the repaint; `changed` is
        // declared outside to outlive them.
        const LockedState active(app.activePanelState);
        const LockedState other(app.targetPanelState);
        if (!active.get() || !other.get()) return;
        changed = CompareDirectories(*active.get(), *other.get(), options);
    }
    if (changed) RepaintPanel(app.activePanel);
}
