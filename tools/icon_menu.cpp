// The icon-menu control: layout, size query, painting, hit test, press tracking and the mark.
//
// A plain bitmap button's picture carries its own face (black rim, white highlight at the top and
// left, a two-pixel dark gray shadow at the right and bottom); pressed, the button shows a shadow
// at the top and left and the picture's content one pixel further down and right, like a Windows
// button. A button with a paint procedure shows pressed inverted.
//
// While Menu Information is on, the button under the mouse tells what it does on the frame's
// menu-information line, as a menu item does; the text goes when the mouse leaves the button or
// the bar. The platform sends no message when the mouse leaves a window, so a timer looks after
// the mouse while a bar shows a text.
#include "tools/icon_menu.h"

#include <algorithm>

#include "core/app_state.h"
#include "core/bitmap_cache.h"
#include "core/menu_info.h"
#include "resources/command_ids.h"
#include "resources/string_ids.h"

namespace {

// Press tracking, shared by all bars: only one can hold the mouse capture.
struct PressTracking {
    bool tracking = false;
    int pressed = -1;  // the button shown pressed, -1 for none
    HWND bar;          // the bar that tracks
};

PressTracking press;

// The bar's window word of the information text it shows on the menu-information line (0 for
// none), and the timer that looks after the mouse meanwhile.
constexpr int WORD_INFO_TEXT = 2;
constexpr UINT HOVER_TIMER = 1;
constexpr UINT HOVER_INTERVAL = 100;

// The bar's state and buttons, locked for the length of one message.
class LockedMenu {
public:
    explicit LockedMenu(HWND hwnd) : handle_(GetWindowWord(hwnd, 0)) {
        state_ = static_cast<IconMenuState*>(LocalLock(handle_));
        if (state_) buttons_ = static_cast<IconButton*>(LocalLock(state_->buttons));
    }
    ~LockedMenu() { unlock(); }
    LockedMenu(const LockedMenu&) = delete;
    LockedMenu& operator=(const LockedMenu&) = delete;

    // Both blocks are there (a bar of no buttons has an empty array).
    explicit operator bool() const { return state_ && buttons_; }
    IconMenuState& state() { return *state_; }
    const IconButton& button(int index) const { return buttons_[index]; }

