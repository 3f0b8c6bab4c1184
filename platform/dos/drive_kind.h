// The kind of drive a host folder makes: network file systems are remote drives, memory file
// systems RAM drives, everything else a fixed disk.
#pragma once

#include <string>
#include <string_view>

#include "platform/dos.h"

namespace dos {

// The kind for a file system type as /proc/self/mountinfo names it ("nfs4", "fuse.sshfs", ...).
DosDriveKind driveKindForFileSystem(std::string_view type);

// The file system type of the open folder `fd`: from the mount table entry of its device, else
// from the file system's magic number; "" when neither tells.
std::string fileSystemTypeOf(int fd);

}  // namespace dos
