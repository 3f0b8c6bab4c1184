// Target paths: parsing the target text, resolving and making directories.
#include "fileops/target_path.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "core/message_service.h"
#include "core/shared_ops.h"
#include "platform/dos.h"
#include "resources/string_ids.h"

namespace {

constexpr BYTE FIND_ANY_ENTRY = FA_RDONLY | FA_HIDDEN | FA_SYSTEM | FA_DIREC;

bool hasDrive(const char* path) { return path[0] != '\0' && path[1] == ':'; }

int driveIndexOf(char letter) { return std::tolower(static_cast<unsigned char>(letter)) - 'a'; }

// "d:\path\" (lower case) of the current directory of drive `drive` (0 = A).
bool currentDirectoryText(int drive, char (&out)[TARGET_PATH_SIZE]) {
    char directory[64] = {};
    if (dosGetCurrentDirectory(drive + 1, directory) != 0) return false;
    std::snprintf(out, sizeof out, "%c:\\%s%s", 'a' + drive, directory, directory[0] != '\0' ? "\\" : "");
    lowerOemText(out);
    return true;
}

// The current drive (or another drive) and its current directory, and putting them back.
class SavedPlace {
public:
    SavedPlace() : SavedPlace(dosGetCurrentDisk()) {}
    explicit SavedPlace(int drive) : drive_(drive) { valid_ = currentDirectoryText(drive_, directory_); }
    // The directory back as the drive's current one, the drive not made current.
    void restoreDirectory() const {
        if (valid_) dosChangeDirectory(directory_);
    }
    void restore() const {
        dosSelectDisk(drive_);
        restoreDirectory();
    }

    int drive() const { return drive_; }

private:
    int drive_;
    char directory_[TARGET_PATH_SIZE] = {};
    bool valid_ = false;
};

// Where the last component of a target text begins: after the last backslash, else after the
// first colon, else at the start.
char* lastComponent(char* text) {
    if (char* slash = std::strrchr(text, '\\')) return slash + 1;
    if (char* colon = std::strchr(text, ':')) return colon + 1;
    return text;
}

enum class Found { Nothing, File, Directory };

Found lookUp(const char* text) {
    DosFindData data{};
    if (dosFindFirst(text, FIND_ANY_ENTRY, data) != 0) return Found::Nothing;
    return (data.attribute & FA_DIREC) ? Found::Directory : Found::File;
}

// Replaces the last component (at `last`) by "." when the text has room.
bool nameDirectoryItself(char* text, char* last) {
    if (static_cast<size_t>(last - text) + 2 > TARGET_PATH_SIZE) return false;
    std::strcpy(last, ".");
    return true;
}

}  // namespace

bool ParseCopyTarget(OperationUser& user, const char* text, int files, CopyTarget& target) {
    target.templ[0] = '\0';
    if (files == 0) files = 1;
    char directory[TARGET_PATH_SIZE];
    if (std::strlen(text) >= sizeof directory) return false;
    std::strcpy(directory, text);
    char* last = lastComponent(directory);
    if (std::strpbrk(last, "?*")) {
        std::strcpy(target.templ, last);
        if (!nameDirectoryItself(directory, last)) return false;
    } else if (*last == '\0') {
        if (!nameDirectoryItself(directory, last)) return false;
    } else if (*last != '.') {
        const Found found = lookUp(directory);
        if (found == Found::Directory) {
            // The text names the target directory.
        } else if (files == 1) {
            // One file gets the last component as its new name.
            std::strcpy(target.templ, last);
            *last = '\0';
        } else if (found == Found::File) {
            user.ask(QuestionOwner::OwnerWindow, MSG_MULTIPLE_TO_ONE, nullptr);
            return false;
        } else {
            if (user.ask(QuestionOwner::OwnerWindow, MSG_CREATE_DIRECTORY_QUERY, directory) != MESSAGE_YES)
                return false;
            // One level; missing parents are made when the directory is resolved.
            dosMakeDirectory(directory);
        }
    }
    if (target.templ[0] == '\0') std::strcpy(target.templ, "*.*");
    if (!ResolveTargetDirectory(directory)) return false;
    std::strcpy(target.directory, directory);
    return true;
}

bool ResolveTargetDirectory(char* path, char* parent) {
    const size_t length = std::strlen(path);
    if (length == 0 || path[length - 1] == '\\' || path[length - 1] == ':') {
        if (length + 2 > TARGET_PATH_SIZE) return false;
        std::strcpy(path + length, ".");
    }
    if (hasDrive(path)) path[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(path[0])));
    const SavedPlace saved;
    const int drive = hasDrive(path) ? driveIndexOf(path[0]) : saved.drive();
    // The target's drive keeps its current directory too, when it is another drive.
    const SavedPlace targetDrive(drive);
    const auto restore = [&] {
        if (drive != saved.drive()) targetDrive.restoreDirectory();
        saved.restore();
    };
    if (dosChangeDirectory(path) != 0 && CreateDirectoryPath(path, false, parent) != CREATE_PATH_DONE) {
        restore();
        return false;
    }
    char resolved[TARGET_PATH_SIZE];
    const bool read = currentDirectoryText(drive, resolved);
    restore();
    if (!read) return false;
    std::strcpy(path, resolved);
    return true;
}

int CreateDirectoryPath(const char* path, bool restore, char* parent) {
    if (parent) parent[0] = '\0';
    const SavedPlace before;
    const char* rest = path;
    if (hasDrive(path)) {
        const int drive = driveIndexOf(path[0]);
        dosSelectDisk(drive);
        if (dosGetCurrentDisk() != drive) return CREATE_PATH_NO_DRIVE;
        rest = path + 2;
    }
    // The drive now current keeps its current directory when asked to restore.
    const SavedPlace inDrive;
    if (*rest == '\\') {
        dosChangeDirectory("\\");
        ++rest;
    }
    bool created = false;
    int result = CREATE_PATH_DONE;
    while (*rest != '\0') {
        const char* end = std::strchr(rest, '\\');
        const size_t length = end ? static_cast<size_t>(end - rest) : std::strlen(rest);
        char component[TARGET_PATH_SIZE];
        std::snprintf(component, sizeof component, "%.*s", static_cast<int>(length), rest);
        rest += length + (end ? 1 : 0);
        // "." stays where it is and ".." goes up, whether or not a level was made.
        if (component[0] == '\0' || std::strcmp(component, ".") == 0) continue;
        if (std::strcmp(component, "..") == 0) {
            dosChangeDirectory(component);
            continue;
        }
        if (!created && dosChangeDirectory(component) == 0) continue;
        if (dosMakeDirectory(component) != 0) {
            result = CREATE_PATH_FAILED;
            break;
        }
        if (!created && parent) {
            char existing[TARGET_PATH_SIZE];
            if (currentDirectoryText(dosGetCurrentDisk(), existing)) std::strcpy(parent, existing);
        }
        created = true;
        dosChangeDirectory(component);
    }
    if (restore) {
        inDrive.restore();
        before.restore();
    }
    return result;
}

void DirectoryWithoutBackslash(const char* path, char (&out)[TARGET_PATH_SIZE]) {
    std::snprintf(out, sizeof out, "%s", path);
    const size_t length = std::strlen(out);
    if (length > 3 && out[length - 1] == '\\') out[length - 1] = '\0';
}
