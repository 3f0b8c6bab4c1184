// Directory lists of dialogs: DlgDirList makes a drive and directory current and fills a list box
// with files, subdirectories and drives; DlgDirSelect reads the selected entry back. Texts are
// ANSI on this side and OEM towards DOS.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/dos.h"
#include "platform/user/dialog_internal.h"
#include "platform/win16/charset.h"
#include "platform/win16/editlist.h"

namespace dialogs {

namespace {

constexpr UINT kFileKinds = DDL_READONLY | DDL_HIDDEN | DDL_SYSTEM | DDL_ARCHIVE;
constexpr size_t kSelectBufferSize = 128;

std::string toOem(const std::string& ansi) {
    std::string oem = ansi;
    AnsiToOem(oem.c_str(), oem.data());
    return oem;
}

// An OEM name as the list shows it: in the ANSI set and in lower case.
std::string shownName(const char* oem) {
    std::string ansi = oem;
    OemToAnsi(ansi.c_str(), ansi.data());
    AnsiLower(ansi.data());
    return ansi;
}

bool hasWildcards(const std::string& s) { return s.find_first_of("*?") != std::string::npos; }

// Whether an OEM path names a file (not a directory).
bool isFile(const std::string& path) {
    uint8_t attributes = 0;
    return dosGetAttributes(path.c_str(), attributes) == 0 && !(attributes & FA_DIREC);
}

// A DOS path split into the drive and directory to make current and the file pattern.
struct PathSpec {
    int drive = -1;         // 0 = A; -1 = the current drive
    std::string directory;  // OEM, without the drive; empty = the drive's current directory
    std::string pattern;    // OEM
};

PathSpec splitSpec(const std::string& oem) {
    PathSpec s;
    std::string rest = oem;
    if (rest.size() >= 2 && rest[1] == ':') {
        char letter = static_cast<char>(rest[0] | 0x20);
        s.drive = (letter >= 'a' && letter <= 'z') ? letter - 'a' : 26;
        rest = rest.substr(2);
    }
    size_t slash = rest.find_last_of("\\/");
    std::string last = slash == std::string::npos ? rest : rest.substr(slash + 1);
    std::string dir = slash == std::string::npos ? std::string() : rest.substr(0, slash + 1);
    // A last part without wildcards is a directory to list, unless it names a file: so a
    // directory that does not exist is an error, not an empty list.
    std::string drivePrefix = s.drive >= 0 ? std::string(1, static_cast<char>('a' + s.drive)) + ":" : std::string();
    if (!last.empty() && !hasWildcards(last) && !isFile(drivePrefix + rest)) {
        dir = rest;
        last.clear();
    }
    s.directory = dir;
    s.pattern = last.empty() ? "*.*" : last;
    return s;
}

// Makes the path's directory the current one of its drive, then its drive current. Nothing
// changes when either does not exist.
bool changeTo(const PathSpec& s) {
    if (s.drive >= 0 && !(s.drive < 26 && (dosMappedDrives() >> s.drive) & 1)) return false;
    std::string drivePrefix = s.drive >= 0 ? std::string(1, static_cast<char>('a' + s.drive)) + ":" : std::string();
    std::string dir = s.directory;
    if (dir.size() > 1 && (dir.back() == '\\' || dir.back() == '/')) dir.pop_back();
    if (!dir.empty() && dosChangeDirectory((drivePrefix + dir).c_str()) != 0) return false;
    if (s.drive >= 0) dosSelectDisk(s.drive);
    return true;
}

std::vector<std::string> filesOf(const std::string& pattern, UINT fileType) {
    std::vector<std::string> out;
    bool exclusive = (fileType & DDL_EXCLUSIVE) != 0;
    if (exclusive && !(fileType & kFileKinds)) return out;
    DosFindData data{};
    uint8_t mask = static_cast<uint8_t>(fileType & (DDL_HIDDEN | DDL_SYSTEM));
    for (int r = dosFindFirst(pattern.c_str(), mask, data); r == 0; r = dosFindNext(data)) {
        if (data.attribute & (FA_DIREC | FA_LABEL)) continue;
        if (exclusive && !(data.attribute & fileType & kFileKinds)) continue;
        out.push_back(shownName(data.name));
    }
    return out;
}

// Every subdirectory, whatever the pattern, so that the list can always walk the tree.
std::vector<std::string> directoriesOf(UINT fileType) {
    std::vector<std::string> out;
    DosFindData data{};
    uint8_t mask = static_cast<uint8_t>(FA_DIREC | (fileType & (DDL_HIDDEN | DDL_SYSTEM)));
    for (int r = dosFindFirst("*.*", mask, data); r == 0; r = dosFindNext(data)) {
        if (!(data.attribute & FA_DIREC) || std::strcmp(data.name, ".") == 0) continue;
        out.push_back("[" + shownName(data.name) + "]");
    }
    return out;
}

std::vector<std::string> drives() {
    std::vector<std::string> out;
    uint32_t mapped = dosMappedDrives();
    for (int d = 0; d < 26; ++d)
        if ((mapped >> d) & 1) out.push_back(std::string("[-") + static_cast<char>('a' + d) + "-]");
    return out;
}

// "c:\windows": the current drive and directory, in the ANSI set and in lower case.
std::string currentPath() {
    char dir[80] = {};
    dosGetCurrentDirectory(0, dir);
    std::string oem = std::string(1, static_cast<char>('a' + dosGetCurrentDisk())) + ":\\" + dir;
    return shownName(oem.c_str());
}

}  // namespace

}  // namespace dialogs

