// How the window manager (platform/user) obtains device contexts on the screen surface.
// Platform-internal. Coordinates of origins and clip regions are screen coordinates.
#pragma once

#include "platform/gdi/region.h"
#include "platform/win16/types.h"

// A new device context drawing on the screen surface: logical (0,0) is `origin`, and nothing is
// drawn outside `clip`. The DC has the default objects selected (black pen, white brush, system
// font, black text on a white opaque background).
HDC gdiCreateScreenDC(POINT origin, const Region& clip);
// Moves an existing screen DC (its window moved or its visible region changed).
void gdiSetScreenDCClip(HDC dc, POINT origin, const Region& clip);
// Destroys a DC made by gdiCreateScreenDC, deselecting its objects.
void gdiDeleteScreenDC(HDC dc);
// Copies the screen pixels of `source` by (dx, dy); only destination pixels inside `clip` change.
void gdiScrollScreen(const RECT& source, int dx, int dy, const Region& clip);
