// Where WinHelp looks for the help viewer and for the help file installed with the program.
// Platform-internal: tests point it at a folder of their own.
#pragma once

#include <string>

namespace user {

// The host path of the help viewer program: "zanhelp" in the search folder when one is set, else
// in the program's folder (that of /proc/self/exe) or, failing that, in its ../lib/zan. Empty
// when none of them holds an executable of that name.
std::string helpViewerPath();
// The host path of the help file `fileName` installed with the program (found without regard to
// case): in the search folder when one is set, else in the program's folder or its ../share/zan.
// Empty when there is none.
std::string installedHelpFile(const std::string& fileName);
// An empty folder restores the default places.
void setHelpSearchFolder(const std::string& hostFolder);

}  // namespace user
