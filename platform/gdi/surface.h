// The screen's framebuffer: 32-bit pixels 0x00RRGGBB, row by row. All painting goes here; the
// display presents it when `changed` is set and clears the flag.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct Surface {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
    bool changed = false;

    void resize(int w, int h, uint32_t fill = 0) {
        width = w;
        height = h;
        pixels.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), fill);
        changed = true;
    }
    uint32_t* row(int y) { return pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width); }
    const uint32_t* row(int y) const {
        return pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
    }
};

// The one screen surface of the run (the desktop window's pixels).
Surface& screenSurface();
