// GDI: device contexts, pens, brushes, text, bitmaps, icons, cursors and system colours.
#pragma once

#include "platform/win16/types.h"
