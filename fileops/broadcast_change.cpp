// The change notice sent to every panel.
#include "fileops/broadcast_change.h"

#include <cstdio>

#include "core/shared_ops.h"

void BroadcastChange(const ChangeNotice& notice) {
    // The panels are collected first: a panel that reads its directory again may change the
    // order of the MDI client's children.
    for (HWND panel : PanelWindows())
        if (IsWindow(panel)) SendMessage(panel, FLM_FSCHANGED, 0, reinterpret_cast<LPARAM>(&notice));
}

ChangeNotice MakeChangeNotice(WORD code, const char* directory) {
    ChangeNotice notice{};
    notice.code = code;
    std::snprintf(notice.directory, sizeof notice.directory, "%s", directory);
    return notice;
}
