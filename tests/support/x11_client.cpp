// The tests' X11 client.
#include "x11_client.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace testsupport {

namespace {
::Display* dpy(void* d) { return static_cast<::Display*>(d); }
}  // namespace

// Holds one Xlib connection, opened by the constructor and closed by the destructor, through which
// tests create, change and query windows. connected() must be true before the window methods are
// called. Methods that change the server end with XSync, which sends the requests and waits until
// the server has processed them, so another client that looks afterwards finds the change made.
X11Client::X11Client(const std::string& display) : display_(XOpenDisplay(display.c_str())) {}

X11Client::~X11Client() {
    if (display_) XCloseDisplay(dpy(display_));
}

unsigned long X11Client::makeWindow(const std::string& title, bool popup) {
    ::Display* d = dpy(display_);
    XSetWindowAttributes attributes{};
    attributes.override_redirect = popup ? True : False;
    const Window w = XCreateWindow(d, DefaultRootWindow(d), 10, 10, 50, 50, 0, CopyFromParent, InputOutput,
                                   CopyFromParent, CWOverrideRedirect, &attributes);
    // The title is set before mapping, so a window manager that reacts to the map request can
    // already read it.
    XStoreName(d, w, title.c_str());
    XMapWindow(d, w);
    XSync(d, False);
    return w;
}

unsigned long X11Client::windowTitled(const std::string& title) {
    ::Display* d = dpy(display_);
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    Window found = 0;
    // Only direct children of the root are listed, from bottom to top. Of two windows with the
    // same title the lower one is found, and a window reparented into a frame is not seen.
    XQueryTree(d, DefaultRootWindow(d), &root, &parent, &children, &count);
    for (unsigned i = 0; i < count && !found; ++i) {
        char* name = nullptr;
        // A window without WM_NAME leaves name null. Otherwise Xlib allocated the string, and it
        // is freed whether or not it matched.
        if (XFetchName(d, children[i], &name) && name && title == name) found = children[i];
        if (name) XFree(name);
    }
    if (children) XFree(children);
    return found;
}

void X11Client::setLongs(unsigned long window, const std::string& property, const std::string& type,
                         const std::vector<long>& values) {
    ::Display* d = dpy(display_);
    std::vector<long> data = values;
    // For format 32 Xlib expects an array of C long, even where long has 64 bits, so the vector
    // must not become one of 32-bit integers.
    XChangeProperty(d, window, XInternAtom(d, property.c_str(), False), XInternAtom(d, type.c_str(), False), 32,
                    PropModeReplace, reinterpret_cast<unsigned char*>(data.data()), static_cast<int>(data.size()));
    XSync(d, False);
}

void X11Client::setAtoms(unsigned long window, const std::string& property, const std::vector<std::string>& atoms) {
    std::vector<long> values;
    for (const std::string& a : atoms)
        values.push_back(static_cast<long>(XInternAtom(dpy(display_), a.c_str(), False)));
    setLongs(window, property, "ATOM", values);
}

void X11Client::setUtf8Title(unsigned long window, const std::string& utf8) {
    ::Display* d = dpy(display_);
    // Format 8 counts bytes, not characters. WM_NAME stays as it was, so windowTitled still finds
    // the window by its earlier title.
    XChangeProperty(d, window, XInternAtom(d, "_NET_WM_NAME", False), XInternAtom(d, "UTF8_STRING", False), 8,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(utf8.data()),
                    static_cast<int>(utf8.size()));
    XSync(d, False);
}

void X11Client::unmap(unsigned long window) {
    XUnmapWindow(dpy(display_), window);
    XSync(dpy(display_), False);
}

void X11Client::destroy(unsigned long window) {
    XDestroyWindow(dpy(display_), window);
    XSync(dpy(display_), False);
}

bool X11Client::viewable(unsigned long window) {
    XWindowAttributes attributes;
    return XGetWindowAttributes(dpy(display_), window, &attributes) && attributes.map_state == IsViewable;
}

unsigned long X11Client::focus() {
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(dpy(display_), &focus, &revert);
    // Besides a window id this can be None (0) or PointerRoot (1).
    return focus;
}

}  // namespace testsupport
