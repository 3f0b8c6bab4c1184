// Whether two DOS paths name one host file.
#include <limits.h>
#include <sys/stat.h>

#include <cstdlib>
#include <string>

#include "platform/dos.h"
#include "platform/dos/drive_map.h"
#include "platform/dos/path.h"

namespace {

// The identity of the host file a DOS path names, links followed (the volume keeps them inside).
bool identityOf(const char* path, struct stat& st) {
    const std::optional<std::string> host = dosHostPath(path);
    return host && ::stat(host->c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

// A file without a host file (on a disk image) has one DOS path: the same resolved path is the
// same file. 2 when `path` names no such file.
int sameImageFile(const char* path, const char* other, bool& same) {
    dos::ResolvedPath first;
    dos::HostEntry root;
    uint8_t attributes = 0;
    if (dos::resolvePath(path, dos::PathRole::Entry, first) != 0 || first.components.empty() ||
        first.volume->hostEntry({}, root) == 0 ||  // a host folder: its files have host identities
        first.volume->getAttributes(first.components, attributes) != 0 || (attributes & FA_DIREC))
        return DOSERR_FILE_NOT_FOUND;
    dos::ResolvedPath second;
    same = dos::resolvePath(other, dos::PathRole::Entry, second) == 0 && second.drive == first.drive &&
           second.components == first.components;
    return 0;
}

}  // namespace

int dosSameFile(const char* path, const char* other, bool& same) {
    same = false;
    struct stat first {};
    if (!identityOf(path, first)) return sameImageFile(path, other, same);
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
