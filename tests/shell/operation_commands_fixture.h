// The running program for the file operations' command tests: two panels on drive C, the
// source on top and active, with readers of the panels' names and selections and of the rows'
// screen points for drags.
#pragma once

#include <string>
#include <vector>

#include "commands_fixture.h"
#include "core/app_state.h"
#include "panels/panel_window.h"
#include "resources/command_ids.h"

namespace shelltest {

class OperationCommands : public Commands {
protected:
    // Two panels: the source on top and active, the target beside it; `confirm` the switches.
    void startOn(const char* sourcePath = "c:\\src\\", const char* targetPath = "c:\\dst\\", int confirm = 4) {
        writeFile("c/zan.ini", std::string("[ZO Zod 3]\nCONFIRM=") + std::to_string(confirm) + "\n[FL0]\nPATH=" +
                                   sourcePath + "\n[FL1]\nPATH=" + targetPath + "\n[DSC]\nwork=c:\\dst\n");
        start();
        SendMessage(app.frame, WM_COMMAND, CMD_TILE, 0);
    }
    // The panels as they are now.
    std::vector<DumpedPanel> panels() {
        const auto dumps = run("dump panels\n");
        return dumps.empty() ? std::vector<DumpedPanel>{} : dumps.back();
    }
    static std::vector<std::string> namesOf(const DumpedPanel& panel) {
        std::vector<std::string> names;
        for (const auto& e : panel.entries)
            names.push_back(e.at("name") + (e.at("ext").empty() ? "" : "." + e.at("ext")));
        return names;
    }
    static std::vector<std::string> selectedOf(const DumpedPanel& panel) {
        std::vector<std::string> names;
        for (const auto& e : panel.entries)
            if (e.at("selected") == "1") names.push_back(e.at("name") + "." + e.at("ext"));
        return names;
    }
    static const DumpedPanel& target(const std::vector<DumpedPanel>& dump) {
        for (const DumpedPanel& p : dump)
            if (p["target"] == "1") return p;
        static const DumpedPanel none;
        ADD_FAILURE() << "no target panel";
        return none;
    }
    // The screen point of row `row` of a panel's list, a few pixels into the name.
    static POINT rowPoint(HWND panel, int row) {
        POINT p{app.metrics.charWidth * 3 + app.symbolCellWidth, row * app.metrics.lineHeight + 2};
        ClientToScreen(panelList(panel), &p);
        return p;
    }
    static std::string at(POINT p) { return std::to_string(p.x) + " " + std::to_string(p.y); }
};

}  // namespace shelltest
