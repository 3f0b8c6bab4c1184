// The host desktop of an X server, through Xlib on a connection of its own (SDL keeps its own).
//
// What it supports:
//   - the top-level client windows of the server, front to back: with a window manager the
//     windows that carry WM_STATE inside its frames, without one the children of the root window
//     themselves; override-redirect windows (menus, tooltips), input-only windows, the window
//     manager's check window, our host window and every window of this process are left out;
//   - the title from _NET_WM_NAME (UTF-8) or WM_NAME (Latin-1 or compound text), the class from
//     WM_CLASS, an icon from WM_STATE (IconicState) or _NET_WM_STATE_HIDDEN, maximised from
//     _NET_WM_STATE_MAXIMIZED_VERT and _HORZ together, visible when mapped or an icon;
//   - changes as they happen: the root window's substructure and each client's properties and
//     structure are watched, and any change of them makes the next update list the windows anew;
//   - the child windows of any window, read from the window tree when they are asked for (their
//     class from their own WM_CLASS, usually none, and visible when mapped);
//   - showing a window: it is mapped (a window manager restores an icon) and raised; the focus
//     is not moved.
// What it leaves out on purpose:
//   - hiding, minimising, maximising, moving, closing or activating another program's window;
//   - positions and sizes (foreign windows occupy no pixels of our screen);
//   - windows of other screens of the server, and other window systems (Wayland).
#include "platform/display/x11_desktop.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <set>

#include "platform/kernel/charset.h"

namespace {

// Xlib's error handler is one for the whole process. While our requests run, their errors (a
// window that went away between two requests, the usual case) are dropped; an error of another
// connection goes on to the handler that was there before.
class ErrorTrap {
public:
    explicit ErrorTrap(::Display* display) : display_(display) {
        trapped_ = display;
        previous_ = XSetErrorHandler(handle);
    }
    ~ErrorTrap() {
        XSync(display_, False);
        XSetErrorHandler(previous_);
        trapped_ = nullptr;
    }
    ErrorTrap(const ErrorTrap&) = delete;
    ErrorTrap& operator=(const ErrorTrap&) = delete;

private:
    static int handle(::Display* display, XErrorEvent* error) {
        if (display == trapped_) return 0;
        return previous_ ? previous_(display, error) : 0;
    }
    ::Display* display_;
    static inline ::Display* trapped_ = nullptr;
    static inline XErrorHandler previous_ = nullptr;
};

// How deep below a root child a window manager keeps the client window.
constexpr int kClientDepth = 3;
constexpr long kIconicState = 3;
constexpr long kLongestProperty = 1 << 16;
constexpr std::chrono::milliseconds kLookInterval{20};

std::string toAnsi(const std::string& utf8) { return charset::utf8ToAnsi(utf8); }

std::string latin1ToUtf8(const unsigned char* text, size_t length) {
    std::string out;
    for (size_t i = 0; i < length && text[i]; ++i) charset::appendUtf8(out, text[i]);
    return out;
}

class X11Desktop : public HostDesktop {
public:
    X11Desktop(::Display* display, Window own) : display_(display), root_(DefaultRootWindow(display)), own_(own) {
        auto atom = [this](const char* name) { return XInternAtom(display_, name, False); };
        wmState_ = atom("WM_STATE");
        netWmName_ = atom("_NET_WM_NAME");
        utf8String_ = atom("UTF8_STRING");
        netWmState_ = atom("_NET_WM_STATE");
        hidden_ = atom("_NET_WM_STATE_HIDDEN");
        maximizedVert_ = atom("_NET_WM_STATE_MAXIMIZED_VERT");
        maximizedHorz_ = atom("_NET_WM_STATE_MAXIMIZED_HORZ");
        netWmPid_ = atom("_NET_WM_PID");
        supportingWmCheck_ = atom("_NET_SUPPORTING_WM_CHECK");
        XSelectInput(display_, root_, SubstructureNotifyMask | PropertyChangeMask);
        XFlush(display_);
    }
    ~X11Desktop() override { XCloseDisplay(display_); }

