// The frame's layout: the drive bar and the function bar at the top (side by side when both fit
// in one row, else stacked), the MDI client below them, and the menu-information line at the
// bottom.
#pragma once

#include "platform/win16.h"

// Places the bars and the MDI client of app for a frame client area of `width` x `height`.
// Each bar is asked for its size with the size query; bars are moved without repainting, the
// MDI client with repainting.
void LayoutFrame(int width, int height);
