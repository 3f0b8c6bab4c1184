// Test support for the whole program in-process: the real window classes and start-up on a
// temporary drive C, a main loop driven by a script, and readers of what the dialogs, the menus
// and the private settings file show.
#pragma once

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "dumps.h"
#include "program_fixture.h"

namespace shelltest {

class RunningProgram : public ProgramTest {
protected:
    // The real classes and the start-up sequence.
    void start(int showCommand = SW_SHOWNORMAL) {
        ASSERT_TRUE(RegisterWindowClasses(app.instance));
        ASSERT_TRUE(StartProgram(app.instance, showCommand, accelerators));
    }

    // Runs the main loop over the script; the panel dumps it wrote, one per "dump panels" step.
    std::vector<std::vector<testsupport::DumpedPanel>> run(const std::string& steps) {
        std::string marked;
        std::istringstream lines(steps);
        for (std::string line; std::getline(lines, line);) {
            marked += line + "\n";
            if (line == "dump panels") marked += "check end-of-dump\n";
        }
        checks["end-of-dump"] = [this] { scriptOutput << "end panels\n"; };
        scriptOutput.str("");
        script(marked);
        RunMessageLoop(accelerators);
        return testsupport::parsePanelDumps(scriptOutput.str(), "end panels");
    }

    // The panel of a dump that is active.
    static testsupport::DumpedPanel activeOf(const std::vector<testsupport::DumpedPanel>& dump) {
        for (const testsupport::DumpedPanel& p : dump)
            if (p["active"] == "1") return p;
        ADD_FAILURE() << "no active panel";
        return {};
    }

    // The window dump's line of control `id` of the active window (a dialog).
    static testsupport::DumpedWindow control(int id) { return dumped(GetDlgItem(GetActiveWindow(), id)); }
    // The dump's template number of the active window, "(none)" when it is not a dialog.
    static std::string activeTemplate() { return dumped(GetActiveWindow())["template"]; }
    static testsupport::DumpedWindow dumped(HWND window) {
        const std::string handle = handleText(window);
        for (const testsupport::DumpedWindow& w : testsupport::parseWindowDump(dumpText()))
            if (w["hwnd"] == handle) return w;
        return {};
    }
    static std::string handleText(HWND window) {
        char text[8];
        std::snprintf(text, sizeof text, "%04x", window.value);
        return text;
    }

    // The lines of list box `id` of the active window.
    static std::vector<std::string> listLines(int id) {
        const HWND list = GetDlgItem(GetActiveWindow(), id);
        std::vector<std::string> lines;
        const auto count = static_cast<int>(SendMessage(list, LB_GETCOUNT, 0, 0));
        for (int i = 0; i < count; ++i) {
            std::string line(static_cast<size_t>(SendMessage(list, LB_GETTEXTLEN, i, 0)) + 1, '\0');
            SendMessage(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(line.data()));
            line.pop_back();
            lines.push_back(line);
        }
        return lines;
    }
    static int listSelection(int id) {
        return static_cast<int>(SendDlgItemMessage(GetActiveWindow(), id, LB_GETCURSEL, 0, 0));
    }

    // The item texts of a popup menu.
    static std::vector<std::string> menuTexts(HMENU menu) {
        std::vector<std::string> texts;
        for (int i = 0; i < GetMenuItemCount(menu); ++i) {
            char text[64] = {};
            GetMenuString(menu, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
            texts.emplace_back(text);
        }
        return texts;
    }

    // The private settings file's value of a key, "(none)" when it is missing.
    static std::string privateValue(const char* section, const char* key) {
        char value[128];
        GetPrivateProfileString(section, key, "(none)", value, sizeof value, "c:\\zan.ini");
        return value;
    }
};

}  // namespace shelltest
