// The string table: LoadString and the registration of a program's string table.
#pragma once

#include "platform/win16/types.h"
