// Finding a ZIP archive's central directory through its end record, for archives whose local
// headers do not carry the sizes of their data.
#pragma once

#include <cstddef>

#include "tools/archive_file.h"

// The scratch buffer the ZIP reader keeps: the longest name a header holds (65535 bytes and a
// NUL), and the largest tail the end record may lie in (its 22 bytes and a comment of 65535).
constexpr size_t ZIP_SCRATCH_SIZE = 22 + 0xFFFF;

// Moves the file position to the first central directory header, as the end-of-central-directory
// record (or, for ZIP64, the ZIP64 end record it leads to) names it. `scratch` holds
// ZIP_SCRATCH_SIZE bytes. False when no end record is found or the directory's offset cannot be
// reached.
bool seekToCentralDirectory(ArchiveFile& archive, char* scratch);
