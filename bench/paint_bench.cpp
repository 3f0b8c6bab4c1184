// Painting speed of the GDI: a full repaint of a 1024x768 screen with 40 rows of 60 characters
// (the goal: under 2 ms per repaint), TextOut throughput in glyphs per second, and a bitmap blit.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/gdi/region.h"
#include "platform/gdi/screen_dc.h"
#include "platform/gdi/surface.h"
#include "platform/win16/gdi.h"

namespace {

// Rows like those of a file panel, 60 characters each.
std::vector<std::string> listingRows() {
    std::vector<std::string> rows;
    for (int i = 0; i < 40; ++i) {
        char row[128];
        std::snprintf(row, sizeof row, "file%04d  txt   %9d  12.03.94 14:%02d  a...  Readme of %03d", i * 37,
                      i * 12345 + 17, i % 60, i);
        std::string s(row);
        // The format yields 62 characters for these values, so this cuts the last two digits of
        // the closing number. The exact length matters: the benchmarks pass TextOut a fixed count
        // of 60.
        s.resize(60, ' ');
        rows.push_back(s);
    }
    return rows;
}

// The surface gets its size before a DC is made over it, with origin 0,0 and a clip region
// covering all of it. No window is involved; the caller releases the DC with gdiDeleteScreenDC.
HDC screenDC() {
    screenSurface().resize(1024, 768);
    return gdiCreateScreenDC(POINT{}, Region(RECT{0, 0, 1024, 768}));
}

void FullRepaint(benchmark::State& state) {
    HDC dc = screenDC();
    const std::vector<std::string> rows = listingRows();
    const RECT all{0, 0, 1024, 768};
    HBRUSH window = HBRUSH(COLOR_WINDOW + 1);
    for (auto _ : state) {
        FillRect(dc, &all, window);
        // Rows are 18 pixels apart, so the last starts at 39 * 18 = 702 and stays on the 768-pixel
        // screen.
        for (int i = 0; i < 40; ++i) TextOut(dc, 8, i * 18, rows[size_t(i)].data(), 60);
        benchmark::DoNotOptimize(screenSurface().pixels.data());
    }
    state.counters["repaints/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    gdiDeleteScreenDC(dc);
}
BENCHMARK(FullRepaint)->Unit(benchmark::kMicrosecond);

void TextOutGlyphs(benchmark::State& state) {
    HDC dc = screenDC();
    const std::vector<std::string> rows = listingRows();
    int i = 0;
    for (auto _ : state) {
        // One row per iteration, cycling through the 40 rows and their positions without clearing,
        // so text is drawn over earlier text. The counter multiplies by the 60 characters of a
        // row.
        TextOut(dc, 8, (i % 40) * 18, rows[size_t(i % 40)].data(), 60);
        ++i;
    }
    state.counters["glyphs/s"] = benchmark::Counter(double(state.iterations()) * 60, benchmark::Counter::kIsRate);
    gdiDeleteScreenDC(dc);
}
BENCHMARK(TextOutGlyphs);

void BlitBitmap(benchmark::State& state) {
    HDC dc = screenDC();
    // Made compatible with the screen DC, not the memory DC, because a new memory DC holds a
    // monochrome bitmap.
    HBITMAP bm = CreateCompatibleBitmap(dc, 32, 32);
    HDC mem = CreateCompatibleDC(dc);
    SelectObject(mem, bm);
    int i = 0;
    for (auto _ : state) {
        // The remainders spread the targets yet keep each blit whole: x is at most 989, ending at
        // 1021 of 1024, and y at most 729, ending at 761 of 768.
        BitBlt(dc, (i * 37) % 990, (i * 13) % 730, 32, 32, mem, 0, 0, SRCCOPY);
        ++i;
    }
    state.counters["blits/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    // The memory DC goes first, since a bitmap still selected into a DC must not be deleted.
    DeleteDC(mem);
    DeleteObject(bm);
    gdiDeleteScreenDC(dc);
}
BENCHMARK(BlitBitmap);

}  // namespace

BENCHMARK_MAIN();
