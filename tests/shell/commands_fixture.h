// The running program for command tests: the real start-up with its panels on a temporary drive
// C, driven by scripted keys and checked with "dump panels".
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "dumps.h"
#include "running_program.h"

namespace shelltest {

namespace fs = std::filesystem;

using testsupport::DumpedPanel;

class Commands : public RunningProgram {
protected:
    void SetUp() override {
        RunningProgram::SetUp();
        // Menu Information, Save Directory, Drive Menu.
        winIni("");
    }

    void winIni(const std::string& more) {
        writeFile("win.ini", "[ZO Zod 3]\nSHORTDIR=c:\\zan.ini\nOPTIONS=200\n" + more);
    }
    void file(const std::string& path, size_t size = 0) const { drives.file(path, size); }
    static RECT windowRect(HWND window) { return testsupport::windowRect(window); }
    static const DumpedPanel& active(const std::vector<DumpedPanel>& dump) {
        for (const DumpedPanel& p : dump) {
            if (p["active"] == "1") return p;
        }
        static const DumpedPanel none;
        ADD_FAILURE() << "no active panel";
        return none;
    }
    // The texts of the windows inside the active window (a message box's text among them).
    static std::string activeWindowTexts() {
        std::string texts;
        EnumChildWindows(
            GetActiveWindow(),
            [](HWND child, LPARAM into) {
                reinterpret_cast<std::string*>(into)->append(textOf(child) + "|");
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&texts));
        return texts;
    }
};

}  // namespace shelltest
