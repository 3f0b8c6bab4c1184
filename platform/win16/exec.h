// Program start: WinExec and WinHelp.
#pragma once

#include "platform/win16/types.h"
