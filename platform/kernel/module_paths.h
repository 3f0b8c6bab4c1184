// Where LoadLibrary looks for libraries. Platform-internal: tests point it at a folder of their own.
#pragma once

#include <string>

namespace module {

// The folder set by setModuleSearchFolder, else the program's folder (that of /proc/self/exe).
std::string moduleSearchFolder();
// An empty folder restores the default.
void setModuleSearchFolder(const std::string& hostFolder);

}  // namespace module
