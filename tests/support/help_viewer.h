// The help viewer and the help file built beside the program, for WinHelp in tests: without this
// WinHelp looks beside the test executable, finds no viewer and fails, as on a machine without one.
#pragma once

#include <string>

namespace testsupport {

struct BuiltHelpViewer {
    // WinHelp starts zanhelp and falls back to ZAN.HLP of the build folder from now on.
    static void use();
    // WinHelp looks in the program's folder again.
    static void forget();
    // The folder of the built viewer and help file.
    static std::string folder();
};

}  // namespace testsupport
