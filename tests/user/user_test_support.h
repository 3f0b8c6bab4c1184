// Test support for the window manager: a window class whose procedure records every message and
// lets a test answer some of them, and a fixture with a headless screen.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/automation.h"
#include "platform/display/headless_display.h"
#include "platform/gdi/surface.h"
#include "platform/win16.h"

namespace usertest {

// One message as the window procedure received it, whether it was sent or posted.
struct Logged {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

// One log for the whole test program; it outlives a single test, so SetUp clears it. Any message
// handled may make the vector grow, so do not send or pump messages while looping over it.
inline std::vector<Logged>& messageLog() {
    static std::vector<Logged> log;
    return log;
}

using Answer = std::function<std::optional<LRESULT>(HWND, UINT, WPARAM, LPARAM)>;

// Answers given by a test, per window handle; unanswered messages go to DefWindowProc.
inline std::map<WORD, Answer>& answers() {
    // Shared by all tests like the log, and emptied in SetUp: an answer may refer to locals of a
    // test that has ended. An answer must not remove or replace its own entry while it runs, since
    // that would destroy the function being executed.
    static std::map<WORD, Answer> a;
    return a;
}

// The message is logged before it is handled, so messages sent while handling it come after it in
// the log. Answered messages are logged too. An answer returning nullopt passes the message on to
// DefWindowProc, so a test can watch a message without changing what it does.
inline LRESULT recordingProc(HWND h, UINT m, WPARAM w, LPARAM l) {
    messageLog().push_back({h, m, w, l});
    auto it = answers().find(h.value);
    if (it != answers().end())
        if (std::optional<LRESULT> r = it->second(h, m, w, l)) return *r;
    return DefWindowProc(h, m, w, l);
}

// "Rec": plain; "RecDbl": with CS_DBLCLKS; both with 8 extra bytes and a white background.
inline void registerTestClasses() {
    WNDCLASS wc;
    wc.lpfnWndProc = recordingProc;
    wc.cbWndExtra = 8;
    // A class may give a system colour in place of a brush, as the colour's index plus one.
    wc.hbrBackground = HBRUSH(COLOR_WINDOW + 1);
    wc.hCursor = LoadCursor(HINSTANCE(), IDC_ARROW);
    wc.lpszClassName = "Rec";
    RegisterClass(&wc);
    // The second class reuses the structure, so what is not changed here stays as it was for
    // "Rec".
    wc.style = CS_DBLCLKS;
    wc.lpszClassName = "RecDbl";
    RegisterClass(&wc);
}

// Readable names of the messages the tests look at.
inline std::string messageName(UINT m) {
    // Built once, on the first call. The names leave out the WM_ prefix, and expected trace lines
    // must be written the same way.
    static const std::map<UINT, const char*> names = {
        {WM_CREATE, "CREATE"},
        {WM_DESTROY, "DESTROY"},
        {WM_MOVE, "MOVE"},
        {WM_SIZE, "SIZE"},
        {WM_ACTIVATE, "ACTIVATE"},
        {WM_SETFOCUS, "SETFOCUS"},
        {WM_KILLFOCUS, "KILLFOCUS"},
        {WM_ENABLE, "ENABLE"},
        {WM_PAINT, "PAINT"},
        {WM_CLOSE, "CLOSE"},
        {WM_ERASEBKGND, "ERASEBKGND"},
        {WM_SHOWWINDOW, "SHOWWINDOW"},
        {WM_ACTIVATEAPP, "ACTIVATEAPP"},
        {WM_SETCURSOR, "SETCURSOR"},
        {WM_MOUSEACTIVATE, "MOUSEACTIVATE"},
        {WM_GETMINMAXINFO, "GETMINMAXINFO"},
        {WM_NCCREATE, "NCCREATE"},
        {WM_NCDESTROY, "NCDESTROY"},
        {WM_NCCALCSIZE, "NCCALCSIZE"},
        {WM_NCHITTEST, "NCHITTEST"},
        {WM_NCPAINT, "NCPAINT"},
        {WM_NCACTIVATE, "NCACTIVATE"},
        {WM_KEYDOWN, "KEYDOWN"},
        {WM_KEYUP, "KEYUP"},
        {WM_CHAR, "CHAR"},
        {WM_SYSKEYDOWN, "SYSKEYDOWN"},
        {WM_SYSKEYUP, "SYSKEYUP"},
        {WM_SYSCHAR, "SYSCHAR"},
        {WM_TIMER, "TIMER"},
        {WM_HSCROLL, "HSCROLL"},
        {WM_VSCROLL, "VSCROLL"},
        {WM_MOUSEMOVE, "MOUSEMOVE"},
        {WM_LBUTTONDOWN, "LBUTTONDOWN"},
        {WM_LBUTTONUP, "LBUTTONUP"},
        {WM_LBUTTONDBLCLK, "LBUTTONDBLCLK"},
        {WM_RBUTTONDOWN, "RBUTTONDOWN"},
        {WM_RBUTTONUP, "RBUTTONUP"},
        {WM_PARENTNOTIFY, "PARENTNOTIFY"},
        {WM_WINDOWPOSCHANGING, "WINDOWPOSCHANGING"},
        {WM_WINDOWPOSCHANGED, "WINDOWPOSCHANGED"},
        {WM_SYSCOMMAND, "SYSCOMMAND"},
        {WM_CHILDACTIVATE, "CHILDACTIVATE"},
        {WM_NCLBUTTONDOWN, "NCLBUTTONDOWN"},
        {WM_NCLBUTTONDBLCLK, "NCLBUTTONDBLCLK"},
        {WM_NCMOUSEMOVE, "NCMOUSEMOVE"},
        {WM_NCLBUTTONUP, "NCLBUTTONUP"},
    };
    auto it = names.find(m);
    return it != names.end() ? it->second : "0x" + std::to_string(m);
}

// The log as "label MESSAGE wParam" lines for the windows and messages asked for.
inline std::vector<std::string> trace(const std::map<WORD, std::string>& labels, const std::vector<UINT>& messages) {
    // Lines keep the order of the log, and lParam is not shown. For a window labelled "f", a
    // WM_SIZE with wParam 0 gives "f SIZE 0".
    std::vector<std::string> out;
    for (const Logged& l : messageLog()) {
        auto lab = labels.find(l.hwnd.value);
        if (lab == labels.end()) continue;
        if (std::find(messages.begin(), messages.end(), l.message) == messages.end()) continue;
        out.push_back(lab->second + " " + messageName(l.message) + " " + std::to_string(l.wParam));
    }
    return out;
}

// Counts since the log was last cleared, so tests clear it just before the action they measure.
inline int countOf(HWND h, UINT message) {
    int n = 0;
    for (const Logged& l : messageLog())
        if (l.hwnd == h && l.message == message) ++n;
    return n;
}

// Each test gets a fresh fixture and with it a new session. The session is a member, so it exists
// before SetUp registers the window classes.
class UserTest : public ::testing::Test {
protected:
    HeadlessSession session{640, 480};

