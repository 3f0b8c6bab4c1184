// The headless display: queued input, a virtual clock, recorded output.
#include "platform/display/headless_display.h"

#include "platform/display/png_writer.h"
#include "platform/gdi/surface.h"

// Stands in for a host window with an event queue and a counted clock. nextEvent drains the queue
// and turns to the feeder only when it is empty; output calls merely leave records to read back.
HeadlessDisplay::HeadlessDisplay(int width, int height)
    : width_(width > 0 ? width : 1), height_(height > 0 ? height : 1) {}

bool HeadlessDisplay::nextEvent(InputEvent& event, uint32_t timeoutMs) {
    bool stepped = false;
    if (queue_.empty() && feeder_ && !feederEnded_) {
        // The feeder may run code that pushes, so it is called through a copy that outlives it.
        auto feeder = feeder_;
        if (feeder()) {
            stepped = true;
        } else {
            feederEnded_ = true;
        }
    }
    if (queue_.empty()) {
        // A feeder step that queued nothing still returns false but leaves the clock alone;
        // without a step, a timeout of 50 moves now() on by 50.
        if (!stepped && timeoutMs != kWaitForever) clock_ += timeoutMs;
        return false;
    }
    event = queue_.front();
    queue_.pop_front();
    // The pointer moves when an event is taken, not when it is pushed, so mousePosition matches
    // the event being handled.
    switch (event.type) {
    case InputEvent::Type::MouseMove:
    case InputEvent::Type::ButtonDown:
    case InputEvent::Type::ButtonUp:
    case InputEvent::Type::Wheel:
        mouseX_ = event.x;
        mouseY_ = event.y;
        break;
    default: break;
    }
    return true;
}

// An empty queue alone is not the end: a feeder that has not yet returned false may still push.
bool HeadlessDisplay::inputEnded() const { return queue_.empty() && (!feeder_ || feederEnded_); }

void HeadlessDisplay::setFeeder(std::function<bool()> feeder) {
    feeder_ = std::move(feeder);
    // Lets a new feeder run after an earlier one has ended.
    feederEnded_ = false;
}

void HeadlessDisplay::present(Surface& surface) {
    if (!surface.changed) return;
    surface.changed = false;
    ++presents_;
}

void HeadlessDisplay::setCursor(const CursorImage& cursor) { cursorId_ = cursor.id; }

void HeadlessDisplay::mousePosition(int& x, int& y) const {
    x = mouseX_;
    y = mouseY_;
}

void HeadlessDisplay::hostResize(int width, int height) {
    if (width <= 0 || height <= 0) return;
    width_ = width;
    height_ = height;
    InputEvent e;
    e.type = InputEvent::Type::Resize;
    e.width = width;
    e.height = height;
    queue_.push_back(e);
}

bool HeadlessDisplay::snapshot(const std::string& path) const { return writePng(screenSurface(), path); }
