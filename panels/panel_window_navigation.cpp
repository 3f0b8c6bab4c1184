// Going to the root of the active panel's drive and up one level, with the cursor put on the
// directory just left (on the first entry when the parent had vanished too).
#include <cstring>

#include "core/listing_paths.h"
#include "panels/panel_window_internal.h"

namespace {

// A directory name as a path holds it: name, dot and extension.
constexpr int DIRECTORY_NAME_SIZE = 13;

// Makes the panel's new path current (a beep when it cannot be), shows the directory that is
// current then, and puts the cursor on `left` when a name was kept.
void showNewPath(HWND panel, const char* left) {
    {
        LockedPanelState state(panel);
        if (!state) {
            return;
        }
        char text[DIRECTORY_TEXT_SIZE];
        if (changeToPanelDirectory(state.get(), text, CHANGE_DIRECTORY) != CHANGE_DONE) {
            MessageBeep(0);
        }
    }
    SendMessage(panel, FLM_REREAD, 1, 0);
    if (left[0] != '\0' && IsWindow(panel)) {
        SendMessage(panel, FLM_FINDENTRY, 0, reinterpret_cast<LPARAM>(left));
    }
}

}  // namespace

void goToRoot(HWND panel) {
    char left[DIRECTORY_NAME_SIZE] = {};
    {
        LockedPanelState state(panel);
        if (!state || std::strcmp(state->path, "\\") == 0) {
            return;
        }
        // The first directory below the root: between the first and the second backslash.
        const char* first = state->path + 1;
        const char* end = std::strchr(first, '\\');
        const size_t length = end != nullptr ? static_cast<size_t>(end - first) : std::strlen(first);
        if (length < sizeof left) {
            std::memcpy(left, first, length);
            left[length] = '\0';
        }
        std::strcpy(state->path, "\\");
    }
    showNewPath(panel, left);
}

void goUpOneLevel(HWND panel) {
    char left[DIRECTORY_NAME_SIZE] = {};
    {
        LockedPanelState state(panel);
        if (!state || cutLastComponent(state->path, left) != CUT_DONE) {
            return;
        }
        // The parent vanished too: the nearest directory above that exists, cursor on top.
        if (climbToExistingDirectory(state->drive, state->path)) {
            left[0] = '\0';
        }
    }
    showNewPath(panel, left);
}
