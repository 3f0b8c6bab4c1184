// The host entry's door (platform/host.h): the display of the run and the screenshot.
#include "platform/host.h"

#include <memory>

#include "platform/display/headless_display.h"
#include "platform/display/png_writer.h"
#include "platform/display/sdl_display.h"
#include "platform/gdi/surface.h"

namespace host {

// Switches the program between displays and serves requests on the current one. Both installers
// build a display and hand its ownership to installDisplay, and removal passes null. Screenshots
// read the screen surface rather than a display, so they work the same with either kind.
void installHeadlessDisplay(int width, int height) { installDisplay(std::make_unique<HeadlessDisplay>(width, height)); }

bool installSdlDisplay(const SdlDisplayOptions& options, std::string& error) {
    // Opened before anything is installed: on failure the display already in place stays.
    std::unique_ptr<SdlDisplay> display = SdlDisplay::open(options, error);
    if (!display) return false;
    installDisplay(std::move(display));
    return true;
}

void removeDisplay() { installDisplay(nullptr); }

bool writeScreenshot(const std::string& path) { return writePng(screenSurface(), path); }

void raiseHostWindow() {
    if (Display* d = currentDisplay()) d->raise();
}

}  // namespace host
