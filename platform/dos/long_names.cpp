// The host names behind DOS names, for showing them: the long name of an entry and whether its
// DOS name is an alias.
#include <algorithm>
#include <cstring>

#include "platform/dos.h"
#include "platform/dos/names.h"
#include "platform/dos/path.h"
#include "platform/kernel/charset.h"

using namespace dos;

int dosGetLongName(const char* path, char* buffer, size_t size, bool& aliased) {
    aliased = false;
    if (size > 0) buffer[0] = '\0';
    ResolvedPath resolved;
    const int error = resolvePath(path, PathRole::Entry, resolved);
    if (error) return error == kBadLastName ? DOSERR_FILE_NOT_FOUND : error;
    if (resolved.components.empty()) return DOSERR_FILE_NOT_FOUND;  // the root has no name
    std::string hostName;
    if (const int found = resolved.volume->entryHostName(resolved.components, hostName)) return found;
    aliased = exactDosName(hostName) != resolved.components.back();
    if (size == 0) return 0;
    std::string ansi = charset::utf8ToAnsi(hostName);
    for (char& c : ansi)  // control characters have no picture either
        if (static_cast<uint8_t>(c) < 0x20) c = charset::kReplacement;
    const size_t length = std::min(ansi.size(), size - 1);
    std::memcpy(buffer, ansi.data(), length);
    buffer[length] = '\0';
    return 0;
}
