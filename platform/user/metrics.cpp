// System metrics: Windows 3.1 on a VGA screen; the screen size is the desktop window's.
#include "platform/user/internal.h"

using namespace user;

// Reads the desktop window's rectangle first, so that window must exist even for a constant
// metric. The screen and full-screen sizes are worked out from it on each call and follow a change
// of its size; the rest are fixed numbers. An unlisted index gives 0, which a caller cannot tell
// from a metric that is really 0.
int GetSystemMetrics(int index) {
    Window* desk = desktopWindow();
    int sw = desk->rect.right - desk->rect.left, sh = desk->rect.bottom - desk->rect.top;
    switch (index) {
    case SM_CXSCREEN: return sw;
    case SM_CYSCREEN: return sh;
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
    case SM_CYVSCROLL:
    case SM_CXHSCROLL:
    case SM_CYVTHUMB:
    case SM_CXHTHUMB: return 17;
    case SM_CYCAPTION: return 20;
    case SM_CXBORDER:
    case SM_CYBORDER: return 1;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME: return 4;
    case SM_CXFRAME:
    case SM_CYFRAME: return 4;
    case SM_CXICON:
    case SM_CYICON:
    case SM_CXCURSOR:
    case SM_CYCURSOR: return 32;
    case SM_CYMENU: return 18;
    case SM_CXFULLSCREEN: return sw;
    // The height less the 20 that SM_CYCAPTION reports, so change both together: 480 gives 460.
    case SM_CYFULLSCREEN: return sh - 20;
    case SM_MOUSEPRESENT: return 1;
    case SM_CMOUSEBUTTONS: return 2;
    case SM_DEBUG:
    case SM_SWAPBUTTON:
    case SM_CYKANJIWINDOW:
    case SM_PENWINDOWS:
    case SM_DBCSENABLED:
    case SM_MENUDROPALIGNMENT: return 0;
    case SM_CXMIN:
    case SM_CXMINTRACK: return 100;
    case SM_CYMIN:
    case SM_CYMINTRACK: return 27;
    case SM_CXSIZE:
    case SM_CYSIZE: return 18;
    case SM_CXDOUBLECLK:
    case SM_CYDOUBLECLK: return 4;
    case SM_CXICONSPACING: return 75;
    case SM_CYICONSPACING: return 72;
    default: return 0;
    }
}
