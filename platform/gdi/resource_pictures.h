// Icons and cursors from a module's resources (shared: the same resource gives the same handle).
// Platform-internal; LoadIcon and LoadCursor call these for a non-null instance.
#pragma once

#include "platform/win16/types.h"

HICON gdiLoadIconResource(HINSTANCE instance, LPCSTR name);
HCURSOR gdiLoadCursorResource(HINSTANCE instance, LPCSTR name);
