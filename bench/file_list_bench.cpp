// The file list on a folder of 10,000 files, headless: the time from FLM_REREAD to the painted
// list beside the plain listing (readDirectory with its sort), and holding Down through the whole
// list (one-line scrolls per second, how much of the list each one repaints, and how many heap
// allocations the steps make).
//
// The list sits in a small host window that does what a panel does for FLM_REREAD. The folder is
// created once under /tmp and reused. Goal: re-read and paint within 1.2 x the plain listing; a
// one-line scroll never repaints the whole list.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "core/app_state.h"
#include "core/bitmap_cache.h"
#include "core/listing_format.h"
#include "core/listing_paths.h"
#include "core/listing_read.h"
#include "core/message_service.h"
#include "core/panel_messages.h"
#include "panels/file_list.h"
#include "panels/panel_window.h"
#include "platform/automation.h"
#include "platform/dos.h"
#include "platform/dos/drive_map.h"
#include "platform/kernel/module_paths.h"
#include "platform/win16.h"
#include "resources/program_resources.h"

// Every allocation of the process is counted: the C heap (which LocalAlloc and operator new use)
// through glibc's own entry points.
extern "C" void* __libc_malloc(size_t);
extern "C" void* __libc_calloc(size_t, size_t);
extern "C" void* __libc_realloc(void*, size_t);
namespace {
long allocations = 0;
}
extern "C" void* malloc(size_t size) {
    ++allocations;
    return __libc_malloc(size);
}
extern "C" void* calloc(size_t count, size_t size) {
    ++allocations;
    return __libc_calloc(count, size);
}
extern "C" void* realloc(void* p, size_t size) {
    ++allocations;
    return __libc_realloc(p, size);
}

namespace {

const char* benchRoot = "/tmp/zan-file-list-bench";
constexpr int FILE_COUNT = 10000;
int messagesShown = 0;

// Names in a scattered order, so the sort has work to do.
int scattered(int i) { return (i * 7919) % 1000000; }

std::string ensureFolder() { return bench::ensureFileFolder(benchRoot, "files", FILE_COUNT, "n%06d.dat", scattered); }

using bench::medianMs;

PanelState* lockHost(HWND host) {
    return static_cast<PanelState*>(LocalLock(HLOCAL(GetWindowWord(host, PANEL_WORD_STATE))));
}
void unlockHost(HWND host) { LocalUnlock(HLOCAL(GetWindowWord(host, PANEL_WORD_STATE))); }

// FLM_REREAD of the host's own drive and path, as a panel does it.
void hostReread(HWND host) {
    const HWND list = HWND(GetWindowWord(host, PANEL_WORD_LIST));
    PanelState* state = lockHost(host);
    char text[DIRECTORY_TEXT_SIZE];
    std::snprintf(text, sizeof text, "%c:%s", state->drive, state->path);
    readDirectory(*state, text);
    state->scrollMax = static_cast<WORD>(std::max(0, state->entryCount - state->listHeight / app.metrics.lineHeight));
    const int scrollMax = state->scrollMax;
    unlockHost(host);
    SetScrollRange(list, SB_VERT, 0, scrollMax, FALSE);
    SetScrollPos(list, SB_VERT, 0, TRUE);
    InvalidateRect(list, nullptr, TRUE);
}

LRESULT hostProc(HWND host, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == FLM_REREAD) {
        hostReread(host);
        return 0;
    }
    if (message == WM_SIZE) {
        const HWND list = HWND(GetWindowWord(host, PANEL_WORD_LIST));
        if (list) MoveWindow(list, 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE);
    }
    return DefWindowProc(host, message, wParam, lParam);
}

void measureMetrics() {
    HDC ic = CreateIC("DISPLAY", nullptr, nullptr, nullptr);
    TEXTMETRIC tm;
    GetTextMetrics(ic, &tm);
    DeleteDC(ic);
    app.metrics.charWidth = static_cast<WORD>(tm.tmAveCharWidth);
    app.metrics.lineHeight = static_cast<WORD>((tm.tmHeight + 2) & ~1);
    BITMAP symbol{};
    GetObject(GetBarBitmap(SYM_DIRECTORY), sizeof symbol, &symbol);
    app.symbolCellWidth = static_cast<WORD>(symbol.bmWidth + 2);
}

