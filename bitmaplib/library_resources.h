// The bitmap library's resource table: bitmaps 1 to 51, the second set of drive pictures and the
// function bar table (RCDATA 4), in that order.
#pragma once

#include <cstddef>

#include "platform/win16.h"

// Defined by the source generated from the library's art files.
const ResourceEntry* bitmapLibraryResources(size_t* count);
