// Programs that come with the platform's programs and stand for DOS program names: "notiz.exe"
// is the host program notiz in the folder of the running program (that of /proc/self/exe, or the
// folder tests set for LoadLibrary with setModuleSearchFolder). Platform-internal.
#pragma once

#include <string>
#include <vector>

namespace user {

// The host command for the DOS program name `program` when it is a companion program that is
// there (an executable file in the program's folder); empty otherwise.
std::vector<std::string> companionProgramCommand(const std::string& program);

}  // namespace user
