// Whether two DOS paths name one host file.
#include <limits.h>
#include <sys/stat.h>

#include <cstdlib>
#include <string>

#include "platform/dos.h"
#include "platform/dos/drive_map.h"

namespace {

// The identity of the host file a DOS path names, links followed (the volume keeps them inside).
bool identityOf(const char* path, struct stat& st) {
    const std::optional<std::string> host = dosHostPath(path);
    return host && ::stat(host->c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

}  // namespace

int dosSameFile(const char* path, const char* other, bool& same) {
    same = false;
    struct stat first {};
    if (!identityOf(path, first)) return DOSERR_FILE_NOT_FOUND;
    struct stat second {};
    if (identityOf(other, second)) same = first.st_dev == second.st_dev && first.st_ino == second.st_ino;
    return 0;
}

namespace {

// The host folder a DOS path names, every link on the way resolved; empty when it is none.
std::string realFolder(const char* path) {
    const std::optional<std::string> host = dosHostPath(path);
    char resolved[PATH_MAX];
    struct stat st {};
    if (!host || !::realpath(host->c_str(), resolved) || ::stat(resolved, &st) != 0 || !S_ISDIR(st.st_mode)) return {};
    std::string text = resolved;
    if (text.back() != '/') text += '/';
    return text;
}

}  // namespace

int dosDirectoryWithin(const char* outer, const char* inner, bool& inside) {
    inside = false;
    const std::string outerFolder = realFolder(outer);
    const std::string innerFolder = realFolder(inner);
    if (outerFolder.empty() || innerFolder.empty()) return DOSERR_PATH_NOT_FOUND;
    inside = innerFolder.compare(0, outerFolder.size(), outerFolder) == 0;
    return 0;
}
