// The frame layout. Bars are placed from x -1, y -1 and two pixels wider than the client area,
// so that their borders fall just outside its left, top and right edges.
#include "shell/frame_layout.h"

#include <algorithm>

#include "core/app_state.h"
#include "tools/icon_menu.h"

namespace {

struct BarSize {
    int width;
    int height;
};

// The size query: what the bar needs of the offered width and height.
BarSize askSize(HWND bar, int width, int height) {
    const LRESULT answer =
        SendMessage(bar, ICM_SIZEQUERY, 0, MAKELPARAM(static_cast<WORD>(width), static_cast<WORD>(height)));
    return BarSize{LOWORD(answer), HIWORD(answer)};
}

// Both bars in one row when their widths fit, else one above the other; returns the height they
// take from the top of the client area.
int placeBothBars(HWND driveBar, HWND functionBar, int width, int height) {
    const BarSize drive = askSize(driveBar, width, height);
    const BarSize function = askSize(functionBar, width, height);
    const int needed = drive.width + function.width;
    if (needed <= width + 2) {
        // Each bar gets its share of the row; two bars that need no width at all share nothing.
        const int w1 = needed > 0 ? static_cast<int>(static_cast<int32_t>(drive.width) * (width + 2) / needed) : 0;
        const int h1 = askSize(driveBar, w1, 0).height;
        const int w2 = width + 3 - w1;
        const int h2 = askSize(functionBar, w2, 0).height;
        const int h = std::max(h1, h2) + 1;
        MoveWindow(driveBar, -1, -1, w1, h, FALSE);
        MoveWindow(functionBar, w1 - 1, -1, w2, h, FALSE);
        return h - 1;
    }
    MoveWindow(driveBar, -1, -1, width + 2, drive.height + 1, FALSE);
    MoveWindow(functionBar, -1, drive.height - 1, width + 2, function.height + 1, FALSE);
    return drive.height + function.height;
}

int placeOneBar(HWND bar, int width, int height) {
    const int h = askSize(bar, width, height).height;
    MoveWindow(bar, -1, -1, width + 2, h + 1, FALSE);
    return h;
}

}  // namespace

void LayoutFrame(int width, int height) {
    const int infoHeight = (app.options & OPTION_MENU_INFORMATION) ? app.metrics.lineHeight + 2 : 0;
    // A bar counts when it exists: its option is on and it could be made.
    const HWND driveBar = (app.options & OPTION_DRIVE_MENU) ? app.driveBar : HWND();
    const HWND functionBar = (app.options & OPTION_FUNCTION_MENU) ? app.functionBar : HWND();
    int top = 0;
    if (driveBar && functionBar) {
        top = placeBothBars(driveBar, functionBar, width, height);
    } else if (driveBar || functionBar) {
        top = placeOneBar(driveBar ? driveBar : functionBar, width, height);
    }
    MoveWindow(app.mdiClient, 0, top, width, height - top - infoHeight, TRUE);
}
