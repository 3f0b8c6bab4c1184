// Joins menus and the MDI client to the window manager: their window classes, the menu hooks
// and their "dump windows" texts.
#include "platform/user/menu_setup.h"

#include "platform/user/hooks.h"
#include "platform/user/internal.h"
#include "platform/user/mdi_client.h"
#include "platform/user/menu_layout.h"
#include "platform/user/menu_model.h"
#include "platform/user/menu_paint.h"
#include "platform/user/menu_track.h"
#include "platform/win16/gdi.h"

namespace user {

namespace {

void registerPopupClass() {
    WNDCLASS wc;
    wc.style = CS_SAVEBITS;
    wc.lpfnWndProc = menus::popupMenuProc;
    wc.cbWndExtra = 2;  // the menu shown
    wc.hCursor = LoadCursor(HINSTANCE(), IDC_ARROW);
    wc.hbrBackground = HBRUSH(COLOR_MENU + 1);
    wc.lpszClassName = "#32768";
    registerClassInternal(wc);
}

void installHooks() {
    UserHooks& h = userHooks();
    h.menuBarHeight = [](HWND, HMENU menu, int width) { return menus::barHeight(menu, width); };
    h.paintMenuBar = [](HWND window, HMENU menu, HDC dc, const RECT& bar) { menus::paintBar(window, menu, dc, bar); };
    h.trackMenu = menus::trackMenuHook;
    h.loadMenu = [](HINSTANCE instance, LPCSTR name) { return LoadMenu(instance, name); };
    h.destroyMenu = [](HMENU menu) { menus::destroyMenu(menu); };
    registerDumpHook("#32768", menus::dumpPopupMenu);
}

}  // namespace

void registerMenuSystem() {
    registerPopupClass();
    registerMdiClientClass();
    installHooks();
}

}  // namespace user
