// The help window: the buttons Contents, Search, Back and History over the topic area, a status
// line under it, and a title naming the help file. It holds the open help file, the topic shown,
// the topics to go back to and the topics seen.
#pragma once

#include <string>

#include "helpviewer/help_file.h"
#include "platform/win16.h"

namespace help {

constexpr const char* kHelpWindowClass = "ZanHelp";

// Ids of the window's children.
constexpr int IDC_CONTENTS = 1;
constexpr int IDC_SEARCH = 2;
constexpr int IDC_BACK = 3;
constexpr int IDC_HISTORY = 4;
constexpr int IDC_TOPIC = 10;
constexpr int IDC_STATUS = 11;

bool registerHelpWindow(HINSTANCE instance);
HWND createHelpWindow(HINSTANCE instance, int x, int y, int width, int height);

// Opens the help file at `hostPath` unless it is the one open already; false with a message in
// the status line and in `error` when it cannot be read (the open file, if any, stays).
bool openHelpFile(HWND window, const std::string& hostPath, std::string& error);
// Carries out a help command (HELP_CONTEXT, HELP_INDEX, HELP_CONTENTS, HELP_HELPONHELP) on the
// help file at `hostPath`. `answer` receives the topic's name, a tab and the status line.
bool carryOutHelp(HWND window, const std::string& hostPath, unsigned command, uint32_t data, std::string& answer);
// Shows a topic of the open file, remembering the one shown before for Back.
void goToTopic(HWND window, uint16_t topic);
// The topic shown (kNoTopic when none) and the open file (null when none).
uint16_t shownTopic(HWND window);
const HelpFile* openFile(HWND window);

}  // namespace help
