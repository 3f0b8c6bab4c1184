// Temporary folders and whole files.
#include "temp_folders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace testsupport {

namespace fs = std::filesystem;

// Creates uniquely named folders under /tmp, remembers them in folders_ and deletes their trees
// when the owning object is destroyed. Cleanup passes error codes throughout, so a filesystem
// error does not throw out of the destructor.
TempFolders::~TempFolders() {
    for (const std::string& folder : folders_) {
        std::error_code ignored;
        // A read-only folder would keep what is in it.
        for (auto it = fs::recursive_directory_iterator(folder, ignored); it != fs::recursive_directory_iterator();
             it.increment(ignored)) {
            // Changing permissions follows links, so a link could alter a file outside the folder.
            // The rights are added before increment() opens a subfolder, which lets the walk enter
            // a locked one.
            if (!it->is_symlink(ignored))
                fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
        }
        fs::remove_all(folder, ignored);
    }
}

std::string TempFolders::make(const std::string& label) {
    std::string pattern = "/tmp/zan-" + label + "-XXXXXX";
    // mkdtemp overwrites the six X's in place, so pattern holds the real path afterwards.
    if (mkdtemp(pattern.data()) == nullptr) {
        ADD_FAILURE() << "cannot make a folder like " << pattern;
        return "/nonexistent";
    }
    folders_.push_back(pattern);
    return pattern;
}

std::string readTextFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeTextFile(const std::string& path, const std::string& text) {
    std::error_code ignored;
    fs::create_directories(fs::path(path).parent_path(), ignored);
    std::ofstream(path) << text;
}

}  // namespace testsupport
