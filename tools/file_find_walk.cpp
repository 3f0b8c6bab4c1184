// File find's walk: the drives, their directory trees, the files and archives of one directory,
// and the one waiting message taken between two steps.
#include <cstdio>
#include <cstring>

#include "core/app_state.h"
#include "core/listing_paths.h"
#include "core/message_service.h"
#include "core/shared_ops.h"
#include "resources/dialogs.h"
#include "resources/string_ids.h"
#include "tools/archive_members.h"
#include "tools/file_find.h"

namespace {

// The dialog's own window word (DWL_USER) holding the search state.
constexpr int SEARCH_STATE_WORD = 8;

// What the walk searches each directory for to find its subdirectories.
constexpr BYTE SUBDIRECTORY_MASK = FA_RDONLY | FA_HIDDEN | FA_SYSTEM | FA_DIREC;
constexpr UINT ARCHIVE_PATTERNS[] = {STR_ARC_PATTERN, STR_LZH_PATTERN, STR_ZIP_PATTERN};
constexpr int PATTERN_SIZE = 8;

// Takes one waiting message as the dialog's own loop would. True when the search is to stop:
// asked to, the program is ending (the quit message is posted again for the loops outside), or
// the dialog is gone.
bool stopRequested(HWND dialog) {
    MSG msg;
    if (PeekMessage(&msg, HWND(), 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(msg.wParam));
            if (IsWindow(dialog)) SetSearchState(dialog, SEARCH_CANCEL);
        } else if (!IsWindow(dialog) || !IsDialogMessage(dialog, &msg)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    }
    return !IsWindow(dialog) || GetSearchState(dialog) == SEARCH_CANCEL;
}

// The read-only, archive and exact filters of the files (not of the archives).
bool listed(BYTE attributes, int options, BYTE mask) {
    if ((options & SEARCH_EXACTLY) && (attributes & mask) != mask) return false;
    if ((attributes & FA_RDONLY) && !(options & SEARCH_READONLY)) return false;
    if ((attributes & FA_ARCH) && !(options & SEARCH_ARCHIVE_FLAG)) return false;
    return true;
}

// Appends the found line of `name` in `path` and makes it the current selection; its index, or
// -1 when the list refused it (the search state is then SEARCH_FULL). `line` is left holding the
// line, as the archive readers expect.
int appendFoundLine(HWND dialog, const char* name, const char* path, char* line) {
    std::snprintf(line, MEMBER_LINE_SIZE, "%-*.*s\t%s", FOUND_NAME_WIDTH, FOUND_NAME_WIDTH, name, path);
    OemToAnsi(line, line);
    AnsiLower(line);
    const auto index =
        static_cast<int>(SendDlgItemMessage(dialog, FIND_FOUND_LIST, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line)));
    if (index < 0) {
        SetSearchState(dialog, SEARCH_FULL);
        return -1;
    }
    SendDlgItemMessage(dialog, FIND_FOUND_LIST, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
    return index;
}

// The directory being searched, in control 403.
void showDirectory(HWND dialog, const char* path) {
    char shown[FIND_PATH_LENGTH + 1];
    std::snprintf(shown, sizeof shown, "%s", path);
    OemToAnsi(shown, shown);
    AnsiLower(shown);
    SetDlgItemText(dialog, FIND_STATUS, shown);
}

// The archives of one pattern in the current directory, each with its matching members; an
// archive none of whose members match loses its line again.
int searchArchives(HWND dialog, const char* path, LPCSTR templ, LPCSTR pattern, BYTE mask, DosFindData& find,
                   char* line) {
    for (int error = dosFindFirst(pattern, mask, find); error == 0; error = dosFindNext(find)) {
        if (stopRequested(dialog)) return WALK_CANCELLED;
        const int index = appendFoundLine(dialog, find.name, path, line);
        if (index < 0) return WALK_FULL;
        if (ListArchiveMembers(dialog, find.name, templ, line) == 0)
            SendDlgItemMessage(dialog, FIND_FOUND_LIST, LB_DELETESTRING, static_cast<WPARAM>(index), 0);
        // A member line the list refused has made the dialog note that the list is full.
        if (GetSearchState(dialog) == SEARCH_FULL) return WALK_FULL;
    }
    return WALK_GO_ON;
}

int searchFiles(HWND dialog, const char* path, LPCSTR templ, int options, DosFindData& find, char* line) {
    const BYTE mask = SearchAttributeMask(options);
    for (int error = dosFindFirst(templ, mask, find); error == 0; error = dosFindNext(find)) {
        if (stopRequested(dialog)) return WALK_CANCELLED;
        if (!listed(find.attribute, options, mask)) continue;
        if (appendFoundLine(dialog, find.name, path, line) < 0) return WALK_FULL;
    }
    if (!(options & SEARCH_ARCHIVES)) return WALK_GO_ON;
    for (UINT patternId : ARCHIVE_PATTERNS) {
        if (stopRequested(dialog)) return WALK_CANCELLED;
        char pattern[PATTERN_SIZE] = {};
        LoadString(app.instance, patternId, pattern, sizeof pattern);
        if (const int result = searchArchives(dialog, path, templ, pattern, mask, find, line)) return result;
    }
    return WALK_GO_ON;
}

}  // namespace

WORD GetSearchState(HWND dialog) { return GetWindowWord(dialog, SEARCH_STATE_WORD); }

void SetSearchState(HWND dialog, WORD state) { SetWindowWord(dialog, SEARCH_STATE_WORD, state); }

