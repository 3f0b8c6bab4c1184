// Comparing two listings.
#include "fileops/compare_directories.h"

#include <cstring>
#include <vector>

#include "core/listing_selection.h"
#include "core/locked_entries.h"

namespace {

bool sameName(const FileEntry& a, const FileEntry& b) {
    return std::strncmp(a.name, b.name, ENTRY_NAME_SIZE) == 0 &&
           std::strncmp(a.extension, b.extension, ENTRY_EXTENSION_SIZE) == 0;
}

// Date and time as one number: the date words first, the time words when they are equal.
DWORD stampOf(const FileEntry& e) { return (DWORD(e.date) << 16) | e.time; }

// The files of the other listing, looked up in list order. The search for a name starts at a
// position that moves past directories and past files already found, but never past a file not
// yet found: every namesake is found whatever the two sort orders, and when both are sorted
// alike each entry is examined about once.
class NamesakeScan {
public:
    NamesakeScan(const FileEntry* entries, int count) : entries_(entries), count_(count), found_(count, false) {}

    const FileEntry* find(const FileEntry& file) {
        const FileEntry* namesake = nullptr;
        for (int j = position_; j < count_; ++j) {
            if (entries_[j].kind != KIND_DIRECTORY && sameName(entries_[j], file)) {
                found_[j] = true;
                namesake = &entries_[j];
                break;
            }
        }
        while (position_ < count_ && (entries_[position_].kind == KIND_DIRECTORY || found_[position_])) ++position_;
        return namesake;
    }

private:
    const FileEntry* entries_;
    int count_;
    std::vector<bool> found_;
    int position_ = 0;
};

bool meets(CompareCriterion criterion, const FileEntry& file, const FileEntry* namesake) {
    if (!namesake) return false;
    switch (criterion) {
    case CompareCriterion::Name: return true;
    case CompareCriterion::Exact:
        return file.size == namesake->size && file.date == namesake->date && file.time == namesake->time &&
               file.attributes == namesake->attributes;
    case CompareCriterion::Older: return stampOf(file) < stampOf(*namesake);
    case CompareCriterion::Younger: return stampOf(file) > stampOf(*namesake);
    }
    return false;
}

}  // namespace

int CompareDirectories(PanelState& active, const PanelState& other, const CompareOptions& options) {
    if (active.entryCount == 0 || other.entryCount == 0) return 0;
    const LockedEntries activeEntries(active);
    const LockedEntries otherEntries(other);
    FileEntry* entries = activeEntries.get();
    if (!entries || !otherEntries.get()) return 0;
    int result = 0;
    if (active.selectedCount != 0 && active.selectionKind == KIND_DIRECTORY) {
        for (int i = 0; i < active.entryCount; ++i)
            if (entries[i].kind == KIND_DIRECTORY) entries[i].selected = 0;
        result = 1;
    }
    active.selectionKind = KIND_FILE;
    NamesakeScan scan(otherEntries.get(), other.entryCount);
    for (int i = 0; i < active.entryCount; ++i) {
        FileEntry& file = entries[i];
        if (file.kind == KIND_DIRECTORY) continue;
        const bool flag = meets(options.criterion, file, scan.find(file));
        if (!flag && options.keepOldSelection) continue;
        file.selected = (flag == (options.mode == CompareMode::Select)) ? 1 : 0;
        result = 1;
    }
    normaliseSelection(active, entries);
    return result;
}
