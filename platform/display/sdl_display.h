// The display in a real host window through SDL2. SDL itself stays inside sdl_display.cpp.
#pragma once

#include <memory>
#include <string>

#include "platform/display/display.h"
#include "platform/host.h"  // SdlDisplayOptions

class SdlDisplay : public Display {
public:
    // Opens the host window; null (with `error` set) when SDL has no video device.
    static std::unique_ptr<SdlDisplay> open(const SdlDisplayOptions& options, std::string& error);
    ~SdlDisplay() override;

    int width() const override;
    int height() const override;
    bool nextEvent(InputEvent& event, uint32_t timeoutMs) override;
    void present(Surface& surface) override;
    uint32_t now() const override;
    void setCursor(const CursorImage& cursor) override;
    void mousePosition(int& x, int& y) const override;
    void beep(unsigned type) override;
    std::string clipboardText() const override;
    void setClipboardText(const std::string& ansi) override;
    void setMinimized(bool minimized) override;
    void setTitle(const std::string& ansi) override;
    void raise() override;
    // The X server's desktop when SDL runs on X11; null on other video drivers.
    std::unique_ptr<HostDesktop> openHostDesktop() override;

    int zoom() const;

    struct State;

private:
    explicit SdlDisplay(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
};
