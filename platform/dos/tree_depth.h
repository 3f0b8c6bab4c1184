// How deep a directory tree reaches in DOS path characters, for a caller that must know whether
// the paths of a tree stay within a limit after the tree moved elsewhere.
#pragma once

#include <sys/stat.h>

#include <cstddef>

#include "platform/dos/volume.h"

namespace dos {

// The characters a DOS name of an entry of host name `hostName` takes at most: its own length
// when it is its own DOS name, else the longest a name can be.
size_t longestDosNameOf(const char* hostName);

// The longest run of subdirectory names below the open host directory `dirFd` (whose fstat is
// `st`), each level counted as "\" and the name's longest DOS form, not followed past `limit`
// (a longer run gives a result above `limit`). A directory whose link count says it has no
// subdirectories is not read. 0, or 5 when a directory below cannot be read.
int hostTreeDepth(int dirFd, const struct stat& st, size_t limit, size_t& length);

}  // namespace dos
