// Bitmaps, icons and cursors made from resource bytes. Platform-internal: LoadBitmap, LoadIcon
// and LoadCursor use these on the bytes of a module's resources, and tests use them directly.
//
// Formats (all little-endian, as Windows keeps them):
//   bitmap  a packed DIB: BITMAPINFOHEADER, palette, rows (1, 4, 8 or 24 bits; no file header)
//   icon    a packed DIB of twice the icon's height: the colour image's rows, then the rows of a
//           1-bit AND mask (no palette of its own); mask 1 = transparent
//   cursor  WORD hot spot x, WORD hot spot y, then a 1-bit packed DIB of twice the height: the XOR
//           mask's rows, then the AND mask's. AND 0 XOR 0 = black, 0 1 = white, 1 0 = transparent,
//           1 1 = inverted screen
#pragma once

#include <cstddef>

#include "platform/win16/types.h"

HBITMAP gdiBitmapFromDib(const void* data, size_t size);
// `id` is what a headless display records when the cursor is shown.
HICON gdiIconFromResource(const void* data, size_t size, int id);
HCURSOR gdiCursorFromResource(const void* data, size_t size, int id);
