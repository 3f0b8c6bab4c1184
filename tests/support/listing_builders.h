// Builders of listing entries and of DOS packed dates and times for the tests.
#pragma once

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/listing_records.h"
#include "dos_times.h"

namespace testsupport {

inline FileEntry entry(const char* name, const char* extension = "", BYTE kind = KIND_FILE, DWORD size = 0,
                       WORD date = 0, WORD time = 0) {
    FileEntry e{};
    std::snprintf(e.name, sizeof e.name, "%s", name);
    std::snprintf(e.extension, sizeof e.extension, "%s", extension);
    e.kind = kind;
    e.attributes = kind == KIND_DIRECTORY ? FA_DIREC : 0;
    e.size = size;
    e.date = date;
    e.time = time;
    return e;
}

inline FileEntry dir(const char* name) {
    FileEntry e = entry(name, "", KIND_DIRECTORY);
    if (std::strcmp(name, "..") == 0) e.symbol = SYM_UPDIR;
    return e;
}

// "name.ext" of an entry, or "name" without extension.
inline std::string fullName(const FileEntry& e) {
    std::string s = e.name;
    if (e.extension[0] != '\0') s += std::string(".") + e.extension;
    return s;
}

// A copy of a listing's entries.
inline std::vector<FileEntry> listingEntries(const PanelState& state) {
    std::vector<FileEntry> out;
    if (!state.entries) return out;
    const auto* entries = static_cast<const FileEntry*>(LocalLock(state.entries));
    if (entries != nullptr) out.assign(entries, entries + state.entryCount);
    LocalUnlock(state.entries);
    return out;
}

inline std::vector<std::string> names(const FileEntry* entries, size_t count) {
    std::vector<std::string> out;
    for (size_t i = 0; i < count; ++i) out.push_back(fullName(entries[i]));
    return out;
}

// A panel's state on a listing in a block of local memory, as panels keep it.
class ListingPanel {
public:
    explicit ListingPanel(const std::vector<FileEntry>& listing) {
        state.entryCount = static_cast<WORD>(listing.size());
        if (listing.empty()) return;
        state.entries = LocalAlloc(LHND, static_cast<UINT>(listing.size() * sizeof(FileEntry)));
        std::memcpy(LocalLock(state.entries), listing.data(), listing.size() * sizeof(FileEntry));
        LocalUnlock(state.entries);
        for (const FileEntry& e : listing) {
            if (!e.selected) continue;
            ++state.selectedCount;
            state.selectionKind = e.kind;
        }
    }
    ~ListingPanel() {
        if (state.entries) LocalFree(state.entries);
    }
    ListingPanel(const ListingPanel&) = delete;
    ListingPanel& operator=(const ListingPanel&) = delete;
    // The names of the selected entries, in list order.
    std::vector<std::string> selected() const {
        std::vector<std::string> out;
        for (const FileEntry& e : listingEntries(state))
            if (e.selected) out.push_back(fullName(e));
        return out;
    }

    alignas(8) PanelState state{};
};

}  // namespace testsupport