HWND makeHost() {
    WNDCLASS wc;
    wc.lpfnWndProc = hostProc;
    wc.cbWndExtra = PANEL_EXTRA_BYTES;
    wc.hInstance = app.instance;
    wc.hbrBackground = HBRUSH(COLOR_WINDOW + 1);
    wc.lpszClassName = "BenchHost";
    RegisterClass(&wc);
    RegisterFileListClass(app.instance);
    const HWND host =
        CreateWindow("BenchHost", "", WS_POPUP | WS_VISIBLE, 0, 0, 640, 480, HWND(), HMENU(), app.instance, nullptr);
    const HLOCAL handle = LocalAlloc(LHND, sizeof(PanelState));
    SetWindowWord(host, PANEL_WORD_STATE, handle.value);
    PanelState* state = lockHost(host);
    state->displayOptions = 0x7F;
    state->stateFlags = FOCUS_SHOWN;
    state->sortOrder = SORT_NAME | SORT_ASCENDING;
    state->rowWidth = rowWidthFor(state->displayOptions);
    state->drive = 'c';
    std::strcpy(state->path, "\\files\\");
    unlockHost(host);
    const HWND list = CreateWindow("ZANLIST", nullptr, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_HSCROLL, 0,
                                   0, 640, 480, host, HMENU(PANEL_LIST_ID), app.instance, nullptr);
    SetWindowWord(host, PANEL_WORD_LIST, list.value);
    SetFocus(list);
    return host;
}

// The messages the program would show are counted, not shown.
int countMessage(HWND, int, LPCSTR) {
    ++messagesShown;
    return MESSAGE_OK;
}

}  // namespace

int main(int argc, char** argv) {
    SetMessageService(countMessage);
    const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    HeadlessSession session(640, 480);
    app.instance = registerProgramResources();
    // The bitmap library beside the build's bench folder, for the symbols.
    module::setModuleSearchFolder(std::filesystem::canonical("/proc/self/exe").parent_path().parent_path().string());
    app.bitmapLibrary = LoadLibrary("ZANBMP.DLL");
    const bool symbols = static_cast<int>(app.bitmapLibrary) >= 32;
    measureMetrics();

    ensureFolder();
    dosResetDrives();
    if (!dosMapDrive('c', benchRoot)) {
        std::fprintf(stderr, "cannot map %s\n", benchRoot);
        return 1;
    }
    dosSelectDisk(2);
    const HWND host = makeHost();
    const HWND list = HWND(GetWindowWord(host, PANEL_WORD_LIST));
    session.pump();

    PanelState plain{};
    plain.displayOptions = 0x7F;
    plain.sortOrder = SORT_NAME | SORT_ASCENDING;
    const double listingMs = medianMs(repetitions, [&] {
        char text[DIRECTORY_TEXT_SIZE] = "c:\\files\\";
        readDirectory(plain, text);
    });
    const double rereadMs = medianMs(repetitions, [&] {
        SendMessage(host, FLM_REREAD, 0, 0);
        UpdateWindow(list);
    });
    const double repaintMs = medianMs(repetitions, [&] {
        InvalidateRect(list, nullptr, TRUE);
        UpdateWindow(list);
    });

    // Holding Down from the first entry to the last, each step painted before the next.
    const PanelState before = *lockHost(host);
    unlockHost(host);
    const int rows = before.listHeight / app.metrics.lineHeight;
    int steps = 0;
    int widest = 0;
    int wholeRepaints = 0;
    const long allocationsBefore = allocations;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i + 1 < before.entryCount; ++i) {
        SendMessage(list, WM_KEYDOWN, VK_DOWN, 1);
        RECT update;
        if (GetUpdateRect(list, &update, FALSE)) {
            const int height = update.bottom - update.top;
            widest = std::max(widest, height);
            if (height >= rows * app.metrics.lineHeight) ++wholeRepaints;
        }
        UpdateWindow(list);
        ++steps;
    }
    const double scrollSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const long stepAllocations = allocations - allocationsBefore;
    const PanelState after = *lockHost(host);
    unlockHost(host);

    std::printf("file list on %d files (%u entries listed, %d rows visible, symbols %s)%s\n", FILE_COUNT,
                before.entryCount, rows, symbols ? "on" : "off (no ZANBMP.DLL)",
                messagesShown ? "  (Not enough memory!)" : "");
    std::printf("  plain listing (readDirectory + sort)   %9.2f ms\n", listingMs);
    std::printf("  FLM_REREAD to the painted list         %9.2f ms   ratio %.2f (goal <= 1.20)\n", rereadMs,
                rereadMs / listingMs);
    std::printf("  full repaint of the list               %9.3f ms\n", repaintMs);
    std::printf("  holding Down through the list          %9d steps  %9.0f steps/s   cursor at %u, top %u\n", steps,
                steps / scrollSeconds, after.cursorIndex, after.topIndex);
    std::printf("  widest repaint of one step             %9d px (%.1f rows of %d)   whole-list repaints: %d\n", widest,
                static_cast<double>(widest) / app.metrics.lineHeight, rows, wholeRepaints);
    std::printf("  heap allocations while holding Down    %9ld (%.1f per step; goal: none)\n", stepAllocations,
                steps ? static_cast<double>(stepAllocations) / steps : 0.0);
    DestroyWindow(host);
    if (plain.entries) LocalFree(plain.entries);
    ReleaseAllBarBitmaps();
    return 0;
}
