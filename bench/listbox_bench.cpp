// Speed of the LISTBOX control on a headless screen: filling a shown list the way file find does
// (append a line, make it the current selection so that it scrolls into view, let it paint),
// adding to a sorted list, searching by prefix, and a full repaint of a list of 30 rows.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/automation.h"
#include "platform/win16.h"

namespace {

// Default handling is enough for the parent: it lets the list's notifications arrive somewhere
// without adding work of its own to the timings.
LRESULT noteProc(HWND h, UINT m, WPARAM w, LPARAM l) { return DefWindowProc(h, m, w, l); }

// The session is declared before the window handle and so is built first; the constructor's window
// calls rely on that order.
struct Screen {
    HeadlessSession session{1024, 768};
    HWND parent;

    Screen() {
        WNDCLASS wc;
        wc.lpfnWndProc = noteProc;
        wc.hbrBackground = HBRUSH(COLOR_WINDOW + 1);
        wc.lpszClassName = "BenchParent";
        RegisterClass(&wc);
        parent = CreateWindow("BenchParent", "", WS_POPUP | WS_VISIBLE, 0, 0, 1024, 768, HWND(), HMENU(), HINSTANCE(),
                              nullptr);
        session.pump();
    }
    // Pumping before returning gets the creation messages and first paint out of the way, so a
    // benchmark's timed loop does not pay for them. The caller destroys the window.
    HWND list(DWORD style, int height) {
        HWND l = CreateWindow("LISTBOX", "", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | style, 20, 20, 600,
                              height, parent, HMENU(301), HINSTANCE(), nullptr);
        session.pump();
        return l;
    }
};

// Built on first use and shared by the benchmarks, so the class is registered once although the
// library may call a benchmark function several times to settle its iteration count.
Screen& screen() {
    static Screen s;
    return s;
}

// Lines like those of the found list: a name padded to 13 characters, a tab, a directory.
std::vector<std::string> foundLines(int n) {
    std::vector<std::string> lines;
    // 7919 shares no factor with 10000, so the names come out scattered but without duplicates for
    // up to 10000 lines: 0000, 7919, 5838 and so on. The sorted list thus gets its input out of
    // order.
    for (int i = 0; i < n; ++i) {
        char line[128];
        std::snprintf(line, sizeof line, "file%04d.txt \tc:\\projects\\part%02d\\sources\\", (i * 7919) % 10000,
                      i % 37);
        lines.push_back(line);
    }
    return lines;
}

void FoundListFill(benchmark::State& state) {
    Screen& s = screen();
    HWND l = s.list(LBS_NOTIFY | LBS_USETABSTOPS, 30 * 16 + 2);
    int stop = 56;
    SendMessage(l, LB_SETTABSTOPS, 1, reinterpret_cast<LPARAM>(&stop));
    const std::vector<std::string> lines = foundLines(1000);
    size_t i = 0;
    for (auto _ : state) {
        // Emptying after 1000 lines bounds the list's size however many iterations run. Iteration
        // 1001 clears it and starts again at the first line; that clearing is part of the timed
        // work.
        if (i == lines.size()) {
            SendMessage(l, LB_RESETCONTENT, 0, 0);
            i = 0;
        }
        LRESULT at = SendMessage(l, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(lines[i++].c_str()));
        SendMessage(l, LB_SETCURSEL, static_cast<WPARAM>(at), 0);
        // Pumping after each line makes every append pay for its own scroll and paint, instead of
        // merging many into one.
        s.session.pump();
    }
    state.counters["lines/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    DestroyWindow(l);
}
BENCHMARK(FoundListFill)->Unit(benchmark::kMicrosecond);

void SortedAdd2000(benchmark::State& state) {
    Screen& s = screen();
    HWND l = s.list(LBS_SORT, 30 * 16 + 2);
    const std::vector<std::string> lines = foundLines(2000);
    for (auto _ : state) {
        // With redraw off, the 2000 insertions are timed without a paint for each. The pump after
        // switching it on again handles what is pending, and the reset gives the next iteration an
        // empty list.
        SendMessage(l, WM_SETREDRAW, FALSE, 0);
        for (const std::string& line : lines) SendMessage(l, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line.c_str()));
        SendMessage(l, WM_SETREDRAW, TRUE, 0);
        s.session.pump();
        SendMessage(l, LB_RESETCONTENT, 0, 0);
    }
    state.counters["adds/s"] = benchmark::Counter(double(state.iterations()) * 2000, benchmark::Counter::kIsRate);
    DestroyWindow(l);
}
BENCHMARK(SortedAdd2000)->Unit(benchmark::kMillisecond);

// The search is a worst case: file9999 would first come at index 2321 (2321 * 7919 = 18379999),
// past the 2000 lines added, so no prefix matches and the whole list is examined. Starting at -1
// means from the top.
void FindStringIn2000(benchmark::State& state) {
    Screen& s = screen();
    HWND l = s.list(0, 30 * 16 + 2);
    for (const std::string& line : foundLines(2000))
        SendMessage(l, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line.c_str()));
    for (auto _ : state)
        benchmark::DoNotOptimize(
            SendMessage(l, LB_FINDSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("FILE9999")));
    DestroyWindow(l);
}
BENCHMARK(FindStringIn2000)->Unit(benchmark::kMicrosecond);

void Repaint30Rows(benchmark::State& state) {
    Screen& s = screen();
    HWND l = s.list(LBS_USETABSTOPS, 30 * 16 + 2);
    for (const std::string& line : foundLines(100))
        SendMessage(l, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line.c_str()));
    for (auto _ : state) {
        // UpdateWindow paints the invalidated list at once, without the message queue. The 100
        // lines exceed the 30 visible rows, so the whole client area has text to draw.
        InvalidateRect(l, nullptr, FALSE);
        UpdateWindow(l);
    }
    state.counters["repaints/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    DestroyWindow(l);
}
BENCHMARK(Repaint30Rows)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