    bool update(std::vector<HostWindow>& windows) override {
        // The message loop asks on every look for a message, file operations' loops included;
        // the server is asked at most every few milliseconds.
        const auto now = std::chrono::steady_clock::now();
        if (!changed_ && now - lastLook_ < kLookInterval) return false;
        lastLook_ = now;
        while (XPending(display_) > 0) {
            XEvent event;
            XNextEvent(display_, &event);
            note(event);
        }
        if (!changed_) return false;
        changed_ = false;
        windows = topLevels();
        return true;
    }

    std::vector<HostWindow> children(uint64_t id) override {
        std::vector<HostWindow> out;
        ErrorTrap trap(display_);
        for (Window child : childrenOf(static_cast<Window>(id))) {
            XWindowAttributes attributes;
            if (!XGetWindowAttributes(display_, child, &attributes)) continue;
            HostWindow w = describe(child);
            w.visible = attributes.map_state != IsUnmapped;
            w.iconic = w.maximized = false;
            out.push_back(w);
        }
        return out;
    }

    void show(uint64_t id) override {
        ErrorTrap trap(display_);
        XMapRaised(display_, static_cast<Window>(id));
        changed_ = true;
    }

private:
    void note(const XEvent& event) {
        switch (event.type) {
        case PropertyNotify: {
            const Atom a = event.xproperty.atom;
            if (a == XA_WM_NAME || a == netWmName_ || a == XA_WM_CLASS || a == wmState_ || a == netWmState_)
                changed_ = true;
            break;
        }
        case DestroyNotify:
            watched_.erase(event.xdestroywindow.window);
            changed_ = true;
            break;
        case CreateNotify:
        case MapNotify:
        case UnmapNotify:
        case ReparentNotify:
        case ConfigureNotify:
        case CirculateNotify: changed_ = true; break;
        default: break;
        }
    }

    // The children of a window, front to back (the server lists them back to front).
    std::vector<Window> childrenOf(Window window) {
        Window rootReturn = 0, parentReturn = 0;
        Window* list = nullptr;
        unsigned count = 0;
        std::vector<Window> out;
        if (XQueryTree(display_, window, &rootReturn, &parentReturn, &list, &count) && list) {
            for (unsigned i = count; i > 0; --i) out.push_back(list[i - 1]);
        }
        if (list) XFree(list);
        return out;
    }

    // Property `name` of type `type` (AnyPropertyType for any), as bytes; `items` is the number of
    // 8-, 16- or 32-bit items (32-bit items come as longs).
    std::vector<unsigned char> property(Window window, Atom name, Atom type, unsigned long& items, int& format) {
        Atom actualType = 0;
        unsigned long after = 0;
        unsigned char* data = nullptr;
        items = 0;
        format = 0;
        std::vector<unsigned char> out;
        if (XGetWindowProperty(display_, window, name, 0, kLongestProperty, False, type, &actualType, &format, &items,
                               &after, &data) != Success) {
            return out;
        }
        if (data && actualType != None) {
            const size_t itemSize = format == 32 ? sizeof(long) : static_cast<size_t>(format / 8);
            out.assign(data, data + items * itemSize);
        } else {
            items = 0;
        }
        if (data) XFree(data);
        return out;
    }

    std::vector<long> longs(Window window, Atom name, Atom type) {
        unsigned long items = 0;
        int format = 0;
        const std::vector<unsigned char> bytes = property(window, name, type, items, format);
        std::vector<long> out;
        if (format != 32) return out;
        out.resize(items);
        std::copy(bytes.begin(), bytes.end(), reinterpret_cast<unsigned char*>(out.data()));
        return out;
    }

    bool hasProperty(Window window, Atom name) {
        Atom actualType = 0;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char* data = nullptr;
        const int status = XGetWindowProperty(display_, window, name, 0, 0, False, AnyPropertyType, &actualType,
                                              &format, &items, &after, &data);
        if (data) XFree(data);
        return status == Success && actualType != None;
    }

    // The client window at or below a child of the root window: the one with WM_STATE.
    Window findClient(Window window, int depth) {
        if (hasProperty(window, wmState_)) return window;
        if (depth == 0) return 0;
        for (Window child : childrenOf(window))
            if (Window client = findClient(child, depth - 1)) return client;
        return 0;
    }

