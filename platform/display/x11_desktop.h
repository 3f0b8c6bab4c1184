// The host desktop of an X server, read and changed through Xlib on a connection of its own.
#pragma once

#include <memory>
#include <string>

#include "platform/display/host_desktop.h"

// Opens the desktop of the X server `displayName` (null: $DISPLAY). The window `ownWindow` (our
// host window; 0 for none) and every window of this process are left out. Null, with the reason
// in `error`, when the server cannot be reached.
std::unique_ptr<HostDesktop> openX11Desktop(const char* displayName, unsigned long ownWindow, std::string& error);
