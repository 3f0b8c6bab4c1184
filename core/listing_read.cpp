// Reading a directory into a panel's listing: the DOS directory search, filtered and sorted, into
// one growable block of FileEntry records.
#include "core/listing_read.h"

#include <cstring>
#include <string>

#include "core/app_state.h"
#include "core/listing_filter.h"
#include "core/listing_paths.h"
#include "core/listing_sizes.h"
#include "core/listing_sort.h"
#include "core/message_service.h"
#include "core/shared_ops.h"
#include "platform/dos.h"
#include "resources/string_ids.h"

namespace {

constexpr WORD GROWTH_STEP = 16;

UINT blockBytes(WORD entries) { return static_cast<UINT>(entries) * sizeof(FileEntry); }

// The growable block while it is being filled: locked, with its capacity.
struct EntryBlock {
    HLOCAL handle;
    FileEntry* entries = nullptr;
    WORD capacity = 0;

    bool full = false;  // the listing holds as many entries as it can

    // Makes room for one more entry after `count`; false when the block cannot grow (or holds
    // all a listing can: `full`).
    bool roomFor(WORD count) {
        if (count < capacity) {
            return true;
        }
        if (capacity > MAX_LISTING_ENTRIES - GROWTH_STEP) {
            full = true;
            return false;
        }
        const WORD wanted = static_cast<WORD>(capacity + GROWTH_STEP);
        LocalUnlock(handle);
        const HLOCAL grown = LocalReAlloc(handle, blockBytes(wanted), LMEM_MOVEABLE | LMEM_ZEROINIT);
        if (grown) {
            handle = grown;
            capacity = wanted;
        }
        entries = static_cast<FileEntry*>(LocalLock(handle));
        return grown && entries != nullptr;
    }
};

bool isRoot(const char* text) { return text[0] != '\0' && text[1] == ':' && text[2] == '\\' && text[3] == '\0'; }

void fillUpDir(FileEntry& entry) {
    entry = FileEntry{};
    std::memcpy(entry.name, "..", 3);
    entry.attributes = FA_DIREC;
    entry.kind = KIND_DIRECTORY;
    entry.symbol = SYM_UPDIR;
}

// Copies at most size - 1 bytes of [begin, end) and terminates.
void copyField(const char* begin, const char* end, char* out, size_t size) {
    size_t length = static_cast<size_t>(end - begin);
    if (length >= size) {
        length = size - 1;
    }
    std::memcpy(out, begin, length);
    out[length] = '\0';
}

void fillEntry(HLOCAL listing, FileEntry& entry, const DosFindData& found, const char* name, const char* programList) {
    entry.selected = 0;
    entry.date = found.date;
    entry.time = found.time;
    entry.attributes = found.attribute;
    entry.kind = (found.attribute & FA_DIREC) ? KIND_DIRECTORY : KIND_FILE;
    const char* end = name + std::strlen(name);
    const char* dot = std::strchr(name + 1, '.');  // a dot in first position does not split
    if (dot == nullptr) {
        copyField(name, end, entry.name, sizeof entry.name);
        entry.extension[0] = '\0';
    } else {
        copyField(name, dot, entry.name, sizeof entry.name);
        copyField(dot + 1, end, entry.extension, sizeof entry.extension);
    }
    if (entry.kind == KIND_DIRECTORY) {
        entry.symbol = SYM_DIRECTORY;
    } else {
        entry.symbol = isProgramExtension(entry.extension, programList) ? SYM_PROGRAM : SYM_FILE;
    }
    setEntrySize(listing, entry, dosFoundSize(found));  // after the name: large sizes go by it
}

// The found name, lower-cased.
void lowerName(const char* found, char (&name)[sizeof DosFindData::name]) {
    std::memcpy(name, found, sizeof name);
    name[sizeof name - 1] = '\0';
    lowerOemText(name);
}

// "Could not display all items" for the folder of `directoryText` (with "*.*" appended), but
// only once for one folder while the saved panels are restored.
void tellNotAll(const char* directoryText) {
    const std::string folder(directoryText, std::strlen(directoryText) - 3);
    if (app.restoringPanels && app.folderToldNotAll == folder) {
        return;
    }
    if (app.restoringPanels) {
        app.folderToldNotAll = folder;
    }
    ShowMessage(app.frame, MSG_NOT_ALL_ITEMS, nullptr);
}

}  // namespace

