// The bitmap cache: one slot per library bitmap id, filled on first use.
#include "core/bitmap_cache.h"

#include "core/app_state.h"

namespace {

// Slot id - 1 holds the bitmap of library id `id`; 0 while it is not loaded.
struct BitmapCache {
    HBITMAP slots[BAR_BITMAP_COUNT] = {};
};

BitmapCache cache;

bool inRange(int id) { return id >= 1 && id <= BAR_BITMAP_COUNT; }

}  // namespace

HBITMAP GetBarBitmap(int id) {
    if (!inRange(id)) return HBITMAP();
    HBITMAP& slot = cache.slots[id - 1];
    if (!slot) slot = LoadBitmap(app.bitmapLibrary, MAKEINTRESOURCE(static_cast<WORD>(id)));
    return slot;
}

int ReleaseBarBitmap(int id) {
    if (!inRange(id)) return 0;
    HBITMAP& slot = cache.slots[id - 1];
    if (slot) DeleteObject(slot);
    slot = HBITMAP();
    return 1;
}

void ReleaseAllBarBitmaps() {
    for (int id = 1; id <= BAR_BITMAP_COUNT; ++id) ReleaseBarBitmap(id);
}

void DrawBitmapAt(HDC dc, int x, int y, HBITMAP bitmap) {
    BITMAP info;
    if (!bitmap || GetObject(bitmap, sizeof info, &info) == 0) return;
    HDC memory = CreateCompatibleDC(dc);
    if (!memory) return;
    const HGDIOBJ previous = SelectObject(memory, bitmap);
    BitBlt(dc, x, y, info.bmWidth, info.bmHeight, memory, 0, 0, SRCCOPY);
    SelectObject(memory, previous);
    DeleteDC(memory);
}
