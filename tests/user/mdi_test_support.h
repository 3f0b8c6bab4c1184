// Test support for MDI: a frame with a File and a Window menu and an MDI client, children of a
// class with an icon; the frame and the children record their messages like the "Rec" class
// and pass the rest to DefFrameProc and DefMDIChildProc.
#pragma once

#include "menu_test_support.h"

namespace mditest {

using namespace menutest;

inline HWND& clientWindow() {
    static HWND client;
    return client;
}

inline LRESULT frameProc(HWND h, UINT m, WPARAM w, LPARAM l) {
    messageLog().push_back({h, m, w, l});
    auto it = answers().find(h.value);
    if (it != answers().end())
        if (std::optional<LRESULT> r = it->second(h, m, w, l)) return *r;
    return DefFrameProc(h, clientWindow(), m, w, l);
}

inline LRESULT childProc(HWND h, UINT m, WPARAM w, LPARAM l) {
    messageLog().push_back({h, m, w, l});
    auto it = answers().find(h.value);
    if (it != answers().end())
        if (std::optional<LRESULT> r = it->second(h, m, w, l)) return *r;
    return DefMDIChildProc(h, m, w, l);
}

inline const MENUITEMTEMPLATE kMdiMenu[] = {
    {MF_POPUP, 0, "&File"}, {MF_END, 26, "&New"}, {MF_POPUP | MF_END, 0, "&Window"},
    {0, 80, "&Cascade"},    {0, 81, "&Tile"},     {MF_END, 82, "&Arrange icons"},
};

constexpr UINT kFirstChild = 4096;

class MdiTest : public MenuTest {
protected:
    HWND client;
    HMENU windowMenu;

    void SetUp() override {
        MenuTest::SetUp();
        WNDCLASS wc;
        wc.lpfnWndProc = frameProc;
        wc.hbrBackground = HBRUSH(COLOR_WINDOW + 1);
        wc.lpszClassName = "Frame";
        RegisterClass(&wc);
        wc.lpfnWndProc = childProc;
        wc.hIcon = LoadIcon(HINSTANCE(), IDI_APPLICATION);
        wc.lpszClassName = "Doc";
        RegisterClass(&wc);
    }

    // The frame at (0, 0), 600 x 400, with the client over its client area.
    void makeMdi() {
        menu = LoadMenuIndirect(kMdiMenu);
        windowMenu = GetSubMenu(menu, 1);
        frame = CreateWindow("Frame", "Frame", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_VISIBLE, 0, 0, 600, 400,
                             HWND(), menu, HINSTANCE(), nullptr);
        CLIENTCREATESTRUCT ccs;
        ccs.hWindowMenu = windowMenu;
        ccs.idFirstChild = kFirstChild;
        RECT r;
        GetClientRect(frame, &r);
        // The program's own spelling of the class: names compare without regard to case.
        client = CreateWindow("mdiClient", "", WS_CHILD | WS_CLIPCHILDREN | WS_VSCROLL | WS_HSCROLL | WS_VISIBLE, 0, 0,
                              r.right, r.bottom, frame, HMENU(3244), HINSTANCE(), &ccs);
        clientWindow() = client;
        answerIdle(frame);
        pump();
    }

    HWND newChild(const char* title, LPARAM param = 0, LONG style = 0, int x = CW_USEDEFAULT, int y = CW_USEDEFAULT,
                  int cx = CW_USEDEFAULT, int cy = CW_USEDEFAULT, const char* cls = "Doc") {
        MDICREATESTRUCT mcs;
        mcs.szClass = cls;
        mcs.szTitle = title;
        mcs.x = x;
        mcs.y = y;
        mcs.cx = cx;
        mcs.cy = cy;
        mcs.style = style;
        mcs.lParam = param;
        HWND h = HWND(static_cast<WORD>(SendMessage(client, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&mcs))));
        pump();
        return h;
    }

    HWND active() const { return HWND(LOWORD(SendMessage(client, WM_MDIGETACTIVE, 0, 0))); }

    // The entries after the window menu's own items: "&1 Title" with "*" when checked.
    std::vector<std::string> windowList() const {
        std::vector<std::string> out;
        int n = GetMenuItemCount(windowMenu);
        for (int i = 3; i < n; ++i) {
            char text[64];
            GetMenuString(windowMenu, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
            UINT state = GetMenuState(windowMenu, static_cast<UINT>(i), MF_BYPOSITION);
            std::string entry = (state & MF_SEPARATOR) ? "-" : text;
            if (state & MF_CHECKED) entry += "*";
            out.push_back(entry);
        }
        return out;
    }

    // The client's children that have no owner, topmost first: the MDI children as a program
    // that walks the client sees them.
    std::vector<HWND> unowned() const {
        std::vector<HWND> out;
        for (HWND h = GetWindow(client, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT))
            if (!GetWindow(h, GW_OWNER)) out.push_back(h);
        return out;
    }

    // A child's window rectangle in the client's coordinates.
    RECT inClient(HWND h) const {
        RECT r;
        GetWindowRect(h, &r);
        POINT p{r.left, r.top}, q{r.right, r.bottom};
        ScreenToClient(client, &p);
        ScreenToClient(client, &q);
        return RECT{p.x, p.y, q.x, q.y};
    }

    std::string titleOf(HWND h) const {
        char text[128] = {};
        GetWindowText(h, text, sizeof text);
        return text;
    }

    // The program's loop: the MDI keys look at each message first.
    void runWithMdiKeys() {
        MSG m;
        while (PeekMessage(&m, HWND(), 0, 0, PM_REMOVE)) {
            if (TranslateMDISysAccel(client, &m)) continue;
            TranslateMessage(&m);
            DispatchMessage(&m);
        }
    }
    void ctrlKey(int vk, bool shift = false) {
        key(VK_CONTROL, true);
        if (shift) key(VK_SHIFT, true);
        key(vk, true);
        key(vk, false);
        if (shift) key(VK_SHIFT, false);
        key(VK_CONTROL, false);
        runWithMdiKeys();
    }
};

}  // namespace mditest
