// The archive kind of a file name, and the reader of each kind.
#include <cstring>

#include "core/app_state.h"
#include "resources/string_ids.h"
#include "tools/archive_members.h"

namespace {

// The buffer the archive patterns are loaded into.
constexpr int PATTERN_SIZE = 8;

// Whether `extension` is the extension part of the pattern text `patternId` ("*.ARC").
bool isExtensionOf(const char* extension, UINT patternId) {
    char pattern[PATTERN_SIZE] = {};
    LoadString(app.instance, patternId, pattern, sizeof pattern);
    const char* dot = std::strchr(pattern, '.');
    return dot && std::strcmp(dot + 1, extension) == 0;
}

}  // namespace

int ArchiveKindOf(LPCSTR fileName) {
    const char* dot = std::strchr(fileName, '.');
    if (!dot) return ARCHIVE_NONE;
    if (isExtensionOf(dot + 1, STR_ARC_PATTERN)) return ARCHIVE_ARC;
    if (isExtensionOf(dot + 1, STR_LZH_PATTERN)) return ARCHIVE_LZH;
    if (isExtensionOf(dot + 1, STR_ZIP_PATTERN)) return ARCHIVE_ZIP;
    return ARCHIVE_NONE;
}

int ListArchiveMembers(HWND dialog, LPCSTR fileName, LPCSTR templ, LPSTR line) {
    switch (ArchiveKindOf(fileName)) {
    case ARCHIVE_ARC: return ReadArcMembers(dialog, fileName, templ, line);
    case ARCHIVE_LZH: return ReadLzhMembers(dialog, fileName, templ, line);
    case ARCHIVE_ZIP: return ReadZipMembers(dialog, fileName, templ, line);
    default: return 0;
    }
}
