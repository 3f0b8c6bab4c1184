// A full disk for a test: code run in a child process whose files may not grow beyond a size
// (RLIMIT_FSIZE), so that a write beyond it fails as on a full disk.
#pragma once

#include <cstddef>
#include <functional>

namespace testsupport {

// Runs `body` in a child process in which no file may grow beyond `bytes`, and returns the value
// `body` returned (0 to 255), or -1 when the child did not end normally. Whatever `body` does to
// the disk stays; what it changes in memory does not reach the test.
int runWithFileSizeLimit(size_t bytes, const std::function<int()>& body);

}  // namespace testsupport
