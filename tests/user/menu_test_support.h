// Test support for menus, accelerators and MDI: a module with a menu template, input helpers
// that only queue events (the menu loop takes them), and steps run each time a menu loop waits
// (WM_ENTERIDLE), so a test can look at an open menu and then queue the next input.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/user/menu_layout.h"
#include "user_test_support.h"

namespace menutest {

using namespace usertest;

// "&File" (10 "&Open\tCtrl+O", 11 "&Save" grayed, separator, popup "&Recent" (20 "&One",
// 21 "&Two"), 12 "E&xit"), "&Edit" (30 "&Undo" checked, 31 "&Cut"), 40 "&Go" (a command on the
// bar), "\b&Help" (50 "&About").
inline const MENUITEMTEMPLATE kMenu[] = {
    {MF_POPUP, 0, "&File"},
    {0, 10, "&Open\tCtrl+O"},
    {MF_GRAYED, 11, "&Save"},
    {MF_SEPARATOR, 0, nullptr},
    {MF_POPUP, 0, "&Recent"},
    {0, 20, "&One"},
    {MF_END, 21, "&Two"},
    {MF_END, 12, "E&xit"},
    {MF_POPUP, 0, "&Edit"},
    {MF_CHECKED, 30, "&Undo"},
    {MF_END, 31, "&Cut"},
    {0, 40, "&Go"},
    {MF_POPUP | MF_END, 0, "\b&Help"},
    {MF_END, 50, "&About"},
};

inline POINT center(const RECT& r) { return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

// The open popup windows, the first opened first.
inline std::vector<HWND> popups() {
    std::vector<HWND> out;
    for (HWND h = GetTopWindow(HWND()); h; h = GetWindow(h, GW_HWNDNEXT)) {
        char cls[16] = {};
        GetClassName(h, cls, sizeof cls);
        if (std::string(cls) == "#32768" && IsWindowVisible(h)) out.insert(out.begin(), h);
    }
    return out;
}
inline HMENU popupMenu(HWND popup) { return HMENU(GetWindowWord(popup, 0)); }
// The screen point in the middle of item `index` of an open popup window.
inline POINT popupItem(HWND popup, int index) {
    user::menus::PopupLayout l = user::menus::layoutPopup(user::menus::findMenu(popupMenu(popup)));
    RECT r = l.items[static_cast<size_t>(index)];
    POINT p = center(r);
    ClientToScreen(popup, &p);
    return p;
}

enum BarItem { kFile = 0, kEdit = 1, kGo = 2, kHelp = 3 };

class MenuTest : public UserTest {
protected:
    HINSTANCE module;
    HWND frame;
    HMENU menu;
    std::deque<std::function<void()>> idleSteps;

    void SetUp() override {
        UserTest::SetUp();
        static const ResourceEntry resources[] = {MenuResource(1, kMenu, std::size(kMenu))};
        module = RegisterModule("MENUTEST", resources, std::size(resources));
    }

    // A top-level window at (0, 0) with menu 1 of the module; every menu loop it owns runs the
    // next idle step when it waits (with none left it waits for input, which a test sees as a
    // starvation).
    HWND makeFrame(int width = 400, int height = 300, DWORD style = WS_OVERLAPPEDWINDOW | WS_VISIBLE) {
        menu = LoadMenu(module, MAKEINTRESOURCE(1));
        frame = CreateWindow("Rec", "Frame", style, 0, 0, width, height, HWND(), menu, HINSTANCE(), nullptr);
        answerIdle(frame);
        pump();
        return frame;
    }

    void answerIdle(HWND owner) {
        answers()[owner.value] = [this](HWND, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
            if (m == WM_ENTERIDLE) runIdleStep();
            return std::nullopt;
        };
    }

    void runIdleStep() {
        if (idleSteps.empty()) return;
        auto step = std::move(idleSteps.front());
        idleSteps.pop_front();
        step();
    }

    // ----- input that only queues (the menu loop takes it)
    void move(int x, int y) { push(InputEvent::Type::MouseMove, x, y); }
    void press(int x, int y, int button = InputEvent::Left) {
        move(x, y);
        push(InputEvent::Type::ButtonDown, x, y, button);
    }
    void release(int x, int y, int button = InputEvent::Left) {
        move(x, y);
        push(InputEvent::Type::ButtonUp, x, y, button);
    }
    void clickAt(POINT p, int button = InputEvent::Left) {
        press(p.x, p.y, button);
        release(p.x, p.y, button);
    }
    void tap(int vk, uint8_t ch = 0) {
        key(vk, true, ch);
        key(vk, false);
    }
    void altWith(int vk, uint8_t ch) {
        key(VK_MENU, true);
        key(vk, true, ch);
        key(vk, false);
        key(VK_MENU, false);
    }

    // ----- where things are
    RECT barItem(HWND window, int index) {
        RECT bar;
        std::vector<RECT> items;
        EXPECT_TRUE(user::menus::barGeometry(window, bar, items));
        return index < static_cast<int>(items.size()) ? items[static_cast<size_t>(index)] : RECT{};
    }
    POINT barPoint(int index) { return center(barItem(frame, index)); }

    // ----- what arrived
    std::vector<Logged> received(HWND h, UINT message) const {
        std::vector<Logged> out;
        for (const Logged& l : messageLog())
            if (l.hwnd == h && l.message == message) out.push_back(l);
        return out;
    }
    std::vector<UINT> commands(HWND h) const {
        std::vector<UINT> out;
        for (const Logged& l : received(h, WM_COMMAND)) out.push_back(static_cast<UINT>(l.wParam));
        return out;
    }
};

}  // namespace menutest
