// The host entry's door (platform/host.h): host commands for DOS program names.
#include "platform/host.h"

#include "platform/user/winexec_plan.h"

namespace host {

void setDefaultHostCommand(const std::string& dosName, const std::string& hostCommand) {
    user::setDefaultHostCommand(dosName, hostCommand);
}

}  // namespace host
