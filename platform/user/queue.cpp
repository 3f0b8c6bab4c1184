// The message queue: posted messages, input, WM_PAINT and WM_TIMER in Windows' order; sending,
// dispatching, translating keys; timers; the clock.
#include <algorithm>
#include <chrono>

#include "platform/display/display.h"
#include "platform/display/headless_display.h"
#include "platform/gdi/surface.h"
#include "platform/kernel/profile_store.h"
#include "platform/user/desktop_mirror.h"
#include "platform/user/idle_pollers.h"
#include "platform/user/internal.h"

namespace user {

namespace {

constexpr size_t kMaxAppTimers = 16;  // as many as Windows 3.x had
// A busy program's screen is shown at most this often (ms): less often than a display refreshes.
constexpr DWORD kPresentInterval = 30;

bool inRange(UINT message, UINT min, UINT max) { return (min == 0 && max == 0) || (message >= min && message <= max); }

bool matches(const MSG& m, HWND filter, UINT min, UINT max) {
    if (filter && m.hwnd != filter && m.message != WM_QUIT) return false;
    return inRange(m.message, min, max);
}

// Shows the screen when it changed: every time the queue runs dry, and now and then while busy.
// The host window's title follows the main window's caption each time.
void present(bool idle) {
    Display* d = currentDisplay();
    if (!d) return;
    const std::string title = mainWindowTitle();
    if (!title.empty()) d->setTitle(title);
    DWORD t = now();
    if (!idle && t - state().lastPresent < kPresentInterval) return;
    state().lastPresent = t;
    d->present(screenSurface());
}

Timer* dueTimer(HWND filter, UINT min, UINT max) {
    DWORD t = now();
    Timer* best = nullptr;
    for (Timer& tm : state().timers) {
        if (static_cast<int32_t>(t - tm.due) < 0) continue;
        if (!tm.system) {
            if (!inRange(WM_TIMER, min, max)) continue;
            if (filter && tm.hwnd != filter) continue;
        }
        if (!best || static_cast<int32_t>(tm.due - best->due) < 0) best = &tm;
    }
    return best;
}

// One attempt to find a message, without waiting.
bool fetch(MSG* msg, HWND filter, UINT min, UINT max, bool remove) {
    auto& s = state();
    syncDesktopSize();
    followHostDesktop();
    runIdlePollers();
    for (int guard = 0; guard < 100000; ++guard) {
        auto& q = s.posted;
        auto it = std::find_if(q.begin(), q.end(), [&](const MSG& m) { return matches(m, filter, min, max); });
        if (it != q.end()) {
            *msg = *it;
            if (remove) q.erase(it);
            return true;
        }
        if (q.empty() && pullInput(0)) continue;
        if (inRange(WM_PAINT, min, max)) {
            if (Window* w = nextPaintWindow(filter)) {
                // A minimised window with a class icon gets its icon painted by DefWindowProc.
                bool icon = (w->style & WS_MINIMIZE) && w->cls && w->cls->icon;
                *msg = makeMessage(w->handle, icon ? WM_PAINTICON : WM_PAINT, 0, 0);
                return true;
            }
            if (!s.posted.empty()) continue;  // WM_NCPAINT handlers may post
        }
        Timer* t = dueTimer(filter, min, max);
        if (!t) return false;
        if (t->system) {
            // Platform timers keep their beat when they fire late (no drift, no burst).
            t->due += t->interval;
            if (static_cast<int32_t>(t->due - now()) <= 0) t->due = now() + t->interval;
            auto callback = t->callback;  // the callback may kill its own timer
            callback();
            continue;
        }
        *msg = makeMessage(t->hwnd, WM_TIMER, t->id, reinterpret_cast<LPARAM>(t->proc));
        if (remove) t->due = now() + t->interval;
        return true;
    }
    return false;
}

void noteTaken(const MSG& m) {
    state().messageTime = m.time;
    state().messagePos = m.pt;
}

// Nothing is there: write the gathered profile changes, show the screen and wait for input or
// the next timer.
void waitForMessage() {
    profile::flushUpdates();
    present(true);
    Display* d = currentDisplay();
    if (state().runEnded) {
        // The run is over; every loop that still waits is told to quit again.
        state().posted.push_back(makeMessage(HWND(), WM_QUIT, 0, 0));
        return;
    }
    if (!d || d->inputEnded()) {
        starveInput();
        return;
    }
    // A headless display's clock moves only when the script (or a test) moves it: waiting there
    // just asks for the next step.
    DWORD due;
    uint32_t timeout = Display::kWaitForever;
    if (dynamic_cast<HeadlessDisplay*>(d)) {
        timeout = 0;
    } else if (nextTimerDue(due)) {
        int32_t left = static_cast<int32_t>(due - now());
        timeout = left > 0 ? static_cast<uint32_t>(left) : 0;
    }
    if (idlePollersRegistered()) timeout = std::min(timeout, kIdlePollInterval);
    state().waitingForInput = true;
    pullInput(timeout);
    state().waitingForInput = false;
}

bool hasKey(int vk) { return (state().keys[vk & 0xFF] & 0x80) != 0; }

}  // namespace

MSG makeMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    MSG m;
    m.hwnd = hwnd;
    m.message = message;
    m.wParam = wParam;
    m.lParam = lParam;
    m.time = now();
    m.pt = state().cursor;
    return m;
}

