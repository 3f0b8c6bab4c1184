// The module registry and the resource calls over it: RegisterModule, FindResource, LoadResource,
// LockResource, FreeResource, SizeofResource, GetModuleHandle.
//
// Instance, resource and loaded-resource handles come from their own round-robin counters, so a
// handle that went stale (a freed library, a freed resource) finds nothing for a long while
// instead of finding a newer object.
#include <cctype>
#include <cstdlib>
#include <map>
#include <unordered_map>

#include "platform/kernel/module_registry.h"

namespace module {
namespace {

// Hands out the values first..last in turn, skipping those still taken.
class RoundRobin {
public:
    RoundRobin(WORD first, WORD last) : first_(first), last_(last), cursor_(first) {}

    template <class Taken>
    WORD next(Taken taken) {
        for (unsigned tries = 0; tries <= static_cast<unsigned>(last_ - first_); ++tries) {
            WORD value = cursor_;
            cursor_ = cursor_ == last_ ? first_ : static_cast<WORD>(cursor_ + 1);
            if (!taken(value)) return value;
        }
        return 0;
    }

private:
    WORD first_;
    WORD last_;
    WORD cursor_;
};

struct ResourceRef {
    WORD instance;
    size_t index;
};

struct Loaded {
    WORD resource;
    const void* data;
    int useCount;
};

// Loaded-resource handles live in a range of their own, away from the low values where memory
// handles are handed out first, so a resource handle given to the memory calls is unlikely to
// name a memory block.
constexpr WORD kFirstLoadedHandle = 0xC000;

struct Registry {
    std::map<WORD, Module> modules;
    std::unordered_map<WORD, ResourceRef> resources;
    std::unordered_map<WORD, Loaded> loaded;
    std::unordered_map<WORD, WORD> loadedByResource;
    RoundRobin instanceHandles{32, 0xFFFF};
    RoundRobin resourceHandles{1, 0xFFFF};
    RoundRobin loadedHandles{kFirstLoadedHandle, 0xFFFF};
};

Registry& registry() {
    static Registry r;
    return r;
}

const StoredResource* resourceOf(HINSTANCE instance, HRSRC resource) {
    Registry& r = registry();
    auto ref = r.resources.find(resource.value);
    if (ref == r.resources.end() || ref->second.instance != instance.value) return nullptr;
    Module* m = find(instance);
    return m ? &m->resources[ref->second.index] : nullptr;
}

// The module name in a file name or path: the text after the last separator, up to its first '.'.
std::string moduleNameOf(const std::string& name) {
    size_t start = name.find_last_of("\\/:");
    start = start == std::string::npos ? 0 : start + 1;
    return name.substr(start, name.find('.', start) - start);
}

void dropLoaded(Registry& r, WORD resource) {
    auto handle = r.loadedByResource.find(resource);
    if (handle == r.loadedByResource.end()) return;
    r.loaded.erase(handle->second);
    r.loadedByResource.erase(handle);
}

}  // namespace

bool equalNoCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

ResourceId ResourceId::from(LPCSTR id) {
    ResourceId result;
    if (IS_INTRESOURCE(id)) {
        result.number = static_cast<WORD>(reinterpret_cast<uintptr_t>(id));
    } else if (id[0] == '#' && std::isdigit(static_cast<unsigned char>(id[1]))) {
        // "#123" names the number 123, as in Windows resource calls.
        result.number = static_cast<WORD>(std::strtoul(id + 1, nullptr, 10));
    } else {
        result.text = id;
    }
    return result;
}

bool ResourceId::matches(LPCSTR id) const {
    if (id == nullptr) return false;
    ResourceId other = from(id);
    if (number != 0 || other.number != 0) return number == other.number;
    return equalNoCase(text, other.text);
}

Module* find(HINSTANCE instance) {
    auto& modules = registry().modules;
    auto it = modules.find(instance.value);
    return it == modules.end() ? nullptr : &it->second;
}

Module* findByName(const std::string& name) {
    std::string wanted = moduleNameOf(name);
    for (auto& [handle, m] : registry().modules) {
        if (equalNoCase(m.name, wanted)) return &m;
    }
    return nullptr;
}

Module* findLibraryByFile(const std::string& fileName) {
    for (auto& [handle, m] : registry().modules) {
        if (m.library != nullptr && equalNoCase(m.fileName, fileName)) return &m;
    }
    return nullptr;
}

HINSTANCE add(const std::string& name, const ResourceEntry* entries, size_t count) {
    if (name.empty() || findByName(name) != nullptr || (entries == nullptr && count != 0)) return 0;
    Registry& r = registry();
    WORD instance = r.instanceHandles.next([&](WORD v) { return r.modules.count(v) != 0; });
    if (instance == 0) return 0;

    Module m;
    m.instance = instance;
    m.name = moduleNameOf(name);
    m.resources.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        const ResourceEntry& e = entries[i];
        if (e.type == nullptr || e.name == nullptr) continue;
        WORD handle = r.resourceHandles.next([&](WORD v) { return r.resources.count(v) != 0; });
        if (handle == 0) break;
        r.resources[handle] = ResourceRef{instance, m.resources.size()};
        m.resources.push_back(
            StoredResource{ResourceId::from(e.type), ResourceId::from(e.name), e.data, e.size, handle});
    }
    r.modules.emplace(instance, std::move(m));
    return instance;
}

