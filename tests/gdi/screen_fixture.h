// A small screen surface for pixel tests, and helpers to read it.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/gdi/region.h"
#include "platform/gdi/screen_dc.h"
#include "platform/gdi/surface.h"
#include "platform/win16/gdi.h"

class ScreenTest : public ::testing::Test {
protected:
    static constexpr uint32_t kPaper = 0x123456;  // an odd fill, so any change shows

    void SetUp() override { screenSurface().resize(80, 60, kPaper); }

    // A screen DC covering the whole surface with (0, 0) at `origin`.
    HDC wholeScreen(POINT origin = {}) {
        return gdiCreateScreenDC(origin, Region(RECT{0, 0, screenSurface().width, screenSurface().height}));
    }

    static uint32_t px(int x, int y) { return screenSurface().row(y)[x]; }
    static std::vector<uint32_t> pixels() { return screenSurface().pixels; }

    // The bounding box of pixels that are not `background`; empty when none changed.
    static RECT changedBox(uint32_t background = kPaper) {
        RECT box{};
        const Surface& s = screenSurface();
        for (int y = 0; y < s.height; ++y)
            for (int x = 0; x < s.width; ++x)
                if (s.row(y)[x] != background) box = rectUnion(box, RECT{x, y, x + 1, y + 1});
        return box;
    }
    static int countOf(uint32_t value, const RECT& area) {
        int n = 0;
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x) n += px(x, y) == value;
        return n;
    }
};
