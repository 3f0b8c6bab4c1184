// Activation and deactivation of a panel: the active and the target panel, the current DOS drive
// and directory, the drive bar's mark, the check marks of the Sort and Filter popups and the
// list's focus rectangle.
#include "core/app_state.h"
#include "core/bar_messages.h"
#include "core/listing_paths.h"
#include "core/shared_ops.h"
#include "panels/file_list.h"
#include "panels/panel_window_internal.h"
#include "resources/command_ids.h"

namespace panel_window {

namespace {

// The Sort popup's key items are CMD_SORT_NAME plus the key, the Filter popup's items
// CMD_NO_FILTER plus the filter mode.
constexpr UINT SORT_KEY_COUNT = 5;
constexpr UINT FILTER_MODE_COUNT = 3;

UINT checkFlag(bool checked) { return MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED); }

// The Sort and Filter popups show the panel's sort key, order and filter; with no state every
// mark goes.
void setMenuMarks(const PanelState* state) {
    const HMENU sort = app.popupTable[POPUP_SORT];
    const HMENU filter = app.popupTable[POPUP_FILTER];
    for (UINT key = 0; key < SORT_KEY_COUNT; ++key) {
        CheckMenuItem(sort, CMD_SORT_NAME + key, checkFlag(state && (state->sortOrder & SORT_KEY_MASK) == key));
    }
    CheckMenuItem(sort, CMD_DESCENDING, checkFlag(state && !(state->sortOrder & SORT_ASCENDING)));
    for (UINT mode = 0; mode < FILTER_MODE_COUNT; ++mode) {
        CheckMenuItem(filter, CMD_NO_FILTER + mode, checkFlag(state && state->filterMode == mode));
    }
}

// The panel after `from` among the MDI client's children in z-order, wrapping around to the
// first; the title windows of minimised panels (which have an owner) are no panels.
HWND nextPanel(HWND from) {
    const HWND first = GetWindow(app.mdiClient, GW_CHILD);
    HWND child = GetParent(from) == app.mdiClient ? GetWindow(from, GW_HWNDNEXT) : first;
    for (bool wrapped = false;; child = GetWindow(child, GW_HWNDNEXT)) {
        if (!child) {
            if (wrapped) return HWND();
            wrapped = true;
            child = first;
            if (!child) return HWND();
        }
        if (!GetWindow(child, GW_OWNER)) return child;
        if (child == from) return HWND();
    }
}

// The first panel after the active one in z-order, wrapping around to the ones before it;
// minimised panels only when none other qualifies. None when the active panel is alone. The
// walk starts at the active panel, so choosing takes a step or two however many panels exist.
HWND chooseTargetPanel(HWND active) {
    HWND minimised;
    const HWND first = nextPanel(active);
    for (HWND candidate = first; candidate && candidate != active;) {
        if (!IsIconic(candidate)) return candidate;
        if (!minimised) minimised = candidate;
        candidate = nextPanel(candidate);
        if (candidate == first) break;
    }
    return minimised;
}

void activate(HWND panel) {
    app.activePanel = panel;
    app.activePanelState = panelStateHandle(panel);
    if (IsWindow(app.targetPanel)) {
        SendMessage(app.targetPanel, FLM_MARKTARGET, 0, 0);
    }
    const HWND target = chooseTargetPanel(panel);
    app.targetPanel = target;
    if (target) {
        SendMessage(target, FLM_MARKTARGET, 1, 0);
        app.targetPanelState = panelStateHandle(target);
    } else {
        app.targetPanelState = HLOCAL();
    }
    char drive = '\0';
    {
        LockedPanelState state(panel);
        if (state) {
            // Whether the directory still exists is not asked here: the panel shows what it read.
            char text[DIRECTORY_TEXT_SIZE];
            changeToPanelDirectory(state.get(), text, CHANGE_DRIVE | CHANGE_DIRECTORY);
            drive = state->drive;
        }
        setMenuMarks(state.get());
    }
    if (drive != '\0') {
        markDriveOnBar(drive);
    }
    if (const HWND list = panelList(panel)) {
        showListFocus(list, true);
    }
}

void deactivate(HWND panel) {
    setMenuMarks(nullptr);
    if (const HWND list = panelList(panel)) {
        showListFocus(list, false);
    }
}

}  // namespace

void onMdiActivate(HWND panel, bool activated) {
    if (activated) {
        activate(panel);
    } else {
        deactivate(panel);
    }
}

void markDriveOnBar(char drive) {
    if (app.driveBar && drive >= 'a' && drive <= 'z') {
        SendMessage(app.driveBar, ICM_MARK, driveCommand(drive - 'a' + 1), 0);
    }
}

}  // namespace panel_window
