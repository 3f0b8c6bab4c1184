// Resolution of DOS path texts into a drive and the components of a path from its root.
#pragma once

#include <string>

#include "platform/dos/drives.h"

namespace dos {

// What a path names, which decides the length rule and how a bad last name is reported.
enum class PathRole {
    Directory,     // an existing directory: every component must be a DOS name
    NewDirectory,  // a directory to create: its last name may be bad (kBadLastName)
    Entry,         // a file or directory in a directory: its last name may be bad
};

// The result of resolvePath when only the last name is no DOS name: each service reports that
// with its own DOS error.
constexpr int kBadLastName = -1;

struct ResolvedPath {
    int drive = 0;  // index, 0 = A
    Volume* volume = nullptr;
    DosPath components;  // upper-case 8.3 names; empty for the root
};

// Resolves `path` (OEM; drive, "\" or "/", ".", "..") against the drive's current directory.
// 0, 15 when the drive is not mapped, 3 when the text is malformed, a name on the way is no DOS
// name, or the directory part is longer than 64 characters, kBadLastName (see above).
int resolvePath(const char* path, PathRole role, ResolvedPath& out);

// Splits a search path into its directory (resolved as a Directory) and its last
// component, the pattern (kept as it was written).
int resolveSearch(const char* searchPath, ResolvedPath& dir, std::string& pattern);

// "\A\B" for a list of components ("\" for the root).
std::string pathText(const DosPath& components);

}  // namespace dos
