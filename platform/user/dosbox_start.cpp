// The DOSBox start of a DOS program. DOSBox reads its configuration from standard input, a
// memory file written here; its [autoexec] section is a batch file of DOSBox's own command
// interpreter, so every "%" of a text is doubled (the interpreter reads "%%" as "%") and no text
// may hold a control character (a line end would start another command). Nothing of the command
// line or of a host path reaches DOSBox as an argument, where it could be read as an option, and
// the configuration given keeps DOSBox from reading a dosbox.conf of the folder it starts in.
#include "platform/user/dosbox_start.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "platform/dos.h"
#include "platform/dos/drive_map.h"
#include "platform/dos/path.h"
#include "platform/user/dos_program.h"

namespace user {
namespace {

using dos::HostEntry;
using dos::ResolvedPath;

constexpr char kEmulator[] = "dosbox";
// DOSBox's own drive, holding its command interpreter and tools: a drive of ours cannot be it.
constexpr char kEmulatorDrive = 'Z';

bool hasControlCharacter(const std::string& text) {
    for (unsigned char c : text)
        if (c < 0x20 || c == 0x7F) return true;
    return false;
}

// A text as the batch reader of the [autoexec] section gives it back.
std::string batchText(const std::string& text) {
    std::string out;
    for (char c : text) {
        out += c;
        if (c == '%') out += '%';
    }
    return out;
}

// How DOSBox mounts each drive of the map: a command line for every drive it can show at its own
// letter. This is the one place that knows the backends of the drives: a host folder is mounted
// as a folder (MOUNT); a drive on a disk image is to be attached from its image file (IMGMOUNT)
// here when the drive map holds such drives.
std::vector<std::pair<char, std::string>> emulatorMounts() {
    std::vector<std::pair<char, std::string>> mounts;
    const uint32_t mapped = dosMappedDrives();
    for (int index = 0; index < 26; ++index) {
        const char letter = static_cast<char>('A' + index);
        if (!(mapped & (1u << index)) || letter == kEmulatorDrive) continue;
        const std::optional<std::string> root = dosHostPath(std::string(1, letter) + ":\\");
        // DOSBox's MOUNT takes a quoted host path; a quote inside cannot be written there.
        if (!root || root->find('"') != std::string::npos || hasControlCharacter(*root)) continue;
        mounts.emplace_back(letter, "MOUNT " + std::string(1, letter) + " \"" + batchText(*root) + "\"");
    }
    return mounts;
}

bool mounted(const std::vector<std::pair<char, std::string>>& mounts, int driveIndex) {
    for (const auto& mount : mounts)
        if (mount.first == 'A' + driveIndex) return true;
    return false;
}

// Whether every component of `path` is the entry's host name itself (upper-cased, ASCII only), so
// that DOSBox, which makes aliases of its own for other host names, finds it by the same path.
bool plainPath(const ResolvedPath& path) {
    dos::DosPath prefix;
    for (const std::string& component : path.components) {
        prefix.push_back(component);
        std::string hostName;
        if (path.volume->entryHostName(prefix, hostName) != 0 || hostName.size() != component.size()) return false;
        for (size_t i = 0; i < hostName.size(); ++i) {
            const unsigned char c = static_cast<unsigned char>(hostName[i]);
            if (c >= 0x80 || std::toupper(c) != static_cast<unsigned char>(component[i])) return false;
        }
    }
    return true;
}

// The absolute DOS path of an existing entry DOSBox reaches by the same path, or nothing.
std::optional<std::string> emulatorPath(const std::string& dosPath, dos::PathRole role,
                                        const std::vector<std::pair<char, std::string>>& mounts, int& drive) {
    ResolvedPath resolved;
    if (dos::resolvePath(dosPath.c_str(), role, resolved) != 0 || !mounted(mounts, resolved.drive) ||
        !plainPath(resolved))
        return std::nullopt;
    drive = resolved.drive;
    return std::string(1, static_cast<char>('A' + resolved.drive)) + ":" + dos::pathText(resolved.components);
}

// An argument as the DOS program gets it: the word as it stands. A word naming an entry is
// checked as WinExec checks it for a host program, and besides must be reachable in DOSBox by
// the same name. False for a word that may not be handed over.
bool emulatorArgument(const std::string& word, LaunchPlan& plan) {
    if (hasControlCharacter(word)) return false;
    if (word.front() == '/') return true;  // a DOS switch
    HostEntry entry;
    const int error = dosHostEntry(word, entry);
    if (error == DOSERR_ACCESS_DENIED) return false;
    if (error != 0 || entry.kind == HostEntry::Kind::Missing) return true;
    if (entry.kind == HostEntry::Kind::Special) return false;
    ResolvedPath resolved;
    if (dos::resolvePath(word.c_str(), dos::PathRole::Entry, resolved) != 0 || !plainPath(resolved)) return false;
    plan.named.push_back({entry.path(), entry.st.st_dev, entry.st.st_ino});
    return true;
}

// The configuration: the mounts, their lock, the current drive and directory, then on a clear
// screen the program, shown as if typed at the prompt, and the end.
std::string configuration(const std::vector<std::pair<char, std::string>>& mounts, char drive,
                          const std::string& directory, const std::string& command) {
    std::string text = "[autoexec]\n@ECHO OFF\n";
    for (const auto& mount : mounts) text += mount.second + "\n";
    text += "CONFIG -securemode\n";
    text += std::string(1, drive) + ":\n";
    text += "CD " + directory + "\n";
    text += "CLS\nECHO ON\n";
    text += batchText(command) + "\n";
    text += "EXIT\n";
    return text;
}

// A memory file holding `text`, read from its start.
kernel::UniqueFd memoryFile(const std::string& text) {
    kernel::UniqueFd fd(::memfd_create("zan-dosbox.conf", MFD_CLOEXEC));
    if (!fd) return fd;
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd.get(), text.data() + done, text.size() - done);
        if (n <= 0) return kernel::UniqueFd();
        done += static_cast<size_t>(n);
    }
    if (::lseek(fd.get(), 0, SEEK_SET) != 0) return kernel::UniqueFd();
    return fd;
}

}  // namespace

