// The drive table: mapping drive letters to host folders, the current drive, labels.
#include "platform/dos/drive_map.h"

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <climits>
#include <string_view>

#include "platform/dos/drives.h"
#include "platform/dos/fat_volume.h"
#include "platform/dos/file_handles.h"
#include "platform/dos/find.h"
#include "platform/dos/name_table.h"
#include "platform/dos/path.h"

namespace dos {
namespace {

// The whole state of the drive map. Labels are kept apart from the drives, so a label outlives
// remapping or unmapping its letter and may be set before the letter is mapped. Drive numbers
// count from A = 0, so the initial current drive is C.
struct DriveTable {
    std::array<Drive, kDriveCount> drives;
    std::array<std::string, kDriveCount> labels;  // configured labels, "" for the default
    int current = 2;
    bool currentChosen = false;  // set by select disk; until then the default drive follows the map
};

// Built on first use, so code that runs during static initialisation can already call it.
DriveTable& table() {
    static DriveTable instance;
    return instance;
}

int letterIndex(char letter) {
    const int c = std::tolower(static_cast<unsigned char>(letter));
    return c >= 'a' && c <= 'z' ? c - 'a' : -1;
}

// Without a choice of the program, C is current when it exists, else the first drive from C on,
// else the first drive.
void chooseDefaultDrive() {
    DriveTable& t = table();
    // A program's choice holds only while its drive has a volume. Once that is gone the choice is
    // forgotten, so mapping the letter again later does not bring it back by itself.
    if (t.currentChosen && t.drives[static_cast<size_t>(t.current)].volume) return;
    t.currentChosen = false;
    for (int i = 2; i < kDriveCount + 2; ++i) {
        // The modulo makes the search run from C to the last drive and then wrap around to A and
        // B.
        const int index = i % kDriveCount;
        if (t.drives[static_cast<size_t>(index)].volume) {
            t.current = index;
            return;
        }
    }
    // With no drive mapped the number still says C, but driveAt returns null for it and
    // driveIndexOfNumber(0) gives -1.
    t.current = 2;
}

// Works on the text alone: "..", "." and symbolic links stay as written. Trailing slashes go, so
// "/data/" becomes "/data", but "/" itself is kept. If the working directory cannot be read, a
// relative path stays relative.
std::string absoluteFolder(const std::string& path) {
    std::string result = path;
    if (result.empty() || result[0] != '/') {
        char cwd[PATH_MAX];
        if (::getcwd(cwd, sizeof cwd)) result = std::string(cwd) + "/" + result;
    }
    while (result.size() > 1 && result.back() == '/') result.pop_back();
    return result;
}

constexpr std::string_view kImage = "image:";
// Its length, 9 against 6 for the other prefix, is how dosMapDrive recognises a read-only image,
// so the two lengths must stay different.
constexpr std::string_view kReadOnlyImage = "image-ro:";

// The length of the disk image prefix a drive's path begins with, or 0 for a host folder.
size_t imagePrefix(const std::string& path) {
    if (path.starts_with(kImage)) return kImage.size();
    if (path.starts_with(kReadOnlyImage)) return kReadOnlyImage.size();
    return 0;
}

// Puts a volume in the drive of `index`; its current directory is the root.
void install(int index, std::unique_ptr<Volume> volume) {
    Drive& drive = table().drives[static_cast<size_t>(index)];
    drive.volume = std::move(volume);
    drive.current.clear();
    chooseDefaultDrive();
}

}  // namespace

// Null for an index out of range as well as for a letter without a volume, so callers need only
// one check. The pointer leads into the table itself: changes made through it are lasting, and
// remapping the letter changes what it shows.
Drive* driveAt(int index) {
    if (index < 0 || index >= kDriveCount) return nullptr;
    Drive& drive = table().drives[static_cast<size_t>(index)];
    return drive.volume ? &drive : nullptr;
}

int currentDrive() { return table().current; }

bool selectDrive(int index) {
    if (!driveAt(index)) return false;
    table().current = index;
    table().currentChosen = true;
    return true;
}

// DOS numbers drives from A = 1 and uses 0 for the current one, so 3 gives index 2. An unmapped
// drive gives -1.
int driveIndexOfNumber(int number) {
    const int index = number == 0 ? currentDrive() : number - 1;
    return driveAt(index) ? index : -1;
}

std::string driveLabel(int index) {
    Drive* drive = driveAt(index);
    if (!drive) return "";
    const std::string& configured = table().labels[static_cast<size_t>(index)];
    return configured.empty() ? drive->volume->defaultLabel() : configured;
}

}  // namespace dos

using namespace dos;

void dosResetDrives() {
    // Handles and searches are ended while the volumes still exist, as the assignment below
    // destroys them. It also clears the labels and the program's choice of drive.
    closeAllHandles();
    endAllSearches();
    forgetAllNameTables();
    table() = DriveTable{};
}

bool dosMapDrive(char letter, const std::string& hostPath, std::string* error) {
    const auto fail = [&](std::string message) {
        if (error) *error = std::move(message);
        return false;
    };
    const int index = letterIndex(letter);
    if (index < 0) return fail(std::string("\"") + letter + "\" is no drive letter");
    const std::string name = std::string("drive ") + char('A' + index) + ": ";
    if (const size_t prefix = imagePrefix(hostPath)) {
        const std::string file = absoluteFolder(hostPath.substr(prefix));
        std::string why, note;
        // The volume is built completely before install is called, so an unreadable image leaves
        // the letter's earlier mapping untouched.
        std::unique_ptr<Volume> volume = makeFatVolume(file, prefix == kReadOnlyImage.size(), why, note);
        if (!volume) return fail(name + file + " " + why);
        // Here the text is a note and not a failure, so callers must judge success by the return
        // value and not by whether error is empty.
        if (!note.empty() && error) *error = name + file + ": " + note + "; it is read-only";
        install(index, std::move(volume));
        return true;
    }
    if (hostPath.empty()) return fail(std::string("drive ") + char('A' + index) + ": no folder given");
    const std::string folder = absoluteFolder(hostPath);
    struct stat st {};
    // stat follows symbolic links, so a link to a folder is accepted.
    if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return fail(name + folder + " is not a folder");
    install(index, makeHostVolume(folder));
    return true;
}

void dosUnmapDrive(char letter) {
    const int index = letterIndex(letter);
    if (index < 0) return;
    // An empty Drive has no volume, which is what unmapped means throughout. If this was the
    // current drive, the call below picks another.
    table().drives[static_cast<size_t>(index)] = Drive{};
    chooseDefaultDrive();
}

void dosSetDriveLabel(char letter, const std::string& oemLabel) {
    const int index = letterIndex(letter);
    if (index < 0) return;
    // OEM text has one byte per character, so cutting at 11 bytes cannot split one.
    table().labels[static_cast<size_t>(index)] = upperName(oemLabel.substr(0, 11));
}

int dosHostEntry(const std::string& dosPath, HostEntry& out) {
    ResolvedPath resolved;
    const int error = resolvePath(dosPath.c_str(), PathRole::Entry, resolved);
    if (error == kBadLastName) return DOSERR_PATH_NOT_FOUND;
    if (error) return error;
    return resolved.volume->hostEntry(resolved.components, out);
}

std::optional<std::string> dosHostPath(const std::string& dosPath) {
    HostEntry entry;
    // A missing entry is let through, so the path returned may name a file yet to be created.
    if (dosHostEntry(dosPath, entry) != 0 || entry.kind == HostEntry::Kind::Special) return std::nullopt;
    return entry.path();
}