void BuildFindTemplate(const char* name, const char* extension, char* templ) {
    const int extensionLength = static_cast<int>(std::strlen(extension));
    const int nameRoom = FIND_TEMPLATE_LENGTH - (extensionLength > 0 ? extensionLength + 1 : 0);
    if (extensionLength > 0) std::snprintf(templ, FIND_TEMPLATE_LENGTH + 1, "%.*s.%s", nameRoom, name, extension);
    else std::snprintf(templ, FIND_TEMPLATE_LENGTH + 1, "%.*s", nameRoom, name);
    AnsiUpper(templ);
    AnsiToOem(templ, templ);
}

BYTE SearchAttributeMask(int options) {
    BYTE mask = 0;
    if (options & SEARCH_HIDDEN) mask |= FA_HIDDEN;
    if (options & SEARCH_READONLY) mask |= FA_RDONLY;
    if (options & SEARCH_SYSTEM) mask |= FA_SYSTEM;
    if (options & SEARCH_ARCHIVE_FLAG) mask |= FA_ARCH;
    return mask;
}

int SearchDirectoryFiles(HWND dialog, const char* path, LPCSTR templ, int options, DosFindData& find) {
    HLOCAL block;
    auto* line = static_cast<char*>(AllocLockedLocal(LHND, MEMBER_LINE_SIZE, block));
    if (line == nullptr) {
        SetSearchState(dialog, SEARCH_FULL);
        return WALK_FULL;
    }
    const int result = searchFiles(dialog, path, templ, options, find, line);
    FreeLockedLocal(block);
    return result;
}

int WalkDirectory(HWND dialog, char* path, LPCSTR templ, int options) {
    if (stopRequested(dialog)) return WALK_CANCELLED;
    HLOCAL block;
    auto* find = static_cast<DosFindData*>(AllocLockedLocal(LHND, sizeof(DosFindData), block));
    if (find == nullptr) {
        SetSearchState(dialog, SEARCH_FULL);
        return WALK_FULL;
    }
    showDirectory(dialog, path);
    int result = SearchDirectoryFiles(dialog, path, templ, options, *find);
    const size_t length = std::strlen(path);
    for (int error = result == WALK_GO_ON ? dosFindFirstDirectory("*.*", SUBDIRECTORY_MASK, *find)
                                          : DOSERR_NO_MORE_FILES;
         error == 0 && result == WALK_GO_ON; error = dosFindNext(*find)) {
        if (!(find->attribute & FA_DIREC) || find->name[0] == '.') continue;
        // The subdirectory's path, with its backslash, must fit the path buffer.
        if (length + std::strlen(find->name) + 1 > FIND_PATH_LENGTH) continue;
        std::snprintf(path + length, FIND_PATH_LENGTH + 1 - length, "%s\\", find->name);
        if (dosChangeDirectory(find->name) == 0) {
            result = WalkDirectory(dialog, path, templ, options);
            dosChangeDirectory("..");
        }
        path[length] = '\0';
    }
    FreeLockedLocal(block);
    return result;
}

int SearchDrive(HWND dialog, char* path, LPCSTR templ, char drive, int options) {
    char remembered[DIRECTORY_TEXT_SIZE] = {drive, ':', '\0'};
    if (changeToPanelDirectory(nullptr, remembered, CHANGE_DRIVE) != CHANGE_DONE) return WALK_GO_ON;
    char current[PANEL_PATH_SIZE] = {};
    if (dosGetCurrentDirectory(0, current) != 0) return WALK_GO_ON;
    std::snprintf(remembered, sizeof remembered, "%c:\\%s", drive, current);
    addTrailingBackslash(remembered);
    if (options & SEARCH_FROM_CURRENT) {
        const size_t length = std::strlen(remembered);
        if (length > FIND_PATH_LENGTH) return WALK_GO_ON;
        std::memcpy(path, remembered, length + 1);
    } else {
        std::snprintf(path, FIND_PATH_LENGTH + 1, "%c:\\", drive);
    }
    if (changeToPanelDirectory(nullptr, path, CHANGE_DIRECTORY) != CHANGE_DONE) return WALK_GO_ON;
    LoadDialogText(dialog, FIND_LABEL, STR_SEARCHING_IN);
    const int result = WalkDirectory(dialog, path, templ, options);
    if (IsWindow(dialog)) {
        if (GetSearchState(dialog) == SEARCH_FULL) ShowMessage(dialog, MSG_NOT_ALL_ITEMS, nullptr);
        LoadDialogText(dialog, FIND_LABEL, STR_FOUND);
    }
    changeToPanelDirectory(nullptr, remembered, CHANGE_DIRECTORY);
    return result;
}

int SearchSelectedDrives(HWND dialog, LPCSTR templ, int options) {
    const HWND drives = GetDlgItem(dialog, FIND_DRIVES);
    const auto count = static_cast<int>(SendMessage(drives, LB_GETCOUNT, 0, 0));
    char path[FIND_PATH_LENGTH + 1];
    for (int i = 0; i < count; ++i) {
        if (SendMessage(drives, LB_GETSEL, static_cast<WPARAM>(i), 0) <= 0) continue;
        if (stopRequested(dialog)) return WALK_CANCELLED;
        char entry[SHARED_TEXT_SIZE] = {};
        if (SendMessage(drives, LB_GETTEXTLEN, static_cast<WPARAM>(i), 0) >= static_cast<LRESULT>(sizeof entry))
            continue;
        SendMessage(drives, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(entry));
        AnsiLower(entry);
        if (std::strlen(entry) < 3) continue;
        if (const int result = SearchDrive(dialog, path, templ, entry[2], options)) return result;
    }
    return WALK_GO_ON;
}
