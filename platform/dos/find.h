// The directory searches of find first/next. A search is an entry of a table; the caller's find
// record holds its number, so any number of searches may run interleaved.
#pragma once

#include <cstddef>

namespace dos {

// Ends every search (the drive map was reset).
void endAllSearches();
// The number of searches that have not ended (searches end when their last match was delivered,
// when their directory vanished, or when the table must make room for a new one).
size_t activeSearches();

}  // namespace dos
