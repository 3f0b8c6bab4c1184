// The profile functions of the API: where WIN.INI and private profiles live on the host, and the
// Windows rules for reading values, key lists and numbers and for writing and removing entries.
#include "platform/win16/profile.h"

#include <pwd.h>
#include <unistd.h>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>

#include "platform/kernel/charset.h"
#include "platform/kernel/profile_disk.h"
#include "platform/kernel/profile_paths.h"
#include "platform/kernel/profile_store.h"
#include "platform/kernel/profile_syntax.h"
#include "platform/win16/charset.h"

namespace profile {
namespace {

std::string winIniOverride;
PathResolver privateResolver;

std::string homeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return ".";
}

// Where a profile file lives: a host path (WIN.INI, and bare names beside it) or a DOS path for
// the DOS layer's resolver. Its place is found at each call, so the folder is opened afresh and a
// read never creates one.
struct Location {
    bool dos = false;
    std::string path;  // host path, or DOS path in the OEM set
};

Location winIni() { return {false, winIniPath()}; }

bool isBareName(std::string_view name) { return name.find_first_of(":\\/") == std::string_view::npos; }

// A private profile's location: a bare name beside WIN.INI (lower case, as DOS names are kept on
// the host), any other name through the DOS layer's resolver, in the OEM set as DOS sees names.
std::optional<Location> privateProfile(LPCSTR file) {
    if (!file || !*file) return std::nullopt;
    std::string name = file;
    if (isBareName(name)) {
        if (name == "." || name == "..") return std::nullopt;
        AnsiLower(name.data());
        return Location{false, folderOf(winIniPath()) + "/" + charset::ansiToUtf8(name)};
    }
    AnsiToOem(name.c_str(), name.data());
    return Location{true, std::move(name)};
}

// The place of a location; a write may create the folder of a host file (WIN.INI's).
enum class Use { Read, Write };
std::optional<Place> placeOf(const std::optional<Location>& where, Use use) {
    if (!where) return std::nullopt;
    if (!where->dos) return hostPlace(where->path, use == Use::Write ? FolderPolicy::Create : FolderPolicy::MustExist);
    if (!privateResolver) return std::nullopt;
    return privateResolver(where->path);
}

// Names are trimmed as the parser trims them, so a lookup and a write see what a reader sees.
std::string_view trimmed(LPCSTR text) { return syntax::trim(text); }

// Names and values that could not be read back as written are refused, by the parser's own rule
// (profile_syntax.h): a line end or a blank the parser would take away anywhere in them, or a name
// that would end the header or the key early or make the line a comment or a section.
bool writable(LPCSTR section, LPCSTR key, LPCSTR value) {
    if (!syntax::storable(section) || !syntax::isSectionName(trimmed(section))) return false;
    if (key && (!syntax::storable(key) || !syntax::isKeyName(trimmed(key)))) return false;
    return !value || syntax::storable(value);
}

int copyText(std::string_view text, LPSTR buffer, int size) {
    if (!buffer || size <= 0) return 0;
    const size_t n = std::min(text.size(), static_cast<size_t>(size - 1));
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
    return static_cast<int>(n);
}

// The names, each followed by a NUL, and a final NUL. A list that does not fit is cut so that it
// still ends with two NULs inside the buffer, and the result is then size - 2, as in Windows.
int copyKeyList(const std::vector<std::string>& names, LPSTR buffer, int size) {
    if (!buffer || size <= 0) return 0;
    std::string list;
    for (const std::string& name : names) {
        list += name;
        list += '\0';
    }
    const size_t room = static_cast<size_t>(size);
    if (list.size() + 1 <= room) {
        std::memcpy(buffer, list.data(), list.size());
        buffer[list.size()] = '\0';
        if (list.empty() && room >= 2) buffer[1] = '\0';
        return static_cast<int>(list.size());
    }
    if (room < 2) {
        buffer[0] = '\0';
        return 0;
    }
    std::memcpy(buffer, list.data(), room - 2);
    buffer[room - 2] = '\0';
    buffer[room - 1] = '\0';
    return size - 2;
}

int readString(const std::optional<Location>& where, LPCSTR section, LPCSTR key, LPCSTR deflt, LPSTR buffer, int size) {
    const std::optional<Place> place = section ? placeOf(where, Use::Read) : std::nullopt;
    const IniFile* file = place ? cachedFile(*place) : nullptr;
    if (!key) return copyKeyList(file ? file->keys(trimmed(section)) : std::vector<std::string>{}, buffer, size);
    const std::optional<std::string> value = file ? file->value(trimmed(section), trimmed(key)) : std::nullopt;
    return copyText(value ? std::string_view(*value) : std::string_view(deflt ? deflt : ""), buffer, size);
}

// The leading decimal digits of the value, after an optional minus sign, as a 16-bit number;
// the default when the key is missing or the value starts with no digit.
UINT readInt(const std::optional<Location>& where, LPCSTR section, LPCSTR key, int deflt) {
    const UINT fallback = static_cast<uint16_t>(deflt);
    const std::optional<Place> place = section && key ? placeOf(where, Use::Read) : std::nullopt;
    const IniFile* file = place ? cachedFile(*place) : nullptr;
    const std::optional<std::string> value = file ? file->value(trimmed(section), trimmed(key)) : std::nullopt;
    if (!value) return fallback;
    std::string_view digits = *value;
    const bool negative = digits.starts_with('-');
    if (negative) digits.remove_prefix(1);
    uint32_t number = 0;
    size_t count = 0;
    for (; count < digits.size() && digits[count] >= '0' && digits[count] <= '9'; ++count)
        number = number * 10 + static_cast<uint32_t>(digits[count] - '0');
    if (count == 0) return fallback;
    return static_cast<uint16_t>(negative ? 0u - number : number);
}

BOOL writeString(const std::optional<Location>& where, LPCSTR section, LPCSTR key, LPCSTR value) {
    if (!section || !writable(section, key, value)) return FALSE;
    std::optional<Place> place = placeOf(where, Use::Write);
    if (!place) return FALSE;
    // The edit keeps its own copies: a gathered one runs after the caller's buffers are gone.
    const std::string sectionName(trimmed(section));
    std::optional<std::string> keyName, text;
    if (key) keyName = std::string(trimmed(key));
    if (value) text = value;
    std::function<void(IniFile&)> edit = [sectionName, keyName, text](IniFile& file) {
        if (!keyName) file.removeSection(sectionName);
        else if (!text) file.removeKey(sectionName, *keyName);
        else file.setValue(sectionName, *keyName, *text);
    };
    if (gathering()) {
        queueUpdate(std::move(*place), std::move(edit));
        return TRUE;
    }
    return updateFile(*place, edit) ? TRUE : FALSE;
}

}  // namespace

