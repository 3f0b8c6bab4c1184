// The host entry's door (platform/host.h): the place of WIN.INI.
#include "platform/host.h"

#include "platform/kernel/profile_paths.h"

namespace host {

void setWinIniPath(const std::string& hostPath) { profile::setWinIniPath(hostPath); }

}  // namespace host
