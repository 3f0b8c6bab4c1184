// Finding the host program of a DOS command line and turning its arguments into host words. A
// program on a drive is opened through the drive's confined walk and the folder it runs in is
// opened the same way, so that what runs and where it runs are the entries the walk found.
#include "platform/user/winexec_plan.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>

#include "platform/dos.h"
#include "platform/dos/drive_map.h"
#include "platform/kernel/charset.h"
#include "platform/kernel/command_line.h"
#include "platform/user/companion_programs.h"
#include "platform/user/dosbox_start.h"
#include "platform/win16/profile.h"

namespace user {
namespace {

using dos::HostEntry;
using kernel::UniqueFd;

constexpr const char* kProgramsSection = "Programs";

// What the search saw of the program as a DOS path when that gave nothing to run.
enum class DosEntry {
    Missing,      // no such entry in an existing directory
    Unreachable,  // its directory (or drive) does not exist, or it is no DOS name
    NotRunnable,  // a directory, a file without execute permission, a link out of the drive
    Batch,        // a .bat file
    DosProgram,   // a DOS program or batch file, for the DOS emulator
};

bool hostEntryExists(const std::string& hostPath) {
    struct stat st {};
    return ::lstat(hostPath.c_str(), &st) == 0;
}

bool sameEntry(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Opens a program file for running from its descriptor: for reading when allowed (a script must
// be read by its interpreter), else only as a path (a program that may be run but not read).
// Takes `fd`, which must be a regular file (and, when given, still the entry `expected`).
bool openProgramFile(int fd, const struct stat* expected, LaunchPlan& plan) {
    UniqueFd program(fd);
    struct stat st {};
    if (!program || ::fstat(program.get(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    if (expected && !sameEntry(st, *expected)) return false;
    char magic[2] = {};
    plan.script = ::pread(program.get(), magic, sizeof magic, 0) == 2 && magic[0] == '#' && magic[1] == '!';
    plan.program = std::move(program);
    return true;
}

// The program `entry` of a drive, opened; false when it is no file this process may run.
bool openDosProgram(const HostEntry& entry, LaunchPlan& plan) {
    if (entry.kind != HostEntry::Kind::File) return false;
    if (::faccessat(entry.directory.get(), entry.name.c_str(), X_OK, AT_EACCESS) != 0) return false;
    int fd = entry.open(O_RDONLY);
    if (fd < 0 && errno == EACCES) fd = entry.open(O_PATH);
    if (!openProgramFile(fd, &entry.st, plan)) return false;
    plan.executable = entry.path();
    return true;
}

// Step 1: the program as a DOS path.
bool dosExecutable(const std::string& program, LaunchPlan& plan, DosEntry& seen) {
    seen = DosEntry::Missing;
    const std::string ext = cmdline::dosExtension(program);
    HostEntry entry;
    const int error = dosHostEntry(program, entry);
    if (error == DOSERR_ACCESS_DENIED) {
        // Listed, but a link to a host file outside the drive: nothing of ours may run it.
        seen = DosEntry::NotRunnable;
        return false;
    }
    if (error) {
        seen = DosEntry::Unreachable;
    } else if (entry.kind != HostEntry::Kind::Missing) {
        if (isDosProgramEntry(entry, program)) {
            seen = DosEntry::DosProgram;
            return false;
        }
        if (ext == "bat") {
            seen = DosEntry::Batch;
            return false;
        }
        if (openDosProgram(entry, plan)) return true;
        seen = DosEntry::NotRunnable;
    }
    // A host program carries no DOS extension: prog.exe may stand for the executable prog.
    if (ext == "exe" || ext == "com" || ext == "pif") {
        HostEntry stem;
        if (dosHostEntry(std::string(cmdline::withoutExtension(program)), stem) == 0 && openDosProgram(stem, plan))
            return true;
    }
    return false;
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
    if (std::vector<std::string> companion = companionProgramCommand(program); !companion.empty()) return companion;
    for (const auto& [dosName, hostCommand] : defaultHostCommands()) {
        if (cmdline::sameFileName(dosName, program)) return cmdline::splitHostCommand(hostCommand);
    }
    return {};
}

// Opens `relative` below the folder `folder` one component at a time, never through a symbolic
// link and never up: -1 with errno set (ELOOP for a link, EACCES for "..").
int openBelow(int folder, const std::string& relative) {
    UniqueFd dir(::fcntl(folder, F_DUPFD_CLOEXEC, 0));
    size_t start = 0;
    for (;;) {
        const size_t slash = relative.find('/', start);
        const std::string part = relative.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (part == "..") {
            errno = EACCES;
            return -1;
        }
        if (slash == std::string::npos) {
            if (part.empty() || part == ".") {
                errno = EISDIR;
                return -1;
            }
            int fd = ::openat(dir.get(), part.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
            if (fd < 0 && errno == EACCES) fd = ::openat(dir.get(), part.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
            return fd;
        }
        if (!part.empty() && part != ".") {
            UniqueFd next(::openat(dir.get(), part.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
            if (!next) {
                struct stat st {};
                if (::fstatat(dir.get(), part.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode))
                    errno = ELOOP;
                return -1;
            }
            dir = std::move(next);
        }
        start = slash + 1;
    }
}

// The executable of a [Programs] command's program: a bare name on the PATH, an absolute path,
// or a path below the folder the program runs in (opened there, run from its descriptor).
bool hostExecutable(const std::string& name, LaunchPlan& plan, UINT& error) {
    if (name.find('/') == std::string::npos) {
        std::optional<std::string> found = cmdline::findOnHostPath(name);
        if (!found) {
            error = kExecFileNotFound;
            return false;
        }
        plan.executable = *found;
        return true;
    }
    if (name.front() == '/') {
        if (!hostEntryExists(name)) {
            error = kExecFileNotFound;
            return false;
        }
        if (!cmdline::isExecutableFile(name)) {
            error = kExecAccessDenied;
            return false;
        }
        plan.executable = name;
        return true;
    }
    const int fd = openBelow(plan.folder.get(), name);
    if (fd < 0) {
        error = errno == ENOENT || errno == ENOTDIR ? kExecFileNotFound : kExecAccessDenied;
        return false;
    }
    if (!openProgramFile(fd, nullptr, plan) || ::faccessat(plan.folder.get(), name.c_str(), X_OK, AT_EACCESS) != 0) {
        plan.program.reset();
        error = kExecAccessDenied;
        return false;
    }
    plan.executable = plan.workingFolder + "/" + name;
    return true;
}

// An argument naming a DOS entry becomes its host path; see planLaunch for the rule. False for a
// word that names an entry the DOS layer refuses.
bool translateArgument(const std::string& argument, LaunchPlan& plan) {
    if (argument.front() != '/') {
        HostEntry entry;
        const int error = dosHostEntry(argument, entry);
        if (error == DOSERR_ACCESS_DENIED) return false;  // a link that stands for nothing inside
        if (error == 0) {
            const bool writtenAsPath =
                (argument.size() >= 2 && argument[1] == ':') || argument.find('\\') != std::string::npos;
            struct stat st = entry.st;
            bool named = false;
            switch (entry.kind) {
            case HostEntry::Kind::Special: return false;
            case HostEntry::Kind::File:
            case HostEntry::Kind::Directory: named = true; break;
            case HostEntry::Kind::Missing:
                // A new name stands for its directory, which must stay the one found.
                named = writtenAsPath && argument.front() != '-' && ::fstat(entry.directory.get(), &st) == 0;
                break;
            }
            if (named) {
                plan.argv.push_back(entry.path());
                const std::string& checked =
                    entry.kind == HostEntry::Kind::Missing ? entry.directoryPath : entry.path();
                plan.named.push_back({checked, st.st_dev, st.st_ino});
                return true;
            }
        }
    }
    plan.argv.push_back(charset::oemToUtf8(argument));
    return true;
}

UINT failureFor(DosEntry seen, bool bare) {
    switch (seen) {
    case DosEntry::NotRunnable: return kExecAccessDenied;
    case DosEntry::Batch: return kExecInvalidExe;
    case DosEntry::Unreachable: return bare ? kExecFileNotFound : kExecPathNotFound;
    case DosEntry::DosProgram:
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
    HostEntry current;
    if (dosHostEntry(".", current) != 0 || current.kind != HostEntry::Kind::Directory) {
        error = kExecPathNotFound;
        return false;
    }
    plan.folder.reset(current.open(O_RDONLY | O_DIRECTORY));
    if (!plan.folder) {
        error = kExecPathNotFound;
        return false;
    }
    plan.workingFolder = current.path();

    DosEntry seen = DosEntry::Missing;
    if (dosExecutable(line.program, plan, seen)) {
        plan.argv.push_back(plan.executable);
    } else if (std::vector<std::string> command = programsEntry(line.program); !command.empty()) {
        if (!hostExecutable(command.front(), plan, error)) return false;
        plan.argv = std::move(command);
    } else if (seen == DosEntry::DosProgram) {
        return planDosBoxStart(line, plan, error);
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
    for (const std::string& argument : line.arguments) {
        if (!translateArgument(argument, plan)) {
            error = kExecAccessDenied;
            return false;
        }
    }
    return true;
}

bool argumentsStillNamed(const LaunchPlan& plan) {
    for (const NamedEntry& named : plan.named) {
        struct stat st {};
        if (::stat(named.path.c_str(), &st) != 0 || st.st_dev != named.device || st.st_ino != named.inode) return false;
    }
    return true;
}

}  // namespace user
