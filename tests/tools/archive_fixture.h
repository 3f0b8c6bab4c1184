// The archive readers' tests: drive C on a temporary folder (its root the current directory), the
// program's string table, and a window with the found list (control 301) that the readers append
// to. Archives come from the real tools (zip, arc, jlha) run in the drive's folder, or are
// written byte by byte.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "core/app_state.h"
#include "platform/automation.h"
#include "platform/win16.h"
#include "resources/dialogs.h"
#include "resources/program_resources.h"
#include "temp_drives.h"
#include "test_windows.h"
#include "tools/archive_members.h"

namespace archive_test {

// What a reader did: its result and the found list's lines.
struct Listing {
    int result = -1;
    std::vector<std::string> lines;
};

// The found list's lines as the reader wrote them: " - " and the name.
inline std::vector<std::string> memberLines(std::initializer_list<const char*> names) {
    std::vector<std::string> lines;
    for (const char* name : names) lines.push_back(std::string(" - ") + name);
    return lines;
}

using Reader = int (*)(HWND, LPCSTR, LPCSTR, LPSTR);

class ArchiveFixture : public testsupport::DriveFixture {
protected:
    void SetUp() override {
        DriveFixture::SetUp();
        app = AppState{};
        app.instance = registerProgramResources();
        testsupport::registerTestClass("ArchiveFind", DefWindowProc);
        dialog_ =
            CreateWindow("ArchiveFind", "File Find", WS_POPUP, 0, 0, 400, 300, HWND(), HMENU(), app.instance, nullptr);
        ASSERT_TRUE(dialog_);
        list_ = CreateWindow("LISTBOX", "", WS_CHILD | LBS_NOTIFY | LBS_USETABSTOPS, 0, 0, 380, 280, dialog_,
                             HMENU(FIND_FOUND_LIST), app.instance, nullptr);
        ASSERT_TRUE(list_);
    }
    void TearDown() override {
        if (IsWindow(dialog_)) DestroyWindow(dialog_);
        DriveFixture::TearDown();
    }

    // Writes `bytes` to the file `name` in the root of drive C.
    void write(const std::string& name, const std::string& bytes) const {
        std::ofstream out(c_ + "/" + name, std::ios::binary);
        out << bytes;
        ASSERT_TRUE(out.good()) << name;
    }
    // Runs a shell command in the folder of drive C, without input and for at most a minute (arc
    // asks about a name longer than 8.3 for ever at the end of its input); fails the test when
    // the command fails. The command holds no single quote.
    void run(const std::string& command) const {
        const std::string line = "cd '" + c_ + "' && timeout 60 sh -c '" + command + "' </dev/null >/dev/null 2>&1";
        ASSERT_EQ(std::system(line.c_str()), 0) << command;
    }
    // The standard output of a shell command run in the folder of drive C, one element per line.
    std::vector<std::string> outputOf(const std::string& command) const {
        std::vector<std::string> lines;
        FILE* pipe = popen(("cd '" + c_ + "' && " + command + " 2>/dev/null").c_str(), "r");
        if (!pipe) return lines;
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, pipe)) {
            std::string text = buffer;
            if (!text.empty() && text.back() == '\n') text.pop_back();
            lines.push_back(text);
        }
        pclose(pipe);
        return lines;
    }

    // Runs `reader` on the archive `name` of the current directory with `templ`, the line buffer
    // holding the archive's own found line, on an emptied found list.
    Listing list(Reader reader, const char* name, const char* templ) {
        SendMessage(list_, LB_RESETCONTENT, 0, 0);
        char line[MEMBER_LINE_SIZE] = {};
        std::snprintf(line, sizeof line, "%-13s\tc:\\", name);
        Listing listing;
        listing.result = reader(dialog_, name, templ, line);
        listing.lines = foundLines();
        return listing;
    }
    Listing list(const char* name, const char* templ) { return list(ListArchiveMembers, name, templ); }

    // The archive `bytes`, cut to every length and written as `cutName`, lists a growing prefix
    // of `all`, and all of it when whole.
    void expectEveryCutListsAPrefix(const std::string& bytes, const std::vector<std::string>& all,
                                    const char* cutName) {
        size_t before = 0;
        for (size_t length = 0; length <= bytes.size(); ++length) {
            write(cutName, bytes.substr(0, length));
            const Listing listing = list(cutName, "*.*");
            ASSERT_LE(listing.lines.size(), all.size());
            ASSERT_GE(listing.lines.size(), before) << "cut to " << length;
            ASSERT_TRUE(std::equal(listing.lines.begin(), listing.lines.end(), all.begin())) << "cut to " << length;
            before = listing.lines.size();
        }
        EXPECT_EQ(before, all.size());
    }

    std::vector<std::string> foundLines() const {
        std::vector<std::string> lines;
        const int count = static_cast<int>(SendMessage(list_, LB_GETCOUNT, 0, 0));
        for (int i = 0; i < count; ++i) {
            char text[256] = {};
            SendMessage(list_, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text));
            lines.push_back(text);
        }
        return lines;
    }

    HeadlessSession session_;
    HWND dialog_;
    HWND list_;
};

}  // namespace archive_test
