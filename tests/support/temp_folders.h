// Temporary host folders for tests, removed with everything in them (read-only parts included)
// when the object goes, and whole-file reads and writes.
#pragma once

#include <string>
#include <vector>

namespace testsupport {

class TempFolders {
public:
    TempFolders() = default;
    ~TempFolders();
    TempFolders(const TempFolders&) = delete;
    TempFolders& operator=(const TempFolders&) = delete;

    // A new empty folder /tmp/zan-LABEL-XXXXXX.
    std::string make(const std::string& label = "test");

private:
    std::vector<std::string> folders_;
};

// The whole text of a host file; empty when it cannot be read.
std::string readTextFile(const std::string& path);
// Writes a host file, making its folders first.
void writeTextFile(const std::string& path, const std::string& text);

}  // namespace testsupport