    std::string titleOf(Window window) {
        unsigned long items = 0;
        int format = 0;
        const std::vector<unsigned char> name = property(window, netWmName_, utf8String_, items, format);
        if (format == 8 && !name.empty()) return toAnsi(std::string(name.begin(), name.end()));
        XTextProperty text{};
        std::string title;
        if (XGetWMName(display_, window, &text) && text.value) {
            if (text.encoding == XA_STRING) {
                title = latin1ToUtf8(text.value, text.nitems);
            } else {
                char** list = nullptr;
                int count = 0;
                if (Xutf8TextPropertyToTextList(display_, &text, &list, &count) >= Success && list && count > 0)
                    title = list[0];
                if (list) XFreeStringList(list);
            }
            XFree(text.value);
        }
        return toAnsi(title);
    }

    std::string classOf(Window window) {
        XClassHint hint{};
        std::string name;
        if (XGetClassHint(display_, window, &hint)) {
            if (hint.res_class) name = hint.res_class;
            if (hint.res_name) XFree(hint.res_name);
            if (hint.res_class) XFree(hint.res_class);
        }
        return toAnsi(name);
    }

    HostWindow describe(Window window) {
        HostWindow w;
        w.id = window;
        w.title = titleOf(window);
        w.className = classOf(window);
        const std::vector<long> state = longs(window, wmState_, wmState_);
        const std::vector<long> net = longs(window, netWmState_, XA_ATOM);
        auto netHas = [&](Atom a) { return std::find(net.begin(), net.end(), static_cast<long>(a)) != net.end(); };
        w.iconic = (!state.empty() && state[0] == kIconicState) || netHas(hidden_);
        w.maximized = netHas(maximizedVert_) && netHas(maximizedHorz_);
        XWindowAttributes attributes;
        const bool mapped = XGetWindowAttributes(display_, window, &attributes) && attributes.map_state == IsViewable;
        w.visible = mapped || w.iconic;
        return w;
    }

    bool ours(Window window) {
        if (window == own_) return true;
        const std::vector<long> pid = longs(window, netWmPid_, XA_CARDINAL);
        return !pid.empty() && pid[0] == static_cast<long>(::getpid());
    }

    // Properties and structure of a client tell of its changes.
    void watch(Window window) {
        if (watched_.insert(window).second) XSelectInput(display_, window, PropertyChangeMask | StructureNotifyMask);
    }

    std::vector<HostWindow> topLevels() {
        std::vector<HostWindow> out;
        ErrorTrap trap(display_);
        const std::vector<long> check = longs(root_, supportingWmCheck_, XA_WINDOW);
        const Window wmCheck = check.empty() ? 0 : static_cast<Window>(check[0]);
        for (Window top : childrenOf(root_)) {
            XWindowAttributes attributes;
            if (!XGetWindowAttributes(display_, top, &attributes)) continue;
            if (attributes.override_redirect || attributes.c_class == InputOnly || top == wmCheck) continue;
            Window client = findClient(top, kClientDepth);
            if (!client) client = top;
            if (top == own_ || ours(client)) continue;
            watch(client);
            out.push_back(describe(client));
        }
        return out;
    }

    ::Display* display_;
    Window root_;
    Window own_;
    bool changed_ = true;
    std::chrono::steady_clock::time_point lastLook_{};
    std::set<Window> watched_;
    Atom wmState_, netWmName_, utf8String_, netWmState_, hidden_, maximizedVert_, maximizedHorz_, netWmPid_,
        supportingWmCheck_;
};

}  // namespace

std::unique_ptr<HostDesktop> openX11Desktop(const char* displayName, unsigned long ownWindow, std::string& error) {
    ::Display* display = XOpenDisplay(displayName);
    if (!display) {
        error = std::string("cannot open the X display ") + (displayName ? displayName : "$DISPLAY");
        return nullptr;
    }
    return std::make_unique<X11Desktop>(display, static_cast<Window>(ownWindow));
}
