// Read-ahead and write-behind for DOS file handles, as a DOS disk cache gave them: a program that
// reads and writes in small blocks (a copy in blocks of 10 KB) costs the host one call per large
// block instead of one per small one.
//
// What a handle does:
// - Reads are served from a block read ahead of the position (READ_AHEAD_BLOCK bytes); a block
//   that ends short knows where the file ends.
// - Writes that follow each other gather in a block (WRITE_BEHIND_BLOCK bytes) written when it is
//   full, before anything else is done with the file (a read, its size, its date and time, a
//   truncation, a write elsewhere) and at the close.
// - Every error still reaches the caller: a block that cannot be written (a full disk, an error)
//   makes the write that meets it, and every later write, report nothing written, and the close
//   report the error (DOSERR_WRITE_FAULT). Nothing written is ever reported as stored when it was
//   not: a caller learns it at the latest when it closes the file.
// - A closed handle's blocks serve the next handles (a few are kept), so that copying many small
//   files does not take fresh blocks from the heap for every file.
// - Handles on one file stay in step: before a handle reads or measures the file, the blocks other
//   handles still hold for it are written; a write drops what other handles read ahead of it.
//
// Deliberately absent: the directory search and the path services do not see data that is still
// held (a file's size in a directory search grows when its blocks are written, as DOS updated the
// directory entry when a file was closed).
#pragma once

#include <cstddef>
#include <memory>

#include "platform/dos/volume.h"

namespace dos {

constexpr size_t READ_AHEAD_BLOCK = 256 * 1024;
constexpr size_t WRITE_BEHIND_BLOCK = 256 * 1024;

// The file, with read-ahead and write-behind.
std::unique_ptr<OpenFile> bufferedFile(std::unique_ptr<OpenFile> file);

}  // namespace dos
