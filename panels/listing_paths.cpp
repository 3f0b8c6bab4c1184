// A panel's path bookkeeping.
#include "panels/listing_paths.h"

#include <cstring>

// DOSPENDING #include "platform/dos.h"
#include "shell/app_state.h"

// Edits directory paths in place. A path that already ends in a backslash stays as it is, and one
// without room for the backslash and its terminator is refused unchanged.
bool addTrailingBackslash(char* text, size_t size) {
    const size_t length = strnlen(text, size);
    if (length > 0 && text[length - 1] == '\\') {
        return true;
    }
    if (length + 2 > size) {
        return false;
    }
    text[length] = '\\';
    text[length + 1] = '\0';
    return true;
}

int cutLastComponent(char* path, char* name, size_t nameSize) {
    const size_t length = std::strlen(path);
    // Search backwards from the character before the trailing backslash.
    ptrdiff_t at = static_cast<ptrdiff_t>(length) - 2;
    // For "\docs\work\" the search stops at index 5: the name is "work" and "\docs\" remains. For
    // "\" it starts below 0.
    while (at >= 0 && path[at] != '\\') {
        --at;
    }
    if (at < 0) {
        return CUT_AT_ROOT;
    }
    const char* begin = path + at + 1;
    const char* end = std::strchr(begin, '\\');
    const size_t nameLength = end != nullptr ? static_cast<size_t>(end - begin) : std::strlen(begin);
    if (name != nullptr) {
        if (nameLength + 1 > nameSize) {
            return CUT_NAME_TOO_LONG;
        }
        std::memcpy(name, begin, nameLength);
        name[nameLength] = '\0';
    }
    // Cutting last leaves the path whole when the name does not fit.
    path[at + 1] = '\0';
    return CUT_DONE;
}
