// Whether two DOS paths name one host file.
#include <sys/stat.h>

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
