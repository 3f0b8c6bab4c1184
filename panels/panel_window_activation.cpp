// Activation and deactivation of a panel: the active and the target panel, the current DOS drive
// and directory, the drive bar's mark, the check marks of the Sort and Filter popups and the
// list's focus rectangle.
#include "core/app_state.h"
#include "core/bar_messages.h"
#include "core/listing_paths.h"
#include "core/shared_ops.h"
#include "panels/file_list.h"
#include "panels/panel_window_internal.h"
#include "panels/sort_filter.h"
#include "resources/command_ids.h"

namespace panel_window {

namespace {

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
        ShowSortFilterMarks(state.get());
    }
    if (drive != '\0') {
        markDriveOnBar(drive);
    }
    if (const HWND list = panelList(panel)) {
        showListFocus(list, true);
    }
}

void deactivate(HWND panel) {
    ShowSortFilterMarks(nullptr);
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
