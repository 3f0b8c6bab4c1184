// Command lines of programs started from DOS: a DOS command line split into its program and
// arguments, a host command split into words, the parts of a DOS program name, and the search
// of the host PATH. Platform-internal; WinExec builds on it. Nothing here goes near a shell: the
// results are argument vectors, and no character of a name is ever interpreted.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cmdline {

// A DOS command line as DOS splits it: the program is the text up to the first blank; the rest
// is the argument tail, whose words are separated by runs of blanks (a tab counts as a blank).
// Leading blanks are skipped. There are no quotes: DOS names hold no blanks.
struct DosCommandLine {
    std::string program;
    std::vector<std::string> arguments;
};
DosCommandLine parseDosCommandLine(std::string_view text);

// A host command (a value of WIN.INI [Programs]) split at runs of blanks and tabs: the program
// and its fixed arguments, taken as they stand.
std::vector<std::string> splitHostCommand(std::string_view text);

// The file name of a DOS program name: the text after its last "\", "/" or drive colon.
std::string_view dosFileName(std::string_view program);
// The extension of a file name (after its last dot), ASCII lower case; "" when it has none.
std::string dosExtension(std::string_view fileName);
// A DOS program name without the extension of its file name ("c:\bin\tool.exe" -> "c:\bin\tool").
std::string_view withoutExtension(std::string_view program);
// The program names neither a drive nor a directory.
bool isBareName(std::string_view program);
// The two DOS names have the same file name, letter case aside.
bool sameFileName(std::string_view a, std::string_view b);

// The name under which a bare DOS program is looked for on the host PATH: its file name without
// the extension, converted from OEM to UTF-8, ASCII letters in lower case ("NOTIZ.EXE" -> "notiz").
// Empty when nothing usable is left ("", ".", "..").
std::string hostProgramName(std::string_view dosProgram);

// A regular file (after symbolic links) that this process may execute.
bool isExecutableFile(const std::string& hostPath);

// The first executable regular file called `name` in the folders of `searchPath` (separated by
// colons). Only absolute folders are searched: an empty or relative entry would mean the current
// folder, which must not decide what runs. A name that holds a "/" is never looked up.
std::optional<std::string> findOnHostPath(std::string_view name, std::string_view searchPath);
// The same on the process's PATH, or on the system's default path when PATH is not set.
std::optional<std::string> findOnHostPath(std::string_view name);

}  // namespace cmdline
