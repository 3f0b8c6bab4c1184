// The information reports of the Special menu: directory info (command 66), tree info (67), disk
// info (68) and system info (72). Each report is a column of lines in the list box of dialog 58:
// a label line is a text alone; a value line is a label, a TAB, the letter 'r' and a value, which
// the dialog draws at the right edge, joined to the label by a dotted leader.
//
// Counts are 32-bit and byte sums 64-bit, so that a tree of 65,536 files or a directory of 4 GiB
// is counted right; the cluster size is the volume's own allocation unit.
#pragma once

#include <cstdint>

#include "platform/win16.h"

// Longest label a value line takes from the string table.
constexpr int REPORT_LABEL_LENGTH = 39;
// Room for one report line: a label, TAB, 'r' and the longest grouped 64-bit number.
constexpr int REPORT_LINE_SIZE = 80;

// Appends the label line of string `textId`.
void AddLabelLine(HWND list, UINT textId);
// Appends the value line of label `textId` and `value` in decimal, its digits grouped by three
// with '.' (1234567 becomes 1.234.567). `buffer` holds REPORT_LINE_SIZE bytes.
void AddValueLine(HWND list, char* buffer, UINT textId, uint64_t value);
// Appends the value line of label `textId` and the text `value` (ANSI).
void AddTextValueLine(HWND list, UINT textId, const char* value);

// The totals of a tree walk.
struct TreeTotals {
    uint32_t directories = 0;
    uint32_t files = 0;
    uint32_t readOnly = 0;
    uint32_t system = 0;
    uint32_t hidden = 0;
    uint64_t bytes = 0;
};

// Adds the tree at `path` ("d:\...\", a buffer of DIRECTORY_TEXT_SIZE bytes) to `totals`: every
// directory that can be entered, itself included, and every file in them, hidden and system ones
// too. Directories that cannot be entered count nothing. Makes directories current on its way;
// the caller restores the current directory.
void WalkTreeTotals(char* path, TreeTotals& totals);

// The facts system info reports, as the platform gives them.
struct SystemFacts {
    DWORD winFlags = 0;       // GetWinFlags
    WORD equipment = 0;       // the BIOS equipment word
    uint64_t freeMemory = 0;  // the host's available memory in bytes
    DWORD version = 0;        // GetVersion: major version in the low byte, minor in the next
};
// The facts of this machine.
SystemFacts currentSystemFacts();

// The lines of each report, appended to `list`. Directory, tree and disk info are about the
// active panel; without one they report nothing.
void fillDirectoryInfo(HWND list);
void fillTreeInfo(HWND list);
void fillDiskInfo(HWND list);
void fillSystemInfo(HWND list, const SystemFacts& facts);