bool remove(HINSTANCE instance) {
    Registry& r = registry();
    auto it = r.modules.find(instance.value);
    if (it == r.modules.end()) return false;
    for (const StoredResource& res : it->second.resources) {
        dropLoaded(r, res.handle.value);
        r.resources.erase(res.handle.value);
    }
    r.modules.erase(it);
    return true;
}

}  // namespace module

// Registers the module and its resource table in the registry.
HINSTANCE RegisterModule(LPCSTR name, const ResourceEntry* entries, size_t count) {
    return name == nullptr ? HINSTANCE() : module::add(name, entries, count);
}

// Removes a registered module; libraries go through FreeLibrary instead.
BOOL UnregisterModule(HINSTANCE instance) {
    module::Module* m = module::find(instance);
    if (m == nullptr || m->library != nullptr) return FALSE;
    return module::remove(instance) ? TRUE : FALSE;
}

// Looks the module up by its name or by a file name whose base is the module name.
HMODULE GetModuleHandle(LPCSTR name) {
    if (name == nullptr) return 0;
    module::Module* m = module::findByName(name);
    return m ? m->instance : HMODULE();
}

// Searches the module's resources in registration order for the name and type.
HRSRC FindResource(HINSTANCE instance, LPCSTR name, LPCSTR type) {
    module::Module* m = module::find(instance);
    if (m == nullptr || name == nullptr || type == nullptr) return 0;
    for (const module::StoredResource& res : m->resources) {
        if (res.type.matches(type) && res.name.matches(name)) return res.handle;
    }
    return 0;
}

// Gives the resource a loaded handle, shared by every load of it until the last FreeResource.
HGLOBAL LoadResource(HINSTANCE instance, HRSRC resource) {
    const module::StoredResource* res = module::resourceOf(instance, resource);
    if (res == nullptr) return 0;
    auto& r = module::registry();
    auto existing = r.loadedByResource.find(resource.value);
    if (existing != r.loadedByResource.end()) {
        ++r.loaded[existing->second].useCount;
        return existing->second;
    }
    WORD handle = r.loadedHandles.next([&](WORD v) { return r.loaded.count(v) != 0; });
    if (handle == 0) return 0;
    r.loaded[handle] = module::Loaded{resource.value, res->data, 1};
    r.loadedByResource[resource.value] = handle;
    return handle;
}

// Returns the data pointer of a loaded resource.
const void* LockResource(HGLOBAL loaded) {
    auto& r = module::registry();
    auto it = r.loaded.find(loaded.value);
    return it == r.loaded.end() ? nullptr : it->second.data;
}

// Resource data is resident, so there is no lock to release.
BOOL UnlockResource(HGLOBAL) { return FALSE; }

// Lowers the use count of a loaded resource and forgets its handle at zero.
BOOL FreeResource(HGLOBAL loaded) {
    auto& r = module::registry();
    auto it = r.loaded.find(loaded.value);
    if (it == r.loaded.end()) return TRUE;
    if (--it->second.useCount == 0) {
        r.loadedByResource.erase(it->second.resource);
        r.loaded.erase(it);
    }
    return FALSE;
}

// Returns the registered size of the resource's data.
DWORD SizeofResource(HINSTANCE instance, HRSRC resource) {
    const module::StoredResource* res = module::resourceOf(instance, resource);
    return res ? res->size : 0;
}