    // Unlocks early, before a call that may destroy the bar.
    void unlock() {
        if (buttons_) LocalUnlock(state_->buttons);
        if (state_) LocalUnlock(handle_);
        buttons_ = nullptr;
        state_ = nullptr;
    }

private:
    HLOCAL handle_;
    IconMenuState* state_ = nullptr;
    IconButton* buttons_ = nullptr;
};

// The focus rectangle of the mark: the button's rectangle one pixel wider on either side.
RECT markRect(const IconMenuState& state, int index) {
    RECT r = iconButtonRect(state, index);
    r.left -= 1;
    r.right += 1;
    return r;
}

// The pushed-in look of a picture with its own face (see the top of the file).
void drawPushedPicture(HDC dc, const RECT& rect, HBITMAP bitmap) {
    BITMAP info;
    if (GetObject(bitmap, sizeof info, &info) == 0) return;
    const int w = info.bmWidth;
    const int h = info.bmHeight;
    if (w < 6 || h < 6) {
        DrawBitmapAt(dc, rect.left, rect.top, bitmap);
        InvertRect(dc, &rect);
        return;
    }
    HDC memory = CreateCompatibleDC(dc);
    if (!memory) return;
    const HGDIOBJ previous = SelectObject(memory, bitmap);
    const int x = rect.left;
    const int y = rect.top;
    BitBlt(dc, x, y, w, h, memory, 0, 0, SRCCOPY);  // the rim
    const RECT face = {x + 1, y + 1, x + w - 1, y + h - 1};
    FillRect(dc, &face, HBRUSH(COLOR_BTNFACE + 1));
    const RECT topShadow = {x + 1, y + 1, x + w - 1, y + 2};
    const RECT leftShadow = {x + 1, y + 1, x + 2, y + h - 1};
    FillRect(dc, &topShadow, HBRUSH(COLOR_BTNSHADOW + 1));
    FillRect(dc, &leftShadow, HBRUSH(COLOR_BTNSHADOW + 1));
    // The content lies inside rim and highlight (2 pixels) and before shadow and rim (3 pixels).
    BitBlt(dc, x + 3, y + 3, w - 5, h - 5, memory, 2, 2, SRCCOPY);
    SelectObject(memory, previous);
    DeleteDC(memory);
}

// Draws one button over what is there (the background is the caller's).
void drawButton(HDC dc, const IconMenuState& state, const IconButton& button, const RECT& rect, bool pressed) {
    const HBITMAP bitmap = GetBarBitmap(button.bitmapId);
    if (state.paintProc) {
        state.paintProc(dc, bitmap, &rect, button.commandId);
        if (pressed) InvertRect(dc, &rect);
    } else if (pressed && bitmap) {
        drawPushedPicture(dc, rect, bitmap);
    } else {
        DrawBitmapAt(dc, rect.left, rect.top, bitmap);
        if (pressed) InvertRect(dc, &rect);
    }
}

// Draws a button again, pressed or not, outside WM_PAINT; the mark's focus rectangle, which lies
// partly on the button, is lifted first and drawn again after.
void redrawButton(HWND hwnd, LockedMenu& menu, int index, bool pressed) {
    HDC dc = GetDC(hwnd);
    if (!dc) return;
    const IconMenuState& state = menu.state();
    const bool marked = index == state.current;
    const RECT mark = markRect(state, index);
    if (marked) DrawFocusRect(dc, &mark);
    const RECT rect = iconButtonRect(state, index);
    FillRect(dc, &rect, HBRUSH(GetClassWord(hwnd, GCW_HBRBACKGROUND)));
    drawButton(dc, state, menu.button(index), rect, pressed);
    if (marked) DrawFocusRect(dc, &mark);
    ReleaseDC(hwnd, dc);
}

bool tracksIn(HWND hwnd) { return press.tracking && press.bar == hwnd; }

// The text of a button's command on the menu-information line: a menu command's own (its id +
// 256), a drive's (the same rule), the row text of the commands the menu does not hold and the
// text of the popup that the popup commands open.
UINT barInfoText(WORD command) {
    switch (command) {
    case CMD_ROOT: return STR_CHANGE_TO_ROOT;
    case CMD_PARENT: return STR_CHANGE_TO_UPDIR;
    case CMD_SELECT_ALL: return STR_SELECT_ALL;
    case CMD_UNSELECT_ALL: return STR_UNSELECT_ALL;
    case CMD_CHANGE_FAST_POPUP: return INFO_CHANGE_FAST;
    case CMD_FILTER_POPUP: return INFO_FIRST_POPUP + POPUP_FILTER;
    case CMD_SORT_POPUP: return INFO_FIRST_POPUP + POPUP_SORT;
    default: break;
    }
    const bool fixed = command >= CMD_FIRST_FIXED && command <= CMD_LAST_FIXED;
    const bool drive = command >= CMD_FIRST_DRIVE && command <= CMD_LAST_DRIVE;
    return fixed || drive ? commandInfoText(command) : 0;
}

// Shows `text` on the menu-information line for this bar (0 clears what the bar showed).
void showHoverText(HWND hwnd, UINT text) {
    const UINT shown = GetWindowWord(hwnd, WORD_INFO_TEXT);
    SetWindowWord(hwnd, WORD_INFO_TEXT, static_cast<WORD>(text));
    if (text != 0) {
        if (shown == 0) SetTimer(hwnd, HOVER_TIMER, HOVER_INTERVAL, nullptr);
        if (app.lastInfoText != text) ShowMenuInfo(GetParent(hwnd), static_cast<int>(text));
        return;
    }
    KillTimer(hwnd, HOVER_TIMER);
    // Only the bar's own text goes: a menu may have put another there since.
    if (shown != 0 && app.lastInfoText == shown) ShowMenuInfo(GetParent(hwnd), 0);
}

// The information text of the button under a client point, 0 for none.
UINT hoverTextAt(HWND hwnd, POINT point) {
    if (!(app.options & OPTION_MENU_INFORMATION)) return 0;
    LockedMenu menu(hwnd);
    if (!menu) return 0;
    const int index = iconMenuHitTest(menu.state(), point);
    return index == -1 ? 0 : barInfoText(menu.button(index).commandId);
}

// ---------------------------------------------------------------------------------------------
// Message handlers

LRESULT onCreate(HWND hwnd, const CREATESTRUCT* create) {
    const auto handle = static_cast<WORD>(reinterpret_cast<uintptr_t>(create->lpCreateParams));
    SetWindowWord(hwnd, 0, handle);
    return 0;
}

void onDestroy(HWND hwnd) {
    if (press.bar == hwnd) press = PressTracking{};
    showHoverText(hwnd, 0);
    const HLOCAL handle = GetWindowWord(hwnd, 0);
    if (auto* state = static_cast<IconMenuState*>(LocalLock(handle))) {
        LocalFree(state->buttons);
        LocalUnlock(handle);
    }
    LocalFree(handle);
    SetWindowWord(hwnd, 0, 0);
}

void layout(IconMenuState& state, int width, int height) {
    const IconGrid grid = iconMenuGrid(state.count, state.buttonWidth, static_cast<WORD>(width));
    state.rows = grid.rows;
    state.columns = grid.columns;
    const int columns = grid.columns;
    const int rows = grid.rows;
    const int w = state.buttonWidth;
    const int h = state.buttonHeight;
    state.hGap = static_cast<int16_t>(std::max(0, (width - columns * w) / (columns + 1)));
    state.vGap = static_cast<int16_t>(std::max(0, (height - rows * h) / (rows + 1)));
    state.left = static_cast<int16_t>(((1 - columns) * state.hGap - columns * w + width) / 2);
}

void onSize(HWND hwnd, int width, int height) {
    {
        LockedMenu menu(hwnd);
        if (!menu) return;
        layout(menu.state(), width, height);
    }
    InvalidateRect(hwnd, nullptr, TRUE);
}

void onPaint(HWND hwnd) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    LockedMenu menu(hwnd);
    if (dc && menu) {
        const IconMenuState& state = menu.state();
        for (int i = 0; i < state.count; ++i) {
            const bool pressed = tracksIn(hwnd) && press.pressed == i;
            drawButton(dc, state, menu.button(i), iconButtonRect(state, i), pressed);
        }
        if (state.current != -1) {
            const RECT mark = markRect(state, state.current);
            DrawFocusRect(dc, &mark);
        }
    }
    menu.unlock();
    EndPaint(hwnd, &ps);
}

