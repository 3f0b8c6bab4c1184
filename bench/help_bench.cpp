// How long a topic of the help takes to appear, against one frame (16.7 ms at 60 Hz):
//  - in the viewer: from the request (a link followed, a topic asked for) until the topic is
//    laid out and painted, for every topic of ZAN.HLP, beside a plain repaint of the same topic
//    (the anchor: what any window pays for a frame), alternating;
//  - through WinHelp: from the program's call until the running viewer answers that it shows
//    the topic, the viewer having started already (its first start is timed on its own).
// Headless, on a 560x480 screen: the screen the viewer draws into, without a host window.
//   build/release/bench/bench_help_bench
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "helpviewer/help_window.h"
#include "platform/automation.h"
#include "platform/kernel/winhelp_testing.h"
#include "platform/user/help_paths.h"
#include "platform/win16.h"

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Summary {
    double median, worst;
};
Summary summarise(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], times.back()};
}

// WinHelp requests to a running viewer that waits for input: the time until it answers that it
// shows the topic (it paints right after).
bool timeRequests(const char* how) {
    auto start = Clock::now();
    if (!WinHelp(HWND(), "ZAN.HLP", HELP_CONTEXT, 222)) {
        std::fprintf(stderr, "help_bench: no viewer in %s\n", ZAN_HELP_FOLDER);
        return false;
    }
    const double first = msSince(start);
    const DWORD contexts[] = {200, 300, 600, 205, 222, 262, 1004, 1018};
    std::vector<double> requests;
    for (int round = 0; round < 5; ++round) {
        for (DWORD c : contexts) {
            // The viewer has painted and waits for its input, as when the user presses Help.
            usleep(30000);
            start = Clock::now();
            WinHelp(HWND(), "ZAN.HLP", HELP_CONTEXT, c);
            requests.push_back(msSince(start));
        }
    }
    WinHelp(HWND(), "ZAN.HLP", HELP_QUIT, 0);
    const Summary q = summarise(requests);
    std::printf(
        "WinHelp to the running viewer %s, %zu requests: answered median %.3f ms (worst %.3f ms); the "
        "viewer's start with its first topic %.1f ms\n",
        how, requests.size(), q.median, q.worst, first);
    return true;
}

}  // namespace

int main() {
    constexpr double kFrameMs = 1000.0 / 60.0;
    const std::string helpFile = std::string(ZAN_HELP_FOLDER) + "/ZAN.HLP";
    auto session = std::make_unique<HeadlessSession>(560, 480);
    if (!help::registerHelpWindow(HINSTANCE(1))) return 1;
    HWND window = help::createHelpWindow(HINSTANCE(1), 0, 0, 560, 480);
    ShowWindow(window, SW_SHOWNORMAL);
    std::string answer;
    if (!help::carryOutHelp(window, helpFile, HELP_INDEX, 0, answer)) {
        std::fprintf(stderr, "help_bench: %s\n", answer.c_str());
        return 1;
    }
    session->pump();
    const size_t topics = help::openFile(window)->topics.size();
    HWND view = GetDlgItem(window, help::IDC_TOPIC);

    std::vector<double> open, repaint;
    for (int round = 0; round < 5; ++round) {
        for (size_t t = 0; t < topics; ++t) {
            auto start = Clock::now();
            help::goToTopic(window, static_cast<uint16_t>(t));
            session->pump();
            open.push_back(msSince(start));
            start = Clock::now();
            InvalidateRect(view, nullptr, TRUE);
            session->pump();
            repaint.push_back(msSince(start));
        }
    }
    const Summary o = summarise(open), r = summarise(repaint);
    std::printf(
        "viewer, %zu topics x 5: open and paint a topic median %.3f ms (worst %.3f ms); repaint of the "
        "same topic median %.3f ms (worst %.3f ms); ratio %.2f; one frame is %.1f ms\n",
        topics, o.median, o.worst, r.median, r.worst, o.median / r.median, kFrameMs);

    user::setHelpSearchFolder(ZAN_HELP_FOLDER);
    if (!timeRequests("headless")) return 1;
    // A program in a host window starts the viewer in one of its own (under an X server).
    DestroyWindow(window);
    session.reset();
    if (std::getenv("DISPLAY") && !timeRequests("in a host window")) return 1;
    return 0;
}
