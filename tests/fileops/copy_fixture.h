// Test support for the copy and move engine: drives C and D on temporary folders, two panels
// read from them as the program reads its panels, and a recording user side.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/app_state.h"
#include "core/listing_paths.h"
#include "core/listing_read.h"
#include "core/listing_selection.h"
#include "fileops/copy_move.h"
#include "listing_builders.h"
#include "platform/dos.h"
#include "recording_messages.h"
#include "recording_user.h"
#include "resources/command_ids.h"
#include "resources/program_resources.h"
#include "temp_drives.h"
#include "temp_folders.h"

namespace copytest {

namespace fs = std::filesystem;

class CopyMoveTest : public testsupport::DriveFixture {
protected:
    void SetUp() override {
        DriveFixture::SetUp();
        app = AppState{};
        app.instance = registerProgramResources();
        d_ = drives.map('d');
    }
    void TearDown() override {
        SetAllocationFailure(0);
        for (PanelState* state : {&source, &target})
            if (state->entries) LocalFree(state->entries);
        DriveFixture::TearDown();
    }

    // Reads `directory` ("c:\src\") into a panel; the source panel's directory becomes current,
    // as the active panel's is.
    void show(PanelState& state, const char* directory) {
        if (state.entries) LocalFree(state.entries);
        state = PanelState{};
        state.displayOptions = 0xFF;
        state.sortOrder = SORT_NAME | SORT_ASCENDING;
        // What the panel itself keeps of the directory it reads.
        state.drive = directory[0];
        std::snprintf(state.path, sizeof state.path, "%s", directory + 2);
        char text[DIRECTORY_TEXT_SIZE];
        std::strcpy(text, directory);
        readDirectory(state, text);
        if (&state == &source) {
            std::strcpy(text, directory);
            ASSERT_EQ(changeToPanelDirectory(nullptr, text, CHANGE_DRIVE | CHANGE_DIRECTORY), CHANGE_DONE);
        }
    }
    void showPanels(const char* sourceDirectory, const char* targetDirectory) {
        show(source, sourceDirectory);
        show(target, targetDirectory);
    }
    // Selects the entries of these names ("a.txt") in the source panel.
    void select(std::initializer_list<const char*> names) {
        auto* entries = static_cast<FileEntry*>(LocalLock(source.entries));
        for (const char* name : names) {
            bool found = false;
            for (int i = 0; i < source.entryCount; ++i) {
                if (testsupport::fullName(entries[i]) != name) continue;
                if (!entries[i].selected) ++source.selectedCount;
                entries[i].selected = 1;
                source.selectionKind = entries[i].kind;
                found = true;
            }
            EXPECT_TRUE(found) << name;
        }
        LocalUnlock(source.entries);
    }
    void cursorOn(const char* name) {
        const std::vector<FileEntry> entries = testsupport::listingEntries(source);
        for (size_t i = 0; i < entries.size(); ++i)
            if (testsupport::fullName(entries[i]) == name) source.cursorIndex = static_cast<WORD>(i);
    }
    // The names still selected in the source panel.
    std::vector<std::string> selected() const {
        std::vector<std::string> out;
        for (const FileEntry& e : testsupport::listingEntries(source))
            if (e.selected) out.push_back(testsupport::fullName(e));
        return out;
    }

    // Runs the engine; without a target text the proposed one is confirmed.
    int run(WORD command, ConfirmBits confirmations = CONFIRM_REPLACE) {
        return CopyMoveFilesWith(user, source, target, command, confirmations);
    }

    // Host paths on drives C and D.
    std::string onC(const std::string& path) const { return c_ + "/" + path; }
    std::string onD(const std::string& path) const { return d_ + "/" + path; }
    static std::string read(const std::string& hostPath) { return testsupport::readTextFile(hostPath); }
    static void write(const std::string& hostPath, const std::string& text) {
        testsupport::writeTextFile(hostPath, text);
    }
    static bool exists(const std::string& hostPath) { return fs::exists(fs::symlink_status(hostPath)); }
    // The DOS attributes of a DOS path.
    static BYTE attributes(const char* path) {
        BYTE value = 0xFF;
        EXPECT_EQ(dosGetAttributes(path, value), 0) << path;
        return value;
    }
    // The DOS date and time of a DOS path's file.
    static std::pair<WORD, WORD> stamp(const char* path) {
        uint16_t handle = 0, date = 0, time = 0;
        EXPECT_EQ(dosOpen(path, DOS_ACCESS_READ, handle), 0) << path;
        dosGetFileDateTime(handle, date, time);
        dosClose(handle);
        return {date, time};
    }

    // Aligned as the panels' own states are (the packed record's handle is a 16-bit field).
    alignas(8) PanelState source{};
    alignas(8) PanelState target{};
    testsupport::RecordingUser user;
    testsupport::RecordingMessages messages;
    std::string d_;
};

}  // namespace copytest
