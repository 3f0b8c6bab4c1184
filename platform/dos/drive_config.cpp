// The drive map's configuration from WIN.INI, and the private-profile resolver. All reading of
// profiles by the DOS layer is in this file.
#include <pwd.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "platform/dos/drive_map.h"
#include "platform/kernel/charset.h"
#include "platform/kernel/module_paths.h"
#include "platform/kernel/profile_paths.h"
#include "platform/win16/profile.h"

namespace {

constexpr int kListSize = 4096;
constexpr int kValueSize = 1024;
constexpr const char* kSampleFloppy = "sample_floppy.img";  // beside the program
constexpr const char* kSampleFloppyCopy = "a.img";          // the user's, beside WIN.INI

std::string homeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir) return entry->pw_dir;
    return "/";
}

// The NUL-separated key names of a WIN.INI section.
std::vector<std::string> sectionKeys(const char* section) {
    std::string buffer(kListSize, '\0');
    const int length = GetProfileString(section, nullptr, "", buffer.data(), kListSize);
    std::vector<std::string> keys;
    for (size_t pos = 0; pos < static_cast<size_t>(length) && buffer[pos];) {
        const std::string key(buffer.c_str() + pos);
        keys.push_back(key);
        pos += key.size() + 1;
    }
    return keys;
}

std::string profileValue(const char* section, const std::string& key) {
    std::string buffer(kValueSize, '\0');
    const int length = GetProfileString(section, key.c_str(), "", buffer.data(), kValueSize);
    buffer.resize(static_cast<size_t>(length));
    return buffer;
}

bool isUtf8(std::string_view text) {
    for (size_t pos = 0; pos < text.size();)
        if (charset::decodeUtf8(text, pos) == 0xFFFD) return false;
    return true;
}

// A host folder written in WIN.INI: UTF-8 as the host writes it, else Windows-1252.
std::string hostText(const std::string& value) { return isUtf8(value) ? value : charset::ansiToUtf8(value); }

std::string ansiToOem(const std::string& ansi) {
    std::string oem = ansi;
    for (char& c : oem) c = static_cast<char>(charset::ansiByteToOem(static_cast<uint8_t>(c)));
    return oem;
}

bool isDriveKey(const std::string& key) { return key.size() == 1 && std::isalpha(static_cast<unsigned char>(key[0])); }

// Without a [Drives] section drive A is the user's copy of the sample floppy beside WIN.INI,
// made from the one installed beside the program when there is none yet.
void mapSampleFloppy(std::vector<std::string>& messages) {
    namespace fs = std::filesystem;
    const std::string winIni = profile::winIniPath();
    const fs::path copy = fs::path(winIni).parent_path() / kSampleFloppyCopy;
    std::error_code ec;
    if (!fs::exists(copy, ec)) {
        const fs::path installed = fs::path(module::moduleSearchFolder()) / kSampleFloppy;
        if (!fs::exists(installed, ec)) return;
        fs::create_directories(copy.parent_path(), ec);
        if (!fs::copy_file(installed, copy, ec)) {
            messages.push_back("drive A: the sample floppy cannot be copied to " + copy.string() + " (" + ec.message() +
                               ")");
            return;
        }
        fs::permissions(copy, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add, ec);
    }
    std::string error;
    dosMapDrive('a', "image:" + copy.string(), &error);
    if (!error.empty()) messages.push_back(error);
}

}  // namespace

std::vector<std::string> dosLoadDriveMapFromProfile(bool sampleFloppy) {
    std::vector<std::string> messages;
    dosResetDrives();

    const int codePage = static_cast<int>(GetProfileInt("DOS", "CodePage", 437));
    if (!charset::setOemCodePage(codePage))
        messages.push_back("[DOS] CodePage=" + std::to_string(codePage) + " is not supported (437 or 850)");

    const std::vector<std::string> drives = sectionKeys("Drives");
    if (drives.empty()) {
        std::string error;
        if (!dosMapDrive('c', homeFolder(), &error)) messages.push_back(error);
        if (sampleFloppy) mapSampleFloppy(messages);
    }
    for (const std::string& key : drives) {
        if (!isDriveKey(key)) {
            messages.push_back("[Drives] " + key + ": not a drive letter");
            continue;
        }
        std::string error;
        dosMapDrive(key[0], hostText(profileValue("Drives", key)), &error);
        if (!error.empty()) messages.push_back(error);
    }
    for (const std::string& key : sectionKeys("Labels")) {
        if (isDriveKey(key)) dosSetDriveLabel(key[0], ansiToOem(profileValue("Labels", key)));
    }
    dosInstallProfileResolver();
    return messages;
}

void dosInstallProfileResolver() {
    // The profile layer keeps bare names beside WIN.INI itself and hands over OEM texts. It gets
    // the file's directory as the confined walk opened it, so it reads, writes and renames inside
    // the drive whatever is swapped on the way meanwhile.
    profile::setPrivateProfileResolver([](const std::string& oemPath) -> std::optional<profile::Place> {
        dos::HostEntry entry;
        if (dosHostEntry(oemPath, entry) != 0 || entry.name.empty()) return std::nullopt;
        if (entry.kind != dos::HostEntry::Kind::File && entry.kind != dos::HostEntry::Kind::Missing)
            return std::nullopt;
        profile::Place place;
        place.hostPath = entry.path();
        place.name = std::move(entry.name);
        place.folder = std::move(entry.directory);
        return place;
    });
}
