// Reads the host-side WIN.INI settings.
#include "platform/display/host_settings.h"

#include "platform/win16/profile.h"

namespace host {

std::string systemFontFile() {
    char path[512] = {};
    GetProfileString("Fonts", "System", "", path, int(sizeof path));
    return path;
}

int displayZoom() {
    const int zoom = int(GetProfileInt("Display", "Zoom", 0));
    return zoom >= 1 && zoom <= 8 ? zoom : 0;
}

}  // namespace host
