// The DOS current drive and directory of the start: the host's working folder when the drive map
// shows it, else the root of C:.
#include <cstring>
#include <filesystem>
#include <optional>
#include <system_error>

#include "app/host.h"
#include "platform/dos.h"
#include "platform/host.h"

namespace {

namespace fs = std::filesystem;

constexpr int kDriveC = 2;

fs::path canonical(const std::string& path) {
    std::error_code ec;
    fs::path p = fs::weakly_canonical(path, ec);
    return ec ? fs::path(path) : p;
}

// The DOS name in `dosDirectory` (ending with "\") of the subdirectory whose host folder is
// `hostFolder`; long host names have aliases, so the listing is asked.
std::optional<std::string> dosNameOf(const std::string& dosDirectory, const fs::path& hostFolder) {
    DosFindData found{};
    std::optional<std::string> name;
    const std::string pattern = dosDirectory + "*.*";
    for (int error = dosFindFirst(pattern.c_str(), FA_DIREC | FA_HIDDEN | FA_SYSTEM, found); error == 0;
         error = dosFindNext(found)) {
        if (name || !(found.attribute & FA_DIREC) || found.name[0] == '.') continue;
        const std::optional<std::string> entry = host::hostPathOf(dosDirectory + found.name);
        if (entry && canonical(*entry) == hostFolder) name = found.name;
    }
    return name;
}

// The DOS path (drive, colon, path from the root) of a host folder below a drive's root.
std::optional<std::string> dosPathOf(char letter, const fs::path& root, const fs::path& folder) {
    std::string dos = std::string(1, letter) + ":\\";
    fs::path host = root;
    for (const fs::path& part : folder.lexically_relative(root)) {
        if (part == ".") continue;
        host /= part;
        const std::optional<std::string> name = dosNameOf(dos, host);
        if (!name) return std::nullopt;
        dos += *name + "\\";
    }
    return dos;
}

bool inside(const fs::path& folder, const fs::path& root) {
    const fs::path relative = folder.lexically_relative(root);
    return !relative.empty() && *relative.begin() != "..";
}

}  // namespace

bool selectHostFolder(const std::string& hostFolder) {
    const fs::path folder = canonical(hostFolder);
    // The drive whose root lies deepest above the folder.
    int best = -1;
    fs::path bestRoot;
    const uint32_t drives = dosMappedDrives();
    for (int index = 0; index < 26; ++index) {
        if (!(drives & (1u << index))) continue;
        const std::optional<std::string> root =
            host::hostPathOf(std::string(1, static_cast<char>('a' + index)) + ":\\");
        if (!root) continue;
        const fs::path rootPath = canonical(*root);
        if (inside(folder, rootPath) && (best < 0 || rootPath.native().size() > bestRoot.native().size())) {
            best = index;
            bestRoot = rootPath;
        }
    }
    if (best >= 0) {
        const char letter = static_cast<char>('a' + best);
        if (std::optional<std::string> dos = dosPathOf(letter, bestRoot, folder)) {
            if (dos->size() > 3) dos->pop_back();  // "c:\dos", not "c:\dos\"
            if (dosChangeDirectory(dos->c_str()) == 0) {
                dosSelectDisk(best);
                return true;
            }
        }
    }
    dosSelectDisk(kDriveC);
    dosChangeDirectory("c:\\");
    return false;
}
