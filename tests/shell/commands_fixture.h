// The running program for the tests of its commands: the real start-up with its panels on a
// temporary drive C, driven by scripted keys and checked with "dump panels".
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "dumps.h"
#include "program_fixture.h"
#include "shell/win_main.h"

namespace shelltest {

using testsupport::DumpedPanel;

class Commands : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        // Menu Information, Save Directory, Drive Menu.
        winIni("");
    }

    void winIni(const std::string& more) {
        writeFile("win.ini", "[ZO Zod 3]\nSHORTDIR=c:\\zan.ini\nOPTIONS=200\n" + more);
    }
    void start() {
        ASSERT_TRUE(RegisterWindowClasses(app.instance));
        ASSERT_TRUE(StartProgram(app.instance, SW_SHOWNORMAL, accelerators));
    }
    // Runs the program's loop over the script; "dump panels" steps are followed by an end mark
    // so that the output splits into dumps.
    std::vector<std::vector<DumpedPanel>> run(const std::string& steps) {
        std::string marked;
        std::istringstream lines(steps);
        std::string line;
        while (std::getline(lines, line)) {
            marked += line + "\n";
            if (line == "dump panels") marked += "check end\n";
        }
        checks["end"] = [this] { scriptOutput << "end panels\n"; };
        scriptOutput.str("");
        script(marked);
        RunMessageLoop(accelerators);
        return testsupport::parsePanelDumps(scriptOutput.str(), "end panels");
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
