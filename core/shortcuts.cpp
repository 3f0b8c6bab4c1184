// Directory shortcuts in section DSC of the private settings file.
#include "core/shortcuts.h"

#include <algorithm>
#include <cstring>

#include "core/settings.h"

namespace {

// The key list is read whole: the buffer grows until the list fits.
constexpr int kFirstKeyListSize = 512;

}  // namespace

std::vector<std::string> ReadShortcutNames() {
    std::vector<char> keys(kFirstKeyListSize);
    for (;;) {
        const int size = static_cast<int>(keys.size());
        const int length = ReadSettingText(SECTION_DSC, nullptr, "", keys.data(), size, STORE_PRIVATE);
        // A list cut to the buffer comes back with size - 2 characters.
        if (length < size - 2) break;
        keys.resize(keys.size() * 2);
    }
    std::vector<std::string> names;
    for (const char* key = keys.data(); *key != '\0'; key += std::strlen(key) + 1) {
        if (std::strlen(key) <= SHORTCUT_NAME_LENGTH) names.emplace_back(key);
    }
    return names;
}

int ReadShortcutPath(const char* name, char* buffer, int size) {
    return ReadSettingText(SECTION_DSC, name, "", buffer, std::min(size, SHORTCUT_PATH_LENGTH + 1), STORE_PRIVATE);
}

void WriteShortcut(const char* name, const char* path) { WriteSettingText(SECTION_DSC, name, path, STORE_PRIVATE); }

void RemoveShortcut(const char* name) { WriteSettingText(SECTION_DSC, name, nullptr, STORE_PRIVATE); }
