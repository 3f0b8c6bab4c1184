// An X11 client of the tests' own, on a connection to a test server: it makes windows and gives
// them the properties a window manager or another program would, and reads what the server
// holds. Xlib stays in its source file (its Display and None are not ours).
#pragma once

#include <string>
#include <vector>

namespace testsupport {

class X11Client {
public:
    // Connects to `display` (":N"); connected() tells whether that worked.
    explicit X11Client(const std::string& display);
    ~X11Client();
    X11Client(const X11Client&) = delete;
    X11Client& operator=(const X11Client&) = delete;
    bool connected() const { return display_ != nullptr; }

    // A mapped top-level window titled `title` (WM_NAME); `popup`: override-redirect.
    unsigned long makeWindow(const std::string& title, bool popup = false);
    // The top-level window titled `title` (WM_NAME), 0 when there is none.
    unsigned long windowTitled(const std::string& title);
    // Sets a 32-bit property of `type` (atoms named by `values` when type is "ATOM").
    void setLongs(unsigned long window, const std::string& property, const std::string& type,
                  const std::vector<long>& values);
    void setAtoms(unsigned long window, const std::string& property, const std::vector<std::string>& atoms);
    void setUtf8Title(unsigned long window, const std::string& utf8);
    void unmap(unsigned long window);
    void destroy(unsigned long window);
    bool viewable(unsigned long window);
    // The window with the keyboard focus.
    unsigned long focus();

private:
    void* display_ = nullptr;
};

}  // namespace testsupport
