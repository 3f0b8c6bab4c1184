// The menu-information line.
#include "core/menu_info.h"

#include "core/app_state.h"

namespace {

constexpr int kMaxInfoText = 63;

}  // namespace

void ShowMenuInfo(HWND window, int textId) {
    if (!(app.options & OPTION_MENU_INFORMATION)) return;
    if (textId == MENU_INFO_REDRAW) textId = app.lastInfoText;
    else app.lastInfoText = static_cast<WORD>(textId);
    RECT client;
    GetClientRect(window, &client);
    const int lineHeight = app.metrics.lineHeight;
    HDC dc = GetDC(window);
    // The default black pen and white brush; the bottom edge falls outside the client area.
    Rectangle(dc, 0, client.bottom - lineHeight - 2, client.right, client.bottom + 1);
    if (textId != 0) {
        char text[kMaxInfoText + 1];
        const int length = LoadString(app.instance, static_cast<UINT>(textId), text, sizeof text);
        TextOut(dc, app.metrics.charWidth, client.bottom - lineHeight - 1, text, length);
    }
    ReleaseDC(window, dc);
}
