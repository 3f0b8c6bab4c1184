// Test support for the EDIT and LISTBOX controls: a borderless parent window whose client area
// is the screen (so client and screen coordinates agree), scripted input, and the notifications
// the parent received.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "scripts.h"
#include "user_test_support.h"

namespace usertest {

std::string at(int x, int y);

class ControlTest : public UserTest {
protected:
    HWND parent;

    void SetUp() override {
        UserTest::SetUp();
        parent = topLevel("Parent", 0, 0, 640, 480, WS_POPUP | WS_VISIBLE);
        pump();
    }

    HWND control(const char* cls, DWORD style, int id, int x, int y, int w, int h, const char* text = "") {
        HWND c =
            CreateWindow(cls, text, WS_CHILD | WS_VISIBLE | style, x, y, w, h, parent, HMENU(id), HINSTANCE(), nullptr);
        pump();
        return c;
    }

    // Runs script steps ("key shift+LEFT", "type abc", "click 10 20", ...) to their end.
    void run(const std::string& script) { testsupport::runScriptToEnd(session, script); }

    // The notification codes `c` sent to the parent, in order.
    std::vector<WORD> notifications(HWND c) const {
        std::vector<WORD> codes;
        for (const Logged& l : messageLog())
            if (l.hwnd == parent && l.message == WM_COMMAND && LOWORD(l.lParam) == c.value) {
                EXPECT_EQ(l.wParam, GetWindowWord(c, GWW_ID));
                codes.push_back(HIWORD(l.lParam));
            }
        return codes;
    }
    int notificationCount(HWND c, WORD code) const {
        int n = 0;
        for (WORD w : notifications(c)) n += w == code;
        return n;
    }

    static std::string textOf(HWND c) {
        char buffer[1024] = {};
        GetWindowText(c, buffer, sizeof buffer);
        return buffer;
    }
};

// "X Y" for a script step.
inline std::string at(int x, int y) { return std::to_string(x) + " " + std::to_string(y); }

}  // namespace usertest
