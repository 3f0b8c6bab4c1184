// Where LoadLibrary looks for libraries. Platform-internal: tests point it at a folder of their own.
#pragma once

#include <optional>
#include <string>

namespace module {

// The folder set by setModuleSearchFolder, else the program's folder (that of /proc/self/exe).
std::string moduleSearchFolder();
// An empty folder restores the default.
void setModuleSearchFolder(const std::string& hostFolder);

// The folder of the running program's executable (that of /proc/self/exe).
std::string programFolder();
// The name of the regular file `fileName` in `folder`, matched exactly or else without regard to
// case; nothing when there is none.
std::optional<std::string> findInFolder(const std::string& folder, const std::string& fileName);

}  // namespace module
