// The bitmap library's exports: its resource table, an entry that only reports success and the
// exit procedure WEP. The library holds no state and does nothing else.
#include <cstddef>

#include "bitmaplib/library_resources.h"

#define ZANBMP_EXPORT extern "C" __attribute__((visibility("default")))

ZANBMP_EXPORT const ResourceEntry* zanModuleResources(size_t* count) { return bitmapLibraryResources(count); }

ZANBMP_EXPORT int LibMain(unsigned short /*instance*/) { return 1; }

ZANBMP_EXPORT int WEP(int /*exitType*/) { return 1; }
