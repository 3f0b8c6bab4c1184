// What the files of platform/user use of each other. Platform-internal.
#pragma once

#include <functional>
#include <string>

#include "platform/user/window.h"

namespace user {

// ----- window.cpp
// Registration without the desktop check (the system classes register before the desktop exists).
WORD registerClassInternal(const WNDCLASS& wc);
// The desktop follows the display's size (a display installed after the desktop was made).
void syncDesktopSize();
// The caption of the program's main window: the topmost visible captioned top-level window that
// no window owns (dialogs and message boxes are owned); empty when there is none.
std::string mainWindowTitle();
// Frees destroyed window records once no call of ours can hold them any more.
void releaseDeadWindows();
bool isInSubtree(const Window* root, const Window* w);
// Handles of a window's children, topmost first (a copy: procedures may change the list).
std::vector<HWND> childHandles(const Window* w);
// The windows owned by `w` (any level of the tree).
std::vector<HWND> ownedWindows(const Window* w);
// Short text for logs and failures: the class and the title.
std::string describeWindow(HWND hwnd);

// ----- winpos.cpp
// Internal SetWindowPos on a window record; `newRect` is in parent client coordinates.
// `stateChanged` forces WM_SIZE although the client size stayed (a minimise or maximise).
bool setWindowPos(Window* w, HWND insertAfter, const RECT& newRect, UINT flags, bool stateChanged = false);
// The client rectangle DefWindowProc gives a window rectangle (parent client coordinates).
RECT defaultClientRect(const Window* w, const RECT& windowRect);
// WM_NCCALCSIZE for a window rectangle: the client rectangle the window procedure chose.
RECT calcClientRect(Window* w, const RECT& windowRect);
void minimizeWindow(Window* w);
void maximizeWindow(Window* w);
void restoreWindow(Window* w);
// Puts a window in front of its siblings (and an owner's owned windows in front of it).
void raiseInZOrder(Window* w, bool withOwned);
// Where the next icon goes in `parent`: the first free slot of the icon rows.
POINT nextIconPosition(Window* parent, const Window* except);
// The maximised rectangle of a window in its parent (WM_GETMINMAXINFO applied).
RECT maximizedRect(Window* w);
void sendMinMaxInfo(Window* w, MINMAXINFO& info);
// The desktop changed size: maximised top-level windows follow.
void desktopResized(int width, int height);
// DefWindowProc's WM_WINDOWPOSCHANGED: WM_SIZE and WM_MOVE where the client area changed.
void windowPosChanged(Window* w, const WINDOWPOS& wp);

// ----- focus.cpp
// Activates a top-level window with a WM_ACTIVATE state; null deactivates.
void activateWindow(Window* w, WPARAM how);
// The active window is leaving (hidden, minimised, destroyed): activate the next candidate.
void activateNext(Window* leaving);
// Focus and capture may not stay in a subtree that is hidden or destroyed.
void moveFocusOutOf(Window* root);
void releaseCaptureIn(Window* root);

// ----- paint.cpp
// The screen pixels a window may draw on: its window rectangle (or client rectangle) minus
// everything above it, within its ancestors' client areas; children are cut out when
// `clipChildren`. Windows with WS_EX_TRANSPARENT (group boxes) cut out nothing: what lies below
// them shows through.
Region visibleRegion(const Window* w, bool clientOnly, bool clipChildren);
// Adds a client-coordinate area to the update region (visible parts only), children included
// unless the window clips them.
void invalidateClientArea(Window* w, const Region& area, bool erase);
// The whole window and all its descendants: frame and client, with erasing.
void invalidateWhole(Window* w);
// Every window (outside `skip`, inside `only` when given) that shows part of a screen area
// repaints that part.
void invalidateScreenArea(const Region& screenArea, const Window* skip, const Window* only = nullptr);
void discardUpdates(Window* root);
bool paintPending();
// The next window that should get WM_PAINT (pending WM_NCPAINT is sent on the way).
Window* nextPaintWindow(HWND filter);
// The frame was invalidated: WM_NCPAINT for one window now.
void sendNcPaint(Window* w);
// A DC for a window's client area or whole window, clipped to what shows; released with
// releaseDC (or ReleaseDC).
HDC windowDC(Window* w, bool wholeWindow);
void releaseDC(HDC dc);
// A DC on the whole screen with no clipping by windows (tracking outlines).
HDC screenDC();

// ----- modal.cpp
// A loop waits for input that will never come (see modal.h).
void starveInput();

// ----- queue.cpp
DWORD now();
// A message stamped with the current time and cursor position.
MSG makeMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
void postInput(const MSG& msg);
void purgeMessages(HWND hwnd);
void killTimersOf(HWND hwnd);
// The earliest due time of any timer, or false when there is none.
bool nextTimerDue(DWORD& due);
// A platform timer: `callback` runs each `interval` ms (the first time after `firstDelay` ms
// when given) while nothing else waits.
UINT setSystemTimer(HWND hwnd, UINT interval, std::function<void()> callback, UINT firstDelay = 0);
void killSystemTimer(UINT id);
// Handles messages (posted, input, paint, due timers) until nothing is left to do now.
void runUntilIdle();

// ----- input.cpp
// The display's size (640 x 480 before a display is installed).
void screenSize(int& width, int& height);
// Takes one input event from the display and turns it into messages; false when none came.
bool pullInput(uint32_t waitMs);
// Mouse routing state after a window disappears.
void forgetWindowInput(HWND hwnd);
void setKeyDown(int vk, bool down);
WPARAM mouseKeyFlags();

// ----- nonclient.cpp
struct NcLayout {
    int frame = 0;   // sizing or dialog frame thickness
    int border = 0;  // the line inside the frame (or the only border)
    RECT caption{};  // the caption bar, window coordinates; empty when none
    RECT sysBox{};
    RECT minBox{};
    RECT maxBox{};
    RECT menuBar{};
    RECT vscroll{};
    RECT hscroll{};
    RECT sizeBox{};  // the corner between two scroll bars
    RECT client{};
};
NcLayout ncLayout(const Window* w, const RECT& windowRect);
// The hit-test code of a screen point (DefWindowProc's WM_NCHITTEST).
LRESULT ncHitTest(Window* w, POINT screen);
void paintNonClient(Window* w);
// A DC on the window's frame (the client area cut out), released with gdiDeleteScreenDC.
HDC ncWindowDC(Window* w);
// Repaints only the caption (after activation or a title change).
void paintCaption(Window* w);
// The part of the frame drawn pressed follows `hit`; redraws it.
void setPressedBox(Window* w, LRESULT hit);

// ----- scrollbar.cpp
ScrollBarState* scrollState(Window* w, int bar);
void paintScrollBar(Window* w, int bar, HDC windowDc);
// DefWindowProc's mouse press on a window scroll bar: tracks until the button is released.
void trackScrollBar(Window* w, int bar, POINT screen);

// ----- track.cpp
// SC_MOVE / SC_SIZE: the tracking loop, by mouse and keys; `hit` is the hit-test code of the
// grabbed part (HTCAPTION for moving, HTNOWHERE for a keyboard size whose first arrow chooses).
void trackMoveSize(Window* w, LRESULT hit, POINT screen);
// The min/max boxes: tracked until release; returns whether the button was released on the box.
bool trackBox(Window* w, LRESULT hit);

// ----- iconic.cpp
void createIconTitle(Window* w);
void destroyIconTitle(Window* w);
void positionIconTitle(Window* w);
void paintIcon(Window* w, HDC dc);
// The desktop and icon-title classes.
void registerDesktopClasses();

// ----- system_classes.cpp
// Registers every class the system provides (desktop, menus, MDI, dialogs, controls), once.
void registerSystemClasses();
LRESULT desktopProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT iconTitleProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// ----- caret.cpp
// The caret is taken off the screen while `w` paints or scrolls, and put back afterwards.
void hideCaretFor(Window* w);
void showCaretFor(Window* w);
void destroyCaretIn(Window* root);
// Takes the caret off the screen before its window disappears (it shows again with the next blink).
void eraseCaretIn(Window* root);

}  // namespace user
