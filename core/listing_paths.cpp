// A panel's path bookkeeping.
#include "core/listing_paths.h"

#include <cstdio>
#include <cstring>

#include "core/app_state.h"
#include "core/shared_ops.h"
#include "platform/dos.h"

bool addTrailingBackslash(char* text, size_t size) {
    const size_t length = strnlen(text, size);
    if (length > 0 && text[length - 1] == '\\') {
        return true;
    }
    // Two more bytes are needed, for the backslash and the terminator.
    if (length + 2 > size) {
        return false;
    }
    text[length] = '\\';
    text[length + 1] = '\0';
    return true;
}

int pathRelation(const PanelState& state, const char* directory) {
    // The drive letters are compared exactly, case included. The test of the second character
    // ensures that `directory + 2` does not pass the terminator.
    if (directory == nullptr || directory[0] != state.drive || directory[1] == '\0') return PREFIX_NONE;
    return comparePrefix(directory + 2, state.path);
}

int cutLastComponent(char* path, char* name, size_t nameSize) {
    const size_t length = std::strlen(path);
    // Search backwards from the character before the trailing backslash.
    ptrdiff_t at = static_cast<ptrdiff_t>(length) - 2;
    while (at >= 0 && path[at] != '\\') {
        --at;
    }
    if (at < 0) {
        return CUT_AT_ROOT;
    }
    const char* begin = path + at + 1;
    const char* end = std::strchr(begin, '\\');
    const size_t nameLength = end != nullptr ? static_cast<size_t>(end - begin) : std::strlen(begin);
    if (name != nullptr) {
        // Tested before anything is written, so a name that is too long leaves both the path and
        // `name` as they were.
        if (nameLength + 1 > nameSize) {
            return CUT_NAME_TOO_LONG;
        }
        std::memcpy(name, begin, nameLength);
        name[nameLength] = '\0';
    }
    path[at + 1] = '\0';
    return CUT_DONE;
}

bool directoryExists(char drive, const char* path) {
    const size_t length = std::strlen(path);
    if (length <= 1) {
        return true;  // the root
    }
    char text[DIRECTORY_TEXT_SIZE];
    // DOS names a directory without its trailing backslash.
    std::snprintf(text, sizeof text, "%c:%.*s", drive, static_cast<int>(length - 1), path);
    BYTE attributes = 0;
    // A plain file of that name does not count as a directory.
    return dosGetAttributes(text, attributes) == 0 && (attributes & FA_DIREC) != 0;
}

bool climbToExistingDirectory(char drive, char* path) {
    bool cut = false;
    while (!directoryExists(drive, path) && cutLastComponent(path, nullptr) == CUT_DONE) {
        cut = true;
    }
    return cut;
}

bool setActivePanelPath(const char* path) {
    if (!app.activePanelState) {
        return false;
    }
    char drive = 0;
    if (path[0] != '\0' && path[1] == ':') {
        drive = path[0];
        path += 2;
    }
    char newPath[PANEL_PATH_SIZE];
    const size_t length = std::strlen(path);
    // A path that just fits passes here, but is still refused below when it lacks the backslash
    // and has no room for one.
    if (length == 0 || length >= sizeof newPath) {
        return false;
    }
    std::memcpy(newPath, path, length + 1);
    if (!addTrailingBackslash(newPath)) {
        return false;
    }
    // The state is locked only once the new path is complete, so the refusals above leave the
    // panel unchanged.
    auto* state = static_cast<PanelState*>(LocalLock(app.activePanelState));
    if (state == nullptr) {
        return false;
    }
    if (drive != 0) {
        // Stored in lower case because `pathRelation` compares the drive letter exactly.
        state->drive = (drive >= 'A' && drive <= 'Z') ? static_cast<char>(drive - 'A' + 'a') : drive;
    }
    std::memcpy(state->path, newPath, sizeof newPath);
    LocalUnlock(app.activePanelState);
    return true;
}

int changeToPanelDirectory(const PanelState* state, char* text, int mode) {
    if (state != nullptr) {
        std::snprintf(text, DIRECTORY_TEXT_SIZE, "%c:%.*s", state->drive, PANEL_PATH_SIZE - 1, state->path);
    }
    // The drive goes first, and its failure skips the directory step. When both are asked for and
    // only the directory fails, the new drive stays current.
    if (mode & CHANGE_DRIVE) {
        const char letter = (text[0] >= 'A' && text[0] <= 'Z') ? static_cast<char>(text[0] - 'A' + 'a') : text[0];
        if (letter < 'a' || letter > 'z') {
            return CHANGE_DRIVE_FAILED;
        }
        dosSelectDisk(letter - 'a');
        // Reading the current disk back is what decides whether the switch worked; drives count
        // from 0 for a.
        if (dosGetCurrentDisk() != letter - 'a') {
            return CHANGE_DRIVE_FAILED;
        }
    }
    if (mode & CHANGE_DIRECTORY) {
        // DOS takes a directory without its trailing backslash, except the root.
        const size_t length = std::strlen(text);
        // "c:\" has three characters and keeps its backslash; "c:\dos\" is passed as "c:\dos".
        const bool cut = length > 3 && text[length - 1] == '\\';
        if (cut) {
            text[length - 1] = '\0';
        }
        const int error = dosChangeDirectory(text);
        // Put back before the error is looked at, so the caller's text ends with its backslash on
        // failure too.
        if (cut) {
            text[length - 1] = '\\';
        }
        if (error != 0) {
            return CHANGE_DIRECTORY_FAILED;
        }
    }
    return CHANGE_DONE;
}
