// The window manager's own records: classes, windows and the one state object of the run.
// Platform-internal; every file of platform/user works on these.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/gdi/region.h"
#include "platform/win16/user.h"

namespace user {

struct WindowClass {
    std::string name;
    WORD atom = 0;
    UINT style = 0;
    WNDPROC proc = nullptr;
    HINSTANCE instance;
    HICON icon;
    HCURSOR cursor;
    HBRUSH background;
    std::string menuName;  // empty when the menu is given by number or absent
    WORD menuId = 0;       // the menu resource number, 0 when named or absent
    int windowExtra = 0;
    std::vector<BYTE> classExtra;
    int users = 0;  // windows of this class that exist
};

// One window scroll bar. The bar shows while the window has the style bit (WS_VSCROLL/WS_HSCROLL).
struct ScrollBarState {
    int min = 0;
    int max = 100;
    int pos = 0;
};

struct Window {
    HWND handle;
    WindowClass* cls = nullptr;  // null for a foreign window (no pixels, no procedure)
    WNDPROC proc = nullptr;
    HINSTANCE instance;
    HWND parent;
    HWND owner;
    std::vector<HWND> children;  // z-order, topmost first
    // Where the window stood among its siblings when last looked for: a walk with GW_HWNDNEXT
    // finds each window there, or one place away after a window was raised or removed, in
    // constant time.
    size_t siblingHint = 0;
    DWORD style = 0;
    DWORD exStyle = 0;
    WORD id = 0;        // child windows: the control id
    HMENU menu;         // other windows: the menu bar
    RECT rect{};        // window rectangle in the parent's client coordinates
    RECT client{};      // client rectangle, same coordinates
    RECT normalRect{};  // where a restore puts the window
    POINT iconPos{};
    bool hasIconPos = false;
    bool restoreMaximized = false;  // a minimised window that was maximised before
    HWND iconTitle;                 // the title window of a minimised window
    std::string text;
    std::string foreignClass;  // a foreign window's class name, as its own window system has it
    std::vector<BYTE> extra;

    // Painting: the update region in client coordinates; whether its background needs erasing;
    // whether the frame needs WM_NCPAINT.
    Region update;
    bool erase = false;
    bool ncDirty = false;
    bool ncActive = false;  // the caption is drawn in the active colours

    ScrollBarState vscroll;
    ScrollBarState hscroll;
    // The non-client part shown pressed (an HT code), and the scroll-bar part pressed.
    LRESULT pressedBox = HTNOWHERE;
    int pressedScrollBar = -1;
    int pressedScrollPart = 0;
    int trackThumbPos = 0;
    bool trackingThumb = false;

    bool destroying = false;
    bool foreign = false;
    bool isIconTitle = false;
};

// A timer: an application timer (counted against the limit of 16) or one of the platform's own
// (caret blink, scroll-bar repeat), which runs a callback instead of posting WM_TIMER.
struct Timer {
    HWND hwnd;
    UINT id = 0;
    UINT interval = 0;
    DWORD due = 0;
    TIMERPROC proc = nullptr;
    std::function<void()> callback;  // platform timers only
    bool system = false;
};

struct Caret {
    HWND owner;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool gray = false;
    int hideCount = 1;   // shown when 0
    bool drawn = false;  // currently inverted on the screen
    UINT timer = 0;
};

struct ModalFrame {
    HWND window;
    std::string description;
};

struct UserState {
    std::vector<std::unique_ptr<Window>> windows;  // indexed by handle value
    uint16_t nextHandle = 0x0100;
    std::vector<std::unique_ptr<WindowClass>> classes;
    WORD nextAtom = 0xC000;
    HWND desktop;

