// A small program on the platform's window manager: two overlapping text windows with scroll bars
// and a minimised third one. Runs in an SDL window, or headless under a script:
//   zan_demo [--headless] [--script FILE] [--screenshot FILE] [--size WxH]
#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>

#include "examples/demo_mdi.h"
#include "platform/automation.h"
#include "platform/host.h"
#include "platform/win16.h"

// Opens three text windows of one class and the MDI frame, then runs the message loop until a quit
// message arrives. Each text window keeps its scroll position twice, in its extra bytes for
// painting and in its scroll bars for the user, and onSize and scrollBy keep the two in step.
// Scroll bar messages and keys both go through onScroll to scrollBy, which does the clamping. The
// display must be installed before any window is created, and the script runner has to outlive the
// loop because its error decides the exit code.
void showDemoDialog(HWND owner);  // demo_dialog.cpp: F2 opens a dialog

namespace {

const char* const kLines[] = {
    "The window manager of ZAN draws every window",
    "into one framebuffer, clipped to what shows.",
    "",
    "Drag a caption to move a window, a frame",
    "edge or corner to size it, and use the boxes",
    "at the right of the caption to minimise or",
    "maximise it. A double click on the caption",
    "maximises and restores.",
    "",
    "The scroll bars scroll this text: the arrows",
    "by a line (and again while held), the page",
    "areas by a page, the thumb to where it is",
    "let go. The wheel and the arrow keys scroll",
    "as well.",
    "",
    "Minimised windows show as icons at the",
    "bottom of the screen; a double click on an",
    "icon restores its window.",
    "",
    "Line 19",
    "Line 20",
    "Line 21",
    "Line 22",
    "Line 23",
    "Line 24 - the last line of the text.",
};
// 25 entries, the empty ones included; the scroll range and the paint loop both depend on it.
constexpr int kLineCount = static_cast<int>(sizeof kLines / sizeof kLines[0]);
constexpr int kLineHeight = 16;
constexpr int kCharWidth = 7;
constexpr int kTextColumns = 48;

// Text windows alive: counted up in WM_CREATE and down in WM_DESTROY, where reaching zero ends the
// loop.
int g_windows = 0;

// The first line shown and the first column, kept in the window's extra bytes.
int topLine(HWND h) { return static_cast<int16_t>(GetWindowWord(h, 0)); }
int leftColumn(HWND h) { return static_cast<int16_t>(GetWindowWord(h, 2)); }

// Counts whole lines only: a client area 250 pixels high gives 250 / 16 = 15, and the partly
// visible sixteenth row is left out.
int visibleLines(HWND h) {
    RECT r;
    GetClientRect(h, &r);
    return r.bottom / kLineHeight;
}

void onSize(HWND h, int width) {
    int maxTop = kLineCount - visibleLines(h);
    if (maxTop < 0) maxTop = 0;
    if (topLine(h) > maxTop) SetWindowWord(h, 0, static_cast<WORD>(maxTop));
    SetScrollRange(h, SB_VERT, 0, maxTop, FALSE);
    SetScrollPos(h, SB_VERT, topLine(h), TRUE);
    // A width of 280 pixels shows 280 / 7 = 40 columns, which leaves 48 - 40 = 8 to scroll.
    int maxLeft = kTextColumns - width / kCharWidth;
    if (maxLeft < 0) maxLeft = 0;
    // A window without a horizontal bar gets a range only when the text is too wide for it; one
    // that has the bar gets its range set even if that is 0 to 0.
    if (GetWindowLong(h, GWL_STYLE) & WS_HSCROLL || maxLeft > 0) {
        if (leftColumn(h) > maxLeft) SetWindowWord(h, 2, static_cast<WORD>(maxLeft));
        SetScrollRange(h, SB_HORZ, 0, maxLeft, FALSE);
        SetScrollPos(h, SB_HORZ, leftColumn(h), TRUE);
    }
}

// Moves the position by `delta` lines or columns, held within the bar's range. The range comes
// from onSize, so the limits follow the window's size.
void scrollBy(HWND h, int bar, int delta) {
    int lo, hi;
    GetScrollRange(h, bar, &lo, &hi);
    int old = GetScrollPos(h, bar);
    int pos = old + delta;
    if (pos < lo) pos = lo;
    if (pos > hi) pos = hi;
    // At either end of the range nothing moves, so nothing is scrolled or repainted.
    if (pos == old) return;
    // Stored before the scroll, because onPaint reads this word to choose the text for the
    // uncovered strip.
    SetWindowWord(h, bar == SB_VERT ? 0 : 2, static_cast<WORD>(pos));
    if (bar == SB_VERT) ScrollWindow(h, 0, (old - pos) * kLineHeight, nullptr, nullptr);
    else ScrollWindow(h, (old - pos) * kCharWidth, 0, nullptr, nullptr);
    SetScrollPos(h, bar, pos, TRUE);
}

void onScroll(HWND h, int bar, WPARAM code, int thumb) {
    // A vertical page depends on the window's height, a horizontal one is a fixed 10 columns.
    int page = bar == SB_VERT ? visibleLines(h) : 10;
    switch (code) {
    case SB_LINEUP: scrollBy(h, bar, -1); break;
    case SB_LINEDOWN: scrollBy(h, bar, 1); break;
    case SB_PAGEUP: scrollBy(h, bar, -page); break;
    case SB_PAGEDOWN: scrollBy(h, bar, page); break;
    // The absolute thumb position is turned into a difference so that it takes the same clamped
    // path as the other codes. Thumb tracking falls to the default, so the text moves when the
    // thumb is let go.
    case SB_THUMBPOSITION: scrollBy(h, bar, thumb - GetScrollPos(h, bar)); break;
    default: break;
    }
}

// Keys are mapped to vertical scroll codes; the thumb argument is 0 because these codes do not use
// it.
void onKeyDown(HWND h, WPARAM vk) {
    switch (vk) {
    case VK_F2: showDemoDialog(h); break;
    case VK_UP: onScroll(h, SB_VERT, SB_LINEUP, 0); break;
    case VK_DOWN: onScroll(h, SB_VERT, SB_LINEDOWN, 0); break;
    case VK_PRIOR: onScroll(h, SB_VERT, SB_PAGEUP, 0); break;
    case VK_NEXT: onScroll(h, SB_VERT, SB_PAGEDOWN, 0); break;
    default: break;
    }
}

void onPaint(HWND h) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(h, &ps);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    // Limits the work to the rows that touch the update rectangle. For top 20 and bottom 50 the
    // rows are 1 to 3, as `last` is exclusive.
    int first = ps.rcPaint.top / kLineHeight, last = ps.rcPaint.bottom / kLineHeight + 1;
    for (int row = first; row < last; ++row) {
        int line = topLine(h) + row;
        // A window taller than the text has rows with no line behind them.
        if (line < 0 || line >= kLineCount) continue;
        // The left margin is 4 pixels, and each scrolled column moves the start 7 pixels further
        // left, out of the client area. The length -1 means that the text ends at its zero byte.
        TextOut(dc, 4 - leftColumn(h) * kCharWidth, row * kLineHeight, kLines[line], -1);
    }
    EndPaint(h, &ps);
}

