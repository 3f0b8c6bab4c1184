// The display without a window: the screen surface only, input from a queue that tests and the
// automation runner fill, a virtual clock, and records of what would have reached the host
// (cursor, beeps, clipboard, minimised state, presentations).
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/display/display.h"

class HeadlessDisplay : public Display {
public:
    HeadlessDisplay(int width, int height);

    // --- Display
    int width() const override { return width_; }
    int height() const override { return height_; }
    // Takes the queue's next event; when the queue is empty the feeder is asked once. When nothing
    // came and the feeder made no step (or has ended), the clock moves on by `timeoutMs`.
    bool nextEvent(InputEvent& event, uint32_t timeoutMs) override;
    bool inputEnded() const override;
    void present(Surface& surface) override;
    uint32_t now() const override { return clock_; }
    void setCursor(const CursorImage& cursor) override;
    void mousePosition(int& x, int& y) const override;
    void beep(unsigned type) override { beeps_.push_back(type); }
    std::string clipboardText() const override { return clipboard_; }
    void setClipboardText(const std::string& ansi) override { clipboard_ = ansi; }
    void setMinimized(bool minimized) override { minimized_ = minimized; }
    void setTitle(const std::string& ansi) override { title_ = ansi; }

    // --- Input and time
    void push(const InputEvent& event) { queue_.push_back(event); }
    // Called when the queue is empty; may push events (or advance the clock) and returns false
    // when nothing more will come. It is not called again after it returned false.
    void setFeeder(std::function<bool()> feeder);
    size_t pending() const { return queue_.size(); }
    void advance(uint32_t ms) { clock_ += ms; }
    // The host window took a new size: the display has it at once and a Resize event is queued.
    void hostResize(int width, int height);

    // --- Records
    // Writes the screen surface as a PNG.
    bool snapshot(const std::string& path) const;
    // The id of the cursor shown last (0 = none or hidden).
    int cursorId() const { return cursorId_; }
    const std::vector<unsigned>& beeps() const { return beeps_; }
    bool minimized() const { return minimized_; }
    // The title a host window would show.
    const std::string& title() const { return title_; }
    int presentCount() const { return presents_; }

private:
    int width_;
    int height_;
    uint32_t clock_ = 0;
    std::deque<InputEvent> queue_;
    std::function<bool()> feeder_;
    bool feederEnded_ = false;
    int mouseX_ = 0;
    int mouseY_ = 0;
    int cursorId_ = 0;
    std::vector<unsigned> beeps_;
    std::string clipboard_;
    bool minimized_ = false;
    std::string title_;
    int presents_ = 0;
};
