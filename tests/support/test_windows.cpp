// Windows and pixels in tests.
#include "test_windows.h"

#include <gtest/gtest.h>

#include "core/app_state.h"
#include "platform/gdi/surface.h"

namespace testsupport {

// Lets tests register window classes and find, measure and sample windows. Window pixels come from
// the shared screen surface at the window's screen position, so they are whatever the screen shows
// there, while bitmapPixels reads the bitmap itself through a memory device context.
void registerTestClass(const char* name, WNDPROC proc, int background, int windowBytes) {
    WNDCLASS wc;
    wc.lpfnWndProc = proc;
    wc.cbWndExtra = windowBytes;
    wc.hInstance = app.instance;
    wc.hCursor = LoadCursor(HINSTANCE(), IDC_ARROW);
    // A system colour stands in for a brush handle as its index plus 1, which keeps index 0 apart
    // from a null brush.
    wc.hbrBackground = HBRUSH(background + 1);
    wc.lpszClassName = name;
    EXPECT_NE(RegisterClass(&wc), 0) << name;
}

std::string windowText(HWND window) {
    // Longer titles are cut to 255 characters, so topLevelTitled cannot match them.
    char text[256] = {};
    GetWindowText(window, text, sizeof text);
    return text;
}

HWND topLevelTitled(const std::string& title) {
    for (HWND h = GetWindow(GetDesktopWindow(), GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT))
        if (windowText(h) == title) return h;
    return HWND();
}

RECT windowRect(HWND window) {
    RECT r;
    GetWindowRect(window, &r);
    return r;
}

RECT clientRect(HWND window) {
    RECT r;
    GetClientRect(window, &r);
    return r;
}

uint32_t screenPixel(int x, int y) { return screenSurface().row(y)[x] & 0xFFFFFF; }

uint32_t clientPixel(HWND window, int x, int y) {
    POINT p{x, y};
    ClientToScreen(window, &p);
    return screenPixel(p.x, p.y);
}

std::vector<uint32_t> clientPixels(HWND window) {
    // A client rectangle starts at (0, 0), so right and bottom are its width and height.
    const RECT client = clientRect(window);
    std::vector<uint32_t> out;
    for (int y = 0; y < client.bottom; ++y)
        for (int x = 0; x < client.right; ++x) out.push_back(clientPixel(window, x, y));
    return out;
}

std::vector<uint32_t> bitmapPixels(HBITMAP bitmap) {
    BITMAP info{};
    GetObject(bitmap, sizeof info, &info);
    HDC memory = CreateCompatibleDC(HDC());
    const HGDIOBJ old = SelectObject(memory, bitmap);
    std::vector<uint32_t> out;
    for (int y = 0; y < info.bmHeight; ++y)
        for (int x = 0; x < info.bmWidth; ++x) out.push_back(rgb(GetPixel(memory, x, y)));
    // The bitmap must leave the context before the context is deleted, so that the caller can
    // select or delete it again.
    SelectObject(memory, old);
    DeleteDC(memory);
    return out;
}

}  // namespace testsupport