// The window procedure shared by the three text windows; whatever differs between them is kept per
// window, in the extra bytes and the scroll bars.
LRESULT textProc(HWND h, UINT m, WPARAM w, LPARAM l) {
    switch (m) {
    case WM_CREATE: ++g_windows; return 0;
    // The width alone is passed on; onSize gets the height through visibleLines.
    case WM_SIZE: onSize(h, LOWORD(l)); return 0;
    case WM_VSCROLL: onScroll(h, SB_VERT, w, static_cast<int16_t>(LOWORD(l))); return 0;
    case WM_HSCROLL: onScroll(h, SB_HORZ, w, static_cast<int16_t>(LOWORD(l))); return 0;
    case WM_KEYDOWN: onKeyDown(h, w); return 0;
    case WM_PAINT: onPaint(h); return 0;
    case WM_CLOSE: PostQuitMessage(0); return 0;  // closing any of them (or the host window) ends the demo
    case WM_DESTROY:
        if (--g_windows == 0) PostQuitMessage(0);
        return 0;
    default: return DefWindowProc(h, m, w, l);
    }
}

bool registerClasses() {
    WNDCLASS wc;
    wc.style = CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS;
    wc.lpfnWndProc = textProc;
    // Two words: the top line at offset 0 and the left column at offset 2.
    wc.cbWndExtra = 4;
    wc.hIcon = LoadIcon(HINSTANCE(), IDI_APPLICATION);
    wc.hCursor = LoadCursor(HINSTANCE(), IDC_ARROW);
    // A system colour used as a class brush is given as its index plus 1, so that index 0 differs
    // from no brush.
    wc.hbrBackground = HBRUSH(COLOR_WINDOW + 1);
    wc.lpszClassName = "DemoText";
    return RegisterClass(&wc) != 0;
}

