// Comparing two listings.
#include "fileops/compare_directories.h"

#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/listing_selection.h"
#include "core/listing_sizes.h"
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
// yet found: every namesake is found whatever the two sort orders. When both are sorted alike the
// namesake lies at the position and each entry is examined about once. Where it does not (a name
// the other side lacks, another order), the rest of the listing is not scanned entry by entry:
// an index of its names, made at the first such search, finds the same entry, since names are
// unique in a directory and a namesake before the position has been found already.
class NamesakeScan {
public:
    NamesakeScan(const FileEntry* entries, int count) : entries_(entries), count_(count), found_(count, false) {}

    const FileEntry* find(const FileEntry& file) {
        int at = -1;
        if (position_ < count_ && entries_[position_].kind != KIND_DIRECTORY && sameName(entries_[position_], file))
            at = position_;
        else at = lookUp(file);
        if (at >= 0) found_[at] = true;
        while (position_ < count_ && (entries_[position_].kind == KIND_DIRECTORY || found_[position_])) ++position_;
        return at >= 0 ? &entries_[at] : nullptr;
    }

private:
    static std::string keyOf(const FileEntry& e) {
        return std::string(e.name, strnlen(e.name, ENTRY_NAME_SIZE)) + '.' +
               std::string(e.extension, strnlen(e.extension, ENTRY_EXTENSION_SIZE));
    }
    // The index of the file of that name at the position or after it, or -1.
    int lookUp(const FileEntry& file) {
        if (!indexed_) {
            for (int j = 0; j < count_; ++j)
                if (entries_[j].kind != KIND_DIRECTORY) index_.emplace(keyOf(entries_[j]), j);
            indexed_ = true;
        }
        const auto it = index_.find(keyOf(file));
        return it != index_.end() && it->second >= position_ && !found_[it->second] ? it->second : -1;
    }

    const FileEntry* entries_;
    int count_;
    std::vector<bool> found_;
    int position_ = 0;
    bool indexed_ = false;
    std::unordered_map<std::string, int> index_;
};

// Whether `file` of the listing `listing` meets the criterion against its namesake of the listing
// `otherListing`; sizes of 4 GiB and more compare by their true sizes.
bool meets(CompareCriterion criterion, HLOCAL listing, const FileEntry& file, HLOCAL otherListing,
           const FileEntry* namesake) {
    if (!namesake) return false;
    switch (criterion) {
    case CompareCriterion::Name: return true;
    case CompareCriterion::Exact:
        return entrySize(listing, file) == entrySize(otherListing, *namesake) && file.date == namesake->date &&
               file.time == namesake->time && file.attributes == namesake->attributes;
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
        const bool flag = meets(options.criterion, active.entries, file, other.entries, scan.find(file));
        if (!flag && options.keepOldSelection) continue;
        file.selected = (flag == (options.mode == CompareMode::Select)) ? 1 : 0;
        result = 1;
    }
    normaliseSelection(active, entries);
    return result;
}