    HWND focus;
    HWND active;
    HWND capture;
    bool appActive = false;  // one of our windows is active (WM_ACTIVATEAPP was sent)
    HWND hostMinimized;      // the window a Minimize of the host window minimised
    int cascade = 0;         // next CW_USEDEFAULT position
    // Counts the windows destroyed or moved to another parent: records of windows (the MDI
    // client's list of children) need checking only when it changed.
    uint64_t treeChanges = 0;
    // Counts every change that can give a window something to paint, show it, or move it in the
    // order windows are painted (invalidation, showing, z-order, style, creation, destruction):
    // while it stands, the search for the next window to paint goes on where it stopped.
    uint64_t paintMarks = 0;
    // Counts the changes of any window's minimised state (and of styles set as a whole).
    uint64_t iconicChanges = 0;
    // Counts the changes of where windows are and which of them show: moves, sizes, the z-order,
    // showing and hiding, styles, creation and destruction.
    uint64_t geometryChanges = 0;

    std::deque<MSG> posted;
    bool quitPosted = false;
    int quitCode = 0;
    bool runEnded = false;  // the scripted input is exhausted and the main loop was told to quit
    // A loop is waiting for input (GetMessage, WaitMessage found nothing), rather than looking
    // between two steps of its work whether input is there (PeekMessage).
    bool waitingForInput = false;

    std::vector<Timer> timers;
    UINT nextTimerId = 0x7F00;

    BYTE keys[256] = {};
    POINT cursor{};
    DWORD messageTime = 0;
    DWORD lastPresent = 0;
    POINT messagePos{};
    UINT doubleClickTime = 500;
    // The last button press, for double clicks.
    UINT lastClickMessage = 0;
    HWND lastClickWindow;
    DWORD lastClickTime = 0;
    POINT lastClickPos{};
    bool altAlone = false;  // Alt went down and no other key since (its release opens the menu)

    std::vector<ModalFrame> modal;
    int sendDepth = 0;

    Caret caret;
    UINT caretBlinkTime = 530;
    std::vector<std::pair<HDC, HWND>> dcs;  // DCs handed out by GetDC/GetWindowDC/BeginPaint
};

UserState& state();

// Windows moved, showed, hid, changed their z-order or style, came or went: what is painted
// where may have changed.
inline void noteGeometryChange() {
    ++state().geometryChanges;
    ++state().paintMarks;
}

// The window of a handle, or null for 0, a stale handle or a window already gone.
Window* findWindow(HWND hwnd);
Window* desktopWindow();
bool isDesktop(const Window* w);
bool isChildStyle(const Window* w);
// The top-level window a window belongs to (itself for top-level windows; null for the desktop).
Window* topLevelOf(Window* w);
// WS_VISIBLE on the window and all its ancestors, and no minimised ancestor hides it.
bool reallyVisible(const Window* w);
// The window and all its ancestors are enabled.
bool enabledForInput(const Window* w);

// Screen coordinates of a window's rectangles.
POINT clientOrigin(const Window* w);
RECT screenWindowRect(const Window* w);
RECT screenClientRect(const Window* w);
// The window rectangle in its own window coordinates (0, 0 at the top-left corner).
RECT localWindowRect(const Window* w);
// The client rectangle in window coordinates.
RECT clientInWindow(const Window* w);

// The window's place among `siblings` (its parent's children): found at its hint or next to it
// when it is still there, as in a walk, else by a search that renews the hint; end() when absent.
std::vector<HWND>::const_iterator siblingPlace(const std::vector<HWND>& siblings, Window* w);

// The procedure call every message goes through: 0 for foreign or vanished windows.
LRESULT sendTo(Window* w, UINT message, WPARAM wParam, LPARAM lParam);

// Allocates a handle round-robin; a freed handle comes back only after all others were used.
HWND allocateHandle();
void freeHandle(HWND hwnd);

// Creates the desktop window when it does not exist yet (the first API call does this).
void ensureDesktop();
// The class of a name, or null.
WindowClass* findClass(const char* name);
// A foreign window: a table entry with a title and no pixels or procedure; a top-level window,
// at the back, or with a (foreign) parent a child at the back of its children.
HWND createForeignWindow(const std::string& title, HWND parent = HWND());

}  // namespace user
