// Directory info and tree info: the active panel's listing, and the trees below its directory or
// its selected directories.
#include <cstdio>
#include <cstring>

#include "core/listing_paths.h"
#include "core/listing_selection.h"
#include "core/listing_sizes.h"
#include "core/tree_walk.h"
#include "resources/string_ids.h"
#include "tools/active_panel.h"
#include "tools/reports.h"

namespace {

// The DOS drive number (1 = A) of a panel's drive letter.
int driveNumber(const PanelState& state) { return state.drive - 'a' + 1; }

// The volume's allocation unit: the cluster whose multiples files really occupy. 0 when the
// drive cannot tell.
uint32_t clusterBytes(const PanelState& state) {
    DosDiskSpace space{};
    return dosGetDiskSpace(driveNumber(state), space) == 0 ? space.clusterBytes : 0;
}

// A size rounded up to whole clusters; a size of 0 stays 0.
uint64_t effectiveSize(uint64_t size, uint32_t cluster) {
    if (cluster == 0) return size;
    return (size + cluster - 1) / cluster * cluster;
}

// Makes the directory of `path` ("d:\...\") current; false when it cannot be entered.
bool enter(const char* path) {
    char directory[DIRECTORY_TEXT_SIZE];
    std::snprintf(directory, sizeof directory, "%s", path);
    const size_t length = std::strlen(directory);
    // "d:\" is the root; any other directory is named without its final backslash.
    if (length > 3 && directory[length - 1] == '\\') directory[length - 1] = '\0';
    return dosChangeDirectory(directory) == 0;
}

class TotalsVisitor : public TreeVisitor {
public:
    explicit TotalsVisitor(TreeTotals& totals) : totals_(totals) {}

    int enterDirectory(const char* path, int) override {
        if (enter(path)) ++totals_.directories;
        return WALK_GO_ON;
    }
    int visitFile(const char*, const char*, const DosFindData& found, int) override {
        ++totals_.files;
        totals_.bytes += dosFoundSize(found);
        if (found.attribute & FA_RDONLY) ++totals_.readOnly;
        if (found.attribute & FA_SYSTEM) ++totals_.system;
        if (found.attribute & FA_HIDDEN) ++totals_.hidden;
        return WALK_GO_ON;
    }

private:
    TreeTotals& totals_;
};

}  // namespace

void WalkTreeTotals(char* path, TreeTotals& totals) {
    TotalsVisitor visitor(totals);
    TreeWalkOptions options;
    options.fileTemplate = "*.*";
    options.fileAttributes = FA_RDONLY | FA_HIDDEN | FA_SYSTEM;
    WalkTree(path, visitor, options);
}

void fillDirectoryInfo(HWND list) {
    PanelSnapshot panel;
    if (!snapshotActivePanel(panel)) return;
    const PanelState& state = panel.state;
    char line[REPORT_LINE_SIZE];
    AddLabelLine(list, STR_DIRECTORY);
    std::snprintf(line, sizeof line, "%c:%s", state.drive, state.path);
    OemToAnsi(line, line);
    SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line));

    const uint32_t cluster = clusterBytes(state);
    uint32_t readOnly = 0, system = 0, hidden = 0;
    uint64_t bytes = 0, effective = 0;
    for (const FileEntry& entry : panel.entries) {
        if (entry.kind == KIND_DIRECTORY) continue;
        if (entry.attributes & FA_RDONLY) ++readOnly;
        if (entry.attributes & FA_SYSTEM) ++system;
        if (entry.attributes & FA_HIDDEN) ++hidden;
        const uint64_t size = entrySize(state.entries, entry);
        bytes += size;
        effective += effectiveSize(size, cluster);
    }
    AddValueLine(list, line, STR_REPORT_FILES, static_cast<uint32_t>(state.entryCount - state.directoryCount));
    AddValueLine(list, line, STR_READONLY, readOnly);
    AddValueLine(list, line, STR_SYSTEM, system);
    AddValueLine(list, line, STR_HIDDEN, hidden);
    AddValueLine(list, line, STR_DIRECTORIES, state.directoryCount);
    AddLabelLine(list, STR_USED_MEMORY);
    AddValueLine(list, line, STR_BY_FILE_SIZE, bytes);
    AddValueLine(list, line, STR_BY_EFFECTIVE_USE, effective);
    // bytes x 100 stays below 64 bits for any listing of real files; effective is at least
    // bytes and so not 0.
    if (bytes != 0) AddValueLine(list, line, STR_LOSS, 100 - bytes * 100 / effective);
    AddValueLine(list, line, STR_CLUSTER_SIZE, cluster);
}

void fillTreeInfo(HWND list) {
    PanelSnapshot panel;
    if (!snapshotActivePanel(panel)) return;
    const PanelState& state = panel.state;
    TreeTotals totals;
    char path[DIRECTORY_TEXT_SIZE];
    if (state.selectionKind == KIND_DIRECTORY && state.selectedCount != 0) {
        for (int i = nextSelected(state, panel.entries.data(), -2); i >= 0;
             i = nextSelected(state, panel.entries.data(), i)) {
            const FileEntry& entry = panel.entries[static_cast<size_t>(i)];
            if (entry.kind != KIND_DIRECTORY) continue;
            std::snprintf(path, sizeof path, "%c:%s%s\\", state.drive, state.path, entryFileName(entry).c_str());
            WalkTreeTotals(path, totals);
        }
    } else {
        std::snprintf(path, sizeof path, "%c:%s", state.drive, state.path);
        WalkTreeTotals(path, totals);
    }
    changeToPanelDirectory(&state, path, CHANGE_DIRECTORY);

    char line[REPORT_LINE_SIZE];
    AddLabelLine(list, STR_DIRECTORY_ANALYSIS);
    AddValueLine(list, line, STR_DIRECTORIES, totals.directories);
    AddValueLine(list, line, STR_REPORT_FILES, totals.files);
    AddValueLine(list, line, STR_READONLY, totals.readOnly);
    AddValueLine(list, line, STR_SYSTEM, totals.system);
    AddValueLine(list, line, STR_HIDDEN, totals.hidden);
    AddValueLine(list, line, STR_USED_MEMORY, totals.bytes);
}
