// Local and global memory (LocalAlloc and friends), with a hook that makes an allocation fail.
#pragma once

#include "platform/win16/types.h"
