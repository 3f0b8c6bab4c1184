// Finding the host program of a DOS command line and turning its arguments into host words.
#include "platform/user/winexec_plan.h"

#include <sys/stat.h>

#include <cstring>
#include <optional>

#include "platform/dos.h"
#include "platform/dos/drive_map.h"
#include "platform/kernel/charset.h"
#include "platform/kernel/command_line.h"
#include "platform/win16/profile.h"

namespace user {
namespace {

constexpr const char* kProgramsSection = "Programs";

// What the search saw of the program as a DOS path when that gave nothing to run.
enum class DosEntry {
    Missing,      // no such entry in an existing directory
    Unreachable,  // its directory (or drive) does not exist, or it is no DOS name
    NotRunnable,  // a directory, a file without execute permission, a link out of the drive
    Batch,        // a .bat file
};

bool hostEntryExists(const std::string& hostPath) {
    struct stat st {};
    return ::lstat(hostPath.c_str(), &st) == 0;
}

bool isHostFolder(const std::string& hostPath) {
    struct stat st {};
    return ::stat(hostPath.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Step 1: the program as a DOS path.
std::optional<std::string> dosExecutable(const std::string& program, DosEntry& seen) {
    seen = DosEntry::Missing;
    const std::string ext = cmdline::dosExtension(program);
    std::optional<std::string> host = dosHostPath(program);
    uint8_t attributes = 0;
    if (!host && dosGetAttributes(program.c_str(), attributes) == 0) {
        // Listed, but a link to a host file outside the drive: nothing of ours may run it.
        seen = DosEntry::NotRunnable;
        return std::nullopt;
    }
    if (!host) {
        seen = DosEntry::Unreachable;
    } else if (hostEntryExists(*host)) {
        if (ext == "bat") {
            seen = DosEntry::Batch;
            return std::nullopt;
        }
        if (cmdline::isExecutableFile(*host)) return host;
        seen = DosEntry::NotRunnable;
    }
    // A host program carries no DOS extension: prog.exe may stand for the executable prog.
    if (ext == "exe" || ext == "com" || ext == "pif") {
        std::optional<std::string> stem = dosHostPath(std::string(cmdline::withoutExtension(program)));
        if (stem && cmdline::isExecutableFile(*stem)) return stem;
    }
    return std::nullopt;
}

std::vector<std::pair<std::string, std::string>>& defaultHostCommands() {
    static std::vector<std::pair<std::string, std::string>> defaults;
    return defaults;
}

// Step 2: the host command WIN.INI [Programs] gives for the program's file name, else a default.
std::vector<std::string> programsEntry(const std::string& program) {
    if (cmdline::dosFileName(program).empty()) return {};
    std::vector<char> keys(4096, '\0');
    GetProfileString(kProgramsSection, nullptr, "", keys.data(), static_cast<int>(keys.size()));
    std::vector<char> value(1024, '\0');
    for (const char* key = keys.data(); *key; key += std::strlen(key) + 1) {
        if (!cmdline::sameFileName(key, program)) continue;
        GetProfileString(kProgramsSection, key, "", value.data(), static_cast<int>(value.size()));
        std::vector<std::string> words = cmdline::splitHostCommand(value.data());
        if (!words.empty()) return words;
    }
    for (const auto& [dosName, hostCommand] : defaultHostCommands()) {
        if (cmdline::sameFileName(dosName, program)) return cmdline::splitHostCommand(hostCommand);
    }
    return {};
}

// The executable of a [Programs] command's program: a bare name on the PATH, an absolute path,
// or a path relative to the folder the program runs in.
bool hostExecutable(const std::string& name, const std::string& workingFolder, std::string& executable, UINT& error) {
    if (name.find('/') == std::string::npos) {
        std::optional<std::string> found = cmdline::findOnHostPath(name);
        if (!found) {
            error = kExecFileNotFound;
            return false;
        }
        executable = *found;
        return true;
    }
    std::string path = name.front() == '/' ? name : workingFolder + "/" + name;
    if (!hostEntryExists(path)) {
        error = kExecFileNotFound;
        return false;
    }
    if (!cmdline::isExecutableFile(path)) {
        error = kExecAccessDenied;
        return false;
    }
    executable = path;
    return true;
}

// An argument naming a DOS entry becomes its host path; see planLaunch for the rule.
std::string translateArgument(const std::string& argument) {
    if (argument.front() != '/') {
        if (std::optional<std::string> host = dosHostPath(argument)) {
            const bool writtenAsPath =
                (argument.size() >= 2 && argument[1] == ':') || argument.find('\\') != std::string::npos;
            if (hostEntryExists(*host) || (writtenAsPath && argument.front() != '-')) return *host;
        }
    }
    return charset::oemToUtf8(argument);
}

UINT failureFor(DosEntry seen, bool bare) {
    switch (seen) {
    case DosEntry::NotRunnable: return kExecAccessDenied;
    case DosEntry::Batch: return kExecInvalidExe;
    case DosEntry::Unreachable: return bare ? kExecFileNotFound : kExecPathNotFound;
    case DosEntry::Missing: break;
    }
    return kExecFileNotFound;
}

}  // namespace

void setDefaultHostCommand(const std::string& dosName, const std::string& hostCommand) {
    auto& defaults = defaultHostCommands();
    for (auto& entry : defaults) {
        if (cmdline::sameFileName(entry.first, dosName)) {
            entry.second = hostCommand;
            return;
        }
    }
    defaults.emplace_back(dosName, hostCommand);
}

bool planLaunch(std::string_view oemCommandLine, LaunchPlan& plan, UINT& error) {
    plan = LaunchPlan{};
    cmdline::DosCommandLine line = cmdline::parseDosCommandLine(oemCommandLine);
    if (line.program.empty()) {
        error = kExecFileNotFound;
        return false;
    }
    std::optional<std::string> folder = dosHostPath(".");
    if (!folder || !isHostFolder(*folder)) {
        error = kExecPathNotFound;
        return false;
    }
    plan.workingFolder = *folder;

    DosEntry seen = DosEntry::Missing;
    if (std::optional<std::string> found = dosExecutable(line.program, seen)) {
        plan.executable = *found;
        plan.argv.push_back(*found);
    } else if (std::vector<std::string> command = programsEntry(line.program); !command.empty()) {
        if (!hostExecutable(command.front(), plan.workingFolder, plan.executable, error)) return false;
        plan.argv = std::move(command);
    } else {
        const bool bare = cmdline::isBareName(line.program);
        std::string name = cmdline::hostProgramName(line.program);
        std::optional<std::string> onPath;
        if (seen == DosEntry::Missing || seen == DosEntry::Unreachable)
            if (bare && !name.empty()) onPath = cmdline::findOnHostPath(name);
        if (!onPath) {
            error = failureFor(seen, bare);
            return false;
        }
        plan.executable = *onPath;
        plan.argv.push_back(name);
    }
    for (const std::string& argument : line.arguments) plan.argv.push_back(translateArgument(argument));
    return true;
}

}  // namespace user
