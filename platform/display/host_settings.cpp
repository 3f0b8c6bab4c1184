// Reads the host window's WIN.INI setting.
#include "platform/display/host_settings.h"

#include "platform/win16/profile.h"

namespace host {

int displayZoom() {
    const int zoom = int(GetProfileInt("Display", "Zoom", 0));
    return zoom >= 1 && zoom <= 8 ? zoom : 0;
}

}  // namespace host