    void SetUp() override {
        registerTestClasses();
        messageLog().clear();
        answers().clear();
    }

    HeadlessDisplay& display() { return session.display(); }
    void pump() { session.pump(); }

    // Creating a window already sends messages such as WM_CREATE to recordingProc, before any
    // pump(). Tests that count messages therefore clear the log afterwards.
    HWND topLevel(const char* title, int x, int y, int w, int h, DWORD style = WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                  const char* cls = "Rec") {
        return CreateWindow(cls, title, style, x, y, w, h, HWND(), HMENU(), HINSTANCE(), nullptr);
    }
    HWND child(HWND parent, int id, int x, int y, int w, int h, DWORD style = WS_CHILD | WS_VISIBLE,
               const char* cls = "Rec") {
        // For a child window the menu argument carries the control id.
        return CreateWindow(cls, "", style, x, y, w, h, parent, HMENU(id), HINSTANCE(), nullptr);
    }

    // Only queues the event; it has no effect on windows until messages are taken.
    void push(InputEvent::Type type, int x = 0, int y = 0, int button = InputEvent::Left) {
        InputEvent e;
        e.type = type;
        e.x = x;
        e.y = y;
        e.button = button;
        display().push(e);
    }
    // Unlike push() and key(), this also pumps, so the messages of the click are in the log on
    // return.
    void click(int x, int y, int button = InputEvent::Left) {
        push(InputEvent::Type::MouseMove, x, y);
        push(InputEvent::Type::ButtonDown, x, y, button);
        push(InputEvent::Type::ButtonUp, x, y, button);
        pump();
    }
    // ch is the character the display reports for the key, 0 for none. Pressing and releasing are
    // separate calls, so a test can hold a key while it sends others.
    void key(int vk, bool down, uint8_t ch = 0) {
        InputEvent e;
        e.type = down ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
        e.vk = vk;
        e.ch = ch;
        display().push(e);
    }
    // The point must lie on the 640 x 480 screen.
    static uint32_t pixel(int x, int y) { return screenSurface().row(y)[x]; }
    // A COLORREF has red in its low byte, while screen pixels have it in bits 16-23. RGB(255, 255,
    // 0) is 0x00FFFF as a COLORREF and becomes 0xFFFF00.
    static uint32_t rgb(COLORREF c) { return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c); }
    static uint32_t sys(int color) { return rgb(GetSysColor(color)); }
};

}  // namespace usertest
