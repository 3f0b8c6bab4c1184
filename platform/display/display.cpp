// The display of the run.
#include "platform/display/display.h"

#include "platform/display/host_desktop.h"
#include "platform/gdi/surface.h"

namespace {

// Owns the run's single display: installing one destroys its predecessor, counts the change, then
// fits the screen surface to the new size.
std::unique_ptr<Display>& installed() {
    // Never deleted, so a display still installed at exit is not destroyed during static
    // destruction.
    static auto* display = new std::unique_ptr<Display>;  // lives for the whole run
    return *display;
}

uint32_t generation = 0;

}  // namespace

Display* currentDisplay() { return installed().get(); }

uint32_t displayGeneration() { return generation; }

void installDisplay(std::unique_ptr<Display> display) {
    installed() = std::move(display);
    ++generation;
    Display* d = installed().get();
    if (!d) return;
    Surface& s = screenSurface();
    if (s.width != d->width() || s.height != d->height()) s.resize(d->width(), d->height());
}
