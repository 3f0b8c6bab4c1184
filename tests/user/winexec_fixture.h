// Programs started through WinExec in a headless session: drive C on a temporary folder, WIN.INI
// beside it, a folder of host programs put first on PATH, and small shell scripts of the test's
// own that record what they were started with.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/dos.h"
#include "platform/dos/drive_map.h"
#include "platform/kernel/profile_paths.h"
#include "platform/kernel/profile_testing.h"
#include "user_test_support.h"
#include "test_windows.h"

namespace usertest {

namespace fs = std::filesystem;

// What a recorder script saw: the file that ran (the path it was written to), the name it was
// started under ($0: a script on a drive runs from its descriptor, /dev/fd/3), its working folder
// (physical), whether standard input gave a line, whether descriptor 7 was open, and its
// arguments, one per line.
struct Record {
    std::string program;
    std::string startedAs;
    std::string folder;
    std::string input;
    std::string fd7;
    std::vector<std::string> arguments;
};

class ExecTest : public UserTest {
protected:
    void SetUp() override {
        UserTest::SetUp();
        std::string pattern = (fs::temp_directory_path() / "zan-exec-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        base = fs::canonical(pattern);
        drive = base / "c";
        bin = base / "bin";
        fs::create_directories(drive);
        fs::create_directories(bin);
        recordFile = base / "record";
        dosResetDrives();
        std::string error;
        ASSERT_TRUE(dosMapDrive('c', drive.string(), &error)) << error;
        profile::setWinIniPath((base / "win.ini").string());
        profile::testing::clearCache();
        const char* path = std::getenv("PATH");
        savedPath = path ? path : "";
        ::setenv("PATH", (bin.string() + ":" + savedPath).c_str(), 1);
    }

    void TearDown() override {
        ::setenv("PATH", savedPath.c_str(), 1);
        profile::setWinIniPath("");
        profile::testing::clearCache();
        dosResetDrives();
        std::error_code ignored;
        fs::remove_all(base, ignored);
    }

    static void writeFile(const fs::path& path, const std::string& content, mode_t mode = 0644) {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
        ::chmod(path.c_str(), mode);
    }

    // A script that writes its record (atomically, through a rename) and ends.
    void writeRecorder(const fs::path& path) const {
        const std::string rec = recordFile.string();
        writeFile(path,
                  "#!/bin/sh\n"
                  "{\n"
                  "  printf '%s\\n' '" +
                      path.string() +
                      "'\n"
                      "  printf '%s\\n' \"$0\"\n"
                      "  pwd -P\n"
                      "  if read -r line; then echo \"stdin:$line\"; else echo stdin:eof; fi\n"
                      "  if [ -e /proc/$$/fd/7 ]; then echo fd7:open; else echo fd7:closed; fi\n"
                      "  for a in \"$@\"; do printf '%s\\n' \"$a\"; done\n"
                      "} > '" +
                      rec + ".tmp' && mv '" + rec + ".tmp' '" + rec + "'\n",
                  0755);
    }

    // A script that runs until the file `release` appears (20 s at most, so none outlives a
    // failed test for long).
    static void writeWaiter(const fs::path& path, const fs::path& release) {
        writeFile(path,
                  "#!/bin/sh\n"
                  "i=0\n"
                  "while [ ! -e '" +
                      release.string() + "' ] && [ $i -lt 2000 ]; do sleep 0.01; i=$((i+1)); done\n",
                  0755);
    }

    void writeWinIni(const std::string& text) const {
        writeFile(base / "win.ini", text);
        profile::testing::clearCache();
    }

    // Waits (10 s at most) for the recorder's file, taking messages meanwhile, and reads it.
    bool waitForRecord(Record& out) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!fs::exists(recordFile)) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            pump();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        std::ifstream in(recordFile, std::ios::binary);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        if (lines.size() < 5) return false;
        out.program = lines[0];
        out.startedAs = lines[1];
        out.folder = lines[2];
        out.input = lines[3];
        out.fd7 = lines[4];
        out.arguments.assign(lines.begin() + 5, lines.end());
        return true;
    }

    // Starts a command line that runs a recorder and returns what it recorded.
    Record run(const std::string& commandLine) {
        std::error_code ignored;
        fs::remove(recordFile, ignored);
        Record record;
        const UINT result = WinExec(commandLine.c_str(), SW_SHOWNORMAL);
        EXPECT_GE(result, 32u) << commandLine;
        if (result >= 32) {
            EXPECT_TRUE(waitForRecord(record)) << commandLine << ": no record";
        }
        return record;
    }

    // Takes messages until `window` is gone (10 s at most).
    void pumpUntilGone(HWND window) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        MSG m;
        while (IsWindow(window) && std::chrono::steady_clock::now() < deadline) {
            while (PeekMessage(&m, HWND(), 0, 0, PM_REMOVE)) DispatchMessage(&m);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    // The top-level window with this title, or 0.
    static HWND topLevelTitled(const std::string& title) { return testsupport::topLevelTitled(title); }

    fs::path base, drive, bin, recordFile;
    std::string savedPath;
};

}  // namespace usertest
