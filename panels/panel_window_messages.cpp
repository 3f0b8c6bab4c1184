// The panel messages FLM_REREAD ... FLM_FSCHANGED and the panel's title.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/app_state.h"
#include "core/listing_format.h"
#include "core/listing_paths.h"
#include "core/listing_read.h"
#include "core/panel_section.h"
#include "core/shared_ops.h"
#include "panels/panel_window_internal.h"
#include "platform/dos.h"

namespace panel_window {

namespace {

constexpr int TITLE_SIZE = 128;
constexpr const char* TARGET_MARK = " <N>";
constexpr const char* ALL_FILES = "*.*";
constexpr BYTE ATTRIBUTE_OPTIONS = DISP_HIDDEN | DISP_SYSTEM | DISP_READONLY;

// The current DOS drive and directory become the panel's drive and path. A directory too long
// for the panel's path field leaves the panel where it was.
void adoptCurrentDirectory(PanelState& state) {
    char directory[PANEL_PATH_SIZE] = {};
    if (dosGetCurrentDirectory(0, directory) != 0) {
        directory[0] = '\0';
    }
    char text[DIRECTORY_TEXT_SIZE];
    std::snprintf(text, sizeof text, "%c:\\%.*s", 'a' + dosGetCurrentDisk(), PANEL_PATH_SIZE - 1, directory);
    lowerOemText(text);
    if (!addTrailingBackslash(text) || std::strlen(text + 2) >= PANEL_PATH_SIZE) {
        return;
    }
    state.drive = text[0];
    std::strcpy(state.path, text + 2);
}

// The drive's current directory vanished with the panel's: it becomes the directory the panel
// climbed to, so that the next re-read and the file operations find themselves there too.
void repairCurrentDirectory(const PanelState& state) {
    char current[PANEL_PATH_SIZE] = {};
    if (dosGetCurrentDirectory(state.drive - 'a' + 1, current) != 0) {
        return;
    }
    char path[PANEL_PATH_SIZE + 2];
    std::snprintf(path, sizeof path, "\\%s", current);
    if (!addTrailingBackslash(path) || directoryExists(state.drive, path)) {
        return;
    }
    char text[DIRECTORY_TEXT_SIZE];
    changeToPanelDirectory(&state, text, CHANGE_DIRECTORY);
}

// The directory text and the filter: "*.*" without a filter, else the template (for the program
// filter its first extension).
void setTitle(HWND panel, const PanelState& state, const char* directory) {
    char title[TITLE_SIZE];
    if (state.filterMode == FILTER_NONE) {
        std::snprintf(title, sizeof title, "%s%s", directory, ALL_FILES);
    } else {
        const int filterLength = static_cast<int>(strnlen(state.filterText, FILTER_TEXT_SIZE));
        std::snprintf(title, sizeof title, "%s%.*s", directory, filterLength, state.filterText);
    }
    OemToAnsi(title, title);
    SetWindowText(panel, title);
}

// The list's vertical range after a reading, and the list and the short-info line repainted.
void showListing(HWND panel, PanelState& state) {
    const int lineHeight = app.metrics.lineHeight;
    const int visibleRows = lineHeight > 0 ? state.listHeight / lineHeight : 0;
    state.scrollMax = static_cast<WORD>(std::max(0, state.entryCount - visibleRows));
    const WORD scrollMax = state.scrollMax;
    const WORD topIndex = state.topIndex;
    const HWND list = panelList(panel);
    if (list) {
        SetScrollRange(list, SB_VERT, 0, scrollMax, FALSE);
        SetScrollPos(list, SB_VERT, topIndex, TRUE);
        InvalidateRect(list, nullptr, TRUE);
    }
}

}  // namespace

LRESULT onReread(HWND panel, bool adoptCurrentDirectoryFirst, bool markDriveBar) {
    char drive;
    {
        LockedPanelState state(panel);
        if (!state) {
            return 0;
        }
        if (adoptCurrentDirectoryFirst) {
            adoptCurrentDirectory(*state.get());
        }
        // A directory deleted from outside: the nearest one above it that exists.
        if (climbToExistingDirectory(state->drive, state->path)) {
            repairCurrentDirectory(*state.get());
        }
        char text[DIRECTORY_TEXT_SIZE];
        std::snprintf(text, sizeof text, "%c:%.*s", state->drive, PANEL_PATH_SIZE - 1, state->path);
        const size_t length = std::strlen(text);
        readDirectory(*state.get(), text);
        text[length] = '\0';
        setTitle(panel, *state.get(), text);
        showListing(panel, *state.get());
        drive = state->drive;
    }
    if (app.targetPanel == panel) {
        onMarkTarget(panel, true);
    }
    DrawShortInfo(panel);
    if (markDriveBar) {
        markDriveOnBar(drive);
    }
    return 0;
}

LRESULT onPathRelation(HWND panel, LPCSTR directory) {
    LockedPanelState state(panel);
    return state ? pathRelation(*state.get(), directory) : 0;
}

LRESULT onFindEntry(HWND panel, WPARAM start, LPARAM text) {
    return SendMessage(panelList(panel), FLM_FINDENTRY, start, text);
}

LRESULT onChangeDrive(HWND panel, int driveNumber) {
    if (driveNumber < 1 || driveNumber > 26) {
        return 1;
    }
    char drive[] = {static_cast<char>('a' - 1 + driveNumber), ':', '\0'};
    if (!DlgDirList(panel, drive, 0, 0, 0)) {
        return 1;
    }
    SendMessage(panel, FLM_REREAD, 1, 1);
    return 0;
}

void onMarkTarget(HWND panel, bool mark) {
    char title[TITLE_SIZE + sizeof " <N>"] = {};
    GetWindowText(panel, title, TITLE_SIZE);
    if (char* bracket = std::strchr(title, '<')) {
        // The mark is " <N>": the blank before the bracket goes with it.
        *(bracket > title ? bracket - 1 : bracket) = '\0';
    }
    if (mark) {
        std::strcat(title, TARGET_MARK);
    }
    SetWindowText(panel, title);
}

void onSaveSettings(HWND panel, int section) {
    LockedPanelState state(panel);
    if (!state) {
        return;
    }
    state->stateFlags &= static_cast<BYTE>(~FOCUS_SHOWN);
    writePanelSection(section, *state.get());
}

void onSetDisplay(HWND panel, WORD displayWord) {
    bool shortInfoChanged;
    bool attributesChanged;
    {
        LockedPanelState state(panel);
        if (!state) {
            return;
        }
        const BYTE changed = state->displayOptions ^ LOBYTE(displayWord);
        shortInfoChanged = (changed & DISP_SHORTINFO) != 0;
        attributesChanged = (changed & ATTRIBUTE_OPTIONS) != 0;
        state->displayOptions = LOBYTE(displayWord);
        state->stateFlags = HIBYTE(displayWord);
        state->rowWidth = rowWidthFor(state->displayOptions);
    }
    if (shortInfoChanged) {
        layoutPanel(panel);
    }
    if (attributesChanged) {
        SendMessage(panel, FLM_REREAD, 0, 0);
    }
    if (!shortInfoChanged && !attributesChanged) {
        InvalidateRect(panelList(panel), nullptr, TRUE);
    }
}

LRESULT onFsChanged(HWND panel, const ChangeNotice* notice) {
    int relation;
    {
        LockedPanelState state(panel);
        if (!state || notice == nullptr) {
            return 0;
        }
        relation = pathRelation(*state.get(), notice->directory);
    }
    if (relation == 0) {
        return 0;
    }
    switch (notice->code) {
    case CHG_TREE_GONE:
        // The panel's directory is gone: it shows the current one (the active panel's).
        SendMessage(panel, FLM_REREAD, 1, 0);
        break;
    case CHG_COPIED:
    case CHG_REMOVED:
    case CHG_CHANGED:
        if (relation == 2) {
            SendMessage(panel, FLM_REREAD, 0, 0);
        }
        break;
    case CHG_TREE: SendMessage(panel, FLM_REREAD, 0, 0); break;
    default: break;
    }
    return relation;
}

}  // namespace panel_window