struct Options {
    bool headless = false;
    std::string script;
    std::string screenshot;
    int width = 640;
    int height = 480;
};

// Fills `o` from the command line; false means the usage text is due. An option that lacks its
// value matches none of the branches above the last and is refused like an unknown one.
bool parseArgs(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--headless") o.headless = true;
        else if (a == "--script" && i + 1 < argc) o.script = argv[++i];
        else if (a == "--screenshot" && i + 1 < argc) o.screenshot = argv[++i];
        else if (a == "--size" && i + 1 < argc) {
            // Both numbers must read and be at least 100: "800x600" passes, while "800" yields one
            // number and is refused.
            if (std::sscanf(argv[++i], "%dx%d", &o.width, &o.height) != 2 || o.width < 100 || o.height < 100)
                return false;
        } else return false;
    }
    // A script or a screenshot implies a headless run, even without --headless.
    if (!o.script.empty() || !o.screenshot.empty()) o.headless = true;
    return true;
}

}  // namespace

// Exits with 2 for bad arguments or a script that cannot be started, with 1 for other failures,
// and otherwise with the code from the quit message.
int main(int argc, char** argv) {
    Options opt;
    if (!parseArgs(argc, argv, opt)) {
        std::fprintf(stderr, "usage: zan_demo [--headless] [--script FILE] [--screenshot FILE] [--size WxH]\n");
        return 2;
    }
    if (opt.headless) {
        host::installHeadlessDisplay(opt.width, opt.height);
    } else {
        std::string error;
        SdlDisplayOptions so;
        so.width = opt.width;
        so.height = opt.height;
        so.title = "ZAN window manager demo";
        if (!host::installSdlDisplay(so, error)) {
            std::fprintf(stderr, "zan_demo: %s\n", error.c_str());
            return 1;
        }
    }
    std::unique_ptr<ScriptRunner> runner;
    if (!opt.script.empty()) {
        std::string error;
        runner = startScriptFile(opt.script, std::cout, error);
        if (!runner) {
            std::fprintf(stderr, "zan_demo: %s\n", error.c_str());
            return 2;
        }
    }
    if (!registerClasses()) return 1;

    DWORD style = WS_OVERLAPPEDWINDOW | WS_VSCROLL | WS_HSCROLL;
    HWND readme = CreateWindow("DemoText", "Readme", style, 20, 20, 360, 260, HWND(), HMENU(), HINSTANCE(), nullptr);
    HWND notes = CreateWindow("DemoText", "Notes", WS_OVERLAPPEDWINDOW | WS_VSCROLL, 240, 150, 330, 220, HWND(),
                              HMENU(), HINSTANCE(), nullptr);
    HWND icon = CreateWindow("DemoText", "Archive", WS_OVERLAPPEDWINDOW, 100, 100, 300, 200, HWND(), HMENU(),
                             HINSTANCE(), nullptr);
    if (!readme || !notes || !icon) return 1;
    // Starts as an icon without taking the activation.
    ShowWindow(icon, SW_SHOWMINNOACTIVE);
    ShowWindow(readme, SW_SHOWNORMAL);
    ShowWindow(notes, SW_SHOWNORMAL);
    UpdateWindow(notes);
    if (!createMdiDemo()) return 1;

    MSG msg;
    while (GetMessage(&msg, HWND(), 0, 0)) {
        // The MDI frame sees each message first; one it has used as a key must not be dispatched
        // as well.
        if (translateMdiDemo(&msg)) continue;
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    // Taken after the loop has ended, so it shows the state the script left behind.
    if (!opt.screenshot.empty()) {
        // A screenshot is taken of a headless run only.
        if (!opt.headless || !host::writeScreenshot(opt.screenshot)) {
            std::fprintf(stderr, "zan_demo: cannot write %s\n", opt.screenshot.c_str());
            return 1;
        }
    }
    // An error during the script turns an otherwise normal end into exit code 1.
    if (runner && !runner->error().empty()) return 1;
    return static_cast<int>(msg.wParam);
}
