// The screen surface of the run.
#include "platform/gdi/surface.h"

Surface& screenSurface() {
    static Surface* surface = new Surface;  // lives for the whole run, past static teardown
    return *surface;
}
