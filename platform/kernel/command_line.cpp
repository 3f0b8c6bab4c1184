// Splitting DOS command lines and host commands into words, and finding host programs.
#include "platform/kernel/command_line.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/kernel/charset.h"

namespace cmdline {
namespace {

// Takes program names and command lines apart as plain text and looks host programs up in the file
// system. Both splitters run on one scan for blank-separated words, and the name helpers share one
// rule for where the file name begins. The name that hostProgramName makes suits findOnHostPath,
// which finds nothing for an empty one. No state is kept between calls, and returned views point
// into the caller's text, which must outlive them.
bool isBlank(char c) { return c == ' ' || c == '\t'; }

char asciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

std::vector<std::string> words(std::string_view text) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && isBlank(text[i])) ++i;
        size_t start = i;
        while (i < text.size() && !isBlank(text[i])) ++i;
        // Trailing blanks leave start at the end of the text, and this test keeps them from adding
        // an empty word.
        if (i > start) out.emplace_back(text.substr(start, i - start));
    }
    return out;
}

size_t fileNameStart(std::string_view program) {
    size_t cut = program.find_last_of("\\/:");
    return cut == std::string_view::npos ? 0 : cut + 1;
}

}  // namespace

DosCommandLine parseDosCommandLine(std::string_view text) {
    DosCommandLine line;
    std::vector<std::string> all = words(text);
    if (all.empty()) return line;
    line.program = std::move(all.front());
    line.arguments.assign(std::make_move_iterator(all.begin() + 1), std::make_move_iterator(all.end()));
    return line;
}

std::vector<std::string> splitHostCommand(std::string_view text) { return words(text); }

std::string_view dosFileName(std::string_view program) { return program.substr(fileNameStart(program)); }

std::string dosExtension(std::string_view fileName) {
    fileName = dosFileName(fileName);
    size_t dot = fileName.rfind('.');
    if (dot == std::string_view::npos) return "";
    std::string ext(fileName.substr(dot + 1));
    for (char& c : ext) c = asciiLower(c);
    return ext;
}

std::string_view withoutExtension(std::string_view program) {
    size_t start = fileNameStart(program);
    size_t dot = program.rfind('.');
    // A dot before the file name belongs to a folder: in "c:\my.dir\tool" the dot is at 5 and the
    // name starts at 10, so nothing is cut.
    if (dot == std::string_view::npos || dot < start) return program;
    return program.substr(0, dot);
}

bool isBareName(std::string_view program) { return fileNameStart(program) == 0; }

bool sameFileName(std::string_view a, std::string_view b) {
    a = dosFileName(a);
    b = dosFileName(b);
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (asciiLower(a[i]) != asciiLower(b[i])) return false;
    return true;
}

std::string hostProgramName(std::string_view dosProgram) {
    std::string name = charset::oemToUtf8(withoutExtension(dosFileName(dosProgram)));
    // Bytes of multi-byte UTF-8 characters lie outside A-Z, so this leaves them intact.
    for (char& c : name) c = asciiLower(c);
    // Cutting at the last dot can itself leave these: "..." becomes ".." and ".." becomes ".".
    if (name == "." || name == "..") return "";
    return name;
}

bool isExecutableFile(const std::string& hostPath) {
    struct stat st {};
    if (::stat(hostPath.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    // Directories can carry execute permission too, so the regular-file test above has to come
    // first.
    return ::access(hostPath.c_str(), X_OK) == 0;
}

std::optional<std::string> findOnHostPath(std::string_view name, std::string_view searchPath) {
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string_view::npos) return std::nullopt;
    size_t i = 0;
    while (i <= searchPath.size()) {
        size_t end = searchPath.find(':', i);
        if (end == std::string_view::npos) end = searchPath.size();
        std::string_view folder = searchPath.substr(i, end - i);
        // Must advance before the continue below, or a skipped folder would be read again forever.
        i = end + 1;
        if (folder.empty() || folder.front() != '/') continue;
        std::string candidate(folder);
        if (candidate.back() != '/') candidate += '/';
        candidate += name;
        if (isExecutableFile(candidate)) return candidate;
    }
    return std::nullopt;
}

std::optional<std::string> findOnHostPath(std::string_view name) {
    // A PATH that is set but empty still counts as set: it finds nothing and the default is not
    // tried.
    if (const char* path = std::getenv("PATH")) return findOnHostPath(name, path);
    // The first confstr call only asks for the length, terminating NUL included; 0 leaves the
    // string empty.
    std::string fallback(::confstr(_CS_PATH, nullptr, 0), '\0');
    if (!fallback.empty()) {
        ::confstr(_CS_PATH, fallback.data(), fallback.size());
        fallback.pop_back();  // the terminating NUL
    }
    return findOnHostPath(name, fallback);
}

}  // namespace cmdline
