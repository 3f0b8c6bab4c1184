// ZAN30E: the program's host entry. It reads the host's options, maps the DOS drives, chooses the
// display and starts WinMain.
#include <iostream>
#include <string>
#include <vector>

#include "app/host.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    HostOptions options;
    std::string error;
    if (!parseHostOptions(args, options, error)) {
        std::cerr << "zan30e: " << error << "\n" << hostUsage;
        return 2;
    }
    if (options.help) {
        std::cout << hostUsage;
        return 0;
    }
    if (options.version) {
        std::cout << hostVersion;
        return 0;
    }
    return runHost(options, std::cout, std::cerr);
}
