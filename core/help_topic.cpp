// The Help buttons of the dialogs.
#include "core/help_topic.h"

#include "core/app_state.h"

void ShowHelpTopic(HWND owner, DWORD context) {
    if (WinHelp(owner, app.helpPath, HELP_CONTEXT, context)) app.helpUsed = true;
}