LRESULT onSizeQuery(HWND hwnd, WORD offeredWidth) {
    LockedMenu menu(hwnd);
    if (!menu) return 0;
    const IconMenuState& state = menu.state();
    const IconGrid grid = iconMenuGrid(state.count, state.buttonWidth, offeredWidth);
    const int width = grid.columns * (state.buttonWidth + 3);
    const int height = (state.buttonHeight + 2) * grid.rows + 1;
    return MAKELRESULT(static_cast<WORD>(width), static_cast<WORD>(height));
}

void onMark(HWND hwnd, WORD commandId) {
    LockedMenu menu(hwnd);
    if (!menu) return;
    IconMenuState& state = menu.state();
    int found = -1;
    for (int i = state.count - 1; i >= 0; --i) {
        if (menu.button(i).commandId == commandId) {
            found = i;
            break;
        }
    }
    if (found == state.current) return;
    if (HDC dc = GetDC(hwnd)) {
        if (state.current != -1) {
            const RECT old = markRect(state, state.current);
            DrawFocusRect(dc, &old);
        }
        if (found != -1) {
            const RECT mark = markRect(state, found);
            DrawFocusRect(dc, &mark);
        }
        ReleaseDC(hwnd, dc);
    }
    state.current = static_cast<int16_t>(found);
}

void onButtonDown(HWND hwnd, POINT point) {
    LockedMenu menu(hwnd);
    if (!menu) return;
    press.pressed = iconMenuHitTest(menu.state(), point);
    if (press.pressed == -1) return;
    SetCapture(hwnd);
    press.tracking = true;
    press.bar = hwnd;
    redrawButton(hwnd, menu, press.pressed, true);
}

void onMouseMove(HWND hwnd, POINT point) {
    showHoverText(hwnd, hoverTextAt(hwnd, point));
    if (!tracksIn(hwnd)) return;
    LockedMenu menu(hwnd);
    if (!menu) return;
    const int under = iconMenuHitTest(menu.state(), point);
    if (under == press.pressed) return;
    if (press.pressed != -1) redrawButton(hwnd, menu, press.pressed, false);
    if (under != -1) redrawButton(hwnd, menu, under, true);
    press.pressed = under;
}

// While the bar shows a text: the mouse left it when the window under the mouse is another one.
void onHoverTimer(HWND hwnd) {
    POINT point;
    GetCursorPos(&point);
    if (WindowFromPoint(point) == hwnd) return;
    showHoverText(hwnd, 0);
}

