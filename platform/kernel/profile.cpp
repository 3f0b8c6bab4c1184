// The profile functions of the API: where WIN.INI and private profiles live on the host, and the
// Windows rules for reading values, key lists and numbers and for writing and removing entries.
#include "platform/win16/profile.h"

#include <pwd.h>
#include <unistd.h>
#include <cstdlib>
#include <cstring>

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

// Where a profile file lives, and whether its folder may be created by a write.
struct Location {
    std::string hostPath;
    FolderPolicy folders = FolderPolicy::MustExist;
};

Location winIni() { return {winIniPath(), FolderPolicy::Create}; }

bool isBareName(std::string_view name) { return name.find_first_of(":\\/") == std::string_view::npos; }

// A private profile's place: a bare name beside WIN.INI (lower case, as DOS names are kept on the
// host), any other name through the DOS layer's resolver, in the OEM set as DOS sees names.
std::optional<Location> privateProfile(LPCSTR file) {
    if (!file || !*file) return std::nullopt;
    std::string name = file;
    if (isBareName(name)) {
        if (name == "." || name == "..") return std::nullopt;
        AnsiLower(name.data());
        return Location{folderOf(winIniPath()) + "/" + charset::ansiToUtf8(name), FolderPolicy::Create};
    }
    if (!privateResolver) return std::nullopt;
    AnsiToOem(name.c_str(), name.data());
    std::optional<std::string> host = privateResolver(name);
    if (!host) return std::nullopt;
    return Location{std::move(*host), FolderPolicy::MustExist};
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
    const IniFile* file = where && section ? cachedFile(where->hostPath) : nullptr;
    if (!key) return copyKeyList(file ? file->keys(trimmed(section)) : std::vector<std::string>{}, buffer, size);
    const std::optional<std::string> value = file ? file->value(trimmed(section), trimmed(key)) : std::nullopt;
    return copyText(value ? std::string_view(*value) : std::string_view(deflt ? deflt : ""), buffer, size);
}

// The leading decimal digits of the value, after an optional minus sign, as a 16-bit number;
// the default when the key is missing or the value starts with no digit.
UINT readInt(const std::optional<Location>& where, LPCSTR section, LPCSTR key, int deflt) {
    const UINT fallback = static_cast<uint16_t>(deflt);
    const IniFile* file = where && section && key ? cachedFile(where->hostPath) : nullptr;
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
    // All three null asks Windows to flush its cache; every write here is on disk already.
    if (!section) return key || value ? FALSE : TRUE;
    if (!where) return FALSE;
    if (!writable(section, key, value)) return FALSE;
    const std::string_view sectionName = trimmed(section);
    const std::string_view keyName = key ? trimmed(key) : std::string_view();
    return updateFile(where->hostPath, where->folders,
                      [&](IniFile& file) {
                          if (!key) file.removeSection(sectionName);
                          else if (!value) file.removeKey(sectionName, keyName);
                          else file.setValue(sectionName, keyName, value);
                      })
               ? TRUE
               : FALSE;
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

// Changes WIN.INI atomically, creating it and its folder when needed.
BOOL WriteProfileString(LPCSTR section, LPCSTR key, LPCSTR value) {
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

// Changes a private profile atomically; FALSE when its name cannot be reached or the write fails.
BOOL WritePrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR file) {
    return profile::writeString(profile::privateProfile(file), section, key, value);
}