bool isDosProgramEntry(const HostEntry& entry, std::string_view dosName) {
    if (entry.kind != HostEntry::Kind::File) return false;
    const kernel::UniqueFd fd(entry.open(O_RDONLY));
    return fd && dosProgramKind(cmdline::dosFileName(dosName), fd.get()) != DosProgramKind::None;
}

bool planDosBoxStart(const cmdline::DosCommandLine& line, LaunchPlan& plan, UINT& error) {
    const std::vector<std::pair<char, std::string>> mounts = emulatorMounts();
    int programDrive = 0, currentDrive = 0;
    const std::optional<std::string> program = emulatorPath(line.program, dos::PathRole::Entry, mounts, programDrive);
    const std::optional<std::string> current = emulatorPath(".", dos::PathRole::Directory, mounts, currentDrive);
    if (!program || !current || hasControlCharacter(line.program)) {
        error = kExecPathNotFound;
        return false;
    }
    std::string command = cmdline::dosExtension(line.program) == "bat" ? "CALL " + *program : *program;
    for (const std::string& word : line.arguments) {
        if (!emulatorArgument(word, plan)) {
            error = kExecAccessDenied;
            return false;
        }
        command += " " + word;
    }
    const std::optional<std::string> emulator = cmdline::findOnHostPath(kEmulator);
    if (!emulator) {
        error = kExecFileNotFound;
        return false;
    }
    plan.input = memoryFile(configuration(mounts, static_cast<char>('A' + currentDrive), current->substr(2), command));
    if (!plan.input) {
        error = kExecInsufficientMemory;
        return false;
    }
    plan.executable = *emulator;
    plan.argv = {kEmulator, "-conf", "/dev/stdin"};
    return true;
}

}  // namespace user