using namespace dialogs;

int DlgDirList(HWND dialog, LPSTR pathSpec, int listId, int staticId, UINT fileType) {
    HWND list = listId ? GetDlgItem(dialog, listId) : HWND();
    if (listId && !list) return FALSE;
    std::string ansi = pathSpec ? pathSpec : "";
    PathSpec searchPath = splitSpec(toOem(ansi.empty() ? std::string("*.*") : ansi));
    if (!changeTo(searchPath)) return FALSE;

    // The pattern alone goes back to the caller, where it fits in the text that was there.
    std::string pattern = searchPath.pattern;
    OemToAnsi(pattern.c_str(), pattern.data());
    if (pathSpec && pattern.size() <= ansi.size() && pattern != ansi) std::strcpy(pathSpec, pattern.c_str());

    if (list) {
        SendMessage(list, LB_RESETCONTENT, 0, 0);
        std::vector<std::string> entries = filesOf(searchPath.pattern, fileType);
        if (fileType & DDL_DIRECTORY)
            for (std::string& d : directoriesOf(fileType)) entries.push_back(std::move(d));
        if (fileType & DDL_DRIVES)
            for (std::string& d : drives()) entries.push_back(std::move(d));
        for (const std::string& e : entries) {
            if (!IsWindow(list)) break;
            SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(e.c_str()));
        }
    }
    if (staticId) SetDlgItemText(dialog, staticId, currentPath().c_str());
    return TRUE;
}

BOOL DlgDirSelect(HWND dialog, LPSTR buffer, int listId) {
    if (!buffer) return FALSE;
    buffer[0] = 0;
    HWND list = GetDlgItem(dialog, listId);
    LRESULT index = list ? SendMessage(list, LB_GETCURSEL, 0, 0) : -1;
    if (index < 0) return FALSE;
    LRESULT length = SendMessage(list, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
    if (length < 0) return FALSE;
    std::string text(static_cast<size_t>(length) + 1, '\0');
    SendMessage(list, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
    text.resize(std::strlen(text.c_str()));
    BOOL isDirectory = FALSE;
    if (text.size() == 5 && text.compare(0, 2, "[-") == 0 && text.compare(3, 2, "-]") == 0) {
        text = std::string(1, text[2]) + ":";
        isDirectory = TRUE;
    } else if (text.size() >= 2 && text.front() == '[' && text.back() == ']') {
        text = text.substr(1, text.size() - 2) + "\\";
        isDirectory = TRUE;
    }
    size_t n = std::min(text.size(), kSelectBufferSize - 1);
    std::memcpy(buffer, text.data(), n);
    buffer[n] = 0;
    return isDirectory;
}
