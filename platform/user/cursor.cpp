// The cursor shown: SetCursor, GetCursor and ShowCursor. The current cursor and the show count are
// kept beside GDI's cursor table, which DestroyCursor also consults.
#include "platform/display/display.h"
#include "platform/gdi/icon_cursor.h"
#include "platform/win16/user.h"

namespace {

// Hands the current cursor (or none, while hidden) to the display.
void showCurrent() {
    Display* d = currentDisplay();
    if (!d) return;
    gdi::PictureState& p = gdi::pictures();
    CursorImage image;
    const gdi::Cursor* c = p.cursors.find(p.current.value);
    if (c && p.showCount >= 0) {
        image.width = c->width;
        image.height = c->height;
        image.hotX = c->hotX;
        image.hotY = c->hotY;
        image.pixels = c->pixels.data();
        image.id = c->id;
    }
    d->setCursor(image);
}

}  // namespace

HCURSOR SetCursor(HCURSOR cursor) {
    gdi::PictureState& p = gdi::pictures();
    const HCURSOR old = p.current;
    p.current = p.cursors.find(cursor.value) ? cursor : HCURSOR(0);
    showCurrent();
    return old;
}

HCURSOR GetCursor() { return gdi::pictures().current; }

int ShowCursor(BOOL show) {
    gdi::PictureState& p = gdi::pictures();
    p.showCount += show ? 1 : -1;
    showCurrent();
    return p.showCount;
}
