// Modules and resources: LoadLibrary, FreeLibrary, FindResource, LoadResource, LockResource.
#pragma once

#include "platform/win16/types.h"
