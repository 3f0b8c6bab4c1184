// The headless session of tests: a headless display installed as the display of the run, input
// starvation recorded instead of ending the run, and what reached the host.
#include <algorithm>

#include "platform/automation.h"
#include "platform/display/headless_display.h"
#include "platform/user/internal.h"
#include "platform/user/modal.h"

// Hands the display to installDisplay and keeps a raw pointer, so the accessors work only while
// that display stays installed. The starvation handler captures `this`, which is why the
// destructor must clear it.
HeadlessSession::HeadlessSession(int width, int height) {
    auto d = std::make_unique<HeadlessDisplay>(width, height);
    display_ = d.get();
    installDisplay(std::move(d));
    user::syncDesktopSize();
    setStarvationHandler([this](const InputStarvation& s) { starvations_.push_back(s.message); });
}

HeadlessSession::~HeadlessSession() { setStarvationHandler({}); }

HeadlessDisplay& HeadlessSession::display() { return *display_; }

int HeadlessSession::width() const { return display_->width(); }

int HeadlessSession::height() const { return display_->height(); }

bool HeadlessSession::snapshot(const std::string& path) const { return display_->snapshot(path); }

const std::vector<unsigned>& HeadlessSession::beeps() const { return display_->beeps(); }

int HeadlessSession::cursorId() const { return display_->cursorId(); }

void HeadlessSession::pump() { user::runUntilIdle(); }

void HeadlessSession::wait(uint32_t ms) {
    DWORD until = user::now() + ms;
    pump();
    for (;;) {
        DWORD now = user::now();
        // The signed difference stays right when the clock wraps: `until` 5 and `now` 0xFFFFFFFB
        // give 10.
        int32_t left = static_cast<int32_t>(until - now);
        if (left <= 0) break;
        DWORD due;
        int32_t step = left;
        // Stops at timers on the way: with 100 ms left and one due in 30, it advances 30 and
        // pumps. An overdue timer still advances 1 ms, so the loop ends.
        if (user::nextTimerDue(due)) step = std::min(step, std::max<int32_t>(1, static_cast<int32_t>(due - now)));
        display_->advance(static_cast<uint32_t>(step));
        pump();
    }
}
