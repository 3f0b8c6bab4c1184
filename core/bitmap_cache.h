// The bitmap cache: the pictures of the bitmap library (ids 1 to 51), loaded on first use and
// kept until they are released by id or at the end of the run. The bars, the file lists and the
// function bar's configuration share it.
#pragma once

#include "platform/win16.h"

// The bitmap ids the cache holds: 1 to BAR_BITMAP_COUNT.
constexpr int BAR_BITMAP_COUNT = 51;

// The bitmap of library id `id`, loaded from app.bitmapLibrary the first time it is asked for;
// 0 for an id outside 1..51 or one the library does not hold.
HBITMAP GetBarBitmap(int id);

// Deletes the cached bitmap of `id` (when there is one) and empties its slot: 1; an id outside
// 1..51 gives 0.
int ReleaseBarBitmap(int id);

// Deletes every cached bitmap (at the end of the run).
void ReleaseAllBarBitmaps();

// Copies the whole bitmap, at its own size, to `dc` with its top-left corner at (x, y). No
// bitmap draws nothing.
void DrawBitmapAt(HDC dc, int x, int y, HBITMAP bitmap);
