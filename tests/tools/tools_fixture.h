// The tools' dialogs on a headless screen: the bitmap library, WIN.INI and the private file, a
// temporary drive C, a frame stand-in that owns the dialogs, an active panel whose listing is
// read from the drive or given entry by entry, and scripts with "check NAME" steps that look into
// a dialog while it runs.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "bitmap_library.h"
#include "core/app_state.h"
#include "core/listing_paths.h"
#include "core/listing_read.h"
#include "core/listing_records.h"
#include "platform/dos.h"
#include "platform/win16.h"
#include "recording_messages.h"
#include "scripts.h"
#include "temp_drives.h"
#include "test_windows.h"

namespace tools_test {

inline LRESULT frameProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProc(hwnd, message, wParam, lParam);
}

class ToolsFixture : public testsupport::BitmapLibraryFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(BitmapLibraryFixture::SetUp());
        drives.setUp();
        c = drives.c();
        input.installChecks();
        // The tests of one run share the window classes.
        WNDCLASS known;
        if (!GetClassInfo(app.instance, "ToolsFrame", &known)) testsupport::registerTestClass("ToolsFrame", frameProc);
        app.frame = CreateWindow("ToolsFrame", "Kestrel for Windows", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 640, 480,
                                 HWND(), HMENU(), app.instance, nullptr);
        ASSERT_TRUE(app.frame);
    }
    void TearDown() override {
        input.expectNoFailedStep();
        if (IsWindow(app.frame)) DestroyWindow(app.frame);
        freePanel();
        drives.tearDown();
        BitmapLibraryFixture::TearDown();
    }

    // The active panel shows `directory` ("c:\", "c:\sub\") read as the panel reads it, with
    // every display option on.
    void readPanel(const char* directory) {
        PanelState& state = newPanel();
        state.displayOptions = 0xFF;
        state.sortOrder = SORT_ASCENDING;
        char text[DIRECTORY_TEXT_SIZE];
        std::strcpy(text, directory);
        state.drive = text[0];
        std::strcpy(state.path, text + 2);
        readDirectory(state, text);
        LocalUnlock(app.activePanelState);
        changeToPanelDirectory(nullptr, std::strcpy(text, directory), CHANGE_DRIVE | CHANGE_DIRECTORY);
    }
    // The active panel shows `entries` in directory `path` of drive c, as given.
    void givePanel(const char* path, const std::vector<FileEntry>& entries) {
        PanelState& state = newPanel();
        state.drive = 'c';
        std::strcpy(state.path, path);
        state.entryCount = static_cast<WORD>(entries.size());
        for (const FileEntry& e : entries) {
            if (e.kind == KIND_DIRECTORY) ++state.directoryCount;
            if (e.selected) ++state.selectedCount, state.selectionKind = e.kind;
        }
        if (!entries.empty()) {
            state.entries = LocalAlloc(LHND, static_cast<UINT>(entries.size() * sizeof(FileEntry)));
            std::memcpy(LocalLock(state.entries), entries.data(), entries.size() * sizeof(FileEntry));
            LocalUnlock(state.entries);
        }
        LocalUnlock(app.activePanelState);
    }
    // Changes the active panel's state while it exists.
    template <typename Change>
    void changePanel(Change change) {
        auto* state = static_cast<PanelState*>(LocalLock(app.activePanelState));
        ASSERT_NE(state, nullptr);
        change(*state);
        LocalUnlock(app.activePanelState);
    }

    // Runs `steps` as the program goes idle, from now on: a dialog opened next takes them.
    void script(const std::string& steps) { input.start(steps); }

    // The items of a list box control of a window.
    static std::vector<std::string> listItems(HWND dialog, int id) {
        std::vector<std::string> items;
        const HWND list = GetDlgItem(dialog, id);
        const int count = static_cast<int>(SendMessage(list, LB_GETCOUNT, 0, 0));
        for (int i = 0; i < count; ++i) {
            char text[256] = {};
            if (SendMessage(list, LB_GETTEXTLEN, i, 0) < static_cast<LRESULT>(sizeof text))
                SendMessage(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text));
            items.push_back(text);
        }
        return items;
    }
    static std::string itemText(HWND dialog, int id) {
        char text[256] = {};
        GetDlgItemText(dialog, id, text, sizeof text);
        return text;
    }
    // The dialog in front: the active window while a dialog runs.
    static HWND dialog() { return GetActiveWindow(); }
    // A button of the dialog in front, pressed as a click does.
    static void press(int id) { SendMessage(dialog(), WM_COMMAND, id, MAKELPARAM(GetDlgItem(dialog(), id).value, 0)); }

    testsupport::TempDrives drives;
    std::string c;
    testsupport::ScriptedInput input;
    std::map<std::string, std::function<void()>>& checks = input.checks;

private:
    PanelState& newPanel() {
        freePanel();
        app.activePanelState = LocalAlloc(LHND, sizeof(PanelState));
        return *static_cast<PanelState*>(LocalLock(app.activePanelState));
    }
    void freePanel() {
        if (!app.activePanelState) return;
        auto* state = static_cast<PanelState*>(LocalLock(app.activePanelState));
        if (state && state->entries) LocalFree(state->entries);
        LocalUnlock(app.activePanelState);
        LocalFree(app.activePanelState);
        app.activePanelState = HLOCAL();
    }
};

}  // namespace tools_test
