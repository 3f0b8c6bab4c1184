// notiz's frame window and its commands.
#pragma once

#include <string>

namespace notiz {

// Shows the frame with the host file `path` (none when empty) and runs it until the user ends
// it; returns the exit code.
int runNotiz(const std::string& path);

}  // namespace notiz
