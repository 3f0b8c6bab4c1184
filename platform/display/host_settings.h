// The WIN.INI setting of the host window: the display zoom. Platform-internal; its read is in
// host_settings.cpp. (The system font's file is the GDI's to read: gdi::systemFontFile.)
#pragma once

namespace host {

// The zoom of the SDL display ([Display] Zoom=, 1 to 8); 0 when not set (chosen from the host).
int displayZoom();

}  // namespace host
