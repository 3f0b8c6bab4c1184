// A private X server for tests: Xvfb on a display number of its own, and X11 programs started on
// it. Where Xvfb (or a program) is missing the test that needs it is skipped.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace testsupport {

class XvfbServer {
public:
    XvfbServer() = default;
    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    // Starts the server; false (with the reason) when there is no Xvfb or it does not come up.
    bool start(std::string& why);
    // ":N".
    const std::string& display() const { return display_; }
    // Starts `argv` (its first word found on PATH) on this server; its process id, 0 when it
    // could not be started. Every program started here is ended with the server.
    pid_t run(const std::vector<std::string>& argv);
    // Ends a program started here.
    void stop(pid_t pid);

private:
    pid_t server_ = 0;
    std::string display_;
    std::vector<pid_t> programs_;
};

// Whether a program of this name lies on PATH.
bool onPath(const std::string& program);

// Calls `step` until `done` holds or `patience` has passed; returns `done()`.
bool waitUntil(const std::function<bool()>& done, const std::function<void()>& step,
               std::chrono::milliseconds patience = std::chrono::seconds(10));

}  // namespace testsupport