void onButtonUp(HWND hwnd) {
    if (!tracksIn(hwnd)) return;
    press.tracking = false;
    ReleaseCapture();
    const int index = press.pressed;
    press.pressed = -1;
    if (index == -1) return;
    LockedMenu menu(hwnd);
    if (!menu) return;
    redrawButton(hwnd, menu, index, false);
    const WORD command = menu.button(index).commandId;
    // The command may destroy the bar: nothing of it is touched afterwards.
    menu.unlock();
    SendMessage(GetParent(hwnd), WM_COMMAND, command, 0);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Geometry

IconGrid iconMenuGrid(WORD count, WORD buttonWidth, WORD width) {
    for (WORD rows = 1; rows <= 3; ++rows) {
        const WORD columns = static_cast<WORD>((count + rows - 1) / rows);
        if (static_cast<unsigned>(columns) * (buttonWidth + 3u) < width) return {rows, columns};
    }
    return {4, static_cast<WORD>((count + 2) / 3)};
}

RECT iconButtonRect(const IconMenuState& state, int index) {
    const int columns = std::max<int>(state.columns, 1);
    const int column = index % columns;
    const int row = index / columns;
    RECT r;
    r.left = state.left + column * (state.buttonWidth + state.hGap);
    r.top = state.vGap + row * (state.vGap + state.buttonHeight);
    r.right = r.left + state.buttonWidth;
    r.bottom = r.top + state.buttonHeight;
    return r;
}

int iconMenuHitTest(const IconMenuState& state, POINT point) {
    const int stepX = state.buttonWidth + state.hGap;
    const int stepY = state.vGap + state.buttonHeight;
    if (stepX <= 0 || stepY <= 0) return -1;  // buttons of no size
    const int index = (point.x - state.left) / stepX + ((point.y - state.vGap) / stepY) * state.columns;
    if (index < 0 || index >= state.count) return -1;
    const RECT r = iconButtonRect(state, index);
    return PtInRect(&r, point) ? index : -1;
}

// ---------------------------------------------------------------------------------------------
// Class, creation and window procedure

WORD RegisterIconMenuClass(HINSTANCE instance) {
    WNDCLASS wc;
    wc.style = 0;
    wc.lpfnWndProc = ICONMENUWNDPROC;
    wc.cbWndExtra = 4;
    wc.hInstance = instance;
    wc.hCursor = LoadCursor(HINSTANCE(), IDC_ARROW);
    wc.hbrBackground = HBRUSH(GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = ICON_MENU_CLASS;
    return RegisterClass(&wc);
}

HWND CreateIconMenu(HWND parent, int id, const RECT& rect, SIZE buttonSize, int count, const IconButton* buttons,
                    ICONPAINTPROC paintProc) {
    count = std::clamp(count, 0, 0x7FFF);
    const HLOCAL stateHandle = LocalAlloc(LHND, sizeof(IconMenuState));
    const HLOCAL buttonsHandle = stateHandle ? LocalAlloc(LHND, count * sizeof(IconButton)) : HLOCAL();
    auto* state = static_cast<IconMenuState*>(LocalLock(stateHandle));
    auto* copy = static_cast<IconButton*>(LocalLock(buttonsHandle));
    if (!state || !copy) {
        if (copy) LocalUnlock(buttonsHandle);
        if (state) LocalUnlock(stateHandle);
        LocalFree(buttonsHandle);
        LocalFree(stateHandle);
        return HWND();
    }
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    state->count = static_cast<WORD>(count);
    state->buttonWidth = static_cast<WORD>(buttonSize.cx);
    state->buttonHeight = static_cast<WORD>(buttonSize.cy);
    state->hGap = static_cast<int16_t>(std::max(0, (width - count * buttonSize.cx) / (count + 1)));
    state->vGap = static_cast<int16_t>(std::max(0, (height - buttonSize.cy) / 2));
    state->current = -1;
    state->paintProc = paintProc;
    state->buttons = buttonsHandle;
    std::copy(buttons, buttons + count, copy);
    LocalUnlock(buttonsHandle);
    LocalUnlock(stateHandle);

    const HINSTANCE instance = HINSTANCE(GetWindowWord(parent, GWW_HINSTANCE));
    const HWND bar = CreateWindow(ICON_MENU_CLASS, "", WS_CHILD | WS_BORDER, rect.left, rect.top,
                                  std::max(count * static_cast<int>(buttonSize.cx), width), height, parent, HMENU(id),
                                  instance, reinterpret_cast<LPVOID>(static_cast<uintptr_t>(stateHandle.value)));
    if (!bar) {
        LocalFree(buttonsHandle);
        LocalFree(stateHandle);
    }
    return bar;
}

LRESULT ICONMENUWNDPROC(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE: return onCreate(hwnd, reinterpret_cast<const CREATESTRUCT*>(lParam));
    case WM_DESTROY: onDestroy(hwnd); return 0;
    case WM_SIZE: onSize(hwnd, LOWORD(lParam), HIWORD(lParam)); return 0;
    case WM_PAINT: onPaint(hwnd); return 0;
    case WM_LBUTTONDOWN: onButtonDown(hwnd, MAKEPOINT(lParam)); return 0;
    case WM_MOUSEMOVE: onMouseMove(hwnd, MAKEPOINT(lParam)); return 0;
    case WM_LBUTTONUP: onButtonUp(hwnd); return 0;
    case WM_TIMER: onHoverTimer(hwnd); return 0;
    case ICM_SIZEQUERY: return onSizeQuery(hwnd, LOWORD(lParam));
    case ICM_MARK: onMark(hwnd, static_cast<WORD>(wParam)); return 0;
    default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}
