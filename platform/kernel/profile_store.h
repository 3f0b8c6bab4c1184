// The cache of parsed profile files and the one way to change a file: read the current state,
// edit it, replace the file atomically, and keep the result as the cached state.
#pragma once

#include <functional>
#include <string>

#include "platform/kernel/profile_file.h"

namespace profile {

// The parsed file at `hostPath`: a missing file is an empty one; nothing when the file exists but
// cannot be read. The cached copy is used while the file's identity, size and modification time
// (in nanoseconds) are unchanged. The pointer is valid until the next call into the store.
const IniFile* cachedFile(const std::string& hostPath);

enum class FolderPolicy { MustExist, Create };

// Applies `edit` to the current state of the file (following a symbolic link to the file it
// names) and writes the result. False, with the file as it was, when the file cannot be read, the
// folder is missing (and may not be created) or the replacement fails.
bool updateFile(const std::string& hostPath, FolderPolicy folders, const std::function<void(IniFile&)>& edit);

}  // namespace profile
