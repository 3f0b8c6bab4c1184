// The window manager's hot paths with many windows on a 1024x768 screen: hit testing
// (WindowFromPoint), the visible region of a covered window, and one invalidate-and-paint round
// of a window under a stack of others. The layout is like a frame with its MDI client and
// panels: 30 overlapping top-level windows with 8 children each.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/automation.h"
#include "platform/display/headless_display.h"
#include "platform/user/internal.h"
#include "platform/win16.h"

namespace {

struct Screen {
    std::unique_ptr<HeadlessSession> session;
    std::vector<HWND> tops;
    std::vector<HWND> kids;
};

LRESULT plainProc(HWND h, UINT m, WPARAM w, LPARAM l) { return DefWindowProc(h, m, w, l); }

Screen& screen() {
    static Screen s = [] {
        Screen x;
        x.session = std::make_unique<HeadlessSession>(1024, 768);
        WNDCLASS wc;
        wc.lpfnWndProc = plainProc;
        wc.hbrBackground = HBRUSH(COLOR_WINDOW + 1);
        wc.lpszClassName = "BenchWindow";
        RegisterClass(&wc);
        for (int i = 0; i < 30; ++i) {
            HWND t = CreateWindow("BenchWindow", "Panel", WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_VSCROLL, 20 * i, 15 * i,
                                  400, 300, HWND(), HMENU(), HINSTANCE(), nullptr);
            x.tops.push_back(t);
            for (int k = 0; k < 8; ++k)
                x.kids.push_back(CreateWindow("BenchWindow", "", WS_CHILD | WS_VISIBLE | WS_BORDER, 10 + 40 * k,
                                              10 + 25 * k, 120, 60, t, HMENU(k + 1), HINSTANCE(), nullptr));
        }
        x.session->pump();
        return x;
    }();
    return s;
}

void WindowFromPointOverTheStack(benchmark::State& state) {
    Screen& s = screen();
    int i = 0;
    for (auto _ : state) {
        POINT p{(i * 37) % 1000, (i * 53) % 760};
        benchmark::DoNotOptimize(WindowFromPoint(p));
        ++i;
    }
    (void)s;
}
BENCHMARK(WindowFromPointOverTheStack);

void VisibleRegionOfTheBottomWindow(benchmark::State& state) {
    Screen& s = screen();
    user::Window* bottom = user::findWindow(s.kids.front());
    for (auto _ : state) {
        Region r = user::visibleRegion(bottom, true, false);
        benchmark::DoNotOptimize(r.rects().size());
    }
}
BENCHMARK(VisibleRegionOfTheBottomWindow);

void InvalidateAndPaintACoveredWindow(benchmark::State& state) {
    Screen& s = screen();
    HWND h = s.tops[5];
    for (auto _ : state) {
        InvalidateRect(h, nullptr, TRUE);
        s.session->pump();
    }
}
BENCHMARK(InvalidateAndPaintACoveredWindow);

}  // namespace

BENCHMARK_MAIN();
