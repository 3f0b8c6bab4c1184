// The module registry inside the kernel layer: every module instance with its resources, shared by
// the resource calls, the library loader and LoadString.
#pragma once

#include <string>
#include <vector>

#include "platform/win16/module.h"

namespace module {

// A resource type or name: a number, or a text compared without regard to case.
struct ResourceId {
    WORD number = 0;
    std::string text;

    static ResourceId from(LPCSTR id);
    bool matches(LPCSTR id) const;
};

struct StoredResource {
    ResourceId type;
    ResourceId name;
    const void* data = nullptr;
    DWORD size = 0;
    HRSRC handle;
};

struct Module {
    HINSTANCE instance;
    std::string name;  // the module name, e.g. "ZAN30E" or "ZANBMP"
    std::vector<StoredResource> resources;

    // Set for a module that LoadLibrary loaded from a shared object.
    void* library = nullptr;
    std::string fileName;  // as found in the folder, e.g. "ZANBMP.DLL"
    int useCount = 0;
    ZanWepProc wep = nullptr;
};

// The module of an instance, or null.
Module* find(HINSTANCE instance);
// The module of that name (the text before any '.', directory ignored), without regard to case.
Module* findByName(const std::string& name);
// The library loaded from that file name, without regard to case.
Module* findLibraryByFile(const std::string& fileName);
// Adds a module; 0 when the name is empty or taken.
HINSTANCE add(const std::string& name, const ResourceEntry* entries, size_t count);
// Removes a module with its resource handles and loaded-resource handles.
bool remove(HINSTANCE instance);

// Compares two texts without regard to case (ASCII letters, as module and resource names are).
bool equalNoCase(const std::string& a, const std::string& b);

}  // namespace module
