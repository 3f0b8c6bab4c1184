// System information: GetVersion, GetWinFlags, GetFreeSpace.
#pragma once

#include "platform/win16/types.h"
