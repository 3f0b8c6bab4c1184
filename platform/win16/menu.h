// Menus and accelerators.
#pragma once

#include "platform/win16/types.h"
