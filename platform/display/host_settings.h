// The WIN.INI settings of the host side of the platform: the system font file and the display
// zoom. Platform-internal; all reads of them are in host_settings.cpp.
#pragma once

#include <string>

namespace host {

// The TrueType file of the system font ([Fonts] System=, a host path); empty when not set.
std::string systemFontFile();
// The zoom of the SDL display ([Display] Zoom=, 1 to 8); 0 when not set (chosen from the host).
int displayZoom();

}  // namespace host
