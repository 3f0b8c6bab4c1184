// Where the profile files live on the host. Platform-internal: the host entry (through
// platform/host.h) and the DOS layer set these up; the application never sees host paths.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/kernel/unique_fd.h"

namespace profile {

// The host path of WIN.INI: the one set by setWinIniPath, else $ZAN_HOME/win.ini, else
// ~/.config/zan/win.ini. Its folder is created by the first write.
std::string winIniPath();
// Overrides the place of WIN.INI (the program's --win-ini option); an empty path restores the
// default.
void setWinIniPath(const std::string& hostPath);

// Where one profile file is: its folder, open, and its name there (one component, never followed
// when it is a symbolic link). Every read and write goes through `folder`.
struct Place {
    kernel::UniqueFd folder;
    std::string name;
    std::string hostPath;  // the folder's host path and the name: the file's identity in the cache
};

// Turns the file name of a private profile (a DOS path such as c:\zan\zan.ini, in the OEM set)
// into its place, or nothing when the name cannot be reached. The DOS layer installs it when
// drives are mapped; it opens the folder confined to the drive. It is not asked about a bare name
// without drive and directory: such a file lies beside WIN.INI, as Windows keeps such files in
// its own directory.
using PathResolver = std::function<std::optional<Place>(const std::string& dosPath)>;
void setPrivateProfileResolver(PathResolver resolver);

}  // namespace profile
