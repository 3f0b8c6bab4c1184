// The companion programs WinExec starts for their DOS names.
#include "platform/user/companion_programs.h"

#include "platform/kernel/command_line.h"
#include "platform/kernel/module_paths.h"

namespace user {

namespace {

// DOS name and host file name, in the program's folder.
struct Companion {
    const char* dosName;
    const char* hostName;
};
constexpr Companion kCompanions[] = {
    {"notiz.exe", "notiz"},  // the default viewer and editor
};

}  // namespace

std::vector<std::string> companionProgramCommand(const std::string& program) {
    for (const Companion& c : kCompanions) {
        if (!cmdline::sameFileName(program, c.dosName)) continue;
        std::string path = module::moduleSearchFolder() + "/" + c.hostName;
        if (cmdline::isExecutableFile(path)) return {path};
    }
    return {};
}

}  // namespace user
