// The DOS handle table: handles 5 to 254 stand for open files (0-4 are the standard devices,
// which this layer does not provide).
#pragma once

namespace dos {

// Closes every open handle (the drive map was reset).
void closeAllHandles();

}  // namespace dos
