// Windows, messages, painting, input, timers, the non-client area and scroll bars.
#pragma once

#include "platform/win16/types.h"
