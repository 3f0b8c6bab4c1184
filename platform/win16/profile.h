// Profiles: WIN.INI and private INI files (GetProfileString and its family).
#pragma once

#include "platform/win16/types.h"