WORD readDirectory(PanelState& state, char* directoryText) {
    const bool root = isRoot(directoryText);

    EntryBlock block;
    if (state.entries) {
        block.handle = state.entries;
        block.capacity = state.entryCount;  // the block was shrunk to its entries
    } else {
        block.handle = LocalAlloc(LHND, blockBytes(GROWTH_STEP));
        if (!block.handle) {
            ShowMessage(app.frame, MSG_NOT_ENOUGH_MEMORY, nullptr);
            return READ_NO_ARRAY;
        }
        block.capacity = GROWTH_STEP;
        state.entries = block.handle;
    }
    forgetEntrySizes(block.handle);

    state.selectionKind = KIND_FILE;
    state.topIndex = 0;
    state.cursorIndex = 0;
    state.selectedCount = 0;

    char programList[PROGRAM_LIST_SIZE] = {};
    LoadString(app.instance, STR_PROGRAM_LIST, programList, sizeof programList);
    splitProgramList(programList);

    BYTE mask = FA_DIREC;
    if (state.displayOptions & DISP_SYSTEM) mask |= FA_SYSTEM;
    if (state.displayOptions & DISP_HIDDEN) mask |= FA_HIDDEN;

    // A text without room for "*.*" names no directory a panel can show: nothing is found.
    DosFindData found{};
    const size_t textLength = std::strlen(directoryText);
    int searchError = DOSERR_PATH_NOT_FOUND;
    if (textLength + 4 <= DIRECTORY_TEXT_SIZE) {
        std::memcpy(directoryText + textLength, "*.*", 4);
        searchError = dosFindFirst(directoryText, mask, found);
    }

    if (searchError != 0 && root) {
        forgetEntrySizes(block.handle);
        LocalFree(block.handle);
        state.entries = 0;
        state.entryCount = 0;
        state.directoryCount = 0;
        state.scrollMax = 0;
        return READ_DONE;
    }

    block.entries = static_cast<FileEntry*>(LocalLock(block.handle));
    WORD count = 0;
    WORD directories = 0;
    bool grown = block.entries != nullptr;
    if (grown && !root) {
        grown = block.roomFor(count);
        if (grown) {
            fillUpDir(block.entries[count++]);
            directories = 1;
        }
    }

    for (int error = searchError; grown && error == 0; error = dosFindNext(found)) {
        if (found.name[0] == '.') {
            continue;  // the directory's own "." and ".."
        }
        char name[sizeof found.name];
        lowerName(found.name, name);
        if (!passesFilter(state, name, found.attribute)) {
            continue;
        }
        if ((found.attribute & FA_RDONLY) && !(state.displayOptions & DISP_READONLY)) {
            continue;
        }
        if (!block.roomFor(count)) {
            grown = false;
            break;
        }
        fillEntry(block.handle, block.entries[count], found, name, programList);
        if (block.entries[count].kind == KIND_DIRECTORY) {
            ++directories;
        }
        ++count;
    }
    if (!grown && !block.full) {
        ShowMessage(app.frame, MSG_NOT_ENOUGH_MEMORY, nullptr);
    }

    state.entries = block.handle;
    state.entryCount = count;
    state.directoryCount = directories;
    if (block.entries != nullptr) {
        LocalUnlock(block.handle);
    }
    // Shrink to the entries read; an empty listing keeps a block of one entry.
    if (const HLOCAL shrunk = LocalReAlloc(block.handle, blockBytes(count > 0 ? count : 1), LMEM_MOVEABLE)) {
        state.entries = shrunk;
    }

    if (!grown && !block.full) {
        return READ_NOT_GROWN;
    }
    sortEntries(state);
    if (block.full) {
        // Told after the sort, so that a panel painted meanwhile shows the entries in order.
        tellNotAll(directoryText);
        return READ_NOT_ALL;
    }
    return READ_DONE;
}
