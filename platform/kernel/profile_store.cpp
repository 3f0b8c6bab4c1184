// The profile cache: one parsed copy per host path, checked against the file's stamp on every use.
#include "platform/kernel/profile_store.h"

#include <unordered_map>

#include "platform/kernel/profile_disk.h"
#include "platform/kernel/profile_testing.h"

namespace profile {
namespace {

struct CachedFile {
    FileStamp stamp;
    IniFile file;
};

std::unordered_map<std::string, CachedFile> cache;

}  // namespace

const IniFile* cachedFile(const std::string& hostPath) {
    const std::optional<FileStamp> stamp = stampOf(hostPath);
    if (!stamp) {
        cache.erase(hostPath);
        return nullptr;
    }
    const auto found = cache.find(hostPath);
    if (found != cache.end() && found->second.stamp == *stamp) return &found->second.file;

    CachedFile fresh;
    if (stamp->exists) {
        FileRead read = readWholeFile(hostPath);
        if (read.status == ReadStatus::Failed) {
            cache.erase(hostPath);
            return nullptr;
        }
        fresh.stamp = read.stamp;
        fresh.file = IniFile::parse(std::move(read.bytes));
    }
    CachedFile& entry = cache[hostPath];
    entry = std::move(fresh);
    return &entry.file;
}

bool updateFile(const std::string& hostPath, FolderPolicy folders, const std::function<void(IniFile&)>& edit) {
    const std::optional<std::string> target = resolveLinks(hostPath);
    if (!target) return false;
    if (folders == FolderPolicy::Create && !makeFolders(folderOf(*target))) return false;

    const IniFile* current = cachedFile(hostPath);
    if (!current) return false;
    const bool existed = cache[hostPath].stamp.exists;
    const std::string before = current->serialize();
    IniFile next = *current;
    edit(next);
    const std::string after = next.serialize();
    if (after == before && (existed || after.empty())) return true;

    if (!replaceFile(*target, after)) {
        cache.erase(hostPath);
        return false;
    }
    const std::optional<FileStamp> stamp = stampOf(hostPath);
    if (!stamp) {
        cache.erase(hostPath);
        return true;
    }
    cache[hostPath] = CachedFile{*stamp, std::move(next)};
    return true;
}

namespace testing {
void clearCache() { cache.clear(); }
}  // namespace testing

}  // namespace profile
