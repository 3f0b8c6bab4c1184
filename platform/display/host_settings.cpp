// Reads the host-side WIN.INI settings. WIN.INI is not readable yet from this layer, so both
// settings keep their defaults until the profile functions are wired in here.
#include "platform/display/host_settings.h"

namespace host {

std::string systemFontFile() { return {}; }

int displayZoom() { return 0; }

}  // namespace host
