// The program's pictures: its icons, its cursors and bitmap 9666, as resources of the program
// module. They are drawn as text art in resources/art/ and turned into resource bytes at build
// time; the program registers the table with its other resources.
#pragma once

#include <cstddef>

#include "platform/win16.h"

// Icons (RT_ICON), 32 x 32, 16 colours.
inline constexpr WORD ICON_FRAME = 2;    // the frame window
inline constexpr WORD ICON_KESTREL = 4;  // a second program icon
inline constexpr WORD ICON_PANEL = 20;   // the file panels

// Cursors (RT_CURSOR), 32 x 32, two colours; each begins with its hot spot.
inline constexpr WORD CURSOR_LIST = 3;         // pointer over a file list, hot spot (2, 0)
inline constexpr WORD CURSOR_DROPCOPY = 6;     // drop onto another list: copy, (15, 13)
inline constexpr WORD CURSOR_DROPMOVE = 7;     // drop with Shift: move, (15, 13)
inline constexpr WORD CURSOR_NODROP = 8;       // no drop possible, (16, 16)
inline constexpr WORD CURSOR_SELECT = 10;      // selecting inside the list, (13, 1)
inline constexpr WORD CURSOR_SELECTUP = 11;    // selecting above the list (scrolls up), (2, 0)
inline constexpr WORD CURSOR_SELECTDOWN = 12;  // selecting below the list (scrolls down), (2, 0)

// Bitmap (RT_BITMAP) of the picture dialog: "The Kestrel", 136 x 130, 16 colours.
inline constexpr WORD BITMAP_KESTREL = 9666;

// The icons, cursors and bitmap 9666, in that order. The data lives for the whole run.
const ResourceEntry* programPictureResources(size_t* count);
