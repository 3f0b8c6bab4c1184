// The frame window procedure and what it does at the end of the run. Every message handled here
// returns 0 unless noted; the rest goes to DefFrameProc with the MDI client.
#include "shell/frame_window.h"

#include <vector>

#include "core/app_state.h"
#include "core/bitmap_cache.h"
#include "core/menu_info.h"
#include "core/panel_messages.h"
#include "core/settings.h"
#include "core/shared_ops.h"
#include "resources/menu.h"
#include "resources/pictures.h"
#include "resources/string_ids.h"
#include "shell/dispatch.h"
#include "shell/frame_layout.h"
#include "shell/menu_select.h"
#include "shell/message_box.h"

namespace {

// Carries the frame from class registration to the end of the run. ZEBWNDPROC hands messages to
// handlers that share app, chiefly its option bits, MDI client and window brush. Closing the frame
// and ending the session both ask through confirmEnd and then run SaveOnExit, which needs the
// panels still alive. The timer set by startAutoShowTimer drives autoShowTick, which brings a
// minimised frame back.
constexpr int kTitleCharacters = 4;

// The caller owns the brush and must delete it. The hatch field is left unset because a solid
// brush ignores it.
HBRUSH windowColourBrush() {
    LOGBRUSH brush;
    brush.lbStyle = BS_SOLID;
    brush.lbColor = GetSysColor(COLOR_WINDOW);
    return CreateBrushIndirect(&brush);
}

bool confirmEnd(HWND frame) { return ShowMessage(frame, MSG_END_SESSION, nullptr) == MESSAGE_OK; }

LRESULT onSize(HWND frame, WPARAM kind, int width, int height) {
    (void)frame;
    // A minimised frame keeps its layout and its Frame Maximised bit.
    if (kind != SIZE_RESTORED && kind != SIZE_MAXIMIZED) return 0;
    if (kind == SIZE_MAXIMIZED) app.options |= OPTION_FRAME_MAXIMISED;
    else app.options &= ~OPTION_FRAME_MAXIMISED;
    LayoutFrame(width, height);
    // Tiling follows LayoutFrame because it divides the client area, which must already have its
    // new size.
    if (app.options & OPTION_AUTO_ARRANGE) SendMessage(app.mdiClient, WM_MDITILE, 0, 0);
    return 0;
}

LRESULT onPaint(HWND frame) {
    // The empty BeginPaint and EndPaint pair validates the update region; without it WM_PAINT
    // would keep coming. BeginPaint may also erase the background, so the information line is
    // drawn afterwards.
    PAINTSTRUCT ps;
    BeginPaint(frame, &ps);
    EndPaint(frame, &ps);
    ShowMenuInfo(frame, MENU_INFO_REDRAW);
    return 0;
}

LRESULT onClose(HWND frame) {
    if (!confirmEnd(frame)) return 0;
    // Must come before DefFrameProc, which destroys the frame together with its panels; they could
    // no longer save their settings.
    SaveOnExit(frame);
    return DefFrameProc(frame, app.mdiClient, WM_CLOSE, 0, 0);
}

LRESULT onEndSession(HWND frame, bool ending) {
    // False means the session goes on after all, so panels and settings are left alone.
    if (ending) SaveOnExit(frame);
    return 0;
}

LRESULT onSysColorChange(HWND frame) {
    DeleteObject(app.windowBrush);
    app.windowBrush = windowColourBrush();
    InvalidateRect(frame, nullptr, TRUE);
    return 0;
}

LRESULT onMenuSelect(HWND frame, WPARAM item, WORD flags) {
    if (app.options & OPTION_MENU_INFORMATION) ShowMenuInfo(frame, menuSelectTextId(item, flags));
    return 0;
}

}  // namespace

