// The help viewer's side of WinHelp (platform/host.h): the requests arriving on the channel
// WinHelp started it with, handed to the viewer inside its message loop, and their answers.
// Headless, the channel is the viewer's only input: the loop waits on it whenever the viewer is
// idle and ends when it closes. With a host window an idle poller reads it (the loop wakes for it
// every kIdlePollInterval ms) and a closed channel posts the quit message.
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <string>

#include "platform/automation.h"
#include "platform/display/headless_display.h"
#include "platform/host.h"
#include "platform/user/idle_pollers.h"

namespace host {
namespace {

struct Channel {
    int fd = -1;
    std::string pending;  // what arrived of a line not yet complete
    HelpAnswerer answer;
    int poller = 0;
    bool ended = false;
};

// "COMMAND DATA PATH" into a request; false for a line that is none.
bool parseRequest(const std::string& line, HelpRequest& request) {
    const size_t a = line.find(' ');
    const size_t b = a == std::string::npos ? a : line.find(' ', a + 1);
    if (b == std::string::npos) return false;
    char* end = nullptr;
    request.command = static_cast<unsigned>(std::strtoul(line.c_str(), &end, 10));
    if (end != line.c_str() + a) return false;
    request.data = static_cast<uint32_t>(std::strtoul(line.c_str() + a + 1, &end, 10));
    if (end != line.c_str() + b) return false;
    request.hostPath = line.substr(b + 1);
    return true;
}

void reply(const Channel& c, const std::string& text) {
    std::string line = text + "\n";
    size_t sent = 0;
    while (sent < line.size()) {
        const ssize_t n = ::send(c.fd, line.data() + sent, line.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        sent += static_cast<size_t>(n);
    }
}

// Reads what is there (waiting for it when `wait`) and answers every complete line. False once the
// channel has closed.
bool serve(Channel& c, bool wait) {
    if (c.ended) return false;
    if (wait) {
        pollfd p{c.fd, POLLIN, 0};
        while (::poll(&p, 1, -1) < 0 && errno == EINTR) {
        }
    }
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(c.fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) break;  // nothing more now
        if (n == 0) {
            c.ended = true;
            break;
        }
        c.pending.append(buffer, static_cast<size_t>(n));
    }
    for (size_t end; (end = c.pending.find('\n')) != std::string::npos;) {
        const std::string line = c.pending.substr(0, end);
        c.pending.erase(0, end + 1);
        HelpRequest request;
        if (!parseRequest(line, request)) {
            reply(c, "fail not a help request");
            continue;
        }
        std::string text;
        const bool ok = c.answer(request, text);
        reply(c, (ok ? "ok " : "fail ") + text);
    }
    return !c.ended;
}

}  // namespace

void serveHelpRequests(int channel, HelpAnswerer answer) {
    auto c = std::make_shared<Channel>();
    c->fd = channel;
    c->answer = std::move(answer);
    ::fcntl(channel, F_SETFL, ::fcntl(channel, F_GETFL) | O_NONBLOCK);
    if (auto* headless = dynamic_cast<HeadlessDisplay*>(currentDisplay())) {
        // Waits only when everything before is done, so each answer follows a painted screen.
        headless->setFeeder([c] { return !programIdle() || serve(*c, true); });
        return;
    }
    c->poller = user::addIdlePoller([c] {
        if (serve(*c, false)) return;
        user::removeIdlePoller(c->poller);
        PostQuitMessage(0);
    });
}

}  // namespace host
