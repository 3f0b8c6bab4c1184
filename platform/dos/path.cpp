// DOS path resolution: drive, current directory, "." and "..", names and the length limit.
#include "platform/dos/path.h"

#include <cctype>
#include <cstring>
#include <string_view>
#include <vector>

namespace dos {
namespace {

// DOS keeps a directory path of 64 characters after the drive ("\" and the names).
constexpr size_t kLongestDirectory = 64;
// Longer texts are refused before they are looked at.
constexpr size_t kLongestText = 255;

bool isSeparator(char c) { return c == '\\' || c == '/'; }

// The length of the first `count` names as pathText writes them: the 1 is the leading backslash,
// and each name after the first adds its separator. DOS and BIN give 1 + 3 + 1 + 3 = 8, the root
// gives 1.
size_t directoryLength(const DosPath& components, size_t count) {
    size_t length = 1;
    for (size_t i = 0; i < count; ++i) length += components[i].size() + (i > 0 ? 1 : 0);
    return length;
}

}  // namespace

std::string pathText(const DosPath& components) {
    std::string text;
    for (const std::string& name : components) text += "\\" + name;
    return text.empty() ? "\\" : text;
}

// Writes `out` only when the result is 0 or kBadLastName. In the latter case the components hold
// just the directory part, without the bad name.
int resolvePath(const char* path, PathRole role, ResolvedPath& out) {
    if (!path || path[0] == '\0') return DOSERR_PATH_NOT_FOUND;
    std::string_view text(path);
    if (text.size() > kLongestText) return DOSERR_PATH_NOT_FOUND;

    int drive = currentDrive();
    if (text.size() >= 2 && text[1] == ':') {
        const int c = std::tolower(static_cast<unsigned char>(text[0]));
        if (c < 'a' || c > 'z') return DOSERR_INVALID_DRIVE;
        drive = c - 'a';
        text.remove_prefix(2);
    }
    Drive* mapped = driveAt(drive);
    if (!mapped) return DOSERR_INVALID_DRIVE;
    // Tested after the drive, so an unmapped drive is reported first. Past this point at most one
    // leading separator has to be removed.
    if (text.size() >= 2 && isSeparator(text[0]) && isSeparator(text[1])) return DOSERR_PATH_NOT_FOUND;
    const bool absolute = !text.empty() && isSeparator(text[0]);
    if (absolute) text.remove_prefix(1);

    std::vector<std::string_view> pieces;
    // Runs one step past the end so that the last piece is stored too. An empty rest, as in "c:"
    // or "\", gives one empty piece, which is dropped below.
    for (size_t start = 0, i = 0; i <= text.size(); ++i) {
        if (i == text.size() || isSeparator(text[i])) {
            pieces.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    while (!pieces.empty() && pieces.back().empty()) pieces.pop_back();  // "c:\dos\" is c:\dos

    // A relative path starts from the named drive's own current directory, so "d:x" does not
    // depend on the current directory of another drive.
    DosPath components = absolute ? DosPath{} : mapped->current;
    bool badLast = false;
    for (size_t i = 0; i < pieces.size(); ++i) {
        const std::string_view piece = pieces[i];
        if (piece.empty()) return DOSERR_PATH_NOT_FOUND;  // "a\\b"
        if (piece == ".") continue;
        if (piece == "..") {
            if (!components.empty()) components.pop_back();  // ".." at the root stays there
            continue;
        }
        const std::optional<Fcb> fcb = parseName(piece);
        if (!fcb) {
            // A bad name with more pieces behind it is a bad directory, whatever the role. A bad
            // last name waits until the directory length has been checked, so a path that is too
            // long wins over kBadLastName.
            if (i + 1 < pieces.size() || role == PathRole::Directory) return DOSERR_PATH_NOT_FOUND;
            badLast = true;
            break;
        }
        // Going through the 11-byte form gives upper case, so two spellings of a path yield equal
        // components.
        components.push_back(fcbToName(*fcb));
    }

    // The limit covers directories only, so an Entry's last name is left out: \DOS\A.TXT is
    // checked as \DOS, 4 characters. A bad last name was not added, so nothing is taken off for
    // it.
    const size_t checked =
        role == PathRole::Entry && !components.empty() && !badLast ? components.size() - 1 : components.size();
    if (directoryLength(components, checked) > kLongestDirectory) return DOSERR_PATH_NOT_FOUND;
    out.drive = drive;
    out.volume = mapped->volume.get();
    out.components = std::move(components);
    return badLast ? kBadLastName : 0;
}

int resolveSearch(const char* searchPath, ResolvedPath& dir, std::string& pattern) {
    if (!searchPath) return DOSERR_PATH_NOT_FOUND;
    const std::string text(searchPath);
    size_t cut = text.find_last_of("\\/");
    // Without a separator the drive's colon is the cut: "c:*.*" gives the pattern "*.*" and the
    // directory "c:", which becomes "c:." below.
    if (cut == std::string::npos) cut = text.size() >= 2 && text[1] == ':' ? 1 : std::string::npos;
    pattern = cut == std::string::npos ? text : text.substr(cut + 1);
    // The directory part with its separator ("c:\\dos\\"), or "." for the current directory
    // ("*.*", "c:*.*").
    std::string directory = cut == std::string::npos ? std::string() : text.substr(0, cut + 1);
    // The dot is needed for a bare pattern, because resolvePath refuses an empty text.
    if (directory.empty() || directory.back() == ':') directory.push_back('.');
    return resolvePath(directory.c_str(), PathRole::Directory, dir);
}

}  // namespace dos