bool RegisterFrameClass(HINSTANCE instance) {
    char className[16];
    LoadString(instance, STR_FRAME_CLASS, className, sizeof className);
    WNDCLASS wc;
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = ZEBWNDPROC;
    wc.hInstance = instance;
    wc.hIcon = LoadIcon(instance, MAKEINTRESOURCE(ICON_FRAME));
    wc.hCursor = LoadCursor(HINSTANCE(), IDC_ARROW);
    // Class backgrounds name a system colour by its index plus 1, since 0 would mean no background
    // brush.
    wc.hbrBackground = HBRUSH(COLOR_WINDOW + 1);
    wc.lpszMenuName = MAKEINTRESOURCE(MENU_FRAME);
    wc.lpszClassName = className;
    return RegisterClass(&wc) != 0;
}

LRESULT ZEBWNDPROC(HWND frame, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_DESTROY: PostQuitMessage(0); return 0;
    case WM_SIZE: return onSize(frame, wParam, LOWORD(lParam), HIWORD(lParam));
    case WM_PAINT: return onPaint(frame);
    case WM_CLOSE: return onClose(frame);
    case WM_QUERYENDSESSION: return confirmEnd(frame) ? 1 : 0;
    case WM_ENDSESSION: return onEndSession(frame, wParam != 0);
    case WM_SYSCOLORCHANGE: return onSysColorChange(frame);
    case WM_WININICHANGE: readDateFormat(app.dateFormat); return 0;
    case WM_COMMAND: DispatchCommand(frame, LOWORD(wParam), lParam); return 0;
    case WM_TIMER: autoShowTick(frame); return 0;
    case WM_MENUSELECT: return onMenuSelect(frame, wParam, LOWORD(lParam));
    default: return DefFrameProc(frame, app.mdiClient, message, wParam, lParam);
    }
}

// Works in a fixed order: settings are written while the panels exist, and each panel saves itself
// before it is destroyed. Afterwards the frame has no panels, so this belongs only at the end of
// the run.
void SaveOnExit(HWND frame) {
    if (app.helpUsed) WinHelp(frame, app.helpPath, HELP_QUIT, 0);
    WriteSettingInt(ZAN_SECTION, KEY_OPTIONS, app.options, STORE_WININI);
    ShowWindow(app.mdiClient, SW_HIDE);
    // The panels are collected first: destroying a minimised panel destroys its title window,
    // which may be the next child in the walk.
    WORD saved = 0;
    for (HWND panel : PanelWindows()) {
        // Panels are numbered from 0 in walking order: three panels save as 0, 1 and 2, and the
        // count stored below is 3.
        SendMessage(panel, FLM_SAVESETTINGS, saved++, 0);
        SendMessage(app.mdiClient, WM_MDIDESTROY, panel.value, 0);
    }
    WriteSettingInt(ZAN_SECTION, KEY_NUMPANELS, saved, STORE_PRIVATE);
    WriteSettingInt(ZAN_SECTION, KEY_CONFIRM, app.confirmations, STORE_PRIVATE);
    DeleteObject(app.windowBrush);
    app.windowBrush = HBRUSH();
    ReleaseAllBarBitmaps();
    if (app.options & OPTION_AUTO_SHOW) KillTimer(frame, AUTO_SHOW_TIMER);
}

void autoShowTick(HWND frame) {
    if (!IsIconic(frame)) return;
    // Walks the frame's siblings, the top-level windows, from the top; one that is visible, titled
    // and not minimised keeps the frame an icon.
    for (HWND w = GetWindow(frame, GW_HWNDFIRST); w; w = GetWindow(w, GW_HWNDNEXT)) {
        if (w == frame) continue;
        // Only whether a title exists matters, so four characters are enough and longer titles are
        // cut.
        char title[kTitleCharacters + 1];
        if (IsWindowVisible(w) && GetWindowText(w, title, sizeof title) > 0 && !IsIconic(w)) return;
    }
    ShowWindow(frame, SW_SHOWNORMAL);
}

void startAutoShowTimer(HWND frame) {
    if (SetTimer(frame, AUTO_SHOW_TIMER, AUTO_SHOW_PERIOD, nullptr)) return;
    ShowMessage(frame, MSG_NO_TIMER, nullptr);
    // With the bit cleared, SaveOnExit does not stop a timer that was never set, and it saves the
    // option as off.
    app.options &= ~OPTION_AUTO_SHOW;
}
