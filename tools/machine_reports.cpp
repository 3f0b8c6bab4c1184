// Disk info and system info: the active panel's drive, and the machine and Windows.
#include <cstdio>
#include <cstring>
#include <string>

#include "core/app_state.h"
#include "platform/dos.h"
#include "resources/string_ids.h"
#include "tools/active_panel.h"
#include "tools/reports.h"

namespace {

// The label as it was given, from the name the search reports: the search splits the eleven
// characters of a label like a file name ("WORK DISK" is found as "WORK DIS.K"), so the part
// before the dot takes its eight places again and the dot goes.
std::string labelOfFoundName(const char* name) {
    std::string label = name;
    if (const size_t dot = label.find('.'); dot != std::string::npos && dot <= 8)
        label = label.substr(0, dot) + std::string(8 - dot, ' ') + label.substr(dot + 1);
    while (!label.empty() && label.back() == ' ') label.pop_back();
    return label;
}

// The volume label of the drive of `letter`: the first entry of the root that the label search
// finds with the label bit; empty when the drive has none.
std::string volumeLabel(char letter) {
    char pattern[] = "?:\\*.*";
    pattern[0] = letter;
    DosFindData found{};
    for (int error = dosFindFirst(pattern, FA_LABEL, found); error == 0; error = dosFindNext(found)) {
        if (found.attribute & FA_LABEL) {
            char name[sizeof found.name + 1] = {};
            std::memcpy(name, found.name, sizeof found.name);
            return labelOfFoundName(name);
        }
    }
    return std::string();
}

// The digit of the processor line ("CPU is 80" digit "86"): 0 for an 8086, which has none, and
// -1 when the flags name no processor.
int processorDigit(DWORD flags) {
    if (flags & WF_CPU186) return '1';
    if (flags & WF_CPU286) return '2';
    if (flags & WF_CPU386) return '3';
    if (flags & WF_CPU486) return '4';
    if (flags & WF_CPU086) return 0;
    return -1;
}

}  // namespace

void fillDiskInfo(HWND list) {
    PanelSnapshot panel;
    if (!snapshotActivePanel(panel)) return;
    const char letter = panel.state.drive;
    const int drive = letter - 'a' + 1;

    char line[REPORT_LINE_SIZE];
    const int length = LoadString(app.instance, STR_DRIVE, line, REPORT_LABEL_LENGTH + 1);
    const std::string label = volumeLabel(letter);
    std::snprintf(line + length, sizeof line - static_cast<size_t>(length), " %c: %s", letter, label.c_str());
    OemToAnsi(line, line);
    SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line));

    DosDiskSpace space{};
    dosGetDiskSpace(drive, space);
    AddValueLine(list, line, STR_BYTES_TOTAL, space.totalBytes);
    AddValueLine(list, line, STR_BYTES_FREE, space.freeBytes);
    AddValueLine(list, line, STR_CLUSTER_SIZE, space.clusterBytes);
    uint16_t removable = 1;
    if (dosIoctlRemovable(drive, removable) == 0 && removable == 0) AddLabelLine(list, STR_REMOVABLE_MEDIA);
}

SystemFacts currentSystemFacts() {
    SystemFacts facts;
    facts.winFlags = GetWinFlags();
    facts.equipment = biosEquipmentList();
    facts.freeMemory = GetFreeSpace64(0);
    facts.version = app.windowsVersion;
    return facts;
}

void fillSystemInfo(HWND list, const SystemFacts& facts) {
    char line[REPORT_LINE_SIZE];
    const int digit = processorDigit(facts.winFlags);
    if (digit >= 0) {
        const int length = LoadString(app.instance, STR_CPU, line, REPORT_LABEL_LENGTH + 1);
        char* at = line + length;
        if (digit > 0) *at++ = static_cast<char>(digit);
        std::strcpy(at, "86");
        SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line));
    }
    if (facts.winFlags & WF_80x87) AddLabelLine(list, STR_COPROCESSOR);
    const unsigned floppies = (facts.equipment & EQUIP_FLOPPY) ? ((facts.equipment >> 6) & 3) + 1 : 0;
    AddValueLine(list, line, STR_FLOPPY_DISKS, floppies);
    AddValueLine(list, line, STR_SERIAL_PORTS, (facts.equipment >> 9) & 7);
    char version[16];
    std::snprintf(version, sizeof version, "%u.%u", static_cast<unsigned>(LOBYTE(LOWORD(facts.version))),
                  static_cast<unsigned>(HIBYTE(LOWORD(facts.version))));
    AddTextValueLine(list, STR_WINDOWS_VERSION, version);
    AddValueLine(list, line, STR_FREE_MEMORY, facts.freeMemory);
    AddLabelLine(list, (facts.winFlags & WF_LARGEFRAME) ? STR_LARGE_FRAME_MEMORY : STR_SMALL_FRAME_MEMORY);
    UINT mode = STR_REAL_MODE;
    if (facts.winFlags & WF_PMODE) mode = (facts.winFlags & WF_ENHANCED) ? STR_ENHANCED_MODE : STR_STANDARD_MODE;
    char modeText[REPORT_LINE_SIZE];
    LoadString(app.instance, mode, modeText, sizeof modeText);
    AddTextValueLine(list, STR_WINDOWS_MODE, modeText);
}
