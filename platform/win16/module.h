// Modules and resources: the resource registry of each module instance, LoadLibrary, FreeLibrary,
// GetModuleHandle, FindResource, LoadResource, LockResource, FreeResource, SizeofResource.
//
// A module is a named set of resources. The program registers its own compiled-in resources with
// RegisterModule; a library is a shared object loaded by LoadLibrary that hands its resource table
// to the registry through the exports declared below. Resource data is whatever the layer using it
// defines (DIB bytes, RCDATA words, a menu or dialog template as a C++ table): the registry only
// finds it, by type and name, each either a number (MAKEINTRESOURCE) or a text.
#pragma once

#include <cstddef>

#include "platform/win16/types.h"

// Resource types, as numbers in a name pointer.
#define RT_CURSOR MAKEINTRESOURCE(1)
#define RT_BITMAP MAKEINTRESOURCE(2)
#define RT_ICON MAKEINTRESOURCE(3)
#define RT_MENU MAKEINTRESOURCE(4)
#define RT_DIALOG MAKEINTRESOURCE(5)
#define RT_STRING MAKEINTRESOURCE(6)
#define RT_ACCELERATOR MAKEINTRESOURCE(9)
#define RT_RCDATA MAKEINTRESOURCE(10)
#define RT_GROUP_CURSOR MAKEINTRESOURCE(12)
#define RT_GROUP_ICON MAKEINTRESOURCE(14)

// One resource of a module. `type` and `name` are numbers (MAKEINTRESOURCE) or texts (compared
// without regard to case); `data` stays owned by the module and must live as long as it does.
struct ResourceEntry {
    LPCSTR type;
    LPCSTR name;
    const void* data;
    DWORD size;
};

// Our extension: registers a module of the given name with its resource table (the entries are
// copied; the data they point to is not) and returns its instance handle (32 or above), or 0 when
// the name is empty or a module of that name exists already.
HINSTANCE RegisterModule(LPCSTR name, const ResourceEntry* entries, size_t count);
// Our extension: removes a module registered with RegisterModule; its resource handles go stale.
BOOL UnregisterModule(HINSTANCE instance);

// Loads a library from the program's folder: the name is a file name (".DLL" is added when it has
// no extension), found there without regard to case. A library already loaded gets its use count
// raised. Returns the instance (32 or above) or an error code below 32: 2 file not found,
// 3 a name with a drive or directory, 11 not a shared object or no resource table, 20 its entry
// reported failure.
HINSTANCE LoadLibrary(LPCSTR name);
// Lowers a library's use count; at zero calls its WEP, removes its resources and unloads it.
void FreeLibrary(HINSTANCE instance);
// The instance of a loaded or registered module, by module name or file name (without regard to
// case; directory and extension ignored), or 0.
HMODULE GetModuleHandle(LPCSTR name);

// Finds a resource of the module by name and type; 0 when there is none.
HRSRC FindResource(HINSTANCE instance, LPCSTR name, LPCSTR type);
// Makes the resource's data available; loading the same resource again gives the same handle and
// raises its use count. 0 for an unknown or stale resource handle.
HGLOBAL LoadResource(HINSTANCE instance, HRSRC resource);
// The data of a loaded resource, or null for an unknown handle. Resource data is read-only.
const void* LockResource(HGLOBAL loaded);
// Nothing to undo for resident data: returns FALSE, as unlocking a resource does on Windows.
BOOL UnlockResource(HGLOBAL loaded);
// Lowers the use count of a loaded resource; at zero its handle goes stale. Returns FALSE when it
// was freed (the Windows convention), TRUE for an unknown handle.
BOOL FreeResource(HGLOBAL loaded);
// The size of the resource's data in bytes, 0 for an unknown handle.
DWORD SizeofResource(HINSTANCE instance, HRSRC resource);

// What a library exports for LoadLibrary (C linkage):
//   const ResourceEntry* zanModuleResources(size_t* count);   its resource table (required)
//   int LibMain(unsigned short instance);                     its entry: nonzero for success (optional)
//   int WEP(int exitType);                                     its exit, called by FreeLibrary (optional)
using ZanModuleResourcesProc = const ResourceEntry* (*)(size_t* count);
using ZanLibMainProc = int (*)(unsigned short instance);
using ZanWepProc = int (*)(int exitType);
#define ZAN_MODULE_RESOURCES_EXPORT "zanModuleResources"
#define ZAN_LIBMAIN_EXPORT "LibMain"
#define ZAN_WEP_EXPORT "WEP"
// The exitType WEP receives from FreeLibrary.
#define WEP_FREE_DLL 0