std::string winIniPath() {
    if (!winIniOverride.empty()) return winIniOverride;
    if (const char* home = std::getenv("ZAN_HOME"); home && *home) return std::string(home) + "/win.ini";
    return homeFolder() + "/.config/zan/win.ini";
}

void setWinIniPath(const std::string& hostPath) { winIniOverride = hostPath; }

void setPrivateProfileResolver(PathResolver resolver) { privateResolver = std::move(resolver); }

}  // namespace profile

// Reads WIN.INI through the profile cache.
UINT GetProfileInt(LPCSTR section, LPCSTR key, int deflt) {
    return profile::readInt(profile::winIni(), section, key, deflt);
}

// Reads WIN.INI through the profile cache.
int GetProfileString(LPCSTR section, LPCSTR key, LPCSTR deflt, LPSTR buffer, int size) {
    return profile::readString(profile::winIni(), section, key, deflt, buffer, size);
}

// Changes WIN.INI atomically under the writers' lock, creating it and its folder when needed;
// while a message is dispatched the change is gathered (profile_store.h). All three null writes
// every gathered change now, as Windows flushes its cache.
BOOL WriteProfileString(LPCSTR section, LPCSTR key, LPCSTR value) {
    if (!section && !key && !value) return profile::flushUpdates() ? TRUE : FALSE;
    return profile::writeString(profile::winIni(), section, key, value);
}

// Reads a private profile named by a DOS path; an unreachable name gives the default.
UINT GetPrivateProfileInt(LPCSTR section, LPCSTR key, int deflt, LPCSTR file) {
    return profile::readInt(profile::privateProfile(file), section, key, deflt);
}

// Reads a private profile named by a DOS path; an unreachable name gives the default.
int GetPrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR deflt, LPSTR buffer, int size, LPCSTR file) {
    return profile::readString(profile::privateProfile(file), section, key, deflt, buffer, size);
}

// Changes a private profile atomically under the writers' lock (gathered while a message is
// dispatched); FALSE when its name cannot be reached or the write fails. All three null (Windows'
// flush of its cache) writes the file's gathered changes and makes sure it exists at the place
// its name stands for, creating it empty; FALSE when it cannot.
BOOL WritePrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR file) {
    const std::optional<profile::Location> where = profile::privateProfile(file);
    if (!section && !key && !value) {
        const std::optional<profile::Place> place = profile::placeOf(where, profile::Use::Write);
        return place && profile::ensureFile(*place) ? TRUE : FALSE;
    }
    return profile::writeString(where, section, key, value);
}
