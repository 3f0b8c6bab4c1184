// LoadLibrary and FreeLibrary: libraries are shared objects in the program's folder that hand
// their resource table to the module registry.
//
// Supported: plain file names found without regard to case, use counts, the optional entry
// (LibMain) and exit (WEP). Not supported: names with a drive or directory (the program only
// loads its own library, and a name from outside must not choose what gets loaded), imports of
// functions from a library (GetProcAddress).
#include <dirent.h>
#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <optional>

#include "platform/kernel/module_paths.h"
#include "platform/kernel/module_registry.h"

namespace module {
namespace {

// Error codes of LoadLibrary, as Windows numbers them.
constexpr WORD kFileNotFound = 2;
constexpr WORD kPathNotFound = 3;
constexpr WORD kInvalidFormat = 11;
constexpr WORD kEntryFailed = 20;

std::string searchFolderOverride;

}  // namespace

std::string programFolder() {
    char path[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0) return ".";
    std::string exe(path, static_cast<size_t>(n));
    size_t slash = exe.rfind('/');
    return slash == 0 ? "/" : exe.substr(0, slash);
}

// The regular file of that name in the folder, matched exactly or else without regard to case.
std::optional<std::string> findInFolder(const std::string& folder, const std::string& fileName) {
    auto isFile = [](const std::string& path) {
        struct stat st {};
        return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
    };
    if (isFile(folder + "/" + fileName)) return fileName;
    DIR* dir = opendir(folder.c_str());
    if (dir == nullptr) return std::nullopt;
    std::optional<std::string> found;
    while (dirent* e = readdir(dir)) {
        if (equalNoCase(e->d_name, fileName) && isFile(folder + "/" + e->d_name)) {
            found = e->d_name;
            break;
        }
    }
    closedir(dir);
    return found;
}

std::string moduleSearchFolder() { return searchFolderOverride.empty() ? programFolder() : searchFolderOverride; }

void setModuleSearchFolder(const std::string& hostFolder) { searchFolderOverride = hostFolder; }

}  // namespace module

// Finds the file in the library folder, opens it and registers its resource table.
HINSTANCE LoadLibrary(LPCSTR name) {
    using namespace module;
    if (name == nullptr || name[0] == '\0') return kFileNotFound;
    std::string fileName = name;
    if (fileName.find_first_of("\\/:") != std::string::npos) return kPathNotFound;
    if (fileName.find('.') == std::string::npos) fileName += ".DLL";

    if (Module* loaded = findLibraryByFile(fileName)) {
        ++loaded->useCount;
        return loaded->instance;
    }

    std::string folder = moduleSearchFolder();
    std::optional<std::string> found = findInFolder(folder, fileName);
    if (!found) return kFileNotFound;

    void* library = dlopen((folder + "/" + *found).c_str(), RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) return kInvalidFormat;
    auto resources = reinterpret_cast<ZanModuleResourcesProc>(dlsym(library, ZAN_MODULE_RESOURCES_EXPORT));
    size_t count = 0;
    const ResourceEntry* table = resources ? resources(&count) : nullptr;
    HINSTANCE instance = table ? add(*found, table, count) : HINSTANCE();
    if (!instance) {
        dlclose(library);
        return kInvalidFormat;
    }

    Module* m = find(instance);
    m->library = library;
    m->fileName = *found;
    m->useCount = 1;
    m->wep = reinterpret_cast<ZanWepProc>(dlsym(library, ZAN_WEP_EXPORT));
    auto entry = reinterpret_cast<ZanLibMainProc>(dlsym(library, ZAN_LIBMAIN_EXPORT));
    if (entry != nullptr && entry(instance.value) == 0) {
        remove(instance);
        dlclose(library);
        return kEntryFailed;
    }
    return instance;
}

// At the last use calls WEP, removes the resources (their data lives in the shared object) and
// only then unloads the shared object.
void FreeLibrary(HINSTANCE instance) {
    using namespace module;
    Module* m = find(instance);
    if (m == nullptr || m->library == nullptr || --m->useCount > 0) return;
    void* library = m->library;
    if (m->wep != nullptr) m->wep(WEP_FREE_DLL);
    remove(instance);
    dlclose(library);
}
