// The display of the run.
#include "platform/display/display.h"

#include "platform/gdi/surface.h"

namespace {

std::unique_ptr<Display>& installed() {
    static auto* display = new std::unique_ptr<Display>;  // lives for the whole run
    return *display;
}

}  // namespace

Display* currentDisplay() { return installed().get(); }

void installDisplay(std::unique_ptr<Display> display) {
    installed() = std::move(display);
    Display* d = installed().get();
    if (!d) return;
    Surface& s = screenSurface();
    if (s.width != d->width() || s.height != d->height()) s.resize(d->width(), d->height());
}
