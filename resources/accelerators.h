// Accelerator table 5: the keys of the frame's commands.
#pragma once

#include <cstddef>

#include "platform/win16.h"

constexpr WORD ACCELERATORS_FRAME = 5;

// The accelerator table, as a resource of the program module. The data lives for the whole run.
const ResourceEntry* programAcceleratorResources(size_t* count);
