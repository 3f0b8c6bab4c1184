// The script command "dump panels".
#include "panels/panel_dump.h"

#include <cstdio>
#include <cstring>
#include <ostream>
#include <string>

#include "core/app_state.h"
#include "core/listing_sizes.h"
#include "core/shared_ops.h"
#include "panels/panel_window.h"
#include "panels/panel_window_internal.h"
#include "platform/automation.h"

namespace {

// Prints the panels' state as text for automation scripts. The registered script step walks the
// panel windows and writes one line of window and state values for each, followed by a line for
// each entry of its listing. State and listing are read while they are locked. Texts in the OEM
// set are converted to ANSI and quoted on their way to the stream.
constexpr int TITLE_SIZE = 128;

// A text of the file system's set, quoted as the window dump quotes.
std::string quoteOem(const char* oem, size_t size) {
    // The field may be filled to its last byte without a terminator, so the length is bounded by
    // its size; the string's own terminator then ends the conversion.
    std::string text(oem, strnlen(oem, size));
    OemToAnsi(text.data(), text.data());
    return quoteForDump(text);
}

const char* kindWord(BYTE kind) { return kind == KIND_DIRECTORY ? "dir" : "file"; }

std::string symbolWord(BYTE symbol) {
    switch (symbol) {
    case SYM_FILE: return "file";
    case SYM_PROGRAM: return "program";
    case SYM_UPDIR: return "updir";
    case SYM_DIRECTORY: return "dir";
    default: return std::to_string(symbol);
    }
}

// The filter text up to its last byte in use; the split program list keeps its terminators
// (shown as \x00).
std::string filterTextWord(const PanelState& state) {
    size_t length = FILTER_TEXT_SIZE;
    while (length > 0 && state.filterText[length - 1] == '\0') {
        --length;
    }
    // The other modes end at the first terminator, so bytes left behind a shorter text are not
    // shown.
    if (state.filterMode != FILTER_PROGRAMS) {
        length = strnlen(state.filterText, FILTER_TEXT_SIZE);
    }
    std::string text(state.filterText, length);
    // Converted byte by byte, since OemToAnsi would stop at the first terminator inside a program
    // list.
    for (char& c : text) {
        if (c != '\0') {
            OemToAnsiBuff(&c, &c, 1);
        }
    }
    return quoteForDump(text);
}

void dumpEntry(std::ostream& out, HLOCAL listing, const FileEntry& entry) {
    char line[192];
    const char attributes[] = {
        (entry.attributes & FA_ARCH) ? 'a' : '.',
        (entry.attributes & FA_RDONLY) ? 'r' : '.',
        (entry.attributes & FA_HIDDEN) ? 'h' : '.',
        (entry.attributes & FA_SYSTEM) ? 's' : '.',
        '\0',
    };
    // Date and time are packed DOS words, with the seconds halved: date 0x5A21 gives 2025-01-01
    // and time 0x6C2F gives 13:33:30.
    std::snprintf(line, sizeof line,
                  " size=%llu date=%04u-%02u-%02u time=%02u:%02u:%02u attr=%s kind=%s symbol=%s selected=%u",
                  static_cast<unsigned long long>(entrySize(listing, entry)), 1980u + (entry.date >> 9),
                  (entry.date >> 5) & 0x0Fu, entry.date & 0x1Fu, entry.time >> 11, (entry.time >> 5) & 0x3Fu,
                  (entry.time & 0x1Fu) * 2, attributes, kindWord(entry.kind), symbolWord(entry.symbol).c_str(),
                  static_cast<unsigned>(entry.selected));
    out << "  entry name=" << quoteOem(entry.name, sizeof entry.name)
        << " ext=" << quoteOem(entry.extension, sizeof entry.extension) << line << "\n";
}

void dumpPanel(std::ostream& out, HWND panel) {
    char handle[8];
    std::snprintf(handle, sizeof handle, "%04x", panel.value);
    char title[TITLE_SIZE] = {};
    GetWindowText(panel, title, sizeof title);
    // Written before the state is looked up, so that a panel without one still gets its line.
    out << "panel hwnd=" << handle << " title=" << quoteForDump(title);
    LockedPanelState state(panel);
    if (!state) {
        out << " state=none\n";
        return;
    }
    char line[256];
    std::snprintf(
        line, sizeof line,
        " active=%d target=%d entries=%u cursor=%u top=%u selected=%u kind=%s display=%u focus=%d sort=%u filter=%u",
        app.activePanel == panel, app.targetPanel == panel, state->entryCount, state->cursorIndex, state->topIndex,
        state->selectedCount, kindWord(state->selectionKind), state->displayOptions,
        (state->stateFlags & FOCUS_SHOWN) != 0, state->sortOrder, state->filterMode);
    out << " drive=" << (state->drive != '\0' ? std::string(1, state->drive) : std::string("-"))
        << " path=" << quoteOem(state->path, sizeof state->path) << line
        << " filtertext=" << filterTextWord(*state.get())
        << " info=" << quoteForDump(panel_window::shortInfoOf(*state.get()).text) << "\n";
    // Without a listing, or when it cannot be locked, the panel line stands alone and there is
    // nothing to unlock.
    const auto* entries = state->entries ? static_cast<const FileEntry*>(LocalLock(state->entries)) : nullptr;
    if (entries == nullptr) {
        return;
    }
    for (WORD i = 0; i < state->entryCount; ++i) {
        dumpEntry(out, state->entries, entries[i]);
    }
    LocalUnlock(state->entries);
}

}  // namespace

void dumpPanels(std::ostream& out) {
    for (HWND panel : PanelWindows()) dumpPanel(out, panel);
}

void RegisterPanelDump() {
    registerScriptCommand("dump", "panels", [](const std::vector<std::string>& args, std::ostream& out) {
        // Arguments are refused before anything is written.
        if (!args.empty()) {
            return false;
        }
        dumpPanels(out);
        return true;
    });
}
