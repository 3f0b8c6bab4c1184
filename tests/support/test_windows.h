// Windows in tests: registering their classes, and looking at them and at the screen.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/win16.h"

namespace testsupport {

// Registers a window class of the program's instance (app.instance) with `proc`, the system
// colour `background` and `windowBytes` extra bytes; fails the test when it cannot.
void registerTestClass(const char* name, WNDPROC proc, int background = COLOR_WINDOW, int windowBytes = 0);

// The text of a window.
std::string windowText(HWND window);
// The first top-level window (front to back) with this title, or none.
HWND topLevelTitled(const std::string& title);
// A window's rectangle on the screen, and its client rectangle.
RECT windowRect(HWND window);
RECT clientRect(HWND window);

// The screen pixel at (x, y) as 0x00RRGGBB.
uint32_t screenPixel(int x, int y);
// The pixel at a point of a window's client area.
uint32_t clientPixel(HWND window, int x, int y);
// The pixels of a window's client area, row by row.
std::vector<uint32_t> clientPixels(HWND window);
// The pixels of a bitmap as 0x00RRGGBB, row by row.
std::vector<uint32_t> bitmapPixels(HBITMAP bitmap);
// A COLORREF as 0x00RRGGBB.
constexpr uint32_t rgb(COLORREF c) { return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c); }

}  // namespace testsupport