DWORD now() {
    if (Display* d = currentDisplay()) return d->now();
    using namespace std::chrono;
    static const auto start = steady_clock::now();
    return static_cast<DWORD>(duration_cast<milliseconds>(steady_clock::now() - start).count());
}

void postInput(const MSG& msg) { state().posted.push_back(msg); }

void purgeMessages(HWND hwnd) {
    auto& q = state().posted;
    q.erase(std::remove_if(q.begin(), q.end(), [hwnd](const MSG& m) { return m.hwnd == hwnd; }), q.end());
}

void killTimersOf(HWND hwnd) {
    auto& t = state().timers;
    t.erase(std::remove_if(t.begin(), t.end(), [hwnd](const Timer& x) { return x.hwnd == hwnd; }), t.end());
}

bool nextTimerDue(DWORD& due) {
    bool any = false;
    DWORD t = now();
    for (const Timer& tm : state().timers) {
        if (!any || static_cast<int32_t>(tm.due - due) < 0) due = tm.due;
        any = true;
    }
    if (any && static_cast<int32_t>(due - t) < 0) due = t;
    return any;
}

UINT setSystemTimer(HWND hwnd, UINT interval, std::function<void()> callback, UINT firstDelay) {
    Timer t;
    t.hwnd = hwnd;
    t.id = state().nextTimerId++;
    t.interval = std::max(1u, interval);
    t.due = now() + (firstDelay ? firstDelay : t.interval);
    t.callback = std::move(callback);
    t.system = true;
    state().timers.push_back(std::move(t));
    return state().timers.back().id;
}

void killSystemTimer(UINT id) {
    auto& t = state().timers;
    t.erase(std::remove_if(t.begin(), t.end(), [id](const Timer& x) { return x.system && x.id == id; }), t.end());
}

void runUntilIdle() {
    MSG m;
    while (PeekMessage(&m, HWND(), 0, 0, PM_REMOVE)) {
        if (m.message == WM_QUIT) {
            state().posted.push_front(m);
            return;
        }
        TranslateMessage(&m);
        DispatchMessage(&m);
    }
}

}  // namespace user

using namespace user;

BOOL GetMessage(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax) {
    if (!msg) return FALSE;
    releaseDeadWindows();
    for (;;) {
        if (fetch(msg, hwnd, filterMin, filterMax, true)) {
            noteTaken(*msg);
            present(false);
            return msg->message == WM_QUIT ? FALSE : TRUE;
        }
        waitForMessage();
    }
}

BOOL PeekMessage(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT flags) {
    if (!msg) return FALSE;
    releaseDeadWindows();
    if (fetch(msg, hwnd, filterMin, filterMax, (flags & PM_REMOVE) != 0)) {
        noteTaken(*msg);
        present(false);
        return TRUE;
    }
    // Nothing waits, but the caller goes on with work of its own (a file operation between two
    // files): the screen is shown at most once per interval, so that showing it never slows the
    // work. The loop that waits next shows the last picture.
    present(false);
    return FALSE;
}

BOOL WaitMessage() {
    MSG m;
    while (!fetch(&m, HWND(), 0, 0, false)) waitForMessage();
    return TRUE;
}

BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (hwnd == HWND_BROADCAST) {
        for (HWND h : childHandles(desktopWindow()))
            if (Window* w = findWindow(h); w && !w->foreign)
                state().posted.push_back(makeMessage(h, message, wParam, lParam));
        return TRUE;
    }
    if (hwnd && !findWindow(hwnd)) return FALSE;
    state().posted.push_back(makeMessage(hwnd, message, wParam, lParam));
    return TRUE;
}

LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (hwnd == HWND_BROADCAST) {
        for (HWND h : childHandles(desktopWindow())) sendTo(findWindow(h), message, wParam, lParam);
        return 0;
    }
    return sendTo(findWindow(hwnd), message, wParam, lParam);
}

void PostQuitMessage(int exitCode) {
    state().posted.push_back(makeMessage(HWND(), WM_QUIT, static_cast<WPARAM>(exitCode), 0));
}

LRESULT DispatchMessage(const MSG* msg) {
    if (!msg) return 0;
    // Profile writes made while the message is handled reach the disk together when the
    // outermost dispatch ends.
    struct Gathering {
        Gathering() { profile::beginGathering(); }
        ~Gathering() { profile::endGathering(); }
    } gathering;
    if (msg->message == WM_TIMER && msg->lParam) {
        auto proc = reinterpret_cast<TIMERPROC>(msg->lParam);
        proc(msg->hwnd, WM_TIMER, static_cast<UINT>(msg->wParam), GetTickCount());
        return 0;
    }
    Window* w = findWindow(msg->hwnd);
    if (!w) return 0;
    if (msg->message != WM_PAINT && msg->message != WM_PAINTICON)
        return sendTo(w, msg->message, msg->wParam, msg->lParam);
    Region before = w->update;
    LRESULT r = sendTo(w, msg->message, 0, 0);
    // A procedure that ignores WM_PAINT would get it forever; the area counts as painted.
    if ((w = findWindow(msg->hwnd)) && !w->update.empty() && w->update == before) {
        w->update.clear();
        w->erase = false;
    }
    return r;
}

BOOL TranslateMessage(const MSG* msg) {
    if (!msg || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN)) return FALSE;
    int vk = static_cast<int>(msg->wParam);
    BYTE ch = static_cast<BYTE>((msg->lParam >> 16) & 0xFF);
    if (!ch) {
        switch (vk) {
        case VK_RETURN: ch = 13; break;
        case VK_ESCAPE: ch = 27; break;
        case VK_BACK: ch = 8; break;
        case VK_TAB: ch = 9; break;
        case VK_SPACE: ch = ' '; break;
        default: break;
        }
    }
    if (hasKey(VK_CONTROL) && !hasKey(VK_MENU)) {
        if (vk >= 'A' && vk <= 'Z') ch = static_cast<BYTE>(vk - 'A' + 1);
        else if (vk == VK_RETURN) ch = 10;
        else if (vk == VK_BACK) ch = 127;
        else if (vk != VK_ESCAPE && vk != VK_TAB && vk != VK_SPACE) ch = 0;
    }
    if (!ch) return FALSE;
    MSG c = *msg;
    c.message = msg->message == WM_SYSKEYDOWN ? WM_SYSCHAR : WM_CHAR;
    c.wParam = ch;
    state().posted.push_front(c);  // the character comes right after its key
    return TRUE;
}

BOOL InSendMessage() { return FALSE; }

DWORD GetMessagePos() {
    POINT p = state().messagePos;
    return static_cast<DWORD>(MAKELONG(static_cast<WORD>(p.x), static_cast<WORD>(p.y)));
}

LONG GetMessageTime() { return static_cast<LONG>(state().messageTime); }

DWORD GetTickCount() { return now(); }
DWORD GetCurrentTime() { return now(); }

UINT SetTimer(HWND hwnd, UINT id, UINT elapseMs, TIMERPROC proc) {
    auto& timers = state().timers;
    if (hwnd && !findWindow(hwnd)) return 0;
    UINT interval = std::max(1u, elapseMs);
    if (hwnd) {
        for (Timer& t : timers) {
            if (!t.system && t.hwnd == hwnd && t.id == id) {
                t.interval = interval;
                t.due = now() + interval;
                t.proc = proc;
                return id ? id : 1;
            }
        }
    }
    size_t used = std::count_if(timers.begin(), timers.end(), [](const Timer& t) { return !t.system; });
    if (used >= kMaxAppTimers) return 0;
    Timer t;
    t.hwnd = hwnd;
    t.id = hwnd ? id : state().nextTimerId++;
    t.interval = interval;
    t.due = now() + interval;
    t.proc = proc;
    timers.push_back(t);
    return hwnd ? (id ? id : 1) : t.id;
}

BOOL KillTimer(HWND hwnd, UINT id) {
    auto& t = state().timers;
    auto it =
        std::find_if(t.begin(), t.end(), [&](const Timer& x) { return !x.system && x.hwnd == hwnd && x.id == id; });
    if (it == t.end()) return FALSE;
    t.erase(it);
    return TRUE;
}
