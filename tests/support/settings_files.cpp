// The temporary settings files of the program's tests.
#include "settings_files.h"

#include <cstring>

#include "core/app_state.h"
#include "platform/kernel/profile_paths.h"
#include "platform/kernel/profile_testing.h"
#include "resources/program_resources.h"

namespace testsupport {

// Gives a test its own settings folder and a fresh `app`. setUp points the profile layer at
// win.ini in that folder, and tearDown takes the path back. Both drop the cache, as does write,
// because the files change without the profile layer's knowledge.
void SettingsFiles::setUp(PrivateFile privateFile) {
    dir_ = folders_.make("settings");
    profile::setWinIniPath(dir_ + "/win.ini");
    profile::testing::clearCache();
    app = AppState{};
    // Set after the reset above, which would wipe it.
    app.instance = registerProgramResources();
    // A bare name lies beside WIN.INI.
    if (privateFile == PrivateFile::Beside) std::strcpy(app.privateSettingsPath, "zan.ini");
}

void SettingsFiles::tearDown() {
    profile::setWinIniPath("");
    profile::testing::clearCache();
}

std::string SettingsFiles::read(const std::string& name) const { return readTextFile(dir_ + "/" + name); }

void SettingsFiles::write(const std::string& name, const std::string& text) const {
    writeTextFile(dir_ + "/" + name, text);
    profile::testing::clearCache();
}

}  // namespace testsupport
