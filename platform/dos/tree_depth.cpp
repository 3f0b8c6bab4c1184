// The depth of directory trees in DOS path characters: through the listings of any volume, and
// straight from the host's directories for a host folder.
#include "platform/dos/tree_depth.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "platform/dos/names.h"
#include "platform/dos/path.h"

namespace dos {
namespace {

// The longest DOS name: eight characters, the dot and three.
constexpr size_t kLongestDosName = 12;

}  // namespace

size_t longestDosNameOf(const char* hostName) {
    const std::optional<std::string> own = exactDosName(hostName);
    return own ? own->size() : kLongestDosName;
}

int hostTreeDepth(int dirFd, const struct stat& st, size_t limit, size_t& length) {
    length = 0;
    // A directory's link count is 2 plus its subdirectories where the host keeps that count (a
    // host that does not says 1).
    if (st.st_nlink == 2) return 0;
    const int copy = ::openat(dirFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (copy < 0) return DOSERR_ACCESS_DENIED;
    DIR* dir = ::fdopendir(copy);
    if (!dir) {
        ::close(copy);
        return DOSERR_ACCESS_DENIED;
    }
    int result = 0;
    while (const dirent* entry = ::readdir(dir)) {
        const char* name = entry->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) continue;
        if (entry->d_type != DT_DIR && entry->d_type != DT_UNKNOWN) continue;
        // Never through a link: the walks of the tree operations do not follow them either.
        const int child = ::openat(dirFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (child < 0) {
            if (errno == ENOTDIR || errno == ELOOP || errno == ENOENT) continue;
            result = DOSERR_ACCESS_DENIED;
            break;
        }
        struct stat childStat {};
        size_t below = 0;
        const size_t own = 1 + longestDosNameOf(name);
        if (::fstat(child, &childStat) != 0) result = DOSERR_ACCESS_DENIED;
        else if (own <= limit) result = hostTreeDepth(child, childStat, limit - own, below);
        ::close(child);
        if (result != 0) break;
        length = std::max(length, own + below);
        if (length > limit) break;
    }
    ::closedir(dir);
    return result;
}

int Volume::treeDepth(const DosPath& dir, size_t limit, size_t& length) {
    length = 0;
    std::unique_ptr<DirectoryListing> listing;
    if (const int error = list(dir, listing)) return error;
    for (size_t i = 0; i < listing->count() && length <= limit; ++i) {
        if (!listing->mayBeDirectory(i)) continue;
        EntryInfo info;
        if (!listing->info(i, info) || !(info.attributes & FA_DIREC)) continue;
        const std::string name = fcbToName(listing->name(i));
        const size_t own = 1 + name.size();
        size_t below = 0;
        DosPath sub = dir;
        sub.push_back(name);
        if (own <= limit)
            if (const int error = treeDepth(sub, limit - own, below)) return error;
        length = std::max(length, own + below);
    }
    return 0;
}

}  // namespace dos

using namespace dos;

int dosLongestDirectoryPath(const char* directory, size_t& length) {
    // Longer than any path a DOS program could use: the count stops there.
    constexpr size_t kLimit = 256;
    length = 0;
    ResolvedPath dir;
    if (resolvePath(directory, PathRole::Directory, dir) != 0) return DOSERR_PATH_NOT_FOUND;
    size_t below = 0;
    if (const int error = dir.volume->treeDepth(dir.components, kLimit, below)) return error;
    length = std::strlen(directory) + below;
    return 0;
}
